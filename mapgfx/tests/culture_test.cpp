// Concessions and base-map culture lines on the demo database, on both
// back ends, against queries written here.
#include "MapConcessions.h"
#include "layers_support.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using mapdemo::Backend;

constexpr MapBounds kCultureGulf = {26.1234567891234, 29.9876543219876, -94.1234567891234, -88.3456789123456};

struct CulturePieces
{
    int lines = 0, points = 0, texts = 0;
};

CulturePieces CultureCount(int list)
{
    CulturePieces c;
    for (GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next) {
        if (p->type == kPrimPolyline) {
            ++c.lines;
            c.points += grpPolyOf(p)->count;
        }
        c.texts += p->type == kPrimText;
    }
    return c;
}

int CultureNumber(const std::string& sql)
{
    const auto rows = mapdemo::Query(sql);
    return rows.empty() ? -1 : std::atoi(rows[0][0].c_str());
}

class MapCulture : public layertest::DemoLayerTest
{
protected:
    MapCulture() : DemoLayerTest(kCultureGulf) {}
};

TEST_P(MapCulture, ConcessionsDrawEveryAreaOfTheMap)
{
    const MapBounds& b = kCultureGulf;
    const double bounds[4] = {b.minLat, b.maxLat, b.minLon, b.maxLon};
    grpLoadConcessionOutlines(bounds, 15);
    const std::string where = " from TAMBRIN.GULF_MEXICO_COI i, TAMBRIN.GULF_MEXICO_COV v where maxlon >= "
                              "-94.1234567891234 and minlon <= -88.3456789123456 and maxlat >= 26.1234567891234 and "
                              "minlat <= 29.9876543219876 and i.areacode = v.areacode";
    const int areas = CultureNumber("select count(distinct i.areacode)" + where);
    const int vertices = CultureNumber("select count(*)" + where);
    // Pen code "u" on a vertex after an area's first starts another line.
    const int penUps = CultureNumber("select count(*)" + where +
                                     " and v.ptype = 'u' and v.ptnum > (select min(w.ptnum) from "
                                     "TAMBRIN.GULF_MEXICO_COV w where w.areacode = v.areacode)");
    ASSERT_GT(areas, 1);
    const CulturePieces c = CultureCount(280);
    EXPECT_EQ(c.lines, areas + penUps);
    EXPECT_EQ(c.points, vertices);
    EXPECT_GE(c.texts, 1);
    // Released after drawing; the drawing stays.
    EXPECT_EQ(grpConcessionQuery().m_pHead, nullptr);
    EXPECT_FALSE(grpConcessionQuery().m_bQueried);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(MapCulture, CultureLinesOfEachKind)
{
    struct Kind
    {
        int kind;
        const char* code;
        int list;
    };
    for (const Kind& k : {Kind{1, "SH", 115}, Kind{2, "FW", 116}, Kind{3, "MI", 113}, Kind{4, "8G", 114}}) {
        for (const char* owner : {"TAMBRIN", ""}) {
            grpClearDisplayList(k.list);
            SetOraOwner(owner);
            grpLoadCultureLines(k.kind);
            const std::string table = std::string("TAMBRIN.GULF_MEXICO_") + k.code;
            const std::string where = " from " + table + "v where refnum in (select refnum from " + table +
                                      "i where nvl(maxlon,0) >= -94.1234567891234 and nvl(minlon,0) <= "
                                      "-88.3456789123456 and nvl(maxlat,0) >= 26.1234567891234 and "
                                      "nvl(minlat,0) <= 29.9876543219876)";
            const int lines = CultureNumber("select count(distinct refnum)" + where);
            const int rows = CultureNumber("select count(*)" + where);
            const CulturePieces c = CultureCount(k.list);
            // A batch of 3000 rows ends a piece that the next continues; a
            // new line repeats its first point.
            EXPECT_EQ(c.lines, lines + rows / 3000) << k.code << " owner '" << owner << "'";
            EXPECT_EQ(c.points, lines == 0 ? 0 : rows + (lines - 1) + rows / 3000) << k.code;
        }
    }
    SetOraOwner("TAMBRIN");
    EXPECT_GT(CultureCount(115).lines, 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(MapCulture, MissingCultureTablesAreReportedOnce)
{
    SetOraOwner("NOSUCHOWNER");
    grpLoadCultureLines(2);
    const std::size_t first = m_boxes.Count();
    ASSERT_GE(first, 1u);
    EXPECT_EQ(m_boxes.Texts().back(), "Due to a database error, unable to\nretrieve fairway information.");
    grpLoadCultureLines(2);
    EXPECT_EQ(m_boxes.Count(), first);
    EXPECT_EQ(grpDisplayList(116)->head, nullptr);
    SetOraOwner("TAMBRIN");
}

INSTANTIATE_TEST_SUITE_P(Backends, MapCulture, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
