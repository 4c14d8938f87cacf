// Speed of the neighbour search of the block dialogs on the demo database
// (every Gulf block): PopulateNeighbor over a square of 25 touching blocks
// of North Padre Island, against the bare statements the search needs, run
// on one connection of the Oracle stand-in (the connection opened before
// the timing): per block the outline of the block, then the outlines of the
// blocks with a vertex in its widened box, every cell read.  Goal: the
// search within 1.5 times the bare statements.
#include "KvNeighborBlocks.h"
#include "bench_ratio.h"
#include "demo_bench.h"
#include "ora_cursor.h"
#include "ora_session.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kArea = "NORTH PADRE ISLAND";

benchdemo::Demo& TheDemo()
{
    static benchdemo::Demo demo("kvneighbourbench", 20);
    return demo;
}

BlkExtSelection Square()
{
    BlkExtSelection selection;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            selection.first.push_back(kArea);
            selection.second.push_back(std::to_string(2 + row * 10 + col) + "-L");
        }
    return selection;
}

// The finder's own statements, for the bare run.
class Statements : public CNeighborBlocks
{
public:
    using CNeighborBlocks::CNeighborBlocks;
    using CNeighborBlocks::BuildQuery;
    using CNeighborBlocks::OutlineQuery;
};

// Runs a query and reads every cell; the rows.
int ReadAll(kvora::Session& session, const std::string& sql, std::vector<std::vector<double>>* numbers = nullptr)
{
    kvora::Cursor cursor(session);
    cursor.Parse(sql);
    cursor.Execute();
    int rows = 0;
    std::string text;
    while (cursor.Fetch()) {
        ++rows;
        std::vector<double> row;
        for (int i = 0; i < cursor.ColumnCount(); ++i) {
            cursor.RenderText(i, text);
            if (numbers)
                row.push_back(std::atof(text.c_str()));
        }
        if (numbers)
            numbers->push_back(row);
    }
    return rows;
}

// The bare statements of one search; the candidate vertices read.
int BareSearch(kvora::Session& session, Statements& statements, const BlkExtSelection& square)
{
    int vertices = 0;
    for (std::size_t i = 0; i < square.first.size(); ++i) {
        const std::string block = square.second[i].substr(0, square.second[i].find('-'));
        std::vector<std::vector<double>> outline;
        ReadAll(session, statements.OutlineQuery(square.first[i], block), &outline);
        double minLat = 90, maxLat = -90, minLon = 180, maxLon = -180;
        for (const auto& p : outline) {
            minLat = std::min(minLat, p[1]);
            maxLat = std::max(maxLat, p[1]);
            minLon = std::min(minLon, p[2]);
            maxLon = std::max(maxLon, p[2]);
        }
        const double dLat = (maxLat - minLat) / 5, dLon = (maxLon - minLon) / 5;
        vertices += ReadAll(session, statements.BuildQuery(minLat - dLat, maxLat + dLat, minLon - dLon, maxLon + dLon));
    }
    return vertices;
}

void BM_PopulateNeighbor(benchmark::State& state)
{
    if (!TheDemo().Built()) {
        state.SkipWithError(TheDemo().Error().c_str());
        return;
    }
    std::size_t found = 0;
    for (auto _ : state) {
        BlkExtSelection selection = Square();
        NeighborRelation relation;
        CNeighborBlocks finder(selection, relation, 0, "TAMBRIN");
        if (!finder.PopulateNeighbor())
            state.SkipWithError("the search failed");
        found = selection.first.size();
    }
    state.counters["blocks"] = static_cast<double>(found);
}
BENCHMARK(BM_PopulateNeighbor)->Unit(benchmark::kMillisecond);

void BM_BareStatements(benchmark::State& state)
{
    if (!TheDemo().Built()) {
        state.SkipWithError(TheDemo().Error().c_str());
        return;
    }
    auto session = benchdemo::LogonOrSkip(state);
    if (!session)
        return;
    BlkExtSelection selection = Square();
    NeighborRelation relation;
    Statements statements(selection, relation, 0, "TAMBRIN");
    int vertices = 0;
    for (auto _ : state)
        vertices = BareSearch(*session, statements, selection);
    state.counters["vertices"] = vertices;
}
BENCHMARK(BM_BareStatements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchratio::Reporter reporter;
    benchratio::Run(argc, argv, reporter, {"--benchmark_repetitions=5"});
    reporter.PrintRatio("search / bare statements", "BM_PopulateNeighbor", "BM_BareStatements", "goal 1.5");
    return 0;
}
