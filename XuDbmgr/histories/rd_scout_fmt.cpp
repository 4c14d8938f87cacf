// The Scout record reader: the file read one well at a time (its "01" line
// and the lines up to its "10" line, the next "01" or the end of the
// file), with the set-up of the run's first call (lease-block and operator
// tables, the lookups, the two listings), the lines of made-up API wells
// copied to the error listing, and the end of the file.  The decoding is
// scout_decode.cpp.
#include "scout_p.h"

#include "XuCommon.h"

namespace xudbmgr::scout {

namespace {

using detail::Msg;
using detail::Sql;

constexpr int kLocUnit = 31;
constexpr int kErrUnit = 32;
constexpr int kMaxReadErrors = 1000;

struct Reader
{
    bool setUp = false;
    std::unique_ptr<hist::Lookups> lookups;
    std::string previousApi;
    bool ended = false; // the end of the file was reported
};

Reader g_reader;

int HasTable(const std::string& owner, const std::string& table)
{
    detail::TextVar<30> o, t, found;
    o.Set(owner);
    t.Set(table);
    Sql().SelectInto("select table_name from all_tables where owner = :c1 and table_name = :c2", {o.Var(), t.Var()},
                     {found.Var()});
    if (detail::SqlFailed())
        return -1;
    return detail::SqlNoRow() ? 0 : 1;
}

int SetUp(hist::Control& c)
{
    std::string owner = detail::Upper(c.owner);
    std::string dataset = detail::Upper(c.region.empty() ? std::string("GULF_MEXICO") : c.region);
    int has = HasTable(owner, dataset + "_LBV");
    if (has == 0) {
        owner = "TAMBRIN";
        dataset = "GULF_MEXICO";
        has = HasTable(owner, dataset + "_LBV");
    }
    if (has < 0) {
        detail::OracleErrorReport(false);
        Sql().Rollback();
        return -5;
    }
    if (has == 0)
        return -2;
    const int gulf = hist::ObjectExists("GULF_MEXICO_OPERATORS");
    const int scout = gulf == 1 ? 0 : hist::ObjectExists("SCOUT_OPERATORS");
    if (gulf < 0 || scout < 0) {
        Sql().Rollback();
        return -5;
    }
    if (gulf == 1)
        c.operatorsTable = "TAMBRIN.GULF_MEXICO_OPERATORS";
    else if (scout == 1)
        c.operatorsTable = "TAMBRIN.SCOUT_OPERATORS";
    else {
        Msg("Operators table does not exit");
        return -2;
    }
    g_reader.lookups = hist::DatabaseLookups(c.operatorsTable);
    xforc::Open(kLocUnit, "scout_loc.lis", "UNKNOWN");
    xforc::Open(kErrUnit, "scout_error.lis", "UNKNOWN");
    xforc::Write(kLocUnit, "(/,a,a,/,80('-'))", "apinum          surfx        surfy        ",
                 "bottx        botty        u  p  zone");
    return 0;
}

} // namespace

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
    hist::ResetWell(c);
    wellhist.count = 0;
    wellhist.firstRemark = false;
    wellhist.counter = wellhist.base;
    Collected k;
    std::vector<std::string> raw;
    bool atEnd = false;
    for (int errors = 0;;) {
        xforc::Char<hist::kCardWidth> rec;
        const xforc::IoStatus s = xforc::Read(*unit, "(a)", rec);
        if (s.IsError() && ++errors <= kMaxReadErrors)
            continue;
        if (s.IsError() || s.IsEnd()) {
            atEnd = true;
            break;
        }
        errors = 0;
        const std::string line = hist::Normalised(rec.View(), hist::kCardWidth);
        const std::string code(hist::Cols(line, 46, 47));
        if (code == "01") {
            if (k.open) {
                xforc::Backspace(*unit);
                break;
            }
            k.open = true;
        }
        TakeLine(line, k, c);
        if (k.open)
            raw.push_back(line);
        if (k.open && code == "10")
            break;
    }
    if (atEnd) {
        g_reader.ended = true;
        detail::Msg(" Total number of Zeroed API fixed :" + std::to_string(c.madeUpCount) + " ");
        c.madeUpAtEnd = c.madeUpCount;
        detail::Sql().Commit();
        if (!k.open) {
            *status = -9;
            return;
        }
    }
    const int rc = Decode(k, *g_reader.lookups, c, g_reader.previousApi, welldata);
    if (rc == -5) {
        detail::OracleErrorReport(false);
        detail::Sql().Rollback();
        *status = -5;
        return;
    }
    g_reader.previousApi = c.baseApi;
    if (!c.trusted)
        for (const std::string& line : raw)
            xforc::Write(32, "(a)", line);
    // A well whose conversion failed is given with its own status, also the
    // last one of the file: the next call reports the end.
    *status = rc == kConversionFailed ? rc : (atEnd ? -1 : 0);
}
