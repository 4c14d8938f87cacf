// The access-mode question of the loaders that make tables, in a folder
// and on the test server.  A folder keeps no rights between its users: the
// question is asked as ever (an answer file keeps step), says so once, and
// no grant writes a line of its own.  On a server each answer grants what
// its mode says, to the users named after it or to every user of the
// service, and says whom it gives nothing.
#include "xudbmgr_fixture.h"

#include <filesystem>

namespace xutest {

namespace {

const std::string kFolderRights = " *** A folder database keeps no rights between its users: every user of this "
                                  "service reads and writes every table of it, whatever the access mode ***\n";

// The operator table of `dataset` made from the menu, with `access` at the
// access-mode question and the default tablespaces.
std::vector<std::string> OperatorTable(std::vector<std::string> logon, const std::string& dataset,
                                       const std::string& access)
{
    logon.insert(logon.end(), {"12", dataset, access, "", "", "n"});
    return logon;
}

using FolderAccess = DemoDatabase;

// Each load that asks the access mode says once that the folder keeps no
// rights, whatever the answer; one that asks nothing says nothing; no load
// writes a line for each table it grants.
TEST_F(FolderAccess, TheQuestionSaysOnceThatAFolderKeepsNoRights)
{
    std::filesystem::copy_file(DataFile("land_halvik.dat"), m_folder + "/land_halvik.dat");
    std::vector<std::string> land = Logon();
    land.insert(land.end(), {"7", "", "land", "2 gomdata", "", "", "", "land_halvik.dat", "", ""});
    std::vector<std::string> tops = Logon();
    tops.insert(tops.end(), {"3", "", "TOPF", "", "", "", DataFile("tops_paleo.csv"), "", "", "", "", "n"});
    const struct
    {
        const char* what;
        std::vector<std::string> answers;
        int said;
    } cases[] = {
        {"operator table, mode 1", OperatorTable(Logon(), "OPA", ""), 1},
        {"operator table, mode 2 for a user", OperatorTable(Logon(), "OPB", "2 gomdata"), 1},
        {"operator table, no mode", OperatorTable(Logon(), "OPC", "7"), 1},
        {"land tables (seven), mode 2 for a user", land, 1},
        {"tops tables, no question", tops, 0},
    };
    for (const auto& c : cases) {
        const Session s = Run(c.answers);
        EXPECT_EQ(s.exitCode, 0) << c.what << "\n" << s.output;
        EXPECT_EQ(Occurrences(s.output, kFolderRights), c.said) << c.what << "\n" << s.output;
        EXPECT_FALSE(Contains(s.output, "grant on")) << c.what << "\n" << s.output;
        // nor what the server's answers say of whom they give nothing
        EXPECT_FALSE(Contains(s.output, " grants the new tables to no other user")) << c.what << "\n" << s.output;
        EXPECT_FALSE(Contains(s.output, "That is no access mode")) << c.what << "\n" << s.output;
    }
    EXPECT_EQ(Count("OPB_OPERATORS"), 0);
    EXPECT_EQ(Count("LAND_TRI"), 2);
    EXPECT_EQ(Count("TOPF_WTOP_CNTL"), 4);
}

using ServerAccess = SiteUsersDatabase;

// Each answer of the question on the server: what it grants each other
// user of the service, and what it says of whom it gives nothing.
TEST_F(ServerAccess, EachAnswerGrantsWhatItsModeSays)
{
    const std::string privateMode = " *** Access mode 2 - Private grants the new tables to no other user: the users "
                                    "named (" + m_alice + ") get no access to them (1 - Public lets them load the "
                                    "tables, 3 - Read Only read them) ***\n";
    const std::string noMode = " *** That is no access mode (1, 2 or 3): the new tables are granted to no other user "
                               "***\n";
    const struct
    {
        std::string dataset, access, alice, bob, says;
    } cases[] = {
        {"OSA", "", "tttt", "tttt", ""},
        {"OSB", "1 " + m_alice, "tttt", "ffff", ""},
        {"OSC", "3, " + m_alice, "tfff", "ffff", ""},
        {"OSD", "3", "tfff", "tfff", ""},
        {"OSE", "2 " + m_alice, "ffff", "ffff", privateMode},
        {"OSF", "7 " + m_alice, "ffff", "ffff", noMode},
        {"OSG", m_alice, "ffff", "ffff", noMode},
    };
    for (const auto& c : cases) {
        const Session s = Run(OperatorTable(Logon(), c.dataset, c.access));
        ASSERT_EQ(s.exitCode, 0) << c.access << "\n" << s.output;
        const std::string table = c.dataset + "_OPERATORS";
        EXPECT_EQ(TableRights(m_alice, "TAMBRIN", table), c.alice) << c.access;
        EXPECT_EQ(TableRights(m_bob, "TAMBRIN", table), c.bob) << c.access;
        EXPECT_FALSE(Contains(s.output, kFolderRights)) << s.output;
        for (const std::string& said : {privateMode, noMode}) {
            EXPECT_EQ(Occurrences(s.output, said), said == c.says ? 1 : 0) << c.access << "\n" << s.output;
        }
    }
}

// A user whose role the server renamed (its oid the one the service made
// it with): a load grants it nothing and says it as the rename it was, not
// as a role the server no longer has; the renamed role's own logon is
// refused, saying whose role it is.
TEST_F(ServerAccess, AUserWhoseRoleTheServerRenamedIsSaidSo)
{
    const std::string renamed = m_bob + "R";
    Admin().Exec("ALTER ROLE \"" + m_bob + "\" RENAME TO \"" + renamed + "\"");
    Admin().Exec("ALTER ROLE \"" + renamed + "\" PASSWORD 'secret'");
    struct Back
    {
        std::string renamed, bob;
        ~Back() { ServerAdmin("postgres").Exec("ALTER ROLE \"" + renamed + "\" RENAME TO \"" + bob + "\""); }
    } back{renamed, m_bob};
    const Session s = Run(OperatorTable(Logon(), "ORA", ""));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " *** " + m_bob + " is a user of this service whose role the server renamed " +
                                        renamed + ": no table is granted to it ("),
              1)
        << s.output;
    EXPECT_FALSE(Contains(s.output, "no longer has")) << s.output;
    EXPECT_EQ(TableRights(m_alice, "TAMBRIN", "ORA_OPERATORS"), "tttt");
    EXPECT_EQ(TableRights(renamed, "TAMBRIN", "ORA_OPERATORS"), "ffff");

    const Session r = Run(OperatorTable({renamed, "secret", "DEMO"}, "ORB", ""));
    EXPECT_TRUE(Contains(r.output, "(" + renamed + " is the role of the service's user " + m_bob +
                                       ", which the server renamed: the service knows it as " + m_bob + ")"))
        << r.output;
    EXPECT_EQ(Admin().Value("SELECT count(*) FROM pg_tables WHERE tablename = 'ORB_OPERATORS'"), "0");
}

} // namespace

} // namespace xutest
