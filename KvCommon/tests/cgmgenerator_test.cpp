// The CGM generator: the preamble, the element encodings against the
// standard's header rules (read back by the tests' own decoder), the
// byte-exact examples of the format, attribute caching, stroke text, text
// outside ASCII, and files that cannot be made or written.
#include "KvCgmGenerator.h"

#include "cgm_decoder.h"
#include "filesize_limit.h"
#include "kvfs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using cgmtest::Decode;
using cgmtest::Element;
constexpr double kPi = 3.14159265358979323846;

class CgmFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("kvcgm_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "map.cgm").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // A 30 by 20 inch picture (m = 762 mm, the picture 1 by 2/3 VDC units
    // in an extent 52/75 high and 16:9).
    void Begin(double w = 30.0, double h = 20.0)
    {
        const float red[2] = {1.0f, 0.0f}, green[2] = {0.0f, 0.5f}, blue[2] = {0.0f, 1.0f};
        ASSERT_TRUE(cgm.CgmBeginFile(w, h, path, "tambrin_CGM", red, green, blue, 2));
    }
    // The file's elements after the colour table and before END PICTURE.
    std::vector<Element> Body()
    {
        EXPECT_TRUE(cgm.CgmEndFile());
        std::string bytes;
        EXPECT_TRUE(kvfs::ReadFile(path, bytes));
        bool ok = false;
        std::vector<Element> all = Decode(bytes, &ok);
        EXPECT_TRUE(ok);
        size_t first = 0;
        while (first < all.size() && !(all[first].cls == 5 && all[first].id == 34))
            ++first;
        EXPECT_LT(first + 2, all.size());
        return std::vector<Element>(all.begin() + static_cast<long>(first) + 1, all.end() - 2);
    }
    // The raw bytes of one element, header included.
    static std::string Raw(const std::string& bytes, const Element& e, size_t length)
    {
        return bytes.substr(e.offset, length);
    }

    fs::path folder;
    std::string path;
    CKvCgmGenerator cgm;
};

std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

} // namespace

