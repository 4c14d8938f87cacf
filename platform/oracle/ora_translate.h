// The one place where Oracle statement text becomes SQLite (or PostgreSQL) text: parse,
// analyze against the catalog, emit.  Translations are kept per statement
// text until the catalog changes; those of a service's folder are also kept
// for the process, with the catalog's answers they were made from, and a
// later logon takes one only while the catalog answers alike.
#pragma once

#include "ora_analyze.h"
#include "ora_ast.h"
#include "ora_catalog.h"
#include "ora_emit.h"
#include "ora_store.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvora {

struct Translation
{
    sql::StmtKind kind = sql::StmtKind::Select;
    std::string sql;                     // SQLite text (queries and DML)
    std::vector<std::string> bindNames;  // name of placeholder ?1, ?2, ...
    std::vector<ColumnInfo> columns;     // select list: names and Oracle types
    std::string targetOwner;             // DML target
    std::string targetName;
    std::vector<StoreRule> stores;       // DML: by placeholder, the rule of a value stored bare
    std::vector<sql::SequenceUse> sequences; // the sequences it reads, for the errors that name one
    std::shared_ptr<sql::Statement> tree; // DDL, GRANT, COMMIT, ROLLBACK

    bool IsQuery() const { return kind == sql::StmtKind::Select; }
    bool IsDml() const
    {
        return kind == sql::StmtKind::Insert || kind == sql::StmtKind::Update || kind == sql::StmtKind::Delete;
    }
};

class Translator
{
public:
    // `folder`: the service's folder, whose translations the logons of the
    // process share ("" for none).
    Translator(Catalog& catalog, std::string loginUser, sql::Dialect dialect = sql::Dialect::Sqlite,
               std::string folder = {});

    // Throws OraException for statements Oracle would reject.
    std::shared_ptr<const Translation> Translate(std::string_view sql);

    void SetCacheEnabled(bool enabled) { m_cacheEnabled = enabled; }
    void Clear() { m_cache.clear(); }
    std::size_t CacheSize() const { return m_cache.size(); }

private:
    // `facts`, when given, receives the catalog's answers it used.
    std::shared_ptr<const Translation> Build(std::string_view sql, std::vector<sql::CatalogFact>* facts = nullptr);
    // From the process's translations when the catalog still answers as it
    // did for it, else built and kept there.
    std::shared_ptr<const Translation> Shared(std::string_view sql);

    Catalog& m_catalog;
    std::string m_user;
    sql::Dialect m_dialect;
    std::string m_sharedKey; // folder and user, "" when nothing is shared
    std::unordered_map<std::string, std::shared_ptr<const Translation>> m_cache;
    long long m_generation = -1;
    bool m_cacheEnabled = true;
};

} // namespace kvora
