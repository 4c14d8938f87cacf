#include "ZVHostLogin.h"

#include <cstdlib>

bool ZVSplitLogin(const std::string& text, std::string& user, std::string& password, std::string& service)
{
    const size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0)
        return false;
    const size_t at = text.rfind('@');
    const bool hasService = at != std::string::npos && at > slash;
    user = text.substr(0, slash);
    password = text.substr(slash + 1, hasService ? at - slash - 1 : std::string::npos);
    service = hasService ? text.substr(at + 1) : std::string();
    return true;
}

bool ZVLoginFromEnvironment(std::string& user, std::string& password, std::string& service)
{
    const char* value = std::getenv(ZV_LOGIN_VARIABLE);
    return value && ZVSplitLogin(value, user, password, service);
}
