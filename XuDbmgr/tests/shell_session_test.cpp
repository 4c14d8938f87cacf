// The loader program on a scripted console: banner, logon loop, menu tree,
// the closing question and the ways the program ends.
#include "xudbmgr_fixture.h"

#include "kvfs.h"
#include "ora_home.h"

namespace xutest {

namespace {

class Shell : public DemoDatabase
{
protected:
    Session RunMenu(const std::vector<std::string>& menuAnswers)
    {
        std::vector<std::string> answers = Logon();
        answers.insert(answers.end(), menuAnswers.begin(), menuAnswers.end());
        return Run(answers);
    }
};

TEST_F(Shell, BannerLogonAndOperatorExit)
{
    const Session s = RunMenu({"13"});
    EXPECT_EQ(s.exitCode, 0);
    EXPECT_EQ(s.output.find(" *****************************************************\n"), 0u) << s.output;
    EXPECT_TRUE(Contains(s.output, " *                    D B M A N A G E R              *\n"));
    EXPECT_TRUE(Contains(s.output, "Korvane"));
    EXPECT_TRUE(Contains(s.output, " Enter ORACLE username : [  TAMBRIN ] "));
    EXPECT_TRUE(Contains(s.output, " Enter ORACLE password : "));
    EXPECT_TRUE(Contains(s.output, "********\n"));
    EXPECT_TRUE(Contains(s.output, " Please enter your Host String [ PRODUCTION ]:"));
    EXPECT_TRUE(Contains(s.output, "         13.  EXIT                 \n"));
    EXPECT_TRUE(Contains(s.output, " ***** Operator Exit *****\n[Stop]\n"));
    EXPECT_FALSE(Contains(s.output, "Hello from MFC!"));
    // The password is never shown.
    EXPECT_FALSE(Contains(s.output, "tambrin"));
}

// Typed at a terminal, a failed logon is asked again.
TEST_F(Shell, AFailedLogonAsksAgainAndABlankPasswordIsRefused)
{
    const Session s = RunTyped({"", "wrong1", "DEMO", "", "   ", "tambrin", "DEMO", "13"});
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "ERROR-ORA-01017"));
    EXPECT_EQ(Occurrences(s.output, " Login Error : Unable to connect to ORACLE"), 1);
    EXPECT_EQ(Occurrences(s.output, " Enter ORACLE username : [  TAMBRIN ] "), 2);
    EXPECT_EQ(Occurrences(s.output, " *** Must enter ORACLE pasword ***"), 1);
    EXPECT_TRUE(Contains(s.output, " ***** Operator Exit *****\n[Stop]\n")) << s.output;
    EXPECT_FALSE(Contains(s.output, "answer file"));
    EXPECT_FALSE(Contains(s.output, "wrong1"));
    EXPECT_FALSE(Contains(s.output, "tambrin"));
}

TEST_F(Shell, AnEmptyHostStringReachesTheDemoService)
{
    // The demo service also answers to PRODUCTION, the default.
    const Session first = Run({"", "tambrin", "", "13"});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_FALSE(Contains(first.output, "ORA-12154")) << first.output;
    EXPECT_FALSE(Contains(first.output, " Login Error : Unable to connect to ORACLE"));
    EXPECT_TRUE(Contains(first.output, " ***** Operator Exit *****"));
}

// From an answer file a failed logon ends the run with exit code 1, naming
// why (the database's words, a service whose server does not answer names
// where it tried), and no answer after it is taken for another logon;
// typed, the same logons are asked again.
TEST_F(Shell, AnAnswerFilesFailedLogonEndsTheRunNamingTheCause)
{
    kvora::SetOracleHome(m_oracleHome);
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(kvora::ServicesFilePath(), text));
    text += "GONE.WORLD = (DESCRIPTION = (ADDRESS = (HOST = " + m_folder + "/no-server)(PORT = 5433))"
            "(CONNECT_DATA = (DATABASE = tambrin)))\n";
    ASSERT_TRUE(kvfs::WriteFileAtomic(kvora::ServicesFilePath(), text));
    const struct
    {
        const char* password;
        const char* service;
        std::string cause;
    } cases[] = {
        {"wrong1", "DEMO", "ORA-01017: invalid username/password; logon denied"},
        {"tambrin", "NOWHERE", "ORA-12154: TNS:could not resolve the connect identifier specified"},
        {"tambrin", "GONE", "ORA-12541: TNS:no listener: no server answers at " + m_folder + "/no-server port 5433"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        // a second logon that would succeed, then the menu's exit
        const std::vector<std::string> answers = {"", c.password, c.service, "", "tambrin", "DEMO", "13"};
        const Session s = Run(answers);
        EXPECT_EQ(s.exitCode, 1) << s.output;
        EXPECT_TRUE(Contains(s.output, "ERROR-" + c.cause)) << s.output;
        EXPECT_TRUE(Contains(s.output, " Login Error : Unable to connect to ORACLE\n\n\a *** The logon failed (" +
                                           c.cause + "): an answer file gives no other answers to try again "
                                           "with; the loader stops ***\n[Stop]\n"))
            << s.output;
        EXPECT_EQ(Occurrences(s.output, " Enter ORACLE username : [  TAMBRIN ] "), 1) << s.output;
        EXPECT_FALSE(Contains(s.output, " Main Menu Options :")) << s.output;
        const Session typed = RunTyped(answers);
        EXPECT_EQ(typed.exitCode, 0) << typed.output;
        EXPECT_EQ(Occurrences(typed.output, " Enter ORACLE username : [  TAMBRIN ] "), 2) << typed.output;
        EXPECT_TRUE(Contains(typed.output, " ***** Operator Exit *****")) << typed.output;
    }
}

