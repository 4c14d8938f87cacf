// Outside programs for the exporters' tests: a run with an argument list
// and no shell, whether a program is on the path, and GDAL's ogrinfo -al of
// a file as features.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace exporttest {

// Runs a program with its arguments and no shell; its standard output, and
// its exit code in `status`.
inline std::string Run(const std::vector<std::string>& argv, int* status = nullptr)
{
    int out[2];
    if (argv.empty() || ::pipe(out) != 0) {
        if (status)
            *status = -1;
        return std::string();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int code = -1;
    ::waitpid(child, &code, 0);
    if (status)
        *status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    return text;
}

inline bool HaveProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && ::access((std::filesystem::path(folder) / name).c_str(), X_OK) == 0)
            return true;
    return false;
}

inline std::vector<std::map<std::string, std::string>> OgrFeatures(const std::string& file,
                                                                   const std::vector<std::string>& options = {})
{
    std::vector<std::string> argv = {"ogrinfo", "-ro", "-al", "-q"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(file);
    std::istringstream in(Run(argv));
    std::vector<std::map<std::string, std::string>> features;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("OGRFeature(", 0) == 0) {
            features.emplace_back();
            features.back()["layer"] = line.substr(11, line.find(')') - 11);
            continue;
        }
        if (features.empty() || line.size() < 3 || line[0] != ' ')
            continue;
        // "  Name (Type) = value", "  Style = value", or the geometry.
        const size_t equals = line.find(" = ");
        const size_t type = line.find(" (");
        if (equals != std::string::npos) {
            const size_t end = type != std::string::npos && type < equals ? type : equals;
            features.back()[line.substr(2, end - 2)] = line.substr(equals + 3);
        } else {
            const size_t start = line.find_first_not_of(' ');
            const std::string geometry = line.substr(start);
            if (!features.back().count("geometry"))
                features.back()["geometry"] = geometry;
        }
    }
    return features;
}

} // namespace exporttest
