// Operator names of a sale's bidders: a company number is looked up in the
// schema's operator table; a number the table does not know is named by the
// user, added to the table and listed at the end of the operation.
#pragma once

#include "sale_files.h"
#include "xudbmgr_p.h"

#include <string>
#include <vector>

namespace xudbmgr::sale {

// The operation that names its bidders: the values it writes for a new
// operator and the texts of its list differ.
enum class Caller { LeaseInfo, Lessee, BidHistory };

class OperatorNames
{
public:
    OperatorNames(Caller caller, std::string saleDate8) : m_caller(caller), m_saleDate(std::move(saleDate8)) {}

    // Prepares the lookup and the insert; false after a database error.
    bool Prepare();
    // The name of a company number (not 0): the operator table's DB_NAME,
    // or for a number it does not know the company-name file's name, after
    // the user named the operator (added to the table and the list).  The
    // name is trimmed, not upper-cased.  False after a database error.
    bool LookUp(int code, const CompanyTable& companies, std::string& name, bool& isNew);
    // The list of new names, with its closing question; nothing when empty.
    void ShowList() const;
    // The operator table, as the tables an operation writes outside its
    // dataset list it (its rights are checked before any question).
    static xucommon::DatasetTables::Plan::Shared Table();

private:
    bool Insert(int code, const std::string& operatorName, const std::string& dbName);

    Caller m_caller;
    std::string m_saleDate;          // yyyymmdd
    std::vector<std::string> m_list; // typed name (31) and number (i8 in columns 44-51)
};

// The sale date as the 8-character text yyyymmdd that fixdate makes of it:
// a day the month does not have (the days asked run to 31 in every month)
// is the month's last day, which sets `repaired`; empty for no date, and
// for a date that is none even so, which sets `unread`.
std::string SaleDateText(int saleDate, bool* unread = nullptr, bool* repaired = nullptr);

} // namespace xudbmgr::sale
