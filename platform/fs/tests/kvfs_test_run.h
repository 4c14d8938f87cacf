// Runs a program for a test, its standard output and error caught in one
// file.
#pragma once

#include "kvfs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace kvfs::test {

struct ProgramRun {
    int exitCode = -1; // 128 + signal when killed by one
    std::string output;
};

// The test's own environment without the variables whose "NAME=" begins
// with one of `drop`, then `add`.
inline std::vector<std::string> TestEnvironment(const std::vector<std::string_view>& drop,
                                                const std::vector<std::string>& add = {})
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        bool dropped = false;
        for (std::string_view d : drop)
            dropped = dropped || v.rfind(d, 0) == 0;
        if (!dropped)
            env.emplace_back(v);
    }
    env.insert(env.end(), add.begin(), add.end());
    return env;
}

// Starts `args[0]` with `args` and the environment `env`, its standard
// output and error sent to `out`; the process id, or -1 (and a test failure)
// when it cannot start.
inline pid_t StartProgram(std::vector<std::string> args, std::vector<std::string> env,
                          const std::filesystem::path& out)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv, envp;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << args[0];
        return -1;
    }
    return pid;
}

// Runs `args` as StartProgram does and waits for its end.
inline ProgramRun RunProgram(std::vector<std::string> args, std::vector<std::string> env,
                             const std::filesystem::path& out)
{
    ProgramRun run;
    const pid_t pid = StartProgram(std::move(args), std::move(env), out);
    if (pid < 0)
        return run;
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ReadFile(out.string(), run.output);
    return run;
}

} // namespace kvfs::test
