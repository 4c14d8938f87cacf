// The libFuzzer build's targets keep to folders of their own, as the replay
// driver's do: HOME, the registry and the work folder of the process are
// made before libFuzzer's main starts (paths given to it must be absolute).
#include "test_folders.h"

#include <cstdlib>

namespace {

[[maybe_unused]] const bool g_ownFolders = [] {
    char name[] = "fuzz";
    char* argv[] = {name, nullptr};
    if (!tambrintest::UseOwnFolders(1, argv))
        std::abort();
    return true;
}();

} // namespace
