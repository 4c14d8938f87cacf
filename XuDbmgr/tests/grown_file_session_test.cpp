// A file of records that grows while a loader reads it, for each loader
// that reads one: the loader reads the file as it was when it opened it,
// says at the end that it grew and by how many bytes (which were not
// loaded), and refuses and names an item whose records run to the old end,
// which fails the load.
#include "xudbmgr_fixture.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace xutest {

namespace {

struct GrowCase
{
    const char* loader;
    const char* sample;               // of the test data
    std::vector<std::string> before;  // after the logon, up to the file ("" marks where it goes)
    const char* opened;               // the question asked once the file is open
    std::vector<std::string> after;   // the rest of the dialogue
    const char* table;                // "<DS>" for the dataset, whose rows the load counts
    bool lastRefused;                 // the file's last item runs to its end
};

class GrownFile : public DemoDatabase
{
protected:
    // The answers of the case with the dataset and the file.
    static std::vector<std::string> Answers(const std::vector<std::string>& part, const std::string& ds,
                                            const std::string& file)
    {
        std::vector<std::string> a;
        for (const std::string& x : part)
            a.push_back(x == "<DS>" ? ds : x == "<FILE>" ? file : x);
        return a;
    }

    static std::string Table(const GrowCase& c, const std::string& ds)
    {
        std::string t = c.table;
        return ds + t.substr(std::string("<DS>").size());
    }

    static void Write(int fd, const std::vector<std::string>& answers)
    {
        for (const std::string& a : answers) {
            const std::string line = a + "\n";
            ASSERT_EQ(::write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        }
    }
};

TEST_F(GrownFile, EveryLoaderReadsTheFileAsItWasWhenItOpenedItAndSaysItGrew)
{
    // A loader that ends early must not end the test with its pipe.
    ::signal(SIGPIPE, SIG_IGN);
    const GrowCase cases[] = {
        {"well", "halvik_wells.dat", {"2", "1", "<DS>", "", "", "", "", "<FILE>"},
         " Enter source code for input data : [ from input file ] ", {"", "", "n"}, "<DS>_WELL_HDR", true},
        {"OOSA", "oosa_wells.dat", {"1", "2", "", "<DS>", "", "", "<FILE>"},
         " Do you want to load well drilling history ?  [ Yes ] ", {"", "", "", "", "", "", "", ""}, "<DS>_WELL_HDR",
         true},
        {"velocity", "velocity_mms.dat", {"10", "", "", "<DS>", "", "<FILE>"}, " Enter Travel Time : [   1 ] ",
         {"", "n"}, "<DS>_WVEL_CNTL", true},
        {"tops", "tops_paleo.csv", {"3", "", "<DS>", "", "", "", "<FILE>"},
         " Enter the depth units (F)eet or (M)eter : [ F ] ", {"", "", "", "", "n"}, "<DS>_WTOP_CNTL", true},
        {"PI lease", "pi_leases.dat", {"5", "", "2", "<DS>", "<FILE>"},
         " Do you want a prefix attached to the lease number ?  [ No ] ", {"", "", "", "", ""}, "<DS>_LEH", true},
    };
    for (const GrowCase& c : cases) {
        const std::string file = m_folder + "/" + c.sample;
        std::filesystem::copy_file(DataFile(c.sample), file, std::filesystem::copy_options::overwrite_existing);
        std::string original;
        {
            std::ifstream in(file, std::ios::binary);
            original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // the file as it is, into one dataset
        const std::string whole = std::string("GW") + std::to_string(&c - cases);
        std::vector<std::string> a = Logon();
        for (const std::vector<std::string>* part : {&c.before, &c.after}) {
            const std::vector<std::string> more = Answers(*part, whole, file);
            a.insert(a.end(), more.begin(), more.end());
        }
        const Session first = Run(a);
        ASSERT_EQ(first.exitCode, 0) << c.loader << "\n" << first.output;
        const long rows = Count(Table(c, whole));
        ASSERT_GT(rows, 1) << c.loader;

        // again into another, the file growing by a copy of itself once the
        // loader has opened it
        const std::string grown = std::string("GG") + std::to_string(&c - cases);
        int answers = -1;
        const int pid = StartPiped(answers, "console_" + grown);
        ASSERT_GT(pid, 0);
        std::vector<std::string> head = Logon();
        const std::vector<std::string> more = Answers(c.before, grown, file);
        head.insert(head.end(), more.begin(), more.end());
        Write(answers, head);
        ASSERT_TRUE(WaitForOutput(pid, c.opened, 60, "console_" + grown)) << c.loader;
        std::ofstream(file, std::ios::binary | std::ios::app) << original;
        Write(answers, Answers(c.after, grown, file));
        ::close(answers);
        const Session s = Finish(pid, "console_" + grown);
        // (an item left out fails the load)
        EXPECT_EQ(s.exitCode, c.lastRefused ? 1 : 0) << c.loader << "\n" << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The file " + file + " grew by " + std::to_string(original.size()) +
                                           " bytes while it was read (another program writes it still): they were not"
                                           " loaded; load the file again once it is complete ***\n"))
            << c.loader << "\n" << s.output;
        const bool refused = Contains(s.output, " was not loaded: its records run to the end of the file, which grew "
                                                "while it was read: the ");
        EXPECT_EQ(refused, c.lastRefused) << c.loader << "\n" << s.output;
        // nothing of the copy, and the whole items before the end
        EXPECT_EQ(Count(Table(c, grown)), rows - (c.lastRefused ? 1 : 0)) << c.loader;
        // the file back as it was for the next loader
        std::filesystem::remove(file);
    }
}

} // namespace

} // namespace xutest
