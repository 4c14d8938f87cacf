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
// A print lays the frame out again for its page (LayOutForPrint): the
// elements grow together, with their offsets, so that their texts reach the
// page's smallest text cell as far as they stay clear of one another and of
// the map and the sheet fits the page; the border's text-area side moves out
// to hold them, the elements placed from the border stand at the inner edge
// of its drawn line, and the scale statement names the scale of the page.
//
// Sources: KvDbFinalBorderItem.cpp (record, build order, map box, anchors,
// border and trim lines, border boundary), KvDbFinalBorderTexts.cpp
// (projection text, scale, north arrow), KvDbFinalBorderTitle.cpp (built-in
// and template title blocks, graphic files), KvDbFinalBorderLegend.cpp
// (legends), KvDbFinalBorderPrint.cpp (the layout for a printed page).
#pragma once

#include "KvDbLineDataItem.h"
#include "KvPageBox.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CKvMapBounds;

// The page a frame is laid out for.
struct T_KV_FRAME_PAGE
{
    int printScale = 0;        // the page's scale: feet to the inch, or 1 : N
    double unitsPerInch = 0.0; // map units an inch of the page
    double minimalCell = 0.0;  // the smallest text cell wanted, inches; 0: none
    double width = 0.0;        // room for the sheet, inches
    double height = 0.0;
    double lineUnit = 0.0;     // inches a line of width 0 is drawn wide
    // How far the grid's annotation reaches beyond each side of the map at
    // the page's sizes, inches, with the room it keeps from a line: the
    // border keeps that room about the map, as far as the printable part
    // of the page (`pageWidth` by `pageHeight`, inches; 0: `width` by
    // `height`) holds the sheet.
    T_KV_PAGE_SIDES mapRoom;
    double pageWidth = 0.0, pageHeight = 0.0;
    // Where an item lands on the page, and the smallest TrueType cell of its
    // texts in inches (0 when it has none).
    std::function<T_KV_PAGE_BOX(CKvDisplayItem& item, double& smallestCell)> measure;
};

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

    // Builds the frame for a printed page into the para's display map, as
    // V_AddToMap builds it for the screen (see the top of this file);
    // returns the growth of its elements.
    double LayOutForPrint(CKvDataPara* para, const T_KV_FRAME_PAGE& page);
    // The growth of the elements and the map units added to the text-area
    // side: 1 and 0 but while a print is laid out.
    double GetGrowth() const { return m_dGrowth; }
    double GetTextAreaGrowth() const { return m_dTextAreaGrowth; }
    // The border line's closed outline as the last print laid it out,
    // turned with the frame; empty before.
    const std::vector<CKvDispPoint>& GetPrintBorder() const { return m_vecPrintBorder; }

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

    // Paper inches of an element in map units: ConvertToXY times the growth.
    double Paper(CKvDataPara* para, double inches);

private:
    // An element laid out while a print is measured.
    struct Placed
    {
        std::unique_ptr<CKvDisplayItem> item;
        int culture;
        std::string anchor; // the anchor it is placed from
    };
    struct Trial; // one layout of a print, measured
    // The map box, the border line and the sheet of the layout as it
    // stands, on the page.
    struct SheetOnPage
    {
        T_KV_PAGE_BOX map, border, sheet;
    };
    SheetOnPage MeasureSheet(CKvDataPara* para, const T_KV_FRAME_PAGE& page);

    const CKvMapBounds* GridBounds() const;
    // The frame's lines and elements, in the order of a build.
    void AddElements(CKvDataPara* para);
    // Gives the display map the corners of the border boundary, turned with
    // the frame, as its temporary map bounds.
    void HandSheetToMap(CKvDataPara* para);
    // Turns a finished element about the map centre and adds it to the map,
    // or keeps it while a print is measured.
    void Place(CKvDataPara* para, CKvDisplayItem* item, int culture, const std::string& anchor);
    // The side of the border that holds the text area: "BOTTOM(MAP)",
    // "TOP(MAP)", "LEFT(MAP)" or "RIGHT(MAP)".
    std::string TextAreaSide(CKvDataPara* para);
    // Half the width of the border line as the page draws it, map units.
    double BorderLineInset(CKvDataPara* para, const T_KV_FRAME_PAGE& page);
    // Moves the border's sides out from the map by what the grid's
    // annotation needs of the page's room (m_SideRoom).
    void KeepMapRoom(CKvDataPara* para, const T_KV_FRAME_PAGE& page);
    // Lays out and measures a print at the growth, with nothing added.
    bool MeasurePrint(CKvDataPara* para, const T_KV_FRAME_PAGE& page, double growth, Trial& trial);
    // The text-area growth (inches) a trial needs, and whether it fits.
    bool FitPrint(const T_KV_FRAME_PAGE& page, const Trial& design, const Trial& trial, double& grow);
    // The scale statement's number: the page's scale on a print, else the
    // map's.
    int StatedScale(CKvDataPara* para) const;
    // The scale element: the bar at the element point, the tick labels at
    // their X offsets (map units) and the statement above them.
    void AddScaleElement(CKvDataPara* para, double barScale, const std::vector<std::pair<double, std::string>>& ticks,
                         const std::string& statement);
    // Turns a finished element about "CENTER(MAP)" by the map centre angle.
    void RotateAboutCenter(CKvDataPara* para, CKvDisplayItem* item);
    // The border corners: lower-left, upper-left, upper-right, lower-right.
    std::vector<CKvDispPoint> BorderCorners(CKvDataPara* para);

    CKvDispPoint m_ptMapBoxMin; // lower-left of the map box, unrotated frame
    CKvDispPoint m_ptMapBoxMax; // upper-right of the map box
    double m_dGrowth = 1.0;         // elements' inches per inch of the settings
    double m_dTextAreaGrowth = 0.0; // map units added to the text-area side
    int m_nPrintScale = 0;          // the page's scale while a print is laid out
    double m_dAnchorInset = 0.0;    // map units the border's anchors lie inside its line
    T_KV_PAGE_SIDES m_MapRoom;      // inches about the map its grid's annotation takes on a print
    T_KV_PAGE_SIDES m_SideRoom;     // map units added to the border's sides for it
    std::vector<Placed>* m_pMeasured = nullptr; // elements kept while measuring
    std::vector<CKvDispPoint> m_vecPrintBorder; // the border of the last print
};
