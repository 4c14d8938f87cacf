// CKvDbFinalBorderItem: the frame around a finished map (layer 2, the one
// item "FINALBDR"): trim and border lines, the projection parameters, the
// scale statement with its bar, the north arrow, the title block (built in,
// or a template symbol with replacement texts), the legends and the placed
// graphic files.  Nothing of it is stored: every build lays the frame out
// again from the map bounds and the layer settings.
//
// Every element is laid out in the unrotated frame of the map box (map X/Y
// turned by minus the map centre angle) and then turned as a whole about
// the geographic map centre, the anchor "CENTER(MAP)".  Paper lengths of
// the settings are inches.  Settings keys: the post prefix, then a path of
// words joined by "\" ("Post#1\BORDER_DETAIL\TRIM_LINE\LINECOLOR").
//
// Record: the item id (string), then the vertex record of the line item,
// which for the frame is always the empty block.
//
// Sources: KvDbFinalBorderItem.cpp (record, build order, map box, anchors,
// border and trim lines, border boundary), KvDbFinalBorderTexts.cpp
// (projection text, scale, north arrow), KvDbFinalBorderTitle.cpp (built-in
// and template title blocks, graphic files), KvDbFinalBorderLegend.cpp
// (legends).
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <utility>
#include <vector>

class CKvMapBounds;

class CKvDbFinalBorderItem : public CKvDbLineDataItem
{
public:
    CKvDbFinalBorderItem();
    CKvDbFinalBorderItem(const CKvDbFinalBorderItem&) = default;
    CKvDbFinalBorderItem& operator=(const CKvDbFinalBorderItem&) = default;
    ~CKvDbFinalBorderItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // Always "FINALBDR".
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    // Appends the closed outline of the border grown by the trim distance
    // (lower-left, upper-left, upper-right, lower-right, lower-left); with
    // trueBoundary grown further over the elements and legends outside it.
    void GetBorderBoundary(CKvDataPara* para, std::vector<CKvDispPoint>& out, bool trueBoundary);
    // The lower-left and upper-right corners of the true boundary.
    void GetBorderBoundary(CKvDataPara* para, CKvDispPoint& lowerLeft, CKvDispPoint& upperRight);

protected:
    void AddTrimLine(CKvDataPara* para);
    void AddBorderLine(CKvDataPara* para);
    // Grows the closed outline (its first four points: lower-left,
    // upper-left, upper-right, lower-right) over the placed elements and the
    // legends that lie outside it; untouched when none does.
    void GetTrueBoundary(CKvDataPara* para, std::vector<CKvDispPoint>& points);
    void AddProjText(CKvDataPara* para);
    void AddScaleText(CKvDataPara* para);
    void AddFootScaleText(CKvDataPara* para);
    void AddMeterScaleText(CKvDataPara* para);
    // Strips leading and trailing zeros of a "%3f" number, and a "." left
    // last: "0.500000" gives ".5", "2.000000" gives "2".
    void TrimScaleText(std::string& text);
    void AddNorthArrow(CKvDataPara* para);
    void AddTitleBlock(CKvDataPara* para);
    void AddTitleBlockTemplate(CKvDataPara* para);
    void AddGraphicFile(CKvDataPara* para);
    void AddLegend(CKvDataPara* para);

    // Protected rather than private, so that tests can reach them.
    // The named anchor point of the frame moved by dx, dy paper inches.
    CKvDispPoint GetOffsetPtLoc(CKvDataPara* para, const std::string& anchor, double dx, double dy);
    // Label and height of the template text at a position of the symbol's
    // member list (positions 0 to 14 have settings; later ones keep both).
    void GetExternalTBProp(CKvDisplayItem* text, int position, std::string& label, double& height);
    // Width of a legend in inches.
    double GetLegendWidth(CKvDataPara* para, const std::string& legendPrefix);
    // Appends the closed box of a legend hanging down and right of corner.
    void GetLegendBoundaryBox(std::vector<CKvDispPoint>& box, CKvDataPara* para, const std::string& legendPrefix,
                              const CKvDispPoint& corner);
    // Cuts the text before its last "(".
    void GetRidOfCountFromLegend(std::string& text);
    // The map box, in map units of the unrotated frame.
    double GetXMin();
    double GetXMax();
    double GetYMin();
    double GetYMax();
    void SetLatLonBounds();

private:
    const CKvMapBounds* GridBounds() const;
    // The scale element: the bar at the element point, the tick labels at
    // their X offsets (inches) and the statement above them.
    void AddScaleElement(CKvDataPara* para, double barScale, const std::vector<std::pair<double, std::string>>& ticks,
                         const std::string& statement);
    // Turns a finished element about "CENTER(MAP)" by the map centre angle.
    void RotateAboutCenter(CKvDataPara* para, CKvDisplayItem* item);
    // The border corners: lower-left, upper-left, upper-right, lower-right.
    std::vector<CKvDispPoint> BorderCorners(CKvDataPara* para);

    CKvDispPoint m_ptMapBoxMin; // lower-left of the map box, unrotated frame
    CKvDispPoint m_ptMapBoxMax; // upper-right of the map box
};
