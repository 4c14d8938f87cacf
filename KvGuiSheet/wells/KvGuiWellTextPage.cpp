// The well sheet's "Text Control" page: its template, the texts offered,
// the binding of the text values, "More Options" and the command filter.
// The preview is in KvGuiWellTextPreview.cpp.
#include "KvGuiWellTextPage.h"

#include "KvDbDatasetSet.h"
#include "KvDispMap.h"
#include "KvGuiAttributeCtrl.h"
#include "KvGuiKeyMoves_p.h"
#include "KvGuiLineButtons.h"
#include "KvGuiMoreTextOptDlg.h"
#include "KvGuiOperatorOptDlg.h"
#include "KvGuiWellDepthOptDlg.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

using namespace kvui;

namespace {

using Page = CKvGuiWellTextPage;

// The frame's grid labels: -4 to 4 along the top, 4 to -4 down the left.
std::vector<Control> GridLabels(int frameX, int frameY, int size)
{
    static const char* const kNumbers[] = {"-4", "-3", "-2", "-1", "0", "1", "2", "3", "4"};
    std::vector<Control> labels;
    const int step = size / 9;
    for (int i = 0; i < 9; ++i) {
        labels.push_back({IDC_STATIC, Kind::Static, kNumbers[i], frameX + i * step, frameY - 9, step, 8, st::Center});
        labels.push_back({IDC_STATIC, Kind::Static, kNumbers[8 - i], frameX - 11, frameY + i * step + 1, 10, 8,
                          st::Right});
    }
    return labels;
}

} // namespace

const DialogResource& CKvGuiWellTextPage::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{
            IDD, "Text Control", "MS Sans Serif", 8, 330, 228, 0,
            {
                {IDC_STATIC, Kind::Static, "Available Items:", 10, 6, 90, 8, 0},
                {IDC_AVAILABLE, Kind::ListBox, "", 10, 16, 95, 90, st::Border | st::VScroll},
                {IDC_ADD, Kind::Button, "Add ->", 111, 22, 58, 14, 0},
                {IDC_REMOVE, Kind::Button, "<- Remove", 111, 40, 58, 14, 0},
                {IDC_ADD_ALL, Kind::Button, "Add All ->>", 111, 62, 58, 14, 0},
                {IDC_REMOVE_ALL, Kind::Button, "<<- Remove All", 111, 80, 58, 14, 0},
                {IDC_STATIC, Kind::Static, "Posted Items:", 175, 6, 90, 8, 0},
                {IDC_CHOSEN, Kind::ListBox, "", 175, 16, 95, 90, st::Border | st::VScroll | st::ExtendedSel},
                {IDC_MOVE_UP, Kind::Button, "Move &Up", 275, 22, 48, 14, st::Hidden},
                {IDC_MOVE_DOWN, Kind::Button, "Move &Down", 275, 40, 48, 14, st::Hidden},
                {IDC_MORE_OPTIONS, Kind::Button, "More Options", 275, 92, 48, 14, 0},
                {IDC_WEIGHT_LABEL, Kind::Static, "Weight", 10, 116, 60, 8, 0},
                {IDC_WEIGHT, Kind::Button, "WIDTHBTN", 74, 114, 38, 12, 0},
                {IDC_COLOR_LABEL, Kind::Static, "Color", 10, 116, 30, 8, st::Hidden},
                {IDC_COLOR, Kind::Button, "FULCLRBTN", 74, 114, 38, 12, st::Hidden},
                {IDC_STATIC, Kind::Static, "Height (In.)", 10, 132, 60, 8, 0},
                {IDC_HEIGHT, Kind::Edit, "", 74, 130, 38, 12, st::AutoHScroll},
                {IDC_HEIGHT_SPIN, Kind::UpDown, "", 112, 130, 10, 12, 0},
                {IDC_HJUST_LABEL, Kind::Static, "Horizontal Justify", 10, 148, 62, 8, 0},
                {IDC_HJUST, Kind::ComboBox, "", 74, 146, 48, 60, st::DropList | st::VScroll},
                {IDC_VJUST_LABEL, Kind::Static, "Vertical Justify", 10, 164, 62, 8, 0},
                {IDC_VJUST, Kind::ComboBox, "", 74, 162, 48, 60, st::DropList | st::VScroll},
                {IDC_HOFFSET_LABEL, Kind::Static, "Horizontal Offset", 10, 180, 62, 8, 0},
                {IDC_HOFFSET, Kind::Edit, "", 74, 178, 38, 12, st::AutoHScroll},
                {IDC_HOFFSET_SPIN, Kind::UpDown, "", 112, 178, 10, 12, 0},
                {IDC_VOFFSET_LABEL, Kind::Static, "Vertical Offset", 10, 196, 62, 8, 0},
                {IDC_VOFFSET, Kind::Edit, "", 74, 194, 38, 12, st::AutoHScroll},
                {IDC_VOFFSET_SPIN, Kind::UpDown, "", 112, 194, 10, 12, 0},
                {IDC_GRID_SIZE_LABEL, Kind::Static, "Grid Size (In.)", 132, 116, 80, 8, 0},
                {IDC_GRID_SIZE, Kind::Edit, "", 132, 126, 38, 12, st::AutoHScroll},
                {IDC_GRID_SIZE_SPIN, Kind::UpDown, "", 170, 126, 10, 12, 0},
                {IDC_SYMBOL_DISTANCE_LABEL, Kind::Static, "Distance from Symbol (In.)", 132, 146, 90, 8, 0},
                {IDC_SYMBOL_DISTANCE, Kind::Edit, "", 132, 156, 38, 12, st::AutoHScroll},
                {IDC_SYMBOL_DISTANCE_SPIN, Kind::UpDown, "", 170, 156, 10, 12, 0},
                {IDC_PREVIEW_BUTTON, Kind::Button, "Preview", 132, 176, 48, 14, st::Hidden},
                {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 10, 213, 120, 10, 0},
                {IDC_PREVIEW, Kind::Frame, "", 236, 124, 86, 86, st::Border},
            }};
        for (const Control& label : GridLabels(236, 124, 86))
            d.controls.push_back(label);
        return d;
    }();
    return r;
}

