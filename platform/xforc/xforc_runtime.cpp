// The unit table: open, close, inquire and the positioning statements, and
// the checks a transfer makes before its records move (form, access,
// action).  Record I/O itself is the Unit's (xforc_unit.cpp), the editing
// the transfer engine's (xforc_transfer.cpp).
#include "xforc_runtime.h"

#include "kvfs.h"
#include "xforc_transfer_p.h"
#include "xforc_unit_p.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace xforc {

using detail::Access;
using detail::Action;
using detail::Form;
using detail::Unit;

namespace {

std::string Upper(std::string_view word)
{
    std::string out;
    for (char c : word)
        if (c != ' ')
            out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return out;
}

std::string TrimName(std::string_view name)
{
    return std::string(name.substr(0, LenTrim(name)));
}

// The absolute, normalised name of a file, which identifies it among the
// open units.
std::string FullName(const std::string& native)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(native, ec);
    if (ec)
        return native;
    return p.lexically_normal().string();
}

struct Words
{
    enum Status { Old, New, Unknown, Scratch } status = Unknown;
    Access access = Access::Sequential;
    Form form = Form::Formatted;
    Action action = Action::ReadWrite;
    bool actionGiven = false;
};

bool ParseWords(const OpenSpec& spec, Words& w)
{
    const std::string status = Upper(spec.status), access = Upper(spec.access), form = Upper(spec.form),
                      action = Upper(spec.action);
    if (status == "OLD")
        w.status = Words::Old;
    else if (status == "NEW")
        w.status = Words::New;
    else if (status == "UNKNOWN" || status.empty())
        w.status = Words::Unknown;
    else if (status == "SCRATCH")
        w.status = Words::Scratch;
    else
        return false;
    if (access == "DIRECT")
        w.access = Access::Direct;
    else if (access != "SEQUENTIAL" && !access.empty())
        return false;
    if (form == "UNFORMATTED")
        w.form = Form::Unformatted;
    else if (form != "FORMATTED" && form != "PRINT" && !form.empty())
        return false;
    w.actionGiven = !action.empty();
    if (action == "READ")
        w.action = Action::Read;
    else if (action == "WRITE")
        w.action = Action::Write;
    else if (action != "READWRITE" && !action.empty())
        return false;
    if (w.access == Access::Direct && spec.recl <= 0)
        return false;
    if (spec.recl < 0)
        return false;
    return true;
}

// A scratch file in the temporary folder, unlinked at once so that it goes
// with the process whatever happens.
FILE* OpenScratch()
{
    std::string tmpl = kvfs::JoinPath(kvfs::TempFolder(), "xforcXXXXXX");
    const int fd = kvfs::TempFd(tmpl);
    if (fd < 0)
        return nullptr;
    // (one that cannot be unlinked would stay behind the process)
    if (kvfs::Remove(tmpl) != 0) {
        const int cause = errno;
        kvfs::CloseFd(fd);
        errno = cause;
        return nullptr;
    }
    FILE* f = kvfs::StreamOf(fd, "w+b", tmpl);
    if (!f) {
        const int cause = errno;
        kvfs::CloseFd(fd);
        errno = cause;
    }
    return f;
}

// Byte size of one element of an item in an unformatted record.
std::size_t BinarySize(ItemKind kind, std::size_t length)
{
    switch (kind) {
    case ItemKind::Int16: return 2;
    case ItemKind::Int32:
    case ItemKind::Real32: return 4;
    case ItemKind::Int64:
    case ItemKind::Real64: return 8;
    default: return length;
    }
}

class UnitSource : public detail::RecordSource
{
public:
    UnitSource(Unit& unit, long record) : m_unit(unit), m_record(record) {}
    IoStatus Next(std::string& record) override
    {
        if (m_unit.GetAccess() == Access::Direct)
            return m_unit.ReadDirect(m_record++, record);
        return m_unit.ReadLine(record);
    }

private:
    Unit& m_unit;
    long m_record;
};

class UnitSink : public detail::RecordSink
{
public:
    UnitSink(Unit& unit, long record) : m_unit(unit), m_record(record) {}
    // A record written to a file ends at its first NUL, as a built text
    // does: the NUL that closes many of the loaders' FORMATs stays out of
    // their logs.
    IoStatus Put(std::string_view record, bool) override
    {
        record = record.substr(0, record.find('\0'));
        if (m_unit.GetAccess() == Access::Direct)
            return m_unit.WriteDirect(m_record++, record);
        return m_unit.WriteLine(record);
    }
    std::size_t Limit() const override
    {
        if (m_unit.GetAccess() == Access::Direct)
            return static_cast<std::size_t>(m_unit.Recl());
        return detail::kMaxRecordLength;
    }

private:
    Unit& m_unit;
    long m_record;
};

} // namespace

