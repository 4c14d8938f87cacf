// The plan sheet: its qualifier page, its block and site text pages and
// its text-and-symbol page.
#include "KvGuiPlanSheet.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiOperatorOptDlg.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiSheetMemory.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include <algorithm>

using namespace kvui;

// --- the sheet ---------------------------------------------------------------------------

CKvGuiPlanSheet::CKvGuiPlanSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(static_cast<CKvProjectInfo*>(nullptr))
    , m_pQualifierPg(new CKvGuiPlanQualifierPg(info))
    , m_pTextLocPg(new CKvGuiPlanTextLocPg(info))
    , m_pSymTextLocPg(new CKvGuiPlanSymTextLoc(info))
    , m_pSymOptPg(new CKvGuiPlanSymOpt)
{
    AddPage(m_pQualifierPg);
    AddPage(m_pTextLocPg);
    AddPage(m_pSymTextLocPg);
    if (!kvsheet::IsGisProject(info))
        AddPage(m_pSymOptPg);
}

CKvGuiPlanSheet::CKvGuiPlanSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiPlanSheet::~CKvGuiPlanSheet()
{
    delete m_pQualifierPg;
    delete m_pTextLocPg;
    delete m_pSymTextLocPg;
    delete m_pSymOptPg;
}

// --- the qualifier page ------------------------------------------------------------------

namespace {

using QualPg = CKvGuiPlanQualifierPg;
const kvsheet::QualifierIds kQualifierIds = {
    QualPg::IDC_DATASET, QualPg::IDC_ALL,    QualPg::IDC_SELECT, QualPg::IDC_LIST,   QualPg::IDC_NEW,    QualPg::IDC_DELETE,
    QualPg::IDC_MOVE_UP, QualPg::IDC_MOVE_DOWN, QualPg::IDC_EDIT, QualPg::IDC_IMPORT, QualPg::IDC_EXPORT, QualPg::IDC_RENAME};

} // namespace

const DialogResource& CKvGuiPlanQualifierPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Qualifier Sets", "MS Sans Serif", 8, 330, 230, 0,
                         kvsheet::QualifierSetRows(kQualifierIds, "All Plans", 96)};
        d.controls.insert(d.controls.end(), {
            {IDC_BOUNDARY, Kind::CheckBox, "Boundary", 15, 172, 60, 10, 0},
            {1280, Kind::Static, "Color:", 80, 172, 24, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 106, 170, 38, 12, 0},
            {1281, Kind::Static, "Width:", 150, 172, 24, 8, 0},
            {IDC_WIDTH, Kind::Button, "WIDTHBTN", 176, 170, 38, 12, 0},
            {IDC_TYPE_LABEL, Kind::Static, "Type:", 222, 172, 22, 8, 0},
            {IDC_TYPE, Kind::Button, "LINEBTN", 246, 170, 38, 12, 0},
            {IDC_COLOR_FILL, Kind::CheckBox, "Color Fill", 15, 190, 60, 10, 0},
            {1282, Kind::Static, "Color:", 80, 190, 24, 8, 0},
            {IDC_FILL_COLOR, Kind::Button, "FULCLRBTN", 106, 188, 38, 12, 0},
            {IDC_SURFACE_LOCATION, Kind::CheckBox, "Surface Location", 15, 208, 70, 10, 0},
            {1283, Kind::Static, "Color:", 90, 208, 24, 8, 0},
            {IDC_SYMBOL_COLOR, Kind::Button, "FULCLRBTN", 116, 206, 38, 12, 0},
        });
        return d;
    }();
    return r;
}

CKvGuiPlanQualifierPg::CKvGuiPlanQualifierPg(CKvProjectInfo* info)
    : CKvGuiSetValuesPg(Resource(), info,
                        {kQualifierIds,
                         DSI_PLANS_HDR,
                         L_PLANS,
                         {{IDC_COLOR, KVS_COLOR, Button::BasicColor, 8},
                          {IDC_WIDTH, KVS_WIDTH, Button::Width, 0},
                          {IDC_TYPE, KVS_TYPE, Button::Type, 0},
                          {IDC_FILL_COLOR, KVS_COLOR_FILL_BAND, Button::BasicColor, 8},
                          {IDC_SYMBOL_COLOR, KVS_SYMBOL_COLOR, Button::BasicColor, 6}},
                         IDC_TYPE_LABEL,
                         nullptr,
                         &kvsheet::Memory().planDataset})
{
}

CKvGuiPlanQualifierPg::~CKvGuiPlanQualifierPg() = default;

