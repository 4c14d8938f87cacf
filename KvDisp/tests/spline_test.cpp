// Spline smoothing: natural slopes and samples against SciPy's natural
// cubic spline (tests/data/spline_natural_scipy.txt), closed slopes against
// a direct solution of the cyclic system, hand-computed samples, straight
// pieces and the sample count.
#include "KvDispSpline.h"
#include "disp_testenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

struct Reference
{
    std::vector<double> xs, ys, sampleX, sampleY, slopeX, slopeY;
};

Reference ReadReference()
{
    Reference r;
    std::ifstream in(disptest::TestData("spline_natural_scipy.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        double a = 0.0, b = 0.0;
        if (tag == "knot" && words >> a >> b) {
            r.xs.push_back(a);
            r.ys.push_back(b);
        } else if (tag == "sample" && words >> a >> b) {
            r.sampleX.push_back(a);
            r.sampleY.push_back(b);
        } else if (tag == "slopex" || tag == "slopey") {
            while (words >> a)
                (tag == "slopex" ? r.slopeX : r.slopeY).push_back(a);
        }
    }
    return r;
}

// Solves A x = b by Gaussian elimination with partial pivoting.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b)
{
    const size_t n = b.size();
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t row = col + 1; row < n; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (size_t row = col + 1; row < n; ++row) {
            const double f = a[row][col] / a[col][col];
            for (size_t k = col; k < n; ++k)
                a[row][k] -= f * a[col][k];
            b[row] -= f * b[col];
        }
    }
    std::vector<double> x(n);
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t k = i + 1; k < n; ++k)
            s -= a[i][k] * x[k];
        x[i] = s / a[i][i];
    }
    return x;
}

} // namespace

TEST(Spline, NaturalSlopesAndSamplesMatchSciPy)
{
    const Reference r = ReadReference();
    ASSERT_EQ(r.xs.size(), 6u);
    ASSERT_EQ(r.sampleX.size(), 16u);
    const int m = static_cast<int>(r.xs.size()) - 1;
    std::vector<double> dx(r.xs.size()), dy(r.ys.size());
    CalcNaturalCubic(m, r.xs.data(), dx.data());
    CalcNaturalCubic(m, r.ys.data(), dy.data());
    for (size_t k = 0; k < dx.size(); ++k) {
        EXPECT_NEAR(dx[k], r.slopeX[k], 1e-9) << k;
        EXPECT_NEAR(dy[k], r.slopeY[k], 1e-9) << k;
    }
    std::vector<double> outX(4 * r.xs.size() + 1), outY(4 * r.xs.size() + 1);
    const int n = SplineSmoothPolyline(6, r.xs.data(), r.ys.data(), 3, outX.data(), outY.data(), false);
    ASSERT_EQ(n, 16);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(outX[i], r.sampleX[i], 1e-9) << i;
        EXPECT_NEAR(outY[i], r.sampleY[i], 1e-9) << i;
    }
}

// w = 0, 1, 0: the slopes are 1.5, 0, -1.5 and the first piece is
// 1.5 u - 0.5 u^3.
TEST(Spline, HandComputedHump)
{
    const double w[] = {0.0, 1.0, 0.0};
    double d[3];
    CalcNaturalCubic(2, w, d);
    EXPECT_DOUBLE_EQ(d[0], 1.5);
    EXPECT_NEAR(d[1], 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(d[2], -1.5);
    EXPECT_NEAR(EvalCubic(w, d, 1.0 / 3.0, 0), 13.0 / 27.0, 1e-15);
    EXPECT_NEAR(EvalCubic(w, d, 2.0 / 3.0, 0), 23.0 / 27.0, 1e-15);
    EXPECT_DOUBLE_EQ(EvalCubic(w, d, 0.0, 1), 1.0) << "sampling at 0 gives the knot";
}

TEST(Spline, ClosedSlopesSolveTheCyclicSystem)
{
    const std::vector<double> w = {1.0, 4.0, 2.5, -3.0, 0.5, 6.0, 1.0};
    const int m = static_cast<int>(w.size()) - 1;
    std::vector<std::vector<double>> a(w.size(), std::vector<double>(w.size(), 0.0));
    std::vector<double> b(w.size());
    for (int k = 0; k <= m; ++k) {
        const int before = k == 0 ? m : k - 1;
        const int after = k == m ? 0 : k + 1;
        a[k][before] += 1.0;
        a[k][k] += 4.0;
        a[k][after] += 1.0;
        b[k] = 3.0 * (w[after] - w[before]);
    }
    const std::vector<double> expected = Solve(a, b);
    std::vector<double> d(w.size());
    CalcClosedCubic(m, w.data(), d.data());
    for (size_t k = 0; k < d.size(); ++k)
        EXPECT_NEAR(d[k], expected[k], 1e-12) << k;
}

TEST(Spline, CollinearEvenKnotsGiveTheLine)
{
    const double xs[] = {0.0, 1.0, 2.0};
    const double ys[] = {0.0, 1.0, 2.0};
    double outX[13], outY[13];
    for (bool closed : {false, true}) {
        const int n = SplineSmoothPolyline(3, xs, ys, 3, outX, outY, closed);
        ASSERT_EQ(n, 7);
        if (closed)
            continue; // the ring bends the line back to its start
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(outX[i], i / 3.0, 1e-12) << i;
            EXPECT_NEAR(outY[i], outX[i], 1e-12) << i;
        }
    }
}

TEST(Spline, HorizontalAndVerticalPiecesStayStraight)
{
    // curved, horizontal, curved, vertical
    const double xs[] = {0.0, 1.0, 3.0, 4.0, 4.0};
    const double ys[] = {0.0, 1.0, 1.0, 3.0, 5.0};
    double outX[21], outY[21];
    const int n = SplineSmoothPolyline(5, xs, ys, 3, outX, outY, false);
    ASSERT_EQ(n, 3 + 1 + 3 + 1 + 1);
    EXPECT_DOUBLE_EQ(outX[3], 1.0);
    EXPECT_DOUBLE_EQ(outY[3], 1.0);
    EXPECT_DOUBLE_EQ(outX[4], 3.0) << "the next piece starts at its knot";
    EXPECT_DOUBLE_EQ(outY[4], 1.0);
    EXPECT_DOUBLE_EQ(outX[7], 4.0);
    EXPECT_DOUBLE_EQ(outY[7], 3.0);
    EXPECT_DOUBLE_EQ(outX[8], 4.0);
    EXPECT_DOUBLE_EQ(outY[8], 5.0);
    for (int i : {0, 4})
        EXPECT_TRUE(outX[i] == xs[i == 0 ? 0 : 2] && outY[i] == ys[i == 0 ? 0 : 2]);
}

TEST(Spline, FewKnotsAreCopied)
{
    const double xs[] = {2.0}, ys[] = {3.0};
    double outX[5] = {}, outY[5] = {};
    EXPECT_EQ(SplineSmoothPolyline(1, xs, ys, 3, outX, outY, false), 1);
    EXPECT_EQ(outX[0], 2.0);
    EXPECT_EQ(SplineSmoothPolyline(0, xs, ys, 3, outX, outY, false), 0);
}
