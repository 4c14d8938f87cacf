// CKvDbDepthContour: the water-depth item (layer 10), one bathymetry grid
// of nx columns (longitude steps) by ny rows (latitude steps), row-major,
// positive depths downwards in metres.  A build traces the contour levels
// of the layer's depth ranges through the grid, smooths the lines, shifts
// them from NAD83 to NAD27 when the grid is NAD83, and draws them with
// their depth labels; the 3-D variant adds a water bottom of triangles
// coloured by depth.  The shapefile converter traces without drawing and
// reads the lines through GetPolyLineMapSize and GetWDLines.
//
// The grid arrays are handed over by the setters (allocated with malloc by
// the caller) and freed by the item.
//
// Record: "WaterDepth", nx, ny, maximum and minimum depth, number of
// points, the NAD83 flag, the converted flag (depths held in feet), the
// depths, latitudes and longitudes, then the vertex record; the indicator
// is not written (a woken grid is valid everywhere).
//
// Sources: KvDbDepthContour.cpp (data, record), KvDbDepthTrace.cpp
// (levels, tracing, smoothing), KvDbDepthDraw.cpp (lines, labels, bottom).
#pragma once

#include "KvDbLineDataItem.h"

#include <map>
#include <string>
#include <vector>

// One point of a traced contour line: x longitude, y latitude.
struct PolyLinePoint_t
{
    double x;
    double y;
    unsigned char penDown; // 0: the point starts a new line (set by callers)
    PolyLinePoint_t* next;
};
// The lease-map window's name for a point of a line.
using PolyVertex_t = PolyLinePoint_t;

// One traced contour line.
struct PolyLine_t
{
    PolyLinePoint_t* head;
    PolyLinePoint_t* tail;
    int count;
    unsigned char closed; // 1 when the line returned to its start
};

PolyLine_t* PolyLineNew();
void PolyLineAddPoint(PolyLine_t* line, double x, double y, int atHead);
void PolyLineFree(PolyLine_t* line);
// Each pass moves every inner point to the mean of itself and its two
// neighbours; a closed line smooths across its start too.
void PolyLineSmooth(PolyLine_t* line, int passes);

// The tracer's work record: the grid, the level, and the cell being
// evaluated.
struct WaterDepths
{
    const double* depths = nullptr;
    const double* lats = nullptr;
    const double* lons = nullptr;
    int npts = 0;
    int nx = 0;
    int ny = 0;
    double dataMin = 0.0;
    double dataMax = 0.0;
    double level = 0.0;
    int range = 0;              // current range index
    int i = 0, j = 0;           // the cell
    int corner[4] = {};         // grid indexes of P0..P3
    double z[4] = {};           // their depths
    double crossX[4] = {};      // crossing point of each edge
    double crossY[4] = {};
    int flag[4] = {};           // 1: the level crosses the edge unvisited
    int entry = 0;              // edge the trace came in by
    int count = 0;              // open edges, the entry edge included
    bool failed = false;        // a crossing divided by 0
};

class CKvDbDepthContour : public CKvDbLineDataItem
{
public:
    // The most contour levels a build traces.
    static constexpr int MAX_LEVELS = 2000;

