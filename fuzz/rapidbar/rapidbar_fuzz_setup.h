// For the fuzz targets of the quick-report bar's files: a scratch install
// (registry file, home and work folders, the report work folder of
// "SOFTWARE\KORVANE\TAMBRIN REPORT"), a shared record of this process's own,
// and an offscreen QApplication for the dialog and the tab control.
#pragma once

#include "../fuzz_scratch.h"

#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

// The font library keeps its configuration for the life of the process;
// the leak checker is told so.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace rapidbarfuzz {

struct Install
{
    std::filesystem::path home, work, report;
};

inline const Install& SetUp()
{
    static const Install* install = [] {
        namespace fs = std::filesystem;
        const fs::path root = fuzzscratch::Folder("/tmp/tambrin_fuzz_rapidbar_XXXXXX");
        auto* in = new Install{root / "home", root / "work", root / "report"};
        for (const fs::path& p : {in->home / "App", in->work, in->report / "Settings"})
            fs::create_directories(p);
        kvreg::SetFile((root / "registry.ini").string());
        kvreg::SetFile(kvreg::Root::CurrentUser, (root / "user-registry.ini").string());
        const char* key = "SOFTWARE\\KORVANE\\TAMBRIN";
        kvreg::SetValue(key, "HOME_DIR", in->home.string());
        kvreg::SetValue(key, "WORK_DIR", in->work.string());
        kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "WORK_DIR", in->report.string());
        CKvUtRegistry::S_SetHomePath(key);
        CKvUtRegistry::S_SetWorkPath(key);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        // the shared record of this process alone, removed at exit
        ::setenv("TAMBRIN_RAPIDBAR_SHM", ("fuzz" + std::to_string(::getpid())).c_str(), 1);
        std::atexit([] {
            ::shm_unlink(("/tambrin-rapidbar-" + std::to_string(::getuid()) + "-fuzz" + std::to_string(::getpid()))
                             .c_str());
        });
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "fuzz_rapidbar";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // kept for the process
        return in;
    }();
    return *install;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace rapidbarfuzz
