// Map setting files applied to the current map (its name, folder and
// bounds kept; a built map asked whether to apply them now), the user's
// defaults, and recent maps whose files are gone.
#include "tambrin_testenv.h"

#include "FilePickCtrl.h"
#include "KvDispMap.h"
#include "KvDispText.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCRecentFiles.h"
#include "fault_walk.h"
#include "kvfs.h"

#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>

using namespace tambrintest;
using namespace tambrin;

namespace {

const char* const kNoDefaultsYet =
    "No user defaults have been saved yet: Settings > Save Settings as Defaults saves them.";

class SettingsFiles : public TambrinApp
{
protected:
    void TearDown() override
    {
        CTambrinPCFileDlg::S_SetScript(nullptr);
        TambrinApp::TearDown();
    }
    // Saves the current settings as `name`.mpi in the user's SETTINGS folder.
    fs::path SaveSettingsAs(const std::string& name)
    {
        const fs::path file = UserWork() / "SETTINGS" / (name + ".mpi");
        CTambrinPCFileDlg::S_SetScript([file](CTambrinPCFileDlg& dlg) {
            dlg.SetResult({file.string()}, 1);
            return kvui::IDOK;
        });
        Frame()->OnCommand(ID_SAVE_SETTINGS);
        return file;
    }
    void OpenSettings(const fs::path& file)
    {
        std::string start;
        CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
            start = dlg.GetInitialFolder();
            dlg.SetResult({file.string()}, 1);
            return kvui::IDOK;
        });
        Frame()->OnCommand(ID_LOAD_SETTINGS);
    }
    bool LeaseBlocksOn()
    {
        bool on = false;
        Doc()->GetSettingsManager()->GetLayerSettings(L_LEASE_BLOCKS)->GetBoolean("ON_OFF", on);
        return on;
    }
    void SetLeaseBlocks(bool on)
    {
        Doc()->GetSettingsManager()->GetLayerSettings(L_LEASE_BLOCKS)->SetBoolean("ON_OFF", on);
    }
    // The settings without the lease blocks saved as "noblocks", then the
    // map of block 1 of area 17709 built with them on; the settings file.
    fs::path BuildWithSettingsWithoutBlocks()
    {
        SetLeaseBlocks(false);
        const fs::path file = SaveSettingsAs("noblocks");
        SetLeaseBlocks(true);
        Frame()->OnCommand(ID_REGION_GULF_MEXICO);
        Frame()->OnAreaBlock("17709#1");
        OnModal<CKvGuiQuickOffBldDlg>([](CKvGuiQuickOffBldDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
        Frame()->OnABERun();
        return file;
    }
};

} // namespace

TEST_F(SettingsFiles, ASettingFileChangesTheLayersOnly)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    // work and home folder differ: the location is asked, the user's chosen
    OnModal<CKvImportFromDlg>([](CKvImportFromDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    SetLeaseBlocks(false);
    const fs::path file = SaveSettingsAs("off");
    ASSERT_TRUE(fs::exists(file));
    SetLeaseBlocks(true);
    Doc()->GetSettingsManager()->SetMapName("kept");
    const std::string folder = Doc()->GetSettingsManager()->GetPathName();
    const double latMin = Doc()->GetSettingsManager()->GetMapBounds().GetLatMin();

    // no map built: nothing asked, nothing queried
    m_boxes->Clear();
    OpenSettings(file);
    EXPECT_FALSE(LeaseBlocksOn());
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), "kept");
    EXPECT_EQ(Doc()->GetSettingsManager()->GetPathName(), folder);
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapBounds().GetLatMin(), latMin);
    EXPECT_EQ(m_boxes->Count(), 0u);
    EXPECT_FALSE(Doc()->GetLayerManager()->GetActiveMap());
}

