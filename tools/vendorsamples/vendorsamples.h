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

// ---- directional listings, tops and velocity files (bores.cpp)

// One station of a computed survey as the listings carry it: feet and
// degrees, north and east positive.
struct ListingStation
{
    double md = 0, inclination = 0, azimuth = 0, tvd = 0, ns = 0, ew = 0;
};

// One 80-column Halliburton station line (values between commas, offsets
// with their N/S and E/W letters) and a whole listing with its title and
// column headings.
std::string HalliburtonLine(const ListingStation& s);
std::vector<std::string> HalliburtonListing(const std::string& title, const std::vector<ListingStation>& stations);
// One Schlumberger station line (eleven values with a decimal point), the
// "API" line, and a listing with headings and dotted rules.
std::string SchlumbergerLine(int number, const ListingStation& s);
std::string SchlumbergerApiLine(const std::string& api);
std::vector<std::string> SchlumbergerListing(const std::string& api, const std::vector<ListingStation>& stations);
// One OpenWorks station line (seven values with a decimal point) and a
// listing with its headings.
std::string OpenWorksLine(const ListingStation& s);
std::vector<std::string> OpenWorksListing(const std::string& title, const std::vector<ListingStation>& stations);

// The computed stations of the first `limit` directional surveys of a
// dataset, in refnum order, with the well id of each.
struct ListingSurvey
{
    std::string api;
    std::vector<ListingStation> stations;
};
bool ReadListingSurveys(kvora::esql::Context& ctx, const std::string& dataset, int limit,
                        std::vector<ListingSurvey>& surveys, std::string& error);

// A top (or fault, or ecozone pick) of a well as the tops files carry it.
struct Top
{
    std::string name;        // formation, fauna or description
    std::string extension;   // EDS name extension
    double md = 0, tvd = 0, time = 0;
    int faultThrow = 0;      // faults
    int code = 0;            // fauna id, paleo code
    std::string ecozone;
    std::string quality;     // MMS pick quality
    std::string comment;     // Paleo_Data comment
};

struct TopsWell
{
    std::string api;          // as the file writes it
    std::string fileId;       // record id (9)
    int revisionDate = 0, entryDate = 0; // yyyymmdd (MMS paleo header)
    std::string source, geologist, company;
    std::vector<Top> tops;
    std::vector<Top> faults;  // EDS fault groups
};

// The four tops layouts: fixed 80-column records (one per top), the
// Paleo_Data.Inc header line and records, one EDS record per well, and the
// MMS paleo header with its top records.
std::vector<std::string> TopsFixedRecords(const TopsWell& w);
std::string PaleoHeaderLine();
std::vector<std::string> PaleoRecords(const TopsWell& w);
std::string EdsRecord(const TopsWell& w);
std::vector<std::string> MmsPaleoRecords(const TopsWell& w);
// Deterministic tops for the wells (formations above their depth).
std::vector<TopsWell> SyntheticTops(const std::vector<Well>& wells, int count);

// A checkshot survey: one MMS velocity line per time-depth point.
struct VelocityPoint
{
    double time = 0, depth = 0;
};
struct VelocitySurvey
{
    std::string api;
    int date = 0; // yyyymmdd
    std::vector<VelocityPoint> points;
};
std::string VelocityLine(const std::string& api, int date, const VelocityPoint& p);
std::vector<std::string> VelocityRecords(const VelocitySurvey& s);
// Deterministic surveys for the wells, times growing with depth.
std::vector<VelocitySurvey> SyntheticVelocities(const std::vector<Well>& wells, int count);

// The sample set of these formats and their malformed variants.
bool WriteBoreSampleSet(kvora::esql::Context& ctx, const std::string& folder, std::vector<std::string>& written,
                        std::string& error);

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
