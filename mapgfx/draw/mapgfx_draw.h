// The lease-map window's drawing model: one process-wide drawing record that
// loaders fill and hand to grpAddDrawRecord, 1026 numbered display lists of
// primitives, the pick-label table, the palette and its colour rules, the
// tessellated fill and centre point, the stroke font and the well symbols,
// and the drawing and print passes.  Everything runs on the window's thread.
#pragma once

#include "mapgfx_data.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// ---------------------------------------------------------------------------
// Sizes.
constexpr int kMapListCount = 1026;       // display lists 0 .. 1025
constexpr int kMapPickSlots = 160000;     // pick ids 1 .. 160000
constexpr int kMapPickLabelSize = 50;     // a label holds up to 49 characters
constexpr int kMapPointBuffer = 499;      // points of the line being collected
constexpr int kMapTextSize = 94;          // record text: up to 93 characters
constexpr int kMapLabelSize = 32;         // record label: up to 31 characters
constexpr int kMapSymbolNameSize = 18;    // record symbol name: up to 17
constexpr int kMapPaletteSize = 40;
constexpr int kMapSymbolCount = 200;      // well symbols 0 .. 199
constexpr int kMapGlyphCount = 178;       // stroke glyphs 0 .. 177 (GL lists 1 .. 178)
// The multi-post lease map's outlines, drawn over the lease-block layer
// (lists 110 and 111); their fills stay in list 51, under it.
constexpr int kPostOutlineList = 112;

// Primitive types.
enum GrpPrimitiveType : unsigned char {
    kPrimPolyline = 1,
    kPrimCircle = 2,
    kPrimArc = 3,
    kPrimPolygon = 4,
    kPrimText = 10,
    kPrimSymbol = 50,
};

// Geometry of each primitive type (owned by the primitive).
struct GrpPolyGeom
{
    unsigned char dashed; // polylines, and polygon outlines
    int count;
    float* points;        // count pairs (x, y)
};

struct GrpCircleGeom
{
    float x, y, radius;
};

struct GrpArcGeom
{
    float x, y, radius;
    float start, end; // radians
};

struct GrpTextGeom
{
    float x, y, height;
    float angle;      // degrees
    char* text;       // own heap copy
    char horizontal;  // 'c', 'r', else left
    char vertical;    // 'a', 'b', 'o', else baseline at the anchor
};

struct GrpSymbolGeom
{
    float x, y, scale;
    short number;
};

struct GrpPrimitive
{
    unsigned char type;
    unsigned char lineWidth;
    unsigned char fillMode; // 0 outline, 1 translucent, else opaque
    unsigned char marker;   // always 110
    unsigned char colour;
    int32_t pickId;
    int32_t dim;
    unsigned char background;
    GrpPrimitive* next;
    GrpPrimitive* prev;
    void* geometry; // one of the Grp*Geom records, by type
};

inline GrpPolyGeom* grpPolyOf(const GrpPrimitive* p) { return static_cast<GrpPolyGeom*>(p->geometry); }
inline GrpCircleGeom* grpCircleOf(const GrpPrimitive* p) { return static_cast<GrpCircleGeom*>(p->geometry); }
inline GrpArcGeom* grpArcOf(const GrpPrimitive* p) { return static_cast<GrpArcGeom*>(p->geometry); }
inline GrpTextGeom* grpTextOf(const GrpPrimitive* p) { return static_cast<GrpTextGeom*>(p->geometry); }
inline GrpSymbolGeom* grpSymbolOf(const GrpPrimitive* p) { return static_cast<GrpSymbolGeom*>(p->geometry); }

// One display list.
struct GrpDisplayList
{
    GrpPrimitive* head;
    GrpPrimitive* tail;
    int32_t on; // only 1 draws
};

// The store of lists 0 .. 1025.
GrpDisplayList* grpDisplayList(int n); // null outside 0 .. 1025
void grpSetListOn(int n, int on);
int grpListOn(int n);
// A count bumped by every change to what the lists draw (primitives added,
// removed or given new points, on flags, colours, palette, well symbols); a
// window whose picture was drawn at the same count and view shows it still.
unsigned long grpDisplayChanges();
// Counts a change made outside the store's functions (a primitive's fields
// set directly once it is in a list).
void grpNoteDisplayChange();

