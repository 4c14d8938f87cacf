// The window table of the exported functions and the request edits of the
// entry functions: title markers, the tops key cut from a clause, 100 slots
// found by exact name, the lowest of equal names.
#include "KvRepWindows.h"

#include "scrview.h"

#include "KvUtRegistry.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

TEST(ReportWindowRequest, TitleMarkersAreCutAfterTheFirstCharacterInTheirOrder)
{
    struct MarkerCase
    {
        const char* title;
        const char* cut;
        bool tilde, at, caret;
    };
    const MarkerCase cases[] = {
        {"Wells - List Report", "Wells - List Report", false, false, false},
        {"Wells~~", "Wells", true, false, false},
        {"~~Wells", "~~Wells", false, false, false},
        {"Wells@@", "Wells", false, true, false},
        {"Wells^^x", "Wells", false, false, true},
        {"Wells@@~~", "Wells", true, true, false},
        // "~~" first: what follows it is gone before "@@" is looked for
        {"Wells~~@@", "Wells", true, false, false},
        {"A^^@@~~", "A", true, true, true},
        {"@@", "@@", false, false, false},
        {"", "", false, false, false},
    };
    for (const MarkerCase& c : cases) {
        std::string title = c.title;
        const kvscrview::TitleMarkers m = kvscrview::CutTitleMarkers(title);
        EXPECT_EQ(title, c.cut) << c.title;
        EXPECT_EQ(std::vector<bool>({m.tilde, m.at, m.caret}), std::vector<bool>({c.tilde, c.at, c.caret})) << c.title;
    }
}

TEST(ReportWindowRequest, TopsKeyIsCutFromTheClauseOrLeftEmpty)
{
    struct TopsCase
    {
        const char* clause;
        const char* first;  // ScreenRptGetdataAndCreate
        const char* second; // ScreenRptGetdataAndCreate2
    };
    const TopsCase cases[] = {
        // eleven characters, "=" at 1, ";" at 7 and 10
        {"a= 'ABC;xy;", "'ABC-xy;", "'ABC"},
        {"WELL_ID= 1772040;427010001;", "1772040-427010001;", "1772040"},
        {"k= 12;", "12-", "12"},
        {"k= 12;34;56;", "12-34;56;", "12"},
        // no "=", no ";", or nothing between them: no key (not a wrong cut)
        {"WELL_ID 1772040;", "", ""},
        {"WELL_ID= 1772040", "", ""},
        {"a;b= 1;", "", ""},
        {"k=;", "", ""},
        {"", "", ""},
    };
    for (const TopsCase& c : cases) {
        EXPECT_EQ(kvscrview::CutTopsKey(c.clause, true), c.first) << c.clause;
        EXPECT_EQ(kvscrview::CutTopsKey(c.clause, false), c.second) << c.clause;
    }
}

