// The coordinate and distance read-outs: a clicked point or a measured
// line in grid and geographic coordinates, in the map's or a user
// projection, in a chosen length unit and angle format.
#include "KvCoordDialog.h"

#include "KvGuiDMSCtrl.h"
#include "KvGuiProjCtrl.h"
#include "KvCoordTools_p.h"
#include "KvUtilLLdrv.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <cstdio>

using namespace kvui;
using kvgui::AddDmsGroup;
using kvgui::FillSorted;

namespace {

constexpr double kFeetPerMetre = 0.3048; // metres a foot

std::string Fixed2(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string Box(double v)
{
    return v == 0.0 ? std::string() : Fixed2(v);
}

int UnitArg(const std::string& mapUnit)
{
    return mapUnit == "feet" ? 0 : 1;
}

// A point to re-express: not the "no value" of a window not yet clicked
// (1000, which would convert to a point far off the globe), and not 0, 0.
bool HasPoint(double latitude, double longitude)
{
    return latitude != CKvGuiDMSCtrl::NO_VALUE && longitude != CKvGuiDMSCtrl::NO_VALUE &&
           (latitude != 0.0 || longitude != 0.0);
}

// What an empty read-out tells the user to do.
void ShowHint(kvui::KvDialog* dialog, int id, const char* hint)
{
    if (auto* edit = dialog->Item<QLineEdit>(id))
        edit->setPlaceholderText(QString::fromUtf8(hint));
}

// The projection, unit and format rows at the top of both dialogs.
template <class Dialog>
std::vector<Control> ProjectionRows()
{
    return {
        {IDC_STATIC, Kind::Static, "Map Projection", 7, 9, 54, 8, 0},
        {Dialog::IDC_MAP_PROJ, Kind::Edit, "", 64, 7, 40, 12, st::ReadOnly},
        {IDC_STATIC, Kind::Static, "User Projection", 7, 25, 54, 8, 0},
        {Dialog::IDC_USER_PROJ, Kind::ComboBox, "", 64, 23, 150, 100, st::DropList | st::VScroll},
        {Dialog::IDC_UNIT, Kind::ComboBox, "", 7, 41, 60, 60, st::DropList | st::Sort},
        {Dialog::IDC_FORMAT, Kind::ComboBox, "", 74, 41, 70, 60, st::DropList | st::Sort},
    };
}

const int kCoordLat[9] = {29027, 29028, 29029, 29030, 29031, 29032, 29033, 29034, 29035};
const int kCoordLon[9] = {29036, 29037, 29038, 29039, 29040, 29041, 29042, 7025, 29043};
const int kDistGroups[4][9] = {{29044, 29045, 29046, 29047, 29048, 29049, 29050, 29051, 29052},
                               {29053, 29054, 29055, 29056, 29057, 29058, 29059, 7026, 29060},
                               {29061, 29062, 29063, 29064, 29065, 29066, 29067, 29068, 29069},
                               {29070, 29071, 29072, 29073, 29074, 29075, 29076, 7035, 29077}};

} // namespace

// ---------------------------------------------------------------------------
// Coordinates: read-outs of the clicked point only, so no field takes typing

const DialogResource& CKvCoordDialog::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Coordinate and Projection", "MS Sans Serif", 8, 230, 150, st::ModalFrame | st::SysMenu, {}};
        d.controls = ProjectionRows<CKvCoordDialog>();
        d.controls.insert(d.controls.end(), {
            {IDC_STATIC, Kind::Static, "x Coordinate", 7, 59, 50, 8, 0},
            {IDC_X, Kind::Edit, "", 64, 57, 90, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "y Coordinate", 7, 75, 50, 8, 0},
            {IDC_Y, Kind::Edit, "", 64, 73, 90, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Latitude", 7, 93, 50, 8, 0},
            {IDC_STATIC, Kind::Static, "Longitude", 7, 109, 50, 8, 0},
            {IDOK, Kind::Button, "OK", 173, 129, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 115, 129, 50, 14, st::Hidden},
        });
        AddDmsGroup(d.controls, 64, 91, kCoordLat);
        AddDmsGroup(d.controls, 64, 107, kCoordLon);
        return d;
    }();
    return r;
}

