#include "kvfs.h"
#include "kvfs_fault.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The message boxes shown, from the first Boxes made on.
std::vector<std::string> g_boxes;

struct Boxes
{
    Boxes() { g_boxes.clear(); }
    size_t Count() const { return g_boxes.size(); }
    const std::vector<std::string>& Texts() const { return g_boxes; }
    void Clear() { g_boxes.clear(); }
};

} // namespace

extern "C" int KvMessageBoxHook(const char* text, const char*, unsigned)
{
    g_boxes.emplace_back(text ? text : "");
    return 1;
}

namespace {

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The variables that choose the default files, given back as they were.
class DefaultFileVariables
{
public:
    DefaultFileVariables()
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            const char* value = std::getenv(kNames[i]);
            m_set[i] = value != nullptr;
            m_values[i] = value ? value : "";
        }
    }
    ~DefaultFileVariables()
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (m_set[i])
                ::setenv(kNames[i], m_values[i].c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }
    DefaultFileVariables(const DefaultFileVariables&) = delete;
    DefaultFileVariables& operator=(const DefaultFileVariables&) = delete;

private:
    static constexpr const char* kNames[] = {"TAMBRIN_REGISTRY", "TAMBRIN_USER_REGISTRY", "XDG_CONFIG_HOME", "HOME"};
    bool m_set[std::size(kNames)] = {};
    std::string m_values[std::size(kNames)];
};

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("kvreg_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_file = m_dir / "cfg" / "registry.ini";
        kvreg::SetFile(m_file.string());
    }
    void TearDown() override
    {
        kvreg::SetFile("");
        fs::remove_all(m_dir);
    }
    std::string Get(const char* key, const char* name)
    {
        std::string v;
        return kvreg::GetValue(key, name, v) ? v : "<missing>";
    }
    fs::path m_dir;
    fs::path m_file;
};

} // namespace

TEST_F(RegistryTest, WritesInIniLayoutAndReadsBack)
{
    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR", "/opt/tambrin"));
    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", "C:\\Work"));
    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", "/srv/ora"));

    EXPECT_EQ(ReadAll(m_file), "; Tambrin registry: keys below HKEY_LOCAL_MACHINE\n"
                               "[SOFTWARE\\KORVANE\\TAMBRIN]\n"
                               "HOME_DIR=/opt/tambrin\n"
                               "WORK_DIR=C:\\Work\n"
                               "[SOFTWARE\\ORACLE]\n"
                               "ORACLE_HOME=/srv/ora\n");
    EXPECT_EQ(Get("SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR"), "C:\\Work");
    EXPECT_EQ(Get("SOFTWARE\\ORACLE", "ORACLE_HOME"), "/srv/ora");
    // a new file is private to its owner
    struct stat st;
    ASSERT_EQ(::stat(m_file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RegistryTest, KeysAndNamesMatchWithoutCaseAndKeepTheirSpelling)
{
    ASSERT_TRUE(kvreg::SetValue("Software\\Korvane\\Tambrin", "Home_Dir", "a"));
    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR", "b"));
    ASSERT_TRUE(kvreg::SetValue("\\SOFTWARE\\\\KORVANE\\TAMBRIN\\", "OTHER", "c"));

    std::vector<kvreg::Value> values;
    ASSERT_TRUE(kvreg::ListValues("software\\korvane\\tambrin", values));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].name, "Home_Dir");
    EXPECT_EQ(values[0].data, "b");
    EXPECT_EQ(values[1].name, "OTHER");
    EXPECT_EQ(kvreg::SubKeys("software"), std::vector<std::string>{"Korvane"});
}

TEST_F(RegistryTest, ValuesKeepCreationOrderWhenReplaced)
{
    for (const char* n : {"A", "B", "C"})
        ASSERT_TRUE(kvreg::SetValue("K", n, n));
    ASSERT_TRUE(kvreg::SetValue("K", "a", "new"));
    std::vector<kvreg::Value> values;
    ASSERT_TRUE(kvreg::ListValues("K", values));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].name + "=" + values[0].data, "A=new");
    EXPECT_EQ(values[2].name, "C");
}

