// The lease selection dialog: its criteria, the two child dialogs, the
// presentation of a colour-fill lease map, and the configurations by report
// format.
#include "KvGuiLeaseSelectsDlg.h"

#include "KvColorButton.h"
#include "KvComboBoxExx.h"
#include "KvDbDatasetSet.h"
#include "KvGuiLeaseChildDlgs_p.h"
#include "KvGuiSelectABESuperCtrl.h"
#include "KvGuiSelectCompanySuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectFullNameSuperCtrl.h"
#include "KvGuiSelectLesseeSuperCtrl_p.h"
#include "KvGuiSelectCriteria_p.h"
#include "KvGuiSelect_p.h"
#include "KvGuiSelectStash_p.h"
#include "KvGuiSelectStatSuperCtrl.h"
#include "KvSettings.h"

#include <QComboBox>
#include <QString>

#include <algorithm>
#include <tuple>

using namespace kvselect;

const char* const CKvGuiLeaseSelectsDlg::COLOR_FILL_LEASE_MAP = "Color Fill Lease Map";
const char* const CKvGuiLeaseSelectsDlg::OPEN_BLOCK_REPORT = "Open Block Report";

namespace {

using L = CKvGuiLeaseSelectsDlg;

const char* const kTitle = "Detail Selection - Leases";
const char* const kDescription = "DESCRIPTION";
const char* const kColor = "COLOR";
const char* const kColorText = "COLOR_TEXT";
// The colours the two buttons start with: the lease-map window's yellow
// and blue.
constexpr int kStartFill = 3;
constexpr int kStartText = 4;

const char* const kActiveStatuses[] = {"SUSPENS OF PROD", "UNIT",         "PRODUCING",   "DIR SUS OF OPER",
                                       "EXTENDED TERM-OP", "OPERATIONS",  "PRELIMINARY", "PRIMARY DSO",
                                       "PRIMARY TERM",    "SUSPENS OF OPER"};
const char* const kInactiveStatuses[] = {"CONSOLIDATED", "EXPIRED",    "REJECTED", "FORFEITED", "RELINQUISHED OR CANCELLED",
                                         "TERMINATED",   "NOT ISSUED", "NBL",      "NO INFO"};

// The controls "Open Block Report" leaves usable: the heading, the
// area/block, planning-area and water-depth rows without their radios, and
// the status row's label and list.
const int kOpenBlockControls[] = {CKvGuiSelectDlg::IDC_TITLE, L::IDC_SELECT_REJECT, L::IDC_ABE_LABEL, L::IDC_AREA,
                                  L::IDC_BLOCK, L::IDC_ABE_LIST, L::IDC_STATUS_LABEL, L::IDC_STATUS_LIST,
                                  L::IDC_PLAN_LABEL, L::IDC_PLAN, L::IDC_PLAN_LIST, L::IDC_DEPTH_LABEL,
                                  L::IDC_DEPTH_MIN, L::IDC_DEPTH_MIN_SPIN, L::IDC_DEPTH_TO, L::IDC_DEPTH_MAX,
                                  L::IDC_DEPTH_MAX_SPIN};
// The criteria usable there, which keep what they hold on leaving it.
const char* const kOpenBlockCriteria[] = {"AREA_BLOCK_EXT", "PLANNING_AREA", "WATER_DEPTH"};

// The criteria in the order they are added; table 0 is the lease header
// table, 1 the operator table of GULF_MEXICO.
const std::vector<CriterionRow>& Criteria()
{
    static const std::vector<CriterionRow> table = [] {
        CriterionRow depth =
            NumCriterion(L::IDC_DEPTH_LABEL, "Avg Water Depth", L::IDC_DEPTH_MIN, L::IDC_DEPTH_MIN_SPIN,
                         L::IDC_DEPTH_MAX, L::IDC_DEPTH_MAX_SPIN, L::IDC_DEPTH_SELECT, L::IDC_DEPTH_REJECT,
                         "WATER_DEPTH", "(LLOWAT+LHIWAT)/2", 0, 1000000000, 100);
        depth.row.betweenLabel = L::IDC_DEPTH_TO;
        return std::vector<CriterionRow>{
            CustomCriterion(AreaBlockRow(L::IDC_ABE_LABEL, "Areaname/Block", L::IDC_AREA, L::IDC_BLOCK,
                                         L::IDC_ABE_LIST, L::IDC_ABE_SELECT, L::IDC_ABE_REJECT),
                            "AREA_BLOCK_EXT"),
            CustomCriterion(ComboCriterion(L::IDC_STATUS_LABEL, "Lease Status", L::IDC_STATUS, L::IDC_STATUS_LIST,
                                           L::IDC_STATUS_SELECT, L::IDC_STATUS_REJECT, "", "")
                                .row,
                            "LEASE_STATUS"),
            CustomCriterion(ComboCriterion(L::IDC_COMPANY_LABEL, "Company Match", L::IDC_COMPANY, L::IDC_COMPANY_LIST,
                                           L::IDC_COMPANY_SELECT, L::IDC_COMPANY_REJECT, "", "")
                                .row,
                            "COMPANY_NAME"),
            CustomCriterion(ComboCriterion(L::IDC_LESSEE_LABEL, "Lessee Match", L::IDC_LESSEE, L::IDC_LESSEE_LIST,
                                           L::IDC_LESSEE_SELECT, L::IDC_LESSEE_REJECT, "", "")
                                .row,
                            "LESSEE_NAME"),
            ComboCriterion(L::IDC_LEASE_LABEL, "Lease Number", L::IDC_LEASE, L::IDC_LEASE_LIST, L::IDC_LEASE_SELECT,
                           L::IDC_LEASE_REJECT, "OCS_NUMBER", "LENUM", 0, CtrlKind::Lease),
            ComboCriterion(L::IDC_SALE_LABEL, "Sale Name", L::IDC_SALE, L::IDC_SALE_LIST, L::IDC_SALE_SELECT,
                           L::IDC_SALE_REJECT, "SALE_NAME", "SNAM"),
            ComboCriterion(L::IDC_TERM_LABEL, "Term of Lease", L::IDC_TERM, L::IDC_TERM_LIST, L::IDC_TERM_SELECT,
                           L::IDC_TERM_REJECT, "LEASE_TERM", "LYEARS"),
            CustomCriterion(ComboCriterion(L::IDC_PLAN_LABEL, "Planning Area", L::IDC_PLAN, L::IDC_PLAN_LIST,
                                           L::IDC_PLAN_SELECT, L::IDC_PLAN_REJECT, "", "")
                                .row,
                            "PLANNING_AREA"),
            depth,
            DateCriterion(L::IDC_SDATE_LABEL, "Sale Date", L::IDC_SDATE_FROM, L::IDC_SDATE_TO, L::IDC_SDATE_SELECT,
                          L::IDC_SDATE_REJECT, "SALE_DATE", "SDATE"),
            DateCriterion(L::IDC_EFDATE_LABEL, "Effective Date", L::IDC_EFDATE_FROM, L::IDC_EFDATE_TO,
                          L::IDC_EFDATE_SELECT, L::IDC_EFDATE_REJECT, "EFFECTIVE_DATE", "EFDATE"),
            DateCriterion(L::IDC_EDATE_LABEL, "Expiration Date", L::IDC_EDATE_FROM, L::IDC_EDATE_TO,
                          L::IDC_EDATE_SELECT, L::IDC_EDATE_REJECT, "EXPIRATION_DATE", "EDATE"),
            DateCriterion(L::IDC_TDATE_LABEL, "Termination Date", L::IDC_TDATE_FROM, L::IDC_TDATE_TO,
                          L::IDC_TDATE_SELECT, L::IDC_TDATE_REJECT, "TERMINATION_DATE", "TDATE"),
        };
    }();
    return table;
}

} // namespace

