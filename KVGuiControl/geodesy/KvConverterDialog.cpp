// The coordinate converters: latitude/longitude to grid X/Y and back, grid
// X/Y of one projection to another, and the NAD27/NAD83 datum shift.
#include "KvConverterDialog.h"

#include "KvCoordTools_p.h"
#include "KvGuiDMSCtrl.h"
#include "KvGuiProjCtrl.h"
#include "KvNumberText_p.h"
#include "KvUtilLLdrv.h"
#include "kvmsgbox.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

using namespace kvui;
using kvgui::AddDmsGroup;
using kvgui::FillSorted;

namespace {

constexpr int kStartProjection = 115;
const char* const kBothLatLon = "Both Latitude and Longitude have to have values.";

const int kLat[9] = {7011, 7014, 29021, 7012, 7015, 29022, 7013, 7016, 29023};
const int kLon[9] = {7017, 7020, 29024, 7018, 7021, 29025, 7019, 7022, 29026};
const int kLat27[9] = {7023, 7026, 29027, 7024, 7027, 29028, 7025, 7028, 29029};
const int kLon27[9] = {7029, 7032, 29030, 7030, 7033, 29031, 7031, 7034, 29032};
const int kLat83[9] = {29119, 29120, 29121, 29122, 29123, 29124, 29125, 29126, 29127};
const int kLon83[9] = {29128, 29129, 29130, 29131, 29132, 29133, 29134, 29135, 29136};

void Message(const char* text)
{
    KvShowMessage(text, "", KV_MB_OK);
}

// A group on the nine controls `ids`, three boxes, editable.
CKvGuiDMSCtrl* MakeGroup(KvDialog* dialog, const int ids[9], bool latitude)
{
    auto* group = new CKvGuiDMSCtrl();
    group->Initialize(dialog, ids[0], ids[1], ids[3], ids[4], ids[6], ids[7], CKvGuiDMSCtrl::NO_VALUE, latitude);
    group->SetCtrl(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8]);
    return group;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void SetReadOnly(KvDialog* dialog, int id, bool readOnly)
{
    if (auto* edit = dialog->Item<QLineEdit>(id))
        edit->setReadOnly(readOnly);
}

} // namespace

// ---------------------------------------------------------------------------
// Latitude/longitude and X/Y

