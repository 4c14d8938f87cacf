// The lease text-location page: its template, the binding of the per-text
// controls, refresh and save, the command processing and the handlers of
// the location, offset, colour, "Apply To All", "Post Text At Center" and
// preview-scale controls, and the GIS lock-down.
#include "KvGuiLeasesTextLocPg.h"

#include "KvColorButton.h"
#include "KvDispMap.h"
#include "KvGuiLineButtons.h"
#include "KvGuiSheetMemory.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvTextLocDualListMgr.h"
#include "NumEdit.h"
#include "kvcontrols.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>

using namespace kvui;

namespace {

using Page = CKvGuiLeasesTextLocPg;

const char* const kScales[] = {"1000", "2000", "4000", "8000", "16000", "32000", "64000"};

// The controls whose notifications the page's command processing takes.
bool IsPageCommandControl(int id)
{
    return id == Page::IDC_ABBREVIATE_STATUS || (id >= Page::IDC_CHOSEN && id <= Page::IDC_REMOVE_ALL) ||
           (id >= Page::IDC_MOVE_UP && id <= Page::IDC_ABBR_STYLE) ||
           (id >= Page::IDC_VER_OFFSET && id <= Page::IDC_WEIGHT) || id == Page::IDC_HOR_OFFSET ||
           id == Page::IDC_HOR_OFFSET_SPIN || id == Page::IDC_ABBREVIATE_OPERATOR;
}

// Clicks, selection changes, double clicks and edit changes.
bool IsPageCommandCode(int code)
{
    return code == nc::Clicked || code == nc::SelChange || code == nc::DblClick || code == nc::EditChange;
}

} // namespace

const DialogResource& CKvGuiLeasesTextLocPg::Resource()
{
    static const DialogResource r{
        IDD, "Text Locations", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::Static, "Available Texts", 7, 5, 100, 8, 0},
            {IDC_AVAILABLE, Kind::ListBox, "", 7, 15, 100, 80, st::Sort | st::VScroll | st::Border},
            {IDC_ADD, Kind::Button, "Add ->", 112, 18, 60, 14, 0},
            {IDC_REMOVE, Kind::Button, "<- Remove", 112, 36, 60, 14, 0},
            {IDC_ADD_ALL, Kind::Button, "Add All ->>", 112, 54, 60, 14, 0},
            {IDC_REMOVE_ALL, Kind::Button, "<<- Remove All", 112, 72, 60, 14, 0},
            {IDC_STATIC, Kind::Static, "Posted Texts", 177, 5, 100, 8, 0},
            {IDC_CHOSEN, Kind::ListBox, "", 177, 15, 100, 80, st::ExtendedSel | st::VScroll | st::Border},
            {IDC_MOVE_UP, Kind::Button, "Move Up", 282, 18, 42, 14, 0},
            {IDC_MOVE_DOWN, Kind::Button, "Move Down", 282, 36, 42, 14, 0},
            {IDC_HOR_LOC_LABEL, Kind::Static, "Horizontal Location", 7, 102, 64, 8, 0},
            {IDC_HOR_LOC, Kind::ComboBox, "", 72, 100, 48, 60, st::DropList | st::Sort | st::VScroll},
            {IDC_HOR_OFFSET_LABEL, Kind::Static, "Horizontal Offset (In.)", 125, 102, 76, 8, 0},
            {IDC_HOR_OFFSET, Kind::Edit, "", 202, 100, 30, 12, st::AutoHScroll},
            {IDC_HOR_OFFSET_SPIN, Kind::UpDown, "", 232, 100, 10, 12, 0},
            {IDC_VER_LOC_LABEL, Kind::Static, "Vertical Location", 7, 118, 64, 8, 0},
            {IDC_VER_LOC, Kind::ComboBox, "", 72, 116, 48, 60, st::DropList | st::Sort | st::VScroll},
            {IDC_VER_OFFSET_LABEL, Kind::Static, "Vertical Offset (In.)", 125, 118, 76, 8, 0},
            {IDC_VER_OFFSET, Kind::Edit, "", 202, 116, 30, 12, st::AutoHScroll},
            {IDC_VER_OFFSET_SPIN, Kind::UpDown, "", 232, 116, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "String Height (In.)", 7, 134, 64, 8, 0},
            {IDC_HEIGHT, Kind::Edit, "", 72, 132, 30, 12, st::AutoHScroll},
            {IDC_HEIGHT_SPIN, Kind::UpDown, "", 102, 132, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "String Color", 125, 134, 50, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 178, 132, 38, 12, 0},
            {IDC_APPLY_TO_ALL, Kind::CheckBox, "Apply To All", 7, 150, 64, 10, 0},
            {IDC_WEIGHT_LABEL, Kind::Static, "String Weight", 125, 150, 50, 8, 0},
            {IDC_WEIGHT, Kind::Button, "WIDTHBTN", 178, 148, 38, 12, 0},
            {IDC_ABBREVIATE_OPERATOR, Kind::CheckBox, "Abbreviate Operator", 7, 168, 80, 10, 0},
            {IDC_ABBR_STYLE, Kind::ComboBox, "", 90, 166, 60, 40, st::DropList | st::Sort | st::VScroll},
            {IDC_SELECT_OPTABLE, Kind::CheckBox, "Select Operator Table", 155, 168, 88, 10, 0},
            {IDC_ABBREVIATE_STATUS, Kind::CheckBox, "Abbreviate Status", 7, 186, 80, 10, 0},
            {IDC_POST_AT_CENTER, Kind::CheckBox, "Post Text At Center", 90, 186, 100, 10, 0},
            {IDC_PREVIEW, Kind::Frame, "", 248, 100, 75, 92, st::Border},
            {IDC_STATIC, Kind::Static, "Preview Map Scale", 248, 196, 75, 8, 0},
            {IDC_SCALE, Kind::ComboBox, "", 248, 206, 75, 80, st::DropDown | st::VScroll},
        }};
    return r;
}

