// CKvDbWellItem: one well on the map (layer 25): its identity, surface and
// bottom-hole locations in latitude/longitude and map X/Y, depths, the
// header values posted beside it, and its sub-items (directional survey 60,
// velocities 63, tops 64, logs 65), which it owns.  CKvDb3DWellItem is the
// well of a 3-D project; it differs only in always drawing a surface symbol.
//
// Wells that share a surface location are drawn together: a well files a
// copy of itself in the store of surface groups of its area
// (CKvDbWellSurfaceMap) and the groups are drawn when the area changes, and
// once more by the layer after the last well of a user set.  The layer's
// order per user set: S_ClearVecSurface; BuildItem on every well;
// AddWellSurfBott on the last well; S_ClearVecSurface;
// S_ClearStatStrAreacode.
//
// Copies (the surface groups keep copies) never share the sub-items: a copy
// owns none.
//
// Sources: KvDbWellItem.cpp (data, sub-items, map points, true-north
// offset), KvDbWellNames.cpp (derived names), KvDbWellRecord.cpp (item
// record), KvDbWellDraw.cpp (symbols, groups, sub-items), KvDbWellTexts.cpp
// (posted texts).
#pragma once

#include "KvDbLineDataItem.h"

#include <map>
#include <string>

class CKvDbWellSubItem;
class CKvDbWellSurface;

class CKvDbWellItem : public CKvDbLineDataItem
{
public:
    // Area code (five characters) of the wells whose surface groups wait to
    // be drawn.
    static std::string m_statStrArea;
    // Standard operator abbreviations, read at each V_AddToMap.
    static bool m_bStandardOpAbbr;

    CKvDbWellItem();
    // Every member but the sub-items: the copy owns none.
    CKvDbWellItem(const CKvDbWellItem& other);
    CKvDbWellItem& operator=(const CKvDbWellItem& other);
    // Deletes the sub-items.
    ~CKvDbWellItem() override;

    // The well's record, then each sub-item to the stream of its kind
    // (KvDbWellRecord.cpp).
    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // Files the well in its surface group, posts its texts and builds its
    // sub-items (KvDbWellDraw.cpp).
    void V_AddToMap(CKvDataPara* para) override;

    // Draws every group of the store with the settings of the para.
    void AddWellSurfBott(CKvDataPara* para);

