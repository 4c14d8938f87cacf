// Servers of a test process's own (see test_server.h).
#include "test_server.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace tambrintest {

namespace {

// Runs the script with `args`: its exit status, and its output (standard
// output and error) in `output`.
int RunServerScript(const std::vector<std::string>& args, std::string& output)
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    const std::string script = std::string(source ? source : ".") + "/scripts/pg-test-server.sh";
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv{const_cast<char*>("/bin/bash"), const_cast<char*>(script.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv("/bin/bash", argv.data());
        _exit(127);
    }
    close(out[1]);
    output.clear();
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The value of NAME='...' in the script's export line.
std::string ExportedValue(const std::string& line, const std::string& name)
{
    const std::size_t at = line.find(name + "='");
    if (at == std::string::npos)
        return std::string();
    const std::size_t begin = at + name.size() + 2;
    const std::size_t end = line.find('\'', begin);
    return end == std::string::npos ? std::string() : line.substr(begin, end - begin);
}

// The servers started, each with the process that started it (a forked
// child leaves them).
struct Started
{
    std::string host;
    pid_t owner;
};

std::vector<Started>& StartedServers()
{
    static auto* servers = new std::vector<Started>;
    return *servers;
}

void StopServers()
{
    for (const Started& s : StartedServers()) {
        std::string output;
        if (s.owner == getpid())
            RunServerScript({"stop", s.host}, output);
    }
}

} // namespace

OwnServer StartOwnServer(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = {"start"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::string output;
    OwnServer server;
    if (RunServerScript(args, output) != 0) {
        server.why = output;
        return server;
    }
    server.host = ExportedValue(output, "TAMBRIN_PG_HOST");
    server.password = ExportedValue(output, "PGPASSWORD");
    if (server.host.empty()) {
        server.why = output;
        return server;
    }
    if (StartedServers().empty())
        std::atexit(StopServers);
    StartedServers().push_back({server.host, getpid()});
    return server;
}

void UseServer(const OwnServer& server, ScopedEnvironment& environment)
{
    environment.Set("TAMBRIN_PG_HOST", server.host);
    environment.Set("TAMBRIN_PG_PORT", "5432");
    environment.Set("PGUSER", "kvadmin");
    environment.Set("PGPASSWORD", server.password);
}

} // namespace tambrintest