Runtime::Runtime()
    : m_stdout(stdout)
{
    Preconnect(stdin, stdout, stderr);
}

Runtime::Runtime(FILE* in, FILE* out, FILE* messages)
    : m_stdout(out)
{
    Preconnect(in, out, messages);
}

Runtime::~Runtime()
{
    CloseAll();
    m_found = nullptr;
    m_units.clear();
}

void Runtime::Preconnect(FILE* in, FILE* out, FILE* messages)
{
    m_units[kStdIn] = std::make_unique<Unit>(in, false, "stdin", "", Access::Sequential, Form::Formatted, Action::Read, 0, false);
    m_units[kStdOut] =
        std::make_unique<Unit>(out, false, "stdout", "", Access::Sequential, Form::Formatted, Action::Write, 0, false);
    m_units[kMessageUnit] =
        std::make_unique<Unit>(messages, false, "stderr", "", Access::Sequential, Form::Formatted, Action::Write, 0, false);
}

namespace {

// The one run time of the process, which the free functions reach without
// a call.
inline Runtime& TheRuntime()
{
    static Runtime runtime;
    return runtime;
}

} // namespace

Runtime& Runtime::Instance()
{
    return TheRuntime();
}

inline Unit* Runtime::Find(int unit) const
{
    if (m_found && m_foundNumber == unit)
        return m_found;
    const auto it = m_units.find(unit);
    if (it == m_units.end())
        return nullptr;
    m_foundNumber = unit;
    m_found = it->second.get();
    return m_found;
}

IoStatus* Runtime::StatusSlot(int unit)
{
    m_statusSlot = &m_status[unit];
    m_statusNumber = unit;
    return m_statusSlot;
}

inline IoStatus Runtime::Record(int unit, IoStatus status)
{
    *(m_statusSlot && m_statusNumber == unit ? m_statusSlot : StatusSlot(unit)) = status;
    return status;
}

inline int Runtime::Resolve(int unit, bool forRead) const
{
    return unit == kStar ? (forRead ? kStdIn : kStdOut) : unit;
}

IoStatus Runtime::UnitStatus(int unit) const
{
    const auto it = m_status.find(unit);
    return it == m_status.end() ? IoStatus::Ok() : it->second;
}

IoStatus Runtime::Open(int unit, const OpenSpec& spec)
{
    if (unit < 0)
        return IoStatus::Error(kIoBadUnit);
    Words w;
    const bool scratch = Upper(spec.status) == "SCRATCH";
    const std::string name = TrimName(spec.file);
    if (!ParseWords(spec, w) || scratch != name.empty())
        return Record(unit, IoStatus::Error(kIoBadSpecifier));

    std::string full;
    if (!scratch) {
        full = FullName(kvfs::NativePath(name));
        if (Unit* u = Find(unit); u && u->Path() == full)
            return Record(unit, IoStatus::Ok());
        for (const auto& [number, u] : m_units)
            if (number != unit && !u->Path().empty() && u->Path() == full)
                return Record(unit, IoStatus::Error(kIoFileOpenElsewhere));
    }
    if (Find(unit))
        Close(unit);

    FILE* f = nullptr;
    if (scratch) {
        f = OpenScratch();
        if (!f)
            return Record(unit, IoStatus::System(errno));
    } else {
        struct stat st;
        const bool exists = kvfs::StatOf(full, st) == 0;
        // a look the system refuses is no file not there
        if (!exists && errno != ENOENT && errno != ENOTDIR)
            return Record(unit, IoStatus::System(errno));
        if (exists && S_ISDIR(st.st_mode))
            return Record(unit, IoStatus::System(EISDIR));
        if (w.status == Words::Old && !exists)
            return Record(unit, IoStatus::Error(kIoFileNotFound));
        if (w.status == Words::New && exists)
            return Record(unit, IoStatus::Error(kIoFileExists));
        if (w.action == Action::Read) {
            if (!exists)
                return Record(unit, IoStatus::Error(kIoFileNotFound));
            f = kvfs::OpenFile(full, "rb");
        } else {
            f = kvfs::OpenFile(full, exists ? "r+b" : "w+b");
            if (!f && exists && !w.actionGiven && (errno == EACCES || errno == EROFS)) {
                f = kvfs::OpenFile(full, "rb");
                w.action = Action::Read;
            }
        }
        if (!f)
            return Record(unit, errno == ENOENT ? IoStatus::Error(kIoFileNotFound) : IoStatus::System(errno));
    }
    m_units[unit] = std::make_unique<Unit>(f, true, name, full, w.access, w.form, w.action, spec.recl, scratch);
    m_found = nullptr;
    return Record(unit, IoStatus::Ok());
}

