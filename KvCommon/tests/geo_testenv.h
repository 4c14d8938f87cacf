// Test environment of the colour, description and projection tests: a
// temporary folder, and a registry file of its own whose home-folder value
// names the home folder under test.
#pragma once

#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace geotest {

inline std::string SourceDir()
{
    const char* dir = std::getenv("TAMBRIN_SOURCE_DIR");
    return dir ? dir : ".";
}

// A fresh folder removed with everything in it at the end of the test.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvgeoXXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data()))
            m_path = made;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline void WriteText(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Points the registry at a file of its own whose home-folder value is `home`.
class RegistryHome
{
public:
    explicit RegistryHome(const std::string& home)
    {
        kvreg::SetFile(m_dir / "registry.ini");
        CKvUtRegistry::S_SetHomePath("SOFTWARE\\KORVANE\\TAMBRIN");
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkPath("SOFTWARE\\KORVANE\\TAMBRIN");
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        EXPECT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR", home));
    }
    ~RegistryHome() { kvreg::SetFile(""); }

private:
    TempDir m_dir;
};

} // namespace geotest
