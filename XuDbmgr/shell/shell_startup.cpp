// Start-up of the console loader: banner, logon loop, the menu loop and the
// program's end.
#include "shell_p.h"

#include "XuCommon.h"
#include "kvfs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace xudbmgr::detail {

namespace {

constexpr int kPasswordKeys = 80;
constexpr std::size_t kPasswordWidth = 31;

const char* const kBanner[] = {
    " *****************************************************",
    " *                                                   *",
    " *                    D B M A N A G E R              *",
    " *                    -----------------              *",
    " *                        (Oracle 10g)                 *",
    " *                                                   *",
    " *                   Built on 08/18/2014            *",
    " *                                                   *",
    " *                      KORVANE              *",
    " *                                                   *",
    " *             Copyright (c) Korvane                 *",
    " *                                                   *",
    " *****************************************************",
};

// The text into the field with a NUL after its last non-blank character.
template <std::size_t N>
void SetTerminated(xforc::Char<N>& field, std::string_view text)
{
    const std::string t(text.substr(0, xforc::LenTrim(text)));
    field = t;
    if (t.size() < N)
        field.At(t.size() + 1) = '\0';
}

void Banner()
{
    for (const char* line : kBanner)
        Msg(line);
    Msg(" ");
}

// The password read without echo, at most 80 keys, cut to its first 31
// characters; its trailing blanks are cut.
std::string ReadPassword()
{
    for (;;) {
        kv_prompt(" Enter ORACLE password : ");
        char keys[kPasswordKeys + 1] = {};
        get_pass(keys, sizeof keys);
        Msg("********");
        const std::string password = std::string(keys).substr(0, kPasswordWidth);
        if (!Trim(password).empty())
            return password.substr(0, xforc::LenTrim(password));
        Msg(" *** Must enter ORACLE pasword ***");
    }
}

// The logon dialogue, repeated until the logon succeeds.
void LogonLoop()
{
    for (;;) {
        Msg(" ");
        logon.userDefault = " TAMBRIN ";
        const std::string prompt = " Enter ORACLE username : [ " + Text(logon.userDefault.View()) + " ] ";
        xforc::Char<31> user;
        AskText(prompt, user.F(), logon.userDefault.View(), true);
        const std::string userName = Text(user.View());
        SetTerminated(logon.userDefault, userName);
        SetTerminated(shared.user, userName);

        const std::string password = ReadPassword();

        Msg(" ");
        xforc::Char<12> host;
        AskText(" Please enter your Host String [ PRODUCTION ]:", host.F(), "production", true);

        SetTerminated(logon.host, Text(host.View()));
        SetTerminated(logon.user, userName);
        SetTerminated(logon.password, password);
        // A name keeps the default's leading blank; the database wants the
        // plain name.
        const std::string plainUser = Trim(userName);
        const std::string plainHost = Trim(host.View());
        if (OraLogon(plainUser.c_str(), password.c_str(), plainHost.c_str()) != 0)
            return;
        Msg(" Login Error : Unable to connect to ORACLE");
        // Asked again, an answer file's next answers would be taken for
        // another logon: from a file the run ends here instead, naming why.
        std::string cause = kvora::esql::DefaultContext().ErrorMessage();
        while (!cause.empty() && (cause.back() == '\n' || cause.back() == ' '))
            cause.pop_back();
        xucommon::StopAnswerFileAfter("The logon failed (" + cause + ")");
    }
}

// Where the program's files are: the home folder and the Oracle home.  ""
// when they are set, else why not.
std::string InitFramework()
{
    const std::string home = HomeFolder();
    if (home.empty())
        return "the folder of the loader's library is not known";
    struct stat st;
    if (kvfs::StatOf(home, st) != 0) {
        const int cause = errno;
        return "the home folder " + home + " cannot be looked at: " + std::strerror(cause);
    }
    if (!S_ISDIR(st.st_mode))
        return "the home folder " + home + " is no folder";
    ApplyOracleHome();
    return std::string();
}

} // namespace

int RunProgram()
{
    if (const std::string why = InitFramework(); !why.empty()) {
        // the line, then why on a line of its own: the line alone names no cause
        std::fprintf(stderr, "Fatal Error: MFC initialization failed\n%s\n", why.c_str());
        return 1;
    }
    int rc = xforc::RunMain([] {
        Banner();
        LogonLoop();
        int unit = 0;
        const int group = 0;
        int status = 0;
        getlun(&unit, &group, &status);
        if (status != 0) {
            Msg("*** Error getting input file ***");
            freelun(&unit);
        } else {
            MainMenuLoop();
        }
        std::fputs("Hello from MFC!\n", stdout);
        std::fflush(stdout);
    });
    if (rc == 0 && LoadFailed())
        rc = 1;
    return rc;
}

} // namespace xudbmgr::detail
