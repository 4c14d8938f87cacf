// The production and velocity option dialogs.
#include "KvRepConfigDlgs.h"

#include "KvRepDialog_p.h"
#include "KvRepPickers_p.h"

#include "kvmessagebox.h"


namespace {

using kvui::Kind;
namespace st = kvui::st;
using L = CKvLProdCfgDlg;
using W = CKvWprdConfigDlg;
using kvrep::FactorOf;
using kvrep::FactorText;
using kvrep::kFactorNotPositive;
using kvrep::PickerDate;
using kvrep::PlaceDatePicker;
using kvrep::SetPickerDate;
using kvrep::ShowPeriod;

const kvui::DialogResource kLeaseProduction = {
    L::IDD,
    "Lease Production Config Dialog",
    "MS Sans Serif",
    8,
    230,
    172,
    st::ModalFrame | st::SysMenu,
    {
        {kvui::IDC_STATIC, Kind::GroupBox, "Data", 7, 7, 216, 80, 0},
        {L::IDC_DETAIL, Kind::CheckBox, "Lease Production Detail", 15, 19, 140, 10, 0},
        {L::IDC_COMPANY_SUM, Kind::CheckBox, "Summation For Company", 15, 31, 140, 10, 0},
        {L::IDC_REPORT_SUM, Kind::CheckBox, "Summation For Report", 15, 43, 140, 10, 0},
        {L::IDC_DEDUCT_ROYALTY, Kind::CheckBox, "Deduct Royalty from Production", 15, 55, 140, 10, 0},
        {kvui::IDC_STATIC, Kind::Static, "Oil-Gas Conversion factor:", 15, 70, 95, 8, 0},
        {L::IDC_FACTOR, Kind::Edit, "", 112, 68, 50, 12, st::AutoHScroll},
        {kvui::IDC_STATIC, Kind::GroupBox, "Filter", 7, 92, 216, 52, 0},
        {L::IDC_PARTNERS, Kind::CheckBox, "Show Partners", 15, 104, 140, 10, 0},
        {L::IDC_PERIOD, Kind::CheckBox, "Period of Production Date", 15, 116, 140, 10, 0},
        {L::IDC_FROM_LABEL, Kind::Static, "From", 15, 130, 20, 8, 0},
        {L::IDC_FROM, Kind::Custom, "", 37, 128, 70, 12, 0},
        {L::IDC_TO_LABEL, Kind::Static, "To", 115, 130, 14, 8, 0},
        {L::IDC_TO, Kind::Custom, "", 131, 128, 70, 12, 0},
        // two hidden radio buttons without a function
        {1098, Kind::RadioButton, "", 200, 104, 10, 10, st::Hidden | st::Group},
        {1099, Kind::RadioButton, "", 210, 104, 10, 10, st::Hidden},
        {kvui::IDOK, Kind::Button, "OK", 60, 152, 50, 14, st::Default},
        {kvui::IDCANCEL, Kind::Button, "Cancel", 120, 152, 50, 14, 0},
    },
};
KV_REP_DIALOG_RESOURCE(kLeaseProduction);

const kvui::DialogResource kWellProduction = {
    W::IDD,
    "Well Production Configurations",
    "MS Sans Serif",
    8,
    230,
    180,
    st::ModalFrame | st::SysMenu,
    {
        {kvui::IDC_STATIC, Kind::GroupBox, "Data", 7, 7, 216, 104, 0},
        {W::IDC_MONTH, Kind::CheckBox, "Monthly Detail", 15, 19, 140, 10, 0},
        {W::IDC_COMPLETION, Kind::CheckBox, "Summation Per Completion", 15, 31, 140, 10, 0},
        {W::IDC_INTERVAL, Kind::CheckBox, "Summation Per Interval", 15, 43, 140, 10, 0},
        {W::IDC_YEAR, Kind::CheckBox, "Summation Per Well (Per Year)", 15, 55, 140, 10, 0},
        {W::IDC_WELL, Kind::CheckBox, "Summation Per Well", 15, 67, 140, 10, 0},
        {W::IDC_REPORT, Kind::CheckBox, "Summation For Report", 15, 79, 140, 10, 0},
        {kvui::IDC_STATIC, Kind::Static, "Oil-Gas Conversion Factor:", 15, 94, 95, 8, 0},
        {W::IDC_FACTOR, Kind::Edit, "", 112, 92, 50, 12, st::AutoHScroll},
        {kvui::IDC_STATIC, Kind::GroupBox, "Filter", 7, 116, 216, 40, 0},
        {W::IDC_DATE_RANGE, Kind::CheckBox, "Period of Production Date", 15, 128, 140, 10, 0},
        {W::IDC_FROM_LABEL, Kind::Static, "From", 15, 142, 20, 8, 0},
        {W::IDC_FROM, Kind::Custom, "", 37, 140, 70, 12, 0},
        {W::IDC_TO_LABEL, Kind::Static, "To", 115, 142, 14, 8, 0},
        {W::IDC_TO, Kind::Custom, "", 131, 140, 70, 12, 0},
        {kvui::IDOK, Kind::Button, "OK", 60, 162, 50, 14, st::Default},
        {kvui::IDCANCEL, Kind::Button, "Cancel", 120, 162, 50, 14, 0},
    },
};
KV_REP_DIALOG_RESOURCE(kWellProduction);

const kvui::DialogResource kVelocity = {
    CKvWvelConfigDlg::IDD,
    "Well Velocity Configuration",
    "MS Sans Serif",
    8,
    220,
    50,
    st::ModalFrame | st::SysMenu,
    {
        {CKvWvelConfigDlg::IDC_ADD_FIRST, Kind::CheckBox,
         "Add 0, 0 for time and depth if first record is not 0, 0", 10, 10, 200, 10, 0},
        {kvui::IDOK, Kind::Button, "OK", 50, 30, 50, 14, st::Default},
        {kvui::IDCANCEL, Kind::Button, "Cancel", 120, 30, 50, 14, 0},
    },
};
KV_REP_DIALOG_RESOURCE(kVelocity);

} // namespace

