// CKvQueryBuilder: area, block and extension criteria.  The user set's
// areas (whole, or narrowed to blocks with extensions) are translated to
// area codes, written to <owner>.tam2000_tmp_abe under the machine id, and
// an id query joins the layer's table with them.  An optional list file adds
// entries: a header line, then area, block and extension separated by tabs.
#include "KvQueryBuilder.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbUtil.h"
#include "KvQueryListFile_p.h"
#include "KvQuerySql_p.h"
#include "kvfs.h"
#include "ora_ident.h"

using namespace kvquery;

namespace {

constexpr std::size_t kRowsPerInsert = 100; // one-row selects per INSERT statement

// The block text as the area table keeps it: up to a "-" that follows the
// first character.
std::string BlockExt(const std::string& block)
{
    const std::size_t dash = block.find('-', 1);
    return dash == std::string::npos ? block : block.substr(0, dash);
}

} // namespace

CKvQueryBuilder::IdSetPtr CKvQueryBuilder::AreaQuery(const std::string& fieldKey, const std::string& idColumn,
                                                     const std::string& table, const std::string& areaColumn,
                                                     const std::string& blockColumn, const std::string& extColumn)
{
    if (!kvora::IsPlainIdentifier(m_strOwner)) {
        ShowMessage("The owner \"" + m_strOwner + "\" cannot be used in a query; the criterion is not applied.");
        return std::make_unique<IdSet>();
    }
    const std::string abeTable = AbeTable();
    const std::string option = ReadString(fieldKey + "\\AREA_OPTION");
    std::vector<std::string> areas = ReadList(fieldKey + "\\AREA_LIST");
    std::vector<std::string> blocks = ReadList(fieldKey + "\\BEXT_LIST");
    LoadListFileABE(fieldKey, option, areas, blocks);

    std::vector<std::string> wholeAreas, blockAreas, blockTexts;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::string block = i < blocks.size() ? blocks[i] : std::string();
        // "ALL" stands for the whole area, as an empty block does.
        if (!CKvDbUtil::S_IsWholeAreaBlock(block) || Trim(areas[i]).empty()) {
            blockAreas.push_back(areas[i]);
            blockTexts.push_back(block);
        } else {
            wholeAreas.push_back(areas[i]);
        }
    }

    if (option == "areaname") {
        wholeAreas = wholeAreas.size() == 1 ? CKvDbUtil::S_GetAreaFromAreanameWithWC(wholeAreas[0], false)
                                            : CKvDbUtil::S_GetAreacodeFromAreanameVec(wholeAreas);
        blockAreas = CKvDbUtil::S_GetAreacodeFromAreanameVec(blockAreas);
    } else if (option == "stcode") {
        std::vector<std::string> codes;
        for (const std::string& area : wholeAreas) {
            const std::vector<std::string> found = CKvDbUtil::S_GetAreacodesFromAreacodeWithWC(area);
            codes.insert(codes.end(), found.begin(), found.end());
        }
        wholeAreas = std::move(codes);
    } else {
        wholeAreas = CKvDbUtil::S_GetAreacodeFromMMSVec(wholeAreas);
        blockAreas = CKvDbUtil::S_GetAreacodeFromMMSandBlkVec(blockAreas, blockTexts);
    }

    InsertABEToTempTable(abeTable, wholeAreas, nullptr, true);
    InsertABEToTempTable(abeTable, blockAreas, &blockTexts, false);
    const std::string sql =
        V_BuildAreaQery(abeTable, fieldKey, idColumn, table, areaColumn, blockColumn, extColumn);
    return V_EndAreaQuery(sql, fieldKey);
}

std::string CKvQueryBuilder::V_BuildAreaQery(std::string abeTable, std::string, std::string idColumn,
                                             std::string table, std::string areaColumn, std::string blockColumn,
                                             std::string extColumn)
{
    const std::string machine = Quote(m_strMachineId);
    return "SELECT " + idColumn + " FROM " + table + " WHERE (" + areaColumn + "," + blockColumn + "||" +
           extColumn + ") in (SELECT area,blockext FROM " + abeTable + " WHERE machine_id=" + machine +
           " and blockext is not null) " + m_strCriteria + m_strJoin + " UNION SELECT " + idColumn + " FROM " +
           table + " WHERE " + areaColumn + " in (SELECT area FROM " + abeTable + " WHERE machine_id=" + machine +
           " and blockext is null)" + m_strCriteria + m_strJoin;
}

void CKvQueryBuilder::InsertABEToTempTable(const std::string& abeTable, const std::vector<std::string>& areas,
                                           const std::vector<std::string>* blocks, bool clear)
{
    const std::string machine = Quote(m_strMachineId);
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        if (clear)
            db.Delete("delete from " + abeTable + " where machine_ID = " + machine);
        std::size_t i = 0;
        for (std::size_t batch = 0; batch < areas.size() / kRowsPerInsert + 1; ++batch) {
            std::string sql;
            for (std::size_t n = 0; n < kRowsPerInsert && i < areas.size(); ++n, ++i) {
                const std::string blockext =
                    blocks ? Quote(BlockExt(i < blocks->size() ? (*blocks)[i] : std::string())) : "''";
                sql += sql.empty() ? "insert into " + abeTable : " union ";
                sql += " (select " + machine + ", " + Quote(areas[i]) + ", " + blockext + " from dual) ";
            }
            if (!sql.empty())
                db.Insert(sql);
        }
        db.Disconnect();
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
        if (db.IsConnected())
            db.Disconnect();
    }
}

bool CKvQueryBuilder::LoadListFileABE(const std::string& fieldKey, const std::string&,
                                      std::vector<std::string>& areas, std::vector<std::string>& blocks)
{
    if (!ReadBool(fieldKey + "\\LIST_FILE\\ON_OFF", false))
        return true;
    const std::string path = ReadString(fieldKey + "\\LIST_FILE");
    std::string text;
    if (!kvfs::ReadFile(kvfs::NativePath(path), text)) {
        ShowMessage("Can't open list file " + kvfs::NativePath(path) + ".\nList not read.");
        return false;
    }
    // Blocks pair with areas by index: align the stored lists first.
    blocks.resize(areas.size());
    ParseAbeListFile(text, areas, blocks);
    return true;
}
