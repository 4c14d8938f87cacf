// The template document without a drawing window: the pick list with its
// extra templates, the state messages to the main window, titles, pick
// modes with their help lines, region templates with their projections and
// dataset rewrites, user options, help commands, map bounds expansion, map
// saving guards and the ZV host's start module.
#include "template_testenv.h"

#include "KvDbInfo.h"
#include "KvDispMap.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvZVDocument.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using temptest::TempDoc;

class TemplateDocument : public ::testing::Test
{
protected:
    TemplateDocument()
    {
        kvui::TestApplication();
        temptest::CopyTemplates(install);
        window = std::make_unique<temptest::MainWindow>();
        view = new temptest::HostView(window.get());
        doc = std::make_unique<TempDoc>();
        view->SetDocument(doc.get());
    }
    ~TemplateDocument() override
    {
        doc.reset();
        window.reset();
        CKvTempDoc::S_SetShellOpen(nullptr);
    }

    // The user sets' datasets of a layer, post by post.
    std::vector<std::string> Datasets(E_Layer layer)
    {
        std::vector<std::string> found;
        CKvSettings* s = doc->GetSettingsMgr()->GetLayerSettings(layer);
        std::vector<std::string> posts, usets;
        s->GetVecString(KVS_POST_LIST, posts);
        for (const std::string& post : posts) {
            usets.clear();
            s->GetVecString(post + "\\" + KVS_USET_LIST, usets);
            for (const std::string& uset : usets) {
                std::string value;
                s->GetString(post + "\\" + uset + "\\" + KVS_DATASET, value);
                found.push_back(value);
            }
        }
        return found;
    }
    // Two user sets on the layer's first post, with these datasets.
    void SetDatasets(E_Layer layer, const std::string& a, const std::string& b)
    {
        CKvSettings* s = doc->GetSettingsMgr()->GetLayerSettings(layer);
        s->SetVecString(KVS_POST_LIST, {"Post#1"});
        s->SetVecString("Post#1\\" + KVS_USET_LIST, {"USET#0", "USET#1"});
        s->SetString("Post#1\\USET#0\\" + KVS_DATASET, a);
        s->SetString("Post#1\\USET#1\\" + KVS_DATASET, b);
    }

    disptest::TempInstall install;
    disptest::LogCapture log;
    kvui::MessageCapture boxes;
    std::unique_ptr<temptest::MainWindow> window;
    temptest::HostView* view = nullptr; // owned by the window
    std::unique_ptr<TempDoc> doc;
};

TEST_F(TemplateDocument, ExtraTemplatesComeRightAfterTheirAreaAndAreNotFollowed)
{
    const struct
    {
        const char* name;
        std::vector<std::string> list;
    } cases[] = {
        {"42350", {"42350", "42355", "42354", "42007", "42391", "42008", "42006", "42352", "42356"}},
        {"42600", {"42600"}},
        {"42700", {"42700", "42600"}},
        {"42040", {"42040", "42039", "42167", "42071", "42201"}},
        {"17700", {"17700"}},
    };
    for (const auto& c : cases) {
        doc->PickList().clear();
        doc->AddTemplate(c.name);
        EXPECT_EQ(doc->GetPickList(), c.list) << c.name;
    }
    doc->PickList().clear();
    doc->AddTemplate("42061");
    doc->AddTemplate("42261");
    EXPECT_EQ(doc->GetPickList(), (std::vector<std::string>{"42061", "42489", "42261", "42273"}));
}

