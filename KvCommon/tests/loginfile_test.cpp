// The login file and the process login, without the dialog.
#include "kvinstall_env.h"

#include "../KvLoginFile_p.h"
#include "KvCryptString.h"
#include "KvMisc.h"
#include "kvfs.h"
#include "kvfs_fault.h"
#include "kvmessagebox.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

using namespace kvtest;

namespace {

class LoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // every test starts with an unsettled login
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        m_inst = std::make_unique<TempInstall>();
        fs::create_directories(m_inst->UserWork());
        fs::create_directories(m_inst->home / "APP");
    }
    void TearDown() override { m_inst.reset(); }

    fs::path UserFile() const { return m_inst->UserWork() / "kvLogin.ini"; }
    fs::path SharedFile() const { return m_inst->home / "APP" / "kvLogin.ini"; }

    // Reads the file as a fresh process would: the login is settled anew.
    static bool ReadBack(std::string& user, std::string& pwd, std::string& service)
    {
        CKvMisc::GetParsedConnectString(user, pwd, service, true);
        return true;
    }

    static mode_t Mode(const fs::path& p)
    {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }

    std::unique_ptr<TempInstall> m_inst;
};

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    while (n-- > 0)
        out += s;
    return out;
}

std::vector<std::string> SplitLines(const std::string& s)
{
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t e = s.find('\n', pos);
        out.push_back(s.substr(pos, e - pos));
        pos = e == std::string::npos ? s.size() : e + 1;
    }
    return out;
}

} // namespace

TEST_F(LoginTest, SavedFileHoldsFourLinesWithTheRawEncryptedPassword)
{
    CKvMisc::SetConnectString("scott", "tiger", "DEMO");
    kvui::MessageCapture capture;
    ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(false));
    EXPECT_EQ(capture.Count(), 0u);
    // "tiger" encrypts to 4b03efde7d with the default pass phrase (crypt_reference.py)
    EXPECT_EQ(ReadAll(UserFile()), std::string("tambrin_encp\nscott\n\x4b\x03\xef\xde\x7d\nDEMO\n"));
    EXPECT_EQ(Mode(UserFile()), 0600u);
    EXPECT_FALSE(fs::exists(SharedFile()));
    std::string u, p, s;
    ReadBack(u, p, s);
    EXPECT_EQ(u + "/" + p + "@" + s, "scott/tiger@DEMO");
    EXPECT_EQ(CKvMisc::GetConnectString(), "scott/tiger@DEMO");
}

TEST_F(LoginTest, AllUsersFileIsWrittenFirstAndItsFailureStopsBoth)
{
    CKvMisc::SetConnectString("u", "p", "svc");
    ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(true));
    EXPECT_EQ(ReadAll(SharedFile()), ReadAll(UserFile()));
    EXPECT_EQ(Mode(SharedFile()), 0640u);

    fs::remove_all(m_inst->home / "APP");
    fs::remove(UserFile());
    kvui::MessageCapture capture;
    EXPECT_FALSE(CKvMisc::SaveConnectStringToFile(true));
    ASSERT_EQ(capture.Count(), 1u);
    // the file and the system's cause
    const std::string text = capture.Texts()[0];
    const std::string head = (m_inst->home / "APP" / "kvLogin.ini").string() + " could not be written: ";
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    EXPECT_NE(text.find(std::strerror(ENOENT)), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(UserFile()));
}

