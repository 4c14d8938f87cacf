// CKvDbProspectItem: one prospect of the Prospects layer (54): its outline
// with name, area code, operator, field, water depth, discovery date,
// production years and type, status and reference number ("NO" for a text
// the data set did not set).  Drawn as an outline, an optional fill and
// colour band, and the chosen labels stacked down from the outline's
// centre; the name may be broken into one line per word and turned by the
// area's grid angle.
//
// Record: item id, prospect name, field name, water depth, operator, area
// code, production year, projected production year, production type, three
// reserved texts, status, discovery date, reference number (int), then the
// vertex record.
//
// Sources: KvDbProspectItem.cpp (record, drawing), KvDbProspectText.cpp
// (labels).
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <vector>

class CKvDbProspectItem : public CKvDbLineDataItem
{
public:
    CKvDbProspectItem();
    CKvDbProspectItem(const CKvDbProspectItem&) = default;
    CKvDbProspectItem& operator=(const CKvDbProspectItem&) = default;
    ~CKvDbProspectItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetAreacode(std::string v) { m_strAreacode = std::move(v); }
    std::string GetAreacode() const { return m_strAreacode; }
    void SetProspectName(std::string v) { m_strProspectName = std::move(v); }
    std::string GetProspectName() const { return m_strProspectName; }
    void SetOperatorName(std::string v) { m_strOperatorName = std::move(v); }
    std::string GetOperator() const { return m_strOperatorName; }
    void SetFieldName(std::string v) { m_strFieldName = std::move(v); }
    std::string GetFieldName() const { return m_strFieldName; }
    void SetDiscoveryDate(std::string v) { m_strDiscoveryDate = std::move(v); }
    std::string GetDiscoveryDate() const { return m_strDiscoveryDate; }
    void SetProductionYear(std::string v) { m_strProductionYear = std::move(v); }
    std::string GetProductionYear() const { return m_strProductionYear; }
    void SetProjectProdYear(std::string v) { m_strProjectProdYear = std::move(v); }
    std::string GetProjectProdYear() const { return m_strProjectProdYear; }
    void SetProductionType(std::string v) { m_strProductionType = std::move(v); }
    std::string GetProductionType() const { return m_strProductionType; }
    void SetStatus(std::string v) { m_strStatus = std::move(v); }
    std::string GetStatus() const { return m_strStatus; }
    void SetWD(double depth) { m_dWD = depth; }
    double GetWD() const { return m_dWD; }
    void SetRefNum(int refnum) { m_nRefNum = refnum; }
    int GetRefNum() const { return m_nRefNum; }

    // The text and the culture of a label key (culture 0 for a key outside
    // the label table: such a label is not posted).
    std::string GetLocationText(CKvDataPara* para, std::string key);
    KVCulture GetCulture(std::string key);

    // Labels; protected so that tests reach them through a subclass.
protected:
    void PostText(std::vector<CKvDispPoint> points);
    void PostTextMultLine(std::vector<CKvDispPoint> points, CKvDispPoint& anchor);

private:
    // The height in map units of a label of `inches`, shrunk to the
    // outline's width when "FIELD_SCALETEXT" is on.
    double LabelHeight(double inches, const std::string& label, std::vector<CKvDispPoint> points);

    std::string m_strDiscoveryDate = "NO";
    std::string m_strAreacode = "NO";
    std::string m_strFieldName = "NO";
    std::string m_strOperatorName = "NO";
    std::string m_strProspectName = "NO";
    double m_dWD = 0.0;
    std::string m_strProductionYear = "NO";
    std::string m_strProjectProdYear = "NO";
    std::string m_strProductionType = "NO";
    std::string m_strReserved1 = "NO";
    std::string m_strReserved2 = "NO";
    std::string m_strReserved3 = "NO";
    std::string m_strStatus = "NO";
    int m_nRefNum = 0;
};
