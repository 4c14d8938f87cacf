// CKvDbTwnSecItem: one record of the "Township Section" layer (19): a
// regular township, drawn from the 7 x 7 corner nodes of its 36 sections
// (the township outline and every section outline, numbered back and forth
// row by row), or an irregular record whose own outline is drawn as a
// township or as one section.  Townships are labelled with their
// township/range designation, sections with their number.
//
// Node keys: column and row from 1 to 7, "column_row" ("1_1", "7_7" ...).
//
// Record: item id, survey class, township/range key, area code, township
// flag, item count, section number, the latitude lookup (keys, values),
// the longitude lookup (keys, values), the regular flag, the section text,
// then the vertex record.
//
// Sources: KvDbTwnSecItem.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <map>
#include <string>
#include <vector>

class CKvDispPolygon;

class CKvDbTwnSecItem : public CKvDbLineDataItem
{
public:
    CKvDbTwnSecItem();
    CKvDbTwnSecItem(const CKvDbTwnSecItem&) = default;
    // The id, township/range key, survey class, area code, township flag and
    // section text.
    CKvDbTwnSecItem& operator=(const CKvDbTwnSecItem& other);
    ~CKvDbTwnSecItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetTrKey(std::string v) { m_strTrKey = std::move(v); }
    std::string GetTrKey() const { return m_strTrKey; }
    void SetAreacode(std::string v) { m_strAreacode = std::move(v); }
    std::string GetAreacode() const { return m_strAreacode; }
    void SetSvClass(std::string v) { m_strSvClass = std::move(v); }
    std::string GetSvClass() const { return m_strSvClass; }
    void SetSecNum(std::string v) { m_strSecNum = std::move(v); }
    std::string GetSecNum() const { return m_strSecNum; }
    void SetSecText(std::string v) { m_strSecText = std::move(v); }
    // An empty section text becomes "NO" first.
    std::string GetSecText();
    void SetRegFlag(bool v) { m_bRegular = v; }
    bool GetRegFlag() const { return m_bRegular; }
    void SetTownshipFlag(bool v) { m_bTownship = v; }
    bool GetTownshipFlag() const { return m_bTownship; }
    void SetItemCount(int v) { m_nItemCount = v; }
    int GetItemCount() const { return m_nItemCount; }
    void SetMapLatLookup(std::string key, double latitude) { m_mapLat[key] = latitude; }
    void SetMapLonLookup(std::string key, double longitude) { m_mapLon[key] = longitude; }
    // 0 for a key that is missing.
    double GetLatValue(const std::string& key) const;
    double GetLonValue(const std::string& key) const;

    void ConvertLLtoXY(std::vector<CKvDispPoint> geographic, std::vector<CKvDispPoint>& out);

    // --- labels ---
    void PostTwnText(CKvDispPolygon* polygon, std::vector<CKvDispPoint> outline);
    void PostSecText(CKvDispPolygon* polygon, std::vector<CKvDispPoint> outline, int number, std::string text);
    bool AddText(std::vector<CKvDispPoint> vertices, std::vector<CKvDispPoint> outline, std::string field,
                 KVCulture culture, std::string text);

private:
    struct OutlineStyle
    {
        bool post;
        int colour, type, width;
    };
    OutlineStyle ReadTownshipStyle();
    OutlineStyle ReadSectionStyle(const OutlineStyle& township);
    // Files the outline; labels it when the map took it.
    void DrawOutline(std::vector<CKvDispPoint>& outline, const OutlineStyle& style, bool township, int number);
    // The geographic point of a node.
    CKvDispPoint Node(int column, int row, bool down) const;

    std::map<std::string, double> m_mapLat;
    std::map<std::string, double> m_mapLon;
    bool m_bRegular = false;
    std::string m_strSecNum;
    int m_nItemCount = 0;
    std::string m_strTrKey = "NO";
    std::string m_strAreacode = "NO";
    std::string m_strSvClass = "NO";
    bool m_bTownship = false;
    std::string m_strSecText = "NO";
};
