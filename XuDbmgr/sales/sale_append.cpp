// Shared steps of the appends of a sale dataset to a target dataset.
#include "sale_append_p.h"

namespace xudbmgr::sale {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;

} // namespace

AppendDatasets AskAppendDatasets(const char* saleEmptyMessage, bool blankAfterMessage)
{
    AppendDatasets d;
    Msg(" ");
    d.sale = lease::AskDatasetName(" Enter SALE Oracle Dataset : [ SALE ] ", "SALE", saleEmptyMessage,
                                   blankAfterMessage);
    Msg(" ");
    d.target = lease::AskDatasetName("  Enter ORACLE DATASET : [ GULF_MEXICO ] ", "GULF_MEXICO",
                                     " --- MUST enter existing Oracle Dataset ---", blankAfterMessage);
    return d;
}

bool TablesExist(const std::string& owner, const std::vector<std::pair<std::string, std::string>>& tables)
{
    for (const auto& [dataset, suffix] : tables) {
        bool exists = false;
        // A failed lookup fails the operation, where it counted as a table present.
        if (!lease::TableExists(dataset + detail::Lower(suffix), exists))
            return false;
        if (!exists) {
            Msg(" Table " + lease::Qualified(owner, dataset, suffix) + " does not exist");
            return false;
        }
    }
    return true;
}

bool CountSale(const std::string& table, const std::string& saleName, int& count)
{
    detail::TextVar<4> name;
    name.Set(saleName);
    count = 0;
    Sql().SelectInto("select count(snam) from " + table + " where snam = :c", {name.Var()},
                     {kvora::esql::HostVar::Int32(&count)});
    return !SqlFailed();
}

bool CopyBatches(const std::string& name, const std::string& select, const std::string& insert,
                 lease::HostColumns& fetched, const kvora::esql::HostVars& insertVars,
                 const std::function<void(int row)>& prepare, int& copied)
{
    const std::string query = name + "_Q", cursor = name + "_C", writer = name + "_I";
    Sql().Prepare(query, select);
    if (SqlFailed())
        return false;
    Sql().DeclareCursor(cursor, query);
    Sql().Open(cursor);
    if (SqlFailed())
        return false;
    Sql().Prepare(writer, insert);
    if (SqlFailed())
        return false;
    const kvora::esql::HostVars out = fetched.Vars();
    long before = 0;
    for (;;) {
        Sql().Fetch(cursor, out, kBatchRows);
        if (SqlFailed())
            return false;
        const bool end = detail::SqlNoRow();
        const long total = Sql().sqlca().sqlerrd[2];
        const int batch = static_cast<int>(total - before);
        before = total;
        if (batch > 0) {
            for (int row = 0; row < batch; ++row)
                prepare(row);
            Sql().Execute(writer, insertVars, batch);
            if (SqlFailed())
                return false;
            copied += batch;
        }
        if (end)
            break;
    }
    Sql().Close(cursor);
    return !SqlFailed();
}

void CountLine(const char* label, int count)
{
    Msg(detail::Formatted("(1x,a,i10,a)", label, count, xforc::kNul));
}

} // namespace xudbmgr::sale
