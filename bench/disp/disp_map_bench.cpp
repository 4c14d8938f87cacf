// The display map with 1,000,000 items (polylines, polygons, texts and
// symbols over 40 layers): adding them (each written to its culture list's
// swap file), hibernating (the items leave memory), waking (every item read
// back), and drawing the whole map to a context that draws nothing; beside
// a plain buffered write of the same records to one file in the same run.
// Items are made before the timings start.
//
// Goals: adding within 3 times the plain write ("add_to_plain" <= 3), and
// under 400 bytes resident per item once hibernated ("heap_per_item" and
// "rss_per_item").
#include "KvDispCult.h"
#include "KvDispLayer.h"
#include "KvDispPost.h"
#include "KvDispUSet.h"
#include "KvDisplayContext.h"
#include "disp_bench_map.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int64_t kItems = 1000000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Draws nothing: the cost of the map's walk and dispatch alone.
class NullContext : public CKvDisplayContext
{
public:
    void DrawCircle(CKvDispCircle&) override {}
    void DrawPolyLine(CKvDispPolyLine&) override {}
    void DrawPolygon(CKvDispPolygon&) override {}
    void DrawText(CKvDispText&) override {}
    void DrawArc(CKvDispArc&) override {}
    void DrawSymbol(CKvDispSymbols&) override {}
};

// The items, made before any timing starts.
std::vector<CKvDisplayItem*> MakeItems(int64_t count)
{
    std::vector<CKvDisplayItem*> items;
    items.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i)
        items.push_back(dispbench::MakeItem(static_cast<size_t>(i)));
    return items;
}

// The same records written to one file through a default stdio buffer.
double PlainWrite(const std::string& path, int64_t count)
{
    std::vector<CKvDisplayItem*> items = MakeItems(count);
    const Clock::time_point start = Clock::now();
    FILE* file = std::fopen(path.c_str(), "wb");
    unsigned pickId = CKvDispMap::FIRST_PICK_ID;
    for (CKvDisplayItem* item : items) {
        item->SetPickID(++pickId);
        item->HibDispItem(file);
    }
    std::fclose(file);
    const double seconds = Seconds(start);
    for (CKvDisplayItem* item : items)
        delete item;
    return seconds;
}

// Files the items in the map as BuildMap would; the map takes them over.
double AddItems(CKvDispMap& map, std::vector<CKvDisplayItem*> items)
{
    map.SetUseWaitCursor(false);
    const std::vector<dispbench::LayerCulture>& layers = dispbench::Layers();
    const Clock::time_point start = Clock::now();
    for (size_t i = 0; i < items.size(); ++i) {
        const dispbench::LayerCulture& at = layers[i % layers.size()];
        const int post = static_cast<int>((i / layers.size()) % 3);
        map.AddItem(items[i], at.layer, post, 0, static_cast<KVCulture>(at.culture), false);
    }
    return Seconds(start);
}

// Calls f(list) for every culture list of the map.
template <typename F>
void ForEachList(CKvDispMap& map, F f)
{
    for (int layer : map.GetLayerList()) {
        CKvDispLayer* container = map.GetDispLayer(static_cast<E_Layer>(layer));
        std::vector<int> posts;
        container->GetPostList(posts);
        for (int post : posts)
            for (int userSet : container->GetUSetList(post))
                for (int culture : container->GetCultureList(post, userSet))
                    f(*container->GetPost(post)->GetUSet(userSet)->GetCulture(culture));
    }
}

// Every record reaches its file.
void CloseFiles(CKvDispMap& map)
{
    ForEachList(map, [](CKvDispCult& list) { list.CloseFiles(); });
}

// The items leave memory.
void Hibernate(CKvDispMap& map)
{
    ForEachList(map, [](CKvDispCult& list) {
        list.FreeItems();
        list.CloseFiles();
    });
}

size_t HeapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

size_t Resident()
{
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<size_t>(resident) * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

void BM_PlainWrite(benchmark::State& state)
{
    dispbench::TempWork work;
    for (auto _ : state)
        state.SetIterationTime(PlainWrite(work.Path() + "/plain", state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AddItems(benchmark::State& state)
{
    dispbench::TempWork work;
    for (auto _ : state) {
        const double plain = PlainWrite(work.Path() + "/plain", state.range(0));
        CKvDispMap map(nullptr);
        double add = AddItems(map, MakeItems(state.range(0)));
        const Clock::time_point start = Clock::now();
        CloseFiles(map);
        add += Seconds(start);
        state.SetIterationTime(add);
        state.counters["plain_write_s"] = plain;
        state.counters["add_to_plain"] = add / plain;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HibernateAndResidentBytes(benchmark::State& state)
{
    dispbench::TempWork work;
    dispbench::DefineBenchSymbol();
    for (auto _ : state) {
        const size_t heapBefore = HeapInUse();
        const size_t residentBefore = Resident();
        {
            CKvDispMap map(nullptr);
            dispbench::BuildMap(map, static_cast<size_t>(state.range(0)));
            const Clock::time_point start = Clock::now();
            Hibernate(map);
            state.SetIterationTime(Seconds(start));
            const double items = static_cast<double>(state.range(0));
            state.counters["heap_per_item"] = (static_cast<double>(HeapInUse()) - heapBefore) / items;
            state.counters["rss_per_item"] = (static_cast<double>(Resident()) - residentBefore) / items;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WakeEveryItem(benchmark::State& state)
{
    dispbench::TempWork work;
    CKvDispMap map(nullptr);
    dispbench::BuildMap(map, static_cast<size_t>(state.range(0)));
    Hibernate(map);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        size_t woken = 0;
        ForEachList(map, [&woken](CKvDispCult& list) {
            KvDispItemList* items = list.GetDispList();
            woken += items->size();
            for (CKvDisplayItem* item : *items)
                delete item;
            items->clear();
        });
        state.SetIterationTime(Seconds(start));
        if (woken != static_cast<size_t>(state.range(0)))
            state.SkipWithError("not every item woke");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawToNullContext(benchmark::State& state)
{
    dispbench::TempWork work;
    dispbench::DefineBenchSymbol();
    CKvDispMap map(nullptr);
    dispbench::BuildMap(map, static_cast<size_t>(state.range(0)));
    NullContext context;
    map.SetContext(&context);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        map.Draw(static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900), false);
        state.SetIterationTime(Seconds(start));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_PlainWrite)->Arg(kItems)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddItems)->Arg(kItems)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HibernateAndResidentBytes)->Arg(kItems)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WakeEveryItem)->Arg(kItems)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawToNullContext)->Arg(kItems)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
