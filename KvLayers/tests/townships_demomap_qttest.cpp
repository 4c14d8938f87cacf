// The township and section grid of the demo database's parishes drawn by
// the layer manager with the layer's defaults: every township numbers its
// sections as the public land survey does, 1 to 6 from east to west along
// the north row, back and forth down to 36 in the south-east corner, with
// bare numbers, whether the sections are made from the township's corner
// lattice or stored as outlines of their own.
#include "sheetdemomap_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"

#include <algorithm>
#include <map>

namespace layertest
{
namespace
{

class TownshipsDemoMap : public SheetDemoMapTest
{
protected:
    void SetUp() override
    {
        // the Louisiana coast with its parishes
        OpenSmallDemoMap(28.8, 30.5, -94.0, -89.8);
    }

    // Rows of a query of the demo database.
    static std::vector<std::vector<std::string>> Rows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> rows;
        try {
            CKvDbAbsDataMgr db;
            db.Connect();
            db.Select(sql);
            for (int r = 0; r < db.NumberOfRows(); ++r)
                rows.push_back({db.GetItem(r, 0), db.GetItem(r, 1)});
            db.Disconnect();
        } catch (const CKvException& e) {
            ADD_FAILURE() << sql << "\n -> " << e.GetErrorMessage(true, true);
        }
        return rows;
    }
};

// Checks the 36 labels of one township, by number, against the survey's
// numbering; `what` names the township in failures.
void ExpectSurveyNumbering(const std::map<int, CKvDispPoint>& at, const std::string& what)
{
    ASSERT_EQ(at.size(), 36u) << what;
    ASSERT_EQ(at.begin()->first, 1) << what;
    ASSERT_EQ(at.rbegin()->first, 36) << what;
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const auto& [number, p] : at) {
        minX = std::min(minX, p.GetX()), maxX = std::max(maxX, p.GetX());
        minY = std::min(minY, p.GetY()), maxY = std::max(maxY, p.GetY());
    }
    // The centres of the outer sections span five sections each way.
    const double width = maxX - minX, height = maxY - minY;
    ASSERT_GT(width, 0.0) << what;
    ASSERT_GT(height, 0.0) << what;
    const auto x = [&](int n) { return (at.at(n).GetX() - minX) / width; };
    const auto y = [&](int n) { return (at.at(n).GetY() - minY) / height; };
    // corners: 1 north-east, 6 north-west, 31 south-west, 36 south-east
    EXPECT_GT(x(1), 0.9) << what;
    EXPECT_GT(y(1), 0.9) << what;
    EXPECT_LT(x(6), 0.1) << what;
    EXPECT_GT(y(6), 0.9) << what;
    EXPECT_LT(x(31), 0.1) << what;
    EXPECT_LT(y(31), 0.1) << what;
    EXPECT_GT(x(36), 0.9) << what;
    EXPECT_LT(y(36), 0.1) << what;
    // the second row runs back: 7 under 6, 12 under 1
    EXPECT_NEAR(x(7), x(6), 0.05) << what;
    EXPECT_NEAR(x(12), x(1), 0.05) << what;
    EXPECT_NEAR(y(7), 0.8, 0.05) << what;
}

TEST_F(TownshipsDemoMap, SectionsAreNumberedAsTheSurveyNumbersThem)
{
    Build(L_TOWNSHIP_SECTION);
    const std::vector<T_KV_RECORDED> labels = Draw(L_TOWNSHIP_SECTION, "text", C_CULT_SEC_TEXT_CULT);
    ASSERT_FALSE(labels.empty()) << "the defaults post the section numbers";

    // A regular township's labels carry its refnum; the stored sections of
    // an irregular one carry refnum, class, township key and number.
    const auto regular = Rows("select refnum, trkey from TAMBRIN.GULF_MEXICO_TRI where regflag = 'Y'");
    const auto stored =
        Rows("select refnum, trkey from TAMBRIN.GULF_MEXICO_TRI where regflag = 'N' and svclass = '20'");
    ASSERT_FALSE(regular.empty());
    ASSERT_FALSE(stored.empty());
    std::map<std::string, std::map<int, CKvDispPoint>> townships;
    for (const T_KV_RECORDED& r : labels) {
        // a bare section number
        ASSERT_FALSE(r.label.empty());
        ASSERT_TRUE(std::all_of(r.label.begin(), r.label.end(), [](char c) { return c >= '0' && c <= '9'; }))
            << "label \"" << r.label << "\"";
        const int number = std::stoi(r.label);
        ASSERT_TRUE(number >= 1 && number <= 36) << r.label;
        std::string township;
        for (const auto& row : regular)
            if (r.id == row[0])
                township = "regular " + row[1];
        for (const auto& row : stored)
            if (r.id == row[0] + "20" + row[1] + r.label)
                township = "stored " + row[1];
        ASSERT_FALSE(township.empty()) << "a label of no township: " << r.id;
        EXPECT_TRUE(townships[township].emplace(number, r.points.at(0)).second)
            << township << " labels section " << number << " twice";
    }
    int regulars = 0, storeds = 0;
    for (const auto& [township, at] : townships) {
        ExpectSurveyNumbering(at, township);
        (township.rfind("regular", 0) == 0 ? regulars : storeds) += 1;
    }
    EXPECT_GT(regulars, 0);
    EXPECT_GT(storeds, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

} // namespace
} // namespace layertest
