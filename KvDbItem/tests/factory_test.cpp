// The item factory: the class made for each layer code (3-D variants in a
// 3-D project), codes without a class, the custom item, the layers whose
// classes register themselves, and the sub-layer look-ups of the sub-items.
#include "dbitem_env.h"

#include "KvDbAPDItem.h"
#include "KvDbDepthContour.h"
#include "KvDbDirectionalItem.h"
#include "KvDbLeaseItem.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "KvProjectInfo.h"

#include <memory>
#include <typeinfo>

using itemtest::TestMap;

namespace {

std::unique_ptr<CKvDataItem> Make(int code, bool threeD = false, bool withProject = true)
{
    CKvProjectInfo project;
    project.SetIs3D(threeD);
    return std::unique_ptr<CKvDataItem>(
        CKvDataItem::S_MakeNewItem(static_cast<E_Layer>(code), withProject ? &project : nullptr));
}

class StandIn : public CKvDataItem
{
public:
    explicit StandIn(E_Layer layer) { SetLayerID(layer); }
};

} // namespace

TEST(ItemFactory, MakesTheClassOfEachWellLayerCode)
{
    const struct
    {
        int code;
        const std::type_info& type;
        int layer;
    } cases[] = {
        {25, typeid(CKvDbWellItem), 25},         {60, typeid(CKvDbDirectionalItem), 25},
        {63, typeid(CKvDbWVelocityItem), 25},    {64, typeid(CKvDbWTopsItem), 25},
        {65, typeid(CKvDbWLogItem), 25},         {67, typeid(CKvDbAPDItem), 67},
        {90, typeid(CKvDataItem), 90},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CKvDataItem> item = Make(c.code);
        ASSERT_NE(item, nullptr) << c.code;
        const CKvDataItem& made = *item;
        EXPECT_EQ(typeid(made), c.type) << c.code;
        EXPECT_EQ(item->GetLayerID(), c.layer) << c.code;
        EXPECT_EQ(item->GetItemID(), "") << c.code;
    }
    const std::unique_ptr<CKvDataItem> well = Make(60);
    EXPECT_NE(dynamic_cast<CKvDbWellSubItem*>(well.get()), nullptr);
}

TEST(ItemFactory, TheWellOfA3DProjectIsThe3DWell)
{
    const auto type = [](const std::unique_ptr<CKvDataItem>& item) -> const std::type_info& {
        const CKvDataItem& made = *item;
        return typeid(made);
    };
    EXPECT_EQ(type(Make(25, true)), typeid(CKvDb3DWellItem));
    EXPECT_EQ(type(Make(25, false)), typeid(CKvDbWellItem));
    EXPECT_EQ(type(Make(25, true, false)), typeid(CKvDbWellItem)); // no project
    EXPECT_EQ(type(Make(60, true)), typeid(CKvDbDirectionalItem));
}

TEST(ItemFactory, CodesWithoutAClassGiveNothing)
{
    for (int code : {73, 69, 1, 95, 0, -1, 9, 11, 12, 14, 22, 23, 24, 27, 29, 30, 32, 50, 53, 58, 59, 61, 62, 74, 89, 99})
        EXPECT_EQ(Make(code), nullptr) << code;
}

TEST(ItemFactory, LayersOfOtherItemKindsAreMadeOnceTheirClassRegisters)
{
    EXPECT_NE(dynamic_cast<CKvDbLeaseItem*>(Make(L_LEASES).get()), nullptr);
    ASSERT_TRUE(CKvDataItem::S_RegisterItemKind(
        L_LEASES, [] { return static_cast<CKvDataItem*>(new StandIn(L_LEASES)); }, nullptr));
    std::unique_ptr<CKvDataItem> lease = Make(L_LEASES, true);
    ASSERT_NE(lease, nullptr);
    EXPECT_EQ(lease->GetLayerID(), L_LEASES);

    // The water depth has a 3-D class of its own.
    ASSERT_TRUE(CKvDataItem::S_RegisterItemKind(
        L_WATER_DEPTH, [] { return static_cast<CKvDataItem*>(new StandIn(L_WATER_DEPTH)); },
        [] { return static_cast<CKvDataItem*>(new StandIn(static_cast<E_Layer>(1010))); }));
    EXPECT_EQ(Make(L_WATER_DEPTH, false)->GetLayerID(), L_WATER_DEPTH);
    EXPECT_EQ(Make(L_WATER_DEPTH, true)->GetLayerID(), 1010);

    // Codes outside the table stay without a class.
    EXPECT_FALSE(CKvDataItem::S_RegisterItemKind(
        L_PLAYS, [] { return static_cast<CKvDataItem*>(new StandIn(L_PLAYS)); }, nullptr));
    EXPECT_EQ(Make(L_PLAYS), nullptr);
    CKvDataItem::S_RegisterItemKind(L_LEASES, nullptr, nullptr);
    EXPECT_EQ(Make(L_LEASES), nullptr);
    // The lease and water-depth classes again, for the tests that follow.
    CKvDataItem::S_RegisterItemKind(L_LEASES, [] { return static_cast<CKvDataItem*>(new CKvDbLeaseItem); }, nullptr);
    CKvDataItem::S_RegisterItemKind(
        L_WATER_DEPTH, [] { return static_cast<CKvDataItem*>(new CKvDbDepthContour); },
        [] { return static_cast<CKvDataItem*>(new CKvDb3DDepthContour); });
}