std::vector<std::pair<std::string, std::string>> CKvGuiWellTextPage::S_TextItems(bool scout, bool zv)
{
    std::vector<std::pair<std::string, std::string>> items{
        {KVS_WELL_NUMBER, "Well Number"},
        {KVS_WELL_NAME, "Well Name"},
        {KVS_MEASURED_DEPTH, "Well MD"},
        {KVS_TRUE_VERT_DEPTH, "Well TVD"},
        {KVS_API_NUMBER, "Api Number"},
        {KVS_OCS_NUMBER, "OCS Number"},
        {KVS_OPERATOR_NAME, "Operator Name"},
        {KVS_LETTER_V_FOR_VEL, "Well Velocities"},
        {KVS_LETTER_L_FOR_LOG, "Well Logs"},
        {KVS_FIRST_TOP_NAME, "First Top Name"},
        {KVS_WELLS_RESERVOIR_NAME, "Reservoir Name"},
    };
    if (scout && !zv) {
        items.emplace_back(KVS_LAST_MUD_WEIGHT, "Last Mud Weight");
        items.emplace_back(KVS_WELLS_PROPOSED_MD, "Proposed MD");
        items.emplace_back(KVS_WELLS_PROPOSED_TVD, "Proposed TVD");
        items.emplace_back(KVS_WELLS_PROSPECT_NAME, "Prospect Name");
    }
    if (scout)
        items.emplace_back(KVS_WELL_DEEPEST_MD, "Deepest MD");
    return items;
}

CKvGuiWellTextPage::CKvGuiWellTextPage(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    Init();
}

CKvGuiWellTextPage::CKvGuiWellTextPage(const DialogResource& resource)
    : CKvGuiPropertyPage(resource)
{
    Init();
}

void CKvGuiWellTextPage::Init()
{
    KvDialog::Connect(IDC_CHOSEN, Notify::SelChange, [this] { BuildPreview(); });
    for (int id : {IDC_ADD, IDC_REMOVE, IDC_ADD_ALL, IDC_REMOVE_ALL})
        OnCommand(id, [this] { BuildPreview(); });
    KvDialog::Connect(IDC_HJUST, Notify::SelChange, [this] { OnSelchangeComboJust(); });
    KvDialog::Connect(IDC_VJUST, Notify::SelChange, [this] { OnSelchangeComboJust(); });
    OnCommand(IDC_WEIGHT, [this] { OnUpdateView(); });
    OnCommand(IDC_MORE_OPTIONS, [this] { OnButtonMoreOpt(); });
    OnCommand(IDC_PREVIEW_BUTTON, [this] { OnButtonWeTextPreview(); });
}

CKvGuiWellTextPage::~CKvGuiWellTextPage()
{
    m_previewGL.Destroy();
    if (m_pPreviewMap)
        m_pPreviewMap->SetMapBoundPtr(nullptr);
    delete m_pPreviewMap;
    m_pPreviewMap = nullptr;
}

bool CKvGuiWellTextPage::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

