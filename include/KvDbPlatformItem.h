// CKvDbPlatformItem: one platform structure of the Platforms layer (66),
// identified by its complex and structure numbers, with its name, company,
// distance to shore, removal date, location (area, block, extension, MMS
// code) and yes/no flags.  Drawn as a filled square on its point (unfilled
// when removed, in-active when abandoned, as asked) with a column of label
// lines under it: the structure name alone, or every chosen label.
//
// Record: item id, complex number, abandoned flag, distance to shore, drill
// flag, company, heliport, production and oil production flags, structure
// name and number, removal date, post-all-text flag (bool), area code, MMS
// code, block number (int), extension, then the vertex record.
//
// Source: KvDbPlatformItem.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <string>

class CKvDbPlatformItem : public CKvDbLineDataItem
{
public:
    // The company name in labels is the operator's map name rather than its
    // short name; set from the layer settings at each drawing.
    static bool m_bStandardOpAbbr;

    CKvDbPlatformItem();
    CKvDbPlatformItem(const CKvDbPlatformItem&) = default;
    CKvDbPlatformItem& operator=(const CKvDbPlatformItem&) = default;
    ~CKvDbPlatformItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The complex number, "-" and the structure number.
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetComplexNum(std::string v) { m_strComplexNum = std::move(v); }
    std::string GetComplexNum() const { return m_strComplexNum; }
    void SetAbandonedFlg(std::string v) { m_strAbandonedFlg = std::move(v); }
    std::string GetAbandonedFlg() const { return m_strAbandonedFlg; }
    void SetDist2Shore(std::string v) { m_strDist2Shore = std::move(v); }
    std::string GetDist2Shore() const { return m_strDist2Shore; }
    void SetDrillFlg(std::string v) { m_strDrillFlg = std::move(v); }
    std::string GetDrillFlg() const { return m_strDrillFlg; }
    void SetCompany(std::string v) { m_strCompany = std::move(v); }
    std::string GetCompany() const { return m_strCompany; }
    void SetHeliFlg(std::string v) { m_strHeliFlg = std::move(v); }
    std::string GetHeliFlg() const { return m_strHeliFlg; }
    void SetProdFlg(std::string v) { m_strProdFlg = std::move(v); }
    std::string GetProdFlg() const { return m_strProdFlg; }
    void SetOilProdFlg(std::string v) { m_strOilProdFlg = std::move(v); }
    std::string GetOilProdFlg() const { return m_strOilProdFlg; }
    void SetStrucName(std::string v) { m_strStrucName = std::move(v); }
    std::string GetStrucName() const { return m_strStrucName; }
    void SetStructNum(std::string v) { m_strStrucNum = std::move(v); }
    std::string GetStrucNum() const { return m_strStrucNum; }
    void SetRemovalDate(std::string v) { m_strRemovalDate = std::move(v); }
    std::string GetRemovalDate() const { return m_strRemovalDate; }
    void SetAreaCode(std::string v) { m_strAreaCode = std::move(v); }
    std::string GetAreaCode() const { return m_strAreaCode; }
    void SetMMSCode(std::string v) { m_strMMSCode = std::move(v); }
    std::string GetMMSCode() const { return m_strMMSCode; }
    void SetBlockNum(int v) { m_nBlockNum = v; }
    int GetBlockNum() const { return m_nBlockNum; }
    void SetExtension(std::string v) { m_strExtension = std::move(v); }
    std::string GetExtension() const { return m_strExtension; }
    void PostAllText(bool all) { m_bPostAllText = all; }
    bool PostTextStatus() const { return m_bPostAllText; }

    // The text and culture of a label item; a name outside the label table
    // gives an empty text, posted under the structure name's culture (409).
    std::string GetLocationText(CKvDataPara* para, std::string item);
    KVCulture GetCulture(std::string item);

private:
    std::string m_strComplexNum = "NO";
    std::string m_strAbandonedFlg = "NO";
    std::string m_strDist2Shore = "NO";
    std::string m_strDrillFlg = "NO";
    std::string m_strCompany = "NO";
    std::string m_strHeliFlg = "NO";
    std::string m_strProdFlg = "NO";
    std::string m_strOilProdFlg = "NO";
    std::string m_strStrucName = "NO";
    std::string m_strStrucNum = "NO";
    std::string m_strRemovalDate = "NO";
    std::string m_strAreaCode = "NO";
    std::string m_strMMSCode = "NO";
    int m_nBlockNum = 0;
    std::string m_strExtension = "NO";
    bool m_bPostAllText = false;
};
