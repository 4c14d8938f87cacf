// The defaults of the dataset questions of the tops and directional loaders,
// taken with Enter by a user of the site's server who does not own the
// dataset they name: the line after the answer says which dataset was
// taken and whose it is (and a dataset of the name in another schema,
// which the load does not write); a dataset the user may not write is
// refused with the right named before any table is made; the drop of
// another user's tables is asked, as of every user, and a Yes refused by
// name on the server; in a folder the drop is named as theirs.  The
// questions keep their texts and their order.
#include "xudbmgr_fixture.h"

#include "demo_database.h"
#include "ora_admin.h"
#include "ora_home.h"

#include <functional>
#include <string>
#include <vector>

namespace xutest {

namespace {

class DatasetDefaults : public SiteUsersDatabase
{
protected:
    std::vector<std::string> As(const std::string& user, const std::vector<std::string>& answers) const
    {
        std::vector<std::string> a = {user, "secret", "DEMO"};
        a.insert(a.end(), answers.begin(), answers.end());
        return a;
    }

    // The tables of the product schema whose names begin with `prefix`,
    // with their makers and rows.
    Rows Tables(const std::string& prefix)
    {
        Rows tables = Admin().Query("SELECT c.relname, pg_get_userbyid(c.relowner) FROM pg_class c JOIN pg_namespace"
                                    " n ON n.oid = c.relnamespace WHERE n.nspname = 'TAMBRIN' AND c.relkind = 'r' AND"
                                    " c.relname LIKE '" + prefix + "\\_%' ORDER BY 1");
        for (Row& t : tables)
            t.push_back(Admin().Value("SELECT count(*) FROM \"TAMBRIN\".\"" + t[0] + "\""));
        return tables;
    }
};

// ALICE's tops of the paleo file in the tops question's default dataset.
std::vector<std::string> TopsIntoTheDefault()
{
    return {"3", "", "", "", "", "", DataFile("tops_paleo.csv"), "", "", "", "", "n"};
}

// ALICE's MMS survey in the directional question's default dataset.
std::vector<std::string> SurveyIntoTheDefault()
{
    return {"4", "1", "1", "", "", "", "", DataFile("mms_survey.dat"), "n", "n"};
}

TEST_F(DatasetDefaults, EnterNamesTheDatasetTakenAndNeverDropsAnotherUsersTables)
{
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        std::vector<std::string> answers; // BOB's, after the logon
        std::string prefix;               // the dataset's tables
        std::vector<std::string> said;    // in this order
        std::vector<std::string> notSaid;
    };
    // the line right after the answer
    const std::string tops = " Enter ORACLE DATASET :  *** Enter took the dataset SCOUTCHECK: ";
    const std::string directional = " Enter Well Directional Dataset: [ TEST  ]  *** Enter took the dataset TEST: ";
    const std::string gomdata = "; GOMDATA's TEST, in the schema of GOMDATA, is another dataset, which this load does "
                                "not write ***\n";
    const std::vector<Case> cases = {
        // a new SCOUTCHECK: the line names where it is made; the questions
        // go on in their order
        {"tops, new", [] {}, {"3", "", "", "", "", "n", "n"}, "SCOUTCHECK",
         {tops + "a new one, whose tables are made in the schema of TAMBRIN ***\n Would you like 14 digit API "
                 "Numbers ?  "},
         {" Drop ALL tables ?"}},
        // ALICE's SCOUTCHECK, granted to every user: taken, named as hers;
        // after a No to the append the drop of her tables is asked, and a
        // Yes refused by name
        {"tops, ALICE's",
         [&] {
             const Session s = Run(As(m_alice, TopsIntoTheDefault()));
             ASSERT_EQ(s.exitCode, 0) << s.output;
         },
         {"3", "", "", "", "", "n", "y", "n"}, "SCOUTCHECK",
         {tops + m_alice + "'s, in the schema of TAMBRIN ***\n Would you like 14 digit API Numbers ?  ",
          " *** Warning  : Database already exist.  Do you want **** \n",
          " *** to append to this data ?  [ Yes ]  Drop ALL tables ? [ Yes ]  *** The tables of SCOUTCHECK are " +
              m_alice + "'s: " + m_bob + " may not drop them, and they are kept ***\n"},
         {" dropped"}},
        // ALICE's SCOUTCHECK that BOB may only read: refused before any table
        // is made, with the grant that is missing and who gives it
        {"tops, ALICE's, read only",
         [&] {
             for (const char* t : {"_WTOP_CNTL", "_WTOP_DATA", "_WTOP_PAY", "_WTOP_CALCVAL"})
                 Admin().Exec("REVOKE INSERT, UPDATE, DELETE ON \"TAMBRIN\".\"SCOUTCHECK" + std::string(t) +
                              "\" FROM \"" + m_bob + "\"");
         },
         {"3", "", "", "", ""}, "SCOUTCHECK",
         {tops + m_alice + "'s, in the schema of TAMBRIN ***\n",
          " *** " + m_bob + " cannot load the dataset SCOUTCHECK on this service:\n ***   the dataset SCOUTCHECK is " +
              m_alice + "'s, and " + m_bob + " may not write its tables TAMBRIN.SCOUTCHECK_WTOP_CNTL (insert, update, "
              "delete)",
          " *** Nothing was written, and no table was made.\n"},
         {" Drop ALL tables ?", " Enter your input file name"}},
        // the directional default TEST: GOMDATA's is in GOMDATA's schema, the
        // load makes a new one in TAMBRIN's (declined here)
        {"directional, new", [] {}, {"4", "1", "1", "", "", "", "n"}, "TEST",
         {directional + "a new one, whose tables are made in the schema of TAMBRIN" + gomdata,
          " Would you like to create databases at this time ? "},
         {}},
        // ALICE's TEST in TAMBRIN's schema: named as hers; the drop of her
        // tables is asked, and a Yes refused by name
        {"directional, ALICE's",
         [&] {
             const Session s = Run(As(m_alice, SurveyIntoTheDefault()));
             ASSERT_EQ(s.exitCode, 0) << s.output;
         },
         {"4", "1", "1", "", "", "", "y"}, "TEST",
         {directional + m_alice + "'s, in the schema of TAMBRIN" + gomdata +
              "  *** WDIR table : test_wdir_hdr   exists ***\n Would you like to drop these directional tables ?  "
              "[ No ]  *** The tables of TEST are " + m_alice + "'s: " + m_bob + " may not drop them, and they are "
              "kept ***\n  Number of Directionals / maximum refnum in WDIR_HDR table  =       1      1\n",
          " Enter your input data file name : "},
         {" dropped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const Rows before = Tables(c.prefix);
        const Session s = Run(As(m_bob, c.answers));
        std::size_t at = 0;
        for (const std::string& text : c.said) {
            at = s.output.find(text, at);
            if (at == std::string::npos) {
                ADD_FAILURE() << "not said, or not in its place: " << text << "\n" << s.output;
                break;
            }
            at += text.size();
        }
        for (const std::string& text : c.notSaid)
            EXPECT_FALSE(Contains(s.output, text)) << text << "\n" << s.output;
        // the dataset's tables as they were
        EXPECT_EQ(Tables(c.prefix), before) << s.output;
    }
}

// In a folder every user of the service may write and drop every table, as
// before: another user's drop question comes, after a line that names
// whose the tables are.
TEST_F(DemoDatabase, AnotherUsersDropIsOfferedInAFolderWithTheTablesOwnerNamed)
{
    const std::string file = DataFile("tops_paleo.csv");
    const Session made = Run({"", demodb::kDefaultTambrinPassword, "DEMO", "3", "", "TD", "", "", "", file, "", "", "",
                              "", "n"});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    kvora::SetOracleHome(m_oracleHome);
    std::string message;
    ASSERT_TRUE(kvora::CreateUser("DEMO", "BOB", "secret", message)) << message;
    const long tops = Count("TAMBRIN.TD_WTOP_DATA");
    ASSERT_GT(tops, 0);
    // no append, no drop
    const Session s = Run({"BOB", "secret", "DEMO", "3", "", "TD", "", "", "n", "n", "n"});
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** to append to this data ?  [ Yes ]  *** The tables of TD are TAMBRIN's: a "
                                   "drop takes them from every user of the service ***\n Drop ALL tables ?"))
        << s.output;
    EXPECT_EQ(Count("TAMBRIN.TD_WTOP_DATA"), tops);
}

} // namespace

} // namespace xutest
