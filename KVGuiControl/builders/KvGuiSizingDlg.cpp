// The map sizing dialog (scale lists of the two units, the fitting of an
// extent to the plotter paper, the map's size on paper, orientation, font
// and colour options) and the snap-range dialog of the quick map builder.
#include "KvGuiSizingDlg.h"

#include "kvmsgbox.h"

#include <QComboBox>
#include <QLineEdit>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace kvui;

namespace {

int s_nLastFeetScale = 0;
int s_nLastMetreScale = 0;

const char* const kFeetScales[] = {"1000", "2000", "4000", "8000", "16000", "32000", "64000"};
const char* const kMetreScales[] = {"12500", "25000", "50000", "100000", "200000", "400000", "800000"};

// "%g": six significant digits.
std::string General(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

int CKvGuiSizingDlg::S_GetLastFeetScale()
{
    return s_nLastFeetScale;
}

int CKvGuiSizingDlg::S_GetLastMetreScale()
{
    return s_nLastMetreScale;
}

const DialogResource& CKvGuiSizingDlg::Resource()
{
    static const DialogResource r{
        IDD, "Map Sizing Dialog", "MS Sans Serif", 8, 220, 196, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "Scale", 7, 4, 206, 30, 0},
            {IDC_UNIT_LEFT, Kind::Static, "1 Inch =", 14, 17, 34, 8, 0},
            {IDC_SCALE, Kind::ComboBox, "", 50, 15, 80, 80, st::DropDown | st::VScroll},
            {IDC_UNIT_RIGHT, Kind::Static, "Feet", 136, 17, 40, 8, 0},
            {IDC_STATIC, Kind::GroupBox, "Map Settings", 7, 36, 206, 34, 0},
            {IDC_STATIC, Kind::Static, "Width", 14, 50, 22, 8, 0},
            {IDC_WIDTH, Kind::Edit, "", 38, 48, 50, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Inches", 90, 50, 22, 8, 0},
            {IDC_STATIC, Kind::Static, "Height", 114, 50, 24, 8, 0},
            {IDC_HEIGHT, Kind::Edit, "", 140, 48, 44, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Inches", 186, 50, 22, 8, 0},
            {IDC_ORIENTATION, Kind::GroupBox, "Orientation", 7, 72, 206, 24, 0},
            {IDC_LANDSCAPE, Kind::RadioButton, "Landscape", 14, 82, 60, 10, st::Group},
            {IDC_PORTRAIT, Kind::RadioButton, "Portrait", 100, 82, 60, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Plotter", 7, 98, 206, 24, 0},
            {IDC_STATIC, Kind::Static, "Paper Width", 14, 108, 44, 8, 0},
            {IDC_PAPER, Kind::Edit, "", 60, 106, 40, 12, 0},
            {IDC_STATIC, Kind::Static, "Inches", 104, 108, 22, 8, 0},
            {IDC_STATIC, Kind::GroupBox, "Text", 7, 124, 100, 36, 0},
            {IDC_STROKE, Kind::RadioButton, "Stroke Font", 14, 134, 80, 10, st::Group},
            {IDC_TRUETYPE, Kind::RadioButton, "True Type Font", 14, 146, 80, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Color Option", 113, 124, 100, 36, 0},
            {IDC_COLOR, Kind::RadioButton, "Color", 120, 134, 80, 10, st::Group},
            {IDC_BW, Kind::RadioButton, "Black && White", 120, 146, 80, 10, 0},
            {IDC_GRAY, Kind::CheckBox, "Display Dark Color in Gray", 14, 164, 120, 10, 0},
            {IDC_SCALE_DRIVEN, Kind::CheckBox, "", 0, 0, 10, 10, st::Hidden},
            {IDC_SETTINGS_DRIVEN, Kind::CheckBox, "", 0, 0, 10, 10, st::Hidden},
            {IDOK, Kind::Button, "OK", 104, 178, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 163, 178, 50, 14, 0},
        }};
    return r;
}

CKvGuiSizingDlg::CKvGuiSizingDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    Connect(IDC_SCALE, Notify::Changed, [this] {
        SetScale(std::atoi(GetDlgItemText(IDC_SCALE).c_str()));
        RefreshWidthHeight();
    });
    Connect(IDC_SCALE, Notify::SelChange, [this] {
        auto* combo = Item<QComboBox>(IDC_SCALE);
        if (combo->currentIndex() >= 0)
            SetScale(combo->currentText().toInt());
        RefreshWidthHeight();
    });
    OnCommand(IDC_LANDSCAPE, [this] {
        CheckDlgButton(IDC_LANDSCAPE, true);
        CheckDlgButton(IDC_PORTRAIT, false);
        ShowSizes(true);
    });
    OnCommand(IDC_PORTRAIT, [this] {
        CheckDlgButton(IDC_PORTRAIT, true);
        CheckDlgButton(IDC_LANDSCAPE, false);
        ShowSizes(false);
    });
}

void CKvGuiSizingDlg::SetScale(int scale)
{
    m_nScale = scale;
    if (m_nUnit == 0)
        s_nLastFeetScale = scale;
    else if (m_nUnit == 1)
        s_nLastMetreScale = scale;
}

int CKvGuiSizingDlg::CalculateScaleClosed()
{
    long w = static_cast<long>(m_Bounds.m_dMaxX - m_Bounds.m_dMinX);
    long h = static_cast<long>(m_Bounds.m_dMaxY - m_Bounds.m_dMinY);
    if (m_nUnit == 1) {
        w = static_cast<long>(w * FEET_PER_METRE);
        h = static_cast<long>(h * FEET_PER_METRE);
    }
    const long f = std::min(w, h) / m_nPaperWidth;
    if (f > 0 && (m_nUnit == 0 || m_nUnit == 1)) {
        const long limits[] = {1000, 2000, 4000, 8000, 16000, 32000};
        int step = 6;
        for (int i = 0; i < 6; ++i) {
            if (f <= limits[i]) {
                step = i;
                break;
            }
        }
        m_nScale = std::atoi(m_nUnit == 0 ? kFeetScales[step] : kMetreScales[step]);
    }
    SetScale(m_nScale);
    return m_nScale;
}

double CKvGuiSizingDlg::SizeOnPaper(double extent) const
{
    double size = extent / m_nScale;
    if (m_nUnit == 1)
        size *= FEET_PER_METRE * 12.0;
    return size;
}

void CKvGuiSizingDlg::RefreshWidthHeight()
{
    const double width = SizeOnPaper(m_Bounds.m_dMaxX - m_Bounds.m_dMinX);
    const double height = SizeOnPaper(m_Bounds.m_dMaxY - m_Bounds.m_dMinY);
    Item<QLineEdit>(IDC_WIDTH)->setReadOnly(true);
    Item<QLineEdit>(IDC_HEIGHT)->setReadOnly(true);
    if (m_nScale <= 0) {
        // No scale, no size on paper: the boxes stay empty.
        SetDlgItemText(IDC_WIDTH, "");
        SetDlgItemText(IDC_HEIGHT, "");
        m_fPageWidth = m_fPageHeight = 0.0f;
        return;
    }
    SetDlgItemText(IDC_WIDTH, General(width));
    SetDlgItemText(IDC_HEIGHT, General(height));
    m_fPageWidth = static_cast<float>(width);
    m_fPageHeight = static_cast<float>(height);
}

void CKvGuiSizingDlg::ShowSizes(bool landscape)
{
    const double a = SizeOnPaper(m_Bounds.m_dMaxX - m_Bounds.m_dMinX);
    const double b = SizeOnPaper(m_Bounds.m_dMaxY - m_Bounds.m_dMinY);
    if (m_nScale <= 0) {
        SetDlgItemText(IDC_WIDTH, "");
        SetDlgItemText(IDC_HEIGHT, "");
        return;
    }
    SetDlgItemText(IDC_WIDTH, General(landscape ? std::max(a, b) : std::min(a, b)));
    SetDlgItemText(IDC_HEIGHT, General(landscape ? std::min(a, b) : std::max(a, b)));
}

void CKvGuiSizingDlg::SetOrientation()
{
    const bool portrait = m_Bounds.m_dMaxY - m_Bounds.m_dMinY > m_Bounds.m_dMaxX - m_Bounds.m_dMinX;
    CheckDlgButton(IDC_PORTRAIT, portrait);
    CheckDlgButton(IDC_LANDSCAPE, !portrait);
}

void CKvGuiSizingDlg::FillScales()
{
    auto* combo = Item<QComboBox>(IDC_SCALE);
    // Filling the list is no choice of the user's: it must not replace the
    // scale the dialog was given.
    QSignalBlocker quiet(combo);
    combo->clear();
    if (m_nUnit == 0) {
        for (const char* s : kFeetScales)
            combo->addItem(s);
    } else if (m_nUnit == 1) {
        for (const char* s : kMetreScales)
            combo->addItem(s);
        SetDlgItemText(IDC_UNIT_LEFT, "1");
        SetDlgItemText(IDC_UNIT_RIGHT, "Meters");
    }
}

void CKvGuiSizingDlg::SelectScale()
{
    if (m_nUnit != 0 && m_nUnit != 1)
        return;
    const int last = m_nUnit == 0 ? s_nLastFeetScale : s_nLastMetreScale;
    auto* combo = Item<QComboBox>(IDC_SCALE);
    const int index = combo->findText(QString::number(last));
    QSignalBlocker quiet(combo);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(QString::number(last));
}

bool CKvGuiSizingDlg::OnInitDialog()
{
    SetDlgItemText(IDC_PAPER, std::to_string(m_nPaperWidth));
    CheckDlgButton(IDC_SCALE_DRIVEN, true);
    FillScales();
    const int last = m_nUnit == 0 ? s_nLastFeetScale : s_nLastMetreScale;
    if (m_nScale == 0 || last == 0)
        CalculateScaleClosed();
    SelectScale();
    RefreshWidthHeight();
    SetOrientation();
    m_nStartScale = m_nScale;
    CheckDlgButton(IDC_TRUETYPE, true);
    CheckDlgButton(IDC_COLOR, true);
    CheckDlgButton(IDC_GRAY, true);
    if (!m_bCGM) {
        for (int id : {IDC_LANDSCAPE, IDC_PORTRAIT, IDC_ORIENTATION})
            ShowItem(id, false);
        // The buttons take the orientation's place; the lower groups go.
        const QRect landscape = GetDlgItem(IDC_LANDSCAPE)->geometry();
        QWidget* ok = GetDlgItem(IDOK);
        QWidget* cancel = GetDlgItem(IDCANCEL);
        ok->move(ok->x(), landscape.top());
        cancel->move(cancel->x(), GetDlgItem(IDC_PORTRAIT)->geometry().top());
        const int bottom = (landscape.bottom() + GetDlgItem(IDC_PAPER)->geometry().top()) / 2;
        setFixedHeight(std::max(bottom, ok->geometry().bottom() + 4));
    }
    return true;
}

void CKvGuiSizingDlg::OnOK()
{
    // A scale that is no positive number gives the map no size: refused.
    if (m_nScale <= 0) {
        KvShowMessage("Unknown map scale", "", KV_MB_OK);
        GetDlgItem(IDC_SCALE)->setFocus();
        return;
    }
    m_bLandscape = IsDlgButtonChecked(IDC_LANDSCAPE);
    m_bTrueType = IsDlgButtonChecked(IDC_TRUETYPE);
    m_bColor = IsDlgButtonChecked(IDC_COLOR);
    m_bDarkInGray = IsDlgButtonChecked(IDC_GRAY);
    EndDialog(IDOK);
}

void CKvGuiSizingDlg::OnCancel()
{
    m_nScale = m_nStartScale;
    EndDialog(IDCANCEL);
}

const DialogResource& CKvGuiSnapRangeDlg::Resource()
{
    static const DialogResource r{
        IDD, "Map Bounds", "MS Sans Serif", 8, 160, 52, st::ModalFrame | st::SysMenu,
        {
            {IDC_RANGE, Kind::ComboBox, "", 7, 10, 90, 80, st::DropDown | st::VScroll},
            {IDOK, Kind::Button, "OK", 103, 8, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 103, 28, 50, 14, 0},
        }};
    return r;
}

CKvGuiSnapRangeDlg::CKvGuiSnapRangeDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

bool CKvGuiSnapRangeDlg::OnInitDialog()
{
    auto* combo = Item<QComboBox>(IDC_RANGE);
    for (const char* s : {"0", "100", "500", "1000", "10000", "20000"})
        combo->addItem(s);
    const QString range = QString::number(m_nSnapRange);
    int found = -1;
    for (int i = 1; i < combo->count() && found < 0; ++i)
        if (combo->itemText(i).startsWith(range))
            found = i;
    if (found < 0 && combo->itemText(0).startsWith(range))
        found = 0;
    if (found >= 0)
        combo->setCurrentIndex(found);
    combo->setEditText(range);
    combo->setFocus();
    return true;
}

void CKvGuiSnapRangeDlg::OnOK()
{
    const std::string text = GetDlgItemText(IDC_RANGE);
    for (unsigned char c : text) {
        if (std::isalpha(c)) {
            KvShowMessage("Error! Please enter a number.", "", KV_MB_OK);
            return;
        }
    }
    m_nSnapRange = std::atoi(text.c_str());
    EndDialog(IDOK);
}
