// The viewer wizard of the log images: the known-viewer list file, the
// quick and full searches on a small folder tree, and the pages' buttons,
// texts and stored choices.
#include "KvRepSelectViewer.h"

#include "KvSettings.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace kvui;

namespace {

void MakeProgram(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    kvtest::WriteAll(file, "#!/bin/true\n");
    fs::permissions(file, fs::perms::owner_all);
}

class LogImageViewerTest : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication(); }

    void WriteList(const std::string& text)
    {
        fs::create_directories(install.home / "TAB");
        kvtest::WriteAll(install.home / "TAB" / "logimage.txt", text);
    }

    // The sheet started on its first page, over `store`.
    std::unique_ptr<CKvRepSelectViewerSheet> Sheet()
    {
        auto sheet = std::make_unique<CKvRepSelectViewerSheet>(&store);
        sheet->Start();
        return sheet;
    }

    kvtest::TempInstall install;
    CKvSettings store;
};

TEST_F(LogImageViewerTest, ListFileLines)
{
    struct Case
    {
        const char* line;
        bool kept;
        const char* file;
        const char* display;
        const char* folder;
    };
    const Case cases[] = {
        {"BLUEVIEW.EXE#Blue View#Program Files\\Schlumberger\\BlueView\\", true, "BLUEVIEW.EXE", "Blue View",
         "Program Files\\Schlumberger\\BlueView\\"},
        {"  eog  #  Eye of GNOME  #  usr/bin/  ", true, "eog", "Eye of GNOME", "usr/bin/"},
        {"gimp#GIMP#usr/bin/\r", true, "gimp", "GIMP", "usr/bin/"},
        {"okular#Okular", true, "okular", "Okular", ""},
        {"a#b#c#d", true, "a", "b", "c#d"},
        {"- eog#comment#usr/bin/", false, "", "", ""},
        {"no separator here", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto viewers = kvviewer::ParseViewerList(c.line);
        ASSERT_EQ(viewers.size(), c.kept ? 1u : 0u);
        if (!c.kept)
            continue;
        EXPECT_EQ(viewers[0].file, c.file);
        EXPECT_EQ(viewers[0].display, c.display);
        EXPECT_EQ(viewers[0].folder, c.folder);
    }
    // a line is cut at 511 characters: the folder loses its tail
    const std::string longLine = "x#X#" + std::string(600, 'f');
    const auto cut = kvviewer::ParseViewerList(longLine + "\nlast#Last#usr/\n");
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].folder.size(), 511u - 4u);
    EXPECT_EQ(cut[1].file, "last");
}

TEST_F(LogImageViewerTest, ListFileOfTheHomeFolderOrItsFallback)
{
    WriteList("- viewers\neog#Eye of GNOME#usr/bin/\n");
    MessageCapture capture;
    auto viewers = kvviewer::ReadViewerList();
    ASSERT_EQ(viewers.size(), 2u);
    EXPECT_EQ(viewers[0].display, "Eye of GNOME");
    EXPECT_EQ(viewers[1].file, kvviewer::BrowserEntry().file);
    EXPECT_EQ(capture.Count(), 0u);

    fs::remove(install.home / "TAB" / "logimage.txt");
    viewers = kvviewer::ReadViewerList();
    ASSERT_EQ(viewers.size(), 1u);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Texts()[0].rfind("Can't open tab file " + (install.home / "TAB" / "logimage.txt").string() +
                                           ".\n",
                                       0),
              0u);
    EXPECT_NE(capture.Texts()[0].find(viewers[0].display + " will be searched on your computer."), std::string::npos);
}

