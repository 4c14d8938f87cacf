// Starting outside programs with argument lists.
#include "KvProgramStarter.h"

#include "kvfs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tambrin {

namespace {

ProgramStarter& StarterHook()
{
    static ProgramStarter hook;
    return hook;
}

} // namespace

void SetProgramStarter(ProgramStarter starter)
{
    StarterHook() = std::move(starter);
}

bool StartProgram(const std::vector<std::string>& argv, const std::string& folder)
{
    if (argv.empty())
        return false;
    if (StarterHook())
        return StarterHook()(argv, folder);
    QStringList arguments;
    for (size_t i = 1; i < argv.size(); ++i)
        arguments << QString::fromStdString(argv[i]);
    return QProcess::startDetached(QString::fromStdString(argv.front()), arguments,
                                   QString::fromStdString(folder.empty() ? std::string() : kvfs::NativePath(folder)));
}

bool StartProgramWithInput(const std::vector<std::string>& argv, const std::string& folder, const std::string& input)
{
    if (argv.empty())
        return false;
    const std::string program = FindProgram(argv.front());
    if (program.empty())
        return false;
    // All the children need, made before they are: after a fork in a
    // program with threads only the plainest calls are safe.
    std::vector<std::string> words(argv.begin(), argv.end());
    std::vector<char*> args;
    for (std::string& w : words)
        args.push_back(w.data());
    args.push_back(nullptr);
    std::vector<char*> variables;
    for (char** e = environ; e && *e; ++e) {
        bool login = false;
        for (const char* name : kLoginVariables)
            login = login || (std::strncmp(*e, name, std::strlen(name)) == 0 && (*e)[std::strlen(name)] == '=');
        if (!login)
            variables.push_back(*e);
    }
    variables.push_back(nullptr);
    const std::string where = folder.empty() ? std::string() : kvfs::NativePath(folder);
    // The input waits in a pipe (a login is far below its capacity), and
    // the start's failure comes back through another, which the program's
    // start closes.
    int in[2], report[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    bool written = true;
    for (std::size_t done = 0; written && done < input.size();) {
        const ssize_t n = ::write(in[1], input.data() + done, input.size() - done);
        written = n > 0 || (n < 0 && errno == EINTR);
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    ::close(in[1]);
    pid_t middle = written ? ::fork() : -1;
    if (middle == 0) {
        // Started from a child that ends at once, the program is nobody's
        // to wait for.
        const pid_t started = ::fork();
        if (started == 0) {
            ::setsid();
            ::dup2(in[0], STDIN_FILENO);
            if (where.empty() || ::chdir(where.c_str()) == 0)
                ::execve(program.c_str(), args.data(), variables.data());
            const int failure = errno;
            [[maybe_unused]] const ssize_t said = ::write(report[1], &failure, sizeof failure);
            ::_exit(127);
        }
        ::_exit(started < 0 ? 1 : 0);
    }
    ::close(in[0]);
    ::close(report[1]);
    int status = 0;
    while (middle > 0 && ::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t n = 0;
    while (middle > 0 && (n = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return middle > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

std::string FindProgram(const std::string& word)
{
    if (word.find('/') != std::string::npos || word.find('\\') != std::string::npos) {
        const std::string path = kvfs::NativePath(word);
        return kvfs::IsFile(path) && kvfs::AccessOf(path, X_OK) == 0 ? path : std::string();
    }
    return QStandardPaths::findExecutable(QString::fromStdString(word)).toStdString();
}

} // namespace tambrin
