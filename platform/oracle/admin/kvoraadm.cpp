// kvoraadm: creates, re-points and removes services and creates users of
// the Oracle stand-in.
//
//   kvoraadm --home <oracle home> create-service <NAME> <folder>
//   kvoraadm --home <oracle home> create-server-service <NAME> <host> <port> <database>
//   kvoraadm --home <oracle home> set-service-address <NAME> <folder>
//   kvoraadm --home <oracle home> set-service-address <NAME> <host> <port> <database>
//   kvoraadm --home <oracle home> remove-service <NAME>
//   kvoraadm --home <oracle home> create-user [--set-password] <service> <user> [<tablespace>]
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
                 "       kvoraadm --home <oracle home> set-service-address <name> <folder>\n"
                 "       kvoraadm --home <oracle home> set-service-address <name> <host> <port> <database>\n"
                 "       kvoraadm --home <oracle home> remove-service <name>\n"
                 "       kvoraadm --home <oracle home> create-user [--set-password] <service> <user> [<tablespace>]\n"
                 "       kvoraadm --home <oracle home> set-password <service> <user>\n"
                 "The password is read from standard input.  remove-service takes the name out of\n"
                 "Tnsnames.ora and leaves the service's folder or database as it is.  On a server,\n"
                 "create-user keeps the password of a role the server has already (a user of\n"
                 "another service) unless --set-password is given.\n");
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
    } else if (command == "set-service-address" && args.size() == 5) {
        ok = kvora::SetServiceAddress(args[3], args[4], message);
    } else if (command == "set-service-address" && args.size() == 7) {
        ok = kvora::SetServerServiceAddress(args[3], args[4], args[5], args[6], message);
    } else if (command == "remove-service" && args.size() == 4) {
        ok = kvora::RemoveService(args[3], message);
    } else if (command == "create-user" || command == "set-password") {
        std::vector<std::string> rest(args.begin() + 3, args.end());
        const bool setPassword = command == "create-user" && !rest.empty() && rest.front() == "--set-password";
        if (setPassword)
            rest.erase(rest.begin());
        if (rest.size() < 2 || rest.size() > (command == "create-user" ? 3u : 2u))
            return Usage();
        std::string password;
        if (!ReadPassword(password)) {
            std::fprintf(stderr, "kvoraadm: no password given\n");
            return 1;
        }
        std::string note;
        ok = command == "create-user"
                 ? kvora::CreateUser(rest[0], rest[1], password, message, rest.size() == 3 ? rest[2] : "USERS",
                                     setPassword ? kvora::ExistingRole::SetPassword
                                                 : kvora::ExistingRole::KeepPassword,
                                     &note)
                 : kvora::SetUserPassword(rest[0], rest[1], password, message);
        if (ok && !note.empty())
            std::fprintf(stderr, "kvoraadm: %s%s\n", note.c_str(),
                         setPassword ? "" : " (--set-password sets it)");
    } else {
        return Usage();
    }
    if (!ok) {
        std::fprintf(stderr, "kvoraadm: %s\n", message.c_str());
        return 1;
    }
    return 0;
}
