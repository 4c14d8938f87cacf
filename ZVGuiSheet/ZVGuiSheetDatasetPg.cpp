// The dataset page of the ZV settings sheet, its rows and the multi-dataset
// dialog.
#include "ZVGuiSheetDatasetPg.h"

#include "KvDbDatasetSet.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "ZVGuiSettingsSheet.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QSignalBlocker>

using namespace kvui;

namespace {

const char* const POST_PREFIX = "Post#1\\";

// The rows of the page in creation order: combo box, "Set..." button, layer.
struct Row
{
    int combo;
    int set;
    E_Layer layer;
};
const Row kRows[] = {
    {44000, -1, L_LEASES},
    {44031, -1, L_PROSPECTS},
    {44008, -1, L_PIPELINES},
    {44024, -1, L_PLATFORMS},
    {44025, -1, L_2D_SHOTPOINTS},
    {44026, -1, L_3D_SHOTPOINTS},
    {44001, 44002, L_WELLS},
    {44004, 44006, L_WELL_DIRECTIONALS},
    {44011, -1, L_WELL_PRODUCTION},
    {44015, 44017, L_WELL_COMPLETIONS},
    {44018, 44019, L_WELL_LOGS},
    {44020, 44021, L_WELL_TOPS},
    {44022, 44023, L_WELL_VELOCITIES},
    {44029, 44030, L_WELL_TESTS},
};
const int PRODUCTION_SET_BUTTON = 44013; // hidden

// The well sub-layers kept in the Wells settings, with their sub-keys.
struct SubLayer
{
    E_Layer layer;
    const char* key;
};
const SubLayer kWellSubLayers[] = {
    {L_WELL_DIRECTIONALS, "MUL_WELLDIR"}, {L_WELL_LOGS, "MUL_WELLLOG"},   {L_WELL_TOPS, "MUL_WELLTOP"},
    {L_WELL_VELOCITIES, "MUL_WELLVEL"},   {L_WELL_COMPLETIONS, "MUL_WELLCOMP"},
    {L_WELL_PRODUCTION, "MUL_WELLPROD"},  {L_WELL_TESTS, "MUL_WELLTEST"},
};

std::vector<std::string> Stored(const CKvSettings* choices, E_Layer layer)
{
    std::vector<std::string> names;
    if (choices)
        choices->GetVecString(CZVGuiDatasetChoice::Key(layer), names);
    return names;
}

// Every layer of the manager that has settings below "Post#1", then the
// well sub-layers below their sub-keys of the Wells settings.
template <class Visit>
void ForEachDatasetPrefix(CKvSettingsManager* manager, Visit visit)
{
    for (E_Layer layer = manager->GetFirstLayer(); layer != 100; layer = manager->GetNextLayer())
        if (CKvSettings* settings = manager->GetLayerSettings(layer))
            visit(layer, settings, std::string(POST_PREFIX));
    if (CKvSettings* wells = manager->GetLayerSettings(L_WELLS))
        for (const SubLayer& sub : kWellSubLayers)
            visit(sub.layer, wells, std::string(POST_PREFIX) + sub.key + "\\");
}

std::vector<std::string> FamilyDatasets(E_Layer layer)
{
    return CKvDbDatasetSet::GetDataListVec(CKvLayerInfo::GetDatasetIND(layer));
}

} // namespace

// ---------------------------------------------------------------------------
// CZVGuiDatasetChoice

CZVGuiDatasetChoice::CZVGuiDatasetChoice(KvDialog* page, int comboId, int setId, E_Layer layer,
                                         CKvSettings* choices)
    : m_pPage(page)
    , m_nComboId(comboId)
    , m_nSetId(setId)
    , m_eLayer(layer)
    , m_pChoices(choices)
{
}

CZVGuiDatasetChoice::~CZVGuiDatasetChoice() = default;

std::string CZVGuiDatasetChoice::Key(E_Layer layer)
{
    return CKvLayerInfo::GetLayerAbbr(layer) + "\\DATASET";
}

void CZVGuiDatasetChoice::Fill()
{
    auto* combo = m_pPage->Item<QComboBox>(m_nComboId);
    if (!combo)
        return;
    combo->setEnabled(true);
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& name : FamilyDatasets(m_eLayer))
        AddString(combo, QString::fromStdString(name));
    Refresh();
}

