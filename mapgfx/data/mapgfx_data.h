// The lease-map window's database groundwork and point-list routines, used
// by its loaders: logon texts, the embedded-SQL connection and its error
// reports, the table owner, the dataset list and the area names; bounding
// box, smoothing and label point of outlines.
#pragma once

#include "KvDbDepthContour.h"
#include "mapgfx.h"
#include "mapgfx_settings.h"

#include <iosfwd>
#include <string>

class CKvOciConnection;

// Sizes of the logon text buffers (the text and its terminating NUL): user,
// password and service 128, table owner 64.
constexpr int kMapLogonTextSize = 128;
constexpr int kMapOwnerTextSize = 64;

// The logon texts (owned here; set through the exports).
const char* grpGetUser();
const char* grpGetPassword();
const char* grpGetDatabase();
// The table-owner buffer; callers build "owner.TABLE" from it.
char* grpGetOwner();

// Shows a message in the window's warning box.
void grpWarning(const std::string& text);

// Embedded-SQL connect of user/password@database: 1, or 0 after showing
// the error.
int OraLogon(const char* user, const char* password, const char* database);
// Commit and release: 1, or 0 after showing the error.
int OraLogoff();
// 1 while the connection OraLogon opened is open, on the logon texts set
// now; else 0 (never logged on, logged off, or other texts).
int OraLoggedOn();
// After a failed embedded statement: its Oracle text (at most 1,000
// characters), then `extra` when not null; nothing when the last one worked.
void OraReportError(const char* extra);
// 1 when "owner.name" is a table, view, synonym or snapshot the user sees;
// else 0, with report = 1 the access message (not for "_WEH_HDR" tables).
int OraCheckTableAccess(char* table, int report);

// The area name of a state area code: the name, "SOUTH MARSH ISLAND",
// "NOT FOUND" or "Error" (after a database error, for good).
const char* grpGetAreaName(char* code);

// Dataset-list kinds: section label and table suffix of kind 0 .. 13.
constexpr int kMapDatasetKinds = 14;
const char* grpDatasetLabel(int kind);
const char* grpDatasetSuffix(int kind);

bool grpGetTableOwner(std::string& owner, CKvOciConnection& connection);
void grpBuildDatasetQuery(int kind, std::string& sql);
void grpWriteDatasetSection(int kind, const std::string& owner, const std::string& sql, std::ostream& out,
                            CKvOciConnection& connection);
void grpWriteShotpointSections(const std::string& owner, std::ostream& out, CKvOciConnection& connection);

// Forgets the process-wide latches (created date, area-name errors), as a
// new load of the module would; for tests.
void grpResetDataState();

// The map bounds in degrees and the map's zone code, as the load sequence
// sets them.
struct MapBounds
{
    double minLat = 0.0, maxLat = 0.0, minLon = 0.0, maxLon = 0.0;
};
void grpSetMapBounds(const MapBounds& bounds);
const MapBounds& grpGetMapBounds();
void grpSetMapZone(int zone);
int grpGetMapZone();

// Bounding box of a point list: xmin, xmax, ymin, ymax.
struct PolyBounds
{
    double xmin, xmax, ymin, ymax;
};
void grpPolyLineBounds(PolyBounds* bounds, const PolyLine_t* line);
void grpFreePolyLine(PolyLine_t* line);
void grpSmoothPolyLine(PolyLine_t* line, int passes);
// 1 and a point inside the outline (mean of the inside samples of a 100 by
// 75 grid over the map bounds), or 0.
int grpPolygonLabelPoint(const PolyLine_t* line, float out[2]);

struct LeaseRecord;

// One lease block: its outline, bounding box, number, extension and area
// code, the history flags the lease loader sets, and its leases.
struct LeaseBlockRecord
{
    PolyLine_t* outline;
    double xmin, xmax, ymin, ymax;
    int blockNumber;
    char extension[4];  // up to 3 characters, empty when none
    char areaCode[6];   // cut to 5 characters
    unsigned char noInformation;
    unsigned char hasCurrentLeases;
    unsigned char hasNeverLeased;
    LeaseBlockRecord* next;
    LeaseRecord* firstLease;
};

// The window's block list.
struct LeaseBlockList
{
    unsigned char loaded;
    LeaseBlockRecord* head;
    LeaseBlockRecord* tail;
    int count;
};

LeaseBlockRecord* grpNewBlock();
void grpAppendBlock(LeaseBlockList* list, LeaseBlockRecord* block);
void grpFreeBlock(LeaseBlockRecord* block);
void grpFreeBlocks(LeaseBlockList* list);
// One block's outline in degrees (x longitude, y latitude) with its box;
// the map's zone becomes the block area's projection.  Null after a
// reported failure.  The caller frees it (grpFreeBlock).
LeaseBlockRecord* grpGetBlockOutline(const char* areaCode, const char* blockNumber, const char* extension);

// The datasets the lease loaders read ("owner.dataset"), by the settings'
// kind codes (16 LEASE, 17 LESSEE); only owner-qualified plain names are
// taken.
void grpSetKindDataset(int kindCode, const char* dataset);
// The first selected LEASE and LESSEE datasets of the settings become the
// datasets of kinds 16 and 17 (an unselected kind keeps its dataset).
void grpTakeLeaseDatasets();
const char* grpGetKindDataset(int kindCode);

// One lease history row of a block.
struct LeaseRecord
{
    char leaseNumber[11];
    char blockNumber[11];
    char extension[4];
    char operatorName[32];
    char status[26];
    char date[15];
    char areaName[37];
    int leaseFlag;
    int refnum;
    int blockOrdinal;
    int indexInBlock;
    unsigned char plotFlag;
    unsigned char posted;
    LeaseRecord* next;
    LeaseRecord* nextInBlock;
    float labelX, labelY;
    float textSize, lineHeight;
    int singleAssignment;
    int pickId;
};

struct LeaseList
{
    unsigned char loaded;
    LeaseRecord* head;
    LeaseRecord* tail;
    int count;
};

// The window's lease list and never-been-leased list.
LeaseList* grpLeaseList();
LeaseList* grpNblList();

// 1 for a closed status (terminated, relinquished ...), compared without case.
int grpIsClosedStatus(const char* status);
LeaseRecord* grpNewLease(LeaseList* list, const char* leaseNumber, const char* blockNumber, const char* extension,
                         const char* operatorName, const char* status, const char* date, const char* areaName,
                         int leaseFlag, int refnum, int blockOrdinal, int indexInBlock, int plotFlag);
void grpNewNblRecord(LeaseList* list, const char* leaseNumber, const char* blockNumber, const char* extension,
                     const char* areaName, int refnum, int leaseFlag);
void grpFreeLeaseList(LeaseList* list);
// Reads one block's history into the lease and never-been-leased lists and
// sets the block's flags and lease chain; the number of leases added.
int grpLoadBlockLeases(LeaseBlockRecord* block, int blockOrdinal);
// The n-th block (0-based) with current leases, or null.
LeaseBlockRecord* grpFindHistoryBlock(LeaseBlockList* list, int n);
// 1 when the lease has fewer than two assignments in the lessee dataset
// (also after a reported database error); stored in the record.
int grpCheckSingleAssignment(LeaseRecord* lease);
