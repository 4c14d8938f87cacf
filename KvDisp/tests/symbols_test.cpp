// The symbol table and the symbol files: loading whole files and single
// definitions, the questions and messages, writing definitions back in the
// block layout, numbers, external symbols, and the symbol item itself
// (drawing rules, rotation, update, swap-file record).
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvDispUpdate.h"
#include "disp_testenv.h"
#include "kvmessagebox.h"
#include "recording_context.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <cstring>

using disptest::LogCapture;
using disptest::ReadAll;
using disptest::TempInstall;
using disptest::TestData;
using disptest::WriteAll;

namespace {

CKvDispPoint SymbolPoint(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

// The standard symbol files are tried (and missed) once, before the first test.
const bool g_symbolItemFiles = disptest::SymbolFilesOnceBefore(__FILE__);

std::string Card(const std::string& text)
{
    return text + std::string(80 - text.size(), ' ') + "\r\n";
}

std::string X21(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%21.8f", v);
    return buf;
}

// A symbol-file block whose one member is a two-point polyline from (x, 0)
// to (x, 1): the x tells blocks of the same number apart.
std::string Block(int number, double x)
{
    char num[16];
    std::snprintf(num, sizeof num, "%3d", number);
    num[3] = '\0'; // 3 columns: a longer number keeps its first digits
    char header[32];
    std::snprintf(header, sizeof header, " SYMBOL # %4d\r\n", number);
    return header + Card(std::string("COV:") + num + "13 999LW:  1LT:  1COL:  2X:" + X21(x)) + Card("Y:" + X21(0)) +
           Card("COV2:  14X:" + X21(x) + "Y:" + X21(1)) + Card(std::string("EOF:") + num + "20");
}

class SymbolTable : public ::testing::Test
{
protected:
    void SetUp() override { CKvDispSymbols::S_ClearSymbolsMap(); }
    void TearDown() override { CKvDispSymbols::S_ClearSymbolsMap(); }

    // A file of the test's own folder, under a name no other test uses.
    std::string File(const std::string& name, const std::string& bytes)
    {
        const auto path = install.root / name;
        WriteAll(path, bytes);
        return path.string();
    }
    static double FirstX(int number)
    {
        KvDispItemList* members = CKvDispSymbols::S_GetItemList(number);
        auto* line = members ? dynamic_cast<CKvDispPolyLine*>(members->front()) : nullptr;
        return line ? line->GetPoint(0).GetX() : -1;
    }

    TempInstall install;
};

} // namespace

TEST_F(SymbolTable, ASymbolFileLoadsAndWritesBackInTheBlockLayout)
{
    const std::string in = File("golden_in.tab", ReadAll(TestData("symbols_in.tab")));
    ASSERT_TRUE(CKvDispSymbols::S_LoadSymbols(in, "-1", true, "", true));
    EXPECT_EQ(CKvDispSymbols::S_GetSymbolNumList(), (std::list<int>{31, 1234}));

    KvDispItemList* members = CKvDispSymbols::S_GetItemList(31);
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->size(), 3u);
    auto it = members->begin();
    auto* line = dynamic_cast<CKvDispPolyLine*>(*it++);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetSize(), 3);
    EXPECT_EQ(line->GetColor(), 4); // file numbers count from 1
    EXPECT_EQ(line->GetLineWidth(), 0);
    auto* circle = dynamic_cast<CKvDispCircle*>(*it++);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->GetFill());
    EXPECT_DOUBLE_EQ(circle->GetRadius(), 50.0);
    auto* text = dynamic_cast<CKvDispText*>(*it++);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel(), "OIL");
    ASSERT_NE(CKvDispSymbols::S_GetVtxpItemList(31), nullptr);
    ASSERT_EQ(CKvDispSymbols::S_GetVtxpItemList(31)->size(), 1u);
    EXPECT_EQ(dynamic_cast<CKvDispText*>(CKvDispSymbols::S_GetVtxpItemList(31)->front())->GetLabel(), "WELLNAME");

    std::string description = "x";
    EXPECT_TRUE(CKvDispSymbols::S_GetSymDesc(31, description));
    EXPECT_EQ(description, "Oil well");
    EXPECT_TRUE(CKvDispSymbols::S_GetSymDesc(1234, description)); // a block without one: empty
    EXPECT_EQ(description, "");

    // Written back: the same records; the second block gains an empty
    // description record, and its 3-column number fields read 123.
    const std::string out = (install.root / "out" / "all.tab").string();
    std::vector<std::string> none;
    CKvDispSymbols::S_WriteSymbolsToFile(out, none, true);
    EXPECT_EQ(ReadAll(out), ReadAll(TestData("symbols_out.tab")));
}

