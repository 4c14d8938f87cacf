// The console loader program.  With --wait-key (the map program's DB
// Manager starts it so in a terminal window of its own) it waits for a key
// after its end, so that the window stays open and its last lines can be
// read.
#include "kvprogram.h"
#include "shell_p.h"

#include <cerrno>
#include <cstdio>

#include <termios.h>
#include <unistd.h>

namespace {

void WaitForKey()
{
    const int fd = STDIN_FILENO;
    termios saved{};
    const bool terminal = ::isatty(fd) && ::tcgetattr(fd, &saved) == 0;
    if (terminal) {
        // one key, not echoed; keys typed while the loader ran are dropped
        termios key = saved;
        key.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        key.c_cc[VMIN] = 1;
        key.c_cc[VTIME] = 0;
        ::tcsetattr(fd, TCSAFLUSH, &key);
    }
    std::fputs("\n Press any key to close this window.", stdout);
    std::fflush(stdout);
    if (terminal) {
        char c = 0;
        while (::read(fd, &c, 1) < 0 && errno == EINTR) {
        }
        ::tcsetattr(fd, TCSANOW, &saved);
    } else {
        // not a terminal: a line or the end of the input
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
        }
    }
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    bool waitKey = false;
    kvprogram::Options options(
        "XuDbmgr", "XuDbmgr [--wait-key]",
        "The console loader: loads vendor data files (wells, directional surveys, tops, leases,\n"
        "sales, land, production...) into a data set of the database, asking for the logon and\n"
        "each load's files and choices on the terminal.  The answers may come from an answer file\n"
        "on standard input (XuDbmgr < answers.txt).  The file names it is given are taken from\n"
        "the folder it runs in, where its logs go; the home folder and the Oracle home are the\n"
        "registry's (~/.config/Tambrin/registry.ini).");
    options.Flag("--wait-key", "wait for a key after the end, so that a window of its own stays open", waitKey);
    if (const int code = options.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    const int rc = kvprogram::Guarded("XuDbmgr", [] { return xudbmgr::detail::RunProgram(); });
    if (waitKey)
        WaitForKey();
    return rc;
}
