// Helpers of the lease and field item tests: subclasses that open the
// protected label and fitting members of the items, outlines in map units,
// and a map whose paper inch is one map unit.
#pragma once

#include "dbitem_env.h"

#include "KvDbBlockItem.h"
#include "KvDbConcessionItem.h"
#include "KvDbLeaseBlockItem.h"
#include "KvDbLeaseItem.h"
#include "KvDbPipelineItem.h"
#include "KvDbProspectItem.h"
#include "KvDispPolygon.h"
#include "KvUtilLLdrv.h"

#include <vector>

namespace landtest {

class LeaseProbe : public CKvDbLeaseItem
{
public:
    using CKvDbLeaseItem::CalculateScale;
    using CKvDbLeaseItem::CalculateTextBlock;
    using CKvDbLeaseItem::CheckFit;
    using CKvDbLeaseItem::CheckOperatorAbbrOpt;
    using CKvDbLeaseItem::GetLNPCulture;
    using CKvDbLeaseItem::GetOpSelection;
    using CKvDbLeaseItem::GetStartingPoint;
    using CKvDbLeaseItem::GetTextField;
    using CKvDbLeaseItem::IsLNP;
    using CKvDbLeaseItem::MakeLesseeTextString;
    using CKvDbLeaseItem::MakeSpecialLeaseText;
    using CKvDbLeaseItem::MakeTextString;
    using CKvDbLeaseItem::PostText;
    using CKvDbLeaseItem::PostTextBottomUp;
    using CKvDbLeaseItem::PostTextTopDown;
    using CKvDbLeaseItem::ScaledBlockWidthHeight;
};

class BlockProbe : public CKvDbBlockItem
{
public:
    using CKvDbBlockItem::CalculateScale;
    using CKvDbBlockItem::CalculateTextBlock;
    using CKvDbBlockItem::GetStartingPoint;
    using CKvDbBlockItem::m_bBlockTooSmall;
    using CKvDbBlockItem::PostTextBottomUp;
    using CKvDbBlockItem::PostTextTopDown;
    using CKvDbBlockItem::ScaledBlockWidthHeight;
    // Each line shows its own key.
    std::string V_GetLocationText(CKvDataPara*, std::string key) override { return key; }
};

class LeaseBlockProbe : public CKvDbLeaseBlockItem
{
public:
    using CKvDbLeaseBlockItem::BuildBLkExt;
    using CKvDbLeaseBlockItem::CalculateScale;
    using CKvDbLeaseBlockItem::CalculateTextBlock;
    using CKvDbLeaseBlockItem::CheckFit;
    using CKvDbLeaseBlockItem::GetStartingPoint;
    using CKvDbLeaseBlockItem::PostText;
};

class ConcessionProbe : public CKvDbConcessionItem
{
public:
    using CKvDbConcessionItem::GetTotalTextBlockHeight;
    using CKvDbConcessionItem::InterpolateForStraightMercator;
    using CKvDbConcessionItem::PostText;
    using CKvDbConcessionItem::SplitName;
};

// An axis-parallel rectangle, closed.
inline std::vector<CKvDispPoint> Rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0, true}, {x0, y1, 0, true}, {x1, y1, 0, true}, {x1, y0, 0, true}, {x0, y0, 0, true}};
}

// The geographic vertices (latitude in X) of map points of zone 3, feet.
inline void AddGridPoints(CKvDbLineDataItem& item, const std::vector<CKvDispPoint>& grid)
{
    for (const CKvDispPoint& p : grid) {
        double lat = 0.0, lon = 0.0;
        CKvUtilLLdrv::XYdrv(p.GetX(), p.GetY(), &lat, &lon, 3, 0, 1, 100.0f, 0.0f, 0.0f);
        item.AddPoint(lat, lon, p.GetDown());
    }
}

// The drawn primitives of one culture.
inline std::vector<itemtest::Drawn> OfCulture(const std::vector<itemtest::Drawn>& drawn, int culture)
{
    std::vector<itemtest::Drawn> out;
    for (const itemtest::Drawn& d : drawn)
        if (d.record.culture == culture)
            out.push_back(d);
    return out;
}

// A map of the test environment whose paper inch is one map unit (feet,
// scale 1).
struct UnitMap : itemtest::TestMap
{
    UnitMap() { bounds.SetScale(1); }
};

} // namespace landtest
