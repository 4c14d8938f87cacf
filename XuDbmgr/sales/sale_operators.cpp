// Operator names of sale bidders from the schema's operator table
// TAMBRIN.KVI_OPERATORS; new company numbers are named by the user.  The
// inserts belong to the operation's transaction: a later bid of the same
// company in the same run finds the row, and a failed operation takes it
// back with the rest.
#include "sale_operators_p.h"

#include "XuCommon.h"
#include "record_values_p.h"

namespace xudbmgr::sale {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr std::size_t kName = 31;
constexpr std::size_t kDbName = 25;
constexpr const char* kLookup = "SO_LOOKUP";
constexpr const char* kLookupCursor = "SO_LOOKUP_C";
constexpr const char* kInsert = "SO_INSERT";
constexpr const char* kTable = "KVI_OPERATORS";

struct ListTexts
{
    const char* heading;
    const char* closing;
    const char* question;
};

ListTexts Texts(Caller c)
{
    switch (c) {
    case Caller::Lessee:
        return {" *** Following new opname(s) were found for this sale *** ",
                "  **** Please update new opname(s) to OPERATORS2 table **** ", "  Note new opnames. Continue ? "};
    case Caller::BidHistory:
        return {"*** Following new opname(s) were found for this sale ***",
                " **** Please update new opname(s) to OPERATORS2 table **** ",
                " Please note the new opnames .  CR to end ! "};
    default:
        return {"*** Following new opname(s) were found for this sale ***",
                " **** Please update new opname(s) to OPERATORS2 table **** ",
                " Please note the new opnames. CR to end ? "};
    }
}

std::string Padded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

} // namespace

std::string SaleDateText(int saleDate, bool* unread, bool* repaired)
{
    // fixdate mends a day the month does not have (31 June is 30 June).
    bool noDate = false, mended = false;
    std::string text = detail::RepairedDate(saleDate, noDate, mended);
    if (unread)
        *unread = noDate;
    if (repaired)
        *repaired = mended;
    return text;
}

xucommon::DatasetTables::Plan::Shared OperatorNames::Table()
{
    xucommon::DatasetTables::Plan::Shared t;
    t.owner = xucommon::kTableOwner;
    t.name = kTable;
    t.insert = true;
    t.use = "the names of the sale's new companies";
    return t;
}

bool OperatorNames::Prepare()
{
    Sql().Prepare(kLookup, std::string("SELECT db_name FROM ") + "tambrin.kvi_operators" + " WHERE code = :c3 ");
    if (SqlFailed())
        return false;
    Sql().DeclareCursor(kLookupCursor, kLookup);
    if (SqlFailed())
        return false;
    Sql().Prepare(kInsert, std::string("insert into ") + "tambrin.kvi_operators" + " values(" +
                               ":c1,:c2,:c3,:c4,:c5,:c6," + "to_date(:c7,'yyyymmdd')," + "to_date(:c8,'yyyymmdd')," +
                               ":c9,:c10)");
    return !SqlFailed();
}

bool OperatorNames::LookUp(int code, const CompanyTable& companies, std::string& name, bool& isNew)
{
    detail::NumVar<int> key;
    key.Set(code);
    detail::TextVar<kDbName> dbName;
    Sql().Open(kLookupCursor, {key.Var()});
    if (SqlFailed())
        return false;
    Sql().Fetch(kLookupCursor, {dbName.Var()});
    if (SqlFailed())
        return false;
    isNew = detail::SqlNoRow();
    Sql().Close(kLookupCursor);
    if (SqlFailed())
        return false;
    name = isNew ? detail::Text(companies.Name31(code)) : dbName.Value();
    if (!isNew)
        return true;

    const std::string upper = detail::Upper(name);
    Msg(detail::Formatted("(' === No operator name from kvi_operators table for code  = ',i10,a)", code,
                          xforc::kNul));
    Msg(" === MMS oprator name is = " + upper);
    xforc::Char<kName> typed;
    detail::AskText(" === Enter Operator Name for this code : [ " + Padded(upper, kName) + " ] ", typed.F(), upper,
                    true);
    const std::string answer = detail::Upper(detail::Trim(typed.View()));
    if (!Insert(code, upper, answer.substr(0, std::min(answer.size(), kDbName))))
        return false;
    std::string entry = Padded(answer, kName);
    entry.resize(43, ' ');
    entry += detail::Formatted("(i8)", code);
    m_list.push_back(entry);
    return true;
}

bool OperatorNames::Insert(int code, const std::string& operatorName, const std::string& dbName)
{
    // The lessee loader leaves the names it has no value for empty; the
    // others write blanks.
    const bool blanks = m_caller != Caller::Lessee;
    detail::NumVar<int> c1, c6;
    c1.Set(code);
    c6.Set(0);
    detail::TextVar<60> c2;
    detail::TextVar<kDbName> c3;
    detail::TextVar<16> c4;
    detail::TextVar<12> c5;
    detail::TextVar<8> c7, c8;
    detail::TextVar<3> c9;
    detail::TextVar<10> c10;
    c2.Set(operatorName);
    c3.Set(dbName);
    c4.Set(blanks ? std::string(16, ' ') : std::string());
    c5.Set(blanks ? std::string(12, ' ') : std::string());
    c7.Set(m_saleDate);
    c8.Set(m_saleDate);
    c9.Set(blanks ? std::string(3, ' ') : std::string());
    c10.Set(blanks ? std::string(10, ' ') : std::string());
    Sql().Execute(kInsert, {c1.Var(), c2.Var(), c3.Var(), c4.Var(), c5.Var(), c6.Var(), c7.Var(), c8.Var(), c9.Var(),
                            c10.Var()});
    return !SqlFailed();
}

void OperatorNames::ShowList() const
{
    if (m_list.empty())
        return;
    const ListTexts t = Texts(m_caller);
    Msg(t.heading);
    for (const std::string& entry : m_list)
        Msg(detail::Formatted("(1x,a,a)", entry, xforc::kNul));
    Msg(t.closing);
    Msg(" ");
    detail::AskWord(t.question, 1);
}

} // namespace xudbmgr::sale
