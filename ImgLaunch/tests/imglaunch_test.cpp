// OpenImage: the file, else its folder, only for images inside the home
// folder; OpenLogImage: the address with the query percent-encoded.
#include "ImgLaunch.h"

#include "KvTempDoc.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ImgLaunchOpen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKvTempDoc::S_SetShellOpen([this](const std::string& target) {
            opened.push_back(target);
            return true;
        });
    }
    void TearDown() override { CKvTempDoc::S_SetShellOpen(nullptr); }

    std::vector<std::string> opened;
};

TEST_F(ImgLaunchOpen, FileOrFolderUnderHome)
{
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    const fs::path logs = inst.home / "Images" / "Logs";
    kvtest::WriteAll(logs / "123.tif", "II*");
    kvtest::WriteAll(logs / "456_2.TIF", "II*");
    kvtest::WriteAll(logs / "a.tif", "II*");
    kvtest::WriteAll(inst.root / "outside.tif", "II*");
    kvtest::WriteAll(inst.home / "run.desktop", "[Desktop Entry]");
    const std::string home = inst.home.string();

    struct Case
    {
        std::string path;
        std::string opened; // "" : nothing
        bool message;
    };
    const Case cases[] = {
        {home + "\\Images\\Logs\\123.tif", (logs / "123.tif").string(), false},
        {home + "\\images\\logs\\123.TIF", (logs / "123.tif").string(), false}, // letter case as on Windows
        {home + "\\Images\\Logs\\456.tif", logs.string(), false},                // 456_2.TIF beside it
        {home + "\\Images\\Logs\\a.b.tif", logs.string(), false},                // stem "a"
        {home + "\\Images\\Logs\\789.tif", logs.string(), true},
        {home + "\\Images\\New\\1.tif", (inst.home / "Images" / "New").string(), true},
        {inst.root.string() + "\\outside.tif", "", true},
        {home + "\\Images\\..\\..\\outside.tif", "", true},
        {home + "\\run.desktop", "", true},
        {"/etc/passwd", "", true},
    };
    for (const Case& c : cases) {
        opened.clear();
        boxes.Clear();
        EXPECT_EQ(OpenImage(c.path.c_str()), 1);
        EXPECT_EQ(opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened})
            << c.path;
        EXPECT_EQ(boxes.Count(), c.message ? 1u : 0u) << c.path;
    }
    EXPECT_TRUE(fs::is_directory(inst.home / "Images" / "New"));
    EXPECT_FALSE(fs::exists(inst.root / "Images"));

    boxes.Clear();
    OpenImage((home + "\\Images\\Logs\\789.tif").c_str());
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].caption, "File not found");
    EXPECT_EQ(boxes.Texts()[0], "File  " + home + "\\Images\\Logs\\789.tif   not found.\n Please open the file manually.");
}

TEST_F(ImgLaunchOpen, LogImageQueryEncoded)
{
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    struct Case
    {
        std::string query;
    };
    const Case cases[] = {{"177054001500"}, {"a&mode=OR&q=x"}, {"name with blanks #1"}, {"100%"}, {""}};
    kvreg::SetValue(kvtest::TempInstall::KEY, "LOG_IMAGE_SERVER", "logs.example.com:8080");
    for (const Case& c : cases) {
        opened.clear();
        OpenLogImage(c.query);
        ASSERT_EQ(opened.size(), 1u);
        const QUrl url(QString::fromStdString(opened[0]), QUrl::StrictMode);
        ASSERT_TRUE(url.isValid()) << opened[0];
        EXPECT_EQ(url.host(), "logs.example.com");
        EXPECT_EQ(url.port(), 8080);
        EXPECT_EQ(url.path(), "/sdb2.asp");
        const QUrlQuery q(url);
        EXPECT_EQ(q.queryItemValue("q", QUrl::FullyDecoded).toStdString(), c.query) << opened[0];
        EXPECT_EQ(q.allQueryItemValues("mode"), QStringList{"AND"}) << opened[0];
    }
    kvreg::SetValue(kvtest::TempInstall::KEY, "LOG_IMAGE_SERVER", "evil.com/x?");
    opened.clear();
    OpenLogImage("1");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(boxes.Count(), 1u);
    kvreg::DeleteValue(kvtest::TempInstall::KEY, "LOG_IMAGE_SERVER");
    OpenLogImage("1");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "http://localhost/sdb2.asp?q=1&mode=AND");
}

} // namespace
