// Loaders that wait for a dataset's writers' lock, on the test server: each
// one that still waits names the loader that holds the lock now, also when
// another waiter took it from the one named first; a holder whose program
// dies frees the dataset at once; and the operations of a menu that stays
// open (the sale menu) let go of their locks when they end.  The loaders
// that hold the lock are held at a question: their answers come through a
// pipe, a part at a time.
#include "xudbmgr_fixture.h"

#include "demo_database.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace xutest {

namespace {

// A loader program whose answers the test gives as it goes, through a
// pipe named `name`.in in the test's folder; its console goes to
// `name`.out.
class FedLoader
{
public:
    FedLoader(const std::string& folder, const std::string& name) : m_folder(folder), m_name(name) {}
    ~FedLoader()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool Start()
    {
        const std::string in = m_folder + "/" + m_name + ".in", out = m_folder + "/" + m_name + ".out";
        if (mkfifo(in.c_str(), 0600) != 0)
            return false;
        // Opened for reading and writing, which does not wait for a reader:
        // the program's own open (before it runs) finds a writer there.
        m_fd = open(in.c_str(), O_RDWR);
        if (m_fd < 0)
            return false;
        m_pid = SpawnLoader(m_folder, m_folder, in, out);
        return m_pid > 0;
    }

    // Answers, one a line; `last` closes the pipe after them.
    void Give(const std::vector<std::string>& answers, bool last = false)
    {
        std::string text;
        for (const std::string& a : answers)
            text += a + "\n";
        for (std::size_t at = 0; at < text.size();) {
            const ssize_t n = write(m_fd, text.data() + at, text.size() - at);
            if (n <= 0)
                break;
            at += static_cast<std::size_t>(n);
        }
        if (last) {
            close(m_fd);
            m_fd = -1;
        }
    }

