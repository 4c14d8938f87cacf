// The pipeline, platform, plan and prospect report kinds.
#include "KvRepDbFacilities.h"

#include "KvRepDb_p.h"
#include "KvRepTable_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvRepDbFactory.h"
#include "KvUtilLLdrv.h"

KV_REPDB_KIND(CKvRepDbPipe);
KV_REPDB_KIND(CKvRepDbPipeVal);
KV_REPDB_KIND(CKvRepDbPipeRem);
KV_REPDB_KIND(CKvRepDbPltStr);
KV_REPDB_KIND(CKvRepDbPltLoc);
KV_REPDB_KIND(CKvRepDbPltRem);
KV_REPDB_KIND(CKvRepDbPlan);
KV_REPDB_KIND(CKvRepDbPblocks);
KV_REPDB_KIND(CKvRepDbPsites);
KV_REPDB_KIND(CKvRepDbPsubs);
KV_REPDB_KIND(CKvRepDbProspects);
KV_REPDB_KIND(CKvRepDbProspectBlks);
KV_REPDB_KIND(CKvRepDbProspectComm);
KV_REPDB_KIND(CKvRepDbProspectPts);

namespace {

using kvrep::TableColumn;

const char* const kAllocat = "Can't allocat memory, close some applications, try again.";
const char* const kAllocate = "Can't allocate memory, close some applications, try again.";

const std::vector<TableColumn>& PipeTable()
{
    using R = KvRepPipeRecord;
    static const std::vector<TableColumn> table = {
        {"Segment Number              ", "NSEGNUM", 'n', KV_REP_FIELD(R, segmentNumber), KV_COL_INT, 1, 1, 100, 1, 0},
        {"Maximum Longitude           ", "NMAXLONG", 'n', KV_REP_FIELD(R, maximumLongitude), KV_COL_DOUBLE6, 1, 1, 150,
         0, 1},
        {"Minimum Longitude           ", "NMINLONG", 'n', KV_REP_FIELD(R, minimumLongitude), KV_COL_DOUBLE6, 1, 1, 50,
         0, 2},
        {"Maximum Latitude            ", "NMAXLAT", 'n', KV_REP_FIELD(R, maximumLatitude), KV_COL_DOUBLE6, 1, 1, 50, 0,
         3},
        {"Minimum Latitude            ", "NMINLAT", 'n', KV_REP_FIELD(R, minimumLatitude), KV_COL_DOUBLE6, 1, 1, 150, 0,
         4},
        {"Base Unit                   ", "NBASEUNIT", 't', KV_REP_FIELD(R, baseUnit), KV_COL_TEXT, 0, 0, 100, 0, 5},
        {"Right of Way Number         ", "NRIGHTWAY", 't', KV_REP_FIELD(R, rightOfWayNumber), KV_COL_TEXT, 0, 0, 100, 0,
         6},
        {"Operator Code               ", "NOPCODE", 'n', KV_REP_FIELD(R, operatorCode), KV_COL_INT, 1, 1, 100, 3, 7},
        {"Approval Code               ", "NAPPRCODE", 't', KV_REP_FIELD(R, approvalCode), KV_COL_TEXT, 0, 0, 150, 0, 8},
        {"Authorization Code          ", "NAUTHCODE", 't', KV_REP_FIELD(R, authorizationCode), KV_COL_TEXT, 0, 0, 50, 0,
         9},
        {"Pipe Size Code              ", "NPIPESIZE", 't', KV_REP_FIELD(R, pipeSizeCode), KV_COL_TEXT, 0, 0, 50, 4, 10},
        {"Product Code                ", "NPRODCODE", 't', KV_REP_FIELD(R, productCode), KV_COL_TEXT, 0, 0, 150, 5, 11},
        {"Origination ID Name         ", "NORIGIDNAM", 't', KV_REP_FIELD(R, originationIdName), KV_COL_TEXT, 0, 0, 100,
         0, 12},
        {"Origination MMS Code       ", "NORIGACOD", 't', KV_REP_FIELD(R, originationAreaAbbreviation), KV_COL_TEXT, 0,
         0, 100, 6, 13},
        {"Origination Block           ", "NORIGBLOCK", 'n', KV_REP_FIELD(R, originationBlock), KV_COL_INT, 1, 1, 100, 7,
         14},
        {"Origination Block Extension ", "NORIGEXT", 't', KV_REP_FIELD(R, originationBlockExtension), KV_COL_TEXT, 0, 0,
         150, 0, 15},
        {"Origination Lease           ", "NORIGLEASE", 't', KV_REP_FIELD(R, originationLease), KV_COL_TEXT, 0, 0, 50, 0,
         16},
        {"Origination Segment         ", "NORIGSEG", 't', KV_REP_FIELD(R, originationSegment), KV_COL_TEXT, 0, 0, 50, 0,
         17},
        {"Destination ID Name         ", "NDESTIDNAM", 't', KV_REP_FIELD(R, destinationIdName), KV_COL_TEXT, 0, 0, 150,
         0, 18},
        {"Destination MMS Code       ", "NDESTACOD", 't', KV_REP_FIELD(R, destinationAreaAbbreviation), KV_COL_TEXT, 0,
         0, 100, 8, 19},
        {"Destination Block           ", "NDESTBLOCK", 'n', KV_REP_FIELD(R, destinationBlock), KV_COL_INT, 1, 1, 100, 9,
         20},
        {"Destination Block Extention ", "NDESTEXT", 't', KV_REP_FIELD(R, destinationBlockExtension), KV_COL_TEXT, 0, 0,
         100, 0, 21},
        {"Destination Lease           ", "NDESTLEASE", 't', KV_REP_FIELD(R, destinationLease), KV_COL_TEXT, 0, 0, 150,
         0, 22},
        {"Destination Segment         ", "NDESTSEG", 't', KV_REP_FIELD(R, destinationSegment), KV_COL_TEXT, 0, 0, 50, 0,
         23},
        {"Pipe Length                 ", "NPIPELENGTH", 'n', KV_REP_FIELD(R, pipeLength), KV_COL_INT, 1, 1, 50, 0, 24},
        {"Approval Date               ", "NAPPRDATE", 'd', KV_REP_FIELD(R, approvalDate), KV_COL_DATE, 2, 0, 150, 0,
         25},
        {"Hydrostatic Test Date       ", "NHSTESTDATE", 'd', KV_REP_FIELD(R, hydrostaticTestDate), KV_COL_DATE, 2, 0,
         100, 0, 26},
        {"Cathode Type Code           ", "NCATHCODE", 't', KV_REP_FIELD(R, cathodeTypeCode), KV_COL_TEXT, 0, 0, 100, 0,
         27},
        {"Buried                      ", "NBURIED", 't', KV_REP_FIELD(R, buriedFlag), KV_COL_TEXT, 0, 0, 100, 0, 28},
        {"Direction Code              ", "NDIRCODE", 't', KV_REP_FIELD(R, directionCode), KV_COL_TEXT, 0, 0, 150, 0,
         29},
        {"Designation Code            ", "NDESIGCODE", 't', KV_REP_FIELD(R, designationCode), KV_COL_TEXT, 0, 0, 50, 0,
         30},
        {"Cathode Life                ", "NCATHLIFE", 'n', KV_REP_FIELD(R, cathodeLife), KV_COL_INT, 1, 1, 50, 0, 31},
        {"Water Depth Minimum         ", "NWDEPTHMIN", 'n', KV_REP_FIELD(R, minimumWaterDepth), KV_COL_INT, 1, 1, 150,
         0, 32},
        {"Water Depth Maximun         ", "NWDEPTHMAX", 'n', KV_REP_FIELD(R, maximumWaterDepth), KV_COL_INT, 1, 1, 100,
         0, 33},
        {"Operating Pressure          ", "NOPERPRESS", 'n', KV_REP_FIELD(R, operatingPressure), KV_COL_INT, 1, 1, 100,
         0, 34},
        {"Maximum Pressure            ", "NMAXPRESS", 'n', KV_REP_FIELD(R, maximumPressure), KV_COL_INT, 1, 1, 100, 0,
         35},
        {"Departure Code              ", "NDEPARTCODE", 't', KV_REP_FIELD(R, departureCode), KV_COL_TEXT, 0, 0, 150, 0,
         36},
        {"Status                      ", "NSTATUS", 't', KV_REP_FIELD(R, status), KV_COL_TEXT, 0, 0, 50, 0, 37},
        {"Revision Date               ", "NREVDATE", 'd', KV_REP_FIELD(R, revisionDate), KV_COL_DATE, 2, 0, 50, 0, 38},
        {"Data Source                 ", "NSOURCE", 't', KV_REP_FIELD(R, dataSource), KV_COL_TEXT, 0, 0, 150, 0, 39},
        {"Operator Name               ", "NOPERATOR", 't', KV_REP_FIELD(R, operatorName), KV_COL_TEXT, 0, 0, 100, 2,
         40},
        {"Typed or Digitized          ", "NTORD", 't', KV_REP_FIELD(R, typedOrDigitizedFlag), KV_COL_TEXT, 0, 0, 100, 0,
         41},
        {"Origination Area Code       ", "NORIGSCOD", 't', KV_REP_FIELD(R, originationAreaCode), KV_COL_TEXT, 0, 0, 100,
         0, 42},
        {"Destination Area Code       ", "NDESTSCOD", 't', KV_REP_FIELD(R, destinationAreaCode), KV_COL_TEXT, 0, 0, 150,
         0, 43},
        {"Dataset                     ", nullptr, '-', KV_REP_FIELD(R, datasetName), KV_COL_TEXT, 0, 0, 100, 0},
    };
    return table;
}

const std::vector<TableColumn>& PipePointTable()
{
    using R = KvRepPipePointRecord;
    static const std::vector<TableColumn> table = {
        {"Segment Number         ", "REFNUM", 'n', KV_REP_FIELD(R, segmentNumber), KV_COL_INT, 1, 1, 100, 1, 0},
        {"Value Type             ", "VTYPE", 't', KV_REP_FIELD(R, valueType), KV_COL_TEXT, 0, 0, 100, 0, 1},
        {"Value Curve Flag       ", "VCURVEFLAG", 't', KV_REP_FIELD(R, valueCurveFlag), KV_COL_TEXT, 0, 0, 100, 2, 2},
        {"Sequential Point Number", "PTNUM", 'n', KV_REP_FIELD(R, sequentialPointNumber), KV_COL_INT, 1, 1, 100, 3, 3},
        {"Longitude Value        ", "VLONG", 'n', KV_REP_FIELD(R, longitude), KV_COL_DOUBLE6, 1, 1, 100, 4, 4},
        {"Latitude Value         ", "VLAT", 'n', KV_REP_FIELD(R, latitude), KV_COL_DOUBLE6, 1, 1, 100, 5, 5},
    };
    return table;
}

const std::vector<TableColumn>& PltStrTable()
{
    using R = KvRepPltStrRecord;
    static const std::vector<TableColumn> table = {
        {"Complex ID Number       ", "S.COM_ID_NUM", 'n', KV_REP_FIELD(R, structureComIdNum), KV_COL_INT, 1, 1, 100, 1,
         0},
        {"Area Code                  ", "M.AREA_ABBR", 't', KV_REP_FIELD(R, complexAreaAbbr), KV_COL_TEXT, 0, 0, 100, 3,
         39},
        {"Block Number               ", "M.BLOCK_NUM", 'n', KV_REP_FIELD(R, complexBlockNum), KV_COL_INT, 1, 1, 100, 4,
         41},
        {"Block Extension            ", "M.BLOCK_EXT", 't', KV_REP_FIELD(R, complexBlockExt), KV_COL_TEXT, 0, 0, 100, 5,
         40},
        {"Abandon Flag               ", "ABANDON_FL", 't', KV_REP_FIELD(R, abandonFl), KV_COL_TEXT, 0, 0, 100, 6, 1},
        {"Distance to Shore          ", "DIST_2_SH", 'n', KV_REP_FIELD(R, dist2Sh), KV_COL_DOUBLE, 1, 1, 100, 8, 5},
        {"Water Depth                ", "WATERDEPTH", 'n', KV_REP_FIELD(R, waterdepth), KV_COL_DOUBLE, 1, 1, 100, 9,
         20},
        {"Heliport Flag              ", "HELIPORT_F", 't', KV_REP_FIELD(R, heliportF), KV_COL_TEXT, 0, 0, 100, 10, 17},
        {"Allocation Meter Flag      ", "ALOC_MFLAG", 't', KV_REP_FIELD(R, alocMflag), KV_COL_TEXT, 0, 0, 100, 0, 2},
        {"Attended 8 Hour Flag       ", "ATTEND_8HR", 't', KV_REP_FIELD(R, attend8hr), KV_COL_TEXT, 0, 0, 100, 0, 3},
        {"Condensate Production Flag ", "CONDN_PFG", 't', KV_REP_FIELD(R, condnPfg), KV_COL_TEXT, 0, 0, 100, 0, 4},
        {"Drilling Flag              ", "DRILL_FLAG", 't', KV_REP_FIELD(R, drillFlag), KV_COL_TEXT, 0, 0, 100, 0, 6},
        {"Fired Vessel Flag          ", "FIRED_VESS", 't', KV_REP_FIELD(R, firedVess), KV_COL_TEXT, 0, 0, 100, 0, 7},
        {"Gas Producing Flag         ", "GAS_PFG", 't', KV_REP_FIELD(R, gasPfg), KV_COL_TEXT, 0, 0, 100, 0, 8},
        {"Gas Flaring Flag           ", "GAS_FLARE", 't', KV_REP_FIELD(R, gasFlare), KV_COL_TEXT, 0, 0, 100, 0, 9},
        {"MMS Company Code           ", "DIZI_CODE", 'n', KV_REP_FIELD(R, diziCode), KV_COL_INT, 1, 1, 100, 0, 10},
        {"Manned 24 Hours Flag       ", "MANN_24HR", 't', KV_REP_FIELD(R, mann24hr), KV_COL_TEXT, 0, 0, 100, 0, 11},
        {"Major Complex Flag         ", "MAJ_CMPLX", 't', KV_REP_FIELD(R, majCmplx), KV_COL_TEXT, 0, 0, 100, 0, 12},
        {"Lease Number               ", "OCSNUM", 't', KV_REP_FIELD(R, ocsnum), KV_COL_TEXT, 0, 0, 100, 0, 13},
        {"Last Revision Date(Mas)    ", "LREV_DATE", 'd', KV_REP_FIELD(R, lrevDate), KV_COL_TEXT, 2, 0, 100, 0, 14},
        {"Lact Meter Flag            ", "LACT_MTR_F", 't', KV_REP_FIELD(R, lactMtrF), KV_COL_TEXT, 0, 0, 100, 0, 15},
        {"Injection Code             ", "INJ_CODE", 't', KV_REP_FIELD(R, injCode), KV_COL_TEXT, 0, 0, 100, 0, 16},
        {"Workover Flag              ", "WOVER_FLAG", 't', KV_REP_FIELD(R, woverFlag), KV_COL_TEXT, 0, 0, 100, 0, 18},
        {"Water Production Flag      ", "WATER_PFG", 't', KV_REP_FIELD(R, waterPfg), KV_COL_TEXT, 0, 0, 100, 0, 19},
        {"Tank Gauge Flag            ", "TANK_GFG", 't', KV_REP_FIELD(R, tankGfg), KV_COL_TEXT, 0, 0, 100, 0, 21},
        {"Sulfur Production Flag     ", "SULFUR_PFG", 't', KV_REP_FIELD(R, sulfurPfg), KV_COL_TEXT, 0, 0, 100, 0, 22},
        {"Subdistrict Code           ", "SUBDIST_CD", 't', KV_REP_FIELD(R, subdistCd), KV_COL_TEXT, 0, 0, 100, 0, 23},
        {"Store Tank Flag            ", "STANK_FG", 't', KV_REP_FIELD(R, stankFg), KV_COL_TEXT, 0, 0, 100, 0, 24},
        {"Rig Count                  ", "RIG_COUNT", 'n', KV_REP_FIELD(R, rigCount), KV_COL_INT, 1, 1, 100, 0, 25},
        {"Quarters Type Code         ", "QTR_TYPE_C", 't', KV_REP_FIELD(R, qtrTypeC), KV_COL_TEXT, 0, 0, 100, 0, 26},
        {"Production Equipment Flag  ", "EQMT_PFG", 't', KV_REP_FIELD(R, eqmtPfg), KV_COL_TEXT, 0, 0, 100, 0, 27},
        {"Production Flag            ", "PROD_FG", 't', KV_REP_FIELD(R, prodFg), KV_COL_TEXT, 0, 0, 100, 0, 28},
        {"Power Source Type          ", "PSOURCE_TP", 't', KV_REP_FIELD(R, psourceTp), KV_COL_TEXT, 0, 0, 100, 0, 29},
        {"Power Generation Flag      ", "PGEN_FG", 't', KV_REP_FIELD(R, pgenFg), KV_COL_TEXT, 0, 0, 100, 0, 30},
        {"Oil Producing Flag         ", "OIL_PFG", 't', KV_REP_FIELD(R, oilPfg), KV_COL_TEXT, 0, 0, 100, 0, 31},
        {"Gas Sale Meter Flag        ", "GAS_SMTR_F", 't', KV_REP_FIELD(R, gasSmtrF), KV_COL_TEXT, 0, 0, 100, 0, 32},
        {"Field Name Code            ", "FIELD_NAME", 't', KV_REP_FIELD(R, fieldName), KV_COL_TEXT, 0, 0, 100, 0, 33},
        {"District Code              ", "M.DIST_CODE", 'n', KV_REP_FIELD(R, complexDistCode), KV_COL_INT, 1, 1, 100, 0,
         34},
        {"Crane Count                ", "CRANE_CNT", 'n', KV_REP_FIELD(R, craneCnt), KV_COL_INT, 1, 1, 100, 0, 35},
        {"Compressor Flag            ", "DIZI_FG", 't', KV_REP_FIELD(R, diziFg), KV_COL_TEXT, 0, 0, 100, 0, 36},
        {"Commingling Production Flag", "COMGL_PFG", 't', KV_REP_FIELD(R, comglPfg), KV_COL_TEXT, 0, 0, 100, 0, 37},
        {"Bed Count                  ", "BED_COUNT", 'n', KV_REP_FIELD(R, bedCount), KV_COL_INT, 1, 1, 100, 0, 38},
        {"Meter Prover Flag          ", "MPROVER_FG", 't', KV_REP_FIELD(R, mproverFg), KV_COL_TEXT, 0, 0, 100, 0, 42},
        {"Company Name               ", "OPERATOR", 't', KV_REP_FIELD(R, operatorName), KV_COL_TEXT, 0, 0, 100, 0, 43},
        {"Structure Name          ", "STRUC_NAME", 'l', KV_REP_FIELD(R, strucName), KV_COL_TEXT, 0, 0, 100, 2, 53},
        {"Removal Date            ", "REMOVAL_DATE", 'd', KV_REP_FIELD(R, removalDate), KV_COL_TEXT, 2, 0, 100, 7, 49},
        {"Comments                ", "COMMENTS", 't', KV_REP_FIELD(R, comments), KV_COL_TEXT, 0, 0, 100, 0, 44},
        {"Deck Count              ", "DECK_COUNT", 'n', KV_REP_FIELD(R, deckCount), KV_COL_INT, 1, 1, 100, 0, 45},
        {"Installation Date       ", "INST_DATE", 'd', KV_REP_FIELD(R, instDate), KV_COL_TEXT, 2, 0, 100, 0, 46},
        {"Last Revision Date(Str) ", "LAST_REVDATE", 'd', KV_REP_FIELD(R, lastRevdate), KV_COL_TEXT, 2, 0, 100, 0, 47},
        {"Major Structure Flag    ", "MAJ_STR_FG", 't', KV_REP_FIELD(R, majStrFg), KV_COL_TEXT, 0, 0, 100, 0, 48},
        {"Slant Slot Count        ", "SLANT_SLOT", 'n', KV_REP_FIELD(R, slantSlot), KV_COL_INT, 1, 1, 100, 0, 50},
        {"Slot Count              ", "SLOT_COUNT", 'n', KV_REP_FIELD(R, slotCount), KV_COL_INT, 1, 1, 100, 0, 51},
        {"Slot Drill Count        ", "SLOT_DRILL", 'n', KV_REP_FIELD(R, slotDrill), KV_COL_INT, 1, 1, 100, 0, 52},
        {"Structure Number        ", "STRUC_NUM", 'n', KV_REP_FIELD(R, strucNum), KV_COL_INT, 1, 1, 100, 0, 54},
        {"Under Water Completions Count", "UNDWTR_DIZI", 'n', KV_REP_FIELD(R, undwtrDizi), KV_COL_INT, 1, 1, 100, 0,
         55},
    };
    return table;
}

const std::vector<TableColumn>& PltLocTable()
{
    using R = KvRepPltLocRecord;
    static const std::vector<TableColumn> table = {
        {"Complex ID Number          ", "COM_ID_NUM", 'n', KV_REP_FIELD(R, complexIdNumber), KV_COL_INT, 1, 1, 100, 1,
         0},
        {"District Code              ", "DIST_CODE", 'n', KV_REP_FIELD(R, districtCode), KV_COL_INT, 1, 1, 100, 2, 1},
        {"Structure Number           ", "STRUC_NUM", 'n', KV_REP_FIELD(R, structureNumber), KV_COL_INT, 1, 1, 100, 3,
         2},
        {"Structure Name             ", "STRUC_NAME", 'l', KV_REP_FIELD(R, structureName), KV_COL_TEXT, 0, 0, 100, 4,
         3},
        {"Surface NorthSouth Distance", "SURF_NS_D", 'n', KV_REP_FIELD(R, surfaceNorthSouthDistance), KV_COL_INT, 1, 1,
         100, 5, 4},
        {"Surface NorthSouth Code    ", "NS_DEP_COD", 't', KV_REP_FIELD(R, surfaceNorthSouthCode), KV_COL_TEXT, 0, 0,
         100, 6, 5},
        {"Surface EastWest Distance  ", "SURF_EW_D", 'n', KV_REP_FIELD(R, surfaceEastWestDistance), KV_COL_INT, 1, 1,
         100, 0, 6},
        {"Surface EastWest Code      ", "EW_DEP_COD", 't', KV_REP_FIELD(R, surfaceEastWestCode), KV_COL_TEXT, 0, 0, 100,
         0, 7},
        {"Platform X Location        ", "X", 'n', KV_REP_FIELD(R, platformX), KV_COL_DOUBLE, 1, 1, 100, 0, 8},
        {"Platform Y Location        ", "Y", 'n', KV_REP_FIELD(R, platformY), KV_COL_DOUBLE, 1, 1, 100, 0, 9},
        {"Longitude                  ", "LON", 'n', KV_REP_FIELD(R, longitude), KV_COL_DOUBLE6, 1, 1, 100, 7, 10},
        {"Latitude                   ", "LAT", 'n', KV_REP_FIELD(R, latitude), KV_COL_DOUBLE6, 1, 1, 100, 8, 11},
    };
    return table;
}

const std::vector<TableColumn>& PltRemTable()
{
    using R = KvRepPltRemRecord;
    static const std::vector<TableColumn> table = {
        {"Complex ID Number          ", "COM_ID_NUM", 'n', KV_REP_FIELD(R, complexIdNumber), KV_COL_INT, 1, 1, 100, 1,
         0},
        {"Application Number        ", "APPL_NUM", 'n', KV_REP_FIELD(R, applicationNumber), KV_COL_INT, 1, 1, 100, 2,
         1},
        {"Business Associate Name   ", "DIZI_NAME", 't', KV_REP_FIELD(R, businessAssociateName), KV_COL_TEXT, 0, 0, 100,
         3, 2},
        {"Receive Date              ", "RECV_DATE", 'd', KV_REP_FIELD(R, receiveDate), KV_COL_TEXT, 2, 0, 100, 4, 3},
        {"Approved Date             ", "APRVD_DATE", 'd', KV_REP_FIELD(R, approvedDate), KV_COL_TEXT, 2, 0, 100, 5, 4},
        {"Removed Date              ", "REM_DATE", 'd', KV_REP_FIELD(R, removedDate), KV_COL_TEXT, 2, 0, 100, 6, 5},
        {"Site Clearance Date       ", "CLRNCE_DATE", 'd', KV_REP_FIELD(R, siteClearanceDate), KV_COL_TEXT, 2, 0, 100,
         0, 6},
        {"Lease Number              ", "OCSNUM", 't', KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 0, 7},
        {"Area Code                 ", "AREA_ABBR", 't', KV_REP_FIELD(R, areaAbbreviation), KV_COL_TEXT, 0, 0, 100, 0,
         8},
        {"Block Extention           ", "BLOCK_EXT", 't', KV_REP_FIELD(R, blockExtension), KV_COL_TEXT, 0, 0, 100, 0, 9},
        {"Block Number              ", "BLOCK_NUM", 't', KV_REP_FIELD(R, blockNumberText), KV_COL_TEXT, 0, 0, 100, 0,
         10},
        {"Structure Name            ", "STRUC_NAME", 'l', KV_REP_FIELD(R, structureName), KV_COL_TEXT, 0, 0, 100, 0,
         11},
        {"Proposed Removal Date     ", "P_REM_DATE", 'd', KV_REP_FIELD(R, proposedRemovalDate), KV_COL_TEXT, 2, 0, 100,
         0, 12},
        {"Proposed Removal Type     ", "P_REM_TYPE", 't', KV_REP_FIELD(R, proposedRemovalType), KV_COL_TEXT, 0, 0, 100,
         0, 13},
        {"District Code             ", "DIST_CODE", 'n', KV_REP_FIELD(R, districtCode), KV_COL_INT, 1, 1, 100, 0, 14},
        {"Structure Number          ", "STRUC_NUM", 'n', KV_REP_FIELD(R, structureNumber), KV_COL_INT, 1, 1, 100, 0,
         15},
        {"Water Depth               ", "WATERDEPTH", 'n', KV_REP_FIELD(R, waterDepth), KV_COL_DOUBLE6, 1, 1, 100, 0,
         16},
    };
    return table;
}

const std::vector<TableColumn>& PlanTable()
{
    using R = KvRepPlanRecord;
    static const std::vector<TableColumn> table = {
        {"Plan Control Code       ", "PLAN_CONTROL_CODE", 't', KV_REP_FIELD(R, planControlCode), KV_COL_TEXT, 0, 0, 100,
         1, 0},
        {"Plan Control Number     ", "nvl(to_char(PLAN_CONTROL_NUMBER),' ')", 'r', KV_REP_FIELD(R, planControlNumber),
         KV_COL_TEXT, 0, 0, 100, 2, 1},
        {"Operator Code           ", "OPERATOR_CODE", 'n', KV_REP_FIELD(R, operatorCode), KV_COL_INT, 1, 1, 100, 3, 2},
        {"Plan Type Code          ", "PLAN_TYPE_CODE", 't', KV_REP_FIELD(R, planTypeCode), KV_COL_TEXT, 0, 0, 100, 0,
         3},
        {"Received Date           ", "RECEIVED_DATE", 'd', KV_REP_FIELD(R, receivedDate), KV_COL_DATE, 2, 0, 100, 4, 4},
        {"Plan Coordinator        ", "PLAN_COORDINATOR", 't', KV_REP_FIELD(R, planCoordinator), KV_COL_TEXT, 0, 0, 100,
         0, 5},
        {"Due Date                ", "DUE_DATE", 'd', KV_REP_FIELD(R, dueDate), KV_COL_DATE, 2, 0, 100, 0, 6},
        {"Entry Date              ", "phdr.ENTRY_DATE", 'd', KV_REP_FIELD(R, entryDate), KV_COL_DATE, 2, 0, 100, 0, 7},
        {"Revision Date           ", "phdr.REVISION_DATE", 'd', KV_REP_FIELD(R, revisionDate), KV_COL_DATE, 2, 0, 100,
         0, 8},
        {"Last Revised By         ", "LAST_REVISED_BY", 't', KV_REP_FIELD(R, lastRevisedBy), KV_COL_TEXT, 0, 0, 100, 0,
         9},
        {"Remark                  ", "REMARK", 't', KV_REP_FIELD(R, remark), KV_COL_TEXT, 0, 0, 100, 0, 10},
        {"Operator Name           ", "op.OPERATOR", 't', KV_REP_FIELD(R, operatorName), KV_COL_TEXT, 0, 0, 100, 5, 11},
        {"Dataset                 ", nullptr, '-', KV_REP_FIELD(R, dataset), KV_COL_TEXT, 0, 0, 100, 0},
    };
    return table;
}

const std::vector<TableColumn>& PlanBlockTable()
{
    using R = KvRepPlanBlockRecord;
    static const std::vector<TableColumn> table = {
        {"Plan Control Code       ", "PLAN_CONTROL_CODE", 't', KV_REP_FIELD(R, planControlCode), KV_COL_TEXT, 0, 0, 100,
         1, 0},
        {"Plan Control Number     ", "nvl(to_char(PLAN_CONTROL_NUMBER),' ')", 'r', KV_REP_FIELD(R, planControlNumber),
         KV_COL_TEXT, 0, 0, 100, 2, 1},
        {"Bott Lease Number       ", "BOTT_LEASE_NUMBER", 't', KV_REP_FIELD(R, bottLeaseNumber), KV_COL_TEXT, 0, 0, 100,
         3, 2},
        {"Bott Area Code          ", "BOTT_AREA_CODE", 't', KV_REP_FIELD(R, bottAreaCode), KV_COL_TEXT, 0, 0, 100, 4,
         3},
        {"Bott Block              ", "BOTT_BLOCK", 'n', KV_REP_FIELD(R, bottBlock), KV_COL_INT, 1, 1, 100, 5, 4},
        {"Bott Block Ext          ", "BOTT_BLOCK_EXT", 't', KV_REP_FIELD(R, bottBlockExt), KV_COL_TEXT, 0, 0, 100, 6,
         5},
        {"Bott Area Name          ", "c1.AREANAME", 't', KV_REP_FIELD(R, bottAreaName), KV_COL_TEXT, 0, 0, 100, 7, 6},
        {"Surf Lease Number       ", "SURF_LEASE_NUMBER", 't', KV_REP_FIELD(R, surfLeaseNumber), KV_COL_TEXT, 0, 0, 100,
         8, 7},
        {"Surface Area Code       ", "SURF_AREA_CODE", 't', KV_REP_FIELD(R, surfAreaCode), KV_COL_TEXT, 0, 0, 100, 9,
         8},
        {"Surf Block              ", "SURF_BLOCK", 'n', KV_REP_FIELD(R, surfBlock), KV_COL_INT, 1, 1, 100, 10, 9},
        {"Surf Block Ext          ", "SURF_BLOCK_EXT", 't', KV_REP_FIELD(R, surfBlockExt), KV_COL_TEXT, 0, 0, 100, 11,
         10},
        {"Surf Area Name          ", "c2.AREANAME", 't', KV_REP_FIELD(R, surfAreaName), KV_COL_TEXT, 0, 0, 100, 12, 11},
    };
    return table;
}

const std::vector<TableColumn>& PlanSiteTable()
{
    using R = KvRepPlanSiteRecord;
    static const std::vector<TableColumn> table = {
        {"Plan Control Code       ", "PLAN_CONTROL_CODE", 't', KV_REP_FIELD(R, planControlCode), KV_COL_TEXT, 0, 0, 100,
         1, 0},
        {"Plan Control Number     ", "nvl(to_char(PLAN_CONTROL_NUMBER),' ')", 'r', KV_REP_FIELD(R, planControlNumber),
         KV_COL_TEXT, 0, 0, 100, 2, 1},
        {"Plan Site Type          ", "PLAN_SITE_TYPE", 't', KV_REP_FIELD(R, planSiteType), KV_COL_TEXT, 0, 0, 100, 0,
         2},
        {"Plan Site Name          ", "PLAN_SITE_NAME", 't', KV_REP_FIELD(R, planSiteName), KV_COL_TEXT, 0, 0, 100, 0,
         3},
        {"Surf NS Offset          ", "SURF_NS_OFFSET", 'n', KV_REP_FIELD(R, surfNsOffset), KV_COL_INT, 1, 1, 100, 0, 4},
        {"Surf NS Code            ", "SURF_NS_CODE", 't', KV_REP_FIELD(R, surfNsCode), KV_COL_TEXT, 0, 0, 100, 0, 5},
        {"Surf EW Offset          ", "SURF_EW_OFFSET", 'n', KV_REP_FIELD(R, surfEwOffset), KV_COL_INT, 1, 1, 100, 0, 6},
        {"Surf EW Code            ", "SURF_EW_CODE", 't', KV_REP_FIELD(R, surfEwCode), KV_COL_TEXT, 0, 0, 100, 0, 7},
        {"Surface Area Code       ", "SURF_AREA_CODE", 't', KV_REP_FIELD(R, surfAreaCode), KV_COL_TEXT, 0, 0, 100, 3,
         8},
        {"Surf Block              ", "SURF_BLOCK", 'n', KV_REP_FIELD(R, surfBlock), KV_COL_INT, 1, 1, 100, 4, 9},
        {"Surf Block Ext          ", "SURF_BLOCK_EXT", 't', KV_REP_FIELD(R, surfBlockExt), KV_COL_TEXT, 0, 0, 100, 5,
         10},
        {"Surf Area Name          ", "c2.AREANAME", 't', KV_REP_FIELD(R, surfAreaName), KV_COL_TEXT, 0, 0, 100, 6, 11},
        {"Surf Prot Number        ", "SURF_PROT_NUMBER", 't', KV_REP_FIELD(R, surfProtNumber), KV_COL_TEXT, 0, 0, 100,
         0, 12},
        {"Surf Lease Number       ", "SURF_LEASE_NUMBER", 't', KV_REP_FIELD(R, surfLeaseNumber), KV_COL_TEXT, 0, 0, 100,
         7, 13},
        {"Surf Lat                ", "SURF_LAT", 'n', KV_REP_FIELD(R, surfLat), KV_COL_DOUBLE, 1, 1, 100, 0, 14},
        {"Surf Long               ", "SURF_LONG", 'n', KV_REP_FIELD(R, surfLong), KV_COL_DOUBLE, 1, 1, 100, 0, 15},
        {"Bott Area Code          ", "BOTT_AREA_CODE", 't', KV_REP_FIELD(R, bottAreaCode), KV_COL_TEXT, 0, 0, 100, 8,
         16},
        {"Bott Block              ", "BOTT_BLOCK", 'n', KV_REP_FIELD(R, bottBlock), KV_COL_INT, 1, 1, 100, 9, 17},
        {"Bott Block Ext          ", "BOTT_BLOCK_EXT", 't', KV_REP_FIELD(R, bottBlockExt), KV_COL_TEXT, 0, 0, 100, 10,
         18},
        {"Bott Area Name          ", "c1.AREANAME", 't', KV_REP_FIELD(R, bottAreaName), KV_COL_TEXT, 0, 0, 100, 11, 19},
        {"Water Depth             ", "WATER_DEPTH", 'n', KV_REP_FIELD(R, waterDepth), KV_COL_INT, 1, 1, 100, 0, 20},
        {"Site Cancel Date        ", "SITE_CANCEL_DATE", 'd', KV_REP_FIELD(R, siteCancelDate), KV_COL_DATE, 2, 0, 100,
         0, 21},
    };
    return table;
}

const std::vector<TableColumn>& PlanSubTable()
{
    using R = KvRepPlanSubRecord;
    static const std::vector<TableColumn> table = {
        {"Plan Control Code       ", "PLAN_CONTROL_CODE", 't', KV_REP_FIELD(R, planControlCode), KV_COL_TEXT, 0, 0, 100,
         1, 0},
        {"Plan Control Number     ", "nvl(to_char(PLAN_CONTROL_NUMBER),' ')", 'r', KV_REP_FIELD(R, planControlNumber),
         KV_COL_TEXT, 0, 0, 100, 2, 1},
        {"Submission Type         ", "SUBMISSION_TYPE", 't', KV_REP_FIELD(R, submissionType), KV_COL_TEXT, 0, 0, 100, 3,
         2},
        {"Submission Date         ", "SUBMISSION_DATE", 'd', KV_REP_FIELD(R, submissionDate), KV_COL_DATE, 2, 0, 100, 4,
         3},
        {"Deemed Submitted Date   ", "DEEMED_SUBMITTED_DATE", 'd', KV_REP_FIELD(R, deemedSubmittedDate), KV_COL_DATE, 2,
         0, 100, 5, 4},
        {"Nepa Det Type           ", "NEPA_DET_TYPE", 't', KV_REP_FIELD(R, nepaDetType), KV_COL_TEXT, 0, 0, 100, 0, 5},
        {"Final Action Code       ", "FINAL_ACTION_CODE", 't', KV_REP_FIELD(R, finalActionCode), KV_COL_TEXT, 0, 0, 100,
         0, 6},
        {"Final Action Date       ", "FINAL_ACTION_DATE", 'd', KV_REP_FIELD(R, finalActionDate), KV_COL_DATE, 2, 0, 100,
         0, 7},
    };
    return table;
}

const std::vector<TableColumn>& ProspectTable()
{
    using R = KvRepProspectRecord;
    static const std::vector<TableColumn> table = {
        {"Ref Number       ", "prsp.REFNUM", 'n', KV_REP_FIELD(R, refNumber), KV_COL_INT, 1, 1, 100, 0, 0},
        {"Prospect Name    ", "PROSPECT_NAME", 't', KV_REP_FIELD(R, prospectName), KV_COL_TEXT, 0, 0, 100, 1, 1},
        {"Discovery Date   ", "DISCOVERY_DATE", 'd', KV_REP_FIELD(R, discoveryDate), KV_COL_TEXT, 2, 0, 100, 2, 2},
        {"Production Year  ", "PRODUCTION_YEAR", 'n', KV_REP_FIELD(R, productionYear), KV_COL_INT, 1, 1, 100, 3, 3},
        {"Projected Prod Year", "PROJECTED_PROD_YEAR", 'n', KV_REP_FIELD(R, projectedProdYear), KV_COL_INT, 1, 1, 100,
         4, 4},
        {"Production Type  ", "PRODUCTION_TYPE", 't', KV_REP_FIELD(R, productionType), KV_COL_TEXT, 0, 0, 100, 5, 5},
        {"Entry Date       ", "ENTRY_DATE", 'd', KV_REP_FIELD(R, entryDate), KV_COL_DATE, 2, 0, 100, 6, 6},
        {"Revision Date    ", "REVISION_DATE", 'd', KV_REP_FIELD(R, revisionDate), KV_COL_DATE, 2, 0, 100, 7, 7},
        {"Last Revised By  ", "LAST_REV_BY", 't', KV_REP_FIELD(R, lastRevBy), KV_COL_TEXT, 0, 0, 100, 8, 8},
        {"Operator         ", "prsp.OPERATOR", 't', KV_REP_FIELD(R, operatorName), KV_COL_TEXT, 0, 0, 100, 9, 9},
        {"Area Code        ", "pblk.AREACODE", 't', KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0, 100, 10, 10},
        {"Area Name        ", "AREANAME", 't', KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 100, 11, 11},
        {"MMS Code         ", "AREA_ABBR", 't', KV_REP_FIELD(R, areaAbbr), KV_COL_TEXT, 0, 0, 100, 12, 12},
        {"Block Number     ", "BLOCK_NUMBER", 'n', KV_REP_FIELD(R, blockNumber), KV_COL_INT, 1, 1, 100, 13, 13},
        {"Extension        ", "BLOCK_EXT", 't', KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 100, 14, 14},
        {"Lease Number     ", "LEASE_NUMBER", 't', KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 15, 15},
        {"Field Name       ", "FIELD_NAME", 't', KV_REP_FIELD(R, fieldName), KV_COL_TEXT, 0, 0, 100, 16, 16},
        {"Water Depth      ", "WATER_DEPTH", 'n', KV_REP_FIELD(R, waterDepth), KV_COL_INT, 1, 1, 100, 17, 17},
        {"Status\t        ", "STATUS", 't', KV_REP_FIELD(R, status), KV_COL_TEXT, 0, 0, 100, 18, 18, 1},
        {"Dataset          ", nullptr, '-', KV_REP_FIELD(R, dataset), KV_COL_TEXT, 0, 0, 100, 0},
    };
    return table;
}

const std::vector<TableColumn>& ProspectBlockTable()
{
    using R = KvRepProspectBlockRecord;
    static const std::vector<TableColumn> table = {
        {"Ref Number     ", "pblk.REFNUM", 'n', KV_REP_FIELD(R, refNumber), KV_COL_INT, 1, 1, 100, 0, 0},
        {"Prospect Name    ", "prsp.PROSPECT_NAME", 't', KV_REP_FIELD(R, prospectName), KV_COL_TEXT, 0, 0, 100, 1, 1},
        {"Area Code        ", "pblk.AREACODE", 't', KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0, 100, 0, 2},
        {"Area Name        ", "AREANAME", 't', KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 100, 2, 3},
        {"MMS Code         ", "AREA_ABBR", 't', KV_REP_FIELD(R, areaAbbr), KV_COL_TEXT, 0, 0, 100, 0, 4},
        {"Block Number     ", "BLOCK_NUMBER", 'n', KV_REP_FIELD(R, blockNumber), KV_COL_INT, 1, 1, 100, 3, 5},
        {"Extension        ", "BLOCK_EXT", 't', KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 100, 4, 6},
        {"Lease Number     ", "LEASE_NUMBER", 't', KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 5, 7},
        {"Operator Code    ", "OPERATOR_CODE", 'n', KV_REP_FIELD(R, operatorCode), KV_COL_INT, 1, 1, 100, 0, 8},
        {"Operator Name    ", "OPT.OPERATOR", 't', KV_REP_FIELD(R, operatorName), KV_COL_TEXT, 0, 0, 100, 6, 9},
        {"Field Name       ", "FIELD_NAME", 't', KV_REP_FIELD(R, fieldName), KV_COL_TEXT, 0, 0, 100, 7, 10},
        {"Water Depth      ", "WATER_DEPTH", 'n', KV_REP_FIELD(R, waterDepth), KV_COL_INT, 1, 1, 100, 8, 11},
        {"Source           ", "pblk.SOURCE", 't', KV_REP_FIELD(R, source), KV_COL_TEXT, 0, 0, 100, 9, 12},
    };
    return table;
}

const std::vector<TableColumn>& ProspectCommentTable()
{
    using R = KvRepProspectCommentRecord;
    static const std::vector<TableColumn> table = {
        {"Ref Number     ", "prsp.REFNUM", 'n', KV_REP_FIELD(R, refNumber), KV_COL_INT, 1, 1, 100, 0, 0},
        {"Prospect Name  ", "prospect_name", 't', KV_REP_FIELD(R, prospectName), KV_COL_TEXT, 0, 0, 100, 1, 1},
        {"Comment        ", "comm", 't', KV_REP_FIELD(R, comment), KV_COL_TEXT, 0, 0, 100, 2, 2},
        {"Rec Seq        ", "REC_SEQ", 'n', KV_REP_FIELD(R, recSeq), KV_COL_INT, 1, 1, 100, 0, 3},
        {"Comment Date   ", "COMM_DATE", 'd', KV_REP_FIELD(R, commDate), KV_COL_TEXT, 2, 0, 100, 3, 4},
    };
    return table;
}

const std::vector<TableColumn>& ProspectPointTable()
{
    using R = KvRepProspectPointRecord;
    static const std::vector<TableColumn> table = {
        {"Ref Number   ", "pts.REFNUM", 'n', KV_REP_FIELD(R, refNumber), KV_COL_INT, 1, 1, 100, 0, 0},
        {"Prospect Name  ", "prospect_name", 't', KV_REP_FIELD(R, prospectName), KV_COL_TEXT, 0, 0, 100, 1, 1},
        {"Point Number ", "PTNUM", 'n', KV_REP_FIELD(R, ptnum), KV_COL_INT, 1, 1, 100, 2, 2},
        {"Point Type   ", "PTYPE", 't', KV_REP_FIELD(R, ptype), KV_COL_TEXT, 0, 0, 100, 3, 3},
        {"Latitude     ", "LAT", 'n', KV_REP_FIELD(R, lat), KV_COL_DOUBLE6, 1, 1, 100, 4, 4},
        {"Longitude    ", "LON", 'n', KV_REP_FIELD(R, lon), KV_COL_DOUBLE6, 1, 1, 100, 5, 5},
        {"X     ", nullptr, '-', KV_REP_FIELD(R, x), KV_COL_DOUBLE6, 1, 1, 100, 6},
        {"Y    ", nullptr, '-', KV_REP_FIELD(R, y), KV_COL_DOUBLE6, 1, 1, 100, 7},
    };
    return table;
}

const CKvRepDbTable::Layout kPipe = {PipeTable, "_PLI", "Getting Pipeline Data[%d]", {140, 140, 940, 540}, kAllocat};
const CKvRepDbTable::Layout kPipeVal
    = {PipePointTable, "_PLV ", "Getting Pipeline Value Data[%d]", {140, 140, 940, 540}, kAllocat};
const CKvRepDbTable::Layout kPipeRem
    = {PipePointTable, "_PLR ", "Getting Pipeline Remarks[%d]", {140, 140, 940, 540}, kAllocat};
const CKvRepDbTable::Layout kPltStr
    = {PltStrTable, "_PLAT_STR S ", "Getting Platform Data[%d]", {140, 140, 940, 540}, kAllocat};
const CKvRepDbTable::Layout kPltLoc
    = {PltLocTable, "_PLAT_LOC L\n", "Getting Location Data[%d]", {140, 140, 940, 540}, kAllocat};
const CKvRepDbTable::Layout kPltRem
    = {PltRemTable, "_PLAT_REM R\n", "Getting Location Data[%d]", {140, 140, 940, 540}, kAllocat};
const CKvRepDbTable::Layout kPlan
    = {PlanTable, "_PLANS_HDR phdr", "Getting Plan Data[%d]", {140, 140, 940, 540}, kAllocate};
const CKvRepDbTable::Layout kPblocks
    = {PlanBlockTable, "_PLANS_BLOCKS pblk", "Getting Plans Blocks Data[%d]", {140, 140, 940, 540}, kAllocate};
const CKvRepDbTable::Layout kPsites
    = {PlanSiteTable, "_PLANS_SITES psites", "Getting Plans Sites Data[%d]", {140, 140, 940, 540}, kAllocate};
const CKvRepDbTable::Layout kPsubs
    = {PlanSubTable, "_PLANS_SUBS", "Getting Plans Subs Data[%d]", {140, 140, 940, 540}, kAllocate};
const CKvRepDbTable::Layout kProspects
    = {ProspectTable, "_PROSPECT_hdr prsp", "Getting Prospects Data[%d]", {140, 140, 940, 540}, kAllocate};
const CKvRepDbTable::Layout kProspectBlks
    = {ProspectBlockTable, "_PROSPECT_hdr prsp", "Getting Prospects Data[%d]", {140, 140, 940, 540}, kAllocate};
const CKvRepDbTable::Layout kProspectComm
    = {ProspectCommentTable, "_PROSPECT_hdr prsp", "Getting Prospects Data[%d]", {140, 140, 940, 540}, kAllocate};
const CKvRepDbTable::Layout kProspectPts
    = {ProspectPointTable, "_PROSPECT_hdr prsp", "Getting Prospects Data[%d]", {140, 140, 940, 540}, kAllocate};

} // namespace

