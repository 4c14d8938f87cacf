// The demo database as the service DEMO of a layer test's installation,
// for the end-to-end maps of the demo's data.
#pragma once

#include "KvUtRegistry.h"
#include "demo_database.h"
#include "kvfs.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace layertest
{

// Builds it with `wells` wells and `blocks` blocks; false with the reason.
inline bool BuildDemoService(int wells, int blocks, std::string& error)
{
    namespace fs = std::filesystem;
    const fs::path home = kvfs::NativePath(
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false));
    const fs::path source = fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "template";
    fs::copy_file(source / "gulstnm.tab", home / "template" / "gulstnm.tab", fs::copy_options::overwrite_existing);
    demodb::Options options;
    options.home = std::getenv("TAMBRIN_BINARY_DIR");
    options.oracleHome = (home / "oracle").string();
    options.tambrinPassword = demodb::kDefaultTambrinPassword;
    options.ownerPassword = demodb::kDefaultOwnerPassword;
    options.sizes.wells = wells;
    options.sizes.blocks = blocks;
    demodb::BuildReport report;
    return demodb::BuildDemoDatabase(options, report, error);
}

} // namespace layertest