TEST_F(SettingsFiles, ABuiltMapIsAskedToApplyThemNow)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const fs::path file = BuildWithSettingsWithoutBlocks();
    ASSERT_GT(DrawnItems(Doc()->GetDispMap(), L_LEASE_BLOCKS), 0);

    // No: the drawing stays as it was
    m_boxes->Clear();
    m_boxes->Answer(KV_IDNO);
    OnModal<CKvImportFromDlg>([](CKvImportFromDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    OpenSettings(file);
    ASSERT_EQ(m_boxes->Texts(), std::vector<std::string>{"Apply settings now?"});
    EXPECT_GT(DrawnItems(Doc()->GetDispMap(), L_LEASE_BLOCKS), 0);
    EXPECT_TRUE(Doc()->GetLayerManager()->GetActiveMap());
    // Yes: drawn again without the lease blocks
    m_boxes->Answer(KV_IDYES);
    OnModal<CKvImportFromDlg>([](CKvImportFromDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    OpenSettings(file);
    EXPECT_EQ(DrawnItems(Doc()->GetDispMap(), L_LEASE_BLOCKS), 0);
    EXPECT_GT(DrawnItems(Doc()->GetDispMap(), L_LEASES), 0);
}

// Settings applied to a map with drawing of the user's (a text of the
// custom layer, a moved label): the rebuild draws the layers anew with the
// settings and keeps the drawing on the screen, and the save after it
// writes the drawing again, where it was only in the file saved before.
TEST_F(SettingsFiles, AppliedSettingsKeepTheUsersDrawing)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const fs::path file = BuildWithSettingsWithoutBlocks();
    CKvDispMap* map = Doc()->GetDispMap();
    ASSERT_GT(DrawnItems(map, L_LEASE_BLOCKS), 0);
    CKvDispPoint low, high;
    ASSERT_TRUE(map->GetMapBound(low, high));
    auto* text = new CKvDispText;
    text->SetLabel("MINE");
    text->SetPoint(CKvDispPoint((low.GetX() + high.GetX()) / 2, (low.GetY() + high.GetY()) / 2, 0.0, true));
    text->SetVertHeight(100.0f);
    ASSERT_TRUE(map->AddItem(text, L_CUSTOM, 0, 0, C_CULT_CUSTOM_TEXT, false));
    const CKvDispPoint moved(120.0, -40.0, 0.0, true);
    map->SetOffsetPoint("12+17709#1#", moved);
    ASSERT_TRUE(Doc()->IsMapChanged());
    Frame()->OnCommand(ID_SAVE_MAP);
    ASSERT_FALSE(Doc()->IsMapChanged());
    const fs::path saved =
        kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName() + Doc()->GetSettingsManager()->GetMapName() + ".map");

    m_boxes->Clear();
    m_boxes->Answer(KV_IDYES);
    OnModal<CKvImportFromDlg>([](CKvImportFromDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    OpenSettings(file);
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{"Apply settings now?"});
    EXPECT_EQ(DrawnItems(map, L_LEASE_BLOCKS), 0) << "the settings are applied";
    EXPECT_EQ(map->GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_TEXT), 1) << "the user's text stays";
    CKvDispPoint offset;
    ASSERT_TRUE(map->GetOffsetPoint("12+17709#1#", offset)) << "the moved label stays moved";
    EXPECT_EQ(offset.GetX(), moved.GetX());
    EXPECT_TRUE(Doc()->IsMapChanged());

    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_EQ(m_boxes->Count(), 0u) << "this window's map, saved again";
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    CommandWithFile(ID_FILE_OPEN, saved);
    EXPECT_EQ(map->GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_TEXT), 1) << "the saved map holds the text";
    EXPECT_EQ(DrawnItems(map, L_LEASE_BLOCKS), 0);
}

// Settings loaded into a changed map: the save question first, whose Cancel
// loads nothing.  An apply that fails leaves the drawing before it, whole,
// with the map still changed; the loaded settings wait, as after No.
TEST_F(SettingsFiles, AChangedMapIsOfferedForSavingAndAFailedApplyKeepsTheDrawing)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CKvSettings* wells = Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS);
    const std::string dataset = "Post#1\\USET#1\\DATASET";
    wells->SetString(dataset, "NOSUCH");
    const fs::path file = SaveSettingsAs("nowells");
    wells->SetString(dataset, "GULF_MEXICO");
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    Frame()->OnAreaBlock("17709#1");
    OnModal<CKvGuiQuickOffBldDlg>([](CKvGuiQuickOffBldDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    Frame()->OnABERun();
    const std::map<int, int> built = DrawnCounts();
    ASSERT_GT(built.count(L_WELLS), 0u);
    Doc()->MapChanged(true);

    m_boxes->Clear();
    m_boxes->Answer(KV_IDCANCEL);
    OnModal<CKvImportFromDlg>([](CKvImportFromDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    OpenSettings(file);
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{"Would you like to save the current map?"});
    std::string now;
    wells->GetString(dataset, now);
    EXPECT_EQ(now, "GULF_MEXICO") << "nothing loaded";

    m_boxes->Clear();
    m_boxes->Answer(KV_IDNO);  // not saved
    m_boxes->Answer(KV_IDYES); // applied now
    OnModal<CKvImportFromDlg>([](CKvImportFromDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    OpenSettings(file);
    const std::vector<std::string> asked = m_boxes->Texts();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1], "Apply settings now?");
    EXPECT_EQ(asked[2].rfind("The layer Wells could not be loaded completely.", 0), 0u) << asked[2];
    EXPECT_EQ(DrawnCounts(), built);
    EXPECT_TRUE(Doc()->IsMapChanged());
    wells->GetString(dataset, now);
    EXPECT_EQ(now, "NOSUCH");
}

TEST_F(SettingsFiles, UserDefaultsLoadOnlyWhenSaved)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    Doc()->GetLayerManager()->SetActiveMap(true);
    Doc()->GetSettingsManager()->SetMapName("mine");
    Frame()->OnCommand(ID_SETTINGS_LOAD_DEFAULTS);
    // none saved yet is said in a sentence of its own; nothing claims a load
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{kNoDefaultsYet});
    EXPECT_FALSE(Doc()->GetLayerManager()->GetActiveMap());
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), "mine");

    // saved as defaults, they load with their message
    Frame()->OnCommand(ID_SETTINGS_SAVE_DEFAULTS);
    m_boxes->Clear();
    Frame()->OnCommand(ID_SETTINGS_LOAD_DEFAULTS);
    EXPECT_EQ(m_boxes->Texts().back(), "Default Settings Loaded.");
}

