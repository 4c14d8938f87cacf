// The well sheet's "Datasets" page and its export variant.
#include "KvGuiWellDatasetPage.h"

#include "KvColorButton.h"
#include "KvDatasetDualListMgr.h"
#include "KvDbDatasetSet.h"
#include "KvGuiAttributeCtrl.h"
#include "KvGuiLineButtons.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiWellSelectsDlg.h"
#include "KvGuiSheetMemory.h"
#include "KvGuiWellSheet.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"

#include <QComboBox>

#include <memory>

using namespace kvui;

namespace {

using Page = CKvGuiWellDatasetPage;

struct DataType
{
    const char* text;
    const std::string& key;
    E_DATASET_INDEX family;
};

const std::string kNoKey;

const DataType kTypes[Page::TYPE_COUNT] = {
    {"Well Symbols", kNoKey, DSI_WELL_HDR},
    {"Well Directional", KVS_MUL_WELLDIR, DSI_WDIR_HDR},
    {"Well Log", KVS_MUL_WELLLOG, DSI_WLOG_CNTL},
    {"Well Top", KVS_MUL_WELLTOP, DSI_WTOP_CNTL},
    {"Well Velocity", KVS_MUL_WELLVEL, DSI_WVEL_CNTL},
    {"Well Completion", KVS_MUL_WELLCOMP, DSI_WELL_DIZI},
    {"Well Production", KVS_MUL_WELLPROD, DSI_WPRO_HDR},
    {"Well Test Data", KVS_MUL_WELLTEST, DSI_EXTERNAL},
};

bool InRange(int type)
{
    return type >= 0 && type < Page::TYPE_COUNT;
}

// The controls of the two lists and their buttons, where both templates
// put them.
std::vector<Control> ListControls()
{
    return {
        {Page::IDC_DATA_TYPE_LABEL, Kind::Static, "Data Type", 10, 9, 40, 8, 0},
        {Page::IDC_DATA_TYPE, Kind::ComboBox, "", 52, 6, 110, 100, st::DropList | st::VScroll},
        {IDC_STATIC, Kind::Static, "Available Datasets:", 10, 24, 100, 8, 0},
        {Page::IDC_AVAILABLE, Kind::ListBox, "", 10, 34, 110, 96,
         st::Sort | st::ExtendedSel | st::Border | st::VScroll},
        {Page::IDC_ADD, Kind::Button, "&Add ->", 128, 42, 66, 14, 0},
        {Page::IDC_REMOVE, Kind::Button, "<- &Remove", 128, 60, 66, 14, 0},
        {Page::IDC_ADD_ALL, Kind::Button, "Add All ->>", 128, 84, 66, 14, 0},
        {Page::IDC_REMOVE_ALL, Kind::Button, "<<- Remove All", 128, 102, 66, 14, 0},
        {IDC_STATIC, Kind::Static, "Selected Datasets:", 202, 14, 100, 8, 0},
        {IDC_STATIC, Kind::Static, "Highest Priority", 202, 24, 100, 8, 0},
        {Page::IDC_CHOSEN, Kind::ListBox, "", 202, 34, 110, 96, st::ExtendedSel | st::Border | st::VScroll},
        {IDC_STATIC, Kind::Static, "Lowest Priority", 202, 131, 100, 8, 0},
        {Page::IDC_MOVE_UP, Kind::Button, "Move &Up", 202, 142, 52, 14, 0},
        {Page::IDC_MOVE_DOWN, Kind::Button, "Move &Down", 260, 142, 52, 14, 0},
    };
}

} // namespace