CKvCoordDialog::CKvCoordDialog(int* callerFlag, QWidget* parent)
    : KvDialog(Resource(), parent), m_pCallerFlag(callerFlag)
{
    setModal(false);
    Connect(IDC_FORMAT, Notify::SelChange, [this] {
        const bool decimal = Item<QComboBox>(IDC_FORMAT)->currentIndex() == 1;
        m_pLat->SetFormat(decimal);
        m_pLon->SetFormat(decimal);
        raise();
        ShowLatLon();
    });
    Connect(IDC_UNIT, Notify::SelChange, [this] { ShowUnits(); });
    Connect(IDC_USER_PROJ, Notify::SelChange, [this] { OnUserProjection(); });
}

CKvCoordDialog::~CKvCoordDialog()
{
    CloseDlg();
}

bool CKvCoordDialog::Create()
{
    show();
    return true;
}

bool CKvCoordDialog::OnInitDialog()
{
    if (m_pProjCtrl)
        return true; // made before the window first showed
    FillSorted(this, IDC_UNIT, {"feet", "meter"});
    FillSorted(this, IDC_FORMAT, {"degree.degree", "d/m/s"});
    m_pLat = new CKvGuiDMSCtrl();
    m_pLat->Initialize(this, kCoordLat[0], kCoordLat[1], kCoordLat[3], kCoordLat[4], kCoordLat[6], kCoordLat[7],
                       1000.0, true);
    m_pLat->SetCtrl(kCoordLat[0], kCoordLat[1], kCoordLat[2], kCoordLat[3], kCoordLat[4], kCoordLat[5], kCoordLat[6],
                    kCoordLat[7], kCoordLat[8]);
    m_pLon = new CKvGuiDMSCtrl();
    m_pLon->Initialize(this, kCoordLon[0], kCoordLon[1], kCoordLon[3], kCoordLon[4], kCoordLon[6], kCoordLon[7],
                       1000.0, false);
    m_pLon->SetCtrl(kCoordLon[0], kCoordLon[1], kCoordLon[2], kCoordLon[3], kCoordLon[4], kCoordLon[5], kCoordLon[6],
                    kCoordLon[7], kCoordLon[8]);
    m_pLat->SetDMSReadOnly(true);
    m_pLon->SetDMSReadOnly(true);
    m_pProjCtrl = new CKvGuiProjCtrl();
    m_pProjCtrl->Initialize(this, IDC_USER_PROJ, m_nUserProjection, 0, false, 0.0, 0.0);
    ShowHint(this, IDC_X, "Click on the map");
    return true;
}

void CKvCoordDialog::ResetToDefault(int projection, const std::string& unit)
{
    if (!m_pProjCtrl)
        OnInitDialog();
    m_dX = m_dXReceived = m_dY = m_dYReceived = 0.0;
    m_dLatitude = m_dLongitude = 1000.0;
    m_nUserProjection = m_nMapProjection = projection;
    Item<QComboBox>(IDC_UNIT)->setCurrentIndex(Item<QComboBox>(IDC_UNIT)->findText(QString::fromStdString(unit)));
    Item<QComboBox>(IDC_FORMAT)->setCurrentIndex(0);
    m_pLat->SetFormat(false);
    m_pLon->SetFormat(false);
    SetDlgItemText(IDC_MAP_PROJ, std::to_string(projection));
    m_pProjCtrl->SetProjection(projection);
    SetDlgItemText(IDC_X, "");
    SetDlgItemText(IDC_Y, "");
    m_pLat->ClearDMS();
    m_pLon->ClearDMS();
}

void CKvCoordDialog::DialogUpdateText(double x, double y, int projection, const std::string& unit)
{
    if (!m_pProjCtrl)
        OnInitDialog();
    m_dX = m_dXReceived = x;
    m_dY = m_dYReceived = y;
    m_nMapProjection = projection;
    m_strMapUnit = unit;
    CKvUtilLLdrv::XYdrv(x, y, &m_dLatitude, &m_dLongitude, projection, UnitArg(unit), 1, 100.0f, 0.0f, 0.0f);
    ShowLatLon();
    SetDlgItemText(IDC_MAP_PROJ, std::to_string(projection));
    if (m_nUserProjection == -1) {
        m_nUserProjection = projection;
        m_pProjCtrl->SetProjection(projection);
    }
    if (m_nUserProjection != m_nMapProjection)
        CKvUtilLLdrv::LLdrv(m_dLatitude, m_dLongitude, &m_dX, &m_dY, m_nUserProjection, UnitArg(unit), 1, 100.0f,
                            0.0f, 0.0f);
    ShowUnits();
}

