// Checks of the builders' reports on the demo database, and picked map
// items for their tests.  Include reportbuilder_support.h first.
#pragma once

#include "reportbuilder_support.h"

#include "KvLayerInfo.h"

#include <memory>
#include <string>
#include <vector>

class CKvDispPickedItem;
class CKvNavKey;
class CKvDisplayItem;

namespace rbpick {

// The demo database with the report server "reports.test:8890" set.
class BuilderDb : public rbtest::ReportDb
{
protected:
    BuilderDb(int wells, int blocks);
    void SetUp() override;

    // "Post#1\RPT_FORMAT" of the layer.
    void Format(E_Layer layer, const std::string& format);
    // The one list report recorded: its clause parses as Oracle SQL and
    // selects `expected` rows of `from` (with `join` and-ed in front).
    void ExpectList(const std::string& from, const std::string& join, long expected);
    // The one formatted report recorded, shown in a screen window, with the
    // logon's user and service (no password) and `dataset` in `datasetParam`:
    // its clause parses and, after `lead`, selects `expected` rows.
    rbtest::UrlParts ExpectFormatted(const std::string& report, const std::string& from, const std::string& lead,
                                     long expected, const std::string& datasetParam = "p_dbname",
                                     const std::string& dataset = "TAMBRIN.GULF_MEXICO");
    // A list report's condition on this session's stored ids.
    static std::string StoredIdsCondition(const std::string& column, const std::string& reportId);

    static const char* const SERVER; // "reports.test:8890"
};

// Each pick owns its display item, with the layer, post, user set, culture
// and id a map pick would give.
class Picks
{
public:
    Picks();
    ~Picks();
    Picks(const Picks&) = delete;
    Picks& operator=(const Picks&) = delete;

    // Appends a pick of the display id `id`.
    Picks& Add(E_Layer layer, KVCulture culture, const std::string& id, int post = 0, int uset = 0);
    // A pick whose display item was never resolved.
    Picks& AddUnresolved(E_Layer layer, KVCulture culture);
    std::vector<CKvDispPickedItem*>& List() { return m_list; }

private:
    std::vector<std::unique_ptr<CKvDisplayItem>> m_items;
    std::vector<std::unique_ptr<CKvDispPickedItem>> m_picks;
    std::vector<CKvDispPickedItem*> m_list;
};

// Navigation keys of the ids, each with `dataset`.
std::vector<CKvNavKey> Keys(const std::vector<std::string>& ids, const std::string& dataset = "");

} // namespace rbpick
