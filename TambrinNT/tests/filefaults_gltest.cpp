// Every call of the file layer and of the database's files failed in turn
// on the map program's roads (start, build, open, save, Save As, print,
// export): each road is run once to count its calls, then once per call
// of a walk over them, that call failed with a cause.  The program lets
// no exception out of a command and waits for nothing past a bound; the
// step either finished whole (what the program shows and the files it
// saved are those of the step's run without a failure) or the program
// shows what it did before and a message names the file and the cause;
// each saved file is as it was before or as the whole step wrote it (or,
// its removal refused and said, still there), no temporary is left, and
// nothing is written outside the user's folders.
// The builder's header comes before Qt's, whose "slots" keyword it uses as
// a name.
#include "demo_database.h"

#include "tambrin_testenv.h"

#include "KvGuiDbInfo.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDispMap.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvGuiPrintControl.h"
#include "KvGuiSizingDlg.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "fault_step.h"
#include "fault_walk.h"
#include "kvdialog.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QPrintDialog>
#include <QPrinter>

#include <cctype>
#include <chrono>
#include <functional>
#include <optional>

using namespace tambrintest;
using namespace tambrin;

namespace {

class FileFaults : public TambrinApp
{
protected:
    // The switch is on from the first call of the test (counting, failing
    // nothing), so that every file the program opens is the layer's.
    void SetUp() override
    {
        TambrinApp::SetUp();
        kvfs::fault::Count();
    }
    void TearDown() override
    {
        kvfs::fault::Off();
        TambrinApp::TearDown();
    }

    // A road of the map program: what brings a started program to the state
    // before the step, and the step.  A road without `before` is the
    // program's start itself: its step starts the program.
    struct Road
    {
        std::function<void()> before;
        std::function<void()> step;
        WalkSize size;
        // the questions the step asks without a failure (answered with
        // their default button), which end with these words
        std::vector<std::string> questions;
        // the kinds of call the step makes whatever the switch counts
        std::vector<Call> makes;
    };

    // What the program said in boxes but for the step's own questions, and
    // in its log view since `logged` lines.
    std::string Said(const Road& road, size_t logged) const
    {
        std::string said;
        for (const std::string& text : m_boxes->Texts())
            if (std::none_of(road.questions.begin(), road.questions.end(),
                             [&](const std::string& q) { return text.ends_with(q); }))
                said += text + "\n";
        const std::vector<std::string> log = LogLines();
        for (size_t i = logged; i < log.size(); ++i)
            said += log[i] + "\n";
        return said;
    }

    // What the program shows: whether it runs, its map's name, state and
    // changed flag, and the items of each layer.
    std::string Shown() const
    {
        if (!Doc())
            return "no document, start " + std::to_string(static_cast<int>(m_started));
        std::string text = Doc()->GetSettingsManager()->GetMapName() + ", state " +
                           std::to_string(static_cast<int>(Doc()->GetState())) +
                           (Doc()->IsMapChanged() ? ", changed:" : ":");
        for (const auto& [layer, count] : DrawnCounts())
            text += " " + std::to_string(layer) + "=" + std::to_string(count);
        return text;
    }

    // What Shown() says of a map changed since it was saved.
    static std::string ChangedForm(const std::string& shown)
    {
        const size_t colon = shown.find(':');
        return colon == std::string::npos || shown.find(", changed") != std::string::npos
                   ? shown
                   : shown.substr(0, colon) + ", changed" + shown.substr(colon);
    }

