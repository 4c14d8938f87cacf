// Sample shapefiles for the console loader's shape loaders: a writer of
// .shp/.shx/.dbf sets through shapelib's documented writer calls, grid
// projections of geographic points through PROJ, the culture and lease
// geometry of a database (the demo database: lease blocks, shoreline,
// pipelines, leases, field outlines) and made-up shapes, and the sample
// set with its malformed variants.
//
// The files follow the layouts the loaders read (fields by position or by
// name, as each loader takes them); beside each grid sample a text file
// lists the geographic points it was projected from, so that tests check
// the loaders' conversion against PROJ.
#pragma once

#include <string>
#include <vector>

namespace kvora::esql {
class Context;
}

namespace shapesamples {

struct LatLon
{
    double lat = 0, lon = 0; // degrees, west negative
};

struct XY
{
    double x = 0, y = 0;
};

using Part = std::vector<XY>;

struct FieldDef
{
    std::string name; // at most 10 characters
    char type = 'C';  // dBase type: C, N, F or D
    int width = 10;
    int decimals = 0;
};

struct Record
{
    std::vector<std::string> values; // one text per field, as the .dbf holds it
    std::vector<Part> parts;         // no part: a null shape
};

// shapelib's shape types.
enum ShapeType { kPoint = 1, kArc = 3, kPolygon = 5, kMultiPoint = 8 };

struct ShapeSet
{
    int type = kPolygon;
    std::vector<FieldDef> fields;
    std::vector<Record> records;
    // Number fields written as their text stands (a damaged file: "12AB"),
    // not as the number the text begins with.
    bool numbersAsText = false;
};

// Writes base.shp, base.shx and base.dbf (with `withShapes` false only the
// .dbf), each through a temporary renamed into place.
bool WriteShapeSet(const std::string& base, const ShapeSet& set, std::string& error, bool withShapes = true);

// ---- grids

enum class Grid
{
    Utm15Nad83Metres, // UTM zone 15 on GRS80, metres (the zone code 1015)
    LaSouthFeet,      // Louisiana South Lambert (the zone code 3) on Clarke 1866, US survey feet
};

// The grid coordinates of geographic points, by PROJ.
bool Project(Grid grid, const std::vector<LatLon>& points, std::vector<XY>& out, std::string& error);

// Points as X = longitude, Y = latitude.
Part AsPart(const std::vector<LatLon>& points);
// A closed rectangle (five points) around a centre, sizes in degrees.
std::vector<LatLon> Rectangle(LatLon centre, double height, double width);

// ---- culture and leases of a database

struct Outline
{
    int refnum = 0;
    std::vector<LatLon> points;
};

struct Block : Outline
{
    std::string areaCode, areaAbbr, areaName, ext;
    int number = 0;
    int avgDepth = 0, minDepth = 0, maxDepth = 0;
};

struct PipeSegment : Outline
{
    std::string product, size, system, operatorName;
    int revision = 0; // yyyymmdd, 0 none
};

struct LeaseOutline : Outline
{
    std::string number; // LENUM
    std::string operatorName;
    double acres = 0, bonusPerAcre = 0;
    int saleDate = 0;   // yyyymmdd
};

struct FieldOutline : Outline
{
    std::string name;
    int code = 0;
};

// The first `limit` rows of each family of the dataset, in refnum order.
bool ReadBlocks(kvora::esql::Context& ctx, const std::string& dataset, int limit, std::vector<Block>& out,
                std::string& error);
bool ReadShorelines(kvora::esql::Context& ctx, const std::string& dataset, std::vector<Outline>& out,
                    std::string& error);
bool ReadPipelines(kvora::esql::Context& ctx, const std::string& dataset, int limit, std::vector<PipeSegment>& out,
                   std::string& error);
bool ReadLeases(kvora::esql::Context& ctx, const std::string& dataset, int limit, std::vector<LeaseOutline>& out,
                std::string& error);
bool ReadFieldOutlines(kvora::esql::Context& ctx, const std::string& dataset, int limit,
                       std::vector<FieldOutline>& out, std::string& error);

// ---- the sample set

// Writes the shape samples into `folder` (created when missing); the names
// written (base names with their extensions) go to `written`.
bool WriteShapeSampleSet(kvora::esql::Context& ctx, const std::string& folder, std::vector<std::string>& written,
                         std::string& error);

} // namespace shapesamples