// ---------------------------------------------------------------------------
// Pipelines

CKvRepDbPipe::CKvRepDbPipe()
    : CKvRepDbTable(kPipe, sizeof(KvRepPipeRecord))
{
}

bool CKvRepDbPipe::V_SetSqlStr(std::string dataset, std::string owner)
{
    BuildDatasetSql(dataset, dataset + "_PLI," + owner + ".GULF_MEXICO_CONNAM2 ", "( norigscod=stcode(+) ) AND ");
    return true;
}

void CKvRepDbPipe::FinishRecord(void* record, int)
{
    FillDataset(static_cast<KvRepPipeRecord*>(record)->datasetName);
}

CKvRepDbPipeVal::CKvRepDbPipeVal()
    : CKvRepDbTable(kPipeVal, sizeof(KvRepPipePointRecord))
{
}

CKvRepDbPipeRem::CKvRepDbPipeRem()
    : CKvRepDbTable(kPipeRem, sizeof(KvRepPipePointRecord))
{
}

// ---------------------------------------------------------------------------
// Platforms (a number without a value is -1, as in the other kinds, not 0)

CKvRepDbPltStr::CKvRepDbPltStr()
    : CKvRepDbTable(kPltStr, sizeof(KvRepPltStrRecord))
{
}

bool CKvRepDbPltStr::V_SetSqlStr(std::string dataset, std::string)
{
    BuildDatasetSql(dataset, dataset + "_PLAT_MAS M, \n" + dataset + "_OPERATORS, \n" + dataset + "_PLAT_STR S \n",
                  " M.DIZI_CODE = CODE(+) AND S.COM_ID_NUM = M.COM_ID_NUM(+) AND\n");
    return true;
}