TEST_F(TemplateDocument, EveryStateChangeIsToldToTheMainWindow)
{
    window->messages.clear();
    doc->SetState(CKvDispDoc::STATE_MAP_BUILT);
    EXPECT_EQ(doc->GetDispMap()->GetPickMode(), PICK_REPORT);
    doc->SetState(CKvDispDoc::STATE_MAP_BUILT);
    doc->SetState(CKvDispDoc::STATE_AREA_TEMPLATES);
    EXPECT_EQ(doc->GetDispMap()->GetPickMode(), PICK_TEMPLATE);
    doc->SetState(CKvDispDoc::STATE_MAP_BUILT);
    doc->SetState(CKvDispDoc::STATE_PARENT_TEMPLATE);
    EXPECT_EQ(doc->GetDispMap()->GetPickMode(), PICK_TEMPLATE);
    ASSERT_EQ(window->messages.size(), 5u);
    const std::uintptr_t expected[] = {1, 1, 0, 1, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(window->messages[i].message, 1041);
        EXPECT_EQ(window->messages[i].wParam, expected[i]) << i;
    }
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_PARENT_TEMPLATE);
}

TEST_F(TemplateDocument, TitleIsTheMapNameAndPathTheFolderAndName)
{
    const std::string folder = install.work.string() + "\\Maps\\";
    doc->GetSettingsMgr()->SetPathName(folder);
    doc->GetSettingsMgr()->SetMapName("Test");
    doc->UpdateTitleName();
    EXPECT_EQ(doc->GetTitle(), "Test");
    EXPECT_EQ(doc->GetPathName(), install.work.string() + "/Maps/Test");
}

TEST_F(TemplateDocument, NewDocumentPicksOneInRegionState)
{
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->GetTitle(), "Untitled");
    EXPECT_TRUE(doc->IsPickOne());
    EXPECT_TRUE(doc->IsPicksFinished());
    EXPECT_FALSE(doc->IsPickMult());
    EXPECT_FALSE(doc->IsPickWin());
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);

    std::unique_ptr<CKvDisp3DDoc> three(CKvDisp3DDoc::CreateObject());
    ASSERT_TRUE(three->OnNewDocument());
    EXPECT_EQ(three->GetTitle(), "Untitled");
    EXPECT_EQ(three->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
}

TEST_F(TemplateDocument, PickModeCommandsSwitchTheFlagsAndWriteTheirHelpLines)
{
    doc->OnPickMultiple();
    EXPECT_TRUE(doc->IsPickMult());
    EXPECT_FALSE(doc->IsPicksFinished());
    doc->OnPickOne();
    EXPECT_TRUE(doc->IsPickOne());
    EXPECT_FALSE(doc->IsPickMult());
    EXPECT_FALSE(doc->IsPicksFinished()) << "only Stop Picking or a template load ends the picks";
    doc->OnPickByWindow();
    EXPECT_TRUE(doc->IsPickWin());
    EXPECT_FALSE(doc->IsPickOne());

    EXPECT_EQ(log.Count("Pick One concession name or block."), 1u);
    EXPECT_EQ(log.Count("Pick multiple concession names or blocks numbers.  Click 'Stop Picking' when  you are "
                        "finished."),
              1u);
    EXPECT_EQ(log.Count("Pick By Window: Hold the left mouse button to select a window."), 1u);
}

TEST_F(TemplateDocument, StopPickingOnARegionTemplateWithNoPicksClearsTheMap)
{
    ASSERT_TRUE(doc->LoadTemplate("W_C_GULF"));
    EXPECT_FALSE(doc->GetDispMap()->GetLayerList().empty());
    doc->OnPickMultiple();
    doc->OnPickFinished();
    EXPECT_TRUE(doc->GetDispMap()->GetLayerList().empty());
    EXPECT_FALSE(doc->IsPicksFinished());
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
}