TEST_F(SymbolTable, WritingChosenNumbersLogsTheOnesThatAreGone)
{
    LogCapture log;
    const std::string in = File("chosen.tab", Block(5, 1) + Block(7, 2));
    ASSERT_TRUE(CKvDispSymbols::S_LoadSymbols(in, "-1", true, "", false));
    const std::string out = (install.root / "chosen_out.tab").string();
    std::vector<std::string> numbers = {"7", "77"};
    CKvDispSymbols::S_WriteSymbolsToFile(out, numbers, false);
    // Block 7 as loaded plus its (empty) description record.
    const std::string block7 = Block(7, 2);
    const std::string expected = block7.substr(0, block7.size() - 82) + Card("CTX:  723NUM: 0") + Card("") +
                                 Card("EOF:  720");
    EXPECT_EQ(ReadAll(out), expected);
    EXPECT_EQ(log.Count("Symbol number 77 has been removed from the memory and won't be saved to the file"), 1u);
}

TEST_F(SymbolTable, AFileIsLoadedOnlyOnce)
{
    kvui::MessageCapture boxes;
    const std::string in = File("once.tab", Block(8, 1));
    EXPECT_TRUE(CKvDispSymbols::S_LoadSymbols(in, "-1", true, "", true));
    CKvDispSymbols::S_DeleteSymbol(8);
    EXPECT_FALSE(CKvDispSymbols::S_LoadSymbols(in, "-1", true, "", false));
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(CKvDispSymbols::S_LoadSymbols(in, "-1", true, "", true));
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Could not load the symbols\nSame file may already been loaded"}));
    EXPECT_EQ(CKvDispSymbols::S_GetItemList(8), nullptr);
}

TEST_F(SymbolTable, ARepeatedNumberAsksWhetherToReplace)
{
    const std::string question = "Same symbol number(5) already found from the list.\nDo you want to replace existing "
                                 "one?\nClick Yes to replace existing,\n click No if you want to Keep existing one";
    struct Case
    {
        int answer;
        double firstX;
    };
    int run = 0;
    for (const Case& c : {Case{KV_IDNO, 1}, Case{KV_IDYES, 3}}) {
        CKvDispSymbols::S_ClearSymbolsMap();
        kvui::MessageCapture boxes;
        boxes.Answer(c.answer);
        const std::string in = File("twice" + std::to_string(run++) + ".tab", Block(5, 1) + Block(7, 2) + Block(5, 3));
        EXPECT_TRUE(CKvDispSymbols::S_LoadSymbols(in, "-1", true, "", false));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{question});
        EXPECT_EQ(FirstX(5), c.firstX);
        EXPECT_EQ(CKvDispSymbols::S_GetSymbolNumList(), (std::list<int>{5, 7}));
    }
}

