// CKvShpConverter: the shapefile export of a map.  Every exportable layer
// is written as export sets, each a shapefile (.shp, .shx) and a dBase
// table (.dbf) holding one export kind of one layer, post and user set
// ("Leases", "LeasesText", "wellSurface" ...), with longitude as shape X and
// latitude as shape Y.  A set is written under a temporary name beside its
// final name and renamed into place when its user set is closed; a set
// that received nothing is removed again, as is every set of a user set
// whose files could not be written, which then fails the export.
//
// The well layer also writes its paths, one straight-line and one
// directional set per user set of a post; the tick-mark layer writes the
// frame line and twelve tick-mark files.  V_ExportProjectFiles writes the
// map's projection file; every kept set gets the geographic projection
// file of the map's datum.
//
// Every name of a set is bare (stem, export moniker, extension); the files
// lie in the export folder (CKvConverter::ExportPath).  Numbers in the
// tables are written with "." whatever the locale; the tables declare code
// page 1252.
//
// Sources (KvLayers/shapefile): KvShpConverter.cpp (levels, opening and
// closing of sets), KvShpKinds.cpp (kinds and columns), KvShpWrite.cpp
// (records, shapes, parts, empty user sets, final-border bounds),
// KvShpClip.cpp, KvShpTicks.cpp, KvShpLeases.cpp, KvShpWells.cpp,
// KvShpWellPaths.cpp, KvShpFields.cpp, KvShpSeismic.cpp, KvShpCulture.cpp,
// KvShpDevelopment.cpp, KvShpFacilities.cpp (lease blocks, platforms,
// pipelines, offshore lines, concessions, water depth, final border),
// KvShpProjection.cpp; the shared helpers of the exporters in
// KvExportCommon.h (operator names, label points, well texts).
#pragma once

#include "KvConverter.h"
#include "KvDispPoint.h"

#include <shapefil.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

class CKvDbWellItem;
class CKvSettings;
class CKvDispMapClipper;

// The code of an export kind (1 Leases, 5 wellSurface, 21 to 32 the tick
// files ...); 0 for kinds without one.
using ShapeFileLayer = int;
// A tick-mark file, 1 to 12 (CKvDbTickItem::TickMarkType).
using TickMarkType = int;

namespace kvshp
{
struct WriteStatus;
}

// One export set: a shapefile and its dBase table.
struct CKvShpFileSet
{
    ShapeFileLayer m_eFileLayer = 0;   // code of the kind; 0 when unused
    SHPHandle m_hShp = nullptr;        // open shapefile; null when not created
    DBFHandle m_hDbf = nullptr;        // open table; null when not created
    int m_nShapeType = 0;              // 5, 11, 13 or 15
    std::string m_strDbfName;          // bare name of the .dbf
    std::string m_strShpName;          // bare name of the .shp
    std::string m_strShxName;          // bare name of the .shx
    int m_nRecord = 0;                 // records written since the set was opened
    std::shared_ptr<kvshp::WriteStatus> m_pStatus; // temporary files and write errors
};

// One open tick-mark file: a set of its own, with its stem.
struct CKvShpTickFile : CKvShpFileSet
{
    std::string m_strName;              // file stem
    bool m_bXY = false;                 // grid X/Y labels (types 1, 3, 5, 7, 9)
};

class CKvShpConverter : public CKvConverter
{
public:
    // A value of a record: text, whole number or real number, by column.
    using Value = std::variant<std::string, int, double>;
    using Record = std::vector<Value>;

    static constexpr int kSetCount = 19;
    // Points of a part before a new part is begun.
    static constexpr int kMaxPartPoints = 5000;

    CKvShpConverter();
    // Not copied: a converter owns open files (its base too).
    CKvShpConverter(const CKvShpConverter&) = delete;
    CKvShpConverter& operator=(const CKvShpConverter&) = delete;
    // Frees the members; closes no file (CloseShp does).
    ~CKvShpConverter() override;

    // Writes the map's projection file, the export name and ".prj"; false
    // (logged) when the file cannot be written.  A zone without a known
    // projection writes none (logged).
    bool V_ExportProjectFiles() override;
    // The map's projected system as a projection file holds it; false,
    // nothing set, for a zone without a known projection.
    static bool S_MapProjection(CKvMapBounds* bounds, std::string& wkt);
    // An empty user set adds nothing.
    bool CreateEmptyShpFile(E_Layer layer) override;