TEST_F(TemplateDocument, RegionTemplatesSetTypeProjectionNameAndState)
{
    const struct
    {
        const char* name;
        ETemplateType type;
        int projection;
        const char* mapName;
        int state;
    } cases[] = {
        {"usamap", TEMPLATE_ONSHORE, 199, "usamap", 3},
        {"W_C_GULF", TEMPLATE_OFFSHORE, 115, "Western and Central Gulf", 3},
        {"EASTGULF", TEMPLATE_OFFSHORE, 116, "Eastern Gulf", 3},
        {"GulfMexico", TEMPLATE_OFFSHORE, 115, "Gulf of Mexico", 3},
        {"ALASKAOFF", TEMPLATE_ALASKA, 1699, "Alaska Offshore", 2},
        {"NORTHSLOPE", TEMPLATE_ALASKA, 1605, "North Slope", 3},
        {"GULFALASKA", TEMPLATE_ALASKA, 1606, "Gulf of Alaska", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->messages.clear();
        ASSERT_TRUE(doc->LoadTemplate(c.name));
        const CKvMapBounds* bounds = doc->GetMapBoundPtr();
        EXPECT_EQ(bounds->GetTemplateType(), c.type);
        EXPECT_EQ(bounds->GetPrimeProj(), c.projection);
        EXPECT_EQ(doc->GetTitle(), c.mapName);
        EXPECT_EQ(doc->GetState(), c.state);
        EXPECT_FALSE(doc->GetDispMap()->GetLayerList().empty());
        EXPECT_FALSE(doc->IsPicksFinished());
        EXPECT_TRUE(doc->IsPickOne());
        ASSERT_EQ(window->messages.size(), 1u);
        EXPECT_EQ(window->messages[0].wParam, 0u);
        EXPECT_EQ(view->hints.back(), CKvTempDoc::HINT_REGION_TEMPLATE);
    }
    EXPECT_TRUE(boxes.Texts().empty());
    window->messages.clear();
    EXPECT_FALSE(doc->LoadTemplate("NOWHERE"));
    EXPECT_TRUE(window->messages.empty());
    EXPECT_EQ(doc->GetTitle(), "Gulf of Alaska");
}

TEST_F(TemplateDocument, ARegionChangeRewritesTheRegionDatasets)
{
    ASSERT_TRUE(doc->LoadTemplate("NORTHSLOPE"));
    SetDatasets(L_WELLS, "ALASKA83", "SCOUT");
    SetDatasets(L_LEASES, "ALASKA83", "OTHER");
    ASSERT_TRUE(doc->LoadTemplate("W_C_GULF"));
    EXPECT_EQ(Datasets(L_WELLS), (std::vector<std::string>{"GULF_MEXICO", "SCOUT"}));
    EXPECT_EQ(Datasets(L_LEASES), (std::vector<std::string>{"GULF_MEXICO", "GULF_MEXICO"}));

    // Same region: nothing is rewritten.
    SetDatasets(L_LEASES, "OTHER", "ALASKA83");
    ASSERT_TRUE(doc->LoadTemplate("EASTGULF"));
    EXPECT_EQ(Datasets(L_LEASES), (std::vector<std::string>{"OTHER", "ALASKA83"}));

    // The custom-build rule: only the one dataset's values change.
    doc->RewriteDatasets("GULF_MEXICO", "ALASKA83", false);
    EXPECT_EQ(Datasets(L_WELLS), (std::vector<std::string>{"ALASKA83", "SCOUT"}));
    EXPECT_EQ(Datasets(L_LEASES), (std::vector<std::string>{"OTHER", "ALASKA83"}));
}

TEST_F(TemplateDocument, AutomaticRefreshAndFullMapModeFollowTheGlobalSettings)
{
    CKvSettings* global = doc->GetGlobalSettings();
    doc->GetLayerManager()->SetAutoRefresh(false);
    doc->InitRefresh();
    EXPECT_TRUE(doc->GetLayerManager()->GetAutoRefresh()) << "no key: on";
    global->SetBoolean(CKvDbInfo::GetUsername() + "\\" + KVS_AUTO_REFRESH, false);
    doc->InitRefresh();
    EXPECT_FALSE(doc->GetLayerManager()->GetAutoRefresh());

    bool mode = false;
    ASSERT_FALSE(global->GetBoolean(KVS_FULL_MAP_DISP_MODE, mode));
    doc->OnSettingsFullmapdisplaymode();
    ASSERT_TRUE(global->GetBoolean(KVS_FULL_MAP_DISP_MODE, mode));
    EXPECT_TRUE(mode);
    doc->OnSettingsFullmapdisplaymode();
    global->GetBoolean(KVS_FULL_MAP_DISP_MODE, mode);
    EXPECT_FALSE(mode);
}

TEST_F(TemplateDocument, HelpCommandsOpenTheirFilesAndAddresses)
{
    std::vector<std::string> opened;
    bool answer = true;
    CKvTempDoc::S_SetShellOpen([&](const std::string& target) {
        opened.push_back(target);
        return answer;
    });
    const std::string home = install.home.string();
    for (const char* file : {"Help/tambrpchlp.html", "App/ReleaseNotes.html"}) {
        fs::create_directories((install.home / file).parent_path());
        std::ofstream(install.home / file) << "x";
    }
    doc->HelpContents(true);
    doc->HelpContents(false);
    doc->HelpReleaseNotes();
    doc->HelpFeedback();
    doc->HelpDownload();
    kvreg::SetValue(disptest::TempInstall::KEY, "FEEDBACK_ADDRESS", "maps@example.org");
    doc->HelpFeedback();
    EXPECT_EQ(opened, (std::vector<std::string>{home + "\\Help\\tambrpchlp.html", home + "\\Help\\tambrpchlp.html",
                                                home + "\\App\\ReleaseNotes.html", "mailto:support@korvane.com",
                                                "https://www.korvane.com/download", "mailto:maps@example.org"}));
    EXPECT_TRUE(boxes.Texts().empty());

    // nothing on the desktop takes them: each says what it would open and
    // where the file or the setting is
    answer = false;
    kvreg::SetValue(disptest::TempInstall::KEY, "DOWNLOAD_PAGE", "https://maps.example.org/latest");
    doc->HelpContents(false);
    doc->HelpReleaseNotes();
    doc->HelpFeedback();
    doc->HelpDownload();
    const std::string key = disptest::TempInstall::KEY;
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{
                  "The help content file can not be opened.\nNo program on this desktop opens files of the type "
                  "text/html: open " + (install.home / "Help" / "tambrpchlp.html").string() + " with one that does.",
                  "Unable to open the Release Notes file.\nNo program on this desktop opens files of the type "
                  "text/html: open " + (install.home / "App" / "ReleaseNotes.html").string() + " with one that does.",
                  "Send Feedback opens a new e-mail to maps@example.org, and no program on this desktop takes "
                  "x-scheme-handler/mailto addresses. The address is the setting FEEDBACK_ADDRESS of " + key + ".",
                  "Download Latest opens the page https://maps.example.org/latest, and no program on this desktop "
                  "takes x-scheme-handler/https addresses. The address is the setting DOWNLOAD_PAGE of " + key + "."}));
}

