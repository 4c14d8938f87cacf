// The letters "V" and "L" that mark wells with a velocity survey or logs:
// when they are posted, where, with which justification and colour, under
// which culture, and their placeholders.
#include "dbitem_env.h"

#include "KvDbWLogItem.h"
#include "KvDbWVelocityItem.h"

#include <memory>

using itemtest::Drawn;
using itemtest::TestMap;

namespace {

constexpr double kBottomX = 1000, kBottomY = 2000;

// A map of 1:1000 with the letters chosen and one user set in each of the
// two sub-layers.
struct LetterMap : TestMap
{
    LetterMap()
    {
        bounds.SetScale(1000);
        settings.SetVecString(Key("CHOSEN_LIST_ITEMS"), {"LETTER_'V'_FOR_VEL.", "LETTER_'L'_FOR_LOG"});
        for (const char* sub : {"MUL_WELLVEL", "MUL_WELLLOG"}) {
            const std::string prefix = Key(sub);
            settings.SetVecString(prefix + "\\USET_LIST", {"USET#1", "USET#2", "USET#3"});
            for (const char* uset : {"USET#1", "USET#2", "USET#3"}) {
                settings.SetInteger(prefix + "\\" + uset + "\\COLOR", 5);
                settings.SetInteger(prefix + "\\" + uset + "\\INACTIVE_WELL_COLOR", 6);
                settings.SetInteger(prefix + "\\" + uset + "\\LINE_WIDTH", 2);
            }
        }
        settings.SetDouble(Key("TEX_GRIDSIZE"), 0.1);
        settings.SetDouble(Key("TEX_SYMBOLDISTANCE"), 0.05);
    }
};

template <class T> std::unique_ptr<T> Item(int index = 0, const std::string& type = "OIL")
{
    auto item = std::make_unique<T>();
    item->SetItemID("W1");
    item->SetIndex(index);
    item->SetWellType(type);
    item->SetBottomPointXY(CKvDispPoint(kBottomX, kBottomY, 0, true));
    return item;
}

} // namespace

TEST(Letters, PostedOnlyWhenChosenAndTheSubLayerHasUserSets)
{
    {
        LetterMap m;
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"WELL_NAME"});
        Item<CKvDbWVelocityItem>()->BuildItem(&m.para);
        Item<CKvDbWLogItem>()->BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Draw();
        ASSERT_EQ(drawn.size(), 2u); // the two placeholders
        for (const Drawn& d : drawn)
            EXPECT_FALSE(d.visible);
        EXPECT_EQ(m.Of(-63).size(), 1u);
        EXPECT_EQ(m.Of(-65).size(), 1u);
    }
    {
        LetterMap m;
        m.settings.SetVecString(m.Key("MUL_WELLVEL\\USET_LIST"), {});
        m.settings.SetVecString(m.Key("MUL_WELLLOG\\USET_LIST"), {});
        Item<CKvDbWVelocityItem>()->BuildItem(&m.para);
        Item<CKvDbWLogItem>()->BuildItem(&m.para);
        EXPECT_TRUE(m.Of(C_CULT_WELL_VEL_TEXT).empty());
        EXPECT_TRUE(m.Of(C_CULT_WELL_LOG_TEXT).empty());
    }
}

TEST(Letters, PlacedByTheOffsetRuleBesideTheBottomHole)
{
    const struct
    {
        double h, v, x, y;
    } cases[] = {
        {0, 0, kBottomX, kBottomY},
        {-1, 2, kBottomX - 150, kBottomY + 250}, // -0.1 - 0.05 and 0.2 + 0.05 inch
    };
    for (const auto& c : cases) {
        LetterMap m;
        for (const char* letter : {"LETTER_'V'_FOR_VEL.", "LETTER_'L'_FOR_LOG"}) {
            m.settings.SetDouble(m.Key(std::string(letter) + "\\TEX_HOFFSET"), c.h);
            m.settings.SetDouble(m.Key(std::string(letter) + "\\TEX_VOFFSET"), c.v);
            m.settings.SetDouble(m.Key(std::string(letter) + "\\TEX_TEXTHT"), 0.12);
        }
        Item<CKvDbWVelocityItem>()->BuildItem(&m.para);
        Item<CKvDbWLogItem>()->BuildItem(&m.para);
        for (int culture : {C_CULT_WELL_VEL_TEXT, C_CULT_WELL_LOG_TEXT}) {
            const std::vector<Drawn> letter = m.Of(culture, "text");
            ASSERT_EQ(letter.size(), 1u) << culture;
            EXPECT_EQ(letter[0].record.label, culture == C_CULT_WELL_VEL_TEXT ? "V" : "L");
            EXPECT_NEAR(letter[0].record.points[0].GetX(), c.x, 1e-9) << culture;
            EXPECT_NEAR(letter[0].record.points[0].GetY(), c.y, 1e-9) << culture;
            EXPECT_NEAR(letter[0].record.height, 120.0, 1e-3);
            EXPECT_EQ(letter[0].record.colour, 5);
            EXPECT_EQ(letter[0].record.width, 2);
        }
    }
}

