// CKvFinalBorderLayer: the final-border mode, the legend written into the
// layer's settings (post\LEGEND_DETAIL\<group>\LEGEND#<i>\...), and the
// rebuild test over the legend and graphic-file settings.
#include "KvFinalBorderLayer.h"

#include "KvDataPara.h"
#include "KvDbFinalBorderItem.h"
#include "KvDbMapFrameSets.h"
#include "KvDispMap.h"
#include "KvDispPoint.h"
#include "KvLegend.h"
#include "KvSettings.h"
#include "KvLayerKeys_p.h"

using namespace kvlayers;

namespace
{

// The legend groups by position; a shorter list is replaced by these.
const std::vector<std::string> kGroups{"WELL_LEGEND",        "LEASE_LEGEND", "PIPE_LEGEND",
                                       "PROSPECT_LEGEND",    "FIELDS_LEGEND", "FIELD_BLOCK_LEGEND",
                                       "SAND_LEGEND",        "RESERVOIR_LEGEND", "PLATFORM_LEGEND"};

} // namespace

CKvLayer* CKvFinalBorderLayer::Source(size_t k) const
{
    CKvLayer* const sources[] = {m_pWellLayer,      m_pLeaseLayer, m_pPipelineLayer,
                                 m_pProspectLayer,  m_pFieldLayer, m_pFieldBlockLayer,
                                 m_pSandLayer,      m_pReservoirLayer, m_pPlatformLayer};
    return k < std::size(sources) ? sources[k] : nullptr;
}

bool CKvFinalBorderLayer::SetOnOff(bool on)
{
    CKvLayer::SetOnOff(on);
    if (!m_pDispMap)
        return true;
    CKvDispPoint lowerLeft, upperRight;
    m_pDispMap->GetMapBoundTemp(lowerLeft, upperRight);
    if (lowerLeft.GetX() == 0.0 && lowerLeft.GetY() == 0.0 && upperRight.GetX() == 0.0 && upperRight.GetY() == 0.0) {
        m_pDispMap->GetMapBound(lowerLeft, upperRight);
        m_pDispMap->SetMapBoundTemp(lowerLeft, upperRight);
    }
    m_pDispMap->SetFinalBorderOn(on);
    return true;
}

void CKvFinalBorderLayer::WriteLegend(const std::string& post)
{
    const std::string detail = PostKey(post, "LEGEND_DETAIL");
    std::vector<std::string> groups;
    if (!m_pSettings->GetVecString(detail + "\\SUB_DIR_VEC", groups) || groups.size() < kGroups.size()) {
        groups = kGroups;
        m_pSettings->SetVecString(detail + "\\SUB_DIR_VEC", groups);
    }
    for (size_t k = 0; k < groups.size(); ++k) {
        const std::string group = detail + "\\" + groups[k];
        std::vector<CKvLegend*> entries;
        if (CKvLayer* source = Source(k))
            source->AddLegendEntries(entries);
        std::vector<std::string> keys;
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string entry = "LEGEND#" + std::to_string(i);
            const std::string key = group + "\\" + entry + "\\";
            m_pSettings->SetBoolean(key + "CLB_ITEM_CHECK_STATUS", true);
            m_pSettings->SetString(key + "CLBITEM_DESC", entries[i]->GetDesc());
            m_pSettings->SetInteger(key + "SYMBOL_NUMBER", entries[i]->GetSymbolNum());
            m_pSettings->SetInteger(key + "SYMBOL_COLOR", entries[i]->GetColor());
            m_pSettings->SetInteger(key + "COLOR", entries[i]->GetBoundColor());
            delete entries[i];
            keys.push_back(entry);
        }
        m_pSettings->SetVecString(group + "\\SUB_DIR_VEC", keys);
    }
}

CKvDb* CKvFinalBorderLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    if (!IsSwitchedOn()) {
        if (m_pDispMap)
            m_pDispMap->SetFinalBorderOn(false);
        return nullptr;
    }
    WriteLegend(m_strPostKey);
    if (m_pDispMap)
        m_pDispMap->SetFinalBorderOn(true);
    return MakeDataSet<CKvDbFinalBorderSet>(progress, bounds);
}

bool CKvFinalBorderLayer::IsPostRebuildChanged(std::string post)
{
    if (CKvLayer::IsPostRebuildChanged(post))
        return true;
    const auto list = [this](const std::string& key) {
        std::vector<std::string> names;
        m_pSettings->GetVecString(key + "\\SUB_DIR_VEC", names);
        return names;
    };
    const std::string files = PostKey(post, "GRAPH_FILE_DETAIL");
    for (const std::string& file : list(files)) {
        if (IsAnyKeyChanged(files + "\\" + file, {"XOFFSET", "YOFFSET", "SCALE_FACTOR", "TD_TEXT_COLOR",
                                                   "TD_LINE_COLOR", "TD_FILL_COLOR", "USE_ORIG_COLOR", "OFFSET_FROM",
                                                   "CLB_ITEM_CHECK_STATUS", "CLBITEM_DESC"}))
            return true;
    }
    const std::string detail = PostKey(post, "LEGEND_DETAIL");
    for (const std::string& group : list(detail)) {
        const std::string key = detail + "\\" + group;
        if (IsAnyKeyChanged(key, {"XOFFSET", "YOFFSET", "LEGEND_TEXT_HT", "TD_TEXT_COLOR", "TD_TEXT_WIDTH",
                                  "OFFSET_FROM", "CLBITEM_DESC", "CLB_ITEM_CHECK_STATUS", "ALIGN_LEFT",
                                  "CONSTRAIN_ROW", "CONSTRAIN_SIZE", "SHOW_BOUND", "TD_LINE_COLOR", "TD_LINE_WIDTH",
                                  "SHOW_COLORFILL", "TD_FILL_COLOR", "SUB_DIR_VEC"}))
            return true;
        for (const std::string& entry : list(key)) {
            if (IsAnyKeyChanged(key + "\\" + entry, {"CLB_ITEM_CHECK_STATUS", "CLBITEM_DESC"}))
                return true;
        }
    }
    return false;
}

bool CKvFinalBorderLayer::Refresh(std::string, std::string)
{
    return true;
}

bool CKvFinalBorderLayer::LayOutForPrint(CKvDispMap& target, CKvMapBounds* bounds, const T_KV_FRAME_PAGE& page,
                                         std::vector<CKvDispPoint>& border)
{
    if (!m_pDispMap || !m_pSettings || !bounds || !IsSwitchedOn() || !m_pDispMap->FinalBorderIsOn())
        return false;
    border.clear();
    bool laidOut = false;
    LayOutShownPosts(L_FINAL_BORDER, bounds, target, [&](CKvDataPara& para) {
        CKvDbFinalBorderItem frame;
        frame.SetItemID(frame.V_GetItemId());
        frame.SetProjectInfo(m_pProjInfo);
        frame.LayOutForPrint(&para, page);
        if (!laidOut)
            border = frame.GetPrintBorder();
        laidOut = true;
    });
    if (laidOut)
        target.SetFinalBorderOn(true);
    return laidOut;
}
