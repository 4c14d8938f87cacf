// Lease-block classification: block types and corner values.
#include "blockgeom.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Pt
{
    double x;
    double y;
};

struct Classified
{
    int type, ne, se, sw, nw;
    bool operator==(const Classified&) const = default;
};

void PrintTo(const Classified& c, std::ostream* os)
{
    *os << "type " << c.type << " (" << c.ne << ", " << c.se << ", " << c.sw << ", " << c.nw << ")";
}

Classified Classify(const std::vector<Pt>& pts)
{
    std::vector<double> x, y;
    for (const Pt& p : pts) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    const std::vector<double> xs = x, ys = y;
    int n = static_cast<int>(pts.size());
    Classified c{-1, -1, -1, -1, -1};
    getblktyp(x.data(), y.data(), &n, &c.type, &c.ne, &c.se, &c.sw, &c.nw);
    EXPECT_EQ(x, xs);
    EXPECT_EQ(y, ys);
    const blockgeom::BlockCorners v = blockgeom::ClassifyBlock(xs.data(), ys.data(), n);
    EXPECT_EQ((Classified{v.type, v.ne, v.se, v.sw, v.nw}), c);
    return c;
}

struct BlockCase
{
    const char* name;
    std::vector<Pt> pts;
    Classified expected;
};
void PrintTo(const BlockCase& c, std::ostream* os)
{
    *os << c.name;
}

class Blocks : public ::testing::TestWithParam<BlockCase>
{
};

TEST_P(Blocks, TypeAndCorners)
{
    EXPECT_EQ(Classify(GetParam().pts), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Blocks,
    ::testing::Values(
        BlockCase{"closed rectangle", {{0, 0}, {0, 5280}, {5280, 5280}, {5280, 0}, {0, 0}}, {0, 2, 2, 2, 2}},
        BlockCase{"rectangle not closed", {{0, 0}, {0, 5280}, {5280, 5280}, {5280, 0}}, {0, 2, 1, 1, 2}},
        BlockCase{"south-west corner cut",
                  {{0, 1000}, {0, 5280}, {5280, 5280}, {5280, 0}, {1000, 0}, {0, 1000}},
                  {1, 1, 1, 0, 1}},
        BlockCase{"triangle-like", {{0, 0}, {5280, 0}, {2640, 5280}, {0, 0}}, {2, 0, 0, 0, 0}},
        BlockCase{"right triangle", {{0, 0}, {5280, 0}, {0, 5280}, {0, 0}}, {1, 0, 0, 1, 0}},
        BlockCase{"east edge wanders by 9", {{0, 0}, {0, 5280}, {5280, 5280}, {5289, 0}, {0, 0}}, {0, 2, 2, 2, 2}},
        BlockCase{"east edge wanders by 10", {{0, 0}, {0, 5280}, {5280, 5280}, {5290, 0}, {0, 0}}, {1, 0, 0, 1, 1}},
        BlockCase{"north edge split in halves",
                  {{0, 0}, {0, 5280}, {2640, 5280}, {5280, 5280}, {5280, 0}, {0, 0}},
                  {0, 1, 2, 2, 1}},
        BlockCase{"rotated square", {{0, 2640}, {2640, 5280}, {5280, 2640}, {2640, 0}, {0, 2640}}, {2, 0, 0, 0, 0}},
        BlockCase{"one vertex", {{10, 10}}, {0, 0, 0, 0, 0}},
        BlockCase{"no vertex", {}, {0, 0, 0, 0, 0}}));

TEST(Blocks, EveryEdgeOfALongOutlineCounts)
{
    // 146 short pieces along the south edge come first; the long west,
    // north and east edges are edges 147 to 149.
    std::vector<Pt> pts;
    for (int i = 0; i <= 146; ++i)
        pts.push_back({5280.0 - i * 5280.0 / 146, 0});
    pts.push_back({0, 5280});
    pts.push_back({5280, 5280});
    pts.push_back({5280, 0});
    EXPECT_EQ(Classify(pts), (Classified{0, 2, 1, 1, 2}));
}

} // namespace
