// The MMS directional-survey loader and its load frame: datasets, the
// directional table set, the refnum counter, the input file, the survey's
// stations computed from the well's surface location, and its rows.
//
// A survey is written in one transaction: the deletes of an overwritten
// survey and every row of the new one are committed together, so a failure
// leaves the tables as they were before the survey.
#include "mms_survey.h"
#include "wdir_frame_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "dirsurv.h"

#include <vector>

namespace xudbmgr::wdir {

namespace {

using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using detail::Text;
using kvora::esql::HostVar;
using kvora::esql::HostVars;

// The prefix of the loader's statement names.
const std::string kStatements = "XW_";

enum class Outcome { NextPass, Return };

// What the frame keeps from one pass to the next.
struct Frame
{
    int unit = 0;
    int refnum = 0;
    int wells = 0;
    int today = 0;
    int creationStatus = 0;
    std::string infoDataset;
    std::string ds;
    wdirframe::Tables tables;
};

Frame g_frame;
mms::Reader g_reader;

void ReleaseUnit()
{
    wdirframe::ReleaseUnit(g_frame.unit);
}

// The SQL error lines: the report, rollback, commit and end of the
// connection, the unit released.
Outcome SqlError()
{
    detail::OracleErrorReport(true);
    Sql().Rollback();
    Sql().Commit(true);
    ReleaseUnit();
    SetLoadFailed();
    Msg(" *** The survey was not loaded: the directional tables are as they were before it ***");
    return Outcome::Return;
}

void Banner()
{
    Msg(" Read MMS data and load to Directional Survey tables");
    if (AskWord(" Continue ? ", 1) != 1)
        xforc::Stop();
}

void Datasets()
{
    detail::DatasetPrompt info;
    info.prompt = " Enter  Well Info Dataset : [  GULF_MEXICO ] ";
    info.defaultName = "GULF_MEXICO";
    info.emptyMessage = " --- MUST enter ORACLE INFO dataset  ---";
    info.writeBack = false;
    g_frame.infoDataset = detail::AskDataset(info);

    detail::DatasetPrompt dir;
    dir.prompt = " Enter Well Directional Dataset: [ TEST  ] ";
    dir.defaultName = "TEST";
    dir.emptyMessage = " --- MUST enter well direction dataset  ---";
    dir.keySuffixes = {"_WDIR_HDR", "_WELL_HDR"};
    g_frame.ds = detail::AskDataset(dir);
}

// Steps 6 to 9: the table test, the drop and creation offers and the
// refnum counter.
Outcome Tables()
{
    if (!wdirframe::OfferTables(g_frame.ds, g_frame.tables, g_frame.creationStatus, g_frame.refnum))
        return SqlError();
    return Outcome::NextPass;
}

enum class ReadResult { Survey, ReadError };

// Step 12: the first survey of the file.
// Whether the file read holds a record of the format (H or D).
bool g_records = false;

ReadResult ReadSurvey()
{
    g_reader.Start();
    g_records = false;
    xforc::Char<80> record;
    for (;;) {
        const xforc::IoStatus s = xforc::Read(g_frame.unit, "(a)", record);
        if (s.IsError()) {
            wdirframe::ReadErrorLine(s.code);
            return ReadResult::ReadError;
        }
        mms::Survey& survey = g_reader.survey();
        if (s.IsEnd()) {
            // The survey-end record (D|) closes a survey; one the end of the
            // file ends after its stations is refused as cut, where the
            // format ends it there too: the file may have lost its last
            // stations.
            if (!survey.stations.empty() && survey.end.cut.empty())
                survey.end.cut = xucommon::EndsBeforeClosing(g_frame.unit, "the survey's end record (D|)");
            break;
        }
        const std::string_view text = record.View();
        g_records = g_records || text.starts_with('H') || text.starts_with('D');
        const xforc::LineRead read = xforc::UnitLineRead(g_frame.unit);
        survey.end.Note(mms::CheckEnd(read, text));
        if (g_reader.Record(text, read.number))
            break;
    }
    g_reader.Finish();
    for (const std::string& line : g_reader.survey().said)
        Msg(line);
    return ReadResult::Survey;
}

// Where the well is: its surface location, date and base projection.
struct WellPlace
{
    double lat = 0, lon = 0;
    int date = 0;
    int baseProjection = 0;
};

bool LookUpWell(const mms::Survey& survey, WellPlace& place)
{
    xforc::Char<20> key(survey.header.wellId);
    xforc::Char<12> dataset(g_frame.infoDataset);
    int mode = 4, order = 0, index = 0, count = 0, status = 0;
    const int klen = 20, dlen = 12;
    rd_welldata(&mode, key.Data(), &klen, dataset.Data(), &dlen, &order, &index, &count, &status);
    if (status == -3) {
        Msg(detail::Formatted("(' . . . This API Number is not in WELL_HDR : ',a,a)",
                              survey.header.wellId.substr(0, 14), xforc::kNul));
        return true;
    }
    if (status != 0)
        return false;
    mode = 7;
    for (index = 1; index <= count; ++index)
        rd_welldata(&mode, key.Data(), &klen, dataset.Data(), &dlen, &order, &index, &count, &status);
    place.lat = welldata.surflat;
    place.lon = welldata.surflong;
    place.date = welldata.compdate != 0 ? welldata.compdate : welldata.spuddate;
    detail::TextVar<5> stcode;
    stcode.SetField(welldata.surfscc.View());
    int baseProj = 0;
    Sql().Prepare("XW_PROJ", "select nvl(BASEPROJ,0) from " + detail::ProductTable("gulf_mexico_connam2") + " where " +
                                 " stcode = :c");
    if (SqlFailed())
        return false;
    Sql().DeclareCursor("XW_PROJ_C", "XW_PROJ");
    Sql().Open("XW_PROJ_C", {stcode.Var()});
    if (SqlFailed())
        return false;
    Sql().Fetch("XW_PROJ_C", {HostVar::Int32(&baseProj)});
    if (SqlFailed())
        return false;
    if (!detail::SqlNoRow())
        place.baseProjection = baseProj;
    Sql().Close("XW_PROJ_C");
    return true;
}

// Each written station's TVD, offsets and corrected azimuth by dirsurv.
void ComputeStations(mms::Survey& survey, const WellPlace& place)
{
    std::vector<mms::Station>& st = survey.stations;
    const std::size_t written = survey.WrittenStations();
    const mms::Header& h = survey.header;
    double tvd = 0, east = 0, north = 0;
    std::size_t run = 0;
    int call = 0;
    for (std::size_t k = 1; k < written; ++k) {
        const mms::Station& prev = st[k - 1];
        mms::Station& cur = st[k];
        char northRef = h.northRef, refFlag = h.refFlag, declFlag = h.declFlag;
        double correction = h.correction;
        int top = 0, base = 0;
        // A survey without runs computes with its header values, where the
        // old flow took those of a run that was never given any.
        if (!survey.runs.empty()) {
            while (run + 1 < survey.runs.size() && cur.md >= survey.runs[run + 1].top &&
                   cur.md <= survey.runs[run + 1].base)
                ++run;
            const mms::Run& r = survey.runs[run];
            top = r.top;
            base = r.base;
            northRef = r.northRef;
            refFlag = r.refFlag;
            declFlag = r.declFlag;
            correction = r.correction;
        }
        if (survey.tie.given() && cur.md == survey.tie.md) {
            tvd = survey.tie.tvd;
            east = survey.tie.ewDir == 'W' ? -survey.tie.ew : survey.tie.ew;
            north = survey.tie.nsDir == 'S' ? -survey.tie.ns : survey.tie.ns;
        }
        ++call;
        const int count = call <= 2 ? 0 : call - 2;
        double outTvd = 0, outEast = 0, outNorth = 0, corrected = 0, extra1 = 0, extra2 = 0;
        const char nref[2] = {northRef, '\0'}, flag[2] = {refFlag, '\0'}, decl[2] = {declFlag, '\0'};
        dirsurv(0, count, top, base, h.surveyDate, 0, &outTvd, &outEast, &outNorth, h.surveyDate, place.date,
                place.lat, place.lon, prev.md, cur.md, prev.inclination, cur.inclination, prev.azimuth, cur.azimuth,
                tvd, east, north, &corrected, "RC", nref, correction, flag, decl, place.baseProjection, &extra1,
                &extra2);
        if (corrected > 360)
            corrected -= 360;
        if (corrected < 0)
            corrected += 360;
        cur.tvd = outTvd;
        cur.east = outEast;
        cur.north = outNorth;
        cur.correctedAzimuth = corrected;
        tvd = outTvd;
        east = outEast;
        north = outNorth;
    }
}

// Text host arrays for the array inserts.
class TextArray
{
public:
    TextArray(std::size_t rows, std::size_t width) : m_width(width), m_data(rows * (width + 1), '\0') {}
    void Set(std::size_t row, std::string_view text)
    {
        char* p = &m_data[row * (m_width + 1)];
        const std::size_t n = std::min(text.size(), m_width);
        std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), p);
        p[n] = '\0';
    }
    HostVar Var() { return HostVar::Text(m_data.data(), m_width + 1); }

private:
    std::size_t m_width;
    std::vector<char> m_data;
};

