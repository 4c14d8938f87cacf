// The plan and prospect selection dialogs.
#include "KvGuiPlansSelectDialog.h"
#include "KvGuiPrspSelectDialog.h"

#include "KvGuiSelectABETableSuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectNotNullComboSuperCtrl_p.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "KvGuiSelectCriteria_p.h"
#include "KvGuiSelect_p.h"

using namespace kvselect;

namespace {

using Pl = CKvGuiPlansSelectDialog;
using Pr = CKvGuiPrspSelectDialog;

// The plan criteria; table 0 is the plan header table.
const std::vector<CriterionRow>& PlanCriteria()
{
    static const std::vector<CriterionRow> table = {
        CustomCriterion(AreaBlockRow(Pl::IDC_ABE_LABEL, "Area/Block", Pl::IDC_AREA, Pl::IDC_BLOCK, Pl::IDC_ABE_LIST,
                                     Pl::IDC_ABE_SELECT, Pl::IDC_ABE_REJECT),
                        "AREA_NAME"),
        CustomCriterion(ComboCriterion(Pl::IDC_LEASE_LABEL, "Lease Number", Pl::IDC_LEASE, Pl::IDC_LEASE_LIST,
                                       Pl::IDC_LEASE_SELECT, Pl::IDC_LEASE_REJECT, "", "")
                            .row,
                        "LEASE"),
        ComboCriterion(Pl::IDC_OPCODE_LABEL, "Operator Code", Pl::IDC_OPCODE, Pl::IDC_OPCODE_LIST,
                       Pl::IDC_OPCODE_SELECT, Pl::IDC_OPCODE_REJECT, "OPERATOR_CODE", "to_char(OPERATOR_CODE)"),
        CustomCriterion(ComboCriterion(Pl::IDC_OPERATOR_LABEL, "Operator Name", Pl::IDC_OPERATOR, Pl::IDC_OPERATOR_LIST,
                                       Pl::IDC_OPERATOR_SELECT, Pl::IDC_OPERATOR_REJECT, "", "")
                            .row,
                        "OPERATOR"),
        ComboCriterion(Pl::IDC_CODE_LABEL, "Plan Control Code", Pl::IDC_CODE, Pl::IDC_CODE_LIST, Pl::IDC_CODE_SELECT,
                       Pl::IDC_CODE_REJECT, "PLAN_CONTROL_CODE", "PLAN_CONTROL_CODE"),
        ComboCriterion(Pl::IDC_NUMBER_LABEL, "Plan Control Number", Pl::IDC_NUMBER, Pl::IDC_NUMBER_LIST,
                       Pl::IDC_NUMBER_SELECT, Pl::IDC_NUMBER_REJECT, "PLAN_CONTROL_NUMBER",
                       "to_char(PLAN_CONTROL_NUMBER)"),
        ComboCriterion(Pl::IDC_TYPE_LABEL, "Plan Type", Pl::IDC_TYPE, Pl::IDC_TYPE_LIST, Pl::IDC_TYPE_SELECT,
                       Pl::IDC_TYPE_REJECT, "PLAN_TYPE_CODE", "PLAN_TYPE_CODE"),
        DateCriterion(Pl::IDC_RECEIVED_LABEL, "Received Date", Pl::IDC_RECEIVED_FROM, Pl::IDC_RECEIVED_TO,
                      Pl::IDC_RECEIVED_SELECT, Pl::IDC_RECEIVED_REJECT, "RECEIVED_DATE", "RECEIVED_DATE", 0,
                      CtrlKind::RecentDate),
    };
    return table;
}

// The prospect criteria; table 0 is the header, 1 the blocks table.
enum { kHeader = 0, kBlocks = 1 };
const std::vector<CriterionRow>& ProspectCriteria()
{
    static const std::vector<CriterionRow> table = {
        CustomCriterion(AreaBlockRow(Pr::IDC_ABE_LABEL, "Area/Block", Pr::IDC_AREA, Pr::IDC_BLOCK, Pr::IDC_ABE_LIST,
                                     Pr::IDC_ABE_SELECT, Pr::IDC_ABE_REJECT),
                        "AREA_NAME"),
        ComboCriterion(Pr::IDC_NAME_LABEL, "Prospect Name", Pr::IDC_NAME, Pr::IDC_NAME_LIST, Pr::IDC_NAME_SELECT,
                       Pr::IDC_NAME_REJECT, "NAME", "PROSPECT_NAME", kHeader),
        ComboCriterion(Pr::IDC_LEASE_LABEL, "Lease Number", Pr::IDC_LEASE, Pr::IDC_LEASE_LIST, Pr::IDC_LEASE_SELECT,
                       Pr::IDC_LEASE_REJECT, "LEASE", "LEASE_NUMBER", kBlocks, CtrlKind::Lease),
        NumCriterion(Pr::IDC_DEPTH_LABEL, "Water Depth", Pr::IDC_DEPTH_MIN, Pr::IDC_DEPTH_MIN_SPIN, Pr::IDC_DEPTH_MAX,
                     Pr::IDC_DEPTH_MAX_SPIN, Pr::IDC_DEPTH_SELECT, Pr::IDC_DEPTH_REJECT, "FIELD_WDEPTH",
                     "WATER_DEPTH", 0, 10000, 100, kBlocks),
        CustomCriterion(ComboCriterion(Pr::IDC_OPERATOR_LABEL, "Operator Name", Pr::IDC_OPERATOR, Pr::IDC_OPERATOR_LIST,
                                       Pr::IDC_OPERATOR_SELECT, Pr::IDC_OPERATOR_REJECT, "", "")
                            .row,
                        "OPERATOR"),
        ComboCriterion(Pr::IDC_FIELD_LABEL, "Field Name", Pr::IDC_FIELD, Pr::IDC_FIELD_LIST, Pr::IDC_FIELD_SELECT,
                       Pr::IDC_FIELD_REJECT, "FIELD_NAME", "FIELD_NAME", kBlocks),
        DateCriterion(Pr::IDC_DISC_LABEL, "Discovery Date", Pr::IDC_DISC_FROM, Pr::IDC_DISC_TO, Pr::IDC_DISC_SELECT,
                      Pr::IDC_DISC_REJECT, "DISCOVERY_DATE", "DISCOVERY_DATE", kHeader),
        ComboCriterion(Pr::IDC_STATUS_LABEL, "Status", Pr::IDC_STATUS, Pr::IDC_STATUS_LIST, Pr::IDC_STATUS_SELECT,
                       Pr::IDC_STATUS_REJECT, "STATUS", "STATUS", kHeader),
    };
    return table;
}

const char* const kPlanTitle = "Detail Selection - Exploration and Development Plans";
const char* const kPlanText = "Plans Selection Dialog";
const char* const kProspectTitle = "Detail Selection - Prospects";
const char* const kProspectText = "Prospect Selection Dialog";

} // namespace

