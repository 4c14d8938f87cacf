// The area and block combos on the test database: the lists of the three
// naming modes, the switch entries, block labels with their suffixes, the
// "ALL" row, area codes of the text, and the built-map window.
#include "KvAreaComboBox.h"
#include "dialogs_support.h"
#include "guictl_db.h"

#include <QLineEdit>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QStringList Entries(const QComboBox& combo)
{
    QStringList list;
    for (int i = 0; i < combo.count(); ++i)
        list << combo.itemText(i);
    return list;
}

// An area combo sorted as its dialog controls are, with its block combo.
struct Pair
{
    Pair()
    {
        area.setProperty("kvuiSorted", true);
        area.SetBlkCombo(&blocks);
    }
    void Choose(const QString& text)
    {
        const int i = area.findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        area.setCurrentIndex(i);
        emit area.activated(i);
    }
    CKvAreaComboBox area;
    CKvBlkComboBox blocks;
};

class AreaCombo : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        kvui::TestApplication();
        CreateLeaseBlocks();
    }
};

} // namespace

TEST_F(AreaCombo, FillsEachModeWithItsSwitchEntriesFirst)
{
    Pair p;
    p.area.V_InitializeCombo();
    EXPECT_EQ(Entries(p.area), QStringList({" -AREA CODE-", " -AREA NAME-", "EI", "SM"})) << "null MMS codes left out";
    EXPECT_EQ(p.area.currentIndex(), -1) << "filling selects nothing";

    p.blocks.addItem("stale");
    p.Choose(" -AREA NAME-");
    EXPECT_EQ(p.area.GetMode(), CKvAreaComboBox::MODE_AREA_NAME);
    EXPECT_EQ(Entries(p.area), QStringList({" -AREA CODE-", " -MMS CODE-", "EUGENE ISLAND", "EUGENE ISLAND STATE LEASE",
                                            "EUGENE ISLAND STATE SOUND", "O'BRIEN AREA", "SOUTH MARSH ISLAND",
                                            "VERMILION BAY"}));
    EXPECT_EQ(p.blocks.count(), 0) << "a mode switch empties the block combo";

    p.Choose(" -AREA CODE-");
    EXPECT_EQ(p.area.GetMode(), CKvAreaComboBox::MODE_AREA_CODE);
    EXPECT_EQ(Entries(p.area),
              QStringList({" -AREA NAME-", " -MMS CODE-", "17707", "17708", "42201", "42601", "42701", "60701"}));
    p.Choose(" -MMS CODE-");
    EXPECT_EQ(p.area.GetMode(), CKvAreaComboBox::MODE_MMS_CODE);
    EXPECT_EQ(p.area.count(), 4);
}

TEST_F(AreaCombo, BlockListsCarryTheSuffixOfTheAreaKind)
{
    struct Case
    {
        int mode;
        const char* area;
        bool all;
        QStringList expected;
    } cases[] = {
        {2, "17707", true, {"ALL", "100", "100A", "101"}},
        {2, "17707", false, {"100", "100A", "101"}},
        {2, "42701", true, {"ALL", "12-L", "100-L"}},
        {2, "42601", true, {"ALL", "100-S"}},
        {1, "VERMILION BAY", true, {"ALL", "100-BAY"}},
        {1, "O'BRIEN AREA", true, {"ALL", "7"}},
        {0, "EI", true, {"ALL", "12-L", "100", "100-BAY", "100-L", "100-S", "100A", "101"}},
        {0, "SM", false, {"200"}},
        {2, "99999", true, {"ALL"}},
    };
    for (const Case& c : cases) {
        CKvBlkComboBox blocks;
        blocks.SetMode(c.mode);
        blocks.SetArea(c.area);
        blocks.SetIncludeAll(c.all);
        blocks.V_InitializeCombo();
        EXPECT_EQ(Entries(blocks), c.expected) << c.area;
    }
    EXPECT_EQ(LogText().find("ORA-"), std::string::npos) << LogText();
}

TEST_F(AreaCombo, ChoosingAnAreaFillsItsBlocks)
{
    Pair p;
    p.area.V_InitializeCombo();
    p.Choose("EI");
    EXPECT_EQ(p.blocks.count(), 8);
    EXPECT_EQ(p.blocks.itemText(0), "ALL");

    // a typed area without entry still refills the block combo, quotes and all
    p.area.setCurrentIndex(-1);
    p.area.lineEdit()->setText("X'Y");
    p.area.V_SelChanged(true);
    EXPECT_EQ(Entries(p.blocks), QStringList({"ALL"}));
    EXPECT_EQ(LogText().find("ORA-"), std::string::npos) << LogText();
}

