// CKvMisc: machine id, dates, item-data string forms, listing, debug files.
#include "kvinstall_env.h"

#include "KvMisc.h"
#include "kvmessagebox.h"

#include <algorithm>
#include <sys/utsname.h>

using namespace kvtest;

TEST(CKvMisc, MachineIdIsTheHostNameAndOptionallyTheUser)
{
    utsname u;
    ASSERT_EQ(::uname(&u), 0);
    EXPECT_EQ(CKvMisc::GetMachineID(false), u.nodename);
    EXPECT_EQ(CKvMisc::GetMachineID(true), std::string(u.nodename) + "-" + LoginName());
}

TEST(CKvMisc, CompareDateOrdersMonthDayYearTexts)
{
    struct Case { const char* a; const char* b; int sign; } cases[] = {
        {"12/31/1999", "01/01/2000", 1},  {"01/01/2000", "12/31/1999", -1}, {"", "03/04/2001", -1},
        {"03/04/2001", "", 1},            {"", "", 0},                       {"07/04/1976", "07/04/1976", 0},
        {"02/01/2001", "01/31/2001", -1}, {"01/31/2001", "02/01/2001", 1},
    };
    for (const Case& c : cases) {
        int r = CKvMisc::S_CompareDate(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(CKvMisc, TextFormOfItemStrings)
{
    struct Case { std::string in, written, back; } cases[] = {
        {"North Slope", "North%Slope\n", "North Slope"},
        {"", "#\n", ""},
        {"#", "#\n", ""},
        {"plain", "plain\n", "plain"},
        {" lead", "%lead\n", " lead"},
    };
    for (const Case& c : cases) {
        std::stringstream ss;
        CKvMisc::FileDataOut(c.in, nullptr, &ss);
        EXPECT_EQ(ss.str(), c.written) << c.in;
        std::string back = "previous";
        CKvMisc::FileDataIn(back, nullptr, &ss);
        EXPECT_EQ(back, c.back) << c.in;
    }
}

TEST(CKvMisc, RecordFormOfItemStrings)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    CKvMisc::FileDataOut("Ab c", f, nullptr);
    std::rewind(f);
    unsigned char bytes[8] = {};
    ASSERT_EQ(std::fread(bytes, 1, 8, f), 8u);
    const unsigned char expected[8] = {4, 0, 0, 0, 'A', 'b', ' ', 'c'}; // little-endian length, no terminator
    EXPECT_TRUE(std::equal(bytes, bytes + 8, expected));
    std::rewind(f);
    std::string back;
    CKvMisc::FileDataIn(back, f, nullptr);
    EXPECT_EQ(back, "Ab c");
    std::fclose(f);

    struct Case { std::string file; std::string before, after; size_t messages; } cases[] = {
        {std::string("\x05\0\0\0ab\0cd", 9), "old", "ab", 0},          // cut at the zero byte
        {std::string("\xe9\x03\0\0", 4) + std::string(1001, 'x'), "old", "old", 1}, // 1001: refused
        {std::string("\xe8\x03\0\0", 4) + std::string(1000, 'x'), "old", std::string(1000, 'x'), 0},
        {std::string("\xff\xff\xff\xff", 4), "old", "old", 1},          // negative
        {std::string("\x01\0", 2), "old", "", 0},                       // end of file in the length
    };
    for (const Case& c : cases) {
        FILE* g = std::tmpfile();
        std::fwrite(c.file.data(), 1, c.file.size(), g);
        std::rewind(g);
        kvui::MessageCapture capture;
        std::string s = c.before;
        CKvMisc::FileDataIn(s, g, nullptr);
        EXPECT_EQ(s, c.after);
        EXPECT_EQ(capture.Count(), c.messages);
        if (c.messages) {
            EXPECT_EQ(capture.Texts()[0], "Internal error when reading data file. Please report to Korvane.");
        }
        std::fclose(g);
    }
}

TEST(CKvMisc, ListDirectoryGivesThePlainFilesOnly)
{
    TempInstall inst;
    const fs::path dir = inst.root / "list";
    WriteAll(dir / "a.txt", "1");
    WriteAll(dir / "b.dat", "2");
    WriteAll(dir / "sub" / "c.txt", "3");
    fs::create_directory_symlink(dir, dir / "loop"); // not followed
    testing::internal::CaptureStdout();
    std::vector<std::string> files = CKvMisc::ListDirectoryContents(dir.c_str());
    std::string printed = testing::internal::GetCapturedStdout();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{dir.string() + "/a.txt", dir.string() + "/b.dat"}));
    EXPECT_NE(printed.find("Directory: " + dir.string() + "/loop\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Directory: " + dir.string() + "/sub\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("File: " + dir.string() + "/sub/c.txt\n"), std::string::npos) << printed;

    testing::internal::CaptureStdout();
    EXPECT_TRUE(CKvMisc::ListDirectoryContents((inst.root / "none").c_str()).empty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Path not found: [" + (inst.root / "none").string() + "]\n");
}

TEST(CKvMisc, DebugFilesAreRewrittenOrAppended)
{
    TempInstall inst;
    CKvMisc::WriteLogMsg("Wells.dbg", "first", 0); // created
    CKvMisc::WriteLogMsg("Wells.dbg", "second", 0);
    EXPECT_EQ(ReadAll(inst.UserWork() / "Wells.dbg"), "first\r\nsecond\r\n");
    CKvMisc::WriteLogMsg("Wells.dbg", "only", 1);
    EXPECT_EQ(ReadAll(inst.UserWork() / "Wells.dbg"), "only\r\n");
}

TEST(CKvMisc, ImportFolderAndApplicationSpec)
{
    EXPECT_EQ(CKvMisc::S_GetImportFilePath(), "");
    EXPECT_EQ(CKvMisc::GetKVAppSpec(), "UNSPECIFIED");
    CKvMisc::S_SetImportFilePath("/data/in");
    CKvMisc::SetKVAppSpec("GIS");
    EXPECT_EQ(CKvMisc::S_GetImportFilePath(), "/data/in");
    EXPECT_EQ(CKvMisc::GetKVAppSpec(), "GIS");
}
