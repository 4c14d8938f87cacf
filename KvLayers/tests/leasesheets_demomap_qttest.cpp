// The lease-block, 2-D and concession sheets end to end on a map of the
// demo database's shelf, through the layer manager's property dialog:
// "Multiple Of" 5 labels exactly the window's blocks numbered a multiple of
// 5; a coarser 2-D annotation increment posts fewer shot-point numbers;
// "Plot Text" off takes the concession names off the map.
#include "sheetdemomap_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvGui2DSheet.h"
#include "KvGuiConcessionSheet.h"
#include "KvGuiLeaseBlockSheet.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace layertest
{
namespace
{

class LeaseSheetsDemoMap : public SheetDemoMapTest
{
protected:
    void SetUp() override
    {
        // the Louisiana shelf
        OpenSmallDemoMap(27.5, 29.5, -93.0, -89.5);
    }

    // One count from the database.
    static int SqlCount(const std::string& sql)
    {
        try {
            CKvDbAbsDataMgr db;
            db.Connect();
            db.Select(sql);
            const int n = db.NumberOfRows() ? std::atoi(db.GetItem(0, 0)) : -1;
            db.Disconnect();
            return n;
        } catch (const CKvException& e) {
            ADD_FAILURE() << sql << "\n -> " << e.GetErrorMessage(true, true);
            return -1;
        }
    }

    // The window the data sets query: one arc-second wider on every side.
    std::string Between(const char* lat, const char* lon) const
    {
        const double arc = 1.0 / 3600.0;
        std::ostringstream clause;
        clause.precision(6);
        clause << std::fixed << lat << " BETWEEN " << m_bounds.GetLatMin() - arc << " AND "
               << m_bounds.GetLatMax() + arc << " AND " << lon << " BETWEEN " << m_bounds.GetLonMin() - arc << " AND "
               << m_bounds.GetLonMax() + arc;
        return clause.str();
    }

    int Items(E_Layer layer, KVCulture culture) { return m_map.map.GetCultureCount(layer, 1, 0, culture); }
};

TEST_F(LeaseSheetsDemoMap, MultipleOfFiveLabelsTheBlocksNumberedAMultipleOfFive)
{
    Build(L_LEASE_BLOCKS);
    const std::string g = "TAMBRIN.GULF_MEXICO";
    const std::string blocks = "select count(*) from (select unique areacode, lbnum, nvl(lbext,' ') from " + g +
                               "_LBI where refnum in (select refnum from " + g + "_LBV where " +
                               Between("lat", "lon") + ")";
    const int all = SqlCount(blocks + ")");
    const int fifth = SqlCount(blocks + " and mod(lbnum,5) = 0)");
    ASSERT_GT(fifth, 0);
    ASSERT_LT(fifth, all);
    ASSERT_EQ(Items(L_LEASE_BLOCKS, C_CULT_LB_TEXT), all) << "the defaults label every block";

    const int runs = Configure<CKvGuiLeaseBlockSheet>(L_LEASE_BLOCKS, [](CKvGuiLeaseBlockSheet& sheet) {
        using A = CKvGuiLeaseBlockAnnotation;
        A* page = sheet.GetAnnotationPage();
        ASSERT_NE(page, nullptr);
        page->CheckDlgButton(A::IDC_ALL_BLOCKS, false);
        page->CheckDlgButton(A::IDC_MULTIPLE_OF, true);
        page->SendCommand(A::IDC_MULTIPLE_OF);
        page->SetDlgItemText(A::IDC_INCREMENT, "5");
        page->SetDlgItemText(A::IDC_OFFSET, "0");
    });
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(Items(L_LEASE_BLOCKS, C_CULT_LB_TEXT), fifth);
    EXPECT_EQ(Items(L_LEASE_BLOCKS, C_CULT_LB_BOUND), all) << "every block keeps its outline";
    EXPECT_FALSE(Draw(L_LEASE_BLOCKS, "text", C_CULT_LB_TEXT).empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// The labels of a line are its first and last shot points and those on the
// text increment.
TEST_F(LeaseSheetsDemoMap, ACoarserTextIncrementPostsFewerShotPointNumbers)
{
    Build(L_2D_SHOTPOINTS);
    using P = CKvGui2DAnnotationPg;
    const auto byIncrement = [](const char* textIncrement) {
        return [textIncrement](CKvGui2DSheet& sheet) {
            P* page = sheet.GetAnnotationPage();
            ASSERT_NE(page, nullptr);
            page->CheckDlgButton(P::IDC_DB_POINTS, false);
            page->CheckDlgButton(P::IDC_BY_DISTANCE, false);
            page->CheckDlgButton(P::IDC_BY_INCREMENT, true);
            page->SendCommand(P::IDC_BY_INCREMENT);
            page->SetDlgItemText(P::IDC_INCREMENT, "10");
            page->SetDlgItemText(P::IDC_OFFSET, "0");
            page->SetDlgItemText(P::IDC_TEXT_INCREMENT, textIncrement);
        };
    };
    const auto labels = [this] {
        std::vector<int> numbers;
        for (const T_KV_RECORDED& r : Draw(L_2D_SHOTPOINTS, "text", C_CULT_2D_TEXT))
            numbers.push_back(std::atoi(r.label.c_str()));
        return numbers;
    };
    ASSERT_EQ(Configure<CKvGui2DSheet>(L_2D_SHOTPOINTS, byIncrement("40")), 1);
    const int lines = Items(L_2D_SHOTPOINTS, C_CULT_2D_LINE);
    const int every40 = Items(L_2D_SHOTPOINTS, C_CULT_2D_TEXT);
    ASSERT_GT(lines, 0) << "no 2-D lines in the window";
    ASSERT_GT(every40, 2 * lines) << "too few shot points between the line ends";

    ASSERT_EQ(Configure<CKvGui2DSheet>(L_2D_SHOTPOINTS, byIncrement("160")), 1);
    const int every160 = Items(L_2D_SHOTPOINTS, C_CULT_2D_TEXT);
    EXPECT_LT(every160, every40);
    // at most the two ends of each line off the increment
    EXPECT_GE(every160, (every40 - 2 * lines) / 4);
    EXPECT_LE(every160, (every40 + 3) / 4 + 2 * lines);
    const std::vector<int> drawn = labels();
    ASSERT_FALSE(drawn.empty());
    const auto off = std::count_if(drawn.begin(), drawn.end(), [](int n) { return n % 160 != 0; });
    EXPECT_LE(off, 2 * lines) << drawn.size() << " labels drawn";
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(LeaseSheetsDemoMap, PlotTextOffTakesTheConcessionNamesOffTheMap)
{
    Build(L_CONCESSIONS);
    // the culture also holds a hidden ring per name, to place it
    const std::size_t outlines = Draw(L_CONCESSIONS, "polyline", C_CULT_CONCESSION_LINE).size();
    ASSERT_GT(outlines, 0u) << "no concessions in the window";
    ASSERT_GT(Items(L_CONCESSIONS, C_CULT_CONCESSION_TEXT), 0) << "the defaults post the names";
    ASSERT_FALSE(Draw(L_CONCESSIONS, "text", C_CULT_CONCESSION_TEXT).empty());

    const int runs = Configure<CKvGuiConcessionSheet>(L_CONCESSIONS, [](CKvGuiConcessionSheet& sheet) {
        using T = CKvGuiConcessionTextOptPg;
        T* page = sheet.GetTextPage();
        ASSERT_TRUE(page->IsDlgButtonChecked(T::IDC_PLOT_TEXT));
        page->CheckDlgButton(T::IDC_PLOT_TEXT, false);
        page->SendCommand(T::IDC_PLOT_TEXT);
    });
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(Items(L_CONCESSIONS, C_CULT_CONCESSION_TEXT), 0);
    EXPECT_TRUE(Draw(L_CONCESSIONS, "text", C_CULT_CONCESSION_TEXT).empty());
    EXPECT_EQ(Draw(L_CONCESSIONS, "polyline", C_CULT_CONCESSION_LINE).size(), outlines) << "the outlines stay";
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

} // namespace
} // namespace layertest