TEST_F(AreaCombo, SetAreaSelectsTheAreaOfACodeInTheMode)
{
    Pair p;
    p.area.V_InitializeCombo();
    p.area.SetArea("42701");
    EXPECT_EQ(p.area.GetArea(), "EI");
    EXPECT_EQ(p.blocks.count(), 8);

    p.area.SetArea("12345");
    EXPECT_EQ(p.area.GetArea(), "EI") << "an unknown code changes nothing";
    EXPECT_NE(LogText().find("Selected area could not be found from the database table"), std::string::npos);

    p.area.SetMode(CKvAreaComboBox::MODE_AREA_NAME);
    p.area.V_InitializeCombo();
    p.area.SetArea("60701");
    EXPECT_EQ(p.area.GetArea(), "O'BRIEN AREA");
    EXPECT_EQ(Entries(p.blocks), QStringList({"ALL", "7"}));
}

TEST_F(AreaCombo, AreaCodesOfTheText)
{
    struct Case
    {
        int mode;
        const char* area;
        const char* block;
        const char* plain;
        const char* quoted;
    } cases[] = {
        {0, "EI", "ALL", "17707,42201,42601,42701", "('17707','42201','42601','42701')"},
        {0, "EI", "", "17707,42201,42601,42701", "('17707','42201','42601','42701')"},
        {0, "SM", "ALL", "17708", "('17708')"},
        {0, "EI", "100-L", "42701", "'42701'"},
        {0, "EI", "101", "17707", "'17707'"},
        {0, "XX", "ALL", "", ""},
        {1, "O'BRIEN AREA", "", "60701", "'60701'"},
        {1, "NO SUCH AREA", "", "", ""},
        {2, "17708", "", "17708", "'17708'"},
        {2, "", "", "", ""},
    };
    for (const Case& c : cases) {
        Pair p;
        p.area.SetMode(c.mode);
        p.area.lineEdit()->setText(c.area);
        p.blocks.lineEdit()->setText(c.block);
        EXPECT_EQ(p.area.GetAreacode(false), c.plain) << c.area << " " << c.block;
        EXPECT_EQ(p.area.GetAreacode(true), c.quoted) << c.area << " " << c.block;
    }
}

TEST(CKvBlkComboBox, GetBlkStripsTheSuffix)
{
    kvui::TestApplication();
    const std::pair<const char*, const char*> cases[] = {
        {"123A-BAY", "123A"}, {"100-L", "100"}, {"ALL", "ALL"}, {"-X", "-X"}, {"101", "101"}, {"", ""}};
    for (const auto& [text, stripped] : cases) {
        CKvBlkComboBox blocks;
        blocks.lineEdit()->setText(text);
        EXPECT_EQ(blocks.GetBlk(true), stripped) << text;
        EXPECT_EQ(blocks.GetBlk(false), text);
    }
}

// The block typed stays while the area text names no area (as while
// another is typed): the block box is only not enabled.
TEST_F(AreaCombo, EnableBlkComboNeedsAnEntryWithoutPendingCompletion)
{
    Pair p;
    p.area.V_InitializeCombo();
    p.blocks.lineEdit()->setText("100");
    p.area.lineEdit()->setText("EI");
    EXPECT_TRUE(p.area.EnableBlkCombo());
    EXPECT_EQ(p.blocks.GetWindowText(), "100");

    p.area.lineEdit()->setText("SM");
    p.area.lineEdit()->setSelection(1, 1); // a completion pending after "S"
    EXPECT_FALSE(p.area.EnableBlkCombo());
    EXPECT_EQ(p.blocks.GetWindowText(), "100");

    p.area.lineEdit()->setText("E");
    EXPECT_FALSE(p.area.EnableBlkCombo()) << "no entry is E";
    EXPECT_EQ(p.blocks.GetWindowText(), "100");
}

