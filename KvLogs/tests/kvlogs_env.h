// A temporary installation for the logging tests: the common library's
// throw-away installation, with the user's work folder made.
#pragma once

#include "kvinstall_env.h"

namespace kvlogtest {

namespace fs = std::filesystem;
using kvtest::ReadAll;
using kvtest::WriteAll;

class TempWork : public kvtest::TempInstall
{
public:
    TempWork() : user(UserWork()) { fs::create_directories(user); }

    fs::path OptionsFile() const { return user / "Settings" / "KvLog.ini"; }
    fs::path OutputFolder() const { return user / "output"; }

    fs::path user;
};

} // namespace kvlogtest
