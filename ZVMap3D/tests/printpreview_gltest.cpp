// The 3-D view's print preview in the ZV host on the demo database: the
// command opens the preview on one page that holds the map's picture, and
// closing it leaves the view as it was.
#include "map3d_env.h"

#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

namespace {

struct PreviewSeen
{
    bool opened = false;
    int pages = -1;
    QImage shown;
};

// Watches for the preview dialog; once it has laid out its page, notes the
// page count and what the preview shows, then closes it.
void WatchPreview(PreviewSeen& seen)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            auto* widget = dialog->findChild<QPrintPreviewWidget*>();
            if (!widget || widget->pageCount() == 0)
                return;
            seen.opened = true;
            widget->fitInView();
            QCoreApplication::processEvents();
            seen.pages = widget->pageCount();
            seen.shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            timer->stop();
            timer->deleteLater();
            dialog->reject();
            return;
        }
    });
    timer->start(100);
}

class Map3DPreview : public map3dtest::BuiltMap3D
{
};

TEST_F(Map3DPreview, ThePreviewShowsOnePageWithTheMapsPicture)
{
    // The print background is white by default.
    PreviewSeen seen;
    WatchPreview(seen);
    const QImage before = view->GetGLWindow()->GrabImage();
    ASSERT_TRUE(view->OnCommand(CZV3DView::ID_PRINT_PREVIEW));
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.pages, 1);
    EXPECT_TRUE(boxes->Texts().empty()) << ::testing::PrintToString(boxes->Texts());

    // The preview shows a white page on its grey background (its first and
    // last white pixels along the middle row and column) with the title
    // line in its top tenth, the map in its middle and nothing in its foot.
    ASSERT_FALSE(seen.shown.isNull());
    const QImage& shown = seen.shown;
    const auto white = [](QRgb p) { return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245; };
    const auto span = [&](bool across, int at, int length, int& first, int& last) {
        first = last = -1;
        for (int i = 0; i < length; ++i)
            if (white(across ? shown.pixel(i, at) : shown.pixel(at, i))) {
                if (first < 0)
                    first = i;
                last = i;
            }
    };
    int left, right, top, bottom;
    span(true, shown.height() / 2, shown.width(), left, right);
    span(false, shown.width() / 2, shown.height(), top, bottom);
    ASSERT_GT(right - left, shown.width() / 4);
    ASSERT_GT(bottom - top, shown.height() / 2);
    const auto drawn = [&](int fromRow, int toRow) {
        int n = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = left + 5; x < right - 5; ++x) {
                const QRgb p = shown.pixel(x, y);
                n += qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200;
            }
        return n;
    };
    const int height = bottom - top;
    EXPECT_GT(drawn(top + 5, top + height / 10), 20);              // the title line
    EXPECT_GT(drawn(top + height / 4, top + 3 * height / 4), 200); // the map
    EXPECT_EQ(drawn(top + 9 * height / 10, bottom - 5), 0);        // an empty foot

    // The screen draws the map again after the off-screen rendering.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->GetGLWindow()->GrabImage().size(), before.size());
    EXPECT_FALSE(view->GetGLWindow()->GrabImage().isNull());
}

} // namespace
