// Log-image options: the store and its saves, the working folder and its
// size check, and the folder, size and source dialogs.
#include "KvLogImageDlgs.h"

#include "DirDialog.h"
#include "KvSettings.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace kvui;

namespace {

class LogImageOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication(); }

    fs::path UserSettings() const { return install.UserWork() / "SETTINGS" / "logimage.tsf"; }
    fs::path SystemSettings() const { return install.home / "SETTINGS" / "logimage.tsf"; }
    fs::path KindFolder(const char* name) const { return install.UserWork() / name; }

    // A store as a new report window has it.
    std::unique_ptr<CKvSettings> Load() { return std::unique_ptr<CKvSettings>(kvlogimage::LoadLogImageSettings()); }

    static void Sparse(const fs::path& file, std::uintmax_t size)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).put('x');
        fs::resize_file(file, size);
    }

    kvtest::TempInstall install;
};

TEST_F(LogImageOptionsTest, NewWindowReadsUserCopyThenSystemCopyThenDefaults)
{
    auto defaults = Load();
    std::string folder, program;
    int size = 0;
    bool on = false, server = false;
    EXPECT_TRUE(defaults->GetString(kvlogimage::FOLDER, folder));
    EXPECT_EQ(folder, install.UserWork().string() + "/");
    EXPECT_TRUE(defaults->GetInteger(kvlogimage::BUFF_SIZE, size));
    EXPECT_EQ(size, 200);
    EXPECT_TRUE(defaults->GetBoolean(kvlogimage::BUFF_ON, on) && on);
    EXPECT_TRUE(defaults->GetBoolean(kvlogimage::SRC_DEFAULT, server) && server);
    EXPECT_TRUE(defaults->GetString(kvlogimage::PROGRAM_FOLDER, program));
    EXPECT_EQ(kvfs::NativePath(defaults->GetFilename()), SystemSettings().string());
    EXPECT_FALSE(defaults->IsChanged());

    defaults->SetInteger(kvlogimage::BUFF_SIZE, 500);
    ASSERT_TRUE(SaveLogImageSettings(defaults.get(), false));
    EXPECT_TRUE(fs::exists(SystemSettings()));
    Load()->GetInteger(kvlogimage::BUFF_SIZE, size);
    EXPECT_EQ(size, 500);

    auto fromSystem = Load();
    fromSystem->SetInteger(kvlogimage::BUFF_SIZE, 50);
    ASSERT_TRUE(SaveLogImageSettings(fromSystem.get(), true));
    // the user's first copy holds all it read from the system copy
    auto fromUser = Load();
    EXPECT_EQ(kvfs::NativePath(fromUser->GetFilename()), UserSettings().string());
    fromUser->GetInteger(kvlogimage::BUFF_SIZE, size);
    EXPECT_EQ(size, 50);
    EXPECT_TRUE(fromUser->GetString(kvlogimage::FOLDER, folder));
}

TEST_F(LogImageOptionsTest, TwoWindowsSavingKeepEachOthersChanges)
{
    auto first = Load();
    ASSERT_TRUE(SaveLogImageSettings(first.get(), true));
    auto a = Load();
    auto b = Load();
    a->SetInteger(kvlogimage::NOT_SHOW_DLG, 1);
    ASSERT_TRUE(SaveLogImageSettings(a.get(), true));
    b->SetString(kvlogimage::FOLDER, "/images/");
    ASSERT_TRUE(SaveLogImageSettings(b.get(), true));
    a->SetBoolean(kvlogimage::AUTO_FILL, true);
    ASSERT_TRUE(SaveLogImageSettings(a.get(), true));

    auto after = Load();
    int notShow = 0;
    bool autoFill = false;
    std::string folder;
    after->GetInteger(kvlogimage::NOT_SHOW_DLG, notShow);
    after->GetBoolean(kvlogimage::AUTO_FILL, autoFill);
    after->GetString(kvlogimage::FOLDER, folder);
    EXPECT_EQ(notShow, 1);
    EXPECT_TRUE(autoFill);
    EXPECT_EQ(folder, "/images/");
}

