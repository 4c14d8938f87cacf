// The child dialogs of the lease selection dialog: more selects and lease
// production.
#include "KvGuiLeaseChildDlgs_p.h"

#include "KvConvFactor.h"
#include "KvDbDatasetSet.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectCriteria_p.h"
#include "KvGuiSelect_p.h"
#include "KvSettings.h"
#include "kvmessagebox.h"

#include <QLineEdit>

using namespace kvselect;

namespace {

const char* const kGulf = "GULF_MEXICO";
const char* const kMoreText = "Lease Selection Dialog";
const char* const kProdText = "Lease Production Dialog";

// The user set's data set, else the lease dialogs' GULF_MEXICO.
std::string LeaseDataset(const std::string& dataset)
{
    return dataset.empty() ? std::string(kGulf) : dataset;
}

using M = CKvGuiLeaseMoreSelectsDlg;
const std::vector<CriterionRow>& MoreCriteria()
{
    static const std::vector<CriterionRow> table = {
        ComboCriterion(M::IDC_MINERAL_LABEL, "Mineral Coverage", M::IDC_MINERAL, M::IDC_MINERAL_LIST,
                       M::IDC_MINERAL_SELECT, M::IDC_MINERAL_REJECT, "MINERAL_COVERAGE", "MINER"),
        ComboCriterion(M::IDC_ORDER4_LABEL, "Order 4 Coverage", M::IDC_ORDER4, M::IDC_ORDER4_LIST,
                       M::IDC_ORDER4_SELECT, M::IDC_ORDER4_REJECT, "ORDER_4", "ORD4"),
        NumCriterion(M::IDC_BONA_LABEL, "Bonus Per Acre", M::IDC_BONA_MIN, M::IDC_BONA_MIN_SPIN, M::IDC_BONA_MAX,
                     M::IDC_BONA_MAX_SPIN, M::IDC_BONA_SELECT, M::IDC_BONA_REJECT, "BONUS_PER_ACRE", "BONA", 0,
                     1000000000, 100),
        DateCriterion(M::IDC_STATDATE_LABEL, "Status Date", M::IDC_STATDATE_FROM, M::IDC_STATDATE_TO,
                      M::IDC_STATDATE_SELECT, M::IDC_STATDATE_REJECT, "STATUS_DATE", "STATDAT"),
        DateCriterion(M::IDC_REVDATE_LABEL, "Revision Date", M::IDC_REVDATE_FROM, M::IDC_REVDATE_TO,
                      M::IDC_REVDATE_SELECT, M::IDC_REVDATE_REJECT, "REVISION_DATE", "REVDATE"),
        NumCriterion(M::IDC_BON_LABEL, "Bonus Paid", M::IDC_BON_MIN, M::IDC_BON_MIN_SPIN, M::IDC_BON_MAX,
                     M::IDC_BON_MAX_SPIN, M::IDC_BON_SELECT, M::IDC_BON_REJECT, "BONUS_PAID", "BON", 0, 1000000000,
                     100),
    };
    return table;
}

using P = CKvGuiLeaseProdSelectsDlg;
CriterionRow Production(int label, const char* text, int min, int minSpin, int max, int maxSpin, int select,
                        int reject, const char* key, const char* column, double step)
{
    return NumCriterion(label, text, min, minSpin, max, maxSpin, select, reject, key, column, 0, 10000000000.0,
                        step);
}

const std::vector<CriterionRow>& ProdCriteria()
{
    static const std::vector<CriterionRow> table = {
        Production(P::IDC_GAS_LABEL, "Gas Production", P::IDC_GAS_MIN, P::IDC_GAS_MIN_SPIN, P::IDC_GAS_MAX,
                   P::IDC_GAS_MAX_SPIN, P::IDC_GAS_SELECT, P::IDC_GAS_REJECT, "GAS_PROD", "GWG_PROD", 5000),
        Production(P::IDC_OIL_LABEL, "Oil Production", P::IDC_OIL_MIN, P::IDC_OIL_MIN_SPIN, P::IDC_OIL_MAX,
                   P::IDC_OIL_MAX_SPIN, P::IDC_OIL_SELECT, P::IDC_OIL_REJECT, "OIL_PROD", "OIL_PROD", 5000),
        Production(P::IDC_CASING_LABEL, "Casinghead Prod.", P::IDC_CASING_MIN, P::IDC_CASING_MIN_SPIN,
                   P::IDC_CASING_MAX, P::IDC_CASING_MAX_SPIN, P::IDC_CASING_SELECT, P::IDC_CASING_REJECT,
                   "CASINGHEAD_PROD", "OWG_PROD", 5000),
        Production(P::IDC_WATER_LABEL, "Water Production", P::IDC_WATER_MIN, P::IDC_WATER_MIN_SPIN,
                   P::IDC_WATER_MAX, P::IDC_WATER_MAX_SPIN, P::IDC_WATER_SELECT, P::IDC_WATER_REJECT, "WATER_PROD",
                   "WTR_PROD", 1000),
        Production(P::IDC_CONDN_LABEL, "Condensate Prod", P::IDC_CONDN_MIN, P::IDC_CONDN_MIN_SPIN,
                   P::IDC_CONDN_MAX, P::IDC_CONDN_MAX_SPIN, P::IDC_CONDN_SELECT, P::IDC_CONDN_REJECT,
                   "CONDENSATE_PROD", "CONDN_PROD", 5000),
        Production(P::IDC_BOE_LABEL, "BOE", P::IDC_BOE_MIN, P::IDC_BOE_MIN_SPIN, P::IDC_BOE_MAX, P::IDC_BOE_MAX_SPIN,
                   P::IDC_BOE_SELECT, P::IDC_BOE_REJECT, "BOE", "OIL_PROD+CONDN_PROD+(GWG_PROD+OWG_PROD)/CONV_FACTOR",
                   5000),
        Production(P::IDC_GE_LABEL, "Gas Equivalent", P::IDC_GE_MIN, P::IDC_GE_MIN_SPIN, P::IDC_GE_MAX,
                   P::IDC_GE_MAX_SPIN, P::IDC_GE_SELECT, P::IDC_GE_REJECT, "GE",
                   "(OIL_PROD+CONDN_PROD)*CONV_FACTOR+GWG_PROD+OWG_PROD", 5000),
        DateCriterion(P::IDC_PRODDATE_LABEL, "Production Date", P::IDC_PRODDATE_FROM, P::IDC_PRODDATE_TO,
                      P::IDC_PRODDATE_SELECT, P::IDC_PRODDATE_REJECT, "PROD_DATE", "PRODDATE"),
    };
    return table;
}

} // namespace

