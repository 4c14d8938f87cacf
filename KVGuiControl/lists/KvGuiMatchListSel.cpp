// The company, lease and operator match dialogs.
#include "KvGuiMatchListSel.h"

#include "KvDbNames_p.h"
#include "kvmessagebox.h"

using namespace kvui;

CKvGuiCompanyListSel::CKvGuiCompanyListSel(QWidget* parent)
    : CKvGuiListSel(IDD, parent)
    , m_bDesignatedOperator(m_bUnboundDesignated)
    , m_bOperatingRights(m_bUnboundRights)
    , m_bBid(m_bUnboundBid)
    , m_bLessee(m_bUnboundLessee)
    , m_bOperator(m_bUnboundOperator)
{
}

CKvGuiCompanyListSel::CKvGuiCompanyListSel(std::string column, std::string table, QComboBox* target,
                                           std::vector<std::string>& values, bool& opr, bool& lessee, bool& bid,
                                           bool& operatingRights, bool& designatedOperator, int dialog,
                                           QWidget* parent)
    : CKvGuiListSel(std::move(column), std::move(table), target, values, dialog, parent)
    , m_bDesignatedOperator(designatedOperator)
    , m_bOperatingRights(operatingRights)
    , m_bBid(bid)
    , m_bLessee(lessee)
    , m_bOperator(opr)
{
}

CKvGuiCompanyListSel::~CKvGuiCompanyListSel() = default;

bool CKvGuiCompanyListSel::OnInitDialog()
{
    CheckDlgButton(IDC_OPERATOR, m_bOperator);
    CheckDlgButton(IDC_LESSEE, m_bLessee);
    CheckDlgButton(IDC_BID, m_bBid);
    CheckDlgButton(IDC_OPERATING_RIGHTS, m_bOperatingRights);
    CheckDlgButton(IDC_DESIGNATED_OPERATOR, m_bDesignatedOperator);
    return CKvGuiListSel::OnInitDialog();
}

void CKvGuiCompanyListSel::OnOK()
{
    m_bOperator = IsDlgButtonChecked(IDC_OPERATOR);
    m_bLessee = IsDlgButtonChecked(IDC_LESSEE);
    m_bBid = IsDlgButtonChecked(IDC_BID);
    m_bOperatingRights = IsDlgButtonChecked(IDC_OPERATING_RIGHTS);
    m_bDesignatedOperator = IsDlgButtonChecked(IDC_DESIGNATED_OPERATOR);
    CKvGuiListSel::OnOK();
}

CKvGuiLeaseListSel::CKvGuiLeaseListSel(std::string column, std::string table, QComboBox* target,
                                       std::vector<std::string>& values, int dialog, QWidget* parent)
    : CKvGuiListSel(std::move(column), std::move(table), target, values, dialog, parent)
{
}

CKvGuiLeaseListSel::~CKvGuiLeaseListSel() = default;

bool CKvGuiLeaseListSel::OnInitDialog()
{
    for (int id : {IDC_FEDERAL, IDC_LOUISIANA, IDC_TEXAS})
        CheckDlgButton(id, true);
    return CKvGuiListSel::OnInitDialog();
}

std::string CKvGuiLeaseListSel::V_SqlQuery()
{
    std::string sql = "select distinct " + m_strColumn + " from " + m_strTables + " where " + m_strColumn +
                      " like " + kvgui::Literal(Pattern());
    const bool federal = IsDlgButtonChecked(IDC_FEDERAL);
    const bool louisiana = IsDlgButtonChecked(IDC_LOUISIANA);
    const bool texas = IsDlgButtonChecked(IDC_TEXAS);
    if (!(federal && louisiana && texas)) {
        std::string areas;
        auto add = [&areas](const char* codes) { areas += (areas.empty() ? "" : ", ") + std::string(codes); };
        if (federal)
            add("'C', 'E', 'W'");
        if (louisiana)
            add("'L'");
        if (texas)
            add("'T'");
        if (areas.empty()) {
            ShowMessage("Please select at least one lease dataset.");
            return std::string();
        }
        sql += " and lplana in (" + areas + ") ";
    }
    if (m_bSpecialOrder)
        sql = "(" + sql + ") order by lesort(" + m_strColumn + ") ";
    return sql;
}

CKvGuiOptrListSel::CKvGuiOptrListSel()
    : CKvGuiListSel(CKvGuiListSel::IDD, nullptr)
{
}

CKvGuiOptrListSel::CKvGuiOptrListSel(std::string nameColumn, std::string keyColumn, std::string table,
                                     std::string keySet, QComboBox* target, std::vector<std::string>& values,
                                     int dialog, QWidget* parent)
    : CKvGuiListSel(std::move(nameColumn), table, target, values, dialog, parent)
    , m_strKeyColumn(std::move(keyColumn))
    , m_strTable(std::move(table))
    , m_strKeySet(std::move(keySet))
{
}

CKvGuiOptrListSel::CKvGuiOptrListSel(std::string nameColumn, std::string keyColumn, std::string table,
                                     std::string keySet, QLineEdit* target, std::vector<std::string>& values,
                                     QWidget* parent)
    : CKvGuiListSel(std::move(nameColumn), table, target, values, parent)
    , m_strKeyColumn(std::move(keyColumn))
    , m_strTable(std::move(table))
    , m_strKeySet(std::move(keySet))
{
}

CKvGuiOptrListSel::~CKvGuiOptrListSel() = default;

bool CKvGuiOptrListSel::IsSetExpression(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos || text[first] != '(' || text[last] != ')')
        return false;
    int depth = 0;
    bool quoted = false;
    for (size_t i = first; i <= last; ++i) {
        const char c = text[i];
        if (c == '\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == ';' || (c == '-' && i + 1 <= last && text[i + 1] == '-') ||
            (c == '/' && i + 1 <= last && text[i + 1] == '*'))
            return false;
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0 && i != last)
            return false; // the outer parentheses close before the end
        if (depth < 0)
            return false;
    }
    return depth == 0 && !quoted;
}

std::string CKvGuiOptrListSel::V_SqlQuery()
{
    // the key set is the caller's own SQL: it is used only when it is one
    // parenthesised set expression
    if (!IsSetExpression(m_strKeySet)) {
        kvgui::LogFailure("Operator search: not a set expression: " + m_strKeySet);
        ShowMessage("The operator search cannot run: its key set is not a valid set expression.");
        return std::string();
    }
    return "select distinct " + m_strColumn + " from " + m_strTable + " where " + m_strKeyColumn + " in " +
           m_strKeySet + " and " + m_strColumn + " like " + kvgui::Literal(FindText() + "%") + " order by " +
           m_strColumn;
}