// ---------------------------------------------------------------------------
// Plans

const kvui::DialogResource& CKvGuiPlansSelectDialog::Resource()
{
    static const kvui::DialogResource r = SelectTemplate(IDD, kPlanText, TemplateRows(PlanCriteria(), IDC_DATE_FORMAT));
    return r;
}

CKvGuiPlansSelectDialog::CKvGuiPlansSelectDialog(CKvSettings* settings, std::string prefix, QWidget* parent,
                                                 bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_PLANS_HDR, false)
{
    m_strHeaderTable = DatasetTable(m_strOwner, m_strDataset, "_PLANS_HDR");
    m_strMainTable = m_strHeaderTable;
    m_strMainColumn = "(PLAN_CONTROL_CODE || PLAN_CONTROL_NUMBER)";
    m_strWinTitle = kPlanTitle;
    setWindowTitle(kPlanText);
}

CKvGuiPlansSelectDialog::~CKvGuiPlansSelectDialog() = default;

bool CKvGuiPlansSelectDialog::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kPlanText);
    const std::string& d = m_strDataset;
    const std::string& o = m_strOwner;
    for (const CriterionRow& c : PlanCriteria()) {
        const SelectRow& r = c.row;
        const std::string key = c.key;
        CKvGuiSelectSuperCtrl* ctrl = nullptr;
        if (key == "AREA_NAME")
            ctrl = new CKvGuiSelectABETableSuperCtrl(this, r.label, r.value, r.second, r.listButton, r.selectRadio,
                                                     r.rejectRadio, d, key, o, d + "_PLANS_SITES", "SURF_AREA_CODE",
                                                     "SURF_BLOCK||SURF_BLOCK_EXT", "BOTT_AREA_CODE",
                                                     "BOTT_BLOCK||BOTT_BLOCK_EXT", false);
        else if (key == "LEASE")
            ctrl = new CKvGuiSelectNotNullComboSuperCtrl(this, r.label, r.value, r.listButton, r.selectRadio,
                                                         r.rejectRadio, " SURF_LEASE_NUMBER ", " BOTT_LEASE_NUMBER ",
                                                         DatasetTable(o, d, "_PLANS_BLOCKS"), key);
        else if (key == "OPERATOR")
            ctrl = new CKvGuiSelectOperatorComboSuperCtrl(
                this, r.label, r.value, r.listButton, r.selectRadio, r.rejectRadio, "OPERATOR", "CODE",
                DatasetTable(o, d, "_OPERATORS"), " (select operator_code from " + m_strHeaderTable + ") ", key);
        else if (key == "RECEIVED_DATE")
            m_pReceivedDate = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(
                ctrl = MakeCriterionCtrl(this, c, DatasetTable(o, d, "_WELL_APD"), IDC_DATE_FORMAT));
        else
            ctrl = MakeCriterionCtrl(this, c, m_strHeaderTable);
        AddSuperCtrl(ctrl);
    }
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] {
        if (m_pReceivedDate)
            m_pReceivedDate->ApplyDateFormat();
    });
    Initialize();
    return true;
}