TEST_F(SymbolTable, FilesThatCannotBeOpened)
{
    kvui::MessageCapture boxes;
    const std::string missing = (install.root / "nothere.tab").string();
    EXPECT_FALSE(CKvDispSymbols::S_LoadSymbols(missing, "-1", true, "", false));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Could not open symbol file:\n" + missing +
                                                      "\nSymbols will not display properly."});
    boxes.Clear();
    EXPECT_FALSE(CKvDispSymbols::S_LoadSymbols((install.root / "t" / "user.tab").string(), "-1", true, "", true));
    EXPECT_FALSE(CKvDispSymbols::S_LoadSymbols((install.root / "t" / "UserTitle.tab").string(), "-1", true, "", true));
    EXPECT_EQ(boxes.Count(), 0u);
    // Without the full-path flag the file is looked for in HOME\Template.
    WriteAll(install.home / "template" / "homesym.tab", Block(44, 4));
    EXPECT_TRUE(CKvDispSymbols::S_LoadSymbols("homesym.tab", "-1", false, "", false));
    EXPECT_EQ(FirstX(44), 4);
}

// A symbol file there that the system will not read, the user's own too,
// is said with the system's cause.
TEST_F(SymbolTable, FilesThatCannotBeReadSayWhy)
{
    kvui::MessageCapture boxes;
    for (const char* name : {"standard.tab", "user.tab", "UserTitle.tab"}) {
        const std::filesystem::path folder = install.root / "inplace" / name; // a folder in the file's place
        std::filesystem::create_directories(folder);
        boxes.Clear();
        EXPECT_FALSE(CKvDispSymbols::S_LoadSymbols(folder.string(), "-1", true, "", true)) << name;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Could not open symbol file:\n" + folder.string() + ": " +
                                                          std::strerror(EISDIR) + "\nSymbols will not display properly."})
            << name;
    }
}

TEST_F(SymbolTable, ABadRecordStopsLoadingAndKeepsTheBlocksBeforeIt)
{
    kvui::MessageCapture boxes;
    std::string bad = Block(42, 2);
    bad.replace(bad.find("13 999"), 2, "15"); // a record code the reader does not know
    const std::string in = File("bad.tab", Block(41, 1) + bad + Block(43, 3));
    EXPECT_FALSE(CKvDispSymbols::S_LoadSymbols(in, "-1", true, "", false));
    EXPECT_EQ(CKvDispSymbols::S_GetSymbolNumList(), (std::list<int>{41}));
    EXPECT_EQ(boxes.Count(), 1u); // the drawing-file reader's warning

    boxes.Clear();
    const std::string noNumber = File("nonumber.tab", Block(45, 1) + " SYMBOL # x\r\n");
    EXPECT_FALSE(CKvDispSymbols::S_LoadSymbols(noNumber, "-1", true, "", false));
    EXPECT_EQ(CKvDispSymbols::S_GetSymbolNumList(), (std::list<int>{41, 45}));
}

TEST_F(SymbolTable, ADrawingFileBecomesOneDefinitionWithItsDescription)
{
    const std::string block = Block(0, 6);
    const std::string body = block.substr(block.find("\r\n") + 2); // without the header
    const std::string in = File("logo.drw", body);
    EXPECT_TRUE(CKvDispSymbols::S_LoadSymbols(in, "650", true, "Company logo", false));
    EXPECT_EQ(FirstX(650), 6);
    std::string description;
    EXPECT_TRUE(CKvDispSymbols::S_GetSymDesc(650, description));
    EXPECT_EQ(description, "Company logo");
    // Not remembered: the same file may be loaded again under another number.
    EXPECT_TRUE(CKvDispSymbols::S_LoadSymbols(in, "651", true, "", false));
    EXPECT_EQ(FirstX(651), 6);
}

