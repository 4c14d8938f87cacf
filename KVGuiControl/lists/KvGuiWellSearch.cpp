// The well-search dialog: criteria by API number or by area, block and well
// number, checked on OK and joined into one search string.
#include "KvGuiWellSearch.h"

#include "kvmessagebox.h"

#include "kvcontrols.h"

#include <QComboBox>

using namespace kvui;

namespace {

const char* const kNoApi =
    "Invalid! Please enter a valid API number.\n If you do not want to search, please click Cancel!";
const char* const kNoWell =
    "Invalid! Please enter a valid Well number.\n If you do not want to search, please click Cancel!";
const char* const kNoArea = "Invalid! Please specify the area associating with this block!";

std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

const DialogResource& CKvGuiWellSearch::Resource()
{
    constexpr std::uint64_t combo = st::DropDown | st::UpperCase | st::AutoHScroll;
    static const DialogResource r{
        IDD, "Wells Search", "MS Sans Serif", 8, 265, 155, st::ModalFrame | st::SysMenu,
        {
            {IDC_RADIO_API, Kind::RadioButton, "By API Number", 14, 10, 120, 10, st::Group},
            {IDC_API_LABEL, Kind::Static, "API Number", 30, 28, 60, 10, 0},
            {IDC_API_NUMBER, Kind::ComboBox, "", 96, 26, 150, 80, combo | st::Sort},
            {IDC_RADIO_ABE, Kind::RadioButton, "By Area/Block/Well Number", 14, 50, 150, 10, 0},
            {IDC_AREA_LABEL, Kind::Static, "Areaname/Block", 30, 68, 60, 10, 0},
            {IDC_AREA, Kind::ComboBox, "", 96, 66, 90, 80, combo | st::Sort},
            {IDC_BLOCK, Kind::ComboBox, "", 190, 66, 56, 80, combo},
            {IDC_WELL_LABEL, Kind::Static, "Well Number", 30, 90, 60, 10, 0},
            {IDC_WELL_NUMBER, Kind::Edit, "", 96, 88, 90, 13, st::AutoHScroll | st::Border},
            {IDOK, Kind::Button, "OK", 70, 128, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 145, 128, 50, 14, 0},
            // controls of the template without behaviour
            {IDC_LIST_AREA, Kind::Button, "List...", 196, 104, 50, 14, st::Hidden},
            {IDC_LIST_BLOCK, Kind::Button, "List...", 196, 88, 50, 14, st::Hidden},
            {1146, Kind::RadioButton, "", 14, 112, 10, 10, st::Hidden | st::Group},
            {1147, Kind::RadioButton, "", 26, 112, 10, 10, st::Hidden},
            {1148, Kind::RadioButton, "", 38, 112, 10, 10, st::Hidden},
            {1149, Kind::RadioButton, "", 50, 112, 10, 10, st::Hidden},
        }};
    return r;
}

CKvGuiWellSearch::CKvGuiWellSearch(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_RADIO_API, [this] { OnRadioWellsearchApi(); });
    OnCommand(IDC_RADIO_ABE, [this] { OnRadioSearchWellAbe(); });
    // starts reading area codes, as the map editor that opens it without
    // setting a mode expects
    SetMode(MODE_AREA_CODE);
}

void CKvGuiWellSearch::SetMode(int mode)
{
    m_cAreaCombo.SetMode(mode);
    m_cBlkCombo.SetMode(mode);
}

CKvGuiWellSearch::~CKvGuiWellSearch() = default;

void CKvGuiWellSearch::SetMinLatLon(double longitude, double latitude)
{
    m_dMinLon = longitude;
    m_dMinLat = latitude;
}

void CKvGuiWellSearch::SetMaxLatLon(double longitude, double latitude)
{
    m_dMaxLon = longitude;
    m_dMaxLat = latitude;
}

void CKvGuiWellSearch::GetMinLatLon(double& longitude, double& latitude) const
{
    longitude = m_dMinLon;
    latitude = m_dMinLat;
}

void CKvGuiWellSearch::GetMaxLatLon(double& longitude, double& latitude) const
{
    longitude = m_dMaxLon;
    latitude = m_dMaxLat;
}

