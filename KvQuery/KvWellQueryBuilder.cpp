// CKvWellQueryBuilder: the well join, the column qualification of the
// user set's fields, and the criteria of the well layer other than
// production (KvWellProduction.cpp): area, proposed depth, mud weight,
// prospects, remark search, well class, report status and detail data.
#include "KvWellQueryBuilder.h"

#include "KvQuerySql_p.h"
#include "KvSettings.h"

#include <algorithm>
#include <cctype>

using namespace kvquery;

namespace {

// Detail check boxes: field, well sub-layer, detail table suffix.
struct DetailBox
{
    const char* field;
    const char* subLayer;
    const char* suffix;
};

constexpr DetailBox kDetailBoxes[] = {
    {"CHECK_DIR", "MUL_WELLDIR", "_wdir_hdr"},     {"CHECK_LOGS", "MUL_WELLLOG", "_wlog_cntl"},
    {"CHECK_TOPS", "MUL_WELLTOP", "_wtop_cntl"},   {"CHECK_VEL", "MUL_WELLVEL", "_wvel_cntl"},
    {"CHECK_DIZI", "MUL_WELLCOMP", "_well_dizi"},  {"CHECK_TEST", "MUL_WELLTEST", "_well_test"},
    {"CHECK_IMAGE", "MUL_LOGIMAGE", "_log_index"},
};

// Columns of the well header and of the offshore table that the fields
// name without their alias.
constexpr const char* kHeaderColumns[] = {"WELL_ID", "OPERATOR", "WELL_TYPE", "TVD",
                                          "MDEPTH",  "SPUD_DATE", "DIZI_DATE"};

// True when one item of the FROM list carries the alias `alias`.
bool HasAlias(const std::string& tables, const std::string& alias)
{
    std::size_t start = 0;
    while (start <= tables.size()) {
        const std::size_t comma = tables.find(',', start);
        const std::string item =
            Trim(tables.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        const std::size_t blank = item.find_last_of(" \t");
        if (blank != std::string::npos && ToUpper(item.substr(blank + 1)) == ToUpper(alias))
            return true;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return false;
}

} // namespace

CKvWellQueryBuilder::CKvWellQueryBuilder(CKvSettings* settings, std::string keyPrefix, std::string machineId,
                                         std::string reportId, std::string tableExpr, std::string idColumn,
                                         std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(keyPrefix), std::move(machineId), std::move(reportId),
                      std::move(tableExpr), std::move(idColumn), std::move(owner), std::move(extraWhere))
{
    // The completion join only where the caller listed the completions.
    m_strJoin = std::string(" and ") + " h.refnum = o.refnum and h.refnum = l.refnum" +
                (HasAlias(m_strTable, "wc") ? " and wc.well_id(+) = h.well_id" : "");
    QualifyWellColumns();
}

CKvWellQueryBuilder::~CKvWellQueryBuilder() = default;

void CKvWellQueryBuilder::QualifyWellColumns()
{
    if (!m_pSettings)
        return;
    for (const std::string& field : ReadList(Key("USED_FIELDS"))) {
        const std::string key = Key(field) + "\\COLUMN_NAME";
        std::string column;
        if (!m_pSettings->GetString(key, column))
            continue;
        if (std::find(std::begin(kHeaderColumns), std::end(kHeaderColumns), column) != std::end(kHeaderColumns))
            m_pSettings->SetString(key, "H." + column);
        else if (column == "WATER_DEPTH")
            m_pSettings->SetString(key, "O." + column);
    }
}

bool CKvWellQueryBuilder::IsProductionField(const std::string& name)
{
    return name == "OIL_PROD" || name == "GAS_PROD" || name == "WATER_PROD" || name == "BOE" || name == "GE";
}

void CKvWellQueryBuilder::V_DoAreaQuery(const std::string& field)
{
    const bool include = ReadBool(field + "\\SELECT", true);
    const bool bottomOnly = ReadBool(field + "\\ABE_WE_BOTT_ONLY", false);
    // Qualified columns: the completion table has columns of the same names.
    IdSetPtr bottom = AreaQuery(field, "H.well_id", m_strTable, "O.bott_area", "O.bott_block", "O.bott_bext");
    if (bottomOnly) {
        MergeSets(std::move(bottom), include);
        return;
    }
    IdSetPtr surface = AreaQuery(field, "H.well_id", m_strTable, "O.surf_area", "O.surf_block", "O.surf_bext");
    auto both = std::make_unique<IdSet>();
    SetUnion(*surface, *bottom, *both);
    MergeSets(std::move(both), include);
}

void CKvWellQueryBuilder::V_BuildBoundsQuery(const std::string& field)
{
    const std::string name = FieldName(field);
    if (name == "PROP_TVD")
        SelectFromPTVD(field);
    else if (name == "MUD_WEIGHT")
        SelectFromMudWeight(field);
    else if (IsProductionField(name))
        SelectFromProduction(field);
    else
        CKvQueryBuilder::V_BuildBoundsQuery(field);
}

void CKvWellQueryBuilder::SelectFromPTVD(const std::string& field)
{
    std::string header;
    if (!DatasetTable("_weh_hdr", header)) {
        RejectCriterion(true);
        return;
    }
    if (IdSetPtr ids = BuildBoundsSet("select well_id from " + header + " where rownum != 0 ", field, "", false))
        MergeSets(std::move(ids), true);
}

void CKvWellQueryBuilder::SelectFromMudWeight(const std::string& field)
{
    std::string header, drilling;
    if (!DatasetTable("_weh_hdr", header) || !DatasetTable("_weh_drlg", drilling)) {
        RejectCriterion(true);
        return;
    }
    const std::string prefix =
        "select well_id from " + header + " h, " + drilling + " d where h.refnum = d.refnum ";
    if (IdSetPtr ids = BuildBoundsSet(prefix, field, "", false))
        MergeSets(std::move(ids), true);
}

void CKvWellQueryBuilder::V_BuildDateQuery(const std::string& field)
{
    // the production window belongs to the production criteria
    if (FieldName(field) != "PROD_DATE")
        CKvQueryBuilder::V_BuildDateQuery(field);
}

void CKvWellQueryBuilder::V_BuildListQuery(const std::string& field)
{
    if (!IsSpecialstrMoniker(field, "WELL_PROSPECT")) {
        CKvQueryBuilder::V_BuildListQuery(field);
        return;
    }
    // the prospect batches carry no well join
    const std::string join = m_strJoin;
    m_strJoin.clear();
    SelectFromProspects(field);
    m_strJoin = join;
}

void CKvWellQueryBuilder::SelectFromProspects(const std::string& field)
{
    const bool include = ReadBool(field + "\\SELECT", true);
    std::string header, maint;
    if (!DatasetTable("_weh_hdr", header) || !DatasetTable("_weh_maint", maint)) {
        RejectCriterion(include);
        return;
    }
    const std::string prefix = std::string("select ") + " well_id" + " from " + header + " h " + ", " + maint +
                               " p " + " where h.refnum = p.refnum and p.PROSPECT_NAME in ";
    DoLongListQuerySub(prefix, ReadList(field), include, false);
}

void CKvWellQueryBuilder::V_BuildSpecialQuery()
{
    const std::string dataset = ToUpper(m_strDataset);
    if (dataset != "SCOUT" && dataset != "SCOUTCHECK" && dataset != "OOSA")
        return;
    SelectFromSearchStr();
    SelectFromWellClass();
    SelectFromReportStatus();
}

void CKvWellQueryBuilder::SelectFromSearchStr()
{
    if (!ReadBool(Key("SEARCH_STRING\\ON_OFF"), false))
        return;
    const std::string text = ReadString(Key("SEARCH_STRING"));
    if (text.empty())
        return;
    const bool include = ReadBool(Key("SEARCH_STRING\\SELECT"), true);
    std::string header, drilling;
    if (!DatasetTable("_weh_hdr", header) || !DatasetTable("_weh_drlg", drilling)) {
        RejectCriterion(true);
        return;
    }
    const std::string sql = "select well_id from " + header + " h, " + drilling +
                            " d where h.refnum = d.refnum and remark " + (include ? "" : "not") + " like " +
                            Quote("%" + ToUpper(text) + "%");
    MergeSets(RunQuery(sql), true);
}

void CKvWellQueryBuilder::SelectFromWellClass()
{
    const int wellClass = ReadInt(Key("WELL_CLASS"), 1);
    if (wellClass == 1)
        return;
    const std::string code = wellClass == 2 ? "E" : wellClass == 3 ? "D" : "";
    std::string header;
    if (!DatasetTable("_well_hdr", header)) {
        RejectCriterion(true);
        return;
    }
    MergeSets(RunQuery("select well_id from " + header + " where field_type = " + Quote(code)), true);
}

void CKvWellQueryBuilder::SelectFromReportStatus()
{
    const int status = ReadInt(Key("RPT_STATUS"), 1);
    if (status == 1)
        return;
    std::string header;
    if (!DatasetTable("_well_hdr", header)) {
        RejectCriterion(true);
        return;
    }
    const std::string sql = "select well_id from " + header + " where " + (status == 3 ? " not " : "") +
                            "( revision_date >= (select max(revision_date) from " + header + "))";
    MergeSets(RunQuery(sql), true);
}

void CKvWellQueryBuilder::V_BuildCheckboxQuery(const std::string& field)
{
    const std::string name = FieldName(field);
    for (const DetailBox& box : kDetailBoxes) {
        if (name == box.field) {
            DoDetailQuery(field, box.subLayer, "select distinct well_id", box.suffix);
            return;
        }
    }
    CKvQueryBuilder::V_BuildCheckboxQuery(field);
}

void CKvWellQueryBuilder::DoDetailQuery(const std::string& field, const std::string& subLayer,
                                        const std::string& selectPrefix, const std::string& tableSuffix)
{
    V_DoDetailQuery(field, subLayer, selectPrefix, tableSuffix);
}

void CKvWellQueryBuilder::V_DoDetailQuery(const std::string& field, const std::string& subLayer,
                                          const std::string& selectPrefix, const std::string& tableSuffix)
{
    IdSetPtr ids = DetailIds(field, subLayer, selectPrefix, tableSuffix, m_pSettings);
    MergeSets(std::move(ids), ReadBool(field + "\\SELECT", true));
}

std::vector<std::string> CKvWellQueryBuilder::SubLayerUsets(const CKvSettings* store, const std::string& post,
                                                            const std::string& subLayer)
{
    std::vector<std::string> usets;
    if (store)
        store->GetVecString(post + subLayer + "\\USET_LIST", usets);
    return usets;
}

std::string CKvWellQueryBuilder::SubLayerDataset(const CKvSettings* store, const std::string& post,
                                                 const std::string& subLayer, const std::string& uset)
{
    std::string dataset;
    if (store)
        store->GetString(post + subLayer + "\\" + uset + "\\DATASET", dataset);
    return dataset;
}

CKvQueryBuilder::IdSetPtr CKvWellQueryBuilder::DetailIds(const std::string& field, const std::string& subLayer,
                                                         const std::string& selectPrefix,
                                                         const std::string& tableSuffix, const CKvSettings* store)
{
    auto ids = std::make_unique<IdSet>();
    const std::string post = PostPrefix(field);
    const std::vector<std::string> usets = SubLayerUsets(store, post, subLayer);
    std::string table;
    for (const std::string& uset : usets)
        if (TableOf(m_strOwner, SubLayerDataset(store, post, subLayer, uset), tableSuffix, table))
            ids = RunQuery(selectPrefix + " from " + table, std::move(ids));
    if (usets.empty() && subLayer == "MUL_LOGIMAGE" && TableOf(m_strOwner, "MMS", tableSuffix, table))
        ids = RunQuery(selectPrefix + " from " + table, std::move(ids));
    return ids;
}

void CKvWellQueryBuilder::V_EndWellSubQuery(std::string sql)
{
    MergeSets(RunQuery(sql), true);
}
