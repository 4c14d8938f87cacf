// The lease-block searches behind getwellb8_n and the well-location
// routines: a block found by area, number and extension, or the block that
// holds a point, with its vertices and corner flags.
#pragma once

#include <string>
#include <vector>

namespace xucommon::detail {

// Search statuses.
constexpr int kBlockRegular = 0;
constexpr int kBlockNotFound = -1;
constexpr int kBlockSomeCorners = -2;
constexpr int kBlockUnusable = -3;

struct Block
{
    std::string area;          // five characters at most
    int number = 0;
    std::string ext;           // blank when none
    std::vector<double> lat;   // vertices in ptnum order
    std::vector<double> lon;
    int corners[4] = {0, 0, 0, 0}; // north-east, south-east, south-west, north-west
    int status = kBlockNotFound;
};

// The logon that DiziWellLocByAreaBlkExt makes before each search.
struct Logon
{
    std::string user;
    std::string password;
    std::string service;
};

// By area code, block number and extension (a blank extension matches
// every extension); at most 50 vertices are read.
Block SearchByBlock(const std::string& area, int number, const std::string& ext, const Logon* logon);
// The block whose outline holds the point (degrees).
Block SearchByPoint(double lat, double lon, const Logon* logon);

struct GridPoint
{
    double x = 0.0;
    double y = 0.0;
};

// Geographic (degrees) to grid (feet) and back in the zone of ll2; the
// direction and units of ll2 are set for the conversion and left so.
GridPoint ToGrid(double lat, double lon);
void ToGeographic(double x, double y, double& lat, double& lon);

} // namespace xucommon::detail
