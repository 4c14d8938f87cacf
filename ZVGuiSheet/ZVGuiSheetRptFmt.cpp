// The report-format page: the wells' and leases' "RPT_FORMAT" below "Post#1".
#include "ZVGuiSheetRptFmt_p.h"

#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvcontrols.h"

#include <QComboBox>
#include <QSignalBlocker>

using namespace kvui;

namespace {

const char* const FORMAT_KEY = "Post#1\\RPT_FORMAT";
const char* const LIST_REPORT = "List Report";
const char* const HTML_REPORT = "HTML Report";
const char* const DEFAULT_REPORT = "Default Report";
const char* const PDF_REPORT = "PDF Report";

struct Row
{
    int combo;
    E_Layer layer;
};
const Row kRows[] = {{CZVGuiSheetRptFmt::IDC_WELL_FORMAT, L_WELLS}, {CZVGuiSheetRptFmt::IDC_LEASE_FORMAT, L_LEASES}};

} // namespace

const DialogResource& CZVGuiSheetRptFmt::Resource()
{
    static const DialogResource r{
        IDD, "Report Format", "MS Sans Serif", 8, 200, 80, 0,
        {
            {IDC_STATIC, Kind::Static, "Well", 20, 22, 40, 8, 0},
            {IDC_WELL_FORMAT, Kind::ComboBox, "", 64, 20, 110, 60, st::DropDown | st::VScroll},
            {IDC_STATIC, Kind::Static, "Lease", 20, 46, 40, 8, 0},
            {IDC_LEASE_FORMAT, Kind::ComboBox, "", 64, 44, 110, 60, st::DropDown | st::VScroll},
        }};
    return r;
}

CZVGuiSheetRptFmt::CZVGuiSheetRptFmt()
    : KvPropertyPage(Resource())
    , m_pChoices(std::make_unique<CKvSettings>())
{
    for (const Row& row : kRows) {
        Connect(row.combo, Notify::SelChange, [this, row] { StoreText(row.combo, row.layer); });
        Connect(row.combo, Notify::Changed, [this, row] { StoreText(row.combo, row.layer); });
    }
}

CZVGuiSheetRptFmt::~CZVGuiSheetRptFmt() = default;

std::string CZVGuiSheetRptFmt::Key(E_Layer layer)
{
    return CKvLayerInfo::GetLayerAbbr(layer) + "\\RPT_FORMAT";
}

bool CZVGuiSheetRptFmt::OnInitDialog()
{
    for (const Row& row : kRows)
        FillCombo(row.combo, row.layer);
    m_bInitialized = true;
    return true;
}

bool CZVGuiSheetRptFmt::OnSetActive()
{
    if (KvPropertySheet* sheet = GetParentSheet())
        sheet->SetTitle("Report Formats");
    return KvPropertyPage::OnSetActive();
}

void CZVGuiSheetRptFmt::FillCombo(int id, E_Layer layer)
{
    std::string value = LIST_REPORT;
    if (CKvSettings* settings = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(layer) : nullptr)
        settings->GetString(FORMAT_KEY, value);
    if (value == DEFAULT_REPORT)
        value = HTML_REPORT;
    m_pChoices->SetString(Key(layer), value);

    auto* combo = Item<QComboBox>(id);
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    combo->clear();
    for (const char* name : {LIST_REPORT, HTML_REPORT, PDF_REPORT})
        AddString(combo, name);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    SelectString(combo, -1, QString::fromStdString(value));
}

void CZVGuiSheetRptFmt::StoreText(int id, E_Layer layer)
{
    if (m_bInitialized)
        m_pChoices->SetString(Key(layer), GetDlgItemText(id));
}

bool CZVGuiSheetRptFmt::SaveRptFormatSettings()
{
    if (!m_bInitialized)
        return false;
    for (const Row& row : kRows) {
        std::string value = LIST_REPORT;
        m_pChoices->GetString(Key(row.layer), value);
        if (value == HTML_REPORT)
            value = DEFAULT_REPORT;
        // a manager without the layer's settings has nowhere to keep it
        if (CKvSettings* settings = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(row.layer) : nullptr)
            settings->SetString(FORMAT_KEY, value);
    }
    return true;
}