TEST_F(SymbolTable, NumbersAreListedSortedAndFreeNumbersFound)
{
    for (int number : {30, 4, 12})
        CKvDispSymbols::S_AddExternalSymbols(new KvDispItemList, number);
    EXPECT_EQ(CKvDispSymbols::S_GetSymbolNumList(), (std::list<int>{4, 12, 30}));

    CKvDispSymbols::S_ClearSymbolsMap();
    CKvDispSymbols::S_AddExternalSymbols(new KvDispItemList, 10);
    CKvDispSymbols::S_AddExternalSymbols(new KvDispItemList, 11);
    EXPECT_EQ(CKvDispSymbols::S_GetNextAvailableSymbolNum(10, 12), 12);
    EXPECT_EQ(CKvDispSymbols::S_GetNextAvailableSymbolNum(9, 12), 9);
    EXPECT_EQ(CKvDispSymbols::S_GetNextAvailableSymbolNum(12, 10), -1);
    CKvDispSymbols::S_AddExternalSymbols(new KvDispItemList, 12);
    EXPECT_EQ(CKvDispSymbols::S_GetNextAvailableSymbolNum(10, 12), -1);
    CKvDispSymbols::S_DeleteSymbol(11);
    CKvDispSymbols::S_DeleteSymbol(99); // not defined: nothing changes
    EXPECT_EQ(CKvDispSymbols::S_GetNextAvailableSymbolNum(10, 12), 11);
    EXPECT_EQ(CKvDispSymbols::S_GetSymbolNumList(), (std::list<int>{10, 12}));
}

TEST_F(SymbolTable, ExternalSymbolsReplaceDefinitionsAndGoTogether)
{
    const std::string in = File("ext.tab", Block(1200, 1) + Block(600, 2));
    ASSERT_TRUE(CKvDispSymbols::S_LoadSymbols(in, "-1", true, "", false));
    std::string description;
    ASSERT_TRUE(CKvDispSymbols::S_GetSymDesc(1200, description));

    auto* items = new KvDispItemList{new CKvDispPolyLine({SymbolPoint(9, 0), SymbolPoint(9, 1)})};
    EXPECT_EQ(CKvDispSymbols::S_AddExternalSymbols(items, 1200), 1200);
    EXPECT_EQ(FirstX(1200), 9);
    EXPECT_FALSE(CKvDispSymbols::S_GetSymDesc(1200, description));
    EXPECT_EQ(CKvDispSymbols::S_GetVtxpItemList(1200), nullptr);
    CKvDispSymbols::S_AddExternalSymbols(new KvDispItemList, 1999);
    CKvDispSymbols::S_AddExternalSymbols(new KvDispItemList, 2000);

    CKvDispSymbols::S_DeleteExternalSymbols();
    EXPECT_EQ(CKvDispSymbols::S_GetSymbolNumList(), (std::list<int>{600, 2000}));
}

// ---------------------------------------------------------------------
// The symbol item.
// ---------------------------------------------------------------------

class SymbolItem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKvDispSymbols::S_ClearSymbolsMap();
        plain = new CKvDispPolyLine({SymbolPoint(0, 0), SymbolPoint(1, 0)});
        plain->SetLineWidth(1, 0);
        filled = new CKvDispPolygon({SymbolPoint(0, 0), SymbolPoint(1, 0), SymbolPoint(1, 1)});
        filled->SetFill(true);
        filled->SetLineWidth(1, 0);
        label = new CKvDispText;
        CKvDispSymbols::S_AddExternalSymbols(new KvDispItemList{plain, filled, label}, kNumber);
    }
    void TearDown() override { CKvDispSymbols::S_ClearSymbolsMap(); }

    static constexpr int kNumber = 1300;
    CKvDispPolyLine* plain = nullptr;
    CKvDispPolygon* filled = nullptr;
    CKvDispText* label = nullptr;
};

