// CKvDbUtil: the shared database lookups of the suite, all static, with
// their caches in static members:
//  - lease-block and area boxes, projections by point and by area, grid
//    angles between block projections and the map's primary projection
//    (KvDbUtilBounds.cpp, KvDbUtilAngle.cpp);
//  - area names, codes and abbreviations, state-water suffixes, planning
//    areas (KvDbUtilArea.cpp);
//  - operator names, lease-status abbreviations, pipeline words, table
//    creation dates (KvDbUtilOperator.cpp, KvDbUtilStatus.cpp);
//  - onshore county boxes from the home folder's county files
//    (KvDbUtilOnshore.cpp).
// Every database lookup opens a connection of its own and catches every
// CKvException, answering its default instead.  Values from callers reach
// the database as quoted literals; dataset and owner names must be plain
// identifiers (a lookup with any other name finds nothing).
//
// Boxes (CMinMax2Dd_t): latitude/longitude boxes hold latitude in X and
// longitude in Y; grid boxes easting in X and northing in Y.
// No locks: use from the user-interface thread.
#pragma once

#include "KvOperName.h"
#include "KvUtilGeo.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CKvMapBounds;

// Which text S_GetOprName returns.
enum E_KV_OPRNAME : int {
    KV_OPRNAME_OTHER_KEY = 1,  // database name by code, code by database name
    KV_OPRNAME_SHORT = 2,
    KV_OPRNAME_MAP = 3,
    KV_OPRNAME_SHORT2 = 4
};

class CKvDbUtil
{
public:
    // Both empty the lease-status and operator caches.
    CKvDbUtil();
    virtual ~CKvDbUtil();
    CKvDbUtil(const CKvDbUtil&) = delete;
    CKvDbUtil& operator=(const CKvDbUtil&) = delete;

    // Whether a block text stands for the whole area: "ALL" (in any case)
    // or nothing, blanks around it left out.
    static bool S_IsWholeAreaBlock(const std::string& block);

    // --- Lease-block bounds, projections and grid angles ------------------
    // The box of a block (its outline vertices), or of the whole area for
    // block "ALL" or "" (the area's first _LBD row).  No row: a message box
    // and false.  A database error: false, box unchanged.
    static bool S_GetLLBounds(std::string area, std::string block, std::string ext, CMinMax2Dd_t& box,
                              std::string dataset);
    // As S_GetLLBounds, converted to the grid of `zone` (units 1 metres,
    // other values US feet).
    static bool S_GetXYBounds(std::string area, std::string block, std::string ext, CMinMax2Dd_t& box, int zone,
                              std::string dataset, int units);
    // bproj / areacode of the first _lbd box holding the point; -1 / "".
    static int S_GetProjectionByLatLon(double latitude, double longitude, std::string dataset);
    static std::string S_GetAreacodeByLatLon(double latitude, double longitude, std::string dataset);
    // The area's base projection (_connam2), else its _lbd projection, -1
    // when neither has it.  The last area asked for is remembered with its
    // answer, whatever the dataset.
    static int S_GetProjectionByArea(std::string area, std::string dataset);
    // Direction (degrees) of the meridian through the middle of the box as
    // the projection draws it; 90 for a grid whose north points straight up.
    static double S_AngleCalculation(double latMin, double latMax, double lonMin, double lonMax, int projection,
                                     bool feet);
    // Records the bounds and fills the angles of every block projection and
    // area of the dataset's _lbd table.
    static void S_CalculateAngle(CKvMapBounds* bounds, std::string dataset);
    // The stored angle of a projection, else the one computed on the recorded
    // bounds (0 before any bounds were recorded).
    static double S_GetProjectAngle(int projection);
    // The stored angle of an area ("17707A"/"17707a" as "17707"); 0 when none.
    static double S_GetAngle(std::string area);
    // Digits to the block number, everything else to the extension (one
    // blank when it stays empty); true.
    static bool S_ParseBlockExt(std::string& block, std::string& ext, std::string text);

