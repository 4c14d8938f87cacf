// The file questions of the loaders given a folder: each says at the
// question which file it cannot read and why.  The sale loader's files are
// checked at its questions, before any table is made, and a sale load that
// does not complete leaves no table it made.
#include "xudbmgr_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace xutest {

namespace {

struct FileQuestion
{
    const char* loader;
    std::vector<std::string> answers; // after the logon, up to the file question
    const char* question;
    const char* folder; // a folder of the test's folder to answer it with
};

const FileQuestion kFileQuestions[] = {
    {"well", {"2", "1", "FQW", "", "", "", ""}, " Please enter your HALVIK format well file : ", "afolder.dir"},
    {"OOSA", {"1", "2", "", "FQO", "", ""}, " Enter file name (xx = cancel) : ", "afolder.dir"},
    {"tops", {"3", "", "FQT", "", "", ""}, " Enter your input file name : ", "afolder.dir"},
    {"PI lease", {"5", "", "2", ""}, " Enter ASCII Input file name : ", "afolder.dir"},
    {"MMS directional", {"4", "1", "1", "", "", "FQD", ""}, " Enter your input data file name : ", "afolder.dir"},
    {"velocity", {"10", "", "", "FQV", ""}, " Enter your input data file name : ", "afolder.dir"},
    {"land", {"7", "", "fql", "", "", "", ""}, " Enter input filename  : [ no more ] ", "afolder.dir"},
    {"sale", {"6", "", "1", "S001", "2024", "5", "14"}, " Enter Company Name file : [ company2.dat ] ",
     "afolder.dir"},
    {"lease-block shape", {"8", "3", "2", "", "FQB", "", "", "", "", "", ""},
     " Enter input SHAPE filename (no extension) : [ no more ] ", "shapefolder"},
    {"well shape", {"8", "6", "FQS", ""}, " Enter input SHAPE filename (no extension) : [ no more ] ", "shapefolder"},
};

TEST_F(DemoDatabase, EveryFileQuestionSaysAtTheQuestionThatAFolderIsNoFile)
{
    const auto& cases = kFileQuestions;
    std::filesystem::create_directory(m_folder + "/afolder.dir");
    std::filesystem::create_directory(m_folder + "/shapefolder.shp");
    for (const FileQuestion& c : cases) {
        std::vector<std::string> a = Logon();
        a.insert(a.end(), c.answers.begin(), c.answers.end());
        a.push_back(c.folder);
        const Session s = Run(a);
        const std::string folder = std::string(c.folder) + (std::string(c.folder) == "shapefolder" ? ".shp" : "");
        const std::size_t asked = s.output.find(c.question);
        ASSERT_NE(asked, std::string::npos) << c.loader << "\n" << s.output;
        const std::size_t said = s.output.find(" *** " + folder + " is a folder, not a file ***\n", asked);
        EXPECT_NE(said, std::string::npos) << c.loader << "\n" << s.output;
        // said at the question: no other question between them
        EXPECT_GT(s.output.find("Enter", asked + std::string(c.question).size()), said) << c.loader;
        EXPECT_FALSE(Contains(s.output, "ORA-")) << c.loader << "\n" << s.output;
    }
}

// A file name longer than its question takes is not cut into the name of
// another file: from an answer file it stops the loader at the question,
// which it does not fit; typed, it is said as too long, and the question
// asks again.
TEST_F(DemoDatabase, EveryFileQuestionRefusesANameLongerThanItTakes)
{
    const std::string name = std::string(600, 'n') + ".dat";
    for (const FileQuestion& c : kFileQuestions) {
        std::vector<std::string> a = Logon();
        a.insert(a.end(), c.answers.begin(), c.answers.end());
        a.push_back(name);
        const Session s = Run(a);
        EXPECT_EQ(s.exitCode, 1) << c.loader << "\n" << s.output;
        const std::size_t asked = s.output.find(c.question);
        ASSERT_NE(asked, std::string::npos) << c.loader << "\n" << s.output;
        EXPECT_NE(s.output.find(" *** The answers are out of step with the questions: line " +
                                    std::to_string(a.size()) + " of the answer file does not fit the question",
                                asked),
                  std::string::npos)
            << c.loader << "\n" << s.output;
        EXPECT_TRUE(Contains(s.output, " characters the question takes); the loader stops")) << c.loader;
        EXPECT_FALSE(Contains(s.output, "could not be opened")) << c.loader << "\n" << s.output;
        EXPECT_FALSE(Contains(s.output, "FATAL ERROR")) << c.loader << "\n" << s.output;
    }
    // Typed: said, and asked again.
    const std::string file = DataFile("halvik_onshore.dat");
    std::vector<std::string> a = Logon();
    a.insert(a.end(), {"2", "1", "FQL", "", "", "", "", std::string(81, 'w'), file, "", "", "n"});
    const Session s = RunTyped(a);
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Please enter your HALVIK format well file :  *** The file name " +
                                       std::string(81, 'w') + " is too long: the question takes 80 characters ***\n"))
        << s.output;
    EXPECT_EQ(Count("FQL_WELL_HDR"), 1);
}

