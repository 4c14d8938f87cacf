// The database engine library as a whole: its start-up entry and the
// headers of its classes.
#pragma once

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbUtil.h"
#include "KvException.h"
#include "KvOciConnection.h"
#include "KvTableOwner.h"

// Start-up of the library, called once by the modules that load it before
// their first use of the engine.  The engine has no resources or registered
// classes to join to the caller: Qt makes a library's classes available when
// it is loaded.  What remains is to point the Oracle client at the Oracle
// home of the registry, which every logon also does.
void InitDbEngineDll();
