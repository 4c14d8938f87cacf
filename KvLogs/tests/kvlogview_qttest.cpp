// CKvLogView: trimming, the overflow notice, copy and clear, the context
// menu, the horizontal extent, and its place as CKvLog's window sink.
#include "kvlogs_env.h"

#include "KvLog.h"
#include "KvLogView.h"
#include "kvclipboard.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>

#include <thread>

using namespace kvlogtest;

namespace {

// A view that lets the test see its protected parts.
class TestView : public CKvLogView
{
public:
    using CKvLogView::SetBackpointer;
};

class LogViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        m_work = std::make_unique<TempWork>();
    }
    void TearDown() override { m_work.reset(); }

    // Lines of the view, oldest first.
    static std::vector<std::string> Lines(const CKvLogView& v)
    {
        std::vector<std::string> out;
        for (int i = 0; i < v.ListBox()->count(); ++i)
            out.push_back(v.ListBox()->item(i)->text().toStdString());
        return out;
    }

    std::unique_ptr<TempWork> m_work;
};

} // namespace

TEST_F(LogViewTest, TrimsByTheClearPercentage)
{
    struct Case { float max, percent; int lines; int kept; } cases[] = {
        {500, 90, 501, 50}, // keep = 501 - 450 = 51: the newest 50 remain
        {100, 50, 101, 50}, // keep = 101 - 50 = 51
        {10, 100, 11, 0},
        {10, 0, 11, 10},    // keep = 11: only the oldest line goes
    };
    for (const Case& c : cases) {
        CKvLog::SetConfigParams("1 1 500 90 0 APPEND"); // debug off: no notice
        CKvLogView view;
        view.SetBufferViewSize(c.max);
        view.SetBufferClearSize(c.percent);
        for (int i = 1; i <= c.lines; ++i)
            view.Output("line " + std::to_string(i));
        std::vector<std::string> lines = Lines(view);
        ASSERT_EQ(static_cast<int>(lines.size()), c.kept) << c.max << "/" << c.percent;
        if (c.kept > 0) {
            EXPECT_EQ(lines.back(), "line " + std::to_string(c.lines));
            EXPECT_EQ(lines.front(), "line " + std::to_string(c.lines - c.kept + 1));
        }
    }
}

TEST_F(LogViewTest, OverflowNoticeFollowsTheTrimWhenDebugIsOn)
{
    CKvLog::SetConfigParams("1101 1 500 90 0 APPEND");
    CKvLogView view;
    view.OnInitialUpdate(); // attached: the options set its limits
    for (int i = 1; i <= 501; ++i)
        CKvLog::Output("line " + std::to_string(i), KVLOG_SYSTEM);
    std::vector<std::string> lines = Lines(view);
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "line 452");
    EXPECT_EQ(lines[49], "line 501");
    EXPECT_EQ(lines[50].rfind("Reach Maximum Buffer Setting - At:", 0), 0u) << lines[50];
}

TEST_F(LogViewTest, TinyLimitsDoNotTrimWithoutEnd)
{
    CKvLog::SetConfigParams("1101 1 500 90 0 APPEND");
    struct Case { float max, percent; } cases[] = {{0, 50}, {-5, 50}, {3, 1}, {1, 0.5f}, {2, -10}, {1e30f, 1e30f}};
    for (const Case& c : cases) {
        CKvLogView view;
        view.OnInitialUpdate();
        view.SetBufferViewSize(c.max);
        view.SetBufferClearSize(c.percent);
        for (int i = 0; i < 20; ++i)
            CKvLog::Output("x", KVLOG_SYSTEM);
        EXPECT_LE(view.ListBox()->count(), 40) << c.max << "/" << c.percent;
    }
}

TEST_F(LogViewTest, ViewGetsEntriesWithoutTheFilesBlankLine)
{
    CKvLog::SetConfigParams("1001 1 500 90 0 APPEND");
    CKvLogView view;
    view.OnInitialUpdate();
    CKvLog::Output("entry", KVLOG_SYSTEM);
    CKvLog::Output("sql is off", KVLOG_SQL);
    CKvLog::ClearLogView();
    CKvLog::Output("after clear", KVLOG_SYSTEM);
    EXPECT_EQ(Lines(view), std::vector<std::string>{"after clear"});
    CKvLog::SetConfigParams("1001 0 500 90 0 APPEND"); // view switch off
    CKvLog::Output("hidden", KVLOG_SYSTEM);
    EXPECT_EQ(Lines(view), std::vector<std::string>{"after clear"});
}

