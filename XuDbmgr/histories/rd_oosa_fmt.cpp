// The OOSA record reader: the file read one well at a time (its "01" line
// and the lines up to the next "01" or the end of the file), with the
// set-up of the run's first call (lease-block and operator tables, the
// lookups, the two listings), the lines of made-up API wells copied to the
// error listing, and the end of the file.  The decoding is oosa_decode.cpp.
#include "oosa_p.h"
#include "well_readers_p.h"

#include "XuCommon.h"

namespace xudbmgr::oosa {

namespace {

using detail::Msg;
using detail::Sql;

hist::ReaderState g_reader;

void DatabaseError()
{
    detail::OracleErrorReport(false);
    Sql().Rollback();
}

// The first call's set-up: 0, -2 (tables missing) or -5.
int SetUp(hist::Control& c)
{
    std::string prefix;
    if (const int rc = hist::LeaseBlockTables(c, prefix); rc != 0)
        return rc;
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
    hist::OpenListings("oosa_loc.lis", "oosa_error.lis");
    return 0;
}

} // namespace

void ResetReader()
{
    g_reader = hist::ReaderState();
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
    hist::StartWell(c);
    readers::StartNotes(*unit);
    Collected k;
    const bool atEnd = hist::ReadWell<hist::kOosaWidth>(
        *unit, k, [&](const std::string& line, const std::string&, const std::string& asRead) {
            TakeLine(line, asRead, k, c);
            return true;
        });
    if (atEnd) {
        hist::EndOfFile(c);
        if (!k.open) {
            *status = -9;
            return;
        }
    }
    const int rc = Decode(k, *g_reader.lookups, c, g_reader.previousApi, log_unit ? *log_unit : 0, welldata);
    if (!hist::AfterDecode(rc, g_reader, c, k.raw)) {
        *status = -5;
        return;
    }
    *status = rc == -3 ? -3 : atEnd ? -1 : 0;
}
