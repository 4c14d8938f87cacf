// The map program's test installation: a copy of the shipped home folder
// with a small demo database (service DEMO, built once per test suite),
// a registry file of its own, a fresh work folder and trash per test, and
// the session's saved login TAMBRIN/tambrin@DEMO.  StartApp runs the
// program's start-up; the frame and the document are then the program's.
#pragma once

#include "TambrinPCApp.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CTambrinPCDoc;
class QMenu;
class CTambrinPC3SplitterFrame;
class CKvDispMap;

namespace tambrintest {

namespace fs = std::filesystem;

class TambrinApp : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    // The installation with a demo database of these sizes (0 blocks: every
    // block, as the shipped demo database).
    static void SetUpInstallation(int wells, int blocks);
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The program's start-up with these arguments.
    CTambrinPCApp::Start StartApp(std::vector<std::string> arguments = {});
    CTambrinPCDoc* Doc() const;
    CTambrinPC3SplitterFrame* Frame() const;
    // Saves the user's login (an empty password: a login without one).
    void SaveLogin(const std::string& user, const std::string& password, const std::string& service);
    void RemoveLogin();

    // Runs `act` on the next modal window while `run` shows it.
    template <class Dialog>
    static void OnModal(std::function<void(Dialog&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no modal dialog of the expected kind";
            act(*dialog);
        });
    }

    // Display items drawn on a layer, all posts, user sets and cultures.
    static int DrawnItems(CKvDispMap* map, int layer);
    // The map of the demo data's first lease block built as a user builds
    // it (the Gulf of Mexico region, the block on the area/block bar, Run,
    // OK in the map builder); the layers with items and their counts.
    std::map<int, int> BuildFirstBlockMap();
    std::map<int, int> DrawnCounts() const;
    // A command whose file dialog is answered with `path` and the first
    // filter (File > Open, Save As...).
    void CommandWithFile(int command, const fs::path& path);
    // The first entry of File's recent maps, made `path`, chosen.
    void OpenRecent(const fs::path& path);
    // The main window's File menu, and the recent maps it lists ("&1 path").
    QMenu* FileMenu() const;
    std::vector<std::string> RecentMapsListed() const;
    // Lines of the log file written so far.
    std::vector<std::string> LogLines() const;
    // Every file of a folder (not of its sub-folders) with its size and a
    // checksum of its bytes.
    static std::map<std::string, std::string> FileContents(const fs::path& folder);
    // The demo database (the size of the suite's) as the service `service`
    // of the home's Oracle home, in the database `database` of the server
    // at `host` and `port`; the administrator connects with libpq's
    // settings.
    bool BuildServerDemo(const std::string& service, const std::string& host, const std::string& port,
                         const std::string& database, std::string& error) const;

    static fs::path Root() { return s_root; }
    fs::path Home() const { return s_root / "home"; }
    fs::path Work() const { return m_work; }
    fs::path UserWork() const;
    fs::path Trash() const { return s_root / "share" / "Trash" / "files"; }

    std::unique_ptr<CTambrinPCApp> m_app;
    std::unique_ptr<kvui::MessageCapture> m_boxes;

private:
    static fs::path s_root;
    static bool s_built;
    static std::string s_error;
    fs::path m_work;
};

} // namespace tambrintest
