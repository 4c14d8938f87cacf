// The onshore culture qualifier pages: their templates, the routing of the
// set commands into the qualifier-set control, the line options of the
// land-culture and survey-abstract pages, and the township page's
// boundary rules.
#include "KvGuiOnshoreQualPgs.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiLineOptDlgs.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiQualifierPg.h"
#include "KvGuiSelectDlg.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"

#include <QAbstractButton>
#include <QListWidget>

#include <memory>

using namespace kvui;

namespace {

using LinePage = CKvGuiLineOptionsQualPg;
using TwnPage = CKvGuiTwnSecQualPg;

// The dataset group and the set list with its buttons, the list `listHeight`
// high; the set buttons but Edit, Import, Export and Rename start disabled.
std::vector<Control> SetControls(const KvOnshoreQualLayout& s, int datasetLabel, int selectGroup, int listHeight)
{
    return {
        {23443, Kind::GroupBox, "Dataset", 7, 4, 316, 34, 0},
        {datasetLabel, Kind::Static, "Dataset:", 15, 19, 32, 8, 0},
        {s.dataset, Kind::ComboBox, "", 50, 17, 120, 90, st::DropList | st::Sort | st::VScroll},
        {selectGroup, Kind::GroupBox, "Select", 7, 44, 316, listHeight + 40, 0},
        {s.all, Kind::RadioButton, "All", 15, 58, 40, 10, st::Group},
        {s.select, Kind::RadioButton, "Select", 60, 58, 50, 10, 0},
        {s.list, Kind::ListBox, "", 15, 72, 160, listHeight, st::Border | st::VScroll},
        {s.newSet, Kind::Button, "New...", 185, 72, 60, 14, st::Disabled},
        {s.deleteSet, Kind::Button, "Delete", 185, 90, 60, 14, st::Disabled},
        {s.moveUp, Kind::Button, "Move Up", 185, 108, 60, 14, st::Disabled},
        {s.moveDown, Kind::Button, "Move Down", 185, 126, 60, 14, st::Disabled},
        {s.edit, Kind::Button, "Edit...", 254, 72, 60, 14, 0},
        {s.import, Kind::Button, "Import...", 254, 90, 60, 14, 0},
        {s.exportSet, Kind::Button, "Export...", 254, 108, 60, 14, 0},
        {s.rename, Kind::Button, "Rename", 254, 126, 60, 14, 0},
    };
}

KvOnshoreQualLayout LineOptionsLayout(E_Layer layer, E_DATASET_INDEX family)
{
    return {layer,           family,           LinePage::IDC_ALL,       LinePage::IDC_SELECT,
            LinePage::IDC_LIST, LinePage::IDC_NEW, LinePage::IDC_DELETE, LinePage::IDC_MOVE_UP,
            LinePage::IDC_MOVE_DOWN, LinePage::IDC_EDIT, LinePage::IDC_IMPORT, LinePage::IDC_EXPORT,
            LinePage::IDC_RENAME, LinePage::IDC_DATASET};
}

const KvOnshoreQualLayout& TownshipLayout()
{
    static const KvOnshoreQualLayout s{L_TOWNSHIP_SECTION, DSI_TRI,        TwnPage::IDC_ALL,       TwnPage::IDC_SELECT,
                                       TwnPage::IDC_LIST,  TwnPage::IDC_NEW, TwnPage::IDC_DELETE,  TwnPage::IDC_MOVE_UP,
                                       TwnPage::IDC_MOVE_DOWN, TwnPage::IDC_EDIT, TwnPage::IDC_IMPORT,
                                       TwnPage::IDC_EXPORT, TwnPage::IDC_RENAME, TwnPage::IDC_DATASET};
    return s;
}

} // namespace

void UpdateLineOptionsButton(KvDialog* page)
{
    if (!page)
        return;
    const bool noSet = page->IsDlgButtonChecked(LinePage::IDC_SELECT) &&
                       kvsheet::CurSel(page->Item<QListWidget>(LinePage::IDC_LIST)) < 0;
    page->EnableItem(LinePage::IDC_LINE_OPTIONS, !noSet);
}

// --- the family -------------------------------------------------------------------------

CKvGuiOnshoreQualPg::CKvGuiOnshoreQualPg(const DialogResource& resource, const KvOnshoreQualLayout& layout,
                                         CKvProjectInfo* info)
    : CKvGuiPropertyPage(resource)
    , m_pProjInfo(info)
    , m_layout(layout)
{
}

