// kvoraadm: creates, re-points and removes services, and creates and
// removes users of the Oracle stand-in.
//
//   kvoraadm --home <oracle home> create-service <NAME> <folder>
//   kvoraadm --home <oracle home> create-server-service <NAME> <host> <port> <database>
//   kvoraadm --home <oracle home> set-service-address <NAME> <folder>
//   kvoraadm --home <oracle home> set-service-address <NAME> <host> <port> <database>
//   kvoraadm --home <oracle home> remove-service <NAME>
//   kvoraadm --home <oracle home> create-user [--set-password] <service> <user> [<tablespace>]
//   kvoraadm --home <oracle home> set-password <service> <user>
//   kvoraadm --home <oracle home> remove-user [--cascade] <service> <user>
//
// Passwords are read from the first line of standard input, never from the
// command line (where other users could see them).  On a PostgreSQL
// service the program connects as the server's administrator with libpq's
// own settings (PGUSER, PGPASSWORD, ~/.pgpass); "" takes libpq's default
// host or port.  Each command says in one line what it did (on standard
// output), or why it did not (on standard error, exit status 1, with what
// it did all the same).
// set-service-address on a server writes the address even when nothing
// answers there (the server may be moving) and says what answered.  Each
// command on a server's service closes its database to the roles outside
// the service, and says so when it was open to them.
#include "kvprogram.h"
#include "ora_admin.h"
#include "ora_home.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char* const kProgram = "kvoraadm";

const char* const kForms = "kvoraadm --home <oracle home> create-service <name> <folder>\n"
                           "kvoraadm --home <oracle home> create-server-service <name> <host> <port> <database>\n"
                           "kvoraadm --home <oracle home> set-service-address <name> <folder>\n"
                           "kvoraadm --home <oracle home> set-service-address <name> <host> <port> <database>\n"
                           "kvoraadm --home <oracle home> remove-service <name>\n"
                           "kvoraadm --home <oracle home> create-user [--set-password] <service> <user> [<tablespace>]\n"
                           "kvoraadm --home <oracle home> set-password <service> <user>\n"
                           "kvoraadm --home <oracle home> remove-user [--cascade] <service> <user>";

const char* const kAbout =
    "Creates, re-points and removes the services of the Oracle stand-in named in the Oracle home's\n"
    "NETWORK/ADMIN/Tnsnames.ora (the home is a folder that is there), and creates and removes\n"
    "their users.  The password is read from standard input.  remove-service takes the name out of\n"
    "Tnsnames.ora and leaves the service's folder or database as it is.  On a server,\n"
    "create-user keeps the password of a role the server has already (a user of\n"
    "another service) unless --set-password is given.  remove-user takes the user\n"
    "off the service with its schema (the objects there only with --cascade) and,\n"
    "on a server, its role unless another database needs it; the tables it made\n"
    "in other users' schemas become theirs.  On a server the administrator connects\n"
    "with libpq's settings (PGUSER, PGPASSWORD, ~/.pgpass).\n"
    "Exit status: 0 done, 1 refused (said on standard error), 2 a command line refused.";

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

// What set-service-address found at the server's new address.
std::string Answer(const std::string& host, const std::string& port, const std::string& database)
{
    std::string detail;
    const std::string at = kvora::ServerAddressText(host, port);
    switch (kvora::ProbeServer(host, port, database, detail)) {
    case kvora::ServerAnswer::HasDatabase: {
        // the administrator's service command closes the database to other roles
        std::string message, note;
        const std::string has = "the server at " + at + " answers and has the database " + database;
        if (!kvora::CloseServerService(host, port, database, message, note))
            return has + ", but " + message;
        return has + (note.empty() ? std::string() : "; " + note);
    }
    case kvora::ServerAnswer::NoDatabase:
        return kvora::NoDatabaseText(host, port, database) + ": the service cannot be used until it is made";
    case kvora::ServerAnswer::LoginRefused:
        return "the server at " + at + " answers but refuses the administrator's login (" + detail +
               "), so whether it has the database " + database + " is not known";
    case kvora::ServerAnswer::Refused:
        return "the server at " + at + " answers but refuses the administrator's connection (" + detail +
               "), so whether it has the database " + database + " is not known";
    case kvora::ServerAnswer::NoServer:
        break;
    }
    return kvora::NoServerText(host, port) + " (" + detail + ")";
}

