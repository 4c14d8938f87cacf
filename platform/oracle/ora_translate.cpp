// Statement translation with its cache (see ora_translate.h).
#include "ora_translate.h"

#include "ora_analyze.h"
#include "ora_emit.h"
#include "ora_parser.h"

namespace kvora {

namespace {

constexpr std::size_t kCacheLimit = 1024;

} // namespace

Translator::Translator(Catalog& catalog, std::string loginUser, sql::Dialect dialect)
    : m_catalog(catalog), m_user(std::move(loginUser)), m_dialect(dialect)
{
}

std::shared_ptr<const Translation> Translator::Translate(std::string_view sql)
{
    if (!m_cacheEnabled)
        return Build(sql);
    if (m_generation != m_catalog.Generation()) {
        m_cache.clear();
        m_generation = m_catalog.Generation();
    }
    const std::string key(sql);
    if (auto it = m_cache.find(key); it != m_cache.end())
        return it->second;
    std::shared_ptr<const Translation> t = Build(sql);
    if (t->IsQuery() || t->IsDml()) {
        if (m_cache.size() >= kCacheLimit)
            m_cache.clear();
        m_cache.emplace(key, t);
    }
    return t;
}

std::shared_ptr<const Translation> Translator::Build(std::string_view sql)
{
    std::shared_ptr<sql::Statement> stmt = sql::ParseStatement(sql);
    auto t = std::make_shared<Translation>();
    t->kind = stmt->kind;
    t->bindNames = stmt->bindNames;
    if (!t->IsQuery() && !t->IsDml()) {
        t->tree = std::move(stmt);
        return t;
    }
    sql::Analyzer analyzer(m_catalog, m_user, sql);
    analyzer.Analyze(*stmt);
    t->sql = sql::EmitStatement(*stmt, t->IsDml() ? &t->stores : nullptr, m_dialect);
    t->sequences = analyzer.Sequences();
    if (t->IsQuery()) {
        t->columns = stmt->query->outputs;
    } else {
        t->targetOwner = stmt->targetItem->table->owner;
        t->targetName = stmt->targetItem->table->name;
    }
    return t;
}

} // namespace kvora
