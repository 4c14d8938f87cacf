// The MMS velocity loader: a checkshot file into the velocity tables of the
// current dataset, one control row and its time-depth points per well,
// with the policy for wells already loaded and the control table's index.
//
// Each survey is one transaction: the deletes of the survey it replaces,
// its control row and its points are committed together, so a failure
// keeps every survey loaded before it and leaves the failing one's well as
// it was.
#include "wvel_file.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

#include <vector>

namespace xudbmgr::wvel {

namespace {

using detail::AskInt;
using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr const char* kLogFile = "load_vel.log";
constexpr std::size_t kLineWidth = 300;
constexpr int kProgressEvery = 200;

class Loader
{
public:
    explicit Loader(int* status) : m_status(status) {}
    ~Loader()
    {
        if (m_log != 0)
            freelun(&m_log);
        if (m_input != 0)
            freelun(&m_input);
    }
    void Run();

private:
    bool Names();
    bool Units();
    bool Tables();
    bool Create(bool announce);
    bool MakeTables();
    bool CountLine();
    bool InputFile();
    bool DuplicateOption();
    bool TravelTime();
    void Surveys();
    bool WriteSurvey(const Survey& s, bool& skipped);
    void Finish();
    void SqlError(const std::string& api);
    void Say(const std::string& line, int bells = 0);

