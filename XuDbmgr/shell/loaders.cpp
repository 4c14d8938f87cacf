// The loaders the menus reach, by name.  Loaders that this build does not
// hold are listed without an entry point: choosing one says so and returns
// to the menu.
#include "xudbmgr_p.h"

#include "XuCommon.h"

#include <memory>

namespace xudbmgr::detail {

namespace {

using Loader = void (*)();
using KindLoader = void (*)(int*);

struct LoaderEntry
{
    const char* name;
    Loader run;         // loaders without an argument
    KindLoader runKind; // loaders that take a whole number
};

constexpr LoaderEntry kLoaders[] = {
    {"load_wells", &load_wells, nullptr},
    {"load_dir", &load_dir, nullptr},
    {"ldscout", &ldscout, nullptr},
    {"ldoosa", &ldoosa, nullptr},
    {"ldwellshape", &ldwellshape, nullptr},
    {"optabledrv", &optabledrv, nullptr},
    {"ld_newtops", &ld_newtops, nullptr},
    {"uqi_output", &uqi_output, nullptr},
    {"dizi_ang", &dizi_ang, nullptr},
    {"output_prod", &output_prod, nullptr},
    {"load_wvels", &load_wvels, nullptr},
    {"ld_pilease", &ld_pilease, nullptr},
    {"ld_sale", &ld_sale, nullptr},
    {"loadhalvik", &loadhalvik, nullptr},
    {"ld_alaska_shp", nullptr, &ld_alaska_shp},
    {"ld_cultsh", nullptr, &ld_cultsh},
    {"ld_field_shp", nullptr, &ld_field_shp},
    {"ld_lblock_shp", nullptr, &ld_lblock_shp},
    {"ld_pipeline_shp", nullptr, &ld_pipeline_shp},
    {"ld_shoreline_shp", nullptr, &ld_shoreline_shp},
    {"ld_stctsh", nullptr, &ld_stctsh},
    {"ld_twnsecsh", nullptr, &ld_twnsecsh},
    {"ldstctshape", nullptr, &ldstctshape},
    {"loadtwshape", nullptr, &loadtwshape},
    {"ld_newleash", nullptr, &ld_newleash},
    {"ld_onslehshp", &ld_onslehshp, nullptr},
    {"ld_releasesh", nullptr, &ld_releasesh},
    {"ld_hlvlsesh", &ld_hlvlsesh, nullptr},
    {"ld_hlvownsh", &ld_hlvownsh, nullptr},
    {"ld_tractsh", nullptr, &ld_tractsh},
    {"load_lakvleh", nullptr, &load_lakvleh},
    {"load_txkvleh", nullptr, &load_txkvleh},
    {"load_wdir", nullptr, &load_wdir},
    {"load_halwdir", nullptr, &load_halwdir},
    {"load_schwdir", nullptr, &load_schwdir},
    {"load_opwdir", nullptr, &load_opwdir},
};

// The writers of tables of the loaders, one for each of kLoaders that this
// build holds, entered as the library loads.
std::vector<std::unique_ptr<xucommon::TableWriter>>& LoaderWriters()
{
    static auto* writers = [] {
        auto* w = new std::vector<std::unique_ptr<xucommon::TableWriter>>;
        for (const LoaderEntry& e : kLoaders)
            if (e.run || e.runKind)
                w->push_back(std::make_unique<xucommon::TableWriter>(e.name, xucommon::TableWriterKind::MenuLoader));
        return w;
    }();
    return *writers;
}

const bool kWritersEntered = !LoaderWriters().empty();

const xucommon::TableWriter* g_running = nullptr;

// The loaders' entry points called by name by another program (or a
// test), outside the menus.
const xucommon::TableWriter kByName("loader entry points called by name", xucommon::TableWriterKind::EntryPoint);

} // namespace

const xucommon::TableWriter* RunningLoader()
{
    return g_running ? g_running : &kByName;
}

std::vector<std::string> LoaderNames()
{
    std::vector<std::string> names;
    for (const LoaderEntry& e : kLoaders)
        if (e.run || e.runKind)
            names.emplace_back(e.name);
    return names;
}

void RunLoader(std::string_view name, int argument)
{
    for (const LoaderEntry& e : kLoaders) {
        if (name != e.name)
            continue;
        if (!e.run && !e.runKind)
            break;
        // A loader may have ended the connection the program opened at logon.
        if (!EnsureConnected()) {
            SetLoadFailed();
            return;
        }
        // The dataset locks the loader took go when it returns or stops.
        const LoaderOperation operation;
        const xucommon::TableWriter* const before = g_running;
        for (const auto& w : LoaderWriters())
            if (w->Name() == name)
                g_running = w.get();
        struct Restore
        {
            const xucommon::TableWriter* before;
            ~Restore() { g_running = before; }
        } restore{before};
        if (e.run)
            e.run();
        else
            e.runKind(&argument);
        return;
    }
    Msg(" *** " + std::string(name) + " : this loader is not part of this version of XuDbmgr ***");
}

} // namespace xudbmgr::detail
