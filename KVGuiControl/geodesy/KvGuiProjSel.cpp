// The full projection chooser (families of the zone-code table), the UTM
// zone dialog and the dialog that holds only a projection picker.
#include "KvGuiProjCtrl.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvException.h"
#include "NumEdit.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <QListWidget>

#include <cmath>
#include <cstdlib>

using namespace kvui;

namespace {

// Radio buttons of the chooser and the categories they list.
enum { ID_STATE_LAMBERT = 1285, ID_STATE_TM = 2102, ID_MISC_LAMBERT = 2105, ID_MISC_TM = 2100, ID_UTM = 2103,
       ID_MISC_OTHER = 2104, ID_STATE_PLANE = 2107, ID_STRAIGHT_MERCATOR = 2108, ID_CASSINI = 2101, ID_BONNE = 2106 };

const char* const kUtmSpheroids = "utm_spheroids";

std::string ZoneTable()
{
    return CKvDbDatasetSet::S_GetGlobalOwner() + ".gulf_mexico_zone_code";
}

} // namespace

const DialogResource& CKvGuiProjSel::Resource()
{
    static const DialogResource r{
        IDD, "Projection Selection Dialog", "MS Sans Serif", 8, 300, 200, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "Projection Type", 7, 7, 120, 160, 0},
            {ID_STATE_LAMBERT, Kind::RadioButton, "State Standard Lambert", 14, 20, 108, 10, st::Group},
            {ID_STATE_TM, Kind::RadioButton, "State Transverse Mercator", 14, 36, 108, 10, 0},
            {ID_MISC_LAMBERT, Kind::RadioButton, "Miscellaneous Lambert", 14, 52, 108, 10, 0},
            {ID_MISC_TM, Kind::RadioButton, "Misc Transverse Mercator", 14, 68, 108, 10, 0},
            {ID_UTM, Kind::RadioButton, "UTM - Various Spheroids", 14, 84, 108, 10, 0},
            {ID_MISC_OTHER, Kind::RadioButton, "Miscellaneous Other", 14, 100, 108, 10, 0},
            {ID_STATE_PLANE, Kind::RadioButton, "State Plane", 14, 116, 108, 10, 0},
            {ID_STRAIGHT_MERCATOR, Kind::RadioButton, "Straight Mercator", 14, 132, 108, 10, 0},
            {ID_CASSINI, Kind::RadioButton, "Miscellaneous Cassini", 14, 148, 108, 10, st::Hidden},
            {ID_BONNE, Kind::RadioButton, "Miscellaneous Bonne", 14, 148, 108, 10, st::Hidden},
            {IDC_LIST, Kind::ListBox, "", 134, 7, 159, 160, st::VScroll},
            {IDOK, Kind::Button, "OK", 184, 178, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 243, 178, 50, 14, 0},
        }};
    return r;
}

CKvGuiProjSel::CKvGuiProjSel(int projection, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_nOrigProjection(projection)
{
    const struct { int id; const char* category; bool straight; bool keepStraight; } radios[] = {
        {ID_STATE_LAMBERT, "state_lambert", false, true},
        {ID_STATE_TM, "state_trans_mercator", false, false},
        {ID_MISC_LAMBERT, "misc_lambert", false, false},
        {ID_MISC_TM, "misc_trans_mercator", false, false},
        {ID_MISC_OTHER, "misc_boone','misc_cassini', 'misc_other", false, false},
        {ID_UTM, kUtmSpheroids, false, false},
        {ID_STRAIGHT_MERCATOR, kUtmSpheroids, true, false},
    };
    for (const auto& radio : radios) {
        OnCommand(radio.id, [this, radio] {
            m_strCategory = radio.category;
            if (!radio.keepStraight)
                m_bStraightMercator = radio.straight;
            PopulateListBox(m_strCategory);
        });
    }
    OnCommand(ID_STATE_PLANE, [this] {
        m_strCategory = "state_plane";
        m_bStraightMercator = false;
        PopulateStatePlane();
    });
}

void CKvGuiProjSel::Fill(const std::string& sql, bool negate)
{
    auto* list = Item<QListWidget>(IDC_LIST);
    m_vecCodes.clear();
    list->clear();
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        const int rows = db.Select(sql);
        for (int r = 0; r < rows; ++r) {
            list->addItem(QString::fromStdString(db.GetItem(r, 0)));
            const int code = std::atoi(db.GetItem(r, 1));
            m_vecCodes.push_back(negate ? -code : code);
        }
        if (rows > 0)
            list->setCurrentRow(0);
        db.FreeData();
        db.Disconnect();
    } catch (const CKvException& e) {
        KvShowMessage(e.GetErrorMessage(true, true).c_str(), "", KV_MB_OK);
    }
}

