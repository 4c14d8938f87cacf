// The window's result text (its fixed buffer included) and the recolouring
// of the layer update by the settings' refresh flags.
#include "MapWindow_p.h"

#include "mapgfx_draw.h"
#include "mapgfx_settings.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class MapResultText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = grpWindowHooks();
        grpWindowHooks().areaNameForCode = [](const char* code) {
            return std::string(code) == "17709" ? "EUGENE ISLAND" : "N/A";
        };
        grpPickedBlocks().count = 0;
    }
    void TearDown() override
    {
        grpWindowHooks() = m_saved;
        grpPickedBlocks().count = 0;
        grpState().reportStyle = 200;
    }
    MapWindowHooks m_saved;
};

TEST_F(MapResultText, CountStyleAndThreeFieldsPerItem)
{
    grpState().reportStyle = 300;
    grpBuildResultText();
    EXPECT_STREQ(grpResultText(), "0");
    GrpPickedBlocks& p = grpPickedBlocks();
    grpAppendPick("17709", "100A");
    grpAppendPick("99998", "7");
    std::strcpy(p.extension[0], "A");
    grpBuildResultText();
    EXPECT_STREQ(grpResultText(), "2,300,EUGENE ISLAND,100A,A,N/A,7,,");
    // Style 600 stops after the style.
    grpState().reportStyle = 600;
    grpBuildResultText();
    EXPECT_STREQ(grpResultText(), "2,600,");
}

TEST_F(MapResultText, ItemsBeyondTheBufferAreLeftOutAndNotCounted)
{
    grpWindowHooks().areaNameForCode = [](const char*) { return "AN AREA NAME OF FORTY-FOUR CHARACTERS LONG.."; };
    grpState().reportStyle = 400;
    for (int i = 0; i < kMapMaxPicks; ++i)
        ASSERT_TRUE(grpAppendPick("17709", std::to_string(100000 + i).c_str()));
    EXPECT_FALSE(grpAppendPick("17709", "1")); // the 501st
    grpBuildResultText();
    const std::string text = grpResultText();
    EXPECT_LT(text.size(), 20000u);
    const int count = std::stoi(text);
    EXPECT_GT(count, 0);
    EXPECT_LT(count, kMapMaxPicks);
    std::size_t commas = 0;
    for (char c : text)
        commas += c == ',';
    EXPECT_EQ(commas, 2 + 3 * static_cast<std::size_t>(count)); // whole items only
    EXPECT_EQ(text.back(), ',');
}

