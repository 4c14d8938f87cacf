// ModuleFile: a library loads a module from its own folder (or ../lib),
// wherever the library and the program that loaded it lie.
#include "kvfs.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ModuleFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("kvfs_module_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Copies `library` into the sub-folder `folder` of the test's folder.
    fs::path Place(const char* library, const std::string& folder)
    {
        const fs::path target = m_dir / folder / fs::path(library).filename();
        fs::create_directories(target.parent_path());
        fs::copy_file(library, target, fs::copy_options::overwrite_existing);
        return target;
    }

    fs::path m_dir;
};

struct Probe
{
    explicit Probe(const fs::path& file) : handle(::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~Probe()
    {
        if (handle)
            ::dlclose(handle);
    }
    std::string Call(const char* entry) const
    {
        using Fn = const char* (*)();
        auto fn = handle ? reinterpret_cast<Fn>(::dlsym(handle, entry)) : nullptr;
        return fn ? fn() : "(no entry " + std::string(entry) + ")";
    }
    void* handle;
};

} // namespace

TEST_F(ModuleFileTest, ALibraryFindsTheModuleBesideItOrInLibNextToIt)
{
    struct Case
    {
        const char* probeFolder;
        std::vector<std::string> targetFolders;
        const char* found; // the folder the target is loaded from; null: the bare name, not loaded
    } cases[] = {
        {"a/lib", {"a/lib"}, "a/lib"},
        {"b/bin", {"b/lib"}, "b/lib"},             // a program's folder: the libraries in ../lib
        {"c/bin", {"c/bin", "c/lib"}, "c/bin"},     // beside it first
        {"d/x/y", {"d/lib", "d/x/lib"}, "d/x/lib"}, // only the folder next to its own
        {"e/lib", {"f/lib"}, nullptr},              // elsewhere: left to the search path
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probeFolder);
        for (const std::string& folder : c.targetFolders)
            Place(KVFS_PROBE_TARGET, folder);
        const Probe probe(Place(KVFS_PROBE, c.probeFolder));
        ASSERT_NE(probe.handle, nullptr) << ::dlerror();
        const std::string expected =
            c.found ? (m_dir / c.found / "libkvfs_probe_target.so").string() : std::string("libkvfs_probe_target.so");
        EXPECT_EQ(probe.Call("kvfs_probe_module_file"), expected);
        EXPECT_EQ(probe.Call("kvfs_probe_load_target"), c.found ? expected : std::string());
    }
}

// The program calling it: its own folder's ../lib, however it was started.
TEST(ModuleFileProgramTest, AProgramFindsTheLibrariesInLibBesideItsFolder)
{
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path lib = program.parent_path().parent_path() / "lib";
    ASSERT_TRUE(fs::exists(lib / "libkvregistry.so")) << lib;
    EXPECT_EQ(kvfs::ModuleFile("kvregistry"), (lib / "libkvregistry.so").string());
}
