// Shared steps of the appends of a sale dataset to a target dataset.
#include "sale_append_p.h"
#include "sale_load_p.h"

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

bool TablesExist(const std::vector<std::pair<const xucommon::DatasetTables*, std::string>>& tables)
{
    for (const auto& [dataset, suffix] : tables) {
        bool exists = false;
        // A failed lookup fails the operation, where it counted as a table present.
        if (!lease::TableExists(*dataset, dataset->Dataset() + suffix, exists))
            return false;
        if (!exists) {
            Msg(" Table " + dataset->Named(suffix) + " does not exist");
            return false;
        }
    }
    return true;
}

int Refused()
{
    SetLoadFailed();
    return 1;
}

std::optional<int> StartAppend(const char* title, const char* saleEmptyMessage, bool blankAfterMessage,
                               const char* first, const char* second, AppendTables& t)
{
    Msg(" ");
    Msg(title);
    Msg(" ");
    if (detail::AskWord(" Continue ? ", 1) == 0)
        return 0;
    t.datasets = AskAppendDatasets(saleEmptyMessage, blankAfterMessage);
    Msg(" ");
    const AppendDatasets& d = t.datasets;
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the target's tables while this one does.
    if (!lease::OpenTables(t.sale, d.sale, {first, second}, true) || !lease::OpenTables(t.target, d.target, {first, second}))
        return Refused();
    t.owner = t.target.Owner();
    t.targetFirst = lease::Qualified(t.owner, d.target, first);
    t.targetSecond = lease::Qualified(t.owner, d.target, second);
    t.saleFirst = lease::Qualified(t.owner, d.sale, first);
    t.saleSecond = lease::Qualified(t.owner, d.sale, second);
    if (!TablesExist({{&t.target, first}, {&t.target, second}, {&t.sale, first}, {&t.sale, second}}))
        return SqlFailed() ? lease::FailedOperation() : Refused();
    return std::nullopt;
}

std::optional<int> RefuseKnownSale(const std::string& table, const std::string& saleName, const char* word,
                                   int bells)
{
    int present = 0;
    if (!CountSale(table, saleName, present))
        return lease::FailedOperation();
    if (present == 0)
        return std::nullopt;
    std::string name = saleName;
    name.resize(4, ' ');
    Msg(std::string("  Data for ") + word + " " + name + " already exists in database ", bells);
    return Refused();
}

lease::HostColumns ShiftColumn(int shift)
{
    lease::HostColumns offset(kBatchRows);
    offset.AddInt32();
    for (int row = 0; row < kBatchRows; ++row)
        offset.Int32(0, row) = shift;
    return offset;
}

kvora::esql::HostVars ShiftedVars(lease::HostColumns& rows, lease::HostColumns& shift)
{
    kvora::esql::HostVars in = rows.Vars();
    in.insert(in.begin() + 1, shift.Vars()[0]);
    return in;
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

void CountLines(const std::string& table, int existing, int added)
{
    CountLine((" Number of existing " + table + " recs     = ").c_str(), existing);
    CountLine((" Number of new      " + table + " recs     = ").c_str(), added);
    CountLine((" Total number of    " + table + " recs     = ").c_str(), existing + added);
}

} // namespace xudbmgr::sale
