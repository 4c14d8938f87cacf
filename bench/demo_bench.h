// A demo database for a benchmark: built once in a temporary folder with the
// demo database builder (tools/demodb), the process logged on to it as
// TAMBRIN, removed again at the end.  The program defines TAMBRIN_HOME_DIR
// (the product home the builder reads).
#pragma once

#include "demo_database.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "ora_home.h"
#include "ora_session.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace benchdemo {

class Demo
{
public:
    // `blocks` 0: every block of the areas.
    Demo(const char* tag, int wells, int blocks = 0)
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / (std::string(tag) + "XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            return;
        m_root = pattern;
        demodb::Options options;
        options.home = TAMBRIN_HOME_DIR;
        options.oracleHome = (m_root / "oracle").string();
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        options.sizes.wells = wells;
        if (blocks > 0)
            options.sizes.blocks = blocks;
        demodb::BuildReport report;
        m_built = demodb::BuildDemoDatabase(options, report, m_error);
        kvora::SetOracleHome(options.oracleHome);
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
    }
    ~Demo()
    {
        std::error_code ec;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ec);
    }
    Demo(const Demo&) = delete;
    Demo& operator=(const Demo&) = delete;

    bool Built() const { return m_built; }
    const std::string& Error() const { return m_error; }
    // The SQLite file of the TAMBRIN schema.
    std::string SchemaFile() const { return (m_root / "oracle" / "demo" / "tambrin.db").string(); }

private:
    std::filesystem::path m_root;
    bool m_built = false;
    std::string m_error;
};

// A session of the benchmark's own on the demo database, as TAMBRIN; null
// when the logon fails, the benchmark then skipped with its message.
inline std::unique_ptr<kvora::Session> LogonOrSkip(benchmark::State& state)
{
    kvora::Error error;
    auto session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", error);
    if (!session)
        state.SkipWithError(error.text.c_str());
    return session;
}

} // namespace benchdemo
