// Reading one well's production: its production headers and, for one
// completion and interval, their monthly rows into prodata_result.
#include "xudbmgr_p.h"

#include "ora_ident.h"

#include <cstring>

namespace xudbmgr {

ProdataResult prodata_result;

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr int kFetchRows = 100;

struct Names
{
    std::string dataset;
    std::string header, data;
};

Names g_names;

// A fetched text (blank-padded) into a result field with its NUL.
template <std::size_t N>
void Put(char (&field)[N], const char* text)
{
    std::memset(field, ' ', N - 1);
    const std::size_t n = std::min(std::strlen(text), N - 1);
    std::memcpy(field, text, n);
    field[N - 1] = '\0';
}

// The text of a blank-padded argument: its first `width` characters
// without trailing blanks.
std::string Arg(const char* text, std::size_t width)
{
    if (text == nullptr)
        return std::string();
    return detail::Text(std::string_view(text, strnlen(text, width)));
}

// The database failure: reported, rolled back, the counts cleared.
void Failed(int* status)
{
    Msg(" ");
    detail::OracleMessageLine();
    *status = static_cast<int>(Sql().sqlca().sqlcode);
    Sql().Rollback();
    prodata_result.headerCount = 0;
    prodata_result.rowCount = 0;
}

// The monthly rows of one header for the completion and interval.
bool ReadRows(int refnum, const std::string& well, detail::TextVar<6>& completion, detail::TextVar<3>& interval,
              int* status)
{
    ProdataResult& r = prodata_result;
    int ref = refnum;
    Sql().Open("XP_ROWS_C", {HostVar::Int32(&ref), completion.Var(), interval.Var()});
    if (SqlFailed()) {
        Failed(status);
        return false;
    }
    long fetched = 0;
    for (;;) {
        char dizi[kFetchRows][7], code[kFetchRows][2], stat[kFetchRows][3], interv[kFetchRows][4];
        int date[kFetchRows], days[kFetchRows], oil[kFetchRows], gas[kFetchRows], water[kFetchRows],
            inject[kFetchRows];
        Sql().Fetch("XP_ROWS_C",
                    {HostVar::Text(dizi[0], 7), HostVar::Int32(date), HostVar::Int32(days), HostVar::Text(code[0], 2),
                     HostVar::Int32(oil), HostVar::Int32(gas), HostVar::Int32(water), HostVar::Text(stat[0], 3),
                     HostVar::Int32(inject), HostVar::Text(interv[0], 4)},
                    kFetchRows);
        if (SqlFailed()) {
            Failed(status);
            return false;
        }
        const long total = Sql().sqlca().sqlerrd[2];
        const int rows = static_cast<int>(total - fetched);
        fetched = total;
        for (int i = 0; i < rows; ++i) {
            if (r.rowCount >= ProdataResult::kMaxRows) {
                Msg(" *** Well " + well + ": more than 4000 production months; the rest are not read ***", 1);
                break;
            }
            const int k = r.rowCount++;
            r.rowRefnum[k] = refnum;
            r.prodDate[k] = date[i];
            r.daysProd[k] = days[i];
            r.monOil[k] = oil[i];
            r.monGas[k] = gas[i];
            r.monWater[k] = water[i];
            r.injectVol[k] = inject[i];
            Put(r.diziName[k], dizi[i]);
            Put(r.prodCode[k], code[i]);
            Put(r.wellStat[k], stat[i]);
            Put(r.intervalCode[k], interv[i]);
        }
        if (rows < kFetchRows || detail::SqlNoRow())
            break;
    }
    Sql().Close("XP_ROWS_C");
    return true;
}

// The header row of a refnum into the next header entry.
bool ReadHeader(int refnum, int* status)
{
    ProdataResult& r = prodata_result;
    int ref = refnum, refOut = 0, block = 0, oper = 0;
    char lease[11], wellId[21], area[7], abbr[3], ext[4], field[9];
    Sql().Open("XP_HEADER_C", {HostVar::Int32(&ref)});
    if (!SqlFailed())
        Sql().Fetch("XP_HEADER_C",
                    {HostVar::Int32(&refOut), HostVar::Text(lease, sizeof lease), HostVar::Text(wellId, sizeof wellId),
                     HostVar::Text(area, sizeof area), HostVar::Text(abbr, sizeof abbr), HostVar::Text(ext, sizeof ext),
                     HostVar::Int32(&block), HostVar::Text(field, sizeof field), HostVar::Int32(&oper)});
    if (SqlFailed()) {
        Failed(status);
        return false;
    }
    const bool found = !detail::SqlNoRow();
    Sql().Close("XP_HEADER_C");
    if (!found)
        return true;
    // The first 30 headers are kept (their rows are read all the same).
    if (r.headerCount >= ProdataResult::kMaxHeaders)
        return true;
    const int kept = r.headerCount;
    r.refnum[kept] = refOut;
    r.blockNum[kept] = block;
    r.operatorCode[kept] = oper;
    Put(r.lease[kept], lease);
    Put(r.wellId[kept], wellId);
    Put(r.areaCode[kept], area);
    Put(r.areaAbbr[kept], abbr);
    Put(r.blockExt[kept], ext);
    Put(r.fieldName[kept], field);
    ++r.headerCount;
    return true;
}

bool Prepare(int* status)
{
    const std::string& h = g_names.header;
    const std::string& p = g_names.data;
    const std::pair<const char*, std::string> statements[] = {
        {"XP_REFS", "select REFNUM FROM " + h + " where " + " WELL_ID = :c"},
        {"XP_HEADER", "select nvl(REFNUM,0),nvl(LEASE,' '),nvl(WELL_ID,' '),nvl(AREACODE,' '),"
                      "nvl(AREA_ABBR,' '),nvl(BLOCK_EXT,' '),nvl(BLOCK_NUM,0),nvl(FIELD_NAME,' '),"
                      "nvl(OPERATOR_CODE,0) FROM " +
                          h + " where " + " REFNUM = :c"},
        {"XP_ROWS", "select nvl(DIZI_NAME,' '),nvl(PROD_DATE,0),nvl(DAYS_PROD,0),nvl(PROD_CODE,' '),"
                    "nvl(MON_OPROD,0),nvl(MON_GPROD,0),nvl(MON_WPROD,0),"
                    "nvl(WELL_STAT,' '),nvl(INJECT_VOL,0),"
                    "nvl(INTERVALCD,' ') FROM " +
                        p + " where " + " REFNUM = :c and " + " DIZI_NAME = :c1 and " + " INTERVALCD = :c2 " +
                        " ORDER BY PROD_DATE"},
    };
    for (const auto& [name, text] : statements) {
        Sql().Prepare(name, text);
        if (SqlFailed()) {
            Failed(status);
            return false;
        }
        Sql().DeclareCursor(std::string(name) + "_C", name);
    }
    return true;
}

} // namespace

} // namespace xudbmgr

