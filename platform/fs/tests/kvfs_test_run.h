// Runs a program to its end for a test, its standard output and error
// caught in one file.
#pragma once

#include "kvfs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kvfs::test {

struct ProgramRun {
    int exitCode = -1; // 128 + signal when killed by one
    std::string output;
};

// Starts `args[0]` with `args` and the environment `env`, sends its standard
// output and error to `out` and waits for it; a program that cannot start is
// a test failure and gives exitCode -1.
inline ProgramRun RunProgram(std::vector<std::string> args, std::vector<std::string> env,
                             const std::filesystem::path& out)
{
    ProgramRun run;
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
        return run;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ReadFile(out.string(), run.output);
    return run;
}

} // namespace kvfs::test
