// The well sub-reports on the report server (summary, production, logs,
// directional surveys, tops, velocities, completions, tests and the three
// scout reports) for a clause, API numbers, one area and block, or a list of
// area-block pairs; the well-id SQL over the well datasets; the encoders of
// report parameters.
#include "KvWellReportBuilder.h"

#include "KvWellReport_p.h"

using kvwellrpt::ReplaceAll;

namespace {

std::string WellDs(E_Layer layer)
{
    return CKvGenericReportBuilder::S_GetDataset(layer, true, 0, -1);
}

} // namespace

std::string CKvWellReportBuilder::ReplaceComma(const std::string& text)
{
    return ReplaceAll(text, ",", "~");
}

std::string CKvWellReportBuilder::GetMultiDS(E_Layer layer, std::string name)
{
    std::string datasets = WellDs(layer);
    if (datasets.find('\'') == std::string::npos)
        return name + "=[`" + ReplaceAll(datasets, ",", "`~`") + "`] ";
    datasets = ReplaceAll(ReplaceAll(datasets, "'", "`"), ",", "~");
    return name + "=[" + datasets + "] ";
}

void CKvWellReportBuilder::HandleWildCard(std::string value, std::string& out)
{
    if (value.find('~') != std::string::npos)
        out = " IN [" + value + "]";
    else if (value.find('*') != std::string::npos)
        out = " LIKE " + ReplaceAll(value, "*", "!!") + " ";
    else
        out = " IN [" + value + "]";
}

std::string CKvWellReportBuilder::BuildWellSQLforArea(const std::string& area, const std::string& block)
{
    const int n = S_GetDatasetNumber(L_WELLS, 0);
    std::string condition;
    // "ALL" selects by area, as the summary and list reports do; the block
    // compared with "ALL" would match no well.
    if (block == "ALL") {
        condition = kvwellrpt::AreaBlockCondition(area, block);
    } else {
        const std::string a = kvwellrpt::AreaEquals(area);
        const std::string b = kvwellrpt::Literal(block);
        condition = "((surf_area " + a + " and surf_block||surf_bext = " + b + ") or (bott_area " + a +
                    " and bott_block||bott_bext = " + b + ")) ";
    }
    std::string sql;
    for (int i = 0; i < n; ++i) {
        const std::string ds = S_GetDatasetByIndex(L_WELLS, true, 0, i);
        if (i > 0)
            sql += " union ";
        sql += "select well_id from " + ds + "_WELL_HDR h," + ds + "_WELL_OFFSHORE o where h.refnum = o.refnum and " +
               condition;
    }
    return sql;
}

std::string CKvWellReportBuilder::BuildWellSQLforArea(const std::string& list)
{
    const int n = S_GetDatasetNumber(L_WELLS, 0);
    std::string sql;
    for (int i = 0; i < n; ++i) {
        const std::string ds = S_GetDatasetByIndex(L_WELLS, true, 0, i);
        if (i > 0)
            sql += " union ";
        sql += "select well_id from " + ds + "_WELL_HDR h," + ds + "_WELL_OFFSHORE o where h.refnum = o.refnum and " +
               "(bott_area||bott_block||bott_bext in (" + list + ") or surf_area||surf_block||surf_bext in (" + list +
               "))";
    }
    return sql;
}

void CKvWellReportBuilder::RunSubReport(const char* report, const std::string& parameters, const std::string& clause)
{
    V_RunOracleReport(report, parameters + "p_clause=" + clause, REPORT_ID, true, "", false, true, false);
}

// ---- clause runners

void CKvWellReportBuilder::RunWdirForSQL(const std::string& clause)
{
    RunSubReport("wdir_sum", "p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " p_ds_wdir=" + WellDs(L_WELL_DIRECTIONALS) + " ",
                 ReplaceAll(clause, "*", "!!"));
}

void CKvWellReportBuilder::RunWtopForSQL(const std::string& clause)
{
    RunSubReport("wtop_sum",
                 "p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " p_dataset_wtop=" + ReplaceComma(WellDs(L_WELL_TOPS)) + " ",
                 ReplaceAll(clause, "*", "!!"));
}

void CKvWellReportBuilder::RunWvelForSQL(const std::string& clause)
{
    RunSubReport("wvel_sum",
                 "p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " p_ds_wvel=" + ReplaceComma(WellDs(L_WELL_VELOCITIES)) +
                     " ",
                 ReplaceAll(clause, "*", "!!"));
}

