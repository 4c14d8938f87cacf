// The library's answers that depend on the logon, on the demo database: the
// lease table's date against a query of our own, and with a refused
// logon; and that the session log, the build log and every other file of
// the work folder keep no password.
#include "gishost_env.h"

#include "KvMisc.h"
#include "demo_database.h"
#include "ora_admin.h"

namespace {

using namespace gishost;

class GisSession : public GisHost
{
protected:
    // Every file the library wrote under the user's work folder, by path.
    std::vector<std::pair<fs::path, std::string>> WorkFiles()
    {
        std::vector<std::pair<fs::path, std::string>> files;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(Install().work, error))
            if (entry.is_regular_file())
                files.emplace_back(entry.path(), ReadAll(entry.path()));
        return files;
    }
};

// The lease table's creation date read as year-month-day and put in the
// month/day/year order the library answers with.
std::string LeaseTableDate(GisInstall& install)
{
    const std::string iso = install.Value("select to_char(created, 'YYYY-MM-DD') from all_objects where owner = "
                                          "'TAMBRIN' and object_name = 'GULF_MEXICO_LEH' and object_type = 'TABLE'");
    if (iso.size() != 10)
        return std::string();
    return iso.substr(5, 2) + "/" + iso.substr(8, 2) + "/" + iso.substr(0, 4);
}

TEST_F(GisSession, TheLeaseDateIsTheLeaseTablesCreationDay)
{
    const std::string date = LeaseTableDate(Install());
    ASSERT_EQ(date.size(), 10u);
    const struct
    {
        bool connectFirst;
        std::string size, text;
    } cases[] = {
        {true, "-", date},
        // The export logs on with the saved login when the host did not.
        {false, "-", date},
        {true, "11", date},
        {true, "3", date.substr(0, 2)},
        {true, "1", ""},
    };
    for (const auto& c : cases) {
        std::vector<std::vector<std::string>> commands;
        if (c.connectFirst)
            commands.push_back({"bool", "KVLib_ConnectDB", "1"});
        commands.push_back({"pair", "leh", c.size});
        HostRun run = Install().Host(commands);
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(run.Value("LENGTH"), "10") << c.size;
        EXPECT_EQ(run.Value("TEXT"), c.text) << c.size;
        EXPECT_EQ(run.Value("CANARY"), "kept") << c.size;
        EXPECT_TRUE(run.boxes.empty()) << run.output;
    }

    // A saved login the database refuses: no date, and the host goes on.
    CKvMisc::SetConnectString("TAMBRIN", "not-the-password", "DEMO");
    CKvMisc::SaveConnectStringToFile(false);
    HostRun refused = Install().Host({{"pair", "leh", "-"}}, HostOptions{{}, {"2", "2"}, false});
    CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
    CKvMisc::SaveConnectStringToFile(false);
    ASSERT_TRUE(refused.Done()) << refused.output;
    EXPECT_EQ(refused.Value("LENGTH"), "0") << refused.output;
    EXPECT_EQ(refused.Value("TEXT"), "") << refused.output;
    EXPECT_EQ(refused.Value("CANARY"), "kept");
    // Each call says so (the password kept out of the box) and the logon
    // dialog shown then is closed.
    ASSERT_EQ(refused.boxes.size(), 2u) << refused.output;
    for (const Box& box : refused.boxes) {
        EXPECT_EQ(box.text.rfind("Unable to connect - TAMBRIN/Password@DEMO", 0), 0u) << box.text;
        EXPECT_EQ(box.text.find("not-the-password"), std::string::npos) << box.text;
    }
}

TEST_F(GisSession, TheLogsOfALogonAndABuildNeverHoldThePassword)
{
    // A password that no path, name or table of the installation holds.
    const std::string secret = "Qz7pw_Kv93";
    std::string message;
    ASSERT_TRUE(kvora::SetUserPassword("DEMO", "TAMBRIN", secret, message)) << message;
    CKvMisc::SetConnectString("TAMBRIN", secret, "DEMO");
    CKvMisc::SaveConnectStringToFile(false);

    HostRun run = Install().Host({{"bool", "KVLib_ConnectDB", "1"},
                                  {"pair", "login", "-"},
                                  {"bool", "KVLib_LayerOn", "3", "1"},
                                  {"inspect", "17709#20", "0"}},
                                 HostOptions{{}, {"1"}, false});

    const std::vector<std::pair<fs::path, std::string>> files = WorkFiles();
    const std::vector<std::string> entries = Install().LogEntries();
    const std::vector<std::string> buildLog = Install().BuildLog({"17709#20"});
    EXPECT_TRUE(kvora::SetUserPassword("DEMO", "TAMBRIN", demodb::kDefaultTambrinPassword, message)) << message;
    CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
    CKvMisc::SaveConnectStringToFile(false);

    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("KVLib_ConnectDB"), "1") << run.output;
    EXPECT_EQ(run.Value("INSPECT"), "1") << run.output;
    EXPECT_GT(entries.size(), buildLog.size());
    ASSERT_FALSE(buildLog.empty());
    EXPECT_EQ(buildLog.back(), "Right click on the left window to configure the layers.");

    // The run logged on with that password.
    EXPECT_EQ(run.Value("TEXT"), "TAMBRIN\\" + secret + "\\DEMO");

    // No file the run left in the work folder holds the password (the saved
    // login file is kept scrambled).
    bool sessionLog = false;
    for (const auto& [path, text] : files) {
        sessionLog = sessionLog || (path.filename().string().rfind("KV", 0) == 0 && path.extension() == ".log");
        EXPECT_EQ(text.find(secret), std::string::npos) << path;
    }
    EXPECT_TRUE(sessionLog);
}

} // namespace
