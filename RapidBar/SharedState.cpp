// The shared record: a POSIX shared memory object of the user (mode 0600),
// holding a process-shared robust lock and the record.  The process that
// creates the object fills it with the initial content and then marks it
// ready; the others wait for that mark.
#include "RapidBar_p.h"
#include "kvfs.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace rapidbar {
namespace {

constexpr unsigned kReady = 0x52424152u; // set last by the creator

struct Segment
{
    std::atomic<unsigned> ready;
    pthread_mutex_t lock;
    SharedBarState state;
};

Segment* g_segment = nullptr;
Segment g_private; // when no shared memory can be had
std::once_flag g_once;

void FillInitial(SharedBarState& s)
{
    std::memset(&s, 0, sizeof s);
    std::strcpy(s.areaName, "0000000000111111111122222222223333333333");
    std::strcpy(s.block, "10000000");
    std::strcpy(s.blockExt, "ABCDE");
    std::strcpy(s.areaCode, "177000");
    std::strcpy(s.mmsCode, "WC");
    std::memset(s.owner, 'O', sizeof s.owner - 1);
    std::memset(s.user, 'U', sizeof s.user - 1);
    std::memset(s.password, 'P', sizeof s.password - 1);
    for (int i = 0; i < 10; ++i)
        std::strcat(s.database, "production");
    for (auto& d : s.datasets)
        std::strcpy(d, "GULF_MEXICO_GULF_MEXICO_GULFMEXICO");
    s.customReportType = 0;
    s.customParam1 = true;
    s.customParam2 = true;
    s.showRegistryMessages = false;
}

bool InitLock(pthread_mutex_t& lock, bool shared)
{
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0)
        return false;
    bool ok = true;
    if (shared)
        ok = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
             pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0;
    ok = ok && pthread_mutex_init(&lock, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    return ok;
}

void UsePrivate()
{
    FillInitial(g_private.state);
    InitLock(g_private.lock, false);
    g_private.ready.store(kReady);
    g_segment = &g_private;
}

// The object must be ours and no one else's to read or write.
bool OwnedByUser(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

Segment* Map(int fd)
{
    void* p = ::mmap(nullptr, sizeof(Segment), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return p == MAP_FAILED ? nullptr : static_cast<Segment*>(p);
}

void Attach()
{
    const std::string name = SharedName();
    int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        Segment* seg = nullptr;
        if (kvfs::SetModeFd(fd, 0600) == 0 && kvfs::TruncateFd(fd, sizeof(Segment)) == 0)
            seg = Map(fd);
        ::close(fd);
        if (!seg || !InitLock(seg->lock, true)) {
            ::shm_unlink(name.c_str());
            UsePrivate();
            return;
        }
        FillInitial(seg->state);
        seg->ready.store(kReady, std::memory_order_release);
        g_segment = seg;
        return;
    }
    if (errno != EEXIST) {
        UsePrivate();
        return;
    }
    fd = ::shm_open(name.c_str(), O_RDWR, 0600);
    struct stat st;
    if (fd < 0 || !OwnedByUser(fd) || ::fstat(fd, &st) != 0 ||
        st.st_size < static_cast<off_t>(sizeof(Segment))) {
        if (fd >= 0)
            ::close(fd);
        UsePrivate();
        return;
    }
    Segment* seg = Map(fd);
    ::close(fd);
    if (!seg) {
        UsePrivate();
        return;
    }
    // The creator fills the record within microseconds; give it a second.
    for (int i = 0; i < 1000 && seg->ready.load(std::memory_order_acquire) != kReady; ++i) {
        timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
    }
    if (seg->ready.load(std::memory_order_acquire) != kReady) {
        ::munmap(seg, sizeof(Segment));
        UsePrivate();
        return;
    }
    g_segment = seg;
}

Segment& Seg()
{
    std::call_once(g_once, Attach);
    return *g_segment;
}

} // namespace

std::string SharedName()
{
    std::string name = "/tambrin-rapidbar-" + std::to_string(::getuid());
    if (const char* suffix = std::getenv("TAMBRIN_RAPIDBAR_SHM"); suffix && *suffix) {
        name += "-";
        for (const char* c = suffix; *c; ++c)
            name += (*c == '/') ? '_' : *c;
    }
    return name;
}

SharedBarState& State()
{
    return Seg().state;
}

Locked::Locked()
{
    Segment& seg = Seg();
    // a holder that died leaves the lock to the next one: texts are always
    // terminated, so the record stays usable
    if (pthread_mutex_lock(&seg.lock) == EOWNERDEAD)
        pthread_mutex_consistent(&seg.lock);
}

Locked::~Locked()
{
    pthread_mutex_unlock(&Seg().lock);
}

bool CopyField(char* field, std::size_t size, const char* text)
{
    if (!text)
        text = "";
    const std::size_t n = std::strlen(text);
    if (n >= size)
        return false;
    std::memcpy(field, text, n + 1);
    return true;
}

void CutField(char* field, std::size_t size, const char* text)
{
    const std::size_t n = text ? strnlen(text, size - 1) : 0;
    if (n)
        std::memcpy(field, text, n);
    field[n] = '\0';
}

char* ResultBuffer()
{
    static char buffer[RESULT_SIZE];
    return buffer;
}

} // namespace rapidbar