TEST_F(LogViewTest, CopyNeedsASelectionAndCopiesSelectedLines)
{
    CKvLogView view;
    for (const char* s : {"alpha", "beta", "gamma"})
        view.Output(s);
    kvui::SetClipboardText("untouched");
    kvui::MessageCapture capture;
    view.OnLogCopy();
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"nothing selected for copying"});
    std::string clip;
    kvui::GetClipboardText(clip);
    EXPECT_EQ(clip, "untouched");

    view.ListBox()->item(2)->setSelected(true);
    view.ListBox()->item(0)->setSelected(true);
    view.OnLogCopy();
    kvui::GetClipboardText(clip);
    EXPECT_EQ(clip, "alpha\r\ngamma\r\n");
    EXPECT_EQ(view.GetTextDataAll(), "alpha\r\nbeta\r\ngamma\r\n");

    view.ListBox()->clearSelection();
    view.OnEditCopy(); // no message: an empty text
    kvui::GetClipboardText(clip);
    EXPECT_EQ(clip, "");
    view.ListBox()->item(1)->setSelected(true);
    view.OnEditCut();
    kvui::GetClipboardText(clip);
    EXPECT_EQ(clip, "beta\r\n");
    EXPECT_EQ(view.ListBox()->count(), 0);
    EXPECT_EQ(capture.Count(), 1u);
}

TEST_F(LogViewTest, TheCopyKeyCopiesEverySelectedLine)
{
    CKvLogView view;
    for (const char* s : {"alpha", "beta", "gamma", "delta"})
        view.Output(s);
    for (int row : {1, 2, 3})
        view.ListBox()->item(row)->setSelected(true);
    view.ListBox()->setCurrentRow(3, QItemSelectionModel::NoUpdate);
    kvui::SetClipboardText("untouched");
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    QCoreApplication::sendEvent(view.ListBox(), &copy);
    std::string clip;
    kvui::GetClipboardText(clip);
    EXPECT_EQ(clip, "beta\r\ngamma\r\ndelta\r\n");
}

TEST_F(LogViewTest, EachFailedClipboardStepHasItsMessage)
{
    struct Case
    {
        kvui::ClipboardStep step;
        const char* message;
        const char* clipboard; // what it holds afterwards
    };
    const Case cases[] = {
        {kvui::ClipboardStep::Open, "Failed to open clipboard", "before"},
        {kvui::ClipboardStep::Empty, "Failed to empty clipboard", "before"},
        {kvui::ClipboardStep::Set, "Failed to set clipboard data", ""},
        {kvui::ClipboardStep::Close, "Failed to close clipboard", "line\r\n"},
    };
    CKvLogView view;
    view.Output("line");
    view.ListBox()->item(0)->setSelected(true);
    for (const Case& c : cases) {
        kvui::SetClipboardText("before");
        kvui::MessageCapture capture;
        {
            const kvui::ClipboardFault fault(c.step);
            view.OnLogCopy();
        }
        EXPECT_EQ(capture.Texts(), std::vector<std::string>{c.message});
        std::string clip;
        kvui::GetClipboardText(clip);
        EXPECT_EQ(clip, c.clipboard) << c.message;
    }
}

TEST_F(LogViewTest, ContextMenuGraysCopyWithoutASelection)
{
    CKvLogView view;
    view.Output("one");
    view.Output("two");
    std::unique_ptr<QMenu> menu(view.CreateContextMenu());
    QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "&Copy");
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "C&lear");
    EXPECT_TRUE(actions[2]->isEnabled());
    EXPECT_EQ(actions[0]->statusTip(), "Copy selected text to the clip board");
    EXPECT_EQ(actions[2]->statusTip(), "Clear the content of the log window");
    actions[2]->trigger();
    EXPECT_EQ(view.ListBox()->count(), 0);

    view.Output("three");
    view.ListBox()->item(0)->setSelected(true);
    std::unique_ptr<QMenu> again(view.CreateContextMenu());
    EXPECT_TRUE(again->actions()[0]->isEnabled());
    again->actions()[0]->trigger();
    std::string clip;
    kvui::GetClipboardText(clip);
    EXPECT_EQ(clip, "three\r\n");
}

