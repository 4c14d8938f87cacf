// The tops load: one well-tops file into the tops tables of the current
// dataset, well by well, with the existing-well option, a summary line for
// every 50th well and the index build at the end.
//
// Each well is one transaction: its lookup, the deletes its option makes,
// its control row and its top rows are committed together before the next
// well is read, so a failure keeps every well completed before it and
// leaves the failing well as it was.
#include "wtop_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

namespace xudbmgr::tops {

namespace {

using detail::AskInt;
using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr std::size_t kRecordWidth = 5000;
constexpr int kSummaryEvery = 50;
constexpr const char* kLogFile = "ldtop.log";

// The status of the last table creation of the program run.
int g_creationStatus = 0;

struct Units
{
    int input = 0;
    int log = 0;
    ~Units()
    {
        if (input != 0)
            freelun(&input);
        if (log != 0)
            freelun(&log);
    }
};

int Today()
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, status = 0;
    gettim(&month, &day, &year, &hour, &minute, &second, &status);
    int mode = 2, date = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    char text[9];
    const int width = 8;
    fixdate(&date, text, &width);
    return date;
}

std::string DateText(int date)
{
    return date > 0 ? std::to_string(date) : std::string();
}

// Which tops tables exist in the schema of the dataset's tables (not any
// owner's); false after a failed lookup (said).
bool LookUpTables(const Tables& t, bool exists[4])
{
    const std::vector<std::string> names = t.ShortNames();
    for (int i = 0; i < 4; ++i) {
        const int found = t.dataset.Exists(names[static_cast<std::size_t>(i)]);
        if (found < 0) {
            Msg(" Error in querying a table ");
            return false;
        }
        exists[i] = found != 0;
    }
    return true;
}

void CountLine(int rows, int maxRefnum)
{
    Msg(detail::Formatted("(a,2i7)", "  # of records / max refnum in wtop_cntl table  = ", rows, maxRefnum));
}

// The whole load after the opening question.
class Load
{
public:
    explicit Load(int kind) : m_kind(kind), m_tables(m_dataset) {}
    void Run();

private:
    bool Decide();
    bool MakeTables();
    bool OpenInput();
    int AskOption();
    Defaults AskAnswers();
    void Loop(const Defaults& defaults);
    void ReadFailure(int code);
    void SqlFailure(const Well& w);
    void Loaded(const std::string& what);
    void Finish();
    // A line on the console and in the log (opened at its first line).
    void Say(const std::string& line, int bells = 0);

