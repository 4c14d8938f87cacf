// Every writer of tables of the code's own list of them (TableWriters: the
// loaders of the menus, the table builders, the entry points other programs
// call by name, the directional-data library, the comment-table dialog), so
// that one added later is here too, on the test server: each goes through
// the one rights plan.  The tables it makes are in the dataset's owner's
// schema and granted to the users of the service alone, as its rule says
// (never to PUBLIC, nothing to a role outside the service); a revoke of the
// tables' maker stands through its next run; with another writer holding
// the dataset's writers' lock it waits, and gives up when the wait's time
// passes, making nothing.  The loaders of the menus are walked by the
// loaders' own table (loaders_users_session_test.cpp).
#include "xudbmgr_fixture.h"

#include "KvCreateUserTable.h"
#include "KvDbMgr.h"
#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "ora_lock.h"
#include "ora_session.h"
#include "xforc.h"
#include "xudbmgr_p.h"

#include <QApplication>
#include <QComboBox>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

namespace xutest {

namespace {

// What the other users get on a table a writer makes: "tttt" for select,
// insert, update and delete.
using Rule = std::map<std::string, std::string>; // table suffix -> rights

class TableWriters;

// A writer's run as a user of the service into a dataset (`again`: its
// tables there); the console and the message boxes it said.
using RunWriter =
    std::function<std::string(TableWriters& f, const std::string& user, const std::string& dataset, bool again)>;

struct WriterCase
{
    std::string writer;
    Rule rule;
    RunWriter run;
    // Made beforehand by the user for a writer that works on a dataset
    // there (the well family of cora_new_welltb, then what it drops).
    std::vector<int> prepare = {};          // families of cora_new_welltb
    std::vector<std::string> dropped = {}; // suffixes dropped before the run
};

} // namespace

} // namespace xutest

namespace xucommon {

void PrintTo(const TableWriter* w, std::ostream* out)
{
    *out << w->Name();
}

} // namespace xucommon

