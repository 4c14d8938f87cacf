// The permits' sheet: its qualifier page and its symbol page.
#include "KvGuiAPDSheet.h"

#include "KvColorButton.h"
#include "KvGuiAPDTextLocPg.h"
#include "KvGuiLineButtons.h"
#include "KvGuiQualifierPg.h"
#include "KvGuiSelectWapdDialog.h"
#include "KvGuiSheetMemory.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

using namespace kvui;

// --- qualifier page -------------------------------------------------------------------

const DialogResource& CKvGuiAPDQualPg::Resource()
{
    static const DialogResource r{
        IDD, "Qualifier Sets", "MS Sans Serif", 8, 252, 150, 0,
        {
            {IDC_ALL, Kind::RadioButton, "All APDs", 10, 8, 44, 10, st::Group},
            {IDC_SELECT, Kind::RadioButton, "Select", 58, 8, 36, 10, 0},
            {IDC_STATIC, Kind::Static, "Data Source:", 98, 9, 44, 8, 0},
            {IDC_DATASET, Kind::ComboBox, "", 144, 6, 100, 80, st::DropList | st::VScroll},
            {IDC_LIST, Kind::ListBox, "", 10, 24, 132, 90, st::Border | st::VScroll},
            {IDC_NEW, Kind::Button, "New...", 148, 24, 46, 14, 0},
            {IDC_DELETE, Kind::Button, "Delete", 148, 42, 46, 14, 0},
            {IDC_MOVE_UP, Kind::Button, "Move Up", 148, 60, 46, 14, 0},
            {IDC_MOVE_DOWN, Kind::Button, "Move Down", 148, 78, 46, 14, 0},
            {IDC_EDIT, Kind::Button, "Edit...", 198, 24, 46, 14, 0},
            {IDC_IMPORT, Kind::Button, "Import...", 198, 42, 46, 14, 0},
            {IDC_EXPORT, Kind::Button, "Export...", 198, 60, 46, 14, 0},
            {IDC_RENAME, Kind::Button, "Rename", 198, 78, 46, 14, 0},
            {IDC_COLOR_LABEL, Kind::Static, "Color:", 10, 125, 22, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 34, 122, 38, 12, 0},
        }};
    return r;
}

CKvGuiAPDQualPg::CKvGuiAPDQualPg()
    : CKvGuiPropertyPage(Resource())
{
}

CKvGuiAPDQualPg::~CKvGuiAPDQualPg() = default;

CKvGuiSelectDlg* CKvGuiAPDQualPg::CreateSelectsDlg(CKvSettings* settings, const std::string& prefix)
{
    return new CKvGuiSelectWapdDialog(settings, prefix, this, true);
}

