// The TVDs of formation tops: as stored, or computed from their MDs along
// the well's directional survey when the layer asks for it.
#include "dbitem_env.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWTopsItem.h"

using itemtest::TestMap;

namespace {

class Tops : public CKvDbWTopsItem
{
public:
    using CKvDbWTopsItem::GetVecTVD;

    Tops() { SetItemID("W1"); }
    void Top(double md, double tvd)
    {
        AddTopMD(md);
        AddTopTVD(tvd);
    }
};

std::unique_ptr<CKvDbDirectionalItem> Survey(std::initializer_list<std::pair<double, double>> mdTvd)
{
    auto d = std::make_unique<CKvDbDirectionalItem>(CKvDispPoint(), CKvDispPoint());
    d->SetItemID("DIR-W1");
    for (const auto& [md, tvd] : mdTvd) {
        d->AddMD(md);
        d->AddTVD(tvd);
    }
    return d;
}

} // namespace

TEST(TopsTVD, StoredOrComputedAsTheLayerAsks)
{
    std::unique_ptr<CKvDbDirectionalItem> survey = Survey({{0, 0}, {100, 90}, {200, 170}});
    const struct
    {
        bool overrideDb, computeZero;
        std::vector<double> tvd;
    } cases[] = {
        {false, false, {500, 0, 0}},
        {false, true, {500, 130, 90}},
        {true, false, {130, 130, 90}},
        {true, true, {130, 130, 90}},
    };
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetBoolean(m.Key("TOP_OVERRIDEDB"), c.overrideDb);
        m.settings.SetBoolean(m.Key("TOP_COMPUTEDTVD"), c.computeZero);
        Tops tops;
        tops.SetDataPara(&m.para);
        tops.SetDirItem(survey.get());
        tops.Top(150, 500);
        tops.Top(150, 0);
        tops.Top(100, 0);
        std::vector<double> out{42};
        tops.GetVecTVD(out, true);
        EXPECT_EQ(out, c.tvd) << c.overrideDb << c.computeZero;
    }
}

TEST(TopsTVD, TopsOutsideTheSurveyTakeItsEnds)
{
    TestMap m;
    m.settings.SetBoolean(m.Key("TOP_OVERRIDEDB"), true);
    std::unique_ptr<CKvDbDirectionalItem> survey = Survey({{0, 0}, {100, 90}, {200, 170}});
    Tops tops;
    tops.SetDataPara(&m.para);
    tops.SetDirItem(survey.get());
    tops.Top(250, 0);
    itemtest::LogMark log;
    std::vector<double> out;
    tops.GetVecTVD(out, true);
    EXPECT_EQ(out, std::vector<double>{170});
    EXPECT_EQ(log.Count("DIR-W1 - Top MD is deeper than bottom of Drilling MD"), 1u);
    EXPECT_EQ(log.Count("Possible database error.  Bottom drilling TVD is used instead"), 1u);

    std::unique_ptr<CKvDbDirectionalItem> deeper = Survey({{10, 8}, {100, 95}});
    Tops shallow;
    shallow.SetDataPara(&m.para);
    shallow.SetDirItem(deeper.get());
    shallow.Top(10, 0); // the first station
    shallow.Top(5, 0);  // above it: the first station's TVD
    shallow.GetVecTVD(out, true);
    EXPECT_EQ(out, (std::vector<double>{8, 8}));
}

TEST(TopsTVD, WithoutASurveyTheStoredValuesStand)
{
    TestMap m;
    m.settings.SetBoolean(m.Key("TOP_OVERRIDEDB"), true);
    Tops tops;
    tops.SetDataPara(&m.para);
    tops.Top(150, 140);
    std::vector<double> out;
    tops.GetVecTVD(out, true);
    EXPECT_EQ(out, std::vector<double>{140});
    std::unique_ptr<CKvDbDirectionalItem> one = Survey({{0, 0}});
    tops.SetDirItem(one.get());
    tops.GetVecTVD(out, true);
    EXPECT_EQ(out, std::vector<double>{140});
    // Bases read their own lists.
    tops.AddBaseMD(300);
    tops.AddBaseTVD(280);
    tops.GetVecTVD(out, false);
    EXPECT_EQ(out, std::vector<double>{280});
}
