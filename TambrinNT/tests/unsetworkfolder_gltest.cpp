// The map program with WORK_DIR empty in the registry: it starts, says once
// which value to set and how, and every reader of the work folder gets no
// folder (or refuses): nothing is written at the top of the file system, in
// a folder of the user's name there, in the folder the program runs in or
// anywhere in the test's folders but the cache.
#include "tambrin_testenv.h"

#include "KvDbLayerData.h"
#include "KvDispSymbols.h"
#include "KvGuiGLDlg.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvMisc.h"
#include "KvSettingsFileDlg.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "KvZVDocument.h"
#include "RapidBar.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCPaths.h"
#include "kvfs.h"
#include "kvregistry.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <pwd.h>
#include <unistd.h>

#include <set>

// the import folder of the file choices (KvFileChoice_p.h)
namespace kvgui {
std::string ImportFolder();
}

using namespace tambrintest;

namespace {

const char* const kUnsetKey = "SOFTWARE\\KORVANE\\TAMBRIN";
const char* const kUnsetNotice = "The work folder is not set: the registry value WORK_DIR of ";

// What lies where a folder without a work folder used to go: the top of the
// file system, the folder of the user's name there, the current folder and
// the test's own folders (the cache, which keeps the swap files, left out).
std::set<std::string> UnsetListing(const fs::path& root)
{
    std::set<std::string> seen;
    std::error_code error;
    const passwd* pw = ::getpwuid(::getuid());
    for (const fs::path& top : {fs::path("/"), fs::path("/") / (pw ? pw->pw_name : "Tambrin")})
        for (const fs::directory_entry& e : fs::directory_iterator(top, error))
            seen.insert(e.path().string());
    for (const fs::path& tree : {fs::current_path(), root})
        for (fs::recursive_directory_iterator it(tree, error), end; !error && it != end; it.increment(error)) {
            if (it->path().filename() == ".cache") {
                it.disable_recursion_pending();
                continue;
            }
            seen.insert(it->path().string());
        }
    return seen;
}

// What UnsetListing lists now that it did not list `before`.
std::vector<std::string> WrittenSince(const std::set<std::string>& before, const fs::path& root)
{
    std::vector<std::string> written;
    for (const std::string& path : UnsetListing(root))
        if (!before.count(path))
            written.push_back(path);
    return written;
}

class UnsetWorkFolder : public TambrinApp
{
protected:
    void SetUp() override
    {
        TambrinApp::SetUp();
        // a check with the folder set: its notice is due again once unset
        ASSERT_TRUE(CKvUtRegistry::S_CheckUserWorkFolder());
        kvreg::SetValue(kUnsetKey, "WORK_DIR", "");
        // the login comes from the all-users file: there is no per-user one
        CKvMisc::SetConnectString("TAMBRIN", "tambrin", "DEMO");
        ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(true));
    }
    void TearDown() override
    {
        TambrinApp::TearDown();
        fs::remove(Home() / "APP" / "kvLogin.ini");
    }
    size_t Notices() const
    {
        size_t n = 0;
        for (const std::string& text : m_boxes->Texts())
            n += text.rfind(kUnsetNotice, 0) == 0;
        return n;
    }
};

} // namespace

