// The tables of a dataset that one load writes or reads (DatasetTables):
// their owner, the check of the user's rights on them before the load asks
// anything, their existence in the owner's schema, and the grants of the
// tables the load makes and of those a dataset made in part lacks.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_catalog.h"
#include "ora_session.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace xucommon::detail;
using kvora::Catalog;

namespace {

constexpr std::size_t kOwnerWidth = 10;
constexpr const char* kPrivileges[4] = {"SELECT", "DELETE", "UPDATE", "INSERT"};

// The privileges of a load that the user lacks on a table.
std::vector<std::string> Lacking(const Catalog::TableAccess& a, const xucommon::DatasetTables::Plan& plan)
{
    std::vector<std::string> lacking;
    if (!a.select)
        lacking.emplace_back("select");
    if (plan.readOnly)
        return lacking;
    if (!a.insert)
        lacking.emplace_back("insert");
    if (plan.updates && !a.update)
        lacking.emplace_back("update");
    if (!a.remove)
        lacking.emplace_back("delete");
    return lacking;
}

// The four privileges a grantee has on a table, as flags in the order of
// kPrivileges.
using Rights = std::array<bool, 4>;

Rights RightsOf(const Catalog::Grantee& g)
{
    return {g.select, g.remove, g.update, g.insert};
}

std::string PrivilegeList(const Rights& r)
{
    std::string list;
    for (int i = 0; i < 4; ++i)
        if (r[static_cast<std::size_t>(i)])
            list += (list.empty() ? "" : ",") + std::string(kPrivileges[i]);
    return list;
}

constexpr Rights kAllRights = {true, true, true, true};

// A privilege list as a line says it: "select, delete".
std::string Said(const std::string& privileges)
{
    std::string said;
    for (const char c : privileges)
        said += c == ',' ? std::string(", ") : std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return said;
}

// What each of `users` may do on a table: everything on a table of its
// own, else what it is granted and what PUBLIC is (on a server the
// service's users alone reach its database, so PUBLIC is every user of the
// service there).
std::map<std::string, Rights> RightsOfUsers(Catalog& c, const std::string& owner, const std::string& name,
                                            const std::vector<std::string>& users)
{
    Rights everyone{};
    std::map<std::string, Rights> granted;
    for (const Catalog::Grantee& g : c.TableGrants(owner, name))
        (g.user == "PUBLIC" ? everyone : granted[g.user]) = RightsOf(g);
    const std::string maker = c.Access(owner, name).owner;
    std::map<std::string, Rights> rights;
    for (const std::string& u : users) {
        Rights r = u == maker ? kAllRights : everyone;
        if (const auto it = granted.find(u); it != granted.end())
            for (std::size_t i = 0; i < r.size(); ++i)
                r[i] = r[i] || it->second[i];
        rights[u] = r;
    }
    return rights;
}

} // namespace

namespace xucommon {

namespace {

std::string OwnerOn(kvora::Session* s, const std::string& user, const std::vector<std::string>& keys)
{
    if (!s)
        return user;
    Catalog& c = s->catalog();
    const bool own =
        std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return c.Access(user, Upper(k)).exists; });
    return own ? user : std::string(kTableOwner);
}

} // namespace

std::string ProductDatasetOwner(const std::string& user, const std::vector<std::string>& keys)
{
    return OwnerOn(kvora::esql::DefaultContext().session(), user, keys);
}

DatasetTables::DatasetTables() : m_ctx(&kvora::esql::DefaultContext()) {}

DatasetTables::DatasetTables(kvora::esql::Context& context) : m_ctx(&context) {}

kvora::Session* DatasetTables::Server() const
{
    return m_ctx->session();
}

