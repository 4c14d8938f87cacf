// CKvDb3DItem: one 3-D seismic survey (layer 26): a grid of bins addressed
// by inline and crossline number, laid out from an origin in the zone the
// survey was shot in, with spacings (their signs give the direction in
// which the numbers grow) and an azimuth.  A regular survey's outline is
// the rectangle of its number ranges; an irregular one keeps its outline
// as geographic vertices with the line numbers of each vertex.  A build
// draws the outline (filled and/or bounded, with the survey name), the
// inline and crossline track lines clipped to the survey, line-number
// labels along the outline's edges and bin symbols with point numbers.
//
// Record: item id, survey name, the inline and crossline spacings, zone
// direction and origin (five doubles), zone shot, the four number bounds
// and the numbers at the origin (seven ints), the regular flag, the
// vertex crossline and inline numbers, seventeen strings (prefixes,
// suffixes, contractor, sort flags, shot by/date, processed by/date,
// status, ownership, revision and entry dates, ref num), the inline and
// crossline numbers of the vertex pairs, then the vertex record.
//
// Sources: KvDb3DItem.cpp (data, record, geometry, build), KvDb3DOutline.cpp
// (outline, name, bin points), KvDb3DTracks.cpp (track lines, labels).
#pragma once

#include "KvDbLineDataItem.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

class CKvDispClipper;
class CKvDispPolygon;

class CKvDb3DItem : public CKvDbLineDataItem
{
public:
    CKvDb3DItem();
    CKvDb3DItem(const CKvDb3DItem&) = default;
    // The item id and the survey name; the rest of the target stays.
    CKvDb3DItem& operator=(const CKvDb3DItem& other);
    ~CKvDb3DItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The survey name, which also becomes the item id.
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetSurveyName(std::string v) { m_strSurveyName = std::move(v); }
    std::string GetSurveyName() const { return m_strSurveyName; }
    void SetInLineZoneDir(double v) { m_dInLineZoneDir = v; }
    double GetInLineZoneDir() const { return m_dInLineZoneDir; }
    void SetZoneShot(int v) { m_nZoneShot = v; }
    int GetZoneShot() const { return m_nZoneShot; }
    void SetStartInline(int v) { m_nStartInline = v; }
    int GetStartInline() const { return m_nStartInline; }
    void SetEndInline(int v) { m_nEndInline = v; }
    int GetEndInline() const { return m_nEndInline; }
    void SetStartXline(int v) { m_nStartXline = v; }
    int GetStartXline() const { return m_nStartXline; }
    void SetEndXline(int v) { m_nEndXline = v; }
    int GetEndXline() const { return m_nEndXline; }
    // Metres; the sign gives the direction in which the numbers grow.
    void SetInlineDist(double v) { m_dInlineDist = v; }
    double GetInlineDist() const { return m_dInlineDist; }
    void SetXlineDist(double v) { m_dXlineDist = v; }
    double GetXlineDist() const { return m_dXlineDist; }
    // Seconds of arc.
    void SetLatOrig(double v) { m_dLatOrig = v; }
    double GetLatOrig() const { return m_dLatOrig; }
    void SetLonOrig(double v) { m_dLonOrig = v; }
    double GetLonOrig() const { return m_dLonOrig; }
    void SetInlineOrig(int v) { m_nInlineOrig = v; }
    int GetInlineOrig() const { return m_nInlineOrig; }
    void SetXlineOrig(int v) { m_nXlineOrig = v; }
    int GetXlineOrig() const { return m_nXlineOrig; }
    void IsRegular3D(bool v) { m_bRegular = v; }
    bool GetIsRegular3D() const { return m_bRegular; }
    void SetInlinePrefix(std::string v) { m_strInlinePrefix = std::move(v); }
    std::string GetInlinePrefix() const { return m_strInlinePrefix; }
    void SetInlineSuffix(std::string v) { m_strInlineSuffix = std::move(v); }
    std::string GetInlineSuffix() const { return m_strInlineSuffix; }
    void SetXlinePrefix(std::string v) { m_strXlinePrefix = std::move(v); }
    std::string GetXlinePrefix() const { return m_strXlinePrefix; }
    void SetXlineSuffix(std::string v) { m_strXlineSuffix = std::move(v); }
    std::string GetXlineSuffix() const { return m_strXlineSuffix; }
    void SetContractor(std::string v) { m_strContractor = std::move(v); }
    std::string GetContractor() const { return m_strContractor; }
    void SetSortFlag1(std::string v) { m_strSortFlag1 = std::move(v); }
    std::string GetSort1() const { return m_strSortFlag1; }
    void SetSortFlag2(std::string v) { m_strSortFlag2 = std::move(v); }
    std::string GetSort2() const { return m_strSortFlag2; }
    void SetSortFlag3(std::string v) { m_strSortFlag3 = std::move(v); }
    std::string GetSort3() const { return m_strSortFlag3; }
    void SetShotby(std::string v) { m_strShotBy = std::move(v); }
    std::string GetShotby() const { return m_strShotBy; }
    void SetShotbyDate(std::string v) { m_strShotDate = std::move(v); }
    std::string GetShotbyDate() const { return m_strShotDate; }
    void SetProcby(std::string v) { m_strProcBy = std::move(v); }
    std::string GetProcby() const { return m_strProcBy; }
    void SetProcDate(std::string v) { m_strProcDate = std::move(v); }
    std::string GetProcDate() const { return m_strProcDate; }
    void SetStatus(std::string v) { m_strStatus = std::move(v); }
    std::string GetStatus() const { return m_strStatus; }
    void SetOwnership(std::string v) { m_strOwnership = std::move(v); }
    std::string GetOwnership() const { return m_strOwnership; }
    void SetRevDate(std::string v) { m_strRevDate = std::move(v); }
    std::string GetRevDate() const { return m_strRevDate; }
    void SetEntryDate(std::string v) { m_strEntryDate = std::move(v); }
    std::string GetEntryDate() const { return m_strEntryDate; }
    void SetRefnum(std::string v) { m_strRefNum = std::move(v); }
    std::string GetRefnum() const { return m_strRefNum; }
    // One vertex's inline and crossline number; -1 for an empty one.
    void AddDbLineNum(int inlineNumber, int crosslineNumber);
    const std::vector<std::pair<int, int>>& GetDbLineNums() const { return m_vecLineNums; }