// ---------------------------------------------------------------------------
// The drawing record: set field by field, then grpAddDrawRecord.
//   codes: 1 arc, 2 circle (radius xscale*size), 4 circle (symbol scale),
//   7 polygon start, 8 polygon point, 10 triangle (points 1,2,3), 12 line of
//   two points, 13/16 polyline start, 14 polyline point, 22 text, 50 symbol;
//   any other code only ends the line or polygon being collected.
struct GrpTemplateTransform
{
    float xoffset, yoffset, xscale, yscale;
    float angle; // radians
};

struct GrpDrawRecord
{
    unsigned char code;
    short kind;
    unsigned char lineWidth;
    unsigned char dashed;
    short colour;
    unsigned char fillMode;
    int32_t dim;
    unsigned char background;
    int32_t pickId;
    int32_t list;
    float x1, x2, x3, x4;
    float y1, y2, y3, y4;
    float size;
    float a1, a2;                   // arc angles, degrees
    float textHeight, textAngle;    // text angle in degrees
    char horizontal, vertical;      // alignments
    short symbolNumber;
    float symbolScale;
    char symbolName[kMapSymbolNameSize];
    char label[kMapLabelSize];
    short textLength;
    char text[kMapTextSize];
    GrpTemplateTransform transform;
    // The line or polygon being collected.
    float points[kMapPointBuffer][2];
    int polylinePoints;
    int polygonPoints;
    // Attributes the primitives are built from, taken by each record: pick
    // id, list and fill from the record that starts a line or polygon, the
    // pen from every record, so collected points end with the attributes of
    // the records that collected them, not of the record that ends them.
    int32_t linePickId;
    int32_t lineList;
    unsigned char lineFillMode;
    short lineColour;
    int32_t lineDim;
    unsigned char lineBackground;
    unsigned char linePenWidth;
    unsigned char lineDashed;
};

GrpDrawRecord& grpDrawRecord();
// Resets the record: no points collected, unit transform, pen defaults
// (width 1, colour 7, background flag 1, fill 0, pick id 0, list 0).
void grpResetDrawRecord();
// Copies `text` into the record's text field, cut to 93 characters.
void grpSetRecordText(const char* text);
// Copies into the label / symbol name fields, cut to their sizes.
void grpSetRecordLabel(const char* text);
void grpSetRecordSymbolName(const char* text);

// Adds what the record describes to its target list; 1, or 0 when no
// memory was left (after a message; the store keeps what it had).
int grpAddDrawRecord();
// Appends one primitive of the type from the current attributes to the
// target list; its geometry follows from the type; null without memory
// (after a message).
GrpPrimitive* grpAddPrimitive(int type);

// Where the display lists take their memory: calloc's signature and
// contract.  Tests put in one that fails; null puts calloc back.
using GrpListAllocator = void* (*)(std::size_t count, std::size_t size);
void grpSetListAllocator(GrpListAllocator allocator);
// A primitive made outside the store (symbol chains, temporary fills);
// the geometry block is allocated zeroed for the type. Null without memory.
GrpPrimitive* grpNewPrimitive(int type);
void grpFreePrimitive(GrpPrimitive* p);
// Sets the points of a polyline or polygon primitive (copied); 0 without
// memory.
int grpSetPrimitivePoints(GrpPrimitive* p, const float* xy, int count);

void grpClearDisplayList(int n);
void grpClearAllDisplayLists();
void grpRemoveByLabel(int n, const char* text);
void grpRemoveByKey(int n, long key);
void grpSetListColour(int n, int colour);
void grpRecolourByKey(int n, long key, int colour);
// The primitives of list n drawn for the pick id (the id's item).
void grpRecolourByPickId(int n, int pickId, int colour);

// The directional-flag clean-up grpRemoveByKey runs for list 231 (the well
// loader installs it; none by default).
void grpSetDirectionalClearHook(void (*hook)(long key));

// ---------------------------------------------------------------------------
// Pick labels: slot k for pick id k (1 .. 160000).  A slot holds a label of
// up to 49 characters and, behind its end mark, an optional decimal key.
void grpSetPickLabel(int id, const char* text);               // key cleared
void grpSetPickLabelKey(int id, const char* text, long key);  // text and key
const char* grpGetPickLabel(int id);                          // "" when empty or outside
// The key behind the label: 1 and *key, or 0 when the slot has none.
int grpGetPickKey(int id, long* key);
void grpClearPickLabel(int id);
void grpClearPickLabels(int first, int last);
// The raw 50-byte slot (null outside 1 .. 160000).
char* grpPickSlot(int id);

