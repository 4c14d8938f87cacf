// The list reports of the field sub-layers: plays, pools, reservoirs and
// sands.
#include "KvFieldSubLayerReportBuilder.h"

#include "KvDisplayItem.h"
#include "KvDispPickedItem.h"
#include "KvFirstPick.h"
#include "KvSettingKeys.h"
#include "ora_ident.h"

namespace {


bool IsWellLayer(E_Layer layer)
{
    return layer == L_WELLS || layer == L_WELL_COMPLETIONS;
}

} // namespace

CKvFieldSubLayerReportBuilder::CKvFieldSubLayerReportBuilder(E_Layer layer, const Texts& texts)
    : CKvGenericReportBuilder(layer)
    , m_pTexts(&texts)
{
}

std::string CKvFieldSubLayerReportBuilder::DatasetList(bool allWellSets, int post, int uset) const
{
    std::string list;
    for (std::size_t i = 0; i < m_pTexts->layers.size(); ++i) {
        const E_Layer layer = m_pTexts->layers[i];
        if (i > 0)
            list += ";";
        if (i == 0)
            list += S_GetDataset(layer, true, post, uset);
        else if (allWellSets && IsWellLayer(layer))
            list += S_GetDataset(layer, true, 0, -1);
        else
            list += S_GetDataset(layer, true, 0, 0);
    }
    return list;
}

bool CKvFieldSubLayerReportBuilder::V_RunReport(std::string clause)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return false;
    const Texts& t = *m_pTexts;
    const std::string condition = clause.empty() ? std::string() : t.runHead + clause + ")";
    V_RunListReport(t.kind, DatasetList(false, 0, 0), t.runColumn, t.reportId, t.key, t.runName, t.runTitle, nullptr,
                    condition);
    return true;
}

void CKvFieldSubLayerReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return;
    const Texts& t = *m_pTexts;
    std::string clause;
    BuildMultiIDQry(ids, clause, t.reportId);
    V_RunListReport(t.kind, DatasetList(true, 0, 0), t.idsColumn, t.reportId, t.key, t.idsName, t.idsTitle, nullptr,
                    clause);
}

void CKvFieldSubLayerReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& items)
{
    const Texts& t = *m_pTexts;
    if (!t.itemTitle || V_GetSelectedFormat() != KVS_LIST_REPORT)
        return;
    const CKvDisplayItem* item = kvrpt::FirstPickedItem(items);
    if (!item)
        return;
    V_RunListReport(t.kind, DatasetList(true, items.front()->GetPost(), items.front()->GetUSet()), t.itemColumn,
                    t.reportId, t.key, t.runName, t.itemTitle, nullptr,
                    " in (" + kvora::QuoteLiteral(item->GetID()) + ")");
}
