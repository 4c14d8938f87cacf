// What the trimming library leaves with its caller, in the editor host on
// the demo database (SQLite files): the caller's ranges text after every
// kind of run, the "Trim LB3" dialog opening without start-up boxes, and
// logs and messages that never hold the logon's password.
#include "editor_env.h"
#include "mapdemo_support.h"

#include "demo_database.h"
#include "kvregistry.h"
#include "ora_admin.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using mapdemo::Backend;

constexpr const char* kCallerEditorKey = "SOFTWARE\\KORVANE\\TAMBRINEditor";

class TrimCaller : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { mapdemo::CleanUp(); }

    void SetUp() override
    {
        std::string why;
        ASSERT_TRUE(mapdemo::Use(Backend::File, why)) << why;
        const char* bin = std::getenv("TAMBRIN_BINARY_DIR");
        kvreg::SetValue(kCallerEditorKey, "HOME_DIR", bin ? bin : ".");
        kvreg::SetValue(kCallerEditorKey, "WORK_DIR", mapdemo::WorkFolder());
        fs::create_directories(Work() / "output");
        ASSERT_EQ(mapdemo::Execute("delete from TAMBRIN.TEMP_LEHLEL"), "");
    }

    static fs::path Work() { return fs::path(mapdemo::WorkFolder()) / edtest::EditorLoginName(); }

    edtest::EditorRun Run(const std::vector<std::vector<std::string>>& commands, const std::vector<int>& clicks = {},
                          bool qapp = false)
    {
        return edtest::RunEditorHost(kvreg::File(), fs::path(mapdemo::WorkFolder()) / "host.out", "XUTrimLB",
                                     commands, {}, clicks, qapp);
    }

    static std::vector<std::string> Trim(const std::string& ranges, int mode, const std::string& password = "tambrin",
                                         const std::string& option = "TML")
    {
        return {"trim", "7",         "17711", "22",        " ", "", "N", "TAMBRIN", password, "DEMO", "GULF_MEXICO",
                ranges, option,      std::to_string(mode), "GULF_MEXICO"};
    }

    static std::vector<std::string> TrimTest(const std::string& password = "tambrin", const std::string& refnum = "7")
    {
        return {"trimtest", refnum, "17711", "22", " ", "", "N", "TAMBRIN", password, "DEMO", "GULF_MEXICO"};
    }

    // The "DIALOG caption" lines of a run.
    static std::vector<std::string> Dialogs(const edtest::EditorRun& run)
    {
        std::vector<std::string> captions;
        std::size_t at = 0;
        while ((at = run.output.find("DIALOG ", at)) != std::string::npos) {
            const std::size_t end = run.output.find('\n', at);
            captions.push_back(run.output.substr(at + 7, end - at - 7));
            at = end;
        }
        return captions;
    }
};

