// CKvQueryBuilder: construction, the two-pass dispatch of ExecuteQuery, the
// where-string, the base bodies of the build operations and the settings
// and name helpers the builders share.  Id sets and the temporary id table
// live in KvQueryBuilderIds.cpp, the ZV files in KvQueryBuilderFiles.cpp.
#include "KvQueryBuilder.h"

#include "KvQuerySql_p.h"
#include "KvSettings.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

using namespace kvquery;

namespace {

// Control types written by the selection dialogs.
enum ControlType {
    kComboList = 1,
    kList2 = 2,
    kDateRange = 4,
    kNumericRange = 5,
    kStatusList = 6,
    kComboVariant = 7,
    kCompanyList = 8,
    kAreaBlockExt = 9,
    kCheckbox = 10,
    kOperatorCodeList = 11
};

} // namespace

CKvQueryBuilder::CKvQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                 std::string reportId, std::string table, std::string idColumn, std::string owner,
                                 std::string extraWhere)
    : m_strTable(std::move(table)), m_strReportId(std::move(reportId)), m_strExtraWhere(std::move(extraWhere)),
      m_strOwner(std::move(owner)), m_strKey(std::move(key)), m_pSettings(settings),
      m_strMachineId(std::move(machineId)), m_strIdColumn(std::move(idColumn))
{
    m_strDataset = ReadString(Key("DATASET"));
    bool filter = true;
    if (m_pSettings && m_pSettings->GetBoolean(Key("QUERY_FILTER"), filter) && !filter)
        m_strExtraWhere.clear();
}

CKvQueryBuilder::~CKvQueryBuilder() = default;

std::string CKvQueryBuilder::GetStrWhere()
{
    return m_strCriteria + m_strJoin + m_strExtraWhere;
}

std::string CKvQueryBuilder::GetStrTable() const
{
    return m_strTable;
}

void CKvQueryBuilder::AppendWhereClause(const std::string& clause)
{
    m_strCriteria += clause;
}

void CKvQueryBuilder::SetSpecialQryRun(bool run)
{
    m_bQueryRun = run;
}

void CKvQueryBuilder::SetUseJointableFlag(bool use)
{
    m_bUseJoinTable = use;
}

bool CKvQueryBuilder::IsSpecialstrMoniker(const std::string& value, const std::string& field) const
{
    return value == Key(field);
}

bool CKvQueryBuilder::ExecuteQuery(bool plainAllowed)
{
    if (!CallerTextUsable()) {
        ShowMessage("The table \"" + m_strTable + "\" or the id column \"" + m_strIdColumn +
                    "\" cannot be used in a query; no row is selected.");
        InsertTempTable(IdSet());
        return false;
    }
    std::vector<std::string> fields;
    if (m_pSettings && m_pSettings->GetVecString(Key("USED_FIELDS"), fields)) {
        // Area criteria first: they run before every other criterion.
        for (const std::string& field : fields) {
            int type = 0;
            if (m_pSettings->GetInteger(Key(field) + "\\CONTROL_TYPE", type) && type == kAreaBlockExt)
                V_DoAreaQuery(Key(field));
        }
        for (const std::string& field : fields) {
            int type = 0;
            if (m_pSettings->GetInteger(Key(field) + "\\CONTROL_TYPE", type))
                Dispatch(type, Key(field));
        }
    }
    V_BuildSpecialQuery();
    WriteZVFieldSql();

    if (plainAllowed && !m_bQueryRun && !m_pIdSet)
        return true;
    const std::string sql = "select " + m_strIdColumn + " from " + m_strTable + " where rownum != 0 " +
                            m_strCriteria + m_strJoin + m_strExtraWhere;
    MergeSets(RunQuery(sql), true);
    InsertTempTable(*m_pIdSet);
    return false;
}

void CKvQueryBuilder::Dispatch(int controlType, const std::string& fieldKey)
{
    switch (controlType) {
    case kComboList:
    case kList2:
    case kStatusList:
    case kComboVariant:
    case kCompanyList:
    case kOperatorCodeList:
        V_BuildListQuery(fieldKey);
        break;
    case kDateRange:
        V_BuildDateQuery(fieldKey);
        break;
    case kNumericRange:
        V_BuildBoundsQuery(fieldKey);
        break;
    case kCheckbox:
        V_BuildCheckboxQuery(fieldKey);
        break;
    default: // 3, 9 (first pass) and unknown codes
        break;
    }
}

