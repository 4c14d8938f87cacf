// The seismic builders (2-D shot-date window, 3-D latitude and longitude
// windows) and the bid builder (bidders, bid groups, areas and bid-value
// ranges).
//
// 2-D lines (year/month shot): 1 1998/01, 2 2003/06, 3 2004/11, 4 2005/07,
//   5 1997/12.  3-D surveys (degrees): A 28-30 N 92-90 W, B 28.6-29 N
//   91.67-90.5 W, C 26.4-27.8 N 92-90 W.
// Bids (bid refnum, lease, bidder, group, total): 10 G00100 ALPHA OIL 1
//   2000000, GAMMA 2 500000; 11 G00102 O'NEIL ENERGY 1 150000; 12 G00330
//   GAMMA 1 1200000, ABC OIL 2 900000; 13 G00200 X'Y CO 1 70000.
#include "query_env.h"

#include "Kv2DQueryBuilder.h"
#include "Kv3DQueryBuilder.h"
#include "KvBidQueryBuilder.h"

using namespace qtest;

namespace {

class SeismicBid : public QueryDb
{
protected:
    Ids Lines()
    {
        CKv2DQueryBuilder builder(&m_settings, kKey, m_machine, "2D", "TAMBRIN.GULF_MEXICO_HDR", "distinct REFNUM",
                                  kOwner, std::string());
        return Result(builder, "distinct REFNUM", "2D");
    }

    Ids Surveys()
    {
        CKv3DQueryBuilder builder(&m_settings, kKey, m_machine, "3D", "TAMBRIN.GULF_MEXICO_3D_HDR hdr",
                                  " unique(surv_name) ", kOwner, std::string());
        return Result(builder, " unique(surv_name) ", "3D");
    }

    Ids Bids()
    {
        CKvBidQueryBuilder builder(&m_settings, kKey, m_machine, "BI", "TAMBRIN.GULF_MEXICO_BHI", "lenum", kOwner,
                                   std::string());
        return Result(builder, "lenum", "BI");
    }

    void ShotDates(const std::string& min, const std::string& max, bool include = true)
    {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        ListField("2D_SHOT_DATE", {}, "not_used", include);
        if (!min.empty())
            Set("2D_SHOT_DATE\\2D_SHOT_DATE\\MINIMUM", min);
        if (!max.empty())
            Set("2D_SHOT_DATE\\2D_SHOT_DATE\\MAXIMUM", max);
    }

