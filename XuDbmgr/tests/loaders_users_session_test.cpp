// Every loader of the menus' list (LoaderNames, so that a loader added
// later is here too) on the test server, run by the owner of the product
// schema and by other users of the service: into a new dataset, into one
// that another user made, and into one whose writers' lock another user's
// load holds.  The rows stored are those of the file; every table of the
// load is granted as the access mode says (Enter and 1: every user of the
// service; "1 <user>": that user alone; 2: nobody; 3: select alone), and a
// role that is no user of the service gets nothing and cannot even reach
// the service's database; a revoke on a table of a dataset stands through
// the next load into it; the wait names the holder.  The loaders that only
// read run as another user as they do for the owner.
#include "xudbmgr_fixture.h"

#include "XuCommon.h"
#include "demo_database.h"
#include "ora_lock.h"
#include "shapesamples.h"
#include "xudbmgr_p.h"

#include <libpq-fe.h>
#include <shapefil.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

namespace xutest {

namespace {

// The rows the file gives: one a record of the first sample's .dbf (all
// of them, of every sample).
constexpr long kDbfRecords = -1;

// What the answers of a run depend on.
struct Answering
{
    std::string dataset;
    bool existing = false; // the dataset's tables are there (emptied)
    bool partial = false;  // ... but one of them (MadeInPart)
    bool headerMissing = false; // ... the first, whose rows the others point at
    std::string access;    // the answer of the access-mode question
    std::string output;    // a reader's output file (in the folder)
    std::string well;      // a well of the demo data for a reader
    bool first = false;    // the test's first load (new names are asked then)
};

Answering Into(const std::string& dataset, bool existing, const std::string& access)
{
    Answering a;
    a.dataset = dataset;
    a.existing = existing;
    a.access = access;
    return a;
}

using Answers = std::function<std::vector<std::string>(const Answering&)>;

// A loader of the list, as this test runs it.
struct LoaderCase
{
    std::string loader;
    xucommon::TableSchema schema = xucommon::TableSchema::Product;
    bool asksAccess = false;      // its dialogue has the access-mode question
    std::vector<std::string> samples; // shapefile samples copied into the folder
    // The tables the load writes (short names) in a dataset.
    std::function<std::vector<std::string>(const std::string& dataset)> tables;
    // The table counted and the rows the file gives it.
    std::function<std::string(const std::string& dataset)> counted;
    long rows = 0;            // or kDbfRecords
    Answers answers;          // after the logon
    bool readsOnly = false;   // a reader: the same output for another user
    // Samples the case writes into the folder itself.
    std::function<void(const std::string& folder)> prepare = {};
    // Tables of the product schema the load writes besides the dataset's,
    // which the site grants to the users who load (the README's steps).
    std::vector<std::string> productTables = {};
    // Datasets whose load writes a table of the product schema that the
    // others' loads do not (the map data's operator table, for the datasets
    // without one of their own), each with that table; granted as those of
    // productTables are.
    std::vector<std::pair<std::string, std::string>> sharedFor = {};
    // Tables of the product schema the load adds rows to and deletes rows
    // from, which the service's builder lets every user of the service do
    // (PUBLIC): the site grants nothing more for them.
    std::vector<std::string> publicTables = {};
    // Tables that the first load makes in the product schema besides the
    // dataset's (of the dataset the load makes there, named after it):
    // granted as the dataset's new tables are, and no role outside the
    // service gets any right on them.
    std::vector<std::string> madeBesides = {};
    // The answers between the dataset's and the check of the load's rights.
    long checkedAfter = 0;
    // A file question asked before the dataset's, which the check of the
    // rights that no dataset changes comes before.
    std::string firstFile = {};
};

std::function<std::vector<std::string>(const std::string&)> Suffixes(std::vector<std::string> suffixes)
{
    return [suffixes](const std::string& ds) {
        std::vector<std::string> names;
        for (const std::string& s : suffixes)
            names.push_back(ds + s);
        return names;
    };
}

std::function<std::string(const std::string&)> Counted(const std::string& suffix)
{
    return [suffix](const std::string& ds) { return ds + suffix; };
}

shapesamples::Part Square(double lat, double lon)
{
    return shapesamples::AsPart(shapesamples::Rectangle({lat, lon}, 0.01, 0.01));
}

// Joins answer lists.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The access-mode answer and the two tablespaces of a table dialogue.
std::vector<std::string> Creation(const Answering& a)
{
    return {a.access, "", ""};
}

// The answers of a table dialogue: `kept` for tables there, those and the
// table dialogue for a dataset made in part, the dialogue for a new one.
std::vector<std::string> Tables(const Answering& a, const std::vector<std::string>& kept, bool partialAsks = true)
{
    if (!a.existing)
        return Creation(a);
    return a.partial && partialAsks ? Join({kept, Creation(a)}) : kept;
}

const std::vector<LoaderCase>& Cases()
{
    static const std::vector<LoaderCase> cases = [] {
        std::vector<LoaderCase> c;
        const auto data = [](const std::string& name) { return DataFile(name); };
        const std::string halvik = data("halvik_wells.dat");

        // (the datasets of the map data's names have no operator table of
        // their own: their well writes add operators to the map data's)
        const std::vector<std::pair<std::string, std::string>> mapOperators = {
            {"GULF_MEXICO", "GULF_MEXICO_OPERATORS"},
            {"SCOUT", "GULF_MEXICO_OPERATORS"},
            {"SCOUTCHECK", "GULF_MEXICO_OPERATORS"}};
        LoaderCase wells{"load_wells", xucommon::TableSchema::Product, true, {},
                         Suffixes({"_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_COMM", "_WELL_ONSHORE",
                                   "_WELL_ONSTEXAS", "_OPERATORS"}),
                         Counted("_WELL_HDR"), 297, [halvik](const Answering& a) {
                             // the drop of the tables there is asked of every
                             // user (No)
                             if (a.existing)
                                 return Join({{"2", "1", a.dataset, "n", halvik}, std::vector<std::string>(4, ""),
                                              {"n"}});
                             return Join({{"2", "1", a.dataset, ""}, Creation(a), {halvik, "", "", "n"}});
                         }};
        wells.sharedFor = mapOperators;
        c.push_back(wells);
        LoaderCase tops{"ld_newtops", xucommon::TableSchema::Product, false, {},
                        Suffixes({"_WTOP_CNTL", "_WTOP_DATA", "_WTOP_PAY", "_WTOP_CALCVAL"}), Counted("_WTOP_CNTL"), 4,
                        [data](const Answering& a) {
                            // paleo tops; no 14-digit API numbers; append to
                            // tables there, with option 3
                            return Join({{"3", "", a.dataset, "", "", ""}, {data("tops_paleo.csv")},
                                         a.existing ? std::vector<std::string>{"3"} : std::vector<std::string>{},
                                         {"", "", "", "", "n"}});
                        }};
        // (the 14-digit API question and the load's own Continue)
        tops.checkedAfter = 2;
        c.push_back(tops);
        c.push_back({"load_wvels", xucommon::TableSchema::Product, false, {}, Suffixes({"_WVEL_CNTL", "_WVEL_DATA"}),
                     Counted("_WVEL_CNTL"), 4, [data](const Answering& a) {
                         // appended to tables there, a well there kept (1)
                         return Join({{"10", "", "", a.dataset, a.existing ? "y" : ""}, {data("velocity_mms.dat")},
                                      a.existing ? std::vector<std::string>{"1"} : std::vector<std::string>{},
                                      {"2", "n"}});
                     }});
        const auto directional = Suffixes({"_WDIR_HDR", "_WDIR_SRUN", "_WDIR_SSUM", "_WDIR_TIES", "_WDIR_SURV",
                                           "_WDIR_COMM"});
        // the MMS loader from the directional menu; its well read from
        // the demo's GULF_MEXICO
        for (const char* loader : {"load_dir", "load_wdir"})
            c.push_back({loader, xucommon::TableSchema::Product, false, {}, directional, Counted("_WDIR_HDR"), 1,
                         [data](const Answering& a) {
                             return Join({{"4", "1", "1", "", "", a.dataset, ""}, {data("mms_survey.dat")}, {"n", "n"}});
                         }});
        const std::pair<const char*, const char*> listings[] = {{"load_halwdir", "2"}, {"load_schwdir", "3"},
                                                                {"load_opwdir", "4"}};
        for (const auto& [loader, entry] : listings) {
            const std::string format = entry;
            c.push_back({loader, xucommon::TableSchema::Product, false, {}, directional, Counted("_WDIR_HDR"), 1,
                         [data, format](const Answering& a) {
                             const char* file = format == "2"   ? "halliburton_survey.txt"
                                                : format == "3" ? "schlumberger_survey.txt"
                                                                : "openworks_survey.txt";
                             std::vector<std::string> ans = {"4", "1", format, "", a.dataset, "", data(file)};
                             if (format != "3")
                                 ans.push_back("177194000100"); // the well, typed
                             return Join({ans, {"n", "n"}});
                         }});
        }
        const std::vector<std::string> wellTables = {"_WELL_HDR",  "_WELL_LOC",     "_WELL_OFFSHORE",
                                                     "_WELL_COMM", "_WELL_ONSHORE", "_WELL_ONSTEXAS"};
        LoaderCase wellShapes{"ldwellshape", xucommon::TableSchema::Product, true, {},
                              Suffixes(Join({wellTables, {"_OPERATORS"}})), Counted("_WELL_HDR"), 4,
                              [data](const Answering& a) {
                                  // the creation question for a new dataset; the
                                  // drop of tables there is asked of every user
                                  // (No)
                                  return Join({{"8", "6", a.dataset, a.existing ? "n" : ""},
                                               {data("wellshape"), ""},
                                               a.existing ? std::vector<std::string>{} : Creation(a), {"n"}});
                              }};
        wellShapes.sharedFor = mapOperators;
        c.push_back(wellShapes);
        c.push_back({"optabledrv", xucommon::TableSchema::Product, true, {}, Suffixes({"_OPERATORS"}),
                     Counted("_OPERATORS"), 0, [](const Answering& a) {
                         return Join({{"12", a.dataset}, a.existing ? std::vector<std::string>{} : Creation(a), {"n"}});
                     }});
        const std::vector<std::string> historyTables = {"_WEH_HDR",     "_WEH_SPBHLOC", "_WEH_ABHLOC",
                                                        "_WEH_CASCOMP", "_WEH_DRLG",    "_WEH_MAINT"};
        c.push_back({"ldoosa", xucommon::TableSchema::Product, true, {},
                     Suffixes(Join({wellTables, historyTables, {"_OPERATORS"}})), Counted("_WELL_HDR"), 40,
                     [data](const Answering& a) {
                         // tables there: no drops
                         return Join({{"1", "2", "", a.dataset},
                                      a.existing ? std::vector<std::string>{"n", "n"} : std::vector<std::string>{""},
                                      a.partial ? std::vector<std::string>{""} : std::vector<std::string>{},
                                      {"", data("oosa_wells.dat"), "", ""},
                                      a.existing ? std::vector<std::string>{"n"} : Creation(a), {"", "", ""}});
                     }});
        LoaderCase scout{"ldscout", xucommon::TableSchema::Product, false, {},
                         [wellTables, historyTables](const std::string& ds) {
                             std::vector<std::string> names;
                             for (const std::string& d : {ds, std::string("SCOUT")})
                                 for (const std::string& t : Join({wellTables, historyTables, {"_WEI", "_WEH"}}))
                                     names.push_back(d + t);
                             return names;
                         },
                         Counted("_WELL_HDR"), 150, [data](const Answering& a) {
                             // tables there: no drops; a load (2) with the
                             // existing-history option 2, then the defaults
                             return Join({{"1", "1", "", a.dataset},
                                          a.existing ? Join({{"n", "n", "n"}, a.partial ? std::vector<std::string>{""}
                                                                                        : std::vector<std::string>{}})
                                                     : std::vector<std::string>{""},
                                          {"2", data("scout_week1.dat"), "", "", "2", "", "", "y"},
                                          std::vector<std::string>(400, "")});
                         }};
        // (the casing and completion tables of the parsing library: the demo
        // has those of the fixed script, open to every user; the load makes
        // the others, granted as its own; and the operator table of the
        // product's map data, where new operators go)
        scout.productTables = {"GULF_MEXICO_OPERATORS"};
        scout.publicTables = {"TEMP_CASING", "TEMP_COMPLETION"};
        scout.madeBesides = {"SCOUT_WEH_CASE_INFO", "SCOUT_WEH_DIZI_INFO"};
        c.push_back(scout);
        c.push_back({"ld_pilease", xucommon::TableSchema::User, true, {},
                     Suffixes({"_LEH", "_LEL", "_LEO", "_LEL2", "_LBD", "_LBI", "_LBV"}), Counted("_LEH"), 6,
                     [data](const Answering& a) {
                         // tables there: neither drop; leases there
                                         // replaced (2)
                         return Join({{"5", "", "2", a.dataset, data("pi_leases.dat"), ""},
                                      Tables(a, {"", ""}),
                                      a.existing && !a.headerMissing ? std::vector<std::string>{"2"}
                                                                     : std::vector<std::string>{},
                                      std::vector<std::string>(6, "")});
                     }});
        LoaderCase sale{"ld_sale", xucommon::TableSchema::User, true, {}, Suffixes({"_LEH", "_LEL"}), Counted("_LEH"),
                        6, [](const Answering& a) {
                            // option 1, sale S001 of 2024-05-14, the files of
                            // the folder; planning area 2; the new operator
                            // named by the first load; then 9 to leave
                            return Join({{"6", "", "1", "S001", "2024", "5", "14", "", "", "", "", a.dataset},
                                         Tables(a, {"n"}), {"2", ""},
                                         a.first ? std::vector<std::string>{"Delta Shelf", ""}
                                                 : std::vector<std::string>{},
                                         {"9"}});
                        }};
        sale.prepare = [](const std::string& folder) {
            for (const auto& [from, to] : {std::pair{"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"},
                                           {"sale_company2.dat", "company2.dat"}})
                std::filesystem::copy_file(DataFile(from), folder + "/" + to,
                                           std::filesystem::copy_options::overwrite_existing);
        };
        // (the service's operator names, where a new bidder goes)
        sale.productTables = {"KVI_OPERATORS"};
        sale.firstFile = " Enter Company Name file";
        c.push_back(sale);
        c.push_back({"loadhalvik", xucommon::TableSchema::User, true, {},
                     Suffixes({"_CUI", "_CUV", "_SAI", "_SAV", "_TRI", "_TRV", "_TRV2"}), Counted("_TRI"), 2,
                     [data](const Answering& a) {
                         // tables there: kept, appended to; every class
                         return Join({{"7", "", a.dataset},
                                      Tables(a, {"", ""}),
                                      {"", data("land_halvik.dat"), "", ""}});
                     }});
        // ---- shape loaders: a dataset of the user's own schema
        // the answers up to the dataset, then its table dialogue (`keep`
        // for tables there), then the rest
        // (`partialAsks`: a dataset made in part asks its table dialogue)
        const auto shape = [](std::vector<std::string> path, std::vector<std::string> after,
                              std::vector<std::string> keep = {""}, bool partialAsks = true) {
            return [path, after, keep, partialAsks](const Answering& a) {
                return Join({path, {a.dataset}, Tables(a, keep, partialAsks), after});
            };
        };
        const auto user = xucommon::TableSchema::User;
        // state and county outlines (LA DNR 3), in X/Y, NAD83, metres, UTM 15
        c.push_back({"ld_stctsh", user, true, {"la_counties"}, Suffixes({"_SCI", "_SCV"}), Counted("_SCI"), 3,
                     shape({"8", "2", "3", ""}, {"n", "", "me", "4", "la_counties", ""})});
        // wildlife management areas (LA DNR 4)
        c.push_back({"ld_cultsh", user, true, {"la_wma"}, Suffixes({"_CUI", "_CUV"}), Counted("_CUI"), kDbfRecords,
                     shape({"8", "2", "4", ""}, {"n", "n", "me", "4", "la_wma", ""})});
        // townships (LA DNR 1)
        c.push_back({"ld_twnsecsh", user, true, {"la_townships"}, Suffixes({"_TRI", "_TRV", "_TRV2"}), Counted("_TRI"),
                     3, shape({"8", "2", "1", ""}, {"n", "", "me", "4", "la_townships", ""}, {"", ""}, false)});
        // states and counties in latitude and longitude (ARC INFO 3)
        c.push_back({"ldstctshape", user, true, {"states_counties"}, Suffixes({"_SCI", "_SCV"}), Counted("_SCI"), kDbfRecords,
                     shape({"8", "1", "3", ""}, {"states_counties", ""})});
        // townships in latitude and longitude (ARC INFO 1)
        c.push_back({"loadtwshape", user, true, {"townships_ll"}, Suffixes({"_TRI", "_TRV", "_TRV2"}),
                     Counted("_TRI"), 3,
                     // (the dialogue's other tables are missing: it asks
                     // the access mode and tablespaces again)
                     shape({"8", "1", "1", ""}, {"townships_ll", ""}, {"", "", "", "", ""}, false)});
        // lease blocks (Texas 2)
        c.push_back({"ld_lblock_shp", user, true, {"la_blocks"}, Suffixes({"_LBD", "_LBI", "_LBV"}), Counted("_LBI"),
                     13, shape({"8", "3", "2", ""}, {"", "", "", "la_blocks", ""})});
        // shorelines (Texas 3)
        c.push_back({"ld_shoreline_shp", user, true, {"la_shoreline"}, Suffixes({"_SHI", "_SHV"}), Counted("_SHI"), 4,
                     shape({"8", "3", "3", ""}, {"", "", "", "la_shoreline", ""})});
        // pipelines, two files (ARC INFO 9)
        c.push_back({"ld_pipeline_shp", user, true, {"pipelines_a", "pipelines_b"}, Suffixes({"_PLI", "_PLV"}),
                     Counted("_PLI"), kDbfRecords, shape({"8", "1", "9", "1", ""}, {"pipelines_a", "pipelines_b", "", "", "n"})});
        // Alaska block clips (Alaska 1)
        c.push_back({"ld_alaska_shp", user, true, {"alaska_blk_clip"}, Suffixes({"_BLKI", "_BLKV"}), Counted("_BLKI"),
                     3, shape({"8", "7", "1", ""}, {"", "alaska_blk_clip", "", ""})});
        // field outlines (FIELD / PLAY 1)
        c.push_back({"ld_field_shp", user, true, {"fields"}, Suffixes({"_FLDOI", "_FLDOV"}), Counted("_FLDOI"), kDbfRecords,
                     shape({"8", "8", "1", ""}, {"fields", "", ""}, {""}, false)});
        // LA DNR leases: new leases (6), releases (8), tracts (9), active
        // leases (7), in X/Y, NAD83, metres, UTM 15; their drop question's
        // default is Yes
        const std::vector<std::string> leaseTables = {"_LEH", "_LEL", "_LEO", "_LEL2"};
        const auto laDnr = [shape](const char* entry, const char* file) {
            return shape({"8", "2", entry, ""}, {"n", "", "me", "4", file, "", "n"}, {"n"});
        };
        // new leases: the sixth and seventh records have no lease number
        c.push_back({"ld_newleash", user, true, {"la_new_leases"}, Suffixes(leaseTables), Counted("_LEH"), 5,
                     laDnr("6", "la_new_leases")});
        // releases: the fourth has none
        c.push_back({"ld_releasesh", user, true, {"la_releases"}, Suffixes(leaseTables), Counted("_LEH"), 4,
                     laDnr("8", "la_releases")});
        c.push_back({"load_lakvleh", user, true, {"la_new_leases"}, Suffixes(leaseTables), Counted("_LEH"),
                     kDbfRecords, laDnr("7", "la_new_leases")});
        // tracts, in latitude and longitude: numbered from their third field
        LoaderCase tracts{"ld_tractsh", user, true, {"la_tracts"}, Suffixes(leaseTables), Counted("_LEH"), 3,
                          shape({"8", "2", "9", ""}, {"", "la_tracts", "", "n"}, {"n"})};
        tracts.prepare = [](const std::string& folder) {
            shapesamples::ShapeSet set;
            set.fields = {{"LEASE", 'C', 20, 0}, {"LABEL", 'C', 12, 0}, {"TRACT", 'C', 12, 0}, {"YEAR", 'C', 6, 0},
                          {"SALE", 'N', 8, 0},   {"ACRES", 'N', 14, 3},  {"PRICE", 'N', 14, 3}, {"OIL", 'N', 12, 4},
                          {"GAS", 'N', 12, 4},   {"LESSEE", 'C', 90, 0}, {"SOURCE", 'C', 20, 0}};
            for (int i = 0; i < 3; ++i)
                set.records.push_back({{"SL " + std::to_string(i + 1), "", "ST 471" + std::to_string(i), "",
                                        "19990115", "640.5", "125", "0", "0", "LESSEE", ""},
                                       {Square(30.0 + i * 0.1, -91.0)}});
            std::string error;
            ASSERT_TRUE(shapesamples::WriteShapeSet(folder + "/la_tracts", set, error)) << error;
        };
        c.push_back(tracts);
        // Texas subleases (Texas 1), in latitude and longitude
        LoaderCase texas{"load_txkvleh", user, true, {"tx_sub"}, Suffixes(leaseTables), Counted("_LEH"), 3,
                         shape({"8", "3", "1", ""}, {"", "", "", "tx_sub", "", "n"}, {"n"})};
        texas.prepare = [](const std::string& folder) {
            shapesamples::ShapeSet set;
            set.fields = {{"LEASENUM", 'C', 12, 0},   {"chrStatus", 'C', 25, 0},  {"datStatusD", 'N', 8, 0},
                          {"fltTotalLe", 'N', 15, 3}, {"fltOrigina", 'N', 15, 3}, {"fltDepthBe", 'N', 12, 2},
                          {"fltDepthAb", 'N', 12, 2}, {"chrDepthOt", 'C', 10, 0}, {"datLeaseDa", 'N', 8, 0},
                          {"chrPrimary", 'C', 10, 0}, {"monOrigina", 'N', 16, 2}, {"chrSoundex", 'C', 90, 0},
                          {"SHAPE_Leng", 'N', 16, 4}, {"SHAPE_Area", 'N', 16, 4}};
            for (int i = 0; i < 3; ++i)
                set.records.push_back({{"MF12345" + std::to_string(i), "ACTIVE", "20080315", "640.5", "640", "0", "0",
                                        "", "19990101", "", "64000", "OWNER", "1", "2"},
                                       {Square(31.0 + i * 0.1, -99.0)}});
            std::string error;
            ASSERT_TRUE(shapesamples::WriteShapeSet(folder + "/tx_sub", set, error)) << error;
        };
        c.push_back(texas);
        // ---- readers of the demo data: the same output for another user
        LoaderCase angle{"dizi_ang", xucommon::TableSchema::Product, false, {}, {}, {}, 0, [](const Answering& a) {
            return std::vector<std::string>{"4", "3", "", a.well, "", "NOT A WELL", ""};
        }};
        angle.readsOnly = true;
        c.push_back(angle);
        LoaderCase uqi{"uqi_output", xucommon::TableSchema::Product, false, {}, {}, {}, 0, [](const Answering& a) {
            return std::vector<std::string>{"4", "2", "", "GULF_MEXICO", "GULF_MEXICO", "r", "", "", "", "", "",
                                            a.well, "", a.output, ""};
        }};
        uqi.readsOnly = true;
        c.push_back(uqi);
        LoaderCase production{"output_prod", xucommon::TableSchema::Product, false, {}, {}, {}, 0,
                              [](const Answering& a) {
                                  return std::vector<std::string>{"9", "", "", "", "", a.output, "", "y"};
                              }};
        production.readsOnly = true;
        c.push_back(production);
        // Halvik ownership shapes (8, 5): the OWN, PHD and PGT passes; the
        // operator table's dialogue, then the lease tables'
        const auto writeSet = [](const std::string& folder, const std::string& base,
                                 const std::vector<shapesamples::FieldDef>& fields,
                                 const std::vector<std::vector<std::string>>& values,
                                 const std::vector<shapesamples::Part>& parts) {
            shapesamples::ShapeSet set;
            set.fields = fields;
            for (std::size_t i = 0; i < values.size(); ++i)
                set.records.push_back({values[i], parts.empty() ? std::vector<shapesamples::Part>{}
                                                                : std::vector<shapesamples::Part>{parts[i]}});
            std::string error;
            ASSERT_TRUE(shapesamples::WriteShapeSet(folder + "/" + base, set, error, !parts.empty())) << error;
        };
        const std::vector<std::string> halvikTables = {"_LEH", "_LEL", "_LEO", "_LEL2", "_OPERATORS"};
        LoaderCase ownership{
            "ld_hlvownsh", user, true, {}, Suffixes(halvikTables), Counted("_LEH"), 3, [](const Answering& a) {
                // each pass asks the dataset; the later ones keep the tables
                std::vector<std::string> passes;
                for (int pass = 2; pass <= 3; ++pass)
                    passes.insert(passes.end(), {a.dataset, "", "", ""});
                return Join({{"8", "5", "", a.dataset},
                             a.existing ? Tables(a, {""}) : Join({Creation(a), Creation(a)}),
                             {"la045own", "", ""}, passes, {"", "", ""}});
            }};
        ownership.prepare = [writeSet](const std::string& folder) {
            writeSet(folder, "la045own",
                     {{"PCN", 'C', 16, 0}, {"AREA", 'N', 12, 3}, {"PERIMETER", 'N', 12, 3}, {"POLY_SEQ_I", 'N', 8, 0}},
                     {{"LA0451234567", "640.5", "12.25", "990105"}, {"LA04598765", "10", "1", "0"}},
                     {Square(30.0, -92.0), Square(30.5, -92.5)});
            writeSet(folder, "la045phd",
                     {{"PCN", 'C', 16, 0}, {"DEED_ACRES", 'N', 12, 3}, {"CALC_ACRES", 'N', 12, 3},
                      {"REVISION_D", 'N', 8, 0}, {"CAPTURE_DA", 'N', 8, 0}},
                     {{"LA0451234567", "10.5", "11.5", "20010231", "20001301"}, {"LA045NEW001", "1", "2", "20020202", "0"}},
                     {});
            writeSet(folder, "la045pgt", {{"PCN", 'C', 16, 0}, {"GRANTOR_NA", 'C', 70, 0}, {"GRANTEE_NA", 'C', 70, 0}},
                     {{"LA0451234567", "acme oil", "beta gas"}, {"LA04598765", "", "BETA GAS"}, {"LA045ZZZ", "", "gamma"}},
                     {});
        };
        c.push_back(ownership);
        // Halvik lease shapes (8, 4): the LSE, LHD, LSS, LTR and LSR passes
        LoaderCase leaseSet{
            "ld_hlvlsesh", user, true, {}, Suffixes(halvikTables), Counted("_LEH"), 4, [](const Answering& a) {
                std::vector<std::string> passes;
                for (int pass = 2; pass <= 5; ++pass)
                    passes.insert(passes.end(), {a.dataset, "", "", ""});
                return Join({{"8", "4", "", a.dataset},
                             a.existing ? Tables(a, {""}) : Join({Creation(a), Creation(a)}),
                             {"la045lse.dbf", "", ""}, passes, {"", "", ""}});
            }};
        leaseSet.prepare = [writeSet](const std::string& folder) {
            const shapesamples::FieldDef lcn = {"LCN", 'C', 16, 0};
            writeSet(folder, "la045lse", {lcn, {"TRACT_", 'N', 4, 0}}, {{"LA0451111111", "1"}, {"LA0452222222", "2"}},
                     {Square(30.0, -92.0), Square(30.5, -92.5)});
            writeSet(folder, "la045lhd",
                     {lcn, {"DEED_ACRES", 'N', 12, 3}, {"CALC_ACRES", 'N', 12, 3}, {"RENT_AMT", 'N', 12, 2},
                      {"ROY_PERCEN", 'N', 8, 4}, {"NUM_TRACTS", 'N', 4, 0}, {"TERM__DATE", 'N', 4, 0},
                      {"CAPTURE_DA", 'N', 8, 0}, {"REVISION_D", 'N', 8, 0}, {"EXPR_DATE", 'N', 8, 0}},
                     {{"LA0451111111", "100.5", "99.5", "5000", "0.125", "2", "65", "20010101", "0", "20060101"},
                      {"LA0453333333", "1", "1", "1", "0.5", "1", "60", "0", "0", "0"}},
                     {});
            writeSet(folder, "la045lss", {lcn, {"LESSEE_NAM", 'C', 70, 0}},
                     {{"LA0451111111", "acme oil"}, {"LA0452222222", "ACME OIL"}, {"LA0455555555", "beta"}}, {});
            writeSet(folder, "la045ltr", {lcn, {"TRACT_ID", 'N', 4, 0}, {"LTCN", 'C', 5, 0}}, {{"LA0451111111", "1", "T17"}},
                     {Square(31.0, -93.0)});
            writeSet(folder, "la045lsr",
                     {lcn, {"TRACT_", 'N', 4, 0}, {"DATE_OPEN", 'N', 8, 0}, {"LESSOR_NAM", 'C', 40, 0},
                      {"LTCN", 'C', 5, 0}},
                     {{"LA0451111111", "1", "20050101", "owner one", "T07"}, {"LA0459999999", "5", "0", "x", "T27"}}, {});
        };
        c.push_back(leaseSet);
        // onshore lease shapes (ARC INFO 7), selection 1, then 16 to leave
        c.push_back({"ld_onslehshp", user, true, {"onshore_LSE"}, Suffixes({"_LSEI", "_LSEV"}), Counted("_LSEI"),
                     kDbfRecords, shape({"8", "1", "7", "1", ""}, {"onshore_LSE", "", "16"})});
        return c;
    }();
    return cases;
}

// The files of a case's loads in the folder: those it writes, and its
// shape samples.
void PrepareFiles(const LoaderCase& c, const std::string& folder)
{
    if (c.prepare)
        c.prepare(folder);
    for (const std::string& base : c.samples)
        for (const char* ext : {".shp", ".shx", ".dbf"}) {
            const std::filesystem::path from = DataFile("shapes/" + base + ext);
            if (std::filesystem::exists(from))
                std::filesystem::copy_file(from, std::filesystem::path(folder) / (base + ext),
                                           std::filesystem::copy_options::overwrite_existing);
        }
}

class EveryLoader : public SiteUsersDatabase, public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        SiteUsersDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        MakeOutsideRole();
        m_case = CaseNamed(Cases(), GetParam(), &LoaderCase::loader);
        ASSERT_NE(m_case, nullptr) << "no case for the loader " << GetParam() << ": add one to this test";
        std::vector<std::string> granted = m_case->productTables;
        for (const auto& [dataset, table] : m_case->sharedFor)
            granted.push_back(table);
        for (const std::string& t : granted)
            for (const std::string& u : {m_alice, m_bob})
                Admin().Exec("GRANT SELECT, INSERT, UPDATE, DELETE ON \"TAMBRIN\".\"" + t + "\" TO \"" + u + "\"");
        PrepareFiles(*m_case, m_folder);
    }