bool CKvGuiWellTextPage::OnInitDialog()
{
    m_bInitializing = true;
    // An edit and its spin where the template has both; a template without
    // them leaves them out.
    const auto number = [this](CNumEdit*& edit, int editId, CNumSpinCtrl*& spin, int spinId, double low,
                                double high, double step) {
        if (!GetDlgItem(editId) || !GetDlgItem(spinId))
            return false;
        edit = new CNumEdit;
        Place(editId, edit);
        spin = new CNumSpinCtrl;
        Place(spinId, spin);
        spin->SetBuddy(edit);
        spin->SetRange(low, high);
        spin->SetDelta(step);
        return true;
    };
    number(m_pGridSize, IDC_GRID_SIZE, m_pGridSizeSpin, IDC_GRID_SIZE_SPIN, 0.0, 1.0, 0.01);
    number(m_pSymbolDistance, IDC_SYMBOL_DISTANCE, m_pSymbolDistanceSpin, IDC_SYMBOL_DISTANCE_SPIN, 0.0, 1.0, 0.01);

    m_textLoc.SetLayer(L_WELLS);
    m_textLoc.InitializeControls(this, IDC_AVAILABLE, IDC_CHOSEN, IDC_ADD, IDC_REMOVE, IDC_MOVE_UP, IDC_MOVE_DOWN,
                                 IDC_ADD_ALL, IDC_REMOVE_ALL, false);
    if (auto* vjust = Item<QComboBox>(IDC_VJUST)) {
        if (vjust->count() == 0)
            vjust->addItems({"Above", "On", "Below"});
        m_textLoc.AddComboBox(vjust, KVS_TEX_VJUST);
        m_textLoc.SetComboDefault(KVS_TEX_VJUST, "ON");
    }
    if (auto* hjust = Item<QComboBox>(IDC_HJUST)) {
        if (hjust->count() == 0)
            hjust->addItems({"Left", "Center", "Right"});
        m_textLoc.AddComboBox(hjust, KVS_TEX_HJUST);
        m_textLoc.SetComboDefault(KVS_TEX_HJUST, "CENTER");
    }
    if (number(m_pHeight, IDC_HEIGHT, m_pHeightSpin, IDC_HEIGHT_SPIN, 0.0, 1.0, 0.01)) {
        m_textLoc.AddUpDownCtrl(m_pHeightSpin, KVS_TEX_TEXTHT);
        m_textLoc.SetSpinDefault(KVS_TEX_TEXTHT, 0.05);
    }
    m_pWeight = new CKvGuiLineWidthButton;
    if (m_pWeight->AutoLoad(IDC_WEIGHT, this)) {
        m_pWeight->SetDlgType(DLG_LINE_WIDTH);
        m_pWeight->SetChange(0);
        m_textLoc.AddCColorButton(m_pWeight, KVS_TEXT_WEIGHT);
        m_textLoc.SetCColorDefault(KVS_TEXT_WEIGHT, 0);
        ApplyFontUsed(m_pWeight);
    } else {
        delete m_pWeight;
        m_pWeight = nullptr;
    }
    CNumSpinCtrl* spin = nullptr;
    if (number(m_pVOffset, IDC_VOFFSET, spin, IDC_VOFFSET_SPIN, -5.0, 5.0, 1.0)) {
        m_textLoc.AddUpDownCtrl(spin, KVS_TEX_VOFFSET);
        m_textLoc.SetSpinDefault(KVS_TEX_VOFFSET, 1.0);
    }
    if (number(m_pHOffset, IDC_HOFFSET, spin, IDC_HOFFSET_SPIN, -5.0, 5.0, 1.0)) {
        m_textLoc.AddUpDownCtrl(spin, KVS_TEX_HOFFSET);
        m_textLoc.SetSpinDefault(KVS_TEX_HOFFSET, 1.0);
    }
    m_textLoc.SetSettings(GetSettings());
    m_textLoc.SetPrefix(GetPost());
    CreatePreview();
    m_bBound = true;
    CKvGuiPropertyPage::OnInitDialog();
    m_bInitializing = false;
    return true;
}

void CKvGuiWellTextPage::InitializeAvailList()
{
    m_textLoc.ResetAvailableList();
    // A copy at once: the engine's list is rebuilt by the next call.
    const std::vector<std::string> datasets = CKvDbDatasetSet::GetDataListVec(DSI_WELL_HDR);
    m_bScout = std::any_of(datasets.begin(), datasets.end(), [](std::string name) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return name == "SCOUTCHECK" || name == "SCOUT";
    });
    for (const auto& item : S_TextItems(m_bScout, m_bZV))
        m_textLoc.AddItemToAvailableList(item);
}