    // The user's files a step may change: the work folder but for the swap
    // files and the log, which go with the session.  A PDF, which holds the
    // time it was made, counts as whole or not.
    // The session's scratch files (swap files, the builds' item and id
    // files, cached bounds) and the log, which the step's result shows.
    static bool Session(const std::string& path)
    {
        return path.starts_with("root/Disp") || path.starts_with("root/output/KV") || path.starts_with("root/Temp") ||
               path.starts_with("root/DataBuff");
    }
    // The saved maps and the settings, as against exports and prints.
    static bool Kept(const std::string& path)
    {
        return path.starts_with("root/Savefiles/") || path.ends_with(".ini") || path.ends_with(".tsf") ||
               path.ends_with(".mpi");
    }
    // A CGM, which begins with the time it was made to the second, counts
    // with that time blanked.
    FileTree Saved() const
    {
        FileTree tree = TreeOf(Work(), true, Session);
        for (auto& [name, bytes] : tree) {
            const size_t stamp = name.ends_with(".cgm") ? bytes.find("TAMBRIN CGM ") : std::string::npos;
            for (size_t i = stamp == std::string::npos ? bytes.size() : stamp + 12;
                 i < bytes.size() && std::isprint(static_cast<unsigned char>(bytes[i])); ++i)
                bytes[i] = '#';
        }
        for (auto& [name, bytes] : tree)
            if (name.ends_with(".pdf"))
                bytes = bytes.starts_with("%PDF") && bytes.find("%%EOF", bytes.size() - std::min<size_t>(
                                                                               bytes.size(), 32)) != std::string::npos
                            ? "a whole PDF"
                            : "a PDF of " + std::to_string(bytes.size()) + " bytes, cut short";
        return tree;
    }
    // Outside the user's folders: the installation but for its database,
    // and the folder the program was started in.
    FileTree Outside() const
    {
        FileTree tree = TreeOf(Home(), false);
        std::erase_if(tree, [](const auto& entry) { return entry.first.starts_with("oracle/"); });
        for (auto& [name, stamp] : TreeOf(fs::current_path(), false))
            tree["./" + name] = stamp;
        return tree;
    }

    // The program as it was before the step, from a fresh start.
    void Restart(const Road& road)
    {
        m_app.reset();
        // what a new process starts without
        CKvDbDatasetSet::Clear();
        m_started = CTambrinPCApp::Start::Ready;
        PutBack(Work(), m_before, Session);
        if (road.before) {
            ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
            road.before();
        }
        m_boxes->Clear();
    }

    // The walk over the road's calls.
    void Walk(const Road& road)
    {
        Watchdog watchdog(60);
        const auto isStart = !road.before;
        if (!isStart) {
            ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
            road.before();
        }
        m_before = Saved();
        const FileTree outside = Outside();
        const std::string shownBefore = Shown();
        // once to warm what the program keeps, once counted
        road.step();
        Restart(road);
        kvfs::fault::Count();
        road.step();
        const CallCounts counts = CountedCalls();
        const std::string shownAfter = Shown();
        const FileTree after = Saved();
        // boxes only: the log says what a whole step did too
        ASSERT_EQ(Said(road, LogLines().size()), "") << "the step without a failure said it";
        ASSERT_TRUE(shownBefore != shownAfter || m_before != after) << "the step does nothing";
        const std::vector<FaultCase> cases = WalkCases(counts, SizeOfWalk(road.size));
        WalkKinds kinds(counts);
        for (Call call : road.makes)
            kinds.Makes(Domain::Files, call);
        bool fresh = true;
        int restarts = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const FaultCase& c : cases) {
            const std::string what = Describe(c);
            SCOPED_TRACE(what);
            const int failures = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            // the saved files as they were, and the program brought back to
            // the state before the step; else a fresh start
            if (!fresh) {
                PutBack(Work(), m_before, Session);
                road.before();
                m_boxes->Clear();
            }
            if (fresh || Shown() != shownBefore || Saved() != m_before) {
                ++restarts;
                Restart(road);
                ASSERT_EQ(Shown(), shownBefore) << "a fresh start does not show the map before the step";
            }
            const size_t logged = LogLines().size();
            watchdog.Start(what);
            Arm(c);
            const std::string escaped = LetOut([&] {
                // a command as the program's loop delivers it: a step of the
                // database's; the start comes before the loop, in none
                std::optional<CKvDbAbsDataMgr::Step> step;
                if (!isStart)
                    step.emplace();
                road.step();
            });
            const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
            kvfs::fault::Count();
            watchdog.Stop();
            kinds.Ran(c, failed);
            const std::string said = Said(road, logged);
            EXPECT_EQ(escaped, "") << "the command let an exception out";
            const std::string shown = Shown();
            const FileTree saved = Saved();
            const bool whole = shown == shownAfter && saved == after;
            const bool told = failed && NamesFileAndCause(said, *failed);
            // a registry that could not be read gives its defaults, as it says
            const bool defaults = told && failed->path.ends_with("registry.ini");
            for (const auto& [name, content] : saved) {
                const bool was = m_before.count(name) && m_before.at(name) == content;
                const bool becomes = after.count(name) && after.at(name) == content;
                // an export or a print made with what could be had is said
                const bool made = told && after.count(name) && (!Kept(name) || defaults);
                // a file whose own removal the system refused stays, once said
                const bool refused = told && failed->call == Call::Remove && failed->path == (Work() / name).string();
                EXPECT_TRUE(was || becomes || made || refused) << name << " is neither as it was nor as the step writes it (the call "
                                            << (failed ? failed->path : std::string("none")) << "; said: " << said
                                            << ")";
            }
            for (const auto& [name, content] : m_before)
                EXPECT_TRUE(saved.count(name) || !after.count(name)) << name << " is gone";
            // a start goes on with what it could read, a registry's defaults
            // make another map, and a build whose save was refused shows its
            // map, changed, once either is said
            const bool unsaved = told && shown == ChangedForm(shownAfter);
            EXPECT_TRUE(shown == shownAfter || shown == shownBefore || unsaved || (told && (isStart || defaults) && Doc()))
                << "the program shows " << shown << "\n(before: " << shownBefore << "; after: " << shownAfter
                << "; the call " << (failed ? failed->path : std::string("none")) << ")\nand said: " << said;
            if (!whole) {
                ASSERT_TRUE(failed) << "the step did not finish, and no call was failed";
                EXPECT_TRUE(told)
                    << "the step did not finish whole, and what the program said names neither "
                    << failed->path << " nor " << std::strerror(failed->error) << ":\n"
                    << said << "(files: " << Differences(after, saved) << "; shown: " << shown << ")";
            }
            EXPECT_EQ(Differences(outside, Outside()), "") << "written outside the user's folders";
            EXPECT_EQ(LeftTemporaries(Work()), "") << "temporaries left behind";
            // what a failure made the program keep (a setting it could not
            // read, say) goes with a fresh start
            fresh = isStart || !escaped.empty() || !said.empty() ||
                    ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != failures;
        }
        for (int d = 0; d < kvfs::fault::kDomains; ++d)
            for (int k = 0; k < kvfs::fault::kCalls; ++k)
                std::printf("%s.%s %ld; ", kvfs::fault::DomainName(static_cast<Domain>(d)),
                            kvfs::fault::CallName(static_cast<Call>(k)), counts.calls[d][k]);
        EXPECT_EQ(kinds.Unmet(), "") << "kinds of call the walk did not meet";
        std::printf("%zu cases, %d fresh starts, %.1f s\n", cases.size(), restarts,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    // A change to each of the map's three files.
    void ChangeTheMap()
    {
        Doc()->GetDispMap()->SetOffsetPoint("LABEL-1", CKvDispPoint(1, -1, 0.0, true));
        Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS)->SetInteger("Post#1\\MARK", 7);
        Doc()->MapChanged(true);
    }

