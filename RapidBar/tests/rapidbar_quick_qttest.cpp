// The quick-choice tabs and quickSel.cfg: round trip of the choice, the
// bytes of the file, and first characters that are no choice.
#include "RapidBar.h"

#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "kvregistry.h"

#include <QImage>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <sys/mman.h>

namespace {

namespace fs = std::filesystem;

const bool kQuickShmName = [] {
    if (!std::getenv("TAMBRIN_RAPIDBAR_SHM")) {
        ::setenv("TAMBRIN_RAPIDBAR_SHM", ("quick" + std::to_string(::getpid())).c_str(), 1);
        std::atexit([] {
            ::shm_unlink(("/tambrin-rapidbar-" + std::to_string(::getuid()) + "-" +
                          std::getenv("TAMBRIN_RAPIDBAR_SHM")).c_str());
        });
    }
    return true;
}();

TEST(RapidBarQuick, ChoiceAndSettingsFile)
{
    kvui::TestApplication();
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    const fs::path work = inst.root / "report";
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "WORK_DIR", work.string());
    fs::create_directories(work / "Settings");
    const fs::path cfg = work / "Settings" / "quickSel.cfg";

    QTabBar tab;
    ASSERT_EQ(PopulateQuickChoice(&tab), 1);
    ASSERT_EQ(tab.count(), 4);
    EXPECT_EQ(tab.tabText(0), "Map");
    EXPECT_EQ(tab.tabText(3), "Others");

    ASSERT_EQ(SetDBOwner("TAMBRIN"), 1);
    SetBlock("200A-L");
    SetQuickChoice(2);
    SaveQuickSettings();
    EXPECT_EQ(kvtest::ReadAll(cfg), std::string("2\r\n") + GethWndArea() + "\r\n200A\r\n" + GetMMScode() + "\r\n");
    SetQuickChoice(0);
    GetQuickSettings();
    EXPECT_EQ(GetQuickChoice(), 2);

    struct Case
    {
        const char* bytes; // nullptr: no file
        int choice;
    };
    const Case cases[] = {{"3\r\nx\r\n", 3}, {"", 0}, {"W\r\n", 0}, {"-\r\nA\r\nB\r\nC\r\n", 0}, {"1", 1},
                          {nullptr, 0}};
    for (const Case& c : cases) {
        SetQuickChoice(3 - (c.choice == 3));
        fs::remove(cfg);
        if (c.bytes)
            kvtest::WriteAll(cfg, c.bytes);
        GetQuickSettings();
        EXPECT_EQ(GetQuickChoice(), c.choice) << (c.bytes ? c.bytes : "no file");
    }
    EXPECT_EQ(boxes.Count(), 0u);

    // a folder that cannot hold the file: a message, nothing written
    fs::remove_all(work / "Settings");
    SaveQuickSettings();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("failed to create/open"), std::string::npos);
    EXPECT_FALSE(fs::exists(cfg));
}

TEST(RapidBarQuick, IconFiles)
{
    kvui::TestApplication();
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    const fs::path png = inst.root / "go.png";
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(QString::fromStdString(png.string())));
    kvtest::WriteAll(inst.root / "bad.ico", "not an image");
    QPushButton button;
    int app = 0;
    EXPECT_EQ(SetIconFile(&app, png.c_str(), &button, 1), 1);
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(SetIconFile(&app, "", &button, 1), 0);
    EXPECT_EQ(SetIconFile(nullptr, png.c_str(), &button, 1), 0);
    EXPECT_EQ(SetIconFile(&app, (inst.root / "bad.ico").c_str(), &button, 1), 0);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Must specify icon filename", "Unable to obtain App Instance Handle",
                                                       "Unable to Load Image file"}));
}

} // namespace
