// The layer's property sheet: the sheet factory, and the two ways the layer
// lets the user edit its settings in the post dialog.  The edits land in the
// layer's edit copy, which the manager applies (KvLayerLevels.cpp).
#include "KvLayer.h"

#include "KvDispMap.h"
#include "KvLayerPostDlg.h"
#include "KvLayerSheet.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvLayerKeys_p.h"

#include <memory>

using namespace kvlayers;

namespace
{

CKvLayerSheet::Factory g_factory = nullptr;

constexpr int kDefaultScale = 4000; // the scale a sheet shows without a map

// The tick marks learn the map's scale and units before their sheet opens.
void WriteTickMarkKeys(CKvSettings& settings, const std::vector<std::string>& posts, bool activeMap,
                       const CKvMapBounds* bounds)
{
    if (!posts.empty())
        settings.SetBoolean(PostKey(posts.front(), "ACTIVE_MAP"), activeMap);
    if (activeMap && bounds) {
        settings.SetInteger("MAP_SCALE", bounds->GetScale());
        if (!posts.empty())
            settings.SetString(PostKey(posts.front(), "UNITS"), bounds->GetFeet() ? "FEET" : "METERS");
    } else {
        settings.SetInteger("MAP_SCALE", kDefaultScale);
        settings.SetString("UNITS", "METERS");
    }
}

bool IsZvForm(const CKvProjectInfo* project)
{
    return project && (project->GetIs3D() || project->GetIsZV());
}

} // namespace

CKvLayerSheet::Factory CKvLayerSheet::S_SetFactory(Factory factory)
{
    const Factory old = g_factory;
    g_factory = factory;
    return old;
}

bool CKvLayerSheet::S_HasFactory()
{
    return g_factory != nullptr;
}

CKvLayerSheet* CKvLayerSheet::S_Create(E_Layer layer, CKvProjectInfo* project, bool zv)
{
    return g_factory ? g_factory(layer, project, zv) : nullptr;
}

CKvLayerSheet* CKvLayer::CreatePropertySheet()
{
    const bool zv = m_pProjInfo && (m_pProjInfo->GetIs3D() || m_pProjInfo->GetIsZV() ||
                                    (m_pProjInfo->GetIsZVLeaseColorMap() && m_eLayer != L_FINAL_BORDER));
    return CKvLayerSheet::S_Create(m_eLayer, m_pProjInfo, zv);
}

void CKvLayer::MakeTempSettings()
{
    if (m_pTempSettings)
        return;
    m_pTempSettings = new CKvSettings(*m_pSettings);
    m_pTempSettings->ResetChanged();
}

void CKvLayer::WriteSheetScale()
{
    CKvMapBounds* mapBounds = m_pDispMap ? m_pDispMap->GetMapBoundPtr() : nullptr;
    m_pTempSettings->SetInteger("MAP_SCALE", m_bActiveMap && mapBounds ? mapBounds->GetScale() : kDefaultScale);
}

bool CKvLayer::RunPostDialog(bool zvForm, CKvLayerSheet* sheet, CKvProjectInfo* project)
{
    MakeTempSettings();
    int result;
    if (zvForm) {
        CKvLayerQualSetDlg dialog(sheet, m_pTempSettings, m_eLayer, nullptr);
        result = dialog.DoModal();
    } else {
        CKvLayerPostDlg dialog(sheet, m_pTempSettings, m_eLayer, nullptr, project);
        result = dialog.DoModal();
    }
    if (result == kvui::IDOK)
        return true;
    DropTempSettings();
    return false;
}

bool CKvLayer::RunQualSetDialog(CKvLayerSheet* sheet)
{
    if (!RunPostDialog(true, sheet, nullptr))
        return false;
    CKvSettingsManager::SetLayerColorToCultureColor(m_pTempSettings);
    return true;
}

bool CKvLayer::ShowPropertySheet(bool activeMap, CKvMapBounds* bounds, CKvProjectInfo* project)
{
    if (!m_pSettings)
        return false;
    std::unique_ptr<CKvLayerSheet> sheet(CreatePropertySheet());
    const std::vector<std::string> posts = PostList(m_pSettings);
    if (m_eLayer == L_TICK_MARKS)
        WriteTickMarkKeys(*m_pSettings, posts, activeMap, bounds);
    if (m_eLayer == L_WATER_DEPTH && !posts.empty())
        m_pSettings->SetBoolean(PostKey(posts.front(), "ACTIVE_MAP"), activeMap);
    // Until the sheet library installs its factory the post dialog opens
    // without a sheet; a factory that has no sheet for the layer ends here.
    if (!sheet && CKvLayerSheet::S_HasFactory())
        return false;

    CKvProjectInfo* kind = project ? project : m_pProjInfo;
    if (IsZvForm(kind))
        return RunQualSetDialog(sheet.get());
    MakeTempSettings();
    WriteSheetScale();
    if (sheet && kind && kind->GetIsZVLeaseColorMap() && m_eLayer == L_FINAL_BORDER)
        sheet->V_SetAllowLimitation(false);
    return RunPostDialog(false, sheet.get(), project);
}

bool CKvLayer::ShowPropertySheetGIS(bool activeMap, CKvMapBounds* bounds)
{
    if (!m_pSettings)
        return false;
    std::unique_ptr<CKvLayerSheet> sheet(CreatePropertySheet());
    const std::vector<std::string> posts = PostList(m_pSettings);
    if (m_eLayer == L_TICK_MARKS)
        WriteTickMarkKeys(*m_pSettings, posts, activeMap, bounds);
    if (m_eLayer == L_WATER_DEPTH) {
        if (!posts.empty())
            m_pSettings->SetBoolean(PostKey(posts.front(), "ACTIVE_MAP"), activeMap);
        for (const std::string& post : posts)
            m_pSettings->SetBoolean(PostKey(post, "WD_FEET"), !activeMap || (bounds && bounds->GetFeet()));
    }
    // As in ShowPropertySheet: without an installed factory, no sheet.
    if (!sheet && CKvLayerSheet::S_HasFactory())
        return false;

    if (IsZvForm(m_pProjInfo))
        return RunQualSetDialog(sheet.get());
    MakeTempSettings();
    if (m_pSettings->IsChanged()) {
        m_pSettings->ResetChanged();
        m_pTempSettings->ResetChanged();
    }
    WriteSheetScale();
    return RunPostDialog(false, sheet.get(), nullptr);
}
