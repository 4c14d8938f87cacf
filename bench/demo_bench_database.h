// The demo database of a benchmark: built once at the builder's default
// size in a temporary folder, with a registry file of its own that names
// the Oracle home, as an installation does; removed with the object.
#pragma once

#include "demo_database.h"
#include "kvregistry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace benchdb {

class DemoDatabase
{
public:
    // `prefix`: of the temporary folder; `home`: the product home the
    // builder reads; `wells`: how many (0: the builder's default).
    DemoDatabase(const char* prefix, const char* home, int wells = 0)
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            Fail("no temporary folder");
        root = pattern;
        oracleHome = (root / "oracle").string();
        demodb::Options options;
        options.home = home;
        options.oracleHome = oracleHome;
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        if (wells > 0)
            options.sizes.wells = wells;
        std::string error;
        if (!demodb::BuildDemoDatabase(options, report, error))
            Fail(error);
        kvreg::SetFile((root / "registry.ini").string());
        kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", oracleHome);
    }
    ~DemoDatabase()
    {
        kvreg::SetFile("");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    DemoDatabase(const DemoDatabase&) = delete;
    DemoDatabase& operator=(const DemoDatabase&) = delete;

    std::filesystem::path root;
    std::string oracleHome;
    demodb::BuildReport report;

private:
    [[noreturn]] static void Fail(const std::string& message)
    {
        std::fprintf(stderr, "benchmark database: %s\n", message.c_str());
        std::abort();
    }
};

} // namespace benchdb
