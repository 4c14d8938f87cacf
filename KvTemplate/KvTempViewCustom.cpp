// The template map view's commands of the map editor (custom drawings), the
// click-to-click pan toggle and the map settings of the view.
#include "KvTempView.h"

#include "KvDispCustomExt.h"
#include "KvDispGLWidget.h"
#include "KvTempDoc.h"
#include "kvmsgbox.h"

#include <QAction>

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
    // The map settings sheet belongs to the property-sheet library.
    KvShowMessage("The Map Settings sheet is not in this version.", "", KV_MB_OK | KV_MB_ICONINFORMATION);
}
