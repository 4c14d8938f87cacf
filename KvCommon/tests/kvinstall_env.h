// A throw-away installation for tests: the registry files of both roots, a
// home folder and a work folder in a temporary folder, and the map
// program's registry paths.
#pragma once

#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace kvtest {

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

// The login name, looked up here independently of the library.
inline std::string LoginName()
{
    const passwd* pw = ::getpwuid(::getuid());
    return pw ? pw->pw_name : "Tambrin";
}

// Sets the registry paths and value names of CKvUtRegistry.
inline void SetProductKeys(const std::string& path, const std::string& homeKey, const std::string& workKey)
{
    CKvUtRegistry::S_SetHomePath(path);
    CKvUtRegistry::S_SetWorkPath(path);
    CKvUtRegistry::S_SetHomeKey(homeKey);
    CKvUtRegistry::S_SetWorkKey(workKey);
}

// The registry files of both roots and the product's registry paths as
// they were when it was made, given back when it goes: an installation
// made inside another (a test's inside a test environment's) leaves the
// outer one in place, not an empty one.
class RegistryKeeper
{
public:
    RegistryKeeper() = default;
    ~RegistryKeeper()
    {
        kvreg::SetFile(m_files[0]);
        kvreg::SetFile(kvreg::Root::CurrentUser, m_files[1]);
        CKvUtRegistry::S_SetHomePath(m_keys[0]);
        CKvUtRegistry::S_SetWorkPath(m_keys[1]);
        CKvUtRegistry::S_SetHomeKey(m_keys[2]);
        CKvUtRegistry::S_SetWorkKey(m_keys[3]);
    }
    RegistryKeeper(const RegistryKeeper&) = delete;
    RegistryKeeper& operator=(const RegistryKeeper&) = delete;

private:
    std::string m_files[2] = {kvreg::File(kvreg::Root::LocalMachine), kvreg::File(kvreg::Root::CurrentUser)};
    std::string m_keys[4] = {CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetWorkPath(),
                             CKvUtRegistry::S_GetHomeKey(), CKvUtRegistry::S_GetWorkKey()};
};

// While it lives, the registry files and the product's registry paths are
// its own (see RegistryKeeper).
class TempInstall : RegistryKeeper
{
public:
    TempInstall()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // a parameterised test's name holds a "/": one folder, not two
        std::string name = info ? info->name() : "x";
        std::replace(name.begin(), name.end(), '/', '_');
        root = fs::temp_directory_path() / ("kvinst_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(root);
        home = root / "home";
        work = root / "work";
        fs::create_directories(home);
        fs::create_directories(work);
        kvreg::SetFile((root / "registry.ini").string());
        kvreg::SetFile(kvreg::Root::CurrentUser, (root / "user-registry.ini").string());
        kvreg::SetValue(KEY, "HOME_DIR", home.string());
        kvreg::SetValue(KEY, "WORK_DIR", work.string());
        SetProductKeys(KEY, "HOME_DIR", "WORK_DIR");
    }
    ~TempInstall() { fs::remove_all(root); }
    TempInstall(const TempInstall&) = delete;
    TempInstall& operator=(const TempInstall&) = delete;

    // For death tests: the child process ends by exit(), without running
    // destructors, so it removes its own folder then.
    void RemoveAtExit() const
    {
        static fs::path s_root;
        s_root = root;
        std::atexit([] { fs::remove_all(s_root); });
    }

    // The per-user work folder.
    fs::path UserWork() const { return work / LoginName(); }

    static constexpr const char* KEY = "SOFTWARE\\KORVANE\\TAMBRIN";
    fs::path root, home, work;
};

} // namespace kvtest