TEST_F(CgmFile, PreambleHoldsTheMetafileAndPictureDescriptionInOrder)
{
    Begin();
    ASSERT_TRUE(cgm.CgmEndFile());
    std::string bytes;
    ASSERT_TRUE(kvfs::ReadFile(path, bytes));
    EXPECT_EQ(bytes.size() % 2, 0u);
    bool ok = false;
    const std::vector<Element> e = Decode(bytes, &ok);
    ASSERT_TRUE(ok);
    const std::vector<std::pair<int, int>> expected = {
        {0, 1}, {1, 1}, {1, 3}, {1, 2}, {1, 9}, {1, 11}, {1, 13}, {1, 14}, {1, 15}, {0, 3}, {2, 1},
        {2, 6}, {2, 3}, {2, 5}, {3, 4}, {0, 4}, {5, 34}, {0, 5}, {0, 2}};
    ASSERT_EQ(cgmtest::Kinds(e), expected);
    EXPECT_EQ(e[0].Str(0).rfind("TAMBRIN CGM ", 0), 0u);
    EXPECT_EQ(e[1].Int16(0), 1);                                        // version 1
    EXPECT_EQ(e[2].Int16(0), 1);                                        // real VDC
    EXPECT_EQ(e[3].Str(0), "Korvane TAMBRIN CGM Generator Ver. 1.0");
    EXPECT_EQ(e[4].headerLength, 1);
    EXPECT_EQ(e[4].Byte(0), 127);                                       // maximum colour index
    EXPECT_EQ(e[5].params, Bytes({0, 1, 0xFF, 0xFF, 0, 1}));            // the drawing set
    EXPECT_EQ(e[6].Str(0), "Times New Roman");
    EXPECT_EQ(e[7].Int16(0), 0);                                        // G0: 94-set "B" (ASCII)
    EXPECT_EQ(e[7].Str(2), "B");
    EXPECT_EQ(e[7].Int16(4), 1);                                        // G1: 96-set "A" (Latin-1)
    EXPECT_EQ(e[7].Str(6), "A");
    EXPECT_EQ(e[8].Int16(0), 1);                                        // basic 8-bit
    EXPECT_EQ(e[9].Str(0), "tambrin_CGM");
    EXPECT_EQ(e[10].Int16(0), 1);                                       // metric
    EXPECT_FLOAT_EQ(e[10].Float(2), 762.0f);
    EXPECT_EQ(e[11].Fixed(0), 0.0);
    EXPECT_EQ(e[11].Fixed(4), 0.0);
    EXPECT_EQ(e[11].Raw32(8), 80779);                                    // 16/9 of the height, truncated
    EXPECT_EQ(e[11].Raw32(12), 45438);                                   // 2/3 and 2 % above and below
    EXPECT_EQ(e[12].Int16(0), 0);
    EXPECT_EQ(e[13].Int16(0), 0);
    EXPECT_EQ(e[14].Int16(0), 1);                                       // transparency on
    EXPECT_TRUE(e[15].params.empty());
    // Colour table: long form of 766 bytes, start index 0, 255 entries.
    const Element& table = e[16];
    EXPECT_TRUE(table.longForm);
    ASSERT_EQ(table.params.size(), 766u);
    EXPECT_EQ(table.Byte(0), 0);
    EXPECT_EQ(table.params.substr(1, 6), Bytes({255, 0, 0, 0, 128, 255}));
    EXPECT_EQ(table.params.substr(7, 3), Bytes({128, 128, 128}));       // past the caller's colours
    EXPECT_EQ(table.params.substr(763, 3), Bytes({128, 128, 128}));
    EXPECT_EQ(cgm.GetMetricScale(), 762.0f);
    EXPECT_DOUBLE_EQ(cgm.GetVdcWidth(), 1.0);
    EXPECT_NEAR(cgm.GetVdcHeight(), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(cgm.GetVdcLeft(), 157.0 / 1350.0, 1e-12);
    EXPECT_NEAR(cgm.GetVdcBottom(), 1.0 / 75.0, 1e-12);
}

TEST_F(CgmFile, PortraitPictureTakesItsHeightAsTheUnitSide)
{
    Begin(10.0, 40.0);
    EXPECT_FLOAT_EQ(cgm.GetMetricScale(), 1016.0f);
    EXPECT_DOUBLE_EQ(cgm.GetVdcWidth(), 0.25);
    EXPECT_DOUBLE_EQ(cgm.GetVdcHeight(), 1.0);
}

// The extent is the picture with 2 % of its height above and below and of
// its width beside it, widened or heightened to 16:9, the picture in the
// middle (LibreOffice sets an extent wider than its page at the page's
// top): every position moves by the margins, lengths stay.
TEST_F(CgmFile, TheExtentIsSixteenByNineWithThePictureInItsMiddle)
{
    const struct
    {
        double width, height; // inches
        double extentW, extentH, left, bottom;
    } cases[] = {
        {30.0, 20.0, 832.0 / 675.0, 52.0 / 75.0, 157.0 / 1350.0, 1.0 / 75.0},
        {10.0, 40.0, 1.04 * 16.0 / 9.0, 1.04, (1.04 * 16.0 / 9.0 - 0.25) / 2.0, 0.02},
        {16.0, 16.0, 1.04 * 16.0 / 9.0, 1.04, (1.04 * 16.0 / 9.0 - 1.0) / 2.0, 0.02},
        {32.0, 18.0, 1.04, 0.585, 0.02, 0.01125}, // 16:9 itself
        {50.0, 10.0, 1.04, 0.585, 0.02, (0.585 - 0.2) / 2.0}, // wider
    };
    for (const auto& c : cases) {
        Begin(c.width, c.height);
        EXPECT_NEAR(cgm.GetVdcLeft(), c.left, 1e-12) << c.width << "x" << c.height;
        EXPECT_NEAR(cgm.GetVdcBottom(), c.bottom, 1e-12) << c.width << "x" << c.height;
        const double xs[2] = {0.0, c.width}, ys[2] = {0.0, c.height};
        cgm.CgmPolyline(2, xs, ys);
        cgm.CgmCircle(c.width / 2.0, c.height / 2.0, 1.0);
        ASSERT_TRUE(cgm.CgmEndFile());
        std::string bytes;
        ASSERT_TRUE(kvfs::ReadFile(path, bytes));
        const std::vector<Element> e = Decode(bytes);
        const double k = 25.4 / cgm.GetMetricScale();
        for (const Element& x : e) {
            if (x.cls == 2 && x.id == 6) {
                EXPECT_NEAR(x.Fixed(8), c.extentW, 2.0 / 65536) << c.width << "x" << c.height;
                EXPECT_NEAR(x.Fixed(12), c.extentH, 2.0 / 65536) << c.width << "x" << c.height;
            } else if (x.cls == 4 && x.id == 1) {
                EXPECT_NEAR(x.Fixed(0), c.left, 2.0 / 65536);
                EXPECT_NEAR(x.Fixed(4), c.bottom, 2.0 / 65536);
                EXPECT_NEAR(x.Fixed(8), c.left + c.width * k, 2.0 / 65536);
                // the picture's far corner is the extent's less the margins
                EXPECT_NEAR(x.Fixed(8) + c.left, c.extentW, 3.0 / 65536);
                EXPECT_NEAR(x.Fixed(12) + c.bottom, c.extentH, 3.0 / 65536);
            } else if (x.cls == 4 && x.id == 12) {
                EXPECT_NEAR(x.Fixed(0), c.left + c.width / 2.0 * k, 2.0 / 65536);
                EXPECT_NEAR(x.Fixed(4), c.bottom + c.height / 2.0 * k, 2.0 / 65536);
                EXPECT_NEAR(x.Fixed(8), k, 2.0 / 65536);  // the radius
            }
        }
    }
}

// The extent laid about a box of the picture: the box with the margins,
// 16:9, in the middle, whether it reaches beyond the picture or stops short
// of it; the file begun for a picture of that size keeps it, one of
// another size lays the extent about its picture again.  What is drawn is
// boxed by the points of lines and circles and by the box LibreOffice sets
// a text in.
TEST_F(CgmFile, TheExtentLaidAboutWhatIsDrawnHoldsItInItsMiddle)
{
    const struct
    {
        double left, bottom, right, top; // inches on the 30 by 20 inch picture
    } boxes[] = {{-2.0, -1.0, 31.0, 20.5}, {3.0, 2.0, 27.0, 19.0}, {-6.0, 5.0, 12.0, 30.0}};
    for (const auto& b : boxes) {
        cgm.CgmSizePicture(30.0, 20.0);
        cgm.CgmCentreOn(b.left, b.bottom, b.right, b.top);
        Begin(30.0, 20.0);
        const double xs[2] = {b.left, b.right}, ys[2] = {b.bottom, b.top};
        cgm.CgmPolyline(2, xs, ys);
        std::string bytes;
        ASSERT_TRUE(cgm.CgmEndFile());
        ASSERT_TRUE(kvfs::ReadFile(path, bytes));
        double extentW = 0.0, extentH = 0.0;
        std::vector<double> line;
        for (const Element& x : Decode(bytes)) {
            if (x.cls == 2 && x.id == 6) {
                EXPECT_EQ(x.Fixed(0), 0.0);
                EXPECT_EQ(x.Fixed(4), 0.0);
                extentW = x.Fixed(8);
                extentH = x.Fixed(12);
            } else if (x.cls == 4 && x.id == 1) {
                line = {x.Fixed(0), x.Fixed(4), x.Fixed(8), x.Fixed(12)};
            }
        }
        ASSERT_EQ(line.size(), 4u);
        const double k = 25.4 / cgm.GetMetricScale(), w = (b.right - b.left) * k, h = (b.top - b.bottom) * k;
        const std::string what = std::to_string(b.left) + ", " + std::to_string(b.bottom);
        EXPECT_NEAR(extentW / extentH, 16.0 / 9.0, 1e-4) << what;
        EXPECT_NEAR(extentW, std::max(1.04 * w, 1.04 * h * 16.0 / 9.0), 3.0 / 65536) << what;
        EXPECT_NEAR(line[0], extentW - line[2], 3.0 / 65536) << what << ": as much room left as right";
        EXPECT_NEAR(line[1], extentH - line[3], 3.0 / 65536) << what << ": as much room below as above";
        EXPECT_GT(std::min(line[0], line[1]), 0.0) << what;
        EXPECT_NEAR(line[2] - line[0], w, 3.0 / 65536) << what << ": lengths stay";
    }
    // another size: the picture in the middle again
    cgm.CgmSizePicture(30.0, 20.0);
    cgm.CgmCentreOn(-6.0, 5.0, 12.0, 30.0);
    Begin(10.0, 40.0);
    EXPECT_NEAR(cgm.GetVdcLeft(), (1.04 * 16.0 / 9.0 - 0.25) / 2.0, 1e-12);
    EXPECT_NEAR(cgm.GetVdcBottom(), 0.02, 1e-12);

    // what is drawn
    double l = 0.0, b = 0.0, r = 0.0, t = 0.0;
    EXPECT_FALSE(cgm.CgmDrawn(l, b, r, t)) << "nothing yet";
    const double xs[3] = {1.0, 4.0, 2.0}, ys[3] = {5.0, 3.0, 9.0};
    cgm.CgmPolyline(3, xs, ys);
    cgm.CgmCircle(8.0, 30.0, 1.5);
    ASSERT_TRUE(cgm.CgmDrawn(l, b, r, t));
    EXPECT_DOUBLE_EQ(l, 1.0);
    EXPECT_DOUBLE_EQ(b, 3.0);
    EXPECT_DOUBLE_EQ(r, 9.5);
    EXPECT_DOUBLE_EQ(t, 31.5);
    cgm.CgmForgetDrawn();
    // centred, its caps' top at (5, 20), half an inch high
    const T_KV_CGM_TEXT text{"WIDE LABEL", 0, 'c', 'b', 0.0, 5.0, 20.0, 0.5, 0};
    cgm.CgmText(text);
    ASSERT_TRUE(cgm.CgmDrawn(l, b, r, t));
    const double em = 0.5 * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
    const double drop = cgm.LibreOfficeDrop();
    EXPECT_NEAR(r - l, CKvCgmGenerator::S_EmWidth(text.text) * em, 1e-9);
    EXPECT_NEAR((l + r) / 2.0, 5.0, 1e-9);
    EXPECT_NEAR(t, 20.0 - drop + CKvCgmGenerator::LIBREOFFICE_BOX_TOP * em, 1e-9);
    EXPECT_NEAR(b, 20.0 - drop + CKvCgmGenerator::LIBREOFFICE_BOX_BOTTOM * em, 1e-9);
    ASSERT_TRUE(cgm.CgmEndFile());
}

TEST_F(CgmFile, ExamplesOfTheFormatAsBytes)
{
    Begin();
    cgm.CgmSetLineWidth(3);               // 3/300 inch at m = 762: 0.000333, fixed 21
    const double x3[] = {0, 10, 10}, y3[] = {0, 0, 5};
    cgm.CgmPolyline(3, x3, y3);           // short form, low bits 24
    const double x4[] = {0, 10, 10, 0}, y4[] = {0, 0, 5, 5};
    cgm.CgmPolyline(4, x4, y4);           // long form with length word 32
    std::vector<double> px(5000), py(5000);
    for (int i = 0; i < 5000; ++i) {
        px[static_cast<size_t>(i)] = i * 0.001;
        py[static_cast<size_t>(i)] = (i % 7) * 0.01;
    }
    cgm.CgmPolygon(5000, px.data(), py.data());
    T_KV_CGM_TEXT text;
    text.text = std::string(19, 'N');
    text.height = 0.2;
    cgm.CgmText(text);                    // TEXT short form, length 30
    text.text = std::string(20, 'W');
    cgm.CgmText(text);                    // long form, length 31
    ASSERT_TRUE(cgm.CgmEndFile());
    std::string bytes;
    ASSERT_TRUE(kvfs::ReadFile(path, bytes));
    const std::vector<Element> e = Decode(bytes);
    auto find = [&](int cls, int id, int nth) -> const Element& {
        for (const Element& x : e)
            if (x.cls == cls && x.id == id && nth-- == 0)
                return x;
        ADD_FAILURE() << cls << "," << id;
        return e.front();
    };
    EXPECT_EQ(Raw(bytes, find(5, 3, 0), 6), Bytes({0x50, 0x64, 0, 0, 0, 21}));
    const Element& three = find(4, 1, 0);
    EXPECT_EQ(Raw(bytes, three, 2), Bytes({0x40, 0x38}));
    const double left = cgm.GetVdcLeft(), bottom = cgm.GetVdcBottom();
    // 10 inches = 1/3 VDC unit, 5 inches 1/6, on from the margins
    EXPECT_EQ(three.Raw32(8), CKvCgmGenerator::CgmToFixed(10.0 * 25.4 / 762.0 + left));
    EXPECT_EQ(three.Raw32(12), CKvCgmGenerator::CgmToFixed(bottom));
    EXPECT_EQ(three.Raw32(20), CKvCgmGenerator::CgmToFixed(5.0 * 25.4 / 762.0 + bottom));
    const Element& four = find(4, 1, 1);
    EXPECT_EQ(Raw(bytes, four, 4), Bytes({0x40, 0x3F, 0x00, 0x20}));
    const Element& big = find(4, 7, 0);
    EXPECT_EQ(Raw(bytes, big, 4), Bytes({0x40, 0xFF, 0xFF, 0xF8}));
    ASSERT_EQ(big.parts, (std::vector<int>{32760, 7240}));
    EXPECT_EQ(bytes.substr(big.offset + 4 + 32760, 2), Bytes({0x1C, 0x48}));
    ASSERT_EQ(big.params.size(), 5000u * 8);
    for (size_t i : {0u, 4094u, 4095u, 4999u}) {
        EXPECT_EQ(big.Raw32(i * 8), CKvCgmGenerator::CgmToFixed(px[i] * 25.4 / 762.0 + left)) << i;
        EXPECT_EQ(big.Raw32(i * 8 + 4), CKvCgmGenerator::CgmToFixed(py[i] * 25.4 / 762.0 + bottom)) << i;
    }
    const Element& shortText = find(4, 4, 0);
    EXPECT_EQ(Raw(bytes, shortText, 2), Bytes({0x40, 0x9E}));
    EXPECT_EQ(shortText.Int16(8), 1);      // final flag
    EXPECT_EQ(shortText.Str(10), std::string(19, 'N'));
    const Element& longText = find(4, 4, 1);
    EXPECT_EQ(Raw(bytes, longText, 4), Bytes({0x40, 0x9F, 0x00, 31}));
    EXPECT_EQ(longText.Str(10), std::string(20, 'W'));
}

TEST(CgmFixed, TruncatesTowardZero)
{
    EXPECT_EQ(CKvCgmGenerator::CgmToFixed(1.0), 65536);
    EXPECT_EQ(CKvCgmGenerator::CgmToFixed(-1.5), -98304);
    EXPECT_EQ(CKvCgmGenerator::CgmToFixed(3.0 / 300.0 * 25.4 / 762.0), 21);
    EXPECT_EQ(CKvCgmGenerator::CgmToFixed(-0.00001), 0);
    EXPECT_EQ(CKvCgmGenerator::CgmToFixed(1e9), INT32_MAX);
}

// Every point is the fixed value of its quotient x * 25.4 / m moved by the
// extent's margin, also right at and beside whole fixed steps (of x), at
// the saturation bounds and beyond, on a round and an uneven metric scale,
// on pictures without a margin at the sides and with one.
TEST_F(CgmFile, PointsAreTheFixedValueOfTheirQuotientAtEveryStep)
{
    for (const double width : {40.0, 44.4, 30.0}) {
        Begin(width, 20.0);
        const double m = cgm.GetMetricScale();
        const double left = cgm.GetVdcLeft(), bottom = cgm.GetVdcBottom();
        std::vector<double> xs;
        for (const double step : {0.0, 1.0, 3.0, 21845.0, 65536.0, 1e6, 2147482999.0, 2147483647.0, 3e9, -1.0,
                                  -65537.0, -2147483648.0}) {
            double below = (step / 65536.0 - left) * m / 25.4, above = below;
            xs.push_back(below);
            for (int i = 0; i < 4; ++i) {
                below = std::nextafter(below, -HUGE_VAL);
                above = std::nextafter(above, HUGE_VAL);
                xs.push_back(below);
                xs.push_back(above);
            }
        }
        for (int i = 0; i < 3000; ++i)
            xs.push_back((i - 1500) * 0.0123456789);
        xs.push_back(std::nan(""));
        xs.push_back(HUGE_VAL);
        xs.push_back(-HUGE_VAL);
        std::vector<double> ys(xs.rbegin(), xs.rend());
        cgm.CgmPolyline(static_cast<int>(xs.size()), xs.data(), ys.data());
        const std::vector<Element> body = Body();
        ASSERT_EQ(body.size(), 1u);
        ASSERT_EQ(body[0].params.size(), xs.size() * 8);
        for (size_t i = 0; i < xs.size(); ++i) {
            EXPECT_EQ(body[0].Raw32(8 * i), CKvCgmGenerator::CgmToFixed(xs[i] * 25.4 / m + left))
                << width << " " << xs[i];
            EXPECT_EQ(body[0].Raw32(8 * i + 4), CKvCgmGenerator::CgmToFixed(ys[i] * 25.4 / m + bottom))
                << width << " " << ys[i];
        }
    }
}

TEST_F(CgmFile, AttributesAreWrittenOnlyWhenTheyChange)
{
    Begin();
    cgm.CgmSetLineColour(5);
    cgm.CgmSetLineColour(5);
    cgm.CgmSetLineType(2);
    cgm.CgmSetLineType(2);
    cgm.CgmSetInteriorStyle(1);
    cgm.CgmSetFillColour(3);
    cgm.CgmSetEdgeWidth(4);
    cgm.CgmSetEdgeColour(3);
    cgm.CgmSetEdgeVisibility(true);
    cgm.CgmSetEdgeVisibility(true);
    cgm.CgmSetLineColour(6);
    const std::vector<Element> body = Body();
    const std::vector<std::pair<int, int>> expected = {{5, 4}, {5, 2}, {5, 22}, {5, 23}, {5, 28},
                                                       {5, 29}, {5, 30}, {5, 4}};
    ASSERT_EQ(cgmtest::Kinds(body), expected);
    EXPECT_EQ(body[0].headerLength, 1);    // colour byte and pad
    EXPECT_EQ(body[0].Byte(0), 5);
    EXPECT_EQ(body[1].Int16(0), 2);
    EXPECT_EQ(body[6].Int16(0), 1);
    EXPECT_EQ(body[7].Byte(0), 6);
}

TEST_F(CgmFile, TextSendsFontAndAlignmentAlwaysAndTheRestWhenChanged)
{
    Begin();
    T_KV_CGM_TEXT text;
    text.text = "EI 330";
    text.horz = 'c';
    text.vert = 'o';
    text.angle = 30.0;
    text.x = 15.0;
    text.y = 7.5;
    text.height = 0.25;
    text.colour = 4;
    cgm.CgmText(text);
    cgm.CgmText(text);
    text.height = 30.0;                    // converts to 1.0: written as 0.7
    text.angle = 0.0;
    cgm.CgmText(text);
    text.height = 0.0;                     // nothing
    cgm.CgmText(text);
    text.height = 0.3;
    text.text.clear();                     // nothing
    cgm.CgmText(text);
    const std::vector<Element> body = Body();
    const std::vector<std::pair<int, int>> expected = {
        {5, 10}, {5, 16}, {5, 18}, {5, 15}, {5, 12}, {5, 14}, {4, 4},  // first text
        {5, 10}, {5, 18}, {4, 4},                                      // same attributes
        {5, 10}, {5, 16}, {5, 18}, {5, 15}, {5, 12}, {4, 4}};          // new angle and height
    ASSERT_EQ(cgmtest::Kinds(body), expected);
    const double k = 25.4 / 762.0;
    EXPECT_EQ(body[0].Int16(0), 1);                                    // font 0 + 1
    EXPECT_NEAR(body[1].Fixed(0), std::cos(120.0 * kPi / 180) * k, 1e-4); // up vector
    EXPECT_NEAR(body[1].Fixed(4), std::sin(120.0 * kPi / 180) * k, 1e-4);
    EXPECT_NEAR(body[1].Fixed(8), std::cos(30.0 * kPi / 180) * k, 1e-4);  // base vector
    const double left = cgm.GetVdcLeft(), bottom = cgm.GetVdcBottom();
    EXPECT_EQ(body[2].params.size(), 12u);
    EXPECT_EQ(body[2].Int16(0), 2);                                    // centre
    EXPECT_EQ(body[2].Int16(2), 2);                                    // cap line
    EXPECT_EQ(body[2].Raw32(4), CKvCgmGenerator::CgmToFixed(15.0 * k));
    EXPECT_EQ(body[3].Raw32(0), CKvCgmGenerator::CgmToFixed(0.25 * k));
    EXPECT_EQ(body[4].Fixed(0), 1.0);
    EXPECT_EQ(body[5].Byte(0), 4);
    // 'o': the cap line half the height up from the point, along the up
    // vector of the turned text
    const double a = 30.0 * kPi / 180.0, rise = 0.25 * k / 2.0;
    EXPECT_NEAR(body[6].Fixed(0), 15.0 * k + left - std::sin(a) * rise, 1.0 / 65536);
    EXPECT_NEAR(body[6].Fixed(4), 7.5 * k + bottom + std::cos(a) * rise, 1.0 / 65536);
    EXPECT_EQ(body[6].Str(10), "EI 330");
    EXPECT_EQ(body[13].Raw32(0), CKvCgmGenerator::CgmToFixed(0.7));
    EXPECT_NEAR(body[15].Fixed(4), 7.5 * k + bottom + 0.35, 1.0 / 65536); // half of the height written
    // Every text is written centred on its cap line: the point moves up
    // from the baseline (but from the caps' middle for 'o', their top for
    // 'b') and along by half the text's width for 'l' and 'r' (and any other
    // letter, which aligns left).  "AV" in Times New Roman is 1479 + 1479
    // units wide to caps of 1341.
    const double width = 2.0 * 1479.0 / 1341.0 * 0.2;
    struct Case
    {
        char horz, vert;
        double along; // in widths
        double rise;  // in heights
    };
    for (const Case& c : {Case{'l', 'a', 0.5, 1.0}, Case{'r', 'b', -0.5, 0.0}, Case{'c', 'o', 0.0, 0.5},
                          Case{'x', 'y', 0.5, 1.0}}) {
        CKvCgmGenerator other;
        ASSERT_TRUE(other.CgmBeginFile(30, 20, path, "p", nullptr, nullptr, nullptr, 0));
        T_KV_CGM_TEXT t;
        t.text = "AV";
        t.horz = c.horz;
        t.vert = c.vert;
        t.x = 3.0;
        t.y = 2.0;
        t.height = 0.2;
        other.CgmText(t);
        ASSERT_TRUE(other.CgmEndFile());
        std::string bytes;
        ASSERT_TRUE(kvfs::ReadFile(path, bytes));
        int seen = 0;
        for (const Element& e : Decode(bytes)) {
            if (e.cls == 5 && e.id == 18) {
                EXPECT_EQ(e.Int16(0), 2) << c.horz;
                EXPECT_EQ(e.Int16(2), 2) << c.vert;
                ++seen;
            } else if (e.cls == 4 && e.id == 4) {
                EXPECT_NEAR(e.Fixed(0), (3.0 + c.along * width) * k + left, 1.0 / 65536) << c.horz;
                EXPECT_NEAR(e.Fixed(4), (2.0 + c.rise * 0.2) * k + bottom, 1.0 / 65536) << c.vert;
                ++seen;
            }
        }
        EXPECT_EQ(seen, 2) << c.horz << c.vert;
    }
}

TEST_F(CgmFile, TextOutsideAsciiKeepsItsLatinCharactersAndTheDegreeMark)
{
    // Texts are UTF-8 from the database or 1252 bytes of older files; the
    // file's sets are ISO 646 and the Latin-1 right half.
    const struct
    {
        const char* text;
        const char* written;
    } cases[] = {
        {"Caf\xE9 25\t\x01X", "Caf\xE9 25\xB0 X"},        // e acute, the degree mark, a control code
        {"Caf\xC3\xA9 \xC2\xB0", "Caf\xE9 \xB0"},          // the same letters in UTF-8
        {"\xE6\x97\xA5 \xE2\x82\xAC", "? ?"},             // beyond Latin-1
    };
    for (const auto& c : cases) {
        Begin();
        T_KV_CGM_TEXT text;
        text.text = c.text;
        text.height = 0.2;
        cgm.CgmText(text);
        const std::vector<Element> body = Body();
        ASSERT_FALSE(body.empty());
        EXPECT_EQ(body.back().Str(10), c.written) << c.text;
    }
}

TEST_F(CgmFile, CirclesAndArcsCarryTheirValues)
{
    Begin();
    cgm.CgmCircle(3, 4, 0.5);
    cgm.CgmArcCentreClose(3, 4, 1, 0, 0, 1, 0.5, 0);
    const std::vector<Element> body = Body();
    ASSERT_EQ(body.size(), 2u);
    const double k = 25.4 / 762.0;
    EXPECT_EQ(body[0].headerLength, 12);
    EXPECT_EQ(body[0].Raw32(8), CKvCgmGenerator::CgmToFixed(0.5 * k));
    EXPECT_EQ(body[1].headerLength, 30);
    EXPECT_EQ(body[1].Raw32(24), CKvCgmGenerator::CgmToFixed(0.5 * k));
    EXPECT_EQ(body[1].Int16(28), 0);
}

TEST_F(CgmFile, StrokeTextFollowsTheGlyphStrokes)
{
    Begin();
    // 'A' at the origin, height 6 (unit 1), angle 0: the pen starts 2 units
    // below the text point.
    const std::vector<T_KV_CGM_STROKE_POINT> a = cgm.CgmStrokeText(0, 0, 0, 6, "A");
    struct P
    {
        double x, y;
        int flag;
    };
    const std::vector<P> expected = {{0, -2, 0}, {0, 0, 1}, {0, 5, 1}, {1, 6, 1}, {3, 6, 1}, {4, 5, 1},
                                     {4, 0, 0},  {0, 3, 1}, {4, 3, 0}, {6, -2, 2}};
    ASSERT_EQ(a.size(), expected.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(a[i].y, expected[i].y, 1e-9) << i;
        EXPECT_EQ(a[i].flag, expected[i].flag) << i;
    }
    // Twice the height after another text: every point twice as far.
    cgm.CgmStrokeText(0, 0, 45, 6, "A");
    const std::vector<T_KV_CGM_STROKE_POINT> big = cgm.CgmStrokeText(0, 0, 0, 12, "A");
    ASSERT_EQ(big.size(), expected.size());
    for (size_t i = 0; i < big.size(); ++i) {
        EXPECT_NEAR(big[i].x, 2 * expected[i].x, 1e-9) << i;
        EXPECT_NEAR(big[i].y, 2 * expected[i].y, 1e-9) << i;
    }
    // Turned by 90 degrees, "1." runs up the page; the blank moves the pen
    // without points of its own beyond its glyph start and end.
    const std::vector<T_KV_CGM_STROKE_POINT> one = cgm.CgmStrokeText(10, 10, 90, 3, "1 .");
    ASSERT_FALSE(one.empty());
    EXPECT_NEAR(one.front().x, 11.0, 1e-9);  // 2 units (0.5 each) to the right of the text point
    EXPECT_NEAR(one.front().y, 10.0, 1e-9);
    EXPECT_NEAR(one.back().x, 11.0, 1e-9);
    EXPECT_NEAR(one.back().y, 19.0, 1e-9);   // three cells of 6 units of 0.5
    EXPECT_EQ(one.back().flag, 2);
    // Codes above 127 and empty glyphs draw nothing and do not move the pen.
    EXPECT_TRUE(cgm.CgmStrokeText(0, 0, 0, 6, "\xE9\r").empty());
    const std::vector<Element> body = Body();
    ASSERT_EQ(body.size(), 1u);              // only INTERIOR STYLE 4 (empty)
    EXPECT_EQ(body[0].cls, 5);
    EXPECT_EQ(body[0].id, 22);
    EXPECT_EQ(body[0].Int16(0), 4);
}

TEST_F(CgmFile, AFolderThatCannotBeWrittenFailsAtTheStart)
{
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    std::string target = path;
    if (::access(folder.c_str(), W_OK) == 0) {
        // Permissions do not stop root: a file in the folder's place does.
        fs::permissions(folder, fs::perms::owner_all);
        kvfs::WriteFileAtomic((folder / "plain").string(), "x");
        target = (folder / "plain" / "map.cgm").string();
    }
    EXPECT_FALSE(cgm.CgmBeginFile(30, 20, target, "p", nullptr, nullptr, nullptr, 0));
    EXPECT_FALSE(cgm.Error().empty());
    EXPECT_FALSE(cgm.CgmEndFile());
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(CgmFile, MissingFolderFailsAtTheStart)
{
    EXPECT_FALSE(cgm.CgmBeginFile(30, 20, (folder / "none" / "map.cgm").string(), "p", nullptr, nullptr, nullptr,
                                  0));
    EXPECT_FALSE(cgm.Error().empty());
    EXPECT_FALSE(fs::exists(folder / "none"));
}

TEST_F(CgmFile, AWriteFailureLeavesNoFile)
{
    bool written = true;
    {
        kvtest::FileSizeLimit full(8192);
        ASSERT_TRUE(full.Ok());
        Begin();
        std::vector<double> px(5000, 1.0), py(5000, 2.0);
        for (int i = 0; i < 20; ++i)
            cgm.CgmPolygon(5000, px.data(), py.data());
        written = cgm.CgmEndFile();
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(cgm.Error().empty());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(folder));       // no temporary left behind
}

namespace {

// One call on a generator: its attributes, a point list, a text.
using CgmCall = std::function<void(CKvCgmGenerator&)>;

std::vector<CgmCall> MixedCalls()
{
    std::vector<CgmCall> calls;
    const auto line = [](double x) {
        return [x](CKvCgmGenerator& g) {
            const double xs[3] = {x, x + 1, x + 2}, ys[3] = {1, 2, 1};
            g.CgmPolyline(3, xs, ys);
        };
    };
    const auto text = [](double angle, double height, int colour) {
        return [=](CKvCgmGenerator& g) {
            T_KV_CGM_TEXT t;
            t.text = "EI 50";
            t.angle = angle;
            t.height = height;
            t.colour = colour;
            t.x = t.y = 2;
            g.CgmText(t);
        };
    };
    for (int round = 0; round < 2; ++round) {
        // The same values again in the second round: after a join they are
        // repeats and must go.
        calls.push_back([](CKvCgmGenerator& g) { g.CgmSetLineColour(5); });
        calls.push_back([](CKvCgmGenerator& g) { g.CgmSetLineWidth(3); });
        calls.push_back(line(1));
        calls.push_back([](CKvCgmGenerator& g) { g.CgmSetLineType(2); });
        calls.push_back([](CKvCgmGenerator& g) { g.CgmSetLineColour(5); });
        calls.push_back(line(2));
        calls.push_back([](CKvCgmGenerator& g) {
            g.CgmSetEdgeWidth(2);
            g.CgmSetEdgeVisibility(true);
            g.CgmSetInteriorStyle(1);
            g.CgmSetFillColour(3);
            g.CgmSetEdgeColour(3);
            const double xs[4] = {0, 4, 4, 0}, ys[4] = {0, 0, 4, 4};
            g.CgmPolygon(4, xs, ys);
            g.CgmCircle(2, 2, 1);
        });
        calls.push_back(text(0, 0.2, 4));
        calls.push_back(text(30, 0.2, 4));
        calls.push_back(text(30, 0.3, 6));
        calls.push_back([round](CKvCgmGenerator& g) {
            g.CgmSetLineColour(round == 0 ? 6 : 5);
            for (const auto& p : g.CgmStrokeText(1, 1, 15, 0.1, "A1"))
                (void)p;
        });
        calls.push_back([](CKvCgmGenerator& g) { g.CgmSetLineType(1); });
        calls.push_back([](CKvCgmGenerator& g) { g.CgmSetEdgeVisibility(false); });
    }
    // A point list longer than the writer's buffer, in partitions.
    calls.push_back([](CKvCgmGenerator& g) {
        const int n = 150000;
        std::vector<double> xs(n), ys(n);
        for (int i = 0; i < n; ++i) {
            xs[i] = i * 1e-4;
            ys[i] = (i % 7) * 0.5;
        }
        g.CgmPolyline(n, xs.data(), ys.data());
    });
    calls.push_back([](CKvCgmGenerator& g) { g.CgmSetLineColour(5); });
    calls.push_back(text(30, 0.3, 6));
    return calls;
}

// The file after its first element, which holds the time it was begun.
std::string AfterTheStamp(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(kvfs::ReadFile(path, bytes));
    bool ok = false;
    const std::vector<Element> elements = Decode(bytes, &ok);
    EXPECT_TRUE(ok);
    return elements.size() > 1 ? bytes.substr(elements[1].offset) : std::string();
}

} // namespace

TEST_F(CgmFile, PartsJoinedHoldTheBytesOfOneWriter)
{
    const std::vector<CgmCall> calls = MixedCalls();
    const float red[1] = {1.0f}, green[1] = {0.0f}, blue[1] = {0.0f};
    const auto write = [&](const std::string& file, const std::vector<std::size_t>& cuts) {
        CKvCgmGenerator g;
        ASSERT_TRUE(g.CgmBeginFile(30, 20, file, "tambrin_CGM", red, green, blue, 1));
        // The file's own calls up to the first cut, then one part per cut.
        std::size_t at = 0;
        for (; at < cuts.front(); ++at)
            calls[at](g);
        for (std::size_t k = 0; k < cuts.size(); ++k) {
            const std::size_t end = k + 1 < cuts.size() ? cuts[k + 1] : calls.size();
            CKvCgmGenerator part;
            part.CgmBeginPart(g);
            for (; at < end; ++at)
                calls[at](part);
            g.CgmAppendPart(part);
        }
        ASSERT_TRUE(g.CgmEndFile());
    };
    const std::string one = (folder / "one.cgm").string();
    write(one, {calls.size()});
    const std::string expected = AfterTheStamp(one);
    ASSERT_GT(expected.size(), 150000u * 8);
    const std::string parted = (folder / "parts.cgm").string();
    // Every cut in two, a part that is empty, and many parts.
    std::vector<std::vector<std::size_t>> cutsTable;
    for (std::size_t c = 0; c <= calls.size(); ++c)
        cutsTable.push_back({c});
    cutsTable.push_back({0, 0, 5});
    cutsTable.push_back({1, 4, 4, 9, 13, 17, 22, calls.size() - 1});
    for (const auto& cuts : cutsTable) {
        write(parted, cuts);
        const std::string got = AfterTheStamp(parted);
        ASSERT_EQ(got.size(), expected.size()) << "cut at " << cuts.front() << " of " << cuts.size();
        EXPECT_TRUE(got == expected) << "cut at " << cuts.front() << " of " << cuts.size();
    }
}
