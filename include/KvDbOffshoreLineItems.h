// The plain culture lines of the offshore base map, one item per database
// line: the three-mile line (layer 4), the 8(g) line (5), the shoreline (6),
// the fairways (7) and the lease-term lines (56).  Each draws one polyline
// of its vertices, thinned by frequency or by distance as the layer's
// settings choose; the three-mile line, the shoreline and the fairways can
// also post the database point number of every vertex (a diagnostic drawn
// when the debug digit of the log level is 1).
//
// Record: the item id, the reference number, the point numbers (three-mile,
// shoreline and fairway only), then the vertex record.
//
// Sources: KvDbOffshoreLineItems.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <vector>

// What the members share: the reference number (the item id), the point
// numbers and the drawing.
class CKvDbOffshoreLineItem : public CKvDbLineDataItem
{
public:
    // How the drawn vertices are chosen.
    enum E_SELECTION { SELECT_RADIAL, SELECT_ACCUMULATED, SELECT_ALL };
    // When the point numbers are posted.
    enum E_LABELS { LABELS_NONE, LABELS_WHEN_TAKEN, LABELS_ALWAYS };

    CKvDbOffshoreLineItem(const CKvDbOffshoreLineItem&) = default;
    // The item id, the reference number and the point numbers; the vertices
    // of the target stay.
    CKvDbOffshoreLineItem& operator=(const CKvDbOffshoreLineItem& other);
    ~CKvDbOffshoreLineItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The reference number.
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetRefNum(std::string refNum) { m_strRefNum = std::move(refNum); }
    std::string GetRefNum() const { return m_strRefNum; }
    void AddPtNums(int number) { m_vecPtNums.push_back(number); }
    std::vector<int> GetPtNums() const { return m_vecPtNums; }

protected:
    CKvDbOffshoreLineItem(E_Layer layer, KVCulture culture, E_SELECTION selection, bool smoothing,
                          E_LABELS labels, bool pointNumbersInRecord);

private:
    void AddPointNumbers(CKvDataPara* para, const std::vector<CKvDispPoint>& points, int colour);

    std::string m_strRefNum;
    std::vector<int> m_vecPtNums;   // database number of each vertex
    KVCulture m_eCulture;
    E_SELECTION m_eSelection;
    bool m_bSmoothing;              // the line takes the SMOOTHING setting
    E_LABELS m_eLabels;
    bool m_bPointNumbersInRecord;
};

class CKvDb3MileItem : public CKvDbOffshoreLineItem
{
public:
    CKvDb3MileItem();
};

class CKvDb8MileItem : public CKvDbOffshoreLineItem
{
public:
    CKvDb8MileItem();
};

class CKvDbShoreLineItem : public CKvDbOffshoreLineItem
{
public:
    CKvDbShoreLineItem();
};

// All vertices, drawn with colour, type and width only.
class CKvDbFairWayItem : public CKvDbOffshoreLineItem
{
public:
    CKvDbFairWayItem();
};

class CKvDbLTILineItem : public CKvDbOffshoreLineItem
{
public:
    CKvDbLTILineItem();
};