    // The service's database is open to its users alone: the role outside
    // it may not connect (whatever its tables grant PUBLIC), each user may.
    void ExpectClosedToTheOutsideRole()
    {
        for (const std::string& u : {std::string("TAMBRIN"), std::string("GOMDATA"), m_alice, m_bob})
            EXPECT_EQ(Admin().Value("SELECT has_database_privilege('" + u + "', current_database(), 'CONNECT')"), "t")
                << u;
        EXPECT_EQ(Admin().Value("SELECT has_database_privilege('" + m_outside + "', current_database(), 'CONNECT')"),
                  "f");
        const std::string host = std::getenv("TAMBRIN_PG_HOST"), port = std::getenv("TAMBRIN_PG_PORT");
        const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
        const char* values[] = {host.c_str(), port.c_str(), m_serverDatabase.c_str(), m_outside.c_str(), "secret",
                                nullptr};
        PGconn* c = PQconnectdbParams(keys, values, 0);
        EXPECT_NE(PQstatus(c), CONNECTION_OK);
        EXPECT_TRUE(Contains(PQerrorMessage(c), "permission denied for database")) << PQerrorMessage(c);
        PQfinish(c);
        // nor does the service take it for a user
        kvora::Error e;
        EXPECT_EQ(kvora::Session::Logon(m_outside, "secret", "DEMO", e), nullptr);
        EXPECT_EQ(e.code, 1017) << e.text;
    }

