// The logons a thread's CKvDbConnectionScope keeps (see
// KvDbConnectionScope.h), for CKvOciSession.
#pragma once

#include "kvoci.h"

#include <string>

namespace kvdbengine {

// The key of a logon while a scope lives on the thread: user, service,
// Oracle home and a keyed hash of the password (the password itself is
// never kept); "" outside a scope.
std::string KeptLogonKey(const std::string& user, const std::string& password, const std::string& service);

// Moves a kept logon of that key into `lda`; false when there is none.
bool TakeKeptLogon(const std::string& key, Lda_Def& lda);

// Takes over a logon without open cursors whose work was rolled back;
// false (the logon stays the caller's) outside a scope.
bool KeepLogon(const std::string& key, Lda_Def& lda);

} // namespace kvdbengine
