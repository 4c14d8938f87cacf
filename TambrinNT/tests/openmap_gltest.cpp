// Opening saved maps through File > Open and the recent-file list: a
// damaged map file opens nothing and leaves the file and the map shown as
// they were, an older file is converted only after the question, a
// settings file that cannot be read is said with its line and asked about,
// a damaged label offset file is said and kept, a save stopped half way is
// finished and what killed saves left is cleared, a map that failed to open
// keeps its place on the recent list, Delete Maps names the map open, and
// a map holding every layer kind (built with a block typed without digits)
// comes back with every layer's items and state.
#include "tambrin_testenv.h"

#include "KvABEBar.h"
#include "KvAreaComboBox.h"
#include "KvDbAbsDataMgr.h"
#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvDispText.h"
#include "KvDispView.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvLayer.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCRecentFiles.h"
#include "kvfs.h"

#include <QMenu>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <set>

using namespace tambrintest;
using namespace tambrin;

namespace {

void Write(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

class OpenMap : public TambrinApp
{
protected:
    void TearDown() override
    {
        CTambrinPCFileDlg::S_SetScript(nullptr);
        TambrinApp::TearDown();
    }
    fs::path Saved() const { return kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName()); }
    fs::path SavedMap() const { return Saved() / (Doc()->GetSettingsManager()->GetMapName() + ".map"); }

    // File > Open of `path` through the open dialog.
    void OpenThroughDialog(const fs::path& path) { CommandWithFile(ID_FILE_OPEN, path); }

    // The layer kinds a map of this program holds: every layer with a layer
    // object and settings (the region template is no layer of a map).
    std::vector<E_Layer> LayerKinds() const
    {
        std::vector<E_Layer> kinds;
        for (int number = 1; number < L_ALL_LAYERS; ++number) {
            const E_Layer layer = static_cast<E_Layer>(number);
            if (layer != L_TEMPLATE && Doc()->GetSettingsManager()->GetLayerSettings(layer) &&
                Doc()->GetLayerManager()->GetLayer(layer))
                kinds.push_back(layer);
        }
        return kinds;
    }
    // The layers that are on, by their settings and their layer objects.
    std::set<int> LayersOn() const
    {
        std::set<int> on;
        for (E_Layer layer : LayerKinds()) {
            bool set = false;
            Doc()->GetSettingsManager()->GetLayerSettings(layer)->GetBoolean(KVS_ON_OFF, set);
            if (set && Doc()->GetLayerManager()->GetLayer(layer)->GetOnOff())
                on.insert(layer);
        }
        return on;
    }
};

} // namespace