    static std::string Upper(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }

    // The logon of `user` (TAMBRIN for ""), then the case's answers.
    std::vector<std::string> As(const std::string& user, const Answering& a) const
    {
        return Join({{user, user.empty() ? std::string(demodb::kDefaultTambrinPassword) : "secret", "DEMO"},
                     m_case->answers(a)});
    }

    // The schema of a dataset of `user` (the product schema's for the well
    // families).
    std::string Owner(const std::string& user) const
    {
        return m_case->schema == xucommon::TableSchema::User ? (user.empty() ? "TAMBRIN" : user) : "TAMBRIN";
    }

    // select, insert, update, delete of `user` on a table, as "tttt".
    std::string Rights(const std::string& user, const std::string& owner, const std::string& table)
    {
        return TableRights(user, owner, table);
    }

    // Every table of the load there, with the rows of the file, each granted
    // to the users of `rights` as given (a table of `revoked` gives that
    // user nothing).
    void ExpectLoaded(const Session& s, const std::string& owner, const std::string& dataset,
                      const std::map<std::string, std::string>& rights,
                      const std::pair<std::string, std::string>& revoked = {})
    {
        EXPECT_EQ(s.exitCode, 0) << s.output;
        EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
        for (const std::string& table : m_case->tables(dataset)) {
            EXPECT_EQ(Admin().Value("SELECT count(*) FROM pg_catalog.pg_tables WHERE schemaname = '" + owner +
                                    "' AND tablename = '" + table + "'"),
                      "1")
                << owner << "." << table << "\n" << s.output;
            for (const auto& [user, expected] : rights)
                EXPECT_EQ(Rights(user, owner, table),
                          (revoked == std::pair{table, user} ? std::string("ffff") : expected))
                    << user << " on " << owner << "." << table << "\n" << s.output;
        }
        EXPECT_EQ(Admin().Value("SELECT count(*) FROM \"" + owner + "\".\"" + m_case->counted(dataset) + "\""),
                  std::to_string(Rows()))
            << s.output;
    }

