// The zone-constant file, its two-slot cache and the home-folder rule.
#include "gdrv.h"
#include "home_support.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using gdrvtest::Forward;
using gdrvtest::Record;

// A transverse Mercator record on a sphere-like ellipsoid whose false
// easting tells records apart: at the origin (0, 0) the easting is the
// false easting.
std::string Marked(int key, double falseEasting)
{
    return Record(key, {6378206.4, 0.006768657997291205, 0.0822718542230039, 1.0, 0.0, 0.0, falseEasting, 0.0, 0.0});
}

double EastingAtOrigin(int zone)
{
    return Forward(zone, 0.0, 0.0).easting;
}

TEST(ZoneFile, KeyedRecordIsFoundAndMissingKeyTakesTheLastRecord)
{
    gdrvtest::TempHome home((Marked(7001, 1.0) + Marked(7002, 2.0) + Marked(7003, 3.0)).c_str());
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7002), 2.0);
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7001), 1.0);
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7100), 3.0);
}

TEST(ZoneFile, ReadsOnlyOnAMissAndKeepsTwoZones)
{
    gdrvtest::TempHome home((Marked(7001, 1.0) + Marked(7002, 2.0) + Marked(7003, 3.0)).c_str());
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7001), 1.0);
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7002), 2.0);

    home.WriteZoneFile(Marked(7001, 10.0) + Marked(7002, 20.0) + Marked(7003, 30.0));
    // Alternating between the two cached zones reads nothing.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(EastingAtOrigin(7001), 1.0);
        EXPECT_DOUBLE_EQ(EastingAtOrigin(7002), 2.0);
    }
    // A third zone replaces the one used longest ago (7001); 7002 stays.
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7003), 30.0);
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7002), 2.0);
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7001), 10.0);
}

TEST(ZoneFile, MissingFileLeavesTheRecordOfTheExchange)
{
    gdrvtest::TempHome home((Marked(7001, 1.0) + Marked(7002, 2.0)).c_str());
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7001), 1.0);
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7002), 2.0);
    fs::remove(fs::path(home.Path()) / "template" / "con_dos.asc");
    // 7003 takes slot A after the exchange, which brings 7001's record there.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7003), 1.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ZoneFile, ReadingStopsAtTheFirstRecordThatDoesNotParse)
{
    struct Case
    {
        const char* name;
        std::string text;
        double expected;
    };
    const std::string first = Marked(7001, 1.0);
    const Case cases[] = {
        {"word in a record", first + "7002 1 2 3 abc 5\n" + Marked(7003, 3.0), 1.0},
        {"short last record", first + "7002 1 2 3\n", 1.0},
        {"word as key", first + "key " + Marked(7003, 3.0), 1.0},
        {"sign without number", first + "7002 - 1\n", 1.0},
        {"key out of range", first + "99999999999 " + Marked(7003, 3.0), 1.0},
    };
    for (const Case& c : cases) {
        gdrvtest::TempHome home(c.text.c_str());
        EXPECT_DOUBLE_EQ(EastingAtOrigin(7003), c.expected) << c.name;
    }
}

TEST(ZoneFile, FileWithoutCompleteRecordLeavesTheRecordOfTheExchange)
{
    for (const char* text : {"", " \n\t\r\n", "7001 1 2"}) {
        gdrvtest::TempHome home((Marked(7001, 1.0) + Marked(7002, 2.0)).c_str());
        EXPECT_DOUBLE_EQ(EastingAtOrigin(7001), 1.0);
        EXPECT_DOUBLE_EQ(EastingAtOrigin(7002), 2.0);
        home.WriteZoneFile(text);
        EXPECT_DOUBLE_EQ(EastingAtOrigin(7003), 1.0) << '"' << text << '"';
    }
}

TEST(ZoneFile, ReadsScanfNumberForms)
{
    // Signs, exponents, leading points, CR LF line ends and tabs.
    const std::string text = "+7001\t6378206.4 6.768657997291205e-3 .0822718542230039 1E0 -0\r\n"
                             " 0 +2.5e+0 0 0. 0\r\n 0 0 0 0 0\r\n 0 0 0 0 0\r\n";
    gdrvtest::TempHome home(text.c_str());
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7001), 2.5);
}

