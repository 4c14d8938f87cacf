// Replays fuzz inputs through LLVMFuzzerTestOneInput without libFuzzer, so
// that every kept input runs as a regression test in the normal build.
#include "test_folders.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    // the inputs' paths are taken before the working folder changes
    std::vector<fs::path> given;
    for (int i = 1; i < argc; ++i)
        given.push_back(fs::absolute(argv[i]));
    if (!tambrintest::UseOwnFolders(argc, argv))
        return 1;
    std::vector<fs::path> files;
    for (const fs::path& p : given) {
        if (fs::is_directory(p)) {
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file())
                    files.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            files.push_back(p);
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu inputs\n", files.size());
    return 0;
}
