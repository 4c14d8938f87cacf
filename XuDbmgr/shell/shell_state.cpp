// The records the loaders share for the run, the failure flag, the loader
// program's home folder and the Oracle home of its logon.
#include "xudbmgr_p.h"

#include "KvUtRegistry.h"
#include "XuCommon.h"
#include "kvfs.h"
#include "ora_home.h"

#include <dlfcn.h>

#include <filesystem>

namespace xudbmgr {

LogonRecord logon;
SharedLoaderRecord shared;
WellRecord welldata;
WellCompanions wellcomp;
WellStations wellstations;

namespace {

bool g_loadFailed = false;
std::string g_home; // set by SetPath

constexpr std::size_t kMaxHome = 99;

} // namespace

bool LoadFailed()
{
    return g_loadFailed;
}

void SetLoadFailed()
{
    g_loadFailed = true;
}

namespace detail {

std::string HomeFolder()
{
    if (!g_home.empty())
        return g_home;
    // The folder above the one that holds this library (lib/ or bin/).
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&HomeFolder), &info) == 0 || !info.dli_fname)
        return std::string();
    // (a path that cannot be resolved is taken as the loader gave it)
    std::filesystem::path module = kvfs::RealPath(info.dli_fname);
    if (module.empty())
        module = info.dli_fname;
    return module.parent_path().parent_path().string();
}

void ApplyOracleHome()
{
    std::string refused;
    std::string home = CKvUtRegistry::GetRegistry("SOFTWARE\\ORACLE", "ORACLE_HOME", false, refused);
    // a registry whose ORACLE_HOME cannot be read (said) names no home:
    // the logon then fails saying so, never opening the product's demo
    // database in its stead
    if (!refused.empty()) {
        kvora::SetNoOracleHome("the registry " + refused);
        return;
    }
    if (home.empty() || home == CKvUtRegistry::NO_VALUE)
        home = kvfs::JoinPath(HomeFolder(), "oracle");
    kvora::SetOracleHome(kvfs::NativePath(home));
}

bool EnsureConnected()
{
    if (Sql().IsConnected())
        return true;
    const std::string user = Trim(logon.user.Terminated());
    const std::string password(logon.password.Terminated());
    const std::string host = Trim(logon.host.Terminated());
    if (OraLogon(user.c_str(), password.c_str(), host.c_str()) != 0)
        return true;
    Msg(" Login Error : Unable to connect to ORACLE");
    return false;
}

} // namespace detail

} // namespace xudbmgr

extern "C" unsigned SetPath(const char* path)
{
    const std::string_view p = path ? std::string_view(path) : std::string_view();
    xudbmgr::g_home = std::string(p.substr(0, xudbmgr::kMaxHome));
    return static_cast<unsigned>(xudbmgr::g_home.size() + 1);
}