void CKvGuiPlansSelectDialog::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strHeaderTable = DatasetTable(m_strOwner, m_strDataset, "_PLANS_HDR");
    m_strMainTable = m_strHeaderTable;
}

// ---------------------------------------------------------------------------
// Prospects

const kvui::DialogResource& CKvGuiPrspSelectDialog::Resource()
{
    static const kvui::DialogResource r =
        SelectTemplate(IDD, kProspectText, TemplateRows(ProspectCriteria(), IDC_DATE_FORMAT));
    return r;
}

CKvGuiPrspSelectDialog::CKvGuiPrspSelectDialog(CKvSettings* settings, std::string prefix, QWidget* parent,
                                               bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_PROSPECT_HDR, false)
{
    SetTables();
    m_strMainColumn = "ROWIDTOCHAR(PRSP.ROWID)";
    m_strWinTitle = kProspectTitle;
    setWindowTitle(kProspectText);
}

CKvGuiPrspSelectDialog::~CKvGuiPrspSelectDialog() = default;

void CKvGuiPrspSelectDialog::SetTables()
{
    const std::string header = DatasetTable(m_strOwner, m_strDataset, "_PROSPECT_HDR");
    const std::string blocks = DatasetTable(m_strOwner, m_strDataset, "_PROSPECT_BLOCKS");
    m_strHeaderTable = header.empty() ? header : header + " PRSP";
    m_strBlocksTable = blocks.empty() ? blocks : blocks + " PBLK";
    m_strMainTable = m_strHeaderTable + ", " + m_strBlocksTable;
}

bool CKvGuiPrspSelectDialog::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kProspectText);
    const std::string& d = m_strDataset;
    const std::string& o = m_strOwner;
    for (const CriterionRow& c : ProspectCriteria()) {
        const SelectRow& r = c.row;
        const std::string key = c.key;
        CKvGuiSelectSuperCtrl* ctrl = nullptr;
        if (key == "AREA_NAME") {
            ctrl = new CKvGuiSelectABETableSuperCtrl(this, r.label, r.value, r.second, r.listButton, r.selectRadio,
                                                     r.rejectRadio, d, key, o, d + "_PROSPECT_BLOCKS", "AREACODE",
                                                     "BLOCK_NUMBER||BLOCK_EXT", "", "", true);
        } else if (key == "OPERATOR") {
            // the operators of GULF_MEXICO, whatever the dialog's data set
            const std::string gulf = DatasetTable(o, "GULF_MEXICO", "");
            ctrl = new CKvGuiSelectOperatorCodeCtrl(this, r.label, r.value, r.listButton, r.selectRadio,
                                                    r.rejectRadio, "OPERATOR_CODE",
                                                    gulf.empty() ? gulf : gulf + "_OPERATORS", gulf, key);
        } else {
            ctrl = MakeCriterionCtrl(this, c, c.table == kBlocks ? m_strBlocksTable : m_strHeaderTable,
                                     IDC_DATE_FORMAT);
            if (c.kind == CtrlKind::Date)
                m_pDiscoveryDate = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(ctrl);
        }
        AddSuperCtrl(ctrl);
    }
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] {
        if (m_pDiscoveryDate)
            m_pDiscoveryDate->ApplyDateFormat();
    });
    Initialize();
    return true;
}

void CKvGuiPrspSelectDialog::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    SetTables();
}