std::string Letter(char c)
{
    return c == ' ' || c == '\0' ? std::string() : std::string(1, c);
}

bool Execute(const char* name, const HostVars& vars, int rows = 1)
{
    Sql().Execute(name, vars, rows);
    return !SqlFailed();
}

bool WriteRuns(const mms::Survey& s, int refnum)
{
    const std::size_t n = s.runs.size();
    std::vector<int> ref(n, refnum), top(n), base(n), date(n), kb(n, 0);
    std::vector<short> dateInd(n);
    std::vector<float> corr(n);
    TextArray flag(n, 1), decl(n, 1), nref(n, 1), tool(n, 3), method(n, 2), values(n, 1), version(n, 4),
        cont(n, 5), wrong(n, 1), incorrect(n, 1), zone(n, 4), adjust(n, 1);
    for (std::size_t i = 0; i < n; ++i) {
        const mms::Run& r = s.runs[i];
        top[i] = r.top;
        base[i] = r.base;
        date[i] = r.date;
        dateInd[i] = r.date == 0 ? -1 : 0;
        flag.Set(i, Letter(r.refFlag));
        corr[i] = static_cast<float>(r.correction);
        decl.Set(i, Letter(r.declFlag));
        nref.Set(i, Letter(r.northRef));
        tool.Set(i, r.toolType);
        method.Set(i, "RC");
        for (TextArray* empty : {&values, &version, &cont, &wrong, &incorrect, &zone, &adjust})
            empty->Set(i, "");
    }
    return Execute("XW_SRUN",
                   {HostVar::Int32(ref.data()), HostVar::Int32(top.data()), HostVar::Int32(base.data()),
                    HostVar::Int32(date.data(), dateInd.data()), flag.Var(), HostVar::Float(corr.data()), decl.Var(),
                    nref.Var(), tool.Var(), method.Var(), values.Var(), version.Var(), cont.Var(), wrong.Var(),
                    incorrect.Var(), zone.Var(), HostVar::Int32(kb.data()), adjust.Var()},
                   static_cast<int>(n));
}