void CZVGuiDatasetChoice::Refresh()
{
    auto* combo = m_pPage->Item<QComboBox>(m_nComboId);
    if (!combo)
        return;
    const std::vector<std::string> names = Stored(m_pChoices, m_eLayer);
    const QSignalBlocker block(combo);
    combo->setEnabled(names.size() < 2);
    combo->setCurrentIndex(-1);
    if (!names.empty())
        combo->setCurrentIndex(combo->findText(QString::fromStdString(names.front()), Qt::MatchExactly));
}

int CZVGuiDatasetChoice::OnCommand(int id, int)
{
    if (m_nSetId >= 0 && id == m_nSetId) {
        CZVGuiMultiDatasetDlg dialog(m_eLayer, m_pChoices);
        if (dialog.DoModal() == IDOK)
            Refresh();
    } else if (id == m_nComboId) {
        StoreSelection();
    }
    return 1;
}

void CZVGuiDatasetChoice::StoreSelection()
{
    auto* combo = m_pPage->Item<QComboBox>(m_nComboId);
    if (!combo || !m_pChoices)
        return;
    std::vector<std::string> names;
    if (combo->currentIndex() >= 0)
        names.push_back(combo->currentText().trimmed().toStdString());
    m_pChoices->SetVecString(Key(m_eLayer), names);
}

// ---------------------------------------------------------------------------
// CZVGuiMultiDatasetDlg

const DialogResource& CZVGuiMultiDatasetDlg::Resource()
{
    static const DialogResource r{
        IDD, "Multi Dataset", "MS Sans Serif", 8, 330, 170, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Available Datasets", 7, 7, 100, 8, 0},
            {IDC_AVAILABLE, Kind::ListBox, "", 7, 18, 100, 120, st::Sort | st::ExtendedSel | st::VScroll},
            {IDC_ADD, Kind::Button, "Add ->", 113, 30, 56, 14, 0},
            {IDC_REMOVE, Kind::Button, "<- Remove", 113, 48, 56, 14, 0},
            {IDC_ADD_ALL, Kind::Button, "Add All ->>", 113, 74, 56, 14, 0},
            {IDC_REMOVE_ALL, Kind::Button, "<<- Remove All", 113, 92, 56, 14, 0},
            {IDC_STATIC, Kind::Static, "Selected Datasets", 175, 7, 100, 8, 0},
            {IDC_CHOSEN, Kind::ListBox, "", 175, 18, 100, 120, st::ExtendedSel | st::VScroll},
            {IDC_MOVE_UP, Kind::Button, "Move Up", 281, 48, 42, 14, 0},
            {IDC_MOVE_DOWN, Kind::Button, "Move Down", 281, 66, 42, 14, 0},
            {IDOK, Kind::Button, "OK", 113, 149, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 175, 149, 50, 14, 0},
        }};
    return r;
}

CZVGuiMultiDatasetDlg::CZVGuiMultiDatasetDlg(E_Layer layer, CKvSettings* choices)
    : KvDialog(Resource(), nullptr)
    , m_pChoices(choices)
    , m_eLayer(layer)
{
    for (int id : {IDC_ADD, IDC_REMOVE, IDC_ADD_ALL, IDC_REMOVE_ALL, IDC_MOVE_UP, IDC_MOVE_DOWN})
        OnCommand(id, [this, id] { m_lists.V_ProcessCmdMsg(id, 0); });
    for (int id : {IDC_AVAILABLE, IDC_CHOSEN}) {
        Connect(id, Notify::SelChange, [this, id] { m_lists.V_ProcessCmdMsg(id, CKvDualListManager::CODE_SELCHANGE); });
        Connect(id, Notify::DblClick, [this, id] { m_lists.V_ProcessCmdMsg(id, CKvDualListManager::CODE_DBLCLK); });
    }
}

CZVGuiMultiDatasetDlg::~CZVGuiMultiDatasetDlg() = default;

