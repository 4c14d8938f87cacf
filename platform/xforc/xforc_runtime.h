// Numbered units and their transfers: open, close, inquire, backspace,
// rewind, formatted, list-directed and unformatted reads and writes, and
// the stop that ends a loader.
//
// Units are process-wide, as in Fortran: the free functions at the end of
// this header act on Runtime::Instance().  Unit 5 reads standard input,
// unit 6 writes standard output, and unit 102, the message unit, writes
// standard error; they need no open.  The unit `kStar` ("*") is unit 5 for
// reads and unit 6 for writes.
//
// Every operation returns an IoStatus and leaves it on the unit, where
// UnitStatus() finds it later.  A write statement's records reach the file
// before the statement returns, so a log written up to a crash is kept.
// A formatted record written to a unit ends at its first NUL character:
// the one-character NUL item that ends many of the loaders' FORMATs (see
// kNul) ends the line there, as it ends a text built by an internal write.  File names are taken without trailing
// blanks and may be written the Windows way ("data\Wells.dat"): they are
// resolved as kvfs::NativePath does.
#pragma once

#include "xforc_format.h"
#include "xforc_item.h"
#include "xforc_status.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace xforc {

namespace detail {
class Unit;
}

inline constexpr int kStar = -1;         // "*": standard input or output
inline constexpr int kStdIn = 5;
inline constexpr int kStdOut = 6;
inline constexpr int kMessageUnit = 102; // standard error

// A unit and, for direct access, the record to transfer (from 1).
struct UnitRef
{
    UnitRef(int unit) : number(unit) {}
    UnitRef(int unit, long rec) : number(unit), record(rec) {}
    int number;
    long record = 0; // 0: sequential transfer
};
inline UnitRef Rec(int unit, long record) { return UnitRef(unit, record); }

// The specifiers of an open, as words (case does not matter).
struct OpenSpec
{
    std::string file;                  // required unless status is SCRATCH
    std::string status = "UNKNOWN";    // OLD, NEW, UNKNOWN (created when missing), SCRATCH
    std::string access = "SEQUENTIAL"; // SEQUENTIAL, DIRECT
    std::string form = "FORMATTED";    // FORMATTED, PRINT (formatted text), UNFORMATTED
    std::string action;                // READWRITE, READ (read only), WRITE; empty: read-write, or
                                       // read only when the file allows no writing
    long recl = 0;                     // record length in bytes; required for DIRECT
};

// What an inquiry finds.
struct Inquiry
{
    bool exists = false;  // the file exists (by file), the number is valid (by unit)
    bool opened = false;  // a unit is connected
    int number = -1;      // the unit connected to the file, -1 when none
    std::string name;     // the name given at open (by unit), or the name asked about (by file)
    std::string fullName; // the file's absolute name, empty for a standard stream or scratch file
    bool direct = false;
    bool formatted = true;
    long recl = 0;
    // By unit, since the open or the last rewind: whether a read has met
    // the end of the file, whether the last line read had no line break,
    // and the bytes the file has grown by since that end was met (another
    // program writes it still).
    bool endMet = false;
    bool lastLineUnterminated = false;
    long long grownSinceEnd = 0;
    // A file is read as it was when the unit opened it (see the reads):
    // what it has grown by since is `grownSinceEnd` once the end is met.
    // The number of the line read last (from 1; 0 before the first) and
    // its length in the file.
    long long line = 0;
    std::size_t lineLength = 0;
};

// The line read last from a unit: its number (from 1; 0 before the first),
// its length in the file without its line end, and whether it had none
// (the file's last line, written so or cut).
struct LineRead
{
    long long number = 0;
    std::size_t length = 0;
    bool unended = false;
};

// Thrown by Stop() once the units are closed and "[Stop]" is written; the
// loader's main turns it into the process exit (see RunMain).
class StopRequest : public std::exception
{
public:
    explicit StopRequest(int exitCode = 0) : m_exitCode(exitCode) {}
    int ExitCode() const { return m_exitCode; }
    const char* what() const noexcept override { return "program stopped"; }

private:
    int m_exitCode;
};

class Runtime
{
public:
    // Units 5, 6 and 102 on the process's standard streams.
    Runtime();
    // Units 5, 6 and 102 on the given streams, which stay the caller's.
    Runtime(FILE* in, FILE* out, FILE* messages);
    // Closes every unit (keeping their files).
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Instance();

    IoStatus Open(int unit, const OpenSpec& spec);
    // status: KEEP, DELETE, or empty for the default (DELETE for a scratch
    // file, KEEP otherwise).  Closing a unit that is not open does nothing.
    IoStatus Close(int unit, std::string_view status = {});
    // Closes every unit on a file; the standard units stay connected.
    void CloseAll();
    IoStatus Backspace(int unit);
    IoStatus Rewind(int unit);
    Inquiry InquireFile(std::string_view name) const;
    Inquiry InquireUnit(int unit) const;
    // InquireUnit(unit).line without the rest of the inquiry (0 for a unit
    // that is not open): readers ask it for every record.
    long long UnitLine(int unit) const;
    // The same with the line's length and end, asked of every record.
    LineRead UnitLineRead(int unit) const;
    // InquireUnit(unit).endMet alone, asked after every well.
    bool UnitEndMet(int unit) const;
    // The status the unit's last operation left (success when none).
    IoStatus UnitStatus(int unit) const;

