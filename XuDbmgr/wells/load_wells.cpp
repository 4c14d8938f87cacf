// The well loader's driver: format menu, dataset, checks and creation of the
// well, operator and directional tables, loading options, files, then the
// record loop, the index set and the counters.  Every pass ends at the
// question that starts the next one or stops the program.
#include "load_wells_p.h"

#include "XuCommon.h"
#include "ora_catalog.h"
#include "ora_ident.h"
#include "ora_session.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

namespace xudbmgr::wells {

namespace {

using detail::AskInt;
using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::Text;
using kvora::esql::HostVar;

constexpr int kMaxNoUpdateCodes = 25;

struct FormatEntry
{
    int code;
    const char* prompt;
};

const FormatEntry kFormats[] = {
    {1, " Please enter your HALVIK format well file : "},
    {8, " Please enter your DWIGHTS WDS format well file : "},
    {12, " Please enter your  PI297 format well file : "},
    {4, " Please enter your onshore HALVIK SHAPE File : "},
    {6, " Please enter your INTERA format well file : "},
    {7, " Please enter your Petroconsultants format well file : "},
    {9, " Please enter your  PI97 format well file : "},
    {10, "Please enter your GCS format well file : "},
    {11, "Please enter your Daniel IG3 well file : "},
    {13, "Please enter your OXY format well file : "},
    {14, "Please enter your UNOCAL format well file : "},
    {15, "Please enter your CHEVRON format well file : "},
    {16, "Please enter your GDS II format well file : "},
    {17, "Please enter your Petroconsultants Sequential format well file : "},
    {18, "Please enter your Geomasters format well file : "},
    {19, "Please enter your GSD format well file : "},
    {20, "Please enter your Geographix ASCII well file : "},
    {21, "Please enter Alaska well file 1 : "},
    {22, "Please enter your MMS PUBBHT 5010 well file : "},
};

const FormatEntry* FindFormat(int code)
{
    for (const FormatEntry& f : kFormats)
        if (f.code == code)
            return &f;
    return nullptr;
}

enum class Next { NewPass, EndOfPass };

// ---- small helpers

// Whether the schema of the pass's tables has a table of the name (not
// any owner's: another user's table of the name would make the load fail).
int ObjectQuery(const Pass& p, const std::string& name, int& found)
{
    found = p.tables.Exists(name);
    return found < 0 ? (found = 0, -1) : 0;
}

// Two integers of a one-row query; the SQL error rule on failure.
void SelectTwo(Pass& p, const std::string& sql, int& a, int& b)
{
    Sql().SelectInto(sql, {}, {HostVar::Int32(&a), HostVar::Int32(&b)});
    if (detail::SqlFailed())
        SqlErrorExit(p);
}

int SelectOne(Pass& p, const std::string& sql)
{
    int value = 0;
    Sql().SelectInto(sql, {}, {HostVar::Int32(&value)});
    if (detail::SqlFailed())
        SqlErrorExit(p);
    return value;
}

// ---- steps of a pass

int FormatMenu()
{
    Msg(" ");
    for (const char* line : {" *** Available Input Format Options ***", "  1 - Halvik ",
                             "  2 - DWIGHTS Well Data System WDS Format (Load WEI & WEH )",
                             "  3 - PI 297 Down Load Format ", "  5 - Exit "})
        Msg(line);
    int code = AskInt(" Please enter your input format option : ", 0, false);
    if (code == 2)
        code = kDwights;
    if (code == 3)
        code = kPi297;
    if (code == 5 || code == 24)
        xforc::Stop();
    return code;
}

void TableNames(Pass& p)
{
    const std::string owner = p.owner + ".";
    p.hdr = owner + p.dataset + "_WELL_HDR";
    p.loc = owner + p.dataset + "_WELL_LOC";
    p.off = owner + p.dataset + "_WELL_OFFSHORE";
    p.ons = owner + p.dataset + "_WELL_ONSHORE";
    p.ontx = owner + p.dataset + "_WELL_ONSTEXAS";
    p.comm = owner + p.dataset + "_WELL_COMM";
    p.opShort = p.dataset + "_OPERATORS";
    p.op = owner + p.opShort;
    const std::string ds = detail::Lower(owner + p.dataset);
    p.dirHdr = ds + "_wdir_hdr";
    p.dirComm = ds + "_wdir_comm";
    p.dirSurv = ds + "_wdir_surv";
    p.dirSrun = ds + "_wdir_srun";
    p.dirSsum = ds + "_wdir_ssum";
    p.dirTies = ds + "_wdir_ties";
}

// One family of the well table set (0 well, 1 directional), as
// cora_new_welltb makes it, with the access answered beforehand.
void CreateTables(Pass& p, int family)
{
    int flags[6] = {};
    flags[family] = 1;
    char tbsp[31];
    std::fill(std::begin(tbsp), std::end(tbsp), ' ');
    tbsp[30] = '\0';
    xucommon::NewWellTables(p.tables, tbsp, flags, &p.tableStatus);
    p.tablespace = Text(std::string_view(tbsp, 30));
}

std::vector<std::string> Names(const Pass& p, std::initializer_list<const char*> suffixes)
{
    std::vector<std::string> names;
    for (const char* suffix : suffixes)
        names.push_back(p.dataset + suffix);
    return names;
}

// Whether a family of tables whose master is there lacks some (a load
// stopped between its tables): they are named, and made with the others.
bool SaysTablesLacking(const Pass& p, std::initializer_list<const char*> suffixes)
{
    return p.tables.SayLacking(Names(p, suffixes));
}

// Where the drop questions are asked, whatever the user's rights.  A Yes
// drops the tables of `suffixes` only where they can be made anew (the
// schema new tables are made in, by a user who may drop and make tables
// there): elsewhere a drop would lose the dataset or move it into another
// schema, and the Yes is refused by name.
bool OfferDrop(Pass& p, const char* question, std::initializer_list<const char*> suffixes)
{
    return p.tables.AskDrop(question, 0, Names(p, suffixes)) == 1;
}

// Step 6: the well tables.  Missing ones are made once the input file has
// opened (MakeTables), so that a pass that ends before leaves no empty
// tables behind.
bool WellTables(Pass& p)
{
    int found = 0;
    const int status = ObjectQuery(p, p.dataset + "_WELL_HDR", found);
    if (status > 0)
        xforc::Stop();
    if (status < 0) {
        Msg(" *** Oracle error while querying a table_name ***");
        return false;
    }
    if (found) {
        Msg(" *** WELL_HDR table : " + p.dataset + "_WELL_HDR   exists ***");
        if (OfferDrop(p, " Would you like to drop these  WELL INFO related tables ? ",
                      {"_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_COMM", "_WELL_ONSHORE", "_WELL_ONSTEXAS"})) {
            for (const char* x : {"COMM", "ONSHORE", "ONSTEXAS", "OFFSHORE", "LOC", "HDR"}) {
                const std::string name = p.owner + "." + p.dataset + "_WELL_" + x;
                // (a dataset made in part lacks some)
                if (p.tables.Exists(p.dataset + "_WELL_" + x) != 1)
                    continue;
                DropOrExit(p, name);
                Msg(" Table " + name + " dropped");
            }
            found = 0;
        } else {
            p.makeWell = SaysTablesLacking(p, {"_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_COMM",
                                               "_WELL_ONSHORE", "_WELL_ONSTEXAS"});
        }
    }
    p.hdrThere = found != 0;
    if (!found) {
        if (p.tables.AskMakeAnew(" Would you like to create WELL databases at this time ? ", 1, "load_wells") == 0) {
            Msg(" *** The well load cannot go on without the WELL tables of " + p.dataset +
                ": nothing was loaded ***");
            xforc::Stop();
        }
        p.makeWell = true;
        return true;
    }
    if (p.tableStatus != 0) {
        AskWord(" *** Error opening well database files ***", 1);
        xforc::Stop();
    }
    return true;
}

// Step 7: the operator table; false when the pass ends.
bool OperatorTable(Pass& p)
{
    if (SkipsOperatorTable(p.dataset))
        return true;
    // cre_optable's questions now; the table is made with the others.
    const auto create = [&p] {
        p.makeOperators = true;
        p.operatorAnswers = xucommon::AskOperatorTableQuestions(p.tables);
    };
    int found = 0;
    if (ObjectQuery(p, p.opShort, found) < 0) {
        Msg(" *** Oracle error while querying a table_name ***");
        return false;
    }
    if (!found) {
        Msg(" Operator Table " + p.opShort + " is NOT found");
        Msg(" We are creating this operators table now. ");
        create();
        return true;
    }
    detail::TextVar<30> owner, table, column;
    owner.Set(p.owner);
    table.Set(p.opShort);
    column.Set("NAME_20");
    int count = 0;
    // The columns of the table found above, in the schema of the pass's tables.
    Sql().Prepare("XU_OPCOLS", " select count(distinct(column_name)) from all_tab_columns  where owner = :B0 and "
                               "table_name = :B1 and column_name = : c1");
    Sql().DeclareCursor("XU_OPCOLS_C", "XU_OPCOLS");
    Sql().Open("XU_OPCOLS_C", {owner.Var(), table.Var(), column.Var()});
    if (detail::SqlFailed())
        SqlErrorExit(p);
    Sql().Fetch("XU_OPCOLS_C", {HostVar::Int32(&count)});
    if (detail::SqlFailed())
        SqlErrorExit(p);
    Sql().Close("XU_OPCOLS_C");
    if (count < 1)
        return true;
    Msg(" ");
    Msg(" Operator Table " + p.opShort + " is an OLD STRUCTURED table");
    Msg(" ");
    if (p.tables.AskDrop(" Would you like to drop this OPERATORS table and create a new one? ", 0, {p.opShort}) !=
        XU_ANSWER_YES) {
        Msg(" *** PLEASE use scripts to convert this OLD structured table to a NEW one ***");
        return false;
    }
    DropOrExit(p, p.op);
    create();
    return true;
}

// Step 8: the directional tables.
bool DirectionalTables(Pass& p)
{
    int found = 0;
    const std::string shortName = detail::Lower(p.dataset) + "_wdir_hdr";
    const int status = ObjectQuery(p, shortName, found);
    if (status > 0)
        xforc::Stop();
    if (status < 0) {
        Msg(" *** Oracle error while querying a table_name ***");
        return false;
    }
    if (found) {
        Msg("   *** WED table : " + shortName + "   exists ***");
        if (OfferDrop(p, " Would you like to drop this WDIR_HDR table ? ",
                      {"_WDIR_HDR", "_WDIR_SRUN", "_WDIR_SSUM", "_WDIR_TIES", "_WDIR_SURV", "_WDIR_COMM"})) {
            for (const char* x : {"COMM", "SURV", "SSUM", "SRUN", "TIES", "HDR"}) {
                const std::string name = p.owner + "." + p.dataset + "_WDIR_" + x;
                if (p.tables.Exists(p.dataset + "_WDIR_" + x) != 1)
                    continue;
                DropOrExit(p, name);
                Msg(" Table " + name + " dropped");
            }
            found = 0;
        } else {
            p.makeDirectional = SaysTablesLacking(p, {"_WDIR_HDR", "_WDIR_SRUN", "_WDIR_SSUM", "_WDIR_TIES",
                                                      "_WDIR_SURV", "_WDIR_COMM"});
            SelectTwo(p, "select nvl(max(refnum),0),nvl(count(refnum),0) from " + p.dirHdr, p.dirRefnum, p.dirRows);
            if (p.tableStatus != 0) {
                AskWord(" *** Error opening DIR database files ***", 1);
                xforc::Stop();
            }
        }
    }
    if (!found) {
        p.makeDirectional = true;
        p.dirRefnum = 0;
        p.dirRows = 0;
    }
    p.dirWells = found ? SelectOne(p, "select count(distinct well_id) from " + p.dirHdr) : 0;
    p.dirCheckArmed = p.dirWells > 0;
    return true;
}

// Steps 10 and 11: the input file and the error log; false when the
// operator gives up.  After the error number a line names the file and
// what kept it from opening (a folder, the system's reason).
Next OpenError(const std::string& file, const xforc::IoStatus& s)
{
    if (s.code == xforc::kIoFileNotFound) {
        detail::SayFileNotFound(file, s);
    } else {
        Msg(detail::Formatted("(' --- FATAL ERROR opening the ascii input file ---','\\n','        Please report error "
                              "number ---> ',i5)",
                              s.code));
        Msg(" *** " + xforc::OpenFailureText(file, s) + " ***");
        // a file the system refused fails the run; a folder named is the
        // answer's own mistake, said as such
        if (s.osError != EISDIR)
            SetLoadFailed();
    }
    return AskWord(" Return to main menu ? ", 0) == 0 ? Next::EndOfPass : Next::NewPass;
}

// A file asked with `prompt` and opened on `unit`, asked again after a name
// that was not found until it opens or an empty answer gives it up; false
// with the way on then or after another open error.
bool AskAndOpen(const char* prompt, int unit, std::string& file, Next& next)
{
    bool again = false;
    for (;;) {
        xforc::Char<80> name;
        AskFileName(prompt, name.F(), "", again);
        file = Text(name.View());
        if (file.empty()) {
            next = Next::EndOfPass;
            return false;
        }
        xforc::OpenSpec in;
        in.file = file;
        in.status = "OLD";
        in.action = "READ";
        const xforc::IoStatus s = xforc::Open(unit, in);
        if (!s.IsError())
            return true;
        if (s.code != xforc::kIoFileNotFound) {
            next = OpenError(file, s);
            return false;
        }
        // The message asks for the name again, so the loader does that
        // rather than ask whether to return to the menu.
        detail::SayFileNotFound(file, s);
        Msg(" (Enter alone gives up this file.)");
        again = true;
    }
}

bool AskInputFile(Pass& p, const FormatEntry& f, Next& next)
{
    return AskAndOpen(f.prompt, p.inUnit, p.inFile, next);
}

// The tables the pass found missing, made now that the input file has
// opened, in the builders' order; false after a failure (the builder's
// report, then a line that nothing was loaded).
bool MakeTables(Pass& p)
{
    if (p.makeWell)
        CreateTables(p, 0);
    if (p.tableStatus == 0 && p.makeOperators) {
        // The index tablespace the builder asks for serves the index set too.
        char idx[31];
        std::fill(std::begin(idx), std::end(idx) - 1, ' ');
        idx[30] = '\0';
        const int ilen = 30;
        xucommon::CreateOperatorTable(p.tables, p.operatorAnswers, idx, &ilen, &p.tableStatus);
        const std::string filled = Text(std::string_view(idx, 30));
        if (!filled.empty())
            p.tablespace = filled;
    }
    if (p.tableStatus == 0 && p.makeDirectional)
        CreateTables(p, 1);
    // The tables of the dataset and their grants, kept at once.
    const bool made = p.makeWell || p.makeOperators || p.makeDirectional;
    if (p.tableStatus == 0 && made)
        p.tableStatus = p.tables.CommitMaking("load_wells");
    p.makeWell = p.makeOperators = p.makeDirectional = false;
    if (p.tableStatus == 0)
        return true;
    Msg(" *** The tables of the dataset " + p.dataset + " could not be made: nothing was loaded ***");
    SetLoadFailed();
    return false;
}

// Alaska well files 2 and 3 (format 21), each opened on a unit of its own
// as soon as it is named; false with the way on when one is given up or
// cannot be opened.
bool AlaskaFiles(Pass& p, Next& next)
{
    const char* prompts[2] = {"Please enter Alaska well file 2 : ", "Please enter Alaska well file 3 : "};
    for (int k = 0; k < 2; ++k) {
        int status = 0;
        const int group = 0;
        getlun(&p.alaskaUnits[k], &group, &status);
        if (status != 0) {
            Msg(" *** ERROR getting LUNs for loading ***");
            xforc::Stop();
        }
        std::string file;
        if (!AskAndOpen(prompts[k], p.alaskaUnits[k], file, next))
            return false;
    }
    return true;
}

// The questions that follow the file prompt; false with the way on when an
// Alaska file is given up or cannot be opened.
bool FilePrompts(Pass& p, Next& next)
{
    if (p.format == 9 || p.format == 12)
        p.truncateApi = AskWord(" Do you want to truncate API to 12 digits ? ", 1);
    const auto areaCode = [] {
        xforc::Char<5> area;
        AskText(" Please enter your 5 digit areacode for these wells : ", area.F(), " ", true);
    };
    if (p.format == 6)
        areaCode();
    if (p.format == 7) {
        for (const char* line : {"UK00A format has :", "     API Number      Col 1  to 12",
                                 "     Lat D/M/Sec     Col 25 to 33   N/S Col 34",
                                 "     Lon D/M/Sec     Col 35 to 43   E/W Col 44", "**** Available Tape Format Options",
                                 " 1 - UK00A format", " 2 - SEGP1 format ", " 3 - Different from the above 2",
                                 "---------------------------------"})
            Msg(line);
        if (AskInt(" Enter your Tape format :", 0, false) != 1)
            areaCode();
    }
    if (p.format == 21)
        return AlaskaFiles(p, next);
    return true;
}

// The error log; false with the way on when it cannot be opened.
bool OpenErrorLog(Pass& p, Next& next)
{
    const std::string log = "error_" + detail::Lower(p.dataset) + "_wel.log";
    p.logFile = log;
    if (!detail::WaitForFileLock(p.logLock, log, "The error log " + log + " is"))
        return false;
    const xforc::IoStatus s = xforc::Open(p.logUnit, log, "UNKNOWN");
    if (s.IsError()) {
        next = OpenError(log, s);
        return false;
    }
    return true;
}

// Step 12: the source codes.
void SourceCodes(Pass& p)
{
    p.counters = Counters();
    p.modifySource = 1;
    const int wells = SelectOne(p, "select count(well_id) from " + p.hdr);
    if (wells > 0) {
        if (AskWord(" Enable Source Code checking ? ", 0) != 0) {
            p.noUpdateCodes.clear();
            Sql().Prepare("XU_SOURCES", "select distinct (source) from " + p.hdr + " order by source");
            Sql().DeclareCursor("XU_SOURCES_C", "XU_SOURCES");
            Sql().Open("XU_SOURCES_C");
            if (detail::SqlFailed())
                SqlErrorExit(p);
            detail::TextVar<10> first;
            Sql().Fetch("XU_SOURCES_C", {first.Var()});
            if (detail::SqlFailed())
                SqlErrorExit(p);
            Sql().Close("XU_SOURCES_C");
            Msg("--- Enter Source Codes for wells that SHOULD NOT BE UPDATED ---");
            while (static_cast<int>(p.noUpdateCodes.size()) < kMaxNoUpdateCodes) {
                xforc::Char<3> code;
                const int n = static_cast<int>(p.noUpdateCodes.size()) + 1;
                const int typed = AskText(detail::Formatted("('  Enter source code #',i2,' : [ no more ] ',a)", n, ""),
                                          code.F(), "", true);
                const std::string c = detail::Upper(Text(code.View()));
                if (typed == 0 || c.empty())
                    break;
                p.noUpdateCodes.push_back(c);
            }
            if (!p.noUpdateCodes.empty())
                p.modifySource = 0;
        }
        p.modifySource = AskWord(" Modify the Source Code for updated wells : ", p.modifySource);
    }
    if (p.modifySource == 0)
        return;
    for (;;) {
        xforc::Char<80> answer;
        AskText(" Enter source code for input data : [ from input file ] ", answer.F(), " ", true);
        const std::string code = Text(answer.View());
        if (code.size() > 3) {
            Msg(" *** Your source code must be between 0 and 3 characters ***");
            continue;
        }
        if (!code.empty()) {
            // Upper-cased like the do-not-update codes, so that sources compare alike.
            p.overrideSource = detail::Upper(code);
            p.overrideFlag = true;
        }
        return;
    }
}

// Step 13: the directional policy; false for QUIT.
bool DirectionalPolicy(Pass& p)
{
    for (;;) {
        for (const char* line : {"   How would you like to handle Entering Directional Wells",
                                 " whose API Number may already Exist in the Database ?", " ",
                                 " 1.  DO NOT Enter any Data if API already Exists.",
                                 " 2.  DELETE Old Data and REPLACE with New Data.",
                                 " 3.  GET Confirmation before Appending New Data", " 4.  QUIT/EXIT "})
            Msg(line);
        const int option = AskInt(" Enter your Option : ", 0, false);
        if (option >= 1 && option <= 4) {
            p.policy = option;
            return option != 4;
        }
        Msg("--- INVALID Option, valid options are between 1 and 4 ---");
    }
}

// Step 14: the exception file; false with the way on when it cannot be
// opened.
bool ExceptionFile(Pass& p, Next& next)
{
    const std::string def = "unprocessed_" + detail::Lower(p.dataset) + "_wel.log";
    Msg(" DEFAULT exception file : " + def);
    std::string file;
    for (;;) {
        xforc::Char<80> name;
        AskFileName(" Enter well exception file : [ default ] ", name.F(), "", true);
        file = Text(name.View());
        if (file.empty()) {
            file = def;
            break;
        }
        if (kvfs::SameFile(file, p.inFile) || kvfs::SameFile(file, p.logFile)) {
            Msg(" *** " + file + " is the input file or the error log: please give another name ***");
            continue;
        }
        // A name the user typed may be any file: it is emptied only when
        // the user says so.
        if (kvfs::SizeOf(file) <= 0)
            break;
        if (AskWord(" The file " + file + " exists.  Overwrite it ? ", 0) == 1)
            break;
    }
    p.excFile = file;
    if (!detail::WaitForFileLock(p.excLock, file, "The exception file " + file + " is"))
        return false;
    int status = 0;
    const int group = 0;
    getlun(&p.excUnit, &group, &status);
    if (status != 0) {
        Msg(" *** ERROR getting LUNs for loading ***");
        xforc::Stop();
    }
    const xforc::IoStatus s = xforc::Open(p.excUnit, file, "UNKNOWN");
    if (s.IsError()) {
        next = OpenError(file, s);
        return false;
    }
    return true;
}

// Each load writes its logs anew: what an earlier load wrote goes at the
// start of this one, also when this one writes nothing.
void StartLogsAfresh(const Pass& p)
{
    for (const std::string& file : {p.logFile, p.excFile}) {
        const int fd = kvfs::OpenFd(file, O_WRONLY | O_CLOEXEC);
        const int refused = fd < 0 || kvfs::TruncateFd(fd, 0) != 0 ? errno : 0;
        if (fd >= 0)
            kvfs::CloseFd(fd);
        if (refused)
            Msg(" *** " + file + " could not be emptied (" + std::strerror(refused) +
                "): it may still hold lines of an earlier load ***");
    }
}

int Today()
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, status = 0;
    gettim(&month, &day, &year, &hour, &minute, &second, &status);
    int mode = 2, date = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    return date;
}

void FillTableBlock(Pass& p)
{
    const std::string names[kWellTableCount] = {p.hdr, p.loc, p.off, "NONE", p.ons, p.ontx};
    for (int t = 0; t < kWellTableCount; ++t)
        wellcomp.well_tables[t] = names[t];
    wellcomp.loc_kind = 0;
    ResetWellWriteStatements();
}

struct IndexDef
{
    const char* suffix;
    bool directional;
    const char* columns;
};

const IndexDef kIndexes[] = {
    {"_well_loc_idx1", false, "surf_lat,surf_long"},
    {"_well_loc_idx2", false, "bott_lat,bott_long"},
    {"_well_offshore_idx1", false, "surf_area,surf_block,surf_bext"},
    {"_well_offshore_idx2", false, "bott_area,bott_block,bott_bext"},
    {"_wed_idx", true, "refnum,mdepth"},
};

std::string IndexTable(const Pass& p, const IndexDef& d)
{
    if (d.directional)
        return p.dirSurv;
    return std::string(d.suffix).rfind("_well_loc", 0) == 0 ? p.loc : p.off;
}

// Whether the index `name` of the pass's tables exists.
void IndexQuery(const Pass& p, const std::string& name, int& found, int& status)
{
    found = p.tables.IndexExists(name);
    status = found < 0 ? -1 : 0;
    if (found < 0)
        found = 0;
}

// Whether the user may index the tables of the missing indexes (their
// maker's right).
bool OwnsIndexedTables(const Pass& p, const std::vector<const IndexDef*>& missing)
{
    for (const IndexDef* d : missing) {
        const std::string table = IndexTable(p, *d);
        if (!p.tables.MayIndex(table.substr(table.find('.') + 1)))
            return false;
    }
    return true;
}

// The index name as the dictionary holds it.
std::string IndexName(const Pass& p, const IndexDef& d)
{
    return detail::Upper(p.dataset + d.suffix);
}

// The indexes of the index set that the tables lack; false after a failed
// query.
bool MissingIndexes(const Pass& p, std::vector<const IndexDef*>& missing)
{
    missing.clear();
    const bool withDirectional = p.directional != 0 && (p.dirWells > 0 || p.counters.directional > 0);
    for (const IndexDef& d : kIndexes) {
        if (d.directional && !withDirectional)
            continue;
        int found = 0, status = 0;
        IndexQuery(p, p.dataset + d.suffix, found, status);
        if (status != 0)
            return false;
        if (!found)
            missing.push_back(&d);
    }
    return true;
}

std::string NameList(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& n : names)
        list += (list.empty() ? "" : ", ") + n;
    return list.empty() ? std::string("none") : list;
}