// A copy of the library in <home>/Bin, loaded on its own: it has its own
// state and finds its home from its own path.
class LibraryCopy : public ::testing::Test
{
protected:
    using SetPathFn = unsigned (*)(const char*);
    using ConvertFn = void (*)(double, double, double*, double*, int);

    void SetUp() override
    {
        const char* binary = std::getenv("TAMBRIN_BINARY_DIR");
        ASSERT_NE(binary, nullptr);
        m_home = std::make_unique<gdrvtest::TempHome>(nullptr);
        SetPath("");
        fs::create_directories(fs::path(m_home->Path()) / "Bin");
        const fs::path copy = fs::path(m_home->Path()) / "Bin" / "libgdrv.so";
        fs::copy_file(fs::path(binary) / "lib" / "libgdrv.so", copy);
        m_library = ::dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_library, nullptr) << ::dlerror();
        m_setPath = reinterpret_cast<SetPathFn>(::dlsym(m_library, "SetPath"));
        m_lldrv = reinterpret_cast<ConvertFn>(::dlsym(m_library, "lldrv"));
        ASSERT_NE(m_setPath, nullptr);
        ASSERT_NE(m_lldrv, nullptr);
    }

    void TearDown() override
    {
        if (m_library != nullptr)
            ::dlclose(m_library);
    }

    // Easting in feet at (0, 0) in zone 7001 through the copy.
    double CopyEasting()
    {
        double easting = 0.0;
        double northing = 0.0;
        m_lldrv(0.0, 0.0, &easting, &northing, 7001);
        return easting;
    }

    std::unique_ptr<gdrvtest::TempHome> m_home;
    void* m_library = nullptr;
    SetPathFn m_setPath = nullptr;
    ConvertFn m_lldrv = nullptr;
};

TEST_F(LibraryCopy, HomeIsTheFolderAboveTheLibrarysFolder)
{
    m_home->WriteZoneFile(Marked(7001, 1000.0));
    EXPECT_NEAR(CopyEasting(), 1000.0 * 3.28083333, 1e-6);
}

TEST_F(LibraryCopy, SetPathOverridesAndEmptyPathRestoresTheRule)
{
    m_home->WriteZoneFile(Marked(7001, 1000.0));
    gdrvtest::TempHome other(Marked(7001, 2000.0).c_str());
    SetPath("");

    EXPECT_EQ(m_setPath(other.Path().c_str()), other.Path().size() + 1);
    EXPECT_NEAR(CopyEasting(), 2000.0 * 3.28083333, 1e-6);

    EXPECT_EQ(m_setPath(""), 1u);
    // Cached: a new home needs a miss.
    double ignored[2];
    m_lldrv(0.0, 0.0, &ignored[0], &ignored[1], 7002);
    m_lldrv(0.0, 0.0, &ignored[0], &ignored[1], 7003);
    EXPECT_NEAR(CopyEasting(), 1000.0 * 3.28083333, 1e-6);
}

TEST(SetPathLimit, KeepsNinetyNineCharacters)
{
    // A home folder whose path is exactly 99 characters long, given with
    // more characters after it.
    gdrvtest::TempHome base(nullptr);
    std::string home = base.Path() + "/";
    home.append(99 - home.size(), 'h');
    ASSERT_EQ(home.size(), 99u);
    fs::create_directories(fs::path(home) / "template");
    std::ofstream(fs::path(home) / "template" / "con_dos.asc") << Marked(7001, 4000.0);

    const std::string longer = home + std::string(300, 'x');
    EXPECT_EQ(SetPath(longer.c_str()), 100u);
    gdrvtest::FlushZoneCache();
    EXPECT_DOUBLE_EQ(EastingAtOrigin(7001), 4000.0);

    EXPECT_EQ(SetPath(nullptr), 1u);
    EXPECT_EQ(SetPath("/short"), 7u);
    SetPath("");
}

} // namespace