void CKvGuiWellTextPage::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    InitializeAvailList();
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET)) {
        bool apply = true;
        settings->GetBoolean(post + "\\" + KVS_APPLY_CUSTOM_OFFSET, apply);
        CheckDlgButton(IDC_APPLY_CUSTOM_OFFSET, apply);
    }
    const auto show = [&](int id, const std::string& key) {
        double value = 0;
        if (!GetDlgItem(id) || !settings->GetDouble(post + "\\" + key, value))
            return;
        char text[64];
        std::snprintf(text, sizeof text, "%.2lf", value);
        SetDlgItemText(id, text);
    };
    show(IDC_GRID_SIZE, KVS_TEX_GRIDSIZE);
    show(IDC_SYMBOL_DISTANCE, KVS_TEX_SYMBOLDISTANCE);
    m_textLoc.RefreshData();
    // After the lists are loaded, so that "More Options" follows the caret
    // text shown rather than the one before the reload.
    UpdateAbbrCheckbox();

    std::vector<std::string> chosen;
    settings->GetVecString(post + "\\" + KVS_CHOSEN_LIST_ITEMS, chosen);
    if (!chosen.empty()) {
        int weight = 0;
        m_nWeightMemory = settings->GetInteger(post + "\\" + chosen.front() + "\\" + KVS_TEXT_WEIGHT, weight) ? 0 : 8;
    }
    PostRebuild();
    EnableGIS();
}

void CKvGuiWellTextPage::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    if (GetDlgItem(IDC_GRID_SIZE))
        settings->SetDouble(post + "\\" + KVS_TEX_GRIDSIZE, std::atof(GetDlgItemText(IDC_GRID_SIZE).c_str()));
    if (GetDlgItem(IDC_SYMBOL_DISTANCE))
        settings->SetDouble(post + "\\" + KVS_TEX_SYMBOLDISTANCE,
                            std::atof(GetDlgItemText(IDC_SYMBOL_DISTANCE).c_str()));
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        settings->SetBoolean(post + "\\" + KVS_APPLY_CUSTOM_OFFSET, IsDlgButtonChecked(IDC_APPLY_CUSTOM_OFFSET));
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    m_textLoc.SaveData();
}

bool CKvGuiWellTextPage::PreDispatch(int id, int code)
{
    if (!m_bBound)
        return CKvGuiPropertyPage::PreDispatch(id, code);
    if (code == nc::KillFocus && (id == IDC_GRID_SIZE || id == IDC_SYMBOL_DISTANCE || id == IDC_HEIGHT ||
                                  id == IDC_HOFFSET || id == IDC_VOFFSET)) {
        OnKillfocusEdit(id);
        return false;
    }
    if (!IsValidAction(code))
        return false;
    m_textLoc.V_ProcessCmdMsg(id, code);
    if (GetSettings() && !GetPost().empty())
        UpdateAbbrCheckbox();
    const bool routed = CKvGuiPropertyPage::PreDispatch(id, code);
    // The handlers run after this and enable nothing of the list below.
    EnableGIS();
    return routed;
}

void CKvGuiWellTextPage::OnKillfocusEdit(int id)
{
    // Where a number typed with several texts selected reached only the
    // caret text, it reaches every selected one (every chosen one for the
    // height of a GIS project, whose texts share one height).
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    CKvSettings* settings = GetSettings();
    if (!chosen || !settings)
        return;
    if (id == IDC_HEIGHT && IsGIS() && m_pHeightSpin) {
        std::vector<std::string> monikers;
        settings->GetVecString(GetPost() + "\\" + KVS_CHOSEN_LIST_ITEMS, monikers);
        for (const std::string& moniker : monikers)
            if (!moniker.empty())
                settings->SetDouble(GetPost() + "\\" + moniker + "\\" + KVS_TEX_TEXTHT, m_pHeightSpin->GetPos());
    } else if (id == IDC_HEIGHT || id == IDC_HOFFSET || id == IDC_VOFFSET) {
        if (chosen->selectedItems().size() > 1) {
            for (int row = 0; row < chosen->count(); ++row)
                if (chosen->item(row)->isSelected())
                    m_textLoc.UpdateSettings(row, true);
        } else if (const int row = m_textLoc.GetCurSelChoosen(); row >= 0 && chosen->item(row)->isSelected()) {
            m_textLoc.UpdateSettings(row, true);
        }
    }
    PostRebuild();
}

