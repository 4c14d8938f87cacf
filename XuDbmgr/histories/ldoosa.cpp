// The OOSA well-history loader: its dialogue, the dataset's well and
// history tables (dropped on request, created when missing), the removal of
// completed wells, then the file read one well at a time by rd_oosa_fmt:
// each well logged, looked up among the stored wells, its drilling history
// and well information written, and the deletion lines of the file listed.
//
// Commit points: the completed wells removed at the start are committed
// together; every well (history and well information) is committed once
// it is written whole, so a failure rolls back only the well in progress
// and the report names the last well committed.
#include "ldoosa_p.h"

#include "XuCommon.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace xudbmgr::oosa {

namespace {

using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::Text;
using hist::StopNow;
using hist::Trimmed;
using kvora::esql::HostVar;

constexpr int kQuit = 3;
constexpr int kRecordLength = 460;

} // namespace

// ---- logs and ends

void Log(Load& l, const std::string& text)
{
    hist::LogLine(l.logUnit, text);
}

void Both(Load& l, const std::string& text)
{
    Msg(text);
    Log(l, text);
}

// The end of the load: the work committed, the counters in the loading log
// and the bad-locations log, the reader's counts on the console too.
[[noreturn]] void End(Load& l)
{
    Sql().Commit();
    // A file that grew while it was read: what it holds beyond was not read.
    if (const std::string grown = xucommon::GrownFileText(l.inUnit, l.file); !grown.empty()) {
        Msg(grown);
        if (l.logUnit > 0)
            xforc::Write(l.logUnit, "(a)", grown);
        ++l.n.errors;
    }
    const hist::Control& c = hist::ReaderControl();
    const std::pair<const char*, int> lines[] = {
        {" Number of NEW Location wells         = ", l.n.newLocation},
        {" Number of drilling wells             = ", l.n.drilling},
        {" Number of completed wells            = ", l.n.completed},
        {" Number of duplicate wells            = ", l.n.duplicates},
        {" Number of Well Records added         = ", l.n.added},
        {" Number of Well Records updated       = ", l.n.updated},
        {" Number of Well Records deleted       = ", l.n.deleted},
        {" Number of Zeroed Lat/Long Wells      = ", l.n.zeroed},
        {" Number of Wells in Exception file    = ", l.n.exceptions},
        {" Number of ERRORS  in  Logfile        = ", l.n.errors},
        {" Total of PRINTOUT ONLY Wells         = ", l.n.printout},
        {" Total of history records written     = ", l.n.history},
        {" Total of directional records written = ", l.n.directional},
    };
    for (const auto& [text, value] : lines) {
        const std::string line = text + detail::Formatted("(i10)", value);
        for (int unit : {l.logUnit, l.badUnit})
            if (unit > 0)
                xforc::Write(unit, "(a)", line);
    }
    const std::pair<const char*, int> reader[] = {
        {" Number of wells with BAD API           = ", c.madeUpCount},
        {" Number of wells with KV updated API    = ", c.madeUpAtEnd},
        {" Number of BAD location wells           = ", c.badLocations},
        {" Number of ZEROED bottom locations      = ", c.zeroedBottoms},
        {" Last number used for PHONY API         = ", c.phonyCounter - 1},
        {" Number of wells with GOOD bottom       = ", l.wells - c.badLocations - c.zeroedBottoms},
    };
    for (const auto& [text, value] : reader) {
        const std::string line = text + detail::Formatted("(i10)", value);
        Msg(line);
        for (int unit : {l.logUnit, l.badUnit})
            if (unit > 0)
                xforc::Write(unit, "(a)", line);
    }
    if (!l.unended.empty())
        Msg(hist::UnendedInputText(l.file, l.unended));
    AskWord(" Continue ? ", 1);
    StopNow();
}

// A database error: the message and "Continue ?".  The work of the well in
// progress is rolled back; "no" stops at once, "yes" goes to the end.
[[noreturn]] void DbError(Load& l)
{
    const std::string message = Text(Sql().ErrorLines(70));
    const long code = Sql().sqlca().sqlcode;
    // (a right withdrawn while the load runs is named instead)
    if (!xucommon::DatasetTables::SayRefusedRight())
        Msg(" ORACLE error: code is " + detail::Formatted("(i6)", static_cast<int>(code)) + " " + message);
    Sql().Rollback();
    SetLoadFailed();
    l.failed = true;
    hist::CommittedLine(l.committed, l.lastCommitted);
    if (AskWord("Continue ? ", 1) == 0)
        StopNow();
    End(l);
}

