// The loader run on an answer file: a byte-order mark before its first
// answer is no part of it, an answer that does not fit its question stops
// the loader before it stores anything, naming the question and the line
// of the answer file, and an answer file that ends before the questions do
// fails the run.
#include "xudbmgr_fixture.h"

namespace xutest {

namespace {

TEST_F(DemoDatabase, AnAnswerFileThatBeginsWithAByteOrderMarkLogsOnAndLoads)
{
    const std::string file = DataFile("halvik_wells.dat");
    const Session s =
        Run({"\xEF\xBB\xBF" "TAMBRIN", "tambrin", "DEMO", "2", "1", "HLV", "", "", "", "", file, "", "", "n"});
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
    EXPECT_FALSE(Contains(s.output, " Login Error : Unable to connect to ORACLE")) << s.output;
    EXPECT_FALSE(Contains(s.output, "*** End of input ***")) << s.output;
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  added         =        297\n")) << s.output;
    EXPECT_EQ(Count("HLV_WELL_HDR"), 297);
}

// The README's well dialogue written one answer short: the file name meets
// the question of the indexes' tablespace.
TEST_F(DemoDatabase, AnAnswerFileOutOfStepStopsAtTheAnswerThatDoesNotFit)
{
    const std::string file = DataFile("halvik_wells.dat");
    std::vector<std::string> a = Logon();
    a.insert(a.end(), {"2", "1", "HLV", "", "", "", file, "", "", "n"});
    const Session s = Run(a);
    EXPECT_EQ(s.exitCode, 1) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Enter TABLESPACE name for INDEXES  : [ PROD_INDEXES ] \n\a *** The answers are "
                                   "out of step with the questions: line 10 of the answer file does not fit the "
                                   "question \"Enter TABLESPACE name for INDEXES  : [ PROD_INDEXES ]\" (not a "
                                   "TABLESPACE name); the loader stops, and what it had not committed is undone "
                                   "***\n[Stop]\n"))
        << s.output;
    // nothing asked after it, nothing made
    EXPECT_FALSE(Contains(s.output, "Not a valid TABLESPACE name")) << s.output;
    EXPECT_FALSE(Contains(s.output, "format well file")) << s.output;
    EXPECT_EQ(Value("select count(*) from user_objects where object_name like 'HLV%'"), "0");
}

// The input ends at the main menu's question: an answer file that ends
// before the questions do fails the run; an operator who ends the input on
// the terminal (Ctrl-D) quits, as the menu's exit does.
TEST_F(DemoDatabase, TheEndOfTheAnswersBeforeTheQuestionsFailsTheRun)
{
    std::vector<std::string> a = Logon();
    const Session file = Run(a);
    EXPECT_EQ(file.exitCode, 1) << file.output;
    EXPECT_TRUE(Contains(file.output, " Enter Selection : [ 1 ] \n *** End of input ***\n[Stop]\n")) << file.output;
    a.push_back("\x04");
    const Session typed = RunTyped(a);
    EXPECT_EQ(typed.exitCode, 0) << typed.output;
    EXPECT_TRUE(Contains(typed.output, " *** End of input ***\n[Stop]\n")) << typed.output;
}

} // namespace

} // namespace xutest