// ---------------------------------------------------------------------------
// Lease (company) production

CKvLProdCfgDlg::CKvLProdCfgDlg(std::vector<bool>* options, std::vector<QDate>* dates, float* factor,
                               QWidget* parent)
    : CKvRepDialog(IDD, parent)
    , m_pOptions(options)
    , m_pDates(dates)
    , m_pFactor(factor)
{
    PlaceDatePicker(*this, IDC_FROM);
    PlaceDatePicker(*this, IDC_TO);
    OnCommand(IDC_PERIOD, [this] { OnLprodSdateCheck(); });
}

bool CKvLProdCfgDlg::OnInitDialog()
{
    const int ids[] = {IDC_DETAIL, IDC_COMPANY_SUM, IDC_REPORT_SUM, IDC_DEDUCT_ROYALTY, IDC_PARTNERS, IDC_PERIOD};
    for (std::size_t i = 0; i < 6; ++i)
        SetOptionSelect(ids[i], m_pOptions && i < m_pOptions->size() && (*m_pOptions)[i] ? 1 : 0);
    SetFloatSelect(IDC_FACTOR, m_pFactor ? *m_pFactor : 0.0f);
    if (m_pDates && m_pDates->size() >= 2) {
        SetDateTime(IDC_FROM, (*m_pDates)[0]);
        SetDateTime(IDC_TO, (*m_pDates)[1]);
    }
    OnLprodSdateCheck();
    return true;
}

void CKvLProdCfgDlg::OnOK()
{
    // The kind divides by the factor: one that is not above 0 is refused
    // here, and the caller's values stay as they were.
    const float factor = GetFloatSelect(IDC_FACTOR);
    if (!(factor > 0.0f)) {
        kvui::ShowMessage(kFactorNotPositive);
        return;
    }
    if (m_pOptions) {
        m_pOptions->clear();
        for (int id : {IDC_DETAIL, IDC_COMPANY_SUM, IDC_REPORT_SUM, IDC_DEDUCT_ROYALTY, IDC_PARTNERS, IDC_PERIOD})
            m_pOptions->push_back(GetOptionSelect(id));
    }
    if (m_pFactor)
        *m_pFactor = factor;
    if (m_pDates) {
        m_pDates->clear();
        m_pDates->push_back(GetDateTime(IDC_FROM));
        m_pDates->push_back(GetDateTime(IDC_TO));
    }
    EndDialog(kvui::IDOK);
}

void CKvLProdCfgDlg::OnLprodSdateCheck()
{
    ShowPeriod(*this, IsDlgButtonChecked(IDC_PERIOD), {IDC_FROM, IDC_TO, IDC_FROM_LABEL, IDC_TO_LABEL});
}

bool CKvLProdCfgDlg::GetOptionSelect(int id) const
{
    return IsDlgButtonChecked(id);
}

void CKvLProdCfgDlg::SetOptionSelect(int id, int check)
{
    CheckDlgButton(id, check != 0);
}