void CKvCoordDialog::ShowLatLon()
{
    m_pLat->SetDMS(m_dLatitude);
    m_pLon->SetDMS(m_dLongitude);
}

void CKvCoordDialog::ShowUnits()
{
    const std::string unit = Item<QComboBox>(IDC_UNIT)->currentText().toStdString();
    double factor = kvgui::FeetToUnit(unit);
    if (m_strMapUnit == "meter")
        factor /= kFeetPerMetre;
    SetDlgItemText(IDC_X, Box(m_dX * factor));
    SetDlgItemText(IDC_Y, Box(m_dY * factor));
}

void CKvCoordDialog::OnUserProjection()
{
    m_nUserProjection = m_pProjCtrl->GetProjection();
    if (m_nUserProjection == m_nMapProjection) {
        m_dX = m_dXReceived;
        m_dY = m_dYReceived;
    } else if (HasPoint(m_dLatitude, m_dLongitude)) {
        CKvUtilLLdrv::LLdrv(m_dLatitude, m_dLongitude, &m_dX, &m_dY, m_nUserProjection, UnitArg(m_strMapUnit), 1,
                            100.0f, 0.0f, 0.0f);
    }
    ShowUnits();
}

void CKvCoordDialog::OnOK()
{
    hide();
    if (m_pCallerFlag)
        *m_pCallerFlag = 0;
    // Only this window's tool ends: with the distance read-out in use, the
    // clicks stay measurements instead of becoming picks.
    if (m_pEventMode && *m_pEventMode == static_cast<KVEventMode>(0))
        *m_pEventMode = static_cast<KVEventMode>(3);
}

void CKvCoordDialog::CloseDlg()
{
    delete m_pLat;
    delete m_pLon;
    delete m_pProjCtrl;
    m_pLat = m_pLon = nullptr;
    m_pProjCtrl = nullptr;
    hide();
}

// ---------------------------------------------------------------------------
// Distance

