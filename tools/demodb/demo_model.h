// The demo data set in memory, before it is written: what the generators
// make and the writer turns into rows.  Dates are yyyymmdd integers (0 = no
// date); indexes refer into the vectors of DemoData, -1 for none.
#pragma once

#include "demo_areas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace demodb {

struct Sizes
{
    int wells = 2000;
    int blocks = 0;          // 0: every block of the Gulf's areas
    std::uint64_t seed = 1;
};

struct Field
{
    std::string name;        // "EI330"
    std::string nickname;    // "EUGENE ISLAND 330" or a deep-water name
    int code = 0;
    std::vector<int> blocks; // indexes into DemoData::blocks; a rectangle of cells
    char hydrocarbon = 'O';  // O oil, G gas
    int discoveryDate = 0;
    int firstProduction = 0;
    std::string discoveryWell;
    double waterDepthFt = 0;
    double ssDepthFt = 0;
    int refnum = 0;          // of its outline
    std::vector<LatLon> outline; // closed ring
};

struct Lease
{
    int refnum = 0;          // from the header table's sequence, in this order
    int block = -1;
    std::string number;      // LENUM
    char part = 0;           // 0 the whole block, 'N' or 'S' the northern or southern half
    std::string saleName;
    int saleDate = 0, effectiveDate = 0, expirationDate = 0, terminationDate = 0;
    int statusDate = 0, revisionDate = 0, firstProduction = 0;
    std::string status;
    int company = 0;         // operator, index into Companies()
    double acres = 0;
    double bonus = 0;
    int years = 5;
    double royalty = 0.1666667;
    char district = '1';
    bool crossesLine = false; // block reaches into the 8(g) zone
    int field = -1;
    std::vector<LatLon> outline; // closed ring
};

struct Lessee
{
    int refnum = 0;          // the lease's, or its assignment's
    int lease = 0;
    char assignment = 0;     // 0 none, else 'A', 'B'
    int bidOrder = 1;
    int company = 0;
    double percent = 0;
    double acres = 0;
    std::string script;
};

struct Assignment
{
    int refnum = 0;
    int lease = 0;
    std::vector<LatLon> outline; // closed ring
};

struct Structure
{
    int number = 0;
    std::string name;        // "A", "B" ...
    GridPoint grid;          // in the block's grid
    LatLon position;
    int installDate = 0;
    int removalDate = 0;
    int slots = 0;
    int wells = 0;           // wells drilled from it
};

struct Platform
{
    int id = 0;              // COM_ID_NUM
    int block = -1;
    int lease = -1;
    int company = 0;
    int field = -1;
    int beds = 0;
    std::vector<Structure> structures;
};

struct Station
{
    int md = 0;
    double tvd = 0, inclination = 0, azimuth = 0, east = 0, north = 0; // feet, degrees
};

struct Survey
{
    int refnum = 0;
    int well = 0;
    int date = 0;
    const char* equipment = "MWD";
    std::vector<Station> stations;
};

struct Well
{
    int refnum = 0;
    std::string id;          // API number; its first five characters name the surface area
    std::string number;      // well number
    std::string type;
    int block = -1;          // -1 onshore
    int lease = -1;
    int platform = -1, structure = -1;
    int field = -1;
    int company = 0;
    int rig = 0;
    char onshore = 0;        // 0 offshore, 'L' Louisiana, 'T' Texas
    std::string areaCode;    // of the surface (onshore: the parish or county)
    int mdFt = 0;
    double tvdFt = 0;
    double elevationFt = 0;  // drilling elevation (KB)
    double waterDepthFt = 0;
    int spudDate = 0, completionDate = 0, statusDate = 0, entryDate = 0, revisionDate = 0;
    GridPoint surfaceGrid, bottomGrid; // in the zone of the block (offshore)
    LatLon surface, bottom;
    int survey = -1;
    std::string sidetrackOf; // well id of the original hole
};

struct Pipeline
{
    int segment = 0;
    int from = -1;           // platform
    int to = -1;             // platform, -1 for the shore
    std::vector<LatLon> path;
    std::string size, product, status;
    int company = 0;
    int approvalDate = 0;
    double lengthFt = 0;
    double minDepthFt = 0, maxDepthFt = 0;
    std::string shoreCode;   // parish or county at the shore end
};

struct CultureLine
{
    int refnum = 0;
    std::string script;
    int zone = 0;
    std::vector<LatLon> points;
};

struct Culture
{
    std::vector<CultureLine> shoreline, stateLine, line8g, fairways, leaseTerms, planningAreas;
};

struct DemoData
{
    std::vector<Block> allBlocks; // every block of the areas (for block ranges)
    std::vector<Block> blocks;    // the chosen blocks
    std::vector<Field> fields;
    std::vector<Lease> leases;
    std::vector<Lessee> lessees;
    std::vector<Assignment> assignments;
    std::vector<Platform> platforms;
    std::vector<Well> wells;
    std::vector<Survey> surveys;
    std::vector<Pipeline> pipelines;
    Culture culture;
};

// Makes the whole data set; the same sizes and seed make the same data.
void Generate(const Sizes& sizes, DemoData& data);

// Generation steps, in the order Generate runs them.
void MakeFields(class Random& random, int wells, DemoData& data);
void MakeLeases(class Random& random, DemoData& data);
void MakePlatforms(class Random& random, int wells, DemoData& data);
void MakeWells(class Random& random, int wells, DemoData& data);
void MakePipelines(class Random& random, DemoData& data);
void MakeCulture(DemoData& data);

// Helpers shared by the generators.
const AreaDef& AreaOf(const Block& b);
int ZoneOf(const Block& b);
// Feet per grid unit of the block's zone.
double FeetPerUnit(const Block& b);
// A grid rectangle as a closed latitude/longitude ring, with `steps`
// vertices per side.
std::vector<LatLon> RectangleRing(int zone, GridPoint sw, double width, double height, int steps);

} // namespace demodb