TEST_F(TemplateDocument, MissingHelpFilesAreReportedAndNothingIsOpened)
{
    std::vector<std::string> opened;
    CKvTempDoc::S_SetShellOpen([&](const std::string& target) {
        opened.push_back(target);
        return true; // the desktop opener answers true whether or not the file is there
    });
    fs::create_directories(install.home / "Help" / "tambrpchlp.html"); // a folder of the file's name is no file
    doc->HelpContents(false);
    doc->HelpContents(true);
    doc->HelpReleaseNotes();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"The help content file can not be opened.",
                                                       "The help content file can not be opened.",
                                                       "Unable to open the Release Notes file."}));
}

// The home folder the build makes holds the guide, with the pictures it
// shows and the pages it links to, all inside its Help folder (so that the
// guide holds where the home folder is installed), and the release notes.
TEST(HomeFolder, ShipsTheGuideAndTheReleaseNotes)
{
    const fs::path home = std::getenv("TAMBRIN_BINARY_DIR");
    std::ifstream page(home / "Help" / "tambrpchlp.html");
    const std::string html((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<h2>The first map</h2>"), std::string::npos);
    std::vector<fs::path> pages = {home / "Help" / "tambrpchlp.html"};
    std::size_t linked = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::ifstream in(pages[p]);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t at = text.find("<a href=\""); at != std::string::npos; at = text.find("<a href=\"", at + 1)) {
            const std::size_t from = at + 9;
            std::string target = text.substr(from, text.find('"', from) - from);
            if (target.empty() || target[0] == '#' || target.rfind("http", 0) == 0 || target.rfind("mailto:", 0) == 0)
                continue;
            target = target.substr(0, target.find('#'));
            SCOPED_TRACE(pages[p].filename().string() + " links to " + target);
            EXPECT_EQ(target.find_first_of(":/\\"), std::string::npos) << "a file beside the page, by its name";
            EXPECT_TRUE(fs::is_regular_file(home / "Help" / target));
            ++linked;
            if (target.size() > 5 && target.substr(target.size() - 5) == ".html" &&
                std::find(pages.begin(), pages.end(), home / "Help" / target) == pages.end())
                pages.push_back(home / "Help" / target);
        }
    }
    EXPECT_GE(linked, 1u) << "the guide links to the architecture page";
    std::size_t pictures = 0;
    for (std::size_t at = html.find("<img src=\""); at != std::string::npos; at = html.find("<img src=\"", at + 1)) {
        const std::size_t from = at + 10;
        const std::string name = html.substr(from, html.find('"', from) - from);
        EXPECT_TRUE(fs::is_regular_file(home / "Help" / name)) << name;
        ++pictures;
    }
    EXPECT_GE(pictures, 2u);
    EXPECT_TRUE(fs::is_regular_file(home / "App" / "ReleaseNotes.html"));
}

