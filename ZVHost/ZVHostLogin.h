// The login of the ZV host and its modules: "user/password@service" from
// the environment variable TAMBRIN_LOGIN (kept off the command line, where
// every process list would show the password).
#pragma once

#include <string>

inline constexpr const char* ZV_LOGIN_VARIABLE = "TAMBRIN_LOGIN";

// Splits "user/password@service" at the first "/" and the last "@" (a
// password may hold "@"); the service may be empty.  False, changing
// nothing, without a user or without the "/".
bool ZVSplitLogin(const std::string& text, std::string& user, std::string& password, std::string& service);

// The login of TAMBRIN_LOGIN; false when it is unset or malformed.
bool ZVLoginFromEnvironment(std::string& user, std::string& password, std::string& service);
