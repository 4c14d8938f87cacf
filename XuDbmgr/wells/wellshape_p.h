// The Halvik well shape loader's reading of a shapefile: the well values
// its dBase records carry, record by record, and the count of a shape's
// point positions.  The loader (ldwellshape.cpp) writes the wells.
#pragma once

#include "XuDbmgr.h"

#include <shapefil.h>

#include <string>
#include <vector>

namespace xudbmgr::wellshape {

// The values the records give, kept from record to record: a record whose
// API number differs from the previous one starts a new well.
struct Working
{
    std::string api;          // current API number, 14 characters at most
    std::string previousApi;  // kept across files and passes of a run
    bool newWell = false;
    std::string operatorName; // 25
    std::string leaseName;    // 30
    std::string wellNumber;   // 8
    std::string fieldName;    // 30
    std::string wellType;     // 6
    std::string areaText;     // 12, the location text of both ends
    int section = 0;          // section number of both ends
    int abstract = 0;
    int mdepth = 0;
    int completion = 0;       // yyyymmdd
    int revision = 0;
    int bottomFlag = 0;       // 0 surface record, 1 bottom-hole record
    double surfLon = 0, surfLat = 0, bottLon = 0, bottLat = 0;
    // The record's values that could not be stored as read ("COMPDATE
    // 991340 is no date"); emptied for every record.
    std::vector<std::string> unread;
};

// Handles every field of record `record` in the order the table declares
// them.
XUDBMGR_API void ReadRecord(DBFHandle dbf, int record, Working& w);

// Largest point count the loader takes in one shape.
constexpr int kMaxPoints = 1000000;

// Counts the point positions of the shape part by part; false when the
// count passes kMaxPoints.  Positions that lie beyond the shape's points
// are counted in `beyond`.
XUDBMGR_API bool CountPoints(const SHPObject& shape, int& beyond);

} // namespace xudbmgr::wellshape