    int m_kind;
    xucommon::DatasetTables m_dataset; // the dataset's tables: owner, rights, grants
    Tables m_tables;
    Units m_units;
    bool m_controlExisted = false;
    bool m_created = false;
    std::string m_indexTablespace; // of the keys of the tables made
    int m_refnum = 0;
    int m_option = 0;
    int m_written = 0;
    int m_today = 0;
    std::string m_depthUnit = "F";
    std::string m_file;
};

bool Load::Decide()
{
    bool exists[4] = {};
    if (!LookUpTables(m_tables, exists))
        return false;
    if (exists[0] && g_creationStatus != 0) {
        Msg(" *** Error opening well database files ***");
        return false;
    }
    m_controlExisted = exists[0];
    if (exists[0] && exists[1] && exists[2] && exists[3]) {
        Msg(" *** Warning  : Database already exist.  Do you want **** ");
        if (AskWord(" *** to append to this data ? ", 1) != 0) {
            int rows = 0, maxRefnum = 0;
            if (!m_tables.Count(rows, maxRefnum)) {
                detail::OracleErrorReport(true);
                return false;
            }
            CountLine(rows, maxRefnum);
            m_refnum = maxRefnum;
            return true;
        }
        // (a Yes to tables the user may not drop and make anew is refused: as No)
        if (m_dataset.AskDrop(" Drop ALL tables ?", 1) != 1)
            return false;
        for (const std::string* t : {&m_tables.calcval, &m_tables.pay, &m_tables.data, &m_tables.cntl}) {
            if (!m_dataset.Drop(*t)) {
                detail::OracleErrorReport(true);
                return false;
            }
            Msg("  Table " + t->substr(t->find('.') + 1) + " dropped");
        }
        CountLine(0, 0);
        exists[0] = false;
        m_controlExisted = false;
    } else if (exists[0]) {
        // A dataset made in part (a load stopped between its tables): the
        // tables it lacks are made, granted as its others are, and new
        // wells are numbered after the highest refnum in use.
        m_dataset.SayLacking(m_tables.ShortNames());
        if (!MakeTables())
            return false;
        int rows = 0, maxRefnum = 0;
        if (!m_tables.Count(rows, maxRefnum)) {
            detail::OracleErrorReport(true);
            return false;
        }
        m_refnum = maxRefnum;
        return true;
    }
    if (m_dataset.AskMakeAnew(" Would you like to create databases at this time ? ", 1, "wtop_ascio") == 0)
        return false;
    if (!MakeTables())
        return false;
    m_created = true;
    m_refnum = 0;
    return true;
}

// The tops tables the dataset lacks, as one making.
bool Load::MakeTables()
{
    const int flags[6] = {0, 0, 1, 0, 0, 0};
    char tbsp[31];
    std::fill(std::begin(tbsp), std::end(tbsp) - 1, ' ');
    tbsp[30] = '\0';
    xucommon::NewWellTables(m_dataset, tbsp, flags, &g_creationStatus);
    m_indexTablespace = detail::Text(std::string_view(tbsp, 30));
    if (g_creationStatus == 0)
        g_creationStatus = m_dataset.CommitMaking("wtop_ascio");
    // The load ends here rather than go on into tables that are not there.
    if (g_creationStatus != 0) {
        Msg(" *** Error opening well database files ***");
        return false;
    }
    return true;
}

bool Load::OpenInput()
{
    for (;;) {
        const std::string folder = detail::Text(shared.inputFolder.View());
        const std::string proposed = folder + detail::Text(shared.datasetPrefix.View()) + "wet.asc";
        xforc::Char<80> answer;
        AskFileName(" Enter your input file name : ", answer.F(), proposed, true);
        m_file = detail::Text(answer.View());
        if (m_file.size() >= 2 && detail::Upper(m_file.substr(0, 2)) == "XX")
            return false;
        if (!xforc::InquireFile(m_file).exists) {
            Msg("      *** Unable to Locate ASCII File ***");
            Msg(" Please Re-enter the Filename or \"XX\" to EXIT.");
            Msg(" ");
            continue;
        }
        Msg(" Starting input file : " + m_file);
        xforc::OpenSpec spec;
        spec.file = m_file;
        spec.status = "OLD";
        spec.action = "READ";
        const xforc::IoStatus s = xforc::Open(m_units.input, spec);
        if (!s.IsOk()) {
            Msg("   *** ERROR Opening ASCII File ***");
            Msg(detail::Formatted("(a,i5)", " Please report error number ---> ", s.code));
            Msg(" *** " + xforc::OpenFailureText(m_file, s) + " ***");
            SetLoadFailed();
            return false;
        }
        return true;
    }
}

int Load::AskOption()
{
    for (;;) {
        for (const char* line : {"   How would you like to handle Entering Well Tops",
                                 " whose API Number may already Exist in the Database ?", " ",
                                 " 1.  DO NOT Enter any Data if API already Exists.",
                                 " 2.  DELETE old Data and REPLACE with New Data.",
                                 " 3.  APPEND New Data To Existing Wells.",
                                 " 4.  GET Confirmation before Appending New Data", " "})
            Msg(line);
        const int option = AskInt(" Enter your Option : ", 0, false);
        if (option >= 1 && option <= 4)
            return option;
        Msg(" --- INVALID Option ---", 1);
        Msg(" --- valid options are between 1 and 4 ---");
    }
}

Defaults Load::AskAnswers()
{
    const std::string prefix = detail::Text(shared.datasetPrefix.View());
    Defaults d;
    xforc::Char<20> unit;
    AskText(" Enter the depth units (F)eet or (M)eter : [ F ] ", unit.F(), "F", true);
    m_depthUnit = std::string(1, unit.At(1));
    xforc::Char<5> quality;
    AskText(" Enter the quality of top (A=Best,..,D=Worst) [ A ] :  ", quality.F(), "A", true);
    d.quality = std::string(1, quality.At(1));
    xforc::Char<20> company;
    AskText(" Enter three character company source code : ", company.F(), prefix, true);
    d.company = detail::Text(company.View());
    xforc::Char<10> geologist;
    AskText(" Enter three character Geologist initials  : ", geologist.F(), prefix, true);
    d.geologist = detail::Text(geologist.View());
    return d;
}

void Load::Loaded(const std::string& what)
{
    Msg(detail::Formatted("(a,i6,a)", " *** Committed before the failure: ", m_written,
                          " wells; " + what + " ***"));
}

void Load::ReadFailure(int code)
{
    Msg("   *** ERROR Reading ASCII File ***");
    Msg(detail::Formatted("(a,i5)", " Please report error number --> ", code));
    Loaded("the well being read was not loaded");
    SetLoadFailed();
    Sql().Commit(true);
}

void Load::SqlFailure(const Well& w)
{
    const std::string message = detail::Text(Sql().ErrorLines(70));
    // (a right withdrawn while the load runs is named instead)
    const bool refused = xucommon::DatasetTables::SayRefusedRight();
    Sql().Rollback();
    if (!refused) {
        Msg(" Error during execution of load tops.");
        Msg(" " + message);
    }
    Loaded("the well " + w.apiRead + " was not loaded");
    SetLoadFailed();
    AskWord("  Continue ? ", 1);
}

void Load::Say(const std::string& line, int bells)
{
    Msg(line, bells);
    if (xforc::Open(m_units.log, kLogFile).IsOk())
        xforc::Write(m_units.log, "(a)", line);
}

void Load::Loop(const Defaults& defaults)
{
    Reader reader(m_kind, defaults);
    UnitSource in(m_units.input, kRecordWidth);
    const std::string today = DateText(m_today);
    std::string unended; // the well loaded from a last line without its line end
    bool any = false;    // whether the file held a well (records the layout rejects are said)
    for (;;) {
        Well w;
        const Status s = reader.Next(in, w);
        any = any || s == Status::Well;
        for (const std::string& line : reader.TakeMessages())
            Msg(line);
        for (const std::string& line : reader.TakeUnstored())
            Say(line);
        if (s == Status::End)
            break;
        if (s == Status::ReadError) {
            ReadFailure(reader.ErrorCode());
            return;
        }
        if (s == Status::TooManyCommas) {
            Say(" -- Too many comma in well : " + reader.Offending());
            Loaded("the rest of the file was not read");
            SetLoadFailed();
            xforc::CloseAll();
            Msg("[Stop]");
            throw xforc::StopRequest(0);
        }
        const std::string cut = s != Status::Well ? std::string() : w.end.Why(m_units.input, "well");
        if (!cut.empty()) {
            // A record of it is cut, or its records may go on in what the
            // file did not hold yet.
            Say(" *** The well " + w.apiRead + " was not loaded: " + cut + " ***", 1);
            SetLoadFailed();
        } else if (s == Status::Well && w.tooManyTops) {
            Msg(detail::Formatted("(a,a,a,i4,a)", " *** Well ", w.apiRead, " has more than ",
                                  static_cast<int>(kMaxTops), " tops: it is not loaded ***"),
                1);
            SetLoadFailed();
        } else if (s == Status::Well && w.tops.empty()) {
            // A well of no top (an MMS header without top records, an EDS
            // record of no top group) would store a control row alone, and
            // with the replace option delete the tops it has.
            Say(" *** The well " + w.apiRead + " of line " + std::to_string(w.line) +
                    " was not loaded: it has no tops ***",
                1);
            SetLoadFailed();
        } else if (s == Status::Well) {
            Control c;
            c.fileId = w.fileId;
            c.entryDate = w.headerDates ? DateText(w.entryDate) : today;
            c.revisionDate = w.headerDates ? DateText(w.revisionDate) : today;
            c.depthUnit = m_kind == 5 ? "F" : m_depthUnit;
            c.act = "A";
            std::string message;
            const Written r = m_tables.Write(w, StoredApi(m_kind, w.apiRead, shared.api14 == 1), m_refnum,
                                             m_controlExisted ? m_option : 0, c, message);
            if (!message.empty())
                Msg(message);
            if (r == Written::Failed) {
                SqlFailure(w);
                return;
            }
            if (r != Written::Skipped && w.end.unended)
                unended = "the well " + w.apiRead;
            if (r == Written::Skipped) {
                Msg(" ");
            } else if (++m_written % kSummaryEvery == 0) {
                Msg(detail::Formatted("(1x,i8,2x,a8,1x,i3,a,a)", m_written, "ENTERED ",
                                      static_cast<int>(w.tops.size()), " tops for Well_id ---> ", w.apiRead));
            }
        }
        ++m_refnum;
    }
    if (!any) {
        Say(detail::NoItemsText(m_file, "well of tops"), 1);
        SetLoadFailed();
    }
    Msg(" Top Input Complete . . .");
    Msg(detail::Formatted("(a,i6)", " Total number of wells entered  ---> ", m_written));
    if (const std::string grown = xucommon::GrownFileText(m_units.input, m_file); !grown.empty())
        Say(grown);
    if (!unended.empty())
        Msg(xucommon::UnendedText(m_file, unended));
    Sql().Commit();
    Finish();
}

// The index build and the end of the load.
void Load::Finish()
{
    Msg(" Building index table . . .");
    // Those of a load that made the tables where their keys' indexes went.
    std::string tablespace = m_created ? m_indexTablespace : "";
    if (tablespace.empty()) {
        char name[31] = {};
        short ind = 0;
        Sql().SelectInto("select default_tablespace from user_users", {},
                         {HostVar::Text(name, sizeof name, &ind)});
        if (SqlFailed()) {
            detail::OracleErrorReport(true);
            SetLoadFailed();
            return;
        }
        tablespace = ind < 0 ? std::string() : detail::Text(name);
    }
    if (!detail::IndexTablespaceUsable(tablespace))
        return;
    bool sqlFailed = false;
    if (!m_tables.BuildIndexes(tablespace, sqlFailed)) {
        if (sqlFailed) {
            detail::OracleErrorReport(true);
            Sql().Rollback();
        }
        SetLoadFailed();
        return;
    }
    Sql().Commit(true);
}

void Load::Run()
{
    m_today = Today();
    const std::string ds = detail::Text(logon.dataset.View());
    if (ds.empty() || ds.size() > 12 || !kvora::IsPlainIdentifier(ds)) {
        Msg(" *** The current dataset " + ds + " cannot name the tops tables ***", 1);
        SetLoadFailed();
        return;
    }
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    xucommon::DatasetTables::Plan plan = detail::LoadPlan(ds, xucommon::TableSchema::Product, {});
    for (const char* suffix : {"_WTOP_CNTL", "_WTOP_DATA", "_WTOP_PAY", "_WTOP_CALCVAL"})
        plan.tables.push_back(plan.dataset + suffix);
    plan.keys = {plan.dataset + "_WTOP_CNTL", plan.dataset + "_WELL_HDR"};
    if (detail::OpenDataset(m_dataset, plan) != detail::Opened::Yes)
        return;
    m_tables.Name();
    int status = 0;
    const int group = 0;
    getlun(&m_units.input, &group, &status);
    if (status != 0) {
        Msg("*** Error getting input file ***");
        return;
    }
    getlun(&m_units.log, &group, &status);
    if (status != 0) {
        Msg("*** Error getting lunlog ***");
        return;
    }
    if (!Decide())
        return;
    if (!m_tables.Prepare()) {
        detail::OracleErrorReport(true);
        SetLoadFailed();
        return;
    }
    ++m_refnum;
    if (!OpenInput())
        return;
    if (m_controlExisted)
        m_option = AskOption();
    if (m_kind == 2) {
        Msg("   We ONLY process if the first line of input file showing:  . . .");
        Msg("API,RECORD,MDEPTH,FAUNA_ID,ECO,COMMENTS,FAUNA,AGE ");
    }
    Msg(" ");
    Defaults defaults;
    if (m_kind != 5)
        defaults = AskAnswers();
    Msg("  Relax while we Enter Well Tops  . . .");
    Msg("  Program will print summary for every 50th wells  . . .");
    Loop(defaults);
}

} // namespace

} // namespace xudbmgr::tops

extern "C" int wtop_ascio(const int* /*unused*/, const int* kind)
{
    using namespace xudbmgr;
    detail::Msg(" ");
    detail::Msg(" Load Tops into ORACLE tops tables. ");
    detail::Msg(" ");
    if (detail::AskWord("  Continue ? ", 1) == 0)
        return 0;
    const int k = kind ? *kind : 0;
    if (k != 1 && k != 2 && k != 3 && k != 5) {
        detail::Msg(" *** There is no tops layout of this kind ***", 1);
        return 0;
    }
    // A load before may have ended the connection.
    if (!detail::EnsureConnected()) {
        SetLoadFailed();
        return 0;
    }
    tops::Load load(k);
    load.Run();
    return 0;
}
