// The bid selection dialog.
#include "KvGuiBidSelectDlg.h"

#include "KvGuiSelectABETableSuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectCriteria_p.h"
#include "KvGuiSelect_p.h"
#include "KvGuiSelectStash_p.h"
#include "KvSettings.h"

using namespace kvselect;

namespace {

using B = CKvGuiBidSelectDlg;

const char* const kTitle = "Detail Selection - Bids";
const char* const kWindowText = "Bids Selection Dialog";
enum { kMain = 0, kBids = 1 };

// The criteria in the order they are added; table 0 is the main table
// (_BHI), 1 the table of the bids (_BHV).
const std::vector<CriterionRow>& Criteria()
{
    static const std::vector<CriterionRow> table = {
        CustomCriterion(AreaBlockRow(B::IDC_ABE_LABEL, "Areaname/Block", B::IDC_AREA, B::IDC_BLOCK, B::IDC_ABE_LIST,
                                     B::IDC_ABE_SELECT, B::IDC_ABE_REJECT),
                        "AREA_NAME"),
        ComboCriterion(B::IDC_OCS_LABEL, "OCS Number", B::IDC_OCS, B::IDC_OCS_LIST, B::IDC_OCS_SELECT,
                       B::IDC_OCS_REJECT, "OCS_NUMBER", "LENUM", kMain, CtrlKind::Lease),
        ComboCriterion(B::IDC_SALE_LABEL, "Sale Name", B::IDC_SALE, B::IDC_SALE_LIST, B::IDC_SALE_SELECT,
                       B::IDC_SALE_REJECT, "SALE_NAME", "SNAM", kMain),
        DateCriterion(B::IDC_SDATE_LABEL, "Sale Date", B::IDC_SDATE_FROM, B::IDC_SDATE_TO, B::IDC_SDATE_SELECT,
                      B::IDC_SDATE_REJECT, "SALE_DATE", "SDATE", kMain),
        ComboCriterion(B::IDC_BIDDER_LABEL, "Bidder", B::IDC_BIDDER, B::IDC_BIDDER_LIST, B::IDC_BIDDER_SELECT,
                       B::IDC_BIDDER_REJECT, "BIDDER", "OWNER", kBids),
        ComboCriterion(B::IDC_GROUP_LABEL, "Group", B::IDC_GROUP, B::IDC_GROUP_LIST, B::IDC_GROUP_SELECT,
                       B::IDC_GROUP_REJECT, "GROUP", "GROUPNO", kBids),
        NumCriterion(B::IDC_PERCENT_LABEL, "Bid %", B::IDC_PERCENT_MIN, B::IDC_PERCENT_MIN_SPIN, B::IDC_PERCENT_MAX,
                     B::IDC_PERCENT_MAX_SPIN, B::IDC_PERCENT_SELECT, B::IDC_PERCENT_REJECT, "BID_PERCENT", "PERCENT",
                     0, 100, 10, kBids),
        NumCriterion(B::IDC_TOTAL_LABEL, "Total Bid", B::IDC_TOTAL_MIN, B::IDC_TOTAL_MIN_SPIN, B::IDC_TOTAL_MAX,
                     B::IDC_TOTAL_MAX_SPIN, B::IDC_TOTAL_SELECT, B::IDC_TOTAL_REJECT, "TOTAL_BID", "TOTALBID", 0,
                     1000000000, 1000000, kBids),
        NumCriterion(B::IDC_ACRE_LABEL, "Bid Per Acre", B::IDC_ACRE_MIN, B::IDC_ACRE_MIN_SPIN, B::IDC_ACRE_MAX,
                     B::IDC_ACRE_MAX_SPIN, B::IDC_ACRE_SELECT, B::IDC_ACRE_REJECT, "BID_PER_ACRE", "BIDPERACRE", 0,
                     1000000, 1000, kBids),
    };
    return table;
}

// The formats that offer every criterion.
bool IsFullFormat(const std::string& name)
{
    return name == "List Report" || name == "Default Report";
}

} // namespace

