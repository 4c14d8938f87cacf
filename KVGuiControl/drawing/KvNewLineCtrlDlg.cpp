// The line and polygon attribute dialog of the map editor.
#include "KvNewLineCtrlDlg.h"

#include "KvAttributePickers_p.h"
#include "KvGuiVerticeBuilder.h"
#include "KvNumberText_p.h"

using namespace kvui;

const DialogResource& CKvNewLineCtrlDlg::Resource()
{
    static const DialogResource r{
        IDD, "Polyline Dialog", "MS Sans Serif", 8, 220, 150, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "Line Attribute", 6, 4, 208, 60, 0},
            {IDC_STATIC, Kind::Static, "Weight:", 14, 20, 34, 10, 0},
            {IDC_WEIGHT, Kind::Custom, "WIDTHBTN", 50, 18, 50, 14, 0},
            {IDC_STATIC, Kind::Static, "Type:", 112, 20, 30, 10, 0},
            {IDC_TYPE, Kind::Custom, "LINEBTN", 146, 18, 60, 14, 0},
            {IDC_STATIC, Kind::Static, "Color:", 14, 42, 34, 10, 0},
            {IDC_LINE_COLOR, Kind::Custom, "FULCLRBTN", 50, 40, 50, 14, 0},
            {IDC_STATIC, Kind::GroupBox, "Vertices Attribute", 6, 68, 208, 54, 0},
            {IDC_CLOSE_VERTICES, Kind::CheckBox, "Close Vertices", 14, 82, 70, 10, 0},
            {IDC_FILL, Kind::CheckBox, "Fill", 90, 82, 40, 10, st::Disabled},
            {IDC_FILL_COLOR, Kind::Custom, "FULCLRBTN", 146, 80, 60, 14, st::Disabled},
            {IDC_NEW_VERTICES, Kind::Button, "New Vertices...", 14, 100, 70, 14, 0},
            {IDC_RUBBER_BAND, Kind::CheckBox, "", 146, 102, 60, 10, st::Hidden},
            {IDOK, Kind::Button, "OK", 50, 128, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 120, 128, 50, 14, 0},
        }};
    return r;
}

CKvNewLineCtrlDlg::CKvNewLineCtrlDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pWeightButton(new kvgui::NumberPicker(WEIGHT_COUNT))
    , m_pLineColorButton(new kvgui::ColorPicker)
    , m_pTypeButton(new kvgui::NumberPicker(TYPE_COUNT))
    , m_pFillColorButton(new kvgui::ColorPicker)
{
    Place(IDC_WEIGHT, m_pWeightButton);
    Place(IDC_TYPE, m_pTypeButton);
    Place(IDC_LINE_COLOR, m_pLineColorButton);
    Place(IDC_FILL_COLOR, m_pFillColorButton);
    OnCommand(IDC_CLOSE_VERTICES, [this] { OnCloseVertices(); });
    OnCommand(IDC_FILL, [this] { OnFill(); });
    OnCommand(IDC_RUBBER_BAND, [this] { OnRubberBand(); });
    OnCommand(IDC_NEW_VERTICES, [this] { OnNewVertices(); });
}

CKvNewLineCtrlDlg::~CKvNewLineCtrlDlg() = default;

void CKvNewLineCtrlDlg::SetUserInputPts(std::vector<CKvDispPoint> points)
{
    m_vecVertices.clear();
    for (const CKvDispPoint& p : points)
        m_vecVertices.push_back(kvgui::FormatFixed(p.GetX(), 6) + " , " + kvgui::FormatFixed(p.GetY(), 6));
    m_vecNewVertices = m_vecVertices;
}

int CKvNewLineCtrlDlg::GetUserInputPts(std::vector<CKvDispPoint>& points, bool replace) const
{
    if (replace && !m_vecVertices.empty())
        points.clear();
    double x = 0.0, y = 0.0;
    for (const std::string& line : m_vecVertices) {
        double nx = x, ny = y;
        size_t pos = 0;
        char separator = 0;
        bool read = false;
        if (line.find(',', 1) != std::string::npos)
            read = kvgui::ScanNumber(line, pos, nx) && kvgui::ScanChar(line, pos, separator) &&
                   kvgui::ScanNumber(line, pos, ny);
        else
            read = kvgui::ScanNumber(line, pos, nx) && kvgui::ScanNumber(line, pos, ny);
        if (read) {
            x = nx;
            y = ny;
        }
        points.push_back(CKvDispPoint(x, y, 0.0, true));
    }
    return static_cast<int>(m_vecVertices.size());
}

