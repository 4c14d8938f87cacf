// A temporary home folder for the geodesy tests, with a "template" folder
// for data files; removed again at the end of the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace testhome {

inline std::string StagedHome()
{
    const char* dir = std::getenv("TAMBRIN_BINARY_DIR");
    return dir != nullptr ? dir : ".";
}

inline std::string TestData(const std::string& name)
{
    const char* dir = std::getenv("TAMBRIN_TEST_DATA");
    return std::string(dir != nullptr ? dir : "tests/data") + "/" + name;
}

class TempHome
{
public:
    TempHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tambrin-home-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_root = pattern;
        std::filesystem::create_directories(m_root / "template");
    }
    ~TempHome()
    {
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    std::string Root() const { return m_root.string(); }
    std::filesystem::path Template(const std::string& name) const { return m_root / "template" / name; }

    // Copies a file of the staged home's template folder into this one.
    void CopyStaged(const std::string& name) const
    {
        std::filesystem::copy_file(std::filesystem::path(StagedHome()) / "template" / name, Template(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    void Write(const std::string& name, std::string_view bytes) const
    {
        std::ofstream out(Template(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path m_root;
};

} // namespace testhome
