// A 3 x 3 block build of the 3-D map (Eugene Island 20 with its eight
// neighbours) on the demo database, against the bare SELECTs that build
// runs: the statements the layers sent, read from the SQL log of one build,
// run again straight through the Oracle stand-in with every cell read.
#include "bench_ratio.h"
#include "demo_bench.h"
#include "ora_cursor.h"
#include "ora_session.h"

#include "KvLog.h"
#include "KvLogFile.h"
#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "ZV3DDoc.h"
#include "ZVMap3DFrame.h"
#include "kvfs.h"
#include "kvregistry.h"

#include <QApplication>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kMap3DBenchKey = "SOFTWARE\\KORVANE\\TAMBRIN";

struct Map3DBench
{
    std::unique_ptr<benchdemo::Demo> demo;
    std::filesystem::path work;
    std::unique_ptr<CZVMap3DFrame> frame;
    std::vector<std::string> statements;
    std::string error;
};

void Map3DBuild(CZVMap3DFrame& frame)
{
    const std::string block = "17709#20";
    frame.OnZVMainBuildMap3D(0, reinterpret_cast<std::intptr_t>(&block));
}

Map3DBench& TheBench()
{
    static Map3DBench bench = [] {
        Map3DBench b;
        b.demo = std::make_unique<benchdemo::Demo>("zvmap3dbench", 200);
        if (!b.demo->Built()) {
            b.error = b.demo->Error();
            return b;
        }
        b.work = std::filesystem::temp_directory_path() / ("zvmap3dbench_work_" + std::to_string(::getpid()));
        std::filesystem::create_directories(b.work);
        kvreg::SetFile((b.work / "registry.ini").string());
        kvreg::SetValue(kMap3DBenchKey, "HOME_DIR", TAMBRIN_HOME_DIR);
        kvreg::SetValue(kMap3DBenchKey, "WORK_DIR", b.work.string());
        // The demo database's Oracle home: the folder above its schema files.
        const std::filesystem::path oracle = std::filesystem::path(b.demo->SchemaFile()).parent_path().parent_path();
        kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", oracle.string());
        CKvUtRegistry::S_SetHomePath(kMap3DBenchKey);
        CKvUtRegistry::S_SetWorkPath(kMap3DBenchKey);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvMisc::SaveConnectStringToFile(false);
        b.frame = std::make_unique<CZVMap3DFrame>();
        b.frame->resize(1000, 800);
        b.frame->show();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        b.frame->GetDocument()->SetUserInt("MAP_SIZE_X", 3);
        b.frame->GetDocument()->SetUserInt("MAP_SIZE_Y", 3);
        // One build with the SQL log on: its SELECTs.
        CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
        auto sink = std::make_unique<CKvLogFile>();
        const std::string logFile = kvfs::NativePath(sink->GetFileName());
        Map3DBuild(*b.frame);
        CKvLog::AttachLogFile(nullptr);
        std::ifstream in(logFile);
        std::string line;
        while (std::getline(in, line)) {
            const size_t start = line.find_first_not_of(' ');
            if (start == std::string::npos)
                continue;
            std::string head = line.substr(start, 6);
            for (char& c : head)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (head != "select")
                continue;
            // A result line carries its row count after the statement.
            const size_t count = line.rfind(" rows)");
            b.statements.push_back(count != std::string::npos && count + 6 == line.size()
                                       ? line.substr(start, line.rfind(" (") - start)
                                       : line.substr(start));
        }
        CKvLog::SetLogLevel(101);
        if (b.statements.empty())
            b.error = "the build logged no SELECT in " + logFile;
        return b;
    }();
    return bench;
}

int Map3DReadAll(kvora::Session& session, const std::string& sql)
{
    kvora::Cursor cursor(session);
    cursor.Parse(sql);
    cursor.Execute();
    int rows = 0;
    std::string text;
    while (cursor.Fetch()) {
        ++rows;
        for (int i = 0; i < cursor.ColumnCount(); ++i)
            cursor.RenderText(i, text);
    }
    return rows;
}

void BM_Build3x3(benchmark::State& state)
{
    Map3DBench& b = TheBench();
    if (!b.error.empty()) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    for (auto _ : state)
        Map3DBuild(*b.frame);
    state.counters["statements"] = static_cast<double>(b.statements.size());
}

void BM_BareSelects(benchmark::State& state)
{
    Map3DBench& b = TheBench();
    if (!b.error.empty()) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    auto session = benchdemo::LogonOrSkip(state);
    if (!session)
        return;
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const std::string& sql : b.statements)
            rows += Map3DReadAll(*session, sql);
    }
    state.counters["rows"] = rows;
}

BENCHMARK(BM_Build3x3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSelects)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchratio::Reporter reporter;
    benchratio::Run(argc, argv, reporter, {"--benchmark_repetitions=5"});
    reporter.PrintRatio("3 x 3 build / bare selects of its layers", "BM_Build3x3", "BM_BareSelects", "goal 1.5");
    TheBench().frame.reset();
    return 0;
}