const DialogResource& CKvDistanceDialog::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Check Distance", "MS Sans Serif", 8, 270, 230, st::ModalFrame | st::SysMenu, {}};
        d.controls = ProjectionRows<CKvDistanceDialog>();
        d.controls.insert(d.controls.end(), {
            {IDC_STATIC, Kind::Static, "Distance", 7, 59, 40, 8, 0},
            {IDC_DISTANCE, Kind::Edit, "", 64, 57, 80, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Offset X", 7, 75, 40, 8, 0},
            {IDC_OFFSET_X, Kind::Edit, "", 64, 73, 80, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Offset Y", 150, 75, 40, 8, 0},
            {IDC_OFFSET_Y, Kind::Edit, "", 184, 73, 80, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Start Point  X", 7, 91, 50, 8, 0},
            {IDC_START_X, Kind::Edit, "", 64, 89, 80, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Start Point Y", 150, 91, 50, 8, 0},
            {IDC_START_Y, Kind::Edit, "", 200, 89, 64, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "End Point X", 7, 107, 50, 8, 0},
            {IDC_END_X, Kind::Edit, "", 64, 105, 80, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "End Point Y", 150, 107, 50, 8, 0},
            {IDC_END_Y, Kind::Edit, "", 200, 105, 64, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Start Point Latitude", 7, 125, 56, 8, 0},
            {IDC_STATIC, Kind::Static, "Start Point Longitude", 7, 141, 56, 8, 0},
            {IDC_STATIC, Kind::Static, "End Point Latitude", 7, 157, 56, 8, 0},
            {IDC_STATIC, Kind::Static, "End Point Longitude", 7, 173, 56, 8, 0},
            {IDOK, Kind::Button, "OK", 213, 209, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 155, 209, 50, 14, st::Hidden},
        });
        for (int g = 0; g < 4; ++g)
            AddDmsGroup(d.controls, 64, 123 + g * 16, kDistGroups[g]);
        return d;
    }();
    return r;
}

CKvDistanceDialog::CKvDistanceDialog(int* callerFlag1, int* callerFlag2, QWidget* parent)
    : KvDialog(Resource(), parent), m_pCallerFlag1(callerFlag1), m_pCallerFlag2(callerFlag2)
{
    setModal(false);
    Connect(IDC_FORMAT, Notify::SelChange, [this] {
        const bool decimal = Item<QComboBox>(IDC_FORMAT)->currentIndex() == 1;
        for (CKvGuiDMSCtrl* group : m_pGroups)
            group->SetFormat(decimal);
        raise();
        ShowLatLon();
    });
    Connect(IDC_UNIT, Notify::SelChange, [this] { ShowLengths(); });
    Connect(IDC_USER_PROJ, Notify::SelChange, [this] {
        m_nUserProjection = m_pProjCtrl->GetProjection();
        Recompute();
        ShowLengths();
    });
}

CKvDistanceDialog::~CKvDistanceDialog()
{
    CloseDlg();
}

bool CKvDistanceDialog::Create()
{
    show();
    return true;
}

bool CKvDistanceDialog::OnInitDialog()
{
    if (m_pProjCtrl)
        return true; // made before the window first showed
    FillSorted(this, IDC_UNIT, {"feet", "meter", "mile", "km"});
    FillSorted(this, IDC_FORMAT, {"degree", "d/m/s"});
    for (int g = 0; g < 4; ++g) {
        const int* ids = kDistGroups[g];
        m_pGroups[g] = new CKvGuiDMSCtrl();
        m_pGroups[g]->Initialize(this, ids[0], ids[1], ids[3], ids[4], ids[6], ids[7], 1000.0, g % 2 == 0);
        m_pGroups[g]->SetCtrl(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8]);
        m_pGroups[g]->SetDMSReadOnly(true);
    }
    m_pProjCtrl = new CKvGuiProjCtrl();
    m_pProjCtrl->Initialize(this, IDC_USER_PROJ, m_nUserProjection, 0, false, 0.0, 0.0);
    ShowHint(this, IDC_DISTANCE, "Drag on the map");
    return true;
}

void CKvDistanceDialog::ResetToDefault(int projection, const std::string& unit)
{
    if (!m_pProjCtrl)
        OnInitDialog();
    Item<QComboBox>(IDC_UNIT)->setCurrentIndex(Item<QComboBox>(IDC_UNIT)->findText(QString::fromStdString(unit)));
    m_dDistance = m_dDistanceReceived = m_dOffsetX = m_dOffsetY = m_dOffsetXReceived = m_dOffsetYReceived = 0.0;
    m_dStartX = m_dStartY = m_dEndX = m_dEndY = 0.0;
    m_dStartXReceived = m_dStartYReceived = m_dEndXReceived = m_dEndYReceived = 0.0;
    m_dStartLat = m_dStartLon = m_dEndLat = m_dEndLon = 1000.0;
    m_nUserProjection = m_nMapProjection = projection;
    Item<QComboBox>(IDC_FORMAT)->setCurrentIndex(0);
    for (CKvGuiDMSCtrl* group : m_pGroups) {
        group->SetFormat(false);
        group->ClearDMS();
    }
    for (int id : {IDC_DISTANCE, IDC_OFFSET_X, IDC_OFFSET_Y, IDC_START_X, IDC_START_Y, IDC_END_X, IDC_END_Y})
        SetDlgItemText(id, "");
    m_pProjCtrl->SetProjection(projection);
    SetDlgItemText(IDC_MAP_PROJ, std::to_string(projection));
}

void CKvDistanceDialog::DialogUpdateText(double x1, double y1, double x2, double y2, int projection,
                                         const std::string& unit)
{
    if (!m_pProjCtrl)
        OnInitDialog();
    m_dStartX = m_dStartXReceived = x1;
    m_dStartY = m_dStartYReceived = y1;
    m_dEndX = m_dEndXReceived = x2;
    m_dEndY = m_dEndYReceived = y2;
    m_nMapProjection = projection;
    m_strMapUnit = unit;
    if (x2 != 0.0 || y2 != 0.0) {
        m_dOffsetX = x2 - x1;
        m_dOffsetY = y2 - y1;
        m_dDistance = std::sqrt(m_dOffsetX * m_dOffsetX + m_dOffsetY * m_dOffsetY);
    } else {
        m_dOffsetX = m_dOffsetY = m_dDistance = 0.0;
    }
    m_dOffsetXReceived = m_dOffsetX;
    m_dOffsetYReceived = m_dOffsetY;
    m_dDistanceReceived = m_dDistance;
    if (m_nUserProjection == 0)
        m_nUserProjection = projection;
    const int units = UnitArg(unit);
    CKvUtilLLdrv::XYdrv(x1, y1, &m_dStartLat, &m_dStartLon, projection, units, 1, 100.0f, 0.0f, 0.0f);
    if (y2 != 0.0)
        CKvUtilLLdrv::XYdrv(x2, y2, &m_dEndLat, &m_dEndLon, projection, units, 1, 100.0f, 0.0f, 0.0f);
    else
        m_dEndLat = m_dEndLon = 0.0;
    ShowLatLon();
    SetDlgItemText(IDC_MAP_PROJ, std::to_string(projection));
    if (m_nUserProjection == -1) {
        m_nUserProjection = projection;
        m_pProjCtrl->SetProjection(projection);
    }
    Recompute();
    ShowLengths();
}

void CKvDistanceDialog::Recompute()
{
    if (m_nUserProjection == m_nMapProjection) {
        m_dStartX = m_dStartXReceived;
        m_dStartY = m_dStartYReceived;
        m_dEndX = m_dEndXReceived;
        m_dEndY = m_dEndYReceived;
        m_dOffsetX = m_dOffsetXReceived;
        m_dOffsetY = m_dOffsetYReceived;
        m_dDistance = m_dDistanceReceived;
        return;
    }
    const int units = UnitArg(m_strMapUnit);
    if (HasPoint(m_dStartLat, m_dStartLon))
        CKvUtilLLdrv::LLdrv(m_dStartLat, m_dStartLon, &m_dStartX, &m_dStartY, m_nUserProjection, units, 1, 100.0f,
                            0.0f, 0.0f);
    if (HasPoint(m_dEndLat, m_dEndLon)) {
        CKvUtilLLdrv::LLdrv(m_dEndLat, m_dEndLon, &m_dEndX, &m_dEndY, m_nUserProjection, units, 1, 100.0f, 0.0f,
                            0.0f);
        m_dOffsetX = m_dEndX - m_dStartX;
        m_dOffsetY = m_dEndY - m_dStartY;
        m_dDistance = std::sqrt(m_dOffsetX * m_dOffsetX + m_dOffsetY * m_dOffsetY);
    }
}

void CKvDistanceDialog::ShowLatLon()
{
    m_pGroups[0]->SetDMS(m_dStartLat);
    m_pGroups[1]->SetDMS(m_dStartLon);
    m_pGroups[2]->SetDMS(m_dEndLat);
    m_pGroups[3]->SetDMS(m_dEndLon);
}

void CKvDistanceDialog::ShowLengths()
{
    double factor = kvgui::FeetToUnit(Item<QComboBox>(IDC_UNIT)->currentText().toStdString());
    if (m_strMapUnit == "meter")
        factor /= kFeetPerMetre;
    const bool end = m_dEndX != 0.0;
    auto length = [end, factor](double v) { return end ? Fixed2(v * factor) : Box(v * factor); };
    SetDlgItemText(IDC_DISTANCE, length(m_dDistance));
    SetDlgItemText(IDC_OFFSET_X, length(m_dOffsetX));
    SetDlgItemText(IDC_OFFSET_Y, length(m_dOffsetY));
    SetDlgItemText(IDC_START_X, Box(m_dStartX * factor));
    SetDlgItemText(IDC_START_Y, Box(m_dStartY * factor));
    SetDlgItemText(IDC_END_X, Box(m_dEndX * factor));
    SetDlgItemText(IDC_END_Y, Box(m_dEndY * factor));
}

std::string CKvDistanceDialog::FormatToDMS(double degrees)
{
    // The seconds are rounded to the shown two decimals before the text is
    // made, carrying 60 seconds into the minutes and 60 minutes into the
    // degrees, so that no "60.00" appears; the degree sign is UTF-8.
    int d = 0, m = 0;
    double s = 0.0;
    CKvUtilLLdrv::GetDegMinSec(std::fabs(degrees), d, m, s);
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d\u00B0%02d'%05.2f\"", degrees < 0 ? "-" : "", d, m, s);
    return text;
}

void CKvDistanceDialog::OnOK()
{
    // only this window's tool ends (see the coordinate read-out's OK)
    if (m_pEventMode && *m_pEventMode == static_cast<KVEventMode>(1))
        *m_pEventMode = static_cast<KVEventMode>(3);
    if (m_pCallerFlag1 && m_pCallerFlag2) {
        *m_pCallerFlag1 = 3;
        *m_pCallerFlag2 = 0;
    }
    hide();
}

void CKvDistanceDialog::CloseDlg()
{
    for (CKvGuiDMSCtrl*& group : m_pGroups) {
        delete group;
        group = nullptr;
    }
    delete m_pProjCtrl;
    m_pProjCtrl = nullptr;
    hide();
}