const DialogResource& CKvGuiWellDatasetPage::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Datasets", "MS Sans Serif", 8, 330, 234, 0, ListControls()};
        const std::vector<Control> more{
            {IDC_SELECTION_LABEL, Kind::Static, "Data Selection:", 10, 140, 56, 8, 0},
            {IDC_ALL, Kind::CheckBox, "All", 68, 139, 28, 10, 0},
            {IDC_SELECT, Kind::Button, "Select", 98, 137, 44, 14, 0},
            {IDC_IMPORT, Kind::Button, "Import...", 10, 156, 60, 14, 0},
            {IDC_EXPORT, Kind::Button, "Export...", 76, 156, 60, 14, 0},
            {IDC_APPLY_ALL, Kind::Button, "Apply Selection to All", 202, 160, 110, 14, 0},
            {IDC_OPTIONS_GROUP, Kind::GroupBox, "Dataset Options", 7, 176, 316, 52, 0},
            {IDC_COLOR_LABEL, Kind::Static, "Color:", 15, 190, 26, 8, 0},
            {IDC_COLOR, Kind::Button, "CLRBTN", 42, 188, 38, 12, 0},
            {IDC_WIDTH_LABEL, Kind::Static, "Width:", 88, 190, 26, 8, 0},
            {IDC_WIDTH, Kind::Button, "WIDTHBTN", 114, 188, 38, 12, 0},
            {IDC_LINE_TYPE_LABEL, Kind::Static, "Line Type:", 160, 190, 36, 8, 0},
            {IDC_LINE_TYPE, Kind::Button, "LINEBTN", 198, 188, 38, 12, 0},
            {IDC_POST_INACTIVE, Kind::CheckBox, "Post Inactive Wells in Different Color", 15, 208, 150, 10, 0},
            {IDC_INACTIVE_COLOR_LABEL, Kind::Static, "Inactive Wells Color:", 172, 209, 72, 8, 0},
            {IDC_INACTIVE_COLOR, Kind::Button, "CLRBTN", 246, 207, 38, 12, 0},
        };
        d.controls.insert(d.controls.end(), more.begin(), more.end());
        return d;
    }();
    return r;
}

const char* CKvGuiWellDatasetPage::S_TypeText(int type)
{
    return InRange(type) ? kTypes[type].text : "";
}

const std::string& CKvGuiWellDatasetPage::S_TypeKey(int type)
{
    return InRange(type) ? kTypes[type].key : kNoKey;
}

E_DATASET_INDEX CKvGuiWellDatasetPage::S_TypeFamily(int type)
{
    return InRange(type) ? kTypes[type].family : DSI_WELL_HDR;
}

CKvGuiWellDatasetPage::CKvGuiWellDatasetPage(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    Init();
}

CKvGuiWellDatasetPage::CKvGuiWellDatasetPage(const DialogResource& resource)
    : CKvGuiPropertyPage(resource)
{
    Init();
}

void CKvGuiWellDatasetPage::Init()
{
    m_pManager = new CKvDatasetDualListMgr(L_WELLS);
    KvDialog::Connect(IDC_DATA_TYPE, Notify::SelChange, [this] { OnSelchangeComboWeDatasetType(); });
    OnCommand(IDC_POST_INACTIVE, [this] { OnBtnInactiveDiffColor(); });
    OnCommand(IDC_POST_INACTIVE2, [this] { OnBtnInactiveDiffColor(); });
    OnCommand(IDC_APPLY_ALL, [this] { OnBtnDatasetApplyAll(); });
}

CKvGuiWellDatasetPage::~CKvGuiWellDatasetPage()
{
    delete m_pManager;
}

bool CKvGuiWellDatasetPage::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