const kvui::DialogResource& CKvGuiLeaseSelectsDlg::Resource()
{
    using kvui::Control;
    using kvui::Kind;
    namespace st = kvui::st;
    static const kvui::DialogResource r = [] {
        const std::vector<SelectRow> rows = TemplateRows(Criteria(), IDC_DATE_FORMAT);
        return SelectTemplate(
            IDD, kTitle, rows,
            {Control{IDC_MORE_SELECTS, Kind::Button, "More Selects >>", 7, 2, 70, 14, 0},
             Control{IDC_PRODUCTION, Kind::Button, "Production >>", 81, 2, 70, 14, 0},
             Control{IDC_SELECT_REJECT, Kind::Static, "Select/Reject", 283, 5, 76, 8, st::Center},
             Control{IDC_DESCRIPTION_LABEL, Kind::Static, "Description:", 7, 22, 96, 8, 0},
             Control{IDC_DESCRIPTION, Kind::Edit, "", 107, 20, 164, 12, st::AutoHScroll | st::UpperCase},
             Control{IDC_COLOR_LABEL, Kind::Static, "Color:", 7, 38, 40, 8, 0},
             Control{IDC_COLOR, Kind::Button, "", 50, 36, 24, 14, 0},
             Control{IDC_TEXT_COLOR_LABEL, Kind::Static, "Text Color:", 107, 38, 50, 8, 0},
             Control{IDC_TEXT_COLOR, Kind::Button, "", 160, 36, 24, 14, 0}});
    }();
    return r;
}

