// Whose tables a well load writes, and whether the logged-on user may: the
// tables the pass needs, handed to the loaders' one rule for the owner, the
// rights and the writers' lock (OpenDataset), before the load asks
// anything, so that a load that cannot be done says once what is missing
// and writes nothing.
#include "load_wells_p.h"

#include <string>
#include <vector>

namespace xudbmgr::wells {

namespace {

const char* const kWellSuffixes[] = {"_WELL_HDR",  "_WELL_LOC",     "_WELL_OFFSHORE",
                                     "_WELL_COMM", "_WELL_ONSHORE", "_WELL_ONSTEXAS"};
const char* const kDirectionalSuffixes[] = {"_WDIR_HDR", "_WDIR_SRUN", "_WDIR_SSUM",
                                            "_WDIR_TIES", "_WDIR_SURV", "_WDIR_COMM"};

} // namespace

bool SkipsOperatorTable(const std::string& dataset)
{
    return dataset == "GULF_MEXICO" || dataset == "SCOUT" || dataset == "SCOUTCHECK";
}

std::vector<std::string> LoadTableNames(const Pass& p)
{
    std::vector<std::string> names;
    for (const char* suffix : kWellSuffixes)
        names.push_back(p.dataset + suffix);
    if (!SkipsOperatorTable(p.dataset))
        names.push_back(p.dataset + "_OPERATORS");
    if (p.directional)
        for (const char* suffix : kDirectionalSuffixes)
            names.push_back(p.dataset + suffix);
    return names;
}

detail::Opened OpenTables(Pass& p)
{
    xucommon::DatasetTables::Plan plan =
        detail::LoadPlan(p.dataset, xucommon::TableSchema::Product, LoadTableNames(p));
    plan.keys = {p.dataset + "_WELL_HDR"};
    // (a dataset without an operator table of its own: the table its well
    // write adds operators to)
    if (SkipsOperatorTable(p.dataset))
        plan.shared = detail::WellOperators(detail::WellWriteOperators(p.dataset));
    const detail::Opened opened = detail::OpenDataset(p.tables, plan);
    p.owner = p.tables.Owner();
    return opened;
}

} // namespace xudbmgr::wells