    int* m_status;
    xucommon::DatasetTables m_tables; // the dataset's: owner, rights, grants
    int m_log = 0, m_input = 0;
    std::string m_ds, m_cntl, m_data, m_qualified, m_index, m_file;
    std::string m_loadDate;
    std::string m_tablespace;
    bool m_append = false;
    bool m_make = false; // the tables to be made once the input file is open
    int m_option = 1;
    int m_travel = 1;
    int m_lastRefnum = 0;
    int m_loaded = 0;
    std::string m_unended; // the well loaded from a last line without its line end
};

// A console line, also kept in the load's log file.
void Loader::Say(const std::string& line, int bells)
{
    Msg(line, bells);
    if (m_log != 0)
        xforc::Write(m_log, "(a)", line);
}

bool Loader::Names()
{
    m_ds = detail::Upper(detail::Text(logon.dataset.View()).substr(0, 12));
    const std::string user = detail::Lower(detail::Trim(logon.user.Terminated()));
    if (m_ds.empty() || !kvora::IsPlainIdentifier(m_ds) || !kvora::IsPlainIdentifier(user)) {
        Msg(" *** The dataset " + m_ds + " of user " + user + " cannot name the velocity tables ***", 1);
        return false;
    }
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    xucommon::DatasetTables::Plan plan =
        detail::LoadPlan(m_ds, xucommon::TableSchema::Product, {m_ds + "_WVEL_CNTL", m_ds + "_WVEL_DATA"});
    plan.keys = {m_ds + "_WVEL_CNTL", m_ds + "_WELL_HDR"};
    if (detail::OpenDataset(m_tables, plan) != detail::Opened::Yes)
        return false;
    m_cntl = m_tables.Named("_WVEL_CNTL");
    m_data = m_tables.Named("_WVEL_DATA");
    m_qualified = detail::Lower(m_cntl);
    m_index = detail::Lower(m_ds) + "_wvel_cntl_idx";
    return true;
}

bool Loader::Units()
{
    Msg(std::string(" ") + " . . .  Your logfile is = " + kLogFile + " . . . ");
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, status = 0;
    gettim(&month, &day, &year, &hour, &minute, &second, &status);
    int mode = 2, date = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    char text[9] = {};
    const int width = 8;
    fixdate(&date, text, &width);
    m_loadDate = date > 0 ? std::to_string(date) : std::string();
    const int group = 0;
    getlun(&m_log, &group, &status);
    if (status != 0) {
        m_log = 0;
        Msg(" *** ERROR getting LUNs for log file ***", 1);
        SetLoadFailed();
        xforc::CloseAll();
        Msg("[Stop]");
        throw xforc::StopRequest(1);
    }
    const xforc::IoStatus s = xforc::Open(m_log, kLogFile, "UNKNOWN");
    if (!s.IsOk()) {
        if (s.code == xforc::kIoFileNotFound) {
            Msg(" Cannot find your file.  Re-enter your file name.");
        } else {
            Msg(" --- FATAL ERROR opening the logfile file ---");
            Msg(detail::Formatted("(a,i5)", "        Please report error number ---> ", s.code));
            Msg(" *** " + xforc::OpenFailureText(kLogFile, s) + " ***");
        }
        return false;
    }
    getlun(&m_input, &group, &status);
    if (status != 0) {
        m_input = 0;
        Msg("*** Error getting lunasc ***");
        Msg("   *** ERROR Opening ASCII File ***");
        Msg(detail::Formatted("(a,i5)", " Please report error number ---> ", status));
        return false;
    }
    Msg(" ");
    return true;
}

// The question now; the tables once the input file has opened (MakeTables),
// so that a run that ends before leaves no empty tables behind.
bool Loader::Create(bool announce)
{
    if (announce && m_tables.AskMakeAnew(" Would you like to create databases at this time ? ", 1, "rd_mmsvel_fmt") == 0)
        return false;
    m_make = true;
    return true;
}

bool Loader::MakeTables()
{
    if (!m_make)
        return true;
    m_make = false;
    const int flags[6] = {0, 0, 0, 0, 0, 1};
    char tbsp[31];
    std::fill(std::begin(tbsp), std::end(tbsp) - 1, ' ');
    tbsp[30] = '\0';
    int status = 0;
    xucommon::NewWellTables(m_tables, tbsp, flags, &status);
    if (status == 0)
        status = m_tables.CommitMaking("rd_mmsvel_fmt");
    if (status != 0) {
        Msg(" *** Error opening well database files ***");
        SetLoadFailed();
        return false;
    }
    m_tablespace = detail::Text(std::string_view(tbsp, 30));
    return true;
}

bool Loader::CountLine()
{
    int maxRefnum = 0, rows = 0;
    Sql().SelectInto("select nvl(max(refnum),0),nvl(count(refnum),0) from " + m_cntl, {},
                     {HostVar::Int32(&maxRefnum), HostVar::Int32(&rows)});
    if (SqlFailed()) {
        SqlError("");
        return false;
    }
    Msg(detail::Formatted("(a,2i7)", "    # of records / max refnum in wvel_cntl table  = ", rows, maxRefnum));
    m_lastRefnum = maxRefnum;
    return true;
}

bool Loader::Tables()
{
    // In the schema of the dataset's tables, not any owner's.
    const auto exists = [this](const std::string& name, bool& found) {
        const int e = m_tables.Exists(name.substr(name.find('.') + 1));
        if (e < 0) {
            Msg(" Error in querying a table ");
            SetLoadFailed();
            return false;
        }
        found = e != 0;
        return true;
    };
    bool control = false, data = false;
    if (!exists(m_cntl, control))
        return false;
    if (!control)
        return Create(true);
    if (!exists(m_data, data))
        return false;
    if (!data) {
        // The control table alone: its missing data table is made, and the
        // wells are numbered after those it holds.
        if (!Create(true))
            return false;
        m_append = true;
        return CountLine();
    }
    Msg(" *** Warning  : Database already exist.  Do you want **** ");
    if (AskWord(" *** to append to this data ? ", 0) != 0) {
        m_append = true;
        return CountLine();
    }
    // (a Yes to tables the user may not drop and make anew is refused: as No)
    if (m_tables.AskDrop(" Drop ALL table ?", 1) != 1)
        return false;
    for (const std::string* t : {&m_data, &m_cntl}) {
        if (!m_tables.Drop(*t)) {
            SqlError("");
            return false;
        }
        Msg("    Table " + t->substr(t->find('.') + 1) + " dropped");
    }
    Msg(detail::Formatted("(a,2i7)", "    # of records / max refnum in wvel_cntl table  = ", 0, 0));
    return Create(true);
}

bool Loader::InputFile()
{
    for (;;) {
        xforc::Char<80> name;
        AskFileName(" Enter your input data file name : ", name.F(), "", false);
        m_file = detail::Text(name.View());
        const int nwidth = 80, usegiven = 1, retry = 0, kind = 4, form = 2, unused = 0, fwidth = 128;
        int notfound = 0, status = 0;
        char full[129] = {};
        getfil(name.Data(), &nwidth, &usegiven, &m_input, &retry, &kind, &form, &unused, &notfound, full, &fwidth,
               &status);
        if (status == 0)
            return true;
        Msg("   *** WARNING: Cannot find this input filename.  PLease re enter it! ?");
        Msg(" ");
        if (AskWord(" Continue ? ", 1) != 1)
            return false;
    }
}

bool Loader::DuplicateOption()
{
    for (;;) {
        for (const char* line : {" How would you like to handle Entering Well Logs",
                                 " whose API Number may already Exist in the Database ?", " ",
                                 " 1.  DO NOT Enter any Data if API already Exists.",
                                 " 2.  DELETE old Data and REPLACE with New Data.", " 3.  EXIT/QUIT", " "})
            Msg(line);
        const int option = AskInt(" Enter your Option : ", 0, false);
        if (option >= 1 && option <= 3) {
            m_option = option;
            return option != 3;
        }
        Msg(" --- INVALID Option ---", 1);
        Msg(" --- valid options are between 1 and 3 ---");
    }
}

bool Loader::TravelTime()
{
    for (;;) {
        for (const char* line : {" 1. ONE-WAY Travel Time  ", " 2. TWO_WAY Travel Time ", " 3. EXIT"})
            Msg(line);
        const int code = AskInt(detail::Formatted("(a,i4,a)", " Enter Travel Time : [", 1, " ] ") + " ", 1, true);
        if (code == 3) {
            *m_status = -1;
            return false;
        }
        if (code == 1 || code == 2) {
            m_travel = code;
            return true;
        }
        Msg(" --- INVALID Option, valid options are between 1 and 3 ---", 1);
    }
}

// One survey, committed whole; `skipped` when the well was loaded before.
bool Loader::WriteSurvey(const Survey& s, bool& skipped)
{
    skipped = false;
    detail::TextVar<20> api;
    api.Set(s.api);
    int found = 0, refnum = 0;
    Sql().Open("XV_LOOKUP_C", {api.Var()});
    if (!SqlFailed())
        Sql().Fetch("XV_LOOKUP_C", {HostVar::Int32(&found)});
    if (SqlFailed())
        return false;
    const bool exists = Sql().sqlca().sqlerrd[2] > 0;
    Sql().Close("XV_LOOKUP_C");
    if (exists && (m_option == 1 || !m_append)) {
        Say(". . . Existing well velocity, skipping API Number : " + s.api);
        skipped = true;
        return true;
    }
    if (exists) {
        refnum = found;
        for (const char* statement : {"XV_DELCNTL", "XV_DELDATA"}) {
            Sql().Execute(statement, {HostVar::Int32(&refnum)});
            if (SqlFailed())
                return false;
        }
    } else {
        refnum = m_lastRefnum + 1;
    }
    int zero = 0, travel = m_travel, year = s.date;
    double maxTime = s.maxTime, maxDepth = s.maxDepth;
    detail::TextVar<1> act, unit;
    detail::TextVar<9> file;
    detail::TextVar<31> contractor;
    detail::TextVar<6> survType, velType;
    detail::TextVar<3> depthType;
    detail::TextVar<8> entry, revision;
    detail::TextVar<10> lastRevBy;
    act.Set("A");
    file.Set("mms.vel");
    contractor.Set("");
    survType.Set("");
    velType.Set("");
    depthType.Set("SSD");
    unit.Set("F");
    entry.Set(m_loadDate);
    revision.Set(m_loadDate);
    lastRevBy.Set("");
    Sql().Execute("XV_CNTL",
                  {HostVar::Int32(&refnum), api.Var(), act.Var(), file.Var(), HostVar::Int32(&zero),
                   HostVar::Int32(&zero), HostVar::Int32(&travel), contractor.Var(), HostVar::Int32(&zero),
                   HostVar::Int32(&year), survType.Var(), velType.Var(), depthType.Var(), HostVar::Double(&maxTime),
                   HostVar::Double(&maxDepth), HostVar::Int32(&zero), unit.Var(), entry.Var(), revision.Var(),
                   lastRevBy.Var()});
    if (SqlFailed())
        return false;
    for (const std::string& w : s.unstored)
        Say(w);
    for (const std::string& w : s.warnings)
        Say(w);
    const std::size_t n = s.points.size();
    std::vector<int> refs(n, refnum), numbers(n);
    std::vector<double> times(n), depths(n), values(n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
        numbers[j] = static_cast<int>(j + 1);
        times[j] = s.points[j].time;
        depths[j] = s.points[j].depth;
    }
    Sql().Execute("XV_DATA",
                  {HostVar::Int32(refs.data()), HostVar::Int32(numbers.data()), HostVar::Double(times.data()),
                   HostVar::Double(depths.data()), HostVar::Double(values.data())},
                  static_cast<int>(n));
    if (SqlFailed())
        return false;
    Sql().Commit();
    if (SqlFailed())
        return false;
    if (!exists)
        m_lastRefnum = refnum;
    if (++m_loaded % kProgressEvery == 0)
        Say(detail::Formatted("(a,i8,2x,a,2x,i5,a,a)", " Well # : ", m_loaded, "ENTERED", static_cast<int>(n),
                              "  VELS/Checkshots for API Number ---> ", s.api));
    return true;
}

void Loader::SqlError(const std::string& api)
{
    const std::string message = detail::Text(Sql().ErrorLines(70));
    Msg(" ");
    // (a right withdrawn while the load runs is named instead)
    if (!xucommon::DatasetTables::SayRefusedRight())
        Msg(" ORACLE error: code is " + message);
    Sql().Rollback();
    Say(detail::Formatted("(a,i6,a)", " *** Committed before the failure: ", m_loaded,
                          api.empty() ? std::string(" wells ***") : " wells; the well " + api + " was not loaded ***"));
    SetLoadFailed();
    if (AskWord("Continue ? ", 1) == 0) {
        xforc::CloseAll();
        Msg("[Stop]");
        throw xforc::StopRequest(1);
    }
}

void Loader::Surveys()
{
    const std::pair<const char*, std::string> statements[] = {
        {"XV_LOOKUP", "select refnum from " + m_cntl + " where well_id = :c1"},
        {"XV_DELCNTL", "DELETE FROM " + m_cntl + " WHERE refnum  = :B1"},
        {"XV_DELDATA", "DELETE FROM " + m_data + " WHERE refnum  = :B1"},
        {"XV_CNTL", "insert into " + m_cntl + " values(:c1,:c2,:c3,:c4,:c5," + ":c6,:c7,:c8,:c9,:c10," +
                        ":c11,:c12,:c13,:c14,:c15,:c16,:c17," + "to_date(:c18,'yyyymmdd')," +
                        "to_date(:c19,'yyyymmdd')," + ":c20)"},
        {"XV_DATA", "insert into " + m_data + " values(:c1,:c2,:c3,:c4,:c5)"},
    };
    for (const auto& [name, text] : statements) {
        Sql().Prepare(name, text);
        if (SqlFailed()) {
            SqlError("");
            return;
        }
    }
    Sql().DeclareCursor("XV_LOOKUP_C", "XV_LOOKUP");
    UnitSource in(m_input, kLineWidth);
    for (bool any = false;; any = true) {
        Survey s;
        const int rc = NextSurvey(in, s);
        if (rc < 0) {
            Msg("   *** ERROR Reading ASCII File ***");
            Msg(detail::Formatted("(a,i5)", " Please report error number --> ", -rc));
            Say(detail::Formatted("(a,i6,a)", " *** Committed before the failure: ", m_loaded,
                                  " wells; the rest of the file was not loaded ***"));
            SetLoadFailed();
            return;
        }
        if (rc == 0) {
            if (!any) {
                Say(detail::NoItemsText(m_file, "velocity lines"), 1);
                SetLoadFailed();
            }
            break;
        }
        if (s.lines > kMaxPoints) {
            Say(detail::Formatted("(a,a,a,i5,a)", " *** Well ", s.api, " has more than ", static_cast<int>(kMaxPoints),
                                  " points: it is not loaded ***"),
                1);
            SetLoadFailed();
            continue;
        }
        // A line of it is cut, or its points may go on in what the file did
        // not hold yet.
        if (const std::string cut = s.end.Why(m_input, "well"); !cut.empty()) {
            Say(" *** The well " + s.api + " was not loaded: " + cut + " ***", 1);
            SetLoadFailed();
            continue;
        }
        bool skipped = false;
        if (!WriteSurvey(s, skipped)) {
            SqlError(s.api);
            return;
        }
        if (s.end.unended && !skipped)
            m_unended = "the well " + s.api;
    }
    Finish();
}

void Loader::Finish()
{
    Say(" Vel Input Complete . . .");
    Say(detail::Formatted("(a,i6)", " Total number of wells entered  ---> ", m_loaded));
    Say(" Finished Loading Vels for File : " + m_file);
    if (const std::string grown = xucommon::GrownFileText(m_input, m_file); !grown.empty())
        Say(grown);
    if (!m_unended.empty())
        Msg(xucommon::UnendedText(m_file, m_unended));
    Sql().Commit();
    Msg(" Building index table . . .");
    if (m_tablespace.empty()) {
        char name[31] = {};
        short ind = 0;
        Sql().SelectInto("select default_tablespace from user_users", {}, {HostVar::Text(name, sizeof name, &ind)});
        if (SqlFailed()) {
            SqlError("");
            return;
        }
        m_tablespace = ind < 0 ? std::string() : detail::Text(name);
    }
    // In the schema of the tables, by their maker.
    const int found = m_tables.IndexExists(m_index);
    if (found < 0) {
        SetLoadFailed();
        return;
    }
    if (found)
        return;
    if (!m_tables.MayIndex(m_ds + "_WVEL_CNTL")) {
        Msg(" *** The index " + m_index + " is left to the maker of " + m_cntl + " ***");
        return;
    }
    if (!kvora::IsPlainIdentifier(m_tablespace)) {
        Msg(" *** No tablespace for the index: it was not built ***", 1);
        SetLoadFailed();
        return;
    }
    xucommon::SayTablespace("INDEXES", m_tablespace);
    if (!m_tables.BuildIndex("create index " + m_qualified + "_idx  on " + m_qualified + "(well_id,refnum) " +
                                 "tablespace " + m_tablespace + " storage (initial 10k next 10k pctincrease 10)",
                             m_qualified + "_idx")) {
        SqlError("");
        return;
    }
    Sql().Commit();
}

void Loader::Run()
{
    if (!Names()) {
        SetLoadFailed();
        return;
    }
    if (!Units() || !Tables() || !InputFile() || !MakeTables())
        return;
    if (m_append && !DuplicateOption())
        return;
    if (!TravelTime())
        return;
    Surveys();
}

} // namespace

} // namespace xudbmgr::wvel

extern "C" void rd_mmsvel_fmt(int* status)
{
    int ignored = 0;
    xudbmgr::wvel::Loader loader(status ? status : &ignored);
    loader.Run();
}
