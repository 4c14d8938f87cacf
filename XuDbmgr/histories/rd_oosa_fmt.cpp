// The OOSA record reader: the file read one well at a time (its "01" line
// and the lines up to the next "01" or the end of the file), with the
// set-up of the run's first call (lease-block and operator tables, the
// lookups, the two listings), the lines of made-up API wells copied to the
// error listing, and the end of the file.  The decoding is oosa_decode.cpp.
#include "oosa_p.h"

#include "XuCommon.h"

namespace xudbmgr::oosa {

namespace {

using detail::Msg;
using detail::Sql;

constexpr int kLocUnit = 31;
constexpr int kErrUnit = 32;
constexpr int kMaxReadErrors = 1000; // unreadable lines in a row end the file

struct Reader
{
    bool setUp = false;
    std::unique_ptr<hist::Lookups> lookups;
    std::string previousApi;
};

Reader g_reader;

// Whether the owner has the table; -1 after a database error.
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

void DatabaseError()
{
    detail::OracleErrorReport(false);
    Sql().Rollback();
}

// The first call's set-up: 0, -2 (tables missing) or -5.
int SetUp(hist::Control& c)
{
    std::string owner = detail::Upper(c.owner);
    std::string region = detail::Upper(c.region.empty() ? std::string("GULF_MEXICO") : c.region);
    int has = HasTable(owner, region + "_LBV");
    if (has == 0) {
        owner = "TAMBRIN";
        region = "GULF_MEXICO";
        has = HasTable(owner, region + "_LBV");
    }
    if (has < 0) {
        DatabaseError();
        return -5;
    }
    if (has == 0)
        return -2;
    const std::string prefix = owner + "." + region;
    Sql().Prepare("XU_OOSA_CORNERS", "SELECT refnum,ptnum,ptype,lat,lon FROM " + prefix + "_lbv" +
                                         " WHERE refnum in ( select refnum from " + prefix + "_lbi" +
                                         " WHERE areacode = :c1" + " AND  lbnum = :c2" +
                                         " AND  rpad(nvl(lbext,' '),3) = :c3)");
    if (detail::SqlFailed()) {
        DatabaseError();
        return -5;
    }
    const std::string ops = detail::Upper(c.operatorsTable);
    const std::size_t dot = ops.find('.');
    const std::string shortName = dot == std::string::npos ? ops : ops.substr(dot + 1);
    const int nlen = static_cast<int>(shortName.size());
    char ownerOut[31] = {};
    char type[13] = {};
    const int olen = 30, tlen = 12;
    int exists = 0, status = 0;
    kv_qobject(shortName.c_str(), &nlen, ownerOut, &olen, type, &tlen, &exists, &status);
    if (status != 0) {
        Sql().Rollback();
        return -5;
    }
    if (!exists) {
        Msg("Operators table does not exit");
        return -2;
    }
    g_reader.lookups = hist::DatabaseLookups(c.operatorsTable);
    xforc::Open(kLocUnit, "oosa_loc.lis", "UNKNOWN");
    xforc::Open(kErrUnit, "oosa_error.lis", "UNKNOWN");
    xforc::Write(kLocUnit, "(/,a,a,/,80('-'))", "apinum          surfx        surfy        ",
                 "bottx        botty        u  p  zone");
    return 0;
}

} // namespace

void ResetReader()
{
    g_reader = Reader();
}

} // namespace xudbmgr::oosa

extern "C" void rd_oosa_fmt(char* card, const int* card_len, const int* unit, const int* log_unit, int* status)
{
    using namespace xudbmgr;
    using namespace xudbmgr::oosa;
    if (card && card_len && *card_len > 0)
        card[0] = ' ';
    hist::Control& c = hist::ReaderControl();
    if (!g_reader.setUp) {
        const int rc = SetUp(c);
        if (rc != 0) {
            *status = rc;
            return;
        }
        g_reader.setUp = true;
    }
    hist::ResetWell(c);
    wellhist.count = 0;
    wellhist.firstRemark = false;
    wellhist.counter = wellhist.base;
    Collected k;
    bool atEnd = false;
    for (int errors = 0;;) {
        xforc::Char<hist::kOosaWidth> rec;
        const xforc::IoStatus s = xforc::Read(*unit, "(a)", rec);
        if (s.IsError() && ++errors <= kMaxReadErrors)
            continue;
        if (s.IsError() || s.IsEnd()) {
            atEnd = true;
            break;
        }
        errors = 0;
        const std::string line = hist::Normalised(rec.View(), hist::kOosaWidth);
        if (hist::Cols(line, 46, 47) == "01") {
            if (k.open) {
                xforc::Backspace(*unit);
                break;
            }
            k.open = true;
        }
        TakeLine(line, k, c);
    }
    if (atEnd) {
        detail::Msg(" Total number of Zeroed API fixed :" + std::to_string(c.madeUpCount) + " ");
        c.madeUpAtEnd = c.madeUpCount;
        detail::Sql().Commit();
        if (!k.open) {
            *status = -9;
            return;
        }
    }
    const int rc = Decode(k, *g_reader.lookups, c, g_reader.previousApi, log_unit ? *log_unit : 0, welldata);
    if (rc == -5) {
        detail::OracleErrorReport(false);
        detail::Sql().Rollback();
        *status = -5;
        return;
    }
    g_reader.previousApi = c.baseApi;
    if (!c.trusted)
        for (const std::string& line : k.raw)
            xforc::Write(32, "(a)", line);
    *status = rc == -3 ? -3 : atEnd ? -1 : 0;
}
