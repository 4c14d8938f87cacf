// Whose tables a well load writes, and whether the logged-on user may: the
// dataset's own tables when the user's schema holds them, else the tables
// of the schema new well tables are made in (kTableOwner).  Checked before
// the load asks anything, so that a load that cannot be done says once what
// is missing and writes nothing.
#include "load_wells_p.h"

#include "XuCommon.h"
#include "ora_session.h"

#include <string>
#include <vector>

namespace xudbmgr::wells {

namespace {

using detail::Msg;
using detail::Sql;

const char* const kWellSuffixes[] = {"_WELL_HDR",  "_WELL_LOC",     "_WELL_OFFSHORE",
                                     "_WELL_COMM", "_WELL_ONSHORE", "_WELL_ONSTEXAS"};
const char* const kDirectionalSuffixes[] = {"_WDIR_HDR", "_WDIR_SRUN", "_WDIR_SSUM",
                                            "_WDIR_TIES", "_WDIR_SURV", "_WDIR_COMM"};

std::string List(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

// The privileges of a load that the user lacks on a table.
std::string Lacking(const kvora::Catalog::TableAccess& a)
{
    std::vector<std::string> lacking;
    if (!a.select)
        lacking.emplace_back("select");
    if (!a.insert)
        lacking.emplace_back("insert");
    if (!a.update)
        lacking.emplace_back("update");
    if (!a.remove)
        lacking.emplace_back("delete");
    return List(lacking);
}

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

bool MayMakeAnew(Pass& p)
{
    kvora::Session* s = Sql().session();
    if (!s)
        return true;
    kvora::Catalog& c = s->catalog();
    if (p.owner != xucommon::kTableOwner || !c.MayCreateIn(p.owner))
        return false;
    for (const std::string& name : LoadTableNames(p)) {
        const kvora::Catalog::TableAccess a = c.Access(p.owner, name);
        if (a.exists && !a.alter)
            return false;
    }
    return true;
}

bool ResolveOwner(Pass& p)
{
    kvora::Session* s = Sql().session();
    if (!s) {
        p.owner = p.user; // no connection: the first statement reports it
        return true;
    }
    kvora::Catalog& c = s->catalog();
    const std::string part = xucommon::kTableOwner;
    const std::string hdr = p.dataset + "_WELL_HDR";
    std::vector<std::string> missing;
    if (c.Access(p.user, hdr).exists) {
        p.owner = p.user;
    } else {
        p.owner = part;
        if (!c.UserExists(part)) {
            missing.push_back("the service has no user " + part + ", in whose schema the tables of a new dataset"
                              " are made");
        }
    }
    if (missing.empty()) {
        // Missing tables are made in TAMBRIN's schema by the builders, but a
        // missing onshore table of an existing dataset beside its header by
        // the well-table reads (rd_welldata).
        const bool hdrExists = c.Access(p.owner, hdr).exists;
        std::vector<std::string> toMake, toMakeBeside, unwritable;
        for (const std::string& name : LoadTableNames(p)) {
            const kvora::Catalog::TableAccess a = c.Access(p.owner, name);
            const bool onshore = name == p.dataset + "_WELL_ONSHORE" || name == p.dataset + "_WELL_ONSTEXAS";
            if (!a.exists)
                (hdrExists && onshore ? toMakeBeside : toMake).push_back(name);
            else if (!(a.select && a.insert && a.update && a.remove))
                unwritable.push_back(p.owner + "." + name + " (" + Lacking(a) + ")");
        }
        if (!toMake.empty() && p.owner != part)
            missing.push_back("the tables " + List(toMake) + " are missing from the schema of " + p.owner +
                              ", and new tables are made in the schema of " + part);
        else if (!toMake.empty() && !c.MayCreateIn(part))
            missing.push_back("no right to create tables in the schema of " + part + " (for " + List(toMake) + ")");
        if (!toMakeBeside.empty() && !c.MayCreateIn(p.owner))
            missing.push_back("no right to create tables in the schema of " + p.owner + " (for " +
                              List(toMakeBeside) + ")");
        if (!unwritable.empty())
            missing.push_back("the dataset " + p.dataset + " is " + p.owner + "'s, and " + p.user +
                              " may not write its tables " + List(unwritable));
    }
    if (missing.empty())
        return true;
    Msg(" *** " + p.user + " cannot load the dataset " + p.dataset + " on this service:");
    for (const std::string& m : missing)
        Msg(" ***   " + m);
    Msg(" *** Nothing was written, and no table was made.");
    return false;
}

} // namespace xudbmgr::wells
