#include "demodb_support.h"

#include "ora_cursor.h"
#include "ora_home.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include <unistd.h>

namespace demotest {

namespace fs = std::filesystem;

std::string ProductHome()
{
    const char* dir = std::getenv("TAMBRIN_BINARY_DIR");
    return dir != nullptr ? dir : ".";
}

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "demodb-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    if (!m_path.empty())
        fs::remove_all(m_path, ignored);
}

demodb::Options SmallOptions(const fs::path& oracleHome, int wells, int blocks, std::uint64_t seed)
{
    demodb::Options o;
    o.home = ProductHome();
    o.oracleHome = oracleHome.string();
    o.tambrinPassword = demodb::kDefaultTambrinPassword;
    o.ownerPassword = demodb::kDefaultOwnerPassword;
    o.sizes.wells = wells;
    o.sizes.blocks = blocks;
    o.sizes.seed = seed;
    return o;
}

demodb::BuildReport Build(const demodb::Options& options)
{
    demodb::BuildReport report;
    std::string error;
    EXPECT_TRUE(demodb::BuildDemoDatabase(options, report, error)) << error;
    return report;
}

void SuiteDatabase::Build(int wells, std::uint64_t seed)
{
    dir = std::make_unique<TempDir>();
    options = std::make_unique<demodb::Options>(SmallOptions(dir->Path() / "oracle", wells, 0, seed));
    demodb::BuildReport report;
    error.clear();
    built = demodb::BuildDemoDatabase(*options, report, error);
}

void SuiteDatabase::Release()
{
    options.reset();
    dir.reset();
    built = false;
}

std::unique_ptr<kvora::Session> Logon(const demodb::Options& options, bool owner)
{
    kvora::SetOracleHome(options.oracleHome);
    kvora::Error error;
    auto s = owner ? kvora::Session::Logon(options.ownerUser, options.ownerPassword, options.service, error)
                   : kvora::Session::Logon("TAMBRIN", options.tambrinPassword, options.service, error);
    EXPECT_NE(s, nullptr) << error.text;
    return s;
}

Rows Query(kvora::Session& s, const std::string& sql)
{
    Rows rows;
    try {
        kvora::Cursor c(s);
        c.Parse(sql);
        c.Execute();
        while (c.Fetch()) {
            std::vector<std::string> row;
            for (int i = 0; i < c.ColumnCount(); ++i) {
                std::string text;
                row.push_back(c.RenderText(i, text) ? text : "<null>");
            }
            rows.push_back(std::move(row));
        }
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << e.what() << "\n" << sql;
    }
    return rows;
}

std::vector<std::vector<double>> Numbers(kvora::Session& s, const std::string& sql)
{
    std::vector<std::vector<double>> rows;
    try {
        kvora::Cursor c(s);
        c.Parse(sql);
        c.Execute();
        while (c.Fetch()) {
            std::vector<double> row;
            for (int i = 0; i < c.ColumnCount(); ++i)
                row.push_back(c.IsNull(i) ? std::numeric_limits<double>::quiet_NaN() : c.Double(i));
            rows.push_back(std::move(row));
        }
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << e.what() << "\n" << sql;
    }
    return rows;
}

Grid::Grid(int zone)
{
    const char* definition = nullptr;
    switch (zone) {
    case 1:
        definition = "+proj=lcc +lat_0=27.8333333333333 +lon_0=-99 +lat_1=28.3833333333333 +lat_2=30.2833333333333 "
                     "+x_0=609601.219202438 +y_0=0 +ellps=clrk66 +units=us-ft";
        break;
    case 2:
        definition = "+proj=lcc +lat_0=25.6666666666667 +lon_0=-98.5 +lat_1=26.1666666666667 +lat_2=27.8333333333333 "
                     "+x_0=609601.219202438 +y_0=0 +ellps=clrk66 +units=us-ft";
        break;
    case 3:
        definition = "+proj=lcc +lat_0=28.6666666666667 +lon_0=-91.3333333333333 +lat_1=29.3 +lat_2=30.7 "
                     "+x_0=609601.219202438 +y_0=0 +ellps=clrk66 +units=us-ft";
        break;
    case 114: definition = "+proj=utm +zone=14 +ellps=clrk66"; break;
    case 115: definition = "+proj=utm +zone=15 +ellps=clrk66"; break;
    case 116: definition = "+proj=utm +zone=16 +ellps=clrk66"; break;
    default: return;
    }
    m_pj = proj_create(PJ_DEFAULT_CTX, definition);
}

Grid::~Grid()
{
    if (m_pj != nullptr)
        proj_destroy(m_pj);
}

void Grid::Forward(double lat, double lon, double& x, double& y) const
{
    const PJ_COORD out = proj_trans(m_pj, PJ_FWD, proj_coord(proj_torad(lon), proj_torad(lat), 0, 0));
    x = out.xy.x;
    y = out.xy.y;
}

bool InsidePolygon(const std::vector<std::pair<double, double>>& ring, double x, double y)
{
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto [xi, yi] = ring[i];
        const auto [xj, yj] = ring[j];
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi))
            inside = !inside;
    }
    return inside;
}

} // namespace demotest
