// The quick map builder on the test database, file or server: a pick the
// database does not know is reported once and left out of the bounds (the
// map has the bounds of the known picks alone), and with no known pick the
// builder closes without a map.
#include "KvGuiQuickOffBldDlg.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"

#include <gtest/gtest.h>

namespace {

// Areas 17707 (whole-area box 28.4 - 28.9 N, 91.6 - 91.0 W) and 17708
// have a row of the area boxes; area 17710 has neither blocks nor a box,
// and 17799 is no area.
class QuickBuilderPicks : public guitest::GuiDb, public ::testing::WithParamInterface<bool>
{
protected:
    QuickBuilderPicks() : GuiDb(GetParam()) {}
    void SetUp() override
    {
        GuiDb::SetUp();
        if (IsSkipped())
            return;
        kvui::TestApplication();
        CreateOwnerTables();
        CreateLeaseBlocks();
        Sql({"insert into GULF_MEXICO_CONNAM2 values ('17710', 'EUGENE ISLAND SOUTH ADDITION', 'EI', 3)",
             "insert into GULF_MEXICO_LBD values ('17707', -91.0, -91.6, 28.9, 28.4, 3, 'fe')",
             "insert into GULF_MEXICO_LBD values ('17708', -91.9, -92.1, 29.1, 28.9, 3, 'fe')"});
    }

    struct Built
    {
        bool accepted = false;
        CKvMapBounds bounds;
        std::vector<std::string> areas;
        std::vector<std::string> messages;
    };
    // Opens the builder on the picks ("area#block") and presses OK once it
    // is open, if it still is.
    static Built Build(std::vector<std::string> picks)
    {
        kvui::MessageCapture boxes;
        CKvGuiQuickOffBldDlg dialog;
        dialog.SetIDs(picks);
        dialog.SetMode(0, 1, 0);
        dialog.GetOwnerDataset("TAMBRIN.GULF_MEXICO");
        dlgtest::Run<CKvGuiQuickOffBldDlg>(dialog, [](CKvGuiQuickOffBldDlg& d) {
            QTimer::singleShot(0, &d, [&d] {
                if (d.isVisible())
                    dlgtest::Click(d, kvui::IDOK);
            });
        });
        Built built;
        built.accepted = dialog.GetTermination();
        built.bounds = dialog.GetBounds();
        built.areas = dialog.GetBounds().GetPickArea();
        built.messages = boxes.Texts();
        return built;
    }
};

TEST_P(QuickBuilderPicks, AnUnknownPickIsReportedOnceAndLeftOutOfTheBounds)
{
    // the area tables are read once per process, and this one has an area more
    if (!kvtest::InOwnProcess())
        return;
    const struct Case
    {
        std::vector<std::string> picks, known;
        std::vector<std::string> messages;
    } cases[] = {
        {{"17707#100", "17710#7"}, {"17707#100"},
         {"Areacode (17710) or Block number (7) or Extension ( ) is not valid."}},
        {{"17710#7", "17707#100", "17707#101"}, {"17707#100", "17707#101"},
         {"Areacode (17710) or Block number (7) or Extension ( ) is not valid."}},
        {{"17799#1", "17707#101"}, {"17707#101"},
         {"Areacode (17799) or Block number (1) or Extension ( ) is not valid."}},
        {{"17710#ALL", "17707#ALL", "17708#ALL"}, {"17707#ALL", "17708#ALL"},
         {"Areacode (17710) or Block number (ALL) or Extension () is not valid."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picks.front() + " " + c.picks.back());
        const Built with = Build(c.picks);
        const Built without = Build(c.known);
        ASSERT_TRUE(with.accepted);
        ASSERT_TRUE(without.accepted);
        EXPECT_EQ(with.messages, c.messages);
        EXPECT_TRUE(without.messages.empty());
        // The bounds of the known picks, exactly.
        const CKvMapBounds& a = with.bounds;
        const CKvMapBounds& b = without.bounds;
        for (auto [x, y] : {std::pair{a.GetLatMin(), b.GetLatMin()}, {a.GetLatMax(), b.GetLatMax()},
                            {a.GetLonMin(), b.GetLonMin()}, {a.GetLonMax(), b.GetLonMax()},
                            {a.GetXMin(), b.GetXMin()}, {a.GetXMax(), b.GetXMax()},
                            {a.GetYMin(), b.GetYMin()}, {a.GetYMax(), b.GetYMax()}})
            EXPECT_DOUBLE_EQ(x, y);
        EXPECT_EQ(a.GetPrimeProj(), b.GetPrimeProj());
        EXPECT_EQ(with.areas, without.areas) << "the picks the map records";
        // Nowhere near (0, 0): within the Gulf.
        EXPECT_GT(a.GetLatMin(), 28.0);
        EXPECT_LT(a.GetLonMax(), -90.0);
        EXPECT_GT(a.GetXMin(), 1.0e6);
    }
}

TEST_P(QuickBuilderPicks, WithNoKnownPickTheBuilderClosesWithoutAMap)
{
    // the area tables are read once per process, and this one has an area more
    if (!kvtest::InOwnProcess())
        return;
    for (const std::vector<std::string>& picks :
         {std::vector<std::string>{"17710#ALL"}, std::vector<std::string>{"17710#7", "17799#1"}}) {
        SCOPED_TRACE(picks.front());
        const Built built = Build(picks);
        EXPECT_FALSE(built.accepted);
        EXPECT_EQ(built.messages.size(), picks.size()) << "one message a pick";
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, QuickBuilderPicks, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Server" : "File";
                         });

} // namespace