namespace {

bool Select2(const std::string& sql, int& a, int& b)
{
    a = b = 0;
    Sql().SelectInto(sql, {}, {HostVar::Int32(&a), HostVar::Int32(&b)});
    return !detail::SqlFailed();
}

bool Select1(const std::string& sql, int& a)
{
    a = 0;
    Sql().SelectInto(sql, {}, {HostVar::Int32(&a)});
    return !detail::SqlFailed();
}

// ---- start

void Names(Load& l)
{
    const std::string q = l.owner + "." + l.dataset;
    l.hdr = q + "_WELL_HDR";
    l.loc = q + "_WELL_LOC";
    l.off = q + "_WELL_OFFSHORE";
    l.ons = q + "_WELL_ONSHORE";
    l.ontx = q + "_WELL_ONSTEXAS";
    l.comm = q + "_WELL_COMM";
    l.ops = l.dataset + "_OPERATORS";
    l.weh = hist::HistoryTablesOf(q);
}

// The well and history tables of an OOSA load, and its operator table.
const char* const kTables[] = {"_WELL_HDR",    "_WELL_LOC",    "_WELL_OFFSHORE", "_WELL_COMM",
                               "_WELL_ONSHORE", "_WELL_ONSTEXAS", "_WEH_HDR",      "_WEH_SPBHLOC",
                               "_WEH_ABHLOC",  "_WEH_CASCOMP", "_WEH_DRLG",      "_WEH_MAINT"};

std::vector<std::string> TableNames(const std::string& ds)
{
    std::vector<std::string> names;
    for (const char* s : kTables)
        names.push_back(ds + s);
    names.push_back(ds + "_OPERATORS");
    return names;
}

int Exists(Load& l, const std::string& name)
{
    const int e = l.tables.Exists(name);
    if (e < 0) {
        Msg(" *** Oracle error while querying a table_name ***");
        SetLoadFailed();
        StopNow();
    }
    return e;
}

// The well and history tables the dataset lacks, once the access of the
// load is known (with the operator table's questions).
void CreateTables(Load& l)
{
    if (!l.makeTables)
        return;
    l.makeTables = false;
    int flags[6] = {1, 0, 0, 1, 0, 0};
    char tablespace[31] = {};
    int status = 0;
    xucommon::NewWellTables(l.tables, tablespace, flags, &status);
    if (status != 0) {
        Msg(" *** The well tables of " + l.dataset + " could not be created ***");
        SetLoadFailed();
        StopNow();
    }
}

// The dataset's tables: dropped on request, created when missing.
void Tables(Load& l)
{
    const std::string ds = l.dataset;
    bool dropped = false;
    const auto history = {"_WEH_MAINT", "_WEH_DRLG", "_WEH_CASCOMP", "_WEH_ABHLOC", "_WEH_SPBHLOC", "_WEH_CASE_INFO"};
    // The history header goes after the tables whose keys point at it, which
    // the second question drops, rather than with the well tables: dropped
    // before them it would be refused (ORA-02449) and the load go on with
    // the dataset in part.
    bool headerAfter = false;
    if (Exists(l, ds + "_WELL_HDR")) {
        Msg(" *** Well Info table : " + ds + "_WELL_HDR   exists ***");
        const auto suffixes = {"_WELL_COMM", "_WELL_ONSHORE", "_WELL_ONSTEXAS", "_WELL_OFFSHORE", "_WELL_LOC",
                               "_WELL_HDR",  "_WEH_DIZI_INFO", "_WEH_HDR"};
        if (hist::AskDrop(l.tables, ds, suffixes, " Would you like to drop this table ? ") == 1) {
            for (const char* s : suffixes) {
                if (std::string_view(s) == "_WEH_HDR" &&
                    std::any_of(history.begin(), history.end(), [&](const char* h) { return Exists(l, ds + h) == 1; })) {
                    headerAfter = true;
                    continue;
                }
                hist::DropTable(l.tables, ds + s);
            }
            dropped = true;
        }
    }
    if (Exists(l, ds + "_WEH_HDR")) {
        Msg(" *** New Well history table : " + ds + "_WEH_HDR   exists ***");
        if (hist::AskDrop(l.tables, ds, history, " Would you like to drop these drilling history tables ? ") == 1) {
            for (const char* s : history)
                hist::DropTable(l.tables, ds + s);
            if (headerAfter)
                hist::DropTable(l.tables, ds + "_WEH_HDR");
            headerAfter = false;
            dropped = true;
        }
    }
    if (headerAfter)
        Msg(" *** Table " + l.tables.Qualified(ds + "_WEH_HDR") +
            " is kept: the drilling history tables whose keys point at it are kept ***");
    bool missing = false;
    for (const char* s : {"_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_ONSHORE", "_WELL_ONSTEXAS", "_WEH_HDR",
                          "_WEH_SPBHLOC", "_WEH_ABHLOC", "_WEH_CASCOMP", "_WEH_DRLG", "_WEH_MAINT"})
        missing = missing || !Exists(l, ds + s);
    if (missing || dropped) {
        if (missing &&
            l.tables.AskMakeAnew(" Would you like to create Well info/ history databases at this time ? ", 1, "ldoosa") == 0)
            StopNow();
        // Made with the operator table, once its access mode is answered,
        // so that a load that ends before leaves no tables behind.
        l.makeTables = missing;
    }
    // The counts of the tables there now; a table still to be made holds
    // nothing.
    if ((Exists(l, ds + "_WEH_HDR") && (!hist::MaxRefnum(l.weh.hdr, l.histRefnum) ||
                                        !Select1("select count(distinct well_id) from " + l.weh.hdr, l.histWells))) ||
        (Exists(l, ds + "_WELL_HDR") &&
         !Select2("select nvl(max(refnum),0),nvl(count(refnum),0) from " + l.hdr, l.wellRefnum, l.wellRows)))
        DbError(l);
}

// The counter of made-up API numbers starts after the highest stored.
void MadeUpCounter(Load& l)
{
    if (Exists(l, l.dataset + "_WELL_HDR") != 1) {
        hist::ReaderControl().phonyCounter = 1;
        return;
    }
    detail::TextVar<20> pattern;
    pattern.Set(kMadeUpPattern);
    int count = 0;
    Sql().SelectInto("select count(refnum) from " + l.hdr + " where " + "well_id like :c1 ", {pattern.Var()},
                     {HostVar::Int32(&count)});
    if (detail::SqlFailed())
        DbError(l);
    int highest = 0;
    if (count > 0) {
        short ind = 0;
        Sql().SelectInto("select max(to_number(substr(well_id,6,5))) from " + l.hdr + " where " + "well_id like :c1 ",
                         {pattern.Var()}, {HostVar::Int32(&highest, &ind)});
        if (detail::SqlFailed())
            DbError(l);
        if (ind < 0)
            highest = 0;
    }
    hist::ReaderControl().phonyCounter = highest + 1;
}

void OperatorTable(Load& l)
{
    Msg("------------- OPERATORS table -------------");
    bool exists = Exists(l, l.ops) == 1;
    if (exists) {
        Msg(" Operators table existed =" + l.ops + " \n");
        if (l.tables.AskDrop(" Would you like to drop this OPERATORS table ? ", 0, {l.ops}) == 1) {
            hist::DropTable(l.tables, l.ops);
            exists = Exists(l, l.ops) == 1;
        }
    }
    if (exists)
        CreateTables(l);
    if (!exists) {
        Msg(" Operator Table " + l.ops + " is NOT found");
        Msg(" We are creating this operators table now. ");
        const int tlen = 30;
        char tablespace[31] = {};
        int status = 0;
        // cre_optable's questions; the well and history tables take its
        // access mode too, and are made first
        const xucommon::OperatorTableAnswers answers = xucommon::AskOperatorTableQuestions(l.tables);
        CreateTables(l);
        xucommon::CreateOperatorTable(l.tables, answers, tablespace, &tlen, &status);
        if (Exists(l, l.ops) != 1) {
            Msg(" *** Operator Table " + l.ops + " could not be created ***");
            SetLoadFailed();
            StopNow();
        }
    }
    // The tables made and their grants, kept at once.
    if (l.tables.CommitMaking("ldoosa") != 0) {
        SetLoadFailed();
        StopNow();
    }
    Msg(" Operator Table is : " + l.ops);
    int code = 0;
    if (!Select1("select nvl(max(CODE),0) from " + l.tables.Named("_OPERATORS"), code))
        DbError(l);
}

// The completed wells of the well header: listed, and (unless this is a
// check run) removed from the history and well headers, committed
// together.
void CompletedWells(Load& l)
{
    std::vector<std::pair<std::string, std::pair<std::string, int>>> wells;
    detail::TextVar<20> id;
    detail::TextVar<8> type;
    int entry = 0;
    Sql().Prepare("XU_OOSA_DONE", "select well_id , nvl(well_type,' '),nvl(to_number(to_char(entry_date,'yyyymmdd')),0) "
                                  "from " + l.hdr + " where " + "well_type != 'DRL' and " +
                                  "well_type != 'UNK' and well_type != 'LOC'  ");
    if (!detail::SqlFailed())
        Sql().DeclareCursor("XU_OOSA_DONE_C", "XU_OOSA_DONE");
    if (!detail::SqlFailed())
        Sql().Open("XU_OOSA_DONE_C");
    while (!detail::SqlFailed()) {
        Sql().Fetch("XU_OOSA_DONE_C", {id.Var(), type.Var(), HostVar::Int32(&entry)});
        if (detail::SqlFailed() || detail::SqlNoRow())
            break;
        wells.push_back({id.Value(), {type.Value(), entry}});
    }
    if (detail::SqlFailed())
        DbError(l);
    Sql().Close("XU_OOSA_DONE_C");
    for (const auto& [wellId, rest] : wells)
        Both(l, hist::CompletedLine(wellId, rest.first, rest.second));
    Both(l, hist::CompletedTotalLine(static_cast<int>(wells.size())));
    if (l.loadOption == kCheckRun)
        return;
    for (const auto& [wellId, rest] : wells) {
        if (!hist::DeleteWellRows("XU_OOSA_DEL",
                                  {"DELETE  " + l.weh.hdr + " WHERE well_id = :B1",
                                   "DELETE   " + l.hdr + " WHERE well_id   = :B1"},
                                  wellId))
            DbError(l);
        ++l.n.deleted;
    }
    Sql().Commit();
    if (detail::SqlFailed())
        DbError(l);
}

} // namespace