    void Window(const std::string& name, double min, double max)
    {
        ListField(name, {}, "not_used");
        Set(name + "\\" + name + "\\MINIMUM", min);
        Set(name + "\\" + name + "\\MAXIMUM", max);
    }
};

TEST_F(SeismicBid, ShotDateWindowComparesYearAndMonthTogether)
{
    struct Case
    {
        std::string min, max;
        bool include;
        Ids lines;
    };
    const Case cases[] = {
        // November 2004 lies inside a window up to June 2005
        {"01/01/1998", "06/30/2005", true, {"1", "2", "3"}},
        {"01/15/1998", "06/30/2003", true, {"1"}}, // the upper month is exclusive
        {"", "06/30/2003", true, {"1", "5"}},
        {"01/01/2004", "", true, {"3", "4"}},
        {"01/01/1998", "06/30/2005", false, {"4", "5"}},
        {"", "", true, {"1", "2", "3", "4", "5"}},         // no window
        {"13/15/1998", "06/30/2005", true, {"1", "2", "3", "4", "5"}}, // no date: no window
        {"01/01/1998", "06/31/2005", true, {"1", "2", "3", "4", "5"}},
        {"1/15/1998", "6/30/2003", true, {"1"}}, // written without leading zeros
    };
    for (const Case& c : cases) {
        ShotDates(c.min, c.max, c.include);
        EXPECT_EQ(Lines(), c.lines) << c.min << " - " << c.max << " " << c.include;
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(SeismicBid, ShotDatesInTheirLayout)
{
    ShotDates("15 01 1998", "30 Jun 2003");
    Set("2D_SHOT_DATE\\2D_SHOT_DATE\\DATE_FORMAT", "dd MMM yyyy");
    EXPECT_EQ(Lines(), (Ids{"1"}));
    ShotDates("1998-1-15", "2003-6-30");
    Set("DATE_FORMAT", "yyyy-MM-dd");
    EXPECT_EQ(Lines(), (Ids{"1"}));
    EXPECT_EQ(Statements("year_shot = 2003 and month_shot < 06").size(), 2u);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(SeismicBid, OtherSpellingsOfTheShotDateAreOrdinaryLists)
{
    ListField("2d_shot_date", {"L2"}, "line_number");
    EXPECT_EQ(Lines(), (Ids{"2"}));
}

TEST_F(SeismicBid, SurveyWindowsSelectSurveyNames)
{
    Window("POINT_LAT", 28.5, 29.25);
    EXPECT_EQ(Surveys(), (Ids{"SURVEY A"}));
    EXPECT_EQ(Statements("select  unique(surv_name)  from TAMBRIN.GULF_MEXICO_3D_HDR where ((102600 > min_lat) and "
                         "(105300 < max_lat)")
                  .size(),
              1u);
    m_settings.DeleteAll();
    Set("DATASET", kDataset);
    Window("POINT_LON", -91.5, -90.5);
    EXPECT_EQ(Surveys(), (Ids{"SURVEY A", "SURVEY C"}));
    Window("POINT_LAT", 28.5, 29.25);
    EXPECT_EQ(Surveys(), (Ids{"SURVEY A"}));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(SeismicBid, SurveyWindowNeedsBothLimits)
{
    ListField("POINT_LAT", {}, "not_used");
    Set("POINT_LAT\\POINT_LAT\\MINIMUM", 28.5);
    EXPECT_EQ(Surveys().size(), 3u);
}

TEST_F(SeismicBid, BiddersAndGroups)
{
    struct Case
    {
        const char* field;
        std::vector<std::string> values;
        bool include;
        Ids leases;
    };
    const Case cases[] = {
        {"BIDDER", {"ABC OIL", "X'Y CO"}, true, {"G00200", "G00330"}},
        {"BIDDER", {"ABC*"}, true, {"G00330"}},
        {"BIDDER", {"A)*", "GAMMA"}, true, {"G00100", "G00330"}},
        {"BIDDER", {}, true, {}},
        {"GROUP", {"2"}, false, {"G00102", "G00200"}},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        ListField(c.field, c.values, "not_used", c.include);
        EXPECT_EQ(Bids(), c.leases) << c.field << " " << c.include;
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Statements("select lenum from TAMBRIN.GULF_MEXICO_BHI where refnum in (select refnum from "
                         "TAMBRIN.GULF_MEXICO_BHV where owner in ('ABC OIL','X''Y CO'))")
                  .size(),
              1u);
}

TEST_F(SeismicBid, ManyBiddersAreUnited)
{
    std::vector<std::string> bidders;
    for (int i = 0; i < 249; ++i)
        bidders.push_back("BIDDER " + std::to_string(i));
    bidders.push_back("O'NEIL ENERGY");
    ListField("BIDDER", bidders, "not_used");
    EXPECT_EQ(Bids(), (Ids{"G00102"}));
    EXPECT_EQ(Statements("select lenum from TAMBRIN.GULF_MEXICO_BHI where refnum in").size(), 3u);
}

TEST_F(SeismicBid, BidAreasAndValueRanges)
{
    AreaField("ABE", "stcode", {"17707"}, {});
    EXPECT_EQ(Bids(), (Ids{"G00100", "G00102"}));

    m_settings.DeleteAll();
    Set("DATASET", kDataset);
    Field("TOTAL", 5);
    Set("TOTAL\\COLUMN_NAME", "totalbid");
    Set("TOTAL\\MINIMUM", 1000000.0);
    EXPECT_EQ(Bids(), (Ids{"G00100", "G00330"}));
    EXPECT_EQ(Statements("select lenum from TAMBRIN.GULF_MEXICO_BHI i, TAMBRIN.GULF_MEXICO_BHV v where i.refnum = "
                         "v.refnum  and  (nvl(totalbid,0) > 1000000.000000) ")
                  .size(),
              1u);
    // a rejecting range is negated inside its statement: leases with a bid outside it
    Set("TOTAL\\SELECT", false);
    EXPECT_EQ(Bids(), (Ids{"G00100", "G00102", "G00200", "G00330"}));
}

} // namespace
