// kvoraadm: creates services and users of the Oracle stand-in.
//
//   kvoraadm --home <oracle home> create-service <NAME> <folder>
//   kvoraadm --home <oracle home> create-server-service <NAME> <host> <port> <database>
//   kvoraadm --home <oracle home> create-user <service> <user> [<tablespace>]
//   kvoraadm --home <oracle home> set-password <service> <user>
//
// Passwords are read from the first line of standard input, never from the
// command line (where other users could see them).  On a PostgreSQL
// service the program connects as the server's administrator with libpq's
// own settings (PGUSER, PGPASSWORD, ~/.pgpass); "" takes libpq's default
// host or port.
#include "ora_admin.h"
#include "ora_home.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: kvoraadm --home <oracle home> create-service <name> <folder>\n"
                 "       kvoraadm --home <oracle home> create-server-service <name> <host> <port> <database>\n"
                 "       kvoraadm --home <oracle home> create-user <service> <user> [<tablespace>]\n"
                 "       kvoraadm --home <oracle home> set-password <service> <user>\n"
                 "The password is read from standard input.\n");
    return 2;
}

bool ReadPassword(std::string& password)
{
    const bool tty = isatty(STDIN_FILENO);
    termios saved{};
    if (tty) {
        std::fprintf(stderr, "Password: ");
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    const bool ok = static_cast<bool>(std::getline(std::cin, password));
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return ok && !password.empty();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3 || args[0] != "--home")
        return Usage();
    kvora::SetOracleHome(args[1]);
    const std::string command = args[2];
    std::string message;
    bool ok = false;
    if (command == "create-service" && args.size() == 5) {
        ok = kvora::CreateService(args[3], args[4], message);
    } else if (command == "create-server-service" && args.size() == 7) {
        ok = kvora::CreateServerService(args[3], args[4], args[5], args[6], message);
    } else if ((command == "create-user" && (args.size() == 5 || args.size() == 6)) ||
               (command == "set-password" && args.size() == 5)) {
        std::string password;
        if (!ReadPassword(password)) {
            std::fprintf(stderr, "kvoraadm: no password given\n");
            return 1;
        }
        ok = command == "create-user"
                 ? kvora::CreateUser(args[3], args[4], password, message, args.size() == 6 ? args[5] : "USERS")
                 : kvora::SetUserPassword(args[3], args[4], password, message);
    } else {
        return Usage();
    }
    if (!ok) {
        std::fprintf(stderr, "kvoraadm: %s\n", message.c_str());
        return 1;
    }
    return 0;
}
