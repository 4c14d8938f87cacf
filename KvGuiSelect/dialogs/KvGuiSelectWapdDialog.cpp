// The APD selection dialog.
#include "KvGuiSelectWapdDialog.h"

#include "KvGuiSelectABETableSuperCtrl.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectNotNullComboSuperCtrl_p.h"
#include "KvGuiSelectNumSuperCtrl.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "KvGuiSelectCriteria_p.h"
#include "KvGuiSelect_p.h"

namespace {

const char* const kTitle = "Detail Selection - Application for Permit to Drill";

} // namespace

const kvui::DialogResource& CKvGuiSelectWapdDialog::Resource()
{
    using kvselect::ComboRow;
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD, "APD Selects",
        {kvselect::AreaBlockRow(IDC_ABE_LABEL, "Area/Block", IDC_AREA, IDC_BLOCK, IDC_ABE_LIST, IDC_ABE_SELECT,
                                IDC_ABE_REJECT),
         ComboRow(IDC_LEASE_LABEL, "Lease Number", IDC_LEASE, IDC_LEASE_LIST, IDC_LEASE_SELECT, IDC_LEASE_REJECT),
         ComboRow(IDC_API_LABEL, "API Number", IDC_API, IDC_API_LIST, IDC_API_SELECT, IDC_API_REJECT),
         ComboRow(IDC_COMPANY_LABEL, "Company Name", IDC_COMPANY, IDC_COMPANY_LIST, IDC_COMPANY_SELECT,
                  IDC_COMPANY_REJECT),
         ComboRow(IDC_NAME_LABEL, "Well Number", IDC_NAME, IDC_NAME_LIST, IDC_NAME_SELECT, IDC_NAME_REJECT),
         kvselect::RangeRow(IDC_WD_LABEL, "Water Depth", IDC_WD_MIN, IDC_WD_MIN_SPIN, IDC_WD_MAX, IDC_WD_MAX_SPIN,
                            IDC_WD_SELECT, IDC_WD_REJECT),
         kvselect::DateRow(IDC_RECEIVED_LABEL, "APD Received", IDC_RECEIVED_FROM, IDC_RECEIVED_TO,
                           IDC_RECEIVED_SELECT, IDC_RECEIVED_REJECT),
         kvselect::DateFormatRow(IDC_DATE_FORMAT)});
    return r;
}

CKvGuiSelectWapdDialog::CKvGuiSelectWapdDialog(CKvSettings* settings, std::string prefix, QWidget* parent,
                                               bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_WELL_APD, false)
{
    m_strApdTable = kvselect::DatasetTable(m_strOwner, m_strDataset, "_WELL_APD");
    m_strMainTable = m_strApdTable;
    m_strMainColumn = "ROWIDTOCHAR(ROWID)";
    m_strWinTitle = kTitle;
    setWindowTitle(kTitle);
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] { kvselect::ApplyDateFormats(*this); });
}

CKvGuiSelectWapdDialog::~CKvGuiSelectWapdDialog() = default;

void CKvGuiSelectWapdDialog::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strApdTable = kvselect::DatasetTable(m_strOwner, m_strDataset, "_WELL_APD");
    m_strMainTable = m_strApdTable;
}

bool CKvGuiSelectWapdDialog::OnInitDialog()
{
    setWindowTitle(kTitle);
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kTitle);
    const std::string& a = m_strApdTable;
    const std::string od = kvselect::QualifiedDataset(m_strOwner, m_strDataset);
    AddSuperCtrl(new CKvGuiSelectABETableSuperCtrl(this, IDC_ABE_LABEL, IDC_AREA, IDC_BLOCK, IDC_ABE_LIST,
                                                   IDC_ABE_SELECT, IDC_ABE_REJECT, m_strDataset, "AREA_NAME",
                                                   m_strOwner, m_strDataset + "_WELL_APD", "SURF_AREA",
                                                   "SURF_BLOCK||SURF_BEXT", "BOTT_AREA", "BOTT_BLOCK||BOTT_BEXT",
                                                   false));
    AddSuperCtrl(new CKvGuiSelectNotNullComboSuperCtrl(this, IDC_LEASE_LABEL, IDC_LEASE, IDC_LEASE_LIST,
                                                       IDC_LEASE_SELECT, IDC_LEASE_REJECT, "SURF_LEASE",
                                                       "BOTT_LEASE", a, "LEASE"));
    AddSuperCtrl(new CKvGuiSelectComboSuperCtrl(this, IDC_API_LABEL, IDC_API, IDC_API_LIST, IDC_API_SELECT,
                                                IDC_API_REJECT, "WELL_ID", a, "WELL_ID"));
    AddSuperCtrl(new CKvGuiSelectOperatorComboSuperCtrl(
        this, IDC_COMPANY_LABEL, IDC_COMPANY, IDC_COMPANY_LIST, IDC_COMPANY_SELECT, IDC_COMPANY_REJECT, "OPERATOR",
        "CODE", kvselect::TableOf(od, "_OPERATORS"),
        od.empty() ? std::string() : " (select company_code from " + od + "_WELL_APD) ", "COMPANY_NAME"));
    AddSuperCtrl(new CKvGuiSelectComboSuperCtrl(this, IDC_NAME_LABEL, IDC_NAME, IDC_NAME_LIST, IDC_NAME_SELECT,
                                                IDC_NAME_REJECT, "WELL_NAME", a, "WELL_NAME"));
    AddSuperCtrl(new CKvGuiSelectNumSuperCtrl(this, IDC_WD_LABEL, IDC_WD_MIN, IDC_WD_MIN_SPIN, IDC_WD_MAX,
                                              IDC_WD_MAX_SPIN, IDC_WD_SELECT, IDC_WD_REJECT, 0, 10000, 100,
                                              "WATER_DEPTH", a, "WATER_DEPTH"));
    AddSuperCtrl(new CKvGuiSelectRecentDateSuperCtrl(this, IDC_RECEIVED_LABEL, IDC_RECEIVED_FROM, IDC_RECEIVED_TO,
                                                     IDC_RECEIVED_SELECT, IDC_RECEIVED_REJECT, "APD_RECEIVED_DATE",
                                                     a, "APD_RECEIVED_DATE", IDC_DATE_FORMAT, "", false));
    Initialize();
    return true;
}
