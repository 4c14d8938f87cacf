// The interactive file opener of the loaders (getfil), the file inquiry
// behind it (inq), the path completion (set_fullpath), and the check of a
// file a question names.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvfs.h"
#include "xforc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

using namespace xucommon::detail;

namespace {

constexpr std::size_t kWorkField = 128;
constexpr int kStatusLeave = 1;
constexpr int kStatusNo = 2;
constexpr int kStatusRefused = -1;
constexpr int kStatusAlreadyOpen = -34;

enum Kind { kExisting = 1, kNew = 2, kConfirmed = 3, kAny = 5 };

struct Request
{
    int unit;
    bool retry;
    int kind;
    int form;
};

// Status and form words of the open.
const char* StatusWord(int kind)
{
    switch (kind) {
    case kNew: return "NEW";
    case kConfirmed:
    case kAny: return "UNKNOWN";
    default: return "OLD";
    }
}

const char* FormWord(int kind, int form)
{
    if (form == 2)
        return "FORMATTED";
    if (form != 0)
        return "UNFORMATTED";
    const bool printForm = kind == kNew || kind == kConfirmed || kind == kAny;
    return printForm ? "PRINT" : "FORMATTED";
}

// Outcome of one attempt: done with a status, or ask for another name.
struct Attempt
{
    bool done;
    int status;
};

Attempt Refuse(const Request& r, int status)
{
    return r.retry ? Attempt{false, 0} : Attempt{true, status};
}

// `path` and the open's status, when the open was tried: a system error
// gets a line with the system's reason.
Attempt OpenFailure(const Request& r, int code, const std::string& path = {}, const xforc::IoStatus* s = nullptr)
{
    Line(" *** File Error code = " + RightAligned(code, 6) + " ***");
    if (code == xforc::kIoFileNotFound)
        Line(" ** Error : File not found **");
    else if (s && s->osError != 0)
        Line(" *** " + xforc::OpenFailureText(path, *s) + " ***");
    return Refuse(r, -code);
}

// Steps after the name: inquiry, checks by kind, confirmation, open.
Attempt TryFile(const Request& r, const std::string& path, int* notfound)
{
    if (r.kind != kNew) {
        char full[kWorkField];
        int missing = 0;
        int opened = 0;
        int status = 0;
        const int width = static_cast<int>(path.size());
        const int fullWidth = static_cast<int>(kWorkField);
        inq(path.c_str(), &width, full, &fullWidth, &missing, &opened, &status);
        if (status != 0)
            return OpenFailure(r, -status);
        if (notfound)
            *notfound = missing;
        if (opened) {
            Line(" ** FILE ALREADY OPEN **");
            return Refuse(r, kStatusAlreadyOpen);
        }
        if (missing && r.kind == kExisting) {
            Line(" ** Must be an old file **");
            Line(" *** Can`t find : " + path + "***");
            return Refuse(r, kStatusRefused);
        }
        if (missing && r.kind != kConfirmed && r.kind != kAny)
            return Refuse(r, kStatusRefused);
        if (r.kind == kConfirmed) {
            Line(" " + path);
            const int answer = getkvan2(missing ? "     ... New file OK ? " : "     ... Old file OK ? ", 0,
                                        missing ? XU_ANSWER_YES : XU_ANSWER_NO, 1);
            if (answer == XU_ANSWER_NO)
                return Refuse(r, kStatusRefused);
        }
    }
    const xforc::IoStatus s = xforc::Open(r.unit, path, StatusWord(r.kind), FormWord(r.kind, r.form));
    if (s.IsOk())
        return {true, 0};
    return OpenFailure(r, s.code > 0 ? s.code : xforc::kIoSystem, path, &s);
}

} // namespace

