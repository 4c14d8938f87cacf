// The UQI directional output, shared between its parts: the run options,
// the selection lists, the output files in memory, one well's gathered
// data, and the survey computation with its small routines.
//
// uqi_output.cpp holds the dialogue, the selection and the loop over the
// wells; uqi_wells.cpp a well's records and north-reference corrections;
// uqi_survey.cpp the station computation and the survey records;
// uqi_select.cpp the records of the select files.
#pragma once

#include "XuDbmgr.h"
#include "xforc.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::uqi {

inline constexpr double kDegPerRad = 57.29577951;
inline constexpr double kPi = 3.1415926537588;
inline constexpr double kTwoPi = 6.2831853075176;

// ---------------------------------------------------------------- options and files

struct Options
{
    char kind = 'R';          // R raw, G grid, T true, A all three
    char format = ' ';        // D DDI, L Landmark, G Geographix; blank for R
    bool calcMethod = true;   // raw stations by the runs' methods
    bool quadrant = true;     // quadrant bearings in DDI records
    bool singleProjection = false;
    bool xyOutput = false;
    bool zoneOverride = false;
    int xyZone = 0;           // the zone of X/Y values (single projection or override), 0: the well's
    bool assumeUnknown = false;
    bool stateWater = true;
    bool brief = true;
    int select = 1;
    int match = 0;

    bool Raw() const { return kind == 'R' || kind == 'A'; }
    bool Grid() const { return kind == 'G' || kind == 'A'; }
    bool True() const { return kind == 'T' || kind == 'A'; }
    bool GridListing() const { return kind == 'G' && format == 'D' && !quadrant; }
};

// The records of each output file, written at the end of the run.
struct Files
{
    std::vector<std::string> raw, grid, grid2, truef, log;
};

// ---------------------------------------------------------------- select files

struct AreaBlock
{
    std::string area; // 6
    int block = 0;
    char ext = ' ';
};

struct BlockRange
{
    std::string area;
    int minBlock = 0;
    char minExt = ' ';
    int maxBlock = 0;
    char maxExt = ' ';
};

// An entry with "*" and "$" turned into the SQL wildcards "%" and "_";
// true when it held one.
XUDBMGR_API bool Wildcards(std::string& entry);
// One record (upper-cased, 80 columns) of a select file: the API number of
// an "SAPI" record or the record's first 12 characters; the area code of
// an "SACO" record or its first 6; false when the record gives no entry.
XUDBMGR_API std::string ApiRecord(std::string_view record);
XUDBMGR_API std::string AreaRecord(std::string_view record);
// An "SBLK" record; false for other records.  `end` when the record ends
// before the block (the reading stops).
XUDBMGR_API bool BlockRecord(std::string_view record, AreaBlock& entry, bool& end);
// A block-range record "(a6,1x,i4,a,1x,i4,a)"; false when it does not read.
XUDBMGR_API bool RangeRecord(std::string_view record, BlockRange& entry);

// ---------------------------------------------------------------- survey computation

// Angles of a quadrant bearing: N or S, degrees from north or south, E or W.
struct Bearing
{
    char ns = 'N';
    double angle = 0;
    char ew = 'E';
};
XUDBMGR_API Bearing AzQuadrant(double azimuthRadians);
// Offsets turned from true north to grid north (by -gamma) and back.
XUDBMGR_API void ToGridNorth(double& e, double& n, double gamma);
XUDBMGR_API void ToTrueNorth(double& e, double& n, double gamma);

// One interval of the computation: the unit factors and length by method.
struct Step
{
    double east = 0, north = 0, vertical = 0, length = 0;
};
// method "MC"/"MR" minimum curvature, "AA"/"VA" average angle, "TA"/"BT"
// tangential, anything else radius of curvature.  Angles in radians.
XUDBMGR_API Step StepFactors(std::string_view method, double dmd, double i1, double a1, double i2, double a2);

