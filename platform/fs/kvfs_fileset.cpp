// Files replaced together through a journal (kvfs.h, FileSet).  The journal
// is a text file: its first line, then per member "put" with the name of the
// temporary (in the folder of the file the member names), the member's path
// relative to the journal's folder and the temporary's size and time
// ("<bytes> <seconds> <nanoseconds> <FNV-1a hash>"), "remove" with the
// member, or "folder"
// with a folder to remove, one path a line (a "\" and a line end in a path
// written as "\\" and "\n"), then "end".  It is written in place, never over
// a file: one without its "end" was being written when the save stopped,
// before anything was renamed; an empty one is also what a finished save
// leaves whose journal could not be removed.  The journals of the first
// version held absolute paths and no sizes; they are still finished.
#include "kvfs.h"
#include "kvfs_p.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace kvfs {
namespace {

namespace fs = std::filesystem;

const char* const kFirstLine = "TAMBRIN FILE SET 2";
const char* const kFirstLineV1 = "TAMBRIN FILE SET 1";
constexpr int kWaitPollMs = 50;

FileSet::Step g_step = nullptr;

void AtStep(int step)
{
    if (g_step)
        g_step(step);
}

// A path made absolute, its links left as they are.
std::string Absolute(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? fs::path(path) : absolute).lexically_normal().string();
}

// One spelling of the file a member's path writes.
std::string Resolved(const std::string& path)
{
    const std::string target = LinkTarget(path);
    return Absolute(target.empty() ? path : target);
}

std::string FolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