    // What the users other than the maker get from the answer `access`
    // (a load that asks nothing grants as mode 1): mode 1 (Enter) every
    // right, 3 select alone, 2 nothing, to every user of the service or to
    // the one named after the mode alone; the role outside the service
    // nothing, whatever the mode.
    std::map<std::string, std::string> Granted(const std::string& maker, const std::string& access) const
    {
        const std::string answer = m_case->asksAccess ? access : std::string();
        const char mode = answer.empty() ? '1' : answer[0];
        const std::string named = answer.size() > 2 ? answer.substr(2) : std::string();
        std::map<std::string, std::string> r;
        for (const std::string& u : {std::string("TAMBRIN"), std::string("GOMDATA"), m_alice, m_bob}) {
            if (u == maker || (maker.empty() && u == "TAMBRIN"))
                continue;
            r[u] = !named.empty() && u != named ? "ffff" : mode == '1' ? "tttt" : mode == '3' ? "tfff" : "ffff";
        }
        r[m_outside] = "ffff";
        return r;
    }

    // The rows the file gives the counted table.
    long Rows() const
    {
        if (m_case->rows != kDbfRecords)
            return m_case->rows;
        long n = 0;
        for (const std::string& base : m_case->samples) {
            DBFHandle dbf = DBFOpen((m_folder + "/" + base + ".dbf").c_str(), "rb");
            if (!dbf) {
                ADD_FAILURE() << "no " << base << ".dbf";
                continue;
            }
            n += DBFGetRecordCount(dbf);
            DBFClose(dbf);
        }
        return n;
    }