extern "C" {

void inq(const char* name, const int* nwidth, char* fullname, const int* fwidth, int* notfound, int* opened,
         int* status)
{
    const std::string file = TrimRight(CText(name, Width(nwidth)));
    const xforc::Inquiry q = xforc::InquireFile(file);
    *status = 0;
    *opened = q.opened ? 1 : 0;
    if (!q.exists) {
        *notfound = 1;
        *opened = 0;
        AssignField(fullname, Width(fwidth), file);
        return;
    }
    *notfound = 0;
    AssignField(fullname, Width(fwidth), q.fullName.empty() ? file : q.fullName);
}

void set_fullpath(char* path, const int* width, int* length, int* status)
{
    const std::size_t n = FieldText(path, Width(width)).size();
    *length = static_cast<int>(n);
    *status = 0;
    if (n > 0 && path[0] == '/') {
        path[n] = '\0';
        return;
    }
    *status = -1;
}

void getfil(char* name, const int* nwidth, const int* usegiven, const int* unit, const int* retry, const int* kind,
            const int* form, const int* /*unused*/, int* notfound, char* fullpath, const int* fwidth, int* status)
{
    const Request r{*unit, retry && *retry == 1, kind ? *kind : kExisting, form ? *form : 0};
    const std::size_t width = Width(nwidth);
    std::string prompt;
    bool askName = !(usegiven && *usegiven == 1);
    for (;;) {
        if (askName) {
            // (a name the field does not take is said, and asked again)
            std::string answer;
            do
                answer = xucommon::AskTextLine(prompt, false);
            while (xucommon::FileNameTooLong(answer, width));
            AssignField(name, width, answer);
        }
        askName = true;
        prompt = "Enter filename (\"xx\" = exit) :  ";

        const std::string typedName = FieldText(name, width);
        *status = 0;
        if (typedName == "XX" || typedName == "xx") {
            *status = kStatusLeave;
            return;
        }
        if (typedName == "NO" || typedName == "no") {
            *status = kStatusNo;
            return;
        }
        char work[kWorkField + 1];
        AssignField(work, kWorkField, typedName);
        int length = 0;
        int pathStatus = 0;
        const int workWidth = static_cast<int>(kWorkField);
        set_fullpath(work, &workWidth, &length, &pathStatus);
        const std::string path = typedName.substr(0, kWorkField);
        AssignField(fullpath, Width(fwidth), path);

        const Attempt a = TryFile(r, path, notfound);
        if (a.done) {
            *status = a.status;
            return;
        }
    }
}

} // extern "C"

