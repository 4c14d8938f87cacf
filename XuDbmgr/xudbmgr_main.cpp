// The console loader program.  With --wait-key (the map program's DB
// Manager starts it so in a terminal window of its own) it waits for a key
// after its end, so that the window stays open and its last lines can be
// read.
#include "shell_p.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <termios.h>
#include <unistd.h>

namespace {

const char* const WAIT_KEY = "--wait-key";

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
    const bool waitKey = argc > 1 && std::strcmp(argv[1], WAIT_KEY) == 0;
    const int rc = xudbmgr::detail::RunProgram();
    if (waitKey)
        WaitForKey();
    return rc;
}
