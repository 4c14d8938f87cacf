// The main of every GoogleTest program: the process's own folders (see
// test_folders.h), then the tests.
#include "test_folders.h"
#include "kvtestsanitizer.h"

#include <gtest/gtest.h>

#if TAMBRIN_TEST_ASAN
#include <dlfcn.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Mesa loads its DRI driver for an OpenGL context and unloads it when the
// context's display closes, often within a test; allocations it keeps are
// then reported at exit with no module to be named by, so that its
// suppression cannot match them.  Loaded first and never unloaded, the
// driver keeps its name.
void KeepTheDriverLoaded()
{
    std::string folders = "/usr/lib/x86_64-linux-gnu/dri:/usr/lib64/dri:/usr/lib/dri";
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path)
        folders = std::string(path) + ":" + folders;
    std::istringstream in(folders);
    for (std::string folder; std::getline(in, folder, ':');)
        if (!folder.empty() && dlopen((folder + "/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE))
            return;
}

} // namespace
#endif

int main(int argc, char** argv)
{
    if (!tambrintest::UseOwnFolders(argc, argv))
        return 1;
    testing::InitGoogleTest(&argc, argv);
#if TAMBRIN_TEST_ASAN
    KeepTheDriverLoaded();
#endif
    return RUN_ALL_TESTS();
}