// The block selection program's answer is taken only when it is a result
// text as the window builds it.
TEST(MapResultTextCheck, TakesOnlyWhatTheWindowBuilds)
{
    const struct
    {
        const char* text;
        bool taken;
    } cases[] = {
        {"0", true},
        {"2,300,EUGENE ISLAND,100A,A,N/A,7,,", true},
        {"2,600,", true},
        {"1,300,EUGENE ISLAND,100,,", true},
        {"", false},
        {"00", false},
        {"0,", false},
        {"2,300,EUGENE ISLAND,100A,A,", false},         // one item short
        {"1,300,EUGENE ISLAND,100,,N/A,7,,", false},    // one item over
        {"1,300,EUGENE ISLAND,100,", false},            // a field without its comma
        {"-1,300,", false},
        {"1,x,EI,1,,", false},
        {"0,300,", false},
        {"501,600,", false},                            // more than a window picks
        {"1,300,EUGENE\nISLAND,100,,", false},
        {"1,300,EI,100,,\r", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grpIsResultText(c.text), c.taken) << c.text;
    EXPECT_FALSE(grpIsResultText(std::string_view("1,300,E\0I,100,,", 15)));
    std::string big = "1,300," + std::string(20000, 'A') + ",1,,";
    EXPECT_FALSE(grpIsResultText(big));
}

// The block selection program takes its login from its standard input in
// one form only: anything else is refused before a window, and the refusal
// names no field of it.
TEST(BlockMapProgram, RefusesAnyOtherInput)
{
    const std::string fields8 = std::string("scott") + '\0' + "s3cret" + '\0' + "demo" + '\0' + "owner" + '\0' +
                                "stamp" + '\0' + "" + '\0' + "" + '\0' + "" + '\0';
    const struct
    {
        const char* name;
        std::string input;
    } cases[] = {
        {"nothing", ""},
        {"a field short", fields8},
        {"the last field without its end", fields8 + "last"},
        {"more after the fields", fields8 + '\0' + "more"},
        {"lines", "scott\ns3cret\ndemo\nowner\nstamp\n\n\n\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess program;
        program.start(QStringLiteral(MAPGFX_BLOCKMAP), QStringList());
        ASSERT_TRUE(program.waitForStarted(30000));
        program.write(c.input.data(), static_cast<qint64>(c.input.size()));
        program.closeWriteChannel();
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
        const QByteArray error = program.readAllStandardError();
        EXPECT_TRUE(error.startsWith("tambrin_blockmap: ")) << error.toStdString();
        EXPECT_FALSE(error.contains("s3cret"));
    }
}

// Before it reads the login, the block selection program turns core files
// off and makes itself undumpable, so that no core file and no other
// process of the user gets at the password: the kernel then gives its
// /proc files to root, whoever runs it (here a user other than root, for
// the sign to show), and its core limit is 0.  Its input then ends, and
// it refuses the empty login as any other.
TEST(BlockMapProgram, KeepsTheLoginOutOfCoreFilesAndOtherProcesses)
{
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    const uid_t runner = root ? kNobody : ::geteuid();
    auto dropToRunner = [&] {
        return !root || (::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                         ::setresuid(kNobody, kNobody, kNobody) == 0);
    };
    // a build in a folder closed to other users (a private temporary
    // folder) cannot be started as one
    if (const pid_t probe = ::fork(); probe == 0) {
        ::_exit(dropToRunner() && ::access(MAPGFX_BLOCKMAP, X_OK) == 0 ? 0 : 1);
    } else {
        int probed = 0;
        ASSERT_EQ(::waitpid(probe, &probed, 0), probe);
        if (!(WIFEXITED(probed) && WEXITSTATUS(probed) == 0))
            GTEST_SKIP() << MAPGFX_BLOCKMAP << " cannot be started by user " << runner;
    }
    int input[2];
    ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(input[0], STDIN_FILENO);
        if (!dropToRunner())
            ::_exit(126);
        char* argv[] = {const_cast<char*>(MAPGFX_BLOCKMAP), nullptr};
        ::execv(MAPGFX_BLOCKMAP, argv);
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    ::close(input[0]);
    const std::string proc = "/proc/" + std::to_string(pid);
    auto coreLimit = [&] {
        std::ifstream limits(proc + "/limits");
        for (std::string line; std::getline(limits, line);)
            if (line.rfind("Max core file size", 0) == 0)
                return line.substr(0, line.find("bytes"));
        return std::string();
    };
    auto owner = [&] {
        struct stat st{};
        return ::stat((proc + "/status").c_str(), &st) == 0 ? st.st_uid : runner;
    };
    auto ended = [&] {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
    };
    const std::string noCore = "Max core file size        0                    0                    ";
    bool kept = false;
    for (int i = 0; i < 300 && !kept && !ended(); ++i) {
        kept = owner() == 0 && coreLimit() == noCore;
        if (!kept)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(kept) << "owner of its /proc files " << owner() << " (it runs as " << runner << "), \""
                      << coreLimit() << "\"" << (ended() ? ", and it has ended" : "");
    ::close(input[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
}

// Its one argument is the frame of the window it opens beside; any other
// arguments are refused before a window, after the login is read.
TEST(BlockMapProgram, RefusesOtherArguments)
{
    const std::string login = std::string("scott") + '\0' + "s3cret" + '\0' + "demo" + '\0' + "owner" + '\0' +
                              "stamp" + '\0' + "" + '\0' + "" + '\0' + "" + '\0' + "" + '\0';
    const struct
    {
        QStringList arguments;
        const char* said; // the refusal's one line, after the program's name
    } cases[] = {
        {{"--beside"}, "the option --beside needs its value, X,Y,WIDTH,HEIGHT"},
        {{"--beside", "1,2,3"}, "the option --beside takes X,Y,WIDTH,HEIGHT, not \"1,2,3\""},
        {{"--beside", "1,2,3,4,5"}, "the option --beside takes X,Y,WIDTH,HEIGHT, not \"1,2,3,4,5\""},
        {{"--beside", "a,b,c,d"}, "the option --beside takes X,Y,WIDTH,HEIGHT, not \"a,b,c,d\""},
        {{"--beside", "1,2,-3,4"}, "the option --beside takes X,Y,WIDTH,HEIGHT, not \"1,2,-3,4\""},
        {{"--other", "1,2,3,4"}, "unknown option --other"},
        {{"--beside", "1,2,3,4", "more"}, "unexpected argument more: it takes options only"},
    };
    for (const auto& [arguments, said] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        program.start(QStringLiteral(MAPGFX_BLOCKMAP), arguments);
        ASSERT_TRUE(program.waitForStarted(30000));
        program.write(login.data(), static_cast<qint64>(login.size()));
        program.closeWriteChannel();
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2);
        const QByteArray error = program.readAllStandardError();
        EXPECT_TRUE(error.startsWith(QByteArray("tambrin_blockmap: ") + said)) << error.toStdString();
        EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
        EXPECT_FALSE(error.contains("s3cret"));
    }
}

class MapLayerRecolour : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mapgfx::GuiSetDefaultSettings();
        mapgfx::GuiClearRedraw();
        grpClearAllDisplayLists();
        grpResetDrawRecord();
        GrpDrawRecord& d = grpDrawRecord();
        for (int n : {110, 111, 280, 281, 109, 1000, 1005, 299, 116}) {
            d.code = 2; // a circle
            d.list = n;
            d.colour = 0;
            d.size = 1.0f;
            ASSERT_EQ(grpAddDrawRecord(), 1);
            ASSERT_NE(grpDisplayList(n)->head, nullptr) << n;
        }
    }
    void TearDown() override
    {
        grpClearAllDisplayLists();
        mapgfx::GuiSetDefaultSettings();
    }
    static void SetInt(int offset, std::int32_t v) { std::memcpy(mapgfx::GuiRecords().layers.bytes + offset, &v, 4); }
    static void SetShort(int offset, std::int16_t v)
    {
        std::memcpy(mapgfx::GuiRecords().layers.bytes + offset, &v, 2);
    }
    static int Colour(int n) { return grpDisplayList(n)->head->colour; }
};

TEST_F(MapLayerRecolour, OnlyTheFlaggedLayersChange)
{
    // Lease blocks: refresh flag at 104, colour at 100.
    SetInt(104, 1);
    SetShort(100, 5);
    grpRecolourLayers();
    EXPECT_EQ(Colour(110), 5);
    EXPECT_EQ(Colour(111), 5);
    for (int n : {280, 281, 109, 1000, 1005, 299, 116})
        EXPECT_EQ(Colour(n), 0) << n;
    // Leases (flag 80, colour 76) and lessees (colour 88).
    mapgfx::GuiClearRedraw();
    SetInt(80, 1);
    SetShort(76, 3);
    SetShort(88, 2);
    grpRecolourLayers();
    EXPECT_EQ(Colour(1000), 3);
    EXPECT_EQ(Colour(299), 3);
    EXPECT_EQ(Colour(1005), 2);
    EXPECT_EQ(Colour(280), 0);
}

} // namespace

namespace {

// The fit of a data extent into the world rectangle, worked by hand from
// sx = 100000 / W and sy = 75145 / H.
struct MapFitCase
{
    int mapSize; // blocks in x and y
    double a, b, c, d;
    float scale, xoffset, yoffset;
};

TEST(MapFitExtent, ScaleAndOffsetsByCase)
{
    const MapFitCase cases[] = {
        // sx = 2 sy on a 3 x 3 map: scale sy, the minimum x moves left by W/2.
        {3, 0, 0, 50000, 75145, 1.0f, -25000 + 40000, 40000},
        // sy = 2 sx: scale sx, the minimum y moves down by H/2.
        {3, 0, 0, 100000, 37572.5, 1.0f, 40000, -18786.25f + 40000},
        // More than 10 blocks: the larger scale, the other side moves in.
        {11, 0, 0, 50000, 75145, 2.0f, 20000, 37572.5f + 20000},
        {11, 1000, 2000, 101000, 39572.5, 2.0f, 1000 + 50000 + 20000, 2000 + 20000},
    };
    for (const MapFitCase& c : cases) {
        mapgfx::GuiSetDefaultSettings();
        std::int32_t* v = mapgfx::GuiRecords().sizes.value;
        v[2] = v[12] = c.mapSize;
        grpDrawRecord().transform.angle = 0.25f;
        grpFitExtent(c.a, c.b, c.c, c.d);
        const GrpTemplateTransform& t = grpDrawRecord().transform;
        EXPECT_FLOAT_EQ(t.xscale, c.scale) << c.mapSize << " " << c.c;
        EXPECT_FLOAT_EQ(t.yscale, c.scale);
        EXPECT_NEAR(t.xoffset, c.xoffset, 0.01) << c.mapSize << " " << c.c;
        EXPECT_NEAR(t.yoffset, c.yoffset, 0.01) << c.mapSize << " " << c.c;
        EXPECT_FLOAT_EQ(t.angle, 0.25f); // the angle keeps its value
    }
    // An empty extent (no template opened) leaves the transform alone.
    const GrpTemplateTransform before = grpDrawRecord().transform;
    grpFitExtent(100000000.0, 100000000.0, 0.0, 0.0);
    EXPECT_FLOAT_EQ(grpDrawRecord().transform.xoffset, before.xoffset);
    mapgfx::GuiSetDefaultSettings();
}

} // namespace