TEST_F(LogImageViewerTest, QuickSearchLooksAtTheKnownPlacesOfOneVolume)
{
    const fs::path volume = install.root / "vol";
    MakeProgram(volume / "opt/blue/BLUEVIEW.EXE");
    MakeProgram(volume / "usr/bin" / kvviewer::BrowserEntry().file);
    MakeProgram(volume / "plug/NP_PRIZM32.DLL");
    fs::create_directories(volume / "usr/bin/gimp"); // a folder of the name is no program
    const std::vector<kvviewer::KnownViewer> viewers = {
        {"BLUEVIEW.EXE", "Blue View", "opt/blue/"},
        {"gimp", "GIMP", "usr/bin/"},
        {"missing", "Missing", "usr/bin/"},
        {"NP_PRIZM32.DLL", "Prizm", "plug"},
        kvviewer::BrowserEntry(),
    };
    const auto result = kvviewer::QuickSearch(viewers, volume.string());
    EXPECT_EQ(result.found, (std::vector<std::string>{"BLUEVIEW.EXE", "NP_PRIZM32.DLL"}));
    const std::string browser = (volume / "usr/bin" / kvviewer::BrowserEntry().file).string();
    EXPECT_EQ(result.paths.at("BLUEVIEW.EXE"), (volume / "opt/blue/BLUEVIEW.EXE").string());
    // the plug-in is opened with the browser found
    EXPECT_EQ(result.paths.at("NP_PRIZM32.DLL"), browser);
    EXPECT_EQ(result.paths.at(kvviewer::BrowserEntry().file), browser);
}

TEST_F(LogImageViewerTest, FullSearchWalksTheTreeSubfoldersFirstAndSurvivesALinkLoop)
{
    const fs::path root = install.root / "programs";
    MakeProgram(root / "a/eog");
    MakeProgram(root / "b/deep/eog");
    MakeProgram(root / "eog");
    MakeProgram(root / "b/GIMP");
    fs::create_directories(root / "c");
    fs::create_directory_symlink(root, root / "c/loop"); // back to the top
    // dangling links beside a program do not hide it, whatever the listing order
    MakeProgram(root / "d/gimp");
    for (int i = 0; i < 8; ++i)
        fs::create_symlink(install.root / "nowhere", root / ("d/dangling" + std::to_string(i)));
    const std::vector<kvviewer::KnownViewer> viewers = {{"eog", "Eye of GNOME", ""}, {"gimp", "GIMP", ""}};
    const auto result = kvviewer::FullSearch(viewers, root.string());
    // subfolders before the folder's own files; the last find wins
    EXPECT_EQ(result.found, (std::vector<std::string>{"eog", "eog", "gimp", "gimp", "eog"}));
    EXPECT_EQ(result.paths.at("eog"), (root / "eog").string());
    EXPECT_EQ(result.paths.at("gimp"), (root / "d/gimp").string());

    EXPECT_TRUE(kvviewer::FullSearch(viewers, (install.root / "absent").string()).found.empty());
}