// The registry's last line without its line end reads as the others: the
// ORACLE_HOME it holds is the home logged on to.  One that cannot be read
// (what is left of its line does not read) is replaced by no other home, not
// by the demo database of the program's home folder: the logon fails, naming
// the line.
TEST_F(Shell, TheRegistrysOracleHomeReadsOnItsLastLineAndIsNeverReplaced)
{
    const std::string file = m_folder + "/registry.ini";
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(file, text));
    const std::string last = "ORACLE_HOME=" + m_oracleHome + "\n";
    ASSERT_TRUE(text.ends_with(last)) << text;
    const std::vector<std::string> answers = {"", "tambrin", "DEMO", "13"};

    ASSERT_TRUE(kvfs::WriteFileAtomic(file, text.substr(0, text.size() - 1)));
    const Session whole = Run(answers);
    EXPECT_EQ(whole.exitCode, 0) << whole.output;
    EXPECT_FALSE(Contains(whole.output, "Login Error")) << whole.output;
    EXPECT_TRUE(Contains(whole.output, " ***** Operator Exit *****")) << whole.output;

    const std::string before = text.substr(0, text.size() - last.size());
    ASSERT_TRUE(kvfs::WriteFileAtomic(file, before + "ORACLE_HO"));
    const long line = static_cast<long>(std::count(before.begin(), before.end(), '\n')) + 1;
    const Session cut = Run(answers);
    EXPECT_EQ(cut.exitCode, 1) << cut.output;
    EXPECT_TRUE(Contains(cut.output, "ERROR-ORA-12154: TNS:could not resolve the connect identifier specified (no "
                                     "Oracle home: the registry file has lines that do not read, and ORACLE_HOME of "
                                     "SOFTWARE\\ORACLE may stand on one: " + file + ", line " +
                                     std::to_string(line) + ": it is no value"))
        << cut.output;
    EXPECT_FALSE(Contains(cut.output, " Main Menu Options :")) << cut.output;
}

TEST_F(Shell, MenuChoicesEndAtTheClosingQuestion)
{
    struct Case
    {
        std::vector<std::string> answers;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
        bool hello; // the program ends through the closing question
    };
    const std::string invalid = "\a ***** Error.... Invalid Selection ***** \n";
    const std::string closing = " ....................................................\n \n Return to Main Menu ? [ Yes ] ";
    const std::vector<Case> cases = {
        {{"abc", "n"}, {invalid, closing, "[Stop]\nHello from MFC!\n"}, {}, true},
        {{"0", "n"}, {invalid}, {}, true},
        {{"11", "n"}, {closing}, {invalid}, true},
        {{"", "3", "n"}, {"  -------- SCOUT / OOSA Loader  ---------- ", closing}, {invalid}, true},
        // EXIT of a loader's own menu stops the program.
        {{"3", "4"}, {"      ****        Load WELL TOPS data       **** ", " Enter your Option : [ 1 ] [Stop]\n"}, {invalid}, false},
        {{"1", "4", "n"}, {closing}, {invalid}, true},
        {{"1", "5", "n"}, {invalid}, {}, true},
        {{"1", "3", "n"}, {" ***** Operator Exit *****\n[Stop]\n", closing}, {invalid}, true},
        {{"8", "3", "5", "n"}, {" TEXAS Shape Files Load Options :"}, {invalid}, true},
        {{"8", "3", "11", "n"}, {invalid}, {}, true},
        {{"8", "7", "2", "n"}, {" ****        Load PROTLMT Shape File       **** ", " Continue ?  [ Yes ] [Stop]\n"}, {}, false},
        {{"4", "1", "0", "n"}, {" ----        Directional Survey Format       ---- ", "[Stop]\n", closing}, {}, true},
        {{"4", "1", "7", "n"}, {" ***** Operator Exit *****\n[Stop]\n[Stop]\n"}, {}, true},
        {{"4", "2", "n"}, {" ----        UQI output  program       ---- ", "Operator End\n[Stop]\n"}, {}, false},
        {{"11", "", "13"}, {closing}, {}, false},
        // The unlisted entry 10 of the ARC INFO menu runs the well loader.
        {{"8", "1", "10", "5"}, {" *** Available Input Format Options ***"}, {}, false},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& a : c.answers)
            name += "'" + a + "' ";
        const Session s = RunMenu(c.answers);
        EXPECT_EQ(s.exitCode, 0) << name;
        for (const std::string& e : c.expected)
            EXPECT_TRUE(Contains(s.output, e)) << name << "\nexpected: " << e << "\n" << s.output;
        for (const std::string& a : c.absent)
            EXPECT_FALSE(Contains(s.output, a)) << name << "\nabsent: " << a;
        EXPECT_EQ(Contains(s.output, "Hello from MFC!"), c.hello) << name;
    }
}

} // namespace

} // namespace xutest
