// The well sheet's "Advanced" and "Report Format" pages.
#include "KvGuiWellAdvancedPage.h"

#include "KvGuiPageBinding_p.h"
#include "KvGuiPointSymbolButton.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvcontrols.h"

#include <QComboBox>
#include <QSignalBlocker>

using namespace kvui;
using kvsheet::Hold;

namespace {

using A = CKvGuiWellAdvancedPage;

// The keys before the two radio pairs, in their order.
const std::vector<kvsheet::Binding>& Bindings()
{
    static const std::vector<kvsheet::Binding> rows{
        {KVS_ADV_PLOT_OCS, A::IDC_PLOT_OCS, Hold::Check},
        {KVS_ADV_PLOT_OPER, A::IDC_PLOT_OPER, Hold::Check},
        {KVS_ADV_BOTTOM_LOC, A::IDC_BOTTOM_LOC, Hold::Check},
        {KVS_ADV_SURF_LOC, A::IDC_SURF_LOC, Hold::Check},
        {KVS_ADV_PLOT_NEG, A::IDC_PLOT_NEG, Hold::Check},
        {KVS_ADV_INACTIVE_WELLS, A::IDC_INACTIVE_WELLS, Hold::Check},
        {KVS_ADV_MAX_DIR, A::IDC_MAX_DIR_SPIN, Hold::SpinInt},
        {KVS_ADV_WELL_SYMBOL_SIZE, A::IDC_SYMBOL_SIZE_SPIN, Hold::SpinDouble},
    };
    return rows;
}

} // namespace

// ---------------------------------------------------------------------------
// Advanced

const DialogResource& CKvGuiWellAdvancedPage::Resource()
{
    static const DialogResource r{
        IDD, "Advanced", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::Static, "OCS and Operator Text:", 10, 8, 150, 8, 0},
            {IDC_PLOT_OCS, Kind::CheckBox, "Plot OCS Number at Bottom Hole", 20, 20, 160, 10, 0},
            {IDC_PLOT_OPER, Kind::CheckBox, "Plot Operator Name at Bottom Hole", 20, 34, 160, 10, 0},
            {IDC_STATIC, Kind::Static, "Bottom and Surface Symbols:", 10, 52, 150, 8, 0},
            {IDC_BOTTOM_LOC, Kind::CheckBox, "Bottom Locations", 20, 64, 100, 10, 0},
            {IDC_SURF_LOC, Kind::CheckBox, "Surface Locations", 20, 78, 100, 10, 0},
            {IDC_STATIC, Kind::Static, "TVD Depth Type at BHL:", 10, 96, 150, 8, 0},
            {IDC_TVD, Kind::RadioButton, "TVD", 20, 108, 50, 10, st::Group},
            {IDC_SUB_SEA, Kind::RadioButton, "Sub Sea", 80, 108, 60, 10, 0},
            {IDC_PLOT_NEG, Kind::CheckBox, "Plot Neg. With Sub Sea at BHL", 20, 122, 160, 10, 0},
            {IDC_STATIC, Kind::Static, "Well Symbol Size (In.)", 10, 142, 90, 8, 0},
            {IDC_SYMBOL_SIZE, Kind::Edit, "", 105, 140, 40, 12, st::AutoHScroll},
            {IDC_SYMBOL_SIZE_SPIN, Kind::UpDown, "", 145, 140, 10, 12, 0},
            {IDC_REPLACE_STD_SYM, Kind::CheckBox, "Replace standard symbol", 10, 160, 120, 10, 0},
            {IDC_SYMBOL_TYPE_LABEL, Kind::Static, "Symbol Type:", 20, 180, 50, 8, 0},
            {IDC_SYMBOL, Kind::Button, "", 75, 176, 23, 18, 0},
            {IDC_STATIC, Kind::GroupBox, "Directional Advanced Options", 190, 8, 133, 92, st::Hidden},
            {IDC_STATIC, Kind::Static, "Max. Number of Points per Directional Survey:", 198, 22, 118, 16,
             st::Hidden},
            {IDC_ALL_DIR_PTS, Kind::RadioButton, "All", 198, 44, 40, 10, st::Group | st::Hidden},
            {IDC_LIMITED_DIR_PTS, Kind::RadioButton, "Limited", 198, 58, 40, 10, st::Hidden},
            {IDC_MAX_DIR, Kind::Edit, "", 242, 57, 40, 12, st::AutoHScroll | st::Hidden},
            {IDC_MAX_DIR_SPIN, Kind::UpDown, "", 282, 57, 10, 12, st::Hidden},
            {IDC_INACTIVE_WELLS, Kind::CheckBox, "Diplay Inactive Wells in Dark Color", 198, 80, 120, 10,
             st::Hidden},
        }};
    return r;
}