bool CKvGuiPlanQualifierPg::OnInitDialog()
{
    const struct { int id; const std::string& key; bool checked; int dependent; } boxes[] = {
        {IDC_BOUNDARY, KVS_PLOT_BOUNDARY, true, IDC_COLOR},
        {IDC_COLOR_FILL, KVS_LEASE_COLOR_FILL, false, IDC_FILL_COLOR},
        {IDC_SURFACE_LOCATION, KVS_POST_SYMBOL, false, IDC_SYMBOL_COLOR},
    };
    const bool result = CKvGuiSetValuesPg::OnInitDialog();
    for (const auto& box : boxes)
        if (auto* button = Item<QAbstractButton>(box.id)) {
            button->setChecked(box.checked);
            m_qualSetCtrl.AddCheckBox(button, box.key);
            m_qualSetCtrl.SetCtrlAssociation(box.id, box.dependent);
        }
    return result;
}

bool CKvGuiPlanQualifierPg::HasCurrentSet() const
{
    if (IsDlgButtonChecked(IDC_ALL))
        return true;
    const auto* list = Item<QListWidget>(IDC_LIST);
    return IsDlgButtonChecked(IDC_SELECT) && list && !list->selectedItems().isEmpty();
}

void CKvGuiPlanQualifierPg::ApplyCheckRule(int checkId, bool store)
{
    if (!HasCurrentSet()) {
        for (int id : {int(IDC_BOUNDARY), int(IDC_COLOR_FILL), int(IDC_FILL_COLOR), int(IDC_COLOR), int(IDC_WIDTH),
                       int(IDC_TYPE)})
            EnableItem(id, false);
        if (checkId == IDC_SURFACE_LOCATION) {
            EnableItem(IDC_SURFACE_LOCATION, false);
            EnableItem(IDC_SYMBOL_COLOR, false);
        }
        return;
    }
    const bool on = IsDlgButtonChecked(checkId);
    switch (checkId) {
    case IDC_BOUNDARY:
        for (int id : {int(IDC_COLOR), int(IDC_WIDTH), int(IDC_TYPE)})
            EnableItem(id, on);
        break;
    case IDC_COLOR_FILL:
        EnableItem(IDC_FILL_COLOR, on);
        break;
    default:
        EnableItem(IDC_SYMBOL_COLOR, on);
        break;
    }
    if (store && GetSettings())
        m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGuiPlanQualifierPg::V_RefreshData()
{
    CKvGuiSetValuesPg::V_RefreshData();
    if (!m_bBound || !GetSettings())
        return;
    for (int id : {int(IDC_BOUNDARY), int(IDC_COLOR_FILL), int(IDC_SURFACE_LOCATION)})
        ApplyCheckRule(id, false);
    ApplyGisRule();
}

bool CKvGuiPlanQualifierPg::PreDispatch(int id, int code)
{
    const bool result = CKvGuiSetValuesPg::PreDispatch(id, code);
    if (!m_bBound || (code != nc::Clicked && code != nc::SelChange))
        return result;
    if (id == IDC_BOUNDARY || id == IDC_COLOR_FILL || id == IDC_SURFACE_LOCATION) {
        ApplyCheckRule(id, true);
        ApplyGisRule();
    } else if (kvsheet::IsSetCommand(kQualifierIds, id)) {
        ApplyCheckRule(IDC_BOUNDARY, false);
        ApplyCheckRule(IDC_COLOR_FILL, false);
        ApplyGisRule();
    }
    return result;
}

// --- the text pages ----------------------------------------------------------------------

CKvGuiPlanTextsPg::CKvGuiPlanTextsPg(const DialogResource& resource, CKvProjectInfo* info, Setup setup)
    : CKvGuiPropertyPage(resource)
    , m_pProjInfo(info)
    , m_setup(std::move(setup))
{
}

CKvGuiPlanTextsPg::~CKvGuiPlanTextsPg() = default;

bool CKvGuiPlanTextsPg::IsGIS() const
{
    return kvsheet::IsGisProject(m_pProjInfo);
}

void CKvGuiPlanTextsPg::ReadyControl()
{
    m_textLoc.SetChosenItemMoniker(m_setup.chosenKey);
    m_textLoc.SetChosenItemMonikerOld(m_setup.chosenOldKey);
    m_textLoc.SetSettings(GetSettings());
    m_textLoc.SetPrefix(GetPost());
}

bool CKvGuiPlanTextsPg::OnInitDialog()
{
    const Setup& s = m_setup;
    m_textLoc.SetLayer(L_PLANS);
    m_textLoc.SetChosenItemMoniker(s.chosenKey);
    m_textLoc.SetChosenItemMonikerOld(s.chosenOldKey);
    // both pages offer some texts: a removal takes only this page's values
    m_textLoc.SetSharedTexts({s.heightKey, s.offsetKey, s.colorKey, s.weightKey, s.justificationKey},
                             s.otherChosenKey);
    m_textLoc.InitializeControls(this, s.available, s.chosen, s.add, s.remove, s.moveUp, s.moveDown, s.addAll,
                                 s.removeAll, true);
    if (auto* combo = Item<QComboBox>(s.justification)) {
        kvsheet::FillCombo(combo, {"LEFT", "CENTER", "RIGHT"});
        m_textLoc.AddComboBox(combo, s.justificationKey);
        m_textLoc.SetComboDefault(s.justificationKey, "CENTER");
    }
    const int color = IsGIS() ? 0 : 8;
    if (CColorButton* button = kvsheet::LoadValueButton(*this, new CKvGuiBasicColorButton, s.color,
                                                        DLG_BASIC_COLOR, true, 8)) {
        m_textLoc.AddCColorButton(button, s.colorKey);
        m_textLoc.SetCColorDefault(s.colorKey, color);
    }
    if (CColorButton* button = kvsheet::LoadValueButton(*this, new CKvGuiLineWidthButton, s.weight, DLG_LINE_WIDTH,
                                                        false, 0)) {
        m_textLoc.AddCColorButton(button, s.weightKey);
        m_textLoc.SetCColorDefault(s.weightKey, 0);
    }
    const struct { int edit, spin; double low, initial; const std::string& key; } numbers[] = {
        {s.heightEdit, s.heightSpin, 0.01, 0.2, s.heightKey},
        {s.offsetEdit, s.offsetSpin, 0.0, 0.1, s.offsetKey},
    };
    for (const auto& n : numbers) {
        if (CNumSpinCtrl* spin = kvsheet::PlaceNumber(*this, n.edit, n.spin, n.low, 1.0, 0.01).spin) {
            spin->SetPos(n.initial);
            m_textLoc.AddUpDownCtrl(spin, n.key);
            m_textLoc.SetSpinDefault(n.key, n.initial);
        }
        EnableItem(n.edit, false);
        EnableItem(n.spin, false);
    }
    ReadyControl();
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiPlanTextsPg::V_RefreshData()
{
    if (!m_bBound || !GetSettings())
        return;
    ReadyControl();
    m_textLoc.ResetAvailableList();
    for (const auto& [moniker, name] : m_setup.texts)
        m_textLoc.AddItemToAvailableList({moniker, name});
    m_textLoc.RefreshData();
    if (m_textLoc.GetChoosenListCount() > 0) {
        std::vector<std::string> chosen;
        GetSettings()->GetVecString(GetPost() + "\\" + m_setup.chosenKey, chosen);
        std::string name;
        const bool stored = std::find(chosen.begin(), chosen.end(), m_setup.operatorMoniker) != chosen.end() &&
                            GetSettings()->GetString(GetPost() + "\\" + m_setup.operatorMoniker + "\\" +
                                                         KVS_DESCRIPTIVE_NAME, name);
        EnableItem(m_setup.moreOptions, stored && name == m_textLoc.GetSelItem(0));
    }
    if (IsGIS())
        for (int id : m_setup.gisOff)
            EnableItem(id, false);
}

void CKvGuiPlanTextsPg::V_SaveData()
{
    if (!m_bBound || !GetSettings())
        return;
    ReadyControl();
    m_textLoc.SaveData();
}

void CKvGuiPlanTextsPg::StoreShownValues()
{
    const auto* chosen = Item<QListWidget>(m_setup.chosen);
    if (!chosen)
        return;
    std::vector<int> rows;
    for (int row = 0; row < chosen->count(); ++row)
        if (chosen->item(row)->isSelected())
            rows.push_back(row);
    if (rows.size() == 1)
        m_textLoc.UpdateSettings(*m_setup.caretRow, false);
    else if (rows.size() >= 2)
        for (int row : rows)
            m_textLoc.UpdateSettings(row, false);
}

void CKvGuiPlanTextsPg::OnMoreOptions()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    ReadyControl();
    const std::string post = GetPost();
    if (m_textLoc.CaretMoniker() != m_setup.operatorMoniker)
        return;
    const std::string field = post + "\\" + m_setup.operatorMoniker + "\\";
    CKvGuiOperatorOptDlg dialog(nullptr);
    dialog.SetSettings(settings);
    dialog.SetPost(post);
    dialog.SetTextItem(m_setup.operatorMoniker);
    dialog.SetLayer(L_PLANS);
    kvsheet::KeyMoves moves(*settings);
    moves.Bring(field + KVS_ABBREVIATE_OP, field + KVS_PLAN_ABBREVIATE_OP, true);
    moves.Bring(field + KVS_STANDARD_OPABBR, post + "\\" + KVS_PLAN_STANDARD_OPABBR, false);
    if (dialog.DoModal() != IDOK)
        moves.Undo();
}

bool CKvGuiPlanTextsPg::PreDispatch(int id, int code)
{
    if (!m_bBound)
        return false;
    const Setup& s = m_setup;
    if (id == s.moreOptions && code == nc::Clicked) {
        OnMoreOptions();
        return CKvGuiPropertyPage::PreDispatch(id, code);
    }
    if (code == nc::KillFocus && (id == s.heightEdit || id == s.offsetEdit)) {
        ReadyControl();
        m_textLoc.UpdateSpinsOfSelection(IsGIS());
    }
    const bool binder = (id >= s.available && id <= s.moveDown) || id == s.heightEdit || id == s.heightSpin ||
                        id == s.offsetEdit || id == s.offsetSpin || id == s.color || id == s.weight ||
                        id == s.justification || id == s.chosen || id == s.add || id == s.remove || id == s.addAll ||
                        id == s.removeAll || id == s.moveUp;
    if (!binder)
        return CKvGuiPropertyPage::PreDispatch(id, code);
    ReadyControl();
    m_textLoc.V_ProcessCmdMsg(id, code);
    const bool gis = IsGIS();
    if (GetSettings() && !GetPost().empty()) {
        auto* chosen = Item<QListWidget>(s.chosen);
        if (!chosen || chosen->selectedItems().isEmpty()) {
            for (int control : {s.heightEdit, s.heightSpin, s.offsetEdit, s.offsetSpin})
                EnableItem(control, false);
        } else {
            if (id == s.color && code == nc::Clicked && gis)
                for (int i = 0; i < m_textLoc.GetChoosenListCount(); ++i)
                    m_textLoc.UpdateSettings(i, false);
            *s.caretRow = chosen->currentRow();
            if (*s.caretRow >= 0) {
                EnableItem(s.heightEdit, true);
                EnableItem(s.heightSpin, true);
                EnableItem(s.offsetEdit, !gis);
                EnableItem(s.offsetSpin, !gis);
            }
        }
        if (chosen && (id == s.chosen || id == s.add)) {
            std::string caret;
            if (!chosen->selectedItems().isEmpty()) {
                if (*s.caretRow >= 0 && *s.caretRow < chosen->count())
                    caret = chosen->item(*s.caretRow)->text().toStdString();
                if (chosen->count() == 1)
                    V_RefreshData();
            }
            std::string name;
            GetSettings()->GetString(GetPost() + "\\" + s.operatorMoniker + "\\" + KVS_DESCRIPTIVE_NAME, name);
            EnableItem(s.moreOptions, chosen->count() > 0 && (caret.empty() || caret == name));
        }
    }
    // the binder enables its controls again: the whole GIS rule
    if (gis)
        for (int control : s.gisOff)
            EnableItem(control, false);
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

// --- the block text-location page --------------------------------------------------------

namespace {

using BlockPg = CKvGuiPlanTextLocPg;
using SitePg = CKvGuiPlanSymTextLoc;

CKvGuiPlanTextsPg::Setup BlockSetup()
{
    return {BlockPg::IDC_AVAILABLE,
            BlockPg::IDC_CHOSEN,
            BlockPg::IDC_ADD,
            BlockPg::IDC_REMOVE,
            BlockPg::IDC_ADD_ALL,
            BlockPg::IDC_REMOVE_ALL,
            BlockPg::IDC_MOVE_UP,
            BlockPg::IDC_MOVE_DOWN,
            BlockPg::IDC_TEXT_HEIGHT,
            BlockPg::IDC_TEXT_HEIGHT_SPIN,
            BlockPg::IDC_TEXT_OFFSET,
            BlockPg::IDC_TEXT_OFFSET_SPIN,
            BlockPg::IDC_TEXT_COLOR,
            BlockPg::IDC_TEXT_WEIGHT,
            BlockPg::IDC_JUSTIFICATION,
            BlockPg::IDC_MORE_OPTIONS,
            {BlockPg::IDC_TEXT_OFFSET, BlockPg::IDC_TEXT_OFFSET_SPIN, BlockPg::IDC_JUSTIFICATION,
             BlockPg::IDC_OFFSET_LABEL, BlockPg::IDC_JUSTIFICATION_LABEL, BlockPg::IDC_WEIGHT_LABEL,
             BlockPg::IDC_TEXT_WEIGHT},
            KVS_CHOSEN_LIST_ITEMS,
            KVS_CHOSEN_LIST_ITEMS_OLD,
            KVS_SYMTXT_CHOSEN_TEXTS,
            KVS_TEXT_HEIGHT,
            KVS_TEXT_OFFSET,
            KVS_TEXT_COLOR,
            KVS_TEXT_WEIGHT,
            KVS_HORIZONTAL_JUSTIFICATION,
            KVS_PLAN_OPERATOR,
            {{KVS_PLAN_CTRL_CODE_NUM, "Plan Control Code|Number"},
             {KVS_PLAN_TYPE_CODE, "Plan Type"},
             {KVS_PLAN_OPERATOR, "Operator"},
             {KVS_PLAN_RECEIVED_DATE, "Received Date"},
             {KVS_PLAN_SURF_LEASE, "Surface Lease"},
             {KVS_PLAN_BOTT_LEASE, "Bottom Lease"}},
            &kvsheet::Memory().planBlockCaretRow};
}

CKvGuiPlanTextsPg::Setup SiteSetup()
{
    return {SitePg::IDC_AVAILABLE,
            SitePg::IDC_CHOSEN,
            SitePg::IDC_ADD,
            SitePg::IDC_REMOVE,
            SitePg::IDC_ADD_ALL,
            SitePg::IDC_REMOVE_ALL,
            SitePg::IDC_MOVE_UP,
            SitePg::IDC_MOVE_DOWN,
            SitePg::IDC_TEXT_HEIGHT,
            SitePg::IDC_TEXT_HEIGHT_SPIN,
            SitePg::IDC_TEXT_OFFSET,
            SitePg::IDC_TEXT_OFFSET_SPIN,
            SitePg::IDC_TEXT_COLOR,
            SitePg::IDC_TEXT_WEIGHT,
            SitePg::IDC_JUSTIFICATION,
            SitePg::IDC_MORE_OPTIONS,
            {SitePg::IDC_TEXT_OFFSET, SitePg::IDC_TEXT_OFFSET_SPIN, SitePg::IDC_JUSTIFICATION,
             SitePg::IDC_OFFSET_LABEL, SitePg::IDC_JUSTIFICATION_LABEL, SitePg::IDC_WEIGHT_LABEL,
             SitePg::IDC_TEXT_WEIGHT},
            KVS_SYMTXT_CHOSEN_TEXTS,
            KVS_SYMTXT_CHOSEN_TEXTS_OLD,
            KVS_CHOSEN_LIST_ITEMS,
            KVS_SYMTXT_HEIGHT,
            KVS_SYMTXT_OFFSET,
            KVS_SYMTXT_COLOR,
            KVS_SYMTXT_WEIGHT,
            KVS_SYMTXT_HORIZ_JUST,
            KVS_PLAN_SYM_OPEARTOR,
            {{KVS_PLAN_CTRL_CODE_NUM, "Plan Control Code|Number"},
             {KVS_PLAN_SYM_TYPE_CODE, "Site Plan Type"},
             {KVS_PLAN_SYM_OPEARTOR, "Plan Site Operator"},
             {KVS_PLAN_RECEIVED_DATE, "Received Date"},
             {KVS_PLAN_SITE_CANCEL_DATE, "Cancel Date"},
             {KVS_PLAN_SITE_NAME, "Site Name"},
             {KVS_PLAN_SITE_TYPE, "Site Type"}},
            &kvsheet::Memory().planSiteCaretRow};
}

// The chosen-list rows of a text page's template; `top` is the y of the
// lists, the per-text controls go below them.
std::vector<Control> TextPageRows(const CKvGuiPlanTextsPg::Setup& s, int heightLabel, int offsetLabel,
                                  int colorLabel, int weightLabel, int justificationLabel)
{
    return {
        {IDC_STATIC, Kind::Static, "Available", 10, 8, 110, 8, 0},
        {s.available, Kind::ListBox, "", 10, 18, 110, 96, st::Sort | st::VScroll | st::Border},
        {s.add, Kind::Button, "Add ->", 128, 24, 70, 14, 0},
        {s.remove, Kind::Button, "<- Remove", 128, 42, 70, 14, 0},
        {s.addAll, Kind::Button, "Add All ->>", 128, 60, 70, 14, 0},
        {s.removeAll, Kind::Button, "<<- Remove All", 128, 78, 70, 14, 0},
        {IDC_STATIC, Kind::Static, "Select", 206, 8, 114, 8, 0},
        {s.chosen, Kind::ListBox, "", 206, 18, 114, 96, st::ExtendedSel | st::VScroll | st::Border},
        {s.moveUp, Kind::Button, "Move Up", 206, 118, 55, 14, 0},
        {s.moveDown, Kind::Button, "Move Down", 265, 118, 55, 14, 0},
        {IDC_STATIC, Kind::GroupBox, "Text Properties", 7, 136, 200, 88, 0},
        {heightLabel, Kind::Static, "Text Height (In.)", 15, 150, 70, 8, 0},
        {s.heightEdit, Kind::Edit, "", 90, 148, 40, 12, st::AutoHScroll},
        {s.heightSpin, Kind::UpDown, "", 130, 148, 10, 12, 0},
        {offsetLabel, Kind::Static, "Text Offset (In.)", 15, 166, 70, 8, 0},
        {s.offsetEdit, Kind::Edit, "", 90, 164, 40, 12, st::AutoHScroll},
        {s.offsetSpin, Kind::UpDown, "", 130, 164, 10, 12, 0},
        {colorLabel, Kind::Static, "Color", 15, 182, 28, 8, 0},
        {s.color, Kind::Button, "FULCLRBTN", 45, 180, 38, 12, 0},
        {weightLabel, Kind::Static, "Weight", 100, 182, 28, 8, 0},
        {s.weight, Kind::Button, "WIDTHBTN", 130, 180, 38, 12, 0},
        {justificationLabel, Kind::Static, "String Horizontal Justification", 15, 200, 100, 8, 0},
        {s.justification, Kind::ComboBox, "", 120, 198, 60, 60, st::DropList | st::Sort | st::VScroll},
        {s.moreOptions, Kind::Button, "More Options", 218, 204, 70, 14, 0},
    };
}

} // namespace

const DialogResource& CKvGuiPlanTextLocPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Block Text Locations", "MS Sans Serif", 8, 330, 230, 0,
                         TextPageRows(BlockSetup(), IDC_HEIGHT_LABEL, IDC_OFFSET_LABEL, IDC_COLOR_LABEL,
                                      IDC_WEIGHT_LABEL, IDC_JUSTIFICATION_LABEL)};
        for (Control& c : d.controls)
            if (c.kind == Kind::GroupBox)
                c.id = IDC_PROPERTIES_GROUP;
        d.controls.insert(d.controls.end(), {
            {IDC_STATIC, Kind::Static, "Text Block Vertical Location", 218, 140, 100, 8, 0},
            {IDC_VER_LOC, Kind::ComboBox, "", 218, 150, 60, 60, st::DropList | st::Sort | st::VScroll},
            {IDC_STATIC, Kind::Static, "Text Block Horizontal Location", 218, 166, 100, 8, st::Hidden},
            {IDC_HOR_LOC, Kind::ComboBox, "", 218, 176, 60, 60, st::DropList | st::Sort | st::VScroll | st::Hidden},
            {IDC_HOR_OFFSET_LABEL, Kind::Static, "String Horizontal Offset (In.)", 218, 190, 100, 8, st::Hidden},
            {IDC_HOR_OFFSET, Kind::Edit, "", 282, 176, 30, 12, st::AutoHScroll | st::Hidden},
            {IDC_HOR_OFFSET_SPIN, Kind::UpDown, "", 312, 176, 10, 12, st::Hidden},
        });
        return d;
    }();
    return r;
}