TEST_F(TemplateDocument, ExpandedBoundsKeepTheBoxAndWidenTheViewPort)
{
    CKvDispMap* map = doc->GetDispMap();
    CKvMapBounds& bounds = doc->GetBounds();
    doc->SetXYBounded(true);
    bounds.SetXMin(0);
    bounds.SetYMin(0);
    bounds.SetXMax(100);
    bounds.SetYMax(50);
    doc->ExpandMapBound(map, 0.1);
    CKvDispPoint ll, ur;
    ASSERT_TRUE(map->GetMapBound(ll, ur));
    EXPECT_DOUBLE_EQ(ll.GetX(), 0);
    EXPECT_DOUBLE_EQ(ll.GetY(), 0);
    EXPECT_DOUBLE_EQ(ur.GetX(), 100);
    EXPECT_DOUBLE_EQ(ur.GetY(), 50);
    map->GetViewPort(ll, ur);
    EXPECT_DOUBLE_EQ(ll.GetX(), -10);
    EXPECT_DOUBLE_EQ(ll.GetY(), -5);
    EXPECT_DOUBLE_EQ(ur.GetX(), 110);
    EXPECT_DOUBLE_EQ(ur.GetY(), 55);
}

TEST_F(TemplateDocument, SaveMapRefusesDefaultAndUnsafeNames)
{
    CKvSettingsManager* settings = doc->GetSettingsMgr();
    const std::string folder = install.work.string() + "\\Maps\\";
    settings->SetPathName(folder);
    for (const char* name : {"", "Map1"}) {
        settings->SetMapName(name);
        doc->SaveMap();
    }
    EXPECT_TRUE(fs::is_empty(kvfs::NativePath(folder)));
    EXPECT_TRUE(boxes.Texts().empty());

    settings->SetMapName("../escape");
    doc->SaveMap();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("can't be used"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(kvfs::NativePath(folder)));
    EXPECT_FALSE(temptest::Exists(install.work.string() + "\\escape.mpi"));
}