// Every call of the file layer that Save Settings as Defaults makes failed
// in turn, over defaults never saved and over defaults saved before: a save
// whose files were refused is what the load then says, naming the file and
// the cause of that refusal, and it loads nothing; a save that went through
// loads, and one stopped before its files (the registry refused) leaves
// what there was.
TEST_F(SettingsFiles, UserDefaultsWhoseSaveWasRefused)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CKvSettingsManager* settings = Doc()->GetSettingsManager();
    settings->SetMapName("mine");
    const fs::path defaults = UserWork() / "Savefiles" / "Default$";
    kvfs::fault::Count();
    Frame()->OnCommand(ID_SETTINGS_SAVE_DEFAULTS);
    const CallCounts counts = CountedCalls();
    kvfs::fault::Off();
    ASSERT_TRUE(fs::exists(defaults / "Default.bnd"));
    const std::string saved = m_boxes->Texts().back();
    int refused = 0;
    WalkKinds kinds(counts, {Domain::Files});
    for (Call call : {Call::Open, Call::Write, Call::Rename})
        kinds.Makes(Domain::Files, call);
    // what the load says of the last save that reached its files and was
    // refused: the program keeps it until a save goes through, also when
    // the files it left are taken away
    std::string recorded;
    for (const bool before : {false, true}) {
        for (const FaultCase& c : WalkCases(counts, SizeOfWalk({15, 10}), {Domain::Files})) {
            SCOPED_TRACE(Describe(c) + (before ? " over saved defaults" : ""));
            std::error_code error;
            fs::remove_all(defaults, error);
            if (before)
                Frame()->OnCommand(ID_SETTINGS_SAVE_DEFAULTS);
            m_boxes->Clear();
            Arm(c);
            Frame()->OnCommand(ID_SETTINGS_SAVE_DEFAULTS);
            const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
            kvfs::fault::Off();
            kinds.Ran(c, failed);
            const std::vector<std::string> texts = m_boxes->Texts();
            const bool done = std::find(texts.begin(), texts.end(), saved) != texts.end();
            ASSERT_TRUE(done || failed) << "the save failed with no call failed";
            const bool files = failed && (failed->path + "/").starts_with(defaults.parent_path().string() + "/");
            Doc()->GetLayerManager()->SetActiveMap(true);
            m_boxes->Clear();
            Frame()->OnCommand(ID_SETTINGS_LOAD_DEFAULTS);
            ASSERT_EQ(m_boxes->Texts().size(), 1u);
            const std::string said = m_boxes->Texts().front();
            if (done || before)
                recorded.clear();
            if (done || (before && !files)) {
                EXPECT_EQ(said, "Default Settings Loaded.");
            } else if (!files) {
                EXPECT_EQ(said, recorded.empty() ? kNoDefaultsYet : recorded);
            } else {
                ++refused;
                recorded = said;
                EXPECT_EQ(said.rfind("No user defaults were saved: ", 0), 0u) << said;
                EXPECT_TRUE(NamesFileAndCause(said, *failed)) << said << " names neither " << failed->path
                                                              << " nor " << std::strerror(failed->error);
            }
            EXPECT_FALSE(Doc()->GetLayerManager()->GetActiveMap());
            EXPECT_EQ(settings->GetMapName(), "mine");
        }
    }
    EXPECT_GT(refused, 0) << "no failed call refused the save";
    EXPECT_EQ(kinds.Unmet(), "") << "kinds of call the walk did not meet";
    // a save that goes through again is loaded again
    m_boxes->Clear();
    Frame()->OnCommand(ID_SETTINGS_SAVE_DEFAULTS);
    Frame()->OnCommand(ID_SETTINGS_LOAD_DEFAULTS);
    EXPECT_EQ(m_boxes->Texts(), (std::vector<std::string>{saved, "Default Settings Loaded."}));
}

