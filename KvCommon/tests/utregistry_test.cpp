// CKvUtRegistry: values, the fallback text, the per-user work folder.
#include "kvinstall_env.h"

#include "KvMisc.h"
#include "gdrv.h"
#include "kvmessagebox.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

using namespace kvtest;

TEST(CKvUtRegistry, FoldersOfTheMapProgram)
{
    TempInstall inst;
    const std::string user = LoginName();
    // the home key is not the work key: no user folder
    EXPECT_EQ(CKvUtRegistry::GetRegistry(inst.KEY, "HOME_DIR", true), inst.home.string());
    // the work key with the per-user flag: value \ user, and that folder is made
    EXPECT_FALSE(fs::exists(inst.UserWork()));
    EXPECT_EQ(CKvUtRegistry::GetRegistry(inst.KEY, "WORK_DIR", true), inst.work.string() + "\\" + user);
    EXPECT_TRUE(fs::is_directory(inst.UserWork()));
    // without the flag, the value itself
    EXPECT_EQ(CKvUtRegistry::GetRegistry(inst.KEY, "WORK_DIR", false), inst.work.string());
    // a work folder that is not there yet (a first start) is made with the user's
    const fs::path fresh = inst.root / "new home" / "Tambrin";
    kvreg::SetValue(inst.KEY, "WORK_DIR", fresh.string());
    EXPECT_EQ(CKvUtRegistry::GetRegistry(inst.KEY, "WORK_DIR", true), fresh.string() + "\\" + user);
    EXPECT_TRUE(fs::is_directory(fresh / user));
}

TEST(CKvUtRegistry, FallbackTextNeverBecomesAFolder)
{
    TempInstall inst;
    const std::string user = LoginName();
    const fs::path cwd = fs::current_path();
    fs::current_path(inst.root); // a relative folder would appear here
    struct Case { const char* what; std::string key, name; bool perUser; std::string expected; } cases[] = {
        {"value name differs in case", inst.KEY, "work_dir", true, std::string("no value from registry")},
        {"missing key", "SOFTWARE\\NOBODY", "WORK_DIR", true, "no value from registry"},
        {"missing value", inst.KEY, "NOTHING", true, "no value from registry"},
    };
    // the lower-case name is not the work key either: no user folder appended
    for (const Case& c : cases)
        EXPECT_EQ(CKvUtRegistry::GetRegistry(c.key, c.name, c.perUser), c.expected) << c.what;
    // a missing value under the work key's own name: fallback \ user, nothing created
    kvreg::DeleteValue(inst.KEY, "WORK_DIR");
    EXPECT_EQ(CKvUtRegistry::GetRegistry(inst.KEY, "WORK_DIR", true), std::string("no value from registry\\") + user);
    // a program that set no paths at all: the root key, the empty value name
    CKvUtRegistry::S_SetWorkKey("");
    EXPECT_EQ(CKvUtRegistry::GetRegistry("", "", true), std::string("no value from registry\\") + user);
    // an empty folder value would name "/user": not created either
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    kvreg::SetValue(inst.KEY, "WORK_DIR", "");
    EXPECT_EQ(CKvUtRegistry::GetRegistry(inst.KEY, "WORK_DIR", true), "\\" + user);
    fs::current_path(cwd);
    EXPECT_FALSE(fs::exists(inst.root / "no value from registry"));
}

// The per-user work folder for the code that writes into it: "" for a work
// folder that is missing or empty, where the per-user read names a folder
// at the root or under the fallback text.
TEST(CKvUtRegistry, UserWorkFolderIsEmptyWhenNoneIsSet)
{
    TempInstall inst;
    const std::string user = LoginName();
    CKvUtRegistry::S_SetWorkPath(inst.KEY);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    EXPECT_EQ(CKvUtRegistry::S_GetUserWorkFolder(), inst.work.string() + "\\" + user);
    kvreg::SetValue(inst.KEY, "WORK_DIR", "");
    EXPECT_EQ(CKvUtRegistry::S_GetUserWorkFolder(), "");
    kvreg::DeleteValue(inst.KEY, "WORK_DIR");
    EXPECT_EQ(CKvUtRegistry::S_GetUserWorkFolder(), "");
    CKvUtRegistry::S_SetWorkPath("SOFTWARE\\NOBODY");
    EXPECT_EQ(CKvUtRegistry::S_GetUserWorkFolder(), "");
}