CKvGuiLeasesTextLocPg::CKvGuiLeasesTextLocPg(CKvProjectInfo* info)
    : CKvGuiLeasesTextLocPg(Resource())
{
    m_pProjInfo = info;
}

CKvGuiLeasesTextLocPg::CKvGuiLeasesTextLocPg(const DialogResource& resource)
    : CKvGuiPropertyPage(resource)
{
    Connect();
}

CKvGuiLeasesTextLocPg::~CKvGuiLeasesTextLocPg()
{
    // the map's items take their lists along: the preview's context current
    if (m_bGLCreated)
        m_previewGL.Start();
    delete m_pPreviewMap;
    m_pPreviewMap = nullptr;
    m_previewGL.Destroy();
}

void CKvGuiLeasesTextLocPg::Connect()
{
    // Every handler ends with the GIS lock-down, as the command routing
    // does after the message map.
    const auto on = [this](int id, Notify notify, void (CKvGuiLeasesTextLocPg::*handler)()) {
        KvDialog::Connect(id, notify, [this, handler] {
            (this->*handler)();
            LockForGisProject();
        });
    };
    on(IDC_CHOSEN, Notify::SelChange, &Page::RebuildPreview);
    for (int id : {IDC_ADD, IDC_REMOVE, IDC_ADD_ALL, IDC_REMOVE_ALL, IDC_MOVE_UP, IDC_MOVE_DOWN})
        on(id, Notify::Clicked, &Page::RebuildPreview);
    on(IDC_HOR_LOC, Notify::SelChange, &Page::OnHorizontalLocationChange);
    on(IDC_VER_LOC, Notify::SelChange, &Page::OnVerticalLocationChange);
    on(IDC_COLOR, Notify::Clicked, &Page::OnColorOrWeight);
    on(IDC_WEIGHT, Notify::Clicked, &Page::OnColorOrWeight);
    on(IDC_APPLY_TO_ALL, Notify::Clicked, &Page::ApplyToAll);
    on(IDC_POST_AT_CENTER, Notify::Clicked, &Page::OnPostTextAtCenter);
    on(IDC_SCALE, Notify::SelChange, &Page::OnPreviewScaleChange);
    on(IDC_ABBREVIATE_OPERATOR, Notify::Clicked, &Page::OnAbbreviateOperator);
    on(IDC_SELECT_OPTABLE, Notify::Clicked, &Page::OnSelectOperatorTable);
    on(IDC_ABBR_STYLE, Notify::SelChange, &Page::OnAbbreviationStyleChange);
}

bool CKvGuiLeasesTextLocPg::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

std::string CKvGuiLeasesTextLocPg::PostKey(const std::string& key) const
{
    return GetPost() + "\\" + key;
}

