// The console loader XuDbmgr: the records its loaders share for the whole
// run (logon, shared loader record, well record with its companions) and its
// exported routines: the shell's home folder, the well record's copy, reads
// and writes of a dataset's well tables, well selection, file pickers and
// log lines, and the loaders' entry points.
//
// Conventions follow the loader common library (XuCommon.h): plain functions
// with static state, numbers passed by address, a text field passed with its
// width.  The well record keeps its texts blank-padded.
//
// Database work runs on the process's one embedded-SQL connection
// (kvora::esql::DefaultContext).  Writes are not committed by the routines
// that make them: the loader that calls them commits at its commit points,
// so a load that fails can leave the tables as they were at the last one.
#pragma once

#include "xforc_field.h"

#if defined(__GNUC__)
#define XUDBMGR_API __attribute__((visibility("default")))
#else
#define XUDBMGR_API
#endif

namespace xudbmgr {

using xforc::Char;

// ---------------------------------------------------------------- shared records

// The logon of the run: host string, user name, the default shown in the
// user-name prompt, password, each with a NUL after its last non-blank
// character; and the current dataset, the default of the dataset prompts.
struct LogonRecord
{
    Char<31> host;
    Char<31> user;
    Char<31> userDefault;
    Char<31> password;
    Char<13> dataset;
};

// What every loader reads: the user name as typed at logon (NUL after its
// last non-blank character), and the dataset prefix: the first three
// characters of the last dataset entered, in lower case.
struct SharedLoaderRecord
{
    Char<31> user;
    Char<3> datasetPrefix;
    Char<80> inputFolder; // default folder of input files, blank for the current one
    int api14 = 0;        // 1: the tops load extends API numbers to 14 characters
};

XUDBMGR_API extern LogonRecord logon;
XUDBMGR_API extern SharedLoaderRecord shared;

// The well record: 67 fields, named after the columns of the scout
// well-information table, in its order.
struct WellRecord
{
    Char<14> apinum;   // API number
    Char<1> act;       // activity letter (the well loader's record flag)
    Char<1> loflag;    // location letter: "l" land, "o" offshore
    float surflong = 0, surflat = 0, bottlong = 0, bottlat = 0; // degrees, west negative
    short surfblk = 0;
    Char<3> surfext;
    Char<5> surfscc;   // area code, or state and county code onshore
    Char<1> surfsurvc; // section kind: "s", "u", "t", "l" or blank
    Char<1> surfsurve; // section letter
    int surfsurvn = 0; // section number (tenths where a reader says so)
    int surfabstn = 0; // abstract number
    Char<12> surftr;   // block, lot or township and range text
    int surfewoff = 0;
    Char<4> surfewtxt; // FEL, FWL
    int surfnsoff = 0;
    Char<4> surfnstxt; // FNL, FSL
    short bottblk = 0;
    Char<3> bottext;
    Char<5> bottscc;
    Char<1> bottsurvc;
    Char<1> bottsurve;
    int bottsurvn = 0;
    int bottabstn = 0;
    Char<12> botttr;
    int bottewoff = 0;
    Char<4> bottewtxt;
    int bottnsoff = 0;
    Char<4> bottnstxt;
    Char<10> ocsnum;   // lease number
    Char<1> leasetype;
    Char<30> leasename;
    Char<6> type;      // well type
    Char<8> wellnum;
    Char<30> wellname;
    Char<25> coname;   // operator name
    short cocode = 0;  // operator code
    short conflag = 0;
    Char<1> confl;
    Char<1> depthu, wdepthu, elevu;
    int mdepth = 0, pmdepth = 0, pbmdepth = 0;
    int tvd = 0, ptvd = 0, pbtvd = 0;
    short wdepth = 0, elev = 0, elevdf = 0, elevkb = 0;
    int spuddate = 0, compdate = 0, entdate = 0, revdate = 0; // yyyymmdd, 0 none
    Char<15> rigoper;
    Char<15> rigname;
    Char<30> fldname;
    Char<1> fldtype;
    Char<2> district;
    Char<6> stwell;
    Char<3> source;
    Char<3> borest;
    Char<1> finlst;
};

// Blanks every text and zeroes every number of the record.
XUDBMGR_API void ClearWellRecord(WellRecord& w);

// Names of the six well tables: header, location, offshore, operators,
// onshore, Texas onshore.
enum WellTable { kWellHdr, kWellLoc, kWellOffshore, kWellOperators, kWellOnshore, kWellOnsTexas, kWellTableCount };

// Values that travel beside the well record.
struct WellCompanions
{
    double precise_coords[4] = {}; // surface lon, surface lat, bottom lon, bottom lat
    int loc_kind = 0;              // 0 undecided, 1 offshore, 2 onshore, 3 Texas onshore
    Char<3> loc_kind_code;         // "OFF", "ONS", "OST"
    Char<8> well_status_date;      // yyyymmdd digits
    Char<2> elev_datum;            // "KB", "DF" ...
    Char<2> location_ref;
    Char<5> source_marker;         // "SCOUT" while the scout loader writes
    int well_refnum = 0;
    int max_refnum = 0;
    Char<80> well_tables[kWellTableCount];
};

XUDBMGR_API extern WellRecord welldata;
XUDBMGR_API extern WellCompanions wellcomp;

// The directional stations of the current well, as a record reader that
// carries them leaves them for the well loader.
struct WellStation
{
    Char<14> api;
    Char<1> flag;
    Char<3> dir;
    float md = 0, tvd = 0, inclination = 0, azimuth = 0, ewOffset = 0, nsOffset = 0;
};

struct WellStations
{
    static constexpr int kMax = 1500;
    int count = 0;
    WellStation station[kMax];
};

XUDBMGR_API extern WellStations wellstations;

// The history entries of the current well, as the record readers that
// carry remarks or report lines leave them: per entry the well id, an entry
// code, a four-character sequence field, an 80-character text and a flag
// letter.
struct WellHistEntry
{
    Char<14> wellId;
    Char<2> code;
    Char<4> seq;
    Char<80> text;
    Char<1> flag;
};

struct WellHistory
{
    static constexpr int kMax = 500;
    int count = 0;            // entries of the current well
    int counter = 0;          // running entry counter
    int base = 0;             // the counter's value at the start of a well
    bool firstRemark = false; // the well's first remark entry is made
    WellHistEntry entry[kMax];
};

XUDBMGR_API extern WellHistory wellhist;

// One well's production as rd_prodata leaves it: the monthly rows of every
// production header of the well, header after header, each header's rows
// in production-date order.  Texts are NUL-terminated.
struct ProdataResult
{
    static constexpr int kMaxRows = 4000;
    static constexpr int kMaxHeaders = 30;
    int rowRefnum[kMaxRows];
    int prodDate[kMaxRows];   // yyyymm
    int daysProd[kMaxRows];
    int monOil[kMaxRows];
    int monGas[kMaxRows];
    int monWater[kMaxRows];
    int injectVol[kMaxRows];
    char diziName[kMaxRows][7];
    char prodCode[kMaxRows][2];
    char wellStat[kMaxRows][3];
    char intervalCode[kMaxRows][4];
    int headerCount;           // header rows of the well
    int rowCount;              // rows stored
    int refnum[kMaxHeaders];
    int blockNum[kMaxHeaders];
    int operatorCode[kMaxHeaders];
    char lease[kMaxHeaders][11];
    char wellId[kMaxHeaders][13];
    char areaCode[kMaxHeaders][6];
    char areaAbbr[kMaxHeaders][3];
    char blockExt[kMaxHeaders][2];
    char fieldName[kMaxHeaders][9];
};

XUDBMGR_API extern ProdataResult prodata_result;

// Clears the ten prepared-statement flags of wr_welldata: the next write
// prepares its statements on the table names then in wellcomp.well_tables.
XUDBMGR_API void ResetWellWriteStatements();

// True once a load of this run failed (database error, unreadable input):
// the program then ends with a non-zero exit code.
XUDBMGR_API bool LoadFailed();
XUDBMGR_API void SetLoadFailed();

} // namespace xudbmgr

