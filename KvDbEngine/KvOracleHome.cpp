// The Oracle home of the engine's logons (see KvOracleHome_p.h).
#include "KvOracleHome_p.h"

#include "KvUtRegistry.h"
#include "kvfs.h"
#include "ora_home.h"

namespace kvdbengine {

namespace {

bool Known(const std::string& value)
{
    return !value.empty() && value != CKvUtRegistry::NO_VALUE;
}

} // namespace

std::string RegistryOracleHome(std::string& refused)
{
    const std::string oracle = CKvUtRegistry::GetRegistry("SOFTWARE\\ORACLE", "ORACLE_HOME", true, refused);
    // a registry that cannot be read names no home: never the product's
    // demo database in the place of the one it names
    if (!refused.empty())
        return std::string();
    if (Known(oracle))
        return kvfs::NativePath(oracle);
    // a program that named no home value has no home folder
    if (CKvUtRegistry::S_GetHomeKey().empty())
        return std::string();
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    if (Known(home))
        return kvfs::NativePath(home + "\\oracle");
    return std::string();
}

void ApplyOracleHome()
{
    std::string refused;
    const std::string home = RegistryOracleHome(refused);
    if (!refused.empty())
        kvora::SetNoOracleHome("the registry " + refused);
    else if (!home.empty() && home != kvora::OracleHome())
        kvora::SetOracleHome(home);
}

} // namespace kvdbengine