CKvGuiOnshoreQualPg::~CKvGuiOnshoreQualPg() = default;

bool CKvGuiOnshoreQualPg::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

bool CKvGuiOnshoreQualPg::IsSetInForce() const
{
    return IsDlgButtonChecked(m_layout.all) ||
           (IsDlgButtonChecked(m_layout.select) && kvsheet::CurSel(m_qualSetCtrl.GetList()) >= 0);
}

bool CKvGuiOnshoreQualPg::OnInitDialog()
{
    m_qualSetCtrl.InitializeControls(this, m_layout.all, m_layout.select, m_layout.list, m_layout.newSet,
                                     m_layout.deleteSet, m_layout.moveUp, m_layout.moveDown, m_layout.edit,
                                     m_layout.import, m_layout.exportSet, m_layout.rename);
    m_qualSetCtrl.InitializeDatasetCtrl(m_layout.family, m_layout.dataset, GetSettings(), GetPost());
    V_BindControls();
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiOnshoreQualPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    const kvsheet::BusyScope busy(m_bBusy);
    // the dataset last shown, as the qualifier-sets page starts it
    std::string lastDataset = KVS_GULF_MEXICO;
    m_qualSetCtrl.RefreshData(settings, post, lastDataset);
    m_qualSetCtrl.UpDateButton(settings, post);
    V_ApplyRules();
}

void CKvGuiOnshoreQualPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    m_qualSetCtrl.SaveData(settings, GetPost());
}

bool CKvGuiOnshoreQualPg::PreDispatch(int id, int code)
{
    // Only clicks and list notifications are commands: a focus loss of New
    // would else tie a dataset to a set never made.  What the page's own
    // work changes in its controls is no command either.
    if (m_bBound && !m_bBusy && IsValidAction(code)) {
        const kvsheet::BusyScope busy(m_bBusy);
        CKvSettings* settings = GetSettings();
        const kvsheet::QualSetCommandIds ids{m_layout.newSet,
                                             m_layout.edit,
                                             {m_layout.all, m_layout.select, m_layout.list, m_layout.deleteSet,
                                              m_layout.moveUp, m_layout.moveDown, m_layout.import, m_layout.exportSet,
                                              m_layout.rename},
                                             V_ValueControls()};
        if (kvsheet::RouteQualSetCommand(m_qualSetCtrl, ids, id, code, settings, GetPost(), m_layout.layer,
                                         [&](const std::string& prefix) {
                                             return kvsheet::CreateLayerSelectsDlg(m_layout.layer, settings, prefix,
                                                                                   this, id == m_layout.newSet);
                                         }))
            V_ApplyRules();
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

// --- land culture and survey abstract ------------------------------------------------------

const DialogResource& CKvGuiLineOptionsQualPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d;
        d.id = IDD;
        d.caption = "Qualifier Sets";
        d.cx = 330;
        d.cy = 230;
        d.style = 0;
        d.controls = SetControls(LineOptionsLayout(L_LAND_CULTURE, DSI_CUI), 24149, 24151, 130);
        d.controls.push_back({IDC_LINE_OPTIONS, Kind::Button, "Line Options", 185, 150, 129, 14, 0});
        return d;
    }();
    return r;
}

CKvGuiLineOptionsQualPg::CKvGuiLineOptionsQualPg(E_Layer layer, E_DATASET_INDEX family, CKvProjectInfo* info)
    : CKvGuiOnshoreQualPg(Resource(), LineOptionsLayout(layer, family), info)
{
    OnCommand(IDC_LINE_OPTIONS, [this] { OnLineOptions(); });
}

void CKvGuiLineOptionsQualPg::V_ApplyRules()
{
    UpdateLineOptionsButton(this);
}

void CKvGuiLineOptionsQualPg::OnLineOptions()
{
    CKvSettings* settings = GetSettings();
    std::string set;
    if (IsDlgButtonChecked(IDC_ALL)) {
        set = "USET#0";
    } else if (IsDlgButtonChecked(IDC_SELECT) && m_qualSetCtrl.GetList() && m_qualSetCtrl.GetList()->count() > 0) {
        std::vector<std::string> sets;
        if (settings)
            settings->GetVecString(GetPost() + "\\" + KVS_USET_LIST, sets);
        const int row = kvsheet::CurSel(m_qualSetCtrl.GetList());
        if (row >= 0 && row < static_cast<int>(sets.size()))
            set = sets[row];
    }
    // No set: nothing opens (its keys would land under "<post>\\").
    if (!settings || set.empty())
        return;
    std::unique_ptr<CKvGuiLineRowsDlg> dialog(V_CreateLineOptDlg());
    dialog->SetSettings(settings);
    dialog->SetPost(GetPost());
    V_SetLineOptSet(*dialog, set);
    dialog->DoModal();
}

