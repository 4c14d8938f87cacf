// The desktop's default programs, as xdg-mime reads them from the MIME
// settings of a desktop made in a temporary folder.
#include "kvdesktop.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A desktop of its own: XDG folders in a temporary folder, with one
// program whose entry takes HTML pages and https addresses, the defaults
// given by mimeapps.list; the environment is put back afterwards.
class DesktopFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("kvdesktop-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* d : {"config", "data/applications", "system", "bin"})
            fs::create_directories(root / d);
        // the system's MIME types, and no system programs
        fs::create_directory_symlink("/usr/share/mime", root / "system" / "mime");
        program = root / "bin" / "pages";
        std::ofstream(program) << "#!/bin/sh\nexit 0\n";
        fs::permissions(program, fs::perms::owner_all);
        std::ofstream(root / "data/applications/pages.desktop")
            << "[Desktop Entry]\nType=Application\nName=Pages\nExec=" << program.string()
            << " %u\nMimeType=text/html;x-scheme-handler/https;\n";
        std::ofstream(root / "config/mimeapps.list")
            << "[Default Applications]\ntext/html=pages.desktop\nx-scheme-handler/https=pages.desktop\n";
        Set("XDG_CONFIG_HOME", (root / "config").string());
        Set("XDG_CONFIG_DIRS", (root / "system").string());
        Set("XDG_DATA_HOME", (root / "data").string());
        Set("XDG_DATA_DIRS", (root / "system").string());
        Set("XDG_CURRENT_DESKTOP", "");
        Set("BROWSER", "");
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved)
            if (value)
                qputenv(name.c_str(), *value);
            else
                qunsetenv(name.c_str());
        fs::remove_all(root);
    }
    void Set(const std::string& name, const std::string& value)
    {
        if (!saved.count(name))
            saved[name] = qEnvironmentVariableIsSet(name.c_str()) ? std::optional<QByteArray>(qgetenv(name.c_str()))
                                                                  : std::nullopt;
        qputenv(name.c_str(), QByteArray::fromStdString(value));
    }

    fs::path root;
    fs::path program;
    std::map<std::string, std::optional<QByteArray>> saved;
};

} // namespace

TEST_F(DesktopFolders, TypesOfFilesAndAddresses)
{
    struct Case { const char* target; const char* type; } cases[] = {
        {"/opt/Tambrin/Help/guide.html", "text/html"},
        {"file:///opt/Tambrin/Help/guide.html", "text/html"},
        {"/opt/Tambrin/App/notes.txt", "text/plain"},
        {"mailto:support@example.org", "x-scheme-handler/mailto"},
        {"https://www.example.org/download", "x-scheme-handler/https"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvui::DesktopType(c.target), c.type) << c.target;
}

TEST_F(DesktopFolders, ProgramsTheDesktopNamesAndTheBrowserItFallsBackTo)
{
    const std::string page = (root / "guide.html").string();
    std::ofstream(page) << "<html></html>\n";
    EXPECT_EQ(kvui::DesktopProgram(page), "pages.desktop");
    EXPECT_EQ(kvui::DesktopProgram("https://www.example.org/download"), "pages.desktop");
    EXPECT_EQ(kvui::DesktopProgram("mailto:support@example.org"), "");
    EXPECT_EQ(kvui::DesktopProgram((root / "notes.txt").string()), "");
    // what nothing opens is not handed to xdg-open, which would take it
    EXPECT_FALSE(kvui::OpenOnDesktop(QUrl::fromLocalFile(QString::fromStdString((root / "Reports.xlsx").string()))));

    // an entry whose program is not there opens nothing
    fs::remove(program);
    EXPECT_EQ(kvui::DesktopProgram(page), "");
    // the entry's own types name it without mimeapps.list
    std::ofstream(program) << "#!/bin/sh\nexit 0\n";
    fs::permissions(program, fs::perms::owner_all);
    fs::remove(root / "config/mimeapps.list");
    EXPECT_EQ(kvui::DesktopProgram(page), "pages.desktop");
    // with no entry, pages and addresses fall back to $BROWSER, files of
    // other kinds do not
    fs::remove(root / "data/applications/pages.desktop");
    EXPECT_EQ(kvui::DesktopProgram(page), "");
    Set("BROWSER", program.string());
    EXPECT_EQ(kvui::DesktopProgram("mailto:support@example.org"), program.string());
    EXPECT_EQ(kvui::DesktopProgram(page), program.string());
    EXPECT_EQ(kvui::DesktopProgram((root / "notes.txt").string()), "");
}
