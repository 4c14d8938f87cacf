// The load frame of the listing loaders (Halliburton, Schlumberger,
// OpenWorks): one listing a pass, loaded as one well into the header and
// station tables of a directional dataset.
//
// A pass is one transaction: the deletes of an overwritten survey, the
// header row and the station rows are committed together at its end, so a
// read error, a listing too long for the station table or a failed insert
// leaves the tables as they were before the pass.
#include "wdir_listing_frame.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

#include <vector>

namespace xudbmgr::wdirlist {

namespace {

using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

enum class Outcome { NextPass, Return };

// What a pass keeps.
struct Pass
{
    int unit = 0;
    int refnum = 0;
    int today = 0;
    std::string ds;
    std::string hdr, comm, ssum, srun, ties, surv; // owner-qualified, upper case
    std::string wellId;
    std::vector<StationValues> stations;
};

Pass g_pass;

void ReleaseUnit()
{
    if (g_pass.unit != 0)
        freelun(&g_pass.unit);
    g_pass.unit = 0;
}

// The end of the process on a failure the operator cannot go on from:
// exit code 1 rather than 0, so that the failure is not taken for success.
[[noreturn]] void FailStop(bool stopLine)
{
    SetLoadFailed();
    xforc::CloseAll();
    if (stopLine)
        Msg("[Stop]");
    throw xforc::StopRequest(1);
}

// Leaving the pass after a failure: nothing of it was committed.
Outcome Abandon()
{
    Sql().Rollback(true);
    ReleaseUnit();
    xforc::CloseAll();
    SetLoadFailed();
    Msg(" *** The survey was not loaded: the directional tables are as they were before it ***");
    return Outcome::Return;
}

// The SQL error lines, then the pass is abandoned.
Outcome SqlError()
{
    Msg(" ", 1);
    detail::OracleErrorReport(false);
    return Abandon();
}

int Today()
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, status = 0;
    gettim(&month, &day, &year, &hour, &minute, &second, &status);
    int mode = 2, date = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    return date;
}

void Dataset(const ListingFormat& f)
{
    detail::DatasetPrompt dir;
    dir.prompt = " Enter Well Directional Dataset: [ TEST  ] ";
    dir.defaultName = "TEST";
    dir.emptyMessage = f.emptyDataset;
    g_pass.ds = detail::AskDataset(dir);
}

// False when the logon user cannot name the owner of the tables.
bool TableNames()
{
    const std::string owner = detail::Upper(detail::Trim(logon.user.Terminated()));
    if (!kvora::IsPlainIdentifier(owner)) {
        Msg(" *** The user name " + owner + " cannot name the owner of the tables ***");
        return false;
    }
    const std::string prefix = owner + "." + g_pass.ds;
    g_pass.hdr = prefix + "_WDIR_HDR";
    g_pass.comm = prefix + "_WDIR_COMM";
    g_pass.ssum = prefix + "_WDIR_SSUM";
    g_pass.srun = prefix + "_WDIR_SRUN";
    g_pass.ties = prefix + "_WDIR_TIES";
    g_pass.surv = prefix + "_WDIR_SURV";
    return true;
}

// The table test, the drop and creation offers and the refnum counter.
Outcome Tables()
{
    const std::string tested = detail::Lower(g_pass.ds) + "_wdir_hdr";
    const int nlen = static_cast<int>(tested.size());
    int exists = 0, status = 0;
    kv_qtable(tested.c_str(), &nlen, &exists, &status);
    if (status != 0) {
        Msg(" Error in querying a table ");
        FailStop(false);
    }
    int maxRefnum = 0, headers = 0;
    if (exists) {
        Msg("  *** WDIR table : " + tested + "   exists ***");
        if (AskWord(" Would you like to drop these directional tables ? ", 0) == 1) {
            for (const std::string* t : {&g_pass.comm, &g_pass.surv, &g_pass.ssum, &g_pass.srun, &g_pass.ties,
                                         &g_pass.hdr}) {
                // The whole owner-qualified name, not one cut to 30
                // characters, which could name another table or none.
                const std::string name = detail::Lower(*t);
                Sql().ExecuteImmediate("drop table " + name);
                if (SqlFailed())
                    return SqlError();
                Msg(" Table " + name + " dropped");
            }
            Sql().Commit();
            exists = 0;
        } else {
            Sql().SelectInto("select nvl(max(refnum),0),nvl(count(refnum),0) from " + g_pass.ds + "_wdir_hdr", {},
                             {HostVar::Int32(&maxRefnum), HostVar::Int32(&headers)});
            if (SqlFailed())
                return SqlError();
        }
    }
    if (!exists) {
        if (AskWord(" Would you like to create databases at this time ? ", 1) == 0)
            xforc::Stop();
        const int flags[6] = {0, 1, 0, 0, 0, 0};
        char tbsp[31];
        std::fill(std::begin(tbsp), std::end(tbsp) - 1, ' ');
        tbsp[30] = '\0';
        const int plen = static_cast<int>(g_pass.ds.size()), tlen = 30;
        int creation = 0;
        cora_new_welltb(g_pass.ds.c_str(), &plen, tbsp, &tlen, flags, &creation);
        if (creation != 0) {
            Msg(" *** Error opening well database files ***", 1);
            FailStop(true);
        }
        maxRefnum = 0;
        headers = 0;
    }
    Msg(detail::Formatted("(1x,' Number of Directionals / maximum refnum in WDIR_HDR table  = ',2i7,a)", headers,
                          maxRefnum, xforc::kNul));
    g_pass.refnum = maxRefnum + 1;
    return Outcome::NextPass;
}

// The input file; false when the operator gives up.
bool InputFile()
{
    for (;;) {
        xforc::Char<80> name;
        AskText(" Enter your input data file name : ", name.F(), "", false);
        int status = 0;
        const int group = 0;
        getlun(&g_pass.unit, &group, &status);
        if (status == 0) {
            const int nwidth = 80, usegiven = 1, retry = 0, kind = 1, form = 2, unused = 0, fwidth = 128;
            int notfound = 0;
            char full[129] = {};
            getfil(name.Data(), &nwidth, &usegiven, &g_pass.unit, &retry, &kind, &form, &unused, &notfound, full,
                   &fwidth, &status);
        }
        if (status == 0)
            return true;
        int one = 1;
        noise(&one);
        Msg("*** ERROR getting input file ***\n");
        xforc::CloseAll();
        if (AskWord(" Continue ? ", 1) != 1) {
            ReleaseUnit();
            xforc::CloseAll();
            return false;
        }
        ReleaseUnit();
    }
}

void AskWellId()
{
    xforc::Char<20> id;
    AskText(" Enter the API / Well ID for this directional well : ", id.F(), "", false);
    g_pass.wellId = detail::Text(id.View());
}

enum class Existing { None, Overwritten, Refused, Failed };

// The existing-survey test of the well id; on the overwrite the old rows
// are deleted (inside the pass's transaction).
Existing ExistingSurvey()
{
    detail::TextVar<20> wellId;
    wellId.Set(g_pass.wellId);
    Sql().Prepare("XL_EXISTS", "select refnum from " + g_pass.hdr + " where " + "well_id = :c1 ");
    Sql().DeclareCursor("XL_EXISTS_C", "XL_EXISTS");
    Sql().Open("XL_EXISTS_C", {wellId.Var()});
    int refnum = 0, oldRefnum = 0;
    if (!SqlFailed())
        Sql().Fetch("XL_EXISTS_C", {HostVar::Int32(&refnum)});
    if (SqlFailed())
        return Existing::Failed;
    if (!detail::SqlNoRow())
        oldRefnum = refnum;
    Sql().Close("XL_EXISTS_C");
    if (oldRefnum <= 0)
        return Existing::None;
    Msg(" This directional survey exists in WDIR table.");
    if (AskWord(" Do you want to overwrite data to tables ? ", 1) != 1)
        return Existing::Refused;
    for (const std::string* t : {&g_pass.comm, &g_pass.ssum, &g_pass.srun, &g_pass.ties, &g_pass.surv,
                                 &g_pass.hdr}) {
        Sql().Prepare("XL_DEL", "delete " + *t + " where " + "refnum = :c1 ");
        if (!SqlFailed())
            Sql().Execute("XL_DEL", {HostVar::Int32(&oldRefnum)});
        if (SqlFailed())
            return Existing::Failed;
    }
    return Existing::Overwritten;
}

// The refusal of an overwrite: nothing of the pass is written.
Outcome Refused()
{
    Sql().Rollback();
    ReleaseUnit();
    xforc::CloseAll();
    return Outcome::Return;
}

bool PrepareInserts()
{
    const std::pair<const char*, std::string> statements[] = {
        {"XL_HDR", "INSERT INTO " + g_pass.hdr + " values(" + ":c1,:c2," + "to_date(to_char(:c3),'yyyymmdd')," +
                       "to_date(to_char(:c4),'yyyymmdd')," + ":c5)"},
        {"XL_COMM", "INSERT INTO  " + g_pass.comm + " values(" + ":c1,:c2)"},
        {"XL_SSUM", "INSERT INTO  " + g_pass.ssum + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8," + ":c9,:c10," +
                        ":c11,to_number(:c12))"},
        {"XL_SRUN", "INSERT INTO   " + g_pass.srun + " values(" + ":c1,:c2,:c3," + "to_date(to_char(:c4),'yyyymmdd')," +
                        ":c5,:c6,:c7,:c8,:c9,:c10,:c11,:c12,:c13," + ":c14,:c15,:c16,:c17,:c18)"},
        {"XL_TIES", "INSERT INTO  " + g_pass.ties + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)"},
        {"XL_SURV", "INSERT INTO  " + g_pass.surv + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)"},
    };
    for (const auto& [name, text] : statements) {
        Sql().Prepare(name, text);
        if (SqlFailed())
            return false;
    }
    return true;
}

enum class ReadResult { Done, ReadError, TooLong, Refused, SqlFailure };

// Reads the listing to its end; "API" lines set the well id and run the
// existing-survey test at once.
ReadResult ReadListing(const ListingFormat& f)
{
    g_pass.stations.clear();
    for (;;) {
        xforc::Char<kSchlumbergerWidth> line;
        const xforc::IoStatus s = xforc::Read(g_pass.unit, "(a)", line.Sub(1, f.width));
        if (s.IsError()) {
            int one = 1;
            noise(&one);
            Msg(detail::Formatted("(a,i5)", "error reading input file, err =", s.code));
            return ReadResult::ReadError;
        }
        if (s.IsEnd())
            return ReadResult::Done;
        const std::string_view text = line.View().substr(0, f.width);
        std::string id;
        if (f.apiLines && SchlumbergerApi(text, id)) {
            g_pass.wellId = id;
            switch (ExistingSurvey()) {
            case Existing::Refused:
                return ReadResult::Refused;
            case Existing::Failed:
                return ReadResult::SqlFailure;
            default:
                break;
            }
        }
        StationValues st;
        if (!f.station(text, st))
            continue;
        if (g_pass.stations.size() == kMaxStations) {
            Msg(detail::Formatted("(a,i5,a)", " *** The listing holds more than ", static_cast<int>(kMaxStations),
                                  " station lines: it is not loaded ***"),
                1);
            return ReadResult::TooLong;
        }
        g_pass.stations.push_back(st);
    }
}

bool InsertHeader(const ListingFormat& f)
{
    int ref = g_pass.refnum;
    detail::TextVar<20> wellId;
    wellId.Set(g_pass.wellId);
    detail::NumVar<int> entry, revision;
    entry.SetOrNull(g_pass.today, g_pass.today == 0);
    revision.SetOrNull(g_pass.today, g_pass.today == 0);
    detail::TextVar<10> source;
    source.Set(f.sourceTag);
    Sql().Execute("XL_HDR", {HostVar::Int32(&ref), wellId.Var(), entry.Var(), revision.Var(), source.Var()});
    return !SqlFailed();
}

bool InsertStations()
{
    const std::size_t n = g_pass.stations.size();
    if (n == 0)
        return true;
    std::vector<int> ref(n, g_pass.refnum);
    std::vector<float> md(n), tvd(n), inc(n), azi(n), x(n), y(n), corr(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const StationValues& st = g_pass.stations[i];
        md[i] = st.md;
        tvd[i] = st.tvd;
        inc[i] = st.inclination;
        azi[i] = st.azimuth;
        x[i] = st.ew;
        y[i] = st.ns;
    }
    Sql().Execute("XL_SURV",
                  {HostVar::Int32(ref.data()), HostVar::Float(md.data()), HostVar::Float(tvd.data()),
                   HostVar::Float(inc.data()), HostVar::Float(azi.data()), HostVar::Float(x.data()),
                   HostVar::Float(y.data()), HostVar::Float(corr.data())},
                  static_cast<int>(n));
    return !SqlFailed();
}

// The end of a pass: the question whether another listing follows.
Outcome EndOfPass(const ListingFormat& f)
{
    Msg(detail::Formatted("(1x,'Processed well :  refnum, well_id ',i4,2x,a20,a)", g_pass.refnum, g_pass.wellId,
                          xforc::kNul));
    ReleaseUnit();
    if (f.totalLine)
        Msg(detail::Formatted("(1x,'Total wells processed : ',i4,a)", 1, xforc::kNul));
    Sql().Commit();
    if (AskWord(f.continueFormat, 1) == 1)
        return Outcome::NextPass;
    Sql().Commit(true);
    ReleaseUnit();
    xforc::CloseAll();
    return Outcome::Return;
}

Outcome RunPass(const ListingFormat& f)
{
    Dataset(f);
    g_pass.today = Today();
    if (!TableNames()) {
        SetLoadFailed();
        return Outcome::Return;
    }
    if (Tables() == Outcome::Return)
        return Outcome::Return;
    if (!InputFile())
        return Outcome::Return;
    // A listing without an "API" line names no well: the id of a former
    // pass is not carried over.
    g_pass.wellId.clear();
    if (!f.apiLines) {
        AskWellId();
        switch (ExistingSurvey()) {
        case Existing::Refused:
            return Refused();
        case Existing::Failed:
            return SqlError();
        default:
            break;
        }
    }
    if (!PrepareInserts())
        return SqlError();
    switch (ReadListing(f)) {
    case ReadResult::ReadError:
    case ReadResult::TooLong:
        return Abandon();
    case ReadResult::Refused:
        return Refused();
    case ReadResult::SqlFailure:
        return SqlError();
    case ReadResult::Done:
        break;
    }
    if (!InsertHeader(f) || !InsertStations())
        return SqlError();
    Sql().Commit();
    if (SqlFailed())
        return SqlError();
    return EndOfPass(f);
}

} // namespace

void RunListingLoader(const ListingFormat& format)
{
    Msg(" Read input data file, load to Directional Survey tables");
    if (AskWord(" Continue ? ", 1) != 1)
        xforc::Stop();
    while (RunPass(format) == Outcome::NextPass) {
    }
}

} // namespace xudbmgr::wdirlist