CKvGuiLeaseSelectsDlg::CKvGuiLeaseSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                             bool standAlone)
    : CKvGuiSelectExDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_LEH)
{
    m_strMainTable = DatasetTable(m_strOwner, m_strDataset, "_LEH");
    m_strMainColumn = "LENUM";
    m_strWinTitle = kTitle;
    setWindowTitle(kTitle);
}

CKvGuiLeaseSelectsDlg::~CKvGuiLeaseSelectsDlg() = default;

void CKvGuiLeaseSelectsDlg::SetButtonValue(CKvGuiMapColorButton* button, int value)
{
    if (!button)
        return;
    button->SetChange(value);
    button->setEnabled(false);
    button->setEnabled(true);
}

void CKvGuiLeaseSelectsDlg::ShowPresentation(bool show)
{
    for (int id : {IDC_DESCRIPTION, IDC_DESCRIPTION_LABEL, IDC_COLOR_LABEL, IDC_COLOR, IDC_TEXT_COLOR_LABEL,
                   IDC_TEXT_COLOR})
        ShowItem(id, show);
}

bool CKvGuiLeaseSelectsDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    if (m_bStandAlone) {
        for (int id : {IDC_DESCRIPTION, IDC_COLOR_LABEL, IDC_TEXT_COLOR_LABEL, IDC_DESCRIPTION_LABEL}) {
            EnableItem(id, false);
            ShowItem(id, false);
        }
        // the colour buttons are hidden as well: stand-alone they keep no
        // presentation, and unbound they would show as empty buttons
        ShowItem(IDC_COLOR, false);
        ShowItem(IDC_TEXT_COLOR, false);
    } else {
        EnableItem(IDC_DESCRIPTION, true);
        for (auto [id, button, value] : {std::tuple{IDC_COLOR, &m_pFillButton, kStartFill},
                                         std::tuple{IDC_TEXT_COLOR, &m_pTextButton, kStartText}}) {
            // The window draws the leases in its own palette: the buttons
            // offer its colours, where the suite's palette offered colours
            // it drew as others (14,143,219 as cyan), and only those it
            // draws as they are (black it draws white on its black sea).
            auto* b = new CKvGuiMapColorButton;
            b->SetDlgType(DLG_BASIC_COLOR);
            b->SetEventType(EVT_POPUP);
            b->SetOffered(CKvGuiMapColorButton::ReportMapColors());
            if (!b->AutoLoad(id, this)) {
                delete b;
                continue;
            }
            *button = b;
            SetButtonValue(b, value);
        }
        // The description and colours, with their labels, show in the
        // colour-fill configuration only (a report format chosen before
        // the dialog was made has set it): shown unlabelled under the form
        // of another format, they meant nothing.
        ShowPresentation(m_strConfiguration == COLOR_FILL_LEASE_MAP);
    }
    setWindowTitle(kTitle);

    // the user set's data set, else GULF_MEXICO; the data-set field holds it
    // with its owner
    const std::string dataset = m_strDataset.empty() ? std::string("GULF_MEXICO") : m_strDataset;
    m_strOwner = CKvDbDatasetSet::GetDSOwner(DSI_LEH, dataset);
    m_strDataset = DatasetTable(m_strOwner, dataset, "");
    const std::string leh = m_strDataset.empty() ? std::string() : m_strDataset + "_LEH";
    const std::string operators = GetOpTable(true);
    // the main table follows the fallback too, so that an embedding window
    // reads the table the criteria list from
    m_strMainTable = leh;

    for (const CriterionRow& c : Criteria()) {
        const SelectRow& r = c.row;
        CKvGuiSelectSuperCtrl* ctrl = nullptr;
        const std::string key = c.key;
        if (key == "AREA_BLOCK_EXT") {
            auto* abe = new CKvGuiSelectABESuperCtrl(this, r.label, r.value, r.second, r.listButton, r.selectRadio,
                                                     r.rejectRadio, m_strDataset, key, m_strOwner);
            abe->SetOwnerString(m_strOwner);
            ctrl = abe;
        } else if (key == "LEASE_STATUS") {
            m_pStatus = new CKvGuiSelectStatSuperCtrl(this, r.label, r.value, r.listButton, r.selectRadio,
                                                      r.rejectRadio, "STAT", leh, key);
            ctrl = m_pStatus;
            // a new qualifier set starts with the active statuses (the combo
            // keeps its "<LIST>" through the binding of its control)
            if (m_bNewQual) {
                for (const char* status : kActiveStatuses)
                    m_pStatus->AddStringToVector(nullptr, status);
                SetDlgItemText(r.value, CKvGuiSelectComboSuperCtrl::LIST_TEXT);
            }
        } else if (key == "COMPANY_NAME") {
            m_pCompany = new CKvGuiSelectCompanySuperCtrl(this, r.label, r.value, r.listButton, r.selectRadio,
                                                          r.rejectRadio, "OPERATOR", operators, key);
            ctrl = m_pCompany;
        } else if (key == "LESSEE_NAME") {
            m_pLessee = new CKvGuiSelectLesseeSuperCtrl(this, r.label, r.value, r.listButton, r.selectRadio,
                                                        r.rejectRadio, "OPERATOR", operators, key);
            ctrl = m_pLessee;
        } else if (key == "PLANNING_AREA") {
            ctrl = new CKvGuiSelectFullNameSuperCtrl(this, r.label, r.value, r.listButton, r.selectRadio,
                                                     r.rejectRadio, "LPLANA", leh, key);
        } else {
            ctrl = MakeCriterionCtrl(this, c, leh, IDC_DATE_FORMAT, std::string());
            auto* date = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(ctrl);
            if (key == "SALE_DATE")
                m_pSaleDate = date;
            else if (key == "EFFECTIVE_DATE")
                m_pEffectiveDate = date;
            else if (key == "EXPIRATION_DATE")
                m_pExpirationDate = date;
            else if (key == "TERMINATION_DATE")
                m_pTerminationDate = date;
        }
        AddSuperCtrl(ctrl);
    }
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] { OnComboSelchangeDateFormat(); });
    Initialize();
    m_pDateFormatCombo = GetDlgItem(IDC_DATE_FORMAT);
    UpdateChildButtonText(IDC_MORE_SELECTS, IDD_MORE_SELECTS);
    UpdateChildButtonText(IDC_PRODUCTION, IDD_PRODUCTION);
    return true;
}