CKvGuiWellAdvancedPage::CKvGuiWellAdvancedPage()
    : CKvGuiPropertyPage(Resource())
{
    const struct { CNumSpinCtrl** spin; int spinId; CNumEdit** edit; int editId; } numbers[] = {
        {&m_pMaxDirSpin, IDC_MAX_DIR_SPIN, &m_pMaxDir, IDC_MAX_DIR},
        {&m_pSymbolSizeSpin, IDC_SYMBOL_SIZE_SPIN, &m_pSymbolSize, IDC_SYMBOL_SIZE},
    };
    for (const auto& n : numbers) {
        *n.spin = new CNumSpinCtrl;
        Place(n.spinId, *n.spin);
        *n.edit = new CNumEdit;
        Place(n.editId, *n.edit);
    }
    m_pSymbol = new CKvGuiPointSymbolButton;
    m_pSymbol->m_nPopup = 1;
    m_pSymbol->AutoLoad(IDC_SYMBOL, this);
    OnCommand(IDC_REPLACE_STD_SYM, [this] { OnCheckReplaceSymbol(); });
}

CKvGuiWellAdvancedPage::~CKvGuiWellAdvancedPage() = default;

bool CKvGuiWellAdvancedPage::OnInitDialog()
{
    m_pMaxDirSpin->SetBuddy(m_pMaxDir);
    m_pMaxDirSpin->SetRange(0, 10000);
    m_pMaxDirSpin->SetDelta(50);
    m_pSymbolSizeSpin->SetBuddy(m_pSymbolSize);
    m_pSymbolSizeSpin->SetRange(0.01f, 1.0f);
    m_pSymbolSizeSpin->SetDelta(0.01f);
    m_pSymbol->SetChange(DEFAULT_SYMBOL);
    m_pSymbol->setEnabled(true);
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiWellAdvancedPage::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    const std::string post = GetPost();
    kvsheet::LoadBindings(*this, *settings, post, Bindings());

    // every key is expected; a missing radio pair keeps what it shows
    bool tvd = IsDlgButtonChecked(IDC_TVD);
    settings->GetBoolean(post + "\\" + KVS_ADV_TVD_DEPTH_TYPE, tvd);
    CheckDlgButton(IDC_TVD, tvd);
    CheckDlgButton(IDC_SUB_SEA, !tvd);
    EnableItem(IDC_PLOT_NEG, !tvd);

    bool all = IsDlgButtonChecked(IDC_ALL_DIR_PTS);
    settings->GetBoolean(post + "\\" + KVS_ADV_ALL_DIR_PTS, all);
    CheckDlgButton(IDC_ALL_DIR_PTS, all);
    CheckDlgButton(IDC_LIMITED_DIR_PTS, !all);
    EnableItem(IDC_MAX_DIR, !all);

    bool replace = false;
    settings->GetBoolean(post + "\\" + KVS_ADV_REPLACE_STD_SYM, replace);
    CheckDlgButton(IDC_REPLACE_STD_SYM, replace);
    if (replace) {
        int position = 0;
        const bool stored = settings->GetInteger(post + "\\" + KVS_ADV_SPECIAL_SYM, position);
        m_pSymbol->SetChange(stored ? SYMBOL_BASE + static_cast<unsigned>(position) : DEFAULT_SYMBOL);
    }
    OnCheckReplaceSymbol();
}