// ---------------------------------------------------------------------------
// More selects

const kvui::DialogResource& CKvGuiLeaseMoreSelectsDlg::Resource()
{
    static const kvui::DialogResource r =
        WithText(SelectTemplate(IDD, kMoreText, TemplateRows(MoreCriteria())), CKvGuiSelectDlg::IDC_TITLE,
                 "Lease Selects");
    return r;
}

// The lease tables are looked up in the lease family, not in the wells
// family (3), whose owner may differ.
CKvGuiLeaseMoreSelectsDlg::CKvGuiLeaseMoreSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                                     bool standAlone, bool child)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_LEH, child)
{
    setWindowTitle(kMoreText);
}

CKvGuiLeaseMoreSelectsDlg::~CKvGuiLeaseMoreSelectsDlg() = default;

bool CKvGuiLeaseMoreSelectsDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kMoreText);
    // the parent's data set, GULF_MEXICO without one, rather than a lease
    // table of no data set
    const std::string dataset = LeaseDataset(m_strDataset);
    m_strOwner = CKvDbDatasetSet::GetDSOwner(DSI_LEH, dataset);
    m_strLeaseTable = DatasetTable(m_strOwner, dataset, "_LEH");
    for (const CriterionRow& c : MoreCriteria()) {
        CKvGuiSelectSuperCtrl* ctrl = MakeCriterionCtrl(this, c, m_strLeaseTable, 0, m_strDateFormat);
        if (c.row.value == IDC_STATDATE_FROM)
            m_pStatusDate = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(ctrl);
        else if (c.row.value == IDC_REVDATE_FROM)
            m_pRevisionDate = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(ctrl);
        AddSuperCtrl(ctrl);
    }
    Initialize();
    for (CKvGuiSelectDateSuperCtrl* date : {m_pStatusDate, m_pRevisionDate})
        if (date)
            date->ApplyDateFormat();
    return true;
}

// ---------------------------------------------------------------------------
// Lease production

const kvui::DialogResource& CKvGuiLeaseProdSelectsDlg::Resource()
{
    using kvui::Control;
    using kvui::Kind;
    namespace st = kvui::st;
    static const kvui::DialogResource r = WithText(
        SelectTemplate(IDD, kProdText, TemplateRows(ProdCriteria()),
                       {Control{kvui::IDC_STATIC, Kind::Static, "Production Term", 7, 4, 96, 8, 0},
                        Control{IDC_MONTH, Kind::RadioButton, "Month", 107, 3, 38, 10, st::Group},
                        Control{IDC_YEAR, Kind::RadioButton, "Year", 147, 3, 38, 10, 0},
                        Control{IDC_TOTAL, Kind::RadioButton, "Total", 187, 3, 38, 10, 0},
                        Control{IDC_EXCLUDE, Kind::CheckBox, "Exclude records that do not have any production", 7,
                                19, 240, 10, 0},
                        Control{kvui::IDC_STATIC, Kind::Static, "Conversion Factor", 7, 35, 96, 8, 0},
                        Control{IDC_CONV_FACTOR, Kind::Edit, "", 107, 33, 50, 12, st::AutoHScroll | st::Right}}),
        CKvGuiSelectDlg::IDC_TITLE, "Lease Production Selects");
    return r;
}