std::string NameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// Who holds the flock of the open folder `fd`: the program and process the
// system lists for it, or empty when it lists none.
std::string HolderOf(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return std::string();
    char device[64];
    std::snprintf(device, sizeof device, "%02x:%02x:%llu", ::major(st.st_dev), ::minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    // The system hands out its list of locks a page per read: locks taken or
    // dropped between two reads can carry an entry past the reader, so a
    // miss is looked for again (under heavy lock traffic up to five reads in
    // a row were seen to miss it).
    for (int look = 0; look < 20; ++look) {
        std::ifstream locks("/proc/locks");
        std::string line;
        while (std::getline(locks, line)) {
            std::istringstream words(line);
            std::string number, kind, mode, access, pid, where;
            words >> number >> kind;
            if (kind == "->" || kind != "FLOCK")
                continue;
            words >> mode >> access >> pid >> where;
            if (where != device)
                continue;
            std::string program;
            std::ifstream comm("/proc/" + pid + "/comm");
            std::getline(comm, program);
            if (pid == std::to_string(::getpid()))
                return (program.empty() ? std::string("this program") : program) + " (process " + pid +
                       ", another window of this process)";
            return (program.empty() ? std::string("a program") : program) + " (process " + pid + ")";
        }
    }
    return std::string();
}

// The exclusive lock of a folder: a descriptor, or -1 (errno set; ECANCELED
// when the wait handler gave up).
int LockFolder(const std::string& folder, const FileSet::WaitHandler& wait)
{
    const int fd = OpenFd(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (LockFd(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            CloseFd(fd);
            errno = error;
            return -1;
        }
        if (error == EWOULDBLOCK && wait) {
            FileSet::Wait state;
            state.folder = folder;
            state.holder = HolderOf(fd);
            state.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!wait(state)) {
                CloseFd(fd);
                errno = ECANCELED;
                return -1;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kWaitPollMs));
    }
}

std::string Escaped(const std::string& path)
{
    std::string out;
    for (char c : path) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string Unescaped(const std::string& line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            out += line[i + 1] == 'n' ? '\n' : line[i + 1];
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}

// Whether a name is there, links not followed: 0 when it is (`st` says
// what it is), ENOENT when it is not, else the errno of a look refused,
// which says neither.
int LookAt(const std::string& path, struct stat& st)
{
    if (LinkStatOf(path, st) == 0)
        return 0;
    return errno == ENOTDIR ? ENOENT : errno;
}

// Whether a name is a folder, links not followed: 1; 0 when it is no
// folder or not there; -1, with errno, when it cannot be looked at.
int FolderNotLink(const std::string& path)
{
    struct stat st;
    const int look = LookAt(path, st);
    if (look == 0)
        return S_ISDIR(st.st_mode) ? 1 : 0;
    if (look == ENOENT)
        return 0;
    errno = look;
    return -1;
}

// Removes a folder that is no link with all it holds: empty when it is
// gone (or was none), else why not (`stillThere` when nothing says).
std::string RemoveFolderTree(const std::string& folder, const char* stillThere)
{
    std::error_code error;
    int is = FolderNotLink(folder);
    if (is > 0 && !RemoveTree(folder, error))
        return error.message();
    if (is > 0)
        is = FolderNotLink(folder);
    if (is < 0)
        return std::strerror(errno);
    return is > 0 ? std::string(stillThere) : std::string();
}

// "name.tmpXXXXXX" of a temporary, "name.kept<pid>-<n>~" of a copy kept
// aside by the saves of earlier versions.
bool IsLeftOver(const std::string& entry, const std::string& name)
{
    if (entry.compare(0, name.size(), name) != 0)
        return false;
    const std::string rest = entry.substr(name.size());
    const auto alnum = [](unsigned char c) { return std::isalnum(c) != 0; };
    if (rest.size() == 10 && rest.compare(0, 4, ".tmp") == 0)
        return std::all_of(rest.begin() + 4, rest.end(), alnum);
    if (rest.size() < 9 || rest.compare(0, 5, ".kept") != 0 || rest.back() != '~')
        return false;
    const std::string number = rest.substr(5, rest.size() - 6);
    const size_t dash = number.find('-');
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    return dash != std::string::npos && dash > 0 && dash + 1 < number.size() &&
           std::all_of(number.begin(), number.begin() + static_cast<long>(dash), digit) &&
           std::all_of(number.begin() + static_cast<long>(dash) + 1, number.end(), digit);
}

// Removes the temporaries and kept copies that saves of these files left
// beside them; a temporary still locked is being written and stays.  The
// files removed.
std::vector<std::string> RemoveLeftOvers(const std::vector<std::string>& files)
{
    std::vector<std::string> removed;
    for (const std::string& file : files) {
        const std::string folder = FolderOf(file), name = NameOf(file);
        std::vector<std::string> names, found;
        std::error_code error;
        if (!ListFolder(folder, names, error))
            continue;
        for (const std::string& entry : names)
            if (IsLeftOver(entry, name))
                found.push_back((fs::path(folder) / entry).string());
        for (const std::string& path : found) {
            const int fd = OpenFd(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                continue;
            struct stat st;
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LockFd(fd, LOCK_EX | LOCK_NB) == 0 &&
                Remove(path) == 0 && std::find(removed.begin(), removed.end(), path) == removed.end())
                removed.push_back(path);
            CloseFd(fd);
        }
    }
    return removed;
}

// A journal's entry, its paths made those of the set's files.
struct Entry
{
    enum Kind { Put, Remove, Folder } kind = Put;
    std::string path;  // the member as the set names it, or the folder
    std::string temp;  // the temporary, for Put
    bool stamped = false;
    long long size = 0, seconds = 0, nanoseconds = 0;
    unsigned long long hash = 0;
};

enum class Journal { None, Whole, Unfinished, Damaged, Foreign };

// The set's files and folders (absolute) a journal may name.
struct Family
{
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// The set's file a journal's path names: relative to the journal's folder
// (second version), or, for the first version's absolute path, the file of
// the set of that name where the journal is now.
std::string FamilyFile(const Family& family, const std::string& folder, const std::string& written, bool first)
{
    for (const std::string& file : family.files) {
        if (!first && Absolute((fs::path(folder) / written).string()) == file)
            return file;
        if (first && (written == Resolved(file) || NameOf(written) == NameOf(file) ||
                      NameOf(written) == NameOf(Resolved(file))))
            return file;
    }
    return std::string();
}

// Reads a journal into entries for the set's files; a journal naming any
// other file is damaged.
Journal ReadJournal(const std::string& journal, const Family& family, std::vector<Entry>& entries,
                    int* readError = nullptr)
{
    std::string bytes;
    int error = 0;
    if (!ReadFile(journal, bytes, &error)) {
        // a journal that is there but cannot be read may be a save's to finish
        struct stat st;
        if (error == ENOENT || error == ENOTDIR || LookAt(journal, st) == ENOENT)
            return Journal::None;
        if (readError)
            *readError = error;
        return Journal::Damaged;
    }
    std::istringstream in(bytes);
    std::string line;
    // a file cut in its first line (empty, too) is a journal whose writer
    // was killed before it had written it
    const bool cut = !std::getline(in, line) || in.eof();
    if (cut && (std::string_view(kFirstLine).starts_with(line) || std::string_view(kFirstLineV1).starts_with(line)))
        return Journal::Unfinished;
    if (cut || (line != kFirstLine && line != kFirstLineV1))
        return Journal::Foreign;
    const bool first = line == kFirstLineV1;
    const std::string folder = FolderOf(journal);
    // a line cut short is the end of a journal being written
    const auto next = [&](std::string& text) { return std::getline(in, text) && !in.eof(); };
    while (next(line)) {
        Entry entry;
        std::string path, temp;
        if (line == "end")
            return Journal::Whole;
        if (line == "put") {
            std::string stamp;
            if (!next(temp) || !next(path) || (!first && !next(stamp)))
                return Journal::Unfinished;
            if (!first) {
                std::istringstream numbers(stamp);
                if (!(numbers >> entry.size >> entry.seconds >> entry.nanoseconds >> std::hex >> entry.hash))
                    return Journal::Damaged;
                entry.stamped = true;
            }
        } else if (line == "remove" || (!first && line == "folder")) {
            entry.kind = line == "remove" ? Entry::Remove : Entry::Folder;
            if (!next(path))
                return Journal::Unfinished;
        } else {
            return Journal::Damaged;
        }
        path = Unescaped(path);
        if (entry.kind == Entry::Folder) {
            entry.path = Absolute((fs::path(folder) / path).string());
            if (std::find(family.folders.begin(), family.folders.end(), entry.path) == family.folders.end())
                return Journal::Damaged;
        } else {
            entry.path = FamilyFile(family, folder, path, first);
            if (entry.path.empty())
                return Journal::Damaged;
        }
        if (entry.kind == Entry::Put) {
            // the temporary is one of the member's own, beside the file it names
            const std::string name = NameOf(Unescaped(temp));
            const std::string file = Resolved(entry.path);
            if (!IsLeftOver(name, NameOf(file)) || name.compare(NameOf(file).size(), 4, ".tmp") != 0)
                return Journal::Damaged;
            entry.temp = (fs::path(FolderOf(file)) / name).string();
        }
        entries.push_back(entry);
    }
    return Journal::Unfinished;
}

// The FNV-1a hash of an open file's bytes; false when it cannot be read.
bool HashOf(int fd, unsigned long long& hash)
{
    Fnv1a fnv;
    char buffer[65536];
    for (off_t at = 0;;) {
        const long n = PreadFd(fd, buffer, sizeof buffer, at);
        if (n <= 0) {
            hash = fnv.Value();
            return n == 0;
        }
        fnv.Add(buffer, static_cast<size_t>(n));
        at += n;
    }
}

// The file holds what the journal's entry gave it: its size and time (a
// rename keeps them), or, where a copy changed the time, its bytes.  False
// with `refused` the errno of a look or a read refused, which says neither.
bool HasStamp(const std::string& path, const Entry& entry, int& refused)
{
    refused = 0;
    struct stat st;
    if (StatOf(path, st) != 0) {
        refused = errno == ENOENT || errno == ENOTDIR ? 0 : errno;
        return false;
    }
    if (st.st_size != entry.size)
        return false;
    if (st.st_mtim.tv_sec == entry.seconds && st.st_mtim.tv_nsec == entry.nanoseconds)
        return true;
    const int fd = OpenFd(path, O_RDONLY | O_CLOEXEC);
    unsigned long long hash = 0;
    const bool read = fd >= 0 && HashOf(fd, hash);
    if (!read)
        refused = errno;
    if (fd >= 0)
        CloseFd(fd);
    return read && hash == entry.hash;
}

// Carries out a whole journal's entries; empty, or why one could not be.
// `acted`: an entry found its file still to be put in place or removed.
std::string Carry(const std::vector<Entry>& entries, std::vector<bool>& done, bool& acted)
{
    std::string reason;
    acted = false;
    done.assign(entries.size(), false);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const std::string file = entry.kind == Entry::Folder ? entry.path : Resolved(entry.path);
        std::string failed;
        struct stat st;
        int look = 0;
        if (entry.kind == Entry::Remove) {
            const bool removed = Remove(file) == 0;
            done[i] = removed || errno == ENOENT;
            acted = acted || removed;
        } else if (entry.kind == Entry::Folder) {
            acted = acted || FolderNotLink(file) != 0;
            const std::string why = RemoveFolderTree(file, "it cannot be removed");
            done[i] = why.empty();
            if (!done[i])
                failed = file + ": " + why;
        } else if ((look = LookAt(entry.temp, st)) == 0) {
            done[i] = Rename(entry.temp, file) == 0;
            acted = true;
        } else if (look != ENOENT) {
            // a temporary that cannot be looked at is not taken for one renamed
            failed = entry.temp + ": " + std::strerror(look);
        } else {
            // a temporary that is gone was renamed before the stop: the file
            // holds what it was given, unless that is lost
            int refused = 0;
            done[i] = !entry.stamped || HasStamp(file, entry, refused);
            if (!done[i])
                failed = file + ": " +
                         (refused ? std::strerror(refused) : std::string("the new file the save wrote for it is gone"));
        }
        if (!done[i] && failed.empty())
            failed = file + ": " + std::strerror(errno);
        if (!done[i] && reason.empty())
            reason = failed;
    }
    for (const Entry& entry : entries)
        SyncFolderOf(entry.path);
    return reason;
}

// Removes the journal of a save whose files are all in place: empty, or
// what stayed and why.  One that cannot be removed is emptied where it can
// be: an empty journal is one whose writer stopped before any file was
// replaced, which a recovery removes and acts on in no way, so that a file
// of the set changed later is never taken for one a stopped save left.
std::string DropJournal(const std::string& journal)
{
    if (Remove(journal) == 0 || errno == ENOENT) {
        SyncFolderOf(journal);
        return std::string();
    }
    const int refused = errno;
    const int fd = OpenFd(journal, O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    const bool emptied = fd >= 0 && SyncFd(fd) == 0;
    if (fd >= 0)
        CloseFd(fd);
    return "its journal " + journal + " could not be removed (" + std::strerror(refused) + "); " +
           (emptied ? "it was emptied, and" : "its files all hold what it records, and") +
           " the next open or save removes it";
}

// Finishes the save a journal records, under the set's lock.  `left`: what
// stayed of a journal finished that could not be removed (DropJournal).
bool Finish(const std::string& journal, const Family& family, std::string* error, std::string* finished,
            std::string* left = nullptr)
{
    std::vector<Entry> entries;
    int readError = 0;
    const Journal read = ReadJournal(journal, family, entries, &readError);
    if (read == Journal::None)
        return true;
    if (read == Journal::Foreign) {
        if (finished)
            *finished = "the file " + journal + " has the name of its saves' journal but is no journal: it is left "
                                                "as it is";
        return true;
    }
    const std::string when = TimeOf({journal});
    if (read == Journal::Unfinished) {
        // written up to a kill before any file was replaced
        Remove(journal);
        SyncFolderOf(journal);
        return true;
    }
    if (read == Journal::Damaged) {
        if (error)
            *error = "a save of " + when + " stopped half way, and its journal " + journal + " cannot be read" +
                     (readError ? std::string(" (") + std::strerror(readError) + ")" : std::string()) +
                     ": the files may be of two saves";
        return false;
    }
    std::vector<bool> done;
    bool acted = false;
    const std::string reason = Carry(entries, done, acted);
    if (reason.empty()) {
        const std::string stays = DropJournal(journal);
        if (left)
            *left = stays;
        if (finished)
            *finished = (acted ? "a save of " + when + " that stopped half way was finished"
                               : "a save of " + when + " had put its files in place but left its journal") +
                        (!stays.empty() ? ", but " + stays : acted ? std::string() : std::string(", which was removed"));
        return true;
    }
    std::vector<std::string> saved, removed, before;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string file = entries[i].kind == Entry::Folder ? entries[i].path : Resolved(entries[i].path);
        (done[i] ? entries[i].kind == Entry::Put ? saved : removed : before).push_back(file);
    }
    if (error) {
        std::vector<std::string> parts;
        const auto said = [&](const std::vector<std::string>& paths, const char* one, const char* more) {
            if (!paths.empty())
                parts.push_back(Listed(paths) + (paths.size() > 1 ? more : one));
        };
        said(saved, " is of that save", " are of that save");
        said(removed, " was removed by it", " were removed by it");
        said(before, " is of the save before it", " are of the save before it");
        *error = "a save of " + when + " stopped half way and cannot be finished (" + reason + "): ";
        for (size_t i = 0; i < parts.size(); ++i)
            *error += (i == 0 ? "" : ", ") + parts[i];
    }
    return false;
}

// The damaged file's name aside: "<name>.damaged", or the first of
// "<name>.damaged-2" ... not taken; one that is this very file (kept by a
// save that stopped before its journal) is taken again.
std::string DamagedName(const std::string& file)
{
    const std::string stamp = StampOf(file);
    for (int n = 1; n < 1000; ++n) {
        const std::string name = file + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        // (a name that cannot be looked at is tried: a second name never replaces a file)
        if (!Exists(name) || (!stamp.empty() && StampOf(name) == stamp))
            return name;
    }
    return std::string();
}

} // namespace

bool Exists(const std::string& path)
{
    struct stat st;
    return LinkStatOf(path, st) == 0;
}

std::string TimeOf(const std::vector<std::string>& paths)
{
    time_t last = 0;
    bool found = false;
    for (const std::string& path : paths) {
        struct stat st;
        if (StatOf(path, st) == 0 && (!found || st.st_mtime > last)) {
            last = st.st_mtime;
            found = true;
        }
    }
    if (!found)
        return std::string();
    std::tm local{};
    ::localtime_r(&last, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string StampOf(const std::string& path)
{
    struct stat st;
    if (StatOf(path, st) != 0)
        return std::string();
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

bool KeepDamaged(const std::string& file, const std::string& stamp, std::string& kept, std::string& error)
{
    kept.clear();
    if (stamp.empty())
        return true;
    const std::string now = StampOf(file);
    // a file that cannot be looked at is not taken for one gone or changed
    if (now.empty() && errno != ENOENT && errno != ENOTDIR) {
        error = "the damaged file " + file + " cannot be kept beside it: " + std::strerror(errno);
        return false;
    }
    if (now != stamp)
        return true;
    const std::string aside = DamagedName(file);
    const int failed = aside.empty() ? EEXIST : Exists(aside) ? 0 : KeepUnderName(file, aside);
    if (failed != 0) {
        error = "the damaged file " + file + " cannot be kept beside it: " + std::strerror(failed);
        return false;
    }
    kept = aside;
    return true;
}

std::string DamagedKeptText(const std::string& file, const std::string& kept)
{
    return "The file " + file + " could not be read when it was opened. This save replaced it, and keeps it as " +
           kept + ".";
}

FileSet::FileSet(Names names)
    : m_names(std::move(names))
    , m_journal(Absolute(m_names.journal))
{
    for (const std::string& member : m_names.members) {
        Member entry;
        entry.path = Resolved(member);
        entry.named = Absolute(member);
        m_members.push_back(entry);
    }
}

FileSet::FileSet(std::string journal, const std::vector<std::string>& members)
    : FileSet(Names{std::move(journal), members, {}, {}, {}})
{
}

FileSet::~FileSet()
{
    // a save stopped after its journal keeps what the next recovery renames
    if (!m_bPartly)
        Discard();
    for (Member& member : m_members)
        if (member.fd >= 0)
            CloseFd(member.fd);
}

void FileSet::SetStepHook(Step hook)
{
    g_step = hook;
}

int FileSet::Lock()
{
    const int fd = LockFolder(FolderOf(m_journal), m_wait);
    const int error = errno;
    const std::string folder = FolderOf(m_journal);
    if (fd < 0)
        m_error = error == ECANCELED ? "the wait for the folder " + folder + " was cancelled"
                                     : "the folder " + folder + " cannot be locked: " + std::strerror(error);
    errno = error;
    return fd;
}

bool FileSet::Open()
{
    std::string error;
    return Recover(&error) || m_error.empty();
}

bool FileSet::Recover(std::string* error, std::string* finished)
{
    m_error.clear();
    const int lock = Lock();
    if (lock < 0) {
        // a folder that cannot be opened holds no journal this process could read
        struct stat st;
        const bool none = errno != ECANCELED && LookAt(m_journal, st) == ENOENT;
        if (none)
            m_error.clear();
        else if (error)
            *error = m_error;
        return none;
    }
    const bool whole = RecoverLocked(error, finished);
    CloseFd(lock);
    return whole;
}

bool FileSet::RecoverLocked(std::string* error, std::string* finished, std::string* left)
{
    Family family;
    for (const std::string& file : m_names.members)
        family.files.push_back(Absolute(file));
    for (const std::string& file : m_names.others)
        family.files.push_back(Absolute(file));
    for (const std::string& folder : m_names.folders)
        family.folders.push_back(Absolute(folder));
    bool whole = true;
    if (!m_names.earlierJournal.empty()) {
        // an earlier version's journal where it is one of these files'; its
        // damage or foreign content leave it alone
        std::vector<Entry> entries;
        const std::string earlier = Absolute(m_names.earlierJournal);
        std::string bytes;
        ReadFile(earlier, bytes);
        std::istringstream in(bytes);
        std::string line;
        if (std::getline(in, line) && line == kFirstLineV1 &&
            ReadJournal(earlier, family, entries) == Journal::Whole)
            whole = Finish(earlier, family, error, finished);
    }
    whole = whole && Finish(m_journal, family, error, finished, left);
    // the journals of earlier versions were written through temporaries
    std::vector<std::string> files = {m_journal};
    if (!m_names.earlierJournal.empty())
        files.push_back(Absolute(m_names.earlierJournal));
    for (const std::string& file : family.files) {
        files.push_back(file);
        files.push_back(Resolved(file));
    }
    if (whole) {
        const std::vector<std::string> removed = RemoveLeftOvers(files);
        if (finished && finished->empty() && !removed.empty())
            *finished = "a save that stopped before its files were put in place left " + Listed(removed) + ", which " +
                        (removed.size() > 1 ? "were" : "was") + " removed";
    }
    return whole;
}

bool FileSet::Holds(const std::string& path) const
{
    const std::string resolved = Resolved(path);
    return std::any_of(m_members.begin(), m_members.end(),
                       [&](const Member& member) { return member.path == resolved; });
}

void FileSet::KeepDamaged(const std::string& member, const std::string& stamp)
{
    const std::string resolved = Resolved(member);
    for (Member& m : m_members)
        if (m.path == resolved)
            m.damaged = stamp;
}

void FileSet::RemoveFolder(const std::string& folder)
{
    m_folders.push_back(Absolute(folder));
    if (std::find(m_names.folders.begin(), m_names.folders.end(), folder) == m_names.folders.end())
        m_names.folders.push_back(folder);
}

bool FileSet::Take(AtomicFile& file, const unsigned long long* given)
{
    const std::string path = Resolved(file.Target());
    auto member = std::find_if(m_members.begin(), m_members.end(), [&](const Member& m) { return m.path == path; });
    if (member == m_members.end()) {
        m_error = path + " is none of the files saved together";
        return false;
    }
    if (!file.IsOpen()) {
        m_error = file.Error();
        return false;
    }
    int fd = -1;
    std::string temp = file.Finish(fd);
    if (temp.empty()) {
        m_error = file.Error();
        return false;
    }
    struct stat st;
    unsigned long long hash = given ? *given : 0;
    if (::fstat(fd, &st) != 0 || (!given && !HashOf(fd, hash))) {
        m_error = temp + ": " + std::strerror(errno);
        CloseFd(fd);
        Remove(temp);
        return false;
    }
    if (!member->temp.empty())
        Remove(member->temp);
    if (member->fd >= 0)
        CloseFd(member->fd);
    member->temp = std::move(temp);
    member->fd = fd;
    member->size = st.st_size;
    member->seconds = st.st_mtim.tv_sec;
    member->nanoseconds = st.st_mtim.tv_nsec;
    member->hash = hash;
    return true;
}

void FileSet::Discard()
{
    for (Member& member : m_members) {
        if (!member.temp.empty())
            Remove(member.temp);
        member.temp.clear();
    }
}

bool FileSet::Commit()
{
    m_kept.clear();
    m_error.clear();
    m_journalLeft.clear();
    const int lock = Lock();
    if (lock < 0) {
        Discard();
        return false;
    }
    std::string stale;
    RecoverLocked(&stale, nullptr);
    const auto fail = [&](const std::string& error) {
        m_error = error;
        Discard();
        CloseFd(lock);
        return false;
    };
    // a stopped save that cannot be finished is replaced by this one
    std::vector<Entry> entries;
    switch (ReadJournal(m_journal, Family{}, entries)) {
    case Journal::Foreign:
        return fail("the file " + m_journal +
                    " has the name of the save's journal but is no journal: it is left as it is, and nothing was "
                    "saved");
    case Journal::None:
        break;
    default:
        if (Remove(m_journal) != 0 && errno != ENOENT)
            return fail("the journal " + m_journal + " of a save before cannot be removed: " + std::strerror(errno));
    }
    for (const Member& member : m_members)
        if (FolderNotLink(member.path) > 0)
            return fail(member.path + " is a folder");
    AtStep(0);
    for (const Member& member : m_members) {
        std::string kept, error;
        if (member.damaged.empty())
            continue;
        if (!kvfs::KeepDamaged(member.path, member.damaged, kept, error))
            return fail(error);
        if (!kept.empty())
            m_kept.emplace_back(member.path, kept);
    }
    const std::string folder = FolderOf(m_journal);
    const auto relative = [&](const std::string& path) { return fs::path(path).lexically_relative(folder).string(); };
    std::ostringstream journal;
    journal << kFirstLine << '\n';
    for (const Member& member : m_members) {
        if (member.temp.empty())
            journal << "remove\n" << Escaped(relative(member.named)) << '\n';
        else
            journal << "put\n"
                    << Escaped(NameOf(member.temp)) << '\n'
                    << Escaped(relative(member.named)) << '\n'
                    << member.size << ' ' << member.seconds << ' ' << member.nanoseconds << ' ' << std::hex
                    << member.hash << std::dec << '\n';
    }
    for (const std::string& gone : m_folders)
        journal << "folder\n" << Escaped(relative(gone)) << '\n';
    journal << "end\n";
    const std::string text = journal.str();
    const int fd = OpenFd(m_journal, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool written = fd >= 0 && WriteFd(fd, text.data(), text.size()) && SyncFd(fd) == 0;
    int saved = errno;
    if (fd >= 0)
        CloseFd(fd);
    if (written && !SyncFolderOf(m_journal)) {
        written = false;
        saved = errno;
    }
    if (!written) {
        if (fd >= 0)
            Remove(m_journal);
        return fail("the journal of the save cannot be written: " + m_journal + ": " + std::strerror(saved));
    }
    AtStep(1);
    // From here on the save is made: what stops it is finished by the next
    // recovery.
    int step = 2;
    const auto partly = [&](const std::string& error) {
        // Once more at once: a refusal that passes (a rename or a sync the
        // system refused once) leaves the save whole now rather than at the
        // next recovery.
        std::string again;
        if (RecoverLocked(&again, nullptr, &m_journalLeft)) {
            for (Member& member : m_members)
                member.temp.clear();
            m_error.clear();
            for (const Member& member : m_members)
                if (m_error.empty() && !SyncFolderOf(member.path))
                    m_error = "the folder of " + member.path + " cannot be synced: " + std::strerror(errno);
            CloseFd(lock);
            return m_error.empty();
        }
        m_error = error;
        m_bPartly = true;
        CloseFd(lock);
        return false;
    };
    for (Member& member : m_members) {
        const bool removal = member.temp.empty();
        const bool done = removal ? Remove(member.path) == 0 || errno == ENOENT : Rename(member.temp, member.path) == 0;
        if (!done)
            return partly(member.path + (removal ? " cannot be removed: " : " cannot be replaced: ") +
                          std::strerror(errno));
        member.temp.clear();
        AtStep(step++);
    }
    for (const std::string& gone : m_folders) {
        const std::string why = RemoveFolderTree(gone, "it is still there");
        if (!why.empty())
            return partly(gone + " cannot be removed: " + why);
    }
    for (const Member& member : m_members)
        if (!SyncFolderOf(member.path))
            return partly("the folder of " + member.path + " cannot be synced: " + std::strerror(errno));
    AtStep(step++);
    m_journalLeft = DropJournal(m_journal);
    AtStep(step);
    CloseFd(lock);
    return true;
}

bool FileSet::Recover(const std::string& journal, const std::vector<std::string>& members, std::string* error,
                      std::string* finished)
{
    FileSet set(journal, members);
    return set.Recover(error, finished);
}

} // namespace kvfs
