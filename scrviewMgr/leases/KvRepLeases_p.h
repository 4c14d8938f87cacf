// What the lease family's kinds share.
#pragma once

#include "KvDbAbsDataMgr.h"
#include "KvRepDb.h"
#include "KvRepDb_p.h"

#include <QDateTime>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace kvrep {

inline constexpr const char* kLeaseOutOfMemory = "Can't allocat memory, close some applications, try again.";

// A title padded with blanks to `width` characters, as some kinds store them.
inline std::string Padded(const char* title, std::size_t width)
{
    std::string text = title;
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// The select items of a lease's location, the start of the operating-level
// kinds' per-lease statements.
inline constexpr const char* kLeaseLocationItems =
    " SELECT  nvl(c.areaname,' '), nvl(h.areacode,' '), nvl(h.lbnum,-1), nvl(h.lbext,' '), ";
// The select items of the level's description and dates.
inline constexpr const char* kLeaseLevelItems =
    "nvl(l.description,' '), nvl(to_char(l.exdate ,'mm/dd/yyyy'),' '), nvl(to_char(l.appdate,'mm/dd/yyyy'),' '), "
    "nvl(to_char(l.efdate ,'mm/dd/yyyy'),' '), nvl(to_char(l.desdate,'mm/dd/yyyy'),' '), ";

// The fields of the location run (KV_REP_LEASE_LOCATION_FIELDS) from cell
// 0, and of the level run (KV_REP_LEASE_LEVEL_FIELDS) from cell `first`.
template <class R> std::vector<KvRepField> LeaseLocationCells()
{
    return {KV_REP_CELL(R, areaName, 't', 0), KV_REP_CELL(R, areaCode, 't', 1), KV_REP_CELL(R, block, 'i', 2),
            KV_REP_CELL(R, blockExt, 't', 3)};
}
template <class R> std::vector<KvRepField> LeaseLevelCells(int first)
{
    return {KV_REP_CELL(R, ocsNumber, 't', first),         KV_REP_CELL(R, description, 't', first + 1),
            KV_REP_CELL(R, executionDate, 't', first + 2), KV_REP_CELL(R, approvalDate, 't', first + 3),
            KV_REP_CELL(R, effectiveDate, 't', first + 4), KV_REP_CELL(R, designationDate, 't', first + 5)};
}
// The fields of the parts, in order.
inline std::vector<KvRepField> JoinedCells(std::initializer_list<std::vector<KvRepField>> parts)
{
    std::vector<KvRepField> fields;
    for (const std::vector<KvRepField>& part : parts)
        fields.insert(fields.end(), part.begin(), part.end());
    return fields;
}

// A per-lease query on a kind's own connection (connected on first use):
// `sql`, or `fallback` when that finds no row; `add` takes the result and
// gives the rows it added.
template <class Add>
void QueryOrFallback(CKvDbAbsDataMgr& db, bool& connected, const std::string& sql, const std::string& fallback,
                     Add add)
{
    if (!connected) {
        db.Connect();
        connected = true;
    }
    db.Select(sql);
    if (add(db) == 0) {
        db.Select(fallback);
        add(db);
    }
    db.FreeData();
}

// The companies the caller's settings (a CKvSettings, or null) select for
// `report`: the lessee and company names of the first user set, patterns
// with "*" looked up in the operator table of the report's dataset.
std::set<std::string> SelectedCompanies(CKvRepDb& report, const void* settings);

// A period bound as the registry keeps it (the date, "MM/dd/yyyy"), and
// back (midnight of that day); false, `value` unchanged, for a text that is
// no date.
std::string PeriodText(const QDateTime& value);
bool ParsePeriod(const std::string& text, QDateTime& value);
// A bound the dialog chose: its date at the time of day the bound had.
QDateTime WithDate(const QDateTime& bound, const QDate& date);
// The oil-gas factor of the registry: "%.4f", and back; a text that is no
// number above 0 reads 6.
std::string FactorRegistryText(float factor);
float FactorFromRegistry(const std::string& text);

} // namespace kvrep