CKvGuiLandCultureQualPg::CKvGuiLandCultureQualPg(CKvProjectInfo* info)
    : CKvGuiLineOptionsQualPg(L_LAND_CULTURE, DSI_CUI, info)
{
}

CKvGuiLandCultureQualPg::~CKvGuiLandCultureQualPg() = default;

CKvGuiLineRowsDlg* CKvGuiLandCultureQualPg::V_CreateLineOptDlg()
{
    return new CKvGuiLandCultureLineOptDlg(nullptr, m_pProjInfo);
}

void CKvGuiLandCultureQualPg::V_SetLineOptSet(CKvGuiLineRowsDlg& dialog, const std::string& set)
{
    static_cast<CKvGuiLandCultureLineOptDlg&>(dialog).SetUSetName(set);
}

CKvGuiSrvAbsQualPg::CKvGuiSrvAbsQualPg(CKvProjectInfo* info)
    : CKvGuiLineOptionsQualPg(L_SURVEY_ABSTRACT, DSI_SAI, info)
{
}

CKvGuiSrvAbsQualPg::~CKvGuiSrvAbsQualPg() = default;

CKvGuiLineRowsDlg* CKvGuiSrvAbsQualPg::V_CreateLineOptDlg()
{
    return new CKvGuiSrvAbsLineOptDlg(nullptr, m_pProjInfo);
}

void CKvGuiSrvAbsQualPg::V_SetLineOptSet(CKvGuiLineRowsDlg& dialog, const std::string& set)
{
    static_cast<CKvGuiSrvAbsLineOptDlg&>(dialog).SetUserSet(set);
}

// --- township and section ------------------------------------------------------------------

const DialogResource& CKvGuiTwnSecQualPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d;
        d.id = IDD;
        d.caption = "Township & Section";
        d.cx = 330;
        d.cy = 230;
        d.style = 0;
        d.controls = SetControls(TownshipLayout(), 24087, 24088, 72);
        const std::vector<Control> boundaries = {
            {IDC_STATIC, Kind::GroupBox, "Boundaries", 7, 160, 316, 62, 0},
            {IDC_PLOT_TOWNSHIP, Kind::CheckBox, "Plot Township Boundary", 15, 176, 100, 10, 0},
            {24093, Kind::Static, "Width:", 120, 177, 24, 8, 0},
            {IDC_TWN_WIDTH, Kind::Button, "WIDTHBTN", 146, 175, 38, 12, 0},
            {IDC_TWN_TYPE_LABEL, Kind::Static, "Type:", 190, 177, 22, 8, 0},
            {IDC_TWN_TYPE, Kind::Button, "LINEBTN", 214, 175, 38, 12, 0},
            {24097, Kind::Static, "Color:", 258, 177, 24, 8, 0},
            {IDC_TWN_COLOR, Kind::Button, "FULCLRBTN", 282, 175, 38, 12, 0},
            {IDC_PLOT_SECTION, Kind::CheckBox, "Plot Section Boundary", 15, 200, 100, 10, 0},
            {23135, Kind::Static, "Width:", 120, 201, 24, 8, 0},
            {IDC_SEC_WIDTH, Kind::Button, "WIDTHBTN", 146, 199, 38, 12, 0},
            {IDC_SEC_TYPE_LABEL, Kind::Static, "Type:", 190, 201, 22, 8, 0},
            {IDC_SEC_TYPE, Kind::Button, "LINEBTN", 214, 199, 38, 12, 0},
            {23137, Kind::Static, "Color:", 258, 201, 24, 8, 0},
            {IDC_SEC_COLOR, Kind::Button, "FULCLRBTN", 282, 199, 38, 12, 0},
        };
        d.controls.insert(d.controls.end(), boundaries.begin(), boundaries.end());
        return d;
    }();
    return r;
}