// The line that names indexes not made, and who makes them.
void SayNotMade(const Pass& p, const std::vector<std::string>& names, bool owned)
{
    Msg(" *** Indexes not made: " + NameList(names) + ": " +
        (owned ? "the next load of " + p.dataset + " makes them" : "they are left to " + p.owner) + " ***");
}

// What the index set made and what it left when Ctrl-C stopped it.
struct IndexOutcome
{
    std::vector<std::string> made, left;
};

// The index set of the well tables; false after a database error.  Ctrl-C
// ends the index being made where it waits (for another's lock, or on a
// server for its build), which is then left as those not begun after it.
bool IndexSet(Pass& p, IndexOutcome& outcome)
{
    if (Text(p.tablespace).empty()) {
        detail::TextVar<30> ts;
        Sql().Prepare("XU_DEFTS", "select default_tablespace from user_users");
        Sql().DeclareCursor("XU_DEFTS_C", "XU_DEFTS");
        Sql().Open("XU_DEFTS_C");
        if (detail::SqlFailed())
            SqlErrorExit(p);
        Sql().Fetch("XU_DEFTS_C", {ts.Var()});
        if (detail::SqlFailed())
            SqlErrorExit(p);
        Sql().Close("XU_DEFTS_C");
        p.tablespace = ts.Value();
    }
    std::vector<const IndexDef*> missing;
    if (!MissingIndexes(p, missing)) {
        detail::OracleErrorReport(true);
        Sql().Rollback();
        return false;
    }
    const std::string tablespace = Text(p.tablespace).empty() ? std::string("PROD_INDEXES") : Text(p.tablespace);
    if (missing.empty() || !detail::IndexTablespaceUsable(tablespace))
        return true;
    if (!OwnsIndexedTables(p, missing)) {
        Msg(" *** The missing indexes of " + p.owner + "'s well tables are left to " + p.owner + " ***");
        return true;
    }
    Msg(" Please wait ... Creating indexes");
    for (const IndexDef* d : missing) {
        if (Interrupted()) {
            outcome.left.push_back(IndexName(p, *d));
            continue;
        }
        const std::string name = p.dataset + d->suffix;
        if (!p.tables.BuildIndex("create index " + p.owner + "." + name + " on " + IndexTable(p, *d) + "(" +
                                     d->columns + ") tablespace " + tablespace +
                                     " storage (initial 100k next 100k pctincrease 10)",
                                 p.owner + "." + name)) {
            // (cancelled by the Ctrl-C)
            if (Interrupted() && Sql().sqlca().sqlcode == -1013) {
                outcome.left.push_back(IndexName(p, *d));
                continue;
            }
            SqlErrorExit(p);
        }
        if (detail::SqlNoRow())
            break;
        Msg(" Created index " + name);
        outcome.made.push_back(IndexName(p, *d));
    }
    Sql().Commit();
    return true;
}