// A map file cut in half, one of random bytes and an empty one, opened by
// File > Open and from the recent maps: one message names the file and what
// could not be read, every saved file keeps its bytes, and the map shown
// keeps its items, its name and its changes.
TEST_F(OpenMap, ADamagedMapOpensNothingAndSaysWhy)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::map<int, int> built = BuildFirstBlockMap();
    ASSERT_FALSE(built.empty());
    const std::string name = Doc()->GetSettingsManager()->GetMapName();
    std::string whole;
    ASSERT_TRUE(kvfs::ReadFile(SavedMap().string(), whole));
    ASSERT_GT(whole.size(), 1000u);
    std::string noise(4096, '\0');
    std::mt19937 random(66);
    for (char& c : noise)
        c = static_cast<char>(random());
    struct Case
    {
        const char* file;
        std::string bytes;
        const char* what;
    };
    const Case cases[] = {
        {"Half.map", whole.substr(0, whole.size() / 2), "was cut short"},
        // the last record is at least 40 bytes long: the cut is inside it
        {"Cut.map", whole.substr(0, whole.size() - 7), "was cut short"},
        {"Noise.map", noise, "it is no map file"},
        {"Empty.map", std::string(), "it is empty"},
    };
    for (const Case& c : cases) {
        Write(Saved() / c.file, c.bytes);
        fs::copy_file(Saved() / (name + ".mpi"), Saved() / (std::string(c.file, 0, std::strlen(c.file) - 4) + ".mpi"),
                      fs::copy_options::overwrite_existing);
    }
    const std::map<std::string, std::string> before = FileContents(Saved());
    for (const Case& c : cases) {
        for (int road = 0; road < 2; ++road) {
            const std::string how = std::string(c.file) + (road == 0 ? " by File > Open" : " from the recent maps");
            Doc()->MapChanged(true);
            m_boxes->Clear();
            m_boxes->Answer(KV_IDNO); // the save question: the changes stay unsaved
            if (road == 0)
                OpenThroughDialog(Saved() / c.file);
            else
                OpenRecent(Saved() / c.file);
            const std::vector<std::string> boxes = m_boxes->Texts();
            ASSERT_EQ(boxes.size(), 2u) << how;
            EXPECT_EQ(boxes[0], "Would you like to save the current map?") << how;
            EXPECT_EQ(boxes[1].rfind("The map " + (Saved() / c.file).string() + " could not be opened: ", 0), 0u)
                << how << ": " << boxes[1];
            EXPECT_NE(boxes[1].find(c.what), std::string::npos) << how << ": " << boxes[1];
            EXPECT_NE(boxes[1].find("The map shown and the file are left as they are."), std::string::npos) << how;
            EXPECT_EQ(FileContents(Saved()), before) << how;
            EXPECT_EQ(DrawnCounts(), built) << how;
            EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), name) << how;
            EXPECT_TRUE(Doc()->IsMapChanged()) << how;
        }
    }
}

// A map saved in the older layout: No to the question opens it as it is
// and writes nothing; Yes converts the file once and opens it.
TEST_F(OpenMap, AnOlderMapIsConvertedOnlyWhenTheUserSaysSo)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::map<int, int> built = BuildFirstBlockMap();
    const fs::path older = SavedMap();
    ASSERT_TRUE(Doc()->V_GetMapView()->SaveMapToFile(older.string(), true));
    const std::map<std::string, std::string> before = FileContents(Saved());
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);

    m_boxes->Clear();
    m_boxes->Answer(KV_IDNO);
    OpenRecent(older);
    ASSERT_EQ(m_boxes->Count(), 1u);
    EXPECT_NE(m_boxes->Texts()[0].find("was saved by an older version"), std::string::npos);
    EXPECT_EQ(FileContents(Saved()), before);
    EXPECT_EQ(DrawnCounts(), built);
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);

    m_boxes->Clear();
    m_boxes->Answer(KV_IDYES);
    OpenThroughDialog(older);
    EXPECT_EQ(m_boxes->Count(), 1u);
    int version = 0;
    std::string error;
    EXPECT_TRUE(CKvDispFileIO::S_CheckFile(older.string(), version, error)) << error;
    EXPECT_EQ(version, CKvDispFileIO::MAP_FILE_VERSION);
    EXPECT_EQ(DrawnCounts(), built);
    EXPECT_FALSE(Doc()->IsMapChanged());
}

