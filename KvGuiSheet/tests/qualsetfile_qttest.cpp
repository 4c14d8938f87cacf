// Qualifier-set files: the written text of a set with every value type
// (checked against a hand-written file), the round trip into a new set with
// its number and name, the import over a set, bad files that leave the
// store as it was, empty keys refused, and the file prompts.
#include "KvQualSetFile.h"

#include "FilePickCtrl.h"
#include "KvSettings.h"
#include "kvdialog.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using sheettest::OnNext;
using sheettest::PickFile;

const char* const kExpectedFile = "4 CODES\n 1\n -2\nEND_OF_LIST\n"
                                  "0 COLOR 200\n"
                                  "2 DATASET GULF_MEXICO\n"
                                  "5 DEPTHS\n 1.5\n 2000\nEND_OF_LIST\n"
                                  "6 FIELDS\n Well Name\n ##BLANK##\nEND_OF_LIST\n"
                                  "7 FLAGS\n 1\n 0\nEND_OF_LIST\n"
                                  "2 LABEL ##BLANK##\n"
                                  "2 QUAL_NAME Qualifier_Set_#3\n"
                                  "3 SHOW 1\n"
                                  "1 SIZE 0.25\n"
                                  "0 SYMBOL 7\n"
                                  "END_OF_FILE\n";

// One set with a value of every type (a colour number beyond the 40-colour
// numbering among them) and a set USET#10 that shares its key's beginning.
void FillSet(CKvSettings& s, const std::string& set, const std::string& name)
{
    s.SetVecInteger(set + "\\CODES", {1, -2});
    s.SetInteger(set + "\\COLOR", 200);
    s.SetString(set + "\\DATASET", "GULF_MEXICO");
    s.SetVecDouble(set + "\\DEPTHS", {1.5, 2000.0});
    s.SetVecString(set + "\\FIELDS", {"Well Name", ""});
    s.SetVecBoolean(set + "\\FLAGS", {true, false});
    s.SetString(set + "\\LABEL", "");
    s.SetString(set + "\\QUAL_NAME", name);
    s.SetBoolean(set + "\\SHOW", true);
    s.SetDouble(set + "\\SIZE", 0.25);
    s.SetInteger(set + "\\SYMBOL", 7);
}

CKvSettings SourcePost()
{
    CKvSettings s;
    s.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#10"});
    FillSet(s, "Post#1\\USET#1", "Qualifier_Set_#3");
    s.SetString("Post#1\\USET#10\\QUAL_NAME", "Other");
    s.SetInteger("Post#1\\USET#10\\COLOR", 3);
    return s;
}

// The whole store as the settings file would hold it.
std::string Dump(CKvSettings& s)
{
    std::ostringstream out;
    s.WriteSettingsFile(out, false);
    return out.str();
}

std::vector<std::string> List(const CKvSettings& s, const std::string& key)
{
    std::vector<std::string> list;
    s.GetVecString(key, list);
    return list;
}

class QualSetFile : public ::testing::Test
{
protected:
    void SetUp() override { kvui::TestApplication(); }
    fs::path File(const std::string& name) const { return install.root / name; }
    kvtest::TempInstall install;
    kvui::MessageCapture messages;
};

