// The onshore culture "Text Locations" pages: the template, the binding of
// the per-text controls, the page-wide switches and the enabling rules.
#include "KvGuiOnshoreTextLocPgs.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>

using namespace kvui;

namespace {

using Page = CKvGuiOnshoreTextLocPg;

// The controls whose commands the binder takes (not the frequency, not the
// page-wide switches).
bool IsBinderControl(int id)
{
    switch (id) {
    case Page::IDC_AVAILABLE: case Page::IDC_ADD: case Page::IDC_REMOVE: case Page::IDC_ADD_ALL:
    case Page::IDC_REMOVE_ALL: case Page::IDC_CHOSEN: case Page::IDC_MOVE_UP: case Page::IDC_MOVE_DOWN:
    case Page::IDC_HEIGHT: case Page::IDC_HEIGHT_SPIN: case Page::IDC_COLOR: case Page::IDC_WEIGHT:
    case Page::IDC_HORIZONTAL_JUSTIFICATION: case Page::IDC_HOR_OFFSET: case Page::IDC_HOR_OFFSET_SPIN:
    case Page::IDC_VER_OFFSET: case Page::IDC_VER_OFFSET_SPIN: case Page::IDC_VERTICAL_JUSTIFICATION:
    case Page::IDC_OFFSET_DIRECTION:
        return true;
    default:
        return false;
    }
}

} // namespace

const DialogResource& CKvGuiOnshoreTextLocPg::Resource()
{
    static const DialogResource r{
        IDD, "Text Locations", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::Static, "Available Texts", 10, 6, 110, 8, 0},
            {IDC_AVAILABLE, Kind::ListBox, "", 10, 16, 110, 84, st::Sort | st::VScroll | st::Border},
            {IDC_ADD, Kind::Button, "Add ->", 128, 22, 70, 14, 0},
            {IDC_REMOVE, Kind::Button, "<- Remove", 128, 40, 70, 14, 0},
            {IDC_ADD_ALL, Kind::Button, "Add All ->>", 128, 58, 70, 14, 0},
            {IDC_REMOVE_ALL, Kind::Button, "<<- Remove All", 128, 76, 70, 14, 0},
            {IDC_STATIC, Kind::Static, "Posted Texts", 206, 6, 114, 8, 0},
            {IDC_CHOSEN, Kind::ListBox, "", 206, 16, 114, 84, st::ExtendedSel | st::VScroll | st::Border},
            {IDC_MOVE_UP, Kind::Button, "Move Up", 206, 104, 55, 14, 0},
            {IDC_MOVE_DOWN, Kind::Button, "Move Down", 265, 104, 55, 14, 0},
            {IDC_STATIC, Kind::GroupBox, "Text Position", 10, 102, 188, 40, 0},
            {IDC_CENTER_TEXT, Kind::RadioButton, "Center Text", 16, 114, 60, 10, st::Group},
            {IDC_DATABASE_POSITION, Kind::RadioButton, "Database Position", 82, 114, 80, 10, 0},
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text To Box", 16, 127, 76, 10, 0},
            // a push-like check box on Windows
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 96, 127, 100, 10, 0},
            {24121, Kind::GroupBox, "Text Properties", 10, 144, 310, 82, 0},
            {IDC_HEIGHT_LABEL, Kind::Static, "Text Height (In.)", 16, 158, 62, 8, 0},
            {IDC_HEIGHT, Kind::Edit, "", 80, 156, 36, 12, st::AutoHScroll},
            {IDC_HEIGHT_SPIN, Kind::UpDown, "", 116, 156, 10, 12, 0},
            {24125, Kind::Static, "Color", 134, 158, 22, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 158, 156, 38, 12, 0},
            {IDC_WEIGHT_LABEL, Kind::Static, "Weight", 204, 158, 26, 8, 0},
            {IDC_WEIGHT, Kind::Button, "WIDTHBTN", 232, 156, 38, 12, 0},
            {IDC_HOR_JUST_LABEL, Kind::Static, "Horizontal Justification", 16, 176, 80, 8, 0},
            {IDC_HORIZONTAL_JUSTIFICATION, Kind::ComboBox, "", 100, 174, 60, 60, st::DropList | st::Sort},
            {IDC_VER_JUST_LABEL, Kind::Static, "Vertical Justification", 166, 176, 76, 8, 0},
            {IDC_VERTICAL_JUSTIFICATION, Kind::ComboBox, "", 246, 174, 60, 60, st::DropList | st::Sort},
            {IDC_HOR_OFFSET_LABEL, Kind::Static, "Horizontal Offset (In.)", 16, 194, 80, 8, 0},
            {IDC_HOR_OFFSET, Kind::Edit, "", 100, 192, 36, 12, st::AutoHScroll},
            {IDC_HOR_OFFSET_SPIN, Kind::UpDown, "", 136, 192, 10, 12, 0},
            {IDC_VER_OFFSET_LABEL, Kind::Static, "Vertical Offset (In.)", 166, 194, 76, 8, 0},
            {IDC_VER_OFFSET, Kind::Edit, "", 246, 192, 36, 12, st::AutoHScroll},
            {IDC_VER_OFFSET_SPIN, Kind::UpDown, "", 282, 192, 10, 12, 0},
            {IDC_FREQUENCY_LABEL, Kind::Static, "Text Frequency", 16, 212, 80, 8, 0},
            {IDC_FREQUENCY, Kind::Edit, "", 100, 210, 36, 12, st::AutoHScroll},
            {IDC_FREQUENCY_SPIN, Kind::UpDown, "", 136, 210, 10, 12, 0},
            {IDC_DIRECTION_LABEL, Kind::Static, "Vertical Offset Direction", 166, 212, 76, 8, 0},
            {IDC_OFFSET_DIRECTION, Kind::ComboBox, "", 246, 210, 60, 60, st::DropList | st::Sort},
        }};
    return r;
}