    // Accessors.
    void SetDeepestMD(int value) { m_nDeepestMD = value; }
    int GetDeepestMD() const { return m_nDeepestMD; }
    void SetReservoir(std::string value) { m_strReservoir = std::move(value); }
    std::string GetReservoir() const { return m_strReservoir; }
    void SetPropMD(double value) { m_dPropMD = value; }
    double GetPropMD() const { return m_dPropMD; }
    void SetPropTVD(double value) { m_dPropTVD = value; }
    double GetPropTVD() const { return m_dPropTVD; }
    void SetLastDrillingDepth(std::string value) { m_strLastDrillingDepth = std::move(value); }
    std::string GetLastDrillingDepth() const { return m_strLastDrillingDepth; }
    void SetLastSD(std::string value) { m_strLastSD = std::move(value); }
    std::string GetLastSD() const { return m_strLastSD; }
    void SetLastDR(std::string value) { m_strLastDR = std::move(value); }
    std::string GetLastDR() const { return m_strLastDR; }
    void SetLastMW(double value) { m_dLastMW = value; }
    double GetLastMW() const { return m_dLastMW; }
    bool IsWellDisplayed() const { return m_bWellDisplayed; }
    void SetBottBext(std::string value) { m_strBottBext = std::move(value); }
    std::string GetBottBext() const { return m_strBottBext; }
    void SetSurfBext(std::string value) { m_strSurfBext = std::move(value); }
    std::string GetSurfBext() const { return m_strSurfBext; }
    void SetBottBlock(std::string value) { m_strBottBlock = std::move(value); }
    std::string GetBottBlock() const { return m_strBottBlock; }
    void SetSurfBlock(std::string value) { m_strSurfBlock = std::move(value); }
    std::string GetSurfBlock() const { return m_strSurfBlock; }
    void SetBottAreacode(std::string value) { m_strBottAreacode = std::move(value); }
    std::string GetBottAreacode() const { return m_strBottAreacode; }
    void SetSurfAreacode(std::string value) { m_strSurfAreacode = std::move(value); }
    std::string GetSurfAreacode() const { return m_strSurfAreacode; }
    void SetSpudDate(std::string value) { m_strSpudDate = std::move(value); }
    std::string GetSpudDate() const { return m_strSpudDate; }
    void SetDiziDate(std::string value) { m_strDiziDate = std::move(value); }
    std::string GetDiziDate() const { return m_strDiziDate; }
    void SetOpCode(std::string value) { m_strOpCode = std::move(value); }
    std::string GetOpCode() const { return m_strOpCode; }
    void SetWellName(std::string value) { m_strWellName = std::move(value); }
    std::string GetWellName() const { return m_strWellName; }
    void SetWellNum(std::string value) { m_strWellNum = std::move(value); }
    std::string GetWellNum() const { return m_strWellNum; }
    void SetOCSNum(std::string value) { m_strOCSNum = std::move(value); }
    std::string GetOCSNum() const { return m_strOCSNum; }
    void SetWellID(std::string value) { m_strWellID = std::move(value); }
    std::string GetWellID() const { return m_strWellID; }
    void SetWellType(std::string value) { m_strWellType = std::move(value); }
    std::string GetWellType() const { return m_strWellType; }
    void SetRefNum(std::string value) { m_strRefNum = std::move(value); }
    std::string GetRefNum() const { return m_strRefNum; }
    void SetFieldName(std::string value) { m_strFieldName = std::move(value); }
    std::string GetFieldName() const { return m_strFieldName; }
    void SetWaterDepth(std::string value) { m_strWaterDepth = std::move(value); }
    std::string GetWaterDepth() const { return m_strWaterDepth; }
    void SetProspectName(std::string value) { m_strProspectName = std::move(value); }
    std::string GetProspectName() const { return m_strProspectName; }
    void SetDE(double value) { m_dDE = value; }
    double GetDE() const { return m_dDE; }
    void SetTVD(double value) { m_dTVD = value; }
    double GetTVD() const { return m_dTVD; }
    void SetMD(double value) { m_dMD = value; }
    double GetMD() const { return m_dMD; }
    void SetElevationDatum(std::string value) { m_strElevationDatum = std::move(value); }
    std::string GetElevationDatum() const { return m_strElevationDatum; }
    void SetSpudReformat(std::string value) { m_strSpudReformat = std::move(value); }
    std::string GetSpudReformat() const { return m_strSpudReformat; }
    // Latitude in X, longitude in Y.
    void SetBottPtLL(const CKvDispPoint& point) { m_ptBottLL = point; }
    CKvDispPoint GetBottPointLL() const { return m_ptBottLL; }
    void SetSurfPtLL(const CKvDispPoint& point) { m_ptSurfLL = point; }
    CKvDispPoint GetSurfPointLL() const { return m_ptSurfLL; }
    void SetSurfPointXY(CKvDispPoint point) { m_ptSurfXY = point; }
    CKvDispPoint GetSurfPointXY() const { return m_ptSurfXY; }
    void SetBottPointXY(CKvDispPoint point) { m_ptBottXY = point; }
    CKvDispPoint GetBottPointXY() const { return m_ptBottXY; }

    // Area names by CKvDbUtil::S_GetAreaName; true: the short name.
    std::string GetSurfAreaname(bool shortName);
    std::string GetBottAreaname(bool shortName);
    // The operator's name: kind 1, or abbreviated kind 3 (standard
    // abbreviations) or 2.
    std::string GetOpName(bool abbreviated);

    // Sub-items by kind (60, 63, 64, 65); the well owns them.  A sub-item
    // filed again under a kind replaces (and deletes) the one there.
    void AddSubItem(CKvDbWellSubItem* item, int key);
    // The sub-item of the kind, handed the well's build parameters; null
    // when there is none.
    CKvDbWellSubItem* GetSubItem(int key);
    // Empties the map without deleting the sub-items.
    void ClearMapSubItem() { m_mapSubItem.clear(); }

    // The map X/Y points of the well and its sub-items in the projection.
    void PopulateData(int projection);

    // Derived names (KvDbWellNames.cpp).
    std::string GetNewWellName();
    std::string GetNewWellName2();
    std::string GetNewWellName_OCS();
    std::string GetAltWellName();
    std::string GetAltWellNum();
    std::string GetBPfromWellName();
    std::string GetWellSuffix();
    // Characters 1-2 "ST" and 5-6 "BP" (a sidetrack and bypass code).
    bool VerifyWellName(const std::string& name);