TEST_F(TemplateDocument, SaveMapAsksBeforeReplacingAMapItDidNotWrite)
{
    CKvSettingsManager* settings = doc->GetSettingsMgr();
    const std::string folder = install.work.string() + "\\Maps\\";
    settings->SetPathName(folder);
    settings->SetMapName("North");
    const fs::path other = kvfs::NativePath(folder + "North.map");
    disptest::WriteAll(other, "someone else's map");
    boxes.Answer(KV_IDNO);
    doc->SaveMap();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].type & 0xF, static_cast<unsigned>(KV_MB_YESNO));
    EXPECT_EQ(disptest::ReadAll(other), "someone else's map");
    EXPECT_FALSE(temptest::Exists(folder + "North.mpi"));

    boxes.Clear();
    boxes.Answer(KV_IDYES);
    doc->SaveMap();
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_TRUE(temptest::Exists(folder + "North.mpi")) << "the settings are saved once the user agrees";
}

TEST_F(TemplateDocument, ExportFormatsOfThisVersion)
{
    for (const char* format : {"MAP File", "ESRI Shapefile", "DXF File", "GeoQuest File", "GeoFrame Well File",
                               "Tambrin Well Export File", "Geographix WellBase ASCII4", "Landmark File",
                               "Landmark Well Data", "SMT File", "UK00A 2D Shotpoints File", "SEGP1 2D Shotpoints File"})
        EXPECT_TRUE(TempDoc::S_IsExportFormatAvailable(format)) << format;
    for (const char* format : {"esri shapefile", "geoframe well file", "map file", "UKOOA 2D Shotpoints File"})
        EXPECT_FALSE(TempDoc::S_IsExportFormatAvailable(format)) << format;
}

TEST_F(TemplateDocument, TheMapDocumentExporterGetsACleanNameAndAnEmptiedFolder)
{
    doc->GetMapBoundPtr()->SetMapName("EAST 1#2-3 X");
    doc->GetSettingsMgr()->SetPathName(install.work.string() + "\\Maps\\");
    const fs::path before = fs::current_path();
    const fs::path mxd = install.UserWork() / "MXD Files";
    const fs::path shapes = mxd / "Shapefiles_EAST_1_2_3_X";
    // Without a built map the conversion fails, with no message of its own;
    // the parameter file and the folder are made first.
    EXPECT_FALSE(doc->Brevane(false, L_ALL_LAYERS));
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(disptest::ReadAll(mxd / "map_param.txt"),
              "EAST_1_2_3_X\r\n" + install.work.string() + "/Maps/EAST 1#2-3 X\r\n");
    ASSERT_TRUE(fs::is_directory(shapes));

    // A second export of all layers empties the folder, subfolders too; a
    // link inside goes as a link, what it points at stays.
    const fs::path outside = install.root / "keep.shp";
    disptest::WriteAll(outside, "keep");
    disptest::WriteAll(shapes / "Wells.shp", "old");
    disptest::WriteAll(shapes / "sub" / "Leases.shp", "old");
    fs::create_symlink(outside, shapes / "link.shp");
    fs::create_directory_symlink(install.root, shapes / "linked folder");
    EXPECT_FALSE(doc->Brevane(false, L_ALL_LAYERS));
    EXPECT_TRUE(fs::is_directory(shapes));
    EXPECT_TRUE(fs::is_empty(shapes));
    EXPECT_EQ(disptest::ReadAll(outside), "keep");
    EXPECT_TRUE(fs::exists(install.root / "registry.ini"));

    // One layer leaves the files its folder's layer list does not name.
    disptest::WriteAll(shapes / "Wells.shp", "old");
    EXPECT_FALSE(doc->Brevane(false, L_WELLS));
    EXPECT_TRUE(fs::exists(shapes / "Wells.shp"));
    EXPECT_EQ(fs::current_path(), before);

    // A name that would leave the folder is refused before anything is written.
    boxes.Clear();
    fs::remove(mxd / "map_param.txt");
    doc->GetMapBoundPtr()->SetMapName("../../outside");
    EXPECT_FALSE(doc->Brevane(false, L_ALL_LAYERS));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("can't be used"), std::string::npos);
    EXPECT_FALSE(fs::exists(mxd / "map_param.txt"));
}