CKvGuiPlanTextLocPg::CKvGuiPlanTextLocPg(CKvProjectInfo* info)
    : CKvGuiPlanTextsPg(Resource(), info, BlockSetup())
{
}

CKvGuiPlanTextLocPg::CKvGuiPlanTextLocPg(const DialogResource& resource)
    : CKvGuiPlanTextsPg(resource, nullptr, BlockSetup())
{
}

CKvGuiPlanTextLocPg::~CKvGuiPlanTextLocPg() = default;

bool CKvGuiPlanTextLocPg::OnInitDialog()
{
    if (auto* combo = Item<QComboBox>(IDC_HOR_LOC)) {
        kvsheet::FillCombo(combo, {"LEFT", "CENTER", "RIGHT"});
        EnableItem(IDC_HOR_LOC, true);
    }
    if (auto* combo = Item<QComboBox>(IDC_VER_LOC)) {
        kvsheet::FillCombo(combo, {"TOP", "BOTTOM"});
        EnableItem(IDC_VER_LOC, true);
    }
    m_pHorOffsetSpin = kvsheet::PlaceNumber(*this, IDC_HOR_OFFSET, IDC_HOR_OFFSET_SPIN, 0.0, 1.0, 0.01).spin;
    return CKvGuiPlanTextsPg::OnInitDialog();
}

void CKvGuiPlanTextLocPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost() + "\\";
    std::string horizontal = "CENTER", vertical = "TOP";
    settings->GetString(post + KVS_PLAN_HOR_LOC, horizontal);
    settings->GetString(post + KVS_PLAN_VER_LOC, vertical);
    kvsheet::SelectByText(Item<QComboBox>(IDC_HOR_LOC), horizontal);
    kvsheet::SelectByText(Item<QComboBox>(IDC_VER_LOC), vertical);
    double offset = 0.1;
    settings->GetDouble(post + KVS_PLAN_HOR_OFFSET, offset);
    if (m_pHorOffsetSpin)
        m_pHorOffsetSpin->SetPos(offset);
    CKvGuiPlanTextsPg::V_RefreshData();
}

void CKvGuiPlanTextLocPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost() + "\\";
    // a list left without selection keeps the stored text
    if (const auto text = kvsheet::SelectedEntry(Item<QComboBox>(IDC_HOR_LOC)))
        settings->SetString(post + KVS_PLAN_HOR_LOC, *text);
    if (const auto text = kvsheet::SelectedEntry(Item<QComboBox>(IDC_VER_LOC)))
        settings->SetString(post + KVS_PLAN_VER_LOC, *text);
    if (m_pHorOffsetSpin)
        settings->SetDouble(post + KVS_PLAN_HOR_OFFSET, m_pHorOffsetSpin->GetPos());
    CKvGuiPlanTextsPg::V_SaveData();
}

