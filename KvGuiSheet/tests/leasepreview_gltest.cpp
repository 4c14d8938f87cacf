// The lease text-location page's preview on a real display: the sample
// lease's texts are drawn in the page's frame, a larger scale draws them
// larger, and a repaint draws again without building the sample anew.
#include "KvGuiLeasesTextLocPg.h"

#include "KvDispGLWidget.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "sheet_support.h"
#include "kvtestwait.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using LeasePage = CKvGuiLeasesTextLocPg;

bool WaitUntilDrawn(const std::function<bool()>& done)
{
    return kvui::WaitUntil(done);
}

// The pixels of the picture that are not the black background, and the
// height of the band of rows that hold any.
struct Drawn
{
    int pixels = 0;
    int rows = 0;
    int columns = 0;
};

Drawn Measure(const QImage& image)
{
    Drawn drawn;
    int top = -1, bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        int inRow = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.red() || c.green() || c.blue()) {
                ++inRow;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        drawn.pixels += inRow;
        if (inRow) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    drawn.rows = top < 0 ? 0 : bottom - top + 1;
    drawn.columns = right < 0 ? 0 : right - left + 1;
    return drawn;
}

class LeasePreview : public ::testing::Test
{
protected:
    LeasePreview()
        : store((kvui::TestApplication(), sheettest::LayerDefaults(L_LEASES)))
    {
        // the symbol files the display context loads: the staged home's
        const char* binary = std::getenv("TAMBRIN_BINARY_DIR");
        if (binary)
            std::filesystem::create_directory_symlink(std::filesystem::path(binary) / "template",
                                                      install.home / "Template");
        // one text, as high as asked (not fitted to the lease)
        store->SetVecString("Post#1\\CHOSEN_LIST_ITEMS", {"OPERATOR"});
        store->SetBoolean("Post#1\\SCALE_TEXT", false);
        page = new LeasePage(&info);
        host = std::make_unique<sheettest::PageHost>(page, &info);
        host->SetSettings(store.get());
        host->SetPost("Post#1");
        host->RefreshData();
    }

    Drawn Picture() { return Measure(page->GetPreviewWindow()->GrabImage()); }
    void Scale(const char* scale)
    {
        auto* combo = page->Item<QComboBox>(LeasePage::IDC_SCALE);
        const int index = combo->findText(scale);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    kvtest::TempInstall install;
    kvui::MessageCapture boxes;
    std::unique_ptr<CKvSettings> store;
    CKvProjectInfo info;
    LeasePage* page = nullptr;
    std::unique_ptr<sheettest::PageHost> host;
};

} // namespace

TEST_F(LeasePreview, TheSampleLeasesTextIsDrawnInTheFrameAndALargerScaleDrawsItLarger)
{
    host->show();
    CKvGLWidget* window = page->GetPreviewWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window, page->GetDlgItem(LeasePage::IDC_PREVIEW));
    EXPECT_EQ(window->geometry(), page->MapDialogRect(248, 100, 75, 92));
    ASSERT_TRUE(WaitUntilDrawn([&] { return window->isValid() && Picture().pixels > 0; })) << "nothing drawn";
    for (const std::string& text : boxes.Texts())
        ADD_FAILURE() << text;

    Scale("4000");
    ASSERT_TRUE(WaitUntilDrawn([&] { return page->GetBuiltScale() == 4000 && Picture().pixels > 0; }));
    const Drawn at4000 = Picture();
    Scale("8000");
    ASSERT_TRUE(WaitUntilDrawn([&] { return page->GetBuiltScale() == 8000; }));
    QCoreApplication::processEvents();
    const Drawn at8000 = Picture();
    // twice as high on the paper: about twice the rows, and wider (not more
    // ink: a small text's strokes are drawn smooth, which takes more pixels)
    EXPECT_GT(at8000.rows, at4000.rows * 3 / 2) << at4000.rows << " -> " << at8000.rows;
    EXPECT_GT(at8000.columns, at4000.columns) << at4000.columns << " -> " << at8000.columns;

    // a repaint draws the map again, the sample stays as built
    const int rebuilds = page->GetRebuildCount();
    window->update();
    page->update();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(page->GetRebuildCount(), rebuilds);
    EXPECT_GT(Picture().pixels, 0);
    host->hide();
}