const DialogResource& CKvConverterDialog::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "LatLon and XY Converter", "MS Sans Serif", 8, 300, 262, st::ModalFrame | st::SysMenu, {}};
        d.controls = {
            {IDC_STATIC, Kind::GroupBox, " X/Y to Lat/Lon   Or   Lat/Lon to X/Y", 7, 4, 286, 140, 0},
            {IDC_LL_TO_XY, Kind::RadioButton, "Lat, Lon to X, Y", 14, 16, 80, 10, st::Group},
            {IDC_XY_TO_LL, Kind::RadioButton, "X, Y to Lat, Lon", 100, 16, 80, 10, 0},
            {IDC_STATIC, Kind::Static, "Projection", 14, 32, 40, 8, 0},
            {IDC_PROJ, Kind::ComboBox, "", 56, 30, 120, 100, st::DropList | st::VScroll | st::Group},
            {IDC_UNIT, Kind::ComboBox, "", 182, 30, 50, 60, st::DropList | st::Sort},
            {IDC_FORMAT, Kind::ComboBox, "", 238, 30, 50, 60, st::DropList | st::Sort},
            {IDC_STATIC, Kind::Static, "x Coordinate", 14, 50, 50, 8, 0},
            {IDC_X, Kind::Edit, "", 66, 48, 90, 12, st::AutoHScroll | st::Border},
            {IDC_STATIC, Kind::Static, "y Coordinate", 14, 66, 50, 8, 0},
            {IDC_Y, Kind::Edit, "", 66, 64, 90, 12, st::AutoHScroll | st::Border},
            {IDC_STATIC, Kind::Static, "Latitude", 14, 88, 50, 8, 0},
            {IDC_STATIC, Kind::Static, "Longitude", 14, 104, 50, 8, 0},
            {IDC_CONVERT, Kind::Button, "<-- Convert", 200, 122, 80, 14, 0},
            {IDC_NAD27, Kind::RadioButton, "NAD 27", 180, 50, 40, 10, st::Hidden | st::Group},
            {IDC_NAD83, Kind::RadioButton, "NAD 83", 230, 50, 40, 10, st::Hidden},
            {IDC_STATIC, Kind::GroupBox, "X/Y to X/Y", 7, 150, 286, 86, 0},
            {IDC_STATIC, Kind::Static, "From:", 14, 164, 30, 8, 0},
            {IDC_FROM_PROJ, Kind::ComboBox, "", 46, 162, 120, 100, st::DropList | st::VScroll | st::Group},
            {IDC_FROM_UNIT, Kind::ComboBox, "", 172, 162, 50, 60, st::DropList | st::Sort},
            {IDC_FROM_X, Kind::Edit, "", 46, 180, 80, 12, st::AutoHScroll | st::Border},
            {IDC_FROM_Y, Kind::Edit, "", 132, 180, 80, 12, st::AutoHScroll | st::Border},
            {IDC_STATIC, Kind::Static, "To:", 14, 202, 30, 8, 0},
            {IDC_TO_PROJ, Kind::ComboBox, "", 46, 200, 120, 100, st::DropList | st::VScroll | st::Group},
            {IDC_TO_UNIT, Kind::ComboBox, "", 172, 200, 50, 60, st::DropList | st::Sort},
            {IDC_TO_X, Kind::Edit, "", 46, 218, 80, 12, st::ReadOnly | st::AutoHScroll | st::Border},
            {IDC_TO_Y, Kind::Edit, "", 132, 218, 80, 12, st::ReadOnly | st::AutoHScroll | st::Border},
            {IDC_CONVERT_XY, Kind::Button, "Convert -->", 222, 180, 64, 14, 0},
            {IDOK, Kind::Button, "OK", 243, 242, 50, 14, st::Default},
        };
        AddDmsGroup(d.controls, 66, 86, kLat);
        AddDmsGroup(d.controls, 66, 102, kLon);
        return d;
    }();
    return r;
}

CKvConverterDialog::CKvConverterDialog(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    setModal(false);
    OnCommand(IDC_LL_TO_XY, [this] { OnDirection(); });
    OnCommand(IDC_XY_TO_LL, [this] { OnDirection(); });
    OnCommand(IDC_CONVERT, [this] { OnButtonConvert(); });
    OnCommand(IDC_CONVERT_XY, [this] { OnButtonConvertXY(); });
    Connect(IDC_PROJ, Notify::SelChange, [this] { OnSectionChange(true); });
    Connect(IDC_UNIT, Notify::SelChange, [this] { OnSectionChange(false); });
    Connect(IDC_FORMAT, Notify::SelChange, [this] { OnSectionChange(false); });
    Connect(IDC_FROM_PROJ, Notify::SelChange, [this] { OnXYSectionChange(m_pFromProjCtrl, m_nFromProjection); });
    Connect(IDC_TO_PROJ, Notify::SelChange, [this] { OnXYSectionChange(m_pToProjCtrl, m_nToProjection); });
    Connect(IDC_FROM_UNIT, Notify::SelChange, [this] { OnXYSectionChange(nullptr, m_nFromProjection); });
    Connect(IDC_TO_UNIT, Notify::SelChange, [this] { OnXYSectionChange(nullptr, m_nToProjection); });
}

CKvConverterDialog::~CKvConverterDialog()
{
    CloseDlg();
}

bool CKvConverterDialog::Create()
{
    if (!m_pProjCtrl)
        OnInitDialog();
    show();
    raise();
    return true;
}