TEST(Letters, JustificationIsComparedAsStoredExceptTheLogsHorizontal)
{
    const struct
    {
        const char *h, *v;
        char velocityH, velocityV, logH, logV;
    } cases[] = {
        {"left", "above", 'r', 'b', 'l', 'b'},
        {"LEFT", "ABOVE", 'l', 'a', 'l', 'a'},
        {"CENTER", "ON", 'c', 'o', 'c', 'o'},
        {"", "", 'r', 'b', 'r', 'b'},
    };
    for (const auto& c : cases) {
        LetterMap m;
        for (const char* letter : {"LETTER_'V'_FOR_VEL.", "LETTER_'L'_FOR_LOG"}) {
            m.settings.SetString(m.Key(std::string(letter) + "\\TEX_HJUST"), c.h);
            m.settings.SetString(m.Key(std::string(letter) + "\\TEX_VJUST"), c.v);
        }
        Item<CKvDbWVelocityItem>()->BuildItem(&m.para);
        Item<CKvDbWLogItem>()->BuildItem(&m.para);
        const T_KV_RECORDED v = m.Of(C_CULT_WELL_VEL_TEXT, "text").at(0).record;
        const T_KV_RECORDED l = m.Of(C_CULT_WELL_LOG_TEXT, "text").at(0).record;
        EXPECT_EQ(v.horzJust, c.velocityH) << c.h;
        EXPECT_EQ(v.vertJust, c.velocityV) << c.v;
        EXPECT_EQ(l.horzJust, c.logH) << c.h;
        EXPECT_EQ(l.vertJust, c.logV) << c.v;
    }
}

TEST(Letters, CulturesFollowTheIndexAndInactiveWellsTheirColour)
{
    LetterMap m;
    m.settings.SetBoolean(m.Key("POST_INACTIVEWELL_DIFF_COLOR"), true);
    Item<CKvDbWVelocityItem>(1, "P&A")->BuildItem(&m.para);
    Item<CKvDbWLogItem>(2, "P&A")->BuildItem(&m.para);
    ASSERT_EQ(m.Of(334, "text").size(), 1u);
    ASSERT_EQ(m.Of(435, "text").size(), 1u);
    EXPECT_EQ(m.Of(334, "text")[0].record.colour, 6);
    EXPECT_EQ(m.Of(435, "text")[0].record.colour, 6);
}

TEST(Letters, APreviewShowsTheLogLetterActive)
{
    LetterMap m;
    m.para.SetPreviewMap(true);
    Item<CKvDbWLogItem>(0, "P&A")->BuildItem(&m.para);
    const std::vector<Drawn> letter = m.Of(C_CULT_WELL_LOG_TEXT, "text");
    ASSERT_EQ(letter.size(), 1u);
    EXPECT_TRUE(letter[0].visible);
    EXPECT_FALSE(letter[0].record.inActive);
}

TEST(Letters, ALetterClippedAwayLeavesNoPlaceholder)
{
    LetterMap m;
    m.SetClipBox(-10, -10, 10, 10);
    Item<CKvDbWVelocityItem>()->BuildItem(&m.para);
    Item<CKvDbWLogItem>()->BuildItem(&m.para);
    EXPECT_TRUE(m.Draw().empty());
}
