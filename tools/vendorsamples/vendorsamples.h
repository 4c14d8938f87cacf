// Vendor sample files for the console loader: Halvik well files and MMS
// directional-survey files written in their fixed-column layouts from wells
// of a database (the demo database), or from synthetic wells, together with
// malformed variants of both.
//
// The writers are independent of the loader's readers: they place each
// value in its columns as the file layouts say, so the loader's tests check
// the readers against them.
#pragma once

#include <string>
#include <vector>

namespace kvora::esql {
class Context;
}

namespace vendorsamples {

// What a Halvik header and its offset records say about one well.
struct Offsets
{
    int ns = 0;
    std::string nsRef; // "FNL" or "FSL"
    int ew = 0;
    std::string ewRef; // "FEL" or "FWL"
};

struct Well
{
    std::string api;          // 12 digits; the first five are the area code
    std::string operatorName; // up to 25 characters
    std::string leaseName;    // "OCS G01058"
    std::string wellNumber;
    std::string fieldName;
    std::string status;       // well status code, 3 characters
    int completion = 0;       // yyyymmdd, 0 none
    int mdepth = 0, tvd = 0, elevation = 0;
    int block = 0;
    std::string blockExt;
    double surfLat = 0, surfLon = 0, bottLat = 0, bottLon = 0; // degrees, west negative
    Offsets surf, bott;
    bool hasOffsets = false;
    std::string townshipRange; // onshore: "12N 5W" as location kind T
};

struct Station
{
    double md = 0, inclination = 0, azimuth = 0;
    char tool = '5';
};

struct Survey
{
    std::string api;
    int date = 0;             // yyyymmdd as written in H0450
    std::string dateText;     // written instead of date when not empty
    char northRef = 'T';
    double angleA = 0, angleB = 0;
    bool tieIn = true;
    double tieMd = 0, tieTvd = 0, tieNs = 0, tieEw = 0;
    std::vector<std::string> comments;
    std::vector<Station> stations;
};

// ---- layouts

// The header record (276 columns, kind "1") and its offset records ("4").
std::vector<std::string> HalvikRecords(const Well& w);
// The 80-column records of one survey, ended by "D|".
std::vector<std::string> MmsRecords(const Survey& s);

// ---- sources

// Wells of a dataset in a database: header, operator, first location and
// offshore rows, in refnum order; at most `limit` (0: all).
bool ReadWells(kvora::esql::Context& ctx, const std::string& dataset, int limit, std::vector<Well>& wells,
               std::string& error);

// The stations of the directional surveys of a dataset's wells, the first
// `limit` surveys in refnum order; tool codes from the run's equipment,
// split so that the survey has two runs (gyro above the middle depth,
// the surveyed tool below).
bool ReadSurveys(kvora::esql::Context& ctx, const std::string& dataset, int limit, std::vector<Survey>& surveys,
                 std::string& error);

// `count` synthetic offshore wells with distinct API numbers (deterministic).
std::vector<Well> SyntheticWells(int count);

// ---- files

// Writes the records, one a line, through a temporary renamed into place.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string& error);
std::vector<std::string> HalvikFile(const std::vector<Well>& wells);

// The sample set: halvik_wells.dat and mms_survey.dat from the database,
// and the malformed variants, into `folder`.  The names of the files
// written are returned in `written`.
bool WriteSampleSet(kvora::esql::Context& ctx, const std::string& folder, std::vector<std::string>& written,
                    std::string& error);

} // namespace vendorsamples
