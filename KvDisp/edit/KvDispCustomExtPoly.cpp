// The extended editor's polyline tool (vertices from the mouse or typed in
// the line dialog, the preview, and the polyline, filled polygon or
// polygon made from the vertex buffer) and its style dialogs.
#include "KvDispCustomExt.h"

#include "KvColorFillCtrlDlg.h"
#include "KvDispGL.h"
#include "KvDispGroup.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvGuiVerticeBuilder.h"
#include "KvMapBounds.h"
#include "KvNewLineCtrlDlg.h"
#include "KvUtilGeo.h"
#include "kvmsgbox.h"

namespace {

bool SameXY(const CKvDispPoint& a, const CKvDispPoint& b)
{
    return a.GetX() == b.GetX() && a.GetY() == b.GetY();
}

// The vertices as segment pairs: 0-1, 1-2, ... (empty for one vertex).
std::vector<CKvDispPoint> SegmentPairs(const std::vector<CKvDispPoint>& vertices)
{
    std::vector<CKvDispPoint> pairs;
    for (size_t i = 1; i < vertices.size(); ++i) {
        pairs.push_back(vertices[i - 1]);
        pairs.push_back(vertices[i]);
    }
    return pairs;
}

void Style(CKvDisplayItem& item, KVColor color, unsigned char type, unsigned char width)
{
    item.SetColor(color, 0);
    item.SetLineType(type, 0);
    item.SetLineWidth(width, 0);
    item.SetSmooth(false);
}

} // namespace

// ---------------------------------------------------------------------
// Style dialogs.
// ---------------------------------------------------------------------

bool CKvDispCustomExt::OpenLineCtrlDlg(bool modify)
{
    CKvNewLineCtrlDlg dlg(nullptr);
    const CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    m_LineOption.m_nProjection = bounds ? bounds->GetPrimeProj() : m_LineOption.m_nProjection;
    m_LineOption.m_bModify = modify;
    m_LineOption.m_bPolygon = m_bClosePolyline;
    m_LineOption.m_bFilled = m_bFillPolygon;
    m_LineOption.m_bByKeyboard = m_bByKeyboard;
    m_LineOption.m_bRubberBand = 1;
    m_LineOption.m_bFeet = bounds && bounds->GetFeet();
    dlg.SetOptionFlag(m_LineOption);
    dlg.SetLineColor(m_eLineColor);
    dlg.SetWidth(m_eLineWidth);
    dlg.SetType(m_eLineType);
    dlg.SetModifyMode(modify);
    dlg.SetFillColor(m_eFillColor);
    if (modify) {
        m_bClosePolyline = !m_vecVertices.empty() && SameXY(m_vecVertices.front(), m_vecVertices.back());
        dlg.SetUserInputPts(m_vecVertices);
        m_bLineOptionsChanged = false;
        dlg.SetPolygonFlag(m_bClosePolyline);
        dlg.SetFilledFlag(m_bFillPolygon);
    }
    if (dlg.DoModal() != kvui::IDOK) {
        m_bLineOptionsChanged = false;
        m_bClosePolyline = false;
        m_bFillPolygon = false;
        return false;
    }
    const E_KV_LINE_OPTION result = dlg.GetOptionFlag();
    m_bLineOptionsChanged = result.m_bModify;
    m_bByMouse = result.m_bByMouse;
    m_bByKeyboard = !result.m_bByMouse;
    m_bClosePolyline = result.m_bPolygon;
    m_bFillPolygon = result.m_bFilled;
    m_bRubberBand = result.m_bRubberBand;
    if (m_bLineOptionsChanged) {
        m_eLineColor = dlg.GetLineColor();
        m_eFillColor = dlg.GetFillColor();
        m_eLineWidth = dlg.GetWidth();
        m_eLineType = dlg.GetType();
        if (result.m_bNewVertices) {
            std::vector<CKvDispPoint> points;
            if (dlg.GetUserInputPts(points, false) >= 1)
                m_vecVertices = points;
        }
        if (m_vecVertices.size() > 2) {
            const bool closed = SameXY(m_vecVertices.front(), m_vecVertices.back());
            if (m_bClosePolyline && !closed)
                m_vecVertices.push_back(m_vecVertices.front());
            else if (!m_bClosePolyline && closed)
                m_vecVertices.pop_back();
        }
    }
    return true;
}

bool CKvDispCustomExt::OpenColorFillCtrlDlg()
{
    CKvColorFillCtrlDlg dlg(nullptr);
    dlg.SetFillColor(m_eFillColor);
    if (dlg.DoModal() != kvui::IDOK)
        return false;
    m_eFillColor = dlg.GetFillColor();
    return true;
}

// ---------------------------------------------------------------------
// Vertices and preview.
// ---------------------------------------------------------------------

void CKvDispCustomExt::V_DoAddNewVertice(QPoint point)
{
    V_DoAddNewVertice(ConvertXYtoMap(point));
}

void CKvDispCustomExt::V_DoAddNewVertice(const CKvDispPoint& point)
{
    if (m_bByKeyboard) {
        V_OnTempPoly(true);
        CKvGuiVerticeBuilder builder(nullptr);
        builder.DoModal();
        return;
    }
    if (!m_bFirstVertexPlaced) {
        m_bFirstVertexPlaced = true;
        m_vecVertices.clear();
    }
    m_vecVertices.push_back(point);
    V_OnTempPoly(true);
}