void ShowCounters(const Counters& c)
{
    const std::pair<const char*, int> lines[] = {
        {"(' Number of Well Records  added         = ',i10, a)", c.added},
        {"(' Number of Well Records  updated       = ',i10, a)", c.updated},
        {"(' Number of Well Records  deleted       = ',i10, a)", c.deleted},
        {"(' Number of Zeroed Lat/Long Wells       = ',i10, a)", c.zeroed},
        {"(' Number of Wells in Exception file     = ',i10, a)", c.exceptions},
        {"(' Number of ERRORS  in  Logfile         = ',i10, a)", c.errors},
        {"(' Total of PRINTOUT ONLY Wells          = ',i10, a)", c.printout},
        {"(' Total of history records written      = ',i10, a)", c.history},
        {"(' Total of directional records written  = ',i10, a)", c.directional},
    };
    for (const auto& [format, value] : lines)
        Msg(detail::Formatted(format, value, xforc::kNul));
}

// Ctrl-C at the end of the load: every well is committed by now; what the
// index set made and left is said, and the program ends.
[[noreturn]] void StopAtEndOfLoad(Pass& p, const IndexOutcome& outcome)
{
    SetLoadFailed();
    const bool building = !outcome.made.empty() || !outcome.left.empty();
    Msg(" *** The load" + (p.inFile.empty() ? std::string() : " of " + p.inFile) + " was interrupted " +
        (building ? "while its indexes were made" : "at its end") + ": all of its wells are committed ***");
    if (!outcome.made.empty())
        Msg(" *** Indexes made: " + NameList(outcome.made) + " ***");
    if (!outcome.left.empty())
        SayNotMade(p, outcome.left, true);
    xforc::CloseAll();
    throw xforc::StopRequest(130);
}

