// The well loader's record loop: one well per reader call, checked, logged
// and written, with a commit every 5,000 new API numbers; and the loader's
// rules for failures.
#include "load_wells_p.h"

#include "XuCommon.h"
#include "well_readers_p.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>

namespace xudbmgr::wells {

namespace {

using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::Text;
using detail::TextView;
using kvora::esql::HostVar;

constexpr int kRecordLength = 460;
constexpr int kCommitEvery = 5000;

const char* const kFormat55 =
    "(t5,'API Number',t20,'| Area  Code | Blk. | Ext |',t54,'Company  Name',t74,'| Type  | W.Num','\\n',a,' | ',a,"
    "' | ',i4,' | ',a,' | ',a,' | ',a,' | ',a,'\\n',t13,'Surf. Lon. | Surf. Lat. | Bot.  Lon. | Bot. Lat. |  MD   |  "
    "TVD','\\n',t13,f10.5,' | ',f10.5,' | ',f10.5,' | ',f10.5,' | ',i5,' | ',i5,'\\n','=============================="
    "===========================================================')";
const char* const kFormat70 = "(' Bad Surface and/or Bottom hole Location, API : ',a,'\\n','============================"
                              "====================================================')";
const char* const kFormat71 = "(' Bad completion date of: ',i8,' for API : ',a,'\\n',80('='))";
const char* const kFormat72 = "(' Bad spud date of: ',i8,' for API : ',a,'\\n',80('='))";
const char* const kRule79 = "(79('='))";
const char* const kNotLoaded = "(' Record not loaded (',a,'): see ',a,'\\n',80('='))";
const char* const kFieldError = "(a,' for API : ',a,'\\n',80('='))";

// What the loop keeps between records.
struct LoopState
{
    int newApis = 0;
    std::string previousApi;
    int written = 0;          // wells added or updated
    std::string lastWritten;  // API of the last of them
};

// A Dwights well record line into the record; a line that does not read
// back is logged and counted, and the well is skipped (status 1).
void LineIntoRecord(Pass& p, const char* record, int& status)
{
    WellRecord w;
    ClearWellRecord(w);
    const xforc::IoStatus s = readers::ReadWellLine(std::string_view(record, readers::kWellLineWidth), w);
    if (s.IsError()) {
        xforc::Write(p.logUnit, "(' Bad well record line, ERR =',i5,' : ',a,'\\n',80('='))", s.code,
                     std::string_view(record, 14));
        ++p.counters.errors;
        status = 1;
        return;
    }
    welldata = w;
}

// The reader of the format code (one of the three that have one).
void ReadWell(Pass& p, char* record, int& status)
{
    const int length = kRecordLength;
    status = 0;
    // Full-precision coordinates: set again by the readers that keep the digits of the file.
    std::fill(std::begin(wellcomp.precise_coords), std::end(wellcomp.precise_coords), 0.0);
    switch (p.format) {
    case kHalvik:
        rd_halvik_fmt(record, &length, &p.inUnit, &status);
        return;
    case kDwights:
        rd_dwight_fmt(record, &length, &p.inUnit, &status);
        if (status == 0)
            LineIntoRecord(p, record, status);
        return;
    case kPi297:
        readers::truncateApi = p.truncateApi;
        rd_whcs_fmt(record, &length, &p.inUnit, &status);
        return;
    default:
        return;
    }
}

std::string Api(const WellRecord& w)
{
    return Text(w.apinum.View());
}

const char* FormatName(int format)
{
    switch (format) {
    case kHalvik: return "Halvik";
    case kDwights: return "DWIGHTS WDS";
    default: return "PI 297";
    }
}

// A record that is no record of the format: into the exception file as it
// is (control bytes shown as "?"), a line in the error log, one error.
// `ofFormat` false: a line of no record kind, which leaves the file
// without records of its format.
void RejectRecord(Pass& p, const std::string& record, const std::string& reason, bool ofFormat = true)
{
    readers::WriteUnprocessed(p.excUnit, record, reason);
    xforc::Write(p.logUnit, kNotLoaded, reason, p.excFile);
    ++p.counters.errors;
    if (ofFormat)
        ++p.recordsRejected;
}

// What the record reader noted at its last call: rejected records, and the
// fields of the delivered well that did not convert.
void LogReaderNotes(Pass& p, int status)
{
    const readers::ReaderNotes& notes = readers::LastReaderNotes();
    for (const readers::ReaderNotes::Rejected& r : notes.rejected)
        RejectRecord(p, r.record, std::string("no ") + FormatName(p.format) + " record: " + r.reason, r.ofFormat);
    if (notes.fieldErrors.empty())
        return;
    const std::string api = status == 0 ? Api(welldata) : std::string();
    for (const std::string& message : notes.fieldErrors) {
        xforc::Write(p.logUnit, kFieldError, message, api);
        ++p.counters.errors;
    }
}

// A file that grew after its end was read: what it holds beyond was not
// read, said on the console and in the error log as one error.
void SayGrown(Pass& p)
{
    const std::string text = xucommon::GrownFileText(p.inUnit, p.inFile);
    if (text.empty())
        return;
    Msg(text);
    xforc::Write(p.logUnit, "(a)", text);
    ++p.counters.errors;
}

void LogBlankApi(Pass& p, const WellRecord& w)
{
    xforc::Write(p.logUnit, kFormat55, w.apinum, w.surfscc, static_cast<int>(w.bottblk), w.bottext, w.coname, w.type,
                 w.wellnum, w.surflong, w.surflat, w.bottlong, w.bottlat, w.mdepth, w.tvd);
    ++p.counters.errors;
}

// A date that does not validate is logged and cleared.
void CheckDate(Pass& p, int& date, const char* format, const WellRecord& w)
{
    int mode = 1, year = 0, month = 0, day = 0, status = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    validdate(&month, &day, &year, &status);
    if (status == 0)
        return;
    xforc::Write(p.logUnit, format, date, w.apinum);
    date = 0;
    ++p.counters.errors;
}

// A position no place on earth has (a latitude outside -90..90 or a
// longitude outside -180..180) loses both of its coordinates; true when it
// did.
bool ClearImpossible(float& lon, float& lat, double& preciseLon, double& preciseLat)
{
    const double x = preciseLon != 0 || preciseLat != 0 ? preciseLon : lon;
    const double y = preciseLon != 0 || preciseLat != 0 ? preciseLat : lat;
    if (x >= -180 && x <= 180 && y >= -90 && y <= 90)
        return false;
    lon = lat = 0;
    preciseLon = preciseLat = 0;
    return true;
}

void CheckWell(Pass& p, WellRecord& w)
{
    double* precise = wellcomp.precise_coords;
    bool bad = ClearImpossible(w.surflong, w.surflat, precise[0], precise[1]);
    bad = ClearImpossible(w.bottlong, w.bottlat, precise[2], precise[3]) || bad;
    const int zeros = (w.surflong == 0) + (w.surflat == 0) + (w.bottlong == 0) + (w.bottlat == 0);
    if (zeros == 4) {
        w.act = "P";
        ++p.counters.zeroed;
    } else if (zeros > 0) {
        w.act = "N";
        bad = true;
    }
    if (bad) {
        xforc::Write(p.logUnit, kFormat70, w.apinum);
        ++p.counters.errors;
    }
    CheckDate(p, w.compdate, kFormat71, w);
    CheckDate(p, w.spuddate, kFormat72, w);
    if (w.bottblk == 0) {
        w.bottblk = w.surfblk;
        w.bottext = w.surfext;
    }
    if (TextView(w.bottscc.View()).empty())
        w.bottscc = w.surfscc;
    if (TextView(w.botttr.View()).empty())
        w.botttr = w.surftr;
    if (w.bottsurvn == 0) {
        w.bottsurvn = w.surfsurvn;
        w.bottsurve = w.surfsurve;
        w.bottsurvc = w.surfsurvc;
    }
    if (w.bottabstn == 0)
        w.bottabstn = w.surfabstn;
    if (w.bottnsoff == 0 && w.bottewoff == 0) {
        w.bottnstxt.Blank();
        w.bottewtxt.Blank();
    }
}

// The source the well already has in the header table; empty for a new
// well.
std::string ExistingSource(Pass& p, const WellRecord& w)
{
    detail::TextVar<20> id;
    id.SetField(w.apinum.View());
    detail::TextVar<10> source;
    Sql().SelectInto("select nvl(source,' ') from " + p.hdr + " where well_id = :c1", {id.Var()}, {source.Var()});
    if (detail::SqlFailed())
        SqlErrorExit(p);
    return detail::SqlNoRow() ? std::string() : source.Value();
}

void ListWell(Pass& p, const WellRecord& w, const std::string& source)
{
    xforc::Write(p.excUnit, kRule79);
    xforc::Write(p.excUnit, "(a)", "This well was not written because of a match in source code");
    xforc::Write(p.excUnit, kRule79);
    xforc::Write(p.excUnit, "(' API Number : ',a,'   Source in table : ',a,'   Source of input : ',a)", w.apinum,
                 source, w.source);
    xforc::Write(p.excUnit, "(' Operator   : ',a,'   Well number : ',a,'   Type : ',a)", w.coname, w.wellnum, w.type);
    xforc::Write(p.excUnit, "(' Area/Block : ',a,1x,i5,1x,a,'   Surface lat/long : ',f10.5,1x,f11.5)", w.surfscc,
                 static_cast<int>(w.surfblk), w.surfext, w.surflat, w.surflong);
    ++p.counters.exceptions;
}

// Do-not-update codes (step 7) and the source to write (step 9); false
// when the well is not to be written.
bool SourceRules(Pass& p, WellRecord& w)
{
    const bool needExisting = !p.noUpdateCodes.empty() || p.modifySource == 0;
    const std::string existing = needExisting ? ExistingSource(p, w) : std::string();
    if (!p.noUpdateCodes.empty() && !existing.empty()) {
        for (const std::string& code : p.noUpdateCodes) {
            if (existing == code) {
                ListWell(p, w, existing);
                return false;
            }
        }
    }
    if (w.act.At(1) == 'D') {
        ++p.counters.deleted;
        return false;
    }
    if (p.modifySource != 0) {
        if (p.overrideFlag)
            w.source = p.overrideSource;
    } else if (!existing.empty()) {
        w.source = existing;
    }
    w.revdate = p.today;
    return true;
}

// The well-table access for writing (rd_welldata mode 9): the table names
// checked and the operator table chosen.  Done once before the first well:
// nothing the loop does changes the tables it checks.  False when the pass
// ends.
bool PrepareWellTables(Pass& p)
{
    int mode = 9, order = -1, index = -1, count = -1, status = 0;
    const char key[21] = "                    ";
    const int klen = 20;
    const int dlen = static_cast<int>(p.dataset.size());
    rd_welldata(&mode, key, &klen, p.dataset.c_str(), &dlen, &order, &index, &count, &status);
    if (status < 0)
        Msg(" Error in function rd_welldata.");
    return status == 0;
}

// A well whose key another writer wrote meanwhile: said on the console and
// in the error log, the well into the exception file to be loaded again,
// one error; the reference numbers go on after the other writer's.
void TakenByAnotherWriter(Pass& p, const WellRecord& w, const std::string& conflict)
{
    const std::size_t colon = conflict.find(':');
    std::string table = conflict.substr(0, colon);
    if (table.find('.') == std::string::npos)
        table = p.owner + "." + table;
    const std::string why = "another writer added to " + table +
                            " during this load a key of the well of API Number " + Api(w) + " (" +
                            detail::Trim(conflict.substr(colon + 1)) + ")";
    Msg(" *** A" + why.substr(1) + ": this well was not loaded, the others go on ***");
    RejectRecord(p, readers::RefusedWellLine(w), why, false);
    int highest = 0;
    Sql().SelectInto("select nvl(max(refnum),0) from " + p.hdr, {}, {HostVar::Int32(&highest)});
    if (detail::SqlFailed())
        SqlErrorExit(p);
    p.hdrMaxRefnum = std::max(p.hdrMaxRefnum, highest);
}

// Step 10: the write; false when the pass ends.
bool WriteWell(Pass& p, LoopState& s, WellRecord& w)
{
    wellcomp.loc_kind = 0;
    wellcomp.max_refnum = p.hdrMaxRefnum;
    int insert = 0;
    // A failed write ends the pass with a rollback of all open work, so the
    // well needs no undo of its own; a key another writer took meanwhile
    // costs the well alone.
    std::string conflict;
    WriteWellRecord(&insert, &p.tableStatus, WellUndo::ByCaller, &conflict,
                    p.hdrThere ? WellFind::LookUpFirst : WellFind::InsertFirst);
    if (p.tableStatus == kWellTakenByAnotherWriter) {
        p.tableStatus = 0;
        TakenByAnotherWriter(p, w, conflict);
        return true;
    }
    if (p.tableStatus == -1)
        Msg(" SQL Error inside function wr_welldata.");
    else if (p.tableStatus == -2)
        Msg(" Error calling function wr_welldata.");
    if (p.tableStatus != 0)
        return false;
    p.hdrMaxRefnum = wellcomp.max_refnum;
    if (insert == 1)
        ++p.counters.added;
    else
        ++p.counters.updated;
    ++s.written;
    s.lastWritten.assign(TextView(w.apinum.View()));
    return true;
}

} // namespace

void DirectionalRows(Pass& p)
{
    const WellStations& st = wellstations;
    if (st.count <= 0)
        return;
    detail::TextVar<14> api;
    api.SetField(st.station[0].api.View());
    if (p.dirCheckArmed) {
        detail::TextVar<20> found;
        Sql().DeclareCursor("XU_DIR_EXISTS_C", "XU_DIR_EXISTS");
        Sql().Open("XU_DIR_EXISTS_C", {api.Var()});
        if (detail::SqlFailed())
            SqlErrorExit(p);
        Sql().Fetch("XU_DIR_EXISTS_C", {found.Var()});
        if (detail::SqlFailed())
            SqlErrorExit(p);
        const bool exists = !detail::SqlNoRow();
        Sql().Close("XU_DIR_EXISTS_C");
        if (exists) {
            if (p.policy == 1) {
                Msg(detail::Formatted("(' . . . Existing Directional Well, skipping API Number : ',a,a)", api.Value(),
                                      xforc::kNul));
                return;
            }
            if (p.policy == 3) {
                const std::string q = detail::Formatted(
                    "(' * WARNING : Existing History, API Number : ',a,' *','\\n',' Should we REPLACE it ?')",
                    api.Value());
                if (AskWord(q, 1) == 0) {
                    Msg(" Skipping this Directional Well  . . .");
                    return;
                }
                Msg(" OK, will REPLACE this Directional Well  . . .");
                Msg(" ");
            }
            Sql().Prepare("XU_DIR_DEL", "DELETE FROM " + p.dirHdr + " WHERE well_id  = :B1");
            Sql().Execute("XU_DIR_DEL", {api.Var()});
            if (detail::SqlFailed())
                SqlErrorExit(p);
        }
    }
    int refnum = p.dirRefnum;
    Sql().Prepare("XU_DIR_HDR", "INSERT INTO " + p.dirHdr + " VALUES(:c1,:c2,trunc(sysdate),trunc(sysdate),'DBMGR')");
    Sql().Execute("XU_DIR_HDR", {HostVar::Int32(&refnum), api.Var()});
    if (detail::SqlFailed())
        SqlErrorExit(p);
    ++p.counters.directional;
    for (int i = 0; i < st.count && i < WellStations::kMax; ++i) {
        const WellStation& s = st.station[i];
        float values[7] = {s.md, s.tvd, s.inclination, s.azimuth == 360.0f ? 0.0f : s.azimuth, s.ewOffset,
                           s.nsOffset, 0};
        values[6] = values[3];
        Sql().Prepare("XU_DIR_SURV", "INSERT INTO  " + p.dirSurv + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)");
        Sql().Execute("XU_DIR_SURV", {HostVar::Int32(&refnum), HostVar::Float(&values[0]), HostVar::Float(&values[1]),
                                      HostVar::Float(&values[2]), HostVar::Float(&values[3]),
                                      HostVar::Float(&values[4]), HostVar::Float(&values[5]),
                                      HostVar::Float(&values[6])});
        if (detail::SqlFailed())
            SqlErrorExit(p);
        ++p.counters.directional;
    }
}

namespace {

LoopState g_state; // of the running load, for the failure reports

// Set by the first Ctrl-C of a load.
volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int)
{
    g_interrupted = 1;
}

// What the tables hold of the file after the load stopped on `event`.
void SayCommitted(const Pass& p, const char* event)
{
    if (p.committed.wells == 0) {
        Msg(" *** Nothing of this file was committed: the well tables are as they were before the load ***");
        return;
    }
    Msg(detail::Formatted("(' *** Committed before the ',a,': ',i10,' wells, the last API Number ',a,' ***')", event,
                          p.committed.wells, p.committed.lastApi));
}

// Ctrl-C: the wells written so far are committed and named, and the
// program ends.
[[noreturn]] void StopOnInterrupt(Pass& p)
{
    CommitProgress(p);
    SetLoadFailed();
    Msg(" *** The load" + (p.inFile.empty() ? std::string() : " of " + p.inFile) +
        " was interrupted: it stopped after the last well it had begun ***");
    SayCommitted(p, "interruption");
    SayIndexesNotMade(p);
    xforc::CloseAll();
    throw xforc::StopRequest(130);
}

} // namespace

