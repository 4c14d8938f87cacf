// Speed of the item files as a map build uses them: 20,000 wells (each with
// a directional survey of 40 stations, its logs and tops) and 20,000
// pipelines of 60 vertices filed into the layer data store's spill files,
// then read back item by item in the order of their ids, as the layers draw
// them.  The filing and the reading are measured apart; the items are made
// before the timing.  For comparing the record I/O of two versions on the
// same machine.
#include "KvDbDirectionalItem.h"
#include "KvDbLayerData.h"
#include "KvDbPipelineItem.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWellItem.h"
#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 20000;

// A registry and work folder of the benchmark's own, removed at the end.
class Folders
{
public:
    Folders()
    {
        std::string pattern = (fs::temp_directory_path() / "kvitembenchXXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        const char* const key = "SOFTWARE\\KORVANE\\TAMBRIN";
        kvreg::SetFile((fs::path(m_root) / "registry.ini").string());
        kvreg::SetValue(key, "WORK_DIR", (fs::path(m_root) / "work").string());
        CKvUtRegistry::S_SetWorkPath(key);
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        std::string user;
        CKvMisc::S_GetMUserName(user);
        fs::create_directories(fs::path(m_root) / "work" / user / "Temp");
    }
    ~Folders()
    {
        kvreg::SetFile("");
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

private:
    std::string m_root;
};

std::string Id(const char* prefix, int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%06d", prefix, i);
    return text;
}

CKvDbWellItem* MakeWell(int i)
{
    auto* well = new CKvDbWellItem;
    const std::string id = Id("17705400", i);
    well->SetItemID(id);
    well->SetWellID(id);
    const CKvDispPoint surface(28.5 + i * 1e-5, -90.5 - i * 1e-5, 0.0, true);
    const CKvDispPoint bottom(28.51 + i * 1e-5, -90.49 - i * 1e-5, -9500.0, true);
    auto* survey = new CKvDbDirectionalItem(surface, bottom);
    survey->SetItemID(id);
    for (int k = 0; k < 40; ++k) {
        survey->AddMD(250.0 * k);
        survey->AddPoint(28.5 + k * 1e-4, -90.5 - k * 1e-4, true);
    }
    well->AddSubItem(survey, L_WELL_DIRECTIONALS);
    auto* logs = new CKvDbWLogItem(surface, bottom);
    logs->SetItemID(id);
    for (const char* curve : {"GR", "SP", "ILD", "RHOB"})
        logs->AddCurName(curve);
    well->AddSubItem(logs, L_WELL_LOGS);
    auto* tops = new CKvDbWTopsItem(surface, bottom);
    tops->SetItemID(id);
    well->AddSubItem(tops, L_WELL_TOPS);
    return well;
}

CKvDbPipelineItem* MakePipeline(int i)
{
    auto* pipe = new CKvDbPipelineItem;
    pipe->SetItemID(Id("P", i));
    for (int k = 0; k < 60; ++k)
        pipe->AddPoint(28.0 + i * 1e-5 + k * 1e-3, -91.0 + k * 1e-3, k > 0);
    return pipe;
}

// Files the items, then reads them all back; `read` chooses the part timed.
void FileAndRead(benchmark::State& state, E_Layer layer, bool read)
{
    static Folders folders;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CKvDataItem*> items;
        items.reserve(kItems);
        for (int i = 0; i < kItems; ++i)
            items.push_back(layer == L_WELLS ? static_cast<CKvDataItem*>(MakeWell(i)) : MakePipeline(i));
        CKvDbLayerData store(layer);
        if (!read)
            state.ResumeTiming();
        for (CKvDataItem* item : items) {
            // the store keeps what it was handed, but for wells, which stay the caller's
            const bool kept = store.AddItem(1, 0, item, nullptr);
            if (layer == L_WELLS || !kept)
                delete item;
        }
        store.Hibernate(nullptr, 1, 0);
        if (read)
            state.ResumeTiming();
        else
            state.PauseTiming();
        int count = 0;
        while (CKvDataItem* item = store.GetNextItem(1, 0)) {
            ++count;
            delete item;
        }
        if (read)
            state.PauseTiming();
        if (count != kItems)
            state.SkipWithError("not every item read back");
        store.Hibernate(nullptr, 1, 0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_FileWells(benchmark::State& state) { FileAndRead(state, L_WELLS, false); }
void BM_ReadWells(benchmark::State& state) { FileAndRead(state, L_WELLS, true); }
void BM_FilePipelines(benchmark::State& state) { FileAndRead(state, L_PIPELINES, false); }
void BM_ReadPipelines(benchmark::State& state) { FileAndRead(state, L_PIPELINES, true); }

BENCHMARK(BM_FileWells)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(BM_ReadWells)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(BM_FilePipelines)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(BM_ReadPipelines)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
