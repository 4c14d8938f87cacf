// A temporary installation for the logging tests (registry, work folder).
#pragma once

#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace kvlogtest {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteAll(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

class TempWork
{
public:
    TempWork()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("kvlogs_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(root);
        fs::create_directories(root / "work");
        kvreg::SetFile((root / "registry.ini").string());
        kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", (root / "work").string());
        CKvUtRegistry::S_SetWorkPath("SOFTWARE\\KORVANE\\TAMBRIN");
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        const passwd* pw = ::getpwuid(::getuid());
        user = root / "work" / (pw ? pw->pw_name : "Tambrin");
        fs::create_directories(user);
    }
    ~TempWork()
    {
        kvreg::SetFile("");
        CKvUtRegistry::S_SetWorkPath("");
        CKvUtRegistry::S_SetWorkKey("");
        fs::remove_all(root);
    }
    fs::path OptionsFile() const { return user / "Settings" / "KvLog.ini"; }
    fs::path OutputFolder() const { return user / "output"; }

    fs::path root, user;
};

} // namespace kvlogtest