IoStatus Runtime::Close(int unit, std::string_view status)
{
    Unit* u = Find(unit);
    if (!u)
        return Record(unit, IoStatus::Ok());
    const std::string word = Upper(status);
    bool remove = u->IsScratch();
    if (word == "DELETE")
        remove = true;
    else if (word == "KEEP") {
        if (u->IsScratch())
            return Record(unit, IoStatus::Error(kIoBadSpecifier));
    } else if (!word.empty()) {
        return Record(unit, IoStatus::Error(kIoBadSpecifier));
    }
    const IoStatus s = u->Close(remove);
    m_found = nullptr;
    m_units.erase(unit);
    return Record(unit, s);
}

void Runtime::CloseAll()
{
    for (auto it = m_units.begin(); it != m_units.end();) {
        if (it->second->IsStandardStream()) {
            it->second->Flush();
            ++it;
            continue;
        }
        const int unit = it->first;
        ++it;
        Close(unit);
    }
}

IoStatus Runtime::Backspace(int unit)
{
    Unit* u = Find(unit);
    if (!u)
        return Record(unit, IoStatus::Error(kIoNotConnected));
    return Record(unit, u->Backspace());
}

IoStatus Runtime::Rewind(int unit)
{
    Unit* u = Find(unit);
    if (!u)
        return Record(unit, IoStatus::Error(kIoNotConnected));
    return Record(unit, u->Rewind());
}

Inquiry Runtime::InquireFile(std::string_view name) const
{
    Inquiry q;
    q.name = TrimName(name);
    const std::string full = FullName(kvfs::NativePath(q.name));
    q.fullName = full;
    struct stat st;
    q.exists = !q.name.empty() && kvfs::StatOf(full, st) == 0;
    for (const auto& [number, u] : m_units) {
        if (!u->Path().empty() && u->Path() == full) {
            q.opened = true;
            q.number = number;
            q.direct = u->GetAccess() == Access::Direct;
            q.formatted = u->GetForm() == Form::Formatted;
            q.recl = u->Recl();
            break;
        }
    }
    return q;
}

Inquiry Runtime::InquireUnit(int unit) const
{
    Inquiry q;
    q.exists = unit >= 0;
    if (const Unit* u = Find(unit)) {
        q.opened = true;
        q.number = unit;
        q.name = u->Name();
        q.fullName = u->Path();
        q.direct = u->GetAccess() == Access::Direct;
        q.formatted = u->GetForm() == Form::Formatted;
        q.recl = u->Recl();
        q.endMet = u->EndMet();
        q.lastLineUnterminated = u->LastLineUnterminated();
        q.grownSinceEnd = u->GrownSinceEnd();
        q.line = u->LineNumber();
        q.lineLength = u->LineLength();
    }
    return q;
}

long long Runtime::UnitLine(int unit) const
{
    const Unit* u = Find(unit);
    return u ? u->LineNumber() : 0;
}

LineRead Runtime::UnitLineRead(int unit) const
{
    const Unit* u = Find(unit);
    if (!u)
        return {};
    return {u->LineNumber(), u->LineLength(), u->LineNumber() > 0 && u->LastLineUnterminated()};
}

bool Runtime::UnitEndMet(int unit) const
{
    const Unit* u = Find(unit);
    return u && u->EndMet();
}

namespace {

// The checks every transfer makes before it moves a record: the error
// number of the first that fails, kIoOk when all hold.
int CheckTransfer(const Unit* u, const UnitRef& ref, bool formatted, bool forRead)
{
    if (!u)
        return kIoNotConnected;
    if ((u->GetForm() == Form::Formatted) != formatted)
        return kIoWrongForm;
    if (u->GetAction() == (forRead ? Action::Write : Action::Read))
        return kIoWrongAction;
    if ((u->GetAccess() == Access::Direct) != (ref.record != 0))
        return kIoWrongAccess;
    return kIoOk;
}

} // namespace

IoStatus Runtime::ReadList(UnitRef ref, const Format& format, std::span<const InItem> items)
{
    const int unit = Resolve(ref.number, true);
    Unit* u = Find(unit);
    if (const int error = CheckTransfer(u, ref, true, true); error != kIoOk)
        return Record(unit, IoStatus::Error(error));
    UnitSource source(*u, ref.record);
    return Record(unit, detail::FormattedRead(format, source, items));
}

IoStatus Runtime::ReadRecord(int number, std::string& record)
{
    std::string_view line;
    const IoStatus s = ReadRecord(number, line);
    if (s.IsOk())
        record.assign(line);
    return s;
}

IoStatus Runtime::ReadRecord(int number, std::string_view& record)
{
    const int unit = Resolve(number, true);
    Unit* u = Find(unit);
    if (const int error = CheckTransfer(u, UnitRef(unit), true, true); error != kIoOk)
        return Record(unit, IoStatus::Error(error));
    return Record(unit, u->ReadLine(record));
}