bool CKvGuiLeaseSelectsDlg::OnCmdMsg(int id, int code)
{
    const bool handled = CKvGuiSelectExDlg::OnCmdMsg(id, code);
    // the status combo left empty: neither radio stays checked
    if (id == IDC_STATUS && code == kvui::nc::KillFocus && GetDlgItemText(IDC_STATUS).empty()) {
        CheckDlgButton(IDC_STATUS_SELECT, false);
        CheckDlgButton(IDC_STATUS_REJECT, false);
    }
    return handled;
}

void CKvGuiLeaseSelectsDlg::OnComboSelchangeDateFormat()
{
    for (CKvGuiSelectDateSuperCtrl* date : {m_pSaleDate, m_pEffectiveDate, m_pExpirationDate, m_pTerminationDate})
        if (date)
            date->ApplyDateFormat();
}

void CKvGuiLeaseSelectsDlg::V_SaveData()
{
    if (!m_bStandAlone) {
        if (CKvSettings* s = GetSettingsPtr()) {
            s->SetString(kDescription, QString::fromStdString(GetDlgItemText(IDC_DESCRIPTION)).toUpper().toStdString());
            if (m_pFillButton)
                s->SetInteger(kColor, m_pFillButton->GetCWTValue());
            if (m_pTextButton)
                s->SetInteger(kColorText, m_pTextButton->GetCWTValue());
        }
    }
    CKvGuiSelectExDlg::V_SaveData();
}