CKvRepDbPltLoc::CKvRepDbPltLoc()
    : CKvRepDbTable(kPltLoc, sizeof(KvRepPltLocRecord))
{
}

CKvRepDbPltRem::CKvRepDbPltRem()
    : CKvRepDbTable(kPltRem, sizeof(KvRepPltRemRecord))
{
}

// ---------------------------------------------------------------------------
// Plans

CKvRepDbPlan::CKvRepDbPlan()
    : CKvRepDbTable(kPlan, sizeof(KvRepPlanRecord))
{
}

bool CKvRepDbPlan::V_SetSqlStr(std::string dataset, std::string owner)
{
    BuildDatasetSql(dataset, dataset + "_PLANS_HDR phdr, " + owner + ".GULF_MEXICO_OPERATORS op",
                  " phdr.OPERATOR_CODE = op.CODE(+) AND ");
    return true;
}

void CKvRepDbPlan::FinishRecord(void* record, int)
{
    FillDataset(static_cast<KvRepPlanRecord*>(record)->dataset);
}

CKvRepDbPblocks::CKvRepDbPblocks()
    : CKvRepDbTable(kPblocks, sizeof(KvRepPlanBlockRecord))
{
}

bool CKvRepDbPblocks::V_SetSqlStr(std::string dataset, std::string owner)
{
    BuildDatasetSql(dataset, dataset + "_PLANS_BLOCKS pblk, " + owner + ".GULF_MEXICO_CONNAM2 c1 , " + owner
                      + ".GULF_MEXICO_CONNAM2 c2",
                  " (pblk.BOTT_AREA_CODE = c1.STCODE(+)) AND (pblk.SURF_AREA_CODE = c2.STCODE(+)) AND ");
    return true;
}

