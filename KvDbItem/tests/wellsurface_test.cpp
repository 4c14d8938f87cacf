// Surface groups and their store: wells grouped by block and by distance
// of their surface locations, the main well by spud date, the flags of
// differing OCS numbers and operators, the walk over the blocks, and copies
// that leave the source wells and their sub-items alone.
#include "dbitem_env.h"

#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "KvDbWellSurfaceMap.h"

#include <memory>

namespace {

// At 1:24000 the 0.05 inch tolerance is 1200 feet.
constexpr double kTolerance = 1200.0;

std::unique_ptr<CKvDbWellItem> Well(const std::string& id, double x, double y, const std::string& block = "100",
                                    const std::string& ext = "")
{
    auto well = std::make_unique<CKvDbWellItem>();
    well->SetWellID(id);
    well->SetSurfAreacode("17707");
    well->SetSurfBlock(block);
    well->SetSurfBext(ext);
    well->SetSurfPointXY(CKvDispPoint(x, y, 0, true));
    well->SetOCSNum("G01000");
    well->SetOpCode("100");
    return well;
}

struct Store
{
    Store() { map->Clear(); }
    ~Store() { map->Clear(); }
    CKvDbWellSurface* Add(CKvDbWellItem& well) { return map->StoreWell(&well, kTolerance); }
    CKvDbWellSurfaceMap* map = CKvDbWellSurfaceMap::S_GetInstance();
};

} // namespace

TEST(WellSurface, WellsWithinTheToleranceShareAGroup)
{
    Store store;
    auto a = Well("A", 1000, 1000), near = Well("B", 1000 + 960, 1000), far = Well("C", 1000 - 1440, 1000);
    CKvDbWellSurface* group = store.Add(*a);
    EXPECT_EQ(store.Add(*near), group); // 0.04 inch apart
    EXPECT_NE(store.Add(*far), group);  // 0.06 inch apart
    EXPECT_EQ(group->GetWellCount(), 2);
    EXPECT_EQ(store.map->Find("17707#100#")->size(), 2u);
    EXPECT_EQ(store.map->StoreWell(nullptr, kTolerance), nullptr);
}

TEST(WellSurface, BlocksAndExtensionsSeparateWellsAtOnePoint)
{
    Store store;
    auto a = Well("A", 0, 0, "100"), b = Well("B", 0, 0, "101"), c = Well("C", 0, 0, "100", "A");
    EXPECT_NE(store.Add(*a), store.Add(*b));
    store.Add(*c);
    EXPECT_EQ(store.map->Find("17707#100#A")->size(), 1u);
    // The blocks come in the order of their keys.
    std::vector<std::string> mains;
    for (CKvDbWellSurfaceMap::Groups* groups = store.map->First(); groups; groups = store.map->Next())
        mains.push_back(groups->front()->GetMainWell()->GetWellID());
    EXPECT_EQ(mains, (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(store.map->Next(), nullptr);
    store.map->Clear();
    EXPECT_EQ(store.map->First(), nullptr);
    EXPECT_EQ(store.map->Find("17707#100#"), nullptr);
}

TEST(WellSurface, TheMainWellIsTheLatestSpud)
{
    const struct
    {
        std::vector<std::string> dates; // in the order the wells join
        int main;                       // index of the main well
    } cases[] = {
        {{"01/02/1999", "05/06/2001"}, 1},
        {{"05/06/2001", "01/02/1999"}, 0},
        {{"05/06/2001", "05/06/2001"}, 0},             // equal dates keep the first
        {{"", "05/06/2001"}, 1},                       // a date replaces none
        {{"05/06/2001", ""}, 0},                       // no date replaces nothing
        {{"", ""}, 0},
        {{"", "", "03/04/1980", ""}, 2},
        {{"12/31/2003", "01/01/2004", "06/30/2003"}, 1}, // the year counts before the month
        {{"02/01/2001", "01/31/2001", "", "02/01/2001"}, 0},
        {{"06/30/2003", "", "12/31/2003", "11/30/2003", "01/01/2004", "01/01/1960"}, 4},
    };
    for (const auto& c : cases) {
        Store store;
        std::vector<std::unique_ptr<CKvDbWellItem>> wells;
        CKvDbWellSurface* group = nullptr;
        std::string joined;
        for (size_t i = 0; i < c.dates.size(); ++i) {
            wells.push_back(Well("W" + std::to_string(i), 0, 0));
            wells.back()->SetSpudDate(c.dates[i]);
            group = store.Add(*wells.back());
            joined += "[" + c.dates[i] + "]";
        }
        EXPECT_EQ(group->GetWellCount(), static_cast<int>(c.dates.size())) << joined;
        EXPECT_EQ(group->GetMainWell()->GetWellID(), "W" + std::to_string(c.main)) << joined;
    }
}

TEST(WellSurface, DifferingNumbersAndOperatorsAreFlaggedForGood)
{
    Store store;
    auto a = Well("A", 0, 0), b = Well("B", 0, 0), c = Well("C", 0, 0), d = Well("D", 0, 0);
    CKvDbWellSurface* group = store.Add(*a);
    store.Add(*b);
    EXPECT_FALSE(group->IsOCSDiffer());
    EXPECT_FALSE(group->IsOperatorDiffer());
    c->SetOCSNum("G02000");
    c->SetOpCode("200");
    store.Add(*c);
    EXPECT_TRUE(group->IsOCSDiffer());
    EXPECT_TRUE(group->IsOperatorDiffer());
    // A later main well with that number does not clear the flags.
    d->SetOCSNum("G02000");
    d->SetOpCode("200");
    d->SetSpudDate("01/01/1950");
    store.Add(*d);
    EXPECT_EQ(group->GetMainWell()->GetWellID(), "D");
    EXPECT_TRUE(group->IsOCSDiffer());
    EXPECT_EQ(group->GetWell(4), nullptr);
    EXPECT_EQ(group->GetWell(-1), nullptr);
    EXPECT_EQ(group->GetWell(3)->GetWellID(), "D");
}

TEST(WellSurface, GroupsHoldCopiesWithoutSubItems)
{
    int deleted = 0;
    class Watched : public CKvDbWVelocityItem
    {
    public:
        explicit Watched(int* count) : m_count(count) {}
        ~Watched() override { ++*m_count; }

    private:
        int* m_count;
    };
    Store store;
    auto source = Well("A", 0, 0);
    source->AddSubItem(new Watched(&deleted), L_WELL_VELOCITIES);
    CKvDbWellSurface* group = store.Add(*source);
    EXPECT_EQ(group->GetMainWell()->GetSubItem(L_WELL_VELOCITIES), nullptr);
    store.map->Clear();
    EXPECT_EQ(deleted, 0);
    group = store.Add(*source);
    source.reset();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(group->GetMainWell()->GetWellID(), "A");
}