void CKvGuiProjSel::PopulateListBox(const std::string& category)
{
    const std::string table = ZoneTable();
    if (!kvora::IsPlainIdentifier(table, true))
        return;
    // The category texts are the fixed literals of the radio buttons.
    if (category == kUtmSpheroids)
        Fill("select description,zone_code from " + table + " where category='" + category + "' order by zone_code",
             false);
    else
        Fill("select 'Zone: ' || to_char(zone_code) || ': ' || description,zone_code from " + table +
                 " where category in ('" + category + "') order by zone_code",
             false);
}

void CKvGuiProjSel::PopulateStatePlane()
{
    const std::string table = ZoneTable();
    if (!kvora::IsPlainIdentifier(table, true))
        return;
    Fill("select 'Zone: ' || to_char(-1*state_plane_code) || ': ' || description,state_plane_code from " + table +
             " where state_plane_code is not null order by description",
         true);
}

void CKvGuiProjSel::OnOK()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int row = list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_vecCodes.size())) {
        KvShowMessage("You have not chosen a projection yet.", "", KV_MB_OK);
        return;
    }
    m_nProjection = m_vecCodes[static_cast<size_t>(row)];
    m_strDescription = list->item(row)->text().toStdString();
    if (m_strCategory == kUtmSpheroids) {
        CKvGuiUTMZoneDlg zone(this);
        zone.SetZone(m_bStraightMercator ? 99 : m_nOrigProjection - m_nProjection);
        zone.SetUserSpecified(m_bRectSpec);
        zone.SetRectLatLon(m_dRectSpecLat, m_dRectSpecLon);
        if (zone.DoModal() != IDOK) {
            EndDialog(IDCANCEL);
            return;
        }
        m_nProjection += zone.GetZone();
        m_strDescription = std::to_string(m_nProjection) + (zone.GetZone() == 99 ? " Straight Mercator" : " UTM");
        m_nUTMZone = zone.GetZone();
        if (zone.GetZone() == 99) {
            m_bRectSpec = zone.GetUserSpecified();
            m_dRectSpecLat = zone.GetRectLat();
            m_dRectSpecLon = zone.GetRectLon();
        }
    }
    EndDialog(IDOK);
}

const DialogResource& CKvGuiUTMZoneDlg::Resource()
{
    static const DialogResource r{
        IDD, "UTM Zone Code", "MS Sans Serif", 8, 180, 130, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "UTM Zone Code", 10, 12, 60, 8, 0},
            {IDC_ZONE, Kind::Edit, "", 74, 10, 40, 12, st::Number},
            {IDC_GROUP, Kind::GroupBox, "Straight Mercator", 7, 30, 166, 70, 0},
            {IDC_RECT_LABEL, Kind::Static, "Rectifying Lat-Lon", 14, 42, 80, 8, 0},
            {IDC_CENTER, Kind::RadioButton, "Center of map", 14, 54, 80, 10, st::Group},
            {IDC_USER, Kind::RadioButton, "User-specified", 14, 68, 80, 10, 0},
            {IDC_STATIC, Kind::Static, "Lat", 96, 68, 14, 8, 0},
            {IDC_LAT, Kind::Edit, "", 112, 66, 54, 12, 0},
            {IDC_STATIC, Kind::Static, "Lon", 96, 84, 14, 8, 0},
            {IDC_LON, Kind::Edit, "", 112, 82, 54, 12, 0},
            {IDOK, Kind::Button, "OK", 64, 108, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 123, 108, 50, 14, 0},
        }};
    return r;
}

CKvGuiUTMZoneDlg::CKvGuiUTMZoneDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    for (int id : {IDC_ZONE, IDC_LAT, IDC_LON}) {
        auto* edit = new CNumEdit();
        Place(id, edit);
    }
    Connect(IDC_ZONE, Notify::Changed, [this] { OnZoneChanged(); });
    OnCommand(IDC_CENTER, [this] { OnRadio(); });
    OnCommand(IDC_USER, [this] { OnRadio(); });
}