TEST_F(RegistryTest, AnyNameAndDataSurviveTheFile)
{
    struct Case { std::string name, data; } cases[] = {
        {"plain", "text with = and ; and [x]"},
        {"lines", "one\ntwo\r\nthree"},
        {"percent", "100% and %41 literally"},
        {std::string("nul\0name", 8), std::string("a\0b", 3)},
        {"a=b", "eq in name"},
        {";comment-like", "x"},
        {"[section-like", "y"},
        {"#hash", "  padded  "},
        {"empty", ""},
        {"high", "\xc3\xa9\xff\x7f"},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\T]est", c.name, c.data));
    for (const auto& c : cases) {
        std::string v;
        ASSERT_TRUE(kvreg::GetValue("SOFTWARE\\T]est", c.name, v)) << c.name;
        EXPECT_EQ(v, c.data) << c.name;
    }
    // one line per value, one header, one comment
    std::string text = ReadAll(m_file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(std::size(cases)) + 2);
}

// Comments and blank lines stay; a line that means nothing is said, and
// the first write keeps the file as it was beside the one written without
// that line, which is said too.
TEST_F(RegistryTest, HandWrittenFileKeepsCommentsAndSetsAsideWhatDoesNotRead)
{
    fs::create_directories(m_file.parent_path());
    const std::string written = "; installed by hand\r\n"
                                "[SOFTWARE\\KORVANE\\TAMBRIN]\r\n"
                                "HOME_DIR=/opt/t\r\n"
                                "this line means nothing\r\n"
                                "\r\n"
                                "[SOFTWARE\\KVI]\r\n"
                                "WORK_DIR=/w\r\n";
    std::ofstream(m_file, std::ios::binary) << written;
    Boxes boxes;
    EXPECT_EQ(Get("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR"), "/opt/t");
    EXPECT_EQ(Get("SOFTWARE\\KVI", "WORK_DIR"), "/w");
    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", "/u"));
    EXPECT_EQ(ReadAll(m_file), "; installed by hand\n"
                               "[SOFTWARE\\KORVANE\\TAMBRIN]\n"
                               "HOME_DIR=/opt/t\n"
                               "\n"
                               "WORK_DIR=/u\n"
                               "[SOFTWARE\\KVI]\n"
                               "WORK_DIR=/w\n");
    EXPECT_EQ(ReadAll(m_file.string() + ".damaged"), written);
    const std::string line = m_file.string() + ", line 4: it is no value";
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_NE(boxes.Texts()[0].find(line), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(boxes.Texts()[1], kvfs::DamagedKeptText(m_file.string(), m_file.string() + ".damaged"));
    // the file written reads whole: the next write keeps nothing more
    boxes.Clear();
    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KVI", "WORK_DIR", "/v"));
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(fs::exists(m_file.string() + ".damaged-2"));
}

// A file that ends at any byte, its last line without a line end: that line
// reads as it stands, as the other lines do (a value gives the text it
// holds); only a line that does not read so (a key without its "]", a name
// without "=") is said, and the first write keeps that file beside the one
// it writes, whose sections follow the lines that read.
TEST_F(RegistryTest, ALastLineWithoutItsLineEndReadsAsItStands)
{
    fs::create_directories(m_file.parent_path());
    const std::string whole = "[SOFTWARE\\KORVANE\\TAMBRIN]\nHOME_DIR=/opt/t\nWORK_DIR=/home/user/Tambrin\n"
                              "[SOFTWARE\\KORVANE\\TAMBRIN REPORT]\nWORK_DIR=/home/user/Tambrin\n";
    for (size_t cut = 1; cut < whole.size(); ++cut) {
        SCOPED_TRACE("ends at byte " + std::to_string(cut));
        fs::remove(m_file.string() + ".damaged");
        const std::string text = whole.substr(0, cut);
        std::ofstream(m_file, std::ios::binary | std::ios::trunc) << text;
        Boxes boxes;
        const std::string lines = text.substr(0, text.rfind('\n') + 1);
        const std::string last = text.substr(lines.size());
        const bool lastReads = last.empty() || (last[0] == '[' ? last.back() == ']' : last.find('=') != std::string::npos);
        // every value is the one the line holds as the file ends: the whole
        // file's, or the start of it on the last line
        for (const char* key : {"SOFTWARE\\KORVANE\\TAMBRIN", "SOFTWARE\\KORVANE\\TAMBRIN REPORT"})
            for (const char* name : {"HOME_DIR", "WORK_DIR"}) {
                const std::string section = std::string("[") + key + "]\n";
                const size_t from = text.find(section);
                const size_t at = from == std::string::npos ? std::string::npos
                                                            : text.find(std::string(name) + "=", from + section.size());
                const bool there = at != std::string::npos && text.find('[', from + section.size()) > at;
                std::string expected = "<missing>";
                if (there) {
                    const size_t start = at + std::string(name).size() + 1;
                    expected = text.substr(start, text.find('\n', start) - start);
                }
                EXPECT_EQ(Get(key, name), expected) << key << " " << name;
            }
        EXPECT_EQ(boxes.Count(), lastReads ? 0u : 1u);
        ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KVI", "X", "1"));
        const std::string after = ReadAll(m_file);
        if (lastReads) {
            EXPECT_FALSE(fs::exists(m_file.string() + ".damaged"));
            EXPECT_EQ(after, text + (last.empty() ? "" : "\n") + "[SOFTWARE\\KVI]\nX=1\n");
        } else {
            EXPECT_EQ(ReadAll(m_file.string() + ".damaged"), text);
            EXPECT_EQ(after, lines + "[SOFTWARE\\KVI]\nX=1\n");
        }
    }
}

TEST_F(RegistryTest, KeyExistenceRootParentsAndMissingKeys)
{
    EXPECT_TRUE(kvreg::KeyExists(""));       // no file yet: the root still exists
    std::vector<kvreg::Value> values;
    EXPECT_TRUE(kvreg::ListValues("", values));
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(kvreg::ListValues("SOFTWARE", values));
    EXPECT_FALSE(fs::exists(m_file)); // reading creates nothing

    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\A\\B", "v", "1"));
    EXPECT_TRUE(kvreg::KeyExists("SOFTWARE"));
    EXPECT_TRUE(kvreg::KeyExists("software\\a"));
    EXPECT_FALSE(kvreg::KeyExists("SOFTWARE\\A\\B\\C"));
    EXPECT_FALSE(kvreg::KeyExists("SOFTWARE\\AB"));
    EXPECT_EQ(Get("SOFTWARE\\A", "v"), "<missing>");
    ASSERT_TRUE(kvreg::CreateKey("SOFTWARE\\Empty"));
    EXPECT_TRUE(kvreg::ListValues("SOFTWARE\\EMPTY", values));
    EXPECT_TRUE(values.empty());
}

TEST_F(RegistryTest, DeletesValuesAndKeysWithTheirSubKeys)
{
    ASSERT_TRUE(kvreg::SetValue("S\\A", "x", "1"));
    ASSERT_TRUE(kvreg::SetValue("S\\A", "y", "2"));
    ASSERT_TRUE(kvreg::SetValue("S\\A\\Sub", "z", "3"));
    ASSERT_TRUE(kvreg::SetValue("S\\AB", "w", "4"));

    EXPECT_TRUE(kvreg::DeleteValue("s\\a", "X"));
    EXPECT_EQ(Get("S\\A", "x"), "<missing>");
    EXPECT_EQ(Get("S\\A", "y"), "2");
    std::string error;
    EXPECT_FALSE(kvreg::DeleteValue("S\\A", "x", &error));
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(kvreg::DeleteKey("S\\A"));
    EXPECT_FALSE(kvreg::KeyExists("S\\A"));
    EXPECT_FALSE(kvreg::KeyExists("S\\A\\Sub"));
    EXPECT_EQ(Get("S\\AB", "w"), "4"); // a key that only shares a prefix stays
    EXPECT_FALSE(kvreg::DeleteKey("S\\A"));
    EXPECT_FALSE(kvreg::DeleteKey(""));
}

TEST_F(RegistryTest, FailedWriteReportsAndLeavesTheFileAsItWas)
{
    ASSERT_TRUE(kvreg::SetValue("K", "v", "kept"));
    const std::string before = ReadAll(m_file);
    // a registry whose folder cannot exist: a regular file is in the way
    fs::path blocked = m_dir / "blocker" / "registry.ini";
    std::ofstream(m_dir / "blocker") << "not a folder";
    kvreg::SetFile(blocked.string());
    std::string error;
    EXPECT_FALSE(kvreg::SetValue("K", "v", "lost", &error));
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
    kvreg::SetFile(m_file.string());
    EXPECT_EQ(ReadAll(m_file), before);
}

// Each look at the registry file and its folder refused in turn while a
// value is set: the value is set, or the setting fails naming the file and
// the cause and leaves the file as it was (never taken for a new file).
TEST_F(RegistryTest, ALookRefusedWhileAValueIsSetIsSaidAndLeavesTheFile)
{
    ASSERT_TRUE(kvreg::SetValue("K", "v", "kept"));
    kvfs::fault::Count();
    ASSERT_TRUE(kvreg::SetValue("K", "v", "kept"));
    kvfs::fault::Off();
    const long looks = kvfs::fault::Calls(kvfs::fault::Domain::Files, kvfs::fault::Call::Stat);
    ASSERT_GT(looks, 0);
    const std::string before = ReadAll(m_file);
    for (long n = 1; n <= looks; ++n) {
        SCOPED_TRACE("stat " + std::to_string(n));
        kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Stat, n, EIO);
        std::string error;
        const bool set = kvreg::SetValue("K", "v", "new", &error);
        kvfs::fault::Off();
        const std::string now = ReadAll(m_file);
        if (set) {
            EXPECT_EQ(now.find("; Tambrin registry"), now.rfind("; Tambrin registry")) << now;
            ASSERT_TRUE(kvreg::SetValue("K", "v", "kept"));
        } else {
            EXPECT_EQ(now, before);
            EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
        }
        EXPECT_EQ(ReadAll(m_file), before);
    }
}