bool WriteStations(const mms::Survey& s, int refnum)
{
    const std::size_t n = s.WrittenStations();
    if (n == 0)
        return true;
    wdirframe::StationColumns c(n);
    for (std::size_t i = 0; i < n; ++i) {
        const mms::Station& st = s.stations[i];
        c.md[i] = static_cast<float>(st.md);
        c.tvd[i] = static_cast<float>(st.tvd);
        c.inc[i] = static_cast<float>(st.inclination);
        c.azi[i] = static_cast<float>(st.azimuth);
        c.x[i] = static_cast<float>(st.east);
        c.y[i] = static_cast<float>(st.north);
        c.corr[i] = static_cast<float>(st.correctedAzimuth);
    }
    return wdirframe::InsertStations(kStatements, refnum, c);
}

// Step 14: the rows of the survey, not yet committed.
bool WriteRows(const mms::Survey& s, int refnum)
{
    int ref = refnum;
    if (!wdirframe::InsertHeader(kStatements, refnum, s.header.wellId, g_frame.today, s.header.sourceTag))
        return false;
    if (!s.comments.empty()) {
        detail::TextVar<1024> comment;
        comment.Set(s.Comment());
        if (!Execute("XW_COMM", {HostVar::Int32(&ref), comment.Var()}))
            return false;
    }
    if (s.hasSummary) {
        int top = s.summary.top, base = s.summary.base, dist = 0;
        float corr = static_cast<float>(s.summary.correction);
        detail::TextVar<1> nflag, nref, cflag, cdir, unc;
        detail::TextVar<3> qc;
        detail::TextVar<5> oper;
        nflag.Set("S");
        nref.Set(Letter(s.summary.northRef));
        cflag.Set("S");
        cdir.Set(Letter(s.summary.corrDir));
        unc.Set("");
        qc.Set("");
        oper.Set("");
        if (!Execute("XW_SSUM", {HostVar::Int32(&ref), HostVar::Int32(&top), HostVar::Int32(&base), nflag.Var(),
                                 nref.Var(), cflag.Var(), HostVar::Float(&corr), cdir.Var(), unc.Var(),
                                 HostVar::Int32(&dist), qc.Var(), oper.Var()}))
            return false;
    } else {
        Msg(detail::Formatted("(a,a)", "** WARNING ** No SSUM record for api : ", s.header.apiText), 1);
    }
    if (!s.runs.empty() && !WriteRuns(s, refnum))
        return false;
    if (s.tie.given() && s.tie.read()) {
        const bool top = !s.stations.empty() && s.tie.md == s.stations.front().md;
        detail::TextVar<4> type;
        type.Set(top ? "STIE" : "MTIE");
        float md = static_cast<float>(s.tie.md), tvd = static_cast<float>(s.tie.tvd);
        float ns = static_cast<float>(s.tie.ns), ew = static_cast<float>(s.tie.ew);
        detail::TextVar<1> nsDir, ewDir;
        nsDir.Set(Letter(s.tie.nsDir));
        ewDir.Set(Letter(s.tie.ewDir));
        if (!Execute("XW_TIES", {HostVar::Int32(&ref), type.Var(), HostVar::Float(&md), HostVar::Float(&tvd),
                                 HostVar::Float(&ns), nsDir.Var(), HostVar::Float(&ew), ewDir.Var()}))
            return false;
    }
    return WriteStations(s, refnum);
}