bool CKvNewLineCtrlDlg::OnInitDialog()
{
    m_pLineColorButton->SetColor(m_eLineColor);
    m_pFillColorButton->SetColor(m_eFillColor);
    m_pWeightButton->SetValue(m_ucWidth);
    m_pTypeButton->SetValue(m_ucType);

    EnableItem(IDC_CLOSE_VERTICES, !m_Option.m_bModify);
    EnableItem(IDC_FILL, false);
    EnableItem(IDC_FILL_COLOR, false);
    EnableItem(IDC_NEW_VERTICES, m_Option.m_bRubberBand);
    SetDlgItemText(IDC_RUBBER_BAND, "Rubber Band");
    CheckDlgButton(IDC_RUBBER_BAND, m_Option.m_bRubberBand);
    EnableItem(IDC_RUBBER_BAND, m_Option.m_bRubberBand);
    m_nChanged = m_Option.m_bModify ? 1 : 0;
    if (m_Option.m_bModify) {
        SetDlgItemText(IDC_NEW_VERTICES, "Modify Vertices");
        CheckDlgButton(IDC_CLOSE_VERTICES, m_Option.m_bPolygon);
        EnableItem(IDC_CLOSE_VERTICES, true);
        CheckDlgButton(IDC_FILL, m_Option.m_bFilled);
        EnableItem(IDC_FILL, m_Option.m_bPolygon);
        EnableItem(IDC_FILL_COLOR, m_Option.m_bFilled);
        m_Option.m_bModify = 0;
        EnableItem(IDC_RUBBER_BAND, false);
    }
    return true;
}

void CKvNewLineCtrlDlg::OnCloseVertices()
{
    const bool closed = IsDlgButtonChecked(IDC_CLOSE_VERTICES);
    if (!closed)
        CheckDlgButton(IDC_FILL, false);
    EnableItem(IDC_FILL, closed);
    OnFill();
}

void CKvNewLineCtrlDlg::OnFill()
{
    EnableItem(IDC_FILL_COLOR, IsDlgButtonChecked(IDC_FILL));
}

void CKvNewLineCtrlDlg::OnRubberBand()
{
    m_Option.m_bRubberBand = IsDlgButtonChecked(IDC_RUBBER_BAND);
}

void CKvNewLineCtrlDlg::OnNewVertices()
{
    CKvGuiVerticeBuilder builder(this);
    if (m_nChanged) {
        builder.SetModifyMode(true);
        builder.SetVertices(m_vecNewVertices);
        m_Option.m_bModify = 0;
    } else {
        builder.SetModifyMode(false);
    }
    builder.SetProjection(m_Option.m_nProjection);
    builder.SetImperialUnit(m_Option.m_bFeet);
    if (builder.DoModal() != IDOK)
        return;
    // Entry turns to the keyboard only when the builder was accepted, not
    // before it runs: a builder left with Exit keeps the mouse entry, where
    // the editor would otherwise make an empty polyline at once.
    if (!m_nChanged) {
        m_Option.m_bByKeyboard = 1;
        m_Option.m_bByMouse = 0;
    }
    m_Option.m_bModify = builder.GetModifyMode();
    m_Option.m_bNewVertices = builder.GetModifyVertices();
    if (builder.GetModifyVertices()) {
        m_vecNewVertices.clear();
        builder.GetVertices(m_vecNewVertices);
    }
}

void CKvNewLineCtrlDlg::OnOK()
{
    m_nChanged = 0;
    m_Option.m_bModify = 0;
    const bool fill = IsDlgButtonChecked(IDC_FILL);
    const bool closed = IsDlgButtonChecked(IDC_CLOSE_VERTICES);
    if (fill != static_cast<bool>(m_Option.m_bFilled) || closed != static_cast<bool>(m_Option.m_bPolygon) ||
        m_pLineColorButton->GetColor() != m_eLineColor || m_pFillColorButton->GetColor() != m_eFillColor ||
        m_pWeightButton->GetValue() != m_ucWidth || m_pTypeButton->GetValue() != m_ucType) {
        m_Option.m_bModify = 1;
        m_nChanged = 1;
        m_eLineColor = m_pLineColorButton->GetColor();
        m_eFillColor = m_pFillColorButton->GetColor();
        m_ucWidth = static_cast<unsigned char>(m_pWeightButton->GetValue());
        m_ucType = static_cast<unsigned char>(m_pTypeButton->GetValue());
        m_Option.m_bPolygon = closed;
        m_Option.m_bFilled = fill;
    }
    if (m_Option.m_bNewVertices) {
        m_Option.m_bModify = 1;
        m_nChanged = 1;
        m_vecVertices = m_vecNewVertices;
        m_vecNewVertices.clear();
    }
    EndDialog(IDOK);
}

void CKvNewLineCtrlDlg::Create(QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags());
    setModal(false);
}

void CKvNewLineCtrlDlg::MoveTo(QPoint topLeft)
{
    move(topLeft);
    show();
}

void CKvNewLineCtrlDlg::Done()
{
    hide();
}

void CKvNewLineCtrlDlg::SetWaitMode(bool wait)
{
    m_Option.m_bWaitMode = wait;
    EnableItem(IDOK, wait);
}

void CKvNewLineCtrlDlg::OnCancel()
{
    m_nChanged = 0;
    m_Option.m_bModify = 0;
    EndDialog(IDCANCEL);
}