void CKvGuiPlanTextLocPg::OnHorizontalLocation()
{
    const auto text = kvsheet::SelectedEntry(Item<QComboBox>(IDC_HOR_LOC));
    if (!text)
        return;
    auto* justification = Item<QComboBox>(IDC_JUSTIFICATION);
    if (*text == "CENTER") {
        kvsheet::SelectByText(justification, "CENTER");
        EnableItem(IDC_HOR_OFFSET_SPIN, false);
    } else if (*text == "LEFT" || *text == "RIGHT") {
        kvsheet::SelectByText(justification, *text);
        EnableItem(IDC_HOR_OFFSET, true);
        EnableItem(IDC_HOR_OFFSET_SPIN, true);
    }
    int& caret = kvsheet::Memory().planBlockCaretRow;
    const auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    if (caret >= 0 && chosen && caret < chosen->count()) {
        caret = 0;
        std::vector<std::string> monikers;
        GetSettings()->GetVecString(GetPost() + "\\" + KVS_CHOSEN_LIST_ITEMS, monikers);
        for (const std::string& moniker : monikers)
            GetSettings()->SetString(GetPost() + "\\" + moniker + "\\" + KVS_HORIZONTAL_JUSTIFICATION, *text);
    }
    StoreShownValues();
}

bool CKvGuiPlanTextLocPg::PreDispatch(int id, int code)
{
    if (m_bBound && GetSettings() && code == nc::SelChange) {
        ReadyControl();
        if (id == IDC_VER_LOC)
            StoreShownValues();
        else if (id == IDC_HOR_LOC)
            OnHorizontalLocation();
    }
    return CKvGuiPlanTextsPg::PreDispatch(id, code);
}

