// Test environment of the colour, description and projection tests: a
// temporary folder, and a registry file of its own whose home-folder value
// names the home folder under test.  Files are read and written with
// kvtest::ReadAll and kvtest::WriteAll.
#pragma once

#include "kvinstall_env.h"

#include <cstdlib>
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

// Points the registry at a file of its own whose home-folder value is `home`.
class RegistryHome
{
public:
    explicit RegistryHome(const std::string& home)
    {
        kvreg::SetFile(m_dir / "registry.ini");
        kvtest::SetProductKeys(kvtest::TempInstall::KEY, "HOME_DIR", "WORK_DIR");
        EXPECT_TRUE(kvreg::SetValue(kvtest::TempInstall::KEY, "HOME_DIR", home));
    }
    ~RegistryHome() { kvreg::SetFile(""); }

private:
    TempDir m_dir;
};

} // namespace geotest