bool CKvConverterDialog::OnInitDialog()
{
    if (m_pProjCtrl)
        return true; // made before the window first showed
    m_dX = m_dY = NO_XY;
    m_dLatitude = m_dLongitude = CKvGuiDMSCtrl::NO_VALUE;
    m_nProjection = m_nFromProjection = m_nToProjection = kStartProjection;
    m_pLat = MakeGroup(this, kLat, true);
    m_pLon = MakeGroup(this, kLon, false);
    CheckDlgButton(IDC_LL_TO_XY, true);
    CheckDlgButton(IDC_XY_TO_LL, false);
    for (int id : {IDC_UNIT, IDC_FROM_UNIT, IDC_TO_UNIT})
        FillSorted(this, id, {"feet", "meter", "mile", "km"});
    FillSorted(this, IDC_FORMAT, {"degree", "d/m/s"});
    m_pProjCtrl = new CKvGuiProjCtrl();
    m_pProjCtrl->Initialize(this, IDC_PROJ, kStartProjection, 0, false, 0.0, 0.0);
    m_pFromProjCtrl = new CKvGuiProjCtrl();
    m_pFromProjCtrl->Initialize(this, IDC_FROM_PROJ, kStartProjection, 0, false, 0.0, 0.0);
    m_pToProjCtrl = new CKvGuiProjCtrl();
    m_pToProjCtrl->Initialize(this, IDC_TO_PROJ, kStartProjection, 0, false, 0.0, 0.0);
    OnDirection();
    SetDlgItemText(IDC_CONVERT_XY, "Convert -->");
    SetReadOnly(this, IDC_FROM_X, false);
    SetReadOnly(this, IDC_FROM_Y, false);
    SetReadOnly(this, IDC_TO_X, true);
    SetReadOnly(this, IDC_TO_Y, true);
    return true;
}

void CKvConverterDialog::OnDirection()
{
    const bool toXY = IsDlgButtonChecked(IDC_LL_TO_XY);
    SetReadOnly(this, IDC_X, toXY);
    SetReadOnly(this, IDC_Y, toXY);
    m_pLat->SetDMSReadOnly(!toXY);
    m_pLon->SetDMSReadOnly(!toXY);
    SetDlgItemText(IDC_CONVERT, toXY ? "<-- Convert" : "Convert -->");
}

double CKvConverterDialog::Factor(int unitCombo) const
{
    return kvgui::FeetToUnit(Item<QComboBox>(unitCombo)->currentText().toStdString());
}

void CKvConverterDialog::SetRectifyingPoint(double latitude, double longitude) const
{
    if (m_pProjCtrl->m_bRectSpec) {
        latitude = m_pProjCtrl->m_dRectSpecLat;
        longitude = m_pProjCtrl->m_dRectSpecLon;
    }
    CKvUtilLLdrv::SetRectLat(latitude);
    CKvUtilLLdrv::SetRectLon(longitude);
}

void CKvConverterDialog::OnButtonConvert()
{
    if (IsDlgButtonChecked(IDC_LL_TO_XY)) {
        const double latitude = m_pLat->GetDMS();
        const double longitude = m_pLon->GetDMS();
        const bool noLat = latitude == CKvGuiDMSCtrl::NO_VALUE;
        const bool noLon = longitude == CKvGuiDMSCtrl::NO_VALUE;
        if (noLat != noLon) {
            Message(kBothLatLon);
            return;
        }
        m_dLatitude = latitude;
        m_dLongitude = longitude;
        if (noLat) {
            m_dX = m_dY = NO_XY;
        } else {
            SetRectifyingPoint(latitude, longitude);
            CKvUtilLLdrv::LLdrv(latitude, longitude, &m_dX, &m_dY, m_nProjection, 0, 1, 100.0f, 0.0f, 0.0f);
        }
    } else {
        const std::string xText = Trimmed(GetDlgItemText(IDC_X));
        const std::string yText = Trimmed(GetDlgItemText(IDC_Y));
        if (xText.empty() != yText.empty()) {
            Message(kBothLatLon);
            return;
        }
        if (xText.empty()) {
            m_dX = m_dY = NO_XY;
            m_dLatitude = m_dLongitude = CKvGuiDMSCtrl::NO_VALUE;
        } else {
            const double factor = Factor(IDC_UNIT);
            m_dX = std::atof(xText.c_str()) / factor;
            m_dY = std::atof(yText.c_str()) / factor;
            SetRectifyingPoint(m_dLatitude, m_dLongitude);
            CKvUtilLLdrv::XYdrv(m_dX, m_dY, &m_dLatitude, &m_dLongitude, m_nProjection, 0, 1, 100.0f, 0.0f, 0.0f);
        }
    }
    UpdateOutputBoxes();
}