// --- the site text-location page ---------------------------------------------------------

const DialogResource& CKvGuiPlanSymTextLoc::Resource()
{
    static const DialogResource r{IDD, "Site Text Location", "MS Sans Serif", 8, 330, 230, 0,
                                  TextPageRows(SiteSetup(), IDC_HEIGHT_LABEL, IDC_OFFSET_LABEL, IDC_COLOR_LABEL,
                                               IDC_WEIGHT_LABEL, IDC_JUSTIFICATION_LABEL)};
    return r;
}

CKvGuiPlanSymTextLoc::CKvGuiPlanSymTextLoc(CKvProjectInfo* info)
    : CKvGuiPlanTextsPg(Resource(), info, SiteSetup())
{
}

CKvGuiPlanSymTextLoc::~CKvGuiPlanSymTextLoc() = default;

// --- the text and symbol options page ----------------------------------------------------

const DialogResource& CKvGuiPlanSymOpt::Resource()
{
    static const DialogResource r{
        IDD, "Text and Symbol Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text to Box", 15, 15, 120, 10, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 15, 31, 120, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Symbol", 7, 50, 200, 80, 0},
            {IDC_SYMBOL_SIZE_LABEL, Kind::Static, "Symbol Size (In.)", 15, 66, 70, 8, 0},
            {IDC_SYMBOL_SIZE, Kind::Edit, "", 90, 64, 40, 12, st::AutoHScroll},
            {IDC_SYMBOL_SIZE_SPIN, Kind::UpDown, "", 130, 64, 10, 12, 0},
            {IDC_DISPLAY_BORDER, Kind::CheckBox, "Display Symbol Border", 15, 84, 100, 10, 0},
            {IDC_BORDER_COLOR_LABEL, Kind::Static, "Color", 15, 102, 28, 8, 0},
            {IDC_BORDER_COLOR, Kind::Button, "FULCLRBTN", 45, 100, 38, 12, 0},
            {IDC_BORDER_WIDTH_LABEL, Kind::Static, "Weight", 100, 102, 28, 8, 0},
            {IDC_BORDER_WIDTH, Kind::Button, "WIDTHBTN", 130, 100, 38, 12, 0},
        }};
    return r;
}