TEST_F(UnsetWorkFolder, TheProgramSaysItOnceAndNoReaderNamesAFolder)
{
    const std::set<std::string> before = UnsetListing(Root());
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    ASSERT_EQ(Notices(), 1u) << (m_boxes->Count() ? m_boxes->Texts()[0] : "");
    const std::string notice = m_boxes->Texts()[0];
    for (const char* part : {"kvreg set 'SOFTWARE\\KORVANE\\TAMBRIN' WORK_DIR ", "Until then nothing is kept"})
        EXPECT_NE(notice.find(part), std::string::npos) << notice;
    EXPECT_EQ(m_boxes->Count(), 1u) << m_boxes->Texts().back();

    // Every reader of the work folder: none names a folder.
    const struct Reader
    {
        const char* what;
        std::function<std::string()> folder;
    } readers[] = {
        {"the per-user work folder", [] { return CKvUtRegistry::S_GetUserWorkFolder(); }},
        {"a file of the work folder", [] { return CKvUtRegistry::S_GetUserWorkPath("kvLogin.ini"); }},
        {"the map program's", [] { return tambrin::UserWorkFolder(); }},
        {"the map's folder", [this] { return Doc()->GetSettingsMgr()->GetPathName(); }},
        {"a new map's folder", [] { return CKvSettingsManager(false).GetPathName(); }},
        {"the Default map's folder",
         [] {
             CKvSettingsManager settings(false);
             settings.ResetPathName();
             return settings.GetPathName();
         }},
        {"the log file", [] { return CKvLogFile().GetFileName(); }},
        {"the window's bitmap", [] { return CKvGuiGLDlg::DefaultBitmapPath(); }},
        {"the user's symbol file", [] { return CKvDispSymbols::S_GetGlobalSymFilePath(); }},
        {"the ZV host's settings", [] { return CZVDocument::S_HostSettingsFile(); }},
        {"a layer's settings folder", [] { return kvgui::SettingsFolder(nullptr, "Wells", false); }},
        {"the import folder", [] { return kvgui::ImportFolder(); }},
        {"the lease-map window's work folder",
         [] {
             char folder[4096] = "";
             return GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", folder, sizeof folder) == 0
                        ? std::string(folder)
                        : std::string();
         }},
        {"the layers' spill files",
         [] {
             std::string folder, error;
             return CKvDbLayerData::S_DataFolder(nullptr, folder, error) ? folder : std::string();
         }},
    };
    for (const Reader& r : readers)
        EXPECT_EQ(r.folder(), "") << r.what;

    // The writers: nothing written, a command's refusal said.
    m_boxes->Clear();
    CKvMisc::WriteLogMsg("probe.dbg", "x", 1);
    EXPECT_TRUE(CKvMisc::SaveConnectStringToFile(false));
    CKvLog::SetConfigParams("1001 1 500 90 1 APPEND");
    EXPECT_FALSE(Doc()->GetSettingsMgr()->SaveMap(true, false));
    Doc()->GetSettingsMgr()->SetMapName("UNSET_MAP");
    Doc()->SaveMap(true); // File > Save Map
    EXPECT_EQ(m_boxes->Texts(),
              (std::vector<std::string>{
                  CKvUtRegistry::S_WorkFolderNotSet(),
                  CKvUtRegistry::S_WorkFolderNotSet()}));
    // and the start's notice is not said again
    EXPECT_FALSE(CKvUtRegistry::S_CheckUserWorkFolder());
    EXPECT_EQ(Notices(), 0u);

    EXPECT_EQ(WrittenSince(before, Root()), std::vector<std::string>{});
}

// Each command that cannot run without the work folder is refused before
// any dialog of its own opens, in the one sentence of the work folder (which
// value to set, and how); nothing of it, nor the program's exit, writes a
// file anywhere.
TEST_F(UnsetWorkFolder, ACommandThatNeedsTheFolderIsRefusedBeforeItsDialogInOneSentence)
{
    const std::set<std::string> before = UnsetListing(Root());
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    // a dialog that opens is noted and closed
    std::vector<std::string> opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened.push_back(modal->windowTitle().toStdString());
            modal->close();
        }
    });
    closer.start(20);
    Frame()->OnCommand(tambrin::ID_REGION_GULF_MEXICO);
    const struct
    {
        const char* what;
        std::function<void()> command;
    } commands[] = {
        {"Run on the area/block bar",
         [this] {
             Frame()->OnAreaBlock("17709#ALL");
             Frame()->OnABERun();
         }},
        {"Map > Custom...", [this] { Frame()->OnCommand(tambrin::ID_FILE_NEW_CUSTOM); }},
        {"Map > Rebuild...", [this] { Frame()->OnCommand(tambrin::ID_MAP_REBUILD); }},
        {"File > Print...", [this] { Frame()->OnCommand(tambrin::ID_FILE_PRINT); }},
        {"File > Save Map", [this] { Frame()->OnCommand(tambrin::ID_SAVE_MAP); }},
        {"File > Export to MXD...", [this] { Frame()->OnCommand(tambrin::ID_EXPORT_MXD); }},
        {"Settings > Save Settings as Defaults", [this] { Frame()->OnCommand(tambrin::ID_SETTINGS_SAVE_DEFAULTS); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.what);
        m_boxes->Clear();
        opened.clear();
        c.command();
        QApplication::processEvents();
        EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{CKvUtRegistry::S_WorkFolderNotSet()});
        EXPECT_EQ(opened, std::vector<std::string>{});
    }
    const std::string sentence = CKvUtRegistry::S_WorkFolderNotSet();
    for (const char* part : {"registry value WORK_DIR of SOFTWARE\\KORVANE\\TAMBRIN",
                             "kvreg set 'SOFTWARE\\KORVANE\\TAMBRIN' WORK_DIR "})
        EXPECT_NE(sentence.find(part), std::string::npos) << sentence;
    closer.stop();

    // the exit says nothing and writes nothing (no Globals.tsf where it runs)
    m_boxes->Clear();
    m_app.reset();
    EXPECT_EQ(m_boxes->Count(), 0u) << m_boxes->Texts().front();
    EXPECT_EQ(WrittenSince(before, Root()), std::vector<std::string>{});
}

