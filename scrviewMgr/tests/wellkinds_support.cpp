// The well report kinds' cases of the tests (see wells_env.h): the wells
// worth asking for and the rows each kind shows for a list of wells,
// counted from the tables.
#include "wells_env.h"

namespace welltest {

namespace {

std::string CountRows(const std::string& from, const std::string& where, const std::string& wells)
{
    return "select count(*) from " + from + " where " + where + (where.empty() ? "" : " and ") + "x.well_id in " +
           wells;
}

} // namespace

// The offshore wells of GULF_MEXICO among `ids` (those the well list keeps).
std::string MainWells(const std::vector<std::string>& ids)
{
    return "(select h.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where"
           " h.refnum = o.refnum and h.well_id in (" + Quoted(ids) + "))";
}

const std::vector<WellKindCase>& WellKindCases()
{
    static const std::vector<WellKindCase> cases = {
    {"wfileimage", kMain, "select well_id from TAMBRIN.MMS_WELL_FILE_INDEX",
     [](const std::string& w) { return CountRows("TAMBRIN.MMS_WELL_FILE_INDEX x", "", w); }},
    {"weh_hdr", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) { return CountRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_MAINT m", "x.refnum = m.refnum", w); }},
    {"weh_abhloc", kMain + ";GOMDATA.SCOUT,GOMDATA.OOSA", "select well_id from GOMDATA.OOSA_WEH_HDR",
     [](const std::string& w) { return CountRows("GOMDATA.OOSA_WEH_HDR x, GOMDATA.OOSA_WEH_ABHLOC a", "x.refnum = a.refnum", w); }},
    {"weh_pbl", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) {
         return CountRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_SPBHLOC s", "x.refnum = s.refnum and s.loc_type = '04'", w);
     }},
    {"weh_psl", kMain + ";GOMDATA.OOSA", "select well_id from GOMDATA.OOSA_WEH_HDR",
     [](const std::string& w) {
         return CountRows("GOMDATA.OOSA_WEH_HDR x, GOMDATA.OOSA_WEH_SPBHLOC s", "x.refnum = s.refnum and s.loc_type = '02'", w);
     }},
    {"weh_drlg", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) { return CountRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_DRLG d", "x.refnum = d.refnum", w); }},
    {"weh_casing", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) {
         return CountRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_CASCOMP c", "x.refnum = c.refnum and c.data_type = '06'", w);
     }},
    {"weh_completion", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) {
         return CountRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_CASCOMP c", "x.refnum = c.refnum and c.data_type = '07'", w);
     }},
    {"weh_caseinfo", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) { return CountRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_CASE_INFO i", "x.refnum = i.refnum", w); }},
    {"weh_compinfo", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) { return CountRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_DIZI_INFO i", "x.refnum = i.refnum", w); }},
    {"weh_cmt", kMain, "select id from TAMBRIN.GULF_MEXICO_WELL_COMMENT",
     [](const std::string& w) {
         return "select count(*) from TAMBRIN.GULF_MEXICO_WELL_COMMENT where id in (select well_id from"
                " TAMBRIN.GULF_MEXICO_WELL_HDR where well_id in " + w + ")";
     },
     "TAMBRIN.GULF_MEXICO"},
    {"wapd", kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_APD",
     [](const std::string& w) {
         return "select count(*) from TAMBRIN.GULF_MEXICO_WELL_APD where well_id in (select well_id from"
                " TAMBRIN.GULF_MEXICO_WELL_HDR where well_id in " + w + ")";
     }},
    {"wbhp", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_BHP",
     [](const std::string& w) { return CountRows("TAMBRIN.GULF_MEXICO_WELL_BHP x", "", w); }},
    {"wtest", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_TEST",
     [](const std::string& w) { return CountRows("TAMBRIN.GULF_MEXICO_WELL_TEST x", "", w); }},
    // Each survey with a point 0 in front (the demo's surveys start below it).
    {"wvel", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WVEL_CNTL",
     [](const std::string& w) {
         return "select count(*) + count(distinct x.well_id) from TAMBRIN.GULF_MEXICO_WVEL_CNTL x,"
                " TAMBRIN.GULF_MEXICO_WVEL_DATA d where x.refnum = d.refnum and x.well_id in " + w;
     }},
    // The default options: a sum per well and per well and year, and the report sum.
    {"wprd", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WPRO_HDR",
     [](const std::string& w) {
         const std::string from = " from TAMBRIN.GULF_MEXICO_WPRO_HDR x, TAMBRIN.GULF_MEXICO_WPRO_DAT d where"
                                  " x.refnum = d.refnum and x.well_id in " + w;
         return "select (select count(distinct x.well_id)" + from + ") + (select count(distinct x.well_id||"
                "substr(to_char(d.prod_date),1,4))" + from + ") + 1 from dual";
     }},
    {"wcmp", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_DIZI",
     [](const std::string& w) { return CountRows("TAMBRIN.GULF_MEXICO_WELL_DIZI x", "", w); }},
    {"wdir", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WDIR_HDR",
     [](const std::string& w) {
         return CountRows("TAMBRIN.GULF_MEXICO_WDIR_HDR x, TAMBRIN.GULF_MEXICO_WDIR_SURV s", "x.refnum = s.refnum", w);
     }},
    {"wdirimage", kMain + ";" + kMain, "select well_id from TAMBRIN.KVI_DIR_IMAGE_INDEX",
     [](const std::string& w) { return CountRows("TAMBRIN.KVI_DIR_IMAGE_INDEX x", "", w); }},
    {"wlog", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WLOG_CNTL",
     [](const std::string& w) {
         return CountRows("TAMBRIN.GULF_MEXICO_WLOG_CNTL x, TAMBRIN.GULF_MEXICO_WLOG_CURVE v", "x.refnum = v.refnum", w);
     }},
    {"wlogimage", kMain + ";" + kMain, "select well_id from TAMBRIN.MMS_LOG_INDEX",
     [](const std::string& w) { return CountRows("TAMBRIN.MMS_LOG_INDEX x", "", w); }},
    {"wtop", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WTOP_CNTL",
     [](const std::string& w) {
         return CountRows("TAMBRIN.GULF_MEXICO_WTOP_CNTL x, TAMBRIN.GULF_MEXICO_WTOP_DATA d", "x.refnum = d.refnum", w);
     }},
    // One row per test whose start year has production months of its
    // completion inside the completion's first and last month.
    {"wpct", kMain + ";" + kMain + "+" + kMain + "+" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_TEST",
     [](const std::string& w) {
         return "select count(*) from TAMBRIN.GULF_MEXICO_WELL_TEST x, TAMBRIN.GULF_MEXICO_WELL_DIZI c where"
                " c.well_id = x.well_id and c.dizi_name = x.dizi_name and c.prod_int_code = x.prod_int_code and"
                " exists (select 1 from TAMBRIN.GULF_MEXICO_WPRO_HDR h, TAMBRIN.GULF_MEXICO_WPRO_DAT d where"
                " h.refnum = d.refnum and h.well_id = c.well_id and d.dizi_name = c.dizi_name and d.intervalcd ="
                " c.prod_int_code and d.prod_date between c.first_prod_date and c.last_prod_date and"
                " trunc(d.prod_date / 100) = to_number(to_char(x.start_date, 'yyyy'))) and x.well_id in " + w;
     }},
};
    return cases;
}

} // namespace welltest
