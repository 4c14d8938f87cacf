// CKvDbPlanItem: one exploration or development plan of the Plans layer
// (68): the outline of its bottom block, the plan header (control code and
// number, type, operator, received date, surface and bottom lease, bottom
// area, block and extension) and its sites, each a surface location with a
// name, a type and a cancel date.
//
// Drawing: the plan polygon (fill and/or boundary), a symbol with a border
// and a stack of texts under each site, and the plan label fitted inside the
// polygon (block-text fitting, "PLAN_VER_LOC" "TOP" or "BOTTOM" with
// "PLAN_HOR_LOC"), turned by the grid angle of the bottom area.
//
// Site points hold the latitude in X and the longitude in Y (AddSitePts
// takes them in that order), as geographic points do throughout the items.
//
// Record: item id, plan code, type, operator, received date, surface and
// bottom lease, bottom area, block and extension, control number, the site
// X and Y lists, the site names, types and cancel dates, then the vertex
// record.
//
// Sources: KvDbPlanItem.cpp (record, label texts and cultures, fitting),
// KvDbPlanDraw.cpp (polygon, sites).
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <vector>

class CKvDispPolygon;
namespace kvfit {
struct Posting;
}

class CKvDbPlanItem : public CKvDbLineDataItem
{
public:
    CKvDbPlanItem();
    CKvDbPlanItem(const CKvDbPlanItem&) = default;
    CKvDbPlanItem& operator=(const CKvDbPlanItem&) = default;
    ~CKvDbPlanItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetPlanType(std::string v) { m_strPlanType = std::move(v); }
    std::string GetPlanType() const { return m_strPlanType; }
    void SetPlanCode(std::string v) { m_strPlanCode = std::move(v); }
    std::string GetPlanCode() const { return m_strPlanCode; }
    void SetReceivedDate(std::string v) { m_strReceivedDate = std::move(v); }
    std::string GetReceivedDate() const { return m_strReceivedDate; }
    void SetOperator(std::string v) { m_strOperator = std::move(v); }
    std::string GetOperator() const { return m_strOperator; }
    void SetSurfLease(std::string v) { m_strSurfLease = std::move(v); }
    std::string GetSurfLease() const { return m_strSurfLease; }
    void SetBottLease(std::string v) { m_strBottLease = std::move(v); }
    std::string GetBottLease() const { return m_strBottLease; }
    void SetBottArea(std::string v) { m_strBottArea = std::move(v); }
    std::string GetBottArea() const { return m_strBottArea; }
    void SetBottBlock(std::string v) { m_strBottBlock = std::move(v); }
    std::string GetBottBlock() const { return m_strBottBlock; }
    void SetBottExt(std::string v) { m_strBottExt = std::move(v); }
    std::string GetBottExt() const { return m_strBottExt; }
    void SetPlanCtrlNum(std::string v) { m_strPlanCtrlNum = std::move(v); }
    std::string GetPlanCtrlNum() const { return m_strPlanCtrlNum; }

    // A site at (latitude, longitude): X the first argument, Y the second.
    void AddSitePts(double latitude, double longitude);
    void AddSiteName(std::string name) { m_vecSiteNames.push_back(std::move(name)); }
    void AddSiteType(std::string type) { m_vecSiteTypes.push_back(std::move(type)); }
    void AddSiteCancelDate(std::string date) { m_vecSiteCancelDates.push_back(std::move(date)); }
    std::vector<CKvDispPoint>& GetVecSitesPoint() { return m_vecSitePoints; }
    std::vector<std::string>& GetVecSiteNames() { return m_vecSiteNames; }
    std::vector<std::string>& GetVecSiteType() { return m_vecSiteTypes; }
    std::vector<std::string>& GetVecSiteCancelDate() { return m_vecSiteCancelDates; }
    bool GetBlockTooSmall() const { return m_bBlockTooSmall; }

    // The text of a label line, and its culture (0 for a key outside the
    // label table: such a line is not posted).
    std::string GetLocationText(CKvDataPara* para, std::string key);
    KVCulture GetCulture(std::string key);

    // Symbols, borders and text stacks of all sites; true.
    bool AddPlanSites();
    // The texts of one site, stacked down from the anchor.
    void PostSymText(CKvDispPoint anchor, std::string name, std::string type, std::string cancelDate);

    // Block-text fitting of the plan label.
    bool PostText(CKvDataPara* para, CKvDispPolygon* polygon);
    void CalculateTextBlock(CKvDataPara* para);
    void ScaledBlockWidthHeight(CKvDataPara* para, double& width, double& height);
    int CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle);
    void GetStartingPoint(std::string horzWord, std::string vertWord, std::vector<CKvDispPoint>& vertices,
                          CKvDispPoint& start, double angle);
    bool PostTextTopDown(CKvDataPara* para, CKvDispPolygon* polygon, double angle, CKvDispPoint& start, int scale);
    bool PostTextBottomUp(CKvDataPara* para, CKvDispPolygon* polygon, double angle, CKvDispPoint& start, int scale);

private:
    void EnterBuild();
    void LogOnce(const std::string& text);
    void FillPosting(kvfit::Posting& posting, CKvDataPara* para);

    std::string m_strPlanType;
    std::string m_strPlanCode;
    std::string m_strReceivedDate;
    std::string m_strOperator;
    std::string m_strSurfLease;
    std::string m_strBottLease;
    std::string m_strBottArea;
    std::string m_strBottBlock;
    std::string m_strBottExt;
    std::string m_strPlanCtrlNum;
    bool m_bStandardOpAbbr = false; // operator names as map names, set at each drawing
    bool m_bBlockTooSmall = false;  // the label's reduced extent came out negative
    std::vector<CKvDispPoint> m_vecSitePoints;    // latitude in X, longitude in Y
    std::vector<CKvDispPoint> m_vecSiteMapPoints; // map X/Y of the sites, at each drawing
    std::vector<std::string> m_vecSiteNames;
    std::vector<std::string> m_vecSiteTypes;
    std::vector<std::string> m_vecSiteCancelDates;
    unsigned m_nPassMark = 0;       // the build in which the plan was last drawn
};
