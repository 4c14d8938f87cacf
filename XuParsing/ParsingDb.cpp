// What both parsing sides share to write their rows: the connection of the
// call's data manager, the message box of a database error, and the one
// transaction over a refnum's replacement.
#include "XuParsing_p.h"

#include "KvDbAbsDataMgr.h"
#include "kvmsgbox.h"

namespace xuparsing {

void ShowDbError(const std::string& message)
{
    KvShowMessage(message.c_str(), nullptr, KV_MB_OK);
}

bool EnsureConnected(CKvDbAbsDataMgr* mgr)
{
    try {
        if (!mgr->IsConnected())
            mgr->Connect();
        return mgr->IsConnected();
    } catch (const CKvException& e) {
        ShowDbError(e.GetErrorMessage(true, true));
        return false;
    }
}

void InTransaction(CKvDbAbsDataMgr* mgr, const std::function<bool()>& write)
{
    if (!EnsureConnected(mgr))
        return;
    mgr->BeginTransaction();
    const bool done = write();
    mgr->EndTransaction(done);
}

std::string JoinErrors(const std::vector<std::string>& errors)
{
    std::string joined;
    for (const std::string& e : errors)
        joined += e + "\n";
    return joined.substr(0, kTextLimit);
}

} // namespace xuparsing
