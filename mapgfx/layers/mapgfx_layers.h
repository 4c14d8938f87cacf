// The lease-map window's layer loaders: pipelines, wells and directional
// surveys, well status and symbol map, concessions, culture lines, and the
// plain functions that drive the map-layer query objects.
#pragma once

#include "mapgfx_data.h"

#include <cstring>
#include <string>

// Removes leading and trailing blanks in place.
void grpTrimText(char* text);
// Copies `text` into a fixed field, cut to fit, then trims it.
template <std::size_t N>
void grpPutField(char (&field)[N], const char* text)
{
    grpCopyField(field, text);
    grpTrimText(field);
}

// ---------------------------------------------------------------------------
// Pipelines.
struct PipelineVertex
{
    double lat, lon;
    unsigned char inside;
    PipelineVertex* next;
};

struct PipelineRecord
{
    char segnum[11];
    char pipeLength[11];
    char operatorName[26];
    char pipeSize[7];
    char status[5];
    char prodCode[5];
    char origAreaName[34];
    char origBlock[20];
    char origExt[4];
    char destAreaName[34];
    char destBlock[20];
    char destExt[4];
    PipelineRecord* next;
    PipelineVertex* vertices;
};

struct PipelineList
{
    PipelineRecord* head;
    PipelineRecord* tail;
    int count;
    unsigned char loaded;
};

PipelineList* grpPipelineList();
int grpLoadPipelines();
void grpDrawPipelines();
void grpDrawPipeline(PipelineRecord* record, PipelineVertex* first);
PipelineRecord* grpNewPipeline();
void grpFreePipelines();
void grpFreeVertices(PipelineVertex* first);
// 1 oil, 2 gas, 3 gas and oil, 4 other.
int grpProductClass(const char* prodCode);

// A label position of a pipeline: vertex index s .. e of an inside run and
// the point (lat, lon) where its labels go.
struct PipelineLabelPoint
{
    int start, end;
    double lat, lon;
};
// Marks the vertices inside the map bounds (strictly) and returns the
// label points of the inside runs, at most `max`; their number.
int grpPipelineLabelPoints(PipelineVertex* first, const MapBounds& bounds, PipelineLabelPoint* out, int max);

// True the first time a loader's error of `phase` is reported while the
// module is loaded; grpResetLayerErrors forgets them (a new load; tests).
bool grpFirstLayerError(const char* phase);
void grpResetLayerErrors();

// Shows an embedded-SQL error of a loader: the access check of `table`
// (and `secondTable`) on ORA-00942, else the Oracle message and `sql`; then
// `warning`.
void grpReportLoaderError(const std::string& table, const std::string& sql, const char* warning,
                          const std::string& secondTable = {});

// The dataset text of a settings layer when it can name tables
// ("owner.dataset", plain names); empty otherwise.
std::string grpLayerDataset(int code, int index);

// ---------------------------------------------------------------------------
// The layer objects of the window (map-layer queries).
void grpLoadFieldOutlines(const double bounds[4], int zone);
void grpLoadFieldBoundaries(const double bounds[4], int zone);
void grpLoadSandOutlines(const double bounds[4], int zone);
void grpLoadReservoirOutlines(const double bounds[4], int zone);
void grpLoad3DSurveyOutlines(const double bounds[4], int zone);
void grpLoadPlatformOutlines(const double bounds[4], int zone);
void grpShowPipelines();
void grpLoadConcessionOutlines(const double bounds[4], int zone);
void grpReleaseDetailLayers();

// ---------------------------------------------------------------------------
// Well status, the well-type symbol map and the built-in area tables.
constexpr int kSymbolMapEntries = 100;
constexpr int kSymbolMapCodeSize = 8; // up to 7 characters

struct SymbolMapEntry
{
    char code[kSymbolMapCodeSize];
    int symbol;
};

// 0 for a plugged-and-abandoned type (exact), else 1.
int grpIsActiveWellStatus(const char* wellType);
// Reads "<template folder>symmap.tab" (a message when it is missing).
void grpReadSymbolMap();
// Reads a symbol map file: entries read, -1 when it did not open.
int grpReadSymbolMapFile(const char* path);
// Empties the table and the default symbol.
void grpClearSymbolMap();
int grpSymbolMapCount();
const SymbolMapEntry* grpSymbolMapEntry(int index);
int grpDefaultWellSymbol();
int grpWellSymbolForType(const char* wellType);
// The name of a 5-digit area code, or "N/A" after a warning.
const char* grpAreaNameForCode(const char* code);
// Appends the areas that belong with a picked area to the picked areas.
void grpAddRelatedAreaCodes(const char* code);

// ---------------------------------------------------------------------------
// Wells and directional surveys.
constexpr int kWellDatasetSlots = 20;

struct WellRecord
{
    char wellId[21];
    char leaseNumber[11];
    char operatorName[61];
    char wellNumber[11];
    char wellType[9];
    char areaName[35];
    int surfBlock;
    char surfBext[4];
    double surfLong, surfLat, bottLong, bottLat;
    unsigned char hasDirectional;
    float dirBottomX, dirBottomY;
    int mdepth;
    int tvd;
    int datasetIndex;
    int symbol;
    int isActive;
    WellRecord* next;
};

struct WellList
{
    WellRecord* head;
    WellRecord* tail;
    int count;
    unsigned char reloadAll;
};

WellList* grpWellList();
void grpLoadWells(int datasetIndex);
void grpLoadAllWells();
WellRecord* grpNewWell(WellList* list);
void grpFreeWells(WellList* list);
WellRecord* grpFindWell(WellList* list, const char* wellId);
void grpSortWells(WellList* list);
void grpLoadDirectionals();
int grpLoadWellDirectional(WellRecord* well);
void grpPostWells(WellList* list);
void grpRemoveDatasetWells(WellList* list, int datasetIndex);
void grpClearWellDirectionalFlag(const char* wellId);
int grpWellDatasetCount();
const char* grpWellDatasetName(int index);
int grpWellDatasetColour(int index);
int grpDirectionalDatasetCount();
const char* grpDirectionalDatasetName(int index);
int grpDirectionalDatasetColour(int index);
void grpRefreshWellDatasets();
void grpRefreshDirectionalDatasets();
int grpUpdateDirectionals(int force);
void grpRedrawWells();
void grpRecolourWellDataset(int datasetIndex);
void grpDrawSurfaceBox(float x, float y, float size);
void grpDrawWellSymbol(const WellRecord* well, float x, float y, float size);
void grpPostWellMarker(int kind, const WellRecord* well, float x, float y, int pickId, int datasetIndex,
                       int activeFlag);
void grpBeginWellMarkers(int kind);
void grpEndWellMarkers(int kind);
// Whether the wells were loaded since the last release.
bool grpWellsLoaded();
void grpSetWellsLoaded(bool loaded);

// ---------------------------------------------------------------------------
// Culture lines: kind 1 shoreline, 2 fairways, 3 three-mile line, 4 8(g) line.
void grpLoadCultureLines(int kind);
