// The export's query window page (typed, picked in the pick-boundary
// window, or the entire database) and its layer page (the layers to export
// with their details, and the projection).
#include "KvExportBoundaryPages.h"

#include "KvDbDatasetSet.h"
#include "KvGuiDMSCtrl.h"
#include "KvGuiExpQualifierSheet.h"
#include "KvGuiWellSheet.h"
#include "KvGuiProjCtrl.h"
#include "KvLayerInfo.h"
#include "KvMapBounds.h"
#include "KvPickBdry.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvmsgbox.h"

#include <QComboBox>

#include <algorithm>

using namespace kvui;

std::vector<unsigned> CKvExportPage3::m_vecCheckID;

namespace {

// Edit, spinner, label triples of the four groups: lower-left latitude and
// longitude, upper-right latitude and longitude.
const int kGroupIds[4][9] = {{7011, 7014, 7056, 7012, 7015, 7057, 7013, 7016, 7058},
                             {7017, 7020, 7059, 7018, 7021, 7060, 7019, 7022, 7061},
                             {7023, 7026, 7062, 7024, 7027, 7063, 7025, 7028, 7064},
                             {7029, 7032, 7065, 7030, 7033, 7066, 7031, 7034, 7067}};

DialogResource Page2Resource()
{
    DialogResource r{CKvExportPage2::IDD, "EXPORT_PAGE2", "MS Sans Serif", 8, 374, 241, 0, {}};
    r.controls = {
        {IDC_STATIC, Kind::Static, "What part of the map do you want to query?", 20, 10, 200, 8, 0},
        {CKvExportPage2::IDC_WITHIN, Kind::RadioButton, "Query within a certain boundary", 20, 24, 150, 10, st::Group},
        {CKvExportPage2::IDC_ENTIRE, Kind::RadioButton, "Query the entire database", 180, 24, 150, 10, 0},
        {CKvExportPage2::IDC_CHOOSE, Kind::Button, "Choose the boundary", 20, 42, 90, 14, 0},
        {IDC_STATIC, Kind::Static, "Format", 130, 45, 30, 8, 0},
        {CKvExportPage2::IDC_FORMAT, Kind::ComboBox, "", 164, 42, 80, 60, st::DropList | st::Sort},
        {IDC_STATIC, Kind::GroupBox, "Origin (Lower Left Corner)     D-Degrees  M-Minutes  S-Seconds", 14, 64, 346, 56, 0},
        {IDC_STATIC, Kind::GroupBox, "Opposite (Upper Right Corner)", 14, 128, 346, 56, 0},
        {IDC_STATIC, Kind::Static, "Latitude Coordinates", 20, 80, 80, 8, 0},
        {IDC_STATIC, Kind::Static, "Longitude Coordinates", 20, 98, 80, 8, 0},
        {IDC_STATIC, Kind::Static, "Latitude Coordinates", 20, 144, 80, 8, 0},
        {IDC_STATIC, Kind::Static, "Longitude Coordinates", 20, 162, 80, 8, 0},
    };
    const int rows[4] = {78, 96, 142, 160};
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 3; ++k) {
            const int x = 110 + k * 70;
            r.controls.push_back({kGroupIds[g][3 * k], Kind::Edit, "", x, rows[g], 40, 12, 0});
            r.controls.push_back({kGroupIds[g][3 * k + 1], Kind::UpDown, "", x + 40, rows[g], 8, 12, 0});
            r.controls.push_back({kGroupIds[g][3 * k + 2], Kind::Static, k == 0 ? "D" : k == 1 ? "M" : "S", x + 50,
                                  rows[g] + 2, 10, 8, 0});
        }
    return r;
}

struct LayerBox
{
    E_Layer layer;
    unsigned check;
    unsigned details;
    const char* text;
};

