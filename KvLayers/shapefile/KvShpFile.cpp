// The file side of the shapefile export (KvShpFile_p.h): shapelib's file
// calls go through hooks that open the temporary names and record every
// failed write, flush or close in the status of their set.
#include "KvShpFile_p.h"
#include "KvCodePage.h"
#include "kvfs.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <sys/types.h>

namespace kvshp
{
namespace
{

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The C locale for this thread while it lives: shapelib formats and reads
// numbers with the process's locale otherwise.
class CNumbers
{
public:
    CNumbers() : m_old(uselocale(CLocale())) {}
    ~CNumbers() { uselocale(m_old); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t m_old;
};

struct HookFile
{
    FILE* fp;
    std::shared_ptr<WriteStatus> status;
    std::string path;
};

// The status the files opened by the current create call report to.
thread_local std::shared_ptr<WriteStatus> tl_opening;
// shapelib's last message, for the log.
thread_local std::string tl_message;

HookFile* Hook(SAFile file)
{
    return reinterpret_cast<HookFile*>(file);
}

// Keeps the first failure of a set: the file and the system's cause.
void Fail(WriteStatus* status, const std::string& path, int error)
{
    if (!status || status->failed)
        return;
    status->failed = true;
    status->file = path;
    status->error = std::strerror(error);
}

// The name a temporary of a set gets ("<stem>.kvpart.shp" is "<stem>.shp").
std::string FinalName(const std::string& temp)
{
    const size_t at = temp.rfind(".kvpart.");
    return at == std::string::npos ? temp : temp.substr(0, at) + temp.substr(at + 7);
}

void Fail(HookFile* file)
{
    Fail(file->status.get(), file->path, errno);
}

SAFile HookOpen(const char* name, const char* access)
{
    FILE* fp = kvfs::OpenFile(name, access);
    if (!fp) {
        Fail(tl_opening.get(), FinalName(name), errno);
        return nullptr;
    }
    return reinterpret_cast<SAFile>(new HookFile{fp, tl_opening, FinalName(name)});
}

SAOffset HookRead(void* buffer, SAOffset size, SAOffset count, SAFile file)
{
    const size_t read = std::fread(buffer, size, count, Hook(file)->fp);
    // shapelib reads back the records it rewrites
    if (read != count && std::ferror(Hook(file)->fp))
        Fail(Hook(file));
    return read;
}

SAOffset HookWrite(void* buffer, SAOffset size, SAOffset count, SAFile file)
{
    const size_t written = std::fwrite(buffer, size, count, Hook(file)->fp);
    if (written != count)
        Fail(Hook(file));
    return written;
}

SAOffset HookSeek(SAFile file, SAOffset offset, int whence)
{
    // a seek writes out what the stream holds: its refusal is a write's
    const int result = fseeko(Hook(file)->fp, static_cast<off_t>(offset), whence);
    if (result != 0)
        Fail(Hook(file));
    return static_cast<SAOffset>(result);
}

SAOffset HookTell(SAFile file)
{
    return static_cast<SAOffset>(ftello(Hook(file)->fp));
}

int HookFlush(SAFile file)
{
    const int result = std::fflush(Hook(file)->fp);
    if (result != 0)
        Fail(Hook(file));
    return result;
}

int HookClose(SAFile file)
{
    HookFile* hook = Hook(file);
    const int result = std::fclose(hook->fp);
    if (result != 0)
        Fail(hook);
    delete hook;
    return result;
}

int HookRemove(const char* name)
{
    return kvfs::Remove(name);
}

void HookError(const char* message)
{
    tl_message = message ? message : "";
}

double HookAtof(const char* text)
{
    return strtod_l(text, nullptr, CLocale());
}

SAHooks* Hooks()
{
    static SAHooks hooks = [] {
        SAHooks h{};
        h.FOpen = HookOpen;
        h.FRead = HookRead;
        h.FWrite = HookWrite;
        h.FSeek = HookSeek;
        h.FTell = HookTell;
        h.FFlush = HookFlush;
        h.FClose = HookClose;
        h.Remove = HookRemove;
        h.Error = HookError;
        h.Atof = HookAtof;
        return h;
    }();
    return &hooks;
}

std::string Stem(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
}

std::string TempStem(const std::string& path)
{
    return Stem(path) + ".kvpart";
}

// Runs one create call with its files reporting to the status.
template <typename Handle, typename Create>
Handle Opened(std::shared_ptr<WriteStatus>& status, const std::string& path, Create create)
{
    if (!status)
        status = std::make_shared<WriteStatus>();
    tl_opening = status;
    tl_message.clear();
    Handle handle = create();
    const int made = errno;
    tl_opening.reset();
    // a file that could not be made keeps why, as a write that failed does
    if (!handle)
        Fail(status.get(), FinalName(path), made);
    return handle;
}

// Removes the temporaries from `from` on; a removal refused is the status's
// failure when it has none.
void RemoveFiles(WriteStatus& status, size_t from)
{
    for (size_t i = from; i < status.files.size(); ++i)
        if (kvfs::Remove(status.files[i].first) != 0 && errno != ENOENT)
            Fail(&status, status.files[i].first, errno);
}

} // namespace

SHPHandle CreateShape(const std::string& shpPath, int shapeType, std::shared_ptr<WriteStatus>& status)
{
    const std::string temp = TempStem(shpPath);
    const std::string stem = Stem(shpPath);
    SHPHandle handle = Opened<SHPHandle>(status, temp + ".shp", [&] {
        return SHPCreateLL((temp + ".shp").c_str(), shapeType, Hooks());
    });
    const size_t from = status->files.size();
    status->files.emplace_back(temp + ".shp", stem + ".shp");
    status->files.emplace_back(temp + ".shx", stem + ".shx");
    if (!handle) {
        RemoveFiles(*status, from);
        status->files.resize(from);
    }
    return handle;
}

DBFHandle CreateTable(const std::string& dbfPath, std::shared_ptr<WriteStatus>& status)
{
    const std::string temp = TempStem(dbfPath);
    // Language driver 0x57: Windows ANSI, code page 1252.
    DBFHandle handle = Opened<DBFHandle>(status, temp + ".dbf", [&] {
        return DBFCreateLL((temp + ".dbf").c_str(), "LDID/87", Hooks());
    });
    const size_t from = status->files.size();
    status->files.emplace_back(temp + ".dbf", Stem(dbfPath) + ".dbf");
    if (!handle) {
        RemoveFiles(*status, from);
        status->files.resize(from);
    }
    return handle;
}

bool Keep(WriteStatus& status)
{
    size_t renamed = 0;
    if (!status.failed) {
        for (const auto& [temp, final] : status.files) {
            if (kvfs::Rename(temp, final) != 0) {
                Fail(&status, final, errno);
                break;
            }
            ++renamed;
        }
    }
    if (status.failed) {
        // A set is whole or absent: the files renamed before the failure go
        // again, the others were never put in place.
        for (size_t i = 0; i < status.files.size(); ++i)
            kvfs::Remove(i < renamed ? status.files[i].second : status.files[i].first);
    }
    status.files.clear();
    return !status.failed;
}

std::string Refusal(const WriteStatus& status, const std::string& file)
{
    return (status.file.empty() ? file : status.file) + ": " + status.error;
}

bool Discard(WriteStatus& status)
{
    const bool failed = status.failed;
    RemoveFiles(status, 0);
    status.files.clear();
    return failed || !status.failed;
}

void WriteText(DBFHandle table, int record, int field, const std::string& text)
{
    // False means cut to the column, which is the rule for texts.
    DBFWriteStringAttribute(table, record, field, ToCodePage1252(text).c_str());
}

void WriteInteger(DBFHandle table, int record, int field, int value)
{
    CNumbers numbers;
    DBFWriteIntegerAttribute(table, record, field, value);
}

void WriteDouble(DBFHandle table, int record, int field, double value)
{
    CNumbers numbers;
    DBFWriteDoubleAttribute(table, record, field, value);
}

void WriteShape(SHPHandle shapes, SHPObject* object, WriteStatus* status)
{
    if (SHPWriteObject(shapes, -1, object) < 0 && status && !status->failed) {
        status->failed = true;
        status->error = tl_message.empty() ? "shape not written" : tl_message;
    }
}

std::string ToCodePage1252(const std::string& text)
{
    return kvcp::ToCp1252(text);
}

int LeadingInteger(const std::string& text)
{
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double LeadingNumber(const std::string& text)
{
    return strtod_l(text.c_str(), nullptr, CLocale());
}

std::string Format(const char* format, ...)
{
    CNumbers numbers;
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size > 0)
        std::vsnprintf(out.data(), out.size() + 1, format, again);
    va_end(again);
    return out;
}

} // namespace kvshp