void CKvWellReportBuilder::RunWtestForSQL(const std::string& clause)
{
    RunSubReport("wtest_sum", "p_dataset=" + WellDs(L_WELL_TESTS) + " p_ds_well=" + WellDs(L_WELLS) + " ",
                 ReplaceAll(clause, "*", "!!"));
}

void CKvWellReportBuilder::RunWsumForSQL(const std::string& clause)
{
    RunSubReport("well_sum", GetMultiDS(L_WELLS, "P_MULTI_DATASET") + WellParameterList(" ") + " ", clause);
}

// ---- API runners

void CKvWellReportBuilder::RunWsumForAPI(const std::string& apis)
{
    // No API numbers select no well: an empty IN list is no valid clause.
    if (apis.empty())
        return;
    std::string out;
    HandleWildCard(apis, out);
    RunWsumForSQL(" and well_id " + out);
}

void CKvWellReportBuilder::RunWproForAPI(const std::string& apis)
{
    std::string clause;
    if (!apis.empty()) {
        HandleWildCard(apis, clause);
        clause = " and well_id " + clause;
    }
    RunSubReport("wpro_sum", "p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " p_ds_wpro=" + WellDs(L_WELL_PRODUCTION) + " ",
                 clause);
}

void CKvWellReportBuilder::RunWdirForAPI(const std::string& apis)
{
    RunWdirForSQL(apis);
}

void CKvWellReportBuilder::RunWtopForAPI(const std::string& apis)
{
    RunWtopForSQL(apis);
}

void CKvWellReportBuilder::RunWvelForAPI(const std::string& apis)
{
    RunWvelForSQL(apis);
}

void CKvWellReportBuilder::RunWtestForAPI(const std::string& apis)
{
    RunWtestForSQL(apis);
}

namespace {

std::string WellScoutApiClause(const std::string& apis)
{
    if (apis.empty())
        return std::string();
    if (apis.find('~') != std::string::npos)
        return apis;
    return ReplaceAll(apis, "*", "!!");
}

} // namespace

void CKvWellReportBuilder::RunScasForApi(std::string apis)
{
    RunSubReport("wcascomp_sum", "p_dataset=" + WellDs(L_WELLS) + " p_flag=1 ", WellScoutApiClause(apis));
}

void CKvWellReportBuilder::RunSCmpForApi(std::string apis)
{
    RunSubReport("wcascomp_sum", "p_dataset=" + WellDs(L_WELLS) + " p_flag=2 ", WellScoutApiClause(apis));
}

void CKvWellReportBuilder::RunSDrmForApi(std::string apis)
{
    std::string clause;
    if (!apis.empty()) {
        if (apis.find('~') != std::string::npos)
            clause = apis;
        else if (apis.find('*') == std::string::npos)
            clause = " (" + apis + ")";
        else
            clause = ReplaceAll(apis, "*", "!!");
    }
    RunSubReport("wdrlg_sum", GetMultiDS(L_WELLS, "P_DATASET"), clause);
}

// ---- one area and one block

void CKvWellReportBuilder::RunWvelForArea(const std::string& area, const std::string& block)
{
    RunWvelForSQL(BuildWellSQLforArea(area, block));
}

void CKvWellReportBuilder::RunWdirForArea(const std::string& area, const std::string& block)
{
    RunWdirForSQL(BuildWellSQLforArea(area, block));
}

void CKvWellReportBuilder::RunWtopForArea(const std::string& area, const std::string& block)
{
    RunWtopForSQL(BuildWellSQLforArea(area, block));
}

void CKvWellReportBuilder::RunWtestForArea(const std::string& area, const std::string& block)
{
    RunWtestForSQL(BuildWellSQLforArea(area, block));
}

void CKvWellReportBuilder::RunWlogForArea(const std::string& area, const std::string& block)
{
    RunSubReport("wlog_sum", "p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " p_ds_wlog=" + WellDs(L_WELL_LOGS) + " ",
                 BuildWellSQLforArea(area, block));
}

void CKvWellReportBuilder::RunWcmpForArea(const std::string& area, const std::string& block)
{
    RunSubReport("wellcomp_sum",
                 "p_dataset=" + WellDs(L_WELL_COMPLETIONS) + " p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " ",
                 BuildWellSQLforArea(area, block));
}

void CKvWellReportBuilder::RunScasForArea(const std::string& area, const std::string& block)
{
    RunSubReport("wcascomp_sum", "p_dataset=" + WellDs(L_WELLS) + " p_flag=1 ", BuildWellSQLforArea(area, block));
}