    std::string Output() const
    {
        std::ifstream in(m_folder + "/" + m_name + ".out", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Waits until the console holds `text`: false when the program ends or
    // the time passes first.
    bool WaitFor(const std::string& text, int seconds = 120) const
    {
        for (int i = 0; i < seconds * 100; ++i) {
            if (Output().find(text) != std::string::npos)
                return true;
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == m_pid)
                return Output().find(text) != std::string::npos;
            usleep(10000);
        }
        return false;
    }

    int Finish()
    {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    void Kill()
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    std::string m_folder, m_name;
    pid_t m_pid = -1;
    int m_fd = -1;
};

class LoaderWaits : public SiteUsersDatabase
{
protected:
    static std::vector<std::string> As(const std::string& user, std::vector<std::string> answers)
    {
        answers.insert(answers.begin(), {user, user.empty() ? std::string(demodb::kDefaultTambrinPassword) : "secret",
                                         "DEMO"});
        return answers;
    }

    // The holder as a waiting line names it.
    static std::string Holder(const std::string& user) { return "(" + user + " on " + ThisMachine() + " since "; }
};

// Halvik wells into HLW, by a well loader at its dataset question.
const std::vector<std::string> kToTheDataset = {"2", "1", "HLW"};

// The rest of a well load: new tables (Enter at the access mode), or the
// tables there.
std::vector<std::string> WellLoadAfterTheDataset(bool tablesThere)
{
    const std::string file = DataFile("halvik_wells.dat");
    // (the drop of the tables there is asked of every user: No)
    if (tablesThere)
        return {"n", file, "", "", "", "", "n"};
    return {"", "", "", "", file, "", "", "n"};
}

// Three loaders of one dataset: one holds its lock at a question, two wait
// naming it; when it is done, one of them takes the lock (and holds it at
// a question), and the other says so, naming that one.
TEST_F(LoaderWaits, AWaitingLoaderNamesTheHolderThatTookTheLockMeanwhile)
{
    FedLoader first(m_folder, "first"), second(m_folder, "second"), third(m_folder, "third");
    ASSERT_TRUE(first.Start());
    first.Give(As(m_alice, kToTheDataset));
    // holding the lock, it asks whether to create the tables
    ASSERT_TRUE(first.WaitFor(" Would you like to create WELL databases at this time ?")) << first.Output();

    const std::string waiting = " *** The tables of TAMBRIN.HLW are in use by another loader ";
    struct Waiter
    {
        FedLoader* loader;
        std::string user;
    };
    const Waiter waiters[] = {{&second, m_bob}, {&third, ""}};
    for (const Waiter& w : waiters) {
        ASSERT_TRUE(w.loader->Start());
        w.loader->Give(As(w.user, kToTheDataset));
        EXPECT_TRUE(w.loader->WaitFor(waiting + Holder(m_alice))) << w.loader->Output();
    }
    first.Give(WellLoadAfterTheDataset(false), true);
    EXPECT_EQ(first.Finish(), 0) << first.Output();

    // the one that takes the lock next holds it at its drop question
    const std::string goesOn = " *** The other loader is done: the load goes on ***";
    const Waiter* winner = nullptr;
    for (int i = 0; i < 12000 && !winner; ++i) {
        for (const Waiter& w : waiters)
            if (Contains(w.loader->Output(), goesOn))
                winner = &w;
        usleep(10000);
    }
    ASSERT_NE(winner, nullptr) << second.Output() << third.Output();
    const Waiter& loser = winner == &waiters[0] ? waiters[1] : waiters[0];
    ASSERT_TRUE(winner->loader->WaitFor(" Would you like to drop these  WELL INFO related tables ? "))
        << winner->loader->Output();
    const std::string winnerName = winner->user.empty() ? "TAMBRIN" : winner->user;
    EXPECT_TRUE(loser.loader->WaitFor(" *** The tables of TAMBRIN.HLW are now in use by another loader " +
                                      Holder(winnerName)))
        << loser.loader->Output();
    EXPECT_FALSE(Contains(loser.loader->Output(), goesOn)) << loser.loader->Output();

    winner->loader->Give(WellLoadAfterTheDataset(true), true);
    EXPECT_EQ(winner->loader->Finish(), 0) << winner->loader->Output();
    EXPECT_TRUE(loser.loader->WaitFor(goesOn)) << loser.loader->Output();
    loser.loader->Give(WellLoadAfterTheDataset(true), true);
    EXPECT_EQ(loser.loader->Finish(), 0) << loser.loader->Output();
    EXPECT_EQ(Count("TAMBRIN.HLW_WELL_HDR"), 297);
}

// A loader that holds the lock and dies (its machine gone, the program
// killed): its connection ends, and with it the lock; the one that waited
// goes on at once.
TEST_F(LoaderWaits, AHolderWhoseProgramDiesFreesTheDataset)
{
    FedLoader holder(m_folder, "holder"), waiter(m_folder, "waiter");
    ASSERT_TRUE(holder.Start());
    holder.Give(As(m_alice, kToTheDataset));
    ASSERT_TRUE(holder.WaitFor(" Would you like to create WELL databases at this time ?")) << holder.Output();
    ASSERT_TRUE(waiter.Start());
    waiter.Give(As(m_bob, kToTheDataset));
    ASSERT_TRUE(waiter.WaitFor(" in use by another loader " + Holder(m_alice))) << waiter.Output();
    holder.Kill();
    ASSERT_TRUE(waiter.WaitFor(" *** The other loader is done: the load goes on ***")) << waiter.Output();
    waiter.Give(WellLoadAfterTheDataset(false), true);
    EXPECT_EQ(waiter.Finish(), 0) << waiter.Output();
    EXPECT_EQ(Count("TAMBRIN.HLW_WELL_HDR"), 297);
}

// The sale menu stays open after an operation; the operation's lock is let
// go when it ends: another loader of the dataset does not wait for the
// menu.
TEST_F(LoaderWaits, TheSaleMenuLetsGoOfAnOperationsLockWhenItEnds)
{
    for (const auto& [from, to] : {std::pair{"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"},
                                   {"sale_company2.dat", "company2.dat"}})
        std::filesystem::copy_file(DataFile(from), m_folder + "/" + to);
    // option 1: the lease information of sale S001 into SALE, new tables
    const std::vector<std::string> leaseInfo = {"1", "S001", "2024", "5", "14", "", "", "", "", "SALE",
                                                "",  "",     "",     "2", "",  "Delta Shelf", ""};
    FedLoader menu(m_folder, "menu");
    ASSERT_TRUE(menu.Start());
    menu.Give(As("", {"6", ""}));
    menu.Give(leaseInfo);
    // back at the menu, after the operation
    ASSERT_TRUE(menu.WaitFor(" Load Lease /Bid History from MMS Sale"));
    for (int i = 0; i < 12000 && Occurrences(menu.Output(), " Enter your desired option : [ 6 ] ") < 2; ++i)
        usleep(10000);
    ASSERT_EQ(Occurrences(menu.Output(), " Enter your desired option : [ 6 ] "), 2) << menu.Output();

    // the plot flags of the sale's blocks in SALE (option 6), from another
    // run of the sale menu
    const Session s = Run(As("", {"6", "", "6", "S001", "", "SALE", "SALE", "9"}));
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, "in use by another loader")) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Finished setting plotflag ...")) << s.output;

    menu.Give({"9"}, true);
    EXPECT_EQ(menu.Finish(), 0) << menu.Output();
}

} // namespace

} // namespace xutest