bool CZVGuiMultiDatasetDlg::OnInitDialog()
{
    m_lists.InitializeControls(this, IDC_AVAILABLE, IDC_CHOSEN, IDC_ADD, IDC_REMOVE, IDC_MOVE_UP, IDC_MOVE_DOWN,
                               IDC_ADD_ALL, IDC_REMOVE_ALL);
    m_lists.ResetAvailableList();
    for (const std::string& name : FamilyDatasets(m_eLayer))
        m_lists.AddItemToAvailableList(name.c_str());
    m_lists.ResetChoosenList();
    for (const std::string& name : Stored(m_pChoices, m_eLayer))
        m_lists.AddItemToChoosenList(name.c_str());
    m_lists.PopulateListBoxes();
    return true;
}

void CZVGuiMultiDatasetDlg::OnOK()
{
    const int count = m_lists.GetChoosenListCount();
    if (m_eLayer == L_WELLS && count == 0) {
        ShowMessage("Well location must have dataset!");
        return;
    }
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(m_lists.GetSelItem(i));
    if (m_pChoices)
        m_pChoices->SetVecString(CZVGuiDatasetChoice::Key(m_eLayer), names);
    EndDialog(IDOK);
}

// ---------------------------------------------------------------------------
// CZVGuiSheetDatasetPg

const DialogResource& CZVGuiSheetDatasetPg::Resource()
{
    // Left: the layers with one dataset; right, in the group "Well", the
    // well header and sub-layers with their "Set..." buttons.
    static const DialogResource r{
        IDD, "Dataset", "MS Sans Serif", 8, 300, 182, 0,
        {
            {IDC_STATIC, Kind::Static, "Lease", 8, 14, 40, 8, 0},
            {44000, Kind::ComboBox, "", 50, 12, 90, 90, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::Static, "Prospect", 8, 33, 40, 8, 0},
            {44031, Kind::ComboBox, "", 50, 31, 90, 90, st::DropList | st::Sort | st::VScroll},
            {IDC_STATIC, Kind::Static, "Pipeline", 8, 52, 40, 8, 0},
            {44008, Kind::ComboBox, "", 50, 50, 90, 90, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::Static, "Platform", 8, 71, 40, 8, 0},
            {44024, Kind::ComboBox, "", 50, 69, 90, 90, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::Static, "2D", 8, 90, 40, 8, 0},
            {44025, Kind::ComboBox, "", 50, 88, 90, 90, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::Static, "3D", 8, 109, 40, 8, 0},
            {44026, Kind::ComboBox, "", 50, 107, 90, 90, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::GroupBox, "Well", 148, 2, 146, 174, 0},
            {IDC_STATIC, Kind::Static, "Header", 154, 16, 44, 8, 0},
            {44001, Kind::ComboBox, "", 200, 14, 62, 90, st::DropList | st::VScroll},
            {44002, Kind::Button, "Set...", 265, 14, 24, 13, 0},
            {IDC_STATIC, Kind::Static, "Directionals", 154, 36, 44, 8, 0},
            {44004, Kind::ComboBox, "", 200, 34, 62, 90, st::DropList | st::VScroll},
            {44006, Kind::Button, "Set...", 265, 34, 24, 13, 0},
            {IDC_STATIC, Kind::Static, "Production", 154, 56, 44, 8, 0},
            {44011, Kind::ComboBox, "", 200, 54, 62, 90, st::DropList | st::VScroll},
            {PRODUCTION_SET_BUTTON, Kind::Button, "Set...", 265, 54, 24, 13, 0},
            {IDC_STATIC, Kind::Static, "Completions", 154, 76, 44, 8, 0},
            {44015, Kind::ComboBox, "", 200, 74, 62, 90, st::DropList | st::VScroll},
            {44017, Kind::Button, "Set...", 265, 74, 24, 13, 0},
            {IDC_STATIC, Kind::Static, "Logs", 154, 96, 44, 8, 0},
            {44018, Kind::ComboBox, "", 200, 94, 62, 90, st::DropList | st::VScroll},
            {44019, Kind::Button, "Set...", 265, 94, 24, 13, 0},
            {IDC_STATIC, Kind::Static, "Tops", 154, 116, 44, 8, 0},
            {44020, Kind::ComboBox, "", 200, 114, 62, 90, st::DropList | st::VScroll},
            {44021, Kind::Button, "Set...", 265, 114, 24, 13, 0},
            {IDC_STATIC, Kind::Static, "Velocities", 154, 136, 44, 8, 0},
            {44022, Kind::ComboBox, "", 200, 134, 62, 90, st::DropList | st::VScroll},
            {44023, Kind::Button, "Set...", 265, 134, 24, 13, 0},
            {IDC_STATIC, Kind::Static, "Test", 154, 156, 44, 8, 0},
            {44029, Kind::ComboBox, "", 200, 154, 62, 90, st::DropList | st::VScroll},
            {44030, Kind::Button, "Set...", 265, 154, 24, 13, 0},
        }};
    return r;
}