// Step 16.
void EndOfLoad(Pass& p)
{
    CommitProgress(p);
    IndexOutcome outcome;
    if (!IndexSet(p, outcome))
        return;
    ShowCounters(p.counters);
    if (!p.unended.empty())
        Msg(xucommon::UnendedText(p.inFile, p.unended));
    if (Interrupted())
        StopAtEndOfLoad(p, outcome);
}

// One pass, steps 1 to 16; the caller runs step 17.
Next RunPass(Pass& p)
{
    int status = 0;
    const int group = 0;
    getlun(&p.inUnit, &group, &status);
    int logStatus = 0;
    if (status == 0)
        getlun(&p.logUnit, &group, &logStatus);
    if (status != 0 || logStatus != 0) {
        Msg(" *** ERROR getting LUNs for loading ***");
        xforc::Stop();
    }
    p.format = FormatMenu();
    if (p.format == 9 || p.format == 12) {
        Msg(" Your input file may contain Directional Survey Data.");
        p.directional = AskWord(" Do you want to load this Directional Survey Data ? ", 0) != 0 ? 1 : 0;
    }
    detail::DatasetPrompt prompt;
    prompt.prompt = " Enter ORACLE DATASET : ";
    prompt.defaultName = detail::Upper(Text(logon.dataset.View()).substr(0, 12));
    prompt.keySuffixes = {"_WELL_HDR"};
    p.dataset = detail::AskDataset(prompt);
    p.user = detail::Upper(detail::Trim(logon.user.Terminated()));
    // Before any question the owner and the rights (a load the user cannot
    // do asks nothing more), then the writers' lock: no other loader writes
    // the dataset's tables while this pass does, on this machine or another
    // one that uses the service.
    switch (OpenTables(p)) {
    case detail::Opened::Yes:
        break;
    case detail::Opened::Refused:
        xforc::Stop();
    case detail::Opened::Busy:
        return Next::EndOfPass;
    }
    TableNames(p);
    if (!WellTables(p) || !OperatorTable(p))
        return Next::EndOfPass;
    if (p.directional && !DirectionalTables(p))
        return Next::EndOfPass;
    // The access mode comes with the operator table; the new tables of a
    // pass that makes none get what the dataset's tables have (mode 1 for a
    // new dataset).
    if (p.hdrThere)
        SelectTwo(p, "select nvl(max(refnum),0),nvl(count(refnum),0) from " + p.hdr, p.hdrMaxRefnum, p.hdrRows);
    if (p.directional && p.dirCheckArmed) {
        Sql().Prepare("XU_DIR_EXISTS", "select well_id from " + p.dirHdr + " where well_id = :c1 ");
        if (detail::SqlFailed())
            SqlErrorExit(p);
    }
    const FormatEntry* f = FindFormat(p.format);
    if (!f)
        return Next::NewPass; // no file of that format: the format menu again
    Next next = Next::EndOfPass;
    if (!AskInputFile(p, *f, next))
        return next;
    if (!MakeTables(p))
        return Next::EndOfPass;
    if (!FilePrompts(p, next))
        return next;
    if (!OpenErrorLog(p, next))
        return next;
    SourceCodes(p);
    if (p.directional && p.dirCheckArmed && !DirectionalPolicy(p))
        return Next::EndOfPass;
    if (!ExceptionFile(p, next))
        return next;
    p.today = Today();
    StartLogsAfresh(p);
    Msg(" --- Beginning Load of Well Data ---");
    FillTableBlock(p);
    const InterruptGuard interrupts;
    switch (LoadLoop(p)) {
    case LoopEnd::EndOfInput:
        EndOfLoad(p);
        break;
    case LoopEnd::NoReader:
        // Said, so that a pass that read nothing is not taken for a load.
        Msg(detail::Formatted("(' *** Input format ',i2,' is not part of this version of XuDbmgr: nothing was "
                              "read ***')",
                              p.format));
        break;
    case LoopEnd::Failed:
        break;
    }
    return Next::EndOfPass;
}

} // namespace