void CKvConverterDialog::UpdateOutputBoxes()
{
    const double factor = Factor(IDC_UNIT);
    SetDlgItemText(IDC_X, m_dX == NO_XY ? std::string() : kvgui::FormatFixed(m_dX * factor, 2));
    SetDlgItemText(IDC_Y, m_dY == NO_XY ? std::string() : kvgui::FormatFixed(m_dY * factor, 2));
    const bool decimal = Item<QComboBox>(IDC_FORMAT)->currentIndex() == 1;
    m_pLat->SetFormat(decimal);
    m_pLon->SetFormat(decimal);
    const bool latShown = m_pLat->SetDMS(m_dLatitude);
    const bool lonShown = m_pLon->SetDMS(m_dLongitude);
    if (!latShown || !lonShown) {
        Message("The value of lat, lon converted from x, y are out of range.");
        if (QWidget* x = GetDlgItem(IDC_X))
            x->setFocus();
    }
}

void CKvConverterDialog::OnSectionChange(bool projection)
{
    if (projection)
        m_nProjection = m_pProjCtrl->GetProjection();
    OnButtonConvert();
    UpdateOutputBoxes();
}

void CKvConverterDialog::OnXYSectionChange(CKvGuiProjCtrl* control, int& projection)
{
    if (control)
        projection = control->GetProjection();
    OnButtonConvertXY();
}

void CKvConverterDialog::OnButtonConvertXY()
{
    const std::string xText = Trimmed(GetDlgItemText(IDC_FROM_X));
    const std::string yText = Trimmed(GetDlgItemText(IDC_FROM_Y));
    if (xText.empty() || yText.empty()) {
        Message("Both X and Y have to have values.");
        return;
    }
    const double from = Factor(IDC_FROM_UNIT);
    const double x = std::atof(xText.c_str()) / from;
    const double y = std::atof(yText.c_str()) / from;
    double latitude = 0.0, longitude = 0.0;
    CKvUtilLLdrv::XYdrv(x, y, &latitude, &longitude, m_nFromProjection, 0, 1, 100.0f, 0.0f, 0.0f);
    if (!(latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0)) {
        Message("The input X/Y pair is not valid");
        return;
    }
    double toX = 0.0, toY = 0.0;
    CKvUtilLLdrv::LLdrv(latitude, longitude, &toX, &toY, m_nToProjection, 0, 1, 100.0f, 0.0f, 0.0f);
    const double to = Factor(IDC_TO_UNIT);
    SetDlgItemText(IDC_TO_X, kvgui::FormatFixed(toX * to, 2));
    SetDlgItemText(IDC_TO_Y, kvgui::FormatFixed(toY * to, 2));
}

void CKvConverterDialog::ResetToDefault()
{
    if (!m_pProjCtrl)
        OnInitDialog();
    SetDlgItemText(IDC_X, "");
    SetDlgItemText(IDC_Y, "");
    Item<QComboBox>(IDC_UNIT)->setCurrentIndex(0);
    m_dX = m_dY = NO_XY;
    m_dLatitude = m_dLongitude = CKvGuiDMSCtrl::NO_VALUE;
    m_nProjection = kStartProjection;
    m_pProjCtrl->SetProjection(kStartProjection);
    UpdateOutputBoxes();
}

void CKvConverterDialog::OnOK()
{
    hide();
}