// What the survey read lacks of the records it needs: an API number
// (H0130) and two station records; empty when it has them.
std::string MissingRecords(const mms::Survey& s)
{
    if (s.header.wellId.empty())
        return "no H0130 record with an API number";
    if (s.WrittenStations() == 0)
        return s.stations.empty() ? "no station record"
                                  : "a single station record (the last record of a survey gives no station row)";
    return std::string();
}

// Step 13: an earlier survey of the well; false when it stays and this pass
// writes nothing.  oldRefnum 0 when there is none.
bool ExistingSurvey(const mms::Survey& s, int& oldRefnum, bool& failed)
{
    failed = !wdirframe::ExistingRefnum(kStatements, g_frame.tables, s.header.wellId, oldRefnum);
    if (failed)
        return false;
    return oldRefnum <= 0 || wdirframe::AskOverwrite();
}

// Step 15: the end of a pass.
Outcome EndOfPass()
{
    // A file that grew while it was read: what it holds beyond was not read.
    if (g_frame.unit > 0) {
        const std::string grown = xucommon::GrownFileText(g_frame.unit, xforc::InquireUnit(g_frame.unit).name);
        if (!grown.empty())
            Msg(grown);
    }
    ReleaseUnit();
    Msg(detail::Formatted("(1x,'Total wells processed : ',i4,a)", g_frame.wells, xforc::kNul));
    Sql().Commit();
    if (AskWord(" Continue to load this format ? ", 1) == 1) {
        Banner();
        return Outcome::NextPass;
    }
    Sql().Commit(true);
    return Outcome::Return;
}