// The caller's table expression and id column go into every id query.
bool CKvQueryBuilder::CallerTextUsable() const
{
    return IsTableList(m_strTable) && IsColumnExpression(m_strIdColumn, true) &&
           kvora::IsPlainIdentifier(m_strOwner);
}

// --- base bodies of the build operations ------------------------------------

void CKvQueryBuilder::V_BuildCheckboxQuery(const std::string&) {}

void CKvQueryBuilder::V_BuildSpecialQuery() {}

void CKvQueryBuilder::V_DoAreaQuery(const std::string&) {}

std::string CKvQueryBuilder::V_StartFilterString(bool include)
{
    return std::string(" and ") + (include ? "" : "not") + " (";
}

std::string CKvQueryBuilder::V_EndFilterString()
{
    return ") ";
}

void CKvQueryBuilder::V_ReplaceNULL(std::string type, std::string& column, std::string nullValue)
{
    if (type == "NUMBER")
        column = "nvl(to_char(" + column + "), " + Quote(nullValue) + ")";
    else if (type == "VARCHAR2")
        column = "nvl(" + column + ", " + Quote(nullValue) + ")";
    else if (type == "COL_TYPE_REAL_NUM")
        column = "nvl(" + column + "," + nullValue + ")";
}

CKvQueryBuilder::IdSetPtr CKvQueryBuilder::V_EndAreaQuery(std::string sql, std::string)
{
    return RunQuery(sql);
}

void CKvQueryBuilder::V_ConverDoubleToString(double value, std::string& out, std::string)
{
    out = FormatFixed(value);
}

// --- settings and name helpers ------------------------------------------------

bool CKvQueryBuilder::ReadBool(const std::string& key, bool fallback) const
{
    if (m_pSettings)
        m_pSettings->GetBoolean(key, fallback);
    return fallback;
}

int CKvQueryBuilder::ReadInt(const std::string& key, int fallback) const
{
    if (m_pSettings)
        m_pSettings->GetInteger(key, fallback);
    return fallback;
}

double CKvQueryBuilder::ReadDouble(const std::string& key, double fallback) const
{
    if (m_pSettings)
        m_pSettings->GetDouble(key, fallback);
    return fallback;
}

std::string CKvQueryBuilder::ReadString(const std::string& key, const std::string& fallback) const
{
    std::string value = fallback;
    if (m_pSettings)
        m_pSettings->GetString(key, value);
    return value;
}

std::vector<std::string> CKvQueryBuilder::ReadList(const std::string& key) const
{
    std::vector<std::string> values;
    if (m_pSettings)
        m_pSettings->GetVecString(key, values);
    return values;
}

bool CKvQueryBuilder::HasKey(const std::string& key) const
{
    bool changed = false;
    return m_pSettings && m_pSettings->GetChanged(key, changed);
}

bool CKvQueryBuilder::TableOf(const std::string& owner, const std::string& dataset, const std::string& suffix,
                              std::string& table) const
{
    table = owner + "." + dataset + suffix;
    if (kvora::IsPlainIdentifier(owner) && !dataset.empty() && IsTableName(table))
        return true;
    ShowMessage("The table name \"" + table + "\" cannot be used in a query; the criterion is not applied.");
    return false;
}

bool CKvQueryBuilder::CheckTable(const std::string& table) const
{
    if (IsTableName(table))
        return true;
    ShowMessage("The table name \"" + table + "\" cannot be used in a query; the criterion is not applied.");
    return false;
}

bool CKvQueryBuilder::CheckColumn(const std::string& column) const
{
    if (IsColumnExpression(column))
        return true;
    ShowMessage("The column \"" + column + "\" cannot be used in a query; the criterion is not applied.");
    return false;
}

void CKvQueryBuilder::RejectCriterion(bool include)
{
    MergeSets(std::make_unique<IdSet>(), include);
}

void CKvQueryBuilder::ShowMessage(const std::string& text) const
{
    // every message of a builder reports a statement that failed or could
    // not be written
    m_bQueryError = true;
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
}