void SayIndexesNotMade(Pass& p)
{
    std::vector<const IndexDef*> missing;
    if (!MissingIndexes(p, missing)) {
        Msg(" *** The indexes of the well tables are made at the end of a load: the next load of " + p.dataset +
            " makes those missing ***");
        return;
    }
    if (missing.empty())
        return;
    std::vector<std::string> names;
    for (const IndexDef* d : missing)
        names.push_back(IndexName(p, *d));
    SayNotMade(p, names, OwnsIndexedTables(p, missing));
}

} // namespace xudbmgr::wells

extern "C" void load_wells(void)
{
    using namespace xudbmgr::wells;
    for (;;) {
        Next next = Next::EndOfPass;
        {
            // The dataset's writers' lock goes with the pass, and what the
            // pass left of its tables' making unmade is undone and said,
            // before the question of step 17.
            const xudbmgr::detail::LoaderOperation operation;
            Pass p;
            next = RunPass(p);
            // The pass's units go back to the pool and their files are
            // closed, also after a pass that goes back to the format menu
            // (no unit is leaked); other loaders may write the tables and
            // logs again.
            freelun(&p.inUnit);
            freelun(&p.logUnit);
            freelun(&p.excUnit);
            for (int& unit : p.alaskaUnits)
                freelun(&unit);
            xforc::CloseAll();
            p.logLock.Unlock();
            p.excLock.Unlock();
        }
        if (next == Next::NewPass)
            continue;
        // Step 17: the end of the pass.
        Msg(" ");
        if (AskWord(" Return to main menu  ? ", 0) == 0)
            xforc::Stop();
    }
}
