// The concession-name file and the library's table of it (ldaname).  The
// file is "\template\gulconnam.tab" of the home folder: records of up to 80
// characters; a record whose first character is a blank is an entry with
// the fields of fixed columns below, any other record is skipped.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "xforc.h"

#include <string>

using namespace xucommon::detail;

namespace {

constexpr std::size_t kRecord = 80;
constexpr std::size_t kKeyLength = 3;
constexpr const char* kFile = "\\template\\gulconnam.tab";

xucommon::ConcessionTable& Table()
{
    static xucommon::ConcessionTable table;
    return table;
}

// The fields of an entry record (columns counted from 1); false when the
// number of columns 64-67 does not read as an integer.
bool ParseEntry(xforc::Char<kRecord>& record, xucommon::ConcessionName& entry, xforc::IoStatus& status)
{
    entry.code = record.Sub(2, 5).View();
    entry.name = record.Sub(10, 33).View();
    entry.code2 = record.Sub(46, 2).View();
    entry.text = record.Sub(51, 9).View();
    entry.flag = record.At(71);
    short number = 0;
    status = xforc::Read(record.Sub(64, 4).View(), "(i4)", number);
    if (!status.IsOk())
        return false;
    entry.number = number;
    return true;
}

void ReadError(const xforc::IoStatus& status)
{
    Line(" *** Error while reading text file ***");
    Line(" ** Error return = " + RightAligned(status.code, 6));
}

// Reads the entries of the open unit; false after a read error.
bool ReadEntries(int unit, std::vector<xucommon::ConcessionName>& entries)
{
    bool warned = false;
    for (;;) {
        xforc::Char<kRecord> record;
        xforc::IoStatus s = xforc::Read(unit, "(a)", record);
        if (s.IsEnd())
            return true;
        if (s.IsError()) {
            ReadError(s);
            return false;
        }
        if (record.At(1) != ' ')
            continue;
        xucommon::ConcessionName entry;
        if (!ParseEntry(record, entry, s)) {
            ReadError(s);
            return false;
        }
        if (static_cast<int>(entries.size()) < xucommon::kMaxConcessionNames) {
            entries.push_back(std::move(entry));
        } else if (!warned) {
            Line(" *** Concession Name file holds more than 1500 entries, the rest is skipped ***");
            warned = true;
        }
    }
}

// Loads the file into `entries`; false after a failure it has reported.
bool Load(std::vector<xucommon::ConcessionName>& entries)
{
    int unit = 0;
    int status = 0;
    const int group = 0;
    getlun(&unit, &group, &status);
    if (status != 0) {
        Line(" *** ERROR getting a LUN for Concession Name file ***");
        return false;
    }
    const std::string path = HomeFile(kFile);
    bool ok = false;
    if (!xforc::InquireFile(path).exists) {
        Line(" *** LDANAME Error, No Concession Name file found ***");
    } else if (!xforc::Open(unit, path, "OLD", "FORMATTED").IsOk()) {
        Line(" *** ERROR opening Concession Name file ***");
    } else {
        ok = ReadEntries(unit, entries);
    }
    freelun(&unit);
    return ok;
}

} // namespace

namespace xucommon {

const ConcessionTable& ConcessionNames()
{
    return Table();
}

} // namespace xucommon

extern "C" void ldaname(const char* key, const int* klen)
{
    xucommon::ConcessionTable& table = Table();
    table.entries.clear();
    table.key = std::string(kKeyLength, ' ');
    std::vector<xucommon::ConcessionName> entries;
    if (!Load(entries))
        return;
    table.entries = std::move(entries);
    std::string k(key ? std::string_view(key, std::min(Width(klen), kKeyLength)) : std::string_view());
    k.resize(kKeyLength, ' ');
    table.key = k;
}
