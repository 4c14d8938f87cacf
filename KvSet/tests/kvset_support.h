// Shared helpers of the settings library's tests: message boxes captured
// through the hook, a temporary folder, a registry file whose work folder
// lies in it, and small file helpers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kvsettest {

// Every message box shown since the last ClearMessages, text only.
std::vector<std::string>& Messages();
void ClearMessages();

// A fresh temporary folder, removed at the end of the test.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Points the registry at a file in the folder whose work folder is
// <folder>/work (value WORK_DIR of "SOFTWARE\KORVANE\TAMBRIN"), sets the
// registry names of the work folder and of the install option, and returns
// the per-user work folder as the registry gives it.
std::string UseWorkFolder(const TempFolder& folder, const std::string& installOption = std::string());
// The per-user work folder as a native path.
std::string NativeWorkFolder();

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
// A file of the test data folder.
std::string DataFile(const std::string& name);

// Loads the colour tables of the test data folder: old colour code k maps to
// palette index 100 + k.
void LoadTestColors();

} // namespace kvsettest
