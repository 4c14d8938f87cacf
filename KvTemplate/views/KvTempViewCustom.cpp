// The template map view's commands of the map editor (custom drawings), the
// click-to-click pan toggle and the map settings of the view.
#include "KvTempView.h"

#include "KvDispCustomExt.h"
#include "KvDbInfo.h"
#include "KvDispGL.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvGuiMapPropSheet.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempDoc.h"

#include <QAction>
#include <QApplication>

namespace {

constexpr int kPanCode = 31;
constexpr int kNewText = 20;     // "New Text" (command 32969)
constexpr int kNewPolyline = 24; // "New Polyline" (command 32970)

} // namespace

void CKvTempView::V_OnCustomButtonClick(int code)
{
    if (code != kPanCode && (m_nPanFlags & PAN_ON))
        OnCustomPan();
    m_bEditMode = m_pCustom->V_OnCustomButtonClick(code);
    m_eEventMode = m_bEditMode ? m_pCustom->GetCurMode() : static_cast<KVEventMode>(EVENT_NONE);
}

void CKvTempView::V_OnCustomCommandUI(QAction* ui, int code)
{
    CKvTempDoc* doc = GetTempDocument();
    if (!doc || !ui)
        return;
    const int state = doc->GetState();
    if (state == CKvDispDoc::STATE_REGION_TEMPLATE || state == CKvDispDoc::STATE_AREA_TEMPLATES) {
        if (m_bEditMode) {
            SaveUserGraphics();
            SetEditMode(false);
        }
        ui->setEnabled(false);
        ui->setChecked(false);
        return;
    }
    if (state != CKvDispDoc::STATE_MAP_BUILT)
        return;
    m_pCustom->V_OnCustomCommandUI(ui, code);
    if (!m_bEditMode)
        ui->setChecked(false);
    if (code == kNewText || code == kNewPolyline) {
        if (doc->GetCustomLayerOnOff()) {
            ui->setEnabled(true);
            m_bTextPolyEnabled = true;
        } else {
            if (m_bTextPolyEnabled) {
                SetEditMode(false);
                m_eEventMode = static_cast<KVEventMode>(EVENT_NONE);
                *m_pEventMode = static_cast<KVEventMode>(EVENT_NONE);
            }
            m_bTextPolyEnabled = false;
            ui->setEnabled(false);
            ui->setChecked(false);
        }
    }
}

void CKvTempView::OnCustomPan()
{
    m_nPanFlags ^= PAN_ON;
    // The editor is told first, so that the event mode after the pan is the
    // mode it restores, not its pan mode.
    m_pCustom->SetPanMode((m_nPanFlags & PAN_ON) != 0);
    if (m_nPanFlags & PAN_ON) {
        GetGLWindow()->setCursor(m_pPanCursor ? *m_pPanCursor : QCursor(Qt::BlankCursor));
        m_bEditModeBeforePan = m_bEditMode;
    } else {
        GetGLWindow()->unsetCursor();
        m_bEditMode = m_bEditModeBeforePan;
        m_eEventMode = m_bEditMode ? m_pCustom->GetCurMode() : static_cast<KVEventMode>(EVENT_NONE);
    }
}

void CKvTempView::OnMapProperty()
{
    CKvTempDoc* doc = GetTempDocument();
    CKvSettings* global = doc ? doc->GetGlobalSettings() : nullptr;
    if (!global)
        return;
    const std::string user = CKvDbInfo::GetUsername() + "\\";
    CKvGuiMapPropSheet sheet("Map Settings", nullptr, 0);
    int colour = 0, background = 0, fill = 0, font = 0;
    if (global->GetInteger(user + KVS_BACKGRD_COLOR, colour))
        sheet.SetBKColor(colour);
    if (global->GetInteger(user + KVS_BACKGRD_BRIGHTNESS_INDEX, background))
        sheet.SetBKBrightIndex(background);
    if (global->GetInteger(user + KVS_POLYGONFILL_BRIGHTNESS_INDEX, fill))
        sheet.SetPFBrightIndex(fill);
    if (global->GetInteger(user + KVS_FONT_USED, font))
        sheet.SetFontIndex(font);

    if (sheet.DoModal() == kvui::IDOK) {
        m_pGL->SetBKColor(sheet.GetBKColor());
        m_pGL->SetBKBrightIndex(sheet.GetBKBrightIndex());
        m_pGL->SetPFBrightIndex(sheet.GetPFBrightIndex());
        global->SetInteger(user + KVS_BACKGRD_COLOR, sheet.GetBKColor());
        global->SetInteger(user + KVS_BACKGRD_BRIGHTNESS_INDEX, sheet.GetBKBrightIndex());
        global->SetInteger(user + KVS_POLYGONFILL_BRIGHTNESS_INDEX, sheet.GetPFBrightIndex());
        const bool fontChanged = sheet.GetFontIndex() != font;
        if (fontChanged || sheet.GetPFBrightIndex() != fill || sheet.GetBKBrightIndex() != background ||
            sheet.GetBKColor() != colour) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (fontChanged) {
                m_pGL->SetFontIndex(sheet.GetFontIndex());
                global->SetInteger(user + KVS_FONT_USED, sheet.GetFontIndex());
                if (CKvSettingsManager* manager = doc->GetSettingsMgr())
                    for (int layer = 1; layer <= L_ALL_LAYERS; ++layer)
                        if (CKvSettings* settings = manager->GetLayerSettings(static_cast<E_Layer>(layer)))
                            settings->SetInteger(KVS_FONT_USED, sheet.GetFontIndex());
            }
            if (m_pMap && IsGLCreated()) {
                m_pMap->SetContext(m_pGL);
                m_pGL->Start();
                m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
                             static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
                m_pGL->Render();
            }
            QApplication::restoreOverrideCursor();
        }
    }
    OnUpdate(nullptr, 0, nullptr);
}
