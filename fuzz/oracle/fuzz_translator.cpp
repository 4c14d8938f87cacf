// Fuzz target of the Oracle statement translator: any text goes through the
// lexer, parser, analyzer and emitter against a small catalog, and what the
// translator accepts must prepare on SQLite or fail cleanly; the PostgreSQL
// emitter writes the same trees.
#include "ora_catalog.h"
#include "ora_functions.h"
#include "ora_status.h"
#include "ora_translate.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Fixture
{
    sqlite3* db = nullptr;
    std::unique_ptr<kvora::Catalog> catalog;
    std::unique_ptr<kvora::Translator> translator;
    std::unique_ptr<kvora::Translator> server;

    Fixture()
    {
        sqlite3_open(":memory:", &db);
        kvora::CreateCatalogTables(db, nullptr);
        kvora::RegisterOracleFunctions(db);
        const char* setup =
            "ATTACH ':memory:' AS TAMBRIN;"
            "CREATE TABLE TAMBRIN.T (A NUMERIC, B TEXT, C TEXT);"
            "CREATE TABLE TAMBRIN.U (A NUMERIC, D TEXT);"
            "INSERT INTO main._ora_users VALUES ('TAMBRIN', x'00', x'00', 1, 'USERS', '2000-01-01 00:00:00');"
            "INSERT INTO main._ora_objects (owner, object_name, object_type, created) VALUES"
            " ('TAMBRIN', 'T', 'TABLE', '2000-01-01 00:00:00'), ('TAMBRIN', 'U', 'TABLE', '2000-01-01 00:00:00'),"
            " ('TAMBRIN', 'S', 'SEQUENCE', '2000-01-01 00:00:00'), ('TAMBRIN', 'V', 'VIEW', '2000-01-01 00:00:00');"
            "INSERT INTO main._ora_columns VALUES ('TAMBRIN', 'T', 1, 'A', 'NUMBER', 22, 5, 2, 'Y'),"
            " ('TAMBRIN', 'T', 2, 'B', 'VARCHAR2', 10, NULL, NULL, 'N'), ('TAMBRIN', 'T', 3, 'C', 'DATE', 7, NULL, NULL, 'Y'),"
            " ('TAMBRIN', 'U', 1, 'A', 'NUMBER', 22, NULL, NULL, 'Y'), ('TAMBRIN', 'U', 2, 'D', 'CHAR', 3, NULL, NULL, 'Y'),"
            " ('TAMBRIN', 'V', 1, 'A', 'NUMBER', 22, NULL, NULL, 'Y');"
            "INSERT INTO main._ora_views VALUES ('TAMBRIN', 'V', 'select a from t where rownum != 0');"
            "INSERT INTO main._ora_sequences VALUES ('TAMBRIN', 'S', 1, 0, 1, 'N', 1);";
        sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
        catalog = std::make_unique<kvora::Catalog>(db, "TAMBRIN");
        translator = std::make_unique<kvora::Translator>(*catalog, "TAMBRIN");
        translator->SetCacheEnabled(false);
        server = std::make_unique<kvora::Translator>(*catalog, "TAMBRIN", kvora::sql::Dialect::Postgres);
        server->SetCacheEnabled(false);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    const std::string sql(reinterpret_cast<const char*>(data), size);
    try {
        const auto t = fixture.translator->Translate(sql);
        if (!t->sql.empty()) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(fixture.db, t->sql.c_str(), static_cast<int>(t->sql.size()), &stmt, nullptr);
            sqlite3_finalize(stmt);
        }
    } catch (const kvora::OraException&) {
    }
    try {
        fixture.server->Translate(sql);
    } catch (const kvora::OraException&) {
    }
    return 0;
}