namespace xutest {

namespace {

std::string Name(const std::string& writer)
{
    std::string name;
    for (const char c : writer)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class TableWriters : public SiteUsersDatabase, public ::testing::WithParamInterface<const xucommon::TableWriter*>
{
public:
    // The writer's calls in this process, as the user: the console's
    // answers and what it said.
    std::string InProcess(const std::string& user, const std::vector<std::string>& answers,
                          const std::function<void()>& call)
    {
        EXPECT_EQ(OraLogon(user.c_str(), "secret", "DEMO"), 1);
        xudbmgr::logon.user = user; // the loaders' logon record
        // (a loader's end is the program's stop)
        std::string text = ConsoleOfCall(answers, call);
        kvora::esql::DefaultContext().Rollback(true);
        for (const std::string& box : m_boxes->Texts())
            text += "\n[box] " + box;
        m_boxes = std::make_unique<kvui::MessageCapture>();
        return text;
    }

    // A directional-data library load: a Halliburton survey of one well.
    std::string Library(const std::string& entry, const std::string& user, const std::string& dataset)
    {
        const std::string spec = BinaryDir() + "/lib/Loader_Spec/";
        char well[16] = "W1";
        if (entry == "load_userdir_n") {
            std::string text;
            for (int i = 1; i <= 15; ++i)
                text += "heading " + std::to_string(i) + "\r\n";
            text += "1000.0,2.5,45.0,999.7,10.0 S,20.0 W,\r\n2000.0,7.5,55.0,1997.2,40.0 N,50.25 E,\r\n";
            const std::string file = m_folder + "/survey.txt";
            std::FILE* f = std::fopen(file.c_str(), "w");
            std::fputs(text.c_str(), f);
            std::fclose(f);
            return InProcess(user, {}, [&] {
                load_userdir_n(2, 0, "", dataset.c_str(), file.c_str(), (spec + "HalDefColSettings.txt").c_str(), well,
                               16, 0, 1, user.c_str(), "secret", "DEMO");
            });
        }
        return InProcess(user, {}, [&] {
            load_mmsdir_n(1, 0, "GULF_MEXICO", dataset.c_str(), DataFile("mms_survey.dat").c_str(),
                          (spec + "MmsDefColSettings.txt").c_str(), well, 25, 0, 1, user.c_str(), "secret", "DEMO");
        });
    }

    // The comment-table dialog, its fields filled as the user fills them.
    std::string Dialog(const std::string& user, const std::string& dataset)
    {
        CKvCreateUserTable d;
        d.show();
        d.SetDlgItemText(CKvCreateUserTable::IDC_USER, user);
        d.SetDlgItemText(CKvCreateUserTable::IDC_PASSWORD, "secret");
        d.SetDlgItemText(CKvCreateUserTable::IDC_ALIAS, "DEMO");
        d.SetDlgItemText(CKvCreateUserTable::IDC_GRANTEES, m_bob + ", GOMDATA, TAMBRIN");
        auto* datasets = d.Item<QComboBox>(CKvCreateUserTable::IDC_DATASET);
        datasets->addItem(QString::fromStdString(dataset));
        datasets->setCurrentText(QString::fromStdString(dataset));
        d.Create_Comment_Table();
        d.hide();
        std::string text;
        for (const std::string& box : m_boxes->Texts())
            text += "\n[box] " + box;
        m_boxes = std::make_unique<kvui::MessageCapture>();
        return text;
    }

    // The tables of the well families cora_new_welltb makes, as the user.
    void MakeFamilies(const std::string& user, const std::string& dataset, const std::vector<int>& families)
    {
        int flags[6] = {};
        for (int f : families)
            flags[f] = 1;
        InProcess(user, {}, [&] {
            char tbsp[31] = {};
            const int plen = static_cast<int>(dataset.size()), tlen = 30;
            int status = 0;
            cora_new_welltb(dataset.c_str(), &plen, tbsp, &tlen, flags, &status);
            EXPECT_EQ(status, 0);
        });
    }

protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "table_writers";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    void SetUp() override
    {
        SiteUsersDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        MakeOutsideRole();
        // In this process as the loaders have it: the test's registry, the
        // Oracle home and the logon record of the loaders.
        kvreg::SetFile(m_folder + "/registry.ini");
        m_boxes = std::make_unique<kvui::MessageCapture>();
        m_workFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
    }

    void TearDown() override
    {
        if (!m_workFolder.empty())
            std::filesystem::current_path(m_workFolder);
        m_boxes.reset();
        kvreg::SetFile("");
        SiteUsersDatabase::TearDown();
    }

    // select, insert, update, delete of `user` on a table of TAMBRIN's.
    std::string Rights(const std::string& user, const std::string& table)
    {
        return TableRights(user, "TAMBRIN", table);
    }

    // Each table of the rule there, and what the users other than its
    // maker get on it: the rule's rights (a table of `revoked` gives that
    // user nothing), the outside role nothing, PUBLIC no grant at all.
    void ExpectMade(const WriterCase& c, const std::string& dataset, const std::string& said,
                    const std::pair<std::string, std::string>& revoked = {})
    {
        for (const auto& [suffix, rights] : c.rule) {
            const std::string table = dataset + suffix;
            ASSERT_EQ(Admin().Value("SELECT count(*) FROM pg_tables WHERE schemaname = 'TAMBRIN' AND tablename = '" +
                                    table + "'"),
                      "1")
                << table << "\n" << said;
            for (const std::string& u : {std::string("TAMBRIN"), std::string("GOMDATA"), m_bob})
                EXPECT_EQ(Rights(u, table), (revoked == std::pair{table, u} ? std::string("ffff") : rights))
                    << u << " on " << table << "\n" << said;
            EXPECT_EQ(Rights(m_outside, table), "ffff") << table;
            EXPECT_EQ(Admin().Value("SELECT count(*) FROM pg_class c, aclexplode(c.relacl) a WHERE c.oid = "
                                    "'\"TAMBRIN\".\"" + table + "\"'::regclass AND a.grantee = 0"),
                      "0")
                << "granted to PUBLIC: " << table;
        }
    }

    std::unique_ptr<kvui::MessageCapture> m_boxes;
    std::filesystem::path m_workFolder;
};

const std::vector<WriterCase>& Cases()
{
    static const std::vector<WriterCase> cases = [] {
        std::vector<WriterCase> c;
        const Rule tops = {{"_WTOP_CNTL", "tttt"}, {"_WTOP_DATA", "tttt"}, {"_WTOP_PAY", "tttt"},
                           {"_WTOP_CALCVAL", "tttt"}};
        c.push_back({"cora_new_welltb", tops, [](TableWriters& f, const std::string& user, const std::string& ds, bool) {
                         return f.InProcess(user, {}, [&] {
                             int flags[6] = {0, 0, 1, 0, 0, 0};
                             char tbsp[31] = {};
                             const int plen = static_cast<int>(ds.size()), tlen = 30;
                             int status = 0;
                             cora_new_welltb(ds.c_str(), &plen, tbsp, &tlen, flags, &status);
                         });
                     }});
        c.push_back({"cre_optable", {{"_OPERATORS", "tttt"}},
                     [](TableWriters& f, const std::string& user, const std::string& ds, bool) {
                         // Enter at the access mode and both tablespaces
                         return f.InProcess(user, {"", "", ""}, [&] {
                             char idx[31] = {};
                             const int plen = static_cast<int>(ds.size()), ilen = 30;
                             int status = 0;
                             cre_optable(ds.c_str(), &plen, idx, &ilen, &status);
                         });
                     }});
        // the tops loader called by name: the paleo file, new names asked
        c.push_back({"loader entry points called by name", tops,
                     [](TableWriters& f, const std::string& user, const std::string& ds, bool again) {
                         std::vector<std::string> a = {"", ds, "", "", "", DataFile("tops_paleo.csv")};
                         if (again)
                             a.push_back("3");
                         a.insert(a.end(), {"", "", "", "", "n"});
                         return f.InProcess(user, a, [] { ld_newtops(); });
                     }});
        const Rule well = {{"_WELL_HDR", "tttt"},      {"_WELL_LOC", "tttt"},     {"_WELL_OFFSHORE", "tttt"},
                           {"_WELL_COMM", "tttt"},     {"_WELL_ONSHORE", "tttt"}, {"_WELL_ONSTEXAS", "tttt"}};
        // the wells rewritten into the tables made anew (Yes to the drop),
        // granted as the tables dropped were
        c.push_back({"weiascio", well,
                     [](TableWriters& f, const std::string& user, const std::string& ds, bool again) {
                         // (again: in place)
                         return f.InProcess(user, {again ? "n" : "y", "y"}, [&] {
                             const int dlen = static_cast<int>(ds.size()), ulen = 0;
                             weiascio("", &ulen, ds.c_str(), &dlen);
                         });
                     },
                     {0}});
        // the reads make the onshore tables a dataset lacks
        c.push_back({"rd_welldata", well,
                     [](TableWriters& f, const std::string& user, const std::string& ds, bool) {
                         return f.InProcess(user, {}, [&] {
                             const int mode = 8, klen = 20, dlen = static_cast<int>(ds.size()), order = 0, index = 0;
                             int count = 0, status = 0;
                             rd_welldata(&mode, "                    ", &klen, ds.c_str(), &dlen, &order, &index,
                                         &count, &status);
                         });
                     },
                     {0},
                     {"_WELL_ONSHORE", "_WELL_ONSTEXAS"}});
        // the library's directional tables to every user, its well tables
        // read only
        Rule library = {{"_WDIR_HDR", "tttt"}, {"_WDIR_COMM", "tttt"}, {"_WDIR_SRUN", "tttt"},
                        {"_WDIR_SSUM", "tttt"}, {"_WDIR_TIES", "tttt"}, {"_WDIR_SURV", "tttt"}};
        for (const auto& [suffix, rights] : well)
            library[suffix] = "tfff";
        for (const char* entry : {"load_userdir_n", "load_mmsdir_n"})
            c.push_back({entry, library,
                         [entry](TableWriters& f, const std::string& user, const std::string& ds, bool) {
                             return f.Library(entry, user, ds);
                         }});
        // the dialog's privileges, to the users named (BOB, GOMDATA and
        // TAMBRIN): insert, update, delete
        c.push_back({"CKvCreateUserTable", {{"_WELL_COMMENT", "fttt"}},
                     [](TableWriters& f, const std::string& user, const std::string& ds, bool) { return f.Dialog(user, ds); },
                     {0}});
        return c;
    }();
    return cases;
}

// The writers of the list, but the menus' loaders (the loaders' table) and
// those of tests.
std::vector<const xucommon::TableWriter*> Writers()
{
    std::vector<const xucommon::TableWriter*> writers;
    for (const xucommon::TableWriter* w : xucommon::TableWriters())
        if (w->Kind() != xucommon::TableWriterKind::MenuLoader)
            writers.push_back(w);
    return writers;
}

TEST(TableWriterList, HoldsEveryLoaderOfTheMenusAndTheOtherWriters)
{
    std::vector<std::string> listed;
    const std::vector<std::string> menus = xudbmgr::detail::LoaderNames();
    for (const xucommon::TableWriter* w : xucommon::TableWriters()) {
        listed.push_back(w->Name());
        if (w->Kind() == xucommon::TableWriterKind::MenuLoader) {
            EXPECT_NE(std::find(menus.begin(), menus.end(), w->Name()), menus.end()) << w->Name();
        }
    }
    for (const std::string& loader : menus)
        EXPECT_NE(std::find(listed.begin(), listed.end(), loader), listed.end()) << loader;
    for (const WriterCase& c : Cases())
        EXPECT_NE(std::find(listed.begin(), listed.end(), c.writer), listed.end()) << c.writer;
}

TEST_P(TableWriters, GoesThroughTheOneRightsPlan)
{
    const WriterCase* c = CaseNamed(Cases(), GetParam()->Name(), &WriterCase::writer);
    ASSERT_NE(c, nullptr) << "no case for the writer of tables " << GetParam()->Name() << ": add one to this test";
    // ALICE's new dataset (or the one she made for a writer that works on
    // one there)
    const std::string ds = "WT";
    if (!c->prepare.empty())
        MakeFamilies(m_alice, ds, c->prepare);
    for (const std::string& suffix : c->dropped)
        Admin().Exec("DROP TABLE \"TAMBRIN\".\"" + ds + suffix + "\"");
    std::string said = c->run(*this, m_alice, ds, false);
    ExpectMade(*c, ds, said);
    if (c->writer == "weiascio") {
        // BOB's Yes to the drop of her tables is refused by name: the
        // rewrite leaves them as they are
        said = c->run(*this, m_bob, ds, false);
        EXPECT_TRUE(Contains(said, " *** The tables of " + ds + " are " + m_alice + "'s: " + m_bob +
                                       " may not drop them, and they are kept ***"))
            << said;
        EXPECT_FALSE(Contains(said, "dropped")) << said;
        ExpectMade(*c, ds, said);
    }

    // her revoke of BOB's rights on a table stands through her next run
    const std::string revoked = ds + c->rule.begin()->first;
    Admin().Exec("REVOKE ALL ON \"TAMBRIN\".\"" + revoked + "\" FROM \"" + m_bob + "\"");
    said = c->run(*this, m_alice, ds, true);
    ExpectMade(*c, ds, said, {revoked, m_bob});

    // another writer holds the lock of a new dataset: the writer waits,
    // gives up and makes nothing
    const std::string held = "WL";
    if (!c->prepare.empty()) {
        MakeFamilies(m_alice, held, c->prepare);
        for (const std::string& suffix : c->dropped)
            Admin().Exec("DROP TABLE \"TAMBRIN\".\"" + held + suffix + "\"");
    }
    const std::string before = Admin().Value("SELECT count(*) FROM pg_tables WHERE tablename LIKE 'WL\\_%'");
    SetLoaderWait(1);
    kvreg::SetFile(m_folder + "/registry.ini");
    kvora::WritersLock lock;
    ASSERT_EQ(lock.Lock(*m_session, "TAMBRIN", held), kvora::WritersLock::Result::Held);
    said = c->run(*this, m_alice, held, false);
    lock.Unlock();
    EXPECT_TRUE(Contains(said, " still in use by another loader after      1 seconds: this load did not start ***"))
        << said;
    EXPECT_EQ(Admin().Value("SELECT count(*) FROM pg_tables WHERE tablename LIKE 'WL\\_%'"), before) << said;
}

INSTANTIATE_TEST_SUITE_P(Writers, TableWriters, ::testing::ValuesIn(Writers()),
                         [](const ::testing::TestParamInfo<const xucommon::TableWriter*>& info) {
                             return Name(info.param->Name());
                         });

} // namespace

} // namespace xutest
