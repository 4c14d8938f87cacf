// Whose tables a well load writes, and whether the logged-on user may: the
// dataset's own tables when the user's schema holds them, else the tables
// of the schema new well tables are made in (kTableOwner).  Checked before
// the load asks anything, so that a load that cannot be done says once what
// is missing and writes nothing.
#include "load_wells_p.h"

#include "XuCommon.h"
#include "ora_session.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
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
std::vector<std::string> Lacking(const kvora::Catalog::TableAccess& a)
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
    return lacking;
}

void AddOnce(std::vector<std::string>& to, const std::string& item)
{
    if (std::find(to.begin(), to.end(), item) == to.end())
        to.push_back(item);
}

// The tables of the dataset that the user may not write: whose they are,
// what is missing, and the grant and the access mode that would give it.
std::vector<std::string> UnwritableReasons(const Pass& p,
                                           const std::vector<std::pair<std::string, kvora::Catalog::TableAccess>>& t)
{
    std::vector<std::string> owners, privileges, tables;
    for (const auto& [name, a] : t)
        AddOnce(owners, a.owner);
    for (const auto& [name, a] : t) {
        const std::vector<std::string> lacking = Lacking(a);
        for (const std::string& l : lacking)
            AddOnce(privileges, l);
        // a table of another owner than the first says whose it is
        tables.push_back(p.owner + "." + name + " (" + List(lacking) +
                         (a.owner == owners.front() ? "" : "; " + a.owner + "'s") + ")");
    }
    std::string upper = List(privileges);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string givers;
    for (std::size_t i = 0; i < owners.size(); ++i)
        givers += (i == 0 ? "" : i + 1 == owners.size() ? " and " : ", ") + owners[i];
    return {"the dataset " + p.dataset + " is " + owners.front() + "'s, and " + p.user + " may not write its tables " +
                List(tables),
            "the grant that is missing: GRANT " + upper + " ON each of them TO " + p.user + ", which " + givers +
                (owners.size() > 1 ? " give" : " gives") + "; access mode 1 - Shared gives it to the users named " +
                "when the tables are made (3 - Read Only gives select alone, 2 - Private nothing)"};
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
        std::vector<std::string> toMake, toMakeBeside;
        std::vector<std::pair<std::string, kvora::Catalog::TableAccess>> unwritable;
        for (const std::string& name : LoadTableNames(p)) {
            const kvora::Catalog::TableAccess a = c.Access(p.owner, name);
            const bool onshore = name == p.dataset + "_WELL_ONSHORE" || name == p.dataset + "_WELL_ONSTEXAS";
            if (!a.exists)
                (hdrExists && onshore ? toMakeBeside : toMake).push_back(name);
            else if (!(a.select && a.insert && a.update && a.remove))
                unwritable.emplace_back(name, a);
        }
        // The schema's right is the database administrator's to grant.
        const auto createRight = [&p](const std::string& schema) {
            return "; the database administrator grants it: GRANT USAGE, CREATE ON SCHEMA \"" + schema + "\" TO \"" +
                   p.user + "\"";
        };
        if (!toMake.empty() && p.owner != part)
            missing.push_back("the tables " + List(toMake) + " are missing from the schema of " + p.owner +
                              ", and new tables are made in the schema of " + part);
        else if (!toMake.empty() && !c.MayCreateIn(part))
            missing.push_back("no right to create tables in the schema of " + part + " (for " + List(toMake) + ")" +
                              createRight(part));
        if (!toMakeBeside.empty() && !c.MayCreateIn(p.owner))
            missing.push_back("no right to create tables in the schema of " + p.owner + " (for " +
                              List(toMakeBeside) + ")" + createRight(p.owner));
        if (!unwritable.empty())
            for (const std::string& reason : UnwritableReasons(p, unwritable))
                missing.push_back(reason);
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
