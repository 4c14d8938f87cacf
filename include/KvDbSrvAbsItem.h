// CKvDbSrvAbsItem: one onshore land-survey tract of the "Survey Abstract"
// layer (20): a survey, a survey section, an abstract or a block/league,
// drawn as an outline of its kind with the label fields the user chose
// (survey name, block or section number, abstract number), stacked about
// the outline's centre (optionally shrunk to fit) or at the positions
// stored in the database.
//
// Record: item id, survey class, sub class, abstract number, section,
// survey, area code, the four kind flags, the section, survey and abstract
// text positions (latitude, longitude, angle, height each), then the
// vertex record.
//
// Sources: KvDbSrvAbsItem.cpp (data, record, outlines),
// KvDbSrvAbsLabels.cpp (labels).
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <utility>
#include <vector>

class CKvDispPolygon;
class CKvDispText;

class CKvDbSrvAbsItem : public CKvDbLineDataItem
{
public:
    // ((latitude, longitude), (angle in degrees, height in map units)).
    typedef std::pair<std::pair<double, double>, std::pair<double, double>> TextPosition;

    CKvDbSrvAbsItem();
    CKvDbSrvAbsItem(const CKvDbSrvAbsItem&) = default;
    // The id, the six strings and the four flags.
    CKvDbSrvAbsItem& operator=(const CKvDbSrvAbsItem& other);
    ~CKvDbSrvAbsItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetAreacode(std::string v) { m_strAreacode = std::move(v); }
    std::string GetAreacode() const { return m_strAreacode; }
    void SetSection(std::string v) { m_strSection = std::move(v); }
    std::string GetSection() const { return m_strSection; }
    void SetSurvey(std::string v) { m_strSurvey = std::move(v); }
    std::string GetSurvey() const { return m_strSurvey; }
    void SetSvClass(std::string v) { m_strSvClass = std::move(v); }
    std::string GetSvClass() const { return m_strSvClass; }
    void SetNctNam(std::string v) { m_strNctName = std::move(v); }
    std::string GetNctName() const { return m_strNctName; }
    void SetSuClass(std::string v) { m_strSuClass = std::move(v); }
    std::string GetSuClass() const { return m_strSuClass; }
    void SetSurveyFlag(bool v) { m_bSurvey = v; }
    bool IsSurvey() const { return m_bSurvey; }
    void SetSectionFlag(bool v) { m_bSection = v; }
    bool IsSection() const { return m_bSection; }
    void SetAbstractFlag(bool v) { m_bAbstract = v; }
    bool IsAbstract() const { return m_bAbstract; }
    void SetBlockLeagueFlag(bool v) { m_bBlockLeague = v; }
    bool IsBlockLeague() const { return m_bBlockLeague; }
    void SetSuTextInfo(TextPosition v) { m_suText = v; }
    void SetAbTextInfo(TextPosition v) { m_abText = v; }
    void SetSecTextInfo(TextPosition v) { m_secText = v; }
    int GetUpOffset() const { return m_nUpOffset; }
    int GetDownOffset() const { return m_nDownOffset; }

    void PostSurvey(std::vector<CKvDispPoint> outline);
    void PostSection(std::vector<CKvDispPoint> outline);
    void PostAbstract(std::vector<CKvDispPoint> outline);
    void PostBlockLeague(std::vector<CKvDispPoint> outline);

    // --- labels (KvDbSrvAbsLabels.cpp) ---
    // Notes the item's drawing: a new build logs its messages afresh.
    void EnterBuild();
    bool AddText(CKvDataPara* para, CKvDispPolygon* polygon);
    bool PostDbText(CKvDataPara* para, CKvDispPolygon* polygon);
    bool PostCenterText(CKvDataPara* para, CKvDispPolygon* polygon);
    void MakeTextString(CKvDataPara* para, std::string field, CKvDispPoint& point, int scale, double angle);
    void StoreTextItem(CKvDataPara* para, std::string field, CKvDispText* text);
    std::string GetTextField(std::string field);
    void CalculateTextBlock(CKvDataPara* para);
    void ScaledBlockWidthHeight(CKvDataPara* para, double& width, double& height);
    // Percent; -1 for a polygon without vertices.
    int CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle);
    void GetStartingPoint(std::vector<CKvDispPoint>& outline, CKvDispPoint& point, double angle);

private:
    // One kind's outline and labels when its flag and post switch are on.
    void PostKind(std::vector<CKvDispPoint>& outline, bool flag, const std::string& prefix, KVCulture culture);

    std::string m_strAreacode = "NO";
    std::string m_strSection = "NO";
    int m_nUpOffset = 0;   // map units used above the centre by stacked labels
    int m_nDownOffset = 0; // and below it
    unsigned m_nPassMark = 0; // the build in which the item was last drawn
    bool m_bBlockLeague = false;
    bool m_bSection = false;
    bool m_bAbstract = false;
    bool m_bSurvey = false;
    std::string m_strSvClass;
    std::string m_strSurvey = "NO";
    std::string m_strNctName = "NO";
    std::string m_strSuClass = "NO";
    TextPosition m_suText{{0.0, 0.0}, {0.0, 0.0}};
    TextPosition m_abText{{0.0, 0.0}, {0.0, 0.0}};
    TextPosition m_secText{{0.0, 0.0}, {0.0, 0.0}};
};
