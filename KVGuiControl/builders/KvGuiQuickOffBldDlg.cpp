// The quick map builder's window: its resource, start, the recompute after
// every change, the checks when a box is left, typed corners, the sizing
// and snap-range dialogs, and the read-back of OK; the map-properties and
// pick-boundary variants.
#include "KvGuiQuickOffBldDlg.h"

#include "KvDbUtil.h"
#include "KvFocusOut_p.h"
#include "KvGuiProjCtrl.h"
#include "KvGuiSizingDlg.h"
#include "KvSettingsManager.h"
#include "KvUtilLLdrv.h"
#include "kvmsgbox.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

using namespace kvui;

namespace {

using kvgui::FocusOut;

const char* const kWidths[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50"};
const char* const kPercents[] = {"0", "10", "15", "30", "50", "75", "100"};

std::string Fixed2(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Seconds(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// The controls of dialogs 15100 and 15108 that both share.
std::vector<Control> CornerControls(int x0)
{
    using Q = CKvGuiQuickOffBldDlg;
    std::vector<Control> c;
    const int dms[2][2][3] = {{{1500, 1501, 1502}, {1503, 1504, 1505}}, {{1506, 1507, 1508}, {1509, 1510, 1511}}};
    const int xy[2][2] = {{Q::IDC_XMIN, Q::IDC_YMIN}, {Q::IDC_XMAX, Q::IDC_YMAX}};
    for (int corner = 0; corner < 2; ++corner) {
        const int top = 128 + corner * 62;
        c.push_back({IDC_STATIC, Kind::GroupBox, corner == 0 ? "Origin (Lower Left Corner)" : "Opposite (Upper Right Corner)",
                     x0, top, 330, 58, 0});
        const char* names[2] = {"Latitude Coordinates", "Longitude Coordinates"};
        for (int row = 0; row < 2; ++row) {
            const int y = top + 12 + row * 14;
            c.push_back({IDC_STATIC, Kind::Static, names[row], x0 + 6, y + 2, 80, 8, 0});
            for (int k = 0; k < 3; ++k) {
                c.push_back({dms[corner][row][k], Kind::Edit, "", x0 + 90 + k * 40, y, 28, 12, 0});
                c.push_back({IDC_STATIC, Kind::Static, k == 0 ? "D" : k == 1 ? "M" : "S", x0 + 120 + k * 40, y + 2, 8, 8, 0});
            }
        }
        c.push_back({IDC_STATIC, Kind::Static, "X Coordinates", x0 + 6, top + 44, 50, 8, 0});
        c.push_back({xy[corner][0], Kind::Edit, "", x0 + 60, top + 42, 80, 12, 0});
        c.push_back({IDC_STATIC, Kind::Static, "Y Coordinates", x0 + 150, top + 44, 50, 8, 0});
        c.push_back({xy[corner][1], Kind::Edit, "", x0 + 204, top + 42, 80, 12, 0});
    }
    return c;
}

} // namespace

const DialogResource& CKvGuiQuickOffBldDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Quick Offshore Map Builder", "MS Sans Serif", 8, 350, 265, st::ModalFrame | st::SysMenu, {}};
        d.controls = {
            {IDC_STATIC, Kind::Static, "Map Name", 10, 9, 40, 8, 0},
            {IDC_MAP_NAME, Kind::Edit, "", 54, 7, 160, 12, st::AutoHScroll},
            {IDC_STATIC, Kind::GroupBox, "Map Bounds Type", 10, 24, 160, 24, 0},
            {IDC_XY_BOUND, Kind::RadioButton, "X/Y Bounded", 16, 34, 70, 10, st::Group},
            {IDC_LL_BOUND, Kind::RadioButton, "Lat/Lon Bounded", 90, 34, 76, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Map Units", 176, 24, 160, 24, 0},
            {IDC_FEET, Kind::RadioButton, "Feet", 182, 34, 50, 10, st::Group},
            {IDC_METERS, Kind::RadioButton, "Meters", 240, 34, 50, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Width by Height Boundary", 10, 52, 200, 28, 0},
            {IDC_WIDTH, Kind::ComboBox, "", 16, 63, 40, 80, st::DropDown | st::VScroll},
            {IDC_STATIC, Kind::Static, "Blocks", 60, 65, 24, 8, 0},
            {IDC_STATIC, Kind::Static, "X", 88, 65, 8, 8, 0},
            {IDC_HEIGHT, Kind::ComboBox, "", 100, 63, 40, 80, st::DropDown | st::VScroll},
            {IDC_STATIC, Kind::Static, "Blocks", 144, 65, 24, 8, 0},
            {IDC_STATIC, Kind::GroupBox, "Percentage Boundary", 216, 52, 120, 28, 0},
            {IDC_PERCENT, Kind::ComboBox, "", 222, 63, 50, 80, st::DropDown | st::VScroll},
            {IDC_STATIC, Kind::Static, "Projection", 10, 88, 40, 8, 0},
            {IDC_PROJECTION, Kind::ComboBox, "", 54, 86, 150, 100, st::DropList | st::VScroll},
            {IDC_SIZING, Kind::RadioButton, "Sizing Options...", 10, 106, 80, 14, st::Group},
            {IDC_SNAP, Kind::Button, "Snap Bounds", 96, 106, 60, 14, 0},
            {IDOK, Kind::Button, "OK", 230, 106, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 286, 106, 50, 14, 0},
        };
        for (const Control& c : CornerControls(10))
            d.controls.push_back(c);
        return d;
    }();
    return r;
}

CKvGuiQuickOffBldDlg::CKvGuiQuickOffBldDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    Wire();
}

CKvGuiQuickOffBldDlg::CKvGuiQuickOffBldDlg(const DialogResource& resource, QWidget* parent)
    : KvDialog(resource, parent)
{
    Wire();
}

CKvGuiQuickOffBldDlg::~CKvGuiQuickOffBldDlg()
{
    delete m_pProjCtrl;
}

void CKvGuiQuickOffBldDlg::Wire()
{
    if (GetDlgItem(IDC_SNAP))
        OnCommand(IDC_SNAP, [this] { OnButtonSnapBounds(); });
    OnCommand(IDC_XY_BOUND, [this] {
        m_bXYBounded = true;
        ComputeALL();
        EnableItem(IDC_SNAP, true);
    });
    OnCommand(IDC_LL_BOUND, [this] {
        m_bXYBounded = false;
        ComputeALL();
        EnableItem(IDC_SNAP, false);
    });
    for (int id : {IDC_WIDTH, IDC_HEIGHT, IDC_PERCENT}) {
        Connect(id, Notify::Changed, [this] { ComputeALL(); });
        Connect(id, Notify::SelChange, [this] { ComputeALL(); });
    }
    Connect(IDC_PROJECTION, Notify::SelChange, [this] { ComputeALL(); });
    OnCommand(IDC_SIZING, [this] { OnScaleRadio(); });
    OnCommand(IDC_FEET, [this] {
        CheckDlgButton(IDC_METERS, !IsDlgButtonChecked(IDC_FEET));
        ComputeALL();
    });
    OnCommand(IDC_METERS, [this] {
        CheckDlgButton(IDC_FEET, !IsDlgButtonChecked(IDC_METERS));
        ComputeALL();
    });
    if (QWidget* w = GetDlgItem(IDC_WIDTH))
        new FocusOut(w, [this] { CheckRange(IDC_WIDTH, 1, 50, "The width is out of range (1 - 50)."); });
    if (QWidget* w = GetDlgItem(IDC_HEIGHT))
        new FocusOut(w, [this] { CheckRange(IDC_HEIGHT, 1, 50, "The height is out of range (1 - 50)."); });
    if (QWidget* w = GetDlgItem(IDC_PERCENT))
        new FocusOut(w, [this] { CheckPercent(); });
    for (int id : {IDC_XMIN, IDC_XMAX, IDC_YMIN, IDC_YMAX})
        if (QWidget* w = GetDlgItem(id))
            new FocusOut(w, [this] { OnKillFocusXYCoord(); });
    for (int id = 1500; id <= 1511; ++id)
        if (QWidget* w = GetDlgItem(id))
            new FocusOut(w, [this] { OnKillFocusLLCoord(); });
}

void CKvGuiQuickOffBldDlg::CheckRange(int id, int low, int high, const char* message)
{
    const int value = std::atoi(GetComboSelValue(id).c_str());
    if (value < low || value > high) {
        KvShowMessage(message, "", KV_MB_OK);
        GetDlgItem(id)->setFocus();
    }
}

void CKvGuiQuickOffBldDlg::CheckPercent()
{
    const std::string text = GetComboSelValue(IDC_PERCENT);
    const int value = std::atoi(text.c_str());
    // One range for the box and the recompute: a margin up to 1000 percent.
    if (value < 0 || value > 1000) {
        KvShowMessage("The percent is out of range (0-1000).", "", KV_MB_OK);
        GetDlgItem(IDC_PERCENT)->setFocus();
        return;
    }
    for (unsigned char c : text) {
        if (!std::isdigit(c)) {
            KvShowMessage("The percent is not valid.  Please re-enter a valid number!", "", KV_MB_OK);
            GetDlgItem(IDC_PERCENT)->setFocus();
            return;
        }
    }
}

std::string CKvGuiQuickOffBldDlg::GetComboSelValue(int id) const
{
    if (!m_bHasWindow)
        return std::string();
    auto* combo = Item<QComboBox>(id);
    if (!combo)
        return std::string();
    // The selected entry, else the text typed into its edit field.
    return combo->currentText().toStdString();
}

bool CKvGuiQuickOffBldDlg::GetTermination()
{
    delete m_pProjCtrl;
    m_pProjCtrl = nullptr;
    return m_bTermination;
}

bool CKvGuiQuickOffBldDlg::EditBoxSetReadOnly()
{
    for (int id : {IDC_XMIN, IDC_XMAX, IDC_YMIN, IDC_YMAX})
        if (auto* edit = Item<QLineEdit>(id))
            edit->setReadOnly(true);
    for (int id = 1500; id <= 1511; ++id)
        if (auto* edit = Item<QLineEdit>(id))
            edit->setReadOnly(true);
    return true;
}

void CKvGuiQuickOffBldDlg::UpdateCoordinates()
{
    if (!m_bHasWindow)
        return;
    RectifyingPoint();
    SetDlgItemText(IDC_YMIN, Fixed2(m_Bounds.GetYMin()));
    SetDlgItemText(IDC_YMAX, Fixed2(m_Bounds.GetYMax()));
    SetDlgItemText(IDC_XMIN, Fixed2(m_Bounds.GetXMin()));
    SetDlgItemText(IDC_XMAX, Fixed2(m_Bounds.GetXMax()));
    const struct { double value; int first; } dms[] = {
        {m_Bounds.GetLatMin(), 1500}, {m_Bounds.GetLonMin(), 1503}, {m_Bounds.GetLonMax(), 1509}, {m_Bounds.GetLatMax(), 1506}};
    for (const auto& d : dms) {
        int degrees = 0, minutes = 0;
        double seconds = 0;
        CKvUtilLLdrv::GetDegMinSec(d.value, degrees, minutes, seconds);
        SetDlgItemText(d.first, std::to_string(degrees));
        SetDlgItemText(d.first + 1, std::to_string(minutes));
        SetDlgItemText(d.first + 2, Seconds(seconds));
    }
}

void CKvGuiQuickOffBldDlg::OnKillFocusXYCoord()
{
    m_Bounds.SetXMin(std::atof(GetDlgItemText(IDC_XMIN).c_str()));
    m_Bounds.SetXMax(std::atof(GetDlgItemText(IDC_XMAX).c_str()));
    m_Bounds.SetYMin(std::atof(GetDlgItemText(IDC_YMIN).c_str()));
    m_Bounds.SetYMax(std::atof(GetDlgItemText(IDC_YMAX).c_str()));
    GridToGeographic(m_Bounds);
    UpdateCoordinates();
}

void CKvGuiQuickOffBldDlg::OnKillFocusLLCoord()
{
    auto text = [this](int id) { return GetDlgItemText(id); };
    m_Bounds.SetMinLL(text(1500), text(1501), text(1502), text(1503), text(1504), text(1505));
    m_Bounds.SetMaxLL(text(1506), text(1507), text(1508), text(1509), text(1510), text(1511));
    auto value = [&text](int first) {
        double v = 0;
        CKvUtilLLdrv::GetDegDeg(v, std::atoi(text(first).c_str()), std::atoi(text(first + 1).c_str()),
                                std::atof(text(first + 2).c_str()));
        return v;
    };
    m_Bounds.SetLatMin(value(1500));
    m_Bounds.SetLatMax(value(1506));
    m_Bounds.SetLonMin(value(1503));
    m_Bounds.SetLonMax(value(1509));
    GeographicToGrid(m_Bounds);
    UpdateCoordinates();
}

void CKvGuiQuickOffBldDlg::OnScaleRadio()
{
    CKvGuiSizingDlg sizing(this);
    CMinMax2Dd_t box = GetXYMapBounds();
    sizing.SetBounds(box);
    sizing.SetUnit(IsDlgButtonChecked(IDC_FEET) ? 0 : 1);
    if (!m_bScaleChosen) {
        SetScale(sizing.CalculateScaleClosed());
        m_Bounds.SetScale(m_nScale);
    }
    sizing.SetScale(m_Bounds.GetScale());
    sizing.DoModal();
    m_nScale = sizing.GetScale();
    m_Bounds.SetScale(m_nScale);
    m_bScaleChosen = true;
}

void CKvGuiQuickOffBldDlg::OnButtonSnapBounds()
{
    CKvGuiSnapRangeDlg snap(this);
    snap.SetSnapRange(m_nSnapRange);
    if (snap.DoModal() == IDOK)
        m_nSnapRange = snap.GetSnapRange();
    ComputeALL();
}

bool CKvGuiQuickOffBldDlg::OnInitDialog()
{
    m_bHasWindow = true;
    m_bInitialising = true;
    if (!m_bMapProp) {
        m_nDefWidth = m_eTemplateType != TEMPLATE_ONSHORE ? 3 : 1;
        m_nDefHeight = m_nDefWidth;
    }
    CheckDlgButton(IDC_FEET, m_Bounds.GetFeet());
    CheckDlgButton(IDC_METERS, !m_Bounds.GetFeet());
    for (size_t i = 0; i < m_vecAreas.size(); ++i) {
        if (i < m_vecBlocks.size() && m_vecBlocks[i] == "ALL") {
            m_nPickOne = 0;
            m_nPickMult = 0;
            m_nPickWin = 1;
            m_nProjection = AreaProjection();
        }
    }
    for (int id : {IDC_WIDTH, IDC_HEIGHT}) {
        auto* combo = Item<QComboBox>(id);
        QSignalBlocker quiet(combo);
        combo->setEnabled(false);
        combo->clear();
        for (const char* w : kWidths)
            combo->addItem(w);
        combo->setCurrentIndex(-1);
        if (m_nPickOne == 1) {
            const std::string given = id == IDC_WIDTH ? m_strMapWidth : m_strMapHeight;
            const int def = id == IDC_WIDTH ? m_nDefWidth : m_nDefHeight;
            combo->setEditText(QString::fromStdString(m_bWidthHeightGiven ? given : std::to_string(def)));
        }
    }
    if (m_nPickOne == 1) {
        for (int id : {IDC_WIDTH, IDC_HEIGHT, IDC_PERCENT})
            EnableItem(id, true);
    } else if (m_nPickMult == 1) {
        EnableItem(IDC_PERCENT, true);
    }
    if ((m_nPickOne == 1 && !m_bWidthHeightGiven) || (m_nPickMult == 1 && !m_bPercentGiven))
        PopulatePojection();
    m_pProjCtrl = new CKvGuiProjCtrl();
    m_pProjCtrl->Initialize(this, IDC_PROJECTION, m_nProjection, m_Bounds.GetProjZoneCode(), m_Bounds.GetRectSpec(),
                            m_Bounds.GetRectifyingLat(), m_Bounds.GetRectifyingLon());
    m_pProjCtrl->IsXYBounded(m_bXYBounded);
    CheckDlgButton(IDC_SIZING, true);
    EditBoxSetReadOnly();
    if (m_bMapProp) {
        if (IsBlockBased())
            ComputeBounds(m_SelBounds);
        else if (m_bXYBounded)
            GetOriginalXYBounds();
        else
            GetOriginalLLBounds();
    } else {
        // No pick is in the database (each was reported): there is no map
        // to build, and the builder closes as if cancelled.
        if (IsBlockBased() && !ComputeBounds(m_Bounds) && m_eTemplateType != TEMPLATE_ONSHORE)
            QTimer::singleShot(0, this, [this] { OnCancel(); });
        m_SelBounds = m_Bounds;
    }
    CheckDlgButton(IDC_XY_BOUND, m_bXYBounded);
    CheckDlgButton(IDC_LL_BOUND, !m_bXYBounded);
    if (GetDlgItem(IDC_SNAP))
        EnableItem(IDC_SNAP, m_bXYBounded);
    if (auto* percent = Item<QComboBox>(IDC_PERCENT)) {
        QSignalBlocker quiet(percent);
        percent->clear();
        for (const char* p : kPercents)
            percent->addItem(p);
        percent->setCurrentIndex(-1);
        percent->setEditText(QString::fromStdString(m_strPercent));
    }
    if (!m_bMapProp)
        ComputeALL();
    UpdateCoordinates();
    if (m_strMapName.empty())
        PopulateMapName();
    SetDlgItemText(IDC_MAP_NAME, m_strMapName);
    if (m_eTemplateType == TEMPLATE_ONSHORE)
        setWindowTitle("Quick Onshore Map Builder");
    m_bInitialising = false;
    return true;
}

void CKvGuiQuickOffBldDlg::OnOK()
{
    // The name names the map's files: one they cannot have keeps the dialog
    // open on the name box.
    if (GetDlgItem(IDC_MAP_NAME) && !GetDlgItem(IDC_MAP_NAME)->isHidden() &&
        !CKvSettingsManager::IsValidMapName(CKvSettingsManager::SavedMapName(GetDlgItemText(IDC_MAP_NAME)))) {
        KvShowMessage(CKvSettingsManager::InvalidMapNameText(GetDlgItemText(IDC_MAP_NAME)).c_str(), "", KV_MB_OK);
        GetDlgItem(IDC_MAP_NAME)->setFocus();
        return;
    }
    m_Bounds.SetPickOneFlag(m_nPickOne != 0);
    m_Bounds.SetPickMultFlag(m_nPickMult != 0);
    m_Bounds.SetPickWinFlag(m_nPickWin != 0);
    m_Bounds.SetCustomMapFlag(m_nCustom != 0);
    m_Bounds.SetXYBounded(m_bXYBounded);
    m_Bounds.SetSnapBoundsRange(m_nSnapRange);
    m_Bounds.ResetABEVec();
    if (m_nPickOne != 0) {
        if (!m_vecAreas.empty())
            m_Bounds.SetPickArea(m_vecAreas.front());
        if (!m_vecBlocks.empty() && m_vecBlocks.front() != "ALL")
            m_Bounds.SetPickBlock(m_vecBlocks.front());
        if (!m_vecExts.empty())
            m_Bounds.SetPickExt(m_vecExts.front());
        m_Bounds.SetPickMapWidth(GetComboSelValue(IDC_WIDTH));
        m_Bounds.SetPickMapHeight(GetComboSelValue(IDC_HEIGHT));
        m_Bounds.SetPickMapPercent(GetComboSelValue(IDC_PERCENT));
    } else if (m_nPickMult != 0) {
        for (const std::string& a : m_vecAreas)
            m_Bounds.SetPickArea(a);
        for (const std::string& b : m_vecBlocks)
            m_Bounds.SetPickBlock(b);
        for (const std::string& e : m_vecExts)
            m_Bounds.SetPickExt(e);
        m_Bounds.SetPickMapPercent(GetComboSelValue(IDC_PERCENT));
    } else if (m_nPickWin != 0) {
        m_Bounds.SetPickMapPercent(GetComboSelValue(IDC_PERCENT));
    }
    m_Bounds.SetFeet(IsDlgButtonChecked(IDC_FEET));
    if (GetDlgItem(IDC_MAP_NAME))
        m_strMapName = GetDlgItemText(IDC_MAP_NAME);
    if (!m_bScaleChosen) {
        CKvGuiSizingDlg sizing;
        sizing.SetBounds(GetXYMapBounds());
        sizing.SetUnit(m_Bounds.GetFeet() ? 0 : 1);
        SetScale(sizing.CalculateScaleClosed());
    }
    m_bTermination = true;
    m_Bounds.SetPrimeProj(m_nProjection);
    m_Bounds.SetXYBounded(m_bXYBounded);
    EndDialog(IDOK);
}

void CKvGuiQuickOffBldDlg::OnCancel()
{
    m_bTermination = false;
    EndDialog(IDCANCEL);
}

CKvGuiMapBuildingProp::CKvGuiMapBuildingProp(QWidget* parent)
    : CKvGuiQuickOffBldDlg(parent)
{
}

bool CKvGuiMapBuildingProp::OnInitDialog()
{
    setWindowTitle("Map Properties");
    m_nPickOne = m_Bounds.GetPickOneFlag() ? 1 : 0;
    m_nPickMult = m_Bounds.GetPickMultFlag() ? 1 : 0;
    m_nPickWin = m_Bounds.GetPickWinFlag() ? 1 : 0;
    m_nCustom = m_Bounds.GetCustomMapFlag() ? 1 : 0;
    if (m_nPickMult == 1)
        m_bPercentGiven = true;
    else if (m_nPickOne == 1)
        m_bWidthHeightGiven = true;
    SetMapPropMode(true);
    CKvGuiQuickOffBldDlg::OnInitDialog();
    for (int id : {IDC_FEET, IDC_METERS, IDC_XY_BOUND, IDC_LL_BOUND})
        EnableItem(id, false);
    SetDlgItemText(IDC_MAP_NAME, m_strMapName);
    if (m_nPickWin == 1 || IsWholeArea() || m_nPickMult == 1) {
        EnableItem(IDC_WIDTH, false);
        EnableItem(IDC_HEIGHT, false);
        EnableItem(IDC_PERCENT, true);
    } else if (m_nPickOne == 1) {
        for (int id : {IDC_WIDTH, IDC_HEIGHT, IDC_PERCENT})
            EnableItem(id, true);
    } else if (m_nCustom == 1) {
        for (int id : {IDC_WIDTH, IDC_HEIGHT, IDC_PERCENT})
            EnableItem(id, false);
    }
    if (m_Bounds.GetXYBounded()) {
        for (int id : {IDC_XMIN, IDC_XMAX, IDC_YMIN, IDC_YMAX})
            Item<QLineEdit>(id)->setReadOnly(false);
    } else {
        for (int id = 1500; id <= 1511; ++id)
            Item<QLineEdit>(id)->setReadOnly(false);
    }
    if (m_bZV) {
        for (int id : {IDC_MAP_NAME, IDC_WIDTH, IDC_HEIGHT, IDC_PERCENT, IDC_SIZING, IDC_SNAP, IDC_PROJECTION})
            EnableItem(id, false);
        EditBoxSetReadOnly();
    }
    return true;
}

const DialogResource& CKvPickBdryDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d = CKvGuiQuickOffBldDlg::Resource();
        d.id = IDD;
        d.caption = "Export Pick Boundary Dialog";
        d.cx = 500;
        d.cy = 263;
        std::vector<Control> kept;
        for (Control c : d.controls) {
            if (c.id == IDC_SNAP)
                continue; // this dialog has no "Snap Bounds"
            if (c.id == IDC_XY_BOUND)
                c.text = "X-Y Bounded";
            if (c.id == IDC_LL_BOUND)
                c.text = "Latitude Longitude Bounded";
            kept.push_back(c);
        }
        kept.push_back({IDC_BASICS, Kind::GroupBox, "Map Basics", 344, 4, 150, 60, 0});
        d.controls = kept;
        return d;
    }();
    return r;
}

CKvPickBdryDlg::CKvPickBdryDlg(QWidget* parent)
    : CKvGuiQuickOffBldDlg(Resource(), parent)
{
    Connect(IDC_PROJECTION, Notify::SelChange, [this] {
        ComputeALL();
        raise();
        if (parentWidget())
            parentWidget()->raise();
    });
}

bool CKvPickBdryDlg::OnInitDialog()
{
    CKvGuiQuickOffBldDlg::OnInitDialog();
    HideExtraControls();
    return true;
}

void CKvPickBdryDlg::HideExtraControls()
{
    for (int id : std::initializer_list<int>{IDC_MAP_NAME, IDC_FEET, IDC_METERS, IDC_XY_BOUND, IDC_LL_BOUND, IDC_YMIN, IDC_XMIN, IDC_YMAX,
                   IDC_XMAX, IDC_SIZING, IDC_BASICS})
        ShowItem(id, false);
}
