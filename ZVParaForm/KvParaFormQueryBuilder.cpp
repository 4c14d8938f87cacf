// CKvParaFormQueryBuilder: the criterion steps of the report parameters.
#include "KvParaFormQueryBuilder.h"

#include "KvDbUtil.h"
#include "KvSettings.h"
#include "kvmsgbox.h"

#include <cstdio>

namespace {

constexpr std::size_t kMaxListValues = 50;

const char* const kValueParameters[] = {"p_expireleases", "p_showdetails", "p_year", "p_rank", "p_orderBy", "p_month"};

// A code goes into the parameter between single quotes: one that holds a
// quote or a comma could not be told from its neighbours.
bool PlainCode(const std::string& code)
{
    return !code.empty() && code.find_first_of("',") == std::string::npos;
}

} // namespace

CKvParaFormQueryBuilder::CKvParaFormQueryBuilder(CKvSettings* settings, std::string keyPrefix,
                                                 std::string machineId, std::string reportId, std::string tableExpr,
                                                 std::string idColumn, std::string owner, std::string extraWhere)
    : CKvLeasesQueryBuilder(settings, std::move(keyPrefix), std::move(machineId), std::move(reportId),
                            std::move(tableExpr), std::move(idColumn), std::move(owner), std::move(extraWhere),
                            nullptr)
{
}

CKvParaFormQueryBuilder::~CKvParaFormQueryBuilder() = default;

bool CKvParaFormQueryBuilder::IsValueParameter(const std::string& field)
{
    for (const char* name : kValueParameters)
        if (field == name)
            return true;
    return false;
}

std::string CKvParaFormQueryBuilder::OrderByValue(const std::string& choice)
{
    if (choice == "Amount Exposed")
        return "2 desc";
    if (choice == "Amount Spent")
        return "3 desc";
    if (choice == "Bids")
        return "4 desc";
    if (choice == "High Bids")
        return "6 desc";
    return "1";
}

void CKvParaFormQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    for (const char* name : kValueParameters) {
        if (IsSpecialstrMoniker(fieldKey, name)) {
            BuildValueClause(fieldKey, name);
            return;
        }
    }
    if (IsSpecialstrMoniker(fieldKey, "COMPANY_NAME")) {
        BuildCompanyMatchQuery(fieldKey);
        return;
    }
    if (ReadList(fieldKey).size() > kMaxListValues) {
        KvShowMessage("Too many items have been chosen! Please select 50 items or less.", nullptr, KV_MB_OK);
        m_bError = true;
        return;
    }
    GetTblColumnTypes();
    BuildShortListQuery(fieldKey);
}

void CKvParaFormQueryBuilder::BuildValueClause(const std::string& fieldKey, const std::string& field)
{
    const std::string column = ReadString(fieldKey + "\\COLUMN_NAME");
    const std::vector<std::string> values = ReadList(fieldKey);
    if (values.empty())
        return;
    const std::string value = field == "p_orderBy" ? OrderByValue(values.front()) : values.front();
    AppendWhereClause(" and( " + column + "=" + value);
}

void CKvParaFormQueryBuilder::V_DoAreaQuery(const std::string& fieldKey)
{
    const std::string option = ReadString(fieldKey + "\\AREA_OPTION");
    const std::vector<std::string> areas = ReadList(fieldKey + "\\AREA_LIST");
    const std::vector<std::string> blocks = ReadList(fieldKey + "\\BEXT_LIST");
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // "ALL" stands for the whole area, as an empty block does.
        if (CKvDbUtil::S_IsWholeAreaBlock(i < blocks.size() ? blocks[i] : std::string()))
            entries.push_back(areas[i]);
    }
    std::vector<std::string> codes;
    if (option == "areaname") {
        codes = entries.size() == 1 ? CKvDbUtil::S_GetAreaFromAreanameWithWC(entries.front(), false)
                                    : CKvDbUtil::S_GetAreacodeFromAreanameVec(entries);
    } else if (option == "stcode") {
        for (const std::string& entry : entries) {
            const std::vector<std::string> found = CKvDbUtil::S_GetAreacodesFromAreacodeWithWC(entry);
            codes.insert(codes.end(), found.begin(), found.end());
        }
    } else {
        codes = CKvDbUtil::S_GetAreacodeFromMMSVec(entries);
    }
    std::string list;
    for (const std::string& code : codes) {
        if (!PlainCode(code))
            continue;
        list += (list.empty() ? "'" : ",'") + code + "'";
    }
    if (!list.empty())
        AppendWhereClause(" and( STCODE in (" + list + ")");
}

void CKvParaFormQueryBuilder::V_BuildCheckboxQuery(const std::string& fieldKey)
{
    const bool ticked = ReadBool(fieldKey + "\\CHECK_UNCHECK", true);
    const std::string column = ReadString(fieldKey + "\\COLUMN_NAME");
    AppendWhereClause(column + "=" + (ticked ? "YES" : "NO"));
}

// Dates and ranges are the base builder's, not the lease builder's
// production criteria.
void CKvParaFormQueryBuilder::V_BuildDateQuery(const std::string& fieldKey)
{
    CKvQueryBuilder::V_BuildDateQuery(fieldKey);
}

void CKvParaFormQueryBuilder::V_BuildBoundsQuery(const std::string& fieldKey)
{
    CKvQueryBuilder::V_BuildBoundsQuery(fieldKey);
}

std::string CKvParaFormQueryBuilder::V_StartFilterString(bool include)
{
    if (m_bValuesOnly)
        return include ? " " : "not ";
    return CKvQueryBuilder::V_StartFilterString(include);
}

std::string CKvParaFormQueryBuilder::V_EndFilterString()
{
    return m_bValuesOnly ? " " : CKvQueryBuilder::V_EndFilterString();
}

void CKvParaFormQueryBuilder::V_ReplaceNULL(std::string type, std::string& column, std::string nullValue)
{
    if (!m_bValuesOnly)
        CKvQueryBuilder::V_ReplaceNULL(std::move(type), column, std::move(nullValue));
}

void CKvParaFormQueryBuilder::V_ConverDoubleToString(double value, std::string& out, std::string column)
{
    if (column != "p_wdepth") {
        CKvQueryBuilder::V_ConverDoubleToString(value, out, std::move(column));
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%#.2f", value);
    out = text;
}