    bool ConvertLCItem(CKvDataItem* item) override;
    bool ConvertSAItem(CKvDataItem* item) override;
    bool ConvertTSItem(CKvDataItem* item) override;
    bool ConvertPlanItem(CKvDataItem* item) override;
    bool ConvertAPDItem(CKvDataItem* item) override;
    bool ConvertWEItem(CKvDataItem* item) override;
    bool ConvertLEItem(CKvDataItem* item) override;
    bool ConvertARItem(CKvDataItem* item) override;
    bool ConvertSLItem(CKvDataItem* item) override;
    bool ConvertCNItem(CKvDataItem* item) override;
    bool ConvertHDItem(CKvDataItem* item) override;
    bool Convert3MItem(CKvDataItem* item) override;
    bool Convert8GItem(CKvDataItem* item) override;
    bool ConvertFBdrItem(CKvDataItem* item) override;
    bool ConvertLTItem(CKvDataItem* item) override;
    bool ConvertPFItem(CKvDataItem* item) override;
    bool ConvertPPItem(CKvDataItem* item) override;
    bool ConvertLBItem(CKvDataItem* item) override;
    bool ConvertFBItem(CKvDataItem* item) override;
    bool ConvertFFItem(CKvDataItem* item) override;
    bool ConvertFSItem(CKvDataItem* item) override;
    bool ConvertFRItem(CKvDataItem* item) override;
    bool Convert2DItem(CKvDataItem* item) override;
    bool Convert3DItem(CKvDataItem* item) override;
    bool ConvertSTItem(CKvDataItem* item) override;
    bool ConvertCLItem(CKvDataItem* item) override;
    bool ConvertPAItem(CKvDataItem* item) override;
    bool ConvertProsItem(CKvDataItem* item) override;
    bool ConvertUnitItem(CKvDataItem* item) override;
    bool ConvertTickItem(CKvDataItem* item) override;

    // Kind 2 stores the post (and opens the wells' path sets), kind 3 the
    // user set, kind 1 opens the sets of the user set.  Closing kind 3
    // closes them, kind 2 the path sets; false when files could not be
    // written.
    bool V_Close(int kind, int a, int b) override;
    bool V_Open(int kind, int count, int number) override;

    // Eleven projection strings of a zone from "Template\constants.dat" of
    // the home folder; "Not Found" and "0.0" when the file or the zone is
    // missing (false then).
    bool GetProjInfoFromConstantsDat(int zone, std::string& name, std::string& spheroid, std::string& p01,
                                     std::string& p02, std::string& p03, std::string& p04, std::string& p05,
                                     std::string& p06, std::string& p07, std::string& p08, std::string& p09,
                                     bool feet, bool degrees);
    static std::string SecondToDegree(const std::string& value);
    static std::string MeterToFeet(const std::string& value);
    static std::string RadianToDegree(const std::string& value, bool toDegrees);

protected:
    // Opens the sets of the current layer for the current post and user set.
    virtual bool OpenShp();
    // Closes them, keeps those that received records and removes the
    // others; false when a kept set could not be written.
    virtual bool CloseShp();
    // The path sets of a post of the wells layer; closing keeps those that
    // received paths (m_vecKeptPathSets).
    bool OpenShpDirection();
    virtual bool CloseShpDirection();

    // --- sets ----------------------------------------------------------------
    // Creates set n from its names and shape type; false (logged) when a
    // file cannot be created.
    bool CreateSet(int n);
    bool CreateSet(CKvShpFileSet& set);
    bool CreateShpFile();
    bool CreateShpFile1();
    bool CreateShpFile2();
    bool CreateShpFile3();
    bool CreateShpFile4();
    bool CreateShpFile5();
    bool CreateShpFile6();
    bool CreateShpFile7();
    bool CreateShpFile8();
    bool CreateShpFile9();
    bool CreateShpFile10();
    bool CreateShpFile11();
    bool CreateShpFile12();
    bool CreateShpFile13();
    bool CreateShpFile14();
    bool CreateShpFile15();
    bool CreateShpFile16();
    bool CreateShpFile17();
    bool CreateShpFile18();
    // A file of the export that could not be made ("Shape", "DB"): logged
    // with its path and the cause, kept as the export's write error (the
    // file whose call was refused, and the cause).
    void CreateWarning(const char* kind, const std::string& name, const kvshp::WriteStatus& status);
    // Closes a set's files and keeps them (renamed to their names) when
    // they received records and were written without error, else removes
    // them.  False on a write error (logged).
    bool CloseSet(CKvShpFileSet& set, bool* kept);

    // --- writing ---------------------------------------------------------------
    // Parts of the vertex buffer: a new part where the pen goes down after
    // a pen-up point, and after kMaxPartPoints points, the joint vertex
    // repeated.  Longitude into `first`, latitude into `second`; false when
    // no part was begun.
    bool ShpBuildPolyline(std::vector<double>& first, std::vector<double>& second, std::vector<double>& z,
                          std::vector<double>& m);
    // One record of the set at its counter, then the counter advanced.
    void WriteRecord(CKvShpFileSet& set, const Record& values);
    // The record and a point (shape X longitude, Y latitude).
    void AppendPoint(CKvShpFileSet& set, const Record& values, double lon, double lat);
    // The record and the polyline of the vertex buffer's parts; false
    // (nothing written) when the buffer gives no part.
    bool AppendPolyline(CKvShpFileSet& set, const Record& values);
    // The record and the vertex buffer as one ring, closed and turned
    // clockwise; reversed first when asked; false for an empty buffer.
    bool AppendPolygon(CKvShpFileSet& set, const Record& values, bool reversed = false);
    // The outline of set 0 and its centre as the label of set 1, with the
    // same values.
    void AppendOutlineAndLabel(const Record& values, bool reversed);
    // Final-border bounds file "FileFbdrBounds.txt" of a drawn outline.
    void WriteFBbounds(std::vector<CKvDispPoint> points);

