// Names of the current dataset's tables and the literal quoting of the
// control library's statements.
#include "KvDbNames_p.h"

#include "KvDbDatasetSet.h"
#include "KvException.h"
#include "KvGuiDbWait.h"
#include "KvLog.h"
#include "ora_ident.h"

#include <atomic>

namespace kvgui {

std::string CurrentPrefix()
{
    const std::string prefix = CKvDbDatasetSet::S_GetGlobalOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset();
    if (kvora::IsPlainIdentifier(prefix, true))
        return prefix;
    LogFailure("Not a valid dataset name: " + prefix);
    return std::string();
}

std::string CurrentTable(const std::string& suffix)
{
    const std::string prefix = CurrentPrefix();
    return prefix.empty() ? prefix : prefix + suffix;
}

std::string Literal(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

void LogFailure(const std::string& message)
{
    // the look-ups that one Cancel of the Progress window ended say it once
    if (CKvException::S_IsCancel(message)) {
        static std::atomic<unsigned long> said{0};
        const unsigned long cancel = CKvGuiDbWait::UserCancels();
        if (cancel != 0 && said.exchange(cancel) == cancel)
            return;
    }
    CKvLog::Output(message, KVLOG_SYSTEM);
}

} // namespace kvgui