TEST_F(QualSetFile, ExportWritesOnlyTheSetWithKeysRelativeToIt)
{
    CKvSettings s = SourcePost();
    ASSERT_TRUE(kvqualset::ExportSet(s, "Post#1", "USET#1", File("west.tqf").string()));
    EXPECT_EQ(kvtest::ReadAll(File("west.tqf")), kExpectedFile);
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(QualSetFile, RoundTripKeepsEveryValueTypeAndColour)
{
    CKvSettings source = SourcePost();
    ASSERT_TRUE(kvqualset::ExportSet(source, "Post#1", "USET#1", File("west.tqf").string()));
    CKvSettings target;
    target.SetVecString("Post#2\\USET_LIST", {"USET#1", "USET#5"});
    std::string key, name;
    ASSERT_TRUE(kvqualset::ImportNewSet(target, "Post#2", File("west.tqf").string(), key, name));
    EXPECT_EQ(key, "USET#6");
    EXPECT_EQ(name, "Qualifier_Set_#6");
    EXPECT_EQ(List(target, "Post#2\\USET_LIST"), (std::vector<std::string>{"USET#1", "USET#5", "USET#6"}));

    // The expected set: the source's values with the new name.
    CKvSettings expected;
    FillSet(expected, "Post#2\\USET#6", "Qualifier_Set_#6");
    expected.SetVecString("Post#2\\USET_LIST", {"USET#1", "USET#5", "USET#6"});
    EXPECT_EQ(Dump(target), Dump(expected));
    int color = 0;
    ASSERT_TRUE(target.GetInteger("Post#2\\USET#6\\COLOR", color));
    EXPECT_EQ(color, 200);
    std::string label = "x";
    ASSERT_TRUE(target.GetString("Post#2\\USET#6\\LABEL", label));
    EXPECT_EQ(label, "");
    bool changed = false;
    ASSERT_TRUE(target.GetChanged("Post#2\\USET#6\\SIZE", changed));
    EXPECT_TRUE(changed);

    // The same file again: the next number.
    ASSERT_TRUE(kvqualset::ImportNewSet(target, "Post#2", File("west.tqf").string(), key, name));
    EXPECT_EQ(key, "USET#7");
    EXPECT_EQ(name, "Qualifier_Set_#7");
}

TEST_F(QualSetFile, OnlyADefaultNameWithOneCharacterIsRenumbered)
{
    struct Case {
        std::vector<std::string> list;
        const char* exported;
        const char* key;
        const char* name;
    };
    const Case cases[] = {
        {{"USET#1", "USET#5"}, "Qualifier_Set_#3", "USET#6", "Qualifier_Set_#6"},
        {{"USET#5", "USET#2"}, "Qualifier_Set_#12", "USET#6", "Qualifier_Set_#12"},
        {{"USET#5"}, "West wells", "USET#6", "West wells"},
        {{}, "Qualifier_Set_#x", "USET#1", "Qualifier_Set_#1"},
        {{"USET#", "USET#0"}, "qualifier_set_#3", "USET#1", "qualifier_set_#3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exported);
        CKvSettings source;
        source.SetString("P\\USET#1\\QUAL_NAME", c.exported);
        ASSERT_TRUE(kvqualset::ExportSet(source, "P", "USET#1", File("one.tqf").string()));
        CKvSettings target;
        if (!c.list.empty())
            target.SetVecString("Post#3\\USET_LIST", c.list);
        std::string key, name, stored;
        ASSERT_TRUE(kvqualset::ImportNewSet(target, "Post#3", File("one.tqf").string(), key, name));
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(name, c.name);
        ASSERT_TRUE(target.GetString("Post#3\\" + key + "\\QUAL_NAME", stored));
        EXPECT_EQ(stored, c.name);
    }
}

TEST_F(QualSetFile, NextSetNumberReadsTheDigitsAfterTheFirstHash)
{
    using kvqualset::NextSetNumber;
    EXPECT_EQ(NextSetNumber({}), 1);
    EXPECT_EQ(NextSetNumber({"USET#1", "USET#3"}), 4);
    EXPECT_EQ(NextSetNumber({"USET#10", "USET#9"}), 11);
    EXPECT_EQ(NextSetNumber({"USET", "USET#", "USET#-4"}), 1);
    EXPECT_EQ(NextSetNumber({"A#2#9", "USET#7x"}), 8);
    EXPECT_EQ(NextSetNumber({"USET#99999999999999999999"}), INT_MAX);
}

TEST_F(QualSetFile, ImportOverASetReplacesItAlone)
{
    CKvSettings source = SourcePost();
    ASSERT_TRUE(kvqualset::ExportSet(source, "Post#1", "USET#1", File("west.tqf").string()));
    CKvSettings target;
    target.SetString("Wells\\USET#2\\OLD_KEY", "gone");
    target.SetString("Wells\\USET#2\\DATASET", "ONSHORE");
    target.SetString("Wells\\USET#20\\OLD_KEY", "kept");
    ASSERT_TRUE(kvqualset::ImportOverSet(target, "Wells", "USET#2", File("west.tqf").string()));
    CKvSettings expected;
    FillSet(expected, "Wells\\USET#2", "Qualifier_Set_#3");
    expected.SetString("Wells\\USET#20\\OLD_KEY", "kept");
    EXPECT_EQ(Dump(target), Dump(expected));
}

TEST_F(QualSetFile, BadFilesSayWhyAndLeaveTheStoreAsItWas)
{
    struct Case {
        const char* name;
        const char* text; // null: no file
        const char* message;
    };
    const Case cases[] = {
        {"missing", nullptr, "Can't open settings file "},
        {"empty", "", "Undefined type found!"},
        {"truncated", "0 COLOR 5\n2 QUAL_NAME West\n", "Undefined type found!"},
        {"bad number", "0 COLOR red\n2 QUAL_NAME West\nEND_OF_FILE\n", "Undefined type found!"},
        {"open list", "4 CODES\n 1\n 2\n", "Undefined type found!"},
        {"text", "hello there\n", "Undefined type found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = File(std::string(c.name) + ".tqf");
        if (c.text)
            kvtest::WriteAll(file, c.text);
        CKvSettings target = SourcePost();
        const std::string before = Dump(target);
        messages.Clear();
        std::string key = "unset", name = "unset";
        EXPECT_FALSE(kvqualset::ImportNewSet(target, "Post#1", file.string(), key, name));
        EXPECT_FALSE(kvqualset::ImportOverSet(target, "Post#1", "USET#1", file.string()));
        EXPECT_EQ(Dump(target), before);
        EXPECT_EQ(key, "unset");
        ASSERT_EQ(messages.Count(), 2u);
        for (const std::string& text : messages.Texts())
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
}

TEST_F(QualSetFile, EmptyKeysAreRefused)
{
    CKvSettings s = SourcePost();
    ASSERT_TRUE(kvqualset::ExportSet(s, "Post#1", "USET#1", File("west.tqf").string()));
    const std::string before = Dump(s);
    EXPECT_FALSE(kvqualset::ExportSet(s, "Post#1", "", File("post.tqf").string()));
    EXPECT_FALSE(kvqualset::ExportSet(s, "", "USET#1", File("post.tqf").string()));
    EXPECT_FALSE(fs::exists(File("post.tqf")));
    std::string key, name;
    EXPECT_FALSE(kvqualset::ImportNewSet(s, "", File("west.tqf").string(), key, name));
    EXPECT_FALSE(kvqualset::ImportOverSet(s, "Post#1", "", File("west.tqf").string()));
    EXPECT_FALSE(kvqualset::ImportOverSet(s, "", "USET#1", File("west.tqf").string()));
    EXPECT_EQ(Dump(s), before);
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(QualSetFile, AnEmptyStoreWritesNoFile)
{
    CKvSettings empty;
    EXPECT_FALSE(kvqualset::ExportSet(empty, "Post#1", "USET#1", File("none.tqf").string()));
    EXPECT_FALSE(fs::exists(File("none.tqf")));
}

// --- prompts ---------------------------------------------------------------------

class QualSetPrompts : public QualSetFile
{
protected:
    std::string Folder(const fs::path& base) const
    {
        return kvfs::NativePath((base / "SETTINGS" / "Wells").string());
    }
};

TEST_F(QualSetPrompts, ExportTakesNewNamesAddsTheExtensionAndAsksBeforeReplacing)
{
    std::string title, folder;
    PickFile("sets", &title, &folder);
    const std::string path = kvqualset::AskExportFile(nullptr, "Wells");
    const std::string wells = Folder(install.UserWork());
    EXPECT_EQ(title, "Save As TambrinPC Qualifier Set File");
    EXPECT_EQ(folder, wells);
    EXPECT_EQ(path, (fs::path(wells) / "sets.tqf").string());
    EXPECT_EQ(messages.Count(), 0u);

    PickFile("sets.tqf.old");
    EXPECT_EQ(kvqualset::AskExportFile(nullptr, "Wells"), (fs::path(wells) / "sets.tqf.old").string());

    PickFile("");
    EXPECT_EQ(kvqualset::AskExportFile(nullptr, "Wells"), "");

    // An existing file: No keeps it, Yes takes it.
    kvtest::WriteAll(fs::path(wells) / "sets.tqf", "END_OF_FILE\n");
    PickFile("sets");
    messages.Answer(KV_IDNO);
    EXPECT_EQ(kvqualset::AskExportFile(nullptr, "Wells"), "");
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Texts()[0], (fs::path(wells) / "sets.tqf").string() + " already exists.\nDo you want to replace it?");
    PickFile("sets.tqf");
    messages.Answer(KV_IDYES);
    EXPECT_EQ(kvqualset::AskExportFile(nullptr, "Wells"), (fs::path(wells) / "sets.tqf").string());
    EXPECT_EQ(kvtest::ReadAll(fs::path(wells) / "sets.tqf"), "END_OF_FILE\n");
}

TEST_F(QualSetPrompts, ImportOpensExistingFilesInTheChosenFolder)
{
    // Work and home folders differ: the location chooser decides.
    std::string title, folder;
    OnNext<CKvImportFromDlg>([](CKvImportFromDlg& chooser) {
        chooser.CheckDlgButton(CKvImportFromDlg::IDC_USER_FOLDER, false);
        chooser.CheckDlgButton(CKvImportFromDlg::IDC_SYSTEM_FOLDER, true);
        chooser.SendCommand(kvui::IDOK);
    });
    PickFile("", &title, &folder);
    EXPECT_EQ(kvqualset::AskImportFile(nullptr, "Wells"), "");
    EXPECT_EQ(title, "Open TambrinPC Qualifier Set File");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_NE(folder.find("home"), std::string::npos) << folder;

    const std::string wells = Folder(install.UserWork());
    kvtest::WriteAll(fs::path(wells) / "west.tqf", kExpectedFile);
    OnNext<CKvImportFromDlg>([](CKvImportFromDlg& chooser) {
        chooser.CheckDlgButton(CKvImportFromDlg::IDC_SYSTEM_FOLDER, false);
        chooser.CheckDlgButton(CKvImportFromDlg::IDC_USER_FOLDER, true);
        chooser.SendCommand(kvui::IDOK);
    });
    PickFile("west.tqf", nullptr, &folder);
    EXPECT_EQ(kvqualset::AskImportFile(nullptr, "Wells"), (fs::path(wells) / "west.tqf").string());
    EXPECT_EQ(folder, wells);
}

} // namespace
