// CKvMapBounds: the extent and projection of one map.  Corners in
// latitude/longitude and in grid coordinates, the zone codes, scale and
// units, how the map was picked (one block, several, a window, a custom
// size) with the picked areas, blocks and extensions, and the kind of
// template it was built from.  Conversions go through CKvUtilLLdrv.
#pragma once

#include "KvDispPoint.h"

#include <string>
#include <utility>
#include <vector>

// Kind of template a map was built from.
enum ETemplateType : int
{
    TEMPLATE_ONSHORE = 0,   // whole-country templates, template folder's "onshore\"
    TEMPLATE_OFFSHORE = 1,  // Gulf of Mexico, the template folder itself
    TEMPLATE_ALASKA = 2     // template folder's "alaska\"
};

class CKvMapBounds
{
public:
    CKvMapBounds();
    CKvMapBounds(const CKvMapBounds&) = default;
    CKvMapBounds& operator=(const CKvMapBounds&) = default;
    virtual ~CKvMapBounds();

    // Grid corners.
    void SetXMin(const double& v) { m_minXY.SetX(v); }
    void SetYMin(const double& v) { m_minXY.SetY(v); }
    void SetZMin(const double& v) { m_minXY.SetZ(v); }
    void SetXMax(const double& v) { m_maxXY.SetX(v); }
    void SetYMax(const double& v) { m_maxXY.SetY(v); }
    void SetZMax(const double& v) { m_maxXY.SetZ(v); }
    double GetXMin() const { return m_minXY.GetX(); }
    double GetYMin() const { return m_minXY.GetY(); }
    double GetZMin() const { return m_minXY.GetZ(); }
    double GetXMax() const { return m_maxXY.GetX(); }
    double GetYMax() const { return m_maxXY.GetY(); }
    double GetZMax() const { return m_maxXY.GetZ(); }

    // Latitude/longitude corners: X longitude, Y latitude, Z depth.
    void SetLonMin(const double& v) { m_minLL.SetX(v); }
    void SetLatMin(const double& v) { m_minLL.SetY(v); }
    void SetDepthMin(const double& v) { m_minLL.SetZ(v); }
    void SetLonMax(const double& v) { m_maxLL.SetX(v); }
    void SetLatMax(const double& v) { m_maxLL.SetY(v); }
    void SetDepthMax(const double& v) { m_maxLL.SetZ(v); }
    double GetLonMin() const { return m_minLL.GetX(); }
    double GetLatMin() const { return m_minLL.GetY(); }
    double GetDepthMin() const { return m_minLL.GetZ(); }
    double GetLonMax() const { return m_maxLL.GetX(); }
    double GetLatMax() const { return m_maxLL.GetY(); }
    double GetDepthMax() const { return m_maxLL.GetZ(); }

    // Whole corners; the getters return the stored point itself.
    void SetMinXY(const CKvDispPoint& p) { m_minXY = p; }
    void SetMaxXY(const CKvDispPoint& p) { m_maxXY = p; }
    void SetMinLL(const CKvDispPoint& p) { m_minLL = p; }
    void SetMaxLL(const CKvDispPoint& p) { m_maxLL = p; }
    CKvDispPoint& GetMinXY() { return m_minXY; }
    CKvDispPoint& GetMaxXY() { return m_maxXY; }
    CKvDispPoint& GetMinLL() { return m_minLL; }
    CKvDispPoint& GetMaxLL() { return m_maxLL; }

    // Latitude/longitude corners as degree, minute and second texts, in the
    // order latitude degrees, minutes, seconds, longitude degrees, minutes,
    // seconds.  Depths are untouched.
    void SetMinLL(const std::string& latD, const std::string& latM, const std::string& latS,
                  const std::string& lonD, const std::string& lonM, const std::string& lonS);
    void SetMaxLL(const std::string& latD, const std::string& latM, const std::string& latS,
                  const std::string& lonD, const std::string& lonM, const std::string& lonS);
    void GetMinLL(std::string& latD, std::string& latM, std::string& latS,
                  std::string& lonD, std::string& lonM, std::string& lonS);
    void GetMaxLL(std::string& latD, std::string& latM, std::string& latS,
                  std::string& lonD, std::string& lonM, std::string& lonS);
    // Height (latitude extent) first, then width (longitude extent).
    void GetWidthHeightLL(std::string& hD, std::string& hM, std::string& hS,
                          std::string& wD, std::string& wM, std::string& wS);
    // Upper lat/long corner = lower corner + height, width (height first).
    void UpdateLLMax(const std::string& hD, const std::string& hM, const std::string& hS,
                     const std::string& wD, const std::string& wM, const std::string& wS);
    void UpdateLLMax(double height, double width);
    // Upper grid corner = lower corner + width, height (width first).
    void UpdateXYMax(const std::string& width, const std::string& height);
    void UpdateXYMax(double width, double height);

    // Recompute one set of corners from the other through the primary
    // projection; nothing changes when the results agree within 0.009 grid
    // units or 9e-9 degrees.
    void PopulateXY();
    void PopulateLL();
    // Degrees between the map's central meridian and grid north; 0 for an
    // XY-bounded map.
    double GetMapCenterAngle();