bool CKvGuiWellSearch::OnInitDialog()
{
    CheckDlgButton(IDC_RADIO_API, m_bSearchByAPI);
    CheckDlgButton(IDC_RADIO_ABE, !m_bSearchByAPI);
    OnRadioWellsearchApi();
    OnRadioSearchWellAbe();

    auto* api = Item<QComboBox>(IDC_API_NUMBER);
    for (const auto& entry : m_mapApiNumbers)
        AddString(api, QString::fromStdString(entry.first));
    api->setCurrentIndex(api->count() > 0 ? 0 : -1);

    m_cAreaCombo.SubclassDlgItem(IDC_AREA, this);
    m_cBlkCombo.SubclassDlgItem(IDC_BLOCK, this);
    m_cAreaCombo.SetBlkCombo(&m_cBlkCombo);
    m_cAreaCombo.SetMinLat(m_dMinLat);
    m_cAreaCombo.SetMaxLat(m_dMaxLat);
    m_cAreaCombo.SetMinLon(m_dMinLon);
    m_cAreaCombo.SetMaxLon(m_dMaxLon);
    m_cAreaCombo.V_InitializeCombo();
    m_cBlkCombo.SetIncludeAll(false);
    m_cBlkCombo.SetMinLat(m_dMinLat);
    m_cBlkCombo.SetMaxLat(m_dMaxLat);
    m_cBlkCombo.SetMinLon(m_dMinLon);
    m_cBlkCombo.SetMaxLon(m_dMaxLon);

    // no preset area: nothing to look up (an empty code is logged as unknown)
    if (!m_strArea.empty())
        m_cAreaCombo.SetArea(m_strArea);
    m_cBlkCombo.SetWindowText(TrimRight(m_strBlock + m_strExt));
    m_cAreaCombo.setFocus();
    m_cAreaCombo.SetEditSel(0, -1);
    return true;
}

void CKvGuiWellSearch::EnableApiControls(bool api)
{
    for (int id : {IDC_AREA_LABEL, IDC_AREA, IDC_BLOCK, IDC_WELL_LABEL, IDC_WELL_NUMBER})
        EnableItem(id, !api);
    for (int id : {IDC_API_LABEL, IDC_API_NUMBER})
        EnableItem(id, api);
}

void CKvGuiWellSearch::OnRadioWellsearchApi()
{
    if (!IsDlgButtonChecked(IDC_RADIO_API))
        return;
    m_bSearchByAPI = true;
    EnableApiControls(true);
}

void CKvGuiWellSearch::OnRadioSearchWellAbe()
{
    if (!IsDlgButtonChecked(IDC_RADIO_ABE))
        return;
    m_bSearchByAPI = false;
    EnableApiControls(false);
}

bool CKvGuiWellSearch::CheckEntry()
{
    if (m_bSearchByAPI) {
        if (GetDlgItemText(IDC_API_NUMBER).empty()) {
            ShowMessage(kNoApi);
            return false;
        }
        return true;
    }
    if (GetDlgItemText(IDC_WELL_NUMBER).empty()) {
        ShowMessage(kNoWell);
        return false;
    }
    if (!GetDlgItemText(IDC_BLOCK).empty() && GetDlgItemText(IDC_AREA).empty()) {
        ShowMessage(kNoArea);
        return false;
    }
    return true;
}

void CKvGuiWellSearch::OnOK()
{
    if (!CheckEntry())
        return;
    if (m_bSearchByAPI) {
        m_strSearch = GetDlgItemText(IDC_API_NUMBER);
    } else {
        const std::string area = GetDlgItemText(IDC_AREA);
        const std::string block = GetDlgItemText(IDC_BLOCK);
        m_strSearch = (area.empty() ? "_" : area) + "#" + (block.empty() ? "_" : block) + "#" +
                      GetDlgItemText(IDC_WELL_NUMBER);
    }
    m_bTermination = true;
    EndDialog(IDOK);
}

void CKvGuiWellSearch::OnCancel()
{
    m_bTermination = false;
    EndDialog(IDCANCEL);
}
