// The Scout record reader: the file read one well at a time (its "01" line
// and the lines up to its "10" line, the next "01" or the end of the
// file), with the set-up of the run's first call (lease-block and operator
// tables, the lookups, the two listings), the lines of made-up API wells
// copied to the error listing, and the end of the file.  The decoding is
// scout_decode.cpp.
#include "scout_p.h"
#include "well_readers_p.h"

#include "XuCommon.h"

namespace xudbmgr::scout {

namespace {

using detail::Msg;
using detail::Sql;

struct Reader : hist::ReaderState
{
    bool ended = false; // the end of the file was reported
};

Reader g_reader;

int SetUp(hist::Control& c)
{
    std::string prefix;
    if (const int rc = hist::LeaseBlockTables(c, prefix); rc != 0)
        return rc;
    std::string operators;
    if (!OperatorsTable(operators)) {
        Sql().Rollback();
        return -5;
    }
    if (operators.empty()) {
        Msg("Operators table does not exit");
        return -2;
    }
    c.operatorsTable = std::string(xucommon::kTableOwner) + "." + operators;
    g_reader.lookups = hist::DatabaseLookups(c.operatorsTable);
    hist::OpenListings("scout_loc.lis", "scout_error.lis");
    return 0;
}

} // namespace

bool OperatorsTable(std::string& name)
{
    name.clear();
    const int gulf = hist::ObjectExists("GULF_MEXICO_OPERATORS");
    const int scout = gulf == 1 ? 0 : hist::ObjectExists("SCOUT_OPERATORS");
    if (gulf < 0 || scout < 0)
        return false;
    if (gulf == 1)
        name = "GULF_MEXICO_OPERATORS";
    else if (scout == 1)
        name = "SCOUT_OPERATORS";
    return true;
}

void ResetReader()
{
    g_reader = Reader();
}

} // namespace xudbmgr::scout

extern "C" void rd_scout_fmt(char* text, const int* unit, int* status)
{
    using namespace xudbmgr;
    using namespace xudbmgr::scout;
    if (text)
        text[0] = ' ';
    hist::Control& c = hist::ReaderControl();
    if (!g_reader.setUp) {
        const int rc = SetUp(c);
        if (rc != 0) {
            *status = rc;
            return;
        }
        g_reader.setUp = true;
    }
    *status = 0;
    if (g_reader.ended) {
        *status = -9;
        return;
    }
    hist::StartWell(c);
    readers::StartNotes(*unit);
    Collected k;
    std::vector<std::string> raw;
    const bool atEnd =
        hist::ReadWell<hist::kCardWidth>(*unit, k, [&](const std::string& line, const std::string& code,
                                                       const std::string& asRead) {
            TakeLine(line, asRead, k, c);
            if (k.open)
                raw.push_back(line);
            return !(k.open && code == "10");
        });
    if (atEnd) {
        g_reader.ended = true;
        hist::EndOfFile(c);
        if (!k.open) {
            *status = -9;
            return;
        }
        // The "10" line ends a well: a file that ends before it may be cut
        // inside the well.
        readers::ReaderNotes& notes = readers::LastReaderNotes();
        if (notes.end.cut.empty())
            notes.end.cut = xucommon::EndsBeforeClosing(*unit, "the well's last line (10)");
    }
    const int rc = Decode(k, *g_reader.lookups, c, g_reader.previousApi, welldata);
    if (!hist::AfterDecode(rc, g_reader, c, raw)) {
        *status = -5;
        return;
    }
    // A well whose conversion failed is given with its own status, also the
    // last one of the file: the next call reports the end.
    *status = rc == kConversionFailed ? rc : (atEnd ? -1 : 0);
}
