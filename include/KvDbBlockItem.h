// CKvDbBlockItem: the generic base of the items whose outline is a block
// polygon and whose label is a stack of text lines fitted inside it (the
// external shape item derives from it).  It holds no database fields and
// draws nothing itself; it gives its subclasses the block-text fitting:
// the text block of the chosen lines, the scale at which they fit, the
// start point of the first line, and the top-down and bottom-up posting.
// A subclass supplies the text and the culture of each line through
// V_GetLocationText and V_GetCulture.
//
// Settings (P the post key of the build): layer keys "CHOSEN_LIST_ITEMS",
// "TEXT_VER_LOC" ("TOP", "CENTER", "BOTTOM"), "SCALE_TEXT",
// "TEXT_HOR_OFFSET", "CLIP_ALL"; per line P\line\ "TEXT_HEIGHT",
// "TEXT_OFFSET", "VERTICAL_JUSTIFICATION", "HORIZONTAL_JUSTIFICATION",
// "TEXT_WEIGHT", "TEXT_TYPE", "TEXT_COLOR".
//
// Record: the vertex record only.  Source: KvDbBlockItem.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <vector>

class CKvDispPolygon;
namespace kvfit {
struct Posting;
}

class CKvDbBlockItem : public CKvDbLineDataItem
{
public:
    CKvDbBlockItem() = default;
    CKvDbBlockItem(const CKvDbBlockItem&) = default;
    CKvDbBlockItem& operator=(const CKvDbBlockItem&) = default;
    ~CKvDbBlockItem() override;

    bool GetBlockTooSmall() const { return m_bBlockTooSmall; }

protected:
    // The culture of label line `line`; C_CULT_GENERIC_LINE here.
    virtual KVCulture V_GetCulture(int line);
    // The text of the label line named `key`; empty here.
    virtual std::string V_GetLocationText(CKvDataPara* para, std::string key);

    // Width and height of the chosen lines into the para.
    void CalculateTextBlock(CKvDataPara* para);
    // The extent reduced to 90 %, the height less the first or last gap.
    void ScaledBlockWidthHeight(CKvDataPara* para, double& width, double& height);
    // The percent at which the para's text block fits; -1 without vertices.
    int CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle);
    // Moves start to the first line's point, with the stored build para.
    void GetStartingPoint(std::string horzWord, std::string vertWord, std::vector<CKvDispPoint>& vertices,
                          CKvDispPoint& start, double angle);
    // The lines stacked down or up from start, which ends where one more
    // line would begin; firstLineOnStart centres the first "ON" line on it.
    bool PostTextTopDown(CKvDataPara* para, CKvDispPolygon* polygon, double angle, CKvDispPoint& start, int scale,
                         bool firstLineOnStart);
    bool PostTextBottomUp(CKvDataPara* para, CKvDispPolygon* polygon, double angle, CKvDispPoint& start, int scale);

    bool m_bBlockTooSmall = false; // the reduced extent came out negative; never cleared

private:
    void FillPosting(kvfit::Posting& posting, CKvDataPara* para);

    unsigned m_nPassMark = 0; // the build in which the block was last fitted
};