const LayerBox kLayerBoxes[] = {
    {L_LEASES, 7017, 7018, "Lease History"},       {L_LEASE_BLOCKS, 7039, 7040, "Lease Block"},
    {L_WELLS, 7037, 7038, "Wells"},                {L_PLATFORMS, 7035, 7036, "Platforms"},
    {L_PIPELINES, 7033, 7034, "Pipelines"},        {L_CONCESSIONS, 7031, 7032, "Concessions"},
    {L_FAIRWAYS, 7029, 7030, "Fairways"},          {L_3MILE_LINES, 7027, 7028, "Three Mile Lines"},
    {L_SHORELINES, 7025, 7026, "Shore Lines"},     {L_WATER_DEPTH, 7023, 7024, "Water Depth Contours"},
    {L_2D_SHOTPOINTS, 7021, 7022, "2D Shotpoints"}, {L_3D_SHOTPOINTS, 7019, 7020, "3D Shotpoints"},
    {L_FIELD_BLOCKS, 7043, 7044, "Field Block"},   {L_FIELDS, 7049, 7050, "Field"},
    {L_SANDS, 7047, 7048, "Sand"},                 {L_RESERVOIRS, 7045, 7046, "Reservoir"},
};
const unsigned kHiddenInResource[] = {7019, 7020, 7021, 7022, 7024, 7026, 7028, 7030, 7041, 7042};

DialogResource Page3Resource()
{
    DialogResource r{CKvExportPage3::IDD, "EXPORT_PAGE3", "MS Sans Serif", 8, 374, 241, 0, {}};
    r.controls.push_back({CKvExportPage3::IDC_STANDARD, Kind::GroupBox, "Standard Layers", 10, 6, 240, 200, 0});
    r.controls.push_back({CKvExportPage3::IDC_FIELD, Kind::GroupBox, "Filed Base Layers", 256, 6, 110, 100, 0});
    int standard = 0, field = 0;
    for (const LayerBox& b : kLayerBoxes) {
        const bool fieldBase = b.layer == L_FIELD_BLOCKS || b.layer == L_FIELDS || b.layer == L_SANDS ||
                               b.layer == L_RESERVOIRS;
        const int x = fieldBase ? 262 : 16;
        const int y = 18 + 15 * (fieldBase ? field++ : standard++);
        const bool hidden = std::find(std::begin(kHiddenInResource), std::end(kHiddenInResource), b.check) !=
                            std::end(kHiddenInResource);
        r.controls.push_back({static_cast<int>(b.check), Kind::CheckBox, b.text, x, y, 70, 10, hidden ? st::Hidden : 0});
        const bool detailsHidden = std::find(std::begin(kHiddenInResource), std::end(kHiddenInResource), b.details) !=
                                   std::end(kHiddenInResource);
        r.controls.push_back(
            {static_cast<int>(b.details), Kind::Button, "Details...", x + 72, y - 1, 30, 12, detailsHidden ? st::Hidden : 0});
    }
    r.controls.push_back({7041, Kind::CheckBox, "Lessee and Percent", 16, 200, 80, 10, st::Hidden});
    r.controls.push_back({7042, Kind::Button, "Details...", 98, 199, 30, 12, st::Hidden});
    r.controls.push_back({7055, Kind::Static, "Projection", 256, 120, 40, 8, 0});
    r.controls.push_back({CKvExportPage3::IDC_PROJECTION, Kind::ComboBox, "", 256, 132, 110, 100, st::DropList | st::VScroll});
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// Page 2

CKvExportPage2::CKvExportPage2()
    : CKvWizardPage(Page2Resource())
{
    m_pBounds = new CKvMapBounds();
    OnCommand(IDC_CHOOSE, [this] { OnButtonExp2Bdry(); });
    OnCommand(IDC_WITHIN, [this] { OnCommandRouted(); });
    OnCommand(IDC_ENTIRE, [this] { OnCommandRouted(); });
    Connect(IDC_FORMAT, Notify::SelChange, [this] { OnSelchangeComboExp2Format(); });
}

CKvExportPage2::~CKvExportPage2()
{
    // The pick window goes with the page and no longer calls it back.
    if (m_pFrame) {
        m_pFrame->GetView()->SetExportPage(nullptr);
        delete m_pFrame;
    }
    for (CKvGuiDMSCtrl* group : m_pGroups)
        delete group;
    delete m_pBounds;
}

CKvPickBdryFrame* CKvExportPage2::GetPickFrame() const
{
    return m_pFrame;
}

CKvExportPropSheet* CKvExportPage2::Sheet() const
{
    return static_cast<CKvExportPropSheet*>(GetSheet());
}

bool CKvExportPage2::OnInitDialog()
{
    for (int g = 0; g < 4; ++g) {
        const int* ids = kGroupIds[g];
        m_pGroups[g] = new CKvGuiDMSCtrl();
        m_pGroups[g]->Initialize(this, ids[0], ids[1], ids[3], ids[4], ids[6], ids[7], 1000.0, g % 2 == 0);
        m_pGroups[g]->SetCtrl(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8]);
        m_pGroups[g]->SetFormat(false);
    }
    auto* format = Item<QComboBox>(IDC_FORMAT);
    format->addItems({"d/m/s", "degree.degree"});
    format->setCurrentIndex(0);
    CheckDlgButton(IDC_WITHIN, m_bBoundary);
    CheckDlgButton(IDC_ENTIRE, !m_bBoundary);
    return true;
}