    // Empties the tables of a dataset, as the administrator.
    void Empty(const std::string& owner, const std::string& dataset)
    {
        for (const std::string& table : m_case->tables(dataset))
            Admin().Exec("DELETE FROM \"" + owner + "\".\"" + table + "\"");
    }

    // A reader run by the owner and by another user: the same console after
    // the logon (the user's name aside) and the same output file.
    void ReadsAsForTheOwner()
    {
        Answering a;
        a.well = Query("select h.well_id from GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l, GULF_MEXICO_WELL_OFFSHORE "
                       "o, GULF_MEXICO_WDIR_HDR d where l.refnum = h.refnum and o.refnum = h.refnum and d.well_id = "
                       "h.well_id and h.spud_date is not null order by h.refnum")
                     .at(0)
                     .at(0);
        std::map<std::string, std::string> console, file;
        for (const std::string& user : {std::string(), m_alice}) {
            a.output = m_folder + "/" + (user.empty() ? "owner" : "other") + ".out.txt";
            const Session s = Run(As(user, a));
            EXPECT_EQ(s.exitCode, 0) << s.output;
            for (const char* refused : {"ORA-", "cannot read", "cannot load"})
                EXPECT_FALSE(Contains(s.output, refused)) << s.output;
            std::string after = s.output.substr(std::min(s.output.size(), s.output.find(" Main Menu Options")));
            for (const std::string& mine : {m_alice, a.output})
                for (std::size_t at; (at = after.find(mine)) != std::string::npos;)
                    after.replace(at, mine.size(), "<mine>");
            console[user] = after;
            std::string text;
            for (const std::string& line : FileLines(a.output))
                text += line.find("Run By") == std::string::npos ? line + "\n" : "";
            file[user] = text;
        }
        EXPECT_EQ(console[m_alice], console[""]);
        EXPECT_EQ(file[m_alice], file[""]);
    }

    // Every table of the users' schemas and the product schema, with its rows.
    xutest::Rows Snapshot()
    {
        xutest::Rows tables = Admin().Query("SELECT n.nspname, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid ="
                                    " c.relnamespace WHERE c.relkind = 'r' AND n.nspname IN ('TAMBRIN', 'GOMDATA', '" +
                                    m_alice + "', '" + m_bob + "') ORDER BY 1, 2");
        for (Row& t : tables)
            t.push_back(Admin().Value("SELECT count(*) FROM \"" + t[0] + "\".\"" + t[1] + "\""));
        return tables;
    }

    // The answers of a run up to the check of its rights: those up to the
    // dataset's and the case's answers between it and the check.
    std::vector<std::string> UpToTheCheck(std::vector<std::string> answers, const std::string& dataset) const
    {
        const auto at = std::find(answers.begin() + 3, answers.end(), dataset);
        answers.erase(at + 1 + std::min<long>(m_case->checkedAfter, answers.end() - at - 1), answers.end());
        return answers;
    }

    // A new dataset loaded by the owner of the product schema, Enter at the
    // access mode.
    void LoadNew(const std::string& dataset)
    {
        Answering a = Into(dataset, false, "");
        a.first = true;
        ExpectLoaded(Run(As("", a)), Owner(""), dataset, Granted("", ""));
    }

    // LoadNew for a loader that writes two tables or more: the dataset's
    // first, its header; "" (and nothing loaded) for the others.
    std::string LoadNewWithAHeader(const std::string& dataset)
    {
        if (m_case->readsOnly || m_case->tables(dataset).size() < 2)
            return {};
        LoadNew(dataset);
        return m_case->tables(dataset).front();
    }

    // The dataset made in part (as a load stopped between its tables in a
    // folder leaves it, or a drop by hand): `dropped` dropped by the tables'
    // owner (the product schema's user), with the keys that point at it
    // when it is the `header`, the other tables emptied; then loaded again
    // by that owner.
    Session RerunWithout(const std::string& dataset, const std::string& dropped, bool header)
    {
        ServerAdmin tambrin(m_serverDatabase, "TAMBRIN", demodb::kDefaultTambrinPassword);
        tambrin.Exec("DROP TABLE \"" + Owner("") + "\".\"" + dropped + "\"" + (header ? " CASCADE" : ""));
        for (const std::string& table : m_case->tables(dataset))
            if (table != dropped)
                Admin().Exec("DELETE FROM \"" + Owner("") + "\".\"" + table + "\"");
        Answering a = Into(dataset, true, "");
        a.partial = true;
        a.headerMissing = header;
        return Run(As("", a));
    }

    const LoaderCase* m_case = nullptr;
};

TEST_P(EveryLoader, WorksForEveryUserOfTheService)
{
    const LoaderCase& c = *m_case;
    ExpectClosedToTheOutsideRole();
    if (c.readsOnly)
        return ReadsAsForTheOwner();
    // the owner of the product schema, Enter at the access mode: every
    // other user of the service gets every right
    Answering a = Into("XA", false, "");
    a.first = true;
    Session s = Run(As("", a));
    ExpectLoaded(s, Owner(""), "XA", Granted("", ""));
    for (const std::string& t : c.madeBesides) {
        EXPECT_EQ(Admin().Value("SELECT count(*) FROM pg_tables WHERE schemaname = 'TAMBRIN' AND tablename = '" + t +
                                "'"),
                  "1")
            << t;
        EXPECT_EQ(Rights(m_outside, "TAMBRIN", t), "ffff") << t;
        // as the dataset's other new tables: mode 1
        for (const std::string& u : {m_alice, m_bob, std::string("GOMDATA")})
            EXPECT_EQ(Rights(u, "TAMBRIN", t), "tttt") << t << " " << u;
    }

    // the owner takes a user's rights on one table away and loads the
    // dataset again: the revoke stands
    const std::pair<std::string, std::string> revoked{c.tables("XA").front(), m_bob};
    Admin().Exec("REVOKE ALL ON \"" + Owner("") + "\".\"" + revoked.first + "\" FROM \"" + m_bob + "\"");
    Empty(Owner(""), "XA");
    a = Into("XA", true, "");
    s = Run(As("", a));
    ExpectLoaded(s, Owner(""), "XA", Granted("", ""), revoked);

    // another user makes a dataset for a third one alone
    a = Into("XB", false, "1 " + m_alice);
    s = Run(As(m_bob, a));
    ExpectLoaded(s, Owner(m_bob), "XB", Granted(m_bob, a.access));

    // into the dataset another user made (a well dataset, granted to this
    // user), or into the user's own (the user's schema)
    const std::string user = c.schema == xucommon::TableSchema::User ? m_bob : m_alice;
    Empty(Owner(m_bob), "XB");
    const Answering again = Into("XB", true, "");
    s = Run(As(user, again));
    ExpectLoaded(s, Owner(m_bob), "XB", Granted(m_bob, a.access));
    // the same answers serve the dataset's maker, who may drop its tables:
    // every question is asked of every user alike
    if (user != m_bob) {
        Empty(Owner(m_bob), "XB");
        s = Run(As(m_bob, again));
        ExpectLoaded(s, Owner(m_bob), "XB", Granted(m_bob, a.access));
    }

    // each other mode, typed, into a new dataset
    if (c.asksAccess)
        for (const auto& [dataset, mode] : {std::pair{"XD", "2"}, {"XE", "3"}}) {
            s = Run(As(m_alice, Into(dataset, false, mode)));
            ExpectLoaded(s, Owner(m_alice), dataset, Granted(m_alice, mode));
        }

    // a dataset whose writers' lock another user's load holds: the wait
    // names the holder, and the load goes on once it is let go
    kvora::WritersLock held;
    ASSERT_EQ(held.Lock(*m_session, Owner(m_alice), "XC"), kvora::WritersLock::Result::Held);
    a = Into("XC", false, "1");
    const int pid = Start(As(m_alice, a));
    const std::string wait = " *** The tables of " + Owner(m_alice) + ".XC are in use by another loader (TAMBRIN on " +
                             ThisMachine() + " since ";
    const bool waited = WaitForOutput(pid, wait, 120);
    // let go first: a loader that did not say so still waits for it
    held.Unlock();
    s = Finish(pid);
    EXPECT_TRUE(waited) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The other loader is done: the load goes on ***")) << s.output;
    ExpectLoaded(s, Owner(m_alice), "XC", Granted(m_alice, a.access));
}