// Pick-id ranges of the layers.  grpPickId(range, k) is the range's first
// id + k, or 0 once that passes the range end (logged once per range until
// grpResetPickRange / grpResetPickRanges).
enum GrpPickRange {
    kPickWell,          // 1 .. 29999
    kPickDirectional,   // 30000 .. 59999
    kPickPipeline,      // 60000 .. 64999
    kPick2DLine,        // 65000 .. 69999
    kPick3DSurvey,      // 70000 .. 74999
    kPickPlatform,      // 75000 .. 79999
    kPickFieldOutline,  // 80000 .. 84999
    kPickSandOutline,   // 85000 .. 89999
    kPickResOutline,    // 90000 .. 109999
    kPickFieldBoundary, // 110000 .. 114999
    kPickLeaseBlock,    // 115000 .. 119999
    kPickLease,         // 120000 .. 160000
    kPickRangeCount
};
int grpPickRangeFirst(int range);
int grpPickRangeLast(int range);
int grpPickId(int range, long k);
// The range an id falls in (-1 for 0 or above 160000), and the kind text
// and report kind of the pick menu ("Well" 2, ..., "Lease" 3).
int grpPickRangeOf(int id);
const char* grpPickKindText(int id, int* reportKind);
void grpResetPickRange(int range);
void grpResetPickRanges();

// ---------------------------------------------------------------------------
// Palette and colours.
struct GrpRgb
{
    double r, g, b;
};
void grpInitPalette();                 // the 40 fixed entries
const GrpRgb& grpPaletteEntry(int index); // index taken modulo 40; negative -> 0
// The background index and brightness factor of the settings.
int grpBackgroundIndex();
float grpBackgroundBrightness();
// The palette index a primitive draws with on screen (background rules).
int grpResolveColour(const GrpPrimitive* p);
int grpResolveColourIndex(int colour, int backgroundFlag, int backgroundIndex);

// ---------------------------------------------------------------------------
// Fill and centre point (map world units).
struct GrpTessPoint
{
    double x, y;
    int32_t unused1, unused2;
};
// Fills count - 1 vertices (the last repeats the first); mode 1 XOR, mode 0
// alpha blending in the current colour.  1, or 0 without a tessellator.
int DrawTessPolygon(const GrpTessPoint* points, int count, int mode);
struct GrpPointF
{
    float x, y;
};
GrpPointF grpPolygonCenter(const double* x, const double* y, int n);
GrpPointF grpLabelPoint(const double* x, const double* y, int n);
double grpExtentRange(const double* values, int n);
bool grpNearEarlierPoint(const double* x, const double* y, int k);

// ---------------------------------------------------------------------------
// Stroke font and well symbols.
void grpBuildFont();                      // GL lists 1 .. 178, current context
void grpDrawString(const GrpTextGeom* text);
// The strokes of a glyph as line segments (x1, y1, x2, y2 in glyph units),
// or null for a character the font leaves empty (not drawn, no advance).
const std::vector<float>* grpGlyphSegments(int code);
// The horizontal and vertical alignment offsets of a string of n characters.
void grpTextOffsets(char horizontal, char vertical, int n, float* dx, float* dy);
// Reads "<template folder>/welsym.tab"; the template folder is the home
// folder's "template" unless set.
void grpSetTemplateFolder(const char* folder);
const char* grpTemplateFolder();
void grpReadWellSymbols();
// Reads a symbol file from a path; the number of symbols read, -1 when it
// did not open (no message).
int grpReadWellSymbolFile(const char* path);
void grpFreeWellSymbols();
int grpSymbolFileRead();
GrpPrimitive* grpWellSymbol(int number); // head of the chain, or null

// ---------------------------------------------------------------------------
// Passes.  grpDrawMap draws into the current GL context under the caller's
// projection; grpDrawPrimitive draws one primitive (picking uses it too).
void grpDrawMap();
void grpDrawPrimitive(const GrpPrimitive* p);
// The print request: scale factor, zoom level and the view extent.
struct GrpPrintView
{
    double scale;
    int zoomLevel;
    double xmin, ymin, xmax, ymax;
};
void grpSetPrintView(const GrpPrintView& view);
void grpPrintMap();
// The print colour of a primitive of list n (white as black, template
// yellow as blue, legend non-texts white); *solid 0 for dim primitives.
GrpRgb grpPrintColour(int list, const GrpPrimitive* p, int* solid);

