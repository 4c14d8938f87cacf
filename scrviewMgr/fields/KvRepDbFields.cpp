// The field family's report kinds.
#include "KvRepDbFieldKinds.h"

#include "KvRepDb_p.h"
#include "KvRepTable_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"

KV_REPDB_KIND(CKvRepDbField);
KV_REPDB_KIND(CKvRepDbFpool);
KV_REPDB_KIND(CKvRepDbFsand);
KV_REPDB_KIND(CKvRepDbFres);
KV_REPDB_KIND(CKvRepDbFplay);
KV_REPDB_KIND(CKvRepDbFprd);

namespace {

using kvrep::TableColumn;

const char* const kOutOfMemory = "Can't allocat memory, close some applications, try again.";

// The proved, unproved, discovered and produced columns of fields, pools and sands alike.
template <class R> std::vector<TableColumn> ReserveColumns()
{
    return {
        {"Proved Recoverable Oil (BBLS)", "PROVED_REC_OIL", 'n', KV_REP_FIELD(R, provedRecOil), KV_COL_DOUBLE0, 1, 1,
         100, 0},
        {"Proved Recoverable Gas (MCF)", "PROVED_REC_GAS", 'n', KV_REP_FIELD(R, provedRecGas), KV_COL_DOUBLE0, 1, 1,
         100, 0},
        {"Proved Remaining Oil (BBLS)", "PROVED_REM_OIL", 'n', KV_REP_FIELD(R, provedRemOil), KV_COL_DOUBLE0, 1, 1, 100,
         0},
        {"Proved Remaining Gas (MCF)", "PROVED_REM_GAS", 'n', KV_REP_FIELD(R, provedRemGas), KV_COL_DOUBLE0, 1, 1, 100,
         0},
        {"Unproved Recoverable Oil (BBLS)", "UNPROVED_REC_OIL", 'n', KV_REP_FIELD(R, unprovedRecOil), KV_COL_DOUBLE0, 1,
         1, 100, 0},
        {"Unproved Recoverable Gas (MCF)", "UNPROVED_REC_GAS", 'n', KV_REP_FIELD(R, unprovedRecGas), KV_COL_DOUBLE0, 1,
         1, 100, 0},
        {"Discovered Oil (BBLS)", "DISCOVERED_OIL", 'n', KV_REP_FIELD(R, discoveredOil), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Discovered Gas (MCF)", "DISCOVERED_GAS", 'n', KV_REP_FIELD(R, discoveredGas), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"First Prod Date", "FIRST_PROD_DATE", 'd', KV_REP_FIELD(R, firstProdDate), KV_COL_DATE, 2, 0, 100, 0},
        {"Last Prod Date", "LAST_PROD_DATE", 'd', KV_REP_FIELD(R, lastProdDate), KV_COL_DATE, 2, 0, 100, 0},
        {"Total Oil Prod (BBLS)", "TOTAL_OIL_PROD", 'n', KV_REP_FIELD(R, totalOilProd), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Total Gas Prod (MCF)", "TOTAL_GAS_PROD", 'n', KV_REP_FIELD(R, totalGasProd), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Total Water Prod (BBLS)", "TOTAL_WATER_PROD", 'n', KV_REP_FIELD(R, totalWaterProd), KV_COL_DOUBLE0, 1, 1, 100,
         0},
        {"Average Daily Oil Prod (BBLS)", "AVG_DAILY_OIL_PROD", 'n', KV_REP_FIELD(R, avgDailyOilProd), KV_COL_DOUBLE0,
         1, 1, 100, 0},
        {"Average Daily Gas Prod (MCF)", "AVG_DAILY_GAS_PROD", 'n', KV_REP_FIELD(R, avgDailyGasProd), KV_COL_DOUBLE0, 1,
         1, 100, 0},
        {"Average Daily Water Prod (BBLS)", "AVG_DAILY_WATER_PROD", 'n', KV_REP_FIELD(R, avgDailyWaterProd),
         KV_COL_DOUBLE0, 1, 1, 100, 0},
    };
}

// The titles in which the shared runs of the field, pool and sand tables
// differ.
struct RunTitles
{
    const char* subseaDepth;
    const char* totalVolume = "Total Volume";
    const char* gasNetThickness = "Gas Average Net Thickness";
    char driveWrap = 't'; // dominant drive and type; pools show a missing text as -1
    const char* initialPressure = "Initial Pressure";
    const char* temperatureGradient = "Sand Temperature Gradient";
    const char* solutionGor = "Initial Solution GOR";
    const char* oilFormationVolume = "Init Oil Formation Volume Fact";
    const char* gasFormationVolume = "Init Gas Formation Volume Fact";
};

const RunTitles kFieldTitles = {.subseaDepth = "Sub-sea Depth",
                                .totalVolume = "Total Volume ",
                                .gasNetThickness = "Gas Average Net Thickness ",
                                .initialPressure = "Initial pressure",
                                .solutionGor = "Initial Solution Gas-oil Ratio",
                                .oilFormationVolume = "Init Oil Formation Volume Factor",
                                .gasFormationVolume = "Init Gas Formation Volume Factor"};
const RunTitles kPoolTitles = {.subseaDepth = "Average Pool Sub-sea Depth", .driveWrap = 'm'};
const RunTitles kSandTitles = {.subseaDepth = "Average Sand Sub-sea Depth", .temperatureGradient = "Sand Temp Gradient"};

// The depth, net pay, area, volume, drive, porosity and saturation columns of
// fields, pools and sands alike.
template <class R> std::vector<TableColumn> NetPayColumns(const RunTitles& t)
{
    return {
        {t.subseaDepth, "SSDEPTH", 'n', KV_REP_FIELD(R, ssdepth), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Total Average Net Thickness", "TOTAL_AVG_NET_THK", 'n', KV_REP_FIELD(R, totalAvgNetThk), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Total Area", "TOTAL_AREA", 'n', KV_REP_FIELD(R, totalArea), KV_COL_DOUBLE, 1, 1, 100, 0},
        {t.totalVolume, "TOTAL_VOLUME", 'n', KV_REP_FIELD(R, totalVolume), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Oil Average Net Thickness", "OIL_AVG_NET_THK", 'n', KV_REP_FIELD(R, oilAvgNetThk), KV_COL_DOUBLE, 1, 1, 100,
         0},
        {"Oil Total Area", "OIL_TOTAL_AREA", 'n', KV_REP_FIELD(R, oilTotalArea), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Oil Total Volume", "OIL_TOTAL_VOLUME", 'n', KV_REP_FIELD(R, oilTotalVolume), KV_COL_DOUBLE, 1, 1, 100, 0},
        {t.gasNetThickness, "GAS_AVG_NET_THK", 'n', KV_REP_FIELD(R, gasAvgNetThk), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Gas Total Area", "GAS_TOTAL_AREA", 'n', KV_REP_FIELD(R, gasTotalArea), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Gas Total Volume", "GAS_TOTAL_VOLUME", 'n', KV_REP_FIELD(R, gasTotalVolume), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Dominant Reservoir Drive", "DOMINANT_RES_DRIVE", t.driveWrap, KV_REP_FIELD(R, dominantResDrive), KV_COL_TEXT,
         0, 0, 100, 0},
        {"Dominant Reservoir Type", "DOMINANT_RES_TYPE", t.driveWrap, KV_REP_FIELD(R, dominantResType), KV_COL_TEXT, 0,
         0, 100, 0},
        {"Average Porosity", "AVG_POROSITY", 'n', KV_REP_FIELD(R, avgPorosity), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Water Saturation", "WATER_SATURATION", 'n', KV_REP_FIELD(R, waterSaturation), KV_COL_DOUBLE, 1, 1, 100, 0},
    };
}

// The temperature, pressure, fluid and formation-volume columns of fields,
// pools and sands alike.
template <class R> std::vector<TableColumn> PressureColumns(const RunTitles& t)
{
    return {
        {"Initial Temperature", "INITIAL_TEMPERATURE", 'n', KV_REP_FIELD(R, initialTemperature), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {t.initialPressure, "INITIAL_PREASURE", 'n', KV_REP_FIELD(R, initialPreasure), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Sand Pressure Gradient", "SAND_PRES_GRADIENT", 'n', KV_REP_FIELD(R, sandPresGradient), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {t.temperatureGradient, "SAND_TEMP_GRADIENT", 'n', KV_REP_FIELD(R, sandTempGradient), KV_COL_DOUBLE, 1, 1, 100,
         0},
        {t.solutionGor, "INITIAL_SOLUTION_GOR", 'n', KV_REP_FIELD(R, initialSolutionGor), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Yield", "YIELD", 'n', KV_REP_FIELD(R, yield), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Proportion Oil", "PROPORTION_OIL", 'n', KV_REP_FIELD(R, proportionOil), KV_COL_PERCENT, 1, 1, 100, 0},
        {"Gas Oil Ratio", "GAS_OIL_RATIO", 'n', KV_REP_FIELD(R, gasOilRatio), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Gas Specific Gravity", "GAS_SPECIFIC_GRAVITY", 'n', KV_REP_FIELD(R, gasSpecificGravity), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Oil API Gravity", "OIL_API_GRAVITY", 'n', KV_REP_FIELD(R, oilApiGravity), KV_COL_DOUBLE, 1, 1, 100, 0},
        {t.oilFormationVolume, "INIT_OIL_FORM_VOL_FACT", 'n', KV_REP_FIELD(R, initOilFormVolFact), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {t.gasFormationVolume, "INIT_GAS_FORM_VOL_FACT", 'n', KV_REP_FIELD(R, initGasFormVolFact), KV_COL_DOUBLE, 1, 1,
         100, 0},
    };
}

// The recovery, in-place and reservoir-count columns of fields, pools and sands alike.
template <class R> std::vector<TableColumn> RecoveryColumns()
{
    return {
        {"Recoverable Oil Per Acre-foot", "REC_OIL_ACRE_FEET", 'n', KV_REP_FIELD(R, recOilAcreFeet), KV_COL_DOUBLE, 1,
         1, 100, 0},
        {"Recoverable Gas Per Acre-foot", "REC_GAS_ACRE_FEET", 'n', KV_REP_FIELD(R, recGasAcreFeet), KV_COL_DOUBLE, 1,
         1, 100, 0},
        {"Oil In Place (BBLS)", "OIL_IN_PLACE", 'n', KV_REP_FIELD(R, oilInPlace), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Gas In Place (MCF)", "GAS_IN_PLACE", 'n', KV_REP_FIELD(R, gasInPlace), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Oil Recovery Factor", "OIL_RECOVERY_FACTOR", 'n', KV_REP_FIELD(R, oilRecoveryFactor), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Oil Reservoirs' Recoverable Oil (BBLS)", "OIL_RES_REC_OIL", 'n', KV_REP_FIELD(R, oilResRecOil),
         KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Oil Reservoirs' Recoverable Gas (MCF)", "OIL_RES_REC_GAS", 'n', KV_REP_FIELD(R, oilResRecGas), KV_COL_DOUBLE0,
         1, 1, 100, 0},
        {"Prod GOR For Oil Reservoirs", "PROD_GOR_OIL", 'n', KV_REP_FIELD(R, prodGorOil), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Gas Recovery Factor", "GAS_RECOVERY_FACTOR", 'n', KV_REP_FIELD(R, gasRecoveryFactor), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Gas Reservoirs' Recoverable Oil (BBLS)", "GAS_RES_REC_OIL", 'n', KV_REP_FIELD(R, gasResRecOil),
         KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Gas Reservoirs' Recoverable Gas (MCF)", "GAS_RES_REC_GAS", 'n', KV_REP_FIELD(R, gasResRecGas), KV_COL_DOUBLE0,
         1, 1, 100, 0},
        {"Prod GOR For Gas Reservoirs", "PROD_GOR_GAS", 'n', KV_REP_FIELD(R, prodGorGas), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Count Of Non-associated Gas Reservoirs", "NUM_NONASSOC_GAS_RES", 'n', KV_REP_FIELD(R, numNonassocGasRes),
         KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Count Of Under-saturated Oil Reservoirs", "NUM_UNDERSAT_OIL_RES", 'n', KV_REP_FIELD(R, numUndersatOilRes),
         KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Count Of Saturated Oil Reservoirs", "NUM_SATURATED_OIL_RES", 'n', KV_REP_FIELD(R, numSaturatedOilRes),
         KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Count Of Total Reservoirs", "NUM_RESERVOIRS", 'n', KV_REP_FIELD(R, numReservoirs), KV_COL_DOUBLE, 1, 1, 100,
         0},
    };
}
std::vector<TableColumn> Joined(std::initializer_list<std::vector<TableColumn>> parts)
{
    std::vector<TableColumn> table;
    for (const std::vector<TableColumn>& part : parts)
        table.insert(table.end(), part.begin(), part.end());
    return table;
}

const std::vector<TableColumn>& FieldTable()
{
    using R = KvRepFieldRecord;
    static const std::vector<TableColumn> table = Joined(
        {std::vector<TableColumn>{
             {"Field Name", "FIELD_NAME", 't', KV_REP_FIELD(R, fieldName), KV_COL_TEXT, 0, 0, 100, 1},
             {"Field Code", "FIELD_CODE", 'n', KV_REP_FIELD(R, fieldCode), KV_COL_INT, 1, 1, 100, 0},
             {"Status", "STATUS", 't', KV_REP_FIELD(R, status), KV_COL_TEXT, 0, 0, 100, 2},
             {"Classification", "CLASIFICATION", 't', KV_REP_FIELD(R, clasification), KV_COL_TEXT, 0, 0, 100, 0},
             {"Hydrocarbon Type", "HYDROCARBON_TYPE", 't', KV_REP_FIELD(R, hydrocarbonType), KV_COL_TEXT, 0, 0, 100, 0},
             {"Field Structure", "FIELD_STRUCTURE", 't', KV_REP_FIELD(R, fieldStructure), KV_COL_TEXT, 0, 0, 100, 0},
             {"Discovery Date", "DISCOVERY_DATE", 'd', KV_REP_FIELD(R, discoveryDate), KV_COL_DATE, 2, 0, 100, 3},
             {"Last Reservoir Discovered Date", "LAST_RES_DISC_DATE", 'd', KV_REP_FIELD(R, lastResDiscDate),
              KV_COL_DATE, 2, 0, 100, 0},
             {"Discovery Well ID", "DISCOVERY_WELL_ID", 't', KV_REP_FIELD(R, discoveryWellId), KV_COL_TEXT, 0, 0, 100,
              4},
             {"Primary Trap Type", "PRIMARY_TRAP_TYPE", 't', KV_REP_FIELD(R, primaryTrapType), KV_COL_TEXT, 0, 0, 100,
              5},
             {"Secondary Trap Type", "SECONDARY_TRAP_TYPE", 't', KV_REP_FIELD(R, secondaryTrapType), KV_COL_TEXT, 0, 0,
              100, 6},
             {"Proved Status", "PROVED_STATUS", 't', KV_REP_FIELD(R, provedStatus), KV_COL_TEXT, 0, 0, 100, 7},
             {"Water Depth", "WATER_DEPTH", 'n', KV_REP_FIELD(R, waterDepth), KV_COL_DOUBLE, 1, 1, 100, 8},
         },
         ReserveColumns<R>(),
         NetPayColumns<R>(kFieldTitles),
         PressureColumns<R>(kFieldTitles),
         RecoveryColumns<R>(),
         std::vector<TableColumn>{
             {"Count Of Sands In The Field", "NUM_SANDS", 'n', KV_REP_FIELD(R, numSands), KV_COL_DOUBLE, 1, 1, 100, 0},
             {"Field Alias", "FIELD_ALIAS", 't', KV_REP_FIELD(R, fieldAlias), KV_COL_TEXT, 0, 0, 100, 0},
             {"Proved Recoverable BOE (BOE)", nullptr, '-', KV_REP_FIELD(R, provedRecBoe), KV_COL_DOUBLE0, 1, 1, 100,
              0},
             {"Proved Remaining Recoverable BOE (BOE)", nullptr, '-', KV_REP_FIELD(R, provedRemBoe), KV_COL_DOUBLE0, 1,
              1, 100, 0},
             {"Unproved Recoverable BOE (BOE)", nullptr, '-', KV_REP_FIELD(R, unprovedRecBoe), KV_COL_DOUBLE0, 1, 1,
              100, 0},
             {"Discovered BOE (BOE)", nullptr, '-', KV_REP_FIELD(R, discoveredBoe), KV_COL_DOUBLE0, 1, 1, 100, 0},
             {"Total BOE Produced (BOE)", nullptr, '-', KV_REP_FIELD(R, totalProdBoe), KV_COL_DOUBLE0, 1, 1, 100, 0},
             {"Average Daily Production of BOE (BOE)", nullptr, '-', KV_REP_FIELD(R, avgDailyProdBoe), KV_COL_DOUBLE0,
              1, 1, 100, 0},
             {"Recoverable BOE in Place (BOE)", nullptr, '-', KV_REP_FIELD(R, inPlaceBoe), KV_COL_DOUBLE0, 1, 1, 100,
              0},
             {"Oil Reservoirs' Recoverable BOE (BOE)", nullptr, '-', KV_REP_FIELD(R, oilResRecBoe), KV_COL_DOUBLE0, 1,
              1, 100, 0},
             {"Gas Reservoirs' Recoverable BOE (BOE)", nullptr, '-', KV_REP_FIELD(R, gasResRecBoe), KV_COL_DOUBLE0, 1,
              1, 100, 0},
             {"Dataset", nullptr, '-', KV_REP_FIELD(R, dataset), KV_COL_TEXT, 0, 0, 100, 0},
         }});
    return table;
}

const std::vector<TableColumn>& PoolTable()
{
    using R = KvRepPoolRecord;
    static const std::vector<TableColumn> table = Joined(
        {std::vector<TableColumn>{
             {"Pool Name", "POOL_NAME", 't', KV_REP_FIELD(R, poolName), KV_COL_TEXT, 0, 0, 100, 1},
             {"Play Name", "PLAY_NAME", 't', KV_REP_FIELD(R, playName), KV_COL_TEXT, 0, 0, 100, 2},
             {"Field Name", "FIELD_NAME", 't', KV_REP_FIELD(R, fieldName), KV_COL_TEXT, 0, 0, 100, 3},
             {"Discovery Date", "DISCOVERY_DATE", 'd', KV_REP_FIELD(R, discoveryDate), KV_COL_DATE, 2, 0, 100, 4},
             {"Last Reservoir Discovered Date", "LAST_RES_DISC_DATE", 'd', KV_REP_FIELD(R, lastResDiscDate),
              KV_COL_DATE, 2, 0, 100, 5},
             {"Discovery Well ID", "DISCOVERY_WELL_ID", 'm', KV_REP_FIELD(R, discoveryWellId), KV_COL_TEXT, 0, 0, 100,
              6},
             {"Geological Age", "GEOLOGICAL_AGE", 'm', KV_REP_FIELD(R, geologicalAge), KV_COL_TEXT, 0, 0, 100, 7},
             {"Proved Status", "PROVED_STATUS", 'm', KV_REP_FIELD(R, provedStatus), KV_COL_TEXT, 0, 0, 100, 8},
             {"Water Depth", "WATER_DEPTH", 'n', KV_REP_FIELD(R, waterDepth), KV_COL_DOUBLE, 1, 1, 100, 9},
         },
         ReserveColumns<R>(),
         NetPayColumns<R>(kPoolTitles),
         PressureColumns<R>(kPoolTitles),
         RecoveryColumns<R>(),
         std::vector<TableColumn>{
             {"Count Of Sands In The Pool", "NUM_SANDS", 'n', KV_REP_FIELD(R, numSands), KV_COL_DOUBLE, 1, 1, 100, 0},
         }});
    return table;
}

const std::vector<TableColumn>& SandTable()
{
    using R = KvRepSandRecord;
    static const std::vector<TableColumn> table = Joined(
        {std::vector<TableColumn>{
             {"Sand Name", "SAND_NAME", 't', KV_REP_FIELD(R, sandName), KV_COL_TEXT, 0, 0, 100, 1},
             {"Play Name", "PLAY_NAME", 't', KV_REP_FIELD(R, playName), KV_COL_TEXT, 0, 0, 100, 2},
             {"Pool name", "POOL_NAME", 't', KV_REP_FIELD(R, poolName), KV_COL_TEXT, 0, 0, 100, 3},
             {"Field name", "FIELD_NAME", 't', KV_REP_FIELD(R, fieldName), KV_COL_TEXT, 0, 0, 100, 4},
             {"Sand", "SAND", 't', KV_REP_FIELD(R, sand), KV_COL_TEXT, 0, 0, 100, 5},
             {"Discovery Date", "DISCOVERY_DATE", 'd', KV_REP_FIELD(R, discoveryDate), KV_COL_DATE, 2, 0, 100, 6},
             {"Last Reservoir Discovery Date", "LAST_RES_DISC_DATE", 'd', KV_REP_FIELD(R, lastResDiscDate), KV_COL_DATE,
              2, 0, 100, 7},
             {"Discovery Well ID", "DISCOVERY_WELL_ID", 't', KV_REP_FIELD(R, discoveryWellId), KV_COL_TEXT, 0, 0, 100,
              8},
             {"Geological Age", "GEOLOGICAL_AGE", 't', KV_REP_FIELD(R, geologicalAge), KV_COL_TEXT, 0, 0, 100, 9},
             {"Hydrocarbon Type", "HYDROCARBON_TYPE", 't', KV_REP_FIELD(R, hydrocarbonType), KV_COL_TEXT, 0, 0, 100, 0},
             {"Proved Status", "PROVED_STATUS", 't', KV_REP_FIELD(R, provedStatus), KV_COL_TEXT, 0, 0, 100, 0},
             {"Water Depth", "WATER_DEPTH", 'n', KV_REP_FIELD(R, waterDepth), KV_COL_DOUBLE, 1, 1, 100, 0},
         },
         ReserveColumns<R>(),
         NetPayColumns<R>(kSandTitles),
         std::vector<TableColumn>{
             {"Average Permeability", "AVG_PERMEABILITY", 'n', KV_REP_FIELD(R, avgPermeability), KV_COL_DOUBLE, 1, 1,
              100, 0},
         },
         PressureColumns<R>(kSandTitles),
         RecoveryColumns<R>()});
    return table;
}

const std::vector<TableColumn>& ReservoirTable()
{
    using R = KvRepReservoirRecord;
    static const std::vector<TableColumn> table = {
        {"Res Name              ", "RES_NAME", 't', KV_REP_FIELD(R, resName), KV_COL_TEXT, 0, 0, 100, 1},
        {"Res Code              ", "RES_CODE", 'n', KV_REP_FIELD(R, resCode), KV_COL_INT, 1, 1, 100, 0},
        {"Play Name             ", "PLAY_NAME", 't', KV_REP_FIELD(R, playName), KV_COL_TEXT, 0, 0, 100, 2},
        {"Field Name            ", "FIELD_NAME", 't', KV_REP_FIELD(R, fieldName), KV_COL_TEXT, 0, 0, 100, 3},
        {"Sand Name             ", "SAND_NAME", 't', KV_REP_FIELD(R, sandName), KV_COL_TEXT, 0, 0, 100, 4},
        {"Discovery Year        ", "DISCOVERY_YEAR", 'n', KV_REP_FIELD(R, discoveryYear), KV_COL_INT, 1, 1, 100, 5},
        {"Water Depth           ", "WATER_DEPTH", 'n', KV_REP_FIELD(R, waterDepth), KV_COL_DOUBLE, 1, 1, 100, 6},
        {"Res Depth             ", "RES_DEPTH", 'n', KV_REP_FIELD(R, resDepth), KV_COL_DOUBLE, 1, 1, 100, 7},
        {"Geological Age        ", "GEOLOGICAL_AGE", 't', KV_REP_FIELD(R, geologicalAge), KV_COL_TEXT, 0, 0, 100, 8},
        {"Hydrocarbon Type      ", "HYDROCARBON_TYPE", 't', KV_REP_FIELD(R, hydrocarbonType), KV_COL_TEXT, 0, 0, 100,
         9},
        {"Trap Type             ", "TRAP_TYPE", 't', KV_REP_FIELD(R, trapType), KV_COL_TEXT, 0, 0, 100, 10},
        {"Depositional Mode     ", "DEPOSITIONAL_MODE", 't', KV_REP_FIELD(R, depositionalMode), KV_COL_TEXT, 0, 0, 100,
         11},
        {"Drive Mech            ", "DRIVE_MECH", 't', KV_REP_FIELD(R, driveMech), KV_COL_TEXT, 0, 0, 100, 12},
        {"Min Permeability      ", "MIN_PERMEABILITY", 'n', KV_REP_FIELD(R, minPermeability), KV_COL_DOUBLE, 1, 1, 100,
         0},
        {"Max Permeability      ", "MAX_PERMEABILITY", 'n', KV_REP_FIELD(R, maxPermeability), KV_COL_DOUBLE, 1, 1, 100,
         0},
        {"Min Porosity          ", "MIN_POROSITY", 'n', KV_REP_FIELD(R, minPorosity), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Max Porosity          ", "MAX_POROSITY", 'n', KV_REP_FIELD(R, maxPorosity), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Effective Porosity    ", "EFFECTIVE_POROSITY", 'n', KV_REP_FIELD(R, effectivePorosity), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Gas Oil Contact       ", "GAS_OIL_CONTACT", 'n', KV_REP_FIELD(R, gasOilContact), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Water Oil Contact     ", "WATER_OIL_CONTACT", 'n', KV_REP_FIELD(R, waterOilContact), KV_COL_DOUBLE, 1, 1, 100,
         0},
        {"Gas Water Contact     ", "GAS_WATER_CONTACT", 'n', KV_REP_FIELD(R, gasWaterContact), KV_COL_DOUBLE, 1, 1, 100,
         0},
        {"Area                  ", "AREA", 'n', KV_REP_FIELD(R, area), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Gas Oil Contact Area  ", "GAS_OIL_CONTACT_AREA", 'n', KV_REP_FIELD(R, gasOilContactArea), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Oil Acre Feet Volume  ", "OIL_ACRE_FEET_VOLUMN", 'n', KV_REP_FIELD(R, oilAcreFeetVolumn), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Gas Acre Feet Volume  ", "GAS_ACRE_FEET_VOLUMN", 'n', KV_REP_FIELD(R, gasAcreFeetVolumn), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Gross Oil Pay         ", "GROSS_OIL_PAY", 'n', KV_REP_FIELD(R, grossOilPay), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Net Oil Pay           ", "NET_OIL_PAY", 'n', KV_REP_FIELD(R, netOilPay), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Gross Gas Pay         ", "GROSS_GAS_PAY", 'n', KV_REP_FIELD(R, grossGasPay), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Net Gas Pay           ", "NET_GAS_PAY", 'n', KV_REP_FIELD(R, netGasPay), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Water Saturation      ", "WATER_SATURATION", 'n', KV_REP_FIELD(R, waterSaturation), KV_COL_DOUBLE, 1, 1, 100,
         0},
        {"Gas Saturation        ", "GAS_SATURATION", 'n', KV_REP_FIELD(R, gasSaturation), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Oil Saturation        ", "OIL_SATURATION", 'n', KV_REP_FIELD(R, oilSaturation), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Oil Recovery Factor   ", "OIL_RECOVERY_FACTOR", 'n', KV_REP_FIELD(R, oilRecoveryFactor), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Gas Recovery Factor   ", "GAS_RECOVERY_FACTOR", 'n', KV_REP_FIELD(R, gasRecoveryFactor), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Expected Oil Recovery ", "EXPECTED_OIL_RECOVERY", 'n', KV_REP_FIELD(R, expectedOilRecovery), KV_COL_DOUBLE, 1,
         1, 100, 0},
        {"Expected Gas Recovery ", "EXPECTED_GAS_RECOVERY", 'n', KV_REP_FIELD(R, expectedGasRecovery), KV_COL_DOUBLE, 1,
         1, 100, 0},
        {"Oil Production Ratio  ", "OIL_PRODUCTION_RATIO", 'n', KV_REP_FIELD(R, oilProductionRatio), KV_COL_DOUBLE, 1,
         1, 100, 0},
        {"Gas Production Ratio  ", "GAS_PROUDCTION_RATIO", 'n', KV_REP_FIELD(R, gasProudctionRatio), KV_COL_DOUBLE, 1,
         1, 100, 0},
        {"Api Gravity           ", "API_GRAVITY", 'n', KV_REP_FIELD(R, apiGravity), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Gas Specific Gravity  ", "GAS_SPECIFIC_GRAVITY", 'n', KV_REP_FIELD(R, gasSpecificGravity), KV_COL_DOUBLE, 1,
         1, 100, 0},
        {"Initial Gor           ", "INITIAL_GOR", 'n', KV_REP_FIELD(R, initialGor), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Producing Gor         ", "PRODUCING_GOR", 'n', KV_REP_FIELD(R, producingGor), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Producing Gor Date    ", "PRODUCING_GOR_DATE", 'd', KV_REP_FIELD(R, producingGorDate), KV_COL_DATE, 2, 0, 100,
         0},
        {"Water Oil Ratio       ", "WATER_OIL_RATIO", 'n', KV_REP_FIELD(R, waterOilRatio), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Water Oil Ratio Date  ", "WATER_OIL_RATIO_DATE", 'd', KV_REP_FIELD(R, waterOilRatioDate), KV_COL_DATE, 2, 0,
         100, 0},
        {"Initial Oil Vis       ", "INITIAL_OIL_VIS", 'n', KV_REP_FIELD(R, initialOilVis), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Present Oil Vis       ", "PRESENT_OIL_VIS", 'n', KV_REP_FIELD(R, presentOilVis), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Initial Temperature   ", "INITIAL_TEMPERATURE", 'n', KV_REP_FIELD(R, initialTemperature), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Present Temperature   ", "PRESENT_TEMPERATURE", 'n', KV_REP_FIELD(R, presentTemperature), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Initial Pressure      ", "INITIAL_PRESSURE", 'n', KV_REP_FIELD(R, initialPressure), KV_COL_DOUBLE, 1, 1, 100,
         0},
        {"Initial Pressure Date ", "INITIAL_PRESSURE_DATE", 'd', KV_REP_FIELD(R, initialPressureDate), KV_COL_DATE, 2,
         0, 100, 0},
        {"Present Pressure      ", "PRESENT_PRESSURE", 'n', KV_REP_FIELD(R, presentPressure), KV_COL_DOUBLE, 1, 1, 100,
         0},
        {"Present Pressure Date ", "PRESENT_PRESSURE_DATE", 'd', KV_REP_FIELD(R, presentPressureDate), KV_COL_DATE, 2,
         0, 100, 0},
        {"Bubble Point Pressure ", "BUBBLE_POINT_PRESSURE", 'n', KV_REP_FIELD(R, bubblePointPressure), KV_COL_DOUBLE, 1,
         1, 100, 0},
        {"Dew Point Pressure    ", "DEW_POINT_PRESSURE", 'n', KV_REP_FIELD(R, dewPointPressure), KV_COL_DOUBLE, 1, 1,
         100, 0},
        {"Res Datum Depth       ", "RES_DATUM_DEPTH", 'n', KV_REP_FIELD(R, resDatumDepth), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Total Oil Prod(BBLS)  ", "TOTAL_OIL_PROD", 'n', KV_REP_FIELD(R, totalOilProd), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Total Gas Prod(MCF)   ", "TOTAL_GAS_PROD", 'n', KV_REP_FIELD(R, totalGasProd), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Total Water Prod(BBLS)", "TOTAL_WATER_PROD", 'n', KV_REP_FIELD(R, totalWaterProd), KV_COL_DOUBLE0, 1, 1, 100,
         0},
        {"Avg Daily Oil Prod(BBLS)", "AVG_DAILY_OIL_PROD", 'n', KV_REP_FIELD(R, avgDailyOilProd), KV_COL_DOUBLE0, 1, 1,
         100, 0},
        {"Avg Daily Gas Prod(MCF)", "AVG_DAILY_GAS_PROD", 'n', KV_REP_FIELD(R, avgDailyGasProd), KV_COL_DOUBLE0, 1, 1,
         100, 0},
        {"Avg Daily Water Prod(BBLS)", "AVG_DAILY_WATER_PROD", 'n', KV_REP_FIELD(R, avgDailyWaterProd), KV_COL_DOUBLE0,
         1, 1, 100, 0},
        {"Orig Oil Reserves(BBLS)", "ORIG_OIL_RESERVES", 'n', KV_REP_FIELD(R, origOilReserves), KV_COL_DOUBLE0, 1, 1,
         100, 0},
        {"Orig Gas_Reserves(MCF)", "ORIG_GAS_RESERVES", 'n', KV_REP_FIELD(R, origGasReserves), KV_COL_DOUBLE0, 1, 1,
         100, 0},
        {"Rem Oil Reserves(BBLS)", "REM_OIL_RESERVES", 'n', KV_REP_FIELD(R, remOilReserves), KV_COL_DOUBLE0, 1, 1, 100,
         0},
        {"Rem Gas Reserves(MCF) ", "REM_GAS_RESERVES", 'n', KV_REP_FIELD(R, remGasReserves), KV_COL_DOUBLE0, 1, 1, 100,
         0},
        {"Boi Factor            ", "BOI_FACTOR", 'n', KV_REP_FIELD(R, boiFactor), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Bgi Factor            ", "BGI_FACTOR", 'n', KV_REP_FIELD(R, bgiFactor), KV_COL_DOUBLE, 1, 1, 100, 0},
        {"Horz Permeability Rate", "HORZ_PERMEABILITY_RATE", 'n', KV_REP_FIELD(R, horzPermeabilityRate), KV_COL_DOUBLE,
         1, 1, 100, 0},
        {"Vert Permeability Rate", "VERT_PERMEABILITY_RATE", 'n', KV_REP_FIELD(R, vertPermeabilityRate), KV_COL_DOUBLE,
         1, 1, 100, 0},
        {"Avg Well Depth        ", "AVG_WELL_DEPTH", 'n', KV_REP_FIELD(R, avgWellDepth), KV_COL_DOUBLE, 1, 1, 100, 0},
    };
    return table;
}

const std::vector<TableColumn>& PlayTable()
{
    using R = KvRepPlayRecord;
    static const std::vector<TableColumn> table = {
        {"Play Name", "PLAY_NAME", 't', KV_REP_FIELD(R, playName), KV_COL_TEXT, 0, 0, 100, 1},
        {"Play Code", "PLAY_CODE", 'n', KV_REP_FIELD(R, playCode), KV_COL_INT, 1, 1, 100, 0},
        {"Region", "REGION", 't', KV_REP_FIELD(R, region), KV_COL_TEXT, 0, 0, 100, 2},
        {"Province", "PROVINCE", 't', KV_REP_FIELD(R, province), KV_COL_TEXT, 0, 0, 100, 3},
        {"System", "SYSTEM", 't', KV_REP_FIELD(R, system), KV_COL_TEXT, 0, 0, 100, 4},
        {"Series", "SERIES", 't', KV_REP_FIELD(R, series), KV_COL_TEXT, 0, 0, 100, 5},
        {"Geological Age", "GEOLOGICAL_AGE", 't', KV_REP_FIELD(R, geologicalAge), KV_COL_TEXT, 0, 0, 100, 6},
        {"Depositional Mode", "DEPOSITIONAL_MODE", 't', KV_REP_FIELD(R, depositionalMode), KV_COL_TEXT, 0, 0, 100, 7},
        {"Play Type", "PLAY_TYPE", 't', KV_REP_FIELD(R, playType), KV_COL_TEXT, 0, 0, 100, 8},
        {"Total Oil Prod (BBLS)", "TOTAL_OIL_PROD", 'n', KV_REP_FIELD(R, totalOilProd), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Total Gas Prod (MCF)", "TOTAL_GAS_PROD", 'n', KV_REP_FIELD(R, totalGasProd), KV_COL_DOUBLE0, 1, 1, 100, 0},
        {"Total Water Prod (BBLS)", "TOTAL_WATER_PROD", 'n', KV_REP_FIELD(R, totalWaterProd), KV_COL_DOUBLE0, 1, 1, 100,
         0},
        {"Average Daily Oil Prod (BBLS)", "AVG_DAILY_OIL_PROD", 'n', KV_REP_FIELD(R, avgDailyOilProd), KV_COL_DOUBLE0,
         1, 1, 100, 0},
        {"Average Daily Gas Prod (MCF)", "AVG_DAILY_GAS_PROD", 'n', KV_REP_FIELD(R, avgDailyGasProd), KV_COL_DOUBLE0, 1,
         1, 100, 0},
        {"Average Daily Water Prod (BBLS)", "AVG_DAILY_WATER_PROD", 'n', KV_REP_FIELD(R, avgDailyWaterProd),
         KV_COL_DOUBLE0, 1, 1, 100, 0},
    };
    return table;
}

const std::vector<TableColumn>& FieldProdTable()
{
    using R = KvRepFieldProdRecord;
    static const std::vector<TableColumn> table = {
        {"Field Name       ", "FIELD_NAME", 't', KV_REP_FIELD(R, fieldName), KV_COL_TEXT, 0, 0, 100, 1},
        {"Report Year      ", "REPORT_YEAR", 'n', KV_REP_FIELD(R, reportYear), KV_COL_INT, 1, 1, 100, 2},
        {"Orig Oil Reserves(BBLS)", "ORIG_OIL_RESERVES", 'n', KV_REP_FIELD(R, origOilReserves), KV_COL_DOUBLE0, 1, 1,
         100, 3},
        {"Orig Gas Reserves(MCF)", "ORIG_GAS_RESERVES", 'n', KV_REP_FIELD(R, origGasReserves), KV_COL_DOUBLE0, 1, 1,
         100, 4},
        {"Cum Oil Prod(BBLS)", "CUM_OIL_PROD", 'n', KV_REP_FIELD(R, cumOilProd), KV_COL_DOUBLE0, 1, 1, 100, 5},
        {"Cum Gas Prod(MCF)", "CUM_GAS_PROD", 'n', KV_REP_FIELD(R, cumGasProd), KV_COL_DOUBLE0, 1, 1, 100, 6},
        {"Rem Oil Reserves(BBLS)", "REM_OIL_RESERVES", 'n', KV_REP_FIELD(R, remOilReserves), KV_COL_DOUBLE0, 1, 1, 100,
         7},
        {"Rem Gas Reserves(MCF)", "REM_GAS_RESERVES", 'n', KV_REP_FIELD(R, remGasReserves), KV_COL_DOUBLE0, 1, 1, 100,
         8},
    };
    return table;
}

const CKvRepDbTable::Layout kFieldLayout
    = {FieldTable, "_FIELD_HDR ", "Getting Field Data[%d]", {100, 100, 800, 600}, kOutOfMemory};
const CKvRepDbTable::Layout kPoolLayout
    = {PoolTable, "_POOL_HDR ", "Getting Pool Data[%d]", {100, 100, 800, 600}, kOutOfMemory};
const CKvRepDbTable::Layout kSandLayout
    = {SandTable, "_SANDS_HDR ", "Getting Sand Data[%d]", {100, 100, 800, 600}, kOutOfMemory};
const CKvRepDbTable::Layout kReservoirLayout
    = {ReservoirTable, "_RES_HDR ", "Getting Reservoir Data[%d]", {100, 100, 800, 600}, kOutOfMemory};
const CKvRepDbTable::Layout kPlayLayout
    = {PlayTable, "_PLAY_HDR ", "Getting Play Data[%d]", {100, 100, 800, 600}, kOutOfMemory};
const CKvRepDbTable::Layout kFieldProdLayout
    = {FieldProdTable, "_FIELD_PROD ", "Getting Field Production Data[%d]", {140, 140, 940, 540}, kOutOfMemory};

} // namespace

double ComputeBoe(double oil, double gas)
{
    const bool noOil = kvrep::IsNoValue(oil), noGas = kvrep::IsNoValue(gas);
    if (noOil && noGas)
        return -1;
    return (noOil ? 0 : oil) + (noGas ? 0 : gas / 6);
}

CKvRepDbField::CKvRepDbField()
    : CKvRepDbTable(kFieldLayout, sizeof(KvRepFieldRecord))
{
}

void CKvRepDbField::FinishRecord(void* record, int)
{
    auto& r = *static_cast<KvRepFieldRecord*>(record);
    r.provedRecBoe = ComputeBoe(r.provedRecOil, r.provedRecGas);
    r.provedRemBoe = ComputeBoe(r.provedRemOil, r.provedRemGas);
    r.unprovedRecBoe = ComputeBoe(r.unprovedRecOil, r.unprovedRecGas);
    r.discoveredBoe = ComputeBoe(r.discoveredOil, r.discoveredGas);
    r.totalProdBoe = ComputeBoe(r.totalOilProd, r.totalGasProd);
    r.avgDailyProdBoe = ComputeBoe(r.avgDailyOilProd, r.avgDailyGasProd);
    r.inPlaceBoe = ComputeBoe(r.oilInPlace, r.gasInPlace);
    r.oilResRecBoe = ComputeBoe(r.oilResRecOil, r.oilResRecGas);
    r.gasResRecBoe = ComputeBoe(r.gasResRecOil, r.gasResRecGas);
    FillDataset(r.dataset);
}

CKvRepDbFpool::CKvRepDbFpool()
    : CKvRepDbTable(kPoolLayout, sizeof(KvRepPoolRecord))
{
}

CKvRepDbFsand::CKvRepDbFsand()
    : CKvRepDbTable(kSandLayout, sizeof(KvRepSandRecord))
{
}

CKvRepDbFres::CKvRepDbFres()
    : CKvRepDbTable(kReservoirLayout, sizeof(KvRepReservoirRecord))
{
}

CKvRepDbFplay::CKvRepDbFplay()
    : CKvRepDbTable(kPlayLayout, sizeof(KvRepPlayRecord))
{
}

CKvRepDbFprd::CKvRepDbFprd()
    : CKvRepDbTable(kFieldProdLayout, sizeof(KvRepFieldProdRecord))
{
}