CKvRepDbPsites::CKvRepDbPsites()
    : CKvRepDbTable(kPsites, sizeof(KvRepPlanSiteRecord))
{
}

bool CKvRepDbPsites::V_SetSqlStr(std::string dataset, std::string owner)
{
    BuildDatasetSql(dataset, dataset + "_PLANS_SITES psites, " + owner + ".GULF_MEXICO_CONNAM2 c1 , " + owner
                      + ".GULF_MEXICO_CONNAM2 c2",
                  " (psites.BOTT_AREA_CODE = c1.STCODE(+)) AND (psites.SURF_AREA_CODE = c2.STCODE(+)) AND");
    return true;
}

CKvRepDbPsubs::CKvRepDbPsubs()
    : CKvRepDbTable(kPsubs, sizeof(KvRepPlanSubRecord))
{
}

// ---------------------------------------------------------------------------
// Prospects

CKvRepDbProspects::CKvRepDbProspects()
    : CKvRepDbTable(kProspects, sizeof(KvRepProspectRecord))
{
}

bool CKvRepDbProspects::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strQueryDataset = dataset;
    std::string areas;
    GetConnamTable(dataset, owner, areas, true);
    BuildTableSql(dataset + "_PROSPECT_hdr prsp, " + dataset + "_prospect_blocks pblk, " + areas + " nam2 ",
                  std::string(" prsp.refnum = pblk.refnum(+) AND ") + " nam2.stcode(+)=pblk.areacode and ");
    return true;
}