TEST(ReportWindowTable, HundredSlotsFoundByExactNameAndFreedByTheirThread)
{
    // stand-ins for window threads: only their addresses are kept
    std::array<char, kvscrview::kSlots + 1> threads{};
    auto thread = [&](int i) { return reinterpret_cast<CKvRepThread*>(&threads[static_cast<std::size_t>(i)]); };
    for (int i = 0; i < kvscrview::kSlots; ++i)
        ASSERT_EQ(kvscrview::TakeSlot(thread(i)), i);
    EXPECT_EQ(kvscrview::TakeSlot(thread(kvscrview::kSlots)), -1);
    // taken but not registered: no name, not found
    EXPECT_EQ(kvscrview::FindWindow(""), -1);
    EXPECT_FALSE(ScreenRptExist("wells"));
    kvscrview::RegisterWindow(thread(7), nullptr, "wells");
    kvscrview::RegisterWindow(thread(3), nullptr, "wells");
    kvscrview::RegisterWindow(thread(4), nullptr, "Wells");
    kvscrview::RegisterWindow(thread(5), nullptr, std::string(300, 'n'));
    EXPECT_EQ(kvscrview::FindWindow("wells"), 3);
    EXPECT_EQ(kvscrview::FindWindow("Wells"), 4);
    EXPECT_EQ(kvscrview::FindWindow("WELLS"), -1);
    EXPECT_EQ(kvscrview::FindWindow(std::string(255, 'n')), 5);
    EXPECT_TRUE(ScreenRptExist("wells"));
    EXPECT_FALSE(ScreenRptExist(nullptr));
    // without a registered frame the window functions do nothing
    ScreenRptShowWindow("wells", 0);
    ScreenRptSetWindowTop("wells");
    ScreenRptSendMessage("wells", 1226, 0, 0);
    ScreenRptDestroy("wells");
    ScreenRptDestroy("");
    kvscrview::UnregisterWindow(thread(3));
    EXPECT_EQ(kvscrview::FindWindow("wells"), 7);
    EXPECT_EQ(kvscrview::ThreadOfSlot(3), nullptr);
    // a thread in no slot changes nothing
    kvscrview::UnregisterWindow(thread(kvscrview::kSlots));
    kvscrview::RegisterWindow(thread(kvscrview::kSlots), nullptr, "other");
    EXPECT_EQ(kvscrview::FindWindow("other"), -1);
    EXPECT_EQ(kvscrview::TakeSlot(thread(kvscrview::kSlots)), 3);
    for (int i = 0; i <= kvscrview::kSlots; ++i)
        kvscrview::UnregisterWindow(thread(i));
    EXPECT_EQ(kvscrview::FindWindow("wells"), -1);
    EXPECT_EQ(kvscrview::ThreadOfSlot(0), nullptr);

    // the summary table takes a thread once
    kvscrview::AddSummaryWindow(thread(1));
    kvscrview::AddSummaryWindow(thread(1));
    EXPECT_TRUE(kvscrview::IsSummaryWindow(thread(1)));
    EXPECT_FALSE(kvscrview::IsSummaryWindow(thread(2)));
    // the thread's end forgets it, so a later thread at that address is none
    kvscrview::UnregisterWindow(thread(1));
    EXPECT_FALSE(kvscrview::IsSummaryWindow(thread(1)));
}

TEST(ReportWindowRequest, TheCallersTitleLosesItsMarkersEvenWhenNoWindowOpens)
{
    char title[] = "Wells - List Report~~";
    // no application here: nothing opens, the title is still cut
    ScreenRptGetdataAndCreate("well", "TAMBRIN", "pw", "TEST", "GULF_MEXICO", "1=1", 0, "w", "zvwellrep0", title);
    EXPECT_STREQ(title, "Wells - List Report");
    EXPECT_FALSE(ScreenRptExist("w"));
    EXPECT_EQ(ScreenRepCreate(KvReportInfo()), -1);
}

TEST(ReportWindowRequest, FormEntryNeedsAProductAndWarnsOfALongClause)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("scrview_form_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    kvreg::SetFile((dir / "machine.ini").string());
    kvreg::SetFile(kvreg::Root::CurrentUser, (dir / "user.ini").string());
    const std::string homeKey = CKvUtRegistry::S_GetHomeKey();
    CKvUtRegistry::S_SetHomeKey("");
    {
        kvui::MessageCapture capture;
        EXPECT_EQ(SrnRepForm("well", "u", "p", "s", "d", "a", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, "w", "zvwellrep0", "Wells"),
                  -1);
        EXPECT_EQ(capture.Texts(), std::vector<std::string>{"no TAMBRIN product found."});
    }
    // the product's key under the second name is found; a long clause only warns
    CKvUtRegistry::S_SetHomeKey("");
    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR", dir.string()));
    ASSERT_TRUE(kvreg::SetValue(kvreg::Root::CurrentUser, "SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR", dir.string()));
    // and its work folder: no notice of one that is not set
    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", (dir / "work").string()));
    {
        kvui::MessageCapture capture;
        const std::string half(7500, 'x');
        EXPECT_EQ(SrnRepForm("well", "u", "p", "s", "d", nullptr, half.c_str(), nullptr, half.c_str(), nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, "w", "zvwellrep0", "Wells"),
                  1);
        EXPECT_EQ(capture.Texts(),
                  std::vector<std::string>{" Run-time error at file scrview2,line 251 , please report to Korvane"});
        EXPECT_EQ(CKvUtRegistry::S_GetHomePath(), "SOFTWARE\\KORVANE\\TAMBRIN");
    }
    CKvUtRegistry::S_SetHomeKey(homeKey);
    kvreg::SetFile("");
    kvreg::SetFile(kvreg::Root::CurrentUser, "");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