    // A map built and saved, and a copy of it saved as "Second".
    void SaveTwoMaps()
    {
        ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
        BuildFirstBlockMap();
        Frame()->OnCommand(ID_SAVE_MAP);
        m_first = fs::path(kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName())) /
                  (Doc()->GetSettingsManager()->GetMapName() + ".map");
        m_second = m_first.parent_path() / "Second.map";
        CommandWithFile(ID_FILE_SAVE_AS, m_second);
        m_app.reset();
        m_boxes->Clear();
    }

    FileTree m_before;
    fs::path m_first, m_second;
    CTambrinPCApp::Start m_started = CTambrinPCApp::Start::Ready;
};

} // namespace

// File > Open of a saved map, with another map shown.
TEST_F(FileFaults, OpenOfASavedMap)
{
    SaveTwoMaps();
    Road road;
    road.before = [&] { CommandWithFile(ID_FILE_OPEN, m_first); };
    road.step = [&] { CommandWithFile(ID_FILE_OPEN, m_second); };
    Walk(road);
}

// Save Map of a saved map the user changed.
TEST_F(FileFaults, SaveOfAChangedMap)
{
    SaveTwoMaps();
    Road road;
    road.before = [&] {
        CommandWithFile(ID_FILE_OPEN, m_first);
        ChangeTheMap();
    };
    road.step = [&] { Frame()->OnCommand(ID_SAVE_MAP); };
    road.makes = {Call::Open, Call::Write, Call::Sync, Call::Rename};
    Walk(road);
}