bool DatasetTables::Open(Plan plan)
{
    m_plan = std::move(plan);
    m_existing.clear();
    const std::string& user = m_plan.user;
    kvora::Session* s = Server();
    if (m_plan.schema == TableSchema::User)
        m_owner = user.substr(0, kOwnerWidth);
    if (!s) {
        if (m_plan.schema == TableSchema::Product)
            m_owner = user; // no connection: the first statement reports it
        return true;
    }
    std::vector<std::string> missing;
    // (every function that writes tables is a writer of the list)
    if (!m_plan.readOnly && !m_plan.writer)
        missing.push_back("internal error: the load names no writer of tables (TableWriter)");
    try {
        Catalog& c = s->catalog();
        if (m_plan.schema == TableSchema::Product) {
            const std::vector<std::string> keys =
                m_plan.keys.empty() && !m_plan.tables.empty() ? std::vector<std::string>{m_plan.tables.front()}
                                                              : m_plan.keys;
            m_owner = OwnerOn(s, user, keys);
            if (m_owner != user && !c.UserExists(m_owner))
                missing.push_back("the service has no user " + m_owner +
                                  ", in whose schema the tables of a new dataset are made");
        }
        if (missing.empty()) {
            std::vector<std::string> toMake;
            std::vector<std::pair<std::string, Catalog::TableAccess>> refused;
            for (const std::string& name : m_plan.tables) {
                const Catalog::TableAccess a = c.Access(m_owner, name);
                if (!a.exists) {
                    toMake.push_back(name);
                    continue;
                }
                m_existing.push_back(name);
                if (!Lacking(a, m_plan).empty())
                    refused.emplace_back(name, a);
            }
            // A reader says of a missing table when it reads it.
            if (!toMake.empty() && !m_plan.readOnly && !c.MayCreateIn(m_owner))
                missing.push_back("no right to create tables in the schema of " + m_owner + " (for " + List(toMake) +
                                  "); the database administrator grants it: GRANT USAGE, CREATE ON SCHEMA \"" +
                                  m_owner + "\" TO \"" + user + "\"");
            if (!m_plan.readOnly) {
                NeededRights(c, toMake, missing);
                RowsWithoutTheirMaster(Ctx(), m_owner, m_plan.dataset, toMake, m_existing, missing);
            }
            if (!refused.empty()) {
                std::vector<std::string> makers, privileges, tables;
                for (const auto& [name, a] : refused)
                    AddOnce(makers, a.owner);
                for (const auto& [name, a] : refused) {
                    const std::vector<std::string> lacking = Lacking(a, m_plan);
                    for (const std::string& l : lacking)
                        AddOnce(privileges, l);
                    // a table of another maker than the first says whose it is
                    tables.push_back(m_owner + "." + name + " (" + List(lacking) +
                                     (a.owner == makers.front() ? "" : "; " + a.owner + "'s") + ")");
                }
                missing.push_back("the dataset " + m_plan.dataset + " is " + makers.front() + "'s, and " + user +
                                  " may not " + (m_plan.readOnly ? "read" : "write") + " its tables " + List(tables));
                missing.push_back("the grant that is missing: GRANT " + Upper(List(privileges)) +
                                  " ON each of them TO " + user + ", which " + List(makers, " and ") +
                                  (makers.size() > 1 ? " give" : " gives") +
                                  "; access mode 1 - Public gives it to every user of the service, or to the users "
                                  "named after it, when the tables are made (3 - Read Only gives select alone, 2 - "
                                  "Private nothing)");
            }
        }
    } catch (const kvora::OraException& e) {
        missing.push_back("the dictionary could not be read: " + e.error().text);
    }
    TablesInUse(this, missing.empty() && !m_plan.readOnly);
    if (missing.empty())
        return true;
    Line(" *** " + user + (m_recheck ? " can no longer " : " cannot ") + (m_plan.readOnly ? "read" : "load") +
         " the dataset " + m_plan.dataset + " on this service:");
    for (const std::string& m : missing)
        Line(" ***   " + m);
    Line(m_recheck            ? " *** The statement that needed it was refused and wrote nothing."
         : m_plan.readOnly ? " *** Nothing was read."
                           : " *** Nothing was written, and no table was made.");
    return false;
}

std::string DatasetTables::Qualified(const std::string& name) const
{
    return Upper(m_owner + "." + name);
}

int DatasetTables::Exists(const std::string& name) const
{
    kvora::Session* s = Server();
    if (!s)
        return 0;
    try {
        return s->catalog().Access(m_owner, Upper(name)).exists ? 1 : 0;
    } catch (const kvora::OraException& e) {
        Line(" *** " + e.error().text);
        return -1;
    }
}