InterruptGuard::InterruptGuard()
{
    g_interrupted = 0;
    struct sigaction a = {};
    a.sa_handler = OnInterrupt;
    a.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&a.sa_mask);
    sigaction(SIGINT, &a, &m_saved);
}

InterruptGuard::~InterruptGuard()
{
    sigaction(SIGINT, &m_saved, nullptr);
}

bool Interrupted()
{
    return g_interrupted != 0;
}

void CommitProgress(Pass& p)
{
    Sql().Commit();
    if (detail::SqlFailed())
        SqlErrorExit(p);
    p.committed.wells = g_state.written;
    p.committed.lastApi = g_state.lastWritten;
}

void ReportLoadFailure(Pass& p, const std::string& why)
{
    Sql().Rollback();
    SetLoadFailed();
    Msg(" *** The load" + (p.inFile.empty() ? std::string() : " of " + p.inFile) + " failed: " + why + " ***");
    SayCommitted(p, "failure");
    // The wells written since the last commit, which the rollback undid.
    const int rolledBack = p.counters.added + p.counters.updated - p.committed.wells;
    if (rolledBack > 0)
        Msg(" *** The " + std::to_string(rolledBack) + " wells read " +
            (p.committed.wells != 0 ? "after it" : "before the failure") + " were rolled back ***");
    SayIndexesNotMade(p);
}