const kvui::DialogResource& CKvGuiBidSelectDlg::Resource()
{
    using kvui::Control;
    using kvui::Kind;
    namespace st = kvui::st;
    static const kvui::DialogResource r = [] {
        const std::vector<SelectRow> rows = TemplateRows(Criteria(), IDC_DATE_FORMAT);
        // the number of top bidders and the report subtitle are never shown
        return WithText(
            SelectTemplate(
                IDD, kWindowText, rows,
                {Control{CKvGuiSelectDlg::IDC_WILDCARD_NOTE, Kind::Static, "* = Wildcard", 7, 2, 200, 8, 0},
                 Control{kvui::IDC_STATIC, Kind::Static, "Top Bidders", 7, 16, 96, 8, st::Hidden},
                 Control{IDC_TOP_BIDDERS, Kind::Edit, "", 107, 14, 50, 12, st::Hidden | st::Number},
                 Control{kvui::IDC_STATIC, Kind::Static, "Report Subtitle", 7, 30, 96, 8, st::Hidden},
                 Control{IDC_SUBTITLE, Kind::Edit, "", 107, 28, 164, 12, st::Hidden | st::AutoHScroll}}),
            CKvGuiSelectDlg::IDC_TITLE, "Bid Selects");
    }();
    return r;
}

CKvGuiBidSelectDlg::CKvGuiBidSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                       bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_BHI, false)
{
    // without a DATASET key the data set stays empty: no fallback
    m_strMainTable = DatasetTable(m_strOwner, m_strDataset, "_BHI");
    m_strBidTable = DatasetTable(m_strOwner, m_strDataset, "_BHV");
    m_strMainColumn = "LENUM";
    m_strWinTitle = kTitle;
    setWindowTitle(kWindowText);
}

CKvGuiBidSelectDlg::~CKvGuiBidSelectDlg() = default;

bool CKvGuiBidSelectDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kWindowText);
    for (const CriterionRow& c : Criteria()) {
        const SelectRow& r = c.row;
        CKvGuiSelectSuperCtrl* ctrl = nullptr;
        if (c.kind == CtrlKind::Custom) {
            ctrl = new CKvGuiSelectABETableSuperCtrl(this, r.label, r.value, r.second, r.listButton, r.selectRadio,
                                                     r.rejectRadio, m_strDataset, c.key, m_strOwner, GetMainTableName(),
                                                     "AREACODE", "LBNUM||LBEXT", "", "", true);
        } else {
            ctrl = MakeCriterionCtrl(this, c, c.table == kBids ? m_strBidTable : m_strMainTable, IDC_DATE_FORMAT);
            if (c.kind == CtrlKind::Date)
                m_pDate = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(ctrl);
        }
        AddSuperCtrl(ctrl);
    }
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] { OnComboSelchangeDateFormat(); });
    Initialize();
    return true;
}

void CKvGuiBidSelectDlg::OnComboSelchangeDateFormat()
{
    if (m_pDate)
        m_pDate->ApplyDateFormat();
}

void CKvGuiBidSelectDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strMainTable = DatasetTable(m_strOwner, m_strDataset, "_BHI");
    m_strBidTable = DatasetTable(m_strOwner, m_strDataset, "_BHV");
}

bool CKvGuiBidSelectDlg::V_UpdateSelDlg(std::string name)
{
    // the remembered format is this dialog's, not one for every bid dialog
    // of the process, which left a second dialog in the wrong configuration
    if (name == m_strRememberedFormat)
        return true;
    m_strRememberedFormat = name;
    if (IsFullFormat(name)) {
        // what a format with fewer criteria cleared comes back
        if (m_pStash) {
            m_pStash->PutBack(*this, {"SALE_NAME"});
            m_pStash.reset();
        }
        EnableEvery(*this, true);
        UpdateSelectDlgRadioButton();
        return true;
    }
    // the criteria as the controls show them, put aside before they are
    // cleared (a second such format keeps what the first put aside)
    if (!m_pStash) {
        if (IsInitialised())
            V_SaveData();
        m_pStash = std::make_unique<CriteriaStash>();
        if (CKvSettings* s = GetSettingsPtr())
            m_pStash->Take(*s, m_strPrefix);
    }
    V_ClearData();
    EnableEvery(*this, false);
    for (int id : {int(CKvGuiSelectDlg::IDC_TITLE), int(CKvGuiSelectDlg::IDC_WILDCARD_NOTE), int(IDC_SALE_LABEL),
                   int(IDC_SALE), int(IDC_SALE_LIST), int(IDC_SALE_SELECT), int(IDC_SALE_REJECT)})
        EnableItem(id, true);
    return true;
}