TEST_F(TemplateDocument, ZVSettingsAdjustTheLayers)
{
    CKvSettingsManager* settings = doc->GetSettingsMgr();
    CKvSettings* leases = settings->GetLayerSettings(L_LEASES);
    CKvSettings* wells = settings->GetLayerSettings(L_WELLS);
    leases->SetVecString("Post#1\\CHOSEN_LIST_ITEMS", {});
    wells->SetVecString("Post#1\\CHOSEN_LIST_ITEMS", {"LETTER_'V'_FOR_VEL.", "LETTER_'L'_FOR_LOG"});
    settings->GetLayerSettings(L_FINAL_BORDER)->SetBoolean(KVS_ON_OFF, true);
    doc->V_InitializeZVSettings();

    double value = 0;
    EXPECT_FALSE(leases->GetDouble("Post#1\\LEASE_NUMBER\\VERTICAL_OFFSET", value)) << "nothing chosen, no offset";
    std::vector<std::string> chosen{"x"};
    EXPECT_TRUE(wells->GetVecString("Post#1\\CHOSEN_LIST_ITEMS", chosen));
    EXPECT_TRUE(chosen.empty());
    for (const char* letter : {"LETTER_'V'_FOR_VEL.", "LETTER_'L'_FOR_LOG"}) {
        EXPECT_TRUE(wells->GetDouble(std::string("Post#1\\") + letter + "\\TEX_TEXTHT", value) && value == 0.12)
            << letter;
    }
    bool clip = false, border = true;
    EXPECT_TRUE(wells->GetBoolean("Post#1\\ADV_CLIP_WELLS", clip) && clip) << "not a 3-D project";
    EXPECT_TRUE(settings->GetLayerSettings(L_FINAL_BORDER)->GetBoolean(KVS_ON_OFF, border));
    EXPECT_FALSE(border);

    leases->SetVecString("Post#1\\CHOSEN_LIST_ITEMS", {"LEASE_NUMBER"});
    doc->V_InitializeZVSettings();
    EXPECT_TRUE(leases->GetDouble("Post#1\\LEASE_NUMBER\\VERTICAL_OFFSET", value));
    EXPECT_DOUBLE_EQ(value, 0.1);
}

TEST_F(TemplateDocument, ResettingTheSettingsAsksFirst)
{
    TempDoc lone; // no views: no tree to bring into line
    EXPECT_EQ(lone.V_GetTreeView(), nullptr);
    CKvSettings* wells = lone.GetSettingsMgr()->GetLayerSettings(L_WELLS);
    wells->SetString("MARKER", "kept");
    boxes.Answer(KV_IDCANCEL);
    lone.V_SettingsReset();
    std::string marker;
    EXPECT_TRUE(wells->GetString("MARKER", marker));
    EXPECT_EQ(boxes.Count(), 1u);
    boxes.Answer(KV_IDOK);
    lone.GetSettingsMgr()->SetMapName("Mine");
    lone.V_SettingsReset();
    EXPECT_FALSE(lone.GetSettingsMgr()->GetLayerSettings(L_WELLS)->GetString("MARKER", marker));
    EXPECT_EQ(lone.GetSettingsMgr()->GetMapName(), "Mine");
}

TEST_F(TemplateDocument, SavingAsDefaultKeepsTheMapsOwnNameAndFolder)
{
    CKvSettingsManager* settings = doc->GetSettingsMgr();
    const std::string folder = install.work.string() + "\\Maps\\";
    settings->SetPathName(folder);
    settings->SetMapName("North");
    doc->V_SettingsSaveasdefault();
    EXPECT_EQ(settings->GetPathName(), install.work.string() + "/Maps/");
    EXPECT_EQ(settings->GetMapName(), "North");
    EXPECT_TRUE(fs::exists(install.UserWork() / "Savefiles" / "Default$" / "Wells.tsf")) << "the defaults' files";
    int marked = 0, layers = 0;
    for (E_Layer l = settings->GetFirstLayer(); l != L_NO_LAYER; l = settings->GetNextLayer()) {
        bool on = false;
        ++layers;
        marked += settings->GetLayerSettings(l)->GetBoolean("SET_DEFAULT_TEMPLATE_DS", on) && on;
    }
    EXPECT_GT(layers, 20);
    EXPECT_EQ(marked, layers);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Settings Saved.  These settings will be the default next time ", 0), 0u);
}