bool CKvGuiAPDQualPg::OnInitDialog()
{
    m_qualSetCtrl.InitializeControls(this, IDC_ALL, IDC_SELECT, IDC_LIST, IDC_NEW, IDC_DELETE, IDC_MOVE_UP,
                                     IDC_MOVE_DOWN, IDC_EDIT, IDC_IMPORT, IDC_EXPORT, IDC_RENAME);
    m_qualSetCtrl.InitializeDatasetCtrl(DSI_WELL_APD, IDC_DATASET, GetSettings(), GetPost());
    m_pSettings = GetSettings();
    auto* color = new CKvGuiBasicColorButton;
    if (color->AutoLoad(IDC_COLOR, this)) {
        color->SetDlgType(DLG_BASIC_COLOR);
        color->SetEventType(EVT_POPUP);
        color->SetChange(8);
        m_qualSetCtrl.AddBoundaryButton(color, KVS_COLOR);
    } else {
        delete color;
    }
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

bool CKvGuiAPDQualPg::PreDispatch(int id, int code)
{
    // What the page's own loading changes in its controls is no command.
    if (!m_bBound || m_bBusy)
        return false;
    const kvsheet::BusyScope busy(m_bBusy);
    static const kvsheet::QualSetCommandIds ids{
        IDC_NEW, IDC_EDIT,
        {IDC_ALL, IDC_SELECT, IDC_LIST, IDC_DELETE, IDC_MOVE_UP, IDC_MOVE_DOWN, IDC_IMPORT, IDC_EXPORT, IDC_RENAME},
        {IDC_COLOR}};
    kvsheet::RouteQualSetCommand(m_qualSetCtrl, ids, id, code, m_pSettings, GetPost(), L_APDS,
                                 [this](const std::string& prefix) { return CreateSelectsDlg(m_pSettings, prefix); });
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiAPDQualPg::V_RefreshData()
{
    if (!m_bBound || !m_pSettings)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    const std::string post = GetPost();
    m_qualSetCtrl.SetDatasetFlag(kvsheet::Memory().apdDatasetFlag);
    std::string lastDataset = "GULF_MEXICO";
    m_qualSetCtrl.RefreshData(m_pSettings, post, lastDataset);
    m_qualSetCtrl.UpDateButton(m_pSettings, post);
}

void CKvGuiAPDQualPg::V_SaveData()
{
    if (!m_bBound || !m_pSettings)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    m_qualSetCtrl.SaveData(m_pSettings, GetPost());
    kvsheet::Memory().apdDatasetFlag = m_qualSetCtrl.GetDatasetFlag();
}

// --- symbol page ------------------------------------------------------------------------

const DialogResource& CKvGuiAPDSymOptPg::Resource()
{
    static const DialogResource r{
        IDD, "Symbol Options", "MS Sans Serif", 8, 252, 110, 0,
        {
            {IDC_SIZE_LABEL, Kind::Static, "Symbol Size (In.)", 10, 12, 70, 8, 0},
            {IDC_SIZE, Kind::Edit, "", 84, 10, 40, 12, st::AutoHScroll},
            {IDC_SIZE_SPIN, Kind::UpDown, "", 124, 10, 10, 12, 0},
            {IDC_INACTIVE_DARK, Kind::CheckBox, "Post Inactive APDs In Dark Color", 10, 32, 160, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Symbol Border", 7, 50, 238, 52, 0},
            {IDC_DISPLAY_BORDER, Kind::CheckBox, "Display Symbol Border", 15, 62, 120, 10, 0},
            {IDC_BORDER_COLOR_LABEL, Kind::Static, "Color:", 15, 82, 24, 8, 0},
            {IDC_BORDER_COLOR, Kind::Button, "FULCLRBTN", 42, 80, 38, 12, 0},
            {IDC_BORDER_WIDTH_LABEL, Kind::Static, "Width:", 96, 82, 24, 8, 0},
            {IDC_BORDER_WIDTH, Kind::Button, "WIDTHBTN", 122, 80, 38, 12, 0},
        }};
    return r;
}

CKvGuiAPDSymOptPg::CKvGuiAPDSymOptPg()
    : CKvGuiPropertyPage(Resource())
{
    m_pSize = new CNumEdit;
    Place(IDC_SIZE, m_pSize);
    m_pSizeSpin = new CNumSpinCtrl;
    Place(IDC_SIZE_SPIN, m_pSizeSpin);
    m_pBorderColor = new CKvGuiBasicColorButton;
    m_pBorderColor->AutoLoad(IDC_BORDER_COLOR, this);
    m_pBorderWidth = new CKvGuiLineWidthButton;
    m_pBorderWidth->AutoLoad(IDC_BORDER_WIDTH, this);
    OnCommand(IDC_DISPLAY_BORDER, [this] { OnDisplayBorder(); });
}

CKvGuiAPDSymOptPg::~CKvGuiAPDSymOptPg() = default;

bool CKvGuiAPDSymOptPg::OnInitDialog()
{
    m_pSize->SetRange(0.01, 1.0);
    m_pSize->SetDelta(0.01);
    m_pSizeSpin->SetBuddy(m_pSize);
    m_pSizeSpin->SetRange(0.01, 1.0);
    m_pSizeSpin->SetDelta(0.01);
    m_pBorderColor->SetDlgType(DLG_BASIC_COLOR);
    m_pBorderColor->SetEventType(EVT_POPUP);
    m_pBorderColor->SetChange(0);
    m_pBorderWidth->SetDlgType(DLG_LINE_WIDTH);
    m_pBorderWidth->SetChange(0);
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiAPDSymOptPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    const std::string post = GetPost() + "\\";
    double size = 0.25;
    bool dark = false, border = true;
    int color = 0, width = 0;
    settings->GetDouble(post + KVS_APD_SYMBOL_SIZE, size);
    settings->GetBoolean(post + KVS_APD_INACTIVE_DARK, dark);
    settings->GetBoolean(post + KVS_APD_DISPLAY_SYMBOL_BORDER, border);
    settings->GetInteger(post + KVS_APD_SYMBOL_BORDER_COLOR, color);
    settings->GetInteger(post + KVS_APD_SYMBOL_BORDER_WIDTH, width);
    m_pSizeSpin->SetPos(size);
    CheckDlgButton(IDC_INACTIVE_DARK, dark);
    CheckDlgButton(IDC_DISPLAY_BORDER, border);
    m_pBorderColor->SetChange(color);
    m_pBorderWidth->SetChange(width);
    OnDisplayBorder();
}

void CKvGuiAPDSymOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    const std::string post = GetPost() + "\\";
    settings->SetDouble(post + KVS_APD_SYMBOL_SIZE, m_pSizeSpin->GetPos());
    settings->SetBoolean(post + KVS_APD_INACTIVE_DARK, IsDlgButtonChecked(IDC_INACTIVE_DARK));
    settings->SetBoolean(post + KVS_APD_DISPLAY_SYMBOL_BORDER, IsDlgButtonChecked(IDC_DISPLAY_BORDER));
    settings->SetInteger(post + KVS_APD_SYMBOL_BORDER_COLOR, m_pBorderColor->GetCWTValue());
    settings->SetInteger(post + KVS_APD_SYMBOL_BORDER_WIDTH, m_pBorderWidth->GetCWTValue());
}

void CKvGuiAPDSymOptPg::OnDisplayBorder()
{
    const bool border = IsDlgButtonChecked(IDC_DISPLAY_BORDER);
    EnableItem(IDC_BORDER_COLOR, border);
    EnableItem(IDC_BORDER_WIDTH, border);
}

// --- sheet --------------------------------------------------------------------------------

CKvGuiAPDSheet::CKvGuiAPDSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(info)
    , m_pQualPage(new CKvGuiAPDQualPg)
    , m_pTextPage(new CKvGuiAPDTextLocPg(info))
{
    AddPage(m_pQualPage);
    AddPage(m_pTextPage);
    if (!info || !info->GetIsGIS()) {
        m_pSymbolPage = new CKvGuiAPDSymOptPg;
        AddPage(m_pSymbolPage);
    }
}

CKvGuiAPDSheet::CKvGuiAPDSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiAPDSheet::~CKvGuiAPDSheet()
{
    delete m_pSymbolPage;
    delete m_pTextPage;
    delete m_pQualPage;
}
