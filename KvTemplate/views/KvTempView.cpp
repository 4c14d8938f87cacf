// The template map view: construction with its cursors, the first update,
// the dispatch of mouse and key input by document state, pick mode and
// event mode, the one-click picks on templates and on a built map, and the
// cursor rules.
#include "KvTempView.h"

#include "KvCoordDialog.h"
#include "KvDispCustomExt.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvTempDoc.h"
#include "KvUvException.h"
#include "KvWindowMessage.h"
#include "kvkeys.h"
#include "kvmsgbox.h"

#include <QApplication>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr KVCulture kAllCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

void Help(const std::string& text)
{
    CKvLog::Output(text, KVLOG_HELP);
}

} // namespace

CKvTempView::CKvTempView(QWidget* parent)
    : CKvDispView(parent)
{
    m_bUnixStylePick = false;
    m_bEditMode = false;
    m_nPanFlags &= ~static_cast<unsigned>(PAN_ON | PAN_ANCHOR | PAN_DRAGGED);
    m_pDistCursor = CKvDispCustom::LoadCursorA("cursordist.cur");
    m_pZoomCursor = CKvDispCustom::LoadCursorA("cursorzoom.cur");
    m_pThirdCursor = CKvDispCustom::LoadCursorA("cursorblue.cur");
    m_pPanCursor = CKvDispCustom::LoadCursorA("pan.cur");
}

CKvTempView::~CKvTempView()
{
    if (m_pCoordDlg) {
        m_pCoordDlg->CloseDlg();
        delete m_pCoordDlg;
        m_pCoordDlg = nullptr;
    }
    if (m_pDistDlg) {
        m_pDistDlg->CloseDlg();
        delete m_pDistDlg;
        m_pDistDlg = nullptr;
    }
}

CKvTempDoc* CKvTempView::GetTempDocument() const
{
    return dynamic_cast<CKvTempDoc*>(GetDocument());
}

void CKvTempView::OnInitialUpdate()
{
    CKvDispView::OnInitialUpdate();
    CKvTempDoc* doc = GetTempDocument();
    if (!doc)
        return;
    try {
        if (doc->GetTitle() == "Untitled") {
            doc->LoadTemplate("W_C_GULF");
            doc->TurnOffMapAutoData();
        } else if (m_pMap) {
            m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
        }
    } catch (const CKvUvException& e) {
        KvShowMessage(e.GetErrorMessage(false, false).c_str(), "", KV_MB_OK);
    }
}

void CKvTempView::OnDraw()
{
    m_pCustom->SetParent(GetGLWindow());
    if (m_pMap)
        m_pCustom->SetMapRef(m_pMap);
    CKvDispView::OnDraw();
}

CKvDispPoint CKvTempView::GetMapPosition(const QPoint& point)
{
    double x = 0, y = 0;
    if (m_pMap)
        m_pMap->ConvertXY(GetClientRect(), point.x(), point.y(), x, y, 0);
    return CKvDispPoint(x, y, 0.0, true);
}

std::pair<std::string, std::string> CKvTempView::S_PositionTexts(const CKvDispPoint& position)
{
    char x[64], y[64];
    std::snprintf(x, sizeof x, "X=%.2f", position.GetX());
    std::snprintf(y, sizeof y, "Y=%.2f", position.GetY());
    return {x, y};
}

bool CKvTempView::V_OnItemClick(QPoint point)
{
    m_bEditMode = m_pCustom->V_OnItemClick(point);
    m_eEventMode = m_pCustom->GetCurMode();
    return m_bEditMode;
}

void CKvTempView::SendAreaBlock(const std::string& text)
{
    m_vAreaMessages.push_back(text);
    KvSendMessage(KvMainWindowOf(this), WM_KV_AREA_BLOCK, 0, reinterpret_cast<std::intptr_t>(text.c_str()));
}

void CKvTempView::ShowCursor(const QCursor* cursor)
{
    // A cursor file that could not be loaded hides the pointer.
    GetGLWindow()->setCursor(cursor ? *cursor : QCursor(Qt::BlankCursor));
}

