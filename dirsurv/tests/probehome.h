// A temporary home folder holding a copy of the probe program in "bin" (the
// survey library takes its home from the running program), "template" for
// data files and, once written, "system\dirsurv.log".
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace probehome {

inline std::string BinaryDir()
{
    const char* dir = std::getenv("TAMBRIN_BINARY_DIR");
    return dir != nullptr ? dir : ".";
}

inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProbeHome
{
public:
    ProbeHome()
    {
        // Under the build folder rather than the system's temporary folder,
        // which may not allow programs to run.
        const std::filesystem::path parent = std::filesystem::path(BinaryDir()) / "tests" / "survey-homes";
        std::filesystem::create_directories(parent);
        std::string pattern = (parent / "home-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_root = pattern;
        std::filesystem::create_directories(m_root / "bin");
        std::filesystem::create_directories(m_root / "template");
        std::filesystem::copy_file(std::filesystem::path(BinaryDir()) / "tests" / "dirsurv_probe", Probe());
    }
    ~ProbeHome()
    {
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    ProbeHome(const ProbeHome&) = delete;
    ProbeHome& operator=(const ProbeHome&) = delete;

    std::filesystem::path Root() const { return m_root; }
    std::filesystem::path Probe() const { return m_root / "bin" / "dirsurv_probe"; }
    std::filesystem::path Template(const std::string& name) const { return m_root / "template" / name; }
    std::filesystem::path Log() const { return m_root / "system" / "dirsurv.log"; }

    void Write(const std::string& name, std::string_view text) const
    {
        std::ofstream out(Template(name), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    void CopyStaged(const std::string& name) const
    {
        std::filesystem::copy_file(std::filesystem::path(BinaryDir()) / "template" / name, Template(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Runs the probe on `script`; returns its standard output, or an empty
    // text with `exitCode` set when it could not be run.
    std::string Run(std::string_view script, int* exitCode = nullptr) const
    {
        const std::filesystem::path in = m_root / "script.txt";
        const std::filesystem::path out = m_root / "output.txt";
        {
            std::ofstream file(in, std::ios::binary | std::ios::trunc);
            file.write(script.data(), static_cast<std::streamsize>(script.size()));
        }
        const std::string program = Probe().string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int input = ::open(in.c_str(), O_RDONLY);
            const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (input < 0 || output < 0)
                ::_exit(127);
            ::dup2(input, 0);
            ::dup2(output, 1);
            char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
            ::execv(program.c_str(), argv);
            ::_exit(127);
        }
        int status = -1;
        if (pid > 0)
            ::waitpid(pid, &status, 0);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (exitCode != nullptr)
            *exitCode = code;
        return ReadAll(out);
    }

private:
    std::filesystem::path m_root;
};

} // namespace probehome