TEST_F(SymbolItem, DefaultsAndCopies)
{
    CKvDispSymbols symbol;
    EXPECT_EQ(symbol.GetSymbolNum(), 51);
    EXPECT_EQ(symbol.GetDispType(), KV_DISP_SYMBOL);
    EXPECT_EQ(symbol.GetTextColor(), -1);
    EXPECT_EQ(symbol.GetFillColor(), -1);
    EXPECT_DOUBLE_EQ(symbol.GetScale(), 1.0);
    EXPECT_FALSE(symbol.GetUseOrigColor());

    CKvDispSymbols placed(SymbolPoint(3, 4), kNumber);
    placed.SetScale(2.5);
    placed.SetLineType(4, 0);
    placed.SetFillColor(6, 0);
    placed.SetID("A1");
    const CKvDispSymbols copy(placed);
    EXPECT_EQ(copy.GetSymbolNum(), kNumber);
    EXPECT_DOUBLE_EQ(copy.GetScale(), 2.5);
    EXPECT_EQ(copy.GetLineType(), 4);
    EXPECT_EQ(copy.GetFillColor(), 6);
    EXPECT_EQ(copy.GetID(), "A1");
    EXPECT_DOUBLE_EQ(copy.GetCenter().GetY(), 4.0);
}

TEST_F(SymbolItem, DrawingColoursMembersByTheirKindAndFill)
{
    struct Case
    {
        KVColor fillColour;
        KVColor expectFilled;
    };
    for (const Case& c : {Case{-1, 5}, Case{3, 3}}) {
        CKvRecordingContext context;
        CKvDispSymbols symbol(SymbolPoint(0, 0), kNumber);
        symbol.SetColor(5, 0);
        symbol.SetFillColor(c.fillColour, 0);
        symbol.SetLineWidth(2, 0);
        symbol.SetLineType(2, 0);
        symbol.Draw(&context);
        ASSERT_EQ(context.Kinds(), (std::vector<std::string>{"symbol", "polyline", "polygon", "text"}));
        EXPECT_EQ(context.records[1].colour, 5); // unfilled: the item colour
        EXPECT_EQ(context.records[2].colour, c.expectFilled);
        EXPECT_EQ(context.records[3].colour, 5); // text colour -1: the item colour ...
        EXPECT_EQ(symbol.GetTextColor(), 5);     // ... kept from now on
        EXPECT_EQ(context.records[1].width, 2);  // 1 + 2 - 1
        EXPECT_EQ(context.records[1].type, 2);
        EXPECT_EQ(plain->GetLineWidth(), 1);     // given back
    }
}

TEST_F(SymbolItem, AZeroWidthSymbolDrawsZeroWidthMembers)
{
    plain->SetLineWidth(0, 0);
    CKvRecordingContext context;
    CKvDispSymbols symbol(SymbolPoint(0, 0), kNumber);
    symbol.Draw(&context);
    EXPECT_EQ(context.records[1].width, 0);
    EXPECT_EQ(plain->GetLineWidth(), 0);
}

TEST_F(SymbolItem, InvisibleAndUndefinedSymbolsDrawNothing)
{
    TempInstall install;
    LogCapture log;
    CKvRecordingContext context;
    CKvDispSymbols hidden(SymbolPoint(0, 0), kNumber);
    hidden.SetVisibility(false);
    hidden.Draw(&context);
    CKvDispSymbols unknown(SymbolPoint(0, 0), 1666);
    unknown.Draw(&context);
    EXPECT_TRUE(context.records.empty());
    EXPECT_EQ(log.Count("Symbol 1666 not found. skipped."), 1u);
}

TEST_F(SymbolItem, RotationTurnsTheCentreAndSetsTheDegree)
{
    CKvDispSymbols symbol(SymbolPoint(10, 0), kNumber);
    symbol.V_Rotate(SymbolPoint(10, 0), 30);
    symbol.V_Rotate(SymbolPoint(10, 0), 45);
    EXPECT_DOUBLE_EQ(symbol.GetDegree(), 45.0);
    symbol.V_Rotate(SymbolPoint(0, 0), 90);
    EXPECT_NEAR(symbol.GetCenter().GetX(), 0.0, 1e-6);
    EXPECT_NEAR(symbol.GetCenter().GetY(), 10.0, 1e-6);
    symbol.V_Rotate(SymbolPoint(0, 0), 0); // nothing
    EXPECT_DOUBLE_EQ(symbol.GetDegree(), 90.0);
}

