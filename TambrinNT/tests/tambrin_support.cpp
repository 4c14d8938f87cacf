// The map program's test installation (see tambrin_testenv.h).
// The builder's header comes before Qt's, whose "slots" keyword it uses as
// a name.
#include "demo_database.h"

#include "tambrin_testenv.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispMap.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvLogFile.h"
#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCRecentFiles.h"
#include "kvfs.h"
#include "kvregistry.h"
#include "kvtestapp.h"
#include "ora_home.h"

#include <QMenu>
#include <QMenuBar>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tambrintest {

fs::path TambrinApp::s_root;
bool TambrinApp::s_built = false;
std::string TambrinApp::s_error;

namespace {

const char* const KEY = "SOFTWARE\\KORVANE\\TAMBRIN";

fs::path EnvFolder(const char* name)
{
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

} // namespace

void TambrinApp::SetUpTestSuite()
{
    SetUpInstallation(200, 400);
}

void TambrinApp::SetUpInstallation(int wells, int blocks)
{
    kvui::TestApplication();
    std::string pattern = (fs::temp_directory_path() / "tambrinntXXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        s_error = "no temporary folder";
        return;
    }
    s_root = pattern;
    fs::copy(EnvFolder("TAMBRIN_SOURCE_DIR") / "home", s_root / "home", fs::copy_options::recursive);
    demodb::Options options;
    options.home = std::getenv("TAMBRIN_BINARY_DIR");
    options.oracleHome = (s_root / "home" / "oracle").string();
    options.tambrinPassword = demodb::kDefaultTambrinPassword;
    options.ownerPassword = demodb::kDefaultOwnerPassword;
    options.sizes.wells = wells;
    options.sizes.blocks = blocks;
    demodb::BuildReport report;
    s_built = demodb::BuildDemoDatabase(options, report, s_error);
    // the trash of QFile::moveToTrash, and no display of the desktop's own
    ::setenv("XDG_DATA_HOME", (s_root / "share").c_str(), 1);
}

void TambrinApp::TearDownTestSuite()
{
    std::error_code ignored;
    fs::remove_all(s_root, ignored);
}

void TambrinApp::SetUp()
{
    ASSERT_TRUE(s_built) << "the demo database was not built: " << s_error;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_work = s_root / (std::string("work_") + (info ? info->name() : "x"));
    fs::remove_all(m_work);
    fs::create_directories(m_work);
    fs::remove_all(s_root / "share");
    kvreg::SetFile((m_work / "registry.ini").string());
    kvreg::SetValue(KEY, "HOME_DIR", Home().string());
    kvreg::SetValue(KEY, "WORK_DIR", m_work.string());
    CTambrinPCApp::SetRegistryPaths();
    kvora::SetOracleHome((Home() / "oracle").string());
    CKvDbDatasetSet::Clear();
    CTambrinPCRecentFiles::Instance().Clear();
    SaveLogin("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
    m_boxes = std::make_unique<kvui::MessageCapture>();
}

void TambrinApp::TearDown()
{
    m_app.reset();
    m_boxes.reset();
    kvreg::SetFile("");
    std::error_code ignored;
    fs::remove_all(m_work, ignored);
}

void TambrinApp::SaveLogin(const std::string& user, const std::string& password, const std::string& service)
{
    CKvMisc::SetConnectString(user, password, service);
    CKvMisc::SaveConnectStringToFile(false);
}

void TambrinApp::RemoveLogin()
{
    fs::remove(UserWork() / "kvLogin.ini");
}

fs::path TambrinApp::UserWork() const
{
    return fs::path(kvfs::NativePath(
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), true)));
}

CTambrinPCApp::Start TambrinApp::StartApp(std::vector<std::string> arguments)
{
    m_app = std::make_unique<CTambrinPCApp>(std::move(arguments));
    return m_app->InitInstance();
}

CTambrinPCDoc* TambrinApp::Doc() const
{
    return m_app ? m_app->GetDocument() : nullptr;
}

CTambrinPC3SplitterFrame* TambrinApp::Frame() const
{
    return m_app ? m_app->GetMainFrame() : nullptr;
}

