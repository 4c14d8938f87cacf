// CKvDbAPDItem: one application for permit to drill (layer 67): its surface
// location as the one vertex of the line item, drawn as symbol 511 with an
// optional border symbol 510, and one posted text below it per chosen post
// field (operator, well number or location, received and approved dates,
// well-name suffix).  A permit counts as in-active when it was received
// before the Monday of the previous Sunday-to-Saturday week.
//
// Record: fourteen strings (item id, well id, company code, received and
// approved dates, well-name suffix, bottom area, block and extension,
// surface area, block and extension, well name, bottom lease), then the
// vertex record.
//
// Sources: KvDbAPDItem.cpp (data, record, texts, in-active rule),
// KvDbAPDItemDraw.cpp (the symbols and texts on the map).
#pragma once

#include "KvDbLineDataItem.h"

#include <ctime>
#include <string>

class CKvDbAPDItem : public CKvDbLineDataItem
{
public:
    // The operator names are shown as standard abbreviations; the value the
    // last GetLocationText of any permit read.
    static bool m_bStandardOpAbbr;

    CKvDbAPDItem();
    CKvDbAPDItem(const CKvDbAPDItem&) = default;
    CKvDbAPDItem& operator=(const CKvDbAPDItem&) = default;
    ~CKvDbAPDItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The well id, not the item id.
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetWellName(std::string value) { m_strWellName = std::move(value); }
    std::string GetWellName() const { return m_strWellName; }
    void SetBottLease(std::string value) { m_strBottLease = std::move(value); }
    std::string GetBottLease() const { return m_strBottLease; }
    void SetWellID(std::string value) { m_strWellID = std::move(value); }
    std::string GetWellID() const { return m_strWellID; }
    void SetCompanyCode(std::string value) { m_strCompanyCode = std::move(value); }
    std::string GetCompanyCode() const { return m_strCompanyCode; }
    // DD-MON-YY, for instance 05-JAN-98.
    void SetReceivedDate(std::string value) { m_strReceivedDate = std::move(value); }
    std::string GetReceivedDate() const { return m_strReceivedDate; }
    void SetApprovedDate(std::string value) { m_strApprovedDate = std::move(value); }
    std::string GetApprovedDate() const { return m_strApprovedDate; }
    void SetWellNameSuffix(std::string value) { m_strWellNameSuffix = std::move(value); }
    std::string GetWellNameSuffix() const { return m_strWellNameSuffix; }
    void SetBottArea(std::string value) { m_strBottArea = std::move(value); }
    std::string GetBottArea() const { return m_strBottArea; }
    void SetBottBlock(std::string value) { m_strBottBlock = std::move(value); }
    std::string GetBottBlock() const { return m_strBottBlock; }
    void SetBottExt(std::string value) { m_strBottExt = std::move(value); }
    std::string GetBottExt() const { return m_strBottExt; }
    void SetSurfArea(std::string value) { m_strSurfArea = std::move(value); }
    std::string GetSurfArea() const { return m_strSurfArea; }
    void SetSurfBlock(std::string value) { m_strSurfBlock = std::move(value); }
    std::string GetSurfBlock() const { return m_strSurfBlock; }
    void SetSurfExt(std::string value) { m_strSurfExt = std::move(value); }
    std::string GetSurfExt() const { return m_strSurfExt; }

    // The text posted for a post field ("APD_COMPANY_NAME", "APD_WELL_NUM",
    // "APD_RECEIVED_DATE", "APD_APPROVED_DATE", "APD_WELLNAME_SUFFIX");
    // empty for any other.
    std::string GetLocationText(CKvDataPara* para, const std::string& field);
    // The culture of a post field's text; C_CULT_ALPHA_TEXT for any other
    // field, whose text is not posted.
    KVCulture GetCulture(const std::string& field);
    // In-active by the received date, against today's local date.
    bool APDIsInActive();
    // The same rule against the day given (tm_year, tm_yday, tm_wday as the C
    // library fills them).  A received date that forms no calendar date
    // counts as in-active.
    static bool S_IsReceivedInActive(const std::string& received, const std::tm& today);
    // "JAN" -> "01" ... "DEC" -> "12"; exact upper case; "" otherwise.
    static std::string MonthConvert(const std::string& month);

private:
    std::string m_strWellName;
    std::string m_strBottLease;
    std::string m_strWellID = "NO";
    std::string m_strCompanyCode = "NO";
    std::string m_strReceivedDate = "NO";
    std::string m_strApprovedDate = "NO";
    std::string m_strWellNameSuffix;
    std::string m_strBottArea;
    std::string m_strBottBlock;
    std::string m_strBottExt;
    std::string m_strSurfArea;
    std::string m_strSurfBlock;
    std::string m_strSurfExt;
};
