// The log-image download dialog against a loopback HTTP server: folders and
// addresses per image kind, downloads, reuse, 404, Cancel and the choices
// the dialog remembers.
#include "KvLogImageDownloadDlg.h"

#include "KvGuiProgressDlg.h"
#include "KvLogImageDlgs.h"
#include "KvRepSelectViewer.h"
#include "KvRepShell.h"
#include "KvSettings.h"
#include "httpfixture.h"
#include "kvfs.h"
#include "kvfs_fault.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using namespace kvui;

namespace {

class LogImageDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication();
        kvreg::SetValue(kvtest::TempInstall::KEY, "IMAGE_SERVER", server.BaseStd());
        kvrepshell::SetOpenHook([this](const std::string& target) {
            opened.push_back(kvfs::NativePath(target));
            return openAnswer;
        });
        kvrepshell::SetStartHook([this](const std::string& program, const std::vector<std::string>& args) {
            started.push_back(program + " " + (args.empty() ? "" : args[0]));
            return true;
        });
        store.reset(kvlogimage::LoadLogImageSettings());
    }
    void TearDown() override
    {
        kvrepshell::SetOpenHook({});
        kvrepshell::SetStartHook({});
    }

    fs::path Work() const { return install.UserWork(); }

    // A dialog filled as the frame fills it from a well's log-image row.
    std::unique_ptr<CKvLogImageDownloadDlg> LogRow(const std::string& logId)
    {
        auto dlg = std::make_unique<CKvLogImageDownloadDlg>();
        dlg->SetSettings(store.get());
        dlg->SetLocation("EI330");
        dlg->SetWellLabel("well#A1(177090001)");
        dlg->SetLogId(logId);
        dlg->SetKind("Log Images");
        return dlg;
    }

    static std::string Read(const fs::path& file)
    {
        std::string text;
        kvfs::ReadFile(file.string(), text);
        return text;
    }

    kvtest::TempInstall install;
    scrviewtest::HttpFixture server;
    std::unique_ptr<CKvSettings> store;
    std::vector<std::string> opened;
    std::vector<std::string> started;
    bool openAnswer = true;
};

