// A well load on the test server when the disk under the dataset's tables,
// or under the indexes the load makes, is full (a tablespace on a small
// file system of its own): the refusal names the table or the index, the
// load says how many wells the rollback undid (none when all were
// committed) and names the indexes left to make; the tables keep what they
// held.  Mounting the file system needs root (as CI runs).
#include "xudbmgr_fixture.h"
#include "test_folders.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <vector>

namespace xutest {

namespace {

constexpr const char* kSize = "size=4m";

class ServerFull : public ServerDemoDatabase
{
protected:
    void SetUp() override
    {
        ServerDemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (::geteuid() != 0)
            GTEST_SKIP() << "a file system of the test's own is mounted by root only";
        // The dataset HLV: one well, its tables and indexes.
        const Session s = LoadHalvikWells("HLV", DataFile("halvik_onshore.dat"), false);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        ASSERT_EQ(Count("HLV_WELL_HDR"), 1);

        // in /tmp, not the process's own temporary folder: the server's
        // user reaches it
        std::string pattern = "/tmp/xudbmgr-full-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        m_mount = pattern;
        ASSERT_EQ(::mount("tmpfs", m_mount.c_str(), "tmpfs", 0, kSize), 0) << std::strerror(errno);
        m_mounted = true;
        // The tablespace's folder belongs to the server's user.
        struct stat server;
        ASSERT_EQ(::stat((std::string(std::getenv("TAMBRIN_PG_HOST")) + "/data").c_str(), &server), 0);
        const std::string space = m_mount + "/space";
        ASSERT_EQ(::mkdir(space.c_str(), 0700), 0);
        ASSERT_EQ(::chown(space.c_str(), server.st_uid, server.st_gid), 0);
        m_tablespace = m_serverDatabase + "_full";
        ServerAdmin(m_serverDatabase).Exec("CREATE TABLESPACE " + m_tablespace + " LOCATION '" + space + "'");
    }

    void TearDown() override
    {
        ServerDemoDatabase::TearDown();
        if (!m_tablespace.empty())
            ServerAdmin("postgres").Exec("DROP TABLESPACE IF EXISTS " + m_tablespace);
        if (m_mounted) {
            EXPECT_EQ(::umount2(m_mount.c_str(), MNT_DETACH), 0) << std::strerror(errno);
        }
        if (!m_mount.empty())
            ::rmdir(m_mount.c_str());
    }

    // The well tables of HLV (their names on the server).
    Rows WellTables()
    {
        return ServerAdmin(m_serverDatabase)
            .Query("select schemaname, tablename from pg_tables where tablename like 'HLV_WELL%' order by 2");
    }

    // Fills the file system to its last byte; its free space afterwards.
    unsigned long long Fill()
    {
        const std::string filler = m_mount + "/filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0) << std::strerror(errno);
        const std::vector<char> block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        for (char c = 'x'; fd >= 0 && ::write(fd, &c, 1) == 1;) {
        }
        if (fd >= 0)
            ::close(fd);
        struct statvfs v;
        return ::statvfs(m_mount.c_str(), &v) == 0 ? static_cast<unsigned long long>(v.f_bavail) * v.f_frsize : 0;
    }

    // The load of the sample's wells into HLV, which holds its tables.
    Session LoadWells() { return LoadHalvikWells("HLV", DataFile("halvik_wells.dat"), true); }

    std::string m_mount, m_tablespace;
    bool m_mounted = false;
};

TEST_F(ServerFull, ARefusedWriteNamesTheTableAndCountsTheWellsRolledBack)
{
    // The tables on the small file system, filled; one index to make.
    for (const Row& t : WellTables())
        ServerAdmin(m_serverDatabase)
            .Exec("ALTER TABLE \"" + t[0] + "\".\"" + t[1] + "\" SET TABLESPACE " + m_tablespace);
    ServerAdmin(m_serverDatabase).Exec("DROP INDEX \"TAMBRIN\".\"HLV_WELL_LOC_IDX1\"");
    ASSERT_EQ(Value("select count(*) from user_indexes where index_name = 'HLV_WELL_LOC_IDX1'"), "0");
    ASSERT_EQ(Fill(), 0u);
    const Session s = LoadWells();
    // The refusal happened.
    EXPECT_NE(s.exitCode, 0) << s.output;
    const std::regex table("ORA-01653: unable to extend table TAMBRIN\\.HLV_WELL_[A-Z]+\\b");
    EXPECT_TRUE(std::regex_search(s.output, table)) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** Nothing of this file was committed: the well tables are as they were before "
                                   "the load ***"));
    std::smatch n;
    const std::string rolled = s.output;
    ASSERT_TRUE(std::regex_search(rolled, n, std::regex(" \\*\\*\\* The ([0-9]+) wells read before the failure were "
                                                        "rolled back \\*\\*\\*")))
        << s.output;
    EXPECT_GT(std::stoi(n[1]), 0);
    EXPECT_TRUE(Contains(s.output, " *** Indexes not made: HLV_WELL_LOC_IDX1: the next load of HLV makes "
                                   "them ***"))
        << s.output;
    for (const char* t : {"HLV_WELL_HDR", "HLV_WELL_LOC", "HLV_WELL_OFFSHORE"})
        EXPECT_EQ(Count(t), 1) << t;
}

TEST_F(ServerFull, ARefusedIndexNamesTheIndexAndNoWellsAreRolledBack)
{
    // The tables stay where they have room; the indexes the load makes go
    // to the small file system, filled.
    ServerAdmin(m_serverDatabase).Exec("GRANT CREATE ON TABLESPACE " + m_tablespace + " TO PUBLIC");
    ServerAdmin(m_serverDatabase)
        .Exec("ALTER DATABASE " + m_serverDatabase + " SET default_tablespace = " + m_tablespace);
    ServerAdmin(m_serverDatabase).Exec("DROP INDEX \"TAMBRIN\".\"HLV_WELL_LOC_IDX1\"");
    ASSERT_EQ(Fill(), 0u);
    const Session s = LoadWells();
    EXPECT_NE(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "ORA-01654: unable to extend index TAMBRIN.HLV_WELL_LOC_IDX1")) << s.output;
    // Every well was committed before the indexes: none was rolled back.
    EXPECT_TRUE(Contains(s.output, " *** Committed before the failure:        297 wells")) << s.output;
    EXPECT_FALSE(Contains(s.output, "were rolled back")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** Indexes not made: HLV_WELL_LOC_IDX1: the next load of HLV makes "
                                   "them ***"))
        << s.output;
    EXPECT_EQ(Count("HLV_WELL_HDR"), 1 + 297);
}

} // namespace

} // namespace xutest
