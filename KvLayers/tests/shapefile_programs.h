// Outside programs the shapefile tests read their files back with (GDAL's
// ogrinfo and ogr2ogr, PROJ's projinfo and cs2cs): started with an argument
// list, no shell, their standard output caught.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace shptest
{

// A program's standard output; `ok` false when it could not run or failed.
inline std::string RunProgram(const std::vector<std::string>& args, bool* ok = nullptr)
{
    char name[] = "/tmp/kvshp_runXXXXXX";
    const int fd = mkstemp(name);
    if (ok)
        *ok = false;
    if (fd < 0)
        return std::string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    close(fd);
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(name);
    if (ok)
        *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return text.str();
}

} // namespace shptest