TEST_F(LogImageDownloadTest, AddressAndLocalFileByKind)
{
    struct Case
    {
        const char* kind;
        const char* location;
        const char* label;
        const char* id;       // log id or file id
        const char* path;     // server path
        const char* lease;
        const char* unit;
        const char* address;  // after the server base
        const char* local;    // below the work folder
    };
    const Case cases[] = {
        {"Log Images", "EI330", "well#A1(17709)", "L 55", "", "", "", "/LogImages/Logs/L%2055.tif",
         "LogImages/EI330/well#A1(17709)/L 55.tif"},
        {"Well File Images", "EI330", "well#A1(17709)", "f1.pdf", "Wells\\2001", "", "",
         "/LeaseImages/Wells/2001//f1.pdf", "WellFileImages/EI330/well#A1(17709)/f1.pdf"},
        {"Directional Images", "SS12", "well#2(9)", "d.tif", "Dir/x", "", "", "/LeaseImages/Dir/x//d.tif",
         "WellDirImages/SS12/well#2(9)/d.tif"},
        {"Active Lease Images", "", "", "a.tif", "", "G01234", "", "/LeaseImages/Active%20Leases/PIDataFiles/11/a.tif",
         "ActiveLeaseImages/G01234/a.tif"},
        {"Unit Image File Index", "", "", "u.tif", "", "", "U77", "/UnitImages/units/pidatafiles/8/u.tif",
         "UnitImages/U77/u.tif"},
        // names from the database cannot climb out of the kind's folder
        {"Unit Image File Index", "", "", "../../../../etc/x", "", "", "..", "/UnitImages/units/pidatafiles/8/..%2F..%2F..%2F..%2Fetc%2Fx",
         "UnitImages/__/.._.._.._.._etc_x"},
        {"Log Images", "../..", "..", "../../evil", "", "", "", "/LogImages/Logs/..%2F..%2Fevil.tif",
         "LogImages/.._../__/.._.._evil.tif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.id);
        CKvLogImageDownloadDlg dlg;
        dlg.SetSettings(store.get());
        dlg.SetKind(c.kind);
        dlg.SetLocation(c.location);
        dlg.SetWellLabel(c.label);
        dlg.SetLogId(c.id);
        dlg.SetFileId(c.id);
        dlg.SetServerPath(c.path);
        dlg.SetLeaseNumber(c.lease);
        dlg.SetUnitNumber(c.unit);
        ASSERT_TRUE(dlg.BuildPaths());
        EXPECT_EQ(dlg.GetAddress().toString(QUrl::FullyEncoded).toStdString(), server.BaseStd() + c.address);
        EXPECT_EQ(fs::path(kvfs::NativePath(dlg.GetLocalFile())).lexically_normal(),
                  (Work() / c.local).lexically_normal());
    }
}

TEST_F(LogImageDownloadTest, UnknownKindAndCustomSource)
{
    MessageCapture capture;
    CKvLogImageDownloadDlg unknown;
    unknown.SetSettings(store.get());
    unknown.SetKind("Pictures");
    EXPECT_FALSE(unknown.BuildPaths());
    EXPECT_FALSE(unknown.PrepareFolder());
    EXPECT_EQ(capture.Texts().front(), "File type unknown. Download failed!");
    EXPECT_FALSE(fs::exists(Work() / "LogImages"));

    // the custom source chosen without a source: the server's
    capture.Clear();
    store->SetBoolean(kvlogimage::SRC_DEFAULT, false);
    auto row = LogRow("L1");
    ASSERT_TRUE(row->BuildPaths());
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"There is no customized data source avalaible.\n"
                                                        "\t\t\t\t\t\t\t\t\tKV's data source will be used."});
    EXPECT_EQ(row->GetAddress().toString().toStdString(), server.BaseStd() + "/LogImages/Logs/L1.tif");

    // a folder as the source: the file is copied from there
    const fs::path source = install.root / "logs";
    kvtest::WriteAll(source / "L1.tif", "from the folder");
    store->SetString(kvlogimage::SRC_PATH, source.string() + "/");
    ASSERT_TRUE(row->BuildPaths());
    EXPECT_TRUE(row->GetAddress().isLocalFile());
    ASSERT_TRUE(row->Download());
    EXPECT_EQ(Read(kvfs::NativePath(row->GetLocalFile())), "from the folder");
    // an address as the source
    store->SetString(kvlogimage::SRC_PATH, server.BaseStd() + "/mirror/");
    ASSERT_TRUE(row->BuildPaths());
    EXPECT_EQ(row->GetAddress().toString().toStdString(), server.BaseStd() + "/mirror/L1.tif");
}

TEST_F(LogImageDownloadTest, IsDownloadedMakesNoFolders)
{
    auto row = LogRow("L9");
    EXPECT_FALSE(row->IsDownloaded());
    EXPECT_FALSE(fs::exists(Work() / "LogImages"));
    kvtest::WriteAll(kvfs::NativePath(row->GetLocalFile()), "x");
    EXPECT_TRUE(row->IsDownloaded());
    MessageCapture capture;
    CKvLogImageDownloadDlg unknown;
    unknown.SetKind("Pictures");
    EXPECT_FALSE(unknown.IsDownloaded());
    EXPECT_EQ(capture.Count(), 0u);
}

