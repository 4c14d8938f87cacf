// The pipeline and platform builders' shared reports: picks, id lists, the
// ids of a query and the formatted id-list report of navigation keys.
#include "KvFacilityReportBuilder.h"

#include "KvDbDatasetSet.h"
#include "KvDisplayItem.h"
#include "KvDispPickedItem.h"
#include "KvFirstPick.h"
#include "KvNavKey.h"
#include "KvSettingKeys.h"
#include "ora_ident.h"

#include <algorithm>

CKvFacilityReportBuilder::CKvFacilityReportBuilder(E_Layer layer, const Texts& texts)
    : CKvGenericReportBuilder(layer)
    , m_pTexts(&texts)
{
}

void CKvFacilityReportBuilder::RunFacilityList(const std::string& dataset, const std::string& column,
                                               const std::string& title, const std::string& clause)
{
    const Texts& t = GetTexts();
    V_RunListReport(t.kind, dataset, column, t.reportId, t.key, t.key2, title, nullptr, clause);
}

void CKvFacilityReportBuilder::RunAreaReport(const std::string& clause)
{
    const Texts& t = GetTexts();
    V_RunOracleReport(t.areaReport,
                      "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + " p_clause=" + clause,
                      t.reportId, true, "", false, true, false);
}

std::string CKvFacilityReportBuilder::AreaTable()
{
    const std::string table = S_GetOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset() + "_CONNAM2";
    return kvora::IsPlainIdentifier(table, true) ? table : std::string();
}

bool CKvFacilityReportBuilder::V_RunReport(std::string)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return false;
    const Texts& t = GetTexts();
    RunFacilityList(S_GetDataset(GetLayer(), true, 0, 0), t.runColumn, t.title, "");
    return true;
}

void CKvFacilityReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return;
    const Texts& t = GetTexts();
    std::string clause;
    BuildMultiIDQry(ids, clause, t.reportId);
    RunFacilityList(S_GetDataset(GetLayer(), true, 0, 0), t.idsColumn, t.title, clause);
}

void CKvFacilityReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& items)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return;
    const CKvDisplayItem* item = kvrpt::FirstPickedItem(items);
    if (!item)
        return;
    const Texts& t = GetTexts();
    std::string id = item->GetID();
    if (t.blankUnderscores)
        std::replace(id.begin(), id.end(), '_', ' ');
    const std::string dataset = S_GetDataset(GetLayer(), true, items.front()->GetPost(), items.front()->GetUSet());
    RunFacilityList(dataset, t.itemColumn, t.pickTitle, " in (" + kvora::QuoteLiteral(id) + ")");
}

std::string CKvFacilityReportBuilder::V_RunReportForList(std::vector<CKvNavKey>& keys, std::string)
{
    if (keys.empty())
        return std::string();
    const std::string keyDataset = keys.front().GetDataset();
    const std::string dataset =
        keyDataset.empty() ? S_GetDataset(GetLayer(), true, 0, 0) : S_QualifiedDataset(keyDataset);
    const Texts& t = GetTexts();
    // the ids as SQL literals, numbers included: a key's text stays a value
    const std::string text = AppendKeyIds(keys, "p_dbname=" + dataset + "&" + t.listHead, true) + t.listClose;
    return V_RunOracleReport(t.listReport, text, t.reportId, true, "", false, false, false);
}