TEST_F(SymbolItem, MoveAndHighlightUpdates)
{
    CKvRecordingContext context;
    CKvDispSymbols symbol(SymbolPoint(10, 20), kNumber);
    symbol.SetColor(5, 0);
    symbol.SetCustomCode('c');
    T_KV_STRUC_UPDATE move;
    move.m_cCode = 'm';
    move.m_dX = 3;
    move.m_dY = -4;
    move.m_pContext = &context;
    symbol.Update(&move);
    EXPECT_DOUBLE_EQ(symbol.GetCenter().GetX(), 13.0);
    EXPECT_DOUBLE_EQ(symbol.GetCenter().GetY(), 16.0);
    EXPECT_TRUE(plain->IsCustomCode('m'));
    EXPECT_FALSE(symbol.GetUseGroupColorFlg());
    EXPECT_EQ(symbol.GetColor(), 5);

    context.records.clear();
    T_KV_STRUC_UPDATE finish;
    finish.m_cCode = 'v';
    finish.m_pContext = &context;
    symbol.Update(&finish);
    // Erased once, then redrawn in the highlight colour; colours come back.
    const std::vector<T_KV_RECORDED> lines = context.Of("polyline");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].colour, KV_COLOR_HIGHLIGHT);
    EXPECT_EQ(symbol.GetColor(), 5);
    EXPECT_EQ(symbol.GetFillColor(), -1);
    EXPECT_FALSE(symbol.GetUseGroupColorFlg());
}

TEST_F(SymbolItem, TheSwapRecordKeepsEveryFieldByteForByte)
{
    CKvDispSymbols symbol(SymbolPoint(1.5, -2.5), kNumber);
    symbol.SetID("S");
    symbol.SetScale(0.25);
    symbol.SetFillColor(3, 0);
    symbol.SetUseOrigColor(true);
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(symbol.HibDispItem(file));
    ASSERT_EQ(std::ftell(file), 86); // kind 4 + base 36 + centre 25 + scale 8 + 3 x 4 + 1

    unsigned char bytes[86];
    std::rewind(file);
    ASSERT_EQ(std::fread(bytes, 1, sizeof bytes, file), sizeof bytes);
    const unsigned char kind[4] = {4, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes, kind, 4), 0);
    double centreX = 0;
    std::memcpy(&centreX, bytes + 40, 8);
    EXPECT_EQ(centreX, 1.5);
    EXPECT_EQ(bytes[64], 1); // the centre's pen flag
    const unsigned char number[4] = {0x14, 0x05, 0, 0}; // 1300
    EXPECT_EQ(std::memcmp(bytes + 73, number, 4), 0);
    const unsigned char textColour[4] = {0xFF, 0xFF, 0xFF, 0xFF}; // -1
    EXPECT_EQ(std::memcmp(bytes + 77, textColour, 4), 0);
    EXPECT_EQ(bytes[81], 3);
    EXPECT_EQ(bytes[85], 1);

    std::rewind(file);
    std::unique_ptr<CKvDisplayItem> woken(CKvDisplayItem::S_MakeNewItem(file));
    ASSERT_NE(woken, nullptr);
    ASSERT_TRUE(woken->WakeDispItem(file));
    auto* back = dynamic_cast<CKvDispSymbols*>(woken.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetSymbolNum(), kNumber);
    EXPECT_EQ(back->GetTextColor(), -1);
    EXPECT_EQ(back->GetFillColor(), 3);
    EXPECT_TRUE(back->GetUseOrigColor());
    EXPECT_DOUBLE_EQ(back->GetScale(), 0.25);
    EXPECT_DOUBLE_EQ(back->GetCenter().GetY(), -2.5);
    EXPECT_EQ(back->GetID(), "S");
    std::fclose(file);
}
