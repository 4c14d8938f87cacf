// What the lease-shape loaders share: the lease history tables of a
// dataset (header _LEH with its sequence, lease lines _LEL, lessees _LEO,
// tract lines _LEL2 and, for the Halvik loaders, the operator table) with
// their table dialogue in the loaders' variants; the starting values of a
// header row; the lookups by lease number; and the lease outlines.
#pragma once

#include "lease_row_p.h"
#include "shape_loader.h"

#include <functional>
#include <string>
#include <vector>

namespace xudbmgr::shape {

// The tables of the family in load.tables, in this order.
enum LeaseTable { kLeh, kLel, kLeo, kLel2, kOperators };

// How a loader creates the family.
struct LeaseTableForm
{
    std::string headerColumns;  // after "create table <name>(": the column texts and ") "
    std::string headerStorage = " STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 )";
    bool dropDefault = true;    // the default answer of the drop question
    bool dropWarning = false;   // the line that warns against dropping before a later option
    bool headerDroppedFirst = true; // header and sequence, lessees, tract lines, lease lines; else lessees,
                                    // tract lines, lease lines, header and sequence
    bool operators = false;     // the dataset's operator table: tested, read, created when missing
    bool keys = false;          // primary and unique key of the header, foreign key of the lease lines, and
                                // the indexes of the four tables
    bool linesTogether = false; // lessees and tract lines are created only with the lease lines
};

// What the dialogue leaves.
struct LeaseFamily
{
    bool existed[4] = {};       // after the drop offer, before anything was created
    bool headerCreated = false;
    int maxOperator = 0;        // the highest operator code (operator table only)
};

// The family's names for the dataset, its tests (a failing test returns
// to the menu), the drop offer, the access mode and tablespaces when a
// lease table is missing, and the creation of what is missing.
LeaseFamily LeaseTablesDialogue(Load& load, const LeaseTableForm& form);

// The dataset question " Enter Oracle Dataset : [ <default> ] " of the
// lease loaders, then the family's dialogue with a header of `headerColumns`
// in the plain form (no keys, no operator table).
LeaseFamily LeaseDatasetAndTables(Load& load, const std::string& defaultName, const char* headerColumns);

// The 39 header columns with the family's primary and unique key.
std::string KeyedHeaderColumns(const Load& load);

// The header structures of the Louisiana and Texas loaders: 1 (DBF) or 2
// (KV); any other code is said and nothing is loaded.
bool StructureKnown(int structure);

// A header row at the starting values of the lease-shape loaders:
// AREACODE, LBNUM 1, STAT "ACTIVE 5 YRS", MINER "OIL & GAS", DIST "0",
// LEFLAG 4, INT "Y", ORD4 "N", PLOTFLG "Y", the given LNUMBLK, LYEARS and
// LPLANA; every other number 0, every other text and date empty.
void StartLeaseRow(lease::LeaseRow& row, const std::string& areacode, short lnumblk, short lyears,
                   const std::string& lplana);
// A single-precision value in a double host.
inline double Single(double v)
{
    return static_cast<double>(static_cast<float>(v));
}

// A prepared single-value query with one text bind, run per record:
// Declare once, then Find.
class RefnumLookup
{
public:
    RefnumLookup(std::string cursor) : m_cursor(std::move(cursor)) {}
    void Declare(Load& load, const std::string& text);
    // The first REFNUM of the rows for `key`; false for none.
    bool Find(Load& load, const std::string& key, int& refnum);
    // The same with two text binds.
    bool Find(Load& load, const std::string& key, const std::string& second, int& refnum);

private:
    bool Run(Load& load, const kvora::esql::HostVars& binds, int& refnum);
    std::string m_cursor;
};

// How the points of a lease outline are taken.
struct OutlineRule
{
    int partLimit = 0;          // points of one part; 0 none
    bool cutLongPart = false;   // a longer part keeps its first partLimit points; else it refuses the outline
    std::string refusal;        // the line before the lease number when a part refuses the outline
    bool refuseOutside = false; // a part that reaches past the vertices refuses the outline
};

// The most points an outline can have: PTNUM is NUMBER(4).
inline constexpr int kMaxOutlinePoints = 9999;

// The points of a shape's outline: every part, one after another, PTNUM
// running on.  False after the refusal line when the outline is not
// stored.
bool OutlinePoints(Load& load, const Shape& shape, const Converter& converter, const OutlineRule& rule,
                   const std::string& lease, std::vector<Point>& points);

// The outline line table's statements, prepared under `name` + "_I" and
// `name` + "_D".
void PrepareOutline(Load& load, const std::string& name, const std::string& table);
// The points as rows REFNUM, PTNUM, LAT, LON (single precision); with
// `replace` the stored rows of the REFNUM go first.
void WriteOutline(Load& load, const std::string& name, int refnum, const std::vector<Point>& points, bool replace);

// The header indexes of a run that created the header table: index 1 on
// `keyColumns` and index 3 on " (refnum) ", each followed by its line.
void HeaderIndexes(Load& load, const std::string& keyColumns);

// The Halvik loaders' family form: the operator table, the drop question
// with its warning (default No); the lease set's tables carry their keys
// and indexes and drop the header last, the ownership set's are plain and
// its lessees and tract lines come only with the lease lines.
LeaseTableForm HalvikTableForm(bool ownership);

// "insert into <t> values(:c0, :c1 ... :c38)": a header row whose REFNUM
// the loader gives.
std::string NumberedLeaseInsert(const std::string& table);

// The operators of a dataset's operator table by name: the code of a
// known name, or a new row with the next code (`maxCode` moves on).
class OperatorCodes
{
public:
    // `ownedBy` is OWNED_BY_CODE of a new row (negative: NULL); `source`
    // its SOURCE.
    OperatorCodes(int ownedBy, std::string source) : m_ownedBy(ownedBy), m_source(std::move(source)) {}
    void Prepare(Load& load);
    int Code(Load& load, const std::string& name, int& maxCode);

private:
    int m_ownedBy;
    std::string m_source;
    RefnumLookup m_find{"OP_FIND"};
};

// What a pass of the Halvik loaders keeps of its table dialogue.
struct HalvikTables
{
    LeaseFamily family;
    RefnumLookup lookup{"HV_FIND"}; // REFNUM by LENUM, declared for a kept header table
    int existing = 0;               // header rows when the pass began
    int base = 0;                   // the highest stored REFNUM: new rows are numbered after it
};
// The dataset question with `defaultName`, the family's dialogue in the
// loader's form, and what a kept header table gives.
void AskHalvikTables(Load& load, const std::string& defaultName, bool ownership, HalvikTables& t);
// Runs a pass; false when the loader returns to the menu (a failed table
// test, an unreadable shape), true when the pass ended, also through the
// Oracle error dialogue answered to go on.  The units are released.
bool RunHalvikPass(Load& load, const std::function<void()>& body);
// The area code (characters 1 to 5) and lease number (3 to 12) of a key.
void HalvikKey(const std::string& key, std::string& areacode, std::string& lenum);
// Keeps in `why` (when it is still empty) why a record cannot be loaded: a
// byte above 127 in its code `field`.
void CheckHalvikCode(std::string& why, std::string_view code, const char* field);
// A record not loaded for `why`: " *** Record <n> not loaded (<why>) ***" on
// the console and in the pass's log, counted in `refused`.
void RefuseHalvikRecord(Load& load, int record, const std::string& why, int& refused);
// " Number of refused  LEH records         = " and the count, when there are any.
void RefusedHalvikLine(int refused);
// " Continue with loading ? " (default No); anything but Yes cancels the run.
void ContinueOrCancel(Load& load);
// The header row of a new lease at the starting values, REFNUM given,
// through the prepared NumberedLeaseInsert `statement`.
void InsertHalvikLease(Load& load, const std::string& statement, int refnum, const std::string& areacode,
                       const std::string& lenum, const std::string& opn = "", int opc = 0);
// The outline of shape `r` under `refnum` through the prepared outline
// statements `name`; the number of points, or -1 when it is refused.
int HalvikOutline(Load& load, const ShpFile& shp, int r, const std::string& lenum, const std::string& name,
                  int refnum, bool replace);

// The assignment letter of a Halvik tract code: its second and third
// characters "10" to "19" give K to T, any other second character with a
// digit A to J; empty when the third character is no digit.
XUDBMGR_API std::string AssignmentLetter(const std::string& code);

// The Louisiana lease shape loaders: structure 1 (DBF) or 2 (KV); active
// leases, or state tracts.
void RunLouisiana(int structure, bool tracts);
// Their lease numbers: the active leases' rule ("SL " and "AO " prefixes,
// zeros to five characters) and the tracts' rule (from the fourth
// character, without blanks); empty when the text gives none.
XUDBMGR_API std::string LouisianaLeaseNumber(const std::string& text);
XUDBMGR_API std::string TractLeaseNumber(const std::string& text);

} // namespace xudbmgr::shape