void CKvGuiLeaseSelectsDlg::V_ClearData()
{
    ClearCriteria();
    // Clear takes a new qualifier set back to how it started: with the
    // active statuses (emptied, Run took every status, inactive ones too).
    if (m_bNewQual && m_pStatus) {
        for (const char* status : kActiveStatuses)
            m_pStatus->AddStringToVector(m_pStatus->GetComboBox(), status);
        m_pStatus->UpdateSelRej();
    }
}

void CKvGuiLeaseSelectsDlg::ClearCriteria()
{
    if (!m_bStandAlone) {
        CKvSettings* s = GetSettingsPtr();
        if (s)
            s->Delete(kColor);
        SetButtonValue(m_pFillButton, kStartFill);
        if (s)
            s->Delete(kColorText);
        // The text colour goes back to its own start, not to the fill's:
        // text in the fill's colour did not show on the leases.
        SetButtonValue(m_pTextButton, kStartText);
        SetDlgItemText(IDC_DESCRIPTION, "");
        if (s)
            s->Delete(kDescription);
    }
    ClearChildDlg(IDC_MORE_SELECTS, IDD_MORE_SELECTS);
    ClearChildDlg(IDC_PRODUCTION, IDD_PRODUCTION);
    CKvGuiSelectDlg::V_ClearData();
}

void CKvGuiLeaseSelectsDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strMainTable = DatasetTable(m_strOwner, m_strDataset, "_LEH");
    const std::string operators = GetOpTable(true);
    for (CKvGuiSelectSuperCtrl* c : GetSuperCtrls())
        c->SetTableName(c == m_pCompany || c == m_pLessee ? operators : m_strMainTable);
}

CKvGuiSelectDlg* CKvGuiLeaseSelectsDlg::V_CreateAndGetChildDlg(int buttonId, CKvSettings* settings)
{
    m_pDateFormatCombo = GetDlgItem(IDC_DATE_FORMAT);
    std::string format;
    if (auto* combo = qobject_cast<QComboBox*>(m_pDateFormatCombo))
        if (combo->count() > 0 && combo->currentIndex() >= 0)
            format = combo->currentText().toStdString();
    if (format.empty())
        format = "MM/dd/yyyy";
    if (buttonId == IDC_PRODUCTION) {
        auto* child = new CKvGuiLeaseProdSelectsDlg(settings, m_strPrefix, this, true, true);
        child->SetDateFormat(format);
        return child;
    }
    if (buttonId == IDC_MORE_SELECTS) {
        auto* child = new CKvGuiLeaseMoreSelectsDlg(settings, m_strPrefix, this, true, true);
        child->SetDateFormat(format);
        return child;
    }
    return nullptr;
}

void CKvGuiLeaseSelectsDlg::RestoreLeStatus()
{
    if (!m_pStatus)
        return;
    // each saved status once (adding to a copy of them listed each twice)
    m_pStatus->SetVecItems({});
    for (const std::string& status : m_vecSavedStatuses)
        m_pStatus->AddStringToVector(m_pStatus->GetComboBox(), status);
    if (m_vecSavedStatuses.empty()) {
        // nothing was in force: the locked statuses go with the lock
        m_pStatus->SetReadOnly(false);
        m_pStatus->OnClear();
    }
    m_vecSavedStatuses.clear();
}

