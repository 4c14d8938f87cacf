// The build parameters and the legend entry: their starting values, the
// stream map and copying.
#include "KvDataPara.h"
#include "KvLegend.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(CKvDataPara, StartsAsAnEmptyNormalBuild)
{
    CKvDataPara para;
    EXPECT_EQ(para.GetPreviewScale(), 4000);
    EXPECT_FALSE(para.IsPreviewMap());
    EXPECT_EQ(para.GetItemSt(), CKvDataPara::KV_ITEMST_NORMAL);
    EXPECT_EQ(para.GetTextBlockWidth(), -1.0);
    EXPECT_EQ(para.GetTextBlockHeight(), -1.0);
    EXPECT_EQ(para.GetStrPost(), "");
    EXPECT_EQ(para.GetStrUSet(), "");
    EXPECT_EQ(para.GetMapBounds(), nullptr);
    EXPECT_EQ(para.GetFileClippedItems(), nullptr);
    EXPECT_EQ(para.GetFilePostedItems(), nullptr);
    EXPECT_EQ(para.GetFilePostedDirItems(), nullptr);
}

TEST(CKvDataPara, StreamsAreRegisteredByIndexAndCopiedWithThePara)
{
    FILE* a = std::tmpfile();
    FILE* b = std::tmpfile();
    CKvDataPara para;
    EXPECT_EQ(para.GetStreamObject(64), nullptr); // leaves an empty entry
    para.SetStreamObject(a, 64);
    EXPECT_EQ(para.GetStreamObject(64), a);
    para.SetStreamObject(b, 0);
    para.SetStreamObject(a, 0);
    EXPECT_EQ(para.GetStreamObject(0), a);

    para.SetStrPost("Post#2");
    para.SetTextBlockWidth(1234);
    CKvDataPara copy(para);
    EXPECT_EQ(copy.GetStreamObject(64), a);
    EXPECT_EQ(copy.GetStreamObject(0), a);
    EXPECT_EQ(copy.GetStrPost(), "Post#2");
    EXPECT_EQ(copy.GetTextBlockWidth(), 1234.0);
    std::fclose(a);
    std::fclose(b);
}

TEST(CKvLegend, EqualOnlyWhenAllFourFieldsAre)
{
    const CKvLegend fresh;
    EXPECT_EQ(fresh.GetColor(), 8);
    EXPECT_EQ(fresh.GetSymbolNum(), 0);
    EXPECT_EQ(fresh.GetDesc(), "");

    const CKvLegend base(36, "P&A", 5, 1);
    EXPECT_TRUE(base == CKvLegend(36, "P&A", 5, 1));
    EXPECT_FALSE(base == CKvLegend(36, "P&A", 5, 2));
    EXPECT_FALSE(base == CKvLegend(35, "P&A", 5, 1));
    EXPECT_FALSE(base == CKvLegend(36, "D&A", 5, 1));
    EXPECT_FALSE(base == CKvLegend(36, "P&A", 6, 1));
}