extern "C" {

// ---------------------------------------------------------------- home folder and log lines

// Stores the loader program's home folder; returns its length plus one.
XUDBMGR_API unsigned SetPath(const char* path);

// Appends text and CR LF to the file (relative to the home folder); mode 1
// starts the file afresh.  An unopenable file is reported on standard error.
XUDBMGR_API void append_logline(const char* file, const char* text, int mode);

// File pickers: a file dialog when a display is available, otherwise a
// console prompt.  path holds at least 500 characters and receives the
// chosen path, NUL-terminated.  True when a file was confirmed.
XUDBMGR_API bool get_savefile(char* path);
// filter: pairs of display text and pattern, each NUL-terminated, ended by a
// second NUL.
XUDBMGR_API bool get_openfile(char* path, const char* filter);
XUDBMGR_API bool get_openfile_nofilter(char* path);

// ---------------------------------------------------------------- well record and well tables

// Mode 1 copies the 67 arguments into the record, mode 2 the record into
// them; each text or one-character argument is followed by its width.
XUDBMGR_API void well_assign(char* apinum, int apinum_len, char* act, int act_len, char* loflag, int loflag_len,
                             float* surflong, float* surflat, float* bottlong, float* bottlat, short* surfblk,
                             char* surfext, int surfext_len, char* surfscc, int surfscc_len, char* surfsurvc,
                             int surfsurvc_len, char* surfsurve, int surfsurve_len, int* surfsurvn, int* surfabstn,
                             char* surftr, int surftr_len, int* surfewoff, char* surfewtxt, int surfewtxt_len,
                             int* surfnsoff, char* surfnstxt, int surfnstxt_len, short* bottblk, char* bottext,
                             int bottext_len, char* bottscc, int bottscc_len, char* bottsurvc, int bottsurvc_len,
                             char* bottsurve, int bottsurve_len, int* bottsurvn, int* bottabstn, char* botttr,
                             int botttr_len, int* bottewoff, char* bottewtxt, int bottewtxt_len, int* bottnsoff,
                             char* bottnstxt, int bottnstxt_len, char* ocsnum, int ocsnum_len, char* leasetype,
                             int leasetype_len, char* leasename, int leasename_len, char* type, int type_len,
                             char* wellnum, int wellnum_len, char* wellname, int wellname_len, char* coname,
                             int coname_len, short* cocode, short* conflag, char* confl, int confl_len, char* depthu,
                             int depthu_len, char* wdepthu, int wdepthu_len, char* elevu, int elevu_len, int* mdepth,
                             int* pmdepth, int* pbmdepth, int* tvd, int* ptvd, int* pbtvd, short* wdepth, short* elev,
                             short* elevdf, short* elevkb, int* spuddate, int* compdate, int* entdate, int* revdate,
                             char* rigoper, int rigoper_len, char* rigname, int rigname_len, char* fldname,
                             int fldname_len, char* fldtype, int fldtype_len, char* district, int district_len,
                             char* stwell, int stwell_len, char* source, int source_len, char* borest, int borest_len,
                             char* finlst, int finlst_len, const int* mode);

// Checks a dataset's well tables and reads its wells in batches of 100.
// Modes: 8 and 9 check the tables (8 also reads max_refnum); 2, 4 and every
// other value open a query (4: well ids like the key) and fetch the first
// batch; 1 (and negative values) fetch the next; 7 copies row *index of the
// batch into the record; 0 does nothing.  status 0, -1 (missing table or
// database error, reported and rolled back), -3 (no row).
XUDBMGR_API void rd_welldata(const int* mode, const char* key, const int* klen, const char* dataset,
                             const int* dlen, const int* order, const int* index, int* count, int* status);

// Writes the record into the well tables named in wellcomp.well_tables.
// *mode 0 updates the well found by its API number or inserts it (and sets
// *mode to 1), 1 inserts under max_refnum + 1, other values insert under
// max_refnum.  status 0, or -1 after a database error: the error is
// reported and this well's writes are undone; the caller's earlier work
// stays open for it to commit or roll back.
XUDBMGR_API void wr_welldata(int* mode, int* status);

// Well selection: the dialogue of selection and rejection criteria, and the
// test of the well in the record against them.
XUDBMGR_API void wellsel_prompt(int* status);
XUDBMGR_API void wellsel_match(int* selected);

// ---------------------------------------------------------------- loaders

// The well loader (Halvik format); ends the program.
XUDBMGR_API void load_wells(void);
// The Halvik record reader: the next well into the record.  status -1 at
// the end of the file, -2 after a read error, unchanged when a well was read.
XUDBMGR_API void rd_halvik_fmt(char* text, const int* text_len, const int* unit, int* status);

// The directional-survey menu and its MMS loader.
XUDBMGR_API void load_dir(void);
XUDBMGR_API void load_wdir(int* selection);

// The other readers of the well loader: Dwights WDS (the well as a well
// record line of 460 columns in text) and PI 297 cards (the well in the
// record, its remarks in wellhist, its stations in wellstations).  status
// 0 a well, -1 the end of the input, -2 a read error, -5 (Dwights) a line
// that could not be written.
XUDBMGR_API void rd_dwight_fmt(char* text, const int* text_len, const int* unit, int* status);
XUDBMGR_API void rd_whcs_fmt(char* text, const int* text_len, const int* unit, int* status);
// Rewrites the selected wells of a dataset (12 characters) into its well
// tables; the first text is not used.
XUDBMGR_API void weiascio(const char* unused, const int* unused_len, const char* dataset, const int* dataset_len);
// The Halvik well shape loader and the operator table builder; both end
// the program (the shape loader returns when a shape cannot be read).
XUDBMGR_API void ldwellshape(void);
XUDBMGR_API void optabledrv(void);
// The OOSA and Scout well-history loaders (both end the program) and their
// record readers: one well per call into the record, wellhist and the
// loader's card lists.  status 0 a well, -1 the last well, -9 the end with
// no well, -2 missing tables, -3 a well to skip (OOSA), -5 a database error.
XUDBMGR_API void ldoosa(void);
XUDBMGR_API void ldscout(void);
XUDBMGR_API void rd_oosa_fmt(char* card, const int* card_len, const int* unit, const int* log_unit, int* status);
XUDBMGR_API void rd_scout_fmt(char* text, const int* unit, int* status);

// The MMS lease-sale loader: its menu (ends the program) and its seven
// operations.  Texts are blank-padded fields: the sale name of 4
// characters, the file names of 80.  status 0 means success.
XUDBMGR_API void ld_sale(void);
XUDBMGR_API void saleleh(int* status, int saleDate, const char* saleName, const char* bidFile,
                         const char* acreageFile, const char* companyFile);
XUDBMGR_API void saleleo(int* status, int saleDate, const char* saleName, const char* bidFile,
                         const char* acreageFile, const char* companyFile);
XUDBMGR_API void salebid(int* status, int saleDate, const char* saleName, const char* bidFile,
                         const char* acreageFile, const char* companyFile);
XUDBMGR_API void salelehapp(int* status, int saleDate, const char* saleName, const char* bidFile,
                            const char* acreageFile, const char* companyFile);
XUDBMGR_API void salebidapp(int* status, int saleDate, const char* saleName, const char* bidFile,
                            const char* acreageFile, const char* companyFile);
XUDBMGR_API void salelehpf(int* status, int saleDate, const char* saleName, const char* bidFile,
                           const char* acreageFile, const char* companyFile);
XUDBMGR_API void prtsaleh(int* status);

// The PI state-lease loader and the Halvik land loader; both end the
// program.
XUDBMGR_API void ld_pilease(void);
XUDBMGR_API void loadhalvik(void);
// The listing loaders of the directional menu (Halliburton, Schlumberger,
// OpenWorks); the selection is not used.
XUDBMGR_API void load_halwdir(int* selection);
XUDBMGR_API void load_schwdir(int* selection);
XUDBMGR_API void load_opwdir(int* selection);

// The well angle report; ends the program.
XUDBMGR_API void dizi_ang(void);
// The UQI directional output; ends the program.
XUDBMGR_API void uqi_output(void);
// The production output in the 298 layout; ends the program.
XUDBMGR_API void output_prod(void);
// One well's production into prodata_result: *mode 11 reads, any other
// returns at once.  Texts are blank-padded fields of the given widths (20,
// 12, 6, 3); status 0 (a database error is reported and rolled back).
XUDBMGR_API void rd_prodata(const int* mode, const char* wellId, int wellIdLen, const char* dataset, int datasetLen,
                            const char* completion, int completionLen, const char* interval, int intervalLen,
                            int* status);

// The tops menu (ends the program) and the velocity menu (returns).
XUDBMGR_API void ld_newtops(void);
XUDBMGR_API void load_wvels(void);
// The tops load of the current dataset from a file of source kind *kind (1
// fixed columns, 2 Paleo_Data.Inc, 3 EDS, 5 MMS paleo); the first argument
// is not read.  Returns 0.
XUDBMGR_API int wtop_ascio(const int* unused, const int* kind);
// The MMS velocity load of the current dataset; *status becomes -1 when the
// operator leaves through the travel-time menu's EXIT, else stays.
XUDBMGR_API void rd_mmsvel_fmt(int* status);

// The shapefile loaders of culture and leases.  Each takes the mode the
// menu passes (the kind of data) and runs its whole console dialogue; the
// pipeline and LA DNR lease loaders return to the menu when done, the
// onshore lease-history loader loops on its own menu, the others end the
// program.  A failed load says so, leaves no row of it in the tables and
// ends with a non-zero exit code.
XUDBMGR_API void ld_stctsh(int* mode);
XUDBMGR_API void ldstctshape(int* mode);
XUDBMGR_API void ld_alaska_shp(int* kind);
XUDBMGR_API void ld_cultsh(int* mode);
XUDBMGR_API void ld_field_shp(int* mode);
XUDBMGR_API void ld_lblock_shp(int* mode);
XUDBMGR_API void ld_shoreline_shp(int* mode);
XUDBMGR_API void ld_twnsecsh(int* mode);
XUDBMGR_API void ld_pipeline_shp(int* mode);
XUDBMGR_API void loadtwshape(int* selection);
XUDBMGR_API void ld_newleash(int* mode);
XUDBMGR_API void ld_releasesh(int* mode);
XUDBMGR_API void ld_onslehshp(void);
// The lease-shape loaders: the Halvik lease set and ownership set (their
// own menus of passes), the Louisiana active leases and state tracts and
// the Texas subleases (structure 1 DBF, 2 KV).  They return to the menu
// when done.
XUDBMGR_API void ld_hlvlsesh(void);
XUDBMGR_API void ld_hlvownsh(void);
XUDBMGR_API void load_lakvleh(int* structure);
XUDBMGR_API void ld_tractsh(int* structure);
XUDBMGR_API void load_txkvleh(int* structure);

} // extern "C"
