// Two users of a site's server make a new dataset each at the same moment,
// round after round: both loads complete, every well of the file in each,
// and every table of each dataset granted to the other user as the access
// mode says (the server's catalog changes of the two do not meet).
#include "xudbmgr_fixture.h"

#include "ora_admin.h"
#include "ora_home.h"

#include <unistd.h>

#include <string>
#include <vector>

namespace xutest {

namespace {

class NewDatasetsAtOnce : public ServerDemoDatabase
{
};

TEST_F(NewDatasetsAtOnce, TwoUsersMakingDatasetsAtOnceBothCompleteWithEveryGrant)
{
    constexpr int kRounds = 20;
    // roles are the whole server's: names of this test process
    const std::vector<std::string> users = {"ALICE_" + std::to_string(getpid()), "BOB_" + std::to_string(getpid())};
    ServerAdmin admin(m_serverDatabase);
    kvora::SetOracleHome(m_oracleHome);
    std::string message;
    for (const std::string& u : users) {
        ASSERT_TRUE(kvora::CreateUser("DEMO", u, "loader", message)) << message;
        admin.Exec("GRANT USAGE, CREATE ON SCHEMA \"TAMBRIN\" TO \"" + u + "\"");
    }
    const std::string file = DataFile("halvik_wells.dat");
    const long wells = 297;
    std::size_t tables = 0; // of one dataset, the same in every round
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::string> datasets;
        std::vector<int> pids;
        for (int me = 0; me < 2; ++me) {
            datasets.push_back(std::string(me ? "B" : "A") + "R" + std::to_string(round));
            // Halvik wells into a new dataset, granted to the other user
            pids.push_back(Start({users[me], "loader", "DEMO", "2", "1", datasets[me], "", "1 " + users[1 - me], "",
                                  "", file, "", "", "n"},
                                 "console_" + datasets[me]));
            ASSERT_GT(pids.back(), 0);
        }
        for (int me = 0; me < 2; ++me) {
            const Session s = Finish(pids[me], "console_" + datasets[me]);
            EXPECT_EQ(s.exitCode, 0) << datasets[me] << "\n" << s.output;
            EXPECT_FALSE(Contains(s.output, "ORA-")) << datasets[me] << "\n" << s.output;
            EXPECT_TRUE(Contains(s.output, " Number of Well Records  added         =        297\n"))
                << datasets[me] << "\n" << s.output;
        }
        for (int me = 0; me < 2; ++me) {
            const std::string& ds = datasets[me];
            EXPECT_EQ(std::stol(admin.Value("SELECT count(*) FROM \"TAMBRIN\".\"" + ds + "_WELL_HDR\"")), wells) << ds;
            const Rows made = admin.Query(
                "SELECT c.relname, has_table_privilege('" + users[1 - me] + "', c.oid, 'SELECT')::text ||"
                " has_table_privilege('" + users[1 - me] + "', c.oid, 'INSERT')::text || has_table_privilege('" +
                users[1 - me] + "', c.oid, 'UPDATE')::text || has_table_privilege('" + users[1 - me] +
                "', c.oid, 'DELETE')::text FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE"
                " n.nspname = 'TAMBRIN' AND c.relkind = 'r' AND c.relname LIKE '" + ds + "\\_%' ORDER BY 1");
            if (tables == 0)
                tables = made.size();
            EXPECT_EQ(made.size(), tables) << ds;
            EXPECT_GE(made.size(), 7u) << ds; // the six well tables and the operators
            for (const Row& t : made)
                EXPECT_EQ(t[1], "truetruetruetrue") << t[0];
        }
        if (HasFailure())
            break;
    }
}

} // namespace

} // namespace xutest