    // --- Area and block-code lookups ---------------------------------------
    static std::string S_GetArea(const std::string& areaName, bool abbreviation);
    static std::string S_GetAreaName(const std::string& areaCode, bool abbreviation);
    static std::vector<std::string> S_GetAreacodesFromMMS(const std::string& pattern);
    static std::vector<std::string> S_GetAreacodeFromMMSVec(const std::vector<std::string>& patterns);
    static std::vector<std::string> S_GetAreacodeFromAreanameVec(const std::vector<std::string>& names);
    static std::vector<std::string> S_GetAreaFromAreanameWithWC(const std::string& pattern, bool abbreviation);
    static std::vector<std::string> S_GetAreacodesFromAreacodeWithWC(const std::string& pattern);
    static std::string S_GetAreacodeFromMMSandBlk(const std::string& abbreviation, const std::string& block);
    // Pairs by index; an abbreviation without a block of its index gives "".
    static std::vector<std::string> S_GetAreacodeFromMMSandBlkVec(const std::vector<std::string>& abbreviations,
                                                                  const std::vector<std::string>& blocks);
    static std::string S_GetBlkWithSuffixFromAreacodeBlk(std::string area, std::string block);
    static void S_GetShortNameFromFullName(std::vector<std::string>& texts, bool toShort);

    // --- Operators, statuses and code tables -------------------------------
    static std::string S_GetOprName(std::string dataset, const std::string& key, bool byCode, E_KV_OPRNAME kind,
                                    std::string userTable);
    static bool S_IsOperatorTableDatasetCurrent(std::string dataset);
    // The abbreviation of a lease status from template\gulstnm.tab, else the
    // status itself.
    static std::string S_GetAbbrStatus(std::string status);
    static std::string S_GetPPFullStatus(std::string code);
    static std::string S_GetPPFullProdCode(std::string code);
    // "MM/DD/YYYY", "" when the table is not found.
    static std::string S_GetTableCreatedDate(std::string table);

    // --- Onshore county boxes ---------------------------------------------
    // The county's record from template\onshore\<state>.txt; the outputs
    // keep their values when there is none.  `show` shows it in a message box.
    static void S_GetCountyInfo(std::string county, std::string& number, std::string& name, double& minLon,
                                double& minLat, double& maxLon, double& maxLat, int& projection,
                                int& userProjection, bool show);
    // The county's grid / latitude-longitude box; false (box unchanged) when
    // the county is not found.
    static bool S_GetXYBoundsOnshore(std::string county, CMinMax2Dd_t& box, int zone, bool feet);
    static bool S_GetLLBoundsOnshore(std::string county, CMinMax2Dd_t& box);

private:
    static double S_CalculateNonBProj(int projection);
    static void S_PopulateOpNameMap(std::string dataset, std::string userTable);
    static void S_PopulateStatusMap();
    static void PopulateBoundBoxFromMaxMinLatLon(double minLon, double minLat, double maxLon, double maxLat, int zone,
                                                 bool feet, std::vector<CKvDispPoint>& points);
    static bool LoadAreaMap(bool byName);
    static bool ReadCounty(const std::string& county, bool show, std::string& number, std::string& name,
                           double& minLon, double& minLat, double& maxLon, double& maxLat, int& projection,
                           int& userProjection);
    static void ResetOperatorCache();
    // Empties the operator maps and the currency answer when the logon
    // changed since they were read.
    static void ForgetOperatorsOfOtherLogon();

    static CKvMapBounds* m_pMapBounds;
    static std::map<int, double> m_mapProjAngle;
    static std::map<std::string, std::pair<int, double>> m_mapAreaProjAngle;
    static std::map<std::string, std::pair<std::string, std::string>> m_mapConnam;  // name -> (abbr, code)
    static std::map<std::string, std::pair<std::string, std::string>> m_mapConnam2; // code -> (abbr, name)
    static std::map<std::string, CKvOperName> m_mapKeyOnOPC;
    static std::map<std::string, CKvOperName> m_mapKeyOnOPN;
    static std::map<std::string, std::string> m_mapLeStats;
};
