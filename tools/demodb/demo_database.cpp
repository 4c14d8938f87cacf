#include "demo_database.h"

#include "kvfs.h"
#include "kvschema.h"

#include "kvesql.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "ora_ident.h"
#include "ora_log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace demodb {

namespace {

namespace fs = std::filesystem;
using kvora::esql::Context;

constexpr const char* kOwner = "TAMBRIN";
constexpr const char* kDataset = "GULF_MEXICO";

// Restores the process-wide Oracle home and log handler when the build ends.
class OracleHomeScope
{
public:
    OracleHomeScope() : m_saved(kvora::OracleHome())
    {
        kvora::SetLogHandler([](std::string_view) {});
    }
    ~OracleHomeScope()
    {
        kvora::SetOracleHome(m_saved);
        kvora::SetLogHandler({});
    }
    OracleHomeScope(const OracleHomeScope&) = delete;
    OracleHomeScope& operator=(const OracleHomeScope&) = delete;

private:
    std::string m_saved;
};

// A folder removed with everything in it when the build ends.
class TemporaryFolder
{
public:
    bool Create(const fs::path& parent, std::string& error)
    {
        std::string pattern = (parent / ".demodb-XXXXXX").string();
        if (!kvfs::MakeTempFolder(pattern)) {
            error = "cannot create a staging folder in " + parent.string() + ": " + std::strerror(errno);
            return false;
        }
        m_path = pattern;
        return true;
    }
    ~TemporaryFolder()
    {
        std::error_code error;
        if (!m_path.empty() && !kvfs::RemoveTree(m_path.string(), error))
            std::fprintf(stderr, "the staging folder %s could not be removed: %s\n", m_path.c_str(),
                         error.message().c_str());
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

std::string LowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool CheckOptions(const Options& o, std::string& error)
{
    if (o.home.empty()) {
        error = "no product home folder given";
    } else if (!kvora::IsPlainIdentifier(o.service)) {
        error = "the service name \"" + o.service + "\" is not a plain identifier";
    } else if (!kvora::IsPlainIdentifier(o.ownerUser) || kvora::ToUpperAscii(o.ownerUser) == kOwner) {
        error = "the dataset owner \"" + o.ownerUser + "\" must be a plain identifier other than " + kOwner;
    } else if (!kvschema::IsDatasetPrefix(o.ownerDataset)) {
        error = "the dataset \"" + o.ownerDataset + "\" is not a dataset prefix";
    } else if (o.tambrinPassword.empty() || o.ownerPassword.empty()) {
        error = "the demo passwords must not be empty";
    } else if (o.sizes.wells < 0 || o.sizes.blocks < 0) {
        error = "the numbers of wells and blocks must not be negative";
    } else {
        return true;
    }
    return false;
}

bool Connect(Context& ctx, const std::string& user, const std::string& password, const std::string& service,
             std::string& error)
{
    ctx.Connect(user, password, service);
    if (ctx.sqlca().sqlcode != 0) {
        error = "cannot log on as " + user + ": " + ctx.ErrorMessage();
        return false;
    }
    return true;
}

bool Release(Context& ctx, std::string& error)
{
    ctx.Commit(true);
    if (ctx.sqlca().sqlcode < 0) {
        error = ctx.ErrorMessage();
        return false;
    }
    return true;
}

constexpr const char* kScoutDataset = "SCOUT";
constexpr const char* kOosaDataset = "OOSA";
constexpr const char* k2DDataset = "TGSGOM";
constexpr const char* k3DDataset = "VERITAS_SPEC";

// The families of GULF_MEXICO: all but the scout histories and the seismic
// kinds, which have datasets of their own.
std::vector<std::string_view> GlobalFamilies()
{
    std::vector<std::string_view> families;
    for (std::string_view f : kvschema::DatasetFamilies()) {
        if (f != "scout" && f != "seismic2d" && f != "seismic3d")
            families.push_back(f);
    }
    return families;
}

bool WriteProductSchema(const Options& o, const DemoData& d, TableCounts& counts, std::string& error)
{
    Context ctx;
    if (!Connect(ctx, kOwner, o.tambrinPassword, o.service, error))
        return false;
    kvschema::Outcome outcome;
    if (!kvschema::CreateOwnerTables(ctx, kOwner, outcome, error) ||
        !kvschema::CreateDataset(ctx, kOwner, kDataset, GlobalFamilies(), outcome, error) ||
        !kvschema::CreateGlobalViews(ctx, kOwner, kDataset, outcome, error) ||
        !kvschema::CreateDataset(ctx, kOwner, k2DDataset, {"seismic2d"}, outcome, error) ||
        !kvschema::CreateDataset(ctx, kOwner, k3DDataset, {"seismic3d"}, outcome, error))
        return false;
    Writer fixed(ctx, kOwner, "", counts);
    Writer w(ctx, kOwner, kDataset, counts);
    Writer seismic2d(ctx, kOwner, k2DDataset, counts);
    Writer seismic3d(ctx, kOwner, k3DDataset, counts);
    const bool ok = WriteOwnerTables(fixed, d) && WriteAreas(w, d) && WriteOperators(w) && WriteLeases(w, d) &&
                    WriteWells(w, d, {}) && WriteDirectional(w, d, {}) && WriteTops(w, d, {}) &&
                    WriteVelocity(w, d, {}) && WriteLogs(w, d, {}) && WriteProduction(w, d) &&
                    WritePermits(w, d) && WriteFields(w, d) && WriteProspects(w, d) && WritePlans(w, d) &&
                    WriteUnitsAndConcessions(w, d) && WritePlatforms(w, d) && WritePipelines(w, d) &&
                    WriteCulture(w, d) && WriteBids(w, d) && WriteLand(w) && WriteSeismic2D(seismic2d, d) &&
                    WriteSeismic3D(seismic3d, d);
    if (!ok) {
        for (const Writer* writer : {&fixed, &w, &seismic2d, &seismic3d}) {
            if (!writer->Error().empty()) {
                error = writer->Error();
                break;
            }
        }
        return false;
    }
    return Release(ctx, error);
}

// The dataset owner's well datasets: TEST, the scout dataset SCOUT with its
// histories and the regulator's history set OOSA; and the owner's own area
// table, which the reports of its datasets read.
bool WriteOwnerDatasets(const Options& o, const DemoData& d, TableCounts& counts, std::string& error)
{
    Context ctx;
    if (!Connect(ctx, o.ownerUser, o.ownerPassword, o.service, error))
        return false;
    const std::string owner = kvora::ToUpperAscii(o.ownerUser);
    const std::string dataset = kvora::ToUpperAscii(o.ownerDataset);
    kvschema::Outcome outcome;
    if (!kvschema::CreateDataset(ctx, owner, dataset, {"operators", "wells", "directional"}, outcome, error) ||
        !kvschema::CreateDataset(ctx, owner, kScoutDataset, {"operators", "wells", "directional", "scout"}, outcome,
                                 error) ||
        !kvschema::CreateDataset(ctx, owner, kOosaDataset, {"scout"}, outcome, error) ||
        !kvschema::CreateTables(ctx, *kvschema::FindScript("areas"), owner, kDataset,
                                {std::string(kDataset) + "_CONNAM2"}, outcome, error))
        return false;
    const std::vector<int> wells = OwnerDatasetWells(d);
    const std::vector<int> scoutWells = ScoutDatasetWells(d);
    Writer w(ctx, owner, dataset, counts);
    Writer scout(ctx, owner, kScoutDataset, counts);
    Writer areas(ctx, owner, kDataset, counts);
    Writer oosa(ctx, owner, kOosaDataset, counts);
    const std::vector<int> oosaWells = OosaDatasetWells(d);
    const bool ok = WriteAreaNames(areas) && areas.Commit() && WriteOperators(w) &&
                    (wells.empty() || (WriteWells(w, d, wells) && WriteDirectional(w, d, wells))) &&
                    WriteOperators(scout) &&
                    (scoutWells.empty() || (WriteWells(scout, d, scoutWells) && WriteDirectional(scout, d, scoutWells) &&
                                            WriteScout(scout, d, scoutWells))) &&
                    (oosaWells.empty() || WriteScout(oosa, d, oosaWells, true));
    if (!ok) {
        for (const Writer* writer : {&areas, &w, &scout, &oosa}) {
            if (!writer->Error().empty()) {
                error = writer->Error();
                break;
            }
        }
        return false;
    }
    return Release(ctx, error);
}

// The finished service answers at its final place.
bool CheckService(const Options& o, std::size_t wells, std::string& error)
{
    Context ctx;
    if (!Connect(ctx, kOwner, o.tambrinPassword, o.service, error))
        return false;
    int count = -1;
    ctx.SelectInto(std::string("select count(*) from ") + kOwner + "." + kDataset + "_WELL_HDR", {},
                   {kvora::esql::HostVar::Int32(&count)});
    if (ctx.sqlca().sqlcode != 0 || count != static_cast<int>(wells)) {
        error = "the new service does not answer as built: " + ctx.ErrorMessage();
        return false;
    }
    return Release(ctx, error);
}

// The service with its users, as CreateService and CreateUser make it;
// `changes` gets what each changed on a server beyond the service's
// database (a build that fails undoes it).
using RoleChanges = std::vector<std::pair<std::string, kvora::ServerRoleChanges>>;
bool CreateUsers(const Options& o, std::string& message, RoleChanges* changes = nullptr)
{
    for (const auto& [user, password] : {std::pair{std::string(kOwner), o.tambrinPassword},
                                         std::pair{kvora::ToUpperAscii(o.ownerUser), o.ownerPassword}}) {
        kvora::ServerRoleChanges changed;
        std::string note;
        const bool made = kvora::CreateUser(o.service, user, password, message, "PROD_DATA",
                                            kvora::ExistingRole::KeepPassword, &note, &changed);
        if (changes)
            changes->emplace_back(user, changed);
        if (!made)
            return false;
    }
    return true;
}

// The server as it was before a build that failed: the database, the
// roles made for it (a role another database took meanwhile stays), the
// administrator's membership of the roles that were there; `error` then
// says which roles were there and what could not be undone.
void UndoOnServer(const Options& o, bool madeDatabase, const RoleChanges& changes, std::string& error)
{
    std::vector<std::string> found, left;
    std::string why;
    bool undone = madeDatabase;
    if (madeDatabase && !kvora::DropServerDatabase(o.serverHost, o.serverPort, o.serverDatabase, why))
        left.push_back("the database " + o.serverDatabase + " (" + why + ")");
    for (const auto& [role, changed] : changes) {
        undone = undone || changed.madeRole || changed.joinedRole;
        if (changed.roleWasThere)
            found.push_back(role);
        if (changed.madeRole && !kvora::DropServerRole(o.serverHost, o.serverPort, role, why))
            left.push_back("the role " + role + " (" + why + ")");
        else if (changed.roleWasThere && changed.joinedRole &&
                 !kvora::LeaveServerRole(o.serverHost, o.serverPort, role, why))
            left.push_back("the administrator's membership of the role " + role + " (" + why + ")");
    }
    if (found.size() == 1)
        error += "; the server had the role " + found[0] + " already, and the build keeps its password: the password "
                 "given for " + found[0] + " must be it";
    else if (!found.empty())
        error += "; the server had the roles " + kvora::NameList(found) + " already, and the build keeps their passwords: the "
                 "password given for each must be its role's";
    if (!left.empty())
        error += "; not undone: " + kvora::NameList(left);
    else if (undone)
        error += "; the server is left as it was";
}

// The host alias, when that name is free; `added` says whether it was.
bool AddHostAlias(const Options& o, std::string& error, bool* added = nullptr)
{
    std::string message;
    kvora::ServiceLocation taken;
    kvora::Error lookup;
    const bool free = !o.hostAlias.empty() && !kvora::ResolveService(o.hostAlias, taken, lookup);
    if (free && !kvora::AddServiceAlias(o.hostAlias, o.service, message)) {
        error = message;
        return false;
    }
    if (added)
        *added = free;
    return true;
}

// The names a build that failed gave its service in the services file of
// the Oracle home taken out again (the service, and its host alias when the
// build added it); `error` then says any that stays.
void UnnameService(const Options& o, bool aliased, std::string& error)
{
    std::vector<std::string> left;
    for (const std::string& name : aliased ? std::vector<std::string>{o.hostAlias, o.service}
                                           : std::vector<std::string>{o.service}) {
        std::string why;
        if (!kvora::RemoveService(name, why))
            left.push_back(kvora::ToUpperAscii(name) + " (" + why + ")");
    }
    if (!left.empty())
        error += "; the services file " + kvora::ServicesFilePath() + " still names " + kvora::NameList(left);
}

// Adds the service to the Oracle home, puts the staged folder in its place
// and gives the service its host alias when that name is free.
bool Publish(const Options& o, const fs::path& target, const fs::path& staged, const fs::path& staging,
             const std::string& folder, std::string& error)
{
    kvora::SetOracleHome(target.string());
    std::string message;
    if (!kvora::CreateService(o.service, folder, message)) {
        error = message;
        return false;
    }
    const fs::path place = target / folder;
    const fs::path empty = staging / "empty";
    int failed = kvfs::Rename(place.string(), empty.string()) == 0 ? 0 : errno;
    if (failed == 0 && kvfs::Rename(staged.string(), place.string()) != 0)
        failed = errno;
    if (failed != 0) {
        error = "cannot move the new service into " + place.string() + ": " + std::strerror(failed);
        struct stat st;
        if (kvfs::StatOf(place.string(), st) != 0 && kvfs::Rename(empty.string(), place.string()) != 0)
            error += " (its folder could not be put back: " + std::string(std::strerror(errno)) + ")";
        return false;
    }
    return AddHostAlias(o, error);
}

} // namespace

namespace {

// The demo database in a new database of a server: written while the
// services file of a staging home names it, then named in the real one.
bool BuildOnServer(const Options& o, const fs::path& target, const DemoData& data, const fs::path& staging,
                   BuildReport& report, std::chrono::steady_clock::time_point start, std::string& error)
{
    kvora::SetOracleHome(staging.string());
    std::string message;
    RoleChanges roles;
    bool madeDatabase = false;
    bool ok = kvora::CreateServerService(o.service, o.serverHost, o.serverPort, o.serverDatabase, message,
                                         &madeDatabase) &&
              CreateUsers(o, message, &roles);
    if (!ok)
        error = message;
    ok = ok && WriteProductSchema(o, data, report.tables, error) && WriteOwnerDatasets(o, data, report.tables, error);
    bool named = false, aliased = false;
    if (ok) {
        kvora::SetOracleHome(target.string());
        ok = named = kvora::CreateServerService(o.service, o.serverHost, o.serverPort, o.serverDatabase, message);
        if (!ok)
            error = message;
        ok = ok && AddHostAlias(o, error, &aliased) && CheckService(o, data.wells.size(), error);
    }
    if (!ok) {
        // (the database goes: no name of the home may point at it)
        if (named)
            UnnameService(o, aliased, error);
        UndoOnServer(o, madeDatabase, roles, error);
        return false;
    }
    report.serviceFolder = "database " + o.serverDatabase;
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
}

} // namespace

std::vector<int> OwnerDatasetWells(const DemoData& d)
{
    std::vector<int> wells;
    bool surveyed = false;
    for (std::size_t i = 0; i < d.wells.size(); ++i) {
        const Well& w = d.wells[i];
        const bool take = i % 20 == 0 || w.onshore != 0 || (!surveyed && w.survey >= 0);
        if (take) {
            wells.push_back(static_cast<int>(i));
            surveyed = surveyed || w.survey >= 0;
        }
    }
    return wells;
}

std::vector<DemoDataset> DemoDatasets(const Options& o)
{
    return {{kOwner, kDataset, GlobalFamilies()},
            {kOwner, k2DDataset, {"seismic2d"}},
            {kOwner, k3DDataset, {"seismic3d"}},
            {kvora::ToUpperAscii(o.ownerUser), kvora::ToUpperAscii(o.ownerDataset), {"operators", "wells", "directional"}},
            {kvora::ToUpperAscii(o.ownerUser), kScoutDataset, {"operators", "wells", "directional", "scout"}},
            {kvora::ToUpperAscii(o.ownerUser), kOosaDataset, {"scout"}}};
}

bool BuildDemoDatabase(const Options& options, BuildReport& report, std::string& error)
{
    const auto start = std::chrono::steady_clock::now();
    report = BuildReport{};
    if (!CheckOptions(options, error))
        return false;
    Options o = options;
    o.service = kvora::ToUpperAscii(o.service);
    if (o.oracleHome.empty())
        o.oracleHome = (fs::path(o.home) / "oracle").string();
    if (!InitGeodesy(o.home, error))
        return false;

    OracleHomeScope scope;
    const fs::path target = fs::absolute(o.oracleHome);
    const std::string folder = LowerAscii(o.service);
    std::error_code ec;
    if (!kvfs::MakeFolders(target.string(), ec)) {
        error = "cannot create the Oracle home " + target.string() + ": " + ec.message();
        return false;
    }
    kvora::SetOracleHome(target.string());
    kvora::ServiceLocation existing;
    kvora::Error lookup;
    if (kvora::ResolveService(o.service, existing, lookup)) {
        error = "the Oracle home " + target.string() + " already has a service " + o.service + " (in " +
                (existing.IsServer() ? "database " + existing.database : existing.folder) +
                "); remove it first to build a new one";
        return false;
    }
    struct stat st;
    if (o.serverDatabase.empty() && kvfs::StatOf((target / folder).string(), st) == 0) {
        error = "the folder " + (target / folder).string() + " is in the way of the new service";
        return false;
    }
    bool exists = false;
    if (!o.serverDatabase.empty() &&
        !kvora::ServerDatabaseExists(o.serverHost, o.serverPort, o.serverDatabase, exists, error))
        return false;
    if (exists) {
        error = "the server already has a database " + o.serverDatabase + "; remove it first to build a new one";
        return false;
    }

    DemoData data;
    Generate(o.sizes, data);

    TemporaryFolder staging;
    if (!staging.Create(target, error))
        return false;
    if (!o.serverDatabase.empty())
        return BuildOnServer(o, target, data, staging.Path(), report, start, error);
    kvora::SetOracleHome(staging.Path().string());
    std::string message;
    if (!kvora::CreateService(o.service, folder, message) || !CreateUsers(o, message)) {
        error = message;
        return false;
    }
    if (!WriteProductSchema(o, data, report.tables, error) || !WriteOwnerDatasets(o, data, report.tables, error))
        return false;
    if (!Publish(o, target, staging.Path() / folder, staging.Path(), folder, error) ||
        !CheckService(o, data.wells.size(), error))
        return false;
    report.serviceFolder = (target / folder).string();
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
}

} // namespace demodb
