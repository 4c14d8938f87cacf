// CKvItemStream: records taken from the stream's own buffer and written into
// it, handed to the stdio file in large pieces.
#include "KvItemStream.h"

#include <sys/stat.h>

#include <algorithm>

namespace {

// What an empty stream reads from: no read copies from a null pointer.
const char kNothing[1] = {};

} // namespace

CKvItemStream::CKvItemStream(FILE* file) : m_pFile(file), m_pData(kNothing) {}

CKvItemStream::CKvItemStream(const char* bytes, std::size_t size)
    : m_pData(bytes ? bytes : kNothing), m_nHave(bytes ? size : 0), m_eMode(Reading)
{
}

// The file may be closed already: nothing is left to hand to it between
// records.
CKvItemStream::~CKvItemStream() = default;

void CKvItemStream::BeginRecord()
{
    if (m_nDepth++ > 0 || !m_pFile)
        return;
    // Others may have moved the file, or written it, since the last record.
    const long position = std::ftell(m_pFile);
    m_nBase = position < 0 ? 0 : position;
    m_nAt = m_nHave = m_nPending = 0;
    m_eMode = Idle;
    m_bEnd = ::feof_unlocked(m_pFile) != 0;
    m_bFailed = false;
    m_bFileWrote = false;
}

bool CKvItemStream::EndRecord()
{
    if (m_nDepth > 0 && --m_nDepth > 0)
        return true;
    if (!m_pFile)
        return true;
    if (m_eMode == Writing)
        FlushWritten();
    else if (m_eMode == Reading && (m_nAt != m_nHave || (!m_bEnd && ::feof_unlocked(m_pFile))))
        // bytes looked at and not taken, or the end met: back to where the
        // record ended, which is no end of the file
        std::fseek(m_pFile, m_nBase + static_cast<long>(m_nAt), SEEK_SET);
    m_nBase = Tell();
    m_nAt = m_nHave = m_nPending = 0;
    m_eMode = Idle;
    return !m_bFailed;
}

void CKvItemStream::Room(std::size_t size)
{
    if (m_nRoom >= size)
        return;
    const std::size_t room = std::max(size, kWriteRoom);
    std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(room);
    // what is buffered stays where it is
    const std::size_t kept = m_eMode == Writing ? m_nPending : m_nHave;
    if (kept > 0)
        std::memcpy(buffer.get(), m_pBuffer.get(), kept);
    m_pBuffer = std::move(buffer);
    m_nRoom = room;
    m_pData = m_pBuffer.get();
}

void CKvItemStream::StartReading()
{
    if (m_eMode == Reading)
        return;
    if (m_eMode == Writing)
        FlushWritten();
    m_nBase = Tell();
    m_nAt = m_nHave = m_nPending = 0;
    // stdio asks for a seek between a write and a read
    if (m_bFileWrote)
        std::fseek(m_pFile, m_nBase, SEEK_SET);
    m_bFileWrote = false;
    m_eMode = Reading;
}

void CKvItemStream::StartWriting()
{
    if (m_eMode == Writing)
        return;
    const long position = Tell();
    // the file stands after the position when bytes were looked at and
    // not taken; stdio asks for a seek between a read and a write in any case
    if (m_eMode == Reading)
        std::fseek(m_pFile, position, SEEK_SET);
    m_nBase = position;
    m_nAt = m_nHave = m_nPending = 0;
    m_eMode = Writing;
}

void CKvItemStream::Fill(std::size_t size)
{
    StartReading();
    // what is left moves to the front, the file is read after it
    const std::size_t left = m_nHave - m_nAt;
    if (m_nAt > 0) {
        if (left > 0)
            std::memmove(m_pBuffer.get(), m_pBuffer.get() + m_nAt, left);
        m_nBase += static_cast<long>(m_nAt);
        m_nAt = 0;
        m_nHave = left;
    }
    // No more than asked for: stdio reads the file ahead in its own
    // buffer, and what the stream takes leaves the file where the record
    // stands, with nothing to seek back to at its end (a seek costs the
    // system calls of a read).
    Room(size);
    while (m_nHave < size) {
        const std::size_t got = ::fread_unlocked(m_pBuffer.get() + m_nHave, 1, size - m_nHave, m_pFile);
        m_nHave += got;
        if (got == 0)
            break;
    }
}