CKvGuiOnshoreTextLocPg::CKvGuiOnshoreTextLocPg(KvOnshoreTextLayout layout, CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_layout(std::move(layout))
    , m_pProjInfo(info)
{
    OnCommand(IDC_CENTER_TEXT, [this] { ApplyPositionModeRule(); });
    OnCommand(IDC_DATABASE_POSITION, [this] { ApplyPositionModeRule(); });
}

CKvGuiOnshoreTextLocPg::~CKvGuiOnshoreTextLocPg() = default;

bool CKvGuiOnshoreTextLocPg::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

bool CKvGuiOnshoreTextLocPg::OnInitDialog()
{
    m_textLoc.SetLayer(m_layout.layer);
    m_textLoc.InitializeControls(this, IDC_AVAILABLE, IDC_CHOSEN, IDC_ADD, IDC_REMOVE, IDC_MOVE_UP, IDC_MOVE_DOWN,
                                 IDC_ADD_ALL, IDC_REMOVE_ALL, true);
    // a number field without a value writes nothing
    m_textLoc.SetKeepUnreadNumbers(true);

    CColorButton* color = kvsheet::AttachValueButton(new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, this);
    color->SetChange(8);
    m_textLoc.AddCColorButton(color, KVS_TEXT_COLOR);
    m_textLoc.SetCColorDefault(KVS_TEXT_COLOR, 8);
    CColorButton* weight = kvsheet::AttachValueButton(new CKvGuiLineWidthButton, IDC_WEIGHT, DLG_LINE_WIDTH, this);
    weight->SetChange(0);
    m_textLoc.AddCColorButton(weight, KVS_TEXT_WEIGHT);
    m_textLoc.SetCColorDefault(KVS_TEXT_WEIGHT, 0);

    const struct
    {
        int edit, spin;
        double low, high, step;
        const std::string& key;
        double initial;
        bool bound;
    } numbers[] = {
        {IDC_HEIGHT, IDC_HEIGHT_SPIN, 0.01, 1.0, 0.01, KVS_TEXT_HEIGHT, 0.025, true},
        {IDC_HOR_OFFSET, IDC_HOR_OFFSET_SPIN, 0.0, 9.0, 0.01, KVS_TEXT_HORIZONTAL_OFFSET, 0.01, true},
        {IDC_VER_OFFSET, IDC_VER_OFFSET_SPIN, 0.0, 9.0, 0.01, KVS_TEXT_VERTICAL_OFFSET, 0.01, true},
        {IDC_FREQUENCY, IDC_FREQUENCY_SPIN, 1.0, 100.0, 1.0, KVS_TEXT_FREQUENCY, 1.0, m_layout.frequency},
    };
    for (const auto& n : numbers) {
        if (!n.bound)
            continue;
        auto* edit = new CNumEdit;
        Place(n.edit, edit);
        auto* spin = new CNumSpinCtrl;
        Place(n.spin, spin);
        spin->SetBuddy(edit);
        spin->SetRange(n.low, n.high);
        spin->SetDelta(n.step);
        m_textLoc.AddUpDownCtrl(spin, n.key);
        m_textLoc.SetSpinDefault(n.key, n.initial);
    }

    const struct
    {
        int id;
        std::initializer_list<const char*> items;
        const std::string& key;
        const char* initial;
    } combos[] = {
        {IDC_OFFSET_DIRECTION, {"Up", "Down"}, KVS_VERTICAL_OFFSET_DIRECTION, "Up"},
        {IDC_VERTICAL_JUSTIFICATION, {"ABOVE", "ON", "BELOW"}, KVS_VERTICAL_JUSTIFICATION, "ON"},
        {IDC_HORIZONTAL_JUSTIFICATION, {"LEFT", "CENTER", "RIGHT"}, KVS_HORIZONTAL_JUSTIFICATION, "CENTER"},
    };
    for (const auto& c : combos) {
        auto* combo = Item<QComboBox>(c.id);
        kvsheet::FillCombo(combo, c.items);
        m_textLoc.AddComboBox(combo, c.key);
        m_textLoc.SetComboDefault(c.key, c.initial);
    }

    if (m_layout.frequency) {
        ShowItem(IDC_DIRECTION_LABEL, false);
        ShowItem(IDC_OFFSET_DIRECTION, false);
    } else {
        for (int id : {IDC_FREQUENCY_LABEL, IDC_FREQUENCY, IDC_FREQUENCY_SPIN})
            ShowItem(id, false);
    }
    m_textLoc.SetSettings(GetSettings());
    m_textLoc.SetPrefix(GetPost());
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

bool CKvGuiOnshoreTextLocPg::AnyChosenSelected() const
{
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    return chosen && !chosen->selectedItems().isEmpty();
}

void CKvGuiOnshoreTextLocPg::ApplyPositionModeRule()
{
    const bool on = IsDlgButtonChecked(IDC_CENTER_TEXT) && AnyChosenSelected();
    for (int id : {IDC_HEIGHT_LABEL, IDC_HOR_OFFSET_LABEL, IDC_VER_OFFSET_LABEL, IDC_DIRECTION_LABEL,
                   IDC_HOR_JUST_LABEL, IDC_VER_JUST_LABEL, IDC_HEIGHT, IDC_HEIGHT_SPIN, IDC_HOR_OFFSET,
                   IDC_HOR_OFFSET_SPIN, IDC_VER_OFFSET, IDC_VER_OFFSET_SPIN, IDC_OFFSET_DIRECTION,
                   IDC_HORIZONTAL_JUSTIFICATION, IDC_VERTICAL_JUSTIFICATION, IDC_SCALE_TEXT})
        EnableItem(id, on);
    // the weight comes with the group but does not go with it
    if (on) {
        EnableItem(IDC_WEIGHT_LABEL, true);
        EnableItem(IDC_WEIGHT, true);
    }
}

void CKvGuiOnshoreTextLocPg::ApplySelectionRule()
{
    const bool selected = AnyChosenSelected();
    const bool center = IsDlgButtonChecked(IDC_CENTER_TEXT);
    const bool offsets = selected && (m_pProjInfo ? !m_pProjInfo->GetIsGIS() : center);
    for (int id : {IDC_HEIGHT, IDC_HEIGHT_SPIN})
        EnableItem(id, selected && center);
    for (int id : {IDC_HOR_OFFSET, IDC_HOR_OFFSET_SPIN, IDC_VER_OFFSET, IDC_VER_OFFSET_SPIN})
        EnableItem(id, offsets);
    for (int id : {IDC_FREQUENCY, IDC_FREQUENCY_SPIN})
        EnableItem(id, selected);
}

void CKvGuiOnshoreTextLocPg::ApplyGisRestriction(bool onLoad)
{
    if (!IsGIS())
        return;
    for (int id : {IDC_DATABASE_POSITION, IDC_APPLY_CUSTOM_OFFSET, IDC_HOR_OFFSET, IDC_HOR_OFFSET_SPIN,
                   IDC_VER_OFFSET, IDC_VER_OFFSET_SPIN, IDC_HORIZONTAL_JUSTIFICATION, IDC_VERTICAL_JUSTIFICATION,
                   IDC_HOR_JUST_LABEL, IDC_HOR_OFFSET_LABEL, IDC_VER_JUST_LABEL, IDC_VER_OFFSET_LABEL,
                   IDC_WEIGHT_LABEL, IDC_WEIGHT})
        EnableItem(id, false);
    for (int id : m_layout.gisExtra)
        EnableItem(id, false);
    if (onLoad)
        for (int id : m_layout.gisExtraOnLoad)
            EnableItem(id, false);
}

std::vector<int> CKvGuiOnshoreTextLocPg::NumberEdits() const
{
    std::vector<int> edits = {IDC_HEIGHT, IDC_HOR_OFFSET, IDC_VER_OFFSET};
    if (m_layout.frequency)
        edits.push_back(IDC_FREQUENCY);
    return edits;
}

void CKvGuiOnshoreTextLocPg::OnKillfocusNumber()
{
    m_textLoc.UpdateSpinsOfSelection(IsGIS());
}

bool CKvGuiOnshoreTextLocPg::PreDispatch(int id, int code)
{
    if (m_bBound && !m_bBusy && IsBinderControl(id) && (!m_layout.filterCommands || IsValidAction(code))) {
        m_textLoc.V_ProcessCmdMsg(id, code);
        ApplyPositionModeRule();
        if (m_layout.selectionRule)
            ApplySelectionRule();
        ApplyGisRestriction(false);
        // one colour for every chosen text of a GIS project
        if (IsGIS() && id == IDC_COLOR && code == nc::Clicked)
            for (int row = 0; row < m_textLoc.GetChoosenListCount(); ++row)
                m_textLoc.UpdateSettings(row, false);
    }
    if (m_bBound && !m_bBusy && code == nc::KillFocus) {
        const std::vector<int> edits = NumberEdits();
        if (std::find(edits.begin(), edits.end(), id) != edits.end())
            OnKillfocusNumber();
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiOnshoreTextLocPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    const std::string post = GetPost();
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    m_textLoc.ResetAvailableList();
    for (const auto& text : m_layout.texts)
        m_textLoc.AddItemToAvailableList(text);
    m_textLoc.RefreshData();

    bool scale = true, center = true, apply = true;
    settings->GetBoolean(post + "\\" + KVS_SCALE_TEXT, scale);
    settings->GetBoolean(post + "\\" + KVS_CENTER_TEXT, center);
    settings->GetBoolean(post + "\\" + KVS_APPLY_CUSTOM_OFFSET, apply);
    CheckDlgButton(IDC_SCALE_TEXT, scale);
    CheckDlgButton(IDC_CENTER_TEXT, center);
    CheckDlgButton(IDC_DATABASE_POSITION, !center);
    CheckDlgButton(IDC_APPLY_CUSTOM_OFFSET, apply);
    ApplyPositionModeRule();
    ApplyGisRestriction(true);
}

void CKvGuiOnshoreTextLocPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    const std::string post = GetPost();
    m_textLoc.SetPrefix(post);
    m_textLoc.SaveData();
    const bool center = IsDlgButtonChecked(IDC_CENTER_TEXT);
    settings->SetBoolean(post + "\\" + KVS_CENTER_TEXT, center);
    settings->SetBoolean(post + "\\" + KVS_SCALE_TEXT, IsDlgButtonChecked(IDC_SCALE_TEXT));
    settings->SetBoolean(post + "\\" + KVS_APPLY_CUSTOM_OFFSET, IsDlgButtonChecked(IDC_APPLY_CUSTOM_OFFSET));
    // The land-culture labels read the mode of each text: under the post
    // alone "Database Position" would never reach the map.
    if (m_layout.centerPerText) {
        std::vector<std::string> monikers;
        settings->GetVecString(post + "\\" + m_textLoc.GetChosenItemMoniker(), monikers);
        for (const std::string& moniker : monikers)
            if (!moniker.empty())
                settings->SetBoolean(post + "\\" + moniker + "\\" + KVS_CENTER_TEXT, center);
    }
}

// --- the three pages ----------------------------------------------------------------------

CKvGuiLandCultureTextLocPg::CKvGuiLandCultureTextLocPg(CKvProjectInfo* info)
    : CKvGuiOnshoreTextLocPg({L_LAND_CULTURE,
                              {{KVS_LC_POLITICAL_SURVEY_NAME, "Political Text"},
                               {KVS_LC_RAILROAD_SURVEY_NAME, "Railroad Text"},
                               {KVS_LC_TRANSPORT_SURVEY_NAME, "Transportation Text"},
                               {KVS_LC_WATER_SURVEY_NAME, "Water Feature Text"},
                               {KVS_LC_UTILITY_SURVEY_NAME, "Utility Text"},
                               {KVS_LC_MISC_SURVEY_NAME, "Misc Text"}},
                              true,
                              true,
                              false,
                              true,
                              {IDC_FREQUENCY_LABEL, IDC_FREQUENCY, IDC_FREQUENCY_SPIN},
                              {}},
                             info)
{
}

CKvGuiLandCultureTextLocPg::~CKvGuiLandCultureTextLocPg() = default;

CKvGuiSrvAbsTextLocPg::CKvGuiSrvAbsTextLocPg(CKvProjectInfo* info)
    : CKvGuiOnshoreTextLocPg({L_SURVEY_ABSTRACT,
                              {{KVS_SURVEY_NAME, "Survey Name"},
                               {KVS_SURVEY_BLOCK_NUMBER, "Survey Block Number"},
                               {KVS_SURVEY_ABSTRACT_NUMBER, "Survey Abstract Number"},
                               {KVS_SRV_SECTION_SURVEY_NAME, "Section Survey Name"},
                               {KVS_SRV_SECTION_SECTION_NUMBER, "Section Number"},
                               {KVS_SRV_SECTION_NUMBER, "Section Abstract Number"},
                               {KVS_ABSTRACT_SURVEY_NAME, "Abstract Survey Name"},
                               {KVS_ABSTRACT_SECTION_NUMBER, "Abstract Section Number"},
                               {KVS_ABSTRACT_NUMBER, "Abstract Number"},
                               {KVS_LEAGUE_SURVEY_NAME, "Block/League Survey Name"},
                               {KVS_LEAGUE_SECTION_NUMBER, "Block/League Section Number"},
                               {KVS_LEAGUE_ABSTRACT_NUMBER, "Block/League Abstract Number"}},
                              false,
                              false,
                              true,
                              false,
                              {IDC_SCALE_TEXT, IDC_DIRECTION_LABEL, IDC_OFFSET_DIRECTION},
                              {}},
                             info)
{
}

CKvGuiSrvAbsTextLocPg::~CKvGuiSrvAbsTextLocPg() = default;

CKvGuiTwnSecTextLocPg::CKvGuiTwnSecTextLocPg(CKvProjectInfo* info)
    : CKvGuiOnshoreTextLocPg({L_TOWNSHIP_SECTION,
                              {{KVS_TOWNSHIP_AREANAME, "Township Area Name"},
                               {KVS_SECTION_AREANAME, "Section Area Name"}},
                              true,
                              true,
                              true,
                              false,
                              {IDC_FREQUENCY_LABEL, IDC_FREQUENCY, IDC_FREQUENCY_SPIN},
                              {IDC_SCALE_TEXT}},
                             info)
{
}

CKvGuiTwnSecTextLocPg::~CKvGuiTwnSecTextLocPg() = default;
