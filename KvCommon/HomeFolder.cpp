// The home folder named by the registry, and files below it.
#include "HomeFolder_p.h"

#include "KvUtRegistry.h"
#include "kvfs.h"

namespace kvcommon {

std::string HomeFolder()
{
    return CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
}

std::string HomeFile(const std::string& relative)
{
    return kvfs::NativePath(kvfs::JoinPath(HomeFolder(), relative));
}

} // namespace kvcommon