TEST_F(LogImageOptionsTest, SizeCheckTable)
{
    struct Case
    {
        const char* what;
        bool limitOn;
        int megabytes;
        std::uintmax_t bytes; // a sparse file of that size; 0: no kind folder
        int answer;           // to the question, when asked
        bool asked;
        bool accepted;
        bool filesLeft;
    };
    const Case cases[] = {
        {"limit off", false, 1, 5000000, KV_IDYES, false, true, true},
        {"no kind folder yet", true, 1, 0, KV_IDYES, false, true, false},
        {"exactly the limit", true, 1, 1000000, KV_IDYES, false, true, true},
        {"one byte more, No", true, 1, 1000001, KV_IDNO, true, true, true},
        {"one byte more, Yes", true, 1, 1000001, KV_IDYES, true, true, false},
        {"sparse file far over 50 MB", true, 50, 50000001, KV_IDYES, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(KindFolder("LogImages"));
        auto store = Load();
        store->SetBoolean(kvlogimage::BUFF_ON, c.limitOn);
        store->SetInteger(kvlogimage::BUFF_SIZE, c.megabytes);
        if (c.bytes)
            Sparse(KindFolder("LogImages") / "AR" / "well#1(17)" / "1.tif", c.bytes);
        MessageCapture capture;
        capture.Answer(c.answer);
        CKvLogImageSizeDlg dlg(store.get());
        dlg.SetKind("Log Images");
        EXPECT_EQ(dlg.CheckFolderSize(), c.accepted);
        const auto texts = capture.Texts();
        EXPECT_EQ(!texts.empty() && texts[0].rfind("The size of log image working folder exceeds limit.", 0) == 0,
                  c.asked);
        EXPECT_EQ(fs::exists(KindFolder("LogImages")), c.filesLeft);
    }
}

TEST_F(LogImageOptionsTest, SizeCheckRefusesUnknownKindAndIgnoresLinks)
{
    auto store = Load();
    store->SetInteger(kvlogimage::BUFF_SIZE, 1);
    MessageCapture capture;
    CKvLogImageSizeDlg unknown(store.get());
    unknown.SetKind("Pictures");
    EXPECT_FALSE(unknown.CheckFolderSize());
    ASSERT_EQ(capture.Texts(), std::vector<std::string>{"File type unknown. Download failed!"});

    // a link that loops back and a link to a big file elsewhere count nothing
    const fs::path kind = KindFolder("WellFileImages");
    Sparse(kind / "a" / "small.tif", 10);
    Sparse(install.root / "elsewhere" / "big.tif", 9000000);
    fs::create_directory_symlink(kind, kind / "a" / "loop");
    fs::create_symlink(install.root / "elsewhere" / "big.tif", kind / "a" / "big.tif");
    fs::create_directory_symlink(install.root / "elsewhere", kind / "outside");
    EXPECT_EQ(kvlogimage::FolderSize(kind.string()), 10u);
    capture.Clear();
    CKvLogImageSizeDlg wells(store.get());
    wells.SetKind("Well File Images");
    EXPECT_TRUE(wells.CheckFolderSize());
    EXPECT_EQ(capture.Count(), 0u);

    // deleting the kind folder removes the links, not what they point at
    EXPECT_TRUE(kvlogimage::DeleteImageFolder(kind.string()));
    EXPECT_FALSE(fs::exists(kind));
    EXPECT_TRUE(fs::exists(install.root / "elsewhere" / "big.tif"));
    EXPECT_EQ(capture.Texts().back(), "Log Image Folder is deleted.");
}

TEST_F(LogImageOptionsTest, FolderDeletionMessages)
{
    MessageCapture capture;
    EXPECT_TRUE(kvlogimage::DeleteImageFolder((install.root / "missing").string()));
    const fs::path notFolder = install.root / "file";
    Sparse(notFolder, 3);
    EXPECT_FALSE(kvlogimage::DeleteImageFolder(notFolder.string()));
    EXPECT_TRUE(fs::exists(notFolder));
    const auto texts = capture.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Log Image Folder does not exist.");
    EXPECT_EQ(texts[1], "Fail to delete. Some files or folders may be used by other programs. \n"
                        "You must close the files or folders before proceeding.");
}

TEST_F(LogImageOptionsTest, SizeDialogTable)
{
    struct Case
    {
        const char* what;
        int stored; // -1: missing
        bool limitStored;
        const char* shown;
        int afterOk;
    };
    const Case cases[] = {
        {"missing", -1, true, "200", 200},
        {"one of the list", 500, true, "500", 500},
        {"another value", 300, true, "100", 100},
        {"limit off", 1000, false, "1000", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKvSettings store;
        if (c.stored >= 0)
            store.SetInteger(kvlogimage::BUFF_SIZE, c.stored);
        store.SetBoolean(kvlogimage::BUFF_ON, c.limitStored);
        CKvLogImageSizeDlg dlg(&store);
        dlg.show();
        EXPECT_EQ(dlg.GetDlgItemText(CKvLogImageSizeDlg::IDC_SIZE), c.shown);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CKvLogImageSizeDlg::IDC_LIMIT), c.limitStored);
        EXPECT_EQ(dlg.GetDlgItem(CKvLogImageSizeDlg::IDC_SIZE)->isEnabled(), c.limitStored);
        EXPECT_EQ(dlg.GetDlgItem(CKvLogImageSizeDlg::IDC_DELETE)->isEnabled(), c.limitStored);
        dlg.CheckDlgButton(CKvLogImageSizeDlg::IDC_LIMIT, !c.limitStored);
        dlg.SendCommand(CKvLogImageSizeDlg::IDC_LIMIT);
        EXPECT_EQ(dlg.GetDlgItem(CKvLogImageSizeDlg::IDC_SIZE)->isEnabled(), !c.limitStored);
        dlg.SendCommand(IDOK);
        int size = 0;
        bool on = c.limitStored;
        store.GetInteger(kvlogimage::BUFF_SIZE, size);
        store.GetBoolean(kvlogimage::BUFF_ON, on);
        EXPECT_EQ(size, c.afterOk);
        EXPECT_EQ(on, !c.limitStored);
        EXPECT_TRUE(fs::exists(UserSettings()));
    }
}