std::map<int, int> TambrinApp::BuildFirstBlockMap()
{
    Frame()->OnCommand(tambrin::ID_REGION_GULF_MEXICO);
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    CKvDbAbsDataMgr db;
    db.Connect();
    db.Select("select areacode, lbnum from TAMBRIN.GULF_MEXICO_LBI order by refnum");
    const std::string area = db.GetItem(0, 0), block = db.GetItem(0, 1);
    db.Disconnect();
    Frame()->OnAreaBlock(area + "#" + block);
    EXPECT_EQ(Frame()->GetABEBar()->GetMode(), 0);
    OnModal<CKvGuiQuickOffBldDlg>([](CKvGuiQuickOffBldDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    Frame()->OnABERun();
    return DrawnCounts();
}

void TambrinApp::CommandWithFile(int command, const fs::path& path)
{
    CTambrinPCFileDlg::S_SetScript([path](CTambrinPCFileDlg& dlg) {
        dlg.SetResult({path.string()}, 1);
        return kvui::IDOK;
    });
    Frame()->OnCommand(command);
    CTambrinPCFileDlg::S_SetScript(nullptr);
}

void TambrinApp::OpenRecent(const fs::path& path)
{
    CTambrinPCRecentFiles::Instance().Add(path.string());
    Frame()->OnCommand(tambrin::ID_FILE_MRU_FIRST);
}

QMenu* TambrinApp::FileMenu() const
{
    for (QAction* action : Frame()->menuBar()->actions())
        if (action->menu() && action->text() == "&File")
            return action->menu();
    return nullptr;
}

std::vector<std::string> TambrinApp::RecentMapsListed() const
{
    std::vector<std::string> names;
    if (QMenu* file = FileMenu())
        for (QAction* action : file->actions())
            if (action->text().startsWith('&') && action->text().contains(".map"))
                names.push_back(action->text().toStdString());
    return names;
}

std::map<int, int> TambrinApp::DrawnCounts() const
{
    std::map<int, int> counts;
    CKvDispMap* map = Doc()->GetDispMap();
    for (int layer : map->GetLayerList())
        if (int n = DrawnItems(map, layer))
            counts[layer] = n;
    return counts;
}

int TambrinApp::DrawnItems(CKvDispMap* map, int layer)
{
    int count = 0;
    const E_Layer l = static_cast<E_Layer>(layer);
    std::vector<int> posts;
    if (!map->GetPostList(l, posts))
        return 0;
    for (int post : posts)
        for (int uset : map->GetUSetList(l, post))
            for (int culture : map->GetCultureList(l, post, uset))
                count += map->GetCultureCount(l, post, uset, static_cast<KVCulture>(culture));
    return count;
}

bool TambrinApp::BuildServerDemo(const std::string& service, const std::string& host, const std::string& port,
                                 const std::string& database, std::string& error) const
{
    demodb::Options options;
    options.home = std::getenv("TAMBRIN_BINARY_DIR");
    options.oracleHome = (Home() / "oracle").string();
    options.service = service;
    options.hostAlias.clear();
    options.serverDatabase = database;
    options.serverHost = host;
    options.serverPort = port;
    options.tambrinPassword = demodb::kDefaultTambrinPassword;
    options.ownerPassword = demodb::kDefaultOwnerPassword;
    options.sizes.wells = 200;
    options.sizes.blocks = 400;
    demodb::BuildReport report;
    const bool built = demodb::BuildDemoDatabase(options, report, error);
    kvora::SetOracleHome((Home() / "oracle").string());
    return built;
}

std::vector<std::string> TambrinApp::LogLines() const
{
    std::vector<std::string> lines;
    const fs::path file = UserWork() / "output" / CKvLogFile::GetDefaultFileName();
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::map<std::string, std::string> TambrinApp::FileContents(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::string bytes;
        if (entry.is_regular_file(error) && kvfs::ReadFile(entry.path().string(), bytes))
            files[entry.path().filename().string()] =
                std::to_string(bytes.size()) + " bytes, sum " + std::to_string(std::hash<std::string>()(bytes));
    }
    return files;
}

} // namespace tambrintest