bool CKvExportPage2::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT);
    return true;
}

void CKvExportPage2::OnCommandRouted()
{
    m_bBoundary = !IsDlgButtonChecked(IDC_ENTIRE);
    for (CKvGuiDMSCtrl* group : m_pGroups)
        if (group)
            group->SetDMSReadOnly(!m_bBoundary);
    for (const auto& ids : kGroupIds)
        for (int k : {0, 3, 6})
            EnableItem(ids[k], m_bBoundary);
    EnableItem(IDC_CHOOSE, m_bBoundary);
    EnableItem(IDC_FORMAT, m_bBoundary);
}

void CKvExportPage2::OnSelchangeComboExp2Format()
{
    for (int g = 0; g < 4; ++g)
        m_dValues[g] = m_pGroups[g]->GetDMS();
    const bool decimal = Item<QComboBox>(IDC_FORMAT)->currentIndex() == 1;
    for (int g = 0; g < 4; ++g) {
        m_pGroups[g]->SetFormat(decimal);
        m_pGroups[g]->SetDMS(m_dValues[g]);
    }
}

int CKvExportPage2::OnWizardNext()
{
    double latMin = ENTIRE_LAT_MIN, lonMin = ENTIRE_LON_MIN, latMax = ENTIRE_LAT_MAX, lonMax = ENTIRE_LON_MAX;
    if (m_bBoundary) {
        for (int g = 0; g < 4; ++g)
            m_dValues[g] = m_pGroups[g]->GetDMS();
        if (std::any_of(std::begin(m_dValues), std::end(m_dValues), [](double v) { return v == 1000.0; })) {
            KvShowMessage("Both latitude and longitude of the lower left corner\n     and upper right corner must have values",
                          "", KV_MB_OK);
            return -1;
        }
        latMin = m_dValues[0];
        lonMin = m_dValues[1];
        latMax = m_dValues[2];
        lonMax = m_dValues[3];
        if (!(latMin < latMax) || !(lonMax > lonMin)) {
            KvShowMessage("      Both latitude and longitude of the lower left corner\nshould be smaller than the latitude "
                          "and longitude of the upper right corner",
                          "", KV_MB_OK);
            return -1;
        }
    }
    m_pBounds->SetLatMin(latMin);
    m_pBounds->SetLonMin(lonMin);
    m_pBounds->SetLatMax(latMax);
    m_pBounds->SetLonMax(lonMax);
    m_pBounds->SetPrimeProj(Sheet()->GetExpProj());
    if (Sheet()->GetExpSetMngr())
        Sheet()->GetExpSetMngr()->SetMapBounds(*m_pBounds);
    return 0;
}