TEST_F(LogImageOptionsTest, DeleteNowNeedsAStoredFolder)
{
    Sparse(KindFolder("LogImages") / "x.tif", 4);
    CKvSettings store;
    MessageCapture capture;
    {
        CKvLogImageSizeDlg dlg(&store);
        dlg.show();
        dlg.SendCommand(CKvLogImageSizeDlg::IDC_DELETE);
    }
    EXPECT_EQ(capture.Count(), 0u);
    EXPECT_TRUE(fs::exists(KindFolder("LogImages")));
    store.SetString(kvlogimage::FOLDER, install.UserWork().string() + "/");
    CKvLogImageSizeDlg dlg(&store);
    dlg.show();
    dlg.SendCommand(CKvLogImageSizeDlg::IDC_DELETE);
    EXPECT_FALSE(fs::exists(KindFolder("LogImages")));
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Log Image Folder is deleted."});
}

TEST_F(LogImageOptionsTest, SourceDialogTable)
{
    struct Case
    {
        const char* what;
        bool storedServer;
        const char* storedPath; // null: none
        bool chooseCustom;
        const char* typed;      // null: leave the edit
        bool closes;
        const char* message;    // null: none
        bool server;
        const char* path;       // null: none stored afterwards
    };
    const Case cases[] = {
        {"server stays", true, nullptr, false, nullptr, true, nullptr, true, nullptr},
        {"custom without a source", true, nullptr, true, "", false, "You need choose a data source.", true, nullptr},
        {"typed folder gets its separator", true, nullptr, true, "/data/logs", true, nullptr, false, "/data/logs/"},
        {"stored source shown and kept", false, "/srv/img/", true, nullptr, true, nullptr, false, "/srv/img/"},
        {"back to the server keeps the path", false, "/srv/img/", false, nullptr, true, nullptr, true, "/srv/img/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKvSettings store;
        store.SetBoolean(kvlogimage::SRC_DEFAULT, c.storedServer);
        if (c.storedPath)
            store.SetString(kvlogimage::SRC_PATH, c.storedPath);
        MessageCapture capture;
        CKvLogImageSourceDlg dlg;
        dlg.SetSettings(&store);
        dlg.show();
        EXPECT_EQ(dlg.IsDlgButtonChecked(CKvLogImageSourceDlg::IDC_CHOOSE), !c.storedServer);
        EXPECT_EQ(dlg.GetDlgItem(CKvLogImageSourceDlg::IDC_SOURCE)->isVisible(), !c.storedServer);
        if (c.storedPath && !c.storedServer) {
            EXPECT_EQ(dlg.GetDlgItemText(CKvLogImageSourceDlg::IDC_SOURCE), c.storedPath);
        }
        dlg.CheckDlgButton(CKvLogImageSourceDlg::IDC_CHOOSE, c.chooseCustom);
        dlg.CheckDlgButton(CKvLogImageSourceDlg::IDC_KORVANE, !c.chooseCustom);
        dlg.SendCommand(c.chooseCustom ? CKvLogImageSourceDlg::IDC_CHOOSE : CKvLogImageSourceDlg::IDC_KORVANE);
        EXPECT_EQ(dlg.GetDlgItem(CKvLogImageSourceDlg::IDC_BROWSE)->isVisible(), c.chooseCustom);
        if (c.typed)
            dlg.SetDlgItemText(CKvLogImageSourceDlg::IDC_SOURCE, c.typed);
        dlg.SendCommand(IDOK);
        EXPECT_EQ(!dlg.isVisible(), c.closes);
        EXPECT_EQ(capture.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        bool server = !c.server;
        store.GetBoolean(kvlogimage::SRC_DEFAULT, server);
        EXPECT_EQ(server, c.server);
        std::string path;
        EXPECT_EQ(store.GetString(kvlogimage::SRC_PATH, path), c.path != nullptr);
        if (c.path) {
            EXPECT_EQ(path, c.path);
        }
    }
}

TEST_F(LogImageOptionsTest, FolderDialogShowsWorkFolderAndTellsAChange)
{
    CKvSettings store;
    CKvLogImageFolderDlg dlg;
    dlg.SetSettings(&store);
    dlg.show();
    const std::string shown = dlg.GetDlgItemText(CKvLogImageFolderDlg::IDC_FOLDER);
    EXPECT_EQ(shown, install.UserWork().string() + "/");
    EXPECT_FALSE(dlg.GetDlgItem(CKvLogImageFolderDlg::IDC_NOT_SHOW)->isVisible());

    const fs::path chosen = install.root / "pictures";
    ModalScript<CDirDialog> pick(nullptr, [&](CDirDialog& picker) { picker.ValidatePath(chosen.string()); });
    dlg.SendCommand(CKvLogImageFolderDlg::IDC_BROWSE);
    EXPECT_EQ(pick.Runs(), 1);
    EXPECT_TRUE(dlg.IsFolderChanged());
    dlg.SendCommand(IDOK);
    std::string folder;
    ASSERT_TRUE(store.GetString(kvlogimage::FOLDER, folder));
    EXPECT_EQ(fs::path(folder), fs::path(chosen.string() + "/"));
    EXPECT_TRUE(fs::exists(UserSettings()));

    // browsing to the folder already shown is no change
    CKvLogImageFolderDlg again;
    again.SetSettings(&store);
    again.show();
    ModalScript<CDirDialog> same(nullptr, [&](CDirDialog& picker) { picker.ValidatePath(chosen.string()); });
    again.SendCommand(CKvLogImageFolderDlg::IDC_BROWSE);
    EXPECT_FALSE(again.IsFolderChanged());
}

TEST_F(LogImageOptionsTest, SystemFolderBoxFollowsTheHomeDisk)
{
    const std::pair<const char*, bool> types[] = {{"ext4", false}, {"xfs", false}, {"nfs4", true},
                                                  {"cifs", true},  {"fuse.sshfs", true}, {"tmpfs", false}};
    for (const auto& [type, network] : types)
        EXPECT_EQ(kvlogimage::IsNetworkFileSystem(type), network) << type;
    EXPECT_FALSE(kvlogimage::IsLocalFixedFolder("\\\\server\\share\\tambrin"));
    EXPECT_FALSE(kvlogimage::IsLocalFixedFolder(""));
    EXPECT_TRUE(kvlogimage::IsLocalFixedFolder((install.home / "not" / "made").string()));

    // checked box and a local home: the system copy
    CKvSettings store;
    CKvLogImageSizeDlg dlg(&store);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItem(CKvLogImageSizeDlg::IDC_SAVE_SYSTEM)->isEnabled(), IsHomeOnFixedDrive());
    dlg.CheckDlgButton(CKvLogImageSizeDlg::IDC_SAVE_SYSTEM, true);
    dlg.SendCommand(IDOK);
    EXPECT_EQ(fs::exists(SystemSettings()), IsHomeOnFixedDrive());
    EXPECT_NE(fs::exists(UserSettings()), IsHomeOnFixedDrive());
}

TEST_F(LogImageOptionsTest, SafePathPartsTable)
{
    const std::pair<const char*, const char*> cases[] = {
        {"17709.tif", "17709.tif"}, {"..", "__"}, {".", "_"}, {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b", "a_b"},           {"well#12(1770)", "well#12(1770)"}, {"", ""}, {"x\ny", "x_y"},
    };
    for (const auto& [text, safe] : cases)
        EXPECT_EQ(kvlogimage::SafePathPart(text), safe) << text;
}

} // namespace
