// The map frame's sheet, the row-list page its pages share, and the
// "Borders", "Texts" and "Legends" pages.
#include "KvGuiFinalBorderSheet.h"

#include "KvColorButton.h"
#include "KvGuiFBDialogs.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvcontrols.h"

#include <QComboBox>
#include <QListWidget>

#include <memory>

using namespace kvui;

// --- the row-list page ------------------------------------------------------------------

CKvGuiFBRowListPage::CKvGuiFBRowListPage(const DialogResource& resource, int listId, int allId,
                                         std::string prefixKey)
    : CKvGuiPropertyPage(resource)
    , m_nListId(listId)
    , m_nAllId(allId)
    , m_strPrefixKey(std::move(prefixKey))
{
}

CKvGuiFBRowListPage::~CKvGuiFBRowListPage() = default;

const std::vector<std::string>& CKvGuiFBRowListPage::S_Anchors()
{
    static const std::vector<std::string> anchors = {
        KVS_UPPER_RIGHT_BORDER, KVS_UPPER_LEFT_BORDER, KVS_LOWER_RIGHT_BORDER, KVS_LOWER_LEFT_BORDER,
        KVS_CENTER_MAP,         KVS_TOP_MAP,           KVS_BOTTOM_MAP,         KVS_LEFT_MAP,
        KVS_RIGHT_MAP,          KVS_UPPER_RIGHT_MAP,   KVS_UPPER_LEFT_MAP,     KVS_LOWER_LEFT_MAP,
        KVS_LOWER_RIGHT_MAP};
    return anchors;
}

QListWidget* CKvGuiFBRowListPage::GetList() const
{
    return Item<QListWidget>(m_nListId);
}

std::string CKvGuiFBRowListPage::Prefix() const
{
    const std::string post = GetPost();
    return m_strPrefixKey.empty() ? post : post + "\\" + m_strPrefixKey;
}

void CKvGuiFBRowListPage::BindList()
{
    m_binder.SetSettings(GetSettings());
    m_binder.SetPrefix(Prefix());
    m_binder.InitializeControls(this, m_nAllId, GetList());
}

void CKvGuiFBRowListPage::BindNumber(int editId, int spinId, double low, double high, double step,
                                     const std::string& key)
{
    CNumEdit* edit = nullptr;
    CNumSpinCtrl* spin = kvsheet::MakeNumber(*this, editId, spinId, low, high, step, &edit);
    m_binder.AddUpDownCtrl(spin, edit, key);
}

void CKvGuiFBRowListPage::BindButton(CColorButton* button, int id, int kind, const std::string& key)
{
    button->SetDlgType(static_cast<E_DIALOG_TYPE>(kind));
    if (kind == DLG_BASIC_COLOR)
        button->SetEventType(EVT_POPUP);
    button->AutoLoad(id, this);
    m_binder.AddCColorButton(button, key);
}

void CKvGuiFBRowListPage::BindAnchors(int id, const std::string& key)
{
    auto* combo = Item<QComboBox>(id);
    if (!combo)
        return;
    for (const std::string& anchor : S_Anchors())
        AddString(combo, QString::fromStdString(anchor));
    combo->setCurrentIndex(3);
    m_binder.AddComboBox(combo, key);
}

int CKvGuiFBRowListPage::SelectedRow() const
{
    return kvsheet::CurSel(GetList());
}

bool CKvGuiFBRowListPage::IsRowChecked(int row) const
{
    QListWidget* list = GetList();
    QListWidgetItem* item = list && row >= 0 ? list->item(row) : nullptr;
    return item && item->checkState() == Qt::Checked;
}

void CKvGuiFBRowListPage::V_SaveData()
{
    if (!m_bBound || !GetSettings())
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    m_binder.SaveData();
}

void CKvGuiFBRowListPage::V_RefreshData()
{
    if (!m_bBound || !GetSettings())
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    // the post may have changed since the binder was last given its prefix
    m_binder.SetSettings(GetSettings());
    m_binder.SetPrefix(Prefix());
    m_binder.RefreshData();
    ApplyRules(0, -1);
}

