// A load cancelled at its file question, after its table questions were
// answered for a new dataset: the loader ends as the operator asked and
// leaves no table of the dataset behind, on either back end.
#include "xudbmgr_fixture.h"

namespace xutest {

namespace {

struct CancelCase
{
    const char* loader;
    std::vector<std::string> answers; // after the logon; "<DS>" the dataset
    const char* said;                 // a line the cancel shows
};

const CancelCase kCancelCases[] = {
    // the file that is not there, then No to go on
    {"velocity", {"10", "", "", "<DS>", "", "xx", "n", "n"}, " *** WARNING: Cannot find this input filename."},
    // access mode and tablespaces, all classes, no file, No to go on
    {"land", {"7", "", "<DS>", "", "", "", "", "", ""}, " Cancel by User !!!!!"},
    // state and county outlines in X/Y: access mode and tablespaces, the
    // coordinate questions, no file, No to go on
    {"counties", {"8", "2", "3", "", "<DS>", "", "", "", "n", "", "me", "4", "", ""}, " Cancel by User !!!!!"},
    // the well tables to be made, no file, No to go on
    {"well shape", {"8", "6", "<DS>", "", "", ""}, " Cancel by User !!!!!"},
};

template <class Base>
class CancelledLoadOn : public Base
{
protected:
    void CancelEveryLoader()
    {
        for (const CancelCase& c : kCancelCases) {
            const std::string ds = "CNL" + std::to_string(&c - kCancelCases);
            std::vector<std::string> a = this->Logon();
            for (const std::string& x : c.answers)
                a.push_back(x == "<DS>" ? ds : x);
            const Session s = this->Run(a);
            EXPECT_EQ(s.exitCode, 0) << c.loader << "\n" << s.output;
            EXPECT_TRUE(Contains(s.output, c.said)) << c.loader << "\n" << s.output;
            // the table questions came before the cancel
            EXPECT_TRUE(Contains(s.output, "create") || Contains(s.output, "access mode")) << c.loader;
            EXPECT_EQ(this->Query("select table_name from user_tables where table_name like '" + ds + "%'"), Rows{})
                << c.loader << "\n" << s.output;
        }
    }
};

using CancelledLoad = CancelledLoadOn<DemoDatabase>;
using ServerCancelledLoad = CancelledLoadOn<ServerDemoDatabase>;

TEST_F(CancelledLoad, ACancelAtTheFileQuestionLeavesNoTables)
{
    CancelEveryLoader();
}

TEST_F(ServerCancelledLoad, ACancelAtTheFileQuestionLeavesNoTables)
{
    CancelEveryLoader();
}

} // namespace

} // namespace xutest
