// What the desktop opens, asked of xdg-mime in a desktop of the test's own.
#include "kvdesktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class DesktopTypes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
            GTEST_SKIP() << "xdg-mime (Debian xdg-utils) is not installed";
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS",
                                 "XDG_CURRENT_DESKTOP"}) {
            const char* value = std::getenv(name);
            m_saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
        for (const char* sub : {"config", "data/applications", "shared"})
            QDir().mkpath(m_dir.filePath(sub));
        // the system's file types, without its programs
        QFile::link("/usr/share/mime", m_dir.filePath("shared/mime"));
        setenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit(), 1);
        setenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit(), 1);
        setenv("XDG_DATA_DIRS", m_dir.filePath("shared").toLocal8Bit(), 1);
        setenv("XDG_CONFIG_DIRS", m_dir.filePath("shared").toLocal8Bit(), 1);
        unsetenv("XDG_CURRENT_DESKTOP");
    }
    void TearDown() override
    {
        for (const auto& [name, value] : m_saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    // A program of the desktop for the types.
    void Install(const QString& types)
    {
        QFile file(m_dir.filePath("data/applications/tambrin-viewer.desktop"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\nMimeType=" + types.toUtf8() +
                   "\n");
    }
    QUrl File(const char* name) const { return QUrl::fromLocalFile(m_dir.filePath(name)); }

    QTemporaryDir m_dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(DesktopTypes, AFileIsHandledOnlyWhenAProgramTakesItsType)
{
    const char* workbook = "Reports.xlsx";
    EXPECT_FALSE(kvui::DesktopHandles(File(workbook)));
    EXPECT_FALSE(kvui::OpenOnDesktop(File(workbook)));
    Install("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet;");
    EXPECT_TRUE(kvui::DesktopHandles(File(workbook)));
    EXPECT_FALSE(kvui::DesktopHandles(File("guide.html")));
}

TEST_F(DesktopTypes, AnAddressIsHandledByItsSchemesProgram)
{
    const QUrl mail("mailto:someone@example.com");
    EXPECT_FALSE(kvui::DesktopHandles(mail));
    Install("x-scheme-handler/mailto;");
    EXPECT_TRUE(kvui::DesktopHandles(mail));
}

} // namespace
