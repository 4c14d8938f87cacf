// The survey library's copies of the zone loader and the home rule, built
// from the same sources with GDRV_SURVEY_COPY: no SetPath, the home from the
// geodesy library when it is loaded (else the program), a message box for a
// missing zone file, hemisphere flag and zone meridian 0.
#include "gdrv_internal.h"

#include "kvmsgbox.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_messages;

// Twenty values after the key; element 5 and 7 marked.
std::string Record(int key, double meridian, double falseNorthing)
{
    std::string text = std::to_string(key) + " 6378206.4 0.006768657997291205 0.0822718542230039 0.9996 0 "
                       + std::to_string(meridian) + " 500000 " + std::to_string(falseNorthing);
    for (int i = 8; i < 20; ++i)
        text += " 0";
    return text + "\n";
}

struct TempFolder
{
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "gdrv_copy_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp");
        path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// Loads a zone and returns a copy of its record.
std::vector<double> Load(int zone)
{
    gdrv::CurrentRequest().zone = zone;
    gdrv::LoadZoneConstants();
    return std::vector<double>(gdrv::CurrentRecord(), gdrv::CurrentRecord() + 20);
}

// In a process of its own, started afresh: a library with unique symbols
// stays loaded after dlclose, and another test may have loaded it.
TEST(WithoutLibrary, HomeIsThatOfTheProgram)
{
    // build/tests/<program> gives build.
    const char* binary = std::getenv("TAMBRIN_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool same = fs::canonical(gdrv::GetHomeDir()) == fs::canonical(binary);
            std::fprintf(stderr, "home %s\n", gdrv::GetHomeDir().c_str());
            std::_Exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "the home of the program in " << binary;
}

// The geodesy library loaded once for the process from <folder>/Bin, so
// that its folder rules the home for every test of the suite (it is never
// closed: a library with unique symbols stays loaded after dlclose).
class WithLibrary : public ::testing::Test
{
protected:
    struct Loaded
    {
        TempFolder home;
        void* library = nullptr;
        std::string error;
    };
    static const Loaded& Library()
    {
        // its folder goes at the process's end
        static const std::unique_ptr<Loaded> loaded = [] {
            auto made = std::make_unique<Loaded>();
            const char* binary = std::getenv("TAMBRIN_BINARY_DIR");
            if (binary == nullptr) {
                made->error = "TAMBRIN_BINARY_DIR is not set";
                return made;
            }
            fs::create_directories(made->home.path / "Bin");
            fs::create_directories(made->home.path / "template");
            fs::copy_file(fs::path(binary) / "lib" / "libgdrv.so", made->home.path / "Bin" / "libgdrv.so");
            made->library = ::dlopen((made->home.path / "Bin" / "libgdrv.so").c_str(), RTLD_NOW | RTLD_LOCAL);
            if (made->library == nullptr)
                made->error = ::dlerror();
            return made;
        }();
        return *loaded;
    }
    void SetUp() override
    {
        ASSERT_NE(Library().library, nullptr) << Library().error;
        home = Library().home.path;
        library = Library().library;
        std::error_code ignored;
        fs::remove(home / "template" / "con_dos.asc", ignored);
        g_messages.clear();
    }

    fs::path home;
    void* library = nullptr;
};

TEST_F(WithLibrary, HomeIsThatOfTheLoadedGeodesyLibrary)
{
    EXPECT_EQ(fs::path(gdrv::GetHomeDir()), home);
    // The library's own override does not reach the copy.
    using SetPathFn = unsigned (*)(const char*);
    const auto setPath = reinterpret_cast<SetPathFn>(::dlsym(library, "SetPath"));
    ASSERT_NE(setPath, nullptr);
    setPath("/elsewhere");
    EXPECT_EQ(fs::path(gdrv::GetHomeDir()), home);
    setPath("");
}

TEST_F(WithLibrary, RegionZonesUseHemisphereAndMeridianZero)
{
    std::ofstream(home / "template" / "con_dos.asc") << Record(1000, 1.25, 77.0);
    gdrv::CurrentRequest().hemisphere = 1;
    gdrv::CurrentRequest().zoneMeridian = 45.0f;

    const std::vector<double> zone15 = Load(1015);
    EXPECT_NEAR(zone15[5], -93.0 * 0.017453292520882225, 1e-15);
    EXPECT_EQ(zone15[7], 10000000.0);

    const std::vector<double> zone61 = Load(1061);
    EXPECT_EQ(zone61[5], 0.0);
    EXPECT_EQ(zone61[7], 10000000.0);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(WithLibrary, MissingZoneFileShowsTheMessageOnce)
{
    const std::string path = gdrv::HomeFile("\\template\\con_dos.asc");
    Load(7001);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "Can't open file or not existed - " + path);
    // Cached: no second read, no second message.
    Load(7001);
    EXPECT_EQ(g_messages.size(), 1u);
}

} // namespace

extern "C" int KvMessageBoxHook(const char* text, const char*, unsigned)
{
    g_messages.emplace_back(text);
    return KV_IDOK;
}