bool CKvGuiUTMZoneDlg::OnInitDialog()
{
    auto* zone = Item<CNumEdit>(IDC_ZONE);
    auto* lat = Item<CNumEdit>(IDC_LAT);
    auto* lon = Item<CNumEdit>(IDC_LON);
    zone->SetRange(0, 99);
    zone->SetDelta(1);
    lat->SetRange(-90, 90);
    lat->SetDelta(1);
    lon->SetRange(-180, 180);
    lon->SetDelta(1);
    CheckDlgButton(IDC_USER, m_bUserSpecified);
    CheckDlgButton(IDC_CENTER, !m_bUserSpecified);
    if (!zone->SetValue(m_nZone) || zone->text().isEmpty())
        zone->setText("0");
    lat->SetPrecision(6);
    lon->SetPrecision(6);
    lat->SetValue(m_dRectLat);
    lon->SetValue(m_dRectLon);
    const bool straight = m_nZone == 99;
    zone->setReadOnly(straight);
    EnableItem(IDC_LAT, straight && m_bUserSpecified);
    EnableItem(IDC_LON, straight && m_bUserSpecified);
    OnZoneChanged();
    zone->setFocus();
    zone->selectAll();
    return true;
}

void CKvGuiUTMZoneDlg::OnZoneChanged()
{
    const int zone = std::atoi(GetDlgItemText(IDC_ZONE).c_str());
    if (zone > 60 && zone < 99)
        KvShowMessage("Invalid Entry! Please enter a code zone from 0 - 60 or 99.", "", KV_MB_OK | KV_MB_ICONWARNING);
    const bool straight = zone == 99;
    for (int id : {IDC_GROUP, IDC_RECT_LABEL, IDC_CENTER, IDC_USER})
        EnableItem(id, straight);
    EnableItem(IDC_LAT, straight && IsDlgButtonChecked(IDC_USER));
    EnableItem(IDC_LON, straight && IsDlgButtonChecked(IDC_USER));
}

void CKvGuiUTMZoneDlg::OnRadio()
{
    m_bUserSpecified = IsDlgButtonChecked(IDC_USER);
    EnableItem(IDC_LAT, m_bUserSpecified);
    EnableItem(IDC_LON, m_bUserSpecified);
}

void CKvGuiUTMZoneDlg::OnOK()
{
    m_nZone = static_cast<int>(std::trunc(Item<CNumEdit>(IDC_ZONE)->GetValue()));
    m_bUserSpecified = !IsDlgButtonChecked(IDC_CENTER);
    if (m_bUserSpecified) {
        m_dRectLat = Item<CNumEdit>(IDC_LAT)->GetValue();
        m_dRectLon = Item<CNumEdit>(IDC_LON)->GetValue();
    }
    EndDialog(IDOK);
}

const DialogResource& CKvGuiProjectionDialog::Resource()
{
    static const DialogResource r{
        IDD, "Projection", "MS Sans Serif", 8, 186, 60, st::ModalFrame | st::SysMenu,
        {
            {IDC_COMBO, Kind::ComboBox, "", 7, 10, 172, 100, st::DropList | st::VScroll},
            {IDOK, Kind::Button, "OK", 70, 38, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 129, 38, 50, 14, 0},
        }};
    return r;
}

CKvGuiProjectionDialog::CKvGuiProjectionDialog(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    Connect(IDC_COMBO, Notify::SelChange, [this] {
        if (m_pProjCtrl)
            m_nProjection = m_pProjCtrl->GetProjection();
    });
}

CKvGuiProjectionDialog::~CKvGuiProjectionDialog()
{
    delete m_pProjCtrl;
}

bool CKvGuiProjectionDialog::OnInitDialog()
{
    m_pProjCtrl = new CKvGuiProjCtrl();
    m_pProjCtrl->Initialize(this, IDC_COMBO, m_nProjection, 0, false, 0.0, 0.0);
    return true;
}

void CKvGuiProjectionDialog::OnOK()
{
    delete m_pProjCtrl;
    m_pProjCtrl = nullptr;
    EndDialog(IDOK);
}
