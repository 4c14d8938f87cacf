// CKvLayerInfo, user culture descriptions: the DXF layer-name file written
// with defaults, read with descriptions on the next line and over-long
// descriptions, completed when entries are missing, and the built-in
// descriptions gathered again after an object emptied them.
//
// The descriptions are process-wide and never emptied: each test runs in a
// process of its own.
#include "KvLayerInfo.h"
#include "geo_testenv.h"
#include "kvfs_fault.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>

namespace {

KVCulture Culture(int n) { return static_cast<KVCulture>(n); }

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Padded(const std::string& identifier, const std::string& description)
{
    std::string line = identifier;
    line.resize(40, ' ');
    line += description;
    if (line.size() < 66)
        line.resize(66, ' ');
    return line;
}

const char* kHeader =
    "# USER-DEFINED LAYER DESCRIPTIONS\n"
    "# LAYER NAME (1ST COLUMN) - LAYER DESCRIPTION (2ND COLUMN)\n"
    "# LAYER DESCRIPTIONS MUST BE 26 CHARACTERS OR LESS\n"
    "# THE LAYER NAMES (1ST COLUMN) SHOULD NOT BE MODIFIED\n";

} // namespace

TEST(CKvLayerInfoDescriptions, MissingFileIsWrittenWithEveryDefault)
{
    if (!kvtest::InOwnProcess())
        return;
    geotest::TempDir dir;
    const std::string path = dir / "SETTINGS/DXF/DxfLayerName.def";
    kvtest::WriteAll(dir / "SETTINGS/DXF/.keep", "");
    kvui::MessageCapture capture;
    CKvLayerInfo::S_LoadUserCultDesc(path);

    const std::vector<std::string> lines = Lines(kvtest::ReadAll(path));
    ASSERT_EQ(lines.size(), 4u + 38u + 249u);
    EXPECT_EQ(lines[0], "# USER-DEFINED LAYER DESCRIPTIONS");
    EXPECT_EQ(lines[3], "# THE LAYER NAMES (1ST COLUMN) SHOULD NOT BE MODIFIED");
    EXPECT_EQ(lines[4], "## Tick Marks (TM)");
    EXPECT_EQ(lines[5], Padded("C_CULT_TICK_XY_EDGE", "TM_XY_EDGE"));
    EXPECT_EQ(lines.back(), Padded("C_CULT_FB_GRAFILE_TEXT", "BD_FB_GRAFILE"));
    int headings = 0;
    std::set<std::string> identifiers;
    for (const std::string& line : lines) {
        if (line.rfind("## ", 0) == 0)
            ++headings;
        else if (line[0] != '#')
            identifiers.insert(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(headings, 38);
    EXPECT_EQ(identifiers.size(), 247u);
    // Written in full, with one warning each: the nine defaults over 26.
    ASSERT_EQ(capture.Count(), 9u);
    EXPECT_EQ(capture.Texts()[0], "Warning! 'SA_SURVEY_SECTION_SURVEY_NAME' is longer than 26 letters!");
    EXPECT_NE(kvtest::ReadAll(path).find(Padded("C_CULT_OL_LINE_CULT", "OL_ONSHORE_LEASES_LINE_CULT")),
              std::string::npos);
    // In memory the missing descriptions are the bare keys.
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(10)), "POLYGONS");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(690)), "ONSHORE_LEASES_LINE_CULT");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(26)), "XX");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(260)), "XX");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(230)), "XX");
    // Reading the written file back gives the file's defaults.
    CKvLayerInfo::S_LoadUserCultDesc(path);
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(10)), "LB_POLYGONS");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(690)), "OL_ONSHORE_LEASES_LINE");  // cut to 22
}

