// The Scout loader's tables: the names of the check dataset's and the main
// dataset's tables, the old-structure tables _wei and _weh and the drilling
// history dropped on request, missing tables created (the well and history
// families, _wei, _weh, and the parsing library's casing and completion
// tables), the reference numbers read; last week's completed wells removed
// from the check dataset; and the indexes made at the end.
#include "scout_p.h"

#include "XuCommon.h"
#include "XuParsingRows.h"
#include "kvschema.h"

namespace xudbmgr::scout {

namespace {

using detail::AskWord;
using detail::Msg;
using detail::Sql;
using hist::Trimmed;
using kvora::esql::HostVar;

// The well-information table: the well record's fields in their order,
// texts of the field's width.
std::string WeiColumns()
{
    std::string columns;
    for (const detail::WellField& f : detail::kWellFields) {
        columns += columns.empty() ? "(" : ", ";
        columns += f.name;
        columns += f.kind == detail::WellFieldKind::Text ? " VARCHAR2(" + std::to_string(f.width) + ")" : " NUMBER";
    }
    return columns + ")";
}

const char* const kWehColumns =
    "(apinum VARCHAR2(14), rectype VARCHAR2(2), cardnum VARCHAR2(4), actflag VARCHAR2(1), well_info VARCHAR2(80))";

Dataset Names(const std::string& owner, const std::string& name)
{
    Dataset d;
    d.name = name;
    const std::string q = owner + "." + name;
    d.wei = q + "_WEI";
    d.weh = q + "_WEH";
    d.well = {q + "_WELL_HDR", q + "_WELL_LOC", q + "_WELL_OFFSHORE"};
    d.ons = q + "_WELL_ONSHORE";
    d.ontx = q + "_WELL_ONSTEXAS";
    d.history = hist::HistoryTablesOf(q);
    return d;
}

int Exists(const xucommon::DatasetTables& tables, const std::string& name)
{
    const int e = tables.Exists(name);
    if (e < 0) {
        Msg(" *** Oracle error while querying a table_name ***");
        SetLoadFailed();
        xforc::CloseAll();
        xforc::Stop();
    }
    return e;
}

const char* const kLoadTables[] = {"_WELL_HDR",     "_WELL_LOC",    "_WELL_OFFSHORE", "_WELL_COMM",
                                   "_WELL_ONSHORE", "_WELL_ONSTEXAS", "_WEH_HDR",      "_WEH_SPBHLOC",
                                   "_WEH_ABHLOC",   "_WEH_CASCOMP",  "_WEH_DRLG",      "_WEH_MAINT",
                                   "_WEI",          "_WEH"};

bool FamilyMissing(const xucommon::DatasetTables& tables)
{
    for (const std::string& name : tables.Tables())
        if (!Exists(tables, name))
            return true;
    return false;
}

// Whether the owner named in "OWNER.TABLE" holds the table: a table of the
// same name in another schema does not make it.
bool OwnerHolds(const std::string& qualified)
{
    const std::size_t dot = qualified.find('.');
    detail::TextVar<30> owner, table;
    owner.Set(detail::Upper(qualified.substr(0, dot)));
    table.Set(detail::Upper(qualified.substr(dot + 1)));
    int found = 0;
    Sql().SelectInto("select count(*) from all_objects where owner = :o and object_name = :t",
                     {owner.Var(), table.Var()}, {HostVar::Int32(&found)});
    return !detail::SqlFailed() && found > 0;
}

bool CreateTable(xucommon::DatasetTables& tables, const std::string& name, const std::string& columns)
{
    // Checked in the owner's schema: the name alone may be another owner's.
    if (OwnerHolds(name))
        return true;
    tables.Make("CREATE TABLE " + name + " " + columns, name);
    if (detail::SqlFailed()) {
        detail::OracleMessageLine();
        return false;
    }
    if (tables.GrantMade(name) != 0)
        return false;
    Msg(" Table " + name.substr(name.find('.') + 1) + " created");
    return true;
}

// The tables of the parsing library that the casing and completion detail
// goes to, as the schema scripts make them, in the library's schema, and
// granted as the load's other tables are (the users who load Scout data
// write them too).  The scripts' grants to PUBLIC are left out: the load's
// access decides who gets a table it makes.
bool CreateDetail(xucommon::DatasetTables& detailTables)
{
    const struct
    {
        const char* script;
        const char* dataset;
        std::vector<std::string> tables;
    } scripts[] = {{"scout", "SCOUT", {"SCOUT_WEH_CASE_INFO", "SCOUT_WEH_DIZI_INFO"}},
                   {"fixed", "", {"TEMP_CASING", "TEMP_COMPLETION"}}};
    for (const auto& p : scripts) {
        kvschema::Outcome outcome;
        std::string error;
        // (made as a part of the load's making)
        const auto run = [&](const kvschema::Statement& st) {
            detailTables.Make(st.text, st.owner + "." + st.object,
                              st.kind == kvschema::StatementKind::CreateTable      ? xucommon::DatasetTables::MadeKind::Table
                              : st.kind == kvschema::StatementKind::CreateSequence ? xucommon::DatasetTables::MadeKind::Sequence
                                                                                   : xucommon::DatasetTables::MadeKind::Index);
        };
        const bool made = kvschema::CreateTables(Sql(), *kvschema::FindScript(p.script), xuparsing::kTablesOwner,
                                                 p.dataset, p.tables, outcome, error, kvschema::Grants::None, run);
        for (const std::string& name : outcome.created) {
            if (detailTables.GrantMade(name) != 0) {
                detail::OracleMessageLine();
                return false;
            }
            Msg(" Table " + name.substr(name.find('.') + 1) + " created");
        }
        if (!made) {
            detail::OracleMessageLine();
            return false;
        }
    }
    return true;
}

// The missing tables of a dataset, with the load's access; false when one
// could not be made.
bool Create(xucommon::DatasetTables& tables, const Dataset& d, xucommon::DatasetTables* detailTables)
{
    int flags[6] = {1, 0, 0, 1, 0, 0};
    char tablespace[31] = {};
    int status = 0;
    xucommon::NewWellTables(tables, tablespace, flags, &status);
    if (status != 0 || !CreateTable(tables, d.wei, WeiColumns()) || !CreateTable(tables, d.weh, kWehColumns))
        return false;
    return !detailTables || CreateDetail(*detailTables);
}

bool Count(const std::string& sql, int& value)
{
    value = 0;
    Sql().SelectInto(sql, {}, {HostVar::Int32(&value)});
    return !detail::SqlFailed();
}

} // namespace

std::vector<std::string> TableNames(const std::string& dataset)
{
    std::vector<std::string> names;
    for (const char* s : kLoadTables)
        names.push_back(dataset + s);
    return names;
}

std::vector<std::string> DetailTableNames()
{
    return {"SCOUT_WEH_CASE_INFO", "SCOUT_WEH_DIZI_INFO", "TEMP_CASING", "TEMP_COMPLETION"};
}

void Tables(Load& l)
{
    xucommon::DatasetTables& checkTables = l.checkTables;
    l.check = Names(checkTables.Owner(), l.check.name);
    l.main = Names(l.mainTables.Owner(), "SCOUT");
    // The detail goes to the parsing library's tables, which sit in its schema
    // whoever loads.
    const std::string detailOwner = xuparsing::kTablesOwner;
    l.caseInfo = detailOwner + ".SCOUT_WEH_CASE_INFO";
    l.diziInfo = detailOwner + ".SCOUT_WEH_DIZI_INFO";
    const std::string ds = l.check.name;
    if (Exists(checkTables, ds + "_WEI")) {
        Msg(" *** Old structure _WEI table : " + ds + "_WEI   exists ***");
        if (checkTables.AskDrop(" Would you like to drop this table ? ", 0, {ds + "_WEI"}) == 1)
            hist::DropTable(checkTables, ds + "_WEI");
    }
    if (Exists(checkTables, ds + "_WEH")) {
        Msg(" *** Old structure _WEH table : " + ds + "_WEH   exists ***");
        if (checkTables.AskDrop(" Would you like to drop this table ? ", 0, {ds + "_WEH"}) == 1)
            hist::DropTable(checkTables, ds + "_WEH");
    }
    if (Exists(checkTables, ds + "_WEH_HDR")) {
        Msg(" *** New Well history table : " + ds + "_WEH_HDR   exists ***");
        const auto suffixes = {"_WEH_MAINT", "_WEH_DRLG", "_WEH_CASCOMP", "_WEH_ABHLOC", "_WEH_SPBHLOC", "_WEH_HDR"};
        if (hist::AskDrop(checkTables, ds, suffixes, " Would you like to drop these drilling history tables ? ") == 1)
            for (const char* s : suffixes)
                hist::DropTable(checkTables, ds + s);
    }
    const bool missing = FamilyMissing(checkTables) || FamilyMissing(l.mainTables) || !OwnerHolds(l.caseInfo) || !OwnerHolds(l.diziInfo) ||
                         !OwnerHolds(detailOwner + ".TEMP_CASING") || !OwnerHolds(detailOwner + ".TEMP_COMPLETION");
    if (missing) {
        if (checkTables.AskMakeAnew(" Would you like to create databases at this time ? ", 1, "ldscout") == 0) {
            xforc::CloseAll();
            xforc::Stop();
        }
        // (the tables of both datasets made, and granted, at once)
        if (!Create(checkTables, l.check, nullptr) || !Create(l.mainTables, l.main, &l.detailTables) ||
            checkTables.CommitMaking("ldscout") != 0) {
            Msg(" *** The tables of " + ds + " and SCOUT could not be created ***");
            SetLoadFailed();
            xforc::CloseAll();
            xforc::Stop();
        }
    }
    l.wehExists = true;
    int histWells = 0, weiWells = 0, rows = 0;
    if (!hist::MaxRefnum(l.check.history.hdr, l.check.histRefnum) ||
        !hist::MaxRefnum(l.main.history.hdr, l.main.histRefnum) ||
        !Count("select count(distinct well_id) from " + l.check.history.hdr, histWells) ||
        !Count("select count(apinum) from " + l.check.wei, weiWells) ||
        !hist::MaxRefnum(l.check.well.hdr, l.check.wellRefnum) || !Count("select nvl(count(refnum),0) from " +
                                                                             l.check.well.hdr, rows) ||
        !hist::MaxRefnum(l.main.well.hdr, l.main.wellRefnum))
        DbError(l);
    l.historyChecks = histWells > 0;
    l.weiHolds = weiWells > 0;
}

void DeleteCompleted(Load& l)
{
    struct Gone
    {
        std::string id, type;
        int entry = 0;
        bool header = false;
    };
    std::vector<Gone> gone;
    const auto fetch = [&l, &gone](const std::string& sql, bool header) {
        detail::TextVar<20> id;
        detail::TextVar<8> type;
        int entry = 0;
        short ind = 0;
        Sql().Prepare("XU_SC_DONE", sql);
        if (!detail::SqlFailed())
            Sql().DeclareCursor("XU_SC_DONE_C", "XU_SC_DONE");
        if (!detail::SqlFailed())
            Sql().Open("XU_SC_DONE_C");
        while (!detail::SqlFailed()) {
            Sql().Fetch("XU_SC_DONE_C", {id.Var(), type.Var(), HostVar::Int32(&entry, &ind)});
            if (detail::SqlFailed() || detail::SqlNoRow())
                break;
            gone.push_back({id.Value(), type.Value(), ind < 0 ? 0 : entry, header});
        }
        if (detail::SqlFailed())
            DbError(l);
        Sql().Close("XU_SC_DONE_C");
    };
    fetch("select apinum , nvl(type,' '), entdate from " + l.check.wei + " where " +
              "type != 'DRL' and type!= 'UNK' and type != 'LOC'",
          false);
    fetch("select well_id , nvl(well_type,' '),nvl(to_number(to_char(entry_date,'yyyymmdd')),0) from " +
              l.check.well.hdr + " where " + "well_type != 'DRL' and " + "well_type != 'UNK' and well_type != 'LOC'  ",
          true);
    for (const Gone& g : gone) {
        Both(l, hist::CompletedLine(g.id, g.type, g.entry));
        l.deletedCompleted.push_back({g.id, g.entry});
    }
    Both(l, hist::CompletedTotalLine(static_cast<int>(gone.size())));
    if (l.loadOption == kCheckRun)
        return;
    for (const Gone& g : gone) {
        const std::vector<std::string> statements =
            g.header ? std::vector<std::string>{"DELETE  " + l.check.history.hdr + " WHERE well_id = :B1",
                                                "DELETE   " + l.check.well.hdr + " WHERE well_id   = :B1"}
                     : std::vector<std::string>{"DELETE  " + l.check.weh + " WHERE APINUM = :B1",
                                                "DELETE   " + l.check.wei + " WHERE APINUM  = :B1"};
        if (!hist::DeleteWellRows("XU_SC_DEL", statements, g.id))
            DbError(l);
        ++l.n.deleted;
    }
    Sql().Commit();
    if (detail::SqlFailed())
        DbError(l);
}

void Indexes(Load& l)
{
    detail::TextVar<30> ts;
    Sql().SelectInto("select default_tablespace from user_users", {}, {ts.Var()});
    if (detail::SqlFailed()) {
        detail::OracleMessageLine();
        return;
    }
    const std::string tablespace = ts.Value().empty() ? std::string("PROD_INDEXES") : ts.Value();
    struct Index
    {
        std::string name, table;
        const char* columns;
    };
    std::vector<Index> indexes = {{l.check.name + "_WEI_IDX", l.check.wei, "(bottlat,bottlong,surflong,surflat)"},
                                  {l.check.name + "_WEI_IDX2", l.check.wei, "(apinum)"}};
    if (l.history)
        indexes.push_back({l.check.name + "_WEH_IDX", l.check.weh, "(apinum,rectype,cardnum)"});
    for (const Index& x : indexes) {
        // In the schema of the tables, by their maker.
        const int found = l.checkTables.IndexExists(x.name);
        if (found != 0 || !l.checkTables.MayIndex(x.table.substr(x.table.find('.') + 1)))
            continue;
        if (!detail::IndexTablespaceUsable(tablespace))
            break;
        Msg(" Please wait ... Creating indexes");
        if (!l.checkTables.BuildIndex("create index " + l.owner + "." + x.name + " on " + x.table + x.columns +
                                          " tablespace " + tablespace +
                                          " storage (initial 100k next 100k pctincrease 10)",
                                      l.owner + "." + x.name)) {
            detail::OracleMessageLine();
            continue;
        }
        Msg(" Created index " + l.owner + "." + x.name);
    }
    Sql().Commit();
}

} // namespace xudbmgr::scout