namespace {

// The dialogue up to the first well; the load's settings in `l`.
void Start(Load& l)
{
    hist::Opening();
    hist::TakeUnits({
        {&l.inUnit, " *** ERROR getting LUNs for input file ***"},
        {&l.logUnit, " *** ERROR getting LUNs for loading log ***"},
        {&l.badUnit, " *** ERROR getting LUNs for writing bad locs ***"},
        {&l.datUnit, " *** ERROR getting LUNs for card_00  ***"},
        {&l.delUnit, " *** ERROR getting LUNs for delete card_00  ***"},
    });
    l.dataset = hist::AskCheckDataset(" Enter OOSA DATASET : [ OOSA ] ", "OOSA");
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    hist::OpenTables({&l.tables}, {l.dataset}, {TableNames(l.dataset)});
    l.owner = l.tables.Owner();
    hist::Control& c = hist::ReaderControl();
    ResetReader();
    c.owner = l.owner;
    c.region = l.dataset;
    c.operatorsTable = l.tables.Named("_OPERATORS");
    wellcomp.source_marker = "SCOUT";
    Names(l);
    Tables(l);
    l.loadOption = hist::LoadOption("OOSA", " Enter your load option : [2]  ", 2, true);
    if (l.loadOption == kQuit)
        End(l);
    Msg(" You will need to provide the ASCII Input file name for your OOSA loader  ");
    hist::OpenInput(l.inUnit, " Enter your input data file name ", l.file);
    MadeUpCounter(l);
    hist::OpenLoadFiles(detail::Lower(l.dataset), {{l.logUnit, "_wel.log"}, {l.badUnit, "_badlocs.log"}}, l.datUnit,
                        l.delUnit);
    l.history = AskWord(" Do you want to load well drilling history ? ", 1) == 1;
    c.history = l.history;
    Msg("----------- Existing Well ID -------------");
    l.existing = hist::AskExistingOption(" Enter Your Option : [2]  ", 2, true);
    if (l.existing == 4)
        End(l);
    OperatorTable(l);
    hist::OpenExceptionFile(detail::Lower(l.dataset), l.excUnit, true);
    if (AskWord(" Continue ? ", 1) == 0)
        End(l);
    l.today = hist::Today();
    c.today = l.today;
    Msg(" --- Beginning Load of Well Data ---");
    const std::string names[kWellTableCount] = {l.hdr, l.loc, l.off, l.owner + "." + l.ops, l.ons, l.ontx};
    for (int t = 0; t < kWellTableCount; ++t)
        wellcomp.well_tables[t] = names[t];
    ResetWellWriteStatements();
    CompletedWells(l);
}

// The deletion lines the reader collected, into the two deletion lists.
void Deletions(Load& l)
{
    const hist::Control& c = hist::ReaderControl();
    if (c.deletions.empty())
        return;
    // The wells are looked up in this load's history header, and the SQL
    // deletes them from this dataset's tables, not from the Scout datasets'
    // (wells of the same id there are other wells).
    if (!hist::DeletionLines(c.deletions, 1, {{l.weh.hdr, l.dataset}}, l.datUnit, l.delUnit, hist::OosaSqlDeletions))
        DbError(l);
}

} // namespace

} // namespace xudbmgr::oosa

extern "C" void ldoosa(void)
{
    using namespace xudbmgr;
    using namespace xudbmgr::oosa;
    Load l;
    Start(l);
    char card[kRecordLength + 1] = {};
    const int length = kRecordLength;
    for (bool any = false;; any = true) {
        int status = 0;
        rd_oosa_fmt(card, &length, &l.inUnit, &l.badUnit, &status);
        if (status == -2 || status == -5) {
            SetLoadFailed();
            l.failed = true;
            End(l);
        }
        if (status == -9) {
            if (!any)
                hist::SayNoWells(l.file, "OOSA records", !hist::ReaderControl().deletions.empty());
            Deletions(l);
            End(l);
        }
        if (status == -3)
            continue;
        const bool more = ProcessWell(l);
        if (!more)
            End(l);
        if (status == -1) {
            Deletions(l);
            End(l);
        }
    }
}