void CKvTempView::OnLButtonDown(unsigned flags, QPoint point)
{
    if (GetZoominState()) {
        CKvDispView::OnLButtonDown(flags, point);
        OnZoomLButtonDown(flags, point);
        return;
    }
    if (m_nPanFlags & PAN_ON) {
        ShowCursor(m_pPanCursor.get());
        if (m_nPanFlags & PAN_ANCHOR) {
            m_nPanFlags |= PAN_DRAGGED;
            m_ptPanCurrent = point;
            m_pCustom->V_DoPan(m_ptAnchor, point);
            UpdateScrollBar(); // the bars follow the pan
        }
        m_ptLastPanLine = m_ptPanCurrent = m_ptAnchor = point;
        m_nPanFlags ^= PAN_ANCHOR;
        m_pCustom->SetPanOption(CKvDispCustomExt::PAN_OPTION, (m_nPanFlags & PAN_ANCHOR) != 0);
        return;
    }
    if (m_eEventMode == EVENT_COORDINATE || m_eEventMode == EVENT_DISTANCE) {
        CKvDispView::OnLButtonDown(flags, point);
        return;
    }
    CKvTempDoc* doc = GetTempDocument();
    if (m_eEventMode == EVENT_NONE) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
        if (doc && doc->IsPickWin()) {
            m_bWindowPickActive = true;
            if (m_bWindowButtonDown) {
                m_bWindowSecondClick = true;
            } else {
                m_bWindowButtonDown = true;
                PickWinOnLButtonDown(flags, point);
            }
        } else {
            Pick1XOnLButtonDown(point);
        }
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
        if (m_bEditMode) {
            KvShowMessage("You still have the graphics Editor opened", "", KV_MB_OK);
            m_bEditMode = false;
            m_pCustom->SetUnixStylePick(m_bUnixStylePick);
            V_OnItemClick(point);
        }
        return;
    }
    if (m_bEditMode) {
        m_pCustom->SetUnixStylePick(m_bUnixStylePick);
        V_OnItemClick(point);
    }
}

bool CKvTempView::Pick1XOnLButtonDown(QPoint point)
{
    CKvTempDoc* doc = GetTempDocument();
    if (!doc)
        return true;
    switch (doc->GetState()) {
    case CKvDispDoc::STATE_PARENT_TEMPLATE: Pick1XOnParentTemplate(point); break;
    case CKvDispDoc::STATE_REGION_TEMPLATE: Pick1XOnTemplate(point); break;
    case CKvDispDoc::STATE_AREA_TEMPLATES: Pick1XOnConcession(point); break;
    case CKvDispDoc::STATE_MAP_BUILT: Pick1XOnInspect(point); break;
    default: break;
    }
    return true;
}

bool CKvTempView::Pick1XOnParentTemplate(QPoint point)
{
    std::string label;
    if (GetPickString(point, label) != 0)
        GetTempDocument()->LoadTemplate(label);
    Help("Click on the parent template to bring up a template.");
    return true;
}

bool CKvTempView::Pick1XOnTemplate(QPoint point)
{
    CKvTempDoc* doc = GetTempDocument();
    std::string label, area, name;
    if (GetPickString(point, label) != 0) {
        const ETemplateType type = m_pMap->GetMapBoundPtr()->GetTemplateType();
        if (type == TEMPLATE_ONSHORE) {
            name = label;
        } else {
            if (label.size() < 5) {
                CKvLog::Output("Not a valid area name: " + label, KVLOG_SYSTEM);
                return false;
            }
            const unsigned char last = static_cast<unsigned char>(label.back());
            if (std::isdigit(last)) {
                area = name = label.substr(label.size() - 5);
            } else if (std::isalpha(last)) {
                // A label of five characters has none before its letter.
                area = label.size() >= 6 ? label.substr(label.size() - 6, 5) : std::string();
                name = label.size() >= 6 ? label.substr(label.size() - 6) : std::string();
            }
            area += "#ALL";
            SendAreaBlock(area);
        }
        const bool alaska = type == TEMPLATE_ALASKA && doc->GetState() == CKvDispDoc::STATE_REGION_TEMPLATE;
        if (!doc->IsPickMult()) {
            if (alaska)
                doc->FindAlaskaPickTempZone(name);
            doc->AddTemplate(name);
            doc->LoadTemplates();
        } else if (!doc->IsPicksFinished()) {
            if (doc->IsPickMultFirstPick()) {
                doc->SetPickMultFirstPick(false);
                if (alaska)
                    doc->FindAlaskaPickTempZone(name);
            }
            doc->AddTemplate(name);
        }
    }
    Help("Click on the concession name or block number to build a map.");
    return true;
}

bool CKvTempView::Pick1XOnConcession(QPoint point)
{
    CKvTempDoc* doc = GetTempDocument();
    std::string label;
    if (GetPickString(point, label) == 0)
        return true;
    if (m_pMap->GetMapBoundPtr()->GetTemplateType() == TEMPLATE_ONSHORE) {
        const size_t hash = label.find('#');
        if (hash == std::string::npos)
            return false;
        const std::string code = label.substr(hash + 1);
        if (code.size() != 5 || std::atoi(code.c_str()) <= 0)
            return false;
    } else {
        SendAreaBlock(label);
    }
    if (!doc->IsPickMult()) {
        doc->AddTemplate(label);
        doc->InspectMult();
    } else if (!doc->IsPicksFinished()) {
        doc->AddTemplate(label);
    }
    return true;
}