// Each look at the registry file refused in turn while its values are
// read: they are read, or the reading fails naming the file and the cause;
// a refused look is never taken for a file not there (an empty registry).
TEST_F(RegistryTest, ALookRefusedWhileValuesAreReadIsSaidAndNotTakenForNoFile)
{
    ASSERT_TRUE(kvreg::SetValue("K", "v", "kept"));
    std::vector<kvreg::Value> values;
    kvfs::fault::Count();
    ASSERT_TRUE(kvreg::ListValues("K", values));
    kvfs::fault::Off();
    const long looks = kvfs::fault::Calls(kvfs::fault::Domain::Files, kvfs::fault::Call::Stat);
    ASSERT_GT(looks, 0);
    long refused = 0;
    for (long n = 1; n <= looks; ++n) {
        SCOPED_TRACE("stat " + std::to_string(n));
        kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Stat, n, EIO);
        std::string error;
        const bool listed = kvreg::ListValues("K", values, &error);
        kvfs::fault::Off();
        if (listed) {
            ASSERT_EQ(values.size(), 1u);
            EXPECT_EQ(values[0].data, "kept");
        } else {
            ++refused;
            EXPECT_NE(error.find(m_file.string()), std::string::npos) << error;
            EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
        }
    }
    EXPECT_GT(refused, 0) << "no look was refused as a read";
}

