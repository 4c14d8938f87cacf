// The dialogs built on the multiple-selection list dialog (KvGuiListSel.h):
//  - CKvGuiCompanyListSel (12003 "Company Match Dialog"): five company-type
//    check boxes whose states travel through the caller's bools;
//  - CKvGuiLeaseListSel (15130 "Lease Match"): lease numbers of the checked
//    planning areas (Federal C, E, W; Louisiana L; Texas T), ordered by the
//    schema function LESORT when the caller sets the special order;
//  - CKvGuiLesseeListSel (12000 "Lessee Match"): lessees with the options
//    "Highest Percentage Lessee" or "Any Percent Lessee", OR or AND, and
//    minimum and maximum percentages per company;
//  - CKvGuiOptrListSel (180): operator names starting with the find text
//    whose key lies in a set given by the caller.
// The caller's bools, flags and vectors change only on OK.
#pragma once

#include "KvGuiListSel.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CKvGuiCompanyListSel : public CKvGuiListSel
{
public:
    enum { IDD = 12003, IDC_OPERATOR = 1011, IDC_LESSEE = 1012, IDC_BID = 1013, IDC_OPERATING_RIGHTS = 1014,
           IDC_DESIGNATED_OPERATOR = 1015 };

    explicit CKvGuiCompanyListSel(QWidget* parent = nullptr);
    CKvGuiCompanyListSel(std::string column, std::string table, QComboBox* target, std::vector<std::string>& values,
                         bool& opr, bool& lessee, bool& bid, bool& operatingRights, bool& designatedOperator,
                         int dialog = IDD, QWidget* parent = nullptr);
    ~CKvGuiCompanyListSel() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bUnboundDesignated = false, m_bUnboundRights = false, m_bUnboundBid = false, m_bUnboundLessee = false,
         m_bUnboundOperator = false;
    bool& m_bDesignatedOperator;
    bool& m_bOperatingRights;
    bool& m_bBid;
    bool& m_bLessee;
    bool& m_bOperator;
};

class CKvGuiLeaseListSel : public CKvGuiListSel
{
public:
    enum { IDD = 15130, IDC_FEDERAL = 29274, IDC_LOUISIANA = 29275, IDC_TEXAS = 29276 };

    CKvGuiLeaseListSel(std::string column, std::string table, QComboBox* target, std::vector<std::string>& values,
                       int dialog = IDD, QWidget* parent = nullptr);
    ~CKvGuiLeaseListSel() override;

    std::string V_SqlQuery() override;

protected:
    bool OnInitDialog() override;
};

// One lessee percentage criterion.
struct T_KV_LESSEE_PER_STRUCT
{
    std::string strCompany;
    int nMinPercent = 0;
    int nMaxPercent = 100;
};

class CKvGuiLesseeListSel : public CKvGuiListSel
{
public:
    enum {
        IDD = 12000,
        IDC_HIGHEST = 1088,
        IDC_ANY = 1089,
        IDC_OR = 1090,
        IDC_AND = 1091,
        IDC_SPECIFY = 1001,
        IDC_MIN_LABEL = 12034,
        IDC_MIN = 1092,
        IDC_MAX_LABEL = 12035,
        IDC_MAX = 1093
    };

    explicit CKvGuiLesseeListSel(QWidget* parent = nullptr);
    CKvGuiLesseeListSel(std::string column, std::string table, QComboBox* target, std::vector<std::string>& values,
                        bool& highest, bool& anyPercent, bool& orFlag, bool& andFlag, bool& specifyPercent,
                        std::vector<T_KV_LESSEE_PER_STRUCT>& criteria, int dialog = IDD, QWidget* parent = nullptr);
    ~CKvGuiLesseeListSel() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The flags as the dialog shows them; the caller's get them on OK.
    struct Flags
    {
        bool specify = false, andFlag = false, orFlag = true, any = false, highest = true;
    };

    void UpdateControls();
    void OnSelchangeSelectList();
    void OnLesseeClear();
    void OnPercent(int combo, bool minimum, bool fromList);
    // The Selected entry with the focus, "" when it is not selected.
    std::string FocusedCompany() const;
    void AddCompany(const std::string& company);
    void ConvertToMap();
    void ConvertToVector();
    void ShowPercents(int minimum, int maximum);

    Flags m_flags;
    std::map<std::string, std::pair<int, int>> m_mapPercent;
    Flags m_unbound;
    std::vector<T_KV_LESSEE_PER_STRUCT> m_unboundCriteria;
    bool& m_bSpecifyPercent;
    bool& m_bAnd;
    bool& m_bOr;
    bool& m_bAnyPercent;
    bool& m_bHighest;
    std::vector<T_KV_LESSEE_PER_STRUCT>& m_vecCriteria;
};

class CKvGuiOptrListSel : public CKvGuiListSel
{
public:
    CKvGuiOptrListSel();
    // `keySet` is a parenthesised list or sub-query of the caller's own,
    // placed in the statement as it stands.
    CKvGuiOptrListSel(std::string nameColumn, std::string keyColumn, std::string table, std::string keySet,
                      QComboBox* target, std::vector<std::string>& values, int dialog = CKvGuiListSel::IDD,
                      QWidget* parent = nullptr);
    CKvGuiOptrListSel(std::string nameColumn, std::string keyColumn, std::string table, std::string keySet,
                      QLineEdit* target, std::vector<std::string>& values, QWidget* parent = nullptr);
    ~CKvGuiOptrListSel() override;

    std::string V_SqlQuery() override;

    // Whether `text` is one parenthesised set expression: balanced
    // parentheses and quotes, and no statement end or comment outside
    // quotes.
    static bool IsSetExpression(const std::string& text);

private:
    std::string m_strKeyColumn;
    std::string m_strTable;
    std::string m_strKeySet;
};