    // --- clipping (map-document export only) ------------------------------------
    void PrepareClipper();
    bool ShpClipPoint(CKvDispPoint point);
    bool ShpClipPolyline();
    bool ShpClipPolyline(std::vector<CKvDispPoint>& points);
    bool ShpClipPolygon();

    // --- labels and names ---------------------------------------------------------
    void GetPolylineCenter(double& x, double& y, double& z, double& m);
    void GetTextPosition(std::string placement, double& x, double& y, double& z, double& m);
    std::string CalculatePlanTextPosition();
    std::string CalculateLeaseBlockTextPosition();
    std::string CalculateLeaseTextPosition();
    void ShpGetOperatorName(std::string& name, bool byCode);

    // --- ticks ---------------------------------------------------------------------
    void GetTickFileName(TickMarkType type, std::string& stem, ShapeFileLayer& code, bool& isXY);
    bool OpenShpTickmarks();
    bool CloseShpTickmarks();

    // --- helpers of the writers -------------------------------------------------------
    std::string PostKey() const;   // "Post#p"
    std::string UsetKey() const;   // "Post#p\USET#u"
    CKvSettings* LayerSettings() const;
    // The user set's dataset (Post#p\USET#u\DATASET), empty when missing.
    std::string UsetDataset() const;
    // The registry switch "PUBMAP" reads "YES" in any case.
    static bool PubMapOn();
    // Copies the item's point list into the vertex buffer.
    void LoadPoints(CKvDataItem* item);
    // The same, clipped as an outline; false when nothing usable is left.
    bool LoadOutline(CKvDataItem* item);
    // A line of at least two points clipped as a line or as an outline
    // (m_bWritten set first); false when nothing is left.
    bool LoadLine(CKvDataItem* item, bool outline);
    // The polyline into one set and its centre as a label into another;
    // false when the buffer gives no part.
    bool AppendLineAndLabel(int lineSet, int labelSet, const Record& line, const Record& label);
    // The well writers (KvShpWells.cpp, KvShpWellPaths.cpp).
    void WriteWellPath(CKvDbWellItem* well, const std::string& postUset, const std::string& dataset);
    void WriteWellLabels(CKvDbWellItem* well, const std::string& opName);
    // A projection file of a kept set: the geographic system of the map.
    bool WriteSetProjection(const std::string& shpName);
    // A projection file of the export folder; false, logged with the file
    // and the cause, when it cannot be written.
    bool WriteProjectionFile(const std::string& name, const std::string& wkt);
    // The stem, or the stem with "_2", "_3" ... when an earlier set of the
    // export has it (logged): two sets never share their files.
    std::string UniqueStem(const std::string& stem);

    CKvShpFileSet m_sets[kSetCount];        // set 0 and sets 1 to 18
    std::vector<CKvDispPoint> m_vecPoints;  // vertex buffer of the item being written
    int m_nVertices = 0;                    // vertices written by ShpBuildPolyline
    int m_nParts = 0;                       // parts written by ShpBuildPolyline
    std::vector<int> m_anPartStart;         // start of each part, as many as needed
    bool m_bWritten = false;                // an item was written since the sets were opened
    bool m_bSet1Written = false;            // the concession writer wrote into set 1
    bool m_bShpOpen = false;                // OpenShp finished for a layer with kinds
    CKvDispMapClipper* m_pClipper = nullptr; // owned; map-document export only
    std::map<TickMarkType, CKvShpTickFile> m_mapTickFiles;
    // Path sets of the current post: straight-line sets by user-set number,
    // directional sets by position in the post's directional list.
    std::map<int, CKvShpFileSet> m_mapStraightSets;
    std::map<int, CKvShpFileSet> m_mapDirSets;
    std::map<int, std::string> m_mapDirSetNames;  // directional user-set name by position
    std::map<int, std::string> m_mapDirDatasets;  // its dataset
    std::map<int, std::string> m_mapStraightDatasets; // dataset of a straight-line set
    // A path set kept by the last CloseShpDirection.
    struct KeptPathSet
    {
        bool directional;   // else straight-line
        int key;            // user-set number or directional position
        CKvShpFileSet set;  // its names and code (closed)
    };
    std::vector<KeptPathSet> m_vecKeptPathSets;
    bool m_bPubMap = false;                       // "PUBMAP" as the user set was opened
    std::vector<int> m_vecWellLabelCultures;      // well label cultures in export order
    std::vector<int> m_vecKeptSets;               // sets kept by the last CloseShp
    std::vector<TickMarkType> m_vecKeptTicks;     // tick files kept by the last CloseShp
    bool m_bWriteFailed = false;                  // a file of the user set could not be written
    std::set<std::string> m_setUsedStems;         // stems of the sets of this export
    int m_nGeographicZone = -1;                   // zone of m_strGeographicWkt
    std::string m_strGeographicWkt;               // projection file of the sets; empty: none
};
