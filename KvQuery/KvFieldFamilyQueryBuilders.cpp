// The small builders of the pool, reservoir, sand and prospect layers.  Only
// the prospect builder adds anything: the header/block join and an area
// criterion over the prospect blocks.
#include "KvPoolQueryBuilder.h"
#include "KvPrspQueryBuilder.h"
#include "KvReservoirQueryBuilder.h"
#include "KvSandQueryBuilder.h"

CKvPoolQueryBuilder::CKvPoolQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                         std::string reportId, std::string table, std::string idColumn,
                                         std::string owner)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::string())
{
}

CKvPoolQueryBuilder::~CKvPoolQueryBuilder() = default;

CKvReservoirQueryBuilder::CKvReservoirQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                                   std::string reportId, std::string table, std::string idColumn,
                                                   std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvReservoirQueryBuilder::~CKvReservoirQueryBuilder() = default;

CKvSandQueryBuilder::CKvSandQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                         std::string reportId, std::string table, std::string idColumn,
                                         std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvSandQueryBuilder::~CKvSandQueryBuilder() = default;

CKvPrspQueryBuilder::CKvPrspQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                         std::string reportId, std::string table, std::string idColumn,
                                         std::string owner, bool joinBlocks, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
    if (joinBlocks)
        m_strJoin = std::string(" and ") + " PRSP.refnum = PBLK.refnum  ";
}

CKvPrspQueryBuilder::~CKvPrspQueryBuilder() = default;

void CKvPrspQueryBuilder::V_DoAreaQuery(const std::string& fieldKey)
{
    std::string header, blocks;
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    if (!DatasetTable("_prospect_hdr", header) || !DatasetTable("_prospect_blocks", blocks)) {
        RejectCriterion(include);
        return;
    }
    const std::string table = header + " prsp" + ", " + blocks + " pblk";
    MergeSets(AreaQuery(fieldKey, " rowidtochar(prsp.rowid) ", table, "areacode", "block_number", "block_ext"),
              include);
}
