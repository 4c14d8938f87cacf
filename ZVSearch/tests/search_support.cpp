// The search module's demo-database helpers (search_env.h).
#include "search_env.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "demo_database.h"
#include "kvregistry.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace searchtest {

namespace {

namespace fs = std::filesystem;

const char* const kSearchRegistryKey = "SOFTWARE\\KORVANE\\TAMBRIN";

struct SearchDemo
{
    fs::path root;
    bool attempted = false;
    bool built = false;
    std::string error;
};

SearchDemo& Demo()
{
    static SearchDemo demo;
    return demo;
}

class SearchDemoCleanUp : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (!Demo().root.empty()) {
            std::error_code ec;
            fs::remove_all(Demo().root, ec);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const g_searchDemoCleanUp =
    ::testing::AddGlobalTestEnvironment(new SearchDemoCleanUp);

} // namespace

bool EnsureDemo(std::string& error)
{
    SearchDemo& d = Demo();
    if (!d.attempted) {
        d.attempted = true;
        std::string pattern = (fs::temp_directory_path() / "zvsearchdemoXXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            d.error = "no temporary folder";
        } else {
            d.root = pattern;
            demodb::Options options;
            options.home = std::getenv("TAMBRIN_BINARY_DIR") ? std::getenv("TAMBRIN_BINARY_DIR") : "";
            options.oracleHome = (d.root / "home" / "oracle").string();
            options.tambrinPassword = demodb::kDefaultTambrinPassword;
            options.ownerPassword = demodb::kDefaultOwnerPassword;
            options.sizes.wells = 100;
            options.sizes.blocks = 300;
            demodb::BuildReport report;
            d.built = demodb::BuildDemoDatabase(options, report, d.error);
        }
    }
    error = d.error;
    return d.built;
}

void UseDemo()
{
    SearchDemo& d = Demo();
    fs::create_directories(d.root / "work");
    kvreg::SetFile((d.root / "registry.ini").string());
    kvreg::SetValue(kSearchRegistryKey, "HOME_DIR", (d.root / "home").string());
    kvreg::SetValue(kSearchRegistryKey, "WORK_DIR", (d.root / "work").string());
    CKvUtRegistry::S_SetHomePath(kSearchRegistryKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkPath(kSearchRegistryKey);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    kvora::SetOracleHome((d.root / "home" / "oracle").string());
    CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
    CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
    CKvDbDatasetSet::Clear();
}

std::vector<std::string> DemoRows(const std::string& sql)
{
    std::vector<std::string> rows;
    kvora::Error status;
    auto session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", status);
    if (!session) {
        ADD_FAILURE() << status.text;
        return rows;
    }
    try {
        kvora::Cursor cursor(*session);
        cursor.Parse(sql);
        cursor.Execute();
        while (cursor.Fetch()) {
            std::string row, text;
            for (int c = 0; c < cursor.ColumnCount(); ++c)
                row += (c ? "|" : "") + (cursor.RenderText(c, text) ? text : std::string());
            rows.push_back(row);
        }
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << sql << "\n -> " << e.what();
    }
    return rows;
}

} // namespace searchtest