void CKvConverterDialog::CloseDlg()
{
    for (CKvGuiDMSCtrl** group : {&m_pLat, &m_pLon}) {
        delete *group;
        *group = nullptr;
    }
    for (CKvGuiProjCtrl** control : {&m_pProjCtrl, &m_pFromProjCtrl, &m_pToProjCtrl}) {
        delete *control;
        *control = nullptr;
    }
    hide();
}

// ---------------------------------------------------------------------------
// NAD27 and NAD83

const DialogResource& CKvNadConvertDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Nad27 and Nad83 Converter", "MS Sans Serif", 8, 250, 200, st::ModalFrame | st::SysMenu, {}};
        d.controls = {
            {IDC_27_TO_83, Kind::RadioButton, "Nad27 to Nad83", 14, 8, 80, 10, st::Group},
            {IDC_83_TO_27, Kind::RadioButton, "Nad83 to Nad27", 110, 8, 80, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Nad27", 7, 24, 236, 62, 0},
            {IDC_FORMAT27, Kind::ComboBox, "", 14, 36, 60, 60, st::DropList | st::Sort | st::Group},
            {IDC_STATIC, Kind::Static, "Latitude", 14, 54, 40, 8, 0},
            {IDC_STATIC, Kind::Static, "Longitude", 14, 70, 40, 8, 0},
            {IDC_CONVERT, Kind::Button, "Convert Nad27 to Nad83", 60, 92, 130, 14, 0},
            {IDC_STATIC, Kind::GroupBox, "Nad83", 7, 112, 236, 62, 0},
            {IDC_FORMAT83, Kind::ComboBox, "", 14, 124, 60, 60, st::DropList | st::Sort | st::Group},
            {IDC_STATIC, Kind::Static, "Latitude", 14, 142, 40, 8, 0},
            {IDC_STATIC, Kind::Static, "Longitude", 14, 158, 40, 8, 0},
            {IDOK, Kind::Button, "OK", 193, 180, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 135, 180, 50, 14, st::Hidden},
        };
        AddDmsGroup(d.controls, 60, 52, kLat27);
        AddDmsGroup(d.controls, 60, 68, kLon27);
        AddDmsGroup(d.controls, 60, 140, kLat83);
        AddDmsGroup(d.controls, 60, 156, kLon83);
        return d;
    }();
    return r;
}

CKvNadConvertDlg::CKvNadConvertDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    setModal(false);
    OnCommand(IDC_27_TO_83, [this] { OnDirection(); });
    OnCommand(IDC_83_TO_27, [this] { OnDirection(); });
    OnCommand(IDC_CONVERT, [this] { OnButtonNad(); });
    Connect(IDC_FORMAT27, Notify::SelChange, [this] { OnFormat(true); });
    Connect(IDC_FORMAT83, Notify::SelChange, [this] { OnFormat(false); });
}

CKvNadConvertDlg::~CKvNadConvertDlg()
{
    CloseDlg();
}

bool CKvNadConvertDlg::Create()
{
    if (!m_pLat27)
        OnInitDialog();
    show();
    raise();
    return true;
}

bool CKvNadConvertDlg::OnInitDialog()
{
    if (m_pLat27)
        return true; // made before the window first showed
    m_pLat27 = MakeGroup(this, kLat27, true);
    m_pLon27 = MakeGroup(this, kLon27, false);
    m_pLat83 = MakeGroup(this, kLat83, true);
    m_pLon83 = MakeGroup(this, kLon83, false);
    FillSorted(this, IDC_FORMAT27, {"d/m/s", "degree"});
    FillSorted(this, IDC_FORMAT83, {"d/m/s", "degree"});
    CheckDlgButton(IDC_27_TO_83, true);
    CheckDlgButton(IDC_83_TO_27, false);
    OnDirection();
    return true;
}