    void SetPrimeProj(const int& zone) { m_nPrimeProj = zone; }
    int GetPrimeProj() const { return m_nPrimeProj; }
    void SetSecProj(const int& zone) { m_nSecProj = zone; }
    int& GetSecProj() { return m_nSecProj; }
    void SetScale(int scale) { m_nScale = scale; }
    int GetScale() const { return m_nScale; }
    void SetFeet(bool feet) { m_bFeet = feet; }
    bool GetFeet() const { return m_bFeet; }
    void SetXYBounded(bool on) { m_bXYBounded = on; }
    bool GetXYBounded() const { return m_bXYBounded; }
    void SetDefaultFlag(bool on) { m_bDefault = on; }
    bool GetDefaultFlag() const { return m_bDefault; }
    void SetPickOneFlag(bool on) { m_bPickOne = on; }
    bool GetPickOneFlag() const { return m_bPickOne; }
    void SetPickMultFlag(bool on) { m_bPickMult = on; }
    bool GetPickMultFlag() const { return m_bPickMult; }
    void SetPickWinFlag(bool on) { m_bPickWin = on; }
    bool GetPickWinFlag() const { return m_bPickWin; }
    void SetCustomMapFlag(bool on) { m_bCustomMap = on; }
    bool GetCustomMapFlag() const { return m_bCustomMap; }
    void SetPickMapWidth(std::string s) { m_strPickMapWidth = std::move(s); }
    std::string GetPickMapWidth() const { return m_strPickMapWidth; }
    void SetPickMapHeight(std::string s) { m_strPickMapHeight = std::move(s); }
    std::string GetPickMapHeight() const { return m_strPickMapHeight; }
    void SetPickMapPercent(std::string s) { m_strPickMapPercent = std::move(s); }
    std::string GetPickMapPercent() const { return m_strPickMapPercent; }
    void SetProjZoneCode(int zone) { m_nProjZoneCode = zone; }
    int GetProjZoneCode() const { return m_nProjZoneCode; }
    void SetRectifyingLat(double v) { m_dRectifyingLat = v; }
    double GetRectifyingLat() const { return m_dRectifyingLat; }
    void SetRectifyingLon(double v) { m_dRectifyingLon = v; }
    double GetRectifyingLon() const { return m_dRectifyingLon; }
    void SetRectSpec(bool on) { m_bRectSpec = on; }
    bool GetRectSpec() const { return m_bRectSpec; }
    void SetTemplateType(ETemplateType t) { m_eTemplateType = t; }
    ETemplateType GetTemplateType() const { return m_eTemplateType; }
    void SetSnapBoundsRange(int range) { m_nSnapBoundsRange = range; }
    int GetSnapBoundsRange() const { return m_nSnapBoundsRange; }
    void SetAlaskaPickTempZone(std::string s) { m_strAlaskaPickTempZone = std::move(s); }
    std::string GetAlaskaPickTempZone() const { return m_strAlaskaPickTempZone; }

    // Stored without leading and trailing blanks.
    void SetMapName(const std::string& name);
    std::string GetMapName() const { return m_strMapName; }

    // Appends one entry; the lists are independent of each other.
    void SetPickArea(std::string area) { m_vecPickArea.push_back(std::move(area)); }
    void SetPickBlock(std::string block) { m_vecPickBlock.push_back(std::move(block)); }
    void SetPickExt(std::string ext) { m_vecPickExt.push_back(std::move(ext)); }
    std::vector<std::string> GetPickArea() const { return m_vecPickArea; }
    std::vector<std::string> GetPickBlock() const { return m_vecPickBlock; }
    std::vector<std::string> GetPickExt() const { return m_vecPickExt; }
    // The picked areas, each with its picked block (empty: all the area's).
    std::vector<std::pair<std::string, std::string>> GetPickedBlocks() const;
    // Empties the three picked lists only.
    void ResetABEVec();

private:
    int m_nSnapBoundsRange = 0;          // kept for the quick map builder
    bool m_bRectSpec = false;            // set by the map dialogs, kept
    double m_dRectifyingLon = 0.0;       // handed to the driver before conversions
    int m_nProjZoneCode = 0;             // zone code chosen in the map dialogs
    double m_dRectifyingLat = 0.0;       // handed to the driver before conversions
    std::string m_strMapName;            // trimmed map name
    bool m_bFeet = true;                 // grid units are US survey feet
    bool m_bXYBounded = true;            // bounded by the grid corners
    CKvDispPoint m_maxLL;                // max longitude, latitude, depth
    CKvDispPoint m_minLL;                // min longitude, latitude, depth
    CKvDispPoint m_maxXY;                // grid maxima
    CKvDispPoint m_minXY;                // grid minima
    int m_nPrimeProj = 1;                // zone code of the map's grid
    int m_nSecProj = 1;                  // second zone code, kept
    int m_nScale = 0;                    // scale denominator
    bool m_bDefault = true;              // still the defaults
    bool m_bPickOne = false;             // picked as one area/block
    bool m_bPickMult = false;            // picked as several areas/blocks
    bool m_bPickWin = false;             // picked by a window
    bool m_bCustomMap = false;           // custom size
    std::vector<std::string> m_vecPickExt;    // block extensions of the pick
    std::vector<std::string> m_vecPickBlock;  // block numbers of the pick
    std::vector<std::string> m_vecPickArea;   // area codes of the pick
    std::string m_strPickMapWidth;       // custom width as entered
    std::string m_strPickMapHeight;      // custom height as entered
    std::string m_strPickMapPercent;     // custom enlargement as entered
    ETemplateType m_eTemplateType = TEMPLATE_OFFSHORE;
    std::string m_strAlaskaPickTempZone; // Alaska template sub-folder
};
