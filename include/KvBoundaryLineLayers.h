// The boundary line layers: three-mile lines (layer 4), 8(g) lines (5) and
// fairways (7).  Each draws single lines whose colour, width and line type
// are post settings; the fairway layer draws its user set again itself at
// the end of its restyle.
#pragma once

#include "KvLayer.h"

// What the three share: the restyle of one culture of lines (a class between
// them and the layer base, so that the restyle is written once).
class CKvBoundaryLineLayer : public CKvLayer
{
public:
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;

protected:
    CKvBoundaryLineLayer(int culture, const char* missing) : m_nCulture(culture), m_strMissing(missing) {}

private:
    int m_nCulture;           // the culture of the lines
    const char* m_strMissing; // the line logged without a display layer
};

class CKvThreeMileLayer : public CKvBoundaryLineLayer
{
public:
    CKvThreeMileLayer();
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
};

class CKvEightMileLayer : public CKvBoundaryLineLayer
{
public:
    CKvEightMileLayer();
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
};

class CKvFairwayLayer : public CKvBoundaryLineLayer
{
public:
    CKvFairwayLayer();
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The restyle, then a step, "Drawing Map...", the user set drawn (in
    // every kind of project) and a step.
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
};