int Run(int argc, char** argv)
{
    std::string home;
    bool setPassword = false, cascade = false;
    std::vector<std::string> args;
    kvprogram::Options options(kProgram, kForms, kAbout);
    options.Value("--home", "<oracle home>", "the Oracle home (a folder that is there)", home)
        .Flag("--set-password", "create-user: set the password of a role the server has already", setPassword)
        .Flag("--cascade", "remove-user: remove the objects of the user's schema too", cascade)
        .Arguments(args, 1, 5, "command word");
    if (const int code = options.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    if (home.empty())
        return options.Refuse("the option --home is missing");
    const std::string command = args[0];
    const auto arity = [&](size_t low, size_t high) { return args.size() >= low + 1 && args.size() <= high + 1; };
    const bool known = (command == "create-service" && arity(2, 2)) ||
                       (command == "create-server-service" && arity(4, 4)) ||
                       (command == "set-service-address" && (arity(2, 2) || arity(4, 4))) ||
                       (command == "remove-service" && arity(1, 1)) || (command == "create-user" && arity(2, 3)) ||
                       (command == "set-password" && arity(2, 2)) || (command == "remove-user" && arity(2, 2));
    if (!known)
        return options.Refuse(std::string(kForms).find(" " + command + " ") != std::string::npos
                                  ? "the command " + command + " takes other words (see its forms)"
                                  : "unknown command " + command);
    if (setPassword && command != "create-user")
        return options.Refuse("the option --set-password is create-user's");
    if (cascade && command != "remove-user")
        return options.Refuse("the option --cascade is remove-user's");
    // the home and the folder a service is made in are folders that are there
    std::string missing = kvprogram::FolderMissing(home, "the Oracle home");
    if (missing.empty() && command == "create-service")
        missing = kvprogram::FolderMissing(
            kvprogram::FolderOf(args[2].front() == '/' ? args[2] : home + "/" + args[2]),
            "the folder of the service's folder " + args[2] + ",");
    if (!missing.empty()) {
        std::fprintf(stderr, "kvoraadm: %s; nothing was done\n", missing.c_str());
        return 1;
    }
    args.insert(args.begin(), {"--home", home});
    kvora::SetOracleHome(args[1]);
    std::string message;
    std::string done; // the one line that says what was done
    std::string note; // what a command did besides, said after it
    bool ok = false;
    const auto upper = [](std::string name) {
        for (char& c : name)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        return name;
    };
    if (command == "create-service" && args.size() == 5) {
        ok = kvora::CreateService(args[3], args[4], message);
        done = "service " + upper(args[3]) + " made in the folder " + args[4] + ", named in " +
               kvora::ServicesFilePath();
    } else if (command == "create-server-service" && args.size() == 7) {
        bool made = false;
        ok = kvora::CreateServerService(args[3], args[4], args[5], args[6], message, &made);
        done = "service " + upper(args[3]) + ": the server at " + kvora::ServerAddressText(args[4], args[5]) +
               " answers; its database " + args[6] + (made ? " was made" : " was there already") +
               " and holds the schema kvora; named in " + kvora::ServicesFilePath();
    } else if (command == "set-service-address" && args.size() == 5) {
        ok = kvora::SetServiceAddress(args[3], args[4], message);
        done = upper(args[3]) + " now names the service in the folder " + args[4] + ", in " +
               kvora::ServicesFilePath();
    } else if (command == "set-service-address" && args.size() == 7) {
        ok = kvora::SetServerServiceAddress(args[3], args[4], args[5], args[6], message);
        if (ok)
            done = upper(args[3]) + " now names the database " + args[6] + " at " +
                   kvora::ServerAddressText(args[4], args[5]) + ", in " + kvora::ServicesFilePath() + "; " +
                   Answer(args[4], args[5], args[6]);
    } else if (command == "remove-service" && args.size() == 4) {
        ok = kvora::RemoveService(args[3], message);
        done = upper(args[3]) + " taken out of " + kvora::ServicesFilePath() +
               " (its folder or database stays as it was)";
    } else if (command == "create-user" || command == "set-password") {
        const std::vector<std::string> rest(args.begin() + 3, args.end());
        std::string password;
        if (!ReadPassword(password)) {
            std::fprintf(stderr, "kvoraadm: no password given\n");
            return 1;
        }
        kvora::ServerRoleChanges changes;
        ok = command == "create-user"
                 ? kvora::CreateUser(rest[0], rest[1], password, message, rest.size() == 3 ? rest[2] : "USERS",
                                     setPassword ? kvora::ExistingRole::SetPassword
                                                 : kvora::ExistingRole::KeepPassword,
                                     &note, &changes)
                 : kvora::SetUserPassword(rest[0], rest[1], password, message, &note);
        done = command == "create-user" ? "user " + upper(rest[1]) + " added to the service " + upper(rest[0])
                                        : "the password of " + upper(rest[1]) + " on " + upper(rest[0]) + " is set";
        if (!note.empty())
            done += "; " + note + (changes.roleWasThere && !setPassword ? " (--set-password sets it)" : "");
    } else if (command == "remove-user") {
        const std::vector<std::string> rest(args.begin() + 3, args.end());
        ok = kvora::RemoveUser(rest[0], rest[1], cascade, message, &note);
        done = "user " + upper(rest[1]) + " removed from the service " + upper(rest[0]) +
               (note.empty() ? std::string() : "; " + note);
    }
    if (!ok) {
        // what was done all the same (the database closed to other roles)
        std::fprintf(stderr, "kvoraadm: %s%s\n", message.c_str(), note.empty() ? "" : ("; " + note).c_str());
        return 1;
    }
    std::printf("kvoraadm: %s\n", done.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); });
}