class ZVHost : public TemplateDocument
{
protected:
    std::string HostFile() const { return (install.UserWork() / "Savefiles" / "Globals.tsf").string(); }
};

TEST_F(ZVHost, StartModuleIsKeptInTheUsersSavefiles)
{
    CZVDocument::S_SetStartModule(ZV_MAP);
    CZVDocument::S_LoadGlobalSettingsForZVMain();
    EXPECT_EQ(CZVDocument::S_GetStartModule(), ZV_EXPRESS) << "a first run starts the express module";
    ASSERT_TRUE(fs::exists(HostFile()));
    CKvSettings stored;
    stored.SetFilename(HostFile());
    ASSERT_TRUE(stored.ReadSettings(false));
    int module = 0;
    EXPECT_TRUE(stored.GetInteger("ZVMAIN_START_MODULE", module));
    EXPECT_EQ(module, 1);

    // The host's other settings stay.
    stored.SetString("HOST_LAYOUT", "two panes");
    stored.WriteSettings();
    CZVDocument::S_SetStartModule(ZV_MAP);
    CZVDocument::S_SaveGlobalSettingsForZVMain();
    CZVDocument::S_SetStartModule(ZV_EXPRESS);
    CZVDocument::S_LoadGlobalSettingsForZVMain();
    EXPECT_EQ(CZVDocument::S_GetStartModule(), ZV_MAP);
    CKvSettings again;
    again.SetFilename(HostFile());
    again.ReadSettings(false);
    std::string layout;
    EXPECT_TRUE(again.GetString("HOST_LAYOUT", layout));
    EXPECT_EQ(layout, "two panes");
}

TEST_F(ZVHost, ProjectGlobalsAreReadOnlyWhenAsked)
{
    std::unique_ptr<CZVDocument> zv(CZVDocument::CreateObject());
    ASSERT_TRUE(zv->OnNewDocument());
    EXPECT_FALSE(zv->ZVReadGlobalSettings(true)) << "no project file yet";
    zv->GetGlobalSettings()->WriteSettings();
    const std::string file = zv->GetGlobalSettings()->GetFilename();
    ASSERT_TRUE(temptest::Exists(file));
    EXPECT_FALSE(zv->ZVReadGlobalSettings(false)) << "without read, false even though the file exists";
    EXPECT_TRUE(zv->ZVReadGlobalSettings(true));
}

// A file where a settings folder is to be made: the host's and the
// project's settings are neither read nor kept, as said once, and the file
// stays.
TEST_F(ZVHost, AFileInPlaceOfTheSettingsFolderIsSaid)
{
    std::unique_ptr<CZVDocument> zv(CZVDocument::CreateObject());
    ASSERT_TRUE(zv->OnNewDocument());
    zv->ZVReadGlobalSettings(false);
    const fs::path project = fs::path(kvfs::NativePath(zv->GetGlobalSettings()->GetFilename())).parent_path();
    fs::remove_all(project);
    std::ofstream(project) << "not a folder";
    boxes.Clear();
    EXPECT_FALSE(zv->ZVReadGlobalSettings(true));
    EXPECT_EQ(zv->GetGlobalSettings()->GetFilename(), "");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The folder " + project.string() +
                                                      "/ could not be made: a file stands in its place.\nThe "
                                                      "settings in it are not kept."});
    EXPECT_TRUE(fs::is_regular_file(project));
}

} // namespace
