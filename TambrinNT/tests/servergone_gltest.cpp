// The map program on a database server that goes away during the session:
// a server of the test's own (scripts/pg-test-server.sh), the demo database
// on it as the service SITE, a map built from it, then the server stopped.
#include "tambrin_testenv.h"

#include "KvDbAbsDataMgr.h"
#include "KvDispMap.h"
#include "KvLayer.h"
#include "KvLayerInfo.h"
#include "KvLayerMgr.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "kvfs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>

#include <QApplication>
#include <QTimer>

extern char** environ;

using namespace tambrintest;
using namespace tambrin;

namespace {

// Runs the test server script with `args`; its standard output.
bool RunScript(const std::vector<std::string>& args, std::string& output)
{
    const std::string script = std::string(std::getenv("TAMBRIN_SOURCE_DIR")) + "/scripts/pg-test-server.sh";
    char pattern[] = "/tmp/servergone-out-XXXXXX";
    const int fd = ::mkstemp(pattern);
    if (fd < 0)
        return false;
    std::vector<char*> argv{const_cast<char*>(script.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, script.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 1;
    if (rc == 0)
        waitpid(pid, &status, 0);
    ::close(fd);
    std::ifstream in(pattern);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ::unlink(pattern);
    return rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ServerGone : public TambrinApp
{
protected:
    void SetUp() override
    {
        if (!std::getenv("TAMBRIN_PG_HOST") || !*std::getenv("TAMBRIN_PG_HOST"))
            GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
        TambrinApp::SetUp();
        if (HasFatalFailure())
            return;
        // A server of this test's own: the test stops it.
        std::string started;
        ASSERT_TRUE(RunScript({"start"}, started)) << started;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(started, m, std::regex("TAMBRIN_PG_HOST='([^']*)'"))) << started;
        m_server = m[1];
        ASSERT_TRUE(std::regex_search(started, m, std::regex("PGPASSWORD='([^']*)'"))) << started;
        ::setenv("PGHOST", m_server.c_str(), 1);
        ::setenv("PGPORT", "5432", 1);
        ::setenv("PGUSER", "kvadmin", 1);
        ::setenv("PGPASSWORD", std::string(m[1]).c_str(), 1);
        std::string error;
        ASSERT_TRUE(BuildServerDemo("SITE", m_server, "5432", "tambrin_site", error)) << error;
        SaveLogin("TAMBRIN", "tambrin", "SITE");
    }

    void TearDown() override
    {
        TambrinApp::TearDown();
        StopServer();
        std::string ignored;
        kvora::SetOracleHome((Home() / "oracle").string());
        kvora::RemoveService("SITE", ignored);
    }

    void StopServer()
    {
        if (m_server.empty())
            return;
        std::string output;
        EXPECT_TRUE(RunScript({"stop", m_server}, output)) << output;
        m_server.clear();
    }

    std::string m_server;
};

} // namespace

// The server stops under a built map.  Map > Rebuild says the error once,
// in a box, and the map before the rebuild comes back whole, drawn again,
// and not changed by it: Save writes that map, byte for byte the one saved
// before.  Run says the error once too, and runs nothing.
TEST_F(ServerGone, RebuildAndRunSayOnceThatTheServerIsGoneAndTheMapShowsIt)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    std::string area, block;
    {
        CKvDbAbsDataMgr db;
        db.Connect();
        db.Select("select areacode, lbnum from TAMBRIN.GULF_MEXICO_LBI order by refnum");
        area = db.GetItem(0, 0);
        block = db.GetItem(0, 1);
        db.Disconnect();
    }
    const std::map<int, int> built = BuildFirstBlockMap();
    ASSERT_TRUE(built.count(L_LEASES)) << "no leases drawn";
    Frame()->OnCommand(ID_SAVE_MAP); // the map this window built and saved: no "Overwrite it?"
    ASSERT_FALSE(Doc()->IsMapChanged());
    const fs::path folder = kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName());
    const std::map<std::string, std::string> saved = FileContents(folder);
    m_boxes->Clear();
    // the error names where no server answers any more
    const std::string noListener = "ORA-12541: TNS:no listener: no server answers at " + m_server + " port 5432";
    StopServer();

    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_MAP_REBUILD);
    const std::vector<std::string> boxes = m_boxes->Texts();
    ASSERT_EQ(boxes.size(), 2u) << (boxes.empty() ? "" : boxes.back());
    EXPECT_EQ(boxes[0], "Are you sure you would like to rebuild this map?");
    EXPECT_EQ(boxes[1], "The layer Leases could not be loaded completely.\n\n" + noListener +
                            "\n\nFurther failures of this map build are written to the log.");
    // the map before it, whole, and no change to save
    EXPECT_EQ(DrawnCounts(), built);
    EXPECT_FALSE(Doc()->IsMapChanged());
    EXPECT_TRUE(Doc()->GetLayerManager()->GetIncompleteLayers().empty());
    const std::vector<std::string> log = LogLines();
    const std::string failed = "Leases (Post#1\\USET#0) could not be loaded completely: " + noListener;
    for (const std::string& line : {failed, "REFRESH PROCESS FAILED: " + failed})
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(line, 0) == 0; }),
                  1)
            << line;
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP); // the map this window saved: no "Overwrite it?"
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{});
    EXPECT_EQ(FileContents(folder), saved);

    // Run on the region template: one box, no builder, no map
    m_boxes->Clear();
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    m_boxes->Clear();
    Frame()->OnAreaBlock(area + "#" + block);
    bool builder = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&builder] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            builder = true;
            modal->close();
        }
    });
    closer.start(0);
    Frame()->OnABERun();
    closer.stop();
    EXPECT_FALSE(builder);
    EXPECT_EQ(m_boxes->Texts(),
              std::vector<std::string>{"The database does not answer, so nothing was run.\n\n" + noListener});
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
}