// A program that set no registry paths asks for its home folder with the
// empty value name, which is also the (empty) work key: the per-user rule is
// for the work folder only, so the home folder stays the fallback text and
// the geodesy library keeps its own home (the folder above the library).
TEST(CKvUtRegistry, HomeFolderWithoutProductKeysIsNotPerUser)
{
    TempInstall inst;
    SetProductKeys("", "", "");
    const std::string user = LoginName();
    EXPECT_EQ(CKvUtRegistry::GetRegistry("", "", true), std::string("no value from registry\\") + user);

    const auto toGrid = [](int zone) {
        double lat = 29.0, lon = -91.0, x = 0.0, y = 0.0;
        LLDRV_NEW(&lat, &lon, &x, &y, zone, 3, 1, 1, 1, 0.0f, 0.0f, 0.0f);
        return std::make_pair(x, y);
    };
    kvui::MessageCapture capture;
    CKvUtRegistry::S_SetPathOnLLdrv();
    const std::pair<double, double> afterStartUp = toGrid(3);
    EXPECT_TRUE(capture.Texts().empty());
    EXPECT_NE(afterStartUp.first, 0.0);
    // the library's own rule, the zone cache emptied of code 3 first
    SetPath("");
    toGrid(1);
    toGrid(2);
    EXPECT_EQ(afterStartUp, toGrid(3));
}

TEST(CKvUtRegistry, ValuesThatDoNotFitTheBuffersEndTheSearch)
{
    TempInstall inst;
    kvreg::SetValue("SOFTWARE\\T", "FIRST", std::string(259, 'a')); // 260 bytes with its terminator: fits
    kvreg::SetValue("SOFTWARE\\T", "WANTED", "x");
    EXPECT_EQ(CKvUtRegistry::GetRegistry("SOFTWARE\\T", "WANTED", false), "x");
    kvreg::SetValue("SOFTWARE\\T", "FIRST", std::string(260, 'a')); // 261 bytes
    EXPECT_EQ(CKvUtRegistry::GetRegistry("SOFTWARE\\T", "WANTED", false), "no value from registry");
    // a value after the wanted one does not matter
    kvreg::SetValue("SOFTWARE\\U", "WANTED", "y");
    kvreg::SetValue("SOFTWARE\\U", "LATER", std::string(1000, 'b'));
    EXPECT_EQ(CKvUtRegistry::GetRegistry("SOFTWARE\\U", "WANTED", false), "y");
    // a name longer than 259 characters before the wanted one
    kvreg::SetValue("SOFTWARE\\V", std::string(260, 'n'), "1");
    kvreg::SetValue("SOFTWARE\\V", "WANTED", "z");
    EXPECT_EQ(CKvUtRegistry::GetRegistry("SOFTWARE\\V", "WANTED", false), "no value from registry");
    // data is text up to its first zero byte
    kvreg::SetValue("SOFTWARE\\W", "WANTED", std::string("ab\0cd", 5));
    EXPECT_EQ(CKvUtRegistry::GetRegistry("SOFTWARE\\W", "WANTED", false), "ab");
}

// The form that tells the caller why nothing came back: a registry file
// that cannot be read (a folder stands in its place) apart from an absent
// key or value, which read as before.
TEST(CKvUtRegistry, ARegistryThatCannotBeReadIsToldApartFromAnAbsentValue)
{
    TempInstall inst;
    const std::string user = LoginName();
    const struct
    {
        const char* what;
        std::string key, name;
        std::string expected;
    } reads[] = {
        {"a value", inst.KEY, "HOME_DIR", inst.home.string()},
        {"missing value", inst.KEY, "NOTHING", "no value from registry"},
        {"missing key", "SOFTWARE\\NOBODY", "HOME_DIR", "no value from registry"},
        {"the work key per user", inst.KEY, "WORK_DIR", inst.work.string() + "\\" + user},
    };
    for (const auto& r : reads) {
        std::string refused = "left from before";
        EXPECT_EQ(CKvUtRegistry::GetRegistry(r.key, r.name, true, refused), r.expected) << r.what;
        EXPECT_EQ(refused, "") << r.what;
        EXPECT_EQ(CKvUtRegistry::GetRegistry(r.key, r.name, true), r.expected) << r.what;
    }

    const fs::path unreadable = inst.root / "unreadable.ini";
    fs::create_directories(unreadable);
    kvreg::SetFile(unreadable.string());
    kvui::MessageCapture capture;
    for (const auto& r : reads) {
        std::string refused;
        // the fallback text alone, the user name not appended: no folder is named
        EXPECT_EQ(CKvUtRegistry::GetRegistry(r.key, r.name, true, refused), "no value from registry") << r.what;
        EXPECT_NE(refused.find(unreadable.string()), std::string::npos) << r.what << ": " << refused;
        EXPECT_NE(refused.find(std::strerror(EISDIR)), std::string::npos) << r.what << ": " << refused;
        EXPECT_EQ(CKvUtRegistry::GetRegistry(r.key, r.name, true), "no value from registry") << r.what;
    }
    // said by the registry, once while it stays unreadable
    EXPECT_EQ(capture.Count(), 1u);
}

