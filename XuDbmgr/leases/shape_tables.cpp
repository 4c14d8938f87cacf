// The tables of a shape load: existence checks, the drop offer, creation
// with the grants of the access mode, indexes, and the small queries of the
// table steps.
#include "shape_loader.h"

#include "XuCommon.h"
#include "ora_ident.h"

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

constexpr std::size_t kTablespaceWidth = 30;

// The user's default tablespace from the dictionary; empty when there is
// none or it is no plain name.
std::string DictionaryTablespace(Load& load)
{
    char text[kTablespaceWidth + 1] = {};
    short indicator = 0;
    detail::Sql().SelectInto("select default_tablespace from user_users", {},
                             {HostVar::Text(text, sizeof text, &indicator)});
    Check(load);
    if (detail::SqlNoRow() || indicator < 0)
        return std::string();
    const std::string name = detail::Upper(detail::Text(text));
    return kvora::IsPlainIdentifier(name) ? name : std::string();
}

void Grant(Load& load, const Table& table)
{
    if (load.dsTables.GrantMade(table.name) == 0)
        return;
    Check(load);
    Fail(load, table.name + " could not be granted");
}

} // namespace

void MakeIndex(Load& load, const std::string& text, const std::string& index)
{
    if (!load.dsTables.BuildIndex(text, index))
        Check(load);
}

void ExecDdl(Load& load, const std::string& text, const std::string& index)
{
    if (!load.ddlLog.empty())
        append_logline(load.ddlLog.c_str(), text.c_str(), 0);
    MakeIndex(load, text, index);
}

int SelectInt(Load& load, const std::string& text)
{
    int value = 0;
    short indicator = 0;
    detail::Sql().SelectInto(text, {}, {HostVar::Int32(&value, &indicator)});
    Check(load);
    return detail::SqlNoRow() || indicator < 0 ? 0 : value;
}

void CheckTables(Load& load, std::initializer_list<int> which)
{
    std::vector<int> list(which);
    if (list.empty())
        for (std::size_t i = 0; i < load.tables.size(); ++i)
            list.push_back(static_cast<int>(i));
    for (int i : list) {
        Table& t = load.T(i);
        const int exists = load.dsTables.Exists(load.dataset + t.suffix);
        if (exists < 0) {
            Msg(" *** Oracle error while querying a table_name ***");
            load.failure = Failure::Menu;
            Fail(load, "database error");
        }
        t.exists = exists != 0;
    }
}

void DropTable(Load& load, Table& table, std::string_view prefix)
{
    load.dsTables.Drop(table.name);
    Check(load);
    Msg(std::string(prefix) + table.name + " dropped");
    table.exists = false;
}

bool OfferDrop(Load& load, const std::vector<int>& which)
{
    Msg(" ");
    Msg(" *** Table(s) already exist **** ");
    const bool drop = load.dsTables.AskDrop(" Would you like to drop the table(s) ? ", 0) == 1;
    Msg(" ");
    if (drop)
        for (int i : which)
            if (load.T(i).exists)
                DropTable(load, load.T(i));
    return drop;
}

void CreateTable(Load& load, Table& table, const std::string& columns, std::string_view storage,
                 std::string_view tablespaceWord, std::string_view linePrefix)
{
    if (load.ts.empty())
        load.ts = DictionaryTablespace(load);
    std::string text = "create table " + table.name + "(" + columns;
    if (!load.ts.empty()) {
        xucommon::SayTablespace("TABLES", load.ts);
        text += std::string(tablespaceWord) + load.ts;
    }
    text += storage;
    if (!load.ddlLog.empty())
        append_logline(load.ddlLog.c_str(), text.c_str(), 0);
    load.dsTables.Make(text, table.name);
    Check(load);
    Grant(load, table);
    if (!linePrefix.empty())
        Msg(std::string(linePrefix) + table.name + " created");
    table.exists = true;
    table.created = true;
}

void DefaultIndexTablespace(Load& load)
{
    // The INDEXES answer, not the user's default tablespace: every index of
    // a load goes where its answer says.
    load.ix = !load.indexTs.empty()   ? load.indexTs
              : load.defaultTs.empty() ? DictionaryTablespace(load)
                                       : load.defaultTs;
}

void MakeInfoAndVertex(Load& load, int info, const std::string& infoColumns, int vertex,
                       const std::string& vertexColumns, std::string_view refnum)
{
    Table& infoTable = load.T(info);
    if (!infoTable.exists) {
        CreateTable(load, infoTable, infoColumns, kStorageInfo);
        load.refnumBase = 0;
    } else {
        load.refnumBase = SelectInt(load, "select nvl(max(" + std::string(refnum) + "),0) from " + infoTable.name);
    }
    if (vertex >= 0 && !load.T(vertex).exists)
        CreateTable(load, load.T(vertex), vertexColumns, kStorageVertex);
    DefaultIndexTablespace(load);
}

void CreateIndex(Load& load, const std::string& name, const Table& table, std::string_view columns,
                 std::string_view storage, const std::string& tablespace, bool check)
{
    // The index is named from the dataset (not the owner-qualified table
    // name cut at 30), so the check finds it again on a later load.
    const std::string index = detail::Upper(name);
    if (check) {
        const int exists = load.dsTables.IndexExists(index);
        if (exists < 0)
            Fail(load, "database error");
        if (exists)
            return;
    }
    const std::string full = load.owner + "." + index;
    std::string text = "create index " + full + " on " + table.name + std::string(columns);
    if (!tablespace.empty()) {
        xucommon::SayTablespace("INDEXES", tablespace);
        text += " tablespace " + tablespace;
    }
    text += storage;
    MakeIndex(load, text, full);
    Msg(detail::Upper(" created index " + full));
}

} // namespace xudbmgr::shape