void CKvDispCustomExt::TakeBackVertex()
{
    m_vecVertices.pop_back();
    if (m_vecVertices.empty()) {
        m_bFirstVertexPlaced = false;
        V_OnPaint(true);
        return;
    }
    V_OnTempPoly(true);
}

void CKvDispCustomExt::V_OnTempPoly(bool preview)
{
    if ((preview && !m_bFirstVertexPlaced) || m_vecVertices.empty())
        return;
    if (preview) {
        CKvDispPolyLine temp(SegmentPairs(m_vecVertices));
        Style(temp, m_eLineColor, m_eLineType, m_eLineWidth);
        if (m_pMap) {
            if (m_pGL)
                m_pMap->SetContext(m_pGL);
            StartGL();
            m_pMap->SetUseWaitCursor(false);
            RedrawMap();
            if (m_pGL)
                m_pGL->DrawPolyLine(temp);
            if (m_bSnapPointSet)
                V_OnSnapIndicator(m_ptSnap, false, 7.0, 0, 0);
            RenderGL();
            m_pMap->SetUseWaitCursor(true);
        }
    } else {
        m_bPolyInProgress = false;
        if (m_bClosePolyline && !SameXY(m_vecVertices.front(), m_vecVertices.back()))
            m_vecVertices.push_back(m_vecVertices.front());
        if (m_bFillPolygon)
            V_DoAddNewPolyGroup(true, C_CULT_CUSTOM_FILLPOLYGON_TEXT, L_CUSTOM, 0, 0);
        else
            V_DoAddNewPoly(false, C_CULT_CUSTOM_POLYGON_TEXT, L_CUSTOM, 0, 0);
    }
    V_SetCursor();
}

// ---------------------------------------------------------------------
// Objects made from the vertex buffer.  An object the map refuses (clipped
// away) is freed by the map and not touched again.
// ---------------------------------------------------------------------

void CKvDispCustomExt::V_DoAddNewPoly(bool flag, KVCulture culture, E_Layer layer, int post, int uset)
{
    if (m_vecVertices.empty()) {
        KvShowMessage("Unable to create empty polyline", "", KV_MB_OK);
        return;
    }
    auto* line = new CKvDispPolyLine(m_vecVertices);
    Style(*line, m_eLineColor, m_eLineType, m_eLineWidth);
    line->SetFill(m_bFillPolygon);
    line->SetDegree(CKvUtilGeo::FindAngle(m_vecVertices.front(), m_vecVertices.back()));
    if (_AddItem(line, layer, post, uset, culture, flag)) {
        UpdateItem(line);
        m_Update.m_cCode = 'f';
        line->Update(&m_Update);
        V_OnPaint(false);
    }
    m_vecVertices.clear();
}

void CKvDispCustomExt::V_DoAddNewPolyGroup(bool flag, KVCulture culture, E_Layer layer, int post, int uset)
{
    if (m_vecVertices.empty()) {
        KvShowMessage("Unable to create empty polygon", "", KV_MB_OK);
        return;
    }
    auto* group = new CKvDispGroup;
    group->SetOrigin(m_vecVertices.front());
    group->SetID(m_strGroupID);
    auto* polygon = new CKvDispPolygon(m_vecVertices);
    Style(*polygon, m_eFillColor, m_eLineType, m_eLineWidth);
    polygon->SetFill(true);
    polygon->SetDegree(CKvUtilGeo::FindAngle(ConvertXYtoMap(StartPixel()), ConvertXYtoMap(EndPixel())));
    auto* outline = new CKvDispPolyLine(m_vecVertices);
    Style(*outline, m_eLineColor, m_eLineType, m_eLineWidth);
    outline->SetDegree(CKvUtilGeo::FindAngle(m_vecVertices.front(), m_vecVertices.back()));
    group->AddPrimitive(1, outline);
    group->AddPrimitive(2, polygon);
    const bool added = _AddItem(group, layer, post, uset, culture, flag);
    if (m_pMap)
        m_pMap->CloseFiles(layer, post, uset);
    if (added) {
        UpdateItem(group);
        m_Update.m_cCode = 'f';
        group->Update(&m_Update);
        V_OnPaint(false);
    }
    m_vecVertices.clear();
}

void CKvDispCustomExt::V_DoAddNewPolygon(bool flag, KVCulture culture, E_Layer layer, int post, int uset)
{
    auto* polygon = new CKvDispPolygon(SegmentPairs(m_vecVertices));
    Style(*polygon, m_eFillColor, m_eLineType, m_eLineWidth);
    polygon->SetFill(true);
    polygon->SetDegree(CKvUtilGeo::FindAngle(ConvertXYtoMap(StartPixel()), ConvertXYtoMap(EndPixel())));
    if (_AddItem(polygon, layer, post, uset, culture, flag)) {
        UpdateItem(polygon);
        m_Update.m_cCode = 'f';
        polygon->Update(&m_Update);
        V_OnPaint(false);
    }
    ClearBuffer();
    m_bFinalizing = false;
    m_bSelectMode = true;
}