CKvGuiPlanSymOpt::CKvGuiPlanSymOpt()
    : CKvGuiPropertyPage(Resource())
{
}

CKvGuiPlanSymOpt::~CKvGuiPlanSymOpt() = default;

bool CKvGuiPlanSymOpt::OnInitDialog()
{
    EnableItem(IDC_SCALE_TEXT, true);
    m_pSizeSpin = kvsheet::PlaceNumber(*this, IDC_SYMBOL_SIZE, IDC_SYMBOL_SIZE_SPIN, 0.01, 1.0, 0.01).spin;
    m_pBorderColor =
        kvsheet::LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_BORDER_COLOR, DLG_BASIC_COLOR, true, 0);
    m_pBorderWidth =
        kvsheet::LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_BORDER_WIDTH, DLG_LINE_WIDTH, false, 0);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiPlanSymOpt::ApplyBorderRule()
{
    const bool on = IsDlgButtonChecked(IDC_DISPLAY_BORDER);
    EnableItem(IDC_BORDER_COLOR, on);
    EnableItem(IDC_BORDER_WIDTH, on);
}

void CKvGuiPlanSymOpt::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost() + "\\";
    const auto check = [&](int id, const std::string& key) {
        bool value = true;
        settings->GetBoolean(post + key, value);
        CheckDlgButton(id, value);
    };
    check(IDC_SCALE_TEXT, KVS_SCALE_TEXT);
    check(IDC_DISPLAY_BORDER, KVS_PLAN_DISPLAY_SYMBOL_BORDER);
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        check(IDC_APPLY_CUSTOM_OFFSET, KVS_APPLY_CUSTOM_OFFSET);
    double size = 0.25;
    settings->GetDouble(post + KVS_PLAN_SYMBOL_SIZE, size);
    if (m_pSizeSpin)
        m_pSizeSpin->SetPos(size);
    const auto button = [&](CColorButton* b, const std::string& key) {
        int value = 0;
        settings->GetInteger(post + key, value);
        if (b)
            b->SetChange(value);
    };
    button(m_pBorderColor, KVS_PLAN_SYMBOL_BORDER_COLOR);
    button(m_pBorderWidth, KVS_PLAN_SYMBOL_BORDER_WIDTH);
    ApplyBorderRule();
}