// A settings file of random words beside a good map, and one damaged inside
// a layer's block: the file and the line are said with the question whether
// to open the map with default settings for what does not read; No keeps
// what is shown, Yes opens
// the map with its drawing, and the settings file is not written over.
TEST_F(OpenMap, ASettingsFileThatCannotBeReadIsSaidAndTheMapOpens)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::map<int, int> built = BuildFirstBlockMap();
    const fs::path map = SavedMap(), settings = fs::path(map).replace_extension(".mpi");
    std::string good;
    ASSERT_TRUE(kvfs::ReadFile(settings.string(), good));
    const size_t leases = good.find("$ LAYER Leases");
    ASSERT_NE(leases, std::string::npos);
    const size_t damagedAt = good.find("\n0 ", leases) + 1;
    std::string damaged = good;
    damaged.insert(damagedAt, "0 DAMAGED notanumber\n");
    const long damagedLine = 1 + std::count(good.begin(), good.begin() + static_cast<long>(damagedAt), '\n');
    struct Case
    {
        const char* what;
        std::string text;
        std::string said;
    };
    const Case cases[] = {
        {"random words", "these words are no settings\nat all\n",
         "Error reading settings file! These lines of the map's settings do not read:\n" + settings.string() +
             ", line 1: it is no map file's first line (\"$ APP <program>\")"},
        {"a damaged layer block", damaged,
         "Error reading settings file! These lines of the map's settings do not read:\n" + settings.string() +
             ", line " + std::to_string(damagedLine)},
    };
    const std::string asked = "The settings of the map " + map.string() + " cannot be read:\n";
    for (const Case& c : cases) {
        Write(settings, c.text);
        Frame()->OnCommand(ID_REGION_GULF_MEXICO);
        const std::map<int, int> shown = DrawnCounts();
        // No (the default) keeps the template shown
        m_boxes->Clear();
        OpenRecent(map);
        ASSERT_EQ(m_boxes->Count(), 1u) << c.what;
        EXPECT_EQ(m_boxes->Texts()[0].rfind(asked + c.said, 0), 0u) << c.what << ": " << m_boxes->Texts()[0];
        EXPECT_NE(m_boxes->Texts()[0].find("\nDo you want to open the map with default settings for the lines that do "
                                           "not read? (No keeps the map shown as it is.)"),
                  std::string::npos)
            << m_boxes->Texts()[0];
        EXPECT_EQ(DrawnCounts(), shown) << c.what;
        EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE) << c.what;
        // Yes opens it with default settings, and nothing more is said
        m_boxes->Clear();
        m_boxes->Answer(KV_IDYES);
        OpenRecent(map);
        EXPECT_EQ(m_boxes->Count(), 1u) << c.what;
        EXPECT_EQ(DrawnCounts(), built) << c.what;
        EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT) << c.what;
        std::string after;
        ASSERT_TRUE(kvfs::ReadFile(settings.string(), after));
        EXPECT_EQ(after, c.text) << c.what;
    }
}

// Every layer kind on, the map of an area's blocks built, the kinds the demo data leaves empty
// given an item each, saved: File > Open brings back every layer with its
// items and on, and saving it again writes the same map.
TEST_F(OpenMap, EveryLayerKindComesBackWithTheItemsItWasSavedWith)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    for (E_Layer layer : LayerKinds()) {
        Doc()->GetSettingsManager()->GetLayerSettings(layer)->SetBoolean(KVS_ON_OFF, true);
        Doc()->GetLayerManager()->SetLayerOn(layer, true);
    }
    Doc()->V_GetTreeView()->ApplySettingsToTree();
    CKvDbAbsDataMgr db;
    db.Connect();
    db.Select("select areacode from TAMBRIN.GULF_MEXICO_LBI order by refnum");
    const std::string area = db.GetItem(0, 0);
    db.Disconnect();
    CKvAreaComboBox* areas = Frame()->GetABEBar()->GetAreaCombo();
    areas->SetWindowText(area);
    areas->V_SelChanged(true);
    Frame()->GetABEBar()->GetBlkCombo()->SetWindowText("ALL");
    OnModal<CKvGuiQuickOffBldDlg>([](CKvGuiQuickOffBldDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    Frame()->OnABERun();
    const std::string name = Doc()->GetSettingsManager()->GetMapName();
    ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT) << name;
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
    EXPECT_TRUE(Doc()->GetLayerManager()->GetIncompleteLayers().empty());

    CKvDispMap* map = Doc()->GetDispMap();
    for (E_Layer layer : LayerKinds()) {
        if (DrawnItems(map, layer))
            continue;
        auto* text = new CKvDispText();
        text->SetLabel("KIND" + std::to_string(layer));
        text->SetID("KIND" + std::to_string(layer));
        text->SetPoint(CKvDispPoint(1900000.0 + 1000.0 * static_cast<int>(layer), 100000.0, 0.0, true));
        map->AddItem(text, layer, 1, 0, static_cast<KVCulture>(0), false);
    }
    const std::map<int, int> saved = DrawnCounts();
    for (E_Layer layer : LayerKinds())
        EXPECT_GT(saved.count(layer), 0u) << CKvLayerInfo::GetLayerTitle(layer);
    const std::set<int> on = LayersOn();
    EXPECT_EQ(on.size(), LayerKinds().size());
    m_boxes->Answer(KV_IDYES); // "Map name already exists! Overwrite it?"
    Frame()->OnCommand(ID_SAVE_MAP);
    const fs::path file = SavedMap();
    EXPECT_EQ(file.filename(), name + ".map");
    std::string written;
    ASSERT_TRUE(kvfs::ReadFile(file.string(), written));

    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    m_boxes->Clear();
    OpenThroughDialog(file);
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
    EXPECT_EQ(DrawnCounts(), saved);
    EXPECT_EQ(LayersOn(), on);

    // and from the recent maps, then saved again under its name: the same map
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    OpenRecent(file);
    EXPECT_EQ(DrawnCounts(), saved);
    EXPECT_EQ(LayersOn(), on);
    Doc()->SaveMap();
    std::string again;
    ASSERT_TRUE(kvfs::ReadFile(file.string(), again));
    EXPECT_EQ(again.size(), written.size());
}