// With a display named, an answer file's run opens no file window (nobody
// is there to answer it): its file question reads the next answers, and
// the run ends at the end of the answer file, which fails it.  The display
// named is none that answers: a window tried would end the program.
TEST_F(DemoDatabase, AnAnswerFilesFileQuestionOpensNoWindowWhereADisplayIsNamed)
{
    m_loaderEnvironment = {"DISPLAY=unix:" + m_folder + "/no-display"};
    std::vector<std::string> a = Logon();
    for (const char* x : {"1", "2", "", "FQO", "", "", "xx"})
        a.push_back(x);
    const Session s = Run(a);
    EXPECT_EQ(s.exitCode, 1) << s.output;
    EXPECT_TRUE(Contains(s.output, " Select text file\n Enter file name (xx = cancel) : ")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** End of input ***\n")) << s.output;
}

// The road: the sale's location file given as a folder, then one
// that cannot be read; each is said at its question and asked again, no
// table is made before the files are right, and the load completes.
TEST_F(DemoDatabase, TheSaleFilesAreCheckedAtTheirQuestionsBeforeAnyTable)
{
    for (const char* f : {"sale_prebid.dat", "sale_bid.dat", "sale_company2.dat"})
        std::filesystem::copy_file(DataFile(f), m_folder + "/" + f);
    std::filesystem::create_directory(m_folder + "/company.dir");
    const std::string locked = m_folder + "/locked.dat";
    std::filesystem::copy_file(DataFile("sale_company2.dat"), locked);
    ::chmod(locked.c_str(), 0);
    const bool unreadable = ::access(locked.c_str(), R_OK) != 0; // root reads it all the same
    std::vector<std::string> a = Logon();
    for (const std::string& x : {std::string("6"), std::string(""), std::string("1"), std::string("S001"),
                                 std::string("2024"), std::string("5"), std::string("14"), std::string("company.dir")})
        a.push_back(x);
    if (unreadable)
        a.push_back(locked);
    for (const char* x : {"sale_company2.dat", "sale_bid.dat", "sale_prebid.dat", "", "SALEA", "", "", "", "2", "",
                          "Delta Shelf", "", "9"})
        a.push_back(x);
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string question = " Enter Company Name file : [ company2.dat ] ";
    EXPECT_TRUE(Contains(s.output, question + " *** company.dir is a folder, not a file ***\n")) << s.output;
    if (unreadable) {
        EXPECT_TRUE(Contains(s.output, question + " *** " + locked + " could not be opened: Permission denied ***\n"))
            << s.output;
    }
    EXPECT_EQ(Occurrences(s.output, question), unreadable ? 3 : 2);
    EXPECT_FALSE(Contains(s.output, "err = ")) << s.output;
    EXPECT_EQ(Count("SALEA_LEH"), 6);
}

} // namespace

} // namespace xutest