int DatasetTables::IndexExists(const std::string& name) const
{
    kvora::Session* s = Server();
    if (!s)
        return 0;
    try {
        return s->catalog().IndexOwnerTable(m_owner, Upper(name)) ? 1 : 0;
    } catch (const kvora::OraException& e) {
        Line(" *** " + e.error().text);
        return -1;
    }
}

bool DatasetTables::MayIndex(const std::string& name) const
{
    kvora::Session* s = Server();
    if (!s)
        return true;
    try {
        return s->catalog().Access(m_owner, Upper(name)).alter;
    } catch (const kvora::OraException&) {
        return false;
    }
}

// What a table the load makes is granted: the access mode answered; else,
// in a dataset that had tables when the load opened it (a load that makes
// the tables a dataset made in part lacks), the rights that each user of
// the service has on every one of them; else mode 1, as a builder that
// asks nothing grants.  A table of no dataset among them (the parsing
// library's, named after none) is no table of the dataset.
DatasetTables::NewGrants DatasetTables::GrantsOfNewTables()
{
    kvora::Session* s = Server();
    if (!s)
        return {};
    Catalog& c = s->catalog();
    // The users a grant goes to, those the service lists without a role
    // left out (and said).
    NewGrants out;
    const auto grantees = [&](const std::vector<std::string>& named) {
        const kvora::ServiceUserList listed = c.ServiceUsers();
        kvora::Grantees g;
        // a user named at the access mode that the service no longer lists
        if (!kvora::ServiceGrantees(named, &listed, User(), g))
            throw kvora::OraException(1918, {g.refused});
        out.leftOut = g.leftOut;
        out.renamed = g.renamed;
        return g.users;
    };
    std::vector<std::string> datasetTables;
    const std::string named = Upper(m_plan.dataset) + "_";
    for (const std::string& name : m_existing)
        if (Upper(name).rfind(named, 0) == 0)
            datasetTables.push_back(name);
    if (!access.asked && !datasetTables.empty()) {
        out.asTheOthers = true;
        // (as they were before a drop of this load)
        if (!m_shared) {
            const std::vector<std::string> others = grantees({});
            std::map<std::string, Rights> shared;
            for (const std::string& u : others)
                shared[u] = kAllRights;
            for (const std::string& name : datasetTables)
                for (const auto& [user, rights] : RightsOfUsers(c, m_owner, name, others))
                    for (std::size_t i = 0; i < rights.size(); ++i)
                        shared[user][i] = shared[user][i] && rights[i];
            std::map<std::string, std::vector<std::string>> byPrivileges;
            for (const auto& [user, rights] : shared)
                if (!PrivilegeList(rights).empty())
                    byPrivileges[PrivilegeList(rights)].push_back(user);
            m_shared.emplace();
            for (auto& [privileges, users] : byPrivileges)
                m_shared->push_back({privileges, users});
        }
        out.grants = *m_shared;
        return out;
    }
    const char* privileges = access.mode == 1 ? "SELECT,DELETE,UPDATE,INSERT" : access.mode == 3 ? "SELECT" : nullptr;
    if (!privileges)
        return out;
    const std::vector<std::string> users = grantees(access.users);
    if (!users.empty())
        out.grants.push_back({privileges, users});
    return out;
}

// A grant; a failure is said with the table and the users, and its error
// is left for the caller's report.
int DatasetTables::RunGrant(const std::string& table, const Grant& g)
{
    kvora::esql::Context& ctx = Ctx();
    const std::string grant = "GRANT " + g.privileges + " ON " + table + " TO " + List(g.users);
    // In a folder the grant is the making's record alone: the access-mode
    // question said once that a folder keeps no rights, so no line for it.
    struct QuietInAFolder
    {
        kvora::Session* folder;
        ~QuietInAFolder()
        {
            if (folder)
                folder->SetFolderGrantLines(true);
        }
    } quiet{Server() && !Server()->IsServer() ? Server() : nullptr};
    if (quiet.folder)
        quiet.folder->SetFolderGrantLines(false);
    // kvora runs again a grant that crossed another session's.
    if (Run(grant, table, MadeKind::Grant, Said(g.privileges) + " to " + List(g.users, " and ")))
        return 0;
    Line(" *** " + table + " is not granted " + Lower(g.privileges) + " to " + List(g.users, " and ") +
         ": the grant failed ***");
    return static_cast<int>(ctx.sqlca().sqlcode);
}

