// The load frame of the listing loaders (Halliburton, Schlumberger,
// OpenWorks): one listing a pass, loaded as one well into the header and
// station tables of a directional dataset.
//
// A pass is one transaction: the deletes of an overwritten survey, the
// header row and the station rows are committed together at its end, so a
// read error, a listing too long for the station table or a failed insert
// leaves the tables as they were before the pass.
#include "wdir_listing_frame.h"
#include "wdir_frame_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"

#include <vector>

namespace xudbmgr::wdirlist {

namespace {

using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

// The prefix of the loaders' statement names.
const std::string kStatements = "XL_";

enum class Outcome { NextPass, Return };

// What a pass keeps.
struct Pass
{
    int unit = 0;
    int refnum = 0;
    int today = 0;
    std::string ds;
    wdirframe::Tables tables;
    std::string wellId;
    std::vector<StationValues> stations;
    // Why the listing is not whole: a station line cut short; whether its
    // last line, without its line end, is no station line.
    xucommon::ItemEnd end;
};

Pass g_pass;

void ReleaseUnit()
{
    wdirframe::ReleaseUnit(g_pass.unit);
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

void Dataset(const ListingFormat& f)
{
    detail::DatasetPrompt dir;
    dir.prompt = " Enter Well Directional Dataset: [ TEST  ] ";
    dir.defaultName = "TEST";
    dir.emptyMessage = f.emptyDataset;
    dir.keySuffixes = {"_WDIR_HDR", "_WELL_HDR"};
    g_pass.ds = detail::AskDataset(dir);
}

// The table test, the drop and creation offers and the refnum counter.
Outcome Tables()
{
    int creation = 0;
    if (!wdirframe::OfferTables(g_pass.ds, g_pass.tables, creation, g_pass.refnum))
        return SqlError();
    return Outcome::NextPass;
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
    int oldRefnum = 0;
    if (!wdirframe::ExistingRefnum(kStatements, g_pass.tables, g_pass.wellId, oldRefnum))
        return Existing::Failed;
    if (oldRefnum <= 0)
        return Existing::None;
    if (!wdirframe::AskOverwrite())
        return Existing::Refused;
    if (!wdirframe::DeleteSurvey(kStatements, g_pass.tables, oldRefnum))
        return Existing::Failed;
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

enum class ReadResult { Done, ReadError, TooLong, Refused, SqlFailure };

// Reads the listing to its end; "API" lines set the well id and run the
// existing-survey test at once.
ReadResult ReadListing(const ListingFormat& f)
{
    g_pass.stations.clear();
    g_pass.end = {};
    for (;;) {
        xforc::Char<kSchlumbergerWidth> line;
        const xforc::IoStatus s = xforc::Read(g_pass.unit, "(a)", line.Sub(1, f.width));
        if (s.IsError()) {
            wdirframe::ReadErrorLine(s.code);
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
        if (!f.station(text, st)) {
            // A line of station values that is no whole station line, which
            // the listing's rule passes over, was cut short: the survey is
            // refused wherever the line stands.  Any other last line without
            // its line end may have been cut where a heading or a station began.
            const xforc::LineRead read = xforc::UnitLineRead(g_pass.unit);
            if (CutStation(text))
                g_pass.end.Note({xucommon::RecordEnd::Cut,
                                 xucommon::EndsBefore(read, read.length, "end of its station values")});
            else if (read.unended)
                g_pass.end.unended = true;
            continue;
        }
        // A value that does not read would be stored as 0: a station at no
        // depth, or of no angle.  The line is refused, and said.
        if (!st.unread.empty()) {
            Msg(" *** Station line " + std::to_string(xforc::UnitLine(g_pass.unit)) + " not loaded (" + st.unread +
                ") : " + detail::Trim(text) + " ***");
            continue;
        }
        if (g_pass.stations.size() == kMaxStations) {
            Msg(detail::Formatted("(a,i5,a)", " *** The listing holds more than ", static_cast<int>(kMaxStations),
                                  " station lines: it is not loaded ***"),
                1);
            return ReadResult::TooLong;
        }
        g_pass.stations.push_back(st);
    }
}

// "The survey of <well id>", or "The survey" of a listing that names none.
std::string SurveyName()
{
    return g_pass.wellId.empty() ? "The survey" : "The survey of " + g_pass.wellId;
}

// What the listing read lacks of the records a survey needs: its station
// lines, and for a listing that names its well, an "API" line with an id;
// empty when it has them.
std::string MissingRecords(const ListingFormat& f)
{
    if (g_pass.stations.empty())
        return "no station line";
    if (f.apiLines && g_pass.wellId.empty())
        return "no \"API\" line with a well id";
    return std::string();
}

bool InsertHeader(const ListingFormat& f)
{
    return wdirframe::InsertHeader(kStatements, g_pass.refnum, g_pass.wellId, g_pass.today, f.sourceTag);
}

// The station rows; a listing gives no corrected azimuth (0).
bool InsertStations()
{
    const std::size_t n = g_pass.stations.size();
    if (n == 0)
        return true;
    wdirframe::StationColumns c(n);
    for (std::size_t i = 0; i < n; ++i) {
        const StationValues& st = g_pass.stations[i];
        c.md[i] = st.md;
        c.tvd[i] = st.tvd;
        c.inc[i] = st.inclination;
        c.azi[i] = st.azimuth;
        c.x[i] = st.ew;
        c.y[i] = st.ns;
    }
    return wdirframe::InsertStations(kStatements, g_pass.refnum, c);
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
    g_pass.today = wdirframe::Today();
    if (!wdirframe::TableNames(g_pass.ds, g_pass.tables)) {
        SetLoadFailed();
        return Outcome::Return;
    }
    if (Tables() == Outcome::Return)
        return Outcome::Return;
    if (!wdirframe::InputFile(g_pass.unit))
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
    if (!wdirframe::PrepareInserts(kStatements, g_pass.tables))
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
    // A listing cut inside a station line, or one whose end is no end of
    // the file's (it may lack stations), is not loaded.
    if (const std::string cut = g_pass.end.Why(g_pass.unit, "survey");
        !cut.empty()) {
        Msg(" *** The survey of " + g_pass.wellId + " was not loaded: " + cut + " ***", 1);
        if (const std::string grown = xucommon::GrownFileText(g_pass.unit, xforc::InquireUnit(g_pass.unit).name);
            !grown.empty())
            Msg(grown);
        return Abandon();
    }
    // A survey without stations, or one of no well, would be a header that
    // names nothing the maps can draw: it is not loaded.
    if (const std::string missing = MissingRecords(f); !missing.empty()) {
        Msg(" *** " + SurveyName() + " was not loaded: the file " + xforc::InquireUnit(g_pass.unit).name + " holds " +
                missing + detail::EndsAtLine(g_pass.unit) + " ***",
            1);
        return Abandon();
    }
    if (!InsertHeader(f) || !InsertStations())
        return SqlError();
    Sql().Commit();
    if (SqlFailed())
        return SqlError();
    if (g_pass.end.unended)
        Msg(xucommon::UnendedText(xforc::InquireUnit(g_pass.unit).name,
                                  g_pass.wellId.empty() ? "the survey" : "the survey of " + g_pass.wellId));
    return EndOfPass(f);
}

} // namespace

void RunListingLoader(const ListingFormat& format)
{
    Msg(" Read input data file, load to Directional Survey tables");
    if (AskWord(" Continue ? ", 1) != 1)
        xforc::Stop();
    // The dataset's writers' lock goes with each pass.
    for (;;) {
        const detail::LoaderOperation operation;
        if (RunPass(format) != Outcome::NextPass)
            break;
    }
}

} // namespace xudbmgr::wdirlist
