// The PI state-lease loader's run: its state, shared by the dialogue and
// read loop (pilease.cpp), the lease rows and vertices (pilease_rows.cpp)
// and the tables, block outline and indexes (pilease_tables.cpp).
#pragma once

#include "lease_dialog_p.h"
#include "lease_row_p.h"
#include "pilease_file.h"

#include "kvfs.h"

#include <memory>
#include <string>
#include <vector>

namespace xudbmgr::pilease {

enum Table { kLeh, kLel, kLeo, kLel2, kLbd, kLbi, kLbv, kTableCount };

// What every lease of the file shares: area 17000, block 1, no extension.
inline constexpr const char* kAreaCode = "17000";
inline constexpr int kBlock = 1;
inline constexpr int kZone = 3; // Louisiana South, feet

struct Vertex
{
    int number = 0;
    double lat = 0, lon = 0;
};

struct Block
{
    std::string area;
    int number = 0;
    std::string ext;
    int refnum = 0;
};

// The lease in hand, from its line to the end of its vertex group.
struct Lease
{
    LeaseValues values;
    std::string number;      // unique, with any prefix
    std::string line;        // as read, for the exception file
    int found = 0;           // rows of the table with its number (0 or 1)
    int storedRefnum = 0;
    std::string storedSource;
    bool write = false;      // inserted or updated: its vertices are written
    std::vector<Vertex> vertices;
    // How its lines end: its last vertex line, the file's last line without
    // its line end, may end before its Y (cut) or after it (its Y may be cut).
    xucommon::ItemEnd end;
};

struct Run
{
    bool qc = false;
    std::string dataset, owner;
    xucommon::DatasetTables tables;   // the dataset's: owner, rights, access
    std::string names[kTableCount];   // owner-qualified, upper case
    bool existed[kTableCount] = {};   // at the start, and not dropped
    lease::Creation creation;
    bool asked = false;               // access mode and tablespaces asked
    std::string unended;              // the lease loaded from a last line without its line end

    std::string inputFile;
    int inputUnit = 0;
    std::string prefix;               // empty: none
    int option = 0;                   // existing-lease option 1 to 3, 0 for a new table
    std::vector<std::string> protectedCodes;
    bool modifySource = false;
    std::string sourceCode;           // for the input data, upper case
    std::string exceptionFile;
    std::unique_ptr<kvfs::AtomicFile> exceptions;

    LeaseNumbers numbers;
    int leaseRows = 0, vertexRows = 0, leasesRead = 0;
    int refused = 0; // lease lines with a byte above 127 in a code, or cut by the end of the file
    double maxLat = -1.0e9, minLat = 1.0e10, maxLon = -1.0e9, minLon = 1.0e10;
    bool anyVertex = false;
    std::vector<Block> blocks;
};

// ---- tables (pilease_tables.cpp)

// Existence, drops, creation of the missing tables and the sequence, and
// the lookups on existing tables.  False after a database error.
bool TableStep(Run& r);
// The suffixes of the dataset's tables, in their order.
std::vector<std::string> TableSuffixes();
// The distinct source codes of the lease table (at most 250, in order).
bool SourceCodes(const Run& r, std::vector<std::string>& codes);
// The block outline of the run; false after a database error.
bool BlockStep(Run& r);
// The indexes of the tables new in this run; false after a failure
// (reported).
bool IndexStep(const Run& r);
// The prepared lookups of the table step.
inline constexpr const char* kLookupCursor = "PIL_LOOKUP_C";
inline constexpr const char* kOldVertexCursor = "PIL_OLDV_C";
inline constexpr const char* kOldVertexDelete = "PIL_OLDV_D";

// ---- rows (pilease_rows.cpp)

// Insert, update or keep the lease row by the option and the protected
// codes; a lease kept as stored has its write flag cleared (its vertex
// lines are dropped).  False after a database error.
bool LeaseStep(Run& r, Lease& l);
// A lease line that is not written goes to the exception file.
void Except(const Run& r, const Lease& l);
// The lease's vertices; false after a database error.
bool VertexStep(Run& r, Lease& l);

} // namespace xudbmgr::pilease
