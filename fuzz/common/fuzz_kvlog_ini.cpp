// Fuzz target: the log options file "KvLog.ini", read when a sink attaches,
// and the log view trimming under whatever limits it sets.
#include "KvLog.h"
#include "KvLogView.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <QApplication>
#include <QListWidget>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path g_root;    // the temporary folder, removed at exit
std::filesystem::path g_options; // the options file of the temporary work folder
CKvLogView* g_view = nullptr;     // kept for the process

void SetUp()
{
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("tambrin_fuzz_kvlog_" + std::to_string(::getpid()));
    g_root = root;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(g_root, ec);
    });
    fs::create_directories(root / "work");
    kvreg::SetFile((root / "registry.ini").string());
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", (root / "work").string());
    CKvUtRegistry::S_SetWorkPath("SOFTWARE\\KORVANE\\TAMBRIN");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    const passwd* pw = ::getpwuid(::getuid());
    fs::path user = root / "work" / (pw ? pw->pw_name : "Tambrin");
    fs::create_directories(user / "Settings");
    g_options = user / "Settings" / "KvLog.ini";
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_kvlog_ini";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // kept for the process
    // The font library keeps a little memory the first time a list lays out
    // a line; do that here, outside the inputs, so it is not taken for a leak.
    g_view = new CKvLogView;
    for (int i = 0; i < 3; ++i)
        g_view->Output("warm up " + std::to_string(i));
    g_view->ListBox()->item(0)->setSelected(true);
    g_view->Clear();
}

bool SetUpOnce()
{
    static const bool done = (SetUp(), true);
    return done;
}

} // namespace

// The font library keeps its configuration for the life of the process;
// the leak checker is told so.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    {
        std::ofstream out(g_options, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CKvLogView* view = g_view;
    view->OnInitialUpdate(); // reads and applies the options file
    std::string options;
    CKvLog::GetConfigParams(options);
    for (int i = 0; i < 8; ++i) {
        view->Output("line " + std::to_string(i));
        CKvLog::Output("through the facade", KVLOG_SYSTEM + i % 5, i % 2 == 0);
    }
    if (view->ListBox() == nullptr)
        std::abort();
    view->Clear();
    return 0;
}