TEST(ItemFactory, TheCustomItemDrawsOnlyItsPlaceholderAndKeepsNoRecord)
{
    TestMap m;
    std::unique_ptr<CKvDataItem> custom = Make(L_CUSTOM);
    itemtest::TempStream stream;
    m.para.SetStreamObject(stream.get(), 0);
    EXPECT_FALSE(custom->SleepItem(&m.para, 0));
    EXPECT_EQ(stream.Bytes(), "");
    stream.Fill("0123");
    EXPECT_FALSE(custom->WakeItem(&m.para, 0));
    custom->BuildItem(&m.para);
    const std::vector<itemtest::Drawn> drawn = m.Draw(L_CUSTOM);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].record.culture, 0);
    EXPECT_FALSE(drawn[0].visible);
}

TEST(SubLayerSettings, UserSetLookUpsFollowTheItemsIndex)
{
    TestMap m;
    const std::string prefix = m.Key("MUL_WELLDIR");
    m.settings.SetVecString(prefix + "\\USET_LIST", {"USET#1", "USET#2", "USET#3"});
    m.settings.SetInteger(prefix + "\\USET#3\\COLOR", 5);
    m.settings.SetInteger(prefix + "\\USET#3\\INACTIVE_WELL_COLOR", 6);
    m.settings.SetInteger(prefix + "\\USET#3\\LINE_WIDTH", 2);
    m.settings.SetInteger(prefix + "\\USET#3\\LINE_TYPE", 3);
    m.settings.SetString(prefix + "\\USET#3\\DATASET", "GULF_MEXICO");
    CKvDbDirectionalItem dir{CKvDispPoint(), CKvDispPoint()};
    dir.SetIndex(2);
    EXPECT_EQ(dir.GetDatasetCount(&m.settings, prefix), 3);
    EXPECT_EQ(dir.GetDatasetCount(&m.settings, m.Key("MUL_WELLTOP")), 0);
    EXPECT_EQ(dir.GetNthColor(&m.settings, prefix), 5);
    EXPECT_EQ(dir.GetNthInactiveColor(&m.settings, prefix), 6);
    EXPECT_EQ(dir.GetNthLineWidth(&m.settings, prefix), 2);
    EXPECT_EQ(dir.GetNthLineType(&m.settings, prefix), 3);
    EXPECT_EQ(dir.GetNthDataset(&m.settings, prefix, DSI_WDIR_HDR, -1), "TAMBRIN.GULF_MEXICO");
    // An index naming no user set reads nothing.
    dir.SetIndex(7);
    EXPECT_EQ(dir.GetNthColor(&m.settings, prefix), 0);
    EXPECT_EQ(dir.GetNthDataset(&m.settings, prefix, DSI_WDIR_HDR, -1), "");
}

TEST(SubLayerSettings, TheRetiredDatasetIsRenamedOnce)
{
    TestMap m;
    const std::string prefix = m.Key("MUL_WELLDIR");
    m.settings.SetVecString(prefix + "\\USET_LIST", {"USET#0", "USET#1"});
    m.settings.SetString(prefix + "\\USET#1\\DATASET", "VELDRA_INFO");
    CKvDbDirectionalItem dir{CKvDispPoint(), CKvDispPoint()};
    itemtest::LogMark log;
    const std::string line = "VELDRA_INFO dataset is no longer used. We have replaced it with UQI.";
    EXPECT_EQ(dir.GetNthDataset(&m.settings, prefix, DSI_WDIR_HDR, 1), "TAMBRIN.UQI");
    std::string stored;
    EXPECT_TRUE(m.settings.GetString(prefix + "\\USET#1\\DATASET", stored));
    EXPECT_EQ(stored, "UQI");
    EXPECT_EQ(dir.GetNthDataset(&m.settings, prefix, DSI_WDIR_HDR, 1), "TAMBRIN.UQI");
    EXPECT_EQ(log.Count(line), 1u);
}