    // --- grid geometry ---
    // Map X/Y of a grid position; sets the last rotation angle.
    CKvDispPoint GetXYPos(double inlineNumber, double crosslineNumber);
    // Inline and crossline number of a map point.
    void GetLineFromXY(CKvDispPoint point, double& inlineNumber, double& crosslineNumber);
    // Rotation of the grid in degrees from the zone direction.
    double GetConvertedInlineDir();
    // The closed rectangle of the number ranges in map X/Y; appends its
    // numbers to the vertex numbers and pairs.
    std::vector<CKvDispPoint> BuildRegular3D();
    // The same in geographic coordinates (latitude in X).
    std::vector<CKvDispPoint> BuildRegular3DLatLon();
    // Moves the number forward onto the increment; an increment below 1
    // leaves it.
    static void FindFirstValidLine(double& number, int offset, int increment);
    // False for an increment of 0.
    static bool LinenumIsOnInc(double number, int increment, int offset);
    double GetCorrespondXline(double inlineNumber, int i, int j);
    double GetCorrespondInline(double crosslineNumber, int i, int j);
    bool CheckNullLineNumbers();
    bool CheckValidXInline();
    // Closes an open list; true when it appended the first point.
    bool CheckAndClosePolygon(std::vector<CKvDispPoint>& points);