CKvGuiTwnSecQualPg::CKvGuiTwnSecQualPg(CKvProjectInfo* info)
    : CKvGuiOnshoreQualPg(Resource(), TownshipLayout(), info)
{
    OnCommand(IDC_PLOT_TOWNSHIP, [this] { OnPlotTownship(); });
    OnCommand(IDC_PLOT_SECTION, [this] { OnPlotSection(); });
}

CKvGuiTwnSecQualPg::~CKvGuiTwnSecQualPg() = default;

void CKvGuiTwnSecQualPg::V_BindControls()
{
    const struct
    {
        int plot, color, width, type;
        const std::string *plotKey, *colorKey, *widthKey, *typeKey;
    } boundaries[] = {
        {IDC_PLOT_TOWNSHIP, IDC_TWN_COLOR, IDC_TWN_WIDTH, IDC_TWN_TYPE, &KVS_TWN_POST_LINE, &KVS_TWN_LINE_COLOR,
         &KVS_TWN_LINE_WIDTH, &KVS_TWN_LINE_TYPE},
        {IDC_PLOT_SECTION, IDC_SEC_COLOR, IDC_SEC_WIDTH, IDC_SEC_TYPE, &KVS_SEC_POST_LINE, &KVS_SEC_LINE_COLOR,
         &KVS_SEC_LINE_WIDTH, &KVS_SEC_LINE_TYPE},
    };
    for (const auto& b : boundaries) {
        CColorButton* color = kvsheet::AttachValueButton(new CKvGuiBasicColorButton, b.color, DLG_BASIC_COLOR, this);
        color->SetChange(8);
        m_qualSetCtrl.AddBoundaryButton(color, *b.colorKey);
        CColorButton* width = kvsheet::AttachValueButton(new CKvGuiLineWidthButton, b.width, DLG_LINE_WIDTH, this);
        width->SetChange(0);
        m_qualSetCtrl.AddBoundaryButton(width, *b.widthKey);
        CColorButton* type = kvsheet::AttachValueButton(new CKvGuiLineTypeButton, b.type, DLG_LINE_TYPE, this);
        type->SetChange(0);
        m_qualSetCtrl.AddBoundaryButton(type, *b.typeKey);
        CheckDlgButton(b.plot, true);
        m_qualSetCtrl.AddCheckBox(Item<QAbstractButton>(b.plot), *b.plotKey);
        m_qualSetCtrl.SetCtrlAssociation(b.plot, b.color);
    }
}

std::vector<int> CKvGuiTwnSecQualPg::V_ValueControls() const
{
    return {IDC_SEC_WIDTH, IDC_SEC_TYPE, IDC_SEC_COLOR, IDC_TWN_WIDTH, IDC_TWN_TYPE, IDC_TWN_COLOR};
}

void CKvGuiTwnSecQualPg::ApplyBoundaryRule(int plot, int color, int width, int type, int typeLabel)
{
    if (!IsSetInForce()) {
        for (int id : {plot, color, width, type})
            EnableItem(id, false);
        return;
    }
    if (IsDlgButtonChecked(plot)) {
        EnableItem(color, true);
        EnableItem(width, true);
        EnableItem(type, !IsGIS());
        if (IsGIS())
            EnableItem(typeLabel, false);
    } else {
        for (int id : {width, type, color})
            EnableItem(id, false);
    }
    ApplyBothOffRule();
    m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGuiTwnSecQualPg::ApplyBothOffRule()
{
    if (!IsDlgButtonChecked(IDC_PLOT_TOWNSHIP) && !IsDlgButtonChecked(IDC_PLOT_SECTION))
        for (int id : {IDC_TWN_COLOR, IDC_TWN_WIDTH, IDC_TWN_TYPE, IDC_SEC_COLOR, IDC_SEC_WIDTH, IDC_SEC_TYPE})
            EnableItem(id, false);
    m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGuiTwnSecQualPg::OnPlotTownship()
{
    ApplyBoundaryRule(IDC_PLOT_TOWNSHIP, IDC_TWN_COLOR, IDC_TWN_WIDTH, IDC_TWN_TYPE, IDC_TWN_TYPE_LABEL);
}

void CKvGuiTwnSecQualPg::OnPlotSection()
{
    ApplyBoundaryRule(IDC_PLOT_SECTION, IDC_SEC_COLOR, IDC_SEC_WIDTH, IDC_SEC_TYPE, IDC_SEC_TYPE_LABEL);
}

void CKvGuiTwnSecQualPg::V_ApplyRules()
{
    OnPlotTownship();
    OnPlotSection();
    ApplyBothOffRule();
}