void CKvRepDbProspects::FinishRecord(void* record, int)
{
    FillDataset(static_cast<KvRepProspectRecord*>(record)->dataset);
}

CKvRepDbProspectBlks::CKvRepDbProspectBlks()
    : CKvRepDbTable(kProspectBlks, sizeof(KvRepProspectBlockRecord))
{
}

bool CKvRepDbProspectBlks::V_SetSqlStr(std::string dataset, std::string owner)
{
    BuildDatasetSql(dataset, dataset + "_PROSPECT_hdr prsp, " + dataset + "_prospect_blocks pblk, " + owner
                      + ".GULF_MEXICO_CONNAM2 nam2, " + owner + ".KVI_OPERATORS OPT ",
                  std::string(" prsp.refnum = pblk.refnum(+) AND ")
                      + " nam2.stcode(+)=pblk.areacode and pblk.operator_code=opt.code(+) and ");
    return true;
}

CKvRepDbProspectComm::CKvRepDbProspectComm()
    : CKvRepDbTable(kProspectComm, sizeof(KvRepProspectCommentRecord))
{
}

bool CKvRepDbProspectComm::V_SetColFormat(KvDataFmt* f)
{
    CKvRepDbTable::V_SetColFormat(f);
    // reference number, then sequence, then comment
    const short sort[] = {0, 3, 2};
    for (int i = 0; i < 3; ++i) {
        f->sortCols[i] = sort[i];
        f->sortAscending[i] = 1;
    }
    return true;
}