    IoStatus ReadList(UnitRef unit, const Format& format, std::span<const InItem> items);
    // The next record of a formatted sequential unit as the file holds it:
    // what Read(unit, "(a)", text) gives, with the same status, without a
    // FORMAT to interpret.  `record` is left as it was when none is read.
    IoStatus ReadRecord(int unit, std::string& record);
    // The same record as a view of the unit's line buffer, valid until the
    // next operation on the unit.
    IoStatus ReadRecord(int unit, std::string_view& record);
    IoStatus WriteList(UnitRef unit, const Format& format, std::span<const OutItem> items);
    IoStatus ReadUnformattedList(UnitRef unit, std::span<const InItem> items);
    IoStatus WriteUnformattedList(UnitRef unit, std::span<const OutItem> items);

    template <class... T>
    IoStatus Read(UnitRef unit, const Format& format, T&&... items)
    {
        const InItem list[] = {InItem(items)..., InItem(m_dummy)};
        return ReadList(unit, format, std::span<const InItem>(list, sizeof...(T)));
    }
    template <class... T>
    IoStatus Write(UnitRef unit, const Format& format, T&&... items)
    {
        const OutItem list[] = {OutItem(items)..., OutItem(0)};
        return WriteList(unit, format, std::span<const OutItem>(list, sizeof...(T)));
    }

    // Closes every unit, writes "[Stop]" on standard output and throws
    // StopRequest(0).
    [[noreturn]] void Stop();

private:
    detail::Unit* Find(int unit) const;
    IoStatus Record(int unit, IoStatus status);
    // The status slot of the unit, found (or made) and kept as the last.
    IoStatus* StatusSlot(int unit);
    int Resolve(int unit, bool forRead) const;
    void Preconnect(FILE* in, FILE* out, FILE* messages);

    std::map<int, std::unique_ptr<detail::Unit>> m_units;
    std::map<int, IoStatus> m_status;
    // The unit and the status slot found last: a reader asks for the same
    // unit record after record.  The unit is forgotten when a unit opens
    // or closes; status slots are never removed.
    mutable int m_foundNumber = 0;
    mutable detail::Unit* m_found = nullptr;
    int m_statusNumber = 0;
    IoStatus* m_statusSlot = nullptr;
    FILE* m_stdout;
    int m_dummy = 0; // keeps the item arrays of empty lists non-empty
};

// ---------------------------------------------------------------- free functions on Runtime::Instance()

IoStatus Open(int unit, const OpenSpec& spec);
// The usual open of the loaders: a formatted sequential file.
IoStatus Open(int unit, std::string_view file, std::string_view status = "UNKNOWN", std::string_view form = "FORMATTED");
IoStatus Close(int unit, std::string_view status = {});
void CloseAll();
IoStatus Backspace(int unit);
IoStatus Rewind(int unit);
Inquiry InquireFile(std::string_view name);
Inquiry InquireUnit(int unit);
long long UnitLine(int unit);
LineRead UnitLineRead(int unit);
bool UnitEndMet(int unit);
IoStatus UnitStatus(int unit);
IoStatus ReadRecord(int unit, std::string& record);
IoStatus ReadRecord(int unit, std::string_view& record);
[[noreturn]] void Stop();
// What Stop calls first, once, before the units close and "[Stop]" is
// written (open work says what the stop leaves of it); null: nothing.
void SetBeforeStop(void (*before)());

template <class... T>
IoStatus Read(UnitRef unit, const Format& format, T&&... items)
{
    return Runtime::Instance().Read(unit, format, std::forward<T>(items)...);
}
template <class... T>
IoStatus Write(UnitRef unit, const Format& format, T&&... items)
{
    return Runtime::Instance().Write(unit, format, std::forward<T>(items)...);
}
template <class... T>
IoStatus ReadUnformatted(UnitRef unit, T&&... items)
{
    int dummy = 0;
    const InItem list[] = {InItem(items)..., InItem(dummy)};
    return Runtime::Instance().ReadUnformattedList(unit, std::span<const InItem>(list, sizeof...(T)));
}
template <class... T>
IoStatus WriteUnformatted(UnitRef unit, T&&... items)
{
    const OutItem list[] = {OutItem(items)..., OutItem(0)};
    return Runtime::Instance().WriteUnformattedList(unit, std::span<const OutItem>(list, sizeof...(T)));
}

// Runs a loader's main body: returns 0 after a normal end and the exit code
// of a Stop(); the units are closed either way.  Any other exception goes on
// to the caller, the units closed first.
int RunMain(const std::function<void()>& body);

} // namespace xforc
