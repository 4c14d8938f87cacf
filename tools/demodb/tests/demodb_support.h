// Shared by the demo database tests: temporary folders, building a small
// database, reading tables through the Oracle stand-in, and the grids of the
// block maps as PROJ defines them (the independent reference).
#pragma once

#include "demo_database.h"

#include "ora_session.h"

#include <gtest/gtest.h>

#include <proj.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace demotest {

using Rows = std::vector<std::vector<std::string>>;

// The staged product home of the build tree (TAMBRIN_BINARY_DIR).
std::string ProductHome();

class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Options for a database in `oracleHome` with the default passwords.
demodb::Options SmallOptions(const std::filesystem::path& oracleHome, int wells, int blocks, std::uint64_t seed);

// Builds; fails the calling test on an error.
demodb::BuildReport Build(const demodb::Options& options);

// A logon to the service of `options` (TAMBRIN unless told).
std::unique_ptr<kvora::Session> Logon(const demodb::Options& options, bool owner = false);

// Rows of a query rendered as Oracle renders them; NULL as "<null>".
Rows Query(kvora::Session& s, const std::string& sql);

// One database for the tests of a suite: built in a temporary folder when
// the suite starts, removed when it ends.
struct SuiteDatabase
{
    void Build(int wells, std::uint64_t seed);
    void Release();

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<demodb::Options> options;
    bool built = false;
    std::string error;
};

// A fixture whose tests share a database of `Wells` wells over every block
// of the areas, made with `Seed`; each test logs on as TAMBRIN.
template <int Wells, unsigned Seed>
class SharedDemo : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { State().Build(Wells, Seed); }
    static void TearDownTestSuite() { State().Release(); }
    void SetUp() override
    {
        ASSERT_TRUE(State().built) << State().error;
        m_session = Logon(*State().options);
        ASSERT_NE(m_session, nullptr);
    }
    static const demodb::Options& Options() { return *State().options; }
    Rows Q(const std::string& sql) { return Query(*m_session, sql); }

    std::unique_ptr<kvora::Session> m_session;

private:
    static SuiteDatabase& State()
    {
        static SuiteDatabase state;
        return state;
    }
};
// A query's numbers; NULL as NaN.
std::vector<std::vector<double>> Numbers(kvora::Session& s, const std::string& sql);

// The NAD27 grid of a zone code of the block maps (1, 2, 3, 114, 115, 116)
// as a PROJ conversion from longitude/latitude in degrees to grid units (US
// survey feet or metres).
class Grid
{
public:
    explicit Grid(int zone);
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;
    bool Ok() const { return m_pj != nullptr; }
    void Forward(double lat, double lon, double& x, double& y) const;

private:
    PJ* m_pj = nullptr;
};

// Point in polygon, even-odd rule, on planar coordinates.
bool InsidePolygon(const std::vector<std::pair<double, double>>& ring, double x, double y);

} // namespace demotest
