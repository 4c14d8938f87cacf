// County lines (layer 17) and state lines (layer 18): a boundary polyline
// and the county or state name, placed at the position stored in the
// database or at the centre of the line, optionally shrunk to the line's
// width.  Several county lines may share one database id; the county name
// is written once per build, at the first of them that is drawn
// (CKvDataPara::CountyNameSet).  The county layer ends every user set with
// an item whose id is "LAST_COUNTY", which empties that set.
//
// Record: the item id, the reference number, the name, the area code
// (counties only), then the vertex record.  The name's stored position,
// height and angle are not part of it.
//
// Sources: KvDbCountyStateItems.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <string>

class CKvDbBoundaryNameItem : public CKvDbLineDataItem
{
public:
    CKvDbBoundaryNameItem(const CKvDbBoundaryNameItem&) = default;
    ~CKvDbBoundaryNameItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The database id.
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetRefNum(std::string refNum) { m_strRefNum = std::move(refNum); }
    std::string GetRefNum() const { return m_strRefNum; }
    void SetCultName(std::string name) { m_strName = std::move(name); }
    std::string GetCultName() const { return m_strName; }
    // Geographic: latitude in X, longitude in Y.
    void SetTextDbPos(CKvDispPoint point) { m_ptText = point; }
    CKvDispPoint GetTextDbPoint() const { return m_ptText; }
    // Inches of paper; 0 or less: none.
    void SetTextDbHeight(double height) { m_dTextHeight = height; }
    double GetTextDbHeight() const { return m_dTextHeight; }
    void SetTextDbAngle(double angle) { m_dTextAngle = angle; }
    double GetTextDbAngle() const { return m_dTextAngle; }

protected:
    CKvDbBoundaryNameItem(E_Layer layer, bool county);
    CKvDbBoundaryNameItem& operator=(const CKvDbBoundaryNameItem&) = default;
    // The name's stored angle, position and height.
    void CopyTextInfo(const CKvDbBoundaryNameItem& other);

    std::string m_strAreacode;

private:
    // The settings word of the layer: "CL_..." for counties, "SL_..." for states.
    std::string Word(const std::string& suffix) const;

    double m_dTextAngle = 0.0;
    CKvDispPoint m_ptText{0.0, 0.0, 0.0, true};
    double m_dTextHeight = 0.0;
    std::string m_strRefNum;
    std::string m_strName;
    bool m_bCounty;
};

class CKvDbCountylineItem : public CKvDbBoundaryNameItem
{
public:
    CKvDbCountylineItem();
    CKvDbCountylineItem(const CKvDbCountylineItem&) = default;
    // The item id, the name's stored angle, position and height and the area
    // code; everything else of the target stays.
    CKvDbCountylineItem& operator=(const CKvDbCountylineItem& other);

    void SetAreacode(std::string code) { m_strAreacode = std::move(code); }
    std::string GetAreacode() const { return m_strAreacode; }
};

class CKvDbStatelineItem : public CKvDbBoundaryNameItem
{
public:
    CKvDbStatelineItem();
    CKvDbStatelineItem(const CKvDbStatelineItem&) = default;
    // The item id only.
    CKvDbStatelineItem& operator=(const CKvDbStatelineItem& other);
};