void CKvGuiWellTextPage::UpdateAbbrCheckbox()
{
    CKvSettings* settings = GetSettings();
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    QWidget* button = GetDlgItem(IDC_MORE_OPTIONS);
    if (!settings || !chosen || !button || chosen->count() == 0)
        return;
    const std::string focused = kvsheet::CaretText(chosen);
    const auto name = [&](const std::string& moniker) {
        std::string text;
        settings->GetString(GetPost() + "\\" + moniker + "\\" + KVS_DESCRIPTIVE_NAME, text);
        return text;
    };
    bool enable = !focused.empty() && (focused == name(KVS_OPERATOR_NAME) || focused == name(KVS_WELL_NUMBER));
    if (!enable && m_bScout && !focused.empty())
        for (const std::string* depth :
             {&KVS_MEASURED_DEPTH, &KVS_TRUE_VERT_DEPTH, &KVS_WELLS_PROPOSED_MD, &KVS_WELLS_PROPOSED_TVD})
            enable = enable || focused == name(*depth);
    if (!button->isHidden())
        button->setEnabled(enable);
}

void CKvGuiWellTextPage::OnUpdateView()
{
    CKvSettings* settings = GetSettings();
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    if (m_bInitializing || !settings || !chosen || chosen->count() == 0 || !m_pWeight)
        return;
    const int row = kvsheet::CurSel(chosen);
    if (row < 0)
        return;
    const std::string moniker = m_textLoc.MonikerLookup(chosen->item(row)->text().toStdString());
    const int value = m_pWeight->GetCWTValue();
    // a text without moniker has no key of its own: "<post>\" is the post
    if (value == m_nWeightMemory || moniker.empty())
        return;
    m_nWeightMemory = value;
    settings->SetInteger(GetPost() + "\\" + moniker + "\\" + KVS_TEXT_WEIGHT, value);
    PostRebuild();
}

void CKvGuiWellTextPage::OnSelchangeComboJust()
{
    if (!m_bInitializing)
        PostRebuild();
}

void CKvGuiWellTextPage::OnButtonMoreOpt()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    const std::string post = GetPost();
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    const std::string moniker = m_textLoc.CaretMoniker();
    if (moniker.empty())
        return;
    const std::string item = post + "\\" + moniker + "\\";
    const auto run = [&](auto& dialog) {
        dialog.SetSettings(settings);
        dialog.SetPost(post);
        dialog.SetTextItem(moniker);
        return dialog.DoModal();
    };
    if (moniker == KVS_OPERATOR_NAME) {
        // The older keys come forward for the dialog and go back on Cancel,
        // where they stayed moved: Cancel leaves the store as it was.
        kvsheet::KeyMoves moves(*settings);
        moves.Bring(item + KVS_ABBREVIATE_OP, item + KVS_TEX_TEXTABBR, true);
        moves.Bring(item + KVS_STANDARD_OPABBR, post + "\\" + KVS_WELLS_STANDARD_OPABBR, true);
        CKvGuiOperatorOptDlg dialog(nullptr);
        dialog.SetLayer(L_WELLS);
        if (run(dialog) != IDOK)
            moves.Undo();
    } else if (moniker == KVS_WELL_NUMBER) {
        CKvGuiMoreTextOptDlg dialog(nullptr, true);
        run(dialog);
    } else if (moniker == KVS_MEASURED_DEPTH) {
        CKvGuiWellMDOptDlg dialog;
        run(dialog);
    } else if (moniker == KVS_TRUE_VERT_DEPTH) {
        CKvGuiWellTVDOptDlg dialog;
        run(dialog);
    } else if (moniker == KVS_WELLS_PROPOSED_MD) {
        CKvGuiWellPropMDOptDlg dialog;
        run(dialog);
    } else if (moniker == KVS_WELLS_PROPOSED_TVD) {
        CKvGuiWellPropTVDOptDlg dialog;
        run(dialog);
    }
}

void CKvGuiWellTextPage::EnableGIS()
{
    if (!IsGIS())
        return;
    for (int id : {IDC_HJUST_LABEL, IDC_HJUST, IDC_VJUST_LABEL, IDC_VJUST, IDC_HOFFSET_LABEL, IDC_HOFFSET,
                   IDC_HOFFSET_SPIN, IDC_VOFFSET_LABEL, IDC_VOFFSET, IDC_VOFFSET_SPIN, IDC_GRID_SIZE_LABEL,
                   IDC_GRID_SIZE, IDC_GRID_SIZE_SPIN, IDC_SYMBOL_DISTANCE_LABEL, IDC_SYMBOL_DISTANCE,
                   IDC_SYMBOL_DISTANCE_SPIN, IDC_PREVIEW_BUTTON, IDC_WEIGHT_LABEL, IDC_WEIGHT,
                   IDC_APPLY_CUSTOM_OFFSET})
        EnableItem(id, false);
}