void CKvExportPage2::OnButtonExp2Bdry()
{
    auto* doc = new CKvPickBdryDoc();
    doc->SetXYChoice(Sheet()->GetFileType() == "SMT File" || Sheet()->GetFileType() == "MAP File" ||
                     Sheet()->GetFileType() == "Landmark File");
    doc->SetPickedBounds(m_pBounds);
    // The window is the sheet's and modal to it instead of the sheet being
    // disabled: a window of its own would be blocked by the modal sheet, and
    // a disabled sheet would disable its window too.
    m_pFrame = new CKvPickBdryFrame(doc, GetSheet() ? static_cast<QWidget*>(GetSheet()) : window());
    m_pFrame->setWindowModality(Qt::WindowModal);
    m_pFrame->GetView()->SetExportPage(this);
    m_pFrame->GetView()->OnInitialUpdate();
    doc->OnCommand(CKvPickBdryDoc::ID_WEST_CENTRAL);
    m_pFrame->show();
    m_bPickOpened = true;
    setEnabled(false);
    m_pFrame->activateWindow();
    doc->RefreshFrameCommands();
}

void CKvExportPage2::UpdateCoordinates()
{
    if (!m_pGroups[0])
        return;
    m_pGroups[0]->SetDMS(m_pBounds->GetLatMin());
    m_pGroups[1]->SetDMS(m_pBounds->GetLonMin());
    m_pGroups[2]->SetDMS(m_pBounds->GetLatMax());
    m_pGroups[3]->SetDMS(m_pBounds->GetLonMax());
    Sheet()->SetExpProj(m_pBounds->GetPrimeProj());
}

// ---------------------------------------------------------------------------
// Page 3

CKvExportPage3::CKvExportPage3()
    : CKvWizardPage(Page3Resource())
{
    for (const LayerBox& b : kLayerBoxes)
        SetCheckboxCtrl(b.layer, b.check, b.details);
    for (const tCheckboxCtrl& box : m_vBoxes) {
        OnCommand(static_cast<int>(box.check), [this] { OnCommandRouted(); });
        OnCommand(static_cast<int>(box.details), [this, layer = box.layer] {
            m_eCurrent = layer;
            OpenQualifierSheet();
        });
    }
    OnCommand(7042, [this] {
        m_eCurrent = L_LESSEES;
        OpenQualifierSheet();
    });
    Connect(IDC_PROJECTION, Notify::SelChange, [this] {
        const int projection = m_pProjCtrl->GetProjection();
        Sheet()->SetExpProj(projection);
        if (Sheet()->GetExpSetMngr())
            Sheet()->GetExpSetMngr()->GetMapBounds().SetPrimeProj(projection);
    });
}

CKvExportPage3::~CKvExportPage3()
{
    delete m_pProjCtrl;
}

CKvExportPropSheet* CKvExportPage3::Sheet() const
{
    return static_cast<CKvExportPropSheet*>(GetSheet());
}

void CKvExportPage3::SetCheckboxCtrl(E_Layer layer, unsigned check, unsigned details)
{
    m_vBoxes.push_back({layer, check, details});
}

bool CKvExportPage3::OnInitDialog()
{
    if (Sheet()->GetPCFlag())
        for (unsigned id : m_vecCheckID)
            CheckDlgButton(static_cast<int>(id), true);
    if (CKvDbDatasetSet::GetDataListVec(DSI_FIELD_HDR).empty())
        for (int id : {int(IDC_FIELD), 7043, 7044, 7049, 7050, 7047, 7048, 7045, 7046})
            EnableItem(id, false);
    if (!Sheet()->GetPCFlag())
        for (int id : {7018, 7040, 7036, 7034, 7032, 7030, 7028, 7026, 7044, 7050, 7048, 7046})
            ShowItem(id, false);
    m_pProjCtrl = new CKvGuiProjCtrl();
    m_pProjCtrl->Initialize(this, IDC_PROJECTION, Sheet()->GetExpProj(), 0, false, 0.0, 0.0);
    return true;
}

