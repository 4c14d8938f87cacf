// Property sheets: pages initialised when first shown, activation order,
// refusal to leave a page, Escape and Enter inside a page acting on the sheet.
#include "kvpropsheet.h"

#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <algorithm>
#include <memory>
#include <QLineEdit>
#include <QTimer>

using namespace kvui;

namespace {

DialogResource PageResource(int id, const char* caption)
{
    DialogResource r;
    r.id = id;
    r.caption = caption;
    r.cx = 120;
    r.cy = 60;
    r.controls = {{10, Kind::Edit, "", 5, 5, 80, 14, 0}};
    return r;
}

class TracePage : public KvPropertyPage
{
public:
    TracePage(int id, const char* caption, std::vector<std::string>& trace)
        : KvPropertyPage(PageResource(id, caption))
        , m_trace(trace)
        , m_name(caption)
    {
    }
    bool OnInitDialog() override
    {
        m_trace.push_back(m_name + " init");
        return true;
    }
    bool OnSetActive() override
    {
        m_trace.push_back(m_name + " active");
        return true;
    }
    bool OnKillActive() override
    {
        m_trace.push_back(m_name + " kill");
        return m_allowLeave;
    }
    bool m_allowLeave = true;

private:
    std::vector<std::string>& m_trace;
    std::string m_name;
};

class PropSheet : public ::testing::Test
{
protected:
    PropSheet() { TestApplication(); }
};

} // namespace

TEST_F(PropSheet, OnlyPagesShownAreInitialisedAndTheFirstPageIsChosen)
{
    std::vector<std::string> trace;
    KvPropertySheet sheet("Sheet", nullptr, 1);
    auto* a = new TracePage(1, "A", trace);
    auto* b = new TracePage(2, "B", trace);
    auto* c = new TracePage(3, "C", trace);
    sheet.AddPage(a);
    sheet.AddPage(b);
    sheet.AddPage(c);
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetActivePage(), b);
    EXPECT_EQ(a->GetParentSheet(), &sheet);
    sheet.show();
    EXPECT_EQ(trace, (std::vector<std::string>{"B init", "B active"}));
    ASSERT_TRUE(sheet.SetActivePage(2));
    EXPECT_EQ(trace, (std::vector<std::string>{"B init", "B active", "B kill", "C init", "C active"}));
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(trace.back(), "B active");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "B init"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "A init"), 0);
    EXPECT_FALSE(sheet.SetActivePage(3));
    EXPECT_EQ(sheet.GetPage(-1), nullptr);
}

TEST_F(PropSheet, APageThatRefusesToBeLeftStaysCurrentAndHoldsBackOK)
{
    std::vector<std::string> trace;
    KvPropertySheet sheet("Sheet");
    auto* a = new TracePage(1, "A", trace);
    auto* b = new TracePage(2, "B", trace);
    sheet.AddPage(a);
    sheet.AddPage(b);
    sheet.show();
    a->m_allowLeave = false;
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActivePage(), a);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "B init"), 0);

    int result = -2;
    QTimer::singleShot(0, [&] {
        sheet.PressOK();
        EXPECT_TRUE(sheet.isVisible());
        a->m_allowLeave = true;
        sheet.PressOK();
    });
    sheet.hide();
    result = sheet.DoModal();
    EXPECT_EQ(result, IDOK);
}

