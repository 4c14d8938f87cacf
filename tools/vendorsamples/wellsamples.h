// Sample files of the well-history and well-format loaders: OOSA and Scout
// well-history files (fixed columns, one line per record code), Dwights WDS
// records, PI 297 cards and Halvik well shapefiles, written value by value
// in their layouts from the wells of a database, with malformed variants.
//
// The writers place each value in its columns as the layouts say and know
// nothing of the loader's readers, so the loader's tests check the readers
// against them.
#pragma once

#include "vendorsamples.h"

#include <string>
#include <vector>

namespace wellsamples {

// A drilling report of a history file ("09" line).
struct Report
{
    int date = 0; // yyyymmdd
    std::string activity;
    int depth = 0;
    std::string remark;
};

// A directional point ("05" line): depths and distances from the surface
// location, feet, north and east positive.
struct Point
{
    int md = 0, tvd = 0;
    double north = 0, east = 0;
    double lat = 0, lon = 0;
};

// A well of the history files: a Halvik well and what the history lines
// add.
struct HistoryWell
{
    vendorsamples::Well well;
    std::string areaName;      // header columns 83-107
    double x = 0, y = 0;       // surface grid coordinates of the area's zone, feet
    int operatorCode = 0;
    std::string status;        // header columns 187-192
    int spud = 0;              // yyyymmdd
    int seqnum = 0;            // header sequence number
    std::string rig;           // "08" rig name
    int waterDepth = 0;
    std::vector<Report> reports;
    std::vector<Point> points; // "05" lines; none for a straight hole
    bool bottomLine = false;   // an "04" line
    std::string casing, completion;
};

// ---- layouts

// The lines of a well in the OOSA layout (230 columns; no end line) and in
// the Scout layout (220 columns; ended by its "10" line).
std::vector<std::string> OosaLines(const HistoryWell& h);
std::vector<std::string> ScoutLines(const HistoryWell& h);
// A deletion line ("00") naming a header sequence number: OOSA keeps the
// number in columns 1-6, Scout in columns 51-56.
std::string OosaDeletion(int seqnum);
std::string ScoutDeletion(int seqnum);

// Dwights WDS records of a well (250 columns): location, coordinates,
// names, dates and remarks.  An onshore well gives its township and range
// in `townshipRange` as "12N05W".
struct DwightsWell
{
    vendorsamples::Well well;
    std::string key;           // columns 1-8
    std::string townshipRange; // township number, letter, range number, letter
    int section = 0;
    int spud = 0;
    std::string zone;
    double x = 0, y = 0, bottX = 0, bottY = 0;
    bool coordinates = true;   // the "18" and "28" records
    std::vector<std::string> remarks;
};
std::vector<std::string> DwightsRecords(const DwightsWell& d);

// PI 297 cards of a well (80 columns), with its directional stations.
struct PiStation
{
    int md = 0;
    double tvd = 0, inclination = 0, azimuth = 0, north = 0, east = 0;
};
struct PiWell
{
    vendorsamples::Well well;
    std::string code7;         // the "C" card's code
    int waterDepth = 0;
    std::vector<PiStation> stations;
    std::vector<std::string> remarks; // "L" cards
    bool end = true;           // an "END" card closes the well
};
std::vector<std::string> Pi297Cards(const PiWell& p);

// One record of a Halvik well shapefile.
struct ShapeRecord
{
    std::string api, operatorName, lease, wellNumber, field, wellClass, areaId, surveyNo, abstract;
    int totalDepth = 0, compDate = 0, updated = 0; // dates as YYMMDD
    int bottomFlag = 0;
    double x = 0, y = 0;       // longitude, latitude
};
// Writes base.shp, base.shx and base.dbf; false with the reason.
bool WriteWellShapefile(const std::string& base, const std::vector<ShapeRecord>& records, std::string& error);

// ---- sources and the sample set

// The offshore wells of a dataset as history wells: their areas' names and
// zones, grid coordinates, and made-up reports, rigs and directional points.
bool ReadHistoryWells(kvora::esql::Context& ctx, const std::string& dataset, std::vector<HistoryWell>& wells,
                      std::string& error);

// Writes the samples of these loaders into `folder`: oosa_*.dat,
// scout_*.dat, dwights_*.dat, pi297_*.dat and wellshape_*.{shp,shx,dbf}.
bool WriteWellFormatSampleSet(kvora::esql::Context& ctx, const std::string& folder, std::vector<std::string>& written,
                              std::string& error);

} // namespace wellsamples