void CKvGuiLeaseSelectsDlg::StashCriteria()
{
    // what the report format is about to clear, as the controls show it
    // (controls not yet initialised show nothing: the settings hold it all)
    if (IsInitialised())
        V_SaveData();
    if (!m_pStash)
        m_pStash = std::make_unique<CriteriaStash>();
    if (CKvSettings* s = GetSettingsPtr())
        m_pStash->Take(*s, m_strPrefix,
                       m_bStandAlone ? std::vector<std::string>{}
                                     : std::vector<std::string>{kDescription, kColor, kColorText});
}

void CKvGuiLeaseSelectsDlg::RestoreCriteria()
{
    CKvSettings* s = GetSettingsPtr();
    if (!m_pStash || m_pStash->IsEmpty() || !s)
        return;
    // the criteria usable under "Open Block Report" keep what was set there
    m_pStash->PutBack(*this, {std::begin(kOpenBlockCriteria), std::end(kOpenBlockCriteria)}, m_pStatus);
    if (!m_bStandAlone) {
        std::string description;
        int color = kStartFill, text = kStartText;
        s->GetString(kDescription, description);
        s->GetInteger(kColor, color);
        s->GetInteger(kColorText, text);
        SetDlgItemText(IDC_DESCRIPTION, description);
        SetButtonValue(m_pFillButton, color);
        SetButtonValue(m_pTextButton, text);
    }
    UpdateChildButtonText(IDC_MORE_SELECTS, IDD_MORE_SELECTS);
    UpdateChildButtonText(IDC_PRODUCTION, IDD_PRODUCTION);
}

bool CKvGuiLeaseSelectsDlg::V_UpdateSelDlg(std::string name)
{
    // the remembered format is this dialog's, not one for every lease dialog
    // of the process, which left a second dialog in the wrong configuration
    if (name == m_strRememberedFormat)
        return true;
    m_strRememberedFormat = name;
    if (m_strConfiguration != OPEN_BLOCK_REPORT) {
        if (name == OPEN_BLOCK_REPORT)
            StashCriteria();
        if (m_pStatus)
            m_vecSavedStatuses = m_pStatus->GetVecItems();
    }
    if (name == COLOR_FILL_LEASE_MAP)
        V_EnableConfiguration();
    else
        V_DisableConfiguration(name);
    m_strConfiguration = name;
    return true;
}

void CKvGuiLeaseSelectsDlg::V_DisableConfiguration(std::string name)
{
    if (name == OPEN_BLOCK_REPORT) {
        ClearCriteria();
        if (m_pStatus) {
            for (const char* status : kInactiveStatuses)
                m_pStatus->AddStringToVector(m_pStatus->GetComboBox(), status);
        }
        UpdateSelectDlgRadioButton();
        EnableEvery(*this, false);
        for (int id : kOpenBlockControls)
            EnableItem(id, true);
        if (m_pStatus)
            m_pStatus->SetReadOnly(true);
    } else {
        if (m_strConfiguration == OPEN_BLOCK_REPORT) {
            // what "Open Block Report" cleared comes back
            RestoreCriteria();
            RestoreLeStatus();
        }
        EnableEvery(*this, true);
        UpdateSelectDlgRadioButton();
        if (m_pStatus)
            m_pStatus->SetReadOnly(false);
    }
    ShowPresentation(false);
}

void CKvGuiLeaseSelectsDlg::V_EnableConfiguration()
{
    if (m_strConfiguration == OPEN_BLOCK_REPORT) {
        RestoreCriteria();
        RestoreLeStatus();
    }
    // stand-alone keeps no presentation
    ShowPresentation(!m_bStandAlone);
    EnableEvery(*this, true);
    UpdateSelectDlgRadioButton();
    if (m_pStatus)
        m_pStatus->SetReadOnly(false);
}