// One pass, steps 2 to 15.
Outcome Pass()
{
    Datasets();
    g_frame.wells = 0;
    g_frame.today = wdirframe::Today();
    if (!wdirframe::TableNames(g_frame.ds, g_frame.tables)) {
        SetLoadFailed();
        return Outcome::Return;
    }
    if (Tables() == Outcome::Return)
        return Outcome::Return;
    if (!wdirframe::InputFile(g_frame.unit))
        return Outcome::Return;
    if (!wdirframe::PrepareInserts(kStatements, g_frame.tables))
        return SqlError();
    if (ReadSurvey() == ReadResult::ReadError) {
        Sql().Rollback(true);
        ReleaseUnit();
        SetLoadFailed();
        return Outcome::Return;
    }
    mms::Survey& survey = g_reader.survey();
    // A file without a record of the format would store a survey of no
    // well: it stores nothing.
    const std::string file = xforc::InquireUnit(g_frame.unit).name;
    if (!g_records) {
        Msg(detail::NoItemsText(file, "MMS survey record"), 1);
        SetLoadFailed();
        return EndOfPass();
    }
    // A record of it is cut, or its records may go on in what the file did
    // not hold yet.
    if (const std::string cut = survey.end.Why(g_frame.unit, "survey");
        !cut.empty()) {
        Msg(" *** The survey of API Number " + detail::Trim(survey.header.wellId) + " was not loaded: " + cut + " ***",
            1);
        SetLoadFailed();
        return EndOfPass();
    }
    // A survey that names no well, or has no station to write (its last
    // station record is not written), is not loaded.
    if (const std::string missing = MissingRecords(survey); !missing.empty()) {
        Msg(" *** " + (survey.header.wellId.empty() ? std::string("The survey")
                                                     : "The survey of API Number " + survey.header.wellId) +
                " was not loaded: the file " + file + " holds " + missing + detail::EndsAtLine(g_frame.unit) + " ***",
            1);
        SetLoadFailed();
        return EndOfPass();
    }
    WellPlace place;
    if (!LookUpWell(survey, place))
        return SqlError();
    int oldRefnum = 0;
    bool failed = false;
    if (!ExistingSurvey(survey, oldRefnum, failed)) {
        if (failed)
            return SqlError();
        ReleaseUnit();
        return Outcome::Return;
    }
    if (oldRefnum > 0 && !wdirframe::DeleteSurvey(kStatements, g_frame.tables, oldRefnum))
        return SqlError();
    ComputeStations(survey, place);
    if (!WriteRows(survey, g_frame.refnum))
        return SqlError();
    Sql().Commit();
    if (SqlFailed())
        return SqlError();
    ++g_frame.refnum;
    // (counted once stored, where the frame counted it once its inserts were
    // prepared: a refused survey is not processed)
    ++g_frame.wells;
    if (survey.end.unended)
        Msg(xucommon::UnendedText(file, "the survey of API Number " + detail::Trim(survey.header.wellId)));
    return EndOfPass();
}

} // namespace

} // namespace xudbmgr::wdir

extern "C" void load_wdir(int* /*selection*/)
{
    using namespace xudbmgr;
    using namespace xudbmgr::wdir;
    const std::string user = detail::Trim(logon.user.Terminated());
    const std::string password(logon.password.Terminated());
    const std::string host = detail::Trim(logon.host.Terminated());
    if (OraLogon(user.c_str(), password.c_str(), host.c_str()) == 0) {
        Msg(" Login Error : Unable to connect to ORACLE");
        SqlError();
        return;
    }
    Banner();
    // The dataset's writers' lock goes with each pass.
    for (;;) {
        const detail::LoaderOperation operation;
        if (Pass() != Outcome::NextPass)
            break;
    }
}
