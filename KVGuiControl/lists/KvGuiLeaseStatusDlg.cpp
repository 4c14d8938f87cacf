// The lease status dialog: its five groups, their order on opening and on
// OK, and "Clear".
#include "KvGuiLeaseStatusDlg.h"

using namespace kvui;

namespace {

enum { ACTIVE, INACTIVE, STATE, HELD, SPECIAL };

const std::vector<CKvGuiCodeCheckDlg::Group>& Groups()
{
    static const std::vector<CKvGuiCodeCheckDlg::Group> groups = {
        {IDC_STATIC, "ACTIVE LEASE:", 12007, "ALL",
         {{12008, "Direct Sus of Oper", "DIR SUS OF OPER"},
          {12016, "Extended Term", "EXTENDED TERM-OP"},
          {12018, "Operations", "OPERATIONS"},
          {12019, "Preliminary", "PRELIMINARY"},
          {12020, "Primary DSO", "PRIMARY DSO"},
          {12021, "Primary Term", "PRIMARY TERM"},
          {12022, "Suspens of Oper", "SUSPENS OF OPER"}}},
        {IDC_STATIC, "INACTIVE LEASE:", 12012, "ALL",
         {{12009, "Consolidated", "CONSOLIDATED"},
          {12023, "Expired", "EXPIRED"},
          {12017, "Not Issued", "NOT ISSUED"},
          {12024, "Forfeited", "FORFEITED"},
          {12025, "Rejected", "REJECTED"},
          {12026, "Relinquished or Cancelled", "RELINQUISHED OR CANCELLED"},
          {12027, "Terminated", "TERMINATED"}}},
        {IDC_STATIC, "STATE LEASE ONLY:", 12013, "ALL",
         {{12010, "Active HBP", "ACTIVE HBP"}, {12028, "Active 3 Years", "ACTIVE 3 YRS"},
          {12029, "Active 5 Years", "ACTIVE 5 YRS"}}},
        {IDC_STATIC, "HELD BY PRODUCTION:", 12014, "ALL",
         {{12030, "Suspens of Prod", "SUSPENS OF PROD"}, {12031, "Unit", "UNIT"}, {12032, "Producing", "PRODUCING"}}},
        {IDC_STATIC, "SPECIAL CASE:", 12015, "ALL",
         {{12033, "Never Been Leased", "NBL"}, {12034, "No Information", "NO INFO"}, {12035, "Deferred", "DEFERRED"}}},
    };
    return groups;
}

} // namespace

const DialogResource& CKvGuiLeaseStatusDlg::Resource()
{
    static const Control clear{IDC_CLEAR, Kind::Button, "Clear", 0, 0, 50, 14, 0};
    static const DialogResource r = Layout(IDD, "Lease Status", 300, 0, 2, Groups(), &clear);
    return r;
}

CKvGuiLeaseStatusDlg::CKvGuiLeaseStatusDlg(QWidget* parent)
    : CKvGuiCodeCheckDlg(Resource(), Groups(), nullptr, nullptr, false, true, parent)
{
    OnCommand(IDC_CLEAR, [this] { OnClear(); });
}

CKvGuiLeaseStatusDlg::CKvGuiLeaseStatusDlg(QComboBox* target, std::vector<std::string>& codes, bool viewOnly,
                                           QWidget* parent)
    : CKvGuiCodeCheckDlg(Resource(), Groups(), target, &codes, viewOnly, true, parent)
{
    OnCommand(IDC_CLEAR, [this] { OnClear(); });
}

CKvGuiLeaseStatusDlg::~CKvGuiLeaseStatusDlg() = default;

std::vector<int> CKvGuiLeaseStatusDlg::InitOrder() const
{
    return {ACTIVE, HELD, INACTIVE, SPECIAL, STATE};
}

void CKvGuiLeaseStatusDlg::OnClear()
{
    for (int g : InitOrder()) {
        CheckDlgButton(m_groups[static_cast<size_t>(g)].allId, false);
        ApplyAll(g);
    }
}

void CKvGuiLeaseStatusDlg::SaveInactives()
{
    SaveGroup(INACTIVE, m_codes);
}

void CKvGuiLeaseStatusDlg::SaveActives()
{
    SaveGroup(ACTIVE, m_codes);
}

void CKvGuiLeaseStatusDlg::SaveStates()
{
    if (IsDlgButtonChecked(IDC_STATE_ALL)) {
        // the whole group in this order
        for (const char* code : {"ACTIVE HBP", "ACTIVE 5 YRS", "ACTIVE 3 YRS"})
            m_codes.push_back(code);
        return;
    }
    SaveGroup(STATE, m_codes);
}

void CKvGuiLeaseStatusDlg::SaveHelds()
{
    SaveGroup(HELD, m_codes);
}

void CKvGuiLeaseStatusDlg::SaveSpecials()
{
    SaveGroup(SPECIAL, m_codes);
}

void CKvGuiLeaseStatusDlg::SaveCodes()
{
    SaveInactives();
    SaveActives();
    SaveStates();
    SaveHelds();
    SaveSpecials();
}