    // The bottom-hole offset from the surface, turned from grid north to
    // true north at the bottom hole.
    void GetBottOffXYinTrueNorth(double& dx, double& dy, int zone);

    // Plugged, abandoned and junked wells.
    static bool S_IsInactiveWell(const std::string& wellType);
    // Empties the store of surface groups.
    static void S_ClearVecSurface();
    static void S_ClearStatStrAreacode();

protected:
    // Whether a group of `wellCount` wells whose main well is `well` needs
    // its surface symbol: not a single straight hole.
    virtual bool V_NeedAddWellSurf(int wellCount, CKvDbWellItem* well);
    void StoreWellItem(CKvDataPara* para);
    // Posts the OCS number (kind 1) or the operator name (kind 2) of the
    // group at the surface well's surface, or of the bottom well at its
    // bottom hole (KvDbWellTexts.cpp).
    void AddOCSOpNameText(int kind, CKvDbWellItem* surfaceWell, CKvDbWellItem* bottomWell, CKvDbWellSurface* group,
                          bool clip);
    void AddTextToMap(CKvDataPara* para, KVCulture culture, const std::string& item, CKvDispPoint anchor,
                      const std::string& label, const std::string& wellType, const std::string& wellId, bool clip);

private:
    void BuildSubItem(CKvDataPara* para);
    void AddDummyWell(CKvDataPara* para);
    void AddWellTexts();
    CKvDbWellSubItem* MakeSubItem(E_Layer code);
    // Each sub-item to the stream of its kind, then deleted; false (and
    // nothing of the well left in the streams) when one cannot be written.
    bool SleepSubItems();
    // The operator's name with the standard abbreviation switched off.
    std::string PlainAbbreviation();
    std::string NewWellName(const std::string& tail);
    // Whether the bottom hole lies inside the map (the test symbol).
    bool BottomInMap(CKvDataPara* para, const CKvDispPoint& at);

    int m_nDeepestMD = 0;               // deepest measured depth (scout)
    std::string m_strReservoir;
    double m_dPropMD = 0.0;             // proposed measured depth (scout)
    double m_dPropTVD = 0.0;            // proposed true vertical depth (scout)
    std::string m_strLastDrillingDepth; // present depth of the latest drilling record
    std::string m_strLastSD;            // date of the latest scout record
    std::string m_strLastDR = "";       // remark of the latest scout record
    double m_dLastMW = 0.0;             // mud weight of the latest scout record
    bool m_bWellDisplayed = false;      // kept in the record
    std::string m_strBottBext;
    std::string m_strSurfBext;
    std::string m_strBottBlock;
    std::string m_strSurfBlock;
    std::string m_strBottAreacode;
    std::string m_strSurfAreacode;
    std::string m_strSpudDate;          // MM/DD/YYYY
    std::string m_strDiziDate;          // completion date
    std::string m_strOpCode;
    std::string m_strWellName;          // may hold a sidetrack and bypass code
    std::string m_strWellNum;
    std::string m_strOCSNum;            // lease number
    std::string m_strWellID;            // API number; its first five characters are the area code
    std::string m_strWellType;          // status code; also the bottom-hole symbol's name
    std::string m_strRefNum;
    std::string m_strFieldName;
    std::string m_strWaterDepth;
    std::string m_strProspectName;
    double m_dDE = 0.0;                 // drilling elevation
    double m_dTVD = 0.0;
    double m_dMD = 0.0;
    std::string m_strElevationDatum;
    std::string m_strSpudReformat;
    std::map<int, CKvDbWellSubItem*> m_mapSubItem; // owned, by kind
    CKvDispPoint m_ptBottLL{0.0, 0.0, 0.0, true};
    CKvDispPoint m_ptSurfLL{0.0, 0.0, 0.0, true};
    CKvDispPoint m_ptSurfXY{0.0, 0.0, 0.0, true};
    CKvDispPoint m_ptBottXY{0.0, 0.0, 0.0, true};
};

class CKvDb3DWellItem : public CKvDbWellItem
{
public:
    CKvDb3DWellItem() = default;
    ~CKvDb3DWellItem() override;

protected:
    // Always true.
    bool V_NeedAddWellSurf(int wellCount, CKvDbWellItem* well) override;
};