bool CKvTempView::Pick1XOnInspect(QPoint point)
{
    std::string label;
    if (GetPickString(point, label) != 0)
        KvShowMessage(label.c_str(), "", KV_MB_OK);
    return true;
}

void CKvTempView::OnLButtonUp(unsigned flags, QPoint point)
{
    if (m_eEventMode == EVENT_DISTANCE) {
        CKvDispView::OnLButtonUp(flags, point);
        m_bSwallowRelease = false;
        return;
    }
    if (m_bWindowPickActive) {
        if (!m_bUnixStylePick || m_bWindowSecondClick) {
            PickWinOnLButtonUp(flags, point);
            m_bWindowButtonDown = false;
            m_bWindowSecondClick = false;
        }
        m_bSwallowRelease = false;
        return;
    }
    if (GetZoominState()) {
        CKvDispView::OnLButtonUp(flags, point);
        if (m_bUnixStylePick && GetZoominState())
            m_bSwallowRelease = true;
        return;
    }
    if (m_nPanFlags & PAN_ON) {
        if (m_nPanFlags & PAN_DRAGGED) {
            m_nPanFlags &= ~static_cast<unsigned>(PAN_ANCHOR | PAN_DRAGGED);
            m_ptPanCurrent = m_ptAnchor = point;
        }
        return;
    }
    if (m_bEditMode) {
        if (m_bUnixStylePick && m_bSwallowRelease) {
            m_bSwallowRelease = false;
            return;
        }
        m_pCustom->V_OnLButtonUp(point);
    }
}

void CKvTempView::OnMouseMove(unsigned flags, QPoint point)
{
    if (m_eEventMode == EVENT_DISTANCE && m_bMeasuring) {
        CKvDispView::OnMouseMove(flags, point);
        return;
    }
    if (m_bWindowPickActive) {
        PickWinOnMouseMove(flags, point);
        return;
    }
    if (GetZoominState()) {
        V_OnZoomMouseMove(flags, point);
        return;
    }
    if (m_nPanFlags & PAN_ON) {
        if (!(m_nPanFlags & PAN_ANCHOR))
            return;
        if (std::abs(point.x() - m_ptAnchor.x()) < 10 && std::abs(point.y() - m_ptAnchor.y()) < 10)
            return;
        if (flags == MK_LBUTTON || flags == MK_RBUTTON || flags == MK_MBUTTON) {
            m_nPanFlags |= PAN_DRAGGED;
            m_pCustom->V_DoPan(m_ptAnchor, point);
            UpdateScrollBar();
            m_ptAnchor = m_ptPanCurrent = point;
        } else {
            m_ptPanCurrent = point;
            m_pCustom->V_DrawPanLine(m_ptAnchor, point, m_ptLastPanLine);
            m_ptLastPanLine = point;
        }
        return;
    }
    if (m_bEditMode)
        m_pCustom->V_OnMouseMove(flags, point);
}

void CKvTempView::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    if (m_bEditMode)
        m_pCustom->V_OnKeyDown(key, repeat, flags);
}

void CKvTempView::OnKeyUp(unsigned key, unsigned repeat, unsigned flags)
{
    if (m_bEditMode)
        m_pCustom->V_OnKeyUp(key, repeat, flags);
}

void CKvTempView::OnRButtonDown(unsigned flags, QPoint point)
{
    if (m_bEditMode)
        m_pCustom->V_OnRButtonDown(flags, point);
}

void CKvTempView::OnRButtonUp(unsigned flags, QPoint point)
{
    if (m_bEditMode)
        m_pCustom->V_OnRButtonUp(flags, point);
}

void CKvTempView::OnMButtonDown(unsigned flags, QPoint point)
{
    if (m_bEditMode)
        m_pCustom->V_OnMButtonDown(flags, point);
}

void CKvTempView::OnMButtonUp(unsigned flags, QPoint point)
{
    if (m_bEditMode)
        m_pCustom->V_OnMButtonUp(flags, point);
}

bool CKvTempView::OnSetCursor()
{
    if (GetZoominState()) {
        ShowCursor(m_pZoomCursor.get());
        return true;
    }
    if (m_bEditMode) {
        m_pCustom->V_SetCursor();
        return true;
    }
    if (m_eEventMode == EVENT_COORDINATE) {
        ShowCursor(&m_CrossCursor);
        return true;
    }
    if (m_eEventMode == EVENT_DISTANCE) {
        ShowCursor(m_pDistCursor.get());
        return true;
    }
    if (m_nPanFlags & PAN_ON) {
        ShowCursor(m_pPanCursor.get());
        return true;
    }
    GetGLWindow()->unsetCursor();
    return false;
}