// A label offset file of no offsets beside a good map: the open says it
// (the log too), the map opens, and the file is kept as it is.
TEST_F(OpenMap, ADamagedLabelOffsetFileIsSaidAndKept)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path map = SavedMap(), off = fs::path(map).replace_extension(".off");
    const std::string garbage(512, '\x7f');
    Write(off, garbage);
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    m_boxes->Clear();
    OpenRecent(map);
    const std::string said = "The label offset file " + off.string() +
                             " cannot be read: it is no label offset file: it does not start with \"CULTURE NAME X "
                             "Y\".\nThe map opens as it was saved; labels moved before are drawn at their first "
                             "places when the map is rebuilt. The file is left as it is.";
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{said});
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    std::string kept;
    ASSERT_TRUE(kvfs::ReadFile(off.string(), kept));
    EXPECT_EQ(kept, garbage);
    const std::vector<std::string> log = LogLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.find("The label offset file " + off.string() + " cannot be read") != std::string::npos;
    }));
}

// A save stopped after its journal was written (its drawing not yet in
// place) beside copies a killed save of an earlier version kept: the open
// puts the stopped save's drawing in place, says so in the log, and leaves
// nothing else beside the map.
TEST_F(OpenMap, AStoppedSaveIsFinishedAndTheLeftoversOfKilledSavesGo)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path map = SavedMap();
    const std::string stem = fs::path(map).replace_extension().string();
    std::string drawing;
    ASSERT_TRUE(kvfs::ReadFile(map.string(), drawing));
    const std::map<std::string, std::string> saved = FileContents(Saved());
    // the map file replaced by a file of the same bytes, still in its temporary
    fs::rename(map, stem + ".map.tmpAbCdEf");
    Write(stem + ".map", "the drawing of the save before");
    Write(stem + ".set", "TAMBRIN FILE SET 1\nput\n" + stem + ".map.tmpAbCdEf\n" + map.string() + "\nend\n");
    Write(stem + ".mpi.kept4242-0~", "kept aside by an earlier version");
    Write(stem + ".off.tmpZZZZZZ", "a temporary of a killed save");
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    m_boxes->Clear();
    OpenRecent(map);
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    EXPECT_EQ(FileContents(Saved()), saved);
    const std::vector<std::string> log = LogLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.find("The map " + map.string() + ": a save of ") != std::string::npos &&
               line.find("that stopped half way was finished.") != std::string::npos;
    }));
}

