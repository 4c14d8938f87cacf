// The way every database lookup of CKvDbUtil talks to the database: an
// access object of its own, connected for the one lookup and closed after
// it; a CKvException raised on the way is handed to `onError` (by default
// CKvDbAbsDataMgr::CatchException, which says a refusal of the database's
// files) and the lookup ends with its default.  No exception leaves a
// lookup.
#pragma once

#include "KvDbAbsDataMgr.h"
#include "KvDbSql_p.h"
#include "ora_ident.h"

#include <string>

namespace kvdbengine {

inline void IgnoreLookupError(const std::string& message)
{
    CKvDbAbsDataMgr::CatchException(message);
}

// Whether a lookup that failed with `message` is to be asked again next
// time rather than its default kept: the database's files refused it, or
// the user cancelled its wait.
inline bool AskAgainAfter(const std::string& message)
{
    return CKvDbAbsDataMgr::S_IsRefusal(message) || CKvException::S_IsCancel(message);
}

// Runs body(mgr) on a fresh connection; false when a CKvException ended it.
template <class Body, class OnError = void (*)(const std::string&)>
bool RunLookup(Body&& body, OnError onError = &IgnoreLookupError)
{
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        body(mgr);
        mgr.FreeData();
        mgr.Disconnect();
        return true;
    } catch (const CKvException& e) {
        onError(e.GetErrorMessage(true, true));
        if (mgr.IsConnected())
            mgr.Disconnect();
        return false;
    }
}

// A caller's text as a quoted literal.
inline std::string Quote(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

} // namespace kvdbengine
