// The loader started with --wait-key in a terminal (as DB Manager starts
// it): after its end it keeps the terminal until a key is pressed, and
// keys typed while it ran do not count.
#include "xudbmgr_fixture.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace xutest {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds)
{
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// The loader on a pseudo-terminal: what it writes is collected while the
// test waits, so that it never blocks on a full terminal.
class LoaderOnTerminal
{
public:
    LoaderOnTerminal(const std::string& folder, const std::vector<std::string>& arguments)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string_view v(*e);
            if (v.rfind("TAMBRIN_REGISTRY=", 0) == 0 || v.rfind("DISPLAY=", 0) == 0 ||
                v.rfind("WAYLAND_DISPLAY=", 0) == 0)
                continue;
            env.emplace_back(v);
        }
        env.push_back("TAMBRIN_REGISTRY=" + folder + "/registry.ini");
        std::vector<std::string> args{BinaryDir() + "/bin/XuDbmgr"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        // everything the child needs is made before the fork
        std::vector<char*> argv, envp;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        m_pid = ::forkpty(&m_master, nullptr, nullptr, nullptr);
        if (m_pid == 0) {
            if (::chdir(folder.c_str()) == 0)
                ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~LoaderOnTerminal()
    {
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_master >= 0)
            ::close(m_master);
    }
    bool Started() const { return m_pid > 0; }
    void Type(const std::string& keys) { ASSERT_EQ(::write(m_master, keys.data(), keys.size()), ssize_t(keys.size())); }
    // Collects the output until `text` shows (true) or `seconds` pass.
    bool WaitFor(const std::string& text, double seconds)
    {
        const Clock::time_point until = After(seconds);
        while (m_output.find(text) == std::string::npos) {
            if (Clock::now() >= until || !Collect(until))
                return m_output.find(text) != std::string::npos;
        }
        return true;
    }
    // Whether the program ends within `seconds`; its exit code in `code`.
    bool Ends(double seconds, int& code)
    {
        const Clock::time_point until = After(seconds);
        while (Clock::now() < until) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_ended = true;
                code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return true;
            }
            Collect(Clock::now() + std::chrono::milliseconds(20));
        }
        return false;
    }
    const std::string& Output() const { return m_output; }

private:
    // Reads what is there until `until`; false at the terminal's end.
    bool Collect(Clock::time_point until)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0)
            return true;
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        m_output.append(buffer, static_cast<size_t>(n));
        return true;
    }

    int m_master = -1;
    pid_t m_pid = -1;
    bool m_ended = false;
    std::string m_output;
};

const char* const PROMPT = " Press any key to close this window.";

class LoaderKeyWait : public DemoDatabase
{
};

} // namespace

TEST_F(LoaderKeyWait, TheTerminalStaysOpenUntilAKeyIsPressed)
{
    LoaderOnTerminal loader(m_folder, {"--wait-key"});
    ASSERT_TRUE(loader.Started());
    // the logon and EXIT, and keys typed while the loader runs
    std::string keys;
    for (const std::string& answer : Logon())
        keys += answer + "\n";
    loader.Type(keys + "13\nzz");
    ASSERT_TRUE(loader.WaitFor(PROMPT, 60)) << loader.Output();
    const std::string& out = loader.Output();
    EXPECT_LT(out.find(" ***** Operator Exit *****"), out.find(PROMPT)) << out;
    int code = -1;
    EXPECT_FALSE(loader.Ends(0.5, code)) << "the keys typed before the end close nothing";
    loader.Type("q");
    ASSERT_TRUE(loader.Ends(30, code)) << loader.Output();
    EXPECT_EQ(code, 0);
}

TEST_F(LoaderKeyWait, WithoutTheOptionTheLoaderEndsAtOnce)
{
    LoaderOnTerminal loader(m_folder, {});
    ASSERT_TRUE(loader.Started());
    std::string keys;
    for (const std::string& answer : Logon())
        keys += answer + "\n";
    loader.Type(keys + "13\n");
    int code = -1;
    ASSERT_TRUE(loader.Ends(60, code)) << loader.Output();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(loader.Output().find(PROMPT), std::string::npos);
}

} // namespace xutest