// A recent map that cannot be opened keeps its place on the list; one that
// opens goes to the top.
TEST_F(OpenMap, AMapThatFailedToOpenKeepsItsPlaceOnTheRecentList)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path good = SavedMap(), damaged = Saved() / "Damaged.map";
    Write(damaged, "no map");
    CTambrinPCRecentFiles& recent = CTambrinPCRecentFiles::Instance();
    recent.Clear();
    recent.Add(damaged.string());
    recent.Add(good.string());
    const std::vector<std::string> listed = recent.Paths();
    m_boxes->Clear();
    Frame()->OnCommand(ID_FILE_MRU_FIRST + 1);
    EXPECT_EQ(m_boxes->Count(), 1u);
    EXPECT_EQ(recent.Paths(), listed);
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    Frame()->OnCommand(ID_FILE_MRU_FIRST);
    EXPECT_EQ(recent.Paths(), listed);
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
}

// A saved map opened (from the recent list, by File > Open...) empties the
// area/block bar: the area of the map before is not the opened map's.  A
// map that fails to open leaves the bar as it was.
TEST_F(OpenMap, TheAreaBlockBarOfTheMapBeforeIsEmptiedWhenAMapOpens)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path map = SavedMap(), damaged = Saved() / "Damaged.map";
    Write(damaged, "no map");
    CTambrinPCABEBar* bar = Frame()->GetABEBar();
    std::string area;
    const auto another = [bar, &area] {
        bar->SetArea("17705");
        bar->SetBlkExt("ALL");
        area = bar->GetArea(); // as the box names it
        return !area.empty() && bar->GetBlk(false) == "ALL";
    };
    for (const char* how : {"recent", "File > Open"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(another());
        if (std::string(how) == "recent")
            OpenRecent(map);
        else
            OpenThroughDialog(map);
        EXPECT_EQ(bar->GetArea(), "");
        EXPECT_EQ(bar->GetBlk(false), "");
        ASSERT_TRUE(another());
        m_boxes->Clear();
        OpenThroughDialog(damaged);
        EXPECT_EQ(m_boxes->Count(), 1u);
        EXPECT_EQ(bar->GetArea(), area) << "a map that did not open";
    }
}

// The recent maps are one list for every window of the program: a map
// another window opened (written to the profile) is on this window's File
// menu, and this window's additions keep it.
TEST_F(OpenMap, TheRecentMapsOfAnotherWindowAreOnTheFileMenu)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path mine = SavedMap(), theirs = Saved() / "Theirs.map";
    Write(theirs, "a map of another window");
    CTambrinPCRecentFiles& recent = CTambrinPCRecentFiles::Instance();
    recent.Clear();
    recent.Add(mine.string());
    // the other window's list, as it writes it: its map first, then this one's
    CTambrinPCRecentFiles other;
    other.Load();
    other.Add(theirs.string());
    QMenu* file = FileMenu();
    ASSERT_NE(file, nullptr);
    emit file->aboutToShow();
    EXPECT_EQ(RecentMapsListed(), (std::vector<std::string>{"&1 " + theirs.string(), "&2 " + mine.string()}));
    recent.Add((Saved() / "Third.map").string());
    other.Load();
    EXPECT_EQ(other.Paths(), (std::vector<std::string>{(Saved() / "Third.map").string(), theirs.string(),
                                                        mine.string()}));
}

// Delete Maps of the map open in this window: the question names it as the
// map open; Yes moves its files to the trash, and the map shown counts as
// changed, so that the save question comes before it is replaced.
TEST_F(OpenMap, DeleteMapsNamesTheMapOpen)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path map = SavedMap();
    ASSERT_FALSE(Doc()->IsMapChanged());
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        dlg.SetResult({map.string()}, 1);
        return kvui::IDOK;
    });
    m_boxes->Clear();
    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_DELETE_MAPS);
    ASSERT_EQ(m_boxes->Count(), 1u);
    EXPECT_EQ(m_boxes->Texts()[0], "Move these maps (with their .mpi and .off files) to the trash?\n" + map.string() +
                                       " (the map open in this window: it stays on the screen, and is no longer "
                                       "saved)");
    EXPECT_FALSE(fs::exists(map));
    EXPECT_TRUE(fs::exists(Trash() / map.filename()));
    EXPECT_TRUE(Doc()->IsMapChanged());
}