std::string CKvGuiLeasesTextLocPg::TextKey(const std::string& moniker, const std::string& key) const
{
    return GetPost() + "\\" + moniker + "\\" + key;
}

QComboBox* CKvGuiLeasesTextLocPg::Combo(int id) const
{
    return Item<QComboBox>(id);
}

bool CKvGuiLeasesTextLocPg::IsShown(int id) const
{
    QWidget* control = GetDlgItem(id);
    return control && !control->isHidden();
}

int CKvGuiLeasesTextLocPg::ChosenCount() const
{
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    return chosen ? chosen->count() : 0;
}

int CKvGuiLeasesTextLocPg::CaretRow() const
{
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    if (!chosen || chosen->selectedItems().isEmpty())
        return -1;
    return chosen->currentRow();
}

std::string CKvGuiLeasesTextLocPg::CaretText() const
{
    const int row = CaretRow();
    return row < 0 ? std::string() : Item<QListWidget>(IDC_CHOSEN)->item(row)->text().toStdString();
}

std::string CKvGuiLeasesTextLocPg::RowMoniker(int row)
{
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    if (!chosen || row < 0 || row >= chosen->count())
        return std::string();
    return m_textLoc.MonikerLookup(chosen->item(row)->text().toStdString());
}

std::string CKvGuiLeasesTextLocPg::CaretMoniker()
{
    return RowMoniker(CaretRow());
}

std::vector<std::string> CKvGuiLeasesTextLocPg::ChosenMonikers() const
{
    std::vector<std::string> monikers;
    if (CKvSettings* settings = GetSettings())
        settings->GetVecString(PostKey(m_textLoc.GetChosenItemMoniker()), monikers);
    return monikers;
}

int CKvGuiLeasesTextLocPg::CountLesseeRows() const
{
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    int count = 0;
    for (int row = 0; chosen && row < chosen->count(); ++row)
        if (CKvTextLocDualListMgr::S_IsLNPEntry(chosen->item(row)->text().toStdString()))
            ++count;
    return count;
}

// --- initialisation, refresh and save ----------------------------------------------

