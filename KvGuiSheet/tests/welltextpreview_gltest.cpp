// The well text page's preview on a display (on the control library's test
// database): the frame draws the sample well, a recording of the preview
// map holds the chosen texts and follows a change of them, the build
// parameters carry the post and its first user set, a post without user
// sets shows nothing, the preview bounds agree with PROJ's NAD27 Louisiana
// South (cs2cs, EPSG:26782) and so does the sample well's place, and the
// hidden Preview button's dialog.
#include "KvGuiWellTextPage.h"

#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvGuiGLDlg.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "kvtestapp.h"
#include "recording_context.h"
#include "sheet_support.h"
#include "wellpage_support.h"
#include "kvtestwait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

using namespace kvui;
using namespace sheettest;

namespace {

using Page = CKvGuiWellTextPage;
using V = std::vector<std::string>;

bool WaitFor(const std::function<bool()>& done)
{
    return kvui::WaitUntil(done);
}

// Lines of "x y" through cs2cs; each answer's first two numbers.
std::vector<std::pair<double, double>> Cs2cs(const std::vector<std::string>& args,
                                             const std::vector<std::pair<double, double>>& points)
{
    QProcess cs2cs;
    QStringList list{"-f", "%.9f"};
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    cs2cs.start("cs2cs", list);
    if (!cs2cs.waitForStarted())
        return {};
    std::ostringstream in;
    in.precision(12);
    for (const auto& [a, b] : points)
        in << a << " " << b << "\n";
    cs2cs.write(in.str().c_str());
    cs2cs.closeWriteChannel();
    cs2cs.waitForFinished();
    std::istringstream out(cs2cs.readAllStandardOutput().toStdString());
    std::vector<std::pair<double, double>> result;
    for (std::string line; std::getline(out, line);) {
        std::istringstream fields(line);
        double a = 0, b = 0;
        if (fields >> a >> b)
            result.emplace_back(a, b);
    }
    return result;
}

// What the preview map draws of the wells, recorded.
std::vector<T_KV_RECORDED> Record(Page& page)
{
    CKvRecordingContext recorder;
    CKvDispMap* map = page.GetPreviewMap();
    auto* shown = const_cast<CKvDisplayContext*>(map->GetContext());
    map->SetContext(&recorder);
    map->Draw(L_WELLS, 99, 99, static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
    map->SetContext(shown);
    std::vector<T_KV_RECORDED> drawn;
    for (const T_KV_RECORDED& r : recorder.records)
        if (r.kind != "open" && r.kind != "close" && r.kind != "view" && r.kind != "tag")
            drawn.push_back(r);
    return drawn;
}

V Labels(const std::vector<T_KV_RECORDED>& drawn)
{
    V labels;
    for (const T_KV_RECORDED& r : drawn)
        if (r.kind == "text")
            labels.push_back(r.label);
    return labels;
}

bool Has(const V& labels, const std::string& text)
{
    return std::find(labels.begin(), labels.end(), text) != labels.end();
}

class WellTextPreview : public wellpagetest::WellPageTest
{
protected:
    // The page shown in its sheet, its preview drawn once.
    Page& Show(const std::string& post = "Post#1")
    {
        page = new Page(&info);
        Host(page, false, post);
        host->resize(700, 560);
        host->show();
        EXPECT_TRUE(WaitFor([this] { return page->IsPreviewReady() && !page->IsRebuildPending(); }));
        return *page;
    }
    void Add(const std::string& text) { WellPageTest::Add(Page::IDC_AVAILABLE, Page::IDC_ADD, {text}); }

    Page* page = nullptr;
};

} // namespace

TEST_F(WellTextPreview, TheFrameShowsTheSampleWellWithTheChosenTexts)
{
    Show();
    EXPECT_NE(page->GetPreviewMap()->GetContext(), nullptr);
    CKvGLWidget* window = page->GetPreviewWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->geometry(), page->GetDlgItem(Page::IDC_PREVIEW)->geometry());
    // something besides the background is drawn in the frame
    ASSERT_TRUE(WaitFor([window] {
        const QImage image = window->GrabImage();
        if (image.isNull())
            return false;
        const QRgb background = image.pixel(1, 1);
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixel(x, y) != background)
                    return true;
        return false;
    }));

    // the preview posts the titles of the chosen texts
    V labels = Labels(Record(*page));
    for (const char* title : {"WELL NUMBER", "WELL MD", "WELL TVD", "OCS NUMBER", "OPERATOR NAME"})
        EXPECT_TRUE(Has(labels, title)) << title;
    EXPECT_FALSE(Has(labels, "WELL NAME"));
    Add("Well Name");
    labels = Labels(Record(*page));
    EXPECT_TRUE(Has(labels, "WELL NAME")) << "rebuilt at once";
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "WELL NUMBER"), 1) << "one sample well";
    EXPECT_EQ(page->GetPreviewMap()->GetDispFilePath(), "Preview");
}