bool CKvGuiWellDatasetPage::OnInitDialog()
{
    const kvsheet::BusyScope busy(m_bBusy);
    m_pManager->SetSettings(GetSettings());
    // A template without the control leaves its button out.
    const auto bind = [this](CColorButton* button, int id, E_DIALOG_TYPE kind, const std::string& key) {
        if (!button->AutoLoad(id, this)) {
            delete button;
            return;
        }
        button->SetDlgType(kind);
        button->SetChange(0);
        m_pManager->AddColorButton(button, key);
    };
    bind(new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, KVS_COLOR);
    bind(new CKvGuiBasicColorButton, IDC_INACTIVE_COLOR, DLG_BASIC_COLOR, KVS_INACTIVE_WELL_COLOR);
    bind(new CKvGuiLineWidthButton, IDC_WIDTH, DLG_LINE_WIDTH, KVS_LINE_WIDTH);
    bind(new CKvGuiLineTypeButton, IDC_LINE_TYPE, DLG_LINE_TYPE, KVS_LINE_TYPE);
    if (auto* combo = Item<QComboBox>(IDC_DATA_TYPE)) {
        combo->clear();
        for (const DataType& type : kTypes)
            combo->addItem(type.text);
        combo->setCurrentIndex(0);
    }
    m_nDataType = 0;
    SetPrefix();
    m_pManager->InitializeControls(this, IDC_AVAILABLE, IDC_CHOSEN, IDC_ADD, IDC_REMOVE, IDC_MOVE_UP, IDC_MOVE_DOWN,
                                   IDC_ADD_ALL, IDC_REMOVE_ALL, IDC_IMPORT, IDC_EXPORT, IDC_SELECT, IDC_ALL);
    m_bBound = true;
    OnSelchangeComboWeDatasetType();
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiWellDatasetPage::SetPrefix()
{
    const std::string& key = S_TypeKey(m_nDataType);
    m_pManager->SetPrefix(key.empty() ? GetPost() : GetPost() + "\\" + key);
}

void CKvGuiWellDatasetPage::OnSelchangeComboWeDatasetType()
{
    if (!m_bBound)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    auto* combo = Item<QComboBox>(IDC_DATA_TYPE);
    int type = combo ? combo->currentIndex() : -1;
    // A type that names none shows the well symbols, where it kept the last
    // prefix with an empty list and the next Add deleted that prefix's sets.
    if (!InRange(type)) {
        type = 0;
        if (combo)
            combo->setCurrentIndex(0);
    }
    m_nDataType = type;
    SetPrefix();
    for (int id : {IDC_SELECT, IDC_APPLY_ALL, IDC_ALL, IDC_SELECTION_LABEL, IDC_IMPORT, IDC_EXPORT})
        ShowItem(id, type == 0);
    for (int id : {IDC_COLOR, IDC_POST_INACTIVE, IDC_POST_INACTIVE2, IDC_INACTIVE_COLOR, IDC_INACTIVE_COLOR_LABEL,
                   IDC_COLOR_LABEL, IDC_WIDTH, IDC_WIDTH_LABEL, IDC_OPTIONS_GROUP})
        ShowItem(id, type != 5 && type != 6);
    ShowItem(IDC_LINE_TYPE_LABEL, type == 1);
    ShowItem(IDC_LINE_TYPE, type == 1);
    PopulateDatasetList(type);
    m_pManager->RefreshSetControls();
    CheckInactiveBoxes();
    OnBtnInactiveDiffColor();
    V_TypeShown();
}

void CKvGuiWellDatasetPage::PopulateDatasetList(int type)
{
    m_pManager->ResetAvailableList();
    if (InRange(type)) {
        // A copy at once: the engine's list is rebuilt by the next call.
        const std::vector<std::string> names = CKvDbDatasetSet::GetDataListVec(S_TypeFamily(type));
        for (const std::string& name : names)
            m_pManager->AddItemToAvailableList(name.c_str());
    }
    m_pManager->SetDatasetFlag(kvsheet::Memory().wellDatasetFlag);
    m_pManager->PopulateChosenList();
    m_pManager->PopulateListBoxes();
}

void CKvGuiWellDatasetPage::CheckInactiveBoxes()
{
    bool inactive = false;
    if (CKvSettings* settings = GetSettings())
        settings->GetBoolean(GetPost() + "\\" + KVS_POST_INACTIVEWELL_DIFF_COLOR, inactive);
    if (m_nInactiveBox != 0)
        CheckDlgButton(m_nInactiveBox, inactive);
    CheckDlgButton(IDC_POST_INACTIVE2, inactive);
}

bool CKvGuiWellDatasetPage::PreDispatch(int id, int code)
{
    if (!m_bBound || m_bBusy || (code != nc::Clicked && code != nc::SelChange))
        return false;
    {
        const kvsheet::BusyScope busy(m_bBusy);
        if (id == IDC_SELECT)
            OnEdit();
        else
            m_pManager->V_ProcessCmdMsg(id, code);
        OnBtnInactiveDiffColor();
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiWellDatasetPage::OnBtnInactiveDiffColor()
{
    if (IsGIS()) {
        for (int id : {m_nInactiveBox, int(IDC_INACTIVE_COLOR_LABEL), int(IDC_INACTIVE_COLOR)})
            if (id != 0)
                EnableItem(id, false);
        return;
    }
    if (m_nInactiveBox != 0)
        EnableItem(m_nInactiveBox, kvsheet::IsSelfEnabled(GetDlgItem(IDC_COLOR)));
    const int box = GetDlgItem(IDC_POST_INACTIVE2) ? int(IDC_POST_INACTIVE2) : m_nInactiveBox;
    const bool on = IsDlgButtonChecked(box);
    EnableItem(IDC_INACTIVE_COLOR_LABEL, on);
    EnableItem(IDC_INACTIVE_COLOR, on);
}

CKvGuiSelectDlg* CKvGuiWellDatasetPage::CreateSelectsDlg(CKvSettings* settings, const std::string& prefix)
{
    auto* dialog = new CKvGuiWellSelectsDlg(settings, prefix, this, true);
    dialog->SetPCFlag(true);
    return dialog;
}

void CKvGuiWellDatasetPage::OnEdit()
{
    CKvSettings* settings = GetSettings();
    const std::string prefix = m_pManager->GetPrefix();
    const std::string set = m_pManager->GetCurrentUSet();
    // no set, no dialog: one over "<prefix>\" would edit every set
    if (!settings || prefix.empty() || set.empty())
        return;
    std::unique_ptr<CKvSettings> copy(settings->GetSettingsSubset(prefix + "\\"));
    std::unique_ptr<CKvGuiSelectDlg> dialog(CreateSelectsDlg(copy.get(), prefix + "\\" + set));
    if (dialog && dialog->DoModal() == IDOK)
        settings->MergeSettingsSubset(prefix, copy.get());
}

void CKvGuiWellDatasetPage::OnBtnDatasetApplyAll()
{
    CKvSettings* settings = GetSettings();
    const std::string prefix = m_pManager->GetPrefix();
    std::vector<std::string> sets;
    if (!settings || prefix.empty() || !settings->GetVecString(prefix + "\\" + KVS_USET_LIST, sets) ||
        sets.size() < 2 || sets.front().empty())
        return;
    const std::string first = prefix + "\\" + sets.front();
    std::unique_ptr<CKvSettings> copy(settings->GetSettingsSubset(first + "\\"));
    for (std::size_t i = 1; i < sets.size(); ++i) {
        if (sets[i].empty())
            continue;
        const std::string set = prefix + "\\" + sets[i];
        std::string dataset;
        const bool hasDataset = settings->GetString(set + "\\" + KVS_DATASET, dataset);
        struct Kept { const std::string& key; int value; bool present; };
        Kept kept[] = {{KVS_INACTIVE_WELL_COLOR, 0, false}, {KVS_COLOR, 0, false}, {KVS_LINE_WIDTH, 0, false}};
        for (Kept& k : kept)
            k.present = settings->GetInteger(set + "\\" + k.key, k.value);
        settings->ReplaceSettingsSubset(set, first, copy.get());
        if (hasDataset)
            settings->SetString(set + "\\" + KVS_DATASET, dataset);
        for (const Kept& k : kept)
            if (k.present)
                settings->SetInteger(set + "\\" + k.key, k.value);
    }
    m_pManager->RefreshSetControls();
}

void CKvGuiWellDatasetPage::V_RefreshData()
{
    if (!m_bBound || !GetSettings())
        return;
    int type = 0;
    GetSettings()->GetInteger(GetPost() + "\\" + KVS_MUL_DATATYPE, type);
    if (auto* combo = Item<QComboBox>(IDC_DATA_TYPE)) {
        const kvsheet::BusyScope busy(m_bBusy);
        combo->setCurrentIndex(InRange(type) ? type : -1);
    }
    m_pManager->SetSettings(GetSettings());
    OnSelchangeComboWeDatasetType();
    CheckInactiveBoxes();
    OnBtnInactiveDiffColor();
}

void CKvGuiWellDatasetPage::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    if (auto* combo = Item<QComboBox>(IDC_DATA_TYPE))
        settings->SetInteger(post + "\\" + KVS_MUL_DATATYPE, combo->currentIndex());
    if (m_nInactiveBox != 0 && GetDlgItem(m_nInactiveBox))
        settings->SetBoolean(post + "\\" + KVS_POST_INACTIVEWELL_DIFF_COLOR, IsDlgButtonChecked(m_nInactiveBox));
    if (GetDlgItem(IDC_POST_INACTIVE2))
        settings->SetBoolean(post + "\\" + KVS_POST_INACTIVEWELL_DIFF_COLOR, IsDlgButtonChecked(IDC_POST_INACTIVE2));
    kvsheet::Memory().wellDatasetFlag = m_pManager->GetDatasetFlag();
}

// --- export variant -----------------------------------------------------------------

const DialogResource& CKvGuiExpWellDatasetPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Datasets", "MS Sans Serif", 8, 330, 230, 0, ListControls()};
        const std::vector<Control> more{
            {IDC_EXP_GROUP, Kind::GroupBox, "Dataset Options", 7, 160, 316, 64, 0},
            {IDC_EXP_SELECTION_LABEL, Kind::Static, "Data Selection:", 15, 176, 56, 8, 0},
            {IDC_ALL, Kind::CheckBox, "All", 74, 175, 28, 10, 0},
            {IDC_SELECT, Kind::Button, "Edit", 104, 173, 44, 14, 0},
            {IDC_IMPORT, Kind::Button, "Import Dataset  ...", 15, 196, 80, 14, 0},
            {IDC_EXPORT, Kind::Button, "Export Dataset ...", 101, 196, 80, 14, 0},
            {IDC_EXP_COLOR_LABEL, Kind::Static, "Color:", 190, 176, 26, 8, 0},
            {IDC_COLOR, Kind::Button, "CLRBTN", 218, 174, 38, 12, 0},
            {IDC_EXP_WIDTH_LABEL, Kind::Static, "Width:", 190, 198, 26, 8, 0},
            {IDC_WIDTH, Kind::Button, "WIDTHBTN", 218, 196, 38, 12, 0},
        };
        d.controls.insert(d.controls.end(), more.begin(), more.end());
        return d;
    }();
    return r;
}

