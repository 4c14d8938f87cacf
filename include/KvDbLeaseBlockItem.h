// CKvDbLeaseBlockItem: one block of the Lease Blocks layer (3): its outline
// with its area code, block number and extension, drawn as a polygon
// (filled, colour-banded or outlined) with one label, the block number and
// extension composed by the format of "EXT_POSTING" ("###-EXT", "###EXT",
// "EXT-###", "EXT###"), fitted inside it and posted for all blocks, for
// the blocks whose number is a multiple of "FREQUENCY_INC", or for those
// at "MULTIPLE_OFFSET" plus multiples of "MULTIPLE_INC".
//
// Record: item id, block number (int), extension, area code, vertex record.
//
// Sources: KvDbLeaseBlockItem.cpp (record, label text, counters),
// KvDbLeaseBlockDraw.cpp (drawing, fitting and posting of the label).
#pragma once

#include "KvDbLineDataItem.h"

#include <string>

class CKvDispPolygon;

class CKvDbLeaseBlockItem : public CKvDbLineDataItem
{
public:
    // Blocks labelled by frequency in the current build, and blocks made by
    // the data set (NumOfBlock).
    static int m_nBlockCounter;
    static int m_nNumOfBlock;

    CKvDbLeaseBlockItem();
    CKvDbLeaseBlockItem(const CKvDbLeaseBlockItem&) = default;
    CKvDbLeaseBlockItem& operator=(const CKvDbLeaseBlockItem&) = default;
    // Sets m_nBlockCounter back to 0.
    ~CKvDbLeaseBlockItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetAreaCode(std::string code) { m_strAreaCode = std::move(code); }
    void SetExtension(std::string ext) { m_strExt = std::move(ext); }
    void SetBlock(int block) { m_nBlock = block; }
    const std::string& GetAreaCode() const { return m_strAreaCode; }
    const std::string& GetExt() const { return m_strExt; }
    // The block number as decimal text.
    const std::string GetBlocknum() const;
    static void NumOfBlock() { ++m_nNumOfBlock; }

    bool GetHeightTooSmall() const { return m_bHeightTooSmall; }
    bool GetWidthTooSmall() const { return m_bWidthTooSmall; }

    // Label text and fitting; protected so that tests reach them through a
    // subclass.
protected:
    // The label by the format; the extension is left out when it is " ".
    std::string BuildBLkExt(std::string format);
    void CalculateTextBlock(CKvDataPara* para, std::string placement, std::string label);
    int CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle);
    bool CheckFit(CKvDataPara* para, CKvDispPolygon* polygon, double angle);
    bool GetStartingPoint(std::string placement, CKvDataPara* para, CKvDispPolygon* polygon, int angle,
                          CKvDispPoint& start, double horzOffset, double vertOffset);
    bool PostText(CKvDataPara* para, CKvDispPolygon* polygon, double angle);

private:
    int m_nBlock = 0;
    std::string m_strExt;
    std::string m_strAreaCode;
    bool m_bHeightTooSmall = false; // the height less the vertical offset came out negative
    bool m_bWidthTooSmall = false;  // the width less the horizontal offset came out negative
    unsigned m_nPassMark = 0;       // the build in which the block was last drawn
};
