// CKvDbWTopsItem: the formation tops of one well from one tops dataset
// (sub-item kind 64): per top its name, type code ("FLT" fault, "PAL"
// paleo, "GEO" geologic) and ecozone, and the depth of the top and of the
// base as MD, TVD and time, in nine parallel lists ordered by top MD.  It
// keeps the well's drilling elevation and a link to the well's directional
// survey, along which computed TVDs are found and tops are posted.
//
// Record: the item id, the drilling elevation, then the lists in the
// alphabetical order of their names (base MDs, base times, base TVDs,
// ecozones, names, top MDs, top times, top TVDs, types), then the sub-item
// part.
//
// Sources: KvDbWTopsItem.cpp (data, record, TVDs), KvDbWTopsPosting.cpp
// (the lists of tops and bases, the letter "T", the first-top label).
#pragma once

#include "KvDbWellSubItem.h"

#include <string>
#include <vector>

class CKvDbDirectionalItem;

class CKvDbWTopsItem : public CKvDbWellSubItem
{
public:
    CKvDbWTopsItem(CKvDispPoint surface = CKvDispPoint(0.0, 0.0, 0.0, true),
                   CKvDispPoint bottom = CKvDispPoint(0.0, 0.0, 0.0, true));
    CKvDbWTopsItem(const CKvDbWTopsItem&) = default;
    CKvDbWTopsItem& operator=(const CKvDbWTopsItem&) = default;
    ~CKvDbWTopsItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    void V_AddAlpha(CKvDataPara* para) override;
    void V_AddToMap(CKvDataPara* para) override;

    void AddTopMD(double value) { m_vecTopMD.push_back(value); }
    void AddBaseMD(double value) { m_vecBaseMD.push_back(value); }
    void AddTopTVD(double value) { m_vecTopTVD.push_back(value); }
    void AddBaseTVD(double value) { m_vecBaseTVD.push_back(value); }
    void AddTopTime(double value) { m_vecTopTime.push_back(value); }
    void AddBaseTime(double value) { m_vecBaseTime.push_back(value); }
    void AddName(const std::string& name) { m_vecName.push_back(name); }
    void AddType(const std::string& type) { m_vecType.push_back(type); }
    void AddEcozone(const std::string& ecozone) { m_vecEcozone.push_back(ecozone); }

    void SetDE(double elevation) { m_dDrillElev = elevation; }
    double GetDrillElev() const { return m_dDrillElev; }
    void SetDirItem(CKvDbDirectionalItem* item) { m_pDirItem = item; }
    CKvDbDirectionalItem* GetDirItem() const { return m_pDirItem; }

    std::vector<double>& GetVecTopMD() { return m_vecTopMD; }
    std::vector<double>& GetVecBaseMD() { return m_vecBaseMD; }
    std::vector<double>& GetVecTopTVD() { return m_vecTopTVD; }
    std::vector<double>& GetVecBaseTVD() { return m_vecBaseTVD; }
    std::vector<double>& GetVecTopTime() { return m_vecTopTime; }
    std::vector<double>& GetVecBaseTime() { return m_vecBaseTime; }
    std::vector<std::string>& GetVecName() { return m_vecName; }
    std::vector<std::string>& GetVecType() { return m_vecType; }
    std::vector<std::string>& GetVecEcozone() { return m_vecEcozone; }

protected:
    // The TVD of every top (top true) or base: as stored, or computed from
    // the MD along the directional survey when the layer asks for it
    // (TOP_OVERRIDEDB every one, TOP_COMPUTEDTVD those stored as 0).
    void GetVecTVD(std::vector<double>& out, bool top);
    // Posts one list, tops (top true) or bases; `other`: the other list is
    // posted too.  The depths less `offset` are those shown and looked up.
    void DrawTops(CKvDataPara* para, const std::vector<double>* depths, const std::vector<double>* times,
                  bool other, bool top, double offset);
    // The letter "T" beside the bottom hole.
    void AddTopIndicationToMap(CKvDataPara* para);

private:
    // The TVD at a measured depth along the survey, one value in any case.
    double ComputeTVD(double md, double stored);
    void AddFirstTopLabel(CKvDataPara* para);
    // Makes one text in the order the tops share and hands it to the map.
    bool PostText(CKvDataPara* para, char horz, char vert, const std::string& label, double angle,
                  const CKvDispPoint& point, double heightInches, int culture, bool clip, bool showOnPreview);

    double m_dDrillElev = 0.0;                       // elevation of the depth reference
    CKvDbDirectionalItem* m_pDirItem = nullptr;      // the well's survey; not owned
    std::vector<std::string> m_vecEcozone;
    std::vector<std::string> m_vecType;
    std::vector<std::string> m_vecName;
    std::vector<double> m_vecBaseTime;
    std::vector<double> m_vecTopTime;
    std::vector<double> m_vecBaseTVD;
    std::vector<double> m_vecBaseMD;
    std::vector<double> m_vecTopTVD;
    std::vector<double> m_vecTopMD;
};