bool CKvGuiFBRowListPage::PreDispatch(int id, int code)
{
    // What the page's own loading changes in its controls is no command.
    if (!m_bBound || m_bBusy)
        return false;
    {
        const kvsheet::BusyScope busy(m_bBusy);
        m_binder.V_ProcessCmdMsg(id, code);
        ApplyRules(id, code);
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

// --- "Borders" ----------------------------------------------------------------------------

using Layout = CKvGuiFinalBorderLayoutPg;

const DialogResource& CKvGuiFinalBorderLayoutPg::Resource()
{
    static const DialogResource r{
        IDD, "Borders", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_SELECT_ALL, Kind::CheckBox, "Select All", 10, 8, 80, 10, st::ThreeState},
            {IDC_LIST, Kind::ListBox, "", 10, 22, 120, 196, st::Border | st::VScroll},
            {IDC_OFFSET_EQ, Kind::CheckBox, "Offset Equally from All Sides", 142, 24, 120, 10, 0},
            {IDC_OFFSET_ALL, Kind::Edit, "", 266, 22, 36, 12, st::AutoHScroll},
            {IDC_OFFSET_ALL_SPIN, Kind::UpDown, "", 302, 22, 10, 12, 0},
            {IDC_OFFSET, Kind::Button, "Offset", 142, 42, 50, 14, 0},
            {IDC_TEXT_AREA_LABEL, Kind::Static, "Text Area Height/Width (In.)", 142, 68, 118, 8, 0},
            {IDC_TEXT_AREA, Kind::Edit, "", 266, 66, 36, 12, st::AutoHScroll},
            {IDC_TEXT_AREA_SPIN, Kind::UpDown, "", 302, 66, 10, 12, 0},
            {IDC_TEXT_AREA_POS_LABEL, Kind::Static, "Text Area Position", 142, 88, 80, 8, 0},
            {IDC_TEXT_AREA_POS, Kind::ComboBox, "", 226, 86, 86, 80, st::DropList | st::Sort | st::VScroll},
            {IDC_STATIC, Kind::Static, "Line Color", 142, 114, 60, 8, 0},
            {IDC_LINE_COLOR, Kind::Button, "CLRBTN", 226, 112, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Line Width", 142, 134, 60, 8, 0},
            {IDC_LINE_WIDTH, Kind::Button, "WIDTHBTN", 226, 132, 38, 12, 0},
            {IDC_LINE_TYPE_LABEL, Kind::Static, "Line Type", 142, 154, 60, 8, 0},
            {IDC_LINE_TYPE, Kind::Button, "LINEBTN", 226, 152, 38, 12, 0},
        }};
    return r;
}

CKvGuiFinalBorderLayoutPg::CKvGuiFinalBorderLayoutPg()
    : CKvGuiFBRowListPage(Resource(), IDC_LIST, IDC_SELECT_ALL, KVS_BORDER_DETAIL)
{
}

CKvGuiFinalBorderLayoutPg::~CKvGuiFinalBorderLayoutPg() = default;

bool CKvGuiFinalBorderLayoutPg::OnInitDialog()
{
    BindList();
    if (auto* box = Item<QAbstractButton>(IDC_OFFSET_EQ))
        m_binder.AddCheckBox(box, KVS_OFFSET_EQ);
    BindNumber(IDC_OFFSET_ALL, IDC_OFFSET_ALL_SPIN, -10.0, 10.0, 0.1, KVS_OFFSET_ALL);
    BindNumber(IDC_TEXT_AREA, IDC_TEXT_AREA_SPIN, -10.0, 10.0, 0.1, KVS_TEXT_AREA);
    BindButton(new CKvGuiBasicColorButton, IDC_LINE_COLOR, DLG_BASIC_COLOR, KVS_LINECOLOR);
    BindButton(new CKvGuiLineWidthButton, IDC_LINE_WIDTH, DLG_LINE_WIDTH, KVS_LINEWIDTH);
    BindButton(new CKvGuiLineTypeButton, IDC_LINE_TYPE, DLG_LINE_TYPE, KVS_LINETYPE);
    if (auto* combo = Item<QComboBox>(IDC_TEXT_AREA_POS)) {
        for (const std::string* position : {&KVS_TOP_MAP, &KVS_BOTTOM_MAP, &KVS_LEFT_MAP, &KVS_RIGHT_MAP})
            AddString(combo, QString::fromStdString(*position));
        combo->setCurrentIndex(1);
        m_binder.AddComboBox(combo, KVS_TEXT_AREA_POS);
    }
    m_bBound = true;
    CKvGuiPropertyPage::OnInitDialog();
    EnablingRule();
    return true;
}

void CKvGuiFinalBorderLayoutPg::EnablingRule()
{
    const int row = SelectedRow();
    const bool equal = IsDlgButtonChecked(IDC_OFFSET_EQ) && row >= 0;
    EnableItem(IDC_OFFSET_ALL, equal);
    EnableItem(IDC_OFFSET_ALL_SPIN, equal);
    for (int id : {IDC_TEXT_AREA, IDC_TEXT_AREA_SPIN, IDC_TEXT_AREA_LABEL, IDC_TEXT_AREA_POS, IDC_TEXT_AREA_POS_LABEL})
        EnableItem(id, equal && row != 0);
    EnableItem(IDC_OFFSET, !equal);
}

void CKvGuiFinalBorderLayoutPg::ApplyRules(int id, int code)
{
    EnablingRule();
    const int row = SelectedRow();
    if (id == IDC_OFFSET && code == nc::Clicked) {
        // no row, or any row but the trim line: the border line's offsets
        CKvSettings* settings = GetSettings();
        const std::string prefix =
            GetPost() + "\\" + KVS_BORDER_DETAIL + "\\" + (row == 0 ? KVS_TRIM_LINE : KVS_BORDER_LINE);
        CKvGuiOffsetDlg dialog(settings, prefix, nullptr);
        dialog.DoModal();
    }
    if ((row == 0 || row == 1) && !IsRowChecked(row)) {
        for (int off : {IDC_OFFSET_ALL, IDC_OFFSET_ALL_SPIN, IDC_OFFSET})
            EnableItem(off, false);
        if (row == 1) {
            EnableItem(IDC_TEXT_AREA, false);
            EnableItem(IDC_TEXT_AREA_SPIN, false);
        }
    }
}

// --- "Texts" ------------------------------------------------------------------------------

const DialogResource& CKvGuiFinalBorderTextPg::Resource()
{
    static const DialogResource r{
        IDD, "Texts", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_SELECT_ALL, Kind::CheckBox, "Select All", 10, 8, 80, 10, st::ThreeState},
            {IDC_LIST, Kind::ListBox, "", 10, 22, 120, 196, st::Border | st::VScroll},
            {IDC_STATIC, Kind::Static, "Offset From", 142, 26, 60, 8, 0},
            {IDC_OFFSET_FROM, Kind::ComboBox, "", 206, 24, 110, 120, st::DropList | st::Sort | st::VScroll},
            {IDC_STATIC, Kind::Static, "Offset X (In.)", 142, 46, 60, 8, 0},
            {IDC_XOFFSET, Kind::Edit, "", 206, 44, 40, 12, st::AutoHScroll},
            {IDC_XOFFSET_SPIN, Kind::UpDown, "", 246, 44, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Offset Y (In.)", 142, 64, 60, 8, 0},
            {IDC_YOFFSET, Kind::Edit, "", 206, 62, 40, 12, st::AutoHScroll},
            {IDC_YOFFSET_SPIN, Kind::UpDown, "", 246, 62, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Text Height (In.)", 142, 82, 60, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 206, 80, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 246, 80, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Text Color", 142, 102, 60, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "CLRBTN", 206, 100, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Text Weight", 142, 120, 60, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 206, 118, 38, 12, 0},
            {IDC_MORE_OPTIONS, Kind::Button, "More Options..", 142, 146, 70, 14, 0},
            {IDC_EDIT_TEXT, Kind::Button, "Edit Text..", 218, 146, 70, 14, 0},
            {IDC_SELECT_TEMPLATE, Kind::Button, "Select Template...", 218, 166, 70, 14, 0},
        }};
    return r;
}

CKvGuiFinalBorderTextPg::CKvGuiFinalBorderTextPg()
    : CKvGuiFBRowListPage(Resource(), IDC_LIST, IDC_SELECT_ALL, std::string())
{
    OnCommand(IDC_MORE_OPTIONS, [this] { OnMoreOptions(); });
    OnCommand(IDC_EDIT_TEXT, [this] { OnEditText(); });
    OnCommand(IDC_SELECT_TEMPLATE, [this] { OnSelectTemplate(); });
}

CKvGuiFinalBorderTextPg::~CKvGuiFinalBorderTextPg() = default;

bool CKvGuiFinalBorderTextPg::OnInitDialog()
{
    BindList();
    BindNumber(IDC_XOFFSET, IDC_XOFFSET_SPIN, -500.0, 500.0, 0.1, KVS_XOFFSET);
    BindNumber(IDC_YOFFSET, IDC_YOFFSET_SPIN, -500.0, 500.0, 0.1, KVS_YOFFSET);
    BindNumber(IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0.0, 1.0, 0.1, KVS_TEXT_HEIGHT);
    BindButton(new CKvGuiBasicColorButton, IDC_TEXT_COLOR, DLG_BASIC_COLOR, KVS_TD_TEXT_COLOR);
    BindButton(new CKvGuiLineWidthButton, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, KVS_TD_TEXT_WIDTH);
    BindAnchors(IDC_OFFSET_FROM, KVS_OFFSET_FROM);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiFinalBorderTextPg::TemplateRule()
{
    CKvSettings* settings = GetSettings();
    std::string name;
    if (settings && settings->GetString(GetPost() + "\\" + KVS_TITLE_BLOCK_TEMPLATE, name))
        EnableItem(IDC_TEXT_WEIGHT, name == KV_TEMPLATE_NAME);
}

void CKvGuiFinalBorderTextPg::ApplyRules(int, int)
{
    const int row = SelectedRow();
    const bool checked = IsRowChecked(row);
    if (row == ROW_NORTH_ARROW && checked)
        for (int id : {IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, IDC_TEXT_COLOR, IDC_TEXT_WEIGHT})
            EnableItem(id, false);
    const bool titleBlock = row == ROW_TITLE_BLOCK && checked;
    EnableItem(IDC_EDIT_TEXT, titleBlock);
    EnableItem(IDC_SELECT_TEMPLATE, titleBlock);
    if (titleBlock) {
        EnableItem(IDC_TEXT_HEIGHT, false);
        EnableItem(IDC_TEXT_HEIGHT_SPIN, false);
        TemplateRule();
    }
    EnableItem(IDC_MORE_OPTIONS, checked);
}

void CKvGuiFinalBorderTextPg::OnMoreOptions()
{
    static const std::string* const details[] = {&KVS_PROJ_TEXT_DETAIL, &KVS_SCALE_TEXT_DETAIL,
                                                  &KVS_NORTH_ARROW_DETAIL, &KVS_TITLE_BLOCK_DETAIL};
    const int row = SelectedRow();
    if (row < 0 || row > ROW_TITLE_BLOCK)
        return;
    CKvGuiFBTextDetailDlg dialog(GetSettings(), GetPost() + "\\" + *details[row], nullptr);
    dialog.DoModal();
}

void CKvGuiFinalBorderTextPg::OnEditText()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    std::string name = KV_TEMPLATE_NAME;
    settings->GetString(GetPost() + "\\" + KVS_TITLE_BLOCK_TEMPLATE, name);
    const std::string prefix = GetPost() + "\\" + KVS_TITLE_BLOCK_DETAIL;
    if (name == KV_TEMPLATE_NAME) {
        CKvGuiFBTitleBlockDlg dialog(settings, prefix, nullptr);
        dialog.DoModal();
    } else {
        CKvGuiFBTemplatePropDlg dialog(settings, prefix, nullptr);
        dialog.DoModal();
    }
}

void CKvGuiFinalBorderTextPg::OnSelectTemplate()
{
    {
        CKvGuiFBTemplateDlg dialog(GetSettings(), GetPost(), nullptr);
        dialog.DoModal();
    }
    TemplateRule();
}

// --- "Legends" ----------------------------------------------------------------------------

const DialogResource& CKvGuiFinalBorderLegendPg::Resource()
{
    static const DialogResource r{
        IDD, "Legends", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_SELECT_ALL, Kind::CheckBox, "Select All", 10, 8, 80, 10, st::ThreeState},
            {IDC_LIST, Kind::ListBox, "", 10, 22, 120, 196, st::Border | st::VScroll},
            {IDC_STATIC, Kind::Static, "Offset From", 142, 26, 60, 8, 0},
            {IDC_OFFSET_FROM, Kind::ComboBox, "", 206, 24, 110, 120, st::DropList | st::Sort | st::VScroll},
            {IDC_STATIC, Kind::Static, "Offset X (In.)", 142, 46, 60, 8, 0},
            {IDC_XOFFSET, Kind::Edit, "", 206, 44, 40, 12, st::AutoHScroll},
            {IDC_XOFFSET_SPIN, Kind::UpDown, "", 246, 44, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Offset Y (In.)", 142, 64, 60, 8, 0},
            {IDC_YOFFSET, Kind::Edit, "", 206, 62, 40, 12, st::AutoHScroll},
            {IDC_YOFFSET_SPIN, Kind::UpDown, "", 246, 62, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Text Height (In.)", 142, 82, 60, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 206, 80, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 246, 80, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Text Color", 142, 102, 60, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "CLRBTN", 206, 100, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Text Width", 142, 120, 60, 8, 0},
            {IDC_TEXT_WIDTH, Kind::Button, "WIDTHBTN", 206, 118, 38, 12, 0},
            {IDC_MORE_OPTIONS, Kind::Button, "More Options..", 142, 146, 70, 14, 0},
        }};
    return r;
}

CKvGuiFinalBorderLegendPg::CKvGuiFinalBorderLegendPg()
    : CKvGuiFBRowListPage(Resource(), IDC_LIST, IDC_SELECT_ALL, KVS_LEGEND_DETAIL)
{
    OnCommand(IDC_MORE_OPTIONS, [this] { OnMoreOptions(); });
}

CKvGuiFinalBorderLegendPg::~CKvGuiFinalBorderLegendPg() = default;

bool CKvGuiFinalBorderLegendPg::OnInitDialog()
{
    BindList();
    BindNumber(IDC_XOFFSET, IDC_XOFFSET_SPIN, -500.0, 500.0, 0.1, KVS_XOFFSET);
    BindNumber(IDC_YOFFSET, IDC_YOFFSET_SPIN, -500.0, 500.0, 0.1, KVS_YOFFSET);
    BindNumber(IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0.0, 1.0, 0.1, KVS_LEGEND_TEXT_HT);
    BindButton(new CKvGuiBasicColorButton, IDC_TEXT_COLOR, DLG_BASIC_COLOR, KVS_TD_TEXT_COLOR);
    BindButton(new CKvGuiLineWidthButton, IDC_TEXT_WIDTH, DLG_LINE_WIDTH, KVS_TD_TEXT_WIDTH);
    BindAnchors(IDC_OFFSET_FROM, KVS_OFFSET_FROM);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiFinalBorderLegendPg::ApplyRules(int, int)
{
    EnableItem(IDC_MORE_OPTIONS, IsRowChecked(SelectedRow()));
}

void CKvGuiFinalBorderLegendPg::OnMoreOptions()
{
    CKvSettings* settings = GetSettings();
    const int row = SelectedRow();
    if (!settings || row < 0)
        return;
    const std::string prefix = GetPost() + "\\" + KVS_LEGEND_DETAIL;
    std::vector<std::string> names;
    settings->GetVecString(prefix + "\\" + KVS_SUB_DIR_VEC, names);
    if (row >= static_cast<int>(names.size()))
        return;
    CKvGuiFBLegendDlg dialog(prefix + "\\" + names[row], settings, this);
    dialog.DoModal();
}

// --- the sheet ------------------------------------------------------------------------------

CKvGuiFinalBorderSheet::CKvGuiFinalBorderSheet()
    : CKvGuiPropertySheet(nullptr)
    , m_pLayoutPg(new CKvGuiFinalBorderLayoutPg)
    , m_pTextPg(new CKvGuiFinalBorderTextPg)
    , m_pLegendPg(new CKvGuiFinalBorderLegendPg)
    , m_pGraFilePg(new CKvGuiFinalBorderGraFilePg)
{
    AddPage(m_pLayoutPg);
    AddPage(m_pTextPg);
    AddPage(m_pLegendPg);
    AddPage(m_pGraFilePg);
}

CKvGuiFinalBorderSheet::CKvGuiFinalBorderSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiFinalBorderSheet::~CKvGuiFinalBorderSheet()
{
    delete m_pLayoutPg;
    delete m_pTextPg;
    delete m_pLegendPg;
    delete m_pGraFilePg;
}

void CKvGuiFinalBorderSheet::V_SetAllowLimitation(bool allow)
{
    if (!allow && m_pLegendPg)
        m_pLegendPg->GetBinder().SetAllowLimitation(false);
}