TEST(CKvLayerInfoDescriptions, DescriptionsOnTheNextLineAndOverLongOnes)
{
    if (!kvtest::InOwnProcess())
        return;
    geotest::TempDir dir;
    const std::string path = dir / "names.def";
    kvtest::WriteAll(path, std::string(kHeader) +
                                 "## Lease Blocks (LB)\r\n"
                                 "C_CULT_LB_POLYGON\r\n"
                                 "    Block  Fill   \r\n"
                                 "C_CULT_LB_BOUND   ABCDEFGHIJKLMNOPQRSTUVWXYZ1234\n"
                                 "C_CULT_LB_TEXT      Block text   \n"
                                 "C_CULT_LB_TEXT      Later text\n");
    kvui::MessageCapture capture;
    CKvLayerInfo::S_LoadUserCultDesc(path);
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(10)), "Block  Fill");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(11)), "ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(12)), "Later text");
    ASSERT_GE(capture.Count(), 1u);
    EXPECT_EQ(capture.Texts()[0], "Warning! 'ABCDEFGHIJKLMNOPQRSTUVWXYZ1234' is longer than 26 letters!");
    // The file was completed: the user's texts stay, the rest are defaults.
    const std::string text = kvtest::ReadAll(path);
    EXPECT_NE(text.find(Padded("C_CULT_LB_POLYGON", "Block  Fill")), std::string::npos);
    EXPECT_NE(text.find(Padded("C_CULT_LB_BOUND", "ABCDEFGHIJKLMNOPQRSTUV")), std::string::npos);
    EXPECT_NE(text.find(Padded("C_CULT_3M_LINE", "3M_3MILE_LINES")), std::string::npos);
    EXPECT_EQ(Lines(text).size(), 4u + 38u + 249u);
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(13)), "3MILE_LINES");
}

TEST(CKvLayerInfoDescriptions, AFileAsLongAsTheBuiltInsIsNotCompleted)
{
    if (!kvtest::InOwnProcess())
        return;
    geotest::TempDir dir;
    const std::string path = dir / "names.def";
    CKvLayerInfo::S_UpdateUserDescFile(path);  // every default
    std::string text = kvtest::ReadAll(path);
    const size_t at = text.find("C_CULT_TICK_BOUNDS");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', at) - at + 1);
    text += "NOT_A_CULTURE   Something\nXX   Named\n";
    kvtest::WriteAll(path, text);

    CKvLayerInfo::S_LoadUserCultDesc(path);
    EXPECT_EQ(kvtest::ReadAll(path), text);  // not rewritten
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(367)), "XX");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(366)), "TM_XY_Z_V_NORTH_WALL");
    // Cultures without a title look up "XX", which this file names.
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(26)), "Named");
}

TEST(CKvLayerInfoDescriptions, LaterLoadsAddAndReplace)
{
    if (!kvtest::InOwnProcess())
        return;
    geotest::TempDir dir;
    const std::string first = dir / "first.def", second = dir / "second.def";
    kvtest::WriteAll(first, std::string(kHeader) + "C_CULT_LB_POLYGON  Mine\nC_CULT_LB_BOUND  Edge\n");
    CKvLayerInfo::S_LoadUserCultDesc(first);
    { CKvLayerInfo emptiesTheBuiltIns; }
    const std::string secondText = std::string(kHeader) + "C_CULT_LB_POLYGON  Yours\n";
    kvtest::WriteAll(second, secondText);
    CKvLayerInfo::S_LoadUserCultDesc(second);
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(10)), "Yours");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(11)), "Edge");
    EXPECT_EQ(CKvLayerInfo::S_GetUserCultTitle(Culture(12)), "TEXT");
    // Every identifier already has a description, so the second file is
    // left as it is.
    EXPECT_EQ(kvtest::ReadAll(second), secondText);
    EXPECT_EQ(Lines(kvtest::ReadAll(first)).size(), 4u + 38u + 249u);
}

TEST(CKvLayerInfoDescriptions, UnwritableFileIsLeftWithoutAMessage)
{
    if (!kvtest::InOwnProcess())
        return;
    geotest::TempDir dir;
    kvui::MessageCapture capture;
    CKvLayerInfo::S_UpdateUserDescFile(dir / "no/such/folder/DxfLayerName.def");
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
    EXPECT_EQ(capture.Count(), 0u);
}

// A file that cannot be read whole is said with the file and the cause and
// is not rewritten from what was read of it.
TEST(CKvLayerInfoDescriptions, AFileThatCannotBeReadIsSaidAndKept)
{
    if (!kvtest::InOwnProcess())
        return;
    geotest::TempDir dir;
    const std::string path = dir / "DxfLayerName.def";
    const std::string text = std::string(kHeader) + Padded("WE_OIL", "my oil wells") + "\n";
    kvtest::WriteAll(path, text);
    kvui::MessageCapture capture;
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Read, 1, EIO);
    CKvLayerInfo::S_LoadUserCultDesc(path);
    kvfs::fault::Off();
    EXPECT_EQ(kvtest::ReadAll(path), text);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Texts()[0],
              "The culture descriptions could not be read: cannot read " + path + ": " + std::strerror(EIO));
}