// Save As of a map under a new name.
TEST_F(FileFaults, SaveAsUnderANewName)
{
    SaveTwoMaps();
    Road road;
    road.before = [&] { CommandWithFile(ID_FILE_OPEN, m_first); };
    road.step = [&] { CommandWithFile(ID_FILE_SAVE_AS, m_first.parent_path() / "Third.map"); };
    road.makes = {Call::Open, Call::Write, Call::Sync, Call::Rename};
    Walk(road);
}

// File > Print to a PDF file, the plot settings and the print dialog
// answered with OK.
TEST_F(FileFaults, PrintToAPdfFile)
{
    SaveTwoMaps();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((UserWork() / "map.pdf").string()));
    Road road;
    road.before = [&] {
        CommandWithFile(ID_FILE_OPEN, m_first);
        Doc()->V_GetMapView()->SetPrinter(&printer);
    };
    road.step = [&] {
        kvui::ModalScript<kvui::KvDialog> settings(
            [](kvui::KvDialog& d) { return d.ResourceId() == CKvGuiPrintControl::IDD; },
            [](kvui::KvDialog& d) { d.Item<QAbstractButton>(kvui::IDOK)->click(); });
        kvui::ModalScript<QPrintDialog> print(nullptr, [](QPrintDialog& d) { d.accept(); });
        Frame()->OnCommand(ID_FILE_PRINT);
    };
    road.questions = {"Print the map all the same?"};
    Walk(road);
}

// Save CGM: the map exported as a CGM file.
TEST_F(FileFaults, SaveCgmOfTheMap)
{
    SaveTwoMaps();
    Road road;
    road.before = [&] { CommandWithFile(ID_FILE_OPEN, m_first); };
    road.step = [&] {
        CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
            dlg.SetResult({(UserWork() / "map.cgm").string()}, dlg.GetFilterIndex());
            return kvui::IDOK;
        });
        kvui::ModalScript<CKvGuiSizingDlg> sizing(nullptr, [](CKvGuiSizingDlg& d) { d.SendCommand(kvui::IDOK); });
        Frame()->OnCommand(ID_SAVE_CGM);
        CTambrinPCFileDlg::S_SetScript(nullptr);
    };
    road.questions = {"Write the CGM without them?"};
    Walk(road);
}

// The build of the first lease block's map from the region template.
TEST_F(FileFaults, BuildOfABlockMap)
{
    std::string block;
    Road road;
    road.before = [&] {
        if (block.empty()) {
            CKvDbAbsDataMgr db;
            db.Connect();
            db.Select("select areacode, lbnum from TAMBRIN.GULF_MEXICO_LBI order by refnum");
            block = std::string(db.GetItem(0, 0)) + "#" + db.GetItem(0, 1);
            db.Disconnect();
        }
        m_boxes->Answer(KV_IDNO); // the save question of a map shown
        Frame()->OnCommand(ID_REGION_GULF_MEXICO);
        Frame()->OnAreaBlock(block);
        m_boxes->Clear();
    };
    // with the block on the area/block bar: Run, and OK in the map builder
    road.step = [&] {
        kvui::ModalScript<CKvGuiQuickOffBldDlg> build(nullptr,
                                                      [](CKvGuiQuickOffBldDlg& d) { d.SendCommand(kvui::IDOK); });
        Frame()->OnABERun();
    };
    road.size = {25, 10};
    Walk(road);
}

// The program's start, up to the region template shown; a login dialog
// (the saved login could not be read) is answered as the user would.
TEST_F(FileFaults, StartOfTheProgram)
{
    Road road;
    road.step = [&] {
        QTimer answer;
        int answered = 0;
        QObject::connect(&answer, &QTimer::timeout, [&answered] {
            auto* dialog = dynamic_cast<CKvGuiDbInfo*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // a dialog that comes back again and again is the user's Cancel
            if (++answered > 3) {
                dialog->SendCommand(kvui::IDCANCEL);
                return;
            }
            dialog->SetDlgItemText(CKvGuiDbInfo::IDC_USER, "TAMBRIN");
            dialog->SetDlgItemText(CKvGuiDbInfo::IDC_PASSWORD, demodb::kDefaultTambrinPassword);
            dialog->SetDlgItemText(CKvGuiDbInfo::IDC_ALIAS, "DEMO");
            dialog->SendCommand(kvui::IDOK);
        });
        answer.start(5);
        m_started = StartApp();
    };
    road.size = {50, 10};
    Walk(road);
}