// The dialog's login is saved once a logon with it succeeded: a refused one
// is never saved, and a logon of another login leaves it waiting.
TEST_F(LoginTest, TheDialogsLoginIsSavedOnlyAfterItsLogonSucceeded)
{
    struct Logon { const char* user; const char* password; bool succeeded; };
    const struct Case
    {
        const char* what;
        std::vector<Logon> logons; // after the dialog's OK with scott/tiger@DEMO
        const char* saved;         // the per-user file's user afterwards, "" for no file
    } cases[] = {
        {"the logon succeeded", {{"scott", "tiger", true}}, "scott"},
        {"the logon was refused", {{"scott", "tiger", false}}, ""},
        {"refused, then the same login again", {{"scott", "tiger", false}, {"scott", "tiger", true}}, ""},
        {"a wrong password", {{"scott", "tigre", false}, {"scott", "tigre", true}}, ""},
        {"another login first", {{"adams", "x", true}, {"scott", "tiger", true}}, "scott"},
        {"no logon yet", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(UserFile());
        CKvMisc::SetConnectString("scott", "tiger", "DEMO");
        CKvMisc::S_SaveLoginOnLogon(false);
        for (const Logon& l : c.logons)
            (l.succeeded ? CKvMisc::S_LogonSucceeded : CKvMisc::S_LogonFailed)(l.user, l.password, "DEMO");
        EXPECT_EQ(fs::exists(UserFile()), *c.saved != '\0');
        if (*c.saved) {
            const std::vector<std::string> lines = SplitLines(ReadAll(UserFile()));
            ASSERT_EQ(lines.size(), 4u);
            EXPECT_EQ(lines[1], c.saved);
        }
        // a pending login goes with the case
        CKvMisc::S_LogonFailed("scott", "tiger", "DEMO");
    }
}

// Without a work folder there is no per-user login file: nothing is read
// from or written to a folder at the root or in the current folder.
TEST_F(LoginTest, NoWorkFolderNoPerUserFile)
{
    kvreg::SetValue(m_inst->KEY, "WORK_DIR", "");
    // where the per-user rule named the file without a work folder
    const std::vector<fs::path> elsewhere = {fs::current_path() / "kvLogin.ini",
                                             fs::path("/") / LoginName() / "kvLogin.ini", UserFile()};
    std::vector<std::string> before;
    for (const fs::path& p : elsewhere)
        before.push_back(kvfs::StampOf(p.string()));
    CKvMisc::SetConnectString("scott", "tiger", "DEMO");
    kvui::MessageCapture capture;
    EXPECT_TRUE(CKvMisc::SaveConnectStringToFile(false));
    EXPECT_EQ(capture.Count(), 0u);
    for (size_t i = 0; i < elsewhere.size(); ++i)
        EXPECT_EQ(kvfs::StampOf(elsewhere[i].string()), before[i]) << elsewhere[i];
    // the all-users file is still read
    WriteAll(SharedFile(), "tambrin\nshared\npw\nSHARED\n");
    std::string u, p, s;
    ReadBack(u, p, s);
    EXPECT_EQ(u + "/" + p + "@" + s, "shared/pw@SHARED");
}

TEST_F(LoginTest, PerUserFileFirstThenTheAllUsersFile)
{
    WriteAll(SharedFile(), "tambrin\nshared\npw\nSHARED\n");
    std::string u, p, s;
    ReadBack(u, p, s);
    EXPECT_EQ(u + "/" + p + "@" + s, "shared/pw@SHARED");
    WriteAll(UserFile(), "tambrin\nmine\npw2\nMINE\n");
    ReadBack(u, p, s);
    EXPECT_EQ(u + "/" + p + "@" + s, "mine/pw2@MINE");
}

TEST_F(LoginTest, OldPlainFileIsReadAndRewrittenEncrypted)
{
    WriteAll(UserFile(), "tambrin\r\nscott\r\ntiger\r\nDEMO\r\n");
    ::chmod(UserFile().c_str(), 0644);
    std::string u, p, s;
    ReadBack(u, p, s);
    EXPECT_EQ(p, "tiger");
    const std::string now = ReadAll(UserFile());
    EXPECT_EQ(now, std::string("tambrin_encp\nscott\n\x4b\x03\xef\xde\x7d\nDEMO\n"));
    EXPECT_EQ(now.find("tiger"), std::string::npos);
    EXPECT_EQ(Mode(UserFile()), 0600u);
}

TEST(LoginFileFormat, ReadingRules)
{
    using kvlogin::Result;
    struct Case {
        const char* what;
        std::string file;
        Result result;
        const char* connect; // when read
    } cases[] = {
        {"no fourth line", "tambrin\nU\nP\n", Result::Ok, "U/P@"},
        {"last line without line end", "tambrin\nU\nP\nSVC", Result::Ok, "U/P@SVC"},
        {"CR LF line ends", "tambrin\r\nU\r\nP\r\nSVC\r\n", Result::Ok, "U/P@SVC"},
        {"words end at a blank or tab", "TAMBRIN extra\nU rest\nP\tx\nSVC more\n", Result::Ok, "U/P@SVC"},
        {"a line starting with a blank has an empty word", "tambrin\n U\nP\nS\n", Result::Ok, "/P@S"},
        {"another first word", "hello\nU\nP\nS\n", Result::NotLoginFile, ""},
        {"empty file", "", Result::Broken, ""},
        {"only the marker", "tambrin_encp\n", Result::Broken, ""},
        {"no password line", "tambrin\nU\n", Result::Broken, ""},
        {"raw encrypted password", std::string("tambrin_encp\nscott\n\x4b\x03\xef\xde\x7d\nDEMO\n"), Result::Ok,
         "scott/tiger@DEMO"},
        {"hexadecimal password", "Tambrin_Encp\nscott\nhex 4B03EFDE7D\nDEMO\n", Result::Ok, "scott/tiger@DEMO"},
        {"raw password cut at a zero byte", std::string("tambrin_encp\nscott\n\x4b\x03\0\xde\x7d\nDEMO\n", 30),
         Result::Ok, "scott/ti@DEMO"},
    };
    TempInstall inst; // default pass phrase
    CKvCryptString crypt;
    for (const Case& c : cases) {
        kvlogin::Login login;
        EXPECT_EQ(kvlogin::Parse(c.file, crypt, login), c.result) << c.what;
        if (c.result == Result::Ok) {
            EXPECT_EQ(login.user + "/" + login.password + "@" + login.service, c.connect) << c.what;
        }
    }
}

TEST_F(LoginTest, BrokenFileReportsThroughTheLoginCalls)
{
    WriteAll(UserFile(), "tambrin\nU\n");
    // the dialog is the fall-back: no window here, so the process ends
    EXPECT_EXIT(
        {
            m_inst->RemoveAtExit();
            std::string u;
            std::string p;
            std::string s;
            CKvMisc::GetParsedConnectString(u, p, s, true);
        },
        ::testing::ExitedWithCode(1), "Error when reading file kvLogin.ini(.|\n)*No database login");
}

// A start reads the login file for the saved login, then the dialog reads
// it for its defaults: a broken file is said once; written again and still
// broken, it is said again.  In a process started afresh, as a start is:
// another test may have settled the login of this one.
TEST_F(LoginTest, ABrokenFileReadAgainIsSaidOnce)
{
    EXPECT_EXIT(
        {
            m_inst->RemoveAtExit();
            kvui::MessageCapture capture;
            WriteAll(UserFile(), "tambrin\nU\n");
            const bool first = CKvMisc::GetConnectStringFromFile();
            const bool second = CKvMisc::GetConnectStringFromFile();
            const size_t saidOnce = capture.Count();
            const bool named = saidOnce == 1 && capture.Texts()[0].rfind("Error when reading file kvLogin.ini\n" +
                                                                            UserFile().string() + ", line ",
                                                                        0) == 0;
            WriteAll(UserFile(), "tambrin_encp\nU\n");
            const bool third = CKvMisc::GetConnectStringFromFile();
            std::fprintf(stderr, "read %d %d %d, said %zu then %zu, named %d\n", first, second, third, saidOnce,
                         capture.Count(), named);
            std::_Exit(!first && !second && !third && named && capture.Count() == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "read 0 0 0, said 1 then 2, named 1");
}

TEST_F(LoginTest, AnotherKindOfFileIsSilentlyUnused)
{
    WriteAll(UserFile(), "[section]\nkey=value\n");
    EXPECT_EXIT(
        {
            m_inst->RemoveAtExit();
            std::exit(CKvMisc::GetConnectStringFromFile() ? 2 : 3);
        },
        ::testing::ExitedWithCode(3), "^$");
}

TEST_F(LoginTest, NoFileAndNoWindowEndsTheProcessWithAMessage)
{
    EXPECT_EXIT(
        {
            m_inst->RemoveAtExit();
            CKvMisc::GetConnectString();
        },
        ::testing::ExitedWithCode(1), "No database login");
}

// A host's held login is what its modules' saved-login calls get, also
// when a login file says otherwise or after the login was changed (the
// connection dialog): no file read, no dialog asked.
TEST_F(LoginTest, AHeldLoginStandsForTheSavedOne)
{
    CKvMisc::SetConnectString("filed", "pw", "FILE");
    ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(false));
    EXPECT_EXIT(
        {
            m_inst->RemoveAtExit();
            CKvMisc::HoldLogin("TAMBRIN", "tambrin", "DEMO");
            std::string u;
            std::string p;
            std::string s;
            CKvMisc::GetParsedConnectString(u, p, s, true);
            std::fprintf(stderr, "[%s/%s@%s]", u.c_str(), p.c_str(), s.c_str());
            CKvMisc::SetConnectString("other", "x", "ELSE");
            CKvMisc::GetParsedConnectString(u, p, s, true);
            std::fprintf(stderr, "[%s/%s@%s]", u.c_str(), p.c_str(), s.c_str());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^\\[TAMBRIN/tambrin@DEMO\\]\\[other/x@ELSE\\]$");
}

TEST_F(LoginTest, PasswordsWhoseEncryptionHasSeparatorBytesRoundTrip)
{
    // The first keystream byte of the default phrase is 0x3f: plain byte
    // b ^ 0x3f encrypts to b.  Each of these bytes broke the old form.
    const unsigned char keystream0 = 0x3f;
    const unsigned char separators[] = {' ', '\t', '\r', '\n', 0x0b, 0x0c, 0x1a};
    for (unsigned char sep : separators) {
        std::string pwd = std::string(1, static_cast<char>(sep ^ keystream0)) + "ecret";
        CKvMisc::SetConnectString("u", pwd, "s");
        ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(false));
        std::vector<std::string> lines = SplitLines(ReadAll(UserFile()));
        ASSERT_EQ(lines.size(), 4u) << int(sep);
        EXPECT_EQ(lines[2].substr(0, 4), "hex ") << int(sep);
        std::string u, p, s;
        ReadBack(u, p, s);
        EXPECT_EQ(p, pwd) << int(sep);
        EXPECT_EQ(s, "s");
    }
    // a zero byte in the middle of the encrypted text (byte 3 of the stream is 0xbb)
    std::string pwd = "abc";
    pwd += static_cast<char>(0xbb);
    pwd += "de";
    for (std::string candidate : {pwd, std::string(40, 'L'), std::string()}) {
        CKvMisc::SetConnectString("u", candidate, "s");
        ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(false));
        std::string u, p, s;
        ReadBack(u, p, s);
        EXPECT_EQ(p, candidate) << candidate.size();
    }
}

TEST_F(LoginTest, CommandLineLogin)
{
    struct Case { const char* line; bool ok; const char* connect; } cases[] = {
        {"scott tiger DEMO WORLD", true, "scott/tiger@DEMO WORLD"},
        {"  scott   tiger   svc  ", true, "scott/tiger@svc"},
        {"scott\ttiger\tsvc", true, "scott/tiger@svc"},
        {"   ", false, "keep/keep@keep"},
        {"", false, "keep/keep@keep"},
        {"scott", false, "keep/keep@keep"},
        {"scott tiger", false, "keep/keep@keep"},
    };
    for (const Case& c : cases) {
        CKvMisc::SetConnectString("keep", "keep", "keep");
        EXPECT_EQ(CKvMisc::S_SetConnectStringFromCmdLine(c.line), c.ok) << c.line;
        EXPECT_EQ(CKvMisc::GetConnectString(), c.connect) << c.line;
    }
}

TEST_F(LoginTest, DeleteLoginFileRemovesThePerUserFile)
{
    CKvMisc::SetConnectString("u", "p", "s");
    ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(true));
    CKvMisc().DeleteLoginFile();
    EXPECT_FALSE(fs::exists(UserFile()));
    EXPECT_TRUE(fs::exists(SharedFile()));
}

// A removal refused is said with the file and the cause, and the file stays.
TEST_F(LoginTest, ALoginFileThatCannotBeRemovedIsSaid)
{
    CKvMisc::SetConnectString("u", "p", "s");
    ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(false));
    kvui::MessageCapture capture;
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Remove, 1, EACCES);
    CKvMisc().DeleteLoginFile();
    kvfs::fault::Off();
    EXPECT_TRUE(fs::exists(UserFile()));
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Texts()[0], UserFile().string() + " could not be removed: " + std::strerror(EACCES) + ".");
    // a file not there is nothing to say
    CKvMisc().DeleteLoginFile();
    CKvMisc().DeleteLoginFile();
    EXPECT_FALSE(fs::exists(UserFile()));
    EXPECT_EQ(capture.Count(), 1u);
}

// What the format module decides on its own.
TEST(LoginFileFormat, RawFormOnlyWhenEveryReaderKeepsIt)
{
    struct Case { std::string cipher; std::string line; } cases[] = {
        {"\x4b\x03\xef", "\x4b\x03\xef"},
        {std::string("a\0b", 3), "hex 610062"},
        {"a b", "hex 612062"},
        {"a\x1a", "hex 611A"},
        {std::string(31, 'z'), std::string(31, 'z')},
        {std::string(32, 'z'), "hex " + Repeat("7A", 32)},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvlogin::PasswordLine(c.cipher), c.line);
}