const char* CKvItemStream::PeekMore(std::size_t size)
{
    if (!m_pFile)
        return nullptr;
    Fill(size);
    return m_nHave - m_nAt >= size ? m_pData + m_nAt : nullptr;
}

std::size_t CKvItemStream::ReadMore(void* to, std::size_t size)
{
    if (m_pFile)
        StartReading();
    char* out = static_cast<char*>(to);
    std::size_t got = std::min(size, m_nHave - m_nAt);
    if (got > 0)
        std::memcpy(out, m_pData + m_nAt, got);
    m_nAt += got;
    if (m_pFile && got < size) {
        // the rest goes from the file to its place directly
        m_nBase += static_cast<long>(m_nHave);
        m_nAt = m_nHave = 0;
        const std::size_t direct = ::fread_unlocked(out + got, 1, size - got, m_pFile);
        m_nBase += static_cast<long>(direct);
        got += direct;
    }
    if (got < size)
        m_bEnd = !m_pFile || ::feof_unlocked(m_pFile) != 0;
    return got;
}

bool CKvItemStream::FlushWritten()
{
    if (m_nPending == 0)
        return !m_bFailed;
    const std::size_t written = ::fwrite_unlocked(m_pBuffer.get(), 1, m_nPending, m_pFile);
    m_nBase += static_cast<long>(written);
    m_bFileWrote = true;
    if (written != m_nPending)
        m_bFailed = true;
    m_nPending = 0;
    return !m_bFailed;
}

bool CKvItemStream::WriteMore(const void* from, std::size_t size)
{
    if (!m_pFile)
        return false;
    StartWriting();
    Room(kWriteRoom);
    if (m_nRoom - m_nPending < size && !FlushWritten())
        return false;
    if (size >= m_nRoom) {
        // a block as large as the buffer goes to the file directly
        const std::size_t written = ::fwrite_unlocked(from, 1, size, m_pFile);
        m_nBase += static_cast<long>(written);
        m_bFileWrote = true;
        if (written != size)
            m_bFailed = true;
        return !m_bFailed;
    }
    std::memcpy(m_pBuffer.get() + m_nPending, from, size);
    m_nPending += size;
    return true;
}

bool CKvItemStream::Flush()
{
    return m_pFile && m_eMode == Writing ? FlushWritten() : !m_bFailed;
}

void CKvItemStream::Discard()
{
    m_nPending = 0;
}

bool CKvItemStream::Seek(long position)
{
    if (position < 0)
        return false;
    if (!m_pFile) {
        if (static_cast<std::size_t>(position) > m_nHave)
            return false;
        m_nAt = static_cast<std::size_t>(position);
        m_bEnd = false;
        return true;
    }
    // Within what the buffer holds: the buffer serves.
    if (m_eMode == Reading && position >= m_nBase && position - m_nBase <= static_cast<long>(m_nHave)) {
        m_nAt = static_cast<std::size_t>(position - m_nBase);
        m_bEnd = false;
        return true;
    }
    if (m_eMode == Writing)
        FlushWritten();
    m_eMode = Idle;
    m_nAt = m_nHave = m_nPending = 0;
    m_bFileWrote = false;
    if (std::fseek(m_pFile, position, SEEK_SET) != 0) {
        const long at = std::ftell(m_pFile);
        m_nBase = at < 0 ? 0 : at;
        return false;
    }
    m_nBase = position;
    m_bEnd = false;
    return true;
}

long CKvItemStream::Left()
{
    const long position = Tell();
    if (!m_pFile)
        return static_cast<long>(m_nHave - m_nAt);
    if (m_eMode == Writing)
        FlushWritten();
    struct stat info {};
    const int fd = ::fileno(m_pFile);
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (m_bFileWrote)
            std::fflush(m_pFile);
        if (::fstat(fd, &info) == 0)
            return static_cast<long>(info.st_size) - position;
    }
    // Another kind of file: its end is sought, and the position again.
    m_eMode = Idle;
    m_nAt = m_nHave = 0;
    m_nBase = position;
    m_bFileWrote = false;
    long left = -1;
    if (std::fseek(m_pFile, 0, SEEK_END) == 0)
        left = std::ftell(m_pFile) - position;
    std::fseek(m_pFile, position, SEEK_SET);
    return left;
}