void CKvGuiWellAdvancedPage::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    const std::string post = GetPost();
    kvsheet::SaveBindings(*this, *settings, post, Bindings());
    settings->SetBoolean(post + "\\" + KVS_ADV_TVD_DEPTH_TYPE, IsDlgButtonChecked(IDC_TVD));
    settings->SetBoolean(post + "\\" + KVS_ADV_ALL_DIR_PTS, IsDlgButtonChecked(IDC_ALL_DIR_PTS));
    const bool replace = IsDlgButtonChecked(IDC_REPLACE_STD_SYM);
    settings->SetBoolean(post + "\\" + KVS_ADV_REPLACE_STD_SYM, replace);
    if (replace)
        settings->SetInteger(post + "\\" + KVS_ADV_SPECIAL_SYM,
                             static_cast<int>(m_pSymbol->GetSymbol()) - static_cast<int>(SYMBOL_BASE));
}

bool CKvGuiWellAdvancedPage::PreDispatch(int id, int code)
{
    if (!IsValidAction(code))
        return false;
    if (code == nc::Clicked) {
        switch (id) {
        case IDC_ALL_DIR_PTS:
            EnableItem(IDC_MAX_DIR, false);
            break;
        case IDC_LIMITED_DIR_PTS:
            EnableItem(IDC_MAX_DIR, true);
            break;
        case IDC_TVD:
            EnableItem(IDC_PLOT_NEG, false);
            break;
        case IDC_SUB_SEA:
            EnableItem(IDC_PLOT_NEG, true);
            break;
        default:
            break;
        }
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiWellAdvancedPage::OnCheckReplaceSymbol()
{
    m_pSymbol->setEnabled(IsDlgButtonChecked(IDC_REPLACE_STD_SYM));
}

// ---------------------------------------------------------------------------
// Report Format

const DialogResource& CKvGuiWellRptFormatPage::Resource()
{
    static const DialogResource r{
        IDD, "Report Format", "MS Sans Serif", 8, 332, 231, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Report Format", 20, 20, 180, 50, 0},
            {IDC_RPT_FORMAT, Kind::ComboBox, "", 40, 40, 120, 60, st::DropList | st::VScroll},
        }};
    return r;
}

const std::string& CKvGuiWellRptFormatPage::S_FormatKey()
{
    static const std::string key = "Post#1\\" + KVS_RPT_FORMAT;
    return key;
}

CKvGuiWellRptFormatPage::CKvGuiWellRptFormatPage()
    : CKvGuiWellRptFormatPage(Resource())
{
}

CKvGuiWellRptFormatPage::CKvGuiWellRptFormatPage(const DialogResource& resource)
    : CKvGuiPropertyPage(resource)
{
}

CKvGuiWellRptFormatPage::~CKvGuiWellRptFormatPage() = default;

bool CKvGuiWellRptFormatPage::OnInitDialog()
{
    if (auto* combo = Item<QComboBox>(IDC_RPT_FORMAT)) {
        const QSignalBlocker quiet(combo);
        kvsheet::FillCombo(combo, {KVS_LIST_REPORT.c_str(), KVS_HTML_REPORT.c_str(), KVS_PDF_REPORT.c_str()});
        combo->setCurrentIndex(0);
    }
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiWellRptFormatPage::V_RefreshData()
{
    auto* combo = Item<QComboBox>(IDC_RPT_FORMAT);
    CKvSettings* settings = GetSettings();
    if (!combo || !settings)
        return;
    std::string format;
    settings->GetString(S_FormatKey(), format);
    if (format == KVS_DEFAULT_REPORT)
        format = KVS_HTML_REPORT;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(FindString(combo, -1, QString::fromStdString(format)));
}

void CKvGuiWellRptFormatPage::V_SaveData()
{
    auto* combo = Item<QComboBox>(IDC_RPT_FORMAT);
    CKvSettings* settings = GetSettings();
    if (!combo || !settings)
        return;
    // A stored format the list does not offer (another layer's report) is
    // kept as it is rather than saved as "".
    if (combo->currentIndex() < 0)
        return;
    std::string format = combo->currentText().toStdString();
    if (format == KVS_HTML_REPORT)
        format = KVS_DEFAULT_REPORT;
    settings->SetString(S_FormatKey(), format);
}
