// Start-up of the database engine library.
#include "KvDbEngine.h"

#include "KvOracleHome_p.h"

void InitDbEngineDll()
{
    kvdbengine::ApplyOracleHome();
}