// A dataset made in part (a table of it gone, as a load stopped between
// its tables in a folder leaves it, or a drop by hand): the next load names
// the missing table and makes it, granted as the dataset's other tables
// are, and loads the file's rows; no raw server error.  The table dropped
// is the second the load writes (a table whose key points at the first,
// where it has one).
TEST_P(EveryLoader, MakesTheMissingTableOfADatasetMadeInPart)
{
    const LoaderCase& c = *m_case;
    if (c.readsOnly || c.tables("XH").size() < 2)
        return;
    LoadNew("XH");
    const std::string dropped = c.tables("XH")[1];
    const Session s = RerunWithout("XH", dropped, false);
    EXPECT_TRUE(Contains(s.output, dropped)) << "the missing table is not named\n" << s.output;
    ExpectLoaded(s, Owner(""), "XH", Granted("", ""));
}

// A dataset whose header table was dropped by hand, the sequence that
// numbers its rows left behind (a table's drop leaves it): the next load
// makes both anew, the table granted as the dataset's other tables are, and
// numbers the rows from 1 again.  The loaders whose header rows a sequence
// numbers.
TEST_P(EveryLoader, MakesADroppedHeaderTableAndItsSequenceAnew)
{
    const std::string header = LoadNewWithAHeader("XQ");
    if (header.empty() || Admin().Value("SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE"
                      " c.relkind = 'S' AND n.nspname = '" + Owner("") + "' AND upper(c.relname) = '" + header +
                      "_SEQ'") != "1")
        return; // no sequence numbers its rows
    const Session s = RerunWithout("XQ", header, true);
    EXPECT_TRUE(Contains(s.output, header)) << "the missing table is not named\n" << s.output;
    ExpectLoaded(s, Owner(""), "XQ", Granted("", ""));
    EXPECT_EQ(Admin().Value("SELECT min(\"REFNUM\") FROM \"" + Owner("") + "\".\"" + header + "\""), "1");
}

// The sequence that numbers the rows of a dataset's header goes to the
// users who may insert into its tables, as they are granted: mode 1 every
// user of the service, 3 (select alone) nobody, "1 <user>" that user
// alone; a sequence made anew in a dataset made in part follows its other
// tables.  No role outside the service gets it.  The loaders whose header
// rows a sequence numbers.
TEST_P(EveryLoader, GrantsTheSequenceOfItsHeaderAsItsTables)
{
    const std::string header = LoadNewWithAHeader("XS");
    const auto sequence = [&](const std::string& owner, const std::string& table) {
        return Admin().Value("SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE "
                             "c.relkind = 'S' AND n.nspname = '" + owner + "' AND upper(c.relname) = '" + table +
                             "_SEQ'") == "1";
    };
    if (header.empty() || !sequence(Owner(""), header))
        return; // no sequence numbers its rows
    // who may take the sequence's next value, of `users`
    const auto uses = [&](const std::string& owner, const std::string& table, const std::vector<std::string>& users) {
        std::string r;
        for (const std::string& u : users)
            r += Admin().Value("SELECT has_sequence_privilege('" + u + "', (SELECT c.oid FROM pg_class c JOIN "
                               "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = '" + owner +
                               "' AND upper(c.relname) = '" + table + "_SEQ'), 'USAGE')") == "t"
                     ? "t"
                     : "f";
        return r;
    };
    const std::vector<std::string> users = {m_alice, m_bob, "GOMDATA", m_outside};
    EXPECT_EQ(uses(Owner(""), header, users), "tttf");
    // (a user's own sequence is the user's: ALICE first)
    if (m_case->asksAccess) {
        for (const auto& [dataset, mode, expected] :
             {std::tuple{"XU", std::string("3"), std::string("tfff")}, {"XV", "1 " + m_bob, "ttff"}}) {
            const Session s = Run(As(m_alice, Into(dataset, false, mode)));
            ASSERT_EQ(s.exitCode, 0) << s.output;
            const std::string table = m_case->tables(dataset).front();
            EXPECT_EQ(uses(Owner(m_alice), table, users), expected) << mode << "\n" << s.output;
        }
    }
    // the header dropped by hand: made anew with its sequence, as the others
    const Session s = RerunWithout("XS", header, true);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(uses(Owner(""), header, users), "tttf") << s.output;
}

// A well family's header table dropped by hand while the tables whose rows
// its REFNUM numbers keep them: made anew, the header would number new rows
// as those.  The load is refused before it asks more, names the header, and
// every table stays as it was.  The loaders of the product schema's well
// families.
TEST_P(EveryLoader, RefusesADroppedHeaderTableWhoseNumberedRowsStay)
{
    if (m_case->schema != xucommon::TableSchema::Product)
        return;
    const std::string header = LoadNewWithAHeader("XR");
    if (header.empty())
        return;
    const auto numbers = [&](const std::string& t) {
        return Admin().Value("SELECT count(*) FROM information_schema.columns WHERE table_schema = '" + Owner("") +
                             "' AND table_name = '" + t + "' AND upper(column_name) = 'REFNUM'") == "1";
    };
    // the other tables that number their rows by a REFNUM, as the header
    // does, holding rows
    long numbered = 0;
    for (const std::string& t : m_case->tables("XR"))
        if (t != header && numbers(t))
            numbered += std::stol(Admin().Value("SELECT count(*) FROM \"" + Owner("") + "\".\"" + t + "\""));
    if (numbered == 0 || !numbers(header))
        return; // nothing numbered by the header holds a row
    ServerAdmin tambrin(m_serverDatabase, "TAMBRIN", demodb::kDefaultTambrinPassword);
    tambrin.Exec("DROP TABLE \"" + Owner("") + "\".\"" + header + "\" CASCADE");
    const xutest::Rows before = Snapshot();
    Answering a = Into("XR", true, "");
    a.partial = true;
    a.headerMissing = true;
    const Session s = Run(UpToTheCheck(As("", a), "XR"));
    EXPECT_NE(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** TAMBRIN cannot load the dataset XR on this service:\n ***   " + Owner("") +
                                       "." + header + " is missing while "))
        << s.output;
    EXPECT_TRUE(Contains(s.output, " *** Nothing was written, and no table was made.\n")) << s.output;
    const xutest::Rows after = Snapshot();
    xutest::Rows changed;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(changed));
    for (const Row& r : changed)
        ADD_FAILURE() << "changed: " << r.at(0) << "." << r.at(1) << " " << r.at(2) << "\n" << s.output;
}

// A user the service lists whose role was dropped on the server by hand
// (REASSIGN OWNED, DROP OWNED, DROP ROLE): a load into a new dataset grants
// its tables to the other users of the service as before, names that user
// once and grants it nothing.
TEST_P(EveryLoader, AUserWhoseRoleWasDroppedIsNamedOnceAndLeftOut)
{
    if (m_case->readsOnly)
        return;
    Admin().Exec("REASSIGN OWNED BY \"" + m_bob + "\" TO CURRENT_USER; DROP OWNED BY \"" + m_bob + "\"; DROP ROLE \"" +
                 m_bob + "\"");
    Answering a = Into("XG", false, "");
    a.first = true;
    const Session s = Run(As(m_alice, a));
    std::map<std::string, std::string> rights = Granted(m_alice, "");
    rights.erase(m_bob);
    ExpectLoaded(s, Owner(m_alice), "XG", rights);
    EXPECT_EQ(Occurrences(s.output, " *** " + m_bob + " is a user of this service whose role the server no longer has: "
                                                      "no table is granted to it ("),
              1)
        << s.output;
}

