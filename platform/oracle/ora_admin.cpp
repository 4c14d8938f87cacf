// Services and users (see ora_admin.h).
#include "ora_admin.h"

#include "ora_catalog.h"
#include "ora_home.h"
#include "ora_ident.h"
#include "ora_parser.h"
#include "ora_password_p.h"
#include "ora_sqlite_p.h"
#include "kvfs.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

namespace kvora {

namespace {

struct DbCloser
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

DbHandle OpenDatabase(const std::string& path, bool create, std::string& message)
{
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        message = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 30000);
    if (!ExecSql(db, "PRAGMA journal_mode = WAL", &message)) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return DbHandle(db);
}

bool ServiceFolder(std::string_view service, std::string& folder, std::string& message)
{
    Error error;
    if (!ResolveService(service, folder, error)) {
        message = error.text;
        return false;
    }
    return true;
}

// The system database of an existing service, and the service's folder.
DbHandle OpenSystemDatabase(std::string_view service, std::string& folder, std::string& message)
{
    if (!ServiceFolder(service, folder, message))
        return nullptr;
    return OpenDatabase(SystemDatabasePath(folder), false, message);
}

bool ValidUserName(const std::string& user, std::string& message)
{
    if (!IsPlainIdentifier(user) || sql::IsReservedWord(user) || user == "MAIN" || user == "TEMP" ||
        user == "PUBLIC" || user == "SYS") {
        message = "invalid user name: " + user;
        return false;
    }
    return true;
}

bool StorePassword(sqlite3* db, const std::string& user, std::string_view password, bool create,
                   std::string_view tablespace, std::string& message)
{
    const PasswordHash h = HashPassword(password);
    SqlStatement q(db, create ? "INSERT INTO main._ora_users (username, salt, digest, iterations, default_tablespace,"
                                " created) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                              : "UPDATE main._ora_users SET salt = ?2, digest = ?3, iterations = ?4 WHERE username = ?1");
    q.Bind(1, user).BindBlob(2, h.salt).BindBlob(3, h.digest).Bind(4, static_cast<long long>(h.iterations));
    if (create)
        q.Bind(5, ToUpperAscii(tablespace)).Bind(6, NowDateText());
    if (!q.Ok() || !q.Run()) {
        message = sqlite3_errmsg(db);
        return false;
    }
    if (sqlite3_changes(db) != 1) {
        message = "user " + user + " does not exist";
        return false;
    }
    return true;
}

// The services file, read and parsed under `lock`, which keeps other
// writers of the file out until the caller has written it back.
struct ServicesFile
{
    std::string path;
    std::string text;
    std::vector<ServiceEntry> entries;
    kvfs::FileLock lock;

    bool Open(std::string& message)
    {
        path = ServicesFilePath();
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        if (lock.Lock(path + ".lock", true, &message) != kvfs::FileLock::Result::Held)
            return false;
        text.clear();
        kvfs::ReadFile(path, text);
        std::string damage;
        entries = ParseServices(text, &damage);
        if (!damage.empty()) {
            message = "the services file " + path + " is damaged: " + damage;
            return false;
        }
        return true;
    }

    // The entry an alias names, whole or without its domain.
    const ServiceEntry* Find(const std::string& name) const
    {
        for (const ServiceEntry& e : entries) {
            const std::string existing = ToUpperAscii(e.alias);
            if (existing == name || existing.substr(0, existing.find('.')) == name)
                return &e;
        }
        return nullptr;
    }

    // Opens the file to add the alias `name` (upper case; `typed` as
    // given): false when it is no plain name or the file names it already.
    bool OpenForNewAlias(const std::string& name, std::string_view typed, std::string& message)
    {
        if (!IsPlainIdentifier(name)) {
            message = "invalid service name: " + std::string(typed);
            return false;
        }
        if (OracleHome().empty()) {
            message = "no Oracle home is set";
            return false;
        }
        if (!Open(message))
            return false;
        if (const ServiceEntry* e = Find(name)) {
            message = "the services file already names " + e->alias;
            return false;
        }
        return true;
    }

    // Adds "<NAME>.WORLD" for the folder `directory` and writes the file.
    bool Append(const std::string& name, const std::string& directory, std::string& message)
    {
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        // The alias line ends in "= " so that alias lists read it as one.
        text += name + ".WORLD = \n  (DESCRIPTION =\n    (DIRECTORY = " + directory + ")\n  )\n";
        return kvfs::WriteFileAtomic(path, text, &message);
    }
};

} // namespace

bool CreateService(std::string_view name, std::string_view directory, std::string& message)
{
    const std::string alias = ToUpperAscii(name);
    ServicesFile services;
    if (!services.OpenForNewAlias(alias, name, message))
        return false;
    const std::string dir(directory);
    if (dir.empty() || dir.find_first_of("()#=\"\r\n") != std::string::npos) {
        message = "invalid service folder: " + dir;
        return false;
    }
    const std::string folder = !dir.empty() && dir.front() == '/' ? dir : kvfs::JoinPath(OracleHome(), dir);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        message = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    DbHandle system = OpenDatabase(SystemDatabasePath(folder), true, message);
    if (!system || !CreateCatalogTables(system.get(), &message))
        return false;
    DbHandle sequences = OpenDatabase(SequenceDatabasePath(folder), true, message);
    if (!sequences || !CreateSequenceTables(sequences.get(), &message))
        return false;
    return services.Append(alias, dir, message);
}

bool AddServiceAlias(std::string_view alias, std::string_view service, std::string& message)
{
    const std::string name = ToUpperAscii(alias);
    ServicesFile services;
    if (!services.OpenForNewAlias(name, alias, message))
        return false;
    const ServiceEntry* target = services.Find(ToUpperAscii(service));
    if (!target || target->directory.empty()) {
        message = "the services file names no service " + std::string(service);
        return false;
    }
    const std::string directory = target->directory;
    return services.Append(name, directory, message);
}

bool CreateUser(std::string_view service, std::string_view user, std::string_view password, std::string& message,
                std::string_view defaultTablespace)
{
    const std::string name = ToUpperAscii(user);
    if (!ValidUserName(name, message))
        return false;
    if (password.empty()) {
        message = "a password is required";
        return false;
    }
    // The dictionary hands it on to CREATE statements.
    if (!IsPlainIdentifier(ToUpperAscii(defaultTablespace))) {
        message = "invalid tablespace name: " + std::string(defaultTablespace);
        return false;
    }
    std::string folder;
    DbHandle system = OpenSystemDatabase(service, folder, message);
    if (!system)
        return false;
    SqlStatement count(system.get(), "SELECT count(*), sum(username = ?1) FROM main._ora_users");
    count.Bind(1, name);
    if (!count.Ok() || !count.Row()) {
        message = sqlite3_errmsg(system.get());
        return false;
    }
    if (count.Int(1) > 0) {
        message = "user " + name + " already exists";
        return false;
    }
    if (count.Int(0) >= kMaxUsersPerService) {
        message = "the service already holds " + std::to_string(kMaxUsersPerService) + " users";
        return false;
    }
    DbHandle schema = OpenDatabase(SchemaDatabasePath(folder, name), true, message);
    if (!schema)
        return false;
    return StorePassword(system.get(), name, password, true, defaultTablespace, message);
}

bool SetUserPassword(std::string_view service, std::string_view user, std::string_view password,
                     std::string& message)
{
    const std::string name = ToUpperAscii(user);
    if (password.empty()) {
        message = "a password is required";
        return false;
    }
    std::string folder;
    DbHandle system = OpenSystemDatabase(service, folder, message);
    return system && StorePassword(system.get(), name, password, false, {}, message);
}

} // namespace kvora