void SqlErrorExit(Pass& p)
{
    kvora::esql::Context& ctx = Sql();
    // (a right withdrawn while the load runs is named instead)
    if (!xucommon::DatasetTables::SayRefusedRight()) {
        Msg(ctx.ErrorMessage(200));
        Msg(" ");
        Msg("SQL: " + ctx.LastStatement());
    }
    ReportLoadFailure(p, "database error");
    xforc::CloseAll();
    throw xforc::StopRequest(1);
}

void DropOrExit(Pass& p, const std::string& table)
{
    if (!p.tables.Drop(table)) {
        if (detail::SqlFailed())
            SqlErrorExit(p);
        ReportLoadFailure(p, "a table no answer named to be dropped");
        xforc::CloseAll();
        throw xforc::StopRequest(1);
    }
}

LoopEnd LoadLoop(Pass& p)
{
    g_state = LoopState();
    p.committed = Committed();
    if (p.format != kHalvik && p.format != kDwights && p.format != kPi297)
        return LoopEnd::NoReader;
    if (!PrepareWellTables(p)) {
        ReportLoadFailure(p, "the well tables are not ready");
        return LoopEnd::Failed;
    }
    char record[kRecordLength + 1] = {};
    for (;;) {
        if (Interrupted())
            StopOnInterrupt(p);
        int status = 0;
        ReadWell(p, record, status);
        LogReaderNotes(p, status);
        if (p.format == kPi297)
            ++p.dirRefnum;
        if (status == -1) {
            SayGrown(p);
            // A file without one record of its format is a failed load, not an empty one.
            if (p.recordsRead > 0 || p.recordsRejected > 0)
                return LoopEnd::EndOfInput;
            Msg(detail::NoItemsText(p.inFile, FormatName(p.format) + std::string(" records")));
            SetLoadFailed();
            return LoopEnd::Failed;
        }
        if (status != 0 && (p.format == kHalvik || status == -2 || status == -5)) {
            ReportLoadFailure(p, "the input file could not be read");
            return LoopEnd::Failed;
        }
        if (status != 0)
            continue; // a record to skip
        ++p.recordsRead;
        WellRecord& w = welldata;
        // A refused well is named with its file's bytes, not the upper-cased ones.
        if (!readers::UnsoundWell(w).empty()) {
            const WellRecord& file = readers::WellAsRead(w);
            RejectRecord(p, readers::RefusedWellLine(file), readers::UnsoundWell(file));
            continue;
        }
        if (const std::string why = readers::CutWell(p.inUnit, w); !why.empty()) {
            RejectRecord(p, readers::RefusedWellLine(readers::WellAsRead(w)), why);
            SetLoadFailed();
            continue;
        }
        readers::SayUndefinedBytes(p.logUnit, w, p.counters.errors);
        w.entdate = p.today;
        if (TextView(w.source.View()).empty())
            w.source = p.overrideSource;
        const std::string_view api = TextView(w.apinum.View());
        if (api != g_state.previousApi) {
            ++g_state.newApis;
            g_state.previousApi.assign(api);
            if (g_state.newApis % kCommitEvery == 0) {
                Msg(detail::Formatted("(1x,i10,1x,' Processing API Number ---> ',a,a)", g_state.newApis,
                                      g_state.previousApi, xforc::kNul));
                CommitProgress(p);
            }
        }
        if (p.format == kPi297 && p.directional)
            DirectionalRows(p);
        if (w.apinum.At(1) == ' ') {
            LogBlankApi(p, w);
            continue;
        }
        if (w.act.At(1) != 'D')
            CheckWell(p, w);
        if (!SourceRules(p, w))
            continue;
        if (!WriteWell(p, g_state, w)) {
            ReportLoadFailure(p, "a well could not be written");
            return LoopEnd::Failed;
        }
        if (const std::string unended = readers::UnendedWell(w); !unended.empty())
            p.unended = unended;
    }
}

} // namespace xudbmgr::wells