float CKvLProdCfgDlg::GetFloatSelect(int id) const
{
    return FactorOf(GetDlgItemText(id));
}

void CKvLProdCfgDlg::SetFloatSelect(int id, float value)
{
    SetDlgItemText(id, FactorText(value));
}

QDate CKvLProdCfgDlg::GetDateTime(int id) const
{
    return PickerDate(*this, id);
}

bool CKvLProdCfgDlg::SetDateTime(int id, const QDate& value)
{
    return SetPickerDate(*this, id, value);
}

// ---------------------------------------------------------------------------
// Well production

CKvWprdConfigDlg::CKvWprdConfigDlg(bool month, bool completion, bool interval, bool year, bool well, bool report,
                                   bool dateRange, float factor, QDate minDate, QDate maxDate, QWidget* parent)
    : CKvRepDialog(IDD, parent)
    , m_bMonth(month)
    , m_bCompletion(completion)
    , m_bInterval(interval)
    , m_bYear(year)
    , m_bWell(well)
    , m_bReport(report)
    , m_bDateRange(dateRange)
    , m_fFactor(factor)
    , m_dtMinDate(minDate)
    , m_dtMaxDate(maxDate)
{
    PlaceDatePicker(*this, IDC_FROM);
    PlaceDatePicker(*this, IDC_TO);
    OnCommand(IDC_DATE_RANGE, [this] { OnCheckWprdPpdate(); });
}

bool CKvWprdConfigDlg::OnInitDialog()
{
    CheckDlgButton(IDC_MONTH, m_bMonth);
    CheckDlgButton(IDC_COMPLETION, m_bCompletion);
    CheckDlgButton(IDC_INTERVAL, m_bInterval);
    CheckDlgButton(IDC_YEAR, m_bYear);
    CheckDlgButton(IDC_WELL, m_bWell);
    CheckDlgButton(IDC_REPORT, m_bReport);
    CheckDlgButton(IDC_DATE_RANGE, m_bDateRange);
    SetDlgItemText(IDC_FACTOR, FactorText(m_fFactor));
    SetPickerDate(*this, IDC_FROM, m_dtMinDate);
    SetPickerDate(*this, IDC_TO, m_dtMaxDate);
    OnCheckWprdPpdate();
    return true;
}

void CKvWprdConfigDlg::OnOK()
{
    const int rows[] = {IDC_MONTH, IDC_COMPLETION, IDC_INTERVAL, IDC_REPORT, IDC_WELL, IDC_YEAR};
    int selected = 0;
    for (int id : rows)
        selected += IsDlgButtonChecked(id) ? 1 : 0;
    const float factor = FactorOf(GetDlgItemText(IDC_FACTOR));
    if (!(factor > 0.0f)) {
        kvui::ShowMessage(kFactorNotPositive);
        return;
    }
    if (selected == 0) {
        kvui::ShowMessage("Please select at least one setting!!!");
        return;
    }
    // The members change only with an accepted choice.
    m_bMonth = IsDlgButtonChecked(IDC_MONTH);
    m_bCompletion = IsDlgButtonChecked(IDC_COMPLETION);
    m_bInterval = IsDlgButtonChecked(IDC_INTERVAL);
    m_bYear = IsDlgButtonChecked(IDC_YEAR);
    m_bWell = IsDlgButtonChecked(IDC_WELL);
    m_bReport = IsDlgButtonChecked(IDC_REPORT);
    m_bDateRange = IsDlgButtonChecked(IDC_DATE_RANGE);
    m_fFactor = factor;
    m_dtMinDate = PickerDate(*this, IDC_FROM);
    m_dtMaxDate = PickerDate(*this, IDC_TO);
    EndDialog(kvui::IDOK);
}

void CKvWprdConfigDlg::OnCheckWprdPpdate()
{
    ShowPeriod(*this, IsDlgButtonChecked(IDC_DATE_RANGE), {IDC_FROM, IDC_TO, IDC_FROM_LABEL, IDC_TO_LABEL});
}

// ---------------------------------------------------------------------------
// Well velocity

CKvWvelConfigDlg::CKvWvelConfigDlg(bool addFirst, QWidget* parent)
    : CKvRepDialog(IDD, parent)
    , m_bAddFirst(addFirst)
{
}

bool CKvWvelConfigDlg::OnInitDialog()
{
    CheckDlgButton(IDC_ADD_FIRST, m_bAddFirst);
    return true;
}

void CKvWvelConfigDlg::OnOK()
{
    m_bAddFirst = IsDlgButtonChecked(IDC_ADD_FIRST);
    EndDialog(kvui::IDOK);
}