// A right that a load needs, withheld from the user: the load names it, the
// table and who gives it once the dataset is answered, before its file
// question and the access-mode question, and writes nothing.  The rights:
// references on the table that the keys of a table to make point at (a
// rerun of another user's dataset made in part), the rights on the product
// tables the load writes besides the dataset's, and create on the schema
// of a new dataset.
TEST_P(EveryLoader, ANeededRightWithheldIsNamedBeforeTheFileQuestion)
{
    const LoaderCase& c = *m_case;
    if (c.readsOnly)
        return;
    struct Withheld
    {
        std::string right;
        Answering answering;
        std::string withhold, restore;    // the administrator's statements
        std::vector<std::string> reasons; // parts of the message's lines
    };
    std::vector<Withheld> withheld;

    // another user's dataset made in part: a table whose key points at the
    // master is missing (the keys as the server has them)
    if (c.schema == xucommon::TableSchema::Product) {
        Answering made = Into("XR", false, "");
        made.first = true;
        const Session s = Run(As(m_alice, made));
        ASSERT_EQ(s.exitCode, 0) << s.output;
        const xutest::Rows keys = Admin().Query(
            "SELECT c.relname, m.relname FROM pg_constraint k JOIN pg_class c ON c.oid = k.conrelid JOIN pg_class m"
            " ON m.oid = k.confrelid JOIN pg_namespace n ON n.oid = c.relnamespace WHERE k.contype = 'f' AND"
            " n.nspname = 'TAMBRIN' AND c.relname LIKE 'XR\\_%' ORDER BY 1");
        if (!keys.empty()) {
            Admin().Exec("DROP TABLE \"TAMBRIN\".\"" + keys[0][0] + "\"");
            withheld.push_back({"references", Into("XR", true, ""), "", "",
                                {"no right to make keys that point at TAMBRIN." + keys[0][1] +
                                 " (references), which the keys of " + keys[0][0] +
                                 " need; the grant that is missing: GRANT REFERENCES ON TAMBRIN." + keys[0][1] +
                                 " TO " + m_bob + ", which " + m_alice + " gives"}});
        }
    }
    // the product tables the load writes, select alone (a dataset's shared
    // table by a load into that dataset, which inserts there)
    std::vector<std::tuple<std::string, std::string, std::string>> written;
    for (const std::string& t : c.productTables)
        written.emplace_back("XS", t, "TAMBRIN." + t + " (");
    for (const auto& [dataset, t] : c.sharedFor)
        written.emplace_back(dataset, t, m_bob + " may not write TAMBRIN." + t + " (insert), where the load writes ");
    for (const auto& [dataset, t, reason] : written) {
        const std::string on = " INSERT, UPDATE, DELETE ON \"TAMBRIN\".\"" + t + "\" ";
        withheld.push_back({"write " + t + " into " + dataset, Into(dataset, false, ""),
                            "REVOKE" + on + "FROM \"" + m_bob + "\"", "GRANT" + on + "TO \"" + m_bob + "\"",
                            {reason, " TO " + m_bob + ", which TAMBRIN gives"}});
    }
    // the tables every user may add rows to and delete them from, those
    // rights taken from every user: the load names them, and no update
    for (const std::string& t : c.publicTables) {
        const std::string on = " INSERT, DELETE ON \"TAMBRIN\".\"" + t + "\" ";
        withheld.push_back({"write " + t, Into("XS", false, ""), "REVOKE" + on + "FROM PUBLIC",
                            "GRANT" + on + "TO PUBLIC",
                            {"TAMBRIN." + t + " (insert, delete)", " TO " + m_bob + ", which TAMBRIN gives"}});
    }
    // create on the schema of a new dataset
    const std::string schema = Owner(m_bob);
    withheld.push_back({"create", Into("XN", false, ""),
                        "REVOKE CREATE ON SCHEMA \"" + schema + "\" FROM \"" + m_bob + "\"", "",
                        {"no right to create tables in the schema of " + schema + " (for ",
                         "); the database administrator grants it: GRANT USAGE, CREATE ON SCHEMA \"" + schema +
                             "\" TO \"" + m_bob + "\""}});

    for (const Withheld& w : withheld) {
        SCOPED_TRACE(w.right);
        if (!w.withhold.empty())
            Admin().Exec(w.withhold);
        const xutest::Rows before = Snapshot();
        const Session s = Run(UpToTheCheck(As(m_bob, w.answering), w.answering.dataset));
        if (!w.restore.empty())
            Admin().Exec(w.restore);
        EXPECT_NE(s.exitCode, 0) << s.output;
        const std::string head = " *** " + m_bob + " cannot load the dataset ";
        const std::size_t at = s.output.find(head);
        ASSERT_NE(at, std::string::npos) << s.output;
        EXPECT_EQ(Occurrences(s.output, head), 1) << s.output;
        const std::size_t end = s.output.find(" *** Nothing was written, and no table was made.\n", at);
        ASSERT_NE(end, std::string::npos) << s.output;
        const std::string message = s.output.substr(at, end - at);
        for (const std::string& r : w.reasons)
            EXPECT_TRUE(Contains(message, r)) << r << "\n" << message;
        EXPECT_FALSE(Contains(s.output, "Enter your access mode")) << s.output;
        if (!c.firstFile.empty() && w.answering.dataset == "XS") {
            EXPECT_LT(at, s.output.find(c.firstFile)) << s.output;
        }
        EXPECT_EQ(Snapshot(), before) << s.output;
    }
}