TEST_F(LogViewTest, HorizontalExtentFollowsTheLongestSelectedLine)
{
    CKvLogView view;
    view.resize(300, 200);
    view.Output("short");
    view.Output(std::string(200, 'w'));
    EXPECT_EQ(view.GetHorizontalExtent(), 0); // nothing selected
    view.ListBox()->setCurrentRow(1);         // the user selects the long line
    EXPECT_EQ(view.GetHorizontalExtent(), static_cast<int>(202 * static_cast<double>(view.GetCharWidth())));
    EXPECT_GT(view.ListBox()->horizontalScrollBar()->maximum(), 0);
    view.ListBox()->setCurrentRow(0);
    EXPECT_EQ(view.GetHorizontalExtent(), static_cast<int>(7 * static_cast<double>(view.GetCharWidth())));
    view.ListBox()->clearSelection();
    EXPECT_EQ(view.GetHorizontalExtent(), 0);
    // the character width is a tenth of "I love you" in the list's font, plus one
    EXPECT_FLOAT_EQ(view.GetCharWidth(),
                    QFontMetrics(view.ListBox()->font()).horizontalAdvance("I love you") * 0.1f + 1);
}

// A burst of lines leaves the list at its last line once the events of the
// burst are taken in.
TEST_F(LogViewTest, BurstOfLinesEndsAtTheLastLine)
{
    CKvLog::SetConfigParams("1 1 500 90 0 APPEND");
    CKvLogView view;
    view.resize(300, 120);
    view.show();
    for (int i = 1; i <= 200; ++i)
        view.Output("line " + std::to_string(i));
    QApplication::processEvents();
    QScrollBar* bar = view.ListBox()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    view.ListBox()->scrollToTop();
    view.Output("one more");
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
}

// Takes in the events for the given time.
static void TakeEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(ms))
        QApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Lines logged in a steady stream repaint the list a few times, not once per
// line; the last line is shown once the interval has passed.
TEST_F(LogViewTest, StreamOfLinesRepaintsTheListAtABoundedRate)
{
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } count;
    CKvLog::SetConfigParams("1 1 500 90 0 APPEND");
    CKvLogView view;
    view.resize(300, 120);
    view.show();
    QApplication::processEvents();
    view.ListBox()->viewport()->installEventFilter(&count);
    QElapsedTimer stream;
    stream.start();
    int lines = 0;
    // At least 300 ms and more than ten lines; on a busy machine the stream
    // takes longer, and the list may repaint twice a second of it.
    while (!stream.hasExpired(300) || lines <= 10) {
        view.Output("line " + std::to_string(++lines));
        TakeEventsFor(5);
    }
    EXPECT_LE(count.paints, 2 + stream.elapsed() / 500);
    TakeEventsFor(600);
    EXPECT_GE(count.paints, 1);
    EXPECT_EQ(Lines(view).back(), "line " + std::to_string(lines));
    EXPECT_TRUE(view.ListBox()->updatesEnabled());
    QScrollBar* bar = view.ListBox()->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    TakeEventsFor(600);
    const int before = count.paints;
    view.Output("after a pause");
    TakeEventsFor(100);
    EXPECT_GT(count.paints, before); // shown at once after a quiet interval
}

TEST_F(LogViewTest, ListFillsTheViewInsideAFiveUnitMargin)
{
    CKvLogView view;
    view.resize(400, 300);
    view.show();
    EXPECT_EQ(view.ListBox()->geometry(), QRect(5, 5, 395, 295));
}

