// Shared helpers of the settings library's tests.
#include "kvset_support.h"

#include "KvColor.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern "C" int KvMessageBoxHook(const char* text, const char*, unsigned)
{
    kvsettest::Messages().push_back(text ? text : "");
    return KV_IDOK;
}

namespace kvsettest {

std::vector<std::string>& Messages()
{
    static std::vector<std::string> messages;
    return messages;
}

void ClearMessages()
{
    Messages().clear();
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kvset_XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

std::string UseWorkFolder(const TempFolder& folder, const std::string& installOption)
{
    const std::string key = "SOFTWARE\\KORVANE\\TAMBRIN";
    kvreg::SetFile(folder.File("registry.ini"));
    std::filesystem::create_directories(folder.Path() / "work");
    kvreg::SetValue(key, "WORK_DIR", folder.File("work"));
    if (!installOption.empty())
        kvreg::SetValue(key, "INSTALL_OPTION", installOption);
    CKvUtRegistry::S_SetWorkPath(key);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    CKvUtRegistry::S_SetInstallKey("INSTALL_OPTION");
    return CKvUtRegistry::GetRegistry(key, "WORK_DIR", true);
}

std::string NativeWorkFolder()
{
    return kvfs::NativePath(
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), true));
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string DataFile(const std::string& name)
{
    const char* folder = std::getenv("TAMBRIN_TEST_DATA");
    return std::string(folder ? folder : "tests/data") + "/" + name;
}

void LoadTestColors()
{
    ASSERT_TRUE(CKvColor::LoadFile(DataFile("tab")));
}

} // namespace kvsettest