TEST_F(LogImageViewerTest, StepOneAndTheDiskStep)
{
    store.SetString(kvviewer::NAME, "Eye of GNOME");
    auto sheet = Sheet();
    auto* one = dynamic_cast<CKvRepSelectViewerPage1*>(sheet->GetActivePage());
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetDlgItemText(CKvRepSelectViewerPage1::IDC_CURRENT),
              "Currently Eye of GNOME is chosen as log image viewer.");
    EXPECT_TRUE(one->IsDlgButtonChecked(CKvRepSelectViewerPage1::IDC_FROM_LIST));
    EXPECT_TRUE(one->GetDlgItem(CKvRepSelectViewerPage1::IDC_VIEW_LIST)->isEnabled());
    EXPECT_EQ(sheet->GetWizardButtons(), unsigned(CKvWizardSheet::PSWIZB_NEXT));

    one->CheckDlgButton(CKvRepSelectViewerPage1::IDC_FROM_LIST, false);
    one->CheckDlgButton(CKvRepSelectViewerPage1::IDC_FROM_DISK, true);
    one->SendCommand(CKvRepSelectViewerPage1::IDC_FROM_DISK);
    EXPECT_FALSE(one->GetDlgItem(CKvRepSelectViewerPage1::IDC_VIEW_LIST)->isEnabled());
    ASSERT_TRUE(sheet->Next());
    int recommended = -1;
    EXPECT_TRUE(store.GetInteger(kvviewer::CHOOSE_RECOMMENDED, recommended));
    EXPECT_EQ(recommended, 0);
    auto* disk = dynamic_cast<CKvRepSelectViewerPage1A*>(sheet->GetActivePage());
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(sheet->GetWizardButtons(), unsigned(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT));

    MessageCapture capture;
    EXPECT_FALSE(sheet->Next()); // nothing chosen: the page stays
    EXPECT_EQ(sheet->GetActivePage(), disk);
    EXPECT_EQ(capture.Texts().back(), "Nothing is chosen. Please choose a viewer.");

    const fs::path plain = install.root / "notes.txt";
    kvtest::WriteAll(plain, "text");
    const fs::path program = install.root / "bin/viewer";
    MakeProgram(program);
    struct Case
    {
        fs::path file;
        bool taken;
        const char* refusal;
    };
    const Case cases[] = {
        {install.root / "none", false, "This file does not exist. Please choose aother one."},
        {plain, false, "This is not a executable file. Please choose aother one."},
        {install.root / "bin", false, "This is not a executable file. Please choose aother one."},
        {program, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        capture.Clear();
        EXPECT_EQ(disk->TakeChosenFile(c.file.string()), c.taken);
        if (!c.taken) {
            ASSERT_EQ(capture.Count(), 1u);
            EXPECT_EQ(capture.Texts()[0], c.refusal);
            std::string stored;
            EXPECT_FALSE(store.GetString(kvviewer::PATH, stored));
        }
    }
    std::string path, name;
    EXPECT_TRUE(store.GetString(kvviewer::PATH, path));
    EXPECT_TRUE(store.GetString(kvviewer::NAME, name));
    EXPECT_EQ(path, program.string());
    EXPECT_EQ(name, program.string());
    EXPECT_EQ(disk->GetDlgItemText(CKvRepSelectViewerPage1A::IDC_PATH), program.string());
    ASSERT_TRUE(sheet->Next());
    EXPECT_EQ(sheet->GetActiveId(), int(CKvRepSelectViewerFinish::IDD));
    ASSERT_TRUE(sheet->Back());
    EXPECT_EQ(sheet->GetActivePage(), disk);
}