TEST_F(RegistryTest, ConcurrentWritersInSeveralProcessesLoseNothing)
{
    const int children = 4, perChild = 15;
    std::vector<pid_t> pids;
    for (int c = 0; c < children; ++c) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < perChild; ++i)
                ok = kvreg::SetValue("SOFTWARE\\P" + std::to_string(c), "v" + std::to_string(i),
                                     std::to_string(c * 100 + i)) && ok;
            ::_exit(ok ? 0 : 1);
        }
        pids.push_back(pid);
    }
    for (pid_t pid : pids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int c = 0; c < children; ++c) {
        std::vector<kvreg::Value> values;
        ASSERT_TRUE(kvreg::ListValues("SOFTWARE\\P" + std::to_string(c), values));
        EXPECT_EQ(values.size(), static_cast<size_t>(perChild)) << c;
    }
}

TEST_F(RegistryTest, CInterfaceCutsAndReportsMissingValues)
{
    ASSERT_EQ(KvRegSetValue("K", "name", "0123456789"), 1);
    char buf[5];
    EXPECT_EQ(KvRegGetValue("K", "name", buf, sizeof buf), 10);
    EXPECT_STREQ(buf, "0123");
    EXPECT_EQ(KvRegGetValue("K", "other", buf, sizeof buf), -1);
    EXPECT_EQ(KvRegDeleteValue("K", "name"), 1);
    EXPECT_EQ(KvRegDeleteValue("K", "name"), 0);
    EXPECT_EQ(KvRegDeleteKey("K"), 1);
    EXPECT_EQ(KvRegDeleteKey("K"), 0);
}