// The ranges text comes back exactly as the caller gave it, whatever the
// run did with it: a hidden display, verify or accept, a run stopped by a
// message, a mode that does nothing, and texts the parser reads only in part.
TEST_F(TrimCaller, TheCallersRangesTextComesBackAsGiven)
{
    const struct
    {
        const char* name;
        std::string ranges, option;
        int mode;
        const char* message;
    } cases[] = {
        {"display", "1 4 1", "TML", 0, "0"},
        {"verify", "1 4 1 105 120 1 5 5 1", "TML", 2, "0"},
        {"accept", "1 4 1", "TML", 3, "0"},
        {"empty text, accept", "", "TML", 3, "0"},
        {"words after the numbers", "1 4 1 and the rest", "TML", 2, "0"},
        {"more than five runs", "1 2 1 2 3 1 3 4 1 4 1 1 1 1 1 1 2 1 9 9 9", "TML", 2, "0"},
        {"stopped by a message", "1 6 1", "TML", 3, "Point 6 is not a point"},
        {"stopped without an option", "1 4 1", "", 3, "  \n  Please select option"},
        {"a mode that does nothing", "1 4 1", "TML", 23, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const edtest::EditorRun run = Run({Trim(c.ranges, c.mode, "tambrin", c.option)});
        ASSERT_EQ(run.values.count("RANGES"), 1u) << run.output;
        EXPECT_EQ(run.values.at("MESSAGE").rfind(c.message, 0), 0u) << run.values.at("MESSAGE");
        EXPECT_EQ(run.values.at("RANGES"), c.ranges);
        EXPECT_EQ(run.values.at("CANARY"), "kept");
    }
}

// Both ways into "Trim LB3" open it at once: no message box before or
// after its initialisation, the caller's ranges left as they were.
TEST_F(TrimCaller, TheTrimDialogOpensWithoutStartUpBoxes)
{
    for (bool qapp : {true, false}) {
        SCOPED_TRACE(qapp ? "host's application" : "library's application");
        edtest::EditorRun run = Run({TrimTest()}, {37027}, qapp);
        EXPECT_EQ(run.values.at("RESULT"), "1") << run.output;
        EXPECT_EQ(Dialogs(run), std::vector<std::string>{"Trim LB3"}) << run.output;
        EXPECT_TRUE(run.boxes.empty()) << run.output;

        run = Run({Trim("1 4 1", 10)}, {0}, qapp);
        EXPECT_EQ(Dialogs(run), std::vector<std::string>{"Trim LB3"}) << run.output;
        EXPECT_TRUE(run.boxes.empty()) << run.output;
        EXPECT_EQ(run.values.at("RANGES"), "1 4 1");
    }
}

// A logon with a password no path or table holds: neither the files the
// runs leave in the work folder nor the caller's message nor a box holds
// it, with the logon accepted or refused.
TEST_F(TrimCaller, NoLogOrMessageHoldsThePassword)
{
    // In lower case: the runs switch the engine to 11g logons, which
    // lower-case the password.
    const std::string secret = "wq4pwtr81";
    std::string why;
    ASSERT_TRUE(kvora::SetUserPassword("DEMO", "TAMBRIN", secret, why)) << why;
    const std::vector<edtest::EditorRun> runs = {
        Run({{"prospect", "1", "extra", "TAMBRIN", secret, "DEMO", "GULF_MEXICO", "1 2 3", "3"}}),
        Run({Trim("1 4 1", 3, secret)}),
        Run({TrimTest(secret, "8")}, {37024, 37023, 6, 37027}, true),
        Run({Trim("1 4 1", 3, secret + "x")}),
        Run({{"prospect", "1", "extra", "TAMBRIN", secret + "x", "DEMO", "GULF_MEXICO", "1 2 3", "3"}}),
    };
    ASSERT_TRUE(kvora::SetUserPassword("DEMO", "TAMBRIN", demodb::kDefaultTambrinPassword, why)) << why;
    const int accepted =
        std::stoi(mapdemo::Query("select count(*) from TAMBRIN.TEMP_LEHLEL where refnum = 7")[0][0]);
    // The accepted logon did its work, the refused ones said so.
    EXPECT_EQ(runs[0].values.at("MESSAGE"), "0") << runs[0].output;
    EXPECT_EQ(runs[1].values.at("MESSAGE"), "0") << runs[1].output;
    EXPECT_EQ(accepted, 4);
    EXPECT_NE(runs[3].values.at("MESSAGE"), "0");
    EXPECT_NE(runs[4].values.at("MESSAGE"), "0");
    for (const edtest::EditorRun& run : runs) {
        if (run.values.count("MESSAGE")) {
            EXPECT_EQ(run.values.at("MESSAGE").find(secret), std::string::npos) << run.values.at("MESSAGE");
        }
        for (const auto& box : run.boxes)
            EXPECT_EQ(box.text.find(secret), std::string::npos) << box.text;
    }
    bool logged = false;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(mapdemo::WorkFolder(), error)) {
        if (!entry.is_regular_file() || entry.path().filename() == "host.out")
            continue;
        logged = logged || entry.path().extension() == ".log";
        EXPECT_EQ(edtest::EditorReadAll(entry.path()).find(secret), std::string::npos) << entry.path();
    }
    EXPECT_TRUE(logged);
}

} // namespace
