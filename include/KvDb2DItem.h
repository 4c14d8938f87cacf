// CKvDb2DItem: one 2-D seismic line (layer 16).  The vertices are the shot
// points in the order of their numbers; the shot-point numbers, reshoot
// markers and water depths run parallel to them.  A build draws the track
// line, posts shot-point symbols with their numbers (at every stored
// point, at a shot-point increment or at a map distance) and the line name
// at the line's ends inside a line-number marker.
//
// Record: item id, ref num, shot-point numbers, line number, prefix,
// reshoot markers, database positive and negative increments, first and
// last shot point, contractor, year shot, version, data source, water
// depths, then the vertex record.  The database first points are not in it.
//
// Sources: KvDb2DItem.cpp (data, record, build), KvDb2DPosting.cpp
// (symbols and numbers), KvDb2DLabels.cpp (line names).
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <vector>

class CKvDb2DItem : public CKvDbLineDataItem
{
public:
    CKvDb2DItem();
    CKvDb2DItem(const CKvDb2DItem&) = default;
    // The item id only; every other field of the target stays.
    CKvDb2DItem& operator=(const CKvDb2DItem& other);
    ~CKvDb2DItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The ref num, which also becomes the item id.
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetRefNum(std::string value) { m_strRefNum = std::move(value); }
    std::string GetRefNum() const { return m_strRefNum; }
    void SetPointNum(int number) { m_vecPointNum.push_back(number); }
    std::vector<int>& GetPointNum() { return m_vecPointNum; }
    void SetLineNum(std::string value) { m_strLineNum = std::move(value); }
    std::string GetLineNum() const { return m_strLineNum; }
    void SetLnPrefix(std::string value) { m_strLnPrefix = std::move(value); }
    std::string GetLnPrefix() const { return m_strLnPrefix; }
    // "" or " " for an ordinary shot point, else the reshoot code.
    void SetReshot(std::string marker) { m_vecReshot.push_back(std::move(marker)); }
    std::vector<std::string> GetReshot() const { return m_vecReshot; }
    void AddWaterDepth(int depth) { m_vecWaterDepth.push_back(depth); }
    std::vector<int>& GetWaterDepth() { return m_vecWaterDepth; }
    void SetFirstShotPoint(int value) { m_nFirstShotPoint = value; }
    int GetFirstShotPoint() const { return m_nFirstShotPoint; }
    void SetLastShotPoint(int value) { m_nLastShotPoint = value; }
    int GetLastShotPoint() const { return m_nLastShotPoint; }
    void SetContractor(std::string value) { m_strContractor = std::move(value); }
    std::string GetContractor() const { return m_strContractor; }
    void SetYearShot(std::string value) { m_strYearShot = std::move(value); }
    std::string GetYearShot() const { return m_strYearShot; }
    void SetVersion(int value) { m_nVersion = value; }
    int GetVersion() const { return m_nVersion; }
    void SetDataSource(std::string value) { m_strDataSource = std::move(value); }
    std::string GetDataSource() const { return m_strDataSource; }
    void SetDbPosIncr(int value) { m_nDbPosInc = value; }
    int GetDbPosInc() const { return m_nDbPosInc; }
    void SetDbNegIncr(int value) { m_nDbNegInc = value; }
    int GetDbNegInc() const { return m_nDbNegInc; }
    void SetDbPosFF(int value) { m_nDbPosFF = value; }
    int GetDbPosFF() const { return m_nDbPosFF; }
    void SetDbNegFF(int value) { m_nDbNegFF = value; }
    int GetDbNegFF() const { return m_nDbNegFF; }

    // The line name with its prefix in the format the layer chose.
    std::string GetLNText();
    // Map distance per shot-point number of a converted line: over points 1
    // to 6 on a line of seven or more points, over the whole line on a
    // shorter one; 0 when the numbers span nothing.
    double GetAvgDist(std::vector<CKvDispPoint>& points);

private:
    // --- posting (KvDb2DPosting.cpp) ---
    void BuildSymbol(std::vector<CKvDispPoint>& points);
    void PostDatabasePoints(std::vector<CKvDispPoint>& points);
    void BuildSymbolByDist(std::vector<CKvDispPoint>& points);
    void BuildSymbolByInc(std::vector<CKvDispPoint>& points);
    void GetSegment(int& segment, int number, int& hit);
    void InterpolatePoint(int& segment, int& hit, int number, CKvDispPoint& out, std::vector<CKvDispPoint>& points);
    static bool IsOnInc(int number, int increment, int origin);
    bool AnnotateFirstLast(std::vector<CKvDispPoint> points, int first, int last, bool byNumber);
    bool AddSymbol(CKvDispPoint point, double angle);
    bool AddText(CKvDispPoint point, std::string label, double angle);
    // The number text of a shot point, with the marker of the stored point
    // it falls on.
    std::string NumberLabel(int number, int hit) const;

    // --- line names (KvDb2DLabels.cpp) ---
    void BuildLineNumber(std::vector<CKvDispPoint>& vertices);
    bool AddLnTextSymGroup(CKvDispPoint point, double angle, int side);

    void ReadOptions(CKvDataPara* para);

    std::vector<int> m_vecWaterDepth;
    int m_nDbPosInc = 0;
    int m_nDbPosFF = 0;
    int m_nDbNegInc = 0;
    int m_nDbNegFF = 0;
    std::string m_strRefNum;
    std::vector<int> m_vecPointNum;

    // Display options of the running build.
    bool m_bPostTrackLine = true;
    int m_nColor = 0;
    int m_nType = 0;
    int m_nWidth = 0;
    double m_dPtDistance = 0.0;
    int m_nPtIncrement = 0;
    int m_nOffset = 0;
    double m_dSymbolSize = 0.0;
    int m_nSymbolType = 0;
    int m_nSymbolColor = 0;
    int m_nSymbolWeight = 0;
    bool m_bSameSymbolColor = false;
    bool m_bAnnotateFirstLast = false;
    double m_dTextDistance = 0.0;
    int m_nTextIncrement = 0;
    double m_dTextHeight = 0.0;
    int m_nTextColor = 0;
    int m_nTextWeight = 0;
    bool m_bSameTextColor = false;
    std::string m_strTextLocation;
    bool m_bPostSymbol = false;

    std::string m_strLineNum;
    std::string m_strLnPrefix;
    bool m_bPlotLineNum = false;
    double m_dAvgDist = 0.0;
    double m_dLineDirection = 0.0;
    std::vector<std::string> m_vecReshot;
    bool m_bIgnoreReshoot = false;
    bool m_bOnDbPoint = false;
    int m_nFirstShotPoint = 0;
    int m_nLastShotPoint = 0;
    std::string m_strContractor;
    std::string m_strYearShot;
    int m_nVersion = 0;
    std::string m_strDataSource;

    // The shot-point numbers and markers of the vertices kept by the reshoot
    // filter of the running build; the item's own lists stay as they are.
    std::vector<int> m_vecBuildNum;
    std::vector<std::string> m_vecBuildReshot;
};