bool CKvExportPage3::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT);
    const std::string type = Sheet()->GetFileType();
    if (type == "GeoQuest File" || type == "Landmark Well Data") {
        for (QWidget* control : Controls())
            control->setEnabled(false);
        for (int id : {7037, int(IDC_STANDARD), int(IDC_PROJECTION), 7055})
            EnableItem(id, true);
        for (const tCheckboxCtrl& box : m_vBoxes)
            if (box.layer != L_WELLS)
                CheckDlgButton(static_cast<int>(box.check), false);
    } else if (type == "SMT File" || type == "Landmark File") {
        for (QWidget* control : Controls())
            control->setEnabled(true);
        CheckDlgButton(7037, false);
        for (int id : {7037, 7038, 7043, 7049, 7047, 7045, 7050, 7048, 7046}) {
            if (id != 7038 && id < 7050)
                CheckDlgButton(id, false);
            EnableItem(id, false);
        }
    } else {
        for (QWidget* control : Controls())
            control->setEnabled(true);
    }
    if (m_pProjCtrl)
        m_pProjCtrl->SetProjection(Sheet()->GetExpProj());
    if (CKvDbDatasetSet::GetDataListVec(DSI_FIELD_HDR).empty())
        for (int id : {7043, 7049, 7047, 7045, 7050, 7048, 7046}) {
            if (id < 7050 && id != 7044)
                CheckDlgButton(id, false);
            EnableItem(id, false);
        }
    return true;
}

void CKvExportPage3::CheckLayer(const tCheckboxCtrl& box)
{
    CKvSettings* settings =
        Sheet()->GetExpSetMngr() ? Sheet()->GetExpSetMngr()->GetLayerSettings(box.layer) : nullptr;
    const bool checked = IsDlgButtonChecked(static_cast<int>(box.check));
    EnableItem(static_cast<int>(box.details), checked);
    if (settings)
        settings->SetBoolean(KVS_ON_OFF, checked);
    if (checked) {
        ++m_nCount;
        m_vecCheckID.push_back(box.check);
    }
}

void CKvExportPage3::SetUpLayer(const tCheckboxCtrl& box)
{
    CKvSettings* settings =
        Sheet()->GetExpSetMngr() ? Sheet()->GetExpSetMngr()->GetLayerSettings(box.layer) : nullptr;
    bool on = false;
    if (settings)
        settings->GetBoolean(KVS_ON_OFF, on);
    CheckDlgButton(static_cast<int>(box.check), on);
    EnableItem(static_cast<int>(box.details), on);
    if (on)
        ++m_nCount;
}

void CKvExportPage3::OnCommandRouted()
{
    m_nCount = 0;
    m_vecCheckID.clear();
    for (const tCheckboxCtrl& box : m_vBoxes)
        CheckLayer(box);
    const bool projection = IsDlgButtonChecked(7037) && Sheet()->GetFileType() == "GeoQuest File";
    ShowItem(IDC_PROJECTION, projection);
    ShowItem(7055, projection);
}

void CKvExportPage3::OpenQualifierSheet()
{
    const std::string title = CKvLayerInfo::GetLayerTitle(m_eCurrent);
    CKvSettingsManager* manager = Sheet()->GetExpSetMngr();
    CKvSettings* settings = manager ? manager->GetLayerSettings(m_eCurrent) : nullptr;
    if (!settings)
        return;
    // Either sheet edits a copy of the layer's settings: Cancel keeps them.
    if (m_eCurrent == L_WELLS) {
        CKvGuiExpWellDatasetSheet sheet(title);
        sheet.SetSettings(settings);
        sheet.SetPCFlag(Sheet()->GetPCFlag());
        sheet.DoModal();
        return;
    }
    CKvGuiExpQualifierSheet sheet(title);
    sheet.SetSettings(settings);
    sheet.SetLayer(m_eCurrent);
    sheet.DoModal();
}

int CKvExportPage3::OnWizardNext()
{
    if (m_nCount == 0) {
        KvShowMessage("You have to select at least one layer", "", KV_MB_OK);
        return -1;
    }
    if (Sheet()->GetExpSetMngr())
        Sheet()->GetExpSetMngr()->GetMapBounds().SetPrimeProj(Sheet()->GetExpProj());
    return 0;
}
