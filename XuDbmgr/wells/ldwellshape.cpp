// The Halvik well shape loader: a point shapefile whose dBase records
// describe onshore wells, loaded record by record into a dataset's well
// tables (inserted when new, updated when the API number is there), with
// the operator table and the index set of the well tables.  Each written
// record is committed at once, so a failure loses only the record in
// progress and the report names the last well committed.
#include "shape_file.h"
#include "wellshape_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

#include <cstdio>
#include <cstdlib>

namespace xudbmgr {

namespace {

using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::Text;
using kvora::esql::HostVar;

constexpr int kNoShape = 1;      // exit code: the .dbf cannot be opened
constexpr int kNoShapeFile = 2;  // the .shp cannot be opened
constexpr int kNoFields = 3;     // the table has no fields

enum class End { NewPass, Stop, Return };

// What a pass keeps.
struct Pass
{
    std::string dataset, user;
    std::string hdr, loc, off, ons, ontx;
    std::string operators;    // owner-qualified once found, or the shared table
    std::string tablespace;
    std::string file;         // entered name without extension
    int tableStatus = 0;
    int refnum = 0;           // largest refnum of the header table
    int today = 0;
    int startUnits[2] = {};
    int logUnit = 0, fileUnit = 0;
    int added = 0, updated = 0;
    int unplaced = 0;         // records without a surface position
    bool failed = false;
    std::string lastCommitted;
    // The dataset's tables: their owner, and the access of those the pass
    // makes (asked with the operator table).
    xucommon::DatasetTables tables;
    bool makeWell = false; // the well tables, made once the access is known
};

// Run-long values of the records (the previous API number carries over).
wellshape::Working g_working;

[[noreturn]] void StopNow()
{
    xforc::CloseAll();
    xforc::Stop();
}

int Today()
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, status = 0;
    gettim(&month, &day, &year, &hour, &minute, &second, &status);
    int mode = 2, date = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    return date;
}

// Whether the schema of the dataset's tables has a table of the name
// (not any owner's), where the tables are made and written; status -1
// after a failed query.
int Object(const Pass& p, const std::string& name, int& status)
{
    const int found = p.tables.Exists(name);
    status = found < 0 ? -1 : 0;
    return found < 0 ? 0 : found;
}

// A statement failed: the message, and "Continue ?" (No stops).  The pass
// then rolls back and shows its counters without "Normal completion".
void SqlError(Pass& p, bool reported = false)
{
    if (!reported) {
        Msg(" ");
        // (a right withdrawn while the load runs is named instead)
        if (!xucommon::DatasetTables::SayRefusedRight())
            Msg(" ORACLE error: code is " + Text(Sql().ErrorLines(70)));
    }
    Sql().Rollback();
    SetLoadFailed();
    p.failed = true;
    Msg(p.lastCommitted.empty() ? std::string(" *** Nothing of this file was committed ***")
                                : " *** Committed before the failure: the wells up to API Number " + p.lastCommitted +
                                      " ***");
    if (AskWord("Continue ? ", 1) == 0)
        StopNow();
}

bool SelectInt(Pass& p, const std::string& sql, int& value)
{
    value = 0;
    Sql().SelectInto(sql, {}, {HostVar::Int32(&value)});
    if (detail::SqlFailed()) {
        SqlError(p);
        return false;
    }
    return true;
}

bool SkipsOperators(const std::string& dataset)
{
    return dataset == "GULF_MEXICO" || dataset == "SCOUT" || dataset == "SCOUTCHECK";
}

// The operator table of the datasets without one of their own.
std::string SharedOperators()
{
    return detail::ProductTable("GULF_MEXICO_OPERATORS");
}

// The well tables, once the access of the pass is known (with the
// operator table's questions); false after a failure.
bool CreateWellTables(Pass& p)
{
    if (!p.makeWell)
        return true;
    p.makeWell = false;
    int flags[6] = {1, 0, 0, 0, 0, 0};
    char tablespace[31];
    std::fill(std::begin(tablespace), std::end(tablespace), ' ');
    tablespace[30] = '\0';
    xucommon::NewWellTables(p.tables, tablespace, flags, &p.tableStatus);
    p.tablespace = Text(std::string_view(tablespace, 30));
    if (p.tableStatus == 0)
        return true;
    AskWord(" *** Error opening well database files ***", 1);
    StopNow();
}

// Step 4: the well tables; false when the pass ends (the program stops).
bool WellTables(Pass& p)
{
    int status = 0;
    bool found = Object(p, p.dataset + "_WELL_HDR", status) != 0;
    if (status > 0)
        StopNow();
    if (status < 0) {
        Msg(" *** Oracle error while querying a table_name ***");
        SetLoadFailed();
        StopNow();
    }
    if (found) {
        Msg(" *** WELL_HDR table : " + p.dataset + "_WELL_HDR   exists ***");
        std::vector<std::string> wellTables;
        for (const char* x : {"_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_COMM", "_WELL_ONSHORE", "_WELL_ONSTEXAS"})
            wellTables.push_back(p.dataset + x);
        const int answer = p.tables.AskDrop(" Would you like to drop these  WELL INFO related tables ? ", 0, wellTables);
        if (answer == 0) {
            Msg(" ", 1);
            Msg(" ***************************************************.");
            Msg(" We will  DELETE Old Data and REPLACE with New Data.");
            Msg(" ***************************************************.");
            Msg(" ");
            // A dataset made in part (a load stopped between its tables):
            // the tables it lacks are made with the operator table.
            if (p.tables.SayLacking(wellTables))
                p.makeWell = true;
        } else if (answer == 1) {
            for (const char* x : {"COMM", "ONSHORE", "ONSTEXAS", "OFFSHORE", "LOC", "HDR"}) {
                if (p.tables.Exists(p.dataset + "_WELL_" + x) != 1)
                    continue;
                const std::string name = p.tables.Named(std::string("_WELL_") + x);
                if (!p.tables.Drop(name)) {
                    SqlError(p);
                    return false;
                }
                Msg(" Table " + name.substr(0, std::string_view(x) == "ONSTEXAS" ? 30 : 60) + " dropped");
            }
            found = false;
        }
        if (found && p.tableStatus != 0) {
            AskWord(" *** Error opening well database files ***", 1);
            StopNow();
        }
    }
    if (!found) {
        if (p.tables.AskMakeAnew(" Would you like to create WELL databases at this time ? ", 1, "ldwellshape") == 0)
            StopNow();
        // Made with the operator table, once its access mode is answered.
        p.makeWell = true;
        p.refnum = 0;
    }
    return true;
}

// Steps 5 and 6: the file name and its confirmation; false when there is
// no file to load.
bool FileName(Pass& p)
{
    Msg("  -- You will now be prompted to enter the input SHAPE file names --");
    Msg(" Please do not enter extension");
    Msg(" input files must contain the same units");
    // A name whose files cannot be read is said and asked again (here, not
    // first when the load opens them).
    for (bool readable = false; !readable;) {
        xforc::Char<80> name;
        AskFileName(" Enter input SHAPE filename (no extension) : [ no more ] ", name.F(), "", true);
        p.file = Text(name.View());
        if (p.file.empty())
            return false;
        readable = true;
        for (const char* ext : {".shp", ".dbf", ".shx"}) {
            if (const std::string why = xucommon::UnreadableFile(p.file + ext); !why.empty() && readable) {
                Msg(" *** " + why + " ***");
                readable = false;
            }
        }
    }
    Msg(" ");
    Msg("------------------ Confirm input files --------------");
    Msg("-------------------- Input filename -----------------");
    Msg(" ");
    Msg(detail::Formatted("(1x,a,a)", p.file, xforc::kNul));
    Msg(" ");
    Msg(detail::Formatted("(1x,'   There are',i3,' input files',a)", 1, xforc::kNul));
    Msg(" ");
    return AskWord(" Input files ok ? ", 1) == 1;
}

// Step 10: the operator table.
bool OperatorTable(Pass& p)
{
    if (SkipsOperators(p.dataset)) {
        CreateWellTables(p);
        // The shared table rather than "NONE": the well write finds its operators there.
        p.operators = SharedOperators();
        return true;
    }
    p.operators = p.dataset + "_OPERATORS";
    int status = 0;
    if (!Object(p, p.operators, status)) {
        Msg(" Operator Table " + p.operators + " is NOT found");
        Msg(" We are creating this operators table now. ");
        const int tlen = 30;
        char tablespace[31];
        std::fill(std::begin(tablespace), std::end(tablespace) - 1, ' ');
        tablespace[30] = '\0';
        // cre_optable's questions; the well tables take its access mode
        // too, and are made first
        const xucommon::OperatorTableAnswers answers = xucommon::AskOperatorTableQuestions(p.tables);
        CreateWellTables(p);
        xucommon::CreateOperatorTable(p.tables, answers, tablespace, &tlen, &p.tableStatus);
        // The index tablespace the builder asks for serves the index set too.
        const std::string filled = Text(std::string_view(tablespace, 30));
        if (!filled.empty())
            p.tablespace = filled;
        p.operators = p.tables.Named("_OPERATORS");
        return true;
    }
    CreateWellTables(p);
    Msg(" Operator Table is : " + p.operators + " ");
    // The table in the schema of the dataset's tables, for the reads and
    // the well write.
    p.operators = p.tables.Named("_OPERATORS");
    int code = 0;
    return SelectInt(p, "select nvl(max(CODE),0) from " + p.operators, code);
}

// Step 12: the three files on one unit; false when the .shp is missing.
bool InputFiles(Pass& p)
{
    const int group = 0;
    int status = 0;
    getlun(&p.fileUnit, &group, &status);
    bool shp = true;
    for (const char* ext : {".shp", ".dbf", ".shx"}) {
        const std::string name = p.file + ext;
        const xforc::IoStatus s = xforc::Open(p.fileUnit, name, "OLD");
        xforc::Close(p.fileUnit);
        if (s.IsError()) {
            Msg(detail::Formatted("(1x,50('-'),'\\n',1x,' **** Error opening input file ****','\\n',1x,a,'\\n',1x,"
                                  "' ** Error = ',i6,'\\n',1x,50('-'),a)",
                                  name, s.code, xforc::kNul));
            if (s.code != xforc::kIoFileNotFound)
                Msg(" *** " + xforc::OpenFailureText(name, s) + " ***");
            if (std::string_view(ext) == ".shp")
                shp = false;
        }
    }
    if (!shp)
        return false;
    const xforc::IoStatus s = xforc::Write(p.logUnit, "(1x,20('-'),'INPUT FILE # ',i2,20('-') )", 1);
    if (s.IsError()) {
        Msg(detail::Formatted("(' ***  Error writing Log file *** ','\\n','      Report error number ---> ',i4,'\\n',"
                              "' ***  Please check for disk space ... Disk may be full... ','\\n',' ***  Or... check "
                              "on permission to write to file ...',a)",
                              s.code, xforc::kNul));
        return false;
    }
    return true;
}

// The well of the working values into the record.
void FillRecord(Pass& p, const wellshape::Working& s)
{
    WellRecord& w = welldata;
    ClearWellRecord(w);
    w.apinum = s.api;
    w.act = "a";
    w.loflag = "l";
    w.surflong = static_cast<float>(s.surfLon);
    w.surflat = static_cast<float>(s.surfLat);
    w.bottlong = static_cast<float>(s.bottLon);
    w.bottlat = static_cast<float>(s.bottLat);
    const std::string area = s.api.substr(0, 5);
    w.surfscc = area;
    w.surfsurvn = s.section;
    w.bottsurvn = s.section;
    w.surfabstn = s.abstract;
    w.bottabstn = s.abstract;
    w.surftr = s.areaText;
    w.botttr = s.areaText;
    w.leasename = s.leaseName;
    w.type = s.wellType;
    w.wellnum = s.wellNumber;
    w.fldname = s.fieldName;
    w.coname = s.operatorName;
    w.mdepth = s.mdepth;
    w.compdate = s.completion;
    w.revdate = s.revision;
    w.confl = "Y";
    w.depthu = "f";
    w.wdepthu = "f";
    w.elevu = "f";
    w.entdate = p.today;
    w.source = "HLV";
    wellcomp.precise_coords[0] = s.surfLon;
    wellcomp.precise_coords[1] = s.surfLat;
    wellcomp.precise_coords[2] = s.bottLon;
    wellcomp.precise_coords[3] = s.bottLat;
    const bool texas = area.size() == 5 && area.find_first_not_of("0123456789") == std::string::npos &&
                       std::atoi(area.c_str()) > 42000;
    wellcomp.loc_kind = texas ? 3 : 2;
    wellcomp.loc_kind_code = texas ? "OST" : "ONS";
}

// Step 13.7: update the stored well or insert a new one; false after a
// failure.
bool WriteWell(Pass& p)
{
    detail::TextVar<14> id;
    id.Set(Text(welldata.apinum.View()));
    int refnum = 0;
    Sql().SelectInto("select refnum from " + p.hdr + " where " + "well_id = :c1 ", {id.Var()},
                     {HostVar::Int32(&refnum)});
    if (detail::SqlFailed()) {
        SqlError(p);
        return false;
    }
    const bool exists = !detail::SqlNoRow();
    wellcomp.max_refnum = p.refnum;
    int mode = exists ? 0 : 1;
    int status = 0;
    wr_welldata(&mode, &status);
    // Checked at once, not before the next new well: a failed write is not committed.
    if (status != 0) {
        SqlError(p, true);
        return false;
    }
    p.refnum = wellcomp.max_refnum;
    ++(exists ? p.updated : p.added);
    Msg(detail::Formatted("(' API number being processed :',a,' refnum : ',i6,a)", Text(welldata.apinum.View()),
                          wellcomp.well_refnum, xforc::kNul));
    Sql().Commit();
    if (detail::SqlFailed()) {
        SqlError(p);
        return false;
    }
    p.lastCommitted = Text(welldata.apinum.View());
    return true;
}

const char* const kTooManyPoints =
    "(' ***  Sorry ... Program only handle up to 500,000 Segments','\\n',' ***  Please... Re-load data with less "
    "number of input file','\\n',' ***         or Load data in more than one REGION/AREA.','\\n','\\n',' ***  If you "
    "must load these input data into one and only one','\\n',' ***  REGION/AREA . Please contact our Software Dept. "
    "We will','\\n',' ***  arrange and over come this problem.  ','\\n','\\n',' ***  KORVANE recommend Dbase contain "
    "less than 500,000','\\n',' ***  Segments.','\\n','\\n','      Report error number ---> ',i4,'\\n','      Total "
    "number of input file : ',i2,'\\n','      Last file loaded: ',i2,3x,a)";

// What a record holds that is not stored as read, said on the console and
// in the log with the record: its number in the .dbf and its API number.
void SayRecord(Pass& p, int record, const std::string& what)
{
    const std::string line = detail::Formatted("(' *** Record ',i7,' of ',a,' (API number ',a,'): ',a,' ***')",
                                               record + 1, p.file + ".dbf", g_working.api, what);
    Msg(line);
    xforc::Write(p.logUnit, "(a)", line);
}

// Step 13: the records; End::Return when a shape cannot be read.
End Records(Pass& p, DBFHandle dbf, SHPHandle shp, int logStatus)
{
    const int records = DBFGetRecordCount(dbf);
    for (int i = 0; i < records; ++i) {
        wellshape::ReadRecord(dbf, i, g_working);
        // Said rather than passed over unseen.
        if (g_working.surfLon == 0 || g_working.surfLat == 0) {
            SayRecord(p, i, "no surface position: not loaded");
            ++p.unplaced;
            continue;
        }
        for (const std::string& value : g_working.unread)
            SayRecord(p, i, value + ": stored without it");
        int entities = 0, type = 0;
        SHPGetInfo(shp, &entities, &type, nullptr, nullptr);
        SHPObject* shape = i < entities ? SHPReadObject(shp, i) : nullptr;
        if (!shape) {
            // Said, and the load counts as failed, rather than a silent return.
            Msg(detail::Formatted("(' *** Shape ',i7,' of ',a,' cannot be read: the load stops here ***')", i + 1,
                                  p.file));
            SetLoadFailed();
            return End::Return;
        }
        int beyond = 0;
        const bool fits = wellshape::CountPoints(*shape, beyond);
        SHPDestroyObject(shape);
        for (int b = 0; b < beyond; ++b) {
            Msg(" ");
            Msg("Internal Error. Please report to Korvane.");
        }
        if (!fits) {
            const std::string text = detail::Formatted(kTooManyPoints, logStatus, 1, 1, p.file);
            Msg(text);
            xforc::Write(p.logUnit, "(a)", text);
            return End::NewPass;
        }
        FillRecord(p, g_working);
        if (!WriteWell(p))
            return End::NewPass;
    }
    return End::NewPass;
}

// Steps 12 to 14: opens the shapefile and loads it.
End LoadFile(Pass& p, int logStatus)
{
    if (!InputFiles(p)) {
        SetLoadFailed();
        p.failed = true;
        return End::NewPass;
    }
    const std::string dbfName = p.file + ".dbf", shpName = p.file + ".shp";
    DBFHandle dbf = shape::OpenDbf(dbfName);
    if (!dbf) {
        std::printf("DBFOpen(%s,\"r\") failed.\n", dbfName.c_str());
        std::fflush(stdout);
        xforc::CloseAll();
        throw xforc::StopRequest(kNoShape);
    }
    if (const std::string cut = shape::DbfCutText(dbfName, dbfName, dbf); !cut.empty()) {
        DBFClose(dbf);
        Msg(cut);
        SetLoadFailed();
        xforc::CloseAll();
        throw xforc::StopRequest(kNoShape);
    }
    SHPHandle shp = shape::OpenShp(shpName);
    if (!shp) {
        DBFClose(dbf);
        std::printf("SHFOpen(%s,\"r\") failed.\n", shpName.c_str());
        std::fflush(stdout);
        xforc::CloseAll();
        throw xforc::StopRequest(kNoShapeFile);
    }
    if (DBFGetFieldCount(dbf) == 0) {
        DBFClose(dbf);
        SHPClose(shp);
        std::printf("There are no fields in this table!\n");
        std::fflush(stdout);
        xforc::CloseAll();
        throw xforc::StopRequest(kNoFields);
    }
    const End end = Records(p, dbf, shp, logStatus);
    DBFClose(dbf);
    SHPClose(shp);
    if (end == End::Return || p.failed)
        return end;
    Sql().Commit();
    Msg(" ");
    return End::NewPass;
}

// Step 16: the index set of the well tables.
void IndexSet(Pass& p)
{
    if (p.tablespace.empty()) {
        detail::TextVar<30> ts;
        Sql().SelectInto("select default_tablespace from user_users", {}, {ts.Var()});
        if (detail::SqlFailed())
            return SqlError(p);
        p.tablespace = ts.Value();
    }
    struct Index
    {
        const char* suffix;
        const std::string* table;
        const char* columns;
    };
    const Index indexes[] = {{"_well_loc_idx1", &p.loc, "surf_lat,surf_long"},
                             {"_well_loc_idx2", &p.loc, "bott_lat,bott_long"},
                             {"_well_offshore_idx1", &p.off, "surf_area,surf_block,surf_bext"},
                             {"_well_offshore_idx2", &p.off, "bott_area,bott_block,bott_bext"}};
    const std::string tablespace = p.tablespace.empty() ? std::string("PROD_INDEXES") : p.tablespace;
    bool announced = false;
    for (const Index& x : indexes) {
        const std::string name = p.dataset + x.suffix;
        const int found = p.tables.IndexExists(name);
        if (found < 0)
            return SqlError(p);
        // In the schema of the tables, by their maker.
        if (found || !p.tables.MayIndex(x.table->substr(x.table->find('.') + 1)))
            continue;
        if (!announced && !detail::IndexTablespaceUsable(tablespace))
            return;
        if (!announced)
            Msg(" Please wait ... Creating indexes");
        announced = true;
        if (!p.tables.BuildIndex("create index " + p.tables.Qualified(name) + " on " + *x.table + "(" + x.columns +
                                     ") tablespace " + tablespace + " storage (initial 100k next 100k pctincrease 10)",
                                 p.tables.Qualified(name)))
            return SqlError(p);
        if (detail::SqlNoRow())
            break;
        Msg(" Created index " + p.tables.Qualified(name));
    }
    Sql().Commit();
}

// Steps 15 to 17.
End Finish(Pass& p)
{
    Msg(detail::Formatted("(' Number of NEW Location wells         = ',i10,a)", p.added, xforc::kNul));
    Msg(detail::Formatted("(' Number of updated Wells              = ',i10,a)", p.updated, xforc::kNul));
    if (p.unplaced > 0)
        Msg(detail::Formatted("(' Number of records without a position = ',i10,a)", p.unplaced, xforc::kNul));
    if (!p.failed)
        IndexSet(p);
    if (p.failed)
        Msg(" *** The load of " + p.file + " failed ***");
    else
        Msg(" --- Normal completion ---");
    return AskWord(" Continue with loading ? ", 1) == 0 ? End::Stop : End::NewPass;
}

End RunPass(Pass& p)
{
    const int group = 0;
    for (int& u : p.startUnits) {
        int status = 0;
        getlun(&u, &group, &status);
        if (status != 0) {
            Msg(" *** ERROR getting LUNs for loading ***", 1);
            StopNow();
        }
    }
    detail::DatasetPrompt prompt;
    prompt.prompt = " Enter WELL DATASET : [ ONSDATA ] ";
    prompt.defaultName = "ONSDATA";
    prompt.emptyMessage = " --- MUST enter ORACLE onshore WELL dataset  ---";
    prompt.keySuffixes = {"_WELL_HDR"};
    p.dataset = detail::AskDataset(prompt);
    p.user = detail::Upper(detail::Trim(logon.user.Terminated()));
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    std::vector<std::string> load;
    for (const char* x : {"_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_COMM", "_WELL_ONSHORE", "_WELL_ONSTEXAS"})
        load.push_back(p.dataset + x);
    if (!SkipsOperators(p.dataset))
        load.push_back(p.dataset + "_OPERATORS");
    xucommon::DatasetTables::Plan plan = detail::LoadPlan(p.dataset, xucommon::TableSchema::Product, load);
    // (else the shared table the well write adds operators to)
    if (SkipsOperators(p.dataset))
        plan.shared = detail::WellOperators(SharedOperators());
    if (detail::OpenDataset(p.tables, plan) != detail::Opened::Yes)
        StopNow();
    p.hdr = p.tables.Named("_WELL_HDR");
    p.loc = p.tables.Named("_WELL_LOC");
    p.off = p.tables.Named("_WELL_OFFSHORE");
    p.ons = p.tables.Named("_WELL_ONSHORE");
    p.ontx = p.tables.Named("_WELL_ONSTEXAS");
    if (!WellTables(p))
        return Finish(p);
    if (!FileName(p)) {
        if (AskWord(" Continue with loading ? ", 0) == 1)
            return End::NewPass;
        Msg(" Cancel by User !!!!!");
        StopNow();
    }
    // A header still to be made holds no well.
    if (p.tables.Exists(p.dataset + "_WELL_HDR") == 1 &&
        !SelectInt(p, "select nvl(max(refnum),0) from " + p.hdr, p.refnum))
        return Finish(p);
    int status = 0;
    getlun(&p.logUnit, &group, &status);
    if (status != 0) {
        Msg(" *** ERROR getting LUNs for loading ***", 1);
        StopNow();
    }
    Msg(" ");
    Msg(" ");
    const std::string logName = detail::Lower(p.dataset + "_HALVIK.LOG");
    const xforc::IoStatus s = xforc::Open(p.logUnit, logName, "UNKNOWN");
    if (s.IsError()) {
        Msg(detail::Formatted("(1x,' *** Error opening output log file *** err = ',i4,'\\n',' ***  Please check for "
                              "disk space ... Disk may be full... ','\\n',' ***  Or... check on permission to open "
                              "file ...',a)",
                              s.code, xforc::kNul));
        Msg(" *** " + xforc::OpenFailureText(logName, s) + " ***");
        return Finish(p);
    }
    p.today = Today();
    Msg(detail::Formatted("(1x,'# of records in ',a,' file = ',i7,a)", "Well table  ", p.refnum, xforc::kNul));
    Msg(" ");
    if (!OperatorTable(p))
        return Finish(p);
    const std::string names[kWellTableCount] = {p.hdr, p.loc, p.off, p.operators, p.ons, p.ontx};
    for (int t = 0; t < kWellTableCount; ++t)
        wellcomp.well_tables[t] = names[t];
    ResetWellWriteStatements();
    wellcomp.elev_datum = "KB";
    wellcomp.well_status_date.Blank();
    wellcomp.source_marker.Blank();
    if (LoadFile(p, s.code) == End::Return)
        return End::Return;
    return Finish(p);
}

} // namespace

} // namespace xudbmgr

extern "C" void ldwellshape(void)
{
    using namespace xudbmgr;
    for (;;) {
        // The dataset's writers' lock goes with the pass.
        const detail::LoaderOperation operation;
        Pass p;
        const End end = RunPass(p);
        for (int* u : {&p.startUnits[0], &p.startUnits[1], &p.logUnit, &p.fileUnit})
            if (*u > 0)
                freelun(u);
        if (end == End::Return)
            return;
        if (end == End::Stop)
            StopNow();
    }
}
