// Map files and setting files through the document's commands: a cancelled
// Save As keeps the map marked changed, closing asks to save, Delete Maps
// asks and moves the three files of a map to the trash, Save Settings logs
// what the write did, the save dialogs share their filter, and Save CGM
// leaves it to Save As.
#include "tambrin_testenv.h"

#include "KvGuiSizingDlg.h"
#include "KvSettingsManager.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCProfile.h"
#include "kvfs.h"

#include <fstream>

using namespace tambrintest;
using namespace tambrin;

namespace {

class Files : public TambrinApp
{
protected:
    void TearDown() override
    {
        CTambrinPCFileDlg::S_SetScript(nullptr);
        TambrinApp::TearDown();
    }
    static void Touch(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    bool Logged(const std::string& text) const
    {
        for (const std::string& line : LogLines())
            if (line.rfind(text, 0) == 0)
                return true;
        return false;
    }
};

} // namespace

TEST_F(Files, ACancelledSaveAsLeavesTheMapChanged)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    Doc()->GetSettingsManager()->SetMapName("Map1");
    Doc()->MapChanged(true);
    int shown = 0;
    std::string start;
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        ++shown;
        start = dlg.GetInitialName();
        return kvui::IDCANCEL;
    });
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(start, "Map1");
    EXPECT_TRUE(Doc()->IsMapChanged());

    // closing asks; Cancel keeps the window, so does a save cancelled in its dialog
    m_boxes->Answer(KV_IDCANCEL);
    EXPECT_FALSE(Frame()->close());
    EXPECT_TRUE(Logged("Cancel exiting the application"));
    m_boxes->Answer(KV_IDYES);
    EXPECT_FALSE(Frame()->close());
    EXPECT_EQ(shown, 2);
    m_boxes->Answer(KV_IDNO);
    EXPECT_TRUE(Frame()->close());
    EXPECT_TRUE(Logged("Exiting Tambrin PC"));
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>(3, "Would you like to save the current map?"));
    // the placement is kept either way
    EXPECT_FALSE(GetProfileString("Settings", "WindowPos", "").empty());
    EXPECT_EQ(GetProfileInt("ToolBar-Summary", "First-Run", 1), 0);
}

TEST_F(Files, DeleteMapsAsksAndMovesTheFilesToTheTrash)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const fs::path saved = UserWork() / "savefiles";
    for (const char* name : {"a.map", "a.mpi", "a.off", "b.map", "c.map"})
        Touch(saved / name);
    std::string title, accept, folder;
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        title = dlg.GetTitle();
        accept = dlg.GetAcceptLabel();
        folder = dlg.GetInitialFolder();
        dlg.SetResult({(saved / "a.map").string(), (saved / "b.map").string()}, 1);
        return kvui::IDOK;
    });
    m_boxes->Answer(KV_IDNO);
    Frame()->OnCommand(ID_DELETE_MAPS);
    EXPECT_EQ(title, "Delete TambrinPC File");
    EXPECT_EQ(accept, "Delete");
    EXPECT_EQ(kvfs::NativePath(folder), saved.string() + "/");
    EXPECT_TRUE(fs::exists(saved / "a.map"));
    EXPECT_FALSE(fs::exists(Trash()));

    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_DELETE_MAPS);
    for (const char* name : {"a.map", "a.mpi", "a.off", "b.map"}) {
        EXPECT_FALSE(fs::exists(saved / name)) << name;
        EXPECT_TRUE(fs::exists(Trash() / name)) << name;
    }
    EXPECT_TRUE(fs::exists(saved / "c.map"));
    ASSERT_EQ(m_boxes->Count(), 2u);
    EXPECT_NE(m_boxes->Texts()[1].find("a.map"), std::string::npos);
}