// A file with a line that does not read: a value read from another line
// comes back as ever, while one missing may stand on that line, which the
// form with `refused` names (the other form reads it as absent).
TEST(CKvUtRegistry, AValueThatMayStandOnALineThatDoesNotReadIsRefused)
{
    TempInstall inst;
    const std::string file = kvreg::File();
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(file, std::ios::binary | std::ios::app) << "[SOFTWARE\\ORACLE]\nORACLE_HOME\n";
    kvui::MessageCapture capture;
    std::string refused = "left from before";
    EXPECT_EQ(CKvUtRegistry::GetRegistry(inst.KEY, "HOME_DIR", false, refused), inst.home.string());
    EXPECT_EQ(refused, "");
    const long line = 1 + std::count(text.begin(), text.end(), '\n') + 1;
    for (const char* key : {"SOFTWARE\\ORACLE", "SOFTWARE\\NOBODY"}) {
        EXPECT_EQ(CKvUtRegistry::GetRegistry(key, "ORACLE_HOME", false, refused), "no value from registry") << key;
        EXPECT_EQ(refused, std::string("file has lines that do not read, and ORACLE_HOME of ") + key +
                               " may stand on one: " + file + ", line " + std::to_string(line) +
                               ": it is no value (\"<name>=<data>\"), key (\"[<key>]\") or comment")
            << key;
        EXPECT_EQ(CKvUtRegistry::GetRegistry(key, "ORACLE_HOME", false), "no value from registry") << key;
    }
    // said by the registry, once while the file stays as it is
    EXPECT_EQ(capture.Count(), 1u);
}

TEST(CKvUtRegistry, SetRegistryCreatesReplacesAndReportsFailure)
{
    TempInstall inst;
    EXPECT_TRUE(CKvUtRegistry::SetRegistry("SOFTWARE\\KORVANE\\NEW", "WORK_DIR", "/a"));
    EXPECT_EQ(CKvUtRegistry::GetRegistry("SOFTWARE\\KORVANE\\NEW", "WORK_DIR", false), "/a");
    EXPECT_TRUE(CKvUtRegistry::SetRegistry("SOFTWARE\\KORVANE\\NEW", "WORK_DIR", "/b"));
    EXPECT_EQ(CKvUtRegistry::GetRegistry("SOFTWARE\\KORVANE\\NEW", "WORK_DIR", false), "/b");

    // a registry that cannot be written: a file stands where its folder should be
    kvtest::WriteAll(inst.root / "blocked", "x");
    kvreg::SetFile((inst.root / "blocked" / "registry.ini").string());
    kvui::MessageCapture capture;
    EXPECT_FALSE(CKvUtRegistry::SetRegistry("SOFTWARE\\X", "V", "1"));
    // with the registry file and the system's cause
    ASSERT_EQ(capture.Count(), 1u);
    const std::string text = capture.Texts()[0];
    EXPECT_EQ(text.rfind("CKvUtRegistry::SetRegistry-RegCreateKeyEx - SOFTWARE\\X\\V FAILED: ", 0), 0u) << text;
    EXPECT_NE(text.find((inst.root / "blocked" / "registry.ini").string()), std::string::npos) << text;
    EXPECT_NE(text.find(std::strerror(ENOTDIR)), std::string::npos) << text;
}

// A registry file that cannot be written (a read-only home) at a first
// start is said once, not for every value the start records.
TEST(CKvUtRegistry, AFirstStartThatCannotRecordSaysSoOnce)
{
    TempInstall inst;
    kvtest::WriteAll(inst.root / "blocked", "x");
    kvreg::SetFile((inst.root / "blocked" / "registry.ini").string());
    kvui::MessageCapture capture;
    CKvUtRegistry::S_RecordFirstStart();
    EXPECT_EQ(capture.Count(), 1u) << (capture.Count() ? capture.Texts()[0] : "");
}

TEST(CKvUtRegistry, StaticsStartEmptyAndKeepWhatIsSet)
{
    EXPECT_EQ(CKvUtRegistry::S_GetInstallKey(), "");
    CKvUtRegistry::S_SetInstallKey("INSTALL_OPTION");
    EXPECT_EQ(CKvUtRegistry::S_GetInstallKey(), "INSTALL_OPTION");
    CKvUtRegistry::S_SetInstallKey("");
}

TEST(CKvMisc, LoginUserNameIsTheAccountName)
{
    std::string name;
    EXPECT_TRUE(CKvMisc::S_GetMUserName(name));
    EXPECT_EQ(name, LoginName());
}