extern "C" void rd_prodata(const int* mode, const char* wellId, int /*wellIdLen*/, const char* dataset,
                           int /*datasetLen*/, const char* completion, int /*completionLen*/, const char* interval,
                           int /*intervalLen*/, int* status)
{
    using namespace xudbmgr;
    int ignored = 0;
    if (status == nullptr)
        status = &ignored;
    *status = 0;
    const std::string ds = detail::Upper(Arg(dataset, 12));
    // In the schema of the dataset's tables, by the loaders' one rule.
    if (ds != g_names.dataset)
        g_names = {ds, detail::ProductTable(ds + "_WPRO_HDR"), detail::ProductTable(ds + "_WPRO_DAT")};
    if (mode == nullptr || *mode != 11)
        return;
    ProdataResult& r = prodata_result;
    r.headerCount = 0;
    r.rowCount = 0;
    if (!kvora::IsPlainIdentifier(ds)) {
        detail::Msg(" *** " + ds + " cannot name the production tables ***", 1);
        *status = -1;
        return;
    }
    const std::string key = Arg(wellId, 20).substr(0, 14);
    detail::TextVar<14> keyVar;
    keyVar.Set(detail::Text(key));
    int headers = 0;
    detail::Sql().SelectInto("select count(REFNUM) FROM " + g_names.header + " where " + " WELL_ID = :c",
                             {keyVar.Var()}, {kvora::esql::HostVar::Int32(&headers)});
    if (detail::SqlFailed()) {
        Failed(status);
        return;
    }
    if (headers == 0)
        return;
    if (!Prepare(status))
        return;
    detail::TextVar<6> comp;
    detail::TextVar<3> interv;
    comp.Set(Arg(completion, 6));
    interv.Set(Arg(interval, 3));
    detail::Sql().Open("XP_REFS_C", {keyVar.Var()});
    if (detail::SqlFailed()) {
        Failed(status);
        return;
    }
    for (;;) {
        int refnum = 0;
        detail::Sql().Fetch("XP_REFS_C", {kvora::esql::HostVar::Int32(&refnum)});
        if (detail::SqlFailed()) {
            Failed(status);
            return;
        }
        if (detail::SqlNoRow())
            break;
        if (!ReadHeader(refnum, status) || !ReadRows(refnum, key, comp, interv, status))
            return;
    }
    detail::Sql().Close("XP_REFS_C");
    if (headers > ProdataResult::kMaxHeaders)
        detail::Msg(" *** Well " + key + ": more than 30 production headers; the first 30 are kept ***", 1);
}
