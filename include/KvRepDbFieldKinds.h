// The field family's report kinds, with their records (the byte layouts
// the report windows and the linking read; one field per column, in
// column order):
//   "field" CKvRepDbField  the fields of a dataset, with nine barrel-of-oil
//                          equivalents computed from their oil and gas
//   "fpool" CKvRepDbFpool  the pools
//   "fsand" CKvRepDbFsand  the sands
//   "fres"  CKvRepDbFres   the reservoirs
//   "fplay" CKvRepDbFplay  the plays
//   "fprd"  CKvRepDbFprd   the yearly reserves and production of fields
// Each reads one table of its dataset; the request's clause is the whole
// condition.
#pragma once

#include "KvRepDbTable.h"

#include <string>

// The runs of fields the field, pool and sand records share, each in the
// order of its columns (the column runs of KvRepDbFields.cpp).

// Reserves and production.
#define KV_REP_RESERVE_FIELDS                                \
    double provedRecOil;                                     \
    double provedRecGas;                                     \
    double provedRemOil;                                     \
    double provedRemGas;                                     \
    double unprovedRecOil;                                   \
    double unprovedRecGas;                                   \
    double discoveredOil;                                    \
    double discoveredGas;                                    \
    char firstProdDate[11];                                  \
    char lastProdDate[11];                                   \
    double totalOilProd;                                     \
    double totalGasProd;                                     \
    double totalWaterProd;                                   \
    double avgDailyOilProd;                                  \
    double avgDailyGasProd;                                  \
    double avgDailyWaterProd;

// Depth, net pay, area and volume, drive, porosity and saturation.
#define KV_REP_NET_PAY_FIELDS                                \
    double ssdepth;                                          \
    double totalAvgNetThk;                                   \
    double totalArea;                                        \
    double totalVolume;                                      \
    double oilAvgNetThk;                                     \
    double oilTotalArea;                                     \
    double oilTotalVolume;                                   \
    double gasAvgNetThk;                                     \
    double gasTotalArea;                                     \
    double gasTotalVolume;                                   \
    char dominantResDrive[21];                               \
    char dominantResType[26];                                \
    double avgPorosity;                                      \
    double waterSaturation;

// Temperature, pressure, fluid properties and formation volume factors.
#define KV_REP_PRESSURE_FIELDS                               \
    double initialTemperature;                               \
    double initialPreasure;                                  \
    double sandPresGradient;                                 \
    double sandTempGradient;                                 \
    double initialSolutionGor;                               \
    double yield;                                            \
    double proportionOil;                                    \
    double gasOilRatio;                                      \
    double gasSpecificGravity;                               \
    double oilApiGravity;                                    \
    double initOilFormVolFact;                               \
    double initGasFormVolFact;

// Recovery, in place and reservoir counts.
#define KV_REP_RECOVERY_FIELDS                               \
    double recOilAcreFeet;                                   \
    double recGasAcreFeet;                                   \
    double oilInPlace;                                       \
    double gasInPlace;                                       \
    double oilRecoveryFactor;                                \
    double oilResRecOil;                                     \
    double oilResRecGas;                                     \
    double prodGorOil;                                       \
    double gasRecoveryFactor;                                \
    double gasResRecOil;                                     \
    double gasResRecGas;                                     \
    double prodGorGas;                                       \
    double numNonassocGasRes;                                \
    double numUndersatOilRes;                                \
    double numSaturatedOilRes;                               \
    double numReservoirs;

struct KvRepFieldRecord
{
    char fieldName[31];
    int fieldCode;
    char status[16];
    char clasification[31];
    char hydrocarbonType[2];
    char fieldStructure[26];
    char discoveryDate[11];
    char lastResDiscDate[11];
    char discoveryWellId[21];
    char primaryTrapType[51];
    char secondaryTrapType[51];
    char provedStatus[2];
    double waterDepth;
    KV_REP_RESERVE_FIELDS
    KV_REP_NET_PAY_FIELDS
    KV_REP_PRESSURE_FIELDS
    KV_REP_RECOVERY_FIELDS
    double numSands;
    char fieldAlias[31];
    double provedRecBoe;
    double provedRemBoe;
    double unprovedRecBoe;
    double discoveredBoe;
    double totalProdBoe;
    double avgDailyProdBoe;
    double inPlaceBoe;
    double oilResRecBoe;
    double gasResRecBoe;
    char dataset[100];
};