namespace xucommon {

std::string UnreadableFile(std::string_view name)
{
    const std::string file = TrimRight(name);
    const std::string path = kvfs::NativePath(file);
    struct stat st;
    if (file.empty() || kvfs::StatOf(path, st) != 0)
        return xforc::OpenFailureText(file, file.empty() || errno == ENOENT ? xforc::IoStatus::Error(xforc::kIoFileNotFound)
                                                                            : xforc::IoStatus::System(errno));
    if (S_ISDIR(st.st_mode))
        return xforc::OpenFailureText(file, xforc::IoStatus::System(EISDIR));
    // Not blocking on a pipe that no program writes.
    const int fd = kvfs::OpenFd(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return xforc::OpenFailureText(file, xforc::IoStatus::System(errno));
    kvfs::CloseFd(fd);
    return std::string();
}

std::string CutAtEnd(int unit, std::string_view item, std::string_view endsEarly)
{
    if (!xforc::UnitEndMet(unit))
        return std::string();
    const xforc::Inquiry q = xforc::InquireUnit(unit);
    const std::string what(item);
    if (q.grownSinceEnd > 0)
        return "its records run to the end of the file, which grew while it was read: the " + what +
               " may have more records after it";
    if (q.lastLineUnterminated && !endsEarly.empty())
        return "its records run to the end of the file, whose last line has no line end (" + std::string(endsEarly) +
               "): the file may be cut inside this " + what;
    return std::string();
}

RecordEnd CheckRecordEnd(const xforc::LineRead& line, std::span<const RecordField> fields, std::size_t required)
{
    RecordEnd end;
    // A line with its line end is read padded with blanks.
    if (!line.unended)
        return end;
    const std::size_t count = fields.size();
    // The first field the line does not hold whole.
    const std::size_t length = line.length;
    std::size_t i = 0;
    while (i < count && static_cast<std::size_t>(fields[i].last) <= length)
        ++i;
    if (i == count)
        return end;
    const RecordField& f = fields[i];
    const bool inside = static_cast<std::size_t>(f.first) <= length;
    // A writer ends a line after a field, or inside a text: a last line
    // that ends inside any other field, or before one its record cannot do
    // without, was cut.
    if (i < required || (inside && !f.text)) {
        // Named: the last field it cannot do without, or the one it ends in.
        end.kind = RecordEnd::Cut;
        end.reason = EndsBefore(line, length, i < required ? fields[required - 1].what : f.what);
    } else {
        end.kind = RecordEnd::Unended;
    }
    return end;
}

RecordEnd CheckRecordEnd(int unit, std::span<const RecordField> fields, std::size_t required)
{
    return CheckRecordEnd(xforc::UnitLineRead(unit), fields, required);
}

RecordEnd CheckRecordEnd(const xforc::LineRead& line, std::string_view record, std::span<const RecordField> fields,
                         std::size_t required)
{
    RecordEnd end = CheckRecordEnd(line, fields, required);
    if (end.kind == RecordEnd::Cut)
        return end;
    for (const RecordField& f : fields) {
        const std::size_t first = static_cast<std::size_t>(f.first) - 1;
        const std::size_t width = static_cast<std::size_t>(f.last) - first;
        if (!f.needed || (first < record.size() && xforc::LenTrim(record.substr(first, width)) > 0))
            continue;
        end.kind = RecordEnd::Blank;
        end.reason = "line " + std::to_string(line.number) + " leaves the " + f.what + " blank (columns " +
                     std::to_string(f.first) + "-" + std::to_string(f.last) + ")";
        break;
    }
    return end;
}

RecordEnd CheckFieldsEnd(const xforc::LineRead& line, std::span<const std::string> values,
                         std::span<const SeparatedField> fields, std::size_t read)
{
    RecordEnd end;
    const std::size_t present = values.size();
    // A line with its line end lacks no field (those after it are empty);
    // a last field the loader does not read cannot cut it.
    if (!line.unended || present == 0 || present > fields.size() || present > read)
        return end;
    const SeparatedField& last = fields[present - 1];
    const bool value = xforc::LenTrim(values.back()) > 0;
    if (present < fields.size() || (last.number && (value || last.needed))) {
        // The field it ends in may be cut, and those after it are missing.
        end.kind = RecordEnd::Cut;
        end.reason = EndsBefore(line, present, "end of the " + std::string(last.what), "field");
    } else {
        end.kind = RecordEnd::Unended;
    }
    return end;
}

bool CutInsideKey(const xforc::LineRead& line, std::string_view key, std::string_view current, std::size_t keyEnd)
{
    key = key.substr(0, xforc::LenTrim(key));
    current = current.substr(0, xforc::LenTrim(current));
    return line.unended && line.length < keyEnd && key.size() < current.size() && current.starts_with(key);
}

std::string EndsBefore(const xforc::LineRead& line, std::size_t column, std::string_view what, std::string_view unit)
{
    std::string text = "line " + std::to_string(line.number) + " ends at " + std::string(unit) + " " +
                       std::to_string(column) + ", before the " + std::string(what);
    if (line.unended)
        text += ": the file may be cut";
    return text;
}

std::string FileEndsBefore(long long lastLine, std::string_view closing)
{
    return "the file ends at line " + std::to_string(lastLine) + ", before " + std::string(closing) +
           ": the file may be cut";
}

std::string EndsBeforeClosing(int unit, std::string_view closing)
{
    return FileEndsBefore(xforc::UnitLine(unit), closing);
}

std::string UnendedText(std::string_view file, std::string_view item)
{
    return " *** The last line of " + std::string(file) + " has no line end: " + std::string(item) +
           ", which it ends, was loaded as the line stands; should the file be cut there, load it again whole ***";
}

std::string GrownFileText(int unit, std::string_view file)
{
    const long long grown = xforc::InquireUnit(unit).grownSinceEnd;
    if (grown <= 0)
        return std::string();
    return " *** The file " + std::string(file) + " grew by " + std::to_string(grown) +
           " bytes while it was read (another program writes it still): they were not loaded; load the file again "
           "once it is complete ***";
}

} // namespace xucommon
