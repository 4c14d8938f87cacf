// CKvDbLandCultureItem: one onshore culture feature of the "Land Culture"
// layer (21): a line or outline with a name and six feature-class flags
// (political, railroad, water feature, utility, transportation,
// miscellaneous).  A build draws the feature once per flag set, as a
// filled outline (political and miscellaneous only) and/or a line with
// the class's colours, and posts the name beside the line when the user
// chose name texts for that class.
//
// Record: item id, survey class, area code, name, the six flags, the item
// count, the name's latitude, longitude, angle and height, then the
// vertex record.
//
// Sources: KvDbLandCultureItem.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

class CKvDbLandCultureItem : public CKvDbLineDataItem
{
public:
    // ((latitude, longitude), (angle, height)) of the name as stored.
    typedef std::pair<std::pair<double, double>, std::pair<double, double>> TextInfo;

    CKvDbLandCultureItem();
    CKvDbLandCultureItem(const CKvDbLandCultureItem&) = default;
    // The item id, survey class, area code, name and flags.
    CKvDbLandCultureItem& operator=(const CKvDbLandCultureItem& other);
    ~CKvDbLandCultureItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetSvClass(std::string v) { m_strSvClass = std::move(v); }
    std::string GetSvClass() const { return m_strSvClass; }
    void SetAreacode(std::string v) { m_strAreacode = std::move(v); }
    std::string GetAreacode() const { return m_strAreacode; }
    void SetCultName(std::string v) { m_strCultName = std::move(v); }
    std::string GetCultName() const { return m_strCultName; }
    void SetPoliticalFlag(bool v) { m_bPolitical = v; }
    bool GetPoliticalFlag() const { return m_bPolitical; }
    void SetRailroadFlag(bool v) { m_bRailroad = v; }
    bool GetRailroadFlag() const { return m_bRailroad; }
    void SetWaterFeatureFlag(bool v) { m_bWaterFeature = v; }
    bool GetWaterFeatureFlag() const { return m_bWaterFeature; }
    void SetUtilityFlag(bool v) { m_bUtility = v; }
    bool GetUtilityFlag() const { return m_bUtility; }
    void SetTransportationFlag(bool v) { m_bTransportation = v; }
    bool GetTransportationFlag() const { return m_bTransportation; }
    void SetMiscFlag(bool v) { m_bMisc = v; }
    bool GetMiscFlag() const { return m_bMisc; }
    void SetItemCount(int v) { m_nItemCount = v; }
    int GetItemCount() const { return m_nItemCount; }
    void SetDbTextInfo(TextInfo info) { m_textInfo = info; }
    TextInfo GetDbTextInfo() const { return m_textInfo; }

    bool DoColorfill(CKvDataPara* para, std::string className, KVCulture culture);
    bool PostLine(CKvDataPara* para, std::string className, KVCulture culture);
    bool AddText(std::vector<CKvDispPoint> shown, std::vector<CKvDispPoint> converted, std::string textClass,
                 KVCulture culture);

private:
    // The vertices in map X/Y, closed.
    std::vector<CKvDispPoint> Outline(CKvDataPara* para);

    std::string m_strSvClass = "NO";
    std::string m_strAreacode = "NO";
    std::string m_strCultName = "NO";
    bool m_bPolitical = false;
    bool m_bRailroad = false;
    bool m_bWaterFeature = false;
    bool m_bUtility = false;
    bool m_bTransportation = false;
    bool m_bMisc = false;
    int m_nItemCount = 0;
    TextInfo m_textInfo{{0.0, 0.0}, {0.0, 0.0}};
    std::set<std::string> m_setChosen;
};
