// Statement translation with its cache (see ora_translate.h).
#include "ora_translate.h"

#include "ora_analyze.h"
#include "ora_emit.h"
#include "ora_parser.h"

#include <mutex>
#include <optional>

namespace kvora {

namespace {

constexpr std::size_t kCacheLimit = 1024;

// The translations the logons of the process share, by folder, user and
// text, each with the catalog's answers it was made from.
class SharedTranslations
{
public:
    struct Entry
    {
        std::shared_ptr<const Translation> translation;
        std::shared_ptr<const std::vector<sql::CatalogFact>> facts;
    };

    static SharedTranslations& Get()
    {
        static SharedTranslations shared;
        return shared;
    }

    std::optional<Entry> Find(const std::string& key)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            return std::nullopt;
        return it->second;
    }

    void Keep(const std::string& key, Entry entry)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_entries.size() >= kCacheLimit)
            m_entries.clear();
        m_entries.insert_or_assign(key, std::move(entry));
    }

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
};

} // namespace

Translator::Translator(Catalog& catalog, std::string loginUser, sql::Dialect dialect, std::string folder)
    : m_catalog(catalog), m_user(std::move(loginUser)), m_dialect(dialect)
{
    if (!folder.empty())
        m_sharedKey = folder + '\0' + m_user + '\0' + std::to_string(static_cast<int>(dialect)) + '\0';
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
    std::shared_ptr<const Translation> t = m_sharedKey.empty() ? Build(sql) : Shared(sql);
    if (t->IsQuery() || t->IsDml()) {
        if (m_cache.size() >= kCacheLimit)
            m_cache.clear();
        m_cache.emplace(key, t);
    }
    return t;
}

std::shared_ptr<const Translation> Translator::Shared(std::string_view sql)
{
    SharedTranslations& shared = SharedTranslations::Get();
    std::string key = m_sharedKey;
    key += sql;
    if (const std::optional<SharedTranslations::Entry> entry = shared.Find(key))
        if (sql::FactsHold(m_catalog, *entry->facts))
            return entry->translation;
    auto facts = std::make_shared<std::vector<sql::CatalogFact>>();
    std::shared_ptr<const Translation> t = Build(sql, facts.get());
    if (t->IsQuery() || t->IsDml())
        shared.Keep(key, {t, std::move(facts)});
    return t;
}

std::shared_ptr<const Translation> Translator::Build(std::string_view sql, std::vector<sql::CatalogFact>* facts)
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
    if (facts)
        *facts = analyzer.Facts();
    if (t->IsQuery()) {
        t->columns = stmt->query->outputs;
    } else {
        t->targetOwner = stmt->targetItem->table->owner;
        t->targetName = stmt->targetItem->table->name;
    }
    return t;
}

} // namespace kvora