// ---------------------------------------------------------------------------
// Drawing and pick-list routines.
void grpPostText(float x, float y, float size, const char* text);
void grpPostMultiLineText(const char* text, float x, float y, float size);
// Point lists are PolyLine_t chains (x, y in map units).
void grpDrawPointList(const PolyLine_t* list);
void grpDrawLabelledPointList(const PolyLine_t* list, const char* label, float labelSize);
GrpPointF grpDataToWorld(float x, float y, const GrpTemplateTransform& t);
GrpPointF grpWorldToData(float x, float y, const GrpTemplateTransform& t);
// The same with the cosine and sine of the transform's angle given.
GrpPointF grpWorldToData(float x, float y, const GrpTemplateTransform& t, double cosine, double sine);
void grpSetMapExtent(double latMin, double lonMin, double latMax, double lonMax);
void grpGetMapExtent(double* latMin, double* lonMin, double* latMax, double* lonMax);

// Picked blocks of the selection (the window fills them).
constexpr int kMapPickedMax = 500;
struct GrpPickedBlocks
{
    int count;
    char areaCode[kMapPickedMax][21];
    char block[kMapPickedMax][10];
    char blockNumber[kMapPickedMax][10];
    char extension[kMapPickedMax][5];
};
GrpPickedBlocks& grpPickedBlocks();
// The picked blocks the data map was last loaded for (the load resets the
// picked list; the map's lease list report lists the leases of these).
GrpPickedBlocks& grpMapBlocks();
// By map stage (0 overview, 1 area map): 0 when the last pick repeated an
// earlier one and was dropped, else 1.
int grpDropRepeatedPick(int mapStage);
void grpSplitBlocks();

// ---------------------------------------------------------------------------
// Map data of the blocks and leases (data/).
LeaseBlockList* grpBlockList();
void grpLoadLeaseBlocks(int excludeFlag);
void grpMarkNblBlock(LeaseBlockRecord* block);
// Frees everything loaded for the map and clears the loaded flags; layers
// register what they free (called in registration order).
void grpRegisterMapDataFree(void (*freeFunction)());
void grpFreeMapData();
void grpLoadAndPostLeases();
void grpPostLeases();
void grpPostLease(LeaseRecord* lease);
void grpDrawLease(LeaseRecord* lease);
void grpPostLessees(LeaseRecord* lease);
int grpPostMultiAssignment(LeaseRecord* lease);
void grpPostNblBlocks();
void grpUnpostLease(LeaseRecord* lease);
void grpClearLeaseLists();
void grpApplyLeaseLabelSettings();
void grpApplyLeaseLabelSettingsNoLessee();
void grpPostBlockLeases(LeaseBlockRecord* block);
// Posts the posted leases and the "NBL" marks again and applies the label
// switches (after the settings changed).
void grpRepostLeaseLabels();
// Forget the error latches of the block and lease posting; for tests.
void grpResetBlockLoadState();
void grpResetLeasePostState();
void grpPostOneBlockLease(LeaseBlockRecord* block, int n);
struct GrpLeaseLabelFit
{
    float size, lineHeight;
};
GrpLeaseLabelFit grpFitLeaseLabel(int columns, int rows, double width, double height);

// Hooks the window sets: the status dialog text, and the historical-lease
// bar (fill after a load; show or hide its controls).  None by default.
void grpSetStatusHook(void (*setStatus)(const char* text));
void grpSetHistoryBarHooks(void (*fill)(), void (*show)(int visible));

// ---------------------------------------------------------------------------
// Layers (layers/): water depth and 2-D shot-point lines.
void grpPostWaterDepthContours();
void grpLoadWaterDepthGrid();
void grpFreeWaterDepthGrid();
int grpWaterDepthTableExists(const char* gridName);
int grpLoad2DLines(double minLat, double maxLat, double minLon, double maxLon, int zone);
void grpRedraw2DLines();
void grpFree2DLines();
int grp2DLinesLoaded();