TEST_F(LogImageDownloadTest, OpenDownloadsOpensAndRemembersTheChoice)
{
    server.Serve("/LogImages/Logs/L7.tif", QByteArray("II*\0tiff bytes", 14));
    auto row = LogRow("L7");
    ModalScript<CKvLogImageDownloadDlg> click(nullptr, [](CKvLogImageDownloadDlg& d) {
        d.CheckDlgButton(CKvLogImageDownloadDlg::IDC_NOT_SHOW, false);
        d.SendCommand(CKvLogImageDownloadDlg::IDC_OPEN);
    });
    EXPECT_EQ(row->DoModal(), IDOK);
    EXPECT_EQ(click.Runs(), 1);
    const fs::path local = Work() / "LogImages" / "EI330" / "well#A1(177090001)" / "L7.tif";
    EXPECT_EQ(Read(local), std::string("II*\0tiff bytes", 14));
    EXPECT_EQ(opened, std::vector<std::string>{local.string()});
    auto saved = std::unique_ptr<CKvSettings>(kvlogimage::LoadLogImageSettings());
    int notShow = -1;
    bool open = false;
    saved->GetInteger(kvlogimage::NOT_SHOW_DLG, notShow);
    saved->GetBoolean(kvlogimage::OPEN, open);
    EXPECT_EQ(notShow, 0);
    EXPECT_TRUE(open);
}

TEST_F(LogImageDownloadTest, NotShownDialogRepeatsTheLastChoice)
{
    server.Serve("/LogImages/Logs/L8.tif", "eight");
    store->SetInteger(kvlogimage::NOT_SHOW_DLG, 1);
    store->SetBoolean(kvlogimage::OPEN, false);
    {
        auto row = LogRow("L8");
        ModalScript<CKvLogImageDownloadDlg> never(nullptr, [](CKvLogImageDownloadDlg& d) { d.SendCommand(IDCANCEL); });
        EXPECT_EQ(row->DoModal(), IDOK);
        QCoreApplication::processEvents();
        EXPECT_EQ(never.Runs(), 0);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(fs::path(opened[0]), fs::path(kvfs::NativePath(row->GetTargetFolder())));
    }

    // any other stored value shows the dialog
    store->SetInteger(kvlogimage::NOT_SHOW_DLG, 2);
    auto again = LogRow("L8");
    ModalScript<CKvLogImageDownloadDlg> shown(nullptr, [](CKvLogImageDownloadDlg& d) { d.SendCommand(IDCANCEL); });
    EXPECT_EQ(again->DoModal(), IDCANCEL);
    EXPECT_EQ(shown.Runs(), 1);
}

TEST_F(LogImageDownloadTest, ReuseOr404KeepsTheFileThere)
{
    server.Serve("/LogImages/Logs/L3.tif", "new bytes");
    auto row = LogRow("L3");
    ASSERT_TRUE(row->PrepareFolder());
    const fs::path local = kvfs::NativePath(row->GetLocalFile());
    kvtest::WriteAll(local, "old bytes");
    MessageCapture capture;
    capture.Answer(KV_IDYES);
    EXPECT_TRUE(row->Download());
    EXPECT_EQ(server.Hits("/LogImages/Logs/L3.tif"), 0);
    EXPECT_EQ(Read(local), "old bytes");
    EXPECT_EQ(capture.Texts().front(), "The file exists in your working folder.\n"
                                       "Click Yes to use the existing file; No to download the new one.");
    capture.Answer(KV_IDNO);
    EXPECT_TRUE(row->Download());
    EXPECT_EQ(server.Hits("/LogImages/Logs/L3.tif"), 1);
    EXPECT_EQ(Read(local), "new bytes");

    // the server has no such file: the one there stays
    auto missing = LogRow("L404");
    ASSERT_TRUE(missing->PrepareFolder());
    const fs::path kept = kvfs::NativePath(missing->GetLocalFile());
    kvtest::WriteAll(kept, "kept");
    capture.Clear();
    capture.Answer(KV_IDNO);
    EXPECT_FALSE(missing->Download());
    EXPECT_EQ(capture.Texts().back(), "Download failed!");
    EXPECT_EQ(Read(kept), "kept");
    // no temporary is left beside the two files
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kept.parent_path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"L3.tif", "L404.tif"}));
}

