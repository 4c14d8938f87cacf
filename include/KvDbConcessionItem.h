// CKvDbConcessionItem: one concession of the Concessions layer (8): its
// outline with its area code (also its item id) and area name.  Drawn as a
// line; the name, split into lines at runs of three blanks, is posted at
// the centre of the outline's first closed ring that lies on the map,
// optionally shrunk to fit.  In a map projection whose code ends in 99 the
// long edges (more than 0.1 degree) are drawn as 20 pieces that run
// straight in the UTM grid of the map's central zone.
//
// Record: item id, area name, area code, vertex record.
// Source: KvDbConcessionItem.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <vector>

class CKvDispPolygon;

class CKvDbConcessionItem : public CKvDbLineDataItem
{
public:
    CKvDbConcessionItem();
    CKvDbConcessionItem(const CKvDbConcessionItem&) = default;
    CKvDbConcessionItem& operator=(const CKvDbConcessionItem&) = default;
    ~CKvDbConcessionItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The area code.
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetAreaName(std::string name) { m_strAreaName = std::move(name); }
    // Stores the area code and makes it the item id.
    void SetAreaCode(std::string code);
    std::string GetAreaName() const { return m_strAreaName; }
    std::string GetAreaCode() const { return m_strAreaCode; }
    // The label lines of the last posting.
    const std::vector<std::string>& GetTextLines() const { return m_vecTextLines; }

    // Label work; protected so that tests reach it through a subclass.
protected:
    // The geographic outline with its long edges densified for a map
    // projection ending in 99; the outline itself for any other.
    void InterpolateForStraightMercator(CKvDataPara* para, std::vector<CKvDispPoint>& out);
    bool PostText(std::vector<CKvDispPoint> points);
    void ShrinkText(CKvDispPolygon* polygon);
    bool AddConcessionText(CKvDispPoint point, double textHeight, int percent);
    void CalculateTextBlock(CKvDataPara* para);
    double GetTotalTextBlockHeight();
    // The name cut into lines at the separator of three blanks.
    void SplitName();

private:
    std::string m_strAreaName = "NO";
    std::string m_strAreaCode;
    int m_nLineCount = 0;
    std::vector<std::string> m_vecTextLines;
};
