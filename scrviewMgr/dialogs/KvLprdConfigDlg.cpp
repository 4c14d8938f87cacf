// The lease gross production report's option dialog.
#include "KvLprdConfigDlg.h"

#include "KvRepDialog_p.h"
#include "KvRepPickers_p.h"

#include "kvmessagebox.h"

namespace {

using D = CKvLprdConfigDlg;
using kvui::Kind;
namespace st = kvui::st;

const kvui::DialogResource kLprdCfg = {
    D::IDD,
    "Lease Production Configurations",
    "MS Sans Serif",
    8,
    230,
    168,
    st::ModalFrame | st::SysMenu,
    {
        {kvui::IDC_STATIC, Kind::GroupBox, "Data", 7, 7, 216, 80, 0},
        {D::IDC_MONTH, Kind::CheckBox, "Monthly Detail", 15, 19, 140, 10, 0},
        {D::IDC_LEASE, Kind::CheckBox, "Summation Per Lease", 15, 31, 140, 10, 0},
        {D::IDC_YEAR, Kind::CheckBox, "Summation Per Year (Per Lease)", 15, 43, 140, 10, 0},
        {D::IDC_REPORT, Kind::CheckBox, "Summation For Report", 15, 55, 140, 10, 0},
        {kvui::IDC_STATIC, Kind::Static, "Oil-Gas Conversion Factor:", 15, 70, 95, 8, 0},
        {D::IDC_FACTOR, Kind::Edit, "", 112, 68, 50, 12, st::AutoHScroll},
        {kvui::IDC_STATIC, Kind::GroupBox, "Filter", 7, 92, 216, 48, 0},
        {D::IDC_DATE_RANGE, Kind::CheckBox, "Period of Production Date", 15, 104, 140, 10, 0},
        {D::IDC_FROM_LABEL, Kind::Static, "From", 15, 122, 20, 8, 0},
        {D::IDC_FROM, Kind::Custom, "", 37, 120, 70, 12, 0},
        {D::IDC_TO_LABEL, Kind::Static, "To", 115, 122, 14, 8, 0},
        {D::IDC_TO, Kind::Custom, "", 131, 120, 70, 12, 0},
        {kvui::IDOK, Kind::Button, "OK", 60, 148, 50, 14, st::Default},
        {kvui::IDCANCEL, Kind::Button, "Cancel", 120, 148, 50, 14, 0},
    },
};
KV_REP_DIALOG_RESOURCE(kLprdCfg);

} // namespace

CKvLprdConfigDlg::CKvLprdConfigDlg(bool month, bool lease, bool year, bool report, bool dateRange, float factor,
                                   QDate minDate, QDate maxDate, QWidget* parent)
    : CKvRepDialog(IDD, parent)
    , m_bMonth(month)
    , m_bLease(lease)
    , m_bYear(year)
    , m_bReport(report)
    , m_bDateRange(dateRange)
    , m_fFactor(factor)
    , m_dtMinDate(minDate)
    , m_dtMaxDate(maxDate)
{
    kvrep::PlaceDatePicker(*this, IDC_FROM);
    kvrep::PlaceDatePicker(*this, IDC_TO);
    OnCommand(IDC_DATE_RANGE, [this] { OnPeriodCheck(); });
}

bool CKvLprdConfigDlg::OnInitDialog()
{
    CheckDlgButton(IDC_MONTH, m_bMonth);
    CheckDlgButton(IDC_LEASE, m_bLease);
    CheckDlgButton(IDC_YEAR, m_bYear);
    CheckDlgButton(IDC_REPORT, m_bReport);
    CheckDlgButton(IDC_DATE_RANGE, m_bDateRange);
    SetDlgItemText(IDC_FACTOR, kvrep::FactorText(m_fFactor));
    kvrep::SetPickerDate(*this, IDC_FROM, m_dtMinDate);
    kvrep::SetPickerDate(*this, IDC_TO, m_dtMaxDate);
    OnPeriodCheck();
    return true;
}

void CKvLprdConfigDlg::OnOK()
{
    m_bMonth = IsDlgButtonChecked(IDC_MONTH);
    m_bLease = IsDlgButtonChecked(IDC_LEASE);
    m_bYear = IsDlgButtonChecked(IDC_YEAR);
    m_bReport = IsDlgButtonChecked(IDC_REPORT);
    m_bDateRange = IsDlgButtonChecked(IDC_DATE_RANGE);
    m_fFactor = kvrep::FactorOf(GetDlgItemText(IDC_FACTOR));
    if (!(m_fFactor > 0.0f)) {
        kvui::ShowMessage(kvrep::kFactorNotPositive);
        return;
    }
    m_dtMinDate = kvrep::PickerDate(*this, IDC_FROM);
    m_dtMaxDate = kvrep::PickerDate(*this, IDC_TO);
    if (!m_bMonth && !m_bLease && !m_bYear && !m_bReport) {
        kvui::ShowMessage("Please select at least one setting!!!");
        return;
    }
    EndDialog(kvui::IDOK);
}

void CKvLprdConfigDlg::OnPeriodCheck()
{
    kvrep::ShowPeriod(*this, IsDlgButtonChecked(IDC_DATE_RANGE), {IDC_FROM, IDC_TO, IDC_FROM_LABEL, IDC_TO_LABEL});
}
