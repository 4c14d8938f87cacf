// The field layer (layer 28, "Fields") and the field block layer (70,
// "Field Blocks"): field outlines and field block boundaries, colour-filled
// areas and posted field names.  Both give legend entries to the map frame.
#pragma once

#include "KvLayer.h"

// What the two share (a class between them and the layer base, so that
// they are written once): the restyle, its change test and the legend.
class CKvFieldFamilyLayer : public CKvLayer
{
public:
    void AddLegendEntries(std::vector<CKvLegend*>& entries) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;

protected:
    // The cultures of the boundary lines, the fill and the names.
    CKvFieldFamilyLayer(int boundary, int fill, int names, const char* missing)
        : m_nBoundary(boundary), m_nFill(fill), m_nNames(names), m_strMissing(missing)
    {
    }

private:
    int m_nBoundary, m_nFill, m_nNames;
    const char* m_strMissing; // the line logged without a display layer
};

class CKvFieldLayer : public CKvFieldFamilyLayer
{
public:
    CKvFieldLayer();
    // The base switch; true in a 3-D project (the 3-D cube is fitted again).
    bool SetOnOff(bool on) override;
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
};

class CKvFieldBlockLayer : public CKvFieldFamilyLayer
{
public:
    CKvFieldBlockLayer();
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
};