void CKvGuiPlanSymOpt::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost() + "\\";
    settings->SetBoolean(post + KVS_SCALE_TEXT, IsDlgButtonChecked(IDC_SCALE_TEXT));
    if (m_pSizeSpin)
        settings->SetDouble(post + KVS_PLAN_SYMBOL_SIZE, m_pSizeSpin->GetPos());
    settings->SetBoolean(post + KVS_PLAN_DISPLAY_SYMBOL_BORDER, IsDlgButtonChecked(IDC_DISPLAY_BORDER));
    if (m_pBorderColor)
        settings->SetInteger(post + KVS_PLAN_SYMBOL_BORDER_COLOR, m_pBorderColor->GetCWTValue());
    if (m_pBorderWidth)
        settings->SetInteger(post + KVS_PLAN_SYMBOL_BORDER_WIDTH, m_pBorderWidth->GetCWTValue());
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        settings->SetBoolean(post + KVS_APPLY_CUSTOM_OFFSET, IsDlgButtonChecked(IDC_APPLY_CUSTOM_OFFSET));
}

bool CKvGuiPlanSymOpt::PreDispatch(int id, int code)
{
    if (m_bBound && id == IDC_DISPLAY_BORDER && code == nc::Clicked)
        ApplyBorderRule();
    return CKvGuiPropertyPage::PreDispatch(id, code);
}