TEST_F(SettingsFiles, RecentMapsWhoseFilesAreGone)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CTambrinPCRecentFiles& recent = CTambrinPCRecentFiles::Instance();
    const fs::path kept = Work() / "kept.map";
    std::ofstream(kept) << "x";
    recent.Clear();
    for (const fs::path& p : {Work() / "gone1.map", Work() / "gone2.map", kept, Work() / "gone3.map"})
        recent.Add(p.string());
    // newest first: gone3, kept, gone2, gone1; two neighbours go in one pass
    recent.RemoveMissing();
    EXPECT_EQ(recent.Paths(), std::vector<std::string>{kept.string()});

    recent.Add((Work() / "gone4.map").string());
    Frame()->OnCommand(ID_FILE_MRU_FIRST);
    EXPECT_EQ(m_boxes->Texts().back(), "Can't open this file - " + (Work() / "gone4.map").string());
    EXPECT_EQ(recent.Paths(), std::vector<std::string>{kept.string()});
    for (int i = 0; i < 6; ++i)
        recent.Add((Work() / ("m" + std::to_string(i))).string());
    EXPECT_EQ(recent.Count(), CTambrinPCRecentFiles::MAX_ENTRIES);
    EXPECT_EQ(recent.Get(0), (Work() / "m5").string());
}

// The registry refuses the list's writes (a full home): the File menu opens
// all the same, showing the maps that are there; the refusal is said once,
// as the menu closes, however often the menu opens while it lasts; once the
// registry takes the write again, the list holds what the menu showed.
TEST_F(SettingsFiles, RecentMapsWhoseListCannotBeWritten)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CTambrinPCRecentFiles& recent = CTambrinPCRecentFiles::Instance();
    const fs::path kept = Work() / "kept.map";
    std::ofstream(kept) << "x";
    recent.Clear();
    for (const fs::path& p : {Work() / "gone.map", kept})
        recent.Add(p.string());
    QMenu* file = FileMenu();
    ASSERT_NE(file, nullptr);
    // the menu opened and closed as the user does
    const auto openAndClose = [this, file](const std::function<void()>& whileOpen) {
        file->popup(Frame()->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        whileOpen();
        file->hide();
        QApplication::processEvents();
    };
    const std::string refusal = "The list of recent maps could not be kept: cannot write ";
    m_boxes->Clear();
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening + 1));
        const size_t before = m_boxes->Count();
        kvfs::fault::Fail(Domain::Files, Call::Write, 1, ENOSPC);
        openAndClose([&] {
            EXPECT_TRUE(file->isVisible());
            EXPECT_EQ(RecentMapsListed(), std::vector<std::string>{"&1 " + kept.string()});
            EXPECT_EQ(m_boxes->Count(), before) << "said while the menu opens";
        });
        ASSERT_TRUE(kvfs::fault::Failed()) << "the list was not written";
        kvfs::fault::Off();
        ASSERT_EQ(m_boxes->Count(), 1u);
        const std::string said = m_boxes->Texts().front();
        EXPECT_EQ(said.rfind(refusal, 0), 0u) << said;
        EXPECT_NE(said.find("registry.ini: " + std::string(std::strerror(ENOSPC))), std::string::npos) << said;
    }
    // the registry takes it again: written at the next closing, unsaid
    openAndClose([] {});
    EXPECT_EQ(m_boxes->Count(), 1u);
    CTambrinPCRecentFiles other;
    ASSERT_TRUE(other.Load());
    EXPECT_EQ(other.Paths(), std::vector<std::string>{kept.string()});
    // nothing gone: an opening writes nothing
    kvfs::fault::Count();
    openAndClose([] {});
    EXPECT_EQ(kvfs::fault::Calls(Domain::Files, Call::Write), 0);
    kvfs::fault::Off();
}
