// What the lease family's kinds share.
#pragma once

#include "KvDbAbsDataMgr.h"
#include "KvRepDb.h"
#include "KvRepDb_p.h"

#include <QDateTime>

#include <set>
#include <string>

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