// A map saved while the folder was set, opened without it: File > New puts
// the default region template in its place (nothing of it needs the work
// folder), unasked for the unchanged map, and says nothing.
TEST_F(UnsetWorkFolder, NewOverAnOpenedMapShowsTheDefaultTemplate)
{
    kvreg::SetValue(kUnsetKey, "WORK_DIR", Work().string());
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    ASSERT_FALSE(BuildFirstBlockMap().empty());
    CKvSettingsManager* settings = Doc()->GetSettingsManager();
    const fs::path saved = kvfs::NativePath(settings->GetPathName() + settings->GetMapName() + ".map");
    for (const char* kind : {".map", ".mpi"})
        fs::copy_file(fs::path(saved).replace_extension(kind), (Root() / "opened").replace_extension(kind),
                      fs::copy_options::overwrite_existing);
    m_app.reset();
    kvreg::SetValue(kUnsetKey, "WORK_DIR", "");
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CommandWithFile(tambrin::ID_FILE_OPEN, Root() / "opened.map");
    ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    ASSERT_EQ(Doc()->GetSettingsManager()->GetMapName(), "opened");
    m_boxes->Clear();
    Frame()->OnCommand(tambrin::ID_FILE_NEW);
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), "Western and Central Gulf");
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{});
    fs::remove(Root() / "opened.map");
    fs::remove(Root() / "opened.mpi");
}

// A map opened from the work folder of a start that had one, then the
// folder unset: File > Save Map (and the tool bar's Save, and the save of
// leaving edit mode) is refused in the one sentence, asking nothing, and the
// map's files stay as they were, byte for byte.
TEST_F(UnsetWorkFolder, SaveMapOfAnOpenedMapIsRefused)
{
    kvreg::SetValue(kUnsetKey, "WORK_DIR", Work().string());
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    CKvSettingsManager* settings = Doc()->GetSettingsManager();
    const fs::path folder = kvfs::NativePath(settings->GetPathName());
    const fs::path map = folder / (settings->GetMapName() + ".map");
    ASSERT_TRUE(fs::exists(map));
    kvreg::SetValue(kUnsetKey, "WORK_DIR", "");
    Frame()->OnCommand(tambrin::ID_REGION_GULF_MEXICO);
    CommandWithFile(tambrin::ID_FILE_OPEN, map);
    ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    const std::map<std::string, std::string> saved = FileContents(folder);
    const struct
    {
        const char* what;
        std::function<void()> save;
    } saves[] = {
        {"File > Save Map", [this] { Frame()->OnCommand(tambrin::ID_SAVE_MAP); }},
        {"Save on the tool bar", [this] { Frame()->OnCommand(tambrin::ID_FILE_SAVE); }},
        {"the save of the map document", [this] { Doc()->SaveMap(false); }},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.what);
        Doc()->MapChanged(true);
        m_boxes->Clear();
        s.save();
        EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{CKvUtRegistry::S_WorkFolderNotSet()});
        EXPECT_EQ(FileContents(folder), saved);
        EXPECT_TRUE(Doc()->IsMapChanged());
    }
}