// A station of the well: measured depth, inclination and the three azimuth
// sets (degrees until the corrections are in, then radians).
enum AzSet { kRawSet = 0, kGridSet = 1, kTrueSet = 2 };
struct Station
{
    double md = 0, inclination = 0;
    std::array<double, 3> az{};
};

// Adds `correction` to the azimuths of `set` of the stations from `start`
// (1-based) whose depths lie in [top, base]; leaves `start` at the first
// station not handled (the last station also gets the correction when
// `start` stops on it).
XUDBMGR_API void AddAzCorr(std::vector<Station>& stations, AzSet set, int& start, double top, double base,
                           double correction);

// A tie point in the three versions (stored, grid north, true north).
struct Tie
{
    double md = 0, tvd = 0;
    std::array<double, 3> ns{}, ew{};
};

struct RunMethod
{
    double top = 0, base = 0;
    std::string method;
};

// What one pass of the computation needs besides the stations.
struct PassInput
{
    AzSet set = kRawSet;
    char fileKind = 'R';           // R, G or T
    char format = ' ';             // survey format of the grid and true files
    bool quadrant = true;
    bool methodsFromRuns = false;  // raw file with CALC_METHOD
    std::vector<RunMethod> runs;
    bool hasSurfaceTie = false;
    Tie surfaceTie;
    std::vector<Tie> measuredTies;
    double elevation = 0;
    double surfLat = 0, surfLon = 0; // degrees
    double surfX = 0, surfY = 0;     // feet, the well's zone
    double gamma = 0;                // radians
    int zone = 0;
    int refnum = 0;
};

struct PassResult
{
    std::vector<std::string> records; // SURV records
    std::vector<std::string> listing; // grid listing lines
    double east = 0, north = 0, tvd = 0;
};

// The SURV records of one pass over the stations (whose azimuths are in
// radians).  Grid and true passes give each station's latitude and
// longitude from the offsets through the zone of `zone`.
XUDBMGR_API PassResult SurveyPass(std::vector<Station> stations, const PassInput& in);

// Latitude and longitude of a point east and north of the surface in the
// well's zone (offsets of a true pass are first turned to grid north).
XUDBMGR_API void OffsetLatLong(char kind, const PassInput& in, double e, double n, double& lat, double& lon);

// ---------------------------------------------------------------- wells

// The output of one well at a time: its queries prepared once, its
// records appended to the files.
class WellWriter
{
public:
    // Failed: a database error; Unconverted: the well's location would not
    // convert (said already).
    enum class Result { Written, Skipped, Failed, NoIgrf, Unconverted };

    // `dataset`: the directional dataset (its tables, lower case, no owner).
    // `prefix`: OWNER.DATASET of the directional tables.
    WellWriter(const Options& options, Files& files, const std::string& prefix);
    // Prepares the queries and loads the area abbreviations; false after a
    // database error.
    bool Prepare();
    // Writes the well in the well record under the directional header
    // (refnum, well id).  Failed after a database error (not reported);
    // NoIgrf when the magnetic model cannot be read (reported).
    Result Write(int refnum, const std::string& wellId);

private:
    struct Abbreviation
    {
        std::string code, abbr;
    };
    std::string AreaAbbreviation(const std::string& code) const;

    const Options& m_opt;
    Files& m_files;
    std::string m_hdr, m_comm, m_surv, m_srun, m_ssum, m_ties;
    std::vector<Abbreviation> m_abbreviations;
};

// ---------------------------------------------------------------- text

// The record an internal FORMAT write makes in a field of W columns: every
// column, trailing blanks included, up to a NUL item that ends it.
template <std::size_t W, class... T>
std::string Rec(const char* format, T&&... items)
{
    xforc::Char<W> line;
    xforc::Write(line.F(), format, std::forward<T>(items)...);
    const std::string_view v = line.View();
    return std::string(v.substr(0, v.find('\0')));
}

} // namespace xudbmgr::uqi