// A right that the load had when it began, withdrawn while it runs: the
// statement that needs it is refused, and the load says so as the check
// before its first question does (the right, the table, who gives it),
// never with the server's text and a line of the program.
class RightWithdrawn : public SiteUsersDatabase
{
protected:
    static void Write(int fd, const std::vector<std::string>& answers)
    {
        std::string text;
        for (const std::string& a : answers)
            text += a + "\n";
        ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
};

TEST_F(RightWithdrawn, EndsTheLoadWithTheRightNamed)
{
    ::signal(SIGPIPE, SIG_IGN);
    const std::string halvik = DataFile("halvik_wells.dat");
    struct Case
    {
        const char* name;
        std::function<void()> prepare;       // as the administrator and ALICE
        std::vector<std::string> before;     // BOB's answers after the logon
        std::string waitFor;                 // the question the withdrawal comes at
        std::string withdraw;                // the administrator's statement
        std::vector<std::string> after;      // the rest of the answers
        std::string dataset;
        std::string reason;
    };
    const std::vector<Case> cases = {
        // a rerun of ALICE's dataset made in part: BOB makes the table whose
        // key points at her header
        {"references", [&] {
             const Session made = Run({m_alice, "secret", "DEMO", "2", "1", "RW", "", "", "", "", halvik, "", "", "n"});
             ASSERT_EQ(made.exitCode, 0) << made.output;
             Admin().Exec("DROP TABLE \"TAMBRIN\".\"RW_WELL_COMM\"");
             Admin().Exec("GRANT REFERENCES ON \"TAMBRIN\".\"RW_WELL_HDR\" TO \"" + m_bob + "\"");
         },
         {"2", "1", "RW", "n"}, " Please enter your HALVIK format well file : ",
         "REVOKE REFERENCES ON \"TAMBRIN\".\"RW_WELL_HDR\" FROM \"" + m_bob + "\"", {halvik, "", "", "", "", "n"}, "RW",
         "no right to make keys that point at TAMBRIN.RW_WELL_HDR (references), which the keys of RW_WELL_COMM need; the "
         "grant that is missing: GRANT REFERENCES ON TAMBRIN.RW_WELL_HDR TO " + m_bob + ", which " + m_alice +
             " gives"},
        // a sale with a bidder the operator table lacks (the right withdrawn
        // before the making of the sale's tables, whose one transaction with
        // the rows reads the rights on the operator table once)
        {"insert", [&] {
             for (const auto& [from, to] : {std::pair{"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"},
                                            {"sale_company2.dat", "company2.dat"}})
                 std::filesystem::copy_file(DataFile(from), m_folder + "/" + to,
                                            std::filesystem::copy_options::overwrite_existing);
             Admin().Exec("GRANT INSERT ON \"TAMBRIN\".\"KVI_OPERATORS\" TO \"" + m_bob + "\"");
         },
         {"6", "", "1", "S001", "2024", "5", "14", "", "", "", "", "WS"}, " Enter your access mode : ",
         "REVOKE INSERT ON \"TAMBRIN\".\"KVI_OPERATORS\" FROM \"" + m_bob + "\"",
         {"", "", "", "2", "", "Delta Shelf", "", "", "9"}, "WS",
         m_bob + " may not write TAMBRIN.KVI_OPERATORS (insert), where the load writes the names of the sale's new "
                 "companies; the grant that is missing: GRANT INSERT ON TAMBRIN.KVI_OPERATORS TO " + m_bob +
             ", which TAMBRIN gives"},
        // tops appended to the wells of ALICE's tops tables
        {"tops", [&] {
             const Session made = Run({m_alice, "secret", "DEMO", "3", "", "TW", "", "", "", DataFile("tops_paleo.csv"),
                                       "", "", "", "", "n"});
             ASSERT_EQ(made.exitCode, 0) << made.output;
         },
         {"3", "", "TW", "", "", ""}, " Enter your input file name : ",
         "REVOKE INSERT ON \"TAMBRIN\".\"TW_WTOP_DATA\" FROM \"" + m_bob + "\"",
         {DataFile("tops_paleo.csv"), "3", "", "", "", "", "", "n"}, "TW",
         "the dataset TW is " + m_alice + "'s, and " + m_bob + " may not write its tables TAMBRIN.TW_WTOP_DATA (insert)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        int answers = -1;
        const int pid = StartPiped(answers, c.name);
        ASSERT_GT(pid, 0);
        Write(answers, {m_bob, "secret", "DEMO"});
        Write(answers, c.before);
        const bool asked = WaitForOutput(pid, c.waitFor, 60, c.name);
        Admin().Exec(c.withdraw);
        Write(answers, c.after);
        ::close(answers);
        const Session s = Finish(pid, c.name);
        ASSERT_TRUE(asked) << s.output;
        EXPECT_NE(s.exitCode, 0) << s.output;
        const std::string head = " *** " + m_bob + " can no longer load the dataset " + c.dataset + " on this service:\n";
        const std::size_t at = s.output.find(head);
        ASSERT_NE(at, std::string::npos) << s.output;
        const std::size_t end = s.output.find("\n *** The statement that needed it was refused and wrote nothing.\n", at);
        ASSERT_NE(end, std::string::npos) << s.output;
        EXPECT_TRUE(Contains(s.output.substr(at, end - at), "\n ***   " + c.reason)) << s.output;
        for (const char* raw : {"ORA-", " on line ", " in CREATE", "ORACLE error"})
            EXPECT_FALSE(Contains(s.output, raw)) << raw << "\n" << s.output;
    }
}

// A right withdrawn after a Yes to the drop: ALICE's tops in the product
// schema, whose right to make tables there the administrator withdraws at
// the question whether to make them anew.  The tables made anew are
// refused, the load ends with the right named, and her tables are as they
// were before the load, with their rows and grants.
TEST_F(RightWithdrawn, AfterTheDropLeavesTheTablesAsTheyWere)
{
    ::signal(SIGPIPE, SIG_IGN);
    const std::string tops = DataFile("tops_paleo.csv");
    const Session made = Run({m_alice, "secret", "DEMO", "3", "", "RD", "", "", "", tops, "", "", "", "", "n"});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const auto held = [&] {
        xutest::Rows tables = Admin().Query("SELECT c.relname, coalesce(c.relacl::text, '') FROM pg_class c JOIN "
                                            "pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'r' AND "
                                            "n.nspname = 'TAMBRIN' AND c.relname LIKE 'RD\\_%' ORDER BY 1");
        for (Row& t : tables)
            t.push_back(Admin().Value("SELECT count(*) FROM \"TAMBRIN\".\"" + t[0] + "\""));
        return tables;
    };
    const xutest::Rows before = held();
    ASSERT_EQ(before.size(), 4u);
    int answers = -1;
    const int pid = StartPiped(answers, "drop");
    ASSERT_GT(pid, 0);
    // No to appending, Yes to the drop
    Write(answers, {m_alice, "secret", "DEMO", "3", "", "RD", "", "", "n", "y"});
    const bool asked = WaitForOutput(pid, " Would you like to create databases at this time ? ", 60, "drop");
    Admin().Exec("REVOKE CREATE ON SCHEMA \"TAMBRIN\" FROM \"" + m_alice + "\"");
    Write(answers, {"", tops, "", "", "", "", "n"});
    ::close(answers);
    const Session s = Finish(pid, "drop");
    ASSERT_TRUE(asked) << s.output;
    EXPECT_NE(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Table rd_wtop_cntl dropped")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** " + m_alice + " can no longer load the dataset RD on this service:\n"))
        << s.output;
    EXPECT_TRUE(Contains(s.output, "the server undid what it had made, and the tables of RD are as they were before "
                                   "the load ***"))
        << s.output;
    for (const char* raw : {"ORA-", " on line ", " in CREATE", "ORACLE error"})
        EXPECT_FALSE(Contains(s.output, raw)) << raw << "\n" << s.output;
    EXPECT_EQ(held(), before) << s.output;
}

// ---- a Yes to the drop of a dataset's tables, and a load that ends
// before the tables made anew are kept

// Every loader of the list that asks to drop a dataset's tables, on a
// dataset it made (a load of the file): the answers of a load into the
// tables there up to its first drop question (a No to appending, where
// that comes first), answered Yes.  A load that ends at the next question
// (the answers end there) leaves the tables, their rows and their grants
// as they were, and says so; a No to making the tables anew, where that
// question comes next, keeps the drop alone and names the tables dropped.
// On the test server and in a folder.
class AnsweredDrop : public DemoDatabase, public ::testing::WithParamInterface<std::tuple<std::string, bool>>
{
protected:
    void SetUp() override
    {
        m_onServer = std::get<1>(GetParam());
        DemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_case = CaseNamed(Cases(), std::get<0>(GetParam()), &LoaderCase::loader);
        ASSERT_NE(m_case, nullptr);
        PrepareFiles(*m_case, m_folder);
    }

    std::vector<std::string> Answers(const Answering& a) const
    {
        return Join({Logon(), m_case->answers(a)});
    }

    // The question a run's answers ended at: the end of the console's line
    // before the end of input.
    static std::string LastQuestion(const std::string& output)
    {
        const std::size_t end = output.rfind("\n *** End of input ***");
        if (end == std::string::npos)
            return {};
        const std::size_t line = output.rfind('\n', end - 1);
        const std::string text = output.substr(line == std::string::npos ? 0 : line + 1, end - line - 1);
        return text.substr(text.size() > 60 ? text.size() - 60 : 0);
    }

    // The answers of a load into the dataset's tables up to its first drop
    // question (a No to appending on the way), found by ending the answers
    // a question later each time; empty when it asks none.
    std::vector<std::string> UpToTheDrop(const std::string& ds)
    {
        std::vector<std::string> a = Answers(Into(ds, true, ""));
        const auto named = std::find(a.begin() + 3, a.end(), ds);
        for (std::size_t n = static_cast<std::size_t>(named - a.begin()) + 1; n <= a.size() && n < 40; ++n) {
            const std::vector<std::string> part(a.begin(), a.begin() + static_cast<long>(n));
            const std::string asked = LastQuestion(Run(part).output);
            if (Contains(asked, "drop") || Contains(asked, "Drop"))
                return part;
            if (Contains(asked, "append") && n < a.size())
                a[n] = "n";
        }
        return {};
    }

    const LoaderCase* m_case = nullptr;
};

TEST_P(AnsweredDrop, IsUndoneWithALoadThatEndsBeforeItsNewTablesAndKeptAloneByANoToMakingThem)
{
    const LoaderCase& c = *m_case;
    if (c.readsOnly)
        GTEST_SKIP() << c.loader << " reads tables alone";
    const std::string ds = "YD";
    Answering first = Into(ds, false, "");
    first.first = true;
    const Session made = Run(Answers(first));
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const xutest::Rows before = Held(ds);
    ASSERT_FALSE(before.empty());
    std::vector<std::string> a = UpToTheDrop(ds);
    if (a.empty()) {
        // (its drop question is for an old structure of its table alone)
        EXPECT_EQ(c.loader, "optabledrv") << "no drop question found for the tables there";
        return;
    }
    a.push_back("y");
    const Session ended = Run(a);
    EXPECT_EQ(ended.exitCode, xucommon::kAnswerFileEndExitCode) << ended.output;
    EXPECT_TRUE(Contains(ended.output, " dropped")) << ended.output;
    EXPECT_TRUE(Contains(ended.output, std::string(m_onServer ? "the server" : "the database") +
                                           " undid what it had made, and the tables of "))
        << ended.output;
    EXPECT_TRUE(Contains(ended.output, " are as they were before the load ***\n[Stop]")) << ended.output;
    EXPECT_FALSE(Contains(ended.output, "ORA-")) << ended.output;
    EXPECT_EQ(Held(ds), before) << ended.output;
    if (!Contains(LastQuestion(ended.output), "at this time"))
        return;
    // A No to making the tables anew: the drop stands, and is said.
    a.push_back("n");
    const Session no = Run(a);
    const std::size_t at = no.output.find(" dropped: no table of ");
    ASSERT_NE(at, std::string::npos) << no.output;
    const std::string said = no.output.substr(no.output.rfind('\n', at), at - no.output.rfind('\n', at));
    const xutest::Rows after = Held(ds);
    for (const Row& t : before) {
        const bool dropped = Contains(said, "TAMBRIN." + t[0] + " ") || Contains(said, "TAMBRIN." + t[0] + ",");
        EXPECT_NE(dropped, std::find(after.begin(), after.end(), t) != after.end()) << t[0] << "\n" << no.output;
    }
    EXPECT_LT(after.size(), before.size()) << no.output;
}

INSTANTIATE_TEST_SUITE_P(Loaders, EveryLoader, ::testing::ValuesIn(xudbmgr::detail::LoaderNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Loaders, AnsweredDrop,
                         ::testing::Combine(::testing::ValuesIn(xudbmgr::detail::LoaderNames()),
                                            ::testing::Values(false, true)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, bool>>& info) {
                             return std::get<0>(info.param) + (std::get<1>(info.param) ? "_Server" : "_Folder");
                         });

} // namespace

} // namespace xutest
