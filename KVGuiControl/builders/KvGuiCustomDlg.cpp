// The custom map builder: its four input states (origin as X/Y or as
// latitude/longitude, the second corner as a corner or as width and
// height), the predefined sizes, projection, units, the scale and OK.
#include "KvGuiCustomDlg.h"

#include "InputValidationEdit.h"
#include "KvGuiProjCtrl.h"
#include "KvGuiSizingDlg.h"
#include "KvSettingsManager.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"
#include "kvmsgbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <ctime>
#include <functional>
#include <cstdio>
#include <sstream>

using namespace kvui;

namespace {

// Degree, minute and second edits: origin latitude, origin longitude, upper
// latitude, upper longitude.
const int kOriginLat[3] = {1247, 1248, 1249};
const int kOriginLon[3] = {1241, 1242, 1243};
const int kUpperLat[3] = {1226, 1231, 1232};
const int kUpperLon[3] = {1244, 1245, 1246};
// Labels shown with each latitude/longitude group.
const int kOriginLabels[] = {1311, 1313, 1302, 1303, 1304, 1305, 1306, 1307};
const int kUpperLabels[] = {1312, 1314, 1308, 1309, 1310, 1299, 1300, 1301};
const int kXYLabels[] = {1295, 1296, 1298, 1297};

// A drop-down list that tells its dialog before the list opens.
class DropDownCombo : public QComboBox
{
public:
    explicit DropDownCombo(std::function<void()> beforeOpen) : m_beforeOpen(std::move(beforeOpen)) {}
    void showPopup() override
    {
        m_beforeOpen();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_beforeOpen;
};

std::string Fixed2(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string Stream(double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

void AddDms(std::vector<Control>& c, const int ids[3], int x, int y, int labels[3])
{
    for (int k = 0; k < 3; ++k) {
        c.push_back({ids[k], Kind::Edit, "", x + k * 40, y, 28, 12, k == 1 ? st::Number : 0});
        c.push_back({labels[k], Kind::Static, k == 0 ? "D" : k == 1 ? "M" : "S", x + 30 + k * 40, y + 2, 8, 8, 0});
    }
}

} // namespace

const DialogResource& CKvGuiCustomDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Custom Map Builder Dialog", "MS Sans Serif", 8, 330, 250, st::ModalFrame | st::SysMenu, {}};
        auto& c = d.controls;
        c = {
            {IDC_STATIC, Kind::Static, "Map Name", 10, 9, 40, 8, 0},
            {IDC_NAME, Kind::Edit, "", 54, 7, 150, 12, st::AutoHScroll},
            {IDC_STATIC, Kind::GroupBox, "Map Units", 10, 24, 100, 24, 0},
            {IDC_FEET, Kind::RadioButton, "Feet", 16, 34, 40, 10, st::Group},
            {IDC_METERS, Kind::RadioButton, "Meters", 60, 34, 44, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Map Bounds Type", 116, 24, 204, 24, 0},
            {IDC_XY_BOUND, Kind::RadioButton, "X/Y Bounded", 122, 34, 70, 10, st::Group},
            {IDC_LL_BOUND, Kind::RadioButton, "Lat/Lon Bounded", 200, 34, 80, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Origin Definition", 10, 52, 310, 24, 0},
            {IDC_ORIGIN_XY, Kind::RadioButton, "Origin as X/Y", 16, 62, 70, 10, st::Group},
            {IDC_ORIGIN_LL, Kind::RadioButton, "Origin as Lat/Lon", 90, 62, 80, 10, 0},
            {IDC_WIDTH_HEIGHT, Kind::RadioButton, "Width and Height", 176, 62, 70, 10, st::Group},
            {IDC_CORNER, Kind::RadioButton, "Upper Right Corner", 248, 62, 70, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Origin (Lower Left Corner)", 10, 80, 310, 52, 0},
            {1311, Kind::Static, "Latitude Coordinates", 16, 94, 76, 8, 0},
            {1313, Kind::Static, "Longitude Coordinates", 16, 110, 76, 8, 0},
            {1295, Kind::Static, "X Coordinates", 16, 94, 50, 8, 0},
            {IDC_XMIN, Kind::Edit, "", 70, 92, 80, 12, 0},
            {1296, Kind::Static, "Y Coordinates", 160, 94, 50, 8, 0},
            {IDC_YMIN, Kind::Edit, "", 214, 92, 80, 12, 0},
            {IDC_OPPOSITE, Kind::GroupBox, "Opposite (Upper Right Corner)", 10, 136, 310, 52, 0},
            {IDC_ORIGIN_PLUS1, Kind::Static, "Origin +", 16, 146, 30, 8, 0},
            {1312, Kind::Static, "Latitude Coordinates", 16, 150, 76, 8, 0},
            {1314, Kind::Static, "Longitude Coordinates", 16, 166, 76, 8, 0},
            {1298, Kind::Static, "X Coordinates", 16, 150, 50, 8, 0},
            {IDC_XMAX, Kind::Edit, "", 70, 148, 80, 12, 0},
            {1297, Kind::Static, "Y Coordinates", 160, 150, 50, 8, 0},
            {IDC_YMAX, Kind::Edit, "", 214, 148, 80, 12, 0},
            {IDC_ORIGIN_PLUS2, Kind::Static, "Origin +", 16, 176, 30, 8, 0},
            {IDC_SIZES_LABEL, Kind::Static, "Predefined sizes", 10, 194, 60, 8, st::Hidden},
            {IDC_SIZES, Kind::ComboBox, "", 74, 192, 80, 80, st::DropList | st::Hidden},
            {IDC_STATIC, Kind::Static, "Primary Projection", 10, 212, 64, 8, 0},
            {IDC_PROJECTION, Kind::ComboBox, "", 74, 210, 150, 100, st::DropList | st::VScroll},
            {IDC_SECONDARY, Kind::ComboBox, "", 74, 226, 150, 100, st::DropList | st::Hidden},
            {IDC_SIZING, Kind::RadioButton, "Sizing Options...", 230, 192, 90, 14, st::Group},
            {IDOK, Kind::Button, "OK", 210, 230, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 270, 230, 50, 14, 0},
        };
        int labels1[3] = {1302, 1303, 1304}, labels2[3] = {1305, 1306, 1307};
        int labels3[3] = {1308, 1309, 1310}, labels4[3] = {1299, 1300, 1301};
        AddDms(c, kOriginLat, 96, 92, labels1);
        AddDms(c, kOriginLon, 96, 108, labels2);
        AddDms(c, kUpperLat, 96, 148, labels3);
        AddDms(c, kUpperLon, 96, 164, labels4);
        return d;
    }();
    return r;
}

CKvGuiCustomDlg::CKvGuiCustomDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    for (int id : {kOriginLat[0], kOriginLon[0], kUpperLat[0], kUpperLon[0], int(IDC_XMIN), int(IDC_YMIN),
                   int(IDC_XMAX), int(IDC_YMAX)})
        Place(id, new CInputValidationEdit());
    OnCommand(IDC_WIDTH_HEIGHT, [this] { OnWidthHeightRadio(); });
    OnCommand(IDC_CORNER, [this] { OnOppcorRadio(); });
    OnCommand(IDC_LL_BOUND, [this] { OnLlboundRadio(); });
    OnCommand(IDC_XY_BOUND, [this] { OnXyboundRadio(); });
    OnCommand(IDC_ORIGIN_XY, [this] { OnOrignXy(); });
    OnCommand(IDC_ORIGIN_LL, [this] { OnLatLonOrig(); });
    Connect(IDC_SIZES, Notify::SelChange, [this] { OnSelchangeComboLatLon(); });
    OnCommand(IDC_SIZING, [this] { OnScaleRadio(); });
    Place(IDC_PROJECTION, new DropDownCombo([this] { OnDropdownPrimprojCombo(); }));
    Connect(IDC_PROJECTION, Notify::SelChange, [this] { OnSelchangePrimprojCombo(); });
    OnCommand(IDC_FEET, [this] { OnRadioUnit(); });
    OnCommand(IDC_METERS, [this] { OnRadioUnit(); });
}

CKvGuiCustomDlg::~CKvGuiCustomDlg()
{
    delete m_pProjCtrl;
}

bool CKvGuiCustomDlg::OnInitDialog()
{
    CheckDlgButton(IDC_SIZING, true);
    CheckDlgButton(IDC_FEET, true);
    auto* sizes = Item<QComboBox>(IDC_SIZES);
    for (const char* s : {"7.5 Minutes", "15  Minutes", "30  Minutes", "1   Degree", "2   Degrees", "User Defined"})
        sizes->addItem(s);
    m_pProjCtrl = new CKvGuiProjCtrl();
    m_pProjCtrl->Initialize(this, IDC_PROJECTION, m_nProjection, m_Bounds.GetProjZoneCode(), m_Bounds.GetRectSpec(),
                            m_Bounds.GetRectifyingLat(), m_Bounds.GetRectifyingLon());
    m_pProjCtrl->IsXYBounded(IsDlgButtonChecked(IDC_ORIGIN_XY));
    CheckDlgButton(IDC_XY_BOUND, true);
    ShowLatLon(false, false);
    ShowLatLonValues();
    CheckDlgButton(IDC_ORIGIN_XY, true);
    CheckDlgButton(IDC_CORNER, true);
    m_bWidthHeight = false;
    ShowRightCorner();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y%b%d_%HH%MM%SS", &local);
    std::string name = text;
    for (char& ch : name)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    m_strMapName = name;
    SetDlgItemText(IDC_NAME, name);
    return true;
}

void CKvGuiCustomDlg::ShowXY(bool show)
{
    for (int id : {IDC_XMIN, IDC_YMIN, IDC_XMAX, IDC_YMAX})
        ShowItem(id, show);
    for (int id : kXYLabels)
        ShowItem(id, show);
    if (!show)
        return;
    SetDlgItemText(IDC_XMIN, Fixed2(m_Bounds.GetXMin()));
    SetDlgItemText(IDC_YMIN, Fixed2(m_Bounds.GetYMin()));
    const bool extent = IsDlgButtonChecked(IDC_WIDTH_HEIGHT);
    SetDlgItemText(IDC_XMAX, Fixed2(extent ? m_Bounds.GetXMax() - m_Bounds.GetXMin() : m_Bounds.GetXMax()));
    SetDlgItemText(IDC_YMAX, Fixed2(extent ? m_Bounds.GetYMax() - m_Bounds.GetYMin() : m_Bounds.GetYMax()));
}

void CKvGuiCustomDlg::ShowCorner(const int* lat, const int* lon, const int (&labels)[8], bool show,
                                 const std::string* text)
{
    for (int k = 0; k < 3; ++k) {
        ShowItem(lat[k], show);
        ShowItem(lon[k], show);
    }
    for (int id : labels)
        ShowItem(id, show);
    if (!text)
        return;
    for (int k = 0; k < 3; ++k) {
        SetDlgItemText(lat[k], text[k]);
        SetDlgItemText(lon[k], text[3 + k]);
    }
}

void CKvGuiCustomDlg::ShowLowerLeft(bool show, bool fill)
{
    std::string t[6];
    if (fill)
        m_Bounds.GetMinLL(t[0], t[1], t[2], t[3], t[4], t[5]);
    ShowCorner(kOriginLat, kOriginLon, kOriginLabels, show, fill ? t : nullptr);
}

void CKvGuiCustomDlg::ShowUpperRight(bool show, bool fill)
{
    std::string t[6];
    if (fill && IsDlgButtonChecked(IDC_WIDTH_HEIGHT))
        m_Bounds.GetWidthHeightLL(t[0], t[1], t[2], t[3], t[4], t[5]);
    else if (fill)
        m_Bounds.GetMaxLL(t[0], t[1], t[2], t[3], t[4], t[5]);
    ShowCorner(kUpperLat, kUpperLon, kUpperLabels, show, fill ? t : nullptr);
}

void CKvGuiCustomDlg::ShowLatLon(bool show, bool fill)
{
    ShowLowerLeft(show, fill);
    ShowUpperRight(show, fill);
}

void CKvGuiCustomDlg::ShowXYValues()
{
    for (int id : {IDC_XMIN, IDC_YMIN, IDC_XMAX, IDC_YMAX})
        SetDlgItemText(id, "");
}

void CKvGuiCustomDlg::ShowLatLonValues()
{
    for (const int* group : {kOriginLat, kOriginLon, kUpperLat, kUpperLon})
        for (int k = 0; k < 3; ++k)
            SetDlgItemText(group[k], "");
}

void CKvGuiCustomDlg::ShowWidthHeight()
{
    const bool combo = !IsDlgButtonChecked(IDC_ORIGIN_XY);
    ShowItem(IDC_SIZES, combo);
    ShowItem(IDC_SIZES_LABEL, combo);
    ShowItem(IDC_ORIGIN_PLUS1, true);
    ShowItem(IDC_ORIGIN_PLUS2, true);
    if (auto* group = Item<QGroupBox>(IDC_OPPOSITE))
        group->setTitle("Height/Width");
}

void CKvGuiCustomDlg::ShowRightCorner()
{
    for (int id : {IDC_SIZES, IDC_SIZES_LABEL, IDC_ORIGIN_PLUS1, IDC_ORIGIN_PLUS2})
        ShowItem(id, false);
    if (auto* group = Item<QGroupBox>(IDC_OPPOSITE))
        group->setTitle("Opposite (Upper Right Corner)");
}

bool CKvGuiCustomDlg::ReadGroup(int latFirst, int lonFirst, std::string texts[6])
{
    const int* lat = latFirst == kOriginLat[0] ? kOriginLat : kUpperLat;
    const int* lon = lonFirst == kOriginLon[0] ? kOriginLon : kUpperLon;
    if (GetDlgItemText(lat[0]).empty() || GetDlgItemText(lon[0]).empty())
        return false;
    for (const int* group : {lat, lon})
        for (int k = 1; k < 3; ++k)
            if (GetDlgItemText(group[k]).empty())
                SetDlgItemText(group[k], "0");
    for (int k = 0; k < 3; ++k) {
        texts[k] = GetDlgItemText(lat[k]);
        texts[3 + k] = GetDlgItemText(lon[k]);
    }
    return true;
}

void CKvGuiCustomDlg::UpdateLL()
{
    std::string t[6];
    if (ReadGroup(kOriginLat[0], kOriginLon[0], t))
        m_Bounds.SetMinLL(t[0], t[1], t[2], t[3], t[4], t[5]);
}

void CKvGuiCustomDlg::UpdateUR()
{
    std::string t[6];
    if (ReadGroup(kUpperLat[0], kUpperLon[0], t))
        m_Bounds.SetMaxLL(t[0], t[1], t[2], t[3], t[4], t[5]);
}

void CKvGuiCustomDlg::UpdateLLMax()
{
    std::string t[6];
    if (ReadGroup(kUpperLat[0], kUpperLon[0], t))
        m_Bounds.UpdateLLMax(t[0], t[1], t[2], t[3], t[4], t[5]);
}

void CKvGuiCustomDlg::OnChangeYminEdit()
{
    const std::string x = GetDlgItemText(IDC_XMIN), y = GetDlgItemText(IDC_YMIN);
    if (x.empty() || y.empty())
        return;
    m_Bounds.SetXMin(std::atof(x.c_str()));
    m_Bounds.SetYMin(std::atof(y.c_str()));
}

void CKvGuiCustomDlg::OnChangeXminEdit3()
{
    const std::string x = GetDlgItemText(IDC_XMAX), y = GetDlgItemText(IDC_YMAX);
    if (x.empty() || y.empty())
        return;
    if (IsDlgButtonChecked(IDC_CORNER)) {
        m_Bounds.SetXMax(std::atof(x.c_str()));
        m_Bounds.SetYMax(std::atof(y.c_str()));
    } else {
        m_Bounds.UpdateXYMax(x, y);
    }
}

bool CKvGuiCustomDlg::IsValidXY() const
{
    for (int id : {IDC_XMIN, IDC_YMIN, IDC_XMAX, IDC_YMAX})
        if (GetDlgItemText(id).empty())
            return false;
    return true;
}

bool CKvGuiCustomDlg::IsValidLatLon() const
{
    for (int id : {kOriginLat[0], kOriginLon[0], kUpperLat[0], kUpperLon[0]}) {
        const std::string text = GetDlgItemText(id);
        if (text.empty() || text == "+" || text == "-" || text == ".")
            return false;
    }
    return true;
}

void CKvGuiCustomDlg::OnOrignXy()
{
    if (IsValidLatLon()) {
        UpdateLL();
        if (m_bWidthHeight)
            UpdateLLMax();
        else
            UpdateUR();
        ShowLatLon(false, false);
        m_Bounds.PopulateXY();
        ShowXY(true);
    } else {
        ShowLatLon(false, false);
        ShowLatLonValues();
        ShowXY(true);
        ShowXYValues();
    }
    IsDlgButtonChecked(IDC_WIDTH_HEIGHT) ? ShowWidthHeight() : ShowRightCorner();
}

void CKvGuiCustomDlg::OnLatLonOrig()
{
    OnChangeYminEdit();
    OnChangeXminEdit3();
    if (IsValidXY()) {
        ShowXY(false);
        m_Bounds.PopulateLL();
        ShowLatLon(true, true);
    } else {
        ShowXY(false);
        ShowXYValues();
        ShowLatLon(true, false);
        ShowLatLonValues();
    }
    IsDlgButtonChecked(IDC_WIDTH_HEIGHT) ? ShowWidthHeight() : ShowRightCorner();
}

void CKvGuiCustomDlg::OnXyboundRadio()
{
    const bool wasLatLon = IsDlgButtonChecked(IDC_ORIGIN_LL);
    CheckDlgButton(IDC_ORIGIN_LL, false);
    CheckDlgButton(IDC_ORIGIN_XY, true);
    m_Bounds.SetXYBounded(true);
    if (wasLatLon)
        OnOrignXy();
}

void CKvGuiCustomDlg::OnLlboundRadio()
{
    const bool wasLatLon = IsDlgButtonChecked(IDC_ORIGIN_LL);
    CheckDlgButton(IDC_ORIGIN_LL, true);
    CheckDlgButton(IDC_ORIGIN_XY, false);
    m_Bounds.SetXYBounded(false);
    if (!wasLatLon)
        OnLatLonOrig();
}

void CKvGuiCustomDlg::OnWidthHeightRadio()
{
    const bool originXY = IsDlgButtonChecked(IDC_ORIGIN_XY);
    const bool validLL = IsValidLatLon();
    const bool validXY = IsValidXY();
    if (m_bWidthHeight)
        return;
    m_bWidthHeight = true;
    CheckDlgButton(IDC_WIDTH_HEIGHT, true);
    CheckDlgButton(IDC_CORNER, false);
    const double x0 = std::atof(GetDlgItemText(IDC_XMIN).c_str()), y0 = std::atof(GetDlgItemText(IDC_YMIN).c_str());
    const double x1 = std::atof(GetDlgItemText(IDC_XMAX).c_str()), y1 = std::atof(GetDlgItemText(IDC_YMAX).c_str());
    SetDlgItemText(IDC_XMAX, Stream(x1 - x0));
    SetDlgItemText(IDC_YMAX, Stream(y1 - y0));
    if (originXY) {
        OnChangeYminEdit();
        OnChangeXminEdit3();
        ShowLatLon(false, false);
        m_Bounds.PopulateLL();
        ShowXY(true);
        if (!validXY)
            ShowXYValues();
        ShowWidthHeight();
    } else {
        UpdateLL();
        UpdateUR();
        m_Bounds.PopulateXY();
        ShowWidthHeight();
        ShowLatLon(true, validLL);
    }
}

void CKvGuiCustomDlg::OnOppcorRadio()
{
    if (!m_bWidthHeight)
        return;
    m_bWidthHeight = false;
    CheckDlgButton(IDC_CORNER, true);
    CheckDlgButton(IDC_WIDTH_HEIGHT, false);
    if (IsDlgButtonChecked(IDC_ORIGIN_XY)) {
        OnChangeYminEdit();
        ShowRightCorner();
        const std::string w = GetDlgItemText(IDC_XMAX), h = GetDlgItemText(IDC_YMAX);
        if (!w.empty() && !h.empty()) {
            m_Bounds.UpdateXYMax(w, h);
            ShowXY(false);
            m_Bounds.PopulateLL();
            ShowLatLon(false, false);
            ShowXY(true);
        }
    } else {
        const bool valid = IsValidLatLon();
        UpdateLL();
        UpdateLLMax();
        m_Bounds.PopulateXY();
        ShowRightCorner();
        ShowLatLon(true, valid);
    }
}

void CKvGuiCustomDlg::OnSelchangeComboLatLon()
{
    for (const int* group : {kUpperLat, kUpperLon})
        for (int k = 0; k < 3; ++k)
            SetDlgItemText(group[k], "0");
    const int index = Item<QComboBox>(IDC_SIZES)->currentIndex();
    const struct { int unit; const char* value; const char* seconds; } sizes[] = {
        {1, "7", "30"}, {1, "15", nullptr}, {1, "30", nullptr}, {0, "1", nullptr}, {0, "2", nullptr}};
    if (index < 0 || index > 4)
        return;
    const auto& s = sizes[index];
    for (const int* group : {kUpperLat, kUpperLon}) {
        SetDlgItemText(group[s.unit], s.value);
        if (s.seconds)
            SetDlgItemText(group[2], s.seconds);
    }
    UpdateLL();
    m_Bounds.PopulateXY();
    ShowXY(false);
    UpdateLLMax();
    ShowLatLon(true, false);
}

void CKvGuiCustomDlg::OnSelchangePrimprojCombo()
{
    m_nProjection = m_pProjCtrl->GetProjection();
    m_Bounds.SetProjZoneCode(m_pProjCtrl->m_nUTMZone);
    m_Bounds.SetRectSpec(m_pProjCtrl->m_bRectSpec);
    m_Bounds.SetRectifyingLat(m_pProjCtrl->m_dRectSpecLat);
    m_Bounds.SetRectifyingLon(m_pProjCtrl->m_dRectSpecLon);
    if (!m_Bounds.GetRectSpec()) {
        UpdateBoundsScale();
        m_Bounds.SetRectifyingLat((m_Bounds.GetLatMax() + m_Bounds.GetLatMin()) * 0.5);
        m_Bounds.SetRectifyingLon((m_Bounds.GetLonMax() + m_Bounds.GetLonMin()) * 0.5);
    }
    CKvUtilLLdrv::SetRectLat(m_Bounds.GetRectifyingLat());
    CKvUtilLLdrv::SetRectLon(m_Bounds.GetRectifyingLon());
    m_Bounds.SetPrimeProj(m_nProjection);
}

void CKvGuiCustomDlg::OnDropdownPrimprojCombo()
{
    auto* combo = Item<QComboBox>(IDC_PROJECTION);
    if (!combo || combo->count() <= CKvGuiProjCtrl::EXTRA_INDEX)
        return;
    // The list opens without the extra entry of another code; the box keeps
    // showing its text until the user chooses.
    const bool extraShown = combo->currentIndex() == CKvGuiProjCtrl::EXTRA_INDEX;
    const QString text = combo->currentText();
    combo->removeItem(CKvGuiProjCtrl::EXTRA_INDEX);
    if (extraShown) {
        combo->setPlaceholderText(text);
        combo->setCurrentIndex(-1);
    }
}

void CKvGuiCustomDlg::OnRadioUnit()
{
    m_Bounds.SetFeet(IsDlgButtonChecked(IDC_FEET));
    const bool originXY = IsDlgButtonChecked(IDC_ORIGIN_XY);
    if (originXY)
        OnOrignXy();
    else if (!IsDlgButtonChecked(IDC_XY_BOUND))
        OnLatLonOrig();
}

bool CKvGuiCustomDlg::UpdateBoundsScale()
{
    const CKvMapBounds before = m_Bounds;
    if (IsDlgButtonChecked(IDC_ORIGIN_XY)) {
        if (!IsValidXY()) {
            KvShowMessage("Invalid values", "", KV_MB_OK);
            return false;
        }
        OnChangeYminEdit();
        OnChangeXminEdit3();
        m_Bounds.PopulateLL();
    } else {
        if (!IsValidLatLon()) {
            KvShowMessage("Invalid values", "", KV_MB_OK);
            return false;
        }
        UpdateLL();
        if (IsDlgButtonChecked(IDC_WIDTH_HEIGHT))
            UpdateLLMax();
        else
            UpdateUR();
        m_Bounds.PopulateXY();
    }
    // The upper-right corner must lie above and right of the origin, and
    // both corners on the globe; otherwise the bounds stay as they were.
    const bool ordered = m_Bounds.GetXMax() > m_Bounds.GetXMin() && m_Bounds.GetYMax() > m_Bounds.GetYMin() &&
                         m_Bounds.GetLatMax() > m_Bounds.GetLatMin() && m_Bounds.GetLonMax() > m_Bounds.GetLonMin();
    const bool onGlobe = m_Bounds.GetLatMin() >= -90.0 && m_Bounds.GetLatMax() <= 90.0 &&
                         m_Bounds.GetLonMin() >= -180.0 && m_Bounds.GetLonMax() <= 180.0;
    if (!ordered || !onGlobe) {
        m_Bounds = before;
        KvShowMessage("Invalid values", "", KV_MB_OK);
        return false;
    }
    if (m_bScaleChosen)
        return true;
    CKvGuiSizingDlg sizing;
    CMinMax2Dd_t extent;
    extent.m_dMinX = m_Bounds.GetXMin();
    extent.m_dMaxX = m_Bounds.GetXMax();
    extent.m_dMinY = m_Bounds.GetYMin();
    extent.m_dMaxY = m_Bounds.GetYMax();
    sizing.SetBounds(extent);
    sizing.SetUnit(m_Bounds.GetFeet() ? 0 : 1);
    m_nScale = sizing.CalculateScaleClosed();
    m_Bounds.SetScale(m_nScale);
    return true;
}

void CKvGuiCustomDlg::OnScaleRadio()
{
    m_bScaleChosen = true;
    if (!UpdateBoundsScale()) {
        m_bScaleChosen = false;
        return;
    }
    CKvGuiSizingDlg sizing(this);
    CMinMax2Dd_t extent;
    extent.m_dMinX = m_Bounds.GetXMin();
    extent.m_dMaxX = m_Bounds.GetXMax();
    extent.m_dMinY = m_Bounds.GetYMin();
    extent.m_dMaxY = m_Bounds.GetYMax();
    sizing.SetBounds(extent);
    sizing.SetUnit(IsDlgButtonChecked(IDC_FEET) ? 0 : 1);
    sizing.SetScale(m_nScale);
    sizing.DoModal();
    m_nScale = sizing.GetScale();
}

void CKvGuiCustomDlg::OnOK()
{
    // The name names the map's files: one they cannot have keeps the dialog
    // open on the name box.
    const std::string name = GetDlgItemText(IDC_NAME);
    if (!CKvSettingsManager::IsValidMapName(CKvSettingsManager::SavedMapName(name))) {
        KvShowMessage(CKvSettingsManager::InvalidMapNameText(name).c_str(), "", KV_MB_OK);
        GetDlgItem(IDC_NAME)->setFocus();
        return;
    }
    if (!UpdateBoundsScale())
        return;
    m_Bounds.SetFeet(IsDlgButtonChecked(IDC_FEET));
    m_strMapName = GetDlgItemText(IDC_NAME);
    m_Bounds.SetCustomMapFlag(true);
    EndDialog(IDOK);
}