TEST_F(AreaCombo, BuiltMapListsOnlyWhatHasAVertexInTheWindow)
{
    struct Window
    {
        const char* what;
        double minLat, maxLat, minLon, maxLon;
        QStringList mmsAreas, codeAreas, blocksOf17707;
    } windows[] = {
        {"empty sea", 20.0, 21.0, -80.0, -79.0, {" -AREA CODE-", " -AREA NAME-"}, {" -AREA NAME-", " -MMS CODE-"},
         {}},
        {"two blocks of 17707", 28.52, 28.58, -91.31, -91.26, {" -AREA CODE-", " -AREA NAME-", "EI"},
         {" -AREA NAME-", " -MMS CODE-", "17707"}, {"100", "100A"}},
        // a corner of 101 lies on the window's east edge
        {"edges count", 28.52, 28.58, -91.31, -91.25, {" -AREA CODE-", " -AREA NAME-", "EI"},
         {" -AREA NAME-", " -MMS CODE-", "17707"}, {"100", "100A", "101"}},
        {"two areas", 28.0, 29.1, -92.0, -91.0, {" -AREA CODE-", " -AREA NAME-", "EI", "SM"},
         {" -AREA NAME-", " -MMS CODE-", "17707", "17708"}, {"100", "100A", "101"}},
    };
    for (const Window& w : windows) {
        CKvBuiltMapAreaComboBox area;
        CKvBuiltMapBlkComboBox blocks;
        area.setProperty("kvuiSorted", true);
        area.SetBlkCombo(&blocks);
        area.SetMinLat(w.minLat);
        area.SetMaxLat(w.maxLat);
        area.SetMinLon(w.minLon);
        area.SetMaxLon(w.maxLon);
        blocks.SetMinLat(w.minLat);
        blocks.SetMaxLat(w.maxLat);
        blocks.SetMinLon(w.minLon);
        blocks.SetMaxLon(w.maxLon);
        blocks.SetIncludeAll(false);

        area.V_InitializeCombo();
        EXPECT_EQ(Entries(area), w.mmsAreas) << w.what;
        area.SetMode(CKvAreaComboBox::MODE_AREA_CODE);
        area.V_InitializeCombo();
        EXPECT_EQ(Entries(area), w.codeAreas) << w.what;

        blocks.SetMode(CKvAreaComboBox::MODE_AREA_CODE);
        blocks.SetArea("17707");
        blocks.V_InitializeCombo();
        EXPECT_EQ(Entries(blocks), w.blocksOf17707) << w.what;
        blocks.SetIncludeAll(true);
        blocks.V_InitializeCombo();
        EXPECT_EQ(Entries(blocks).value(0), "ALL") << w.what;
    }
    EXPECT_EQ(LogText().find("ORA-"), std::string::npos) << LogText();
}

TEST_F(AreaCombo, BuiltMapAreaNamesModeTranslatesTheCodes)
{
    CKvBuiltMapAreaComboBox area;
    area.setProperty("kvuiSorted", true);
    area.SetMode(CKvAreaComboBox::MODE_AREA_NAME);
    area.SetMinLat(27.0);
    area.SetMaxLat(28.0);
    area.SetMinLon(-98.0);
    area.SetMaxLon(-96.0);
    area.V_InitializeCombo();
    EXPECT_EQ(Entries(area), QStringList({" -AREA CODE-", " -MMS CODE-", "O'BRIEN AREA"}));
}

namespace {

class Filler : public CKvDbComboBox
{
public:
    void V_InitializeCombo() override {}
    void V_SelChanged(bool) override {}
    using CKvDbComboBox::FillFromQuery;
};

} // namespace

TEST_F(AreaCombo, FillFromQueryResetsOnlyWhenAsked)
{
    Filler f;
    f.FillFromQuery("select stcode, areaname from GULF_MEXICO_CONNAM2 order by areaname desc", true);
    EXPECT_EQ(Entries(f), QStringList({"42201", "17708", "60701", "42601", "42701", "17707"}))
        << "column 0 in result order";
    f.FillFromQuery("select stcode from GULF_MEXICO_CONNAM2 where 1 = 0", false);
    EXPECT_EQ(f.count(), 6) << "no rows, no reset: the entries stay";
    f.FillFromQuery("select stcode from GULF_MEXICO_CONNAM2 where 1 = 0", true);
    EXPECT_EQ(f.count(), 0);

    f.addItem("kept");
    f.FillFromQuery("select nothing from NO_SUCH_TABLE", false);
    EXPECT_EQ(Entries(f), QStringList({"kept"}));
    EXPECT_NE(LogText().find("ORA-00942"), std::string::npos) << "the failure is logged";
}

// The focus that leaves the area box while its typed area is taken (for the
// Progress window of the query's database wait) takes it no second time
// inside the first.
TEST_F(AreaCombo, TheFocusLeavingWhileTheTypedAreaIsTakenTakesItOnce)
{
    struct Counting : CKvAreaComboBox
    {
        void V_SelChanged(bool force) override
        {
            ++depth;
            deepest = std::max(deepest, depth);
            if (depth == 1)
                emit focusOut();
            CKvAreaComboBox::V_SelChanged(force);
            --depth;
        }
        int depth = 0;
        int deepest = 0;
    };
    Counting area;
    CKvBlkComboBox blocks;
    area.SetBlkCombo(&blocks);
    area.V_InitializeCombo();
    area.lineEdit()->setText("EI");
    area.TakeTyped();
    EXPECT_EQ(area.deepest, 1) << "taken again while it was taken";
    EXPECT_EQ(area.GetMode(), CKvAreaComboBox::MODE_MMS_CODE);
}