TEST_F(Files, SaveSettingsLogsWhatTheWriteDid)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const fs::path folder = Work() / "set";
    fs::create_directories(folder);
    int filter = 0;
    std::string start;
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        filter = dlg.GetFilterIndex();
        start = dlg.GetInitialFolder();
        dlg.SetResult({(folder / "wells.txt").string()}, 1);
        return kvui::IDOK;
    });
    Frame()->OnCommand(ID_SAVE_SETTINGS);
    EXPECT_EQ(filter, 1);
    EXPECT_TRUE(fs::exists(folder / "wells.mpi"));
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), "wells");
    EXPECT_TRUE(Logged("Saving map to - " + folder.string() + "/wells.mpi - is completed successfully."));

    // a folder that is a file cannot take the settings: no success is logged
    Touch(Work() / "blocked");
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        dlg.SetResult({(Work() / "blocked" / "x.mpi").string()}, 1);
        return kvui::IDOK;
    });
    Frame()->OnCommand(ID_SAVE_SETTINGS);
    // the log says why, as the box did: the folder is a file
    EXPECT_TRUE(Logged("Saving map to - " + (Work() / "blocked").string() + "/x.mpi - failed: Can't write to settings "
                       "file " + (Work() / "blocked").string() + "/x.mpi: cannot create " +
                       (Work() / "blocked").string() + "/x.mpi.tmp"));
    EXPECT_FALSE(Logged("Saving map to - " + (Work() / "blocked").string() + "/x.mpi - is completed"));

    // the settings dialog's filter is the one Save As starts with
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        filter = dlg.GetFilterIndex();
        return kvui::IDCANCEL;
    });
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(filter, 1);
}

TEST_F(Files, SaveAsWritesCgmAndTemplateNamesByTheirFilters)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const fs::path folder = Work() / "out";
    fs::create_directories(folder);
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        dlg.SetResult({(folder / "east gulf").string()}, 3);
        return kvui::IDOK;
    });
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(Logged("The original DXF file name has blank spaces"));
    // the map is written as a template under the corrected name
    ASSERT_TRUE(fs::exists(folder / "east_gulf.jie"));
    std::string bytes;
    ASSERT_TRUE(kvfs::ReadFile((folder / "east_gulf.jie").string(), bytes));
    EXPECT_EQ(bytes.rfind("0\r\n", 0), 0u) << "the header record first";
    EXPECT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "20\r\n") << "the end record last";
    // a folder that is a file cannot take the template: the dialog's OK
    // says so, and nothing is written
    Touch(Work() / "no folder");
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        dlg.SetResult({(Work() / "no folder" / "t").string()}, 3);
        return kvui::IDOK;
    });
    const size_t before = m_boxes->Count();
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    ASSERT_EQ(m_boxes->Count(), before + 1);
    EXPECT_EQ(m_boxes->Texts().back(), "The folder " + (Work() / "no folder").string() + " does not exist.");
    // the next Save As starts with the filter chosen last
    int filter = 0;
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        filter = dlg.GetFilterIndex();
        return kvui::IDCANCEL;
    });
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(filter, 3);
    Frame()->OnCommand(ID_SAVE_CGM);
    EXPECT_EQ(filter, 2);
}

// Save CGM, whether its dialog is cancelled or the file is named, leaves the
// filter Save As starts with: the map's, and the map is what Save As writes.
TEST_F(Files, SaveAsAfterSaveCgmWritesAMap)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const fs::path folder = Work() / "after cgm";
    fs::create_directories(folder);
    int filter = 0;
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        filter = dlg.GetFilterIndex();
        return kvui::IDCANCEL;
    });
    Frame()->OnCommand(ID_SAVE_CGM);
    EXPECT_EQ(filter, 2);
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(filter, 1) << "Save As after a cancelled Save CGM";

    // Save CGM with its file named (the sizing dialog then cancelled)
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        filter = dlg.GetFilterIndex();
        dlg.SetResult({(folder / "picture.cgm").string()}, dlg.GetFilterIndex());
        return kvui::IDOK;
    });
    OnModal<CKvGuiSizingDlg>([](CKvGuiSizingDlg& dlg) { dlg.SendCommand(kvui::IDCANCEL); });
    Frame()->OnCommand(ID_SAVE_CGM);
    EXPECT_EQ(filter, 2);
    // Save As with the name typed and the type it offers
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        filter = dlg.GetFilterIndex();
        dlg.SetResult({(folder / "plan.map").string()}, dlg.GetFilterIndex());
        return kvui::IDOK;
    });
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(filter, 1);
    EXPECT_TRUE(fs::exists(folder / "plan.map"));
    EXPECT_TRUE(fs::exists(folder / "plan.mpi"));
    EXPECT_FALSE(fs::exists(folder / "plan.cgm"));
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), "plan");
}
