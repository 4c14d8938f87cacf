// CKvDbPipelineItem: one pipeline segment of the Pipelines layer (15): its
// course with segment number, operator, product code, length, size, status
// and reference number (also its item id), "NO" until set.  Drawn as
// circles on every k-th vertex, the line, a row of labels along the
// middle segment (segment number, operator, product, length, size,
// status, as chosen) and vertex numbers beside every k-th vertex; items of
// a status other than "ACT" are drawn in-active when asked.
//
// Record: item id, operator, length, size, product code, segment number,
// reference number, status, then the vertex record.
//
// Sources: KvDbPipelineItem.cpp (record, drawing), KvDbPipelineLabels.cpp
// (label texts, segment labels, vertex numbers).
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <vector>

class CKvDisplayItem;
class CKvDispPolyLine;

class CKvDbPipelineItem : public CKvDbLineDataItem
{
public:
    // Operator names in labels are map names rather than short names; set
    // from the layer settings at each drawing of any pipeline.
    static bool m_bStandardOpAbbr;

    CKvDbPipelineItem();
    CKvDbPipelineItem(const CKvDbPipelineItem&) = default;
    CKvDbPipelineItem& operator=(const CKvDbPipelineItem&) = default;
    ~CKvDbPipelineItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The reference number.
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetSegNum(std::string v) { m_strSegNum = std::move(v); }
    std::string GetSegNum() const { return m_strSegNum; }
    void SetOperator(std::string v) { m_strOperator = std::move(v); }
    std::string GetOperator() const { return m_strOperator; }
    void SetProdCode(std::string v) { m_strProdCode = std::move(v); }
    std::string GetProdCode() const { return m_strProdCode; }
    void SetPipeLength(std::string v) { m_strPipeLength = std::move(v); }
    std::string GetPipeLength() const { return m_strPipeLength; }
    void SetPipeSize(std::string v) { m_strPipeSize = std::move(v); }
    std::string GetPipeSize() const { return m_strPipeSize; }
    void SetPipeStatus(std::string v) { m_strPipeStatus = std::move(v); }
    std::string GetPipeStatus() const { return m_strPipeStatus; }
    // Stores the reference number and makes it the item id.
    void SetRefNum(std::string refnum);

    // The text and culture of a label item; a name outside the label table
    // gives an empty text, posted under the pipeline text culture (51).
    std::string GetLocationText(CKvDataPara* para, std::string item);
    KVCulture GetCulture(std::string item);

    // Labels; protected so that tests reach them through a subclass.
protected:
    void PostSegmentLabels(CKvDataPara* para, CKvDispPolyLine* line, const std::vector<std::string>& items,
                           bool checkFit);
    void PostVertexNumbers(CKvDataPara* para, const std::vector<CKvDispPoint>& vertices, double symbolHeight);

private:
    // Marks the item in-active for a status other than "ACT" when
    // "POST_INACTIVE_DARK" is on.
    void ApplyInActive(CKvDisplayItem* item);
    // Logged once per build.
    void LogOnce(const std::string& text);

    std::string m_strSegNum = "NO";
    std::string m_strOperator = "NO";
    std::string m_strProdCode = "NO";
    std::string m_strPipeLength = "NO";
    std::string m_strPipeSize = "NO";
    std::string m_strPipeStatus = "NO";
    std::string m_strRefNum = "NO";
    bool m_bInActiveDark = false; // "POST_INACTIVE_DARK" of the running drawing
    unsigned m_nPassMark = 0;     // the build in which the pipeline was last drawn
};