    CKvDbDepthContour();
    CKvDbDepthContour(const CKvDbDepthContour&) = delete;
    // The item id only.
    CKvDbDepthContour& operator=(const CKvDbDepthContour& other);
    ~CKvDbDepthContour() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // "WaterDepth".
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void WaterDepthsFree();
    void SetNumberOfPts(int n) { m_nNumberOfPts = n; }
    int GetNumberOfPts() const { return m_nNumberOfPts; }
    void SetXDim(int nx) { m_nXDim = nx; }
    int GetXDim() const { return m_nXDim; }
    void SetYDim(int ny) { m_nYDim = ny; }
    int GetYDim() const { return m_nYDim; }
    // The item takes the malloc'd arrays (nx x ny entries) over.
    void SetDepths(double* depths) { m_pDepths = depths; }
    double* GetDepths() const { return m_pDepths; }
    void SetLats(double* lats) { m_pLats = lats; }
    double* GetLats() const { return m_pLats; }
    void SetLons(double* lons) { m_pLons = lons; }
    double* GetLons() const { return m_pLons; }
    void SetIndicator(char* indicator) { m_pIndicator = indicator; }
    char* GetIndicator() const { return m_pIndicator; }
    void SetMinDepth(double depth) { m_dMinDepth = depth; }
    double GetMinDepth() const { return m_dMinDepth; }
    void SetMaxDepth(double depth) { m_dMaxDepth = depth; }
    double GetMaxDepth() const { return m_dMaxDepth; }
    void SetNad83Flag(bool nad83) { m_bNad83 = nad83; }
    bool GetNad83Flag() const { return m_bNad83; }
    bool GetFeetFlag() const { return m_bFeet; }
    bool GetConvertedFlag() const { return m_bConverted; }

    // --- tracing (KvDbDepthTrace.cpp) ---
    // Traces every level of the layer's depth ranges into the polyline map.
    void WaterDepthsMarkGrids();
    // The contour levels of the ranges over the data's depths; false (after
    // the message) when an interval is not a positive whole number.
    bool MakeLevels(const std::vector<double>& mins, const std::vector<double>& maxs,
                    const std::vector<double>& intervals, double dataMin, double dataMax, std::vector<double>& levels);
    PolyLine_t* FollowContour(WaterDepths* wd, char* horizontalMarks, char* verticalMarks, double level,
                              int startType, int i, int j);
    void _procEdge(WaterDepths* wd, char* horizontalMarks, char* verticalMarks, double level);
    void SaveWDLines(PolyLine_t* line, std::string label);
    int GetPolyLineMapSize() const { return static_cast<int>(m_mapPolyLines.size()); }
    // The n-th line (from 1) in label order: X latitude, Y longitude.
    void GetWDLines(int n, std::string& label, std::vector<CKvDispPoint>& points);
    // The record of the last trace.
    const WaterDepths& GetWork() const { return m_work; }

protected:
    // --- drawing (KvDbDepthDraw.cpp) ---
    void DrawLineAnnotate(PolyLine_t* line, std::string& label);
    void DrawLine(PolyLine_t* line, const std::string& label);
    bool AnnotateText(const std::string& label, CKvDispPoint at, CKvDispPoint toward);
    void BuildWaterBottom();

private:
    // The crossing point of edge e of the current cell; false for an edge
    // of two equal depths.
    bool CrossingPoint(WaterDepths* wd, int edge, double level);
    void SetCell(WaterDepths* wd, int i, int j);
    // One point in NAD27 when the grid is NAD83.
    void OutputPoint(double lon, double lat, double& x, double& y) const;
    // Brings the grid depths into the map's unit once.
    void ConvertDepthUnits(bool feet);
    // Error box and log line; the build stops for the line or level.
    static void ReportError(const std::string& text);
    void ClearPolyLines();

    int m_nNumberOfPts = 0;
    int m_nXDim = 0;
    int m_nYDim = 0;
    double* m_pDepths = nullptr;
    double* m_pLats = nullptr;
    double* m_pLons = nullptr;
    char* m_pIndicator = nullptr;
    double m_dMinDepth = 0.0;
    double m_dMaxDepth = 0.0;
    bool m_bNad83 = false;
    bool m_bFeet = false;
    bool m_bConverted = false;
    std::multimap<std::string, PolyLine_t*> m_mapPolyLines;
    std::vector<CKvDispPoint> m_vecDrawPoints;
    std::vector<CKvDispPoint> m_vecLinePoints;
    // The tracer's record, one per item (not shared by the process).
    WaterDepths m_work;
};

// The water-depth item of a 3-D project: the contours, then the bottom.
class CKvDb3DDepthContour : public CKvDbDepthContour
{
public:
    CKvDb3DDepthContour() = default;
    ~CKvDb3DDepthContour() override;
    void V_AddToMap(CKvDataPara* para) override;
};