TEST(RegistryDefaultFile, FollowsTheEnvironment)
{
    const DefaultFileVariables kept;
    ::setenv("TAMBRIN_REGISTRY", "/tmp/x/reg.ini", 1);
    EXPECT_EQ(kvreg::DefaultFile(), "/tmp/x/reg.ini");
    ::unsetenv("TAMBRIN_REGISTRY");
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(kvreg::DefaultFile(), "/cfg/Tambrin/registry.ini");
    ::setenv("XDG_CONFIG_HOME", "relative", 1); // not absolute: ignored
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(kvreg::DefaultFile(), "/home/someone/.config/Tambrin/registry.ini");
}

TEST_F(RegistryTest, CurrentUserKeysKeepTextAndNumberValuesInTheirOwnFile)
{
    using kvreg::Root;
    const fs::path user = m_dir / "cfg" / "user.ini";
    kvreg::SetFile(Root::CurrentUser, user.string());
    const char* key = "Software\\Korvane\\LRep5\\zvleaserep0";
    ASSERT_TRUE(kvreg::SetDword(Root::CurrentUser, key, "bIncludeOld", 1));
    ASSERT_TRUE(kvreg::SetDword(Root::CurrentUser, key, "Max", 0xfffffffeu));
    // a text that looks like the number form stays text
    ASSERT_TRUE(kvreg::SetValue(Root::CurrentUser, key, "Factor", "%dword:00000001"));
    EXPECT_EQ(ReadAll(user), "; Tambrin registry: keys below HKEY_CURRENT_USER\n"
                             "[Software\\Korvane\\LRep5\\zvleaserep0]\n"
                             "bIncludeOld=%dword:00000001\n"
                             "Max=%dword:fffffffe\n"
                             "Factor=%25dword:00000001\n");
    EXPECT_FALSE(fs::exists(m_file)) << "HKEY_LOCAL_MACHINE keys are not touched";
    EXPECT_FALSE(kvreg::KeyExists(key));
    EXPECT_TRUE(kvreg::KeyExists(Root::CurrentUser, "software\\korvane"));

    std::uint32_t number = 0;
    std::string text;
    EXPECT_TRUE(kvreg::GetDword(Root::CurrentUser, key, "BINCLUDEOLD", number));
    EXPECT_EQ(number, 1u);
    EXPECT_TRUE(kvreg::GetDword(Root::CurrentUser, key, "Max", number));
    EXPECT_EQ(number, 0xfffffffeu);
    EXPECT_TRUE(kvreg::GetValue(Root::CurrentUser, key, "Factor", text));
    EXPECT_EQ(text, "%dword:00000001");
    // a value of the other type counts as missing
    EXPECT_FALSE(kvreg::GetValue(Root::CurrentUser, key, "bIncludeOld", text));
    EXPECT_FALSE(kvreg::GetDword(Root::CurrentUser, key, "Factor", number));
    // writing replaces the value whatever its type, in its place
    ASSERT_TRUE(kvreg::SetValue(Root::CurrentUser, key, "bIncludeOld", "yes"));
    ASSERT_TRUE(kvreg::SetDword(Root::CurrentUser, key, "Factor", 6));
    std::vector<kvreg::Value> values;
    ASSERT_TRUE(kvreg::ListValues(Root::CurrentUser, key, values));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].name, "bIncludeOld");
    EXPECT_EQ(values[0].data, "yes");
    EXPECT_FALSE(values[0].isDword);
    EXPECT_EQ(values[2].data, "6");
    EXPECT_TRUE(values[2].isDword);
    // a hand-edited number with too few digits does not read: it holds no
    // value, and the file as it was is kept beside the next one written
    std::ofstream(user, std::ios::app) << "Odd=%dword:12\n";
    EXPECT_FALSE(kvreg::GetValue(Root::CurrentUser, key, "Odd", text));
    EXPECT_FALSE(kvreg::GetDword(Root::CurrentUser, key, "Odd", number));
    ASSERT_TRUE(kvreg::SetValue(Root::CurrentUser, key, "After", "x"));
    EXPECT_EQ(ReadAll(user).find("Odd=%dword:12\n"), std::string::npos);
    EXPECT_NE(ReadAll(user.string() + ".damaged").find("Odd=%dword:12\n"), std::string::npos);
    EXPECT_TRUE(kvreg::DeleteKey(Root::CurrentUser, "Software\\Korvane"));
    EXPECT_FALSE(kvreg::KeyExists(Root::CurrentUser, key));
    kvreg::SetFile(Root::CurrentUser, "");
}