struct KvRepPoolRecord
{
    char poolName[16];
    char playName[16];
    char fieldName[30];
    char discoveryDate[11];
    char lastResDiscDate[11];
    char discoveryWellId[21];
    char geologicalAge[21];
    char provedStatus[2];
    double waterDepth;
    KV_REP_RESERVE_FIELDS
    KV_REP_NET_PAY_FIELDS
    KV_REP_PRESSURE_FIELDS
    KV_REP_RECOVERY_FIELDS
    double numSands;
};

struct KvRepSandRecord
{
    char sandName[31];
    char playName[16];
    char poolName[16];
    char fieldName[31];
    char sand[11];
    char discoveryDate[11];
    char lastResDiscDate[11];
    char discoveryWellId[21];
    char geologicalAge[21];
    char hydrocarbonType[2];
    char provedStatus[2];
    double waterDepth;
    KV_REP_RESERVE_FIELDS
    KV_REP_NET_PAY_FIELDS
    double avgPermeability;
    KV_REP_PRESSURE_FIELDS
    KV_REP_RECOVERY_FIELDS
};

struct KvRepReservoirRecord
{
    char resName[21];
    int resCode;
    char playName[16];
    char fieldName[31];
    char sandName[31];
    int discoveryYear;
    double waterDepth;
    double resDepth;
    char geologicalAge[21];
    char hydrocarbonType[2];
    char trapType[26];
    char depositionalMode[21];
    char driveMech[21];
    double minPermeability;
    double maxPermeability;
    double minPorosity;
    double maxPorosity;
    double effectivePorosity;
    double gasOilContact;
    double waterOilContact;
    double gasWaterContact;
    double area;
    double gasOilContactArea;
    double oilAcreFeetVolumn;
    double gasAcreFeetVolumn;
    double grossOilPay;
    double netOilPay;
    double grossGasPay;
    double netGasPay;
    double waterSaturation;
    double gasSaturation;
    double oilSaturation;
    double oilRecoveryFactor;
    double gasRecoveryFactor;
    double expectedOilRecovery;
    double expectedGasRecovery;
    double oilProductionRatio;
    double gasProudctionRatio;
    double apiGravity;
    double gasSpecificGravity;
    double initialGor;
    double producingGor;
    char producingGorDate[11];
    double waterOilRatio;
    char waterOilRatioDate[11];
    double initialOilVis;
    double presentOilVis;
    double initialTemperature;
    double presentTemperature;
    double initialPressure;
    char initialPressureDate[11];
    double presentPressure;
    char presentPressureDate[11];
    double bubblePointPressure;
    double dewPointPressure;
    double resDatumDepth;
    double totalOilProd;
    double totalGasProd;
    double totalWaterProd;
    double avgDailyOilProd;
    double avgDailyGasProd;
    double avgDailyWaterProd;
    double origOilReserves;
    double origGasReserves;
    double remOilReserves;
    double remGasReserves;
    double boiFactor;
    double bgiFactor;
    double horzPermeabilityRate;
    double vertPermeabilityRate;
    double avgWellDepth;
};

struct KvRepPlayRecord
{
    char playName[16];
    int playCode;
    char region[16];
    char province[11];
    char system[13];
    char series[16];
    char geologicalAge[21];
    char depositionalMode[21];
    char playType[21];
    double totalOilProd;
    double totalGasProd;
    double totalWaterProd;
    double avgDailyOilProd;
    double avgDailyGasProd;
    double avgDailyWaterProd;
};

struct KvRepFieldProdRecord
{
    char fieldName[21];
    int reportYear;
    double origOilReserves;
    double origGasReserves;
    double cumOilProd;
    double cumGasProd;
    double remOilReserves;
    double remGasReserves;
};

// The barrels of oil equivalent of oil (BBLS) and gas (MCF), 6 MCF to the
// barrel; a value within 1e-7 of -1 is missing, both missing give -1.
double ComputeBoe(double oil, double gas);

// Each derives from CKvRepDb through CKvRepDbTable, which lays it out from
// its table.
class CKvRepDbField : public CKvRepDbTable
{
public:
    CKvRepDbField();

protected:
    // The nine equivalents and the dataset's name.
    void FinishRecord(void* record, int row) override;
};

class CKvRepDbFpool : public CKvRepDbTable
{
public:
    CKvRepDbFpool();
};

class CKvRepDbFsand : public CKvRepDbTable
{
public:
    CKvRepDbFsand();
};

class CKvRepDbFres : public CKvRepDbTable
{
public:
    CKvRepDbFres();
};

class CKvRepDbFplay : public CKvRepDbTable
{
public:
    CKvRepDbFplay();
};

class CKvRepDbFprd : public CKvRepDbTable
{
public:
    CKvRepDbFprd();
};
