// A turn at something the test processes share, held for the object's
// life: an exclusive lock on the file of that name in /tmp (made when
// missing), which a test in another process taking the same name waits
// for.  /tmp itself, not the temporary folder: each test process has one
// of its own (TMPDIR).
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kvtest {

class FileTurn
{
public:
    explicit FileTurn(const std::string& name)
        : m_fd(::open((std::filesystem::path("/tmp") / name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~FileTurn()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileTurn(const FileTurn&) = delete;
    FileTurn& operator=(const FileTurn&) = delete;

private:
    int m_fd;
};

} // namespace kvtest