bool CKvGuiLeasesTextLocPg::OnInitDialog()
{
    const kvsheet::BusyScope initialising(m_bInitialising);
    const kvsheet::BusyScope busy(m_bBusy);
    m_textLoc.SetLayer(L_LEASES);
    m_textLoc.InitializeControls(this, IDC_AVAILABLE, IDC_CHOSEN, IDC_ADD, IDC_REMOVE, IDC_MOVE_UP, IDC_MOVE_DOWN,
                                 IDC_ADD_ALL, IDC_REMOVE_ALL, true);

    const auto fill = [this](int id, std::initializer_list<const char*> entries, const char* selected,
                             const std::string& key) {
        QComboBox* combo = Combo(id);
        if (!combo)
            return;
        for (const char* entry : entries)
            AddString(combo, entry);
        combo->setEnabled(true);
        combo->setCurrentIndex(FindStringExact(combo, -1, selected));
        m_textLoc.AddComboBox(combo, key);
        m_textLoc.SetComboDefault(key, selected);
    };
    fill(IDC_HOR_LOC, {"LEFT", "CENTER", "RIGHT"}, "CENTER", KVS_LEASE_PROP_BLOCK_HOR_LOC);
    fill(IDC_VER_LOC, {"TOP", "BOTTOM"}, "TOP", KVS_LEASE_PROP_BLOCK_VER_LOC);

    const auto number = [this](CNumEdit*& edit, int editId, CNumSpinCtrl*& spin, int spinId, double high,
                               const std::string& key, double initial) {
        edit = new CNumEdit;
        Place(editId, edit);
        spin = new CNumSpinCtrl;
        Place(spinId, spin);
        spin->SetBuddy(edit);
        spin->SetRange(key == KVS_TEXT_HEIGHT ? 0.01 : 0.0, high);
        spin->SetDelta(0.01);
        m_textLoc.AddUpDownCtrl(spin, key);
        m_textLoc.SetSpinDefault(key, initial);
        // after the edit's own range check
        QObject::connect(edit, &CNumEdit::focusLost, this, [this] {
            if (!m_bBusy)
                OnOffsetKillFocus();
        });
    };
    number(m_pHorOffsetEdit, IDC_HOR_OFFSET, m_pHorOffsetSpin, IDC_HOR_OFFSET_SPIN, 1.0, KVS_HORIZONTAL_OFFSET, 0.01);

    const int defaultColor = IsGIS() ? 0 : 6;
    m_pColor = new CKvGuiBasicColorButton;
    m_pColor->SetDlgType(DLG_BASIC_COLOR);
    m_pColor->SetEventType(EVT_POPUP);
    m_pColor->AutoLoad(IDC_COLOR, this);
    m_pColor->SetChange(defaultColor);
    m_textLoc.AddCColorButton(m_pColor, KVS_TEXT_COLOR);
    m_textLoc.SetCColorDefault(KVS_TEXT_COLOR, defaultColor);
    m_pWeight = new CKvGuiLineWidthButton;
    m_pWeight->SetDlgType(DLG_LINE_WIDTH);
    m_pWeight->AutoLoad(IDC_WEIGHT, this);
    m_pWeight->SetChange(0);
    m_textLoc.AddCColorButton(m_pWeight, KVS_TEXT_WEIGHT);
    m_textLoc.SetCColorDefault(KVS_TEXT_WEIGHT, 0);
    ApplyFontUsed(m_pWeight);

    number(m_pHeightEdit, IDC_HEIGHT, m_pHeightSpin, IDC_HEIGHT_SPIN, 2.0, KVS_TEXT_HEIGHT, 0.2);
    number(m_pVerOffsetEdit, IDC_VER_OFFSET, m_pVerOffsetSpin, IDC_VER_OFFSET_SPIN, 4.0, KVS_VERTICAL_OFFSET, 0.1);

    m_textLoc.SetSettings(GetSettings());
    m_textLoc.SetPrefix(GetPost());

    m_pScaleCombo = Combo(IDC_SCALE);
    if (m_pScaleCombo)
        for (const char* scale : kScales)
            m_pScaleCombo->addItem(scale);
    m_pStyleCombo = Combo(IDC_ABBR_STYLE);
    if (m_pStyleCombo) {
        AddString(m_pStyleCombo, "Standard");
        AddString(m_pStyleCombo, "Short");
        m_pStyleCombo->setEnabled(false);
    }

    SetUpPreview();
    m_bBound = true;
    CKvGuiPropertyPage::OnInitDialog(); // V_RefreshData
    RedrawPreview();
    return true;
}

void CKvGuiLeasesTextLocPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    const std::string post = GetPost();
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    BuildTextCatalogue();
    m_textLoc.RefreshData();

    m_nLastChosenCount = static_cast<int>(ChosenMonikers().size());
    ConvertBlockLocations();

    m_textLoc.UpdateButtons();
    bool flag = false;
    settings->GetBoolean(PostKey(KVS_APPLY_TO_ALL), flag);
    CheckDlgButton(IDC_APPLY_TO_ALL, flag);
    flag = false;
    settings->GetBoolean(PostKey(KVS_POST_TEXT_CENTER), flag);
    CheckDlgButton(IDC_POST_AT_CENTER, flag);

    if (m_pScaleCombo) {
        int scale = 0;
        std::string shown;
        if (settings->GetInteger(KVS_MAP_SCALE, scale)) {
            if (scale < 1)
                scale = DEFAULT_PREVIEW_SCALE;
            shown = std::to_string(scale);
            if (SelectString(m_pScaleCombo, 0, QString::fromStdString(shown)) < 0)
                m_pScaleCombo->setEditText(QString::fromStdString(shown));
        } else if (settings->GetInteger(PostKey(KVS_USE_MAPSCALE_FOR_PREVIEW), scale)) {
            // a stored scale below 1 would draw nothing: the default instead
            scale = S_PreviewScale(std::to_string(scale));
            m_pScaleCombo->setEditText(QString::number(scale));
        } else {
            scale = DEFAULT_PREVIEW_SCALE;
            m_pScaleCombo->setEditText(QString::number(scale));
        }
        m_nLastPreviewScale = scale;
    }

    if (ChosenCount() > 0)
        LoadAbbreviationOptions(RowMoniker(0));
    bool status = false;
    settings->GetBoolean(TextKey(KVS_STATUS, KVS_ABBREVIATE_NAME), status);
    CheckDlgButton(IDC_ABBREVIATE_STATUS, status);

    ConvertOldLesseeOptions();
    m_chosenMonikers.clear();
    for (const std::string& moniker : ChosenMonikers())
        m_chosenMonikers.insert(moniker);
    DeleteOldLesseeKeys();

    if (QComboBox* location = Combo(IDC_HOR_LOC)) {
        const std::string text = location->currentText().toStdString();
        if (text == KVS_CENTER || text == KVS_LEFT || text == KVS_RIGHT) {
            location->setCurrentIndex(FindStringExact(location, -1, QString::fromStdString(text)));
            EnableItem(IDC_HOR_OFFSET, text != KVS_CENTER);
            EnableItem(IDC_HOR_OFFSET_SPIN, text != KVS_CENTER);
        }
    }
    if (GetDlgItem(IDC_SELECT_OPTABLE)) {
        flag = false;
        settings->GetBoolean(PostKey(KVS_LEASE_SELECT_USER_OPTABLE), flag);
        CheckDlgButton(IDC_SELECT_OPTABLE, flag);
    }

    OnPostTextAtCenter();
    RebuildPreview();
    OnHorizontalLocationChange();
    UpdateAbbreviationControls();
    LockForGisProject();
}

void CKvGuiLeasesTextLocPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    if (GetDlgItem(IDC_SELECT_OPTABLE))
        settings->SetBoolean(PostKey(KVS_LEASE_SELECT_USER_OPTABLE), IsDlgButtonChecked(IDC_SELECT_OPTABLE));
    settings->SetBoolean(PostKey(KVS_APPLY_TO_ALL), IsDlgButtonChecked(IDC_APPLY_TO_ALL));
    settings->SetBoolean(PostKey(KVS_POST_TEXT_CENTER), IsDlgButtonChecked(IDC_POST_AT_CENTER));
    if (m_pScaleCombo)
        settings->SetInteger(PostKey(KVS_USE_MAPSCALE_FOR_PREVIEW), ShownScale());

    const std::string caret = CaretMoniker();
    if (IsOperatorOrLesseeText(caret)) {
        SaveAbbreviationOptions(caret, false);
        SaveAbbreviationOptions(caret, true);
    }
    if (m_chosenMonikers.count(KVS_STATUS))
        settings->SetBoolean(TextKey(KVS_STATUS, KVS_ABBREVIATE_NAME), IsDlgButtonChecked(IDC_ABBREVIATE_STATUS));

    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    for (int row = 0; chosen && row < chosen->count(); ++row) {
        const std::string moniker = RowMoniker(row);
        if (!moniker.empty())
            settings->SetString(TextKey(moniker, KVS_VERTICAL_JUSTIFICATION), KVS_ON);
    }
    settings->SetInteger(PostKey(KVS_NUM_OF_LESSEE_PERCENT), CountLesseeRows());
    m_textLoc.SetPrefix(GetPost());
    m_textLoc.SaveData();
}

// --- commands ----------------------------------------------------------------------------