IoStatus Runtime::WriteList(UnitRef ref, const Format& format, std::span<const OutItem> items)
{
    const int unit = Resolve(ref.number, false);
    Unit* u = Find(unit);
    if (const int error = CheckTransfer(u, ref, true, false); error != kIoOk)
        return Record(unit, IoStatus::Error(error));
    UnitSink sink(*u, ref.record);
    const IoStatus s = detail::FormattedWrite(format, sink, items);
    u->Flush();
    return Record(unit, s);
}

IoStatus Runtime::ReadUnformattedList(UnitRef ref, std::span<const InItem> items)
{
    const int unit = Resolve(ref.number, true);
    Unit* u = Find(unit);
    if (const int error = CheckTransfer(u, ref, false, true); error != kIoOk)
        return Record(unit, IoStatus::Error(error));
    std::string bytes;
    const IoStatus s = ref.record != 0 ? u->ReadDirect(ref.record, bytes) : u->ReadBinary(bytes);
    if (!s.IsOk())
        return Record(unit, s);
    std::size_t at = 0;
    for (const InItem& item : items) {
        const std::size_t size = BinarySize(item.Kind(), item.Length());
        for (std::size_t e = 0; e < item.Count(); ++e) {
            // An element the record cannot fill gets what is left of it.
            const std::size_t n = std::min(size, bytes.size() - at);
            std::memcpy(item.Element(e), bytes.data() + at, n);
            at += n;
            if (n < size)
                return Record(unit, IoStatus::Error(kIoShortRecord));
        }
    }
    return Record(unit, IoStatus::Ok());
}

IoStatus Runtime::WriteUnformattedList(UnitRef ref, std::span<const OutItem> items)
{
    const int unit = Resolve(ref.number, false);
    Unit* u = Find(unit);
    if (const int error = CheckTransfer(u, ref, false, false); error != kIoOk)
        return Record(unit, IoStatus::Error(error));
    std::string bytes;
    for (const OutItem& item : items) {
        const std::size_t size = BinarySize(item.Kind(), item.Length());
        for (std::size_t e = 0; e < item.Count(); ++e)
            bytes.append(item.Element(e), size);
    }
    const IoStatus s = ref.record != 0 ? u->WriteDirect(ref.record, bytes) : u->WriteBinary(bytes);
    u->Flush();
    return Record(unit, s);
}

namespace {

void (*g_beforeStop)() = nullptr;

} // namespace

void SetBeforeStop(void (*before)())
{
    g_beforeStop = before;
}

void Runtime::Stop()
{
    if (void (*before)() = std::exchange(g_beforeStop, nullptr))
        before();
    CloseAll();
    std::fputs("[Stop]\n", m_stdout);
    std::fflush(m_stdout);
    throw StopRequest(0);
}

// ---------------------------------------------------------------- free functions

IoStatus Open(int unit, const OpenSpec& spec)
{
    return TheRuntime().Open(unit, spec);
}

IoStatus Open(int unit, std::string_view file, std::string_view status, std::string_view form)
{
    OpenSpec spec;
    spec.file = std::string(file);
    spec.status = std::string(status);
    spec.form = std::string(form);
    return TheRuntime().Open(unit, spec);
}

IoStatus Close(int unit, std::string_view status)
{
    return TheRuntime().Close(unit, status);
}

void CloseAll()
{
    TheRuntime().CloseAll();
}

IoStatus Backspace(int unit)
{
    return TheRuntime().Backspace(unit);
}

IoStatus Rewind(int unit)
{
    return TheRuntime().Rewind(unit);
}

Inquiry InquireFile(std::string_view name)
{
    return TheRuntime().InquireFile(name);
}

Inquiry InquireUnit(int unit)
{
    return TheRuntime().InquireUnit(unit);
}

long long UnitLine(int unit)
{
    return TheRuntime().UnitLine(unit);
}

LineRead UnitLineRead(int unit)
{
    return TheRuntime().UnitLineRead(unit);
}

bool UnitEndMet(int unit)
{
    return TheRuntime().UnitEndMet(unit);
}

IoStatus UnitStatus(int unit)
{
    return TheRuntime().UnitStatus(unit);
}

IoStatus ReadRecord(int unit, std::string& record)
{
    return TheRuntime().ReadRecord(unit, record);
}

IoStatus ReadRecord(int unit, std::string_view& record)
{
    return TheRuntime().ReadRecord(unit, record);
}

void Stop()
{
    TheRuntime().Stop();
}

int RunMain(const std::function<void()>& body)
{
    try {
        body();
    } catch (const StopRequest& stop) {
        return stop.ExitCode();
    } catch (...) {
        // what the units hold is written before the program's guard ends it
        CloseAll();
        throw;
    }
    CloseAll();
    return 0;
}

} // namespace xforc
