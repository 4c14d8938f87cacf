// The CGM generator's pictures as LibreOffice (headless, Debian
// libreoffice-draw/-impress) draws them, read back from its PDF with
// pdftotext: the whole picture is on the page, a tall one as well as a wide
// one, and every text stands where the standard puts it.
#include "KvCgmGenerator.h"

#include "cgm_libreoffice.h"
#include "pdf_poppler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Label
{
    std::string text;
    char horz, vert;
    double x, y; // inches
};

// A picture of `width` by `height` inches with its border and, in 0.8-inch
// capitals, the labels.  For each, the page shows it once, on the page,
// its box on the anchor as its horizontal alignment says, and across the
// caps' band the standard gives it: the caps from the baseline up for 'a'
// (above), hanging from the anchor for 'b' (below), centred on it for 'o'.
void ExpectDrawnInPlace(double width, double height, const std::vector<Label>& labels)
{
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + " inches");
    const fs::path folder = fs::temp_directory_path() / ("kvcgm_lo_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "labels.cgm";
    const double capital = 0.8;
    CKvCgmGenerator cgm;
    const float red[8] = {1, 0, 1, 1, 0, 0, 0, 1}, green[8] = {1, 1, 0, 1, 0, 1, 0, 0},
                blue[8] = {1, 1, 1, 0, 1, 0, 0, 0};
    ASSERT_TRUE(cgm.CgmBeginFile(width, height, file.string(), "labels", red, green, blue, 8));
    cgm.CgmSetLineWidth(3);
    cgm.CgmSetLineColour(1);
    const double bx[5] = {0, width, width, 0, 0}, by[5] = {0, 0, height, height, 0};
    cgm.CgmPolyline(5, bx, by);
    for (const Label& label : labels) {
        T_KV_CGM_TEXT text;
        text.text = label.text;
        text.horz = label.horz;
        text.vert = label.vert;
        text.x = label.x;
        text.y = label.y;
        text.height = capital;
        text.colour = 2;
        cgm.CgmText(text);
    }
    ASSERT_TRUE(cgm.CgmEndFile()) << cgm.Error();

    std::string error;
    const fs::path pdf = cgmtest::LibreOfficeConvert(file, folder / "lo", "pdf", error);
    ASSERT_FALSE(pdf.empty()) << error;
    const pdftest::Words page = pdftest::ReadWords(pdf);
    ASSERT_GT(page.width, 0.0);
    // The page is as wide as the VDC extent; the picture's corner on the
    // page and its points per inch.
    const double extent = cgm.GetVdcWidth() + 2.0 * cgm.GetVdcLeft();
    const double unit = page.width / extent; // points per VDC unit
    const double inch = unit * 25.4 / cgm.GetMetricScale();
    const double left = cgm.GetVdcLeft() * unit, top = cgm.GetVdcBottom() * unit;
    EXPECT_LE(top + height * inch, page.height + 0.5) << "the picture is taller than the page";
    const double cap = capital * inch;
    for (const Label& label : labels) {
        SCOPED_TRACE(label.text);
        std::vector<pdftest::Word> found;
        for (const pdftest::Word& w : page.words)
            if (w.text == label.text)
                found.push_back(w);
        ASSERT_EQ(found.size(), 1u) << "the label is not on the page once";
        const pdftest::Word& w = found[0];
        const double ax = left + label.x * inch, ay = top + (height - label.y) * inch;
        const double anchorX = label.horz == 'l' ? w.xMin : label.horz == 'r' ? w.xMax : w.X();
        EXPECT_NEAR(anchorX, ax, cap / 2.0);
        const double capTop = label.vert == 'b' ? ay : label.vert == 'o' ? ay - cap / 2.0 : ay - cap;
        // The box reaches into the caps' band and lies near it: a text off
        // by a line misses it.
        EXPECT_LT(w.yMin, capTop + cap) << "the box " << w.yMin << "-" << w.yMax << ", the caps " << capTop << "-"
                                        << capTop + cap;
        EXPECT_GT(w.yMax, capTop) << "the box " << w.yMin << "-" << w.yMax << ", the caps " << capTop << "-"
                                  << capTop + cap;
        EXPECT_NEAR(w.Y(), capTop + cap / 2.0, cap) << "the box " << w.yMin << "-" << w.yMax;
    }
    fs::remove_all(folder);
}

} // namespace

TEST(CgmLibreOffice, ATallPictureIsDrawnWholeWithItsTextsInPlace)
{
    if (!cgmtest::HaveLibreOffice())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw) is not installed";
    ExpectDrawnInPlace(10.0, 20.0,
                       {{"NORTHWEST", 'l', 'b', 0.5, 19.5},
                        {"MIDDLE", 'c', 'o', 5.0, 10.0},
                        {"ABOVE", 'l', 'a', 1.0, 6.0},
                        {"SOUTHEAST", 'r', 'a', 9.5, 0.5},
                        {"LOW", 'c', 'o', 5.0, 2.0},
                        {"EAST", 'r', 'o', 9.5, 14.0}});
}

TEST(CgmLibreOffice, AWidePictureIsDrawnWholeWithItsTextsInPlace)
{
    if (!cgmtest::HaveLibreOffice())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw) is not installed";
    ExpectDrawnInPlace(40.0, 12.0,
                       {{"NORTHWEST", 'l', 'b', 0.5, 11.5},
                        {"MIDDLE", 'c', 'o', 20.0, 6.0},
                        {"SOUTHEAST", 'r', 'a', 39.5, 0.5},
                        {"WEST", 'l', 'o', 0.5, 3.0}});
}