bool CKvGuiLeasesTextLocPg::PreDispatch(int id, int code)
{
    // The page's own loading and commands change its controls: not the user's.
    if (!m_bBound || m_bBusy)
        return false;
    if (IsPageCommandControl(id) && IsPageCommandCode(code))
        ProcessPageCommand(id, code);
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiLeasesTextLocPg::ProcessPageCommand(int id, int code)
{
    const kvsheet::BusyScope busy(m_bBusy);
    m_nLastCmdId = id;
    m_nLastCmdCode = code;
    m_textLoc.V_ProcessCmdMsg(id, code);
    LockForGisProject();
    CKvSettings* settings = GetSettings();
    if (!settings || GetPost().empty())
        return;

    if (id == IDC_CHOSEN && code == nc::SelChange) {
        OnHorizontalLocationChange();
        UpdateAbbreviationControls();
        LoadAbbreviationOptions(CaretMoniker());
    }

    const bool added = id == IDC_ADD || (id == IDC_AVAILABLE && code == nc::DblClick);
    const bool chooser = (id >= IDC_ADD && id <= IDC_REMOVE_ALL) || code == nc::DblClick;
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    if (chooser && chosen) {
        m_chosenMonikers.clear();
        for (int row = 0; row < chosen->count(); ++row)
            m_chosenMonikers.insert(RowMoniker(row));
        if (added || id == IDC_ADD_ALL)
            for (int row = 0; row < chosen->count(); ++row)
                if (chosen->item(row)->isSelected()) {
                    m_textLoc.EnableControls();
                    m_textLoc.UpdateSettings(row, false);
                }
        if (chosen->count() != m_nLastChosenCount) {
            settings->SetInteger(PostKey(KVS_NUM_OF_LESSEE_PERCENT), CountLesseeRows());
            m_nLastChosenCount = chosen->count();
        }
    }

    const std::string caret = CaretText();
    if (CaretRow() < 0) {
        EnableItem(IDC_HEIGHT, false);
        EnableItem(IDC_VER_OFFSET, false);
    } else {
        if (added) {
            ShareLesseeOptions(caret);
            OnHorizontalLocationChange();
            LoadAbbreviationOptions(m_textLoc.MonikerLookup(caret));
        } else if (id == IDC_ADD_ALL) {
            OnHorizontalLocationChange();
            UpdateAbbreviationStyle(true);
        }
        EnableItem(IDC_HEIGHT, true);
        EnableItem(IDC_VER_OFFSET, true);
        UpdateAbbreviationControls();
    }

    std::string status, op;
    settings->GetString(TextKey(KVS_STATUS, KVS_DESCRIPTIVE_NAME), status);
    settings->GetString(TextKey(KVS_OPERATOR, KVS_DESCRIPTIVE_NAME), op);
    if (ChosenCount() == 0) {
        if (IsShown(IDC_ABBREVIATE_STATUS) && IsShown(IDC_ABBREVIATE_OPERATOR)) {
            EnableItem(IDC_ABBREVIATE_STATUS, false);
            EnableItem(IDC_ABBREVIATE_OPERATOR, false);
        }
    } else if (!caret.empty() && caret == status) {
        if (IsShown(IDC_ABBREVIATE_STATUS))
            EnableItem(IDC_ABBREVIATE_STATUS, true);
    } else {
        UpdateAbbreviationControls();
    }
    LockForGisProject();
}

void CKvGuiLeasesTextLocPg::ApplyToAll()
{
    if (m_bInitialising)
        return;
    const bool ticked = IsDlgButtonChecked(IDC_APPLY_TO_ALL);
    if (ticked)
        for (int row = 0; row < ChosenCount(); ++row)
            m_textLoc.UpdateSettings(row, false);
    if (ticked && !m_bLastApplyToAll) {
        if (CKvSettings* settings = GetSettings())
            settings->SetBoolean(PostKey(KVS_APPLY_TO_ALL), true);
        PostPreviewUpdate();
    }
    m_bLastApplyToAll = ticked;
}

void CKvGuiLeasesTextLocPg::LockForGisProject()
{
    if (!IsGIS())
        return;
    CheckDlgButton(IDC_APPLY_TO_ALL, true);
    EnableItem(IDC_APPLY_TO_ALL, false);
    for (int id : {IDC_HOR_LOC_LABEL, IDC_VER_LOC_LABEL, IDC_HOR_OFFSET_LABEL, IDC_WEIGHT_LABEL, IDC_VER_OFFSET_LABEL,
                   IDC_HOR_LOC, IDC_VER_LOC, IDC_HOR_OFFSET, IDC_HOR_OFFSET_SPIN, IDC_WEIGHT, IDC_VER_OFFSET,
                   IDC_VER_OFFSET_SPIN, IDC_ABBREVIATE_STATUS, IDC_POST_AT_CENTER, IDC_SELECT_OPTABLE})
        EnableItem(id, false);
}

// --- handlers ----------------------------------------------------------------------------

void CKvGuiLeasesTextLocPg::OnHorizontalLocationChange()
{
    QComboBox* combo = Combo(IDC_HOR_LOC);
    if (ChosenCount() == 0 || !combo)
        return;
    const std::string location = combo->currentText().toStdString();
    if (location == KVS_LEFT || location == KVS_RIGHT) {
        EnableItem(IDC_HOR_OFFSET, true);
        EnableItem(IDC_HOR_OFFSET_SPIN, true);
    } else if (location == KVS_CENTER) {
        EnableItem(IDC_HOR_OFFSET, false);
        EnableItem(IDC_HOR_OFFSET_SPIN, false);
    }
    bool changed = false;
    CKvSettings* settings = GetSettings();
    const std::string moniker = CaretMoniker();
    if (!m_bInitialising && settings && !moniker.empty()) {
        settings->SetString(TextKey(moniker, KVS_LEASE_PROP_BLOCK_HOR_LOC), location);
        if (location != m_strLastHorLoc) {
            m_strLastHorLoc = location;
            changed = true;
        }
    }
    ApplyToAll();
    if (changed)
        PostPreviewUpdate();
}

void CKvGuiLeasesTextLocPg::OnVerticalLocationChange()
{
    QComboBox* combo = Combo(IDC_VER_LOC);
    CKvSettings* settings = GetSettings();
    if (ChosenCount() == 0 || m_bInitialising || !combo || !settings)
        return;
    const std::string location = combo->currentText().toStdString();
    bool changed = false;
    const std::string moniker = CaretMoniker();
    if (!moniker.empty()) {
        settings->SetString(TextKey(moniker, KVS_LEASE_PROP_BLOCK_VER_LOC), location);
        if (location != m_strLastVerLoc) {
            m_strLastVerLoc = location;
            changed = true;
        }
    }
    ApplyToAll();
    if (changed)
        PostPreviewUpdate();
}

void CKvGuiLeasesTextLocPg::OnOffsetKillFocus()
{
    if (m_nLastCmdId == 0 || m_bInitialising || ChosenCount() == 0)
        return;
    // the typed values go to the selected texts (the spins' keys)
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    for (int row = 0; row < chosen->count(); ++row)
        if (chosen->item(row)->isSelected())
            m_textLoc.UpdateSettings(row, true);
    bool changed = false;
    const struct
    {
        CNumEdit* edit;
        double& last;
    } edits[] = {{m_pHeightEdit, m_dLastHeight}, {m_pHorOffsetEdit, m_dLastHorOffset},
                 {m_pVerOffsetEdit, m_dLastVerOffset}};
    for (const auto& e : edits) {
        if (!e.edit)
            continue;
        const double value = e.edit->GetValue();
        if (value != e.last) {
            e.last = value;
            changed = true;
        }
    }
    ApplyToAll();
    if (changed)
        PostPreviewUpdate();
}

void CKvGuiLeasesTextLocPg::OnColorOrWeight()
{
    CKvSettings* settings = GetSettings();
    if (m_bInitialising || ChosenCount() == 0 || !settings)
        return;
    const std::string moniker = CaretMoniker();
    bool changed = false;
    if (m_pColor && m_pColor->GetCWTValue() != m_nLastColor) {
        m_nLastColor = m_pColor->GetCWTValue();
        if (!moniker.empty())
            settings->SetInteger(TextKey(moniker, KVS_TEXT_COLOR), m_nLastColor);
        changed = true;
    }
    if (m_pWeight && m_pWeight->GetCWTValue() != m_nLastWeight) {
        m_nLastWeight = m_pWeight->GetCWTValue();
        if (!moniker.empty())
            settings->SetInteger(TextKey(moniker, KVS_TEXT_WEIGHT), m_nLastWeight);
        changed = true;
    }
    ApplyToAll();
    if (changed)
        PostPreviewUpdate();
    LockForGisProject();
}

void CKvGuiLeasesTextLocPg::OnPostTextAtCenter()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    bool stored = false;
    settings->GetBoolean(PostKey(KVS_POST_TEXT_CENTER), stored);
    const bool centre = IsDlgButtonChecked(IDC_POST_AT_CENTER);
    for (int id : {IDC_HOR_LOC, IDC_VER_LOC, IDC_HOR_OFFSET, IDC_HOR_OFFSET_SPIN, IDC_VER_OFFSET, IDC_VER_OFFSET_SPIN})
        EnableItem(id, !centre);
    if (centre != stored)
        PostPreviewUpdate();
    settings->SetBoolean(PostKey(KVS_POST_TEXT_CENTER), centre);
}

void CKvGuiLeasesTextLocPg::OnPreviewScaleChange()
{
    CKvSettings* settings = GetSettings();
    if (m_bInitialising || ChosenCount() == 0 || !settings)
        return;
    const int scale = ShownScale();
    if (scale != m_nLastPreviewScale) {
        m_nLastPreviewScale = scale;
        settings->SetInteger(PostKey(KVS_USE_MAPSCALE_FOR_PREVIEW), scale);
        PostPreviewUpdate();
    }
}