CKvGuiExpWellDatasetPg::CKvGuiExpWellDatasetPg()
    : CKvGuiWellDatasetPage(Resource())
{
}

CKvGuiExpWellDatasetPg::~CKvGuiExpWellDatasetPg() = default;

CKvGuiExpWellDatasetSheet* CKvGuiExpWellDatasetPg::Sheet() const
{
    return dynamic_cast<CKvGuiExpWellDatasetSheet*>(GetSheet());
}

bool CKvGuiExpWellDatasetPg::OnInitDialog()
{
    CKvGuiWellDatasetPage::OnInitDialog();
    HideControls();
    return true;
}

void CKvGuiExpWellDatasetPg::V_TypeShown()
{
    HideControls();
}

void CKvGuiExpWellDatasetPg::HideControls()
{
    for (int id : {int(IDC_EXP_COLOR_LABEL), int(IDC_COLOR), int(IDC_EXP_WIDTH_LABEL), int(IDC_WIDTH)})
        ShowItem(id, false);
    CKvGuiExpWellDatasetSheet* sheet = Sheet();
    if (!sheet || !sheet->GetPCFlag())
        for (int id : {int(IDC_IMPORT), int(IDC_EXPORT), int(IDC_EXP_SELECTION_LABEL), int(IDC_EXP_GROUP), int(IDC_ALL),
                       int(IDC_SELECT)})
            ShowItem(id, false);
}

void CKvGuiExpWellDatasetPg::OnOK()
{
    V_SaveData();
    CKvGuiWellDatasetPage::OnOK();
}