TEST_F(WellTextPreview, TheBuildTakesThePostAndItsFirstUserSet)
{
    store = LayerDefaults(L_WELLS, "Post#2");
    store->SetVecString("Post#2\\USET_LIST", {"USET#3", "USET#4"});
    store->SetInteger("Post#2\\USET#3\\COLOR", 6);
    Show("Post#2");
    const auto drawn = Record(*page);
    ASSERT_FALSE(drawn.empty());
    for (const T_KV_RECORDED& r : drawn) {
        EXPECT_EQ(r.post, 2) << r.kind;
        EXPECT_EQ(r.userSet, 3) << r.kind;
    }

    // no user set: the frame shows no well, whatever changes
    store->SetVecString("Post#2\\USET_LIST", {});
    Add("Well Name");
    EXPECT_TRUE(Record(*page).empty());
}

TEST_F(WellTextPreview, TheBoundsAndTheSampleAgreeWithNad27LouisianaSouth)
{
    Show();
    const CKvMapBounds* bounds = page->GetPreviewBounds();
    ASSERT_TRUE(bounds);
    const CKvDispPoint ll = Page::S_PreviewLowerLeft(), ur = Page::S_PreviewUpperRight();
    // the envelope of the window's four corners (the grid is turned against
    // the meridians); cs2cs answers latitude, longitude for EPSG:4267
    const auto corners = Cs2cs({"EPSG:26782", "EPSG:4267"}, {{ll.GetX(), ll.GetY()},
                                                            {ll.GetX(), ur.GetY()},
                                                            {ur.GetX(), ur.GetY()},
                                                            {ur.GetX(), ll.GetY()}});
    ASSERT_EQ(corners.size(), 4u) << "cs2cs";
    double latMin = 90, latMax = -90, lonMin = 180, lonMax = -180;
    for (const auto& [lat, lon] : corners) {
        latMin = std::min(latMin, lat);
        latMax = std::max(latMax, lat);
        lonMin = std::min(lonMin, lon);
        lonMax = std::max(lonMax, lon);
    }
    const double mPerDegLat = 110870.0, mPerDegLon = 111320.0 * std::cos(29.55 * M_PI / 180.0);
    EXPECT_NEAR(bounds->GetLatMin(), latMin, 10.0 / mPerDegLat);
    EXPECT_NEAR(bounds->GetLonMin(), lonMin, 10.0 / mPerDegLon);
    EXPECT_NEAR(bounds->GetLatMax(), latMax, 10.0 / mPerDegLat);
    EXPECT_NEAR(bounds->GetLonMax(), lonMax, 10.0 / mPerDegLon);
    EXPECT_EQ(bounds->GetPrimeProj(), 3);
    EXPECT_EQ(bounds->GetScale(), 4000);

    // the sample well's symbol stands where PROJ puts its location
    const auto sample = Cs2cs({"EPSG:4267", "EPSG:26782"}, {{29.553341, -93.22422}});
    ASSERT_EQ(sample.size(), 1u);
    const auto drawn = Record(*page);
    const auto symbol = std::find_if(drawn.begin(), drawn.end(), [](const T_KV_RECORDED& r) {
        return r.kind == "symbol" && !r.points.empty();
    });
    ASSERT_NE(symbol, drawn.end());
    const double feet = 10.0 / 0.3048006;
    EXPECT_NEAR(symbol->points[0].GetX(), sample[0].first, feet);
    EXPECT_NEAR(symbol->points[0].GetY(), sample[0].second, feet);
    EXPECT_GT(sample[0].first, ll.GetX());
    EXPECT_LT(sample[0].first, ur.GetX());
}

TEST_F(WellTextPreview, TheHiddenPreviewButtonNeedsAUserSet)
{
    Show();
    // The dialog is found among the windows: without a window manager Xvfb
    // makes no window active, so there is no active modal widget.
    int runs = 0;
    bool wells = false;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* preview = dynamic_cast<CKvGuiGLDlg*>(window);
            if (!preview || !preview->isVisible())
                continue;
            ++runs;
            wells = preview->windowTitle() == "Preview" && preview->GetMap()->GetDispLayer(L_WELLS);
            preview->EndDialog(IDOK);
        }
    });
    look.start();
    page->SendCommand(Page::IDC_PREVIEW_BUTTON);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(wells);

    store->SetVecString("Post#1\\USET_LIST", {});
    page->SendCommand(Page::IDC_PREVIEW_BUTTON);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}