    double GetLastRotation() const { return m_dLastRotation; }

private:
    // --- outline and bin points (KvDb3DOutline.cpp) ---
    bool AddFillPolygon(std::vector<CKvDispPoint>& outline);
    bool AddPolygonBounds(std::vector<CKvDispPoint>& outline);
    bool AddOutline(std::vector<CKvDispPoint>& outline, bool fill);
    bool AddSurveyName(CKvDispPolygon* polygon);
    void BuildPoints(std::vector<CKvDispPoint>& outline);
    void BuildBoundaryPoints(std::vector<CKvDispPoint>& outline);
    void AddBoundaryPtSymbol(double crosslineNumber, double inlineNumber, CKvDispPoint position);
    void BuildInsidePoints(double& inlineNumber, double& crosslineNumber, CKvDispClipper* clipper);
    bool AddBinSymbol(double crosslineNumber, CKvDispPoint position, bool inside, CKvDispClipper* clipper);
    void BuildPointNumber(double crosslineNumber, CKvDispPoint position);

    // --- track lines and labels (KvDb3DTracks.cpp) ---
    void BuildXLines();
    void BuildInLines();
    void BuildTrackLines(bool crosslines);
    void BuildInlineNumber();
    void BuildXlineNumber();
    void BuildNumbers(bool inlines);
    void BuildTopInline();
    void BuildBottomInline();
    void BuildLeftXline();
    void BuildRightXline();
    void WalkEdges(int side, double spacing, bool forwardWhenClockwiseAndPositive);
    void AddInlineNumText(int i, int j, int side);
    void AddXlineNumText(int i, int j, int side);
    void LabelEdge(int i, int j, int side, bool inlines);
    bool AddLineNumText(double inlineNumber, double crosslineNumber, int side);
    // Refills the vertex numbers from the polygon points; false when empty.
    bool NumbersFromPolygon();

    // An increment of at least 1, else a log line once per build.
    bool Usable(int increment, const std::string& what);
    // Spacings in map units (feet on a map in feet).
    double InlineSpacing() const;
    double XlineSpacing() const;

    std::string m_strRefNum;
    std::string m_strEntryDate;
    std::string m_strRevDate;
    std::string m_strOwnership;
    std::string m_strStatus;
    std::string m_strProcDate;
    std::string m_strProcBy;
    std::string m_strShotDate;
    std::string m_strShotBy;
    std::string m_strSortFlag3;
    std::string m_strSortFlag2;
    std::string m_strSortFlag1;
    std::string m_strContractor;
    std::string m_strSurveyName = "NO";
    std::string m_strInlinePrefix;
    std::string m_strInlineSuffix;
    std::string m_strXlinePrefix;
    std::string m_strXlineSuffix;
    double m_dInlineDist = 0.0;
    double m_dXlineDist = 0.0;
    double m_dInLineZoneDir = 0.0;
    double m_dLatOrig = 0.0;
    double m_dLonOrig = 0.0;
    int m_nZoneShot = 0;
    int m_nStartInline = 0;
    int m_nEndInline = 0;
    int m_nStartXline = 0;
    int m_nEndXline = 0;
    int m_nInlineOrig = 0;
    int m_nXlineOrig = 0;
    bool m_bRegular = false;
    int m_nInlinePtInc = 0;
    int m_nInlinePtOffset = 0;
    int m_nXlinePtInc = 0;
    int m_nXlinePtOffset = 0;
    int m_nInlineNumInc = 0;
    int m_nInlineNumOffset = 0;
    int m_nXlineNumInc = 0;
    int m_nXlineNumOffset = 0;
    double m_dLastRotation = 0.0;
    std::vector<double> m_vecVtxInline;
    std::vector<double> m_vecVtxXline;
    std::vector<CKvDispPoint> m_vecPolygonPts;      // the outline as the map kept it
    std::vector<std::pair<int, int>> m_vecLineNums; // inline, crossline of each outline vertex
    std::vector<CKvDispPoint> m_vecLineNumOutline;  // map positions of those pairs
    std::set<std::string> m_setLogged;              // increment messages of the build
};
