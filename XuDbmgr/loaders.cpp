// The loaders the menus reach, by name.  Loaders that this build does not
// hold are listed without an entry point: choosing one says so and returns
// to the menu.
#include "xudbmgr_p.h"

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
    {"ldscout", nullptr, nullptr},
    {"ldoosa", nullptr, nullptr},
    {"ldwellshape", nullptr, nullptr},
    {"optabledrv", nullptr, nullptr},
    {"ld_newtops", nullptr, nullptr},
    {"uqi_output", nullptr, nullptr},
    {"dizi_ang", nullptr, nullptr},
    {"output_prod", nullptr, nullptr},
    {"load_wvels", nullptr, nullptr},
    {"ld_pilease", nullptr, nullptr},
    {"ld_sale", nullptr, nullptr},
    {"loadhalvik", nullptr, nullptr},
    {"ld_alaska_shp", nullptr, nullptr},
    {"ld_cultsh", nullptr, nullptr},
    {"ld_field_shp", nullptr, nullptr},
    {"ld_lblock_shp", nullptr, nullptr},
    {"ld_pipeline_shp", nullptr, nullptr},
    {"ld_shoreline_shp", nullptr, nullptr},
    {"ld_stctsh", nullptr, nullptr},
    {"ld_twnsecsh", nullptr, nullptr},
    {"ldstctshape", nullptr, nullptr},
    {"loadtwshape", nullptr, nullptr},
    {"ld_newleash", nullptr, nullptr},
    {"ld_onslehshp", nullptr, nullptr},
    {"ld_releasesh", nullptr, nullptr},
    {"ld_hlvlsesh", nullptr, nullptr},
    {"ld_hlvownsh", nullptr, nullptr},
    {"ld_tractsh", nullptr, nullptr},
    {"load_lakvleh", nullptr, nullptr},
    {"load_txkvleh", nullptr, nullptr},
    {"load_wdir", nullptr, &load_wdir},
    {"load_halwdir", nullptr, nullptr},
    {"load_schwdir", nullptr, nullptr},
    {"load_opwdir", nullptr, nullptr},
};

} // namespace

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
        if (e.run)
            e.run();
        else
            e.runKind(&argument);
        return;
    }
    Msg(" *** " + std::string(name) + " : this loader is not part of this version of XuDbmgr ***");
}

} // namespace xudbmgr::detail