// A folder of the image that cannot be made is said with the cause, and
// nothing is fetched.
TEST_F(LogImageDownloadTest, AFolderThatCannotBeMadeIsSaid)
{
    server.Serve("/LogImages/Logs/L5.tif", "bytes");
    auto row = LogRow("L5");
    MessageCapture capture;
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::MakeFolder, 1, EACCES);
    EXPECT_FALSE(row->Download());
    const bool met = kvfs::fault::Failed().has_value();
    kvfs::fault::Off();
    EXPECT_TRUE(met);
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"The folder " + kvfs::NativePath(row->GetTargetFolder()) +
                                                        " could not be made: Permission denied\nDownload failed!"});
    EXPECT_EQ(server.Hits("/LogImages/Logs/L5.tif"), 0);
    EXPECT_FALSE(fs::exists(kvfs::NativePath(row->GetTargetFolder())));
}

TEST_F(LogImageDownloadTest, CancelStopsTheDownloadAndKeepsTheOldFile)
{
    server.Stall("/LogImages/Logs/Big.tif", QByteArray(1000, 'b'), 50000000);
    auto row = LogRow("Big");
    ASSERT_TRUE(row->PrepareFolder());
    const fs::path local = kvfs::NativePath(row->GetLocalFile());
    kvtest::WriteAll(local, "previous");
    MessageCapture capture;
    capture.Answer(KV_IDNO);
    int seen = 0;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = dynamic_cast<CKvGuiProgressDlg*>(w); progress && progress->isVisible()) {
                ++seen;
                progress->SendCommand(IDCANCEL);
            }
    });
    press.start(100);
    EXPECT_FALSE(row->Download());
    press.stop();
    EXPECT_GE(seen, 1);
    EXPECT_EQ(capture.Texts().back(), "Download failed!");
    EXPECT_EQ(Read(local), "previous");
    EXPECT_EQ(std::distance(fs::directory_iterator(local.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(LogImageDownloadTest, ProgramsAreNotOpenedAndMissingServerIsSaid)
{
    server.Serve("/LeaseImages/w//run.desktop", "[Desktop Entry]\nType=Application\nExec=sh -c id\n");
    CKvLogImageDownloadDlg dlg;
    dlg.SetSettings(store.get());
    dlg.SetKind("Well File Images");
    dlg.SetLocation("A1");
    dlg.SetWellLabel("well#1(2)");
    dlg.SetServerPath("w");
    dlg.SetFileId("run.desktop");
    MessageCapture capture;
    dlg.OpenDownloaded();
    EXPECT_TRUE(fs::exists(kvfs::NativePath(dlg.GetLocalFile())));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Texts()[0].find("is a program and is not opened"), std::string::npos);

    kvreg::DeleteValue(kvtest::TempInstall::KEY, "IMAGE_SERVER");
    capture.Clear();
    CKvLogImageDownloadDlg noServer;
    noServer.SetKind("Unit Image File Index");
    noServer.SetFileId("u.tif");
    EXPECT_FALSE(noServer.BuildPaths());
    EXPECT_NE(capture.Texts().front().find("IMAGE_SERVER"), std::string::npos);
}

TEST_F(LogImageDownloadTest, TypeWithoutProgramAsksForAViewer)
{
    server.Serve("/LogImages/Logs/L5.tif", "five");
    openAnswer = false; // the desktop has no program for the type
    store->SetString(kvviewer::PATH, "/opt/viewer/bin/view");
    auto row = LogRow("L5");
    ModalScript<CKvRepSelectViewerSheet> finish(nullptr, [](CKvRepSelectViewerSheet& sheet) { sheet.Finish(); });
    row->OpenDownloaded();
    EXPECT_EQ(finish.Runs(), 1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], "/opt/viewer/bin/view " + kvfs::NativePath(row->GetLocalFile()));
}

} // namespace
