// The image opener of the report windows' links.
#include "ImgLaunch.h"

#include "KvTempDoc.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool IsImageName(const fs::path& path)
{
    static const char* const kinds[] = {".tif", ".tiff", ".jpg", ".jpeg", ".png", ".gif", ".bmp"};
    const std::string ext = Lower(path.extension().string());
    return std::find(std::begin(kinds), std::end(kinds), ext) != std::end(kinds);
}

// The path resolved, when it lies inside the home folder.
bool UnderHome(const fs::path& path, fs::path& resolved)
{
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
    if (home == CKvUtRegistry::NO_VALUE || home.empty())
        return false;
    std::error_code ec;
    const fs::path root = kvfs::RealPath(kvfs::NativePath(home), &ec);
    if (ec)
        return false;
    resolved = kvfs::RealPath(path.string(), &ec);
    if (ec)
        return false;
    const auto [r, p] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return r == root.end() && p != resolved.end();
}

bool ValidHost(const std::string& host)
{
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

} // namespace

extern "C" int OpenImage(const char* path)
{
    const fs::path given = kvfs::NativePath(path ? path : "");
    fs::path image;
    // only image files inside the installation are opened: a link must not
    // open (or run) any other file, nor make folders elsewhere
    if (!IsImageName(given) || !UnderHome(given, image)) {
        KvShowMessage(("File  " + std::string(path ? path : "") + "   cannot be opened: not an image of the installation.")
                          .c_str(),
                      "File not found", KV_MB_OK | KV_MB_ICONINFORMATION);
        return 1;
    }
    const fs::path folder = image.parent_path();
    const std::string name = image.filename().string();
    const std::string stem = name.substr(0, name.find('.'));
    std::error_code ec;
    if (!kvfs::MakeFolders(folder.string(), ec)) {
        KvShowMessage(kvfs::FolderNotMade(folder.string(), ec).c_str(), "File not found",
                      KV_MB_OK | KV_MB_ICONINFORMATION);
        return 1;
    }
    if (kvfs::IsFile(image.string())) {
        CKvTempDoc::S_ShellOpen(image.string());
        return 1;
    }
    std::vector<std::string> names;
    kvfs::ListFolder(folder.string(), names, ec);
    for (const std::string& other : names) {
        if (other.size() >= stem.size() + 4 && other.compare(0, stem.size(), stem) == 0 &&
            Lower(other.substr(other.size() - 4)) == ".tif") {
            CKvTempDoc::S_ShellOpen(folder.string());
            return 1;
        }
    }
    KvShowMessage(("File  " + std::string(path) + "   not found.\n Please open the file manually.").c_str(),
                  "File not found", KV_MB_OK | KV_MB_ICONINFORMATION);
    CKvTempDoc::S_ShellOpen(folder.string());
    return 1;
}

void OpenLogImage(std::string query)
{
    std::string host = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), "LOG_IMAGE_SERVER", false);
    if (host == CKvUtRegistry::NO_VALUE || host.empty())
        host = "localhost";
    if (!ValidHost(host)) {
        KvShowMessage(("The log image server \"" + host + "\" is not a host name.").c_str(), "Log Image",
                      KV_MB_OK | KV_MB_ICONWARNING);
        return;
    }
    const QByteArray encoded = QByteArray::fromStdString(query).toPercentEncoding();
    CKvTempDoc::S_ShellOpen("http://" + host + "/sdb2.asp?q=" + encoded.toStdString() + "&mode=AND");
}