int DatasetTables::GrantMade(const std::string& qualified, MadeKind kind)
{
    try {
        SayGrantsDiffering();
        const NewGrants made = GrantsOfNewTables();
        if (const std::string notice = kvora::LeftOutNotice(made.leftOut, made.renamed); !notice.empty())
            Line(" *** " + notice + " ***");
        for (const Grant& g : made.grants) {
            // A sequence that numbers the rows of the tables goes to those
            // who may insert into them (select gives its NEXTVAL); a reader
            // has no use for it.
            const Grant given = kind != MadeKind::Sequence ? g
                                : g.privileges.find("INSERT") != std::string::npos ? Grant{"SELECT", g.users}
                                                                                   : Grant{};
            if (given.privileges.empty())
                continue;
            if (const int rc = RunGrant(qualified, given); rc != 0)
                return rc;
        }
        // A table that follows the dataset's others says so: no access mode
        // was asked.
        if (made.asTheOthers && kind != MadeKind::Sequence && Server()->IsServer()) {
            for (const Grant& g : made.grants)
                Line(" Table " + qualified + " granted " + Lower(g.privileges) + " to " + List(g.users, " and ") +
                     ", as the other tables of " + m_plan.dataset + " are");
            if (made.grants.empty())
                Line(" Table " + qualified + " granted to no other user: the other tables of " + m_plan.dataset +
                     " share no grant");
        }
    } catch (const kvora::OraException& e) {
        Line(" *** " + e.error().text);
        Line(" *** " + qualified + " is not granted as the access mode says: " +
             (e.error().code == 1918 ? "a user it names is no longer a user of the service ***"
                                     : "the users of the service could not be read ***"));
        return e.error().code ? -e.error().code : -1;
    }
    return 0;
}

void DatasetTables::SayGrantsDiffering()
{
    kvora::Session* s = Server();
    if (m_grantsSaid || !access.asked || !s || !s->IsServer())
        return;
    m_grantsSaid = true;
    Catalog& c = s->catalog();
    const std::string named = Upper(m_plan.dataset) + "_";
    std::vector<std::string> others;
    for (const std::string& u : c.ServiceUsers().users)
        if (u != User())
            others.push_back(u);
    // What the mode gives each of the others.
    const Rights given = access.mode == 1 ? kAllRights : access.mode == 3 ? Rights{true, false, false, false} : Rights{};
    const auto expected = [&](const std::string& u) {
        return access.users.empty() || std::find(access.users.begin(), access.users.end(), u) != access.users.end()
                   ? given
                   : Rights{};
    };
    const std::string mode =
        (access.mode == 1   ? std::string("1 - Public")
         : access.mode == 2 ? std::string("2 - Private")
         : access.mode == 3 ? std::string("3 - Read Only")
                            : std::to_string(access.mode) + ", which grants nothing") +
        (access.users.empty() ? std::string() : " for " + List(access.users, " and ") + " alone");
    for (const std::string& name : m_existing) {
        if (Upper(name).rfind(named, 0) != 0)
            continue;
        const std::string maker = c.Access(m_owner, name).owner;
        std::vector<std::string> differing;
        for (const auto& [user, rights] : RightsOfUsers(c, m_owner, name, others))
            if (user != maker && rights != expected(user))
                differing.push_back(user + " has " + (PrivilegeList(rights).empty() ? std::string("nothing")
                                                                                     : Said(PrivilegeList(rights))));
        if (!differing.empty())
            Line(" *** " + Qualified(name) + " was there before the load and keeps its grants, which differ from "
                 "access mode " + mode + ": " + List(differing, " and ") + " ***");
    }
}

} // namespace xucommon
