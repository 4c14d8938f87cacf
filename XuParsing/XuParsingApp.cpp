// Start-up of the parsing library and its log: the registry key of the
// editor installation, the log "XuParsing.log" in the "Parsing" folder of
// the user's work folder (started afresh at every load), and the database
// engine, which the library links and also opens by its file name.
//
// The library's load hook is in XuParsingLoad.cpp, compiled into the shared
// library only.
#include "XuParsing_p.h"

#include "KvDbEngine.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace xuparsing {

namespace {

constexpr const char* kEditorKey = "SOFTWARE\\KORVANE\\TAMBRINEditor";
constexpr const char* kEngineName = "KvDbEngine";

std::string& LogPathStore()
{
    static std::string path;
    return path;
}

// Whether a refused write of the log was said since the path was set: once.
bool g_logRefusalSaid = false;

} // namespace

const std::string& LogPath()
{
    return LogPathStore();
}

void SetLogPath(const std::string& path)
{
    LogPathStore() = path;
    g_logRefusalSaid = false;
}

void write_parsing_log(const std::string& message, int mode)
{
    if (LogPath().empty())
        return;
    const std::string path = kvfs::NativePath(LogPath());
    std::FILE* file = kvfs::OpenFile(path, mode == 1 ? "w" : "a");
    bool written = file != nullptr && std::fprintf(file, "%s\n", message.c_str()) >= 0 && std::fflush(file) == 0;
    int cause = errno;
    if (file != nullptr && std::fclose(file) != 0 && written) {
        written = false;
        cause = errno;
    }
    // a line the log refuses is said (once), not dropped without a word
    if (!written && !g_logRefusalSaid) {
        g_logRefusalSaid = true;
        std::cerr << "The log " << path << " could not be written: " << std::strerror(cause) << std::endl;
    }
}

void write_parsing_log(const char* message, int mode)
{
    write_parsing_log(std::string(message ? message : ""), mode);
}

void Console(const std::string& text)
{
    std::cout << text << std::endl;
}

void StartUp()
{
    InitDbEngineDll();
    CKvUtRegistry::S_SetHomePath(kEditorKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkPath(kEditorKey);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    CKvUtRegistry::S_SetPathOnLLdrv();

    // without a work folder (said once) there is no log
    const std::string folder = CKvUtRegistry::S_CheckUserWorkFolder() ? CKvUtRegistry::S_GetUserWorkPath("Parsing")
                                                                       : std::string();
    const std::string native = kvfs::NativePath(folder);
    // a folder that cannot be made is said, not ignored: the log is lost with it
    if (!folder.empty() && !kvfs::IsFolder(native) && kvfs::MakeFolder(native) != 0)
        std::cerr << kvfs::FolderNotMade(native, std::error_code(errno, std::generic_category())) << std::endl;
    SetLogPath(folder.empty() ? folder : folder + "\\XuParsing.log");
    write_parsing_log("CXuParsingApp::InitInstance", 1);

    // The engine stays loaded for the life of the process.
    if (dlopen(kvfs::ModuleFile(kEngineName).c_str(), RTLD_NOW | RTLD_GLOBAL) != nullptr) {
        write_parsing_log("Open KvDbEngine.dll successfully");
    } else {
        KvShowMessage("Could not open KvDbEngine.dll", nullptr, KV_MB_OK);
        write_parsing_log("Could not open KvDbEngine.dll");
    }
}

} // namespace xuparsing
