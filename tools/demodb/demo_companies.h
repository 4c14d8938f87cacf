// The operators (companies) of the demo data.  The names are made up.
#pragma once

#include <vector>

namespace demodb {

struct Company
{
    int code;              // company number
    const char* name;      // OPERATOR, at most 60 characters
    const char* dbName;    // DB_NAME, at most 25
    const char* mapName;   // MAP_NAME, at most 16
    const char* shortName; // SHORT_NAME, at most 12
};

const std::vector<Company>& Companies();

// Drilling contractors and their rigs, for the well headers.
struct Rig
{
    const char* contractor; // at most 15 characters
    const char* name;       // at most 15
};

const std::vector<Rig>& Rigs();

} // namespace demodb
