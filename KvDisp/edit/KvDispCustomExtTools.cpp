// The extended editor's line, rectangle, circle and text tools: their
// rubber bands while the mouse moves and the objects they file into the
// custom layer when the gesture ends.
#include "KvDispCustomExt.h"

#include "KvDispCircle.h"
#include "KvDispEditOverlay_p.h"
#include "KvDispGL.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvNewTextDlg.h"
#include "KvUtilGeo.h"
#include "kvdialog.h"
#include "kvmsgbox.h"

#include <QColor>
#include <QLine>

#include <cmath>

namespace {

QColor ToQColor(unsigned rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Justification letters of the dialog's words; 0 for any other word.
char VerticalLetter(const std::string& word)
{
    return word == "ABOVE" ? 'a' : word == "ON" ? 'o' : word == "BELOW" ? 'b' : 0;
}

char HorizontalLetter(const std::string& word)
{
    return word == "LEFT" ? 'l' : word == "CENTER" ? 'c' : word == "RIGHT" ? 'r' : 0;
}

} // namespace

void CKvDispCustomExt::V_DoAddNewLine(QPoint point)
{
    // The band follows the mouse on the overlay; the previous band goes
    // with it, whatever the map's background.
    if (Overlay())
        Overlay()->SetLine(QLine(StartPixel(), point), ToQColor(GetRGBColor(m_eLineColor)));
    if (!m_bFinalizing)
        return;
    if (Overlay())
        Overlay()->Clear();
    const CKvDispPoint from = ConvertXYtoMap(StartPixel());
    const CKvDispPoint to = ConvertXYtoMap(EndPixel());
    auto* line = new CKvDispPolyLine({from, to});
    line->SetColor(m_eLineColor, 0);
    line->SetLineType(m_eLineType, 0);
    line->SetLineWidth(m_eLineWidth, 0);
    line->SetSmooth(false);
    m_Update.m_cCode = 'f';
    line->SetDegree(CKvUtilGeo::FindAngle(from, to));
    if (_AddItem(line, L_CUSTOM, 0, 0, C_CULT_CUSTOM_LINE_TEXT, false)) {
        UpdateItem(line);
        line->Update(&m_Update);
        V_OnPaint(false);
    }
    ClearBuffer();
    m_bFinalizing = false;
    m_bSelectMode = true;
}

void CKvDispCustomExt::V_DoAddNewRect(QPoint point)
{
    if (Overlay())
        Overlay()->SetFocusRect(QRect(StartPixel(), point));
    if (!m_bFinalizing)
        return;
    if (Overlay())
        Overlay()->Clear();
    const CKvDispPoint first = ConvertXYtoMap(QPoint(m_nStartX, m_nStartY));
    auto* rect = new CKvDispPolyLine({first, ConvertXYtoMap(QPoint(m_nStartX, m_nEndY)),
                                      ConvertXYtoMap(QPoint(m_nEndX, m_nEndY)),
                                      ConvertXYtoMap(QPoint(m_nEndX, m_nStartY)), first});
    rect->SetColor(8, 0);
    rect->SetLineType(0, 0);
    rect->SetLineWidth(0, 0);
    rect->SetSmooth(false);
    if (_AddItem(rect, L_CUSTOM, 0, 0, C_CULT_CUSTOM_POLY_TEXT, false)) {
        UpdateItem(rect);
        // compiles the new object's display list, which a repaint replays
        m_Update.m_cCode = 'f';
        rect->Update(&m_Update);
        V_OnPaint(false);
    }
}

// The circle band is drawn in exclusive-or, so drawing it again removes it
// on any background.
void CKvDispCustomExt::V_DoAddNewCircle(QPoint point)
{
    const CKvDispPoint centre = ConvertXYtoMap(StartPixel());
    const CKvDispPoint end = ConvertXYtoMap(EndPixel());
    const CKvDispPoint now = ConvertXYtoMap(point);
    auto* circle = new CKvDispCircle(centre, std::abs(end.GetX() - centre.GetX()) * 0.5);
    circle->SetColor(8, 0);
    if (m_pGL) {
        StartGL();
        circle->Erase(m_pGL);
        RenderGL();
    }
    circle->SetRadius(std::abs(now.GetX() - centre.GetX()) * 0.5);
    if (m_pGL) {
        StartGL();
        circle->Erase(m_pGL);
        RenderGL();
    }
    if (!m_bFinalizing) {
        delete circle;
        return;
    }
    if (_AddItem(circle, L_CUSTOM, 0, 0, C_CULT_CUSTOM_CIRCLE_TEXT, false)) {
        m_Update.m_cCode = 'f';
        circle->Update(&m_Update);
        V_OnPaint(false);
    }
}

bool CKvDispCustomExt::OpenTextCtrlDlg(bool)
{
    if (TextDialog().DoModal() == kvui::IDOK) {
        m_bFinalizing = true;
        m_strTypedText = TextDialog().GetContent();
        V_DoAddNewText(13);
        m_bFinalizing = false;
    }
    return true;
}

void CKvDispCustomExt::V_DoAddNewText(unsigned)
{
    CKvNewTextDlg& dlg = TextDialog();
    auto* text = new CKvDispText;
    text->SetPoint(ConvertXYtoMap(m_ptLastClick));
    text->SetLabel(m_strTypedText);
    text->SetColor(dlg.GetColor(), 0);
    text->SetVertHeight(GetFontHeight(dlg.GetHeight()));
    text->SetDegree(dlg.GetAngle());
    text->SetLineWidth(dlg.GetWeight(), 0);
    if (const char v = VerticalLetter(dlg.GetVertJust()))
        text->SetVertJustify(v);
    if (const char h = HorizontalLetter(dlg.GetHorzJust()))
        text->SetHorzJustify(h);
    if (_AddItem(text, L_CUSTOM, 0, 0, C_CULT_CUSTOM_TEXT, false)) {
        m_Update.m_cCode = 'f';
        UpdateItem(text);
        text->Update(&m_Update);
        V_OnPaint(false);
    }
    m_strTypedText.clear();
    CloseCtrlDialog();
    ClearBuffer();
    m_bSelectMode = true;
    StartGL();
    RedrawMap();
    RenderGL();
}

bool CKvDispCustomExt::CloseTextCtrlDlg()
{
    if (m_pTextDlg)
        m_pTextDlg->SetDone();
    return true;
}

void CKvDispCustomExt::CloseCtrlDialog()
{
    if (m_eCurMode == EM_NEW_TEXT)
        CloseTextCtrlDlg();
    else if (m_eCurMode == EM_NEW_LINE)
        CloseLineCtrlDlg();
}

bool CKvDispCustomExt::SaveGraphics(KvPendingPolyline pending)
{
    bool saved = false;
    if (m_eCurMode == EM_NEW_POLYLINE) {
        if (pending == KvPendingPolyline::Keep ||
            (pending == KvPendingPolyline::Ask &&
             KvShowMessage("Do you want to save your Editing Graphics?", "", KV_MB_YESNO) == KV_IDYES)) {
            V_OnTempPoly(false);
            saved = true;
        }
        m_eCurMode = m_ePrevMode = EM_IDLE;
    }
    m_bPolyInProgress = false;
    m_bSelectMode = false;
    m_bFinalizing = false;
    return saved;
}