bool CKvRepDbProspectComm::V_SetSqlStr(std::string dataset, std::string)
{
    BuildDatasetSql(dataset, dataset + "_PROSPECT_hdr prsp, " + dataset + "_prospect_comm pcomm ",
                  " prsp.refnum = pcomm.refnum(+) AND ");
    return true;
}

CKvRepDbProspectPts::CKvRepDbProspectPts()
    : CKvRepDbTable(kProspectPts, sizeof(KvRepProspectPointRecord))
    , m_pBlockDb(std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE))
{
}

CKvRepDbProspectPts::~CKvRepDbProspectPts()
{
    if (m_bBlockDbConnected)
        m_pBlockDb->Disconnect();
}

bool CKvRepDbProspectPts::V_SetSqlStr(std::string dataset, std::string)
{
    m_strBlockSql = "select areacode, block_number from " + dataset + "_prospect_blocks ";
    m_nLastRef = m_nProjection = -1;
    BuildDatasetSql(dataset, dataset + "_PROSPECT_hdr prsp, " + dataset + "_prospect_bnd_pts pts",
                  " prsp.refnum = pts.refnum AND ");
    return true;
}

int CKvRepDbProspectPts::ProspectProjection(int refNumber)
{
    // The area of the prospect's first block, on a connection of the kind's
    // own kept for the report; its projection from the report's own area
    // lookup, once per area code (not a connection per prospect and the
    // process's current dataset).
    std::string area;
    try {
        if (!m_bBlockDbConnected) {
            m_pBlockDb->Connect();
            m_bBlockDbConnected = true;
        }
        m_pBlockDb->Select(m_strBlockSql + " where refnum = " + std::to_string(refNumber));
        if (m_pBlockDb->NumberOfRows() > 0)
            area = m_pBlockDb->GetItem(0, 0);
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
    }
    m_pBlockDb->FreeData();
    return area.empty() || area == " " ? -1 : GetProjByAreacode(area, m_strQueryDataset);
}

void CKvRepDbProspectPts::FinishRecord(void* record, int)
{
    auto& r = *static_cast<KvRepProspectPointRecord*>(record);
    if (r.refNumber != m_nLastRef) {
        m_nLastRef = r.refNumber;
        m_nProjection = ProspectProjection(r.refNumber);
    }
    // Without a zone or without both coordinates there is no grid position:
    // -1, not the latitude and longitude as X and Y.
    if (m_nProjection <= 0 || kvrep::IsNoValue(r.lat) || kvrep::IsNoValue(r.lon)) {
        r.x = r.y = -1;
        return;
    }
    CKvUtilLLdrv::LLdrv(r.lat, r.lon, &r.x, &r.y, m_nProjection, 0, 1, 100.0f, 0.0f, 0.0f);
}