void CKvWellReportBuilder::RunSCmpForArea(const std::string& area, const std::string& block)
{
    RunSubReport("wcascomp_sum", "p_dataset=" + WellDs(L_WELLS) + " p_flag=2 ", BuildWellSQLforArea(area, block));
}

void CKvWellReportBuilder::RunWproForArea(const std::string& area, const std::string& block)
{
    std::string out;
    HandleWildCard(BuildWellSQLforArea(area, block), out);
    RunSubReport("wpro_sum", "p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " p_ds_wpro=" + WellDs(L_WELL_PRODUCTION) + " ",
                 " and well_id " + out);
}

void CKvWellReportBuilder::RunSDrmForArea(const std::string& area, const std::string& block)
{
    RunSubReport("wdrlg_sum", GetMultiDS(L_WELLS, "P_DATASET"), " (" + BuildWellSQLforArea(area, block) + ") ");
}

void CKvWellReportBuilder::RunWsumForArea(const std::string& area, const std::string& block)
{
    if (block == "ALL") {
        const std::string a = kvwellrpt::AreaEquals(area);
        RunWsumForSQL(" and (BOTT_AREA " + a + " or SURF_AREA " + a + ")");
        return;
    }
    const std::string a = kvwellrpt::AreaEquals(area);
    const std::string b = kvwellrpt::Literal(block);
    RunWsumForSQL(" and ((BOTT_AREA " + a + " AND BOTT_BLOCK || BOTT_BEXT = " + b + ") or (SURF_AREA " + a +
                  " AND SURF_BLOCK || SURF_BEXT = " + b + "))");
}

void CKvWellReportBuilder::RunWsumForFieldName(const std::string& name)
{
    std::string out;
    HandleWildCard(name, out);
    RunWsumForSQL(" and field_name " + out);
}

// ---- lists of area-block pairs

void CKvWellReportBuilder::RunWsumForArea(const std::string& list)
{
    RunWsumForSQL(" and BOTT_AREA||BOTT_BLOCK||BOTT_BEXT in (" + list + ")");
}

void CKvWellReportBuilder::RunWdirForArea(const std::string& list)
{
    RunWdirForSQL(BuildWellSQLforArea(list));
}

void CKvWellReportBuilder::RunWtopForArea(const std::string& list)
{
    RunWtopForSQL(BuildWellSQLforArea(list));
}

void CKvWellReportBuilder::RunWvelForArea(const std::string& list)
{
    RunWvelForSQL(BuildWellSQLforArea(list));
}

void CKvWellReportBuilder::RunWtestForArea(const std::string& list)
{
    RunWtestForSQL(BuildWellSQLforArea(list));
}

void CKvWellReportBuilder::RunWlogForArea(const std::string& list)
{
    RunSubReport("wlog_sum", "p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " p_ds_wlog=" + WellDs(L_WELL_LOGS) + " ",
                 BuildWellSQLforArea(list));
}

void CKvWellReportBuilder::RunWcmpForArea(const std::string& list)
{
    RunSubReport("wellcomp_sum",
                 "p_dataset=" + WellDs(L_WELL_COMPLETIONS) + " p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " ",
                 BuildWellSQLforArea(list));
}

void CKvWellReportBuilder::RunWproForArea(const std::string& list)
{
    std::string out;
    HandleWildCard(BuildWellSQLforArea(list), out);
    RunSubReport("wpro_sum", "p_ds_well=" + ReplaceComma(WellDs(L_WELLS)) + " p_ds_wpro=" + WellDs(L_WELL_PRODUCTION) + " ",
                 " and well_id " + out);
}

bool CKvWellReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                              const std::vector<std::string>& blocks)
{
    std::string list;
    if (!BuildMultiABEString(areas, blocks, list, false))
        return false;
    const std::string format = V_GetSelectedFormat();
    if (format == "List Report")
        RunWlisForArea(list);
    else if (format == "wvel_sum")
        RunWvelForArea(list);
    else if (format == "wlog_sum")
        RunWlogForArea(list);
    else if (format == "wdir_sum")
        RunWdirForArea(list);
    else if (format == "wtop_sum")
        RunWtopForArea(list);
    else if (format == "well_phh")
        RunWcmpForArea(list);
    else if (format == "wpro_sum")
        RunWproForArea(list);
    else if (format == "well_test")
        RunWtestForArea(list);
    else if (format == "Default Report")
        RunWsumForArea(list);
    return true;
}
