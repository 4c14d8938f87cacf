// What the lease family's kinds share.
#pragma once

#include "KvDbAbsDataMgr.h"
#include "KvRepDb.h"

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

// The default report window of a kind.
inline void SetWindowRect(KvDataFmt* format, int left, int top, int right, int bottom)
{
    format->windowRect[0] = left;
    format->windowRect[1] = top;
    format->windowRect[2] = right;
    format->windowRect[3] = bottom;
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

} // namespace kvrep
