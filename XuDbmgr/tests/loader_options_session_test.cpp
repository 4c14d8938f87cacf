// The well loader's and the directional loader's questions on a scripted
// console: the format menu, the dataset prompt, source codes, dropping
// tables.
#include "xudbmgr_fixture.h"

#include <filesystem>

namespace xutest {

namespace {

std::string ReadLines(const std::string& path)
{
    std::string text;
    for (const std::string& line : FileLines(path))
        text += line + "\n";
    return text;
}

class LoaderOptions : public DemoDatabase
{
protected:
    Session Answers(std::initializer_list<std::string> list)
    {
        std::vector<std::string> a = Logon();
        a.insert(a.end(), list.begin(), list.end());
        return Run(a);
    }
    // The sample file into a new dataset HLV.
    void LoadSample()
    {
        const Session s = Answers({"2", "1", "HLV", "", "", "", "", DataFile("halvik_wells.dat"), "", "", "n"});
        ASSERT_EQ(s.exitCode, 0) << s.output;
    }
};

TEST_F(LoaderOptions, TheDatasetPromptWantsAPlainNameOfTwelveCharacters)
{
    // From an answer file an empty answer is asked again, and a name that is
    // none stops the load: the answers are out of step (typed, it is said
    // and asked again).
    const std::pair<const char*, const char*> refused[] = {{"ABCDEFGHIJKLM", "longer than 12 characters"},
                                                           {"A-B", "no dataset name"},
                                                           {"MY SET", "no dataset name"},
                                                           {"1SET", "no dataset name"}};
    for (const auto& [name, why] : refused) {
        const Session s = Answers({"2", "1", "", name, "hlv", "n"});
        EXPECT_EQ(s.exitCode, 1) << name << "\n" << s.output;
        EXPECT_EQ(Occurrences(s.output, " --- MUST enter ORACLE dataset  ---"), 1) << name;
        EXPECT_TRUE(Contains(s.output, " *** The answers are out of step with the questions: line 7 of the answer "
                                       "file does not fit the question \"Enter ORACLE DATASET :\" (" +
                                           std::string(why) + ")"))
            << name << "\n" << s.output;
        EXPECT_FALSE(Contains(s.output, " Would you like to create WELL databases at this time ? ")) << name;
    }
    // The name in upper case names the tables; "n" declines their creation.
    const Session s = Answers({"2", "1", "hlv", "n"});
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Would you like to create WELL databases at this time ? "));
    EXPECT_EQ(Value("select count(*) from user_objects where object_name like 'HLV%'"), "0");
}

TEST_F(LoaderOptions, FormatsWithoutAReaderSaySoOrAskTheMenuAgain)
{
    // Typing 2 reaches the Dwights WDS format: its dataset and tables.
    Session s = Answers({"2", "2", "DWS", "n"});
    EXPECT_EQ(s.exitCode, 0);
    EXPECT_FALSE(Contains(s.output, "not part of this version of XuDbmgr"));
    EXPECT_TRUE(Contains(s.output, " Would you like to create WELL databases at this time ? "));

    // A number of no format goes through the dataset and the tables' questions,
    // then the format menu comes again; 24 stops.  No file was opened, so no
    // table was made.
    s = Answers({"2", "0", "HLV", "", "", "", "", "24"});
    EXPECT_EQ(s.exitCode, 0);
    EXPECT_EQ(Occurrences(s.output, " *** Available Input Format Options ***"), 2);
    EXPECT_TRUE(Contains(s.output, " Would you like to create WELL databases at this time ? "));
    EXPECT_TRUE(Contains(s.output, "  Enter your access mode : [ 1 ] "));
    EXPECT_EQ(Value("select count(*) from user_objects where object_name like 'HLV%'"), "0");
    EXPECT_TRUE(Contains(s.output, "[Stop]"));
}

TEST_F(LoaderOptions, AnInputFileThatIsNotThereIsAskedAgainOrGivenUp)
{
    // Relative names are taken from the folder the program runs in.
    const std::string copy = "wells copy.dat";
    std::filesystem::copy_file(DataFile("halvik_wells.dat"), m_folder + "/" + copy);
    const Session found = Answers({"2", "1", "HLV", "", "", "", "", "missing.dat", "nor this.dat", copy, "", "",
                                   "n"});
    ASSERT_EQ(found.exitCode, 0) << found.output;
    EXPECT_EQ(Occurrences(found.output, " Cannot find your file.  Re-enter your file name."), 2);
    // each named, with the reason
    for (const char* missing : {"missing.dat", "nor this.dat"})
        EXPECT_TRUE(Contains(found.output, std::string(" Cannot find your file.  Re-enter your file name.\n *** ") +
                                               missing + " could not be opened: file not found ***\n"))
            << found.output;
    EXPECT_EQ(Occurrences(found.output, " Please enter your HALVIK format well file : "), 3);
    long headers = 0;
    for (const std::string& line : FileLines(DataFile("halvik_wells.dat")))
        headers += !line.empty() && line[0] >= '1' && line[0] <= '3';
    EXPECT_EQ(Count("HLV_WELL_HDR"), headers);

    // Given up: the dataset's tables, asked for before the file, were never
    // made; asked again, they are still to be made.
    const Session s = Answers({"2", "1", "NONE", "", "", "", "", m_folder + "/missing.dat", "", "n"});
    EXPECT_EQ(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " Cannot find your file.  Re-enter your file name."));
    EXPECT_TRUE(Contains(s.output, " Return to main menu  ? "));
    EXPECT_FALSE(Contains(s.output, " --- Beginning Load of Well Data ---"));
    EXPECT_FALSE(Contains(s.output, " Table NONE_WELL_HDR created"));
    EXPECT_EQ(Value("select count(*) from user_objects where object_name like 'NONE%'"), "0");
    const Session again = Answers({"2", "1", "NONE", "", "", "", "", copy, "", "", "n"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_FALSE(Contains(again.output, " *** WELL_HDR table : NONE_WELL_HDR   exists ***"));
    // the questions where they were, the tables made once the file opened
    const std::size_t file = again.output.find(" Please enter your HALVIK format well file : ");
    ASSERT_NE(file, std::string::npos);
    for (const char* question : {" Would you like to create WELL databases at this time ? ",
                                 "  Enter your access mode : "})
        EXPECT_LT(again.output.find(question), file) << question;
    for (const char* made : {" Table NONE_WELL_HDR created", " >>>> Table NONE_OPERATORS created"})
        EXPECT_GT(again.output.find(made), file) << made;
    EXPECT_EQ(Count("NONE_WELL_HDR"), headers);
}

TEST_F(LoaderOptions, WellsOfAProtectedSourceAreNotUpdated)
{
    LoadSample();
    const long wells = Count("HLV_WELL_HDR");
    const Session s = Answers({"2", "1", "HLV", "", DataFile("halvik_wells.dat"), "y", "hlv", "", "", "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "--- Enter Source Codes for wells that SHOULD NOT BE UPDATED ---"));
    EXPECT_TRUE(Contains(s.output, "  Enter source code # 1 : [ no more ] "));
    EXPECT_TRUE(Contains(s.output, " Modify the Source Code for updated wells :  [ No ] "));
    EXPECT_FALSE(Contains(s.output, " Enter source code for input data : [ from input file ] "));
    const std::string counted = std::to_string(wells);
    EXPECT_TRUE(Contains(s.output, " Number of Wells in Exception file     = " + std::string(10 - counted.size(), ' ') +
                                       counted));
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  updated       =          0"));
    EXPECT_EQ(Occurrences(ReadLines(m_folder + "/unprocessed_hlv_wel.log"),
                          "This well was not written because of a match in source code"),
              static_cast<int>(wells));
}

TEST_F(LoaderOptions, AnInputSourceCodeReplacesTheFileOne)
{
    LoadSample();
    const Session s = Answers({"2", "1", "HLV", "", DataFile("halvik_wells.dat"), "", "", "ABCD", "abc", "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " *** Your source code must be between 0 and 3 characters ***"), 1);
    EXPECT_EQ(Query("select distinct source from HLV_WELL_HDR"), (Rows{{"ABC"}}));
}

TEST_F(LoaderOptions, TheWellTablesCanBeDroppedAndMadeAnew)
{
    LoadSample();
    const Session s = Answers({"2", "1", "HLV", "y", "", "", DataFile("halvik_onshore.dat"), "", "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    for (const char* t : {"COMM", "ONSHORE", "ONSTEXAS", "OFFSHORE", "LOC", "HDR"})
        EXPECT_TRUE(Contains(s.output, std::string(" Table TAMBRIN.HLV_WELL_") + t + " dropped")) << t;
    EXPECT_EQ(Count("HLV_WELL_HDR"), 1);
    EXPECT_EQ(Count("HLV_WELL_ONSHORE"), 1);
}

TEST_F(LoaderOptions, TheDirectionalTablesCanBeDroppedAndMadeAnew)
{
    const std::vector<std::string> load = {"4", "1", "1", "", "", "DIRT", "", "", DataFile("mms_survey.dat"), "n",
                                           "n"};
    std::vector<std::string> first = Logon();
    first.insert(first.end(), load.begin(), load.end());
    ASSERT_EQ(Run(first).exitCode, 0);
    const Session s = Answers({"4", "1", "1", "", "", "DIRT", "y", "", "", DataFile("mms_survey.dat"), "n", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "  *** WDIR table : dirt_wdir_hdr   exists ***"));
    for (const char* t : {"comm", "surv", "ssum", "srun", "ties", "hdr"})
        EXPECT_TRUE(Contains(s.output, std::string(" Table tambrin.dirt_wdir_") + t + " dropped")) << t;
    EXPECT_EQ(Query("select refnum from DIRT_WDIR_HDR"), (Rows{{"1"}}));
}

// A folder typed at the file question: the error number, then a line that
// names it and says it is a folder; the pass ends without a table made.
TEST_F(LoaderOptions, AFolderAtTheFileQuestionIsSaidToBeOne)
{
    const std::string folder = m_folder + "/wells";
    std::filesystem::create_directory(folder);
    const Session s = Answers({"2", "1", "DIR", "", "", "", "", folder, "n", "n"});
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " --- FATAL ERROR opening the ascii input file ---\n        Please report error "
                                   "number --->   106\n *** " + folder + " is a folder, not a file ***\n"
                                   " Return to main menu ? "))
        << s.output;
    EXPECT_FALSE(Contains(s.output, "Cannot find your file")) << s.output;
    EXPECT_EQ(Value("select count(*) from user_objects where object_name like 'DIR%'"), "0");
}

// The directional loader ends the connection when it returns to the menu:
// the next loader still works on the database.
TEST_F(LoaderOptions, AWellLoadAfterADirectionalLoad)
{
    const Session s = Answers({"4", "1", "1", "", "", "DIRT", "", "", DataFile("mms_survey.dat"), "n", "", "2", "1",
                               "HLV", "", "", "", "", DataFile("halvik_onshore.dat"), "", "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("DIRT_WDIR_HDR"), 1);
    EXPECT_EQ(Count("HLV_WELL_HDR"), 1);
}

} // namespace

} // namespace xutest