TEST_F(LogImageViewerTest, SearchStepAndTheListOfViewersFound)
{
    const fs::path volume = install.root / "vol";
    MakeProgram(volume / "usr/bin/eog");
    MakeProgram(volume / "usr/bin/gimp");
    MakeProgram(volume / "usr/bin" / kvviewer::BrowserEntry().file);
    WriteList("eog#Eye of GNOME#usr/bin/\ngimp#GIMP#usr/bin/\nokular#Okular#usr/bin/\n");
    store.SetString(kvviewer::NAME, "GIMP");
    store.SetString(kvviewer::QUICK_SEARCH_DRIVE, volume.string() + "/");
    auto sheet = Sheet();
    ASSERT_TRUE(sheet->Next());
    auto* options = dynamic_cast<CKvRepSelectViewerPage1B*>(sheet->GetActivePage());
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->IsDlgButtonChecked(CKvRepSelectViewerPage1B::IDC_QUICK));
    // the mounted volumes are offered
    auto* drives = options->Item<QComboBox>(CKvRepSelectViewerPage1B::IDC_DRIVE);
    EXPECT_NE(drives->findText("/"), -1);

    for (const bool full : {true, false}) {
        options->CheckDlgButton(CKvRepSelectViewerPage1B::IDC_FULL, full);
        options->CheckDlgButton(CKvRepSelectViewerPage1B::IDC_QUICK, !full);
        options->SendCommand(full ? CKvRepSelectViewerPage1B::IDC_FULL : CKvRepSelectViewerPage1B::IDC_QUICK);
        EXPECT_EQ(options->GetDlgItem(CKvRepSelectViewerPage1B::IDC_DRIVE)->isEnabled(), !full);
        EXPECT_EQ(options->GetDlgItem(CKvRepSelectViewerPage1B::IDC_FOLDER)->isEnabled(), full);
        EXPECT_EQ(options->GetDlgItem(CKvRepSelectViewerPage1B::IDC_FOLDER_BROWSE)->isEnabled(), full);
    }

    // a full search of the volume, as the page stores it
    store.SetString(kvviewer::PROGRAM_FOLDER, volume.string());
    options->CheckDlgButton(CKvRepSelectViewerPage1B::IDC_FULL, true);
    options->CheckDlgButton(CKvRepSelectViewerPage1B::IDC_QUICK, false);
    ASSERT_TRUE(sheet->Next());
    bool quick = true, again = false;
    EXPECT_TRUE(store.GetBoolean(kvviewer::QUICK_SEARCH, quick));
    EXPECT_FALSE(quick);
    EXPECT_TRUE(store.GetBoolean(kvviewer::NEED_NEW_SEARCH, again) && again);
    auto* found = dynamic_cast<CKvRepSelectViewerPage2*>(sheet->GetActivePage());
    ASSERT_NE(found, nullptr);
    auto* list = found->Item<QListWidget>(CKvRepSelectViewerPage2::IDC_LIST);
    ASSERT_EQ(list->count(), 2); // the browser is not listed
    EXPECT_EQ(list->item(0)->text(), "Eye of GNOME");
    EXPECT_EQ(list->item(1)->text(), "GIMP");
    EXPECT_EQ(list->currentRow(), 1); // the stored choice
    EXPECT_EQ(found->GetDlgItemText(CKvRepSelectViewerPage2::IDC_TEXT), "Please choose a viewer from recommended list:");
    list->setCurrentRow(0);
    ASSERT_TRUE(sheet->Next());
    std::string path, name;
    EXPECT_TRUE(store.GetString(kvviewer::PATH, path));
    EXPECT_TRUE(store.GetString(kvviewer::NAME, name));
    EXPECT_EQ(path, (volume / "usr/bin/eog").string());
    EXPECT_EQ(name, "Eye of GNOME");
    EXPECT_EQ(sheet->GetActiveId(), int(CKvRepSelectViewerFinish::IDD));
    sheet->Finish();
    EXPECT_EQ(sheet->GetResult(), CKvWizardSheet::ID_WIZFINISH);
    EXPECT_TRUE(store.GetBoolean(kvviewer::NEED_NEW_SEARCH, again));
    EXPECT_FALSE(again);
}

TEST_F(LogImageViewerTest, NoViewerFoundLeavesOnlyBack)
{
    WriteList("okular#Okular#usr/bin/\n");
    fs::create_directories(install.root / "empty");
    store.SetBoolean(kvviewer::QUICK_SEARCH, false);
    store.SetString(kvviewer::PROGRAM_FOLDER, (install.root / "empty").string());
    auto sheet = Sheet();
    ASSERT_TRUE(sheet->Next());
    ASSERT_TRUE(sheet->Next());
    auto* found = dynamic_cast<CKvRepSelectViewerPage2*>(sheet->GetActivePage());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Item<QListWidget>(CKvRepSelectViewerPage2::IDC_LIST)->count(), 0);
    EXPECT_EQ(found->GetDlgItemText(CKvRepSelectViewerPage2::IDC_TEXT),
              "No viewer from recommended list is found in this search.");
    EXPECT_EQ(sheet->GetWizardButtons(), unsigned(CKvWizardSheet::PSWIZB_BACK));
    ASSERT_TRUE(sheet->Back());
    EXPECT_EQ(sheet->GetActiveId(), int(CKvRepSelectViewerPage1B::IDD));
}

} // namespace
