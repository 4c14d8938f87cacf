// CKvBidQueryBuilder: bidders, bid groups, areas and blocks, and numeric
// ranges of a bid-value column.
#include "KvBidQueryBuilder.h"

CKvBidQueryBuilder::CKvBidQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                       std::string reportId, std::string table, std::string idColumn,
                                       std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvBidQueryBuilder::~CKvBidQueryBuilder() = default;

void CKvBidQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    if (IsSpecialstrMoniker(fieldKey, "BIDDER"))
        SelectFromBidder(fieldKey);
    else if (IsSpecialstrMoniker(fieldKey, "GROUP"))
        SelectFromGroupNumber(fieldKey);
    else
        CKvQueryBuilder::V_BuildListQuery(fieldKey);
}

void CKvBidQueryBuilder::SelectFromBidder(const std::string& fieldKey)
{
    SelectFromBidValues(fieldKey, "owner");
}

void CKvBidQueryBuilder::SelectFromGroupNumber(const std::string& fieldKey)
{
    SelectFromBidValues(fieldKey, "groupno");
}

// The ids whose bids have one of the listed values in `column`.
void CKvBidQueryBuilder::SelectFromBidValues(const std::string& fieldKey, const std::string& column)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    std::string bids;
    if (!DatasetTable("_BHV", bids)) {
        RejectCriterion(include);
        return;
    }
    const std::string prefix = "select " + m_strIdColumn + " from " + m_strTable +
                               " where refnum in (select refnum from " + bids + " where " + column + " in ";
    DoLongListQuerySub(prefix, ReadList(fieldKey), include, true);
}

void CKvBidQueryBuilder::V_DoAreaQuery(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    MergeSets(AreaQuery(fieldKey, " lenum ", m_strTable, "areacode", "lbnum", "lbext"), include);
}

void CKvBidQueryBuilder::V_BuildBoundsQuery(const std::string& fieldKey)
{
    std::string bids;
    if (!DatasetTable("_BHV", bids)) {
        RejectCriterion(true);
        return;
    }
    // a rejecting range is negated inside the statement
    const std::string prefix = "select lenum from " + m_strTable + " i, " + bids + " v where i.refnum = v.refnum ";
    if (IdSetPtr ids = BuildBoundsSet(prefix, fieldKey, "", false))
        MergeSets(std::move(ids), true);
}