void CKvNadConvertDlg::OnDirection()
{
    const bool from27 = IsDlgButtonChecked(IDC_27_TO_83);
    m_pLat27->SetDMSReadOnly(!from27);
    m_pLon27->SetDMSReadOnly(!from27);
    m_pLat83->SetDMSReadOnly(from27);
    m_pLon83->SetDMSReadOnly(from27);
    SetDlgItemText(IDC_CONVERT, from27 ? "Convert Nad27 to Nad83" : "Convert Nad83 to Nad27");
    ResetToDefault();
}

void CKvNadConvertDlg::ResetToDefault()
{
    if (!m_pLat27)
        OnInitDialog();
    m_dLat27 = m_dLat83 = m_dLon27 = m_dLon83 = CKvGuiDMSCtrl::NO_VALUE;
    for (CKvGuiDMSCtrl* group : {m_pLat27, m_pLon27, m_pLat83, m_pLon83})
        group->SetDMS(CKvGuiDMSCtrl::NO_VALUE);
}

void CKvNadConvertDlg::OnFormat(bool nad27)
{
    CKvGuiDMSCtrl* lat = nad27 ? m_pLat27 : m_pLat83;
    CKvGuiDMSCtrl* lon = nad27 ? m_pLon27 : m_pLon83;
    const double latitude = lat->GetDMS();
    const double longitude = lon->GetDMS();
    const bool decimal = Item<QComboBox>(nad27 ? IDC_FORMAT27 : IDC_FORMAT83)->currentIndex() == 1;
    lat->SetFormat(decimal);
    lon->SetFormat(decimal);
    lat->SetDMS(latitude);
    lon->SetDMS(longitude);
}

void CKvNadConvertDlg::OnButtonNad()
{
    const bool from27 = IsDlgButtonChecked(IDC_27_TO_83);
    CKvGuiDMSCtrl* sourceLat = from27 ? m_pLat27 : m_pLat83;
    CKvGuiDMSCtrl* sourceLon = from27 ? m_pLon27 : m_pLon83;
    CKvGuiDMSCtrl* targetLat = from27 ? m_pLat83 : m_pLat27;
    CKvGuiDMSCtrl* targetLon = from27 ? m_pLon83 : m_pLon27;
    double& latIn = from27 ? m_dLat27 : m_dLat83;
    double& lonIn = from27 ? m_dLon27 : m_dLon83;
    double& latOut = from27 ? m_dLat83 : m_dLat27;
    double& lonOut = from27 ? m_dLon83 : m_dLon27;
    const double latitude = sourceLat->GetDMS();
    const double longitude = sourceLon->GetDMS();
    const bool noLat = latitude == CKvGuiDMSCtrl::NO_VALUE;
    const bool noLon = longitude == CKvGuiDMSCtrl::NO_VALUE;
    if (noLat != noLon) {
        Message(kBothLatLon);
        return;
    }
    latIn = latitude;
    lonIn = longitude;
    if (noLat) {
        latOut = lonOut = CKvGuiDMSCtrl::NO_VALUE;
        targetLat->SetDMS(latOut);
        targetLon->SetDMS(lonOut);
        return;
    }
    double shiftedLon = 0.0, shiftedLat = 0.0;
    const int result = from27 ? CKvUtilLLdrv::Nad2783(longitude, latitude, shiftedLon, shiftedLat)
                              : CKvUtilLLdrv::Nad8327(longitude, latitude, shiftedLon, shiftedLat);
    if (result == 1) {
        Message("Data is out of North America range.");
        return;
    }
    if (result != 0) {
        Message("Conversion Error.");
        return;
    }
    latOut = shiftedLat;
    lonOut = shiftedLon;
    targetLat->SetDMS(latOut);
    targetLon->SetDMS(lonOut);
}

void CKvNadConvertDlg::OnOK()
{
    hide();
}

void CKvNadConvertDlg::CloseDlg()
{
    for (CKvGuiDMSCtrl** group : {&m_pLat27, &m_pLon27, &m_pLat83, &m_pLon83}) {
        delete *group;
        *group = nullptr;
    }
    hide();
}