CKvGuiLeaseProdSelectsDlg::CKvGuiLeaseProdSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                                     bool standAlone, bool child)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_WELL_HDR, child)
{
    setWindowTitle(kProdText);
}

CKvGuiLeaseProdSelectsDlg::~CKvGuiLeaseProdSelectsDlg() = default;

bool CKvGuiLeaseProdSelectsDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kProdText);
    const std::string dataset = LeaseDataset(m_strDataset);
    m_strOwner = CKvDbDatasetSet::GetDSOwner(DSI_LEH, dataset);
    m_strDataset = DatasetTable(m_strOwner, dataset, "");
    m_strProductionTable = m_strDataset.empty() ? std::string() : m_strDataset + "_LPRO";
    for (const CriterionRow& c : ProdCriteria()) {
        CKvGuiSelectSuperCtrl* ctrl = MakeCriterionCtrl(this, c, m_strProductionTable, 0, m_strDateFormat);
        if (c.kind == CtrlKind::Date)
            m_pProdDate = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(ctrl);
        AddSuperCtrl(ctrl);
    }
    CKvSettings* s = GetSettingsPtr();
    const std::string p = m_strPrefix + "\\";
    std::string term;
    const bool hasTerm = s && s->GetString(p + "PRODUCTION_TERM", term);
    const int checked = !hasTerm || term == "MONTH" ? IDC_MONTH : term == "YEAR" ? IDC_YEAR : IDC_TOTAL;
    for (int id : {IDC_MONTH, IDC_YEAR, IDC_TOTAL})
        CheckDlgButton(id, id == checked);
    EnableItem(IDC_EXCLUDE, checked != IDC_TOTAL);
    bool exclude = true;
    if (s)
        s->GetBoolean(p + "PRODUCTION_EXCLUDE", exclude);
    CheckDlgButton(IDC_EXCLUDE, exclude);
    // the saved factor is shown (a missing or unusable one as 6), so that
    // OK keeps it instead of writing 6 over it
    std::string saved, factor = "6";
    if (s && s->GetString(p + "CONV_FACTOR", saved))
        kvprod::ParseConversionFactor(saved, factor);
    SetDlgItemText(IDC_CONV_FACTOR, factor);
    Initialize();
    if (m_pProdDate)
        m_pProdDate->ApplyDateFormat();
    return true;
}

bool CKvGuiLeaseProdSelectsDlg::OnCmdMsg(int id, int code)
{
    if (code == 0 && (id == IDC_MONTH || id == IDC_YEAR))
        EnableItem(IDC_EXCLUDE, true);
    else if (code == 0 && id == IDC_TOTAL)
        EnableItem(IDC_EXCLUDE, false);
    return CKvGuiSelectDlg::OnCmdMsg(id, code);
}

void CKvGuiLeaseProdSelectsDlg::OnOK()
{
    std::string factor;
    if (!kvprod::ParseTypedConversionFactor(GetDlgItemText(IDC_CONV_FACTOR), factor)) {
        kvui::ShowMessage("The Conversion Factor must be a number of 1 or more.", windowTitle().toStdString(),
                          KV_MB_OK | KV_MB_ICONERROR);
        if (QWidget* edit = GetDlgItem(IDC_CONV_FACTOR))
            edit->setFocus();
        return;
    }
    CKvGuiSelectDlg::OnOK();
}

void CKvGuiLeaseProdSelectsDlg::V_SaveData()
{
    if (CKvSettings* s = GetSettingsPtr()) {
        const std::string p = m_strPrefix + "\\";
        s->SetString(p + "PRODUCTION_TERM", IsDlgButtonChecked(IDC_MONTH)  ? "MONTH"
                                            : IsDlgButtonChecked(IDC_YEAR) ? "YEAR"
                                                                           : "TOTAL");
        // the factor as a number, not the text as typed: the builders put it
        // into their statements; one that is no number keeps the saved one
        std::string factor;
        if (kvprod::ParseTypedConversionFactor(GetDlgItemText(IDC_CONV_FACTOR), factor))
            s->SetString(p + "CONV_FACTOR", factor);
        s->SetBoolean(p + "PRODUCTION_EXCLUDE", IsDlgButtonChecked(IDC_EXCLUDE));
    }
    CKvGuiSelectDlg::V_SaveData();
}
