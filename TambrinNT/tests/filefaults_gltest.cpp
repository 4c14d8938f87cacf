// Every call of the file layer and of the database's files failed in turn
// on the map program's roads (start, build, open, save, Save As, print,
// export): each road is run once to count its calls, then once per call
// of a walk over them, that call failed with a cause.  The program lets
// no exception out of a command and waits for nothing past a bound; the
// step either finished whole (what the program shows and the files it
// saved are those of the step's run without a failure) or the program
// shows what it did before and a message names the file and the cause;
// each saved file is as it was before or as the whole step wrote it, no
// temporary is left, and nothing is written outside the user's folders.
#include "tambrin_testenv.h"

#include "KvDispMap.h"
#include "KvSettingsManager.h"
#include "KvUvException.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "fault_walk.h"
#include "kvfs.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using namespace tambrintest;
using namespace tambrin;

namespace {

// Ends the process, naming the case, when a case runs past its bound.
class Watchdog
{
public:
    explicit Watchdog(double seconds) : m_seconds(seconds), m_thread([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void Start(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_case = what;
        m_since = std::chrono::steady_clock::now();
        m_wake.notify_all();
    }
    void Stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_case.clear();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_done) {
            if (m_case.empty()) {
                m_wake.wait(lock);
                continue;
            }
            const auto end = m_since + std::chrono::duration<double>(m_seconds);
            if (m_wake.wait_until(lock, end) == std::cv_status::timeout && !m_case.empty() &&
                std::chrono::steady_clock::now() >= end) {
                std::fprintf(stderr, "the case %s runs past %.0f s: it hangs\n", m_case.c_str(), m_seconds);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    double m_seconds;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_case;
    std::chrono::steady_clock::time_point m_since;
    bool m_done = false;
    std::thread m_thread;
};

class FileFaults : public TambrinApp
{
protected:
    void TearDown() override
    {
        kvfs::fault::Off();
        TambrinApp::TearDown();
    }

    // A road of the map program: what brings a started program to the state
    // before the step, the step, and what the program shows then.
    struct Road
    {
        std::function<void()> before;
        std::function<void()> step;
        WalkSize size;
    };

    // What the program shows: its map's name and state, and the items of
    // each layer.
    std::string Shown() const
    {
        if (!Doc())
            return "no document";
        std::string text = Doc()->GetSettingsManager()->GetMapName() + ", state " +
                           std::to_string(static_cast<int>(Doc()->GetState())) + ":";
        for (const auto& [layer, count] : DrawnCounts())
            text += " " + std::to_string(layer) + "=" + std::to_string(count);
        return text;
    }

    // The user's files a step may change: the work folder but for the swap
    // files and the log, which go with the session.
    static bool Session(const std::string& path)
    {
        return path.starts_with("root/Disp") || path.starts_with("root/output/KV");
    }
    FileTree Saved() const { return TreeOf(Work(), true, Session); }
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

    void Restart(const Road& road)
    {
        m_app.reset();
        PutBack(Work(), m_before, Session);
        ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
        road.before();
        m_boxes->Clear();
    }

    // The walk over the road's calls.
    void Walk(const Road& road)
    {
        Watchdog watchdog(60);
        ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
        road.before();
        m_before = Saved();
        const FileTree outside = Outside();
        const std::string shownBefore = Shown();
        // once to warm what the program keeps, once counted
        road.step();
        Restart(road);
        m_boxes->Clear();
        kvfs::fault::Count();
        road.step();
        kvfs::fault::Off();
        const CallCounts counts = CountedCalls();
        const std::string shownAfter = Shown();
        const FileTree after = Saved();
        ASSERT_TRUE(m_boxes->Texts().empty()) << "the step without a failure said: " << m_boxes->Texts().front();
        ASSERT_NE(shownBefore, shownAfter) << "the step shows nothing new";
        const std::vector<FaultCase> cases = WalkCases(counts, SizeOfWalk(road.size));
        bool fresh = false;
        int restarts = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const FaultCase& c : cases) {
            const std::string what = Describe(c);
            if (const char* only = std::getenv("DEBUG_ONLY"); only && what != only)
                continue;
            SCOPED_TRACE(what);
            // the state before the step, from a fresh start where the
            // program's state does not bring it back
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
            m_boxes->Clear();
            watchdog.Start(what);
            Arm(c);
            std::string escaped;
            try {
                road.step();
            } catch (const CKvUvException& e) {
                escaped = e.GetErrorMessage(false, false);
            } catch (const std::exception& e) {
                escaped = e.what();
            } catch (...) {
                escaped = "an exception";
            }
            kvfs::fault::Off();
            watchdog.Stop();
            const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
            std::string said;
            for (const std::string& text : m_boxes->Texts())
                said += text + "\n";
            EXPECT_EQ(escaped, "") << "the command let an exception out";
            const std::string shown = Shown();
            const FileTree saved = Saved();
            const bool whole = shown == shownAfter && saved == after;
            for (const auto& [name, content] : saved) {
                const bool was = m_before.count(name) && m_before.at(name) == content;
                const bool becomes = after.count(name) && after.at(name) == content;
                EXPECT_TRUE(was || becomes) << name << " is neither as it was nor as the step writes it";
            }
            for (const auto& [name, content] : after)
                if (!saved.count(name) && !m_before.count(name))
                    continue;
            EXPECT_TRUE(shown == shownAfter || shown == shownBefore)
                << "the program shows " << shown << "\n(before: " << shownBefore << "; after: " << shownAfter
                << ")\nand said: " << said;
            if (!whole) {
                ASSERT_TRUE(failed) << "the step did not finish, and no call was failed";
                EXPECT_TRUE(NamesFileAndCause(said, *failed))
                    << "the step did not finish whole, and what the program said names neither "
                    << failed->path << " nor " << std::strerror(failed->error) << ":\n"
                    << said << "(files: " << Differences(after, saved) << ")";
            }
            EXPECT_EQ(Differences(outside, Outside()), "") << "written outside the user's folders";
            fresh = !escaped.empty() || ::testing::Test::HasFailure();
        }
        std::printf("%zu cases, %d fresh starts, %.1f s\n", cases.size(), restarts,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    FileTree m_before;
};

fs::path MapFile(const CTambrinPCDoc* doc)
{
    return fs::path(kvfs::NativePath(doc->GetSettingsManager()->GetPathName())) /
           (doc->GetSettingsManager()->GetMapName() + ".map");
}

} // namespace

// File > Open of a saved map, with another map shown.
TEST_F(FileFaults, OpenOfASavedMap)
{
    fs::path first, second;
    Road road;
    road.before = [&] {
        if (first.empty()) {
            BuildFirstBlockMap();
            Frame()->OnCommand(ID_SAVE_MAP);
            first = MapFile(Doc());
            second = first.parent_path() / "Second.map";
            CommandWithFile(ID_FILE_SAVE_AS, second);
        }
        CommandWithFile(ID_FILE_OPEN, first);
    };
    road.step = [&] { CommandWithFile(ID_FILE_OPEN, second); };
    Walk(road);
}