TEST_F(PropSheet, ADisabledOKRefusesToEndTheSheetUntilItIsEnabledAgain)
{
    std::vector<std::string> trace;
    KvPropertySheet sheet("Sheet");
    auto* a = new TracePage(1, "A", trace);
    sheet.AddPage(a);
    sheet.EnableOK(false);
    EXPECT_FALSE(sheet.IsOKEnabled());
    QTimer::singleShot(0, [&] {
        a->SendCommand(IDOK); // the page's OK, as Enter gives it
        EXPECT_TRUE(sheet.isVisible()) << "OK is disabled";
        sheet.EnableOK(true);
        a->SendCommand(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
}

TEST_F(PropSheet, EscapeInsideAPageCancelsTheSheetAndKeepsThePage)
{
    std::vector<std::string> trace;
    KvPropertySheet sheet("Sheet");
    auto* a = new TracePage(1, "A", trace);
    sheet.AddPage(a);
    QTimer::singleShot(0, [&] {
        auto* edit = a->Item<QLineEdit>(10);
        ASSERT_NE(edit, nullptr);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(edit, &esc);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(a->isHidden());
    sheet.SetTitle("Datasets");
    EXPECT_EQ(sheet.GetTitle(), "Datasets");
}

TEST_F(PropSheet, InitialisePagesRunsEachUnshownPageOnceAndKeepsItsPlace)
{
    std::vector<std::string> trace;
    KvPropertySheet sheet("Sheet");
    auto* a = new TracePage(1, "A", trace);
    auto* b = new TracePage(2, "B", trace);
    sheet.AddPage(a);
    sheet.AddPage(b);
    sheet.show();
    const QRect place = b->geometry();
    sheet.InitialisePages();
    EXPECT_EQ(trace, (std::vector<std::string>{"A init", "A active", "B init"}));
    EXPECT_TRUE(b->IsInitialised());
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->geometry(), place);
    // showing it later makes it current without a second initialisation
    ASSERT_TRUE(sheet.SetActivePage(1));
    sheet.InitialisePages();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "B init"), 1);
    EXPECT_EQ(trace.back(), "B active");

    // a sheet never shown initialises its pages as well
    std::vector<std::string> hidden;
    KvPropertySheet unshown("Unshown");
    unshown.AddPage(new TracePage(3, "C", hidden));
    unshown.InitialisePages();
    EXPECT_EQ(hidden, (std::vector<std::string>{"C init"}));
}

TEST_F(PropSheet, AnEmbeddedSheetHasNoButtonsAndPassesEnterAndEscapeToItsDialog)
{
    std::vector<std::string> trace;
    KvDialog host(PageResource(50, "Host"));
    auto* sheet = new KvPropertySheet("Sheet");
    auto* a = new TracePage(1, "A", trace);
    sheet->AddPage(a);
    sheet->SetEmbedded(true);
    EXPECT_TRUE(sheet->IsEmbedded());
    sheet->setParent(&host);
    sheet->show();
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->findChild<QWidget*>("IDOK")->isVisible(), false);
        auto* edit = a->Item<QLineEdit>(10);
        ASSERT_NE(edit, nullptr);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(edit, &esc);
    });
    EXPECT_EQ(host.DoModal(), IDCANCEL);
    EXPECT_FALSE(sheet->isHidden());

    // OK of the embedded sheet is the dialog's OK; the page is asked first
    QTimer::singleShot(0, [&] {
        a->m_allowLeave = false;
        sheet->PressOK();
        EXPECT_TRUE(host.isVisible());
        a->m_allowLeave = true;
        sheet->PressOK();
    });
    EXPECT_EQ(host.DoModal(), IDOK);

    // back to a window of its own with its buttons
    sheet->setParent(nullptr);
    sheet->SetEmbedded(false);
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(sheet->findChild<QWidget*>("IDOK")->isVisible());
        sheet->PressCancel();
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    delete sheet;
}

TEST_F(PropSheet, ARemovedPageLeavesTheSheetAndStaysTheCallersAndTheCurrentTabMoves)
{
    std::vector<std::string> trace;
    KvPropertySheet sheet("Sheet");
    auto* a = new TracePage(1, "A", trace);
    auto* b = new TracePage(2, "B", trace);
    auto* c = new TracePage(3, "C", trace);
    for (KvPropertyPage* page : {static_cast<KvPropertyPage*>(a), static_cast<KvPropertyPage*>(b),
                                 static_cast<KvPropertyPage*>(c)})
        sheet.AddPage(page);
    sheet.show();
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetPageIndex(c), 2);

    sheet.RemovePage(b);
    std::unique_ptr<TracePage> removed(b);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetPageIndex(b), -1);
    EXPECT_EQ(sheet.GetPageIndex(c), 1);
    EXPECT_EQ(b->GetParentSheet(), nullptr);
    EXPECT_EQ(b->parentWidget(), nullptr);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(sheet.GetPageTitle(1), "C");
    // the tab that took the removed page's place is the one shown
    ASSERT_NE(sheet.GetActivePage(), nullptr);
    EXPECT_TRUE(sheet.GetActivePage()->isVisible());
    EXPECT_EQ(trace.back(), sheet.GetActivePage() == c ? "C active" : "A active");

    // a page not held, an index out of range: nothing
    sheet.RemovePage(b);
    sheet.RemovePage(5);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    sheet.RemovePage(0);
    std::unique_ptr<TracePage> first(a);
    EXPECT_EQ(sheet.GetPage(0), c);
}

TEST_F(PropSheet, PagesAddedWhileThePagesAreInitialisedAreInitialisedInTheSameWalk)
{
    std::vector<std::string> trace;
    KvPropertySheet sheet("Sheet");
    struct AddingPage : TracePage
    {
        AddingPage(KvPropertySheet& owner, std::vector<std::string>& log)
            : TracePage(1, "A", log)
            , sheet(owner)
            , trace(log)
        {
        }
        bool OnInitDialog() override
        {
            TracePage::OnInitDialog();
            for (int i = 0; i < 8; ++i)
                sheet.AddPage(new TracePage(10 + i, "Added", trace));
            return true;
        }
        KvPropertySheet& sheet;
        std::vector<std::string>& trace;
    };
    sheet.AddPage(new AddingPage(sheet, trace));
    sheet.InitialisePages();
    EXPECT_EQ(sheet.GetPageCount(), 9);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Added init"), 8);
}