CZVGuiSheetDatasetPg::CZVGuiSheetDatasetPg()
    : KvPropertyPage(Resource())
    , m_pChoices(std::make_unique<CKvSettings>())
{
    for (const Row& row : kRows) {
        // only a user's choice is stored: a stray notification (focus) would
        // store an empty choice and saving would drop the layer's user sets
        Connect(row.combo, Notify::SelChange, [this, id = row.combo] { RouteCommand(id, 1); });
        if (row.set >= 0)
            OnCommand(row.set, [this, id = row.set] { RouteCommand(id, 0); });
    }
}

CZVGuiSheetDatasetPg::~CZVGuiSheetDatasetPg() = default;

CKvSettingsManager* CZVGuiSheetDatasetPg::Manager() const
{
    if (auto* sheet = qobject_cast<CZVGuiSettingsSheet*>(GetParentSheet()))
        return sheet->GetSettingsManager();
    return m_pSettingsMgr;
}

void CZVGuiSheetDatasetPg::RouteCommand(int id, int code)
{
    for (auto& choice : m_vecChoices)
        choice->OnCommand(id, code);
}

bool CZVGuiSheetDatasetPg::OnInitDialog()
{
    PopulateDatasetSettings();
    m_vecChoices.clear();
    for (const Row& row : kRows) {
        if (row.layer == L_WELL_PRODUCTION)
            ShowItem(PRODUCTION_SET_BUTTON, false);
        auto choice = std::make_unique<CZVGuiDatasetChoice>(this, row.combo, row.set, row.layer, m_pChoices.get());
        choice->Fill();
        m_vecChoices.push_back(std::move(choice));
    }
    m_bInitialized = true;
    return true;
}

bool CZVGuiSheetDatasetPg::OnSetActive()
{
    if (KvPropertySheet* sheet = GetParentSheet())
        sheet->SetTitle("Datasets");
    return KvPropertyPage::OnSetActive();
}

void CZVGuiSheetDatasetPg::PopulateDatasetSettings()
{
    if (CKvSettingsManager* manager = Manager())
        ForEachDatasetPrefix(manager, [this](E_Layer layer, CKvSettings* settings, const std::string& prefix) {
            PopulateLayerDatasetSettings(layer, settings, prefix);
        });
}

void CZVGuiSheetDatasetPg::PopulateLayerDatasetSettings(E_Layer layer, CKvSettings* settings, std::string prefix)
{
    std::vector<std::string> users;
    settings->GetVecString(prefix + "USET_LIST", users);
    std::vector<std::string> names;
    for (const std::string& user : users) {
        std::string dataset;
        settings->GetString(prefix + user + "\\DATASET", dataset);
        names.push_back(dataset);
    }
    if (!names.empty())
        m_pChoices->SetVecString(CZVGuiDatasetChoice::Key(layer), names);
}

bool CZVGuiSheetDatasetPg::SaveDatasetSettings()
{
    CKvSettingsManager* manager = Manager();
    if (!m_bInitialized || !manager)
        return false;
    ForEachDatasetPrefix(manager, [this](E_Layer layer, CKvSettings* settings, const std::string& prefix) {
        SaveLayerDatasetSettings(layer, settings, prefix);
    });
    return true;
}

void CZVGuiSheetDatasetPg::SaveLayerDatasetSettings(E_Layer layer, CKvSettings* settings, std::string prefix)
{
    const std::vector<std::string> names = Stored(m_pChoices.get(), layer);
    if (names.size() == 1)
        settings->SetString(prefix + "DATASET", names.front());
    CKvSettingsManager::PopulateLayerSettingsByNewDataset(prefix, names, settings);
}