TEST(RegistryDefaultFile, CurrentUserHasItsOwnFile)
{
    const DefaultFileVariables kept;
    ::setenv("TAMBRIN_USER_REGISTRY", "/tmp/x/user.ini", 1);
    EXPECT_EQ(kvreg::DefaultFile(kvreg::Root::CurrentUser), "/tmp/x/user.ini");
    ::unsetenv("TAMBRIN_USER_REGISTRY");
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(kvreg::DefaultFile(kvreg::Root::CurrentUser), "/cfg/Tambrin/user-registry.ini");
}

TEST_F(RegistryTest, SetValuesWritesABatchOfTextsAndNumbersAtOnce)
{
    using kvreg::Root;
    const fs::path user = m_dir / "cfg" / "user.ini";
    kvreg::SetFile(Root::CurrentUser, user.string());
    const char* key = "Software\\Korvane\\LRep5\\zvwellrep0\\Columns";
    ASSERT_TRUE(kvreg::SetValue(Root::CurrentUser, key, "Width 1", "old"));
    const std::vector<kvreg::Value> batch = {
        {"NumVisible", "2", true}, {"Width 1", "-1", true}, {"Note", "a=b%", false}, {"Field 0", "4294967295", true}};
    ASSERT_TRUE(kvreg::SetValues(Root::CurrentUser, key, batch));
    EXPECT_EQ(ReadAll(user), "; Tambrin registry: keys below HKEY_CURRENT_USER\n"
                             "[Software\\Korvane\\LRep5\\zvwellrep0\\Columns]\n"
                             "Width 1=%dword:ffffffff\n"
                             "NumVisible=%dword:00000002\n"
                             "Note=a=b%25\n"
                             "Field 0=%dword:ffffffff\n");
    // a number that does not parse writes nothing of the batch
    std::string error;
    EXPECT_FALSE(kvreg::SetValues(Root::CurrentUser, key, {{"NumVisible", "7", true}, {"Bad", "12x", true}}, &error));
    EXPECT_NE(error.find("Bad"), std::string::npos);
    EXPECT_FALSE(kvreg::SetValues(Root::CurrentUser, key, {{"Big", "4294967296", true}}));
    std::uint32_t number = 0;
    ASSERT_TRUE(kvreg::GetDword(Root::CurrentUser, key, "NumVisible", number));
    EXPECT_EQ(number, 2u);
    // an empty batch still makes the key
    EXPECT_TRUE(kvreg::SetValues(Root::CurrentUser, "Software\\Korvane\\Empty", {}));
    EXPECT_TRUE(kvreg::KeyExists(Root::CurrentUser, "Software\\Korvane\\Empty"));
    kvreg::SetFile(Root::CurrentUser, "");
}
