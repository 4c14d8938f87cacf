// The company ownership report kind and its options dialog.
#include "KvRepDbCownership.h"

#include "KvRepLeases_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "KvRepDialog_p.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

KV_REPDB_KIND(CKvRepDbCownership);

namespace {

using R = KvRepOwnershipRecord;

std::string TrimEnd(const char* text)
{
    std::string s = text;
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

bool SameText(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A summary row of one company (or of the report) with the keys it counted.
struct Summary
{
    R row{};
    std::set<std::string> counted;
};

R SummaryRow(const char* company, const char* description)
{
    R row{};
    std::snprintf(row.leaseId, sizeof row.leaseId, "%s", " ");
    std::snprintf(row.company, sizeof row.company, "%s", company);
    std::snprintf(row.assignment, sizeof row.assignment, "%s", " ");
    std::snprintf(row.status, sizeof row.status, "%s", " ");
    std::snprintf(row.summary, sizeof row.summary, "%s", description);
    row.percentage = -1;
    return row;
}

const char* const kRegistryNames[] = {"bDetail", "bActive", "bInactive", "bProducing", "bCompany", "bReport"};

const kvui::DialogResource kOwnershipCfg = {
    CKvOwnershipCfgDlg::IDD,
    "Company Ownership Configuration",
    "MS Sans Serif",
    8,
    210,
    150,
    kvui::st::ModalFrame | kvui::st::SysMenu,
    {
        {kvui::IDC_STATIC, kvui::Kind::GroupBox, "Data", 7, 7, 196, 90, 0},
        {1001, kvui::Kind::CheckBox, "Lease Ownership Details", 15, 19, 180, 10, 0},
        {1002, kvui::Kind::CheckBox, "Summation For Active Lease (Per Company)", 15, 31, 180, 10, 0},
        {1003, kvui::Kind::CheckBox, "Summation For Held by Production (Per Company)", 15, 43, 180, 10, 0},
        {1004, kvui::Kind::CheckBox, "Summation For Inactive Lease (Per Company)", 15, 55, 180, 10, 0},
        {1005, kvui::Kind::CheckBox, "Summation For Company", 15, 67, 180, 10, 0},
        {1006, kvui::Kind::CheckBox, "Summation For Report", 15, 79, 180, 10, 0},
        {kvui::IDC_STATIC, kvui::Kind::GroupBox, "Filter", 7, 101, 196, 24, 0},
        {1007, kvui::Kind::CheckBox, "Show Partners", 15, 111, 180, 10, 0},
        {kvui::IDOK, kvui::Kind::Button, "OK", 45, 130, 50, 14, kvui::st::Default},
        {kvui::IDCANCEL, kvui::Kind::Button, "Cancel", 115, 130, 50, 14, 0},
    },
};
KV_REP_DIALOG_RESOURCE(kOwnershipCfg);

} // namespace

// ---------------------------------------------------------------------------
// Options dialog

CKvOwnershipCfgDlg::CKvOwnershipCfgDlg(std::vector<bool>* options, QWidget* parent)
    : CKvRepDialog(IDD, parent)
    , m_pOptions(options)
{
}

bool CKvOwnershipCfgDlg::OnInitDialog()
{
    for (int i = 0; i < 7; ++i)
        CheckDlgButton(IDC_FIRST + i, i < static_cast<int>(m_pOptions->size()) && (*m_pOptions)[i]);
    m_pOptions->clear();
    return true;
}

void CKvOwnershipCfgDlg::OnOK()
{
    m_pOptions->clear();
    for (int i = 0; i < 7; ++i)
        m_pOptions->push_back(IsDlgButtonChecked(IDC_FIRST + i));
    EndDialog(kvui::IDOK);
}

// ---------------------------------------------------------------------------
// The kind

CKvRepDbCownership::CKvRepDbCownership()
{
    SetRecordSize(sizeof(R));
}

int CKvRepDbCownership::ClassifyLeaseStatus(const char* status)
{
    static const char* const producing[] = {"PRODUCING", "UNIT", "SUSPENS OF PROD"};
    static const char* const inactive[] = {"TERMINATED", "RELINQUISHED OR CANCELLED", "REJECTED", "CONSOLIDATED",
                                           "FORFEITED",  "NOT ISSUED",                "EXPIRED"};
    static const char* const active[] = {"DIR SUS OF OPER", "EXTENDED TERM-OP", "OPERATIONS",     "PRELIMINARY",
                                         "PRIMARY DSO",     "PRIMARY TERM",     "SUSPENS OF OPER"};
    const std::string text = TrimEnd(status ? status : "");
    for (const char* s : producing)
        if (SameText(text, s))
            return PRODUCING;
    for (const char* s : inactive)
        if (SameText(text, s))
            return INACTIVE;
    for (const char* s : active)
        if (SameText(text, s))
            return ACTIVE;
    return OTHER;
}

std::vector<bool> CKvRepDbCownership::GetOptions() const
{
    return {m_bDetail, m_bActive, m_bProducing, m_bInactive, m_bCompany, m_bReport, m_bShowPartners};
}

void CKvRepDbCownership::SetOptions(const std::vector<bool>& options)
{
    bool* const flags[] = {&m_bDetail,  &m_bActive, &m_bProducing,   &m_bInactive,
                           &m_bCompany, &m_bReport, &m_bShowPartners};
    for (std::size_t i = 0; i < 7; ++i)
        *flags[i] = i < options.size() && options[i];
}

bool CKvRepDbCownership::V_SetColFormat(KvDataFmt* f)
{
    AddColumn(f, "Company", KV_REP_FIELD(R, company), KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(f, "Lease ID", KV_REP_FIELD(R, leaseId), KV_COL_TEXT, 0, 0, 100, 2);
    AddColumn(f, "Summary Description", KV_REP_FIELD(R, summary), KV_COL_TEXT, 0, 0, 100, 3);
    AddColumn(f, "Assignment ", KV_REP_FIELD(R, assignment), KV_COL_TEXT, 0, 0, 50, 4);
    AddColumn(f, "Lease(s) Owned", KV_REP_FIELD(R, leasesOwned), KV_COL_INT, 1, 1, 50, 5);
    AddColumn(f, "Lease Status", KV_REP_FIELD(R, status), KV_COL_TEXT, 0, 0, 150, 6);
    AddColumn(f, "Percentage ", KV_REP_FIELD(R, percentage), KV_COL_PERCENT, 1, 1, 50, 7);
    AddColumn(f, "Gross Acreage ", KV_REP_FIELD(R, grossAcreage), KV_COL_DOUBLE2, 1, 1, 50, 8);
    AddColumn(f, "Net Acreage ", KV_REP_FIELD(R, netAcreage), KV_COL_DOUBLE2, 1, 1, 50, 9);
    f->sortCols[0] = 8;
    f->sortAscending[0] = 0;
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

void CKvRepDbCownership::V_GetSetting(void* settings)
{
    // Without the caller's settings no company is selected: every owner counts.
    m_setCompanies = kvrep::SelectedCompanies(*this, settings);
}

bool CKvRepDbCownership::V_SetSqlStr(std::string dataset, std::string)
{
    m_strDataset = dataset;
    BuildSqlStr("nvl(leo.owner  ,' '),\nnvl(leh.lenum  ,' '),\nnvl(leh.stat   ,' '),\n"
                "nvl(leo.leacres   ,nvl(leh.acr,-1) ),\nnvl(leo.opcent   ,-1  ),\n"
                "nvl(leo.leacres*(leo.opcent/100) ,nvl(leh.acr*(leo.opcent/100),-1) ) Net_Acres,\n"
                "nvl(leo.assignment, ' ')",
                dataset + "_LEH leh, \n" + dataset + "_LEO leo \n", "  leo.ocsnum = leh.lenum \nand \n");
    return true;
}

bool CKvRepDbCownership::V_OraSelect(std::string sql)
{
    // Every fetch queries: a later one must not build from nothing.
    m_bFetched = true;
    m_vecRows.clear();
    m_pDb->Select(sql);
    for (int i = 0; i < m_pDb->NumberOfRows(); ++i) {
        UpDateProgressDialog(Format("Getting lease ownership information...[%d]", i));
        R row{};
        SetText(row.leaseId, m_pDb->GetItem(i, 1));
        SetText(row.company, m_pDb->GetItem(i, 0));
        SetText(row.assignment, m_pDb->GetItem(i, 6));
        SetText(row.status, m_pDb->GetItem(i, 2));
        row.percentage = ToDouble(m_pDb->GetItem(i, 4));
        row.grossAcreage = ToDouble(m_pDb->GetItem(i, 3));
        row.netAcreage = ToDouble(m_pDb->GetItem(i, 5));
        const std::size_t n = std::strlen(row.leaseId);
        if (n > 0 && std::isdigit(static_cast<unsigned char>(row.leaseId[n - 1])))
            m_vecRows.push_back(row);
    }
    m_pDb->FreeData();
    V_BuildReport();
    return true;
}

bool CKvRepDbCownership::V_BuildReport()
{
    std::map<std::string, Summary> totals, actives, inactives, producing;
    Summary report;
    report.row = SummaryRow(" ", "Report Total");
    std::set<std::string> reportAssignments;
    std::string invalid;
    auto add = [this](const R& row) {
        void* record = NewRecord(sizeof(R), kvrep::kLeaseOutOfMemory);
        std::memcpy(record, &row, sizeof row);
        AddRecord(record);
    };
    for (const R& row : m_vecRows) {
        const std::string company = TrimEnd(row.company), lease = TrimEnd(row.leaseId);
        if (row.percentage == -1) {
            invalid += (invalid.empty() ? "" : ", ") + lease;
            continue;
        }
        if (!m_bShowPartners && !m_setCompanies.empty() && !m_setCompanies.count(company))
            continue;
        if (m_bDetail) {
            R detail = row;
            detail.leasesOwned = -1;
            std::strcpy(detail.summary, " ");
            add(detail);
        }
        if (!m_bActive && !m_bProducing && !m_bInactive && !m_bCompany && !m_bReport)
            continue;
        const std::string key = company + lease;
        const int cls = ClassifyLeaseStatus(row.status);
        auto take = [&](std::map<std::string, Summary>& map, bool on, const char* description, bool counts) {
            if (!on)
                return;
            auto it = map.find(company);
            if (it == map.end())
                it = map.emplace(company, Summary{SummaryRow(row.company, description), {}}).first;
            if (!counts)
                return;
            it->second.row.grossAcreage += row.grossAcreage;
            it->second.row.netAcreage += row.netAcreage;
            if (it->second.counted.insert(key).second)
                ++it->second.row.leasesOwned;
        };
        take(totals, m_bCompany, "Total", true);
        take(actives, m_bActive, "Active", cls == ACTIVE);
        take(inactives, m_bInactive, "Inactive", cls == INACTIVE);
        take(producing, m_bProducing, "Producing", cls == PRODUCING);
        if (m_bReport) {
            report.row.netAcreage += row.netAcreage;
            if (report.counted.insert(lease).second)
                ++report.row.leasesOwned;
            if (reportAssignments.insert(lease + row.assignment).second)
                report.row.grossAcreage += row.grossAcreage;
        }
    }
    // One message for the build, not one box per row.
    if (!invalid.empty())
        ShowMessage(invalid + " - Invalid percentage field- Please report to Korvane Inc.");
    for (auto* map : {&actives, &inactives, &producing, &totals})
        for (auto& entry : *map) {
            std::strcpy(entry.second.row.leaseId, " ");
            add(entry.second.row);
        }
    if (m_bReport)
        add(report.row);
    return true;
}

bool CKvRepDbCownership::V_Configure()
{
    const std::vector<bool> before = GetOptions();
    std::vector<bool> list = before;
    while (true) {
        CKvOwnershipCfgDlg dialog(&list);
        if (dialog.DoModal() != kvui::IDOK) {
            // Cancel after a refused OK: the options of before the dialog.
            SetOptions(before);
            return false;
        }
        SetOptions(list);
        const std::vector<bool> now = GetOptions();
        if (std::find(now.begin(), now.end(), true) != now.end())
            return true;
        ShowMessage("Must select at least one option");
    }
}

bool CKvRepDbCownership::V_IsConfigurable()
{
    return true;
}

bool CKvRepDbCownership::V_GetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_GetRegistryItems(root, key))
        return true;
    bool* const flags[] = {&m_bDetail, &m_bActive, &m_bInactive, &m_bProducing, &m_bCompany, &m_bReport};
    bool all = true;
    for (std::size_t i = 0; i < 6; ++i) {
        int value = 0;
        all = ReadRegistry(m_hKey, kRegistryNames[i], value) && all;
        *flags[i] = value > 0;
    }
    return all;
}

bool CKvRepDbCownership::V_SetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_SetRegistryItems(root, key))
        return true;
    const std::pair<const char*, bool> values[] = {{"bDetail", m_bDetail},   {"bActive", m_bActive},
                                                   {"bProducing", m_bProducing}, {"bInactive", m_bInactive},
                                                   {"bCompany", m_bCompany}, {"bReport", m_bReport}};
    bool all = true;
    for (const auto& v : values)
        all = WriteRegistry(m_hKey, v.first, v.second ? 1 : 0) && all;
    return all;
}