TEST_F(LogViewTest, DestroyedViewLeavesTheFacadeAndTheOwnersPointer)
{
    CKvLog::SetConfigParams("1001 1 500 90 0 APPEND");
    auto* view = new TestView;
    CKvLogView* owner = view;
    view->SetBackpointer(&owner);
    view->OnInitialUpdate();
    CKvLog::Output("while alive", KVLOG_SYSTEM);
    EXPECT_EQ(view->ListBox()->count(), 1);
    delete view;
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(CKvLog::Output("after", KVLOG_SYSTEM)); // no view to reach
}

TEST_F(LogViewTest, LinesFromAnotherThreadArriveOnTheViewsThread)
{
    CKvLog::SetConfigParams("1001 1 500 90 0 APPEND");
    CKvLogView view;
    view.OnInitialUpdate();
    std::thread([] { CKvLog::Output("from a worker", KVLOG_SYSTEM); }).join();
    EXPECT_EQ(view.ListBox()->count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Lines(view), std::vector<std::string>{"from a worker"});
}

TEST_F(LogViewTest, AttachingAgainReadsTheOptionsFileAgain)
{
    CKvLog::SetConfigParams("1001 1 300 20 0 APPEND");
    CKvLogView view;
    view.OnInitialUpdate();
    WriteAll(m_work->OptionsFile(), "1001 1 5 40 0 APPEND\n");
    view.OnInitialUpdate();
    for (int i = 0; i < 6; ++i)
        view.Output(std::to_string(i));
    // maximum 5, 40 percent: 6 lines, keep = 6 - 2 = 4, so 3 remain
    EXPECT_EQ(Lines(view), (std::vector<std::string>{"3", "4", "5"}));
}


// A line of several lines (the labels a print leaves out, under their
// heading) is a row each, and the list paints them: while a modal box is
// open over the window and after it, its last rows stand in the list's
// window with their letters, as the earlier lines did.
TEST_F(LogViewTest, ALineOfSeveralLinesIsPaintedARowEachUnderAModalBoxAndAfter)
{
    CKvLog::SetConfigParams("1 1 500 90 0 APPEND");
    QWidget window;
    window.resize(600, 200);
    CKvLogView view(&window);
    view.setGeometry(0, 0, 600, 200);
    window.show();
    QListWidget* list = view.ListBox();
    // the dark pixels of a row in what the list paints
    const auto inked = [list](int row) {
        const QRect box = list->visualItemRect(list->item(row)).intersected(list->viewport()->rect());
        const QImage image = list->viewport()->grab(box).toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    for (int i = 1; i <= 20; ++i)
        view.Output("line " + std::to_string(i));
    TakeEventsFor(600);
    ASSERT_GT(inked(19), 0) << "a line of one line";
    std::string text = "Left out of the print:";
    std::vector<std::string> rows = {"Left out of the print:"};
    for (int i = 1; i <= 12; ++i) {
        rows.push_back("  \"LABEL " + std::to_string(i) + "\"");
        text += "\n" + rows.back();
    }
    view.Output(text);
    const std::vector<std::string> lines = Lines(view);
    EXPECT_EQ(lines.size(), 20u + rows.size());
    if (lines.size() >= rows.size()) {
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(rows.size()), lines.end()), rows);
    }
    const int last = list->count() - 1;
    // the rows as the list paints them while a box is open over the window
    int underBox = -1, aboveLast = -1;
    QMessageBox box(QMessageBox::Question, "", "Print the middle of the map?", QMessageBox::Yes | QMessageBox::No,
                    &window);
    QTimer::singleShot(700, &box, [&] {
        underBox = inked(last);
        aboveLast = inked(last - 1);
        box.done(QMessageBox::No);
    });
    box.exec();
    EXPECT_GT(underBox, 0) << "the last row under the box";
    EXPECT_GT(aboveLast, 0) << "the row above it under the box";
    TakeEventsFor(600);
    // every row the list's window shows wholly, and there are several
    int shown = 0;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->viewport()->rect().contains(list->visualItemRect(list->item(row))))
            continue;
        ++shown;
        EXPECT_GT(inked(row), 0) << "row " << row << " after the box: " << Lines(view)[static_cast<size_t>(row)];
    }
    EXPECT_GE(shown, 5);
    EXPECT_GT(inked(last), 0) << "the last row after the box";
}
