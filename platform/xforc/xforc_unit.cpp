// Record I/O of one unit over a C stream.  Formatted sequential records are
// lines; direct-access records are Recl() bytes at (n - 1) * Recl();
// unformatted sequential records carry a 4-byte little-endian length before
// and after their bytes (the common layout of Fortran run times on Linux).
#include "xforc_unit_p.h"

#include "kvfs.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "record length marks are written in host order");

namespace xforc::detail {

namespace {

// Bytes read backwards at a time when looking for the start of a line.
constexpr long long kScanChunk = 4096;

// Bytes of a file read ahead of its lines at a time (the buffer grows for a
// longer line).
constexpr std::size_t kReadAhead = 65536;

// The UTF-8 byte-order mark some editors put at the start of a text file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

Unit::Unit(FILE* file, bool owns, std::string name, std::string path, Access access, Form form, Action action, long recl,
           bool scratch)
    : m_file(file), m_owns(owns), m_name(std::move(name)), m_path(std::move(path)), m_access(access), m_form(form),
      m_action(action), m_recl(recl), m_scratch(scratch)
{
    struct stat st;
    if (m_file && m_owns && !m_scratch && ::fstat(kvfs::FdOf(m_file), &st) == 0 && S_ISREG(st.st_mode))
        m_limit = static_cast<long long>(st.st_size);
}

inline bool Unit::KnowPosition()
{
    if (m_posKnown)
        return true;
    const off_t at = ftello(m_file);
    if (at < 0)
        return false;
    m_pos = static_cast<long long>(at);
    m_posKnown = true;
    return true;
}

Unit::~Unit()
{
    if (m_file) {
        std::fflush(m_file);
        if (m_owns)
            std::fclose(m_file);
    }
    std::free(m_lineBuffer);
}

inline bool Unit::Settle()
{
    m_lineRead = 0;
    const off_t back = static_cast<off_t>(m_lineAgain + (m_aheadEnd - m_aheadBegin));
    if (back == 0)
        return true;
    if (m_lineAgain != 0)
        m_atStart = m_lineFirst;
    m_lineAgain = 0;
    m_aheadBegin = m_aheadEnd = 0;
    m_posKnown = false;
    return fseeko(m_file, -back, SEEK_CUR) == 0;
}

inline bool Unit::Prepare(Op op)
{
    if (!Settle())
        return false;
    if (m_owns && m_last != Op::None && m_last != op) {
        if (fseeko(m_file, 0, SEEK_CUR) != 0)
            return false;
    }
    if (op == Op::Write) {
        // What the unit writes is read back whole.
        m_limit = -1;
        m_posKnown = false;
    }
    if (op == Op::Write && m_last != Op::Write && m_access == Access::Sequential && m_owns) {
        if (!TruncateHere())
            return false;
    }
    if (op == Op::Write)
        m_atStart = false;
    m_last = op;
    return true;
}

bool Unit::TruncateHere()
{
    if (std::fflush(m_file) != 0)
        return false;
    const off_t pos = ftello(m_file);
    if (pos < 0)
        return false;
    if (kvfs::TruncateFd(kvfs::FdOf(m_file), pos) != 0)
        return false;
    return fseeko(m_file, pos, SEEK_SET) == 0;
}

IoStatus Unit::ReadLine(std::string& record)
{
    std::string_view line;
    const IoStatus s = ReadLine(line);
    if (s.IsOk())
        record.assign(line);
    return s;
}

bool Unit::ReadAhead(const char*& end)
{
    for (;;) {
        const std::size_t have = m_aheadEnd - m_aheadBegin;
        const long long left = m_limit - (m_pos + static_cast<long long>(have));
        if (left <= 0)
            return true;
        if (m_aheadBegin != 0) {
            std::memmove(m_lineBuffer, m_lineBuffer + m_aheadBegin, have);
            m_aheadBegin = 0;
            m_aheadEnd = have;
        }
        if (m_aheadEnd == m_lineCapacity) {
            const std::size_t capacity = std::max(kReadAhead, 2 * m_lineCapacity);
            char* const grown = static_cast<char*>(std::realloc(m_lineBuffer, capacity));
            if (!grown)
                return false;
            m_lineBuffer = grown;
            m_lineCapacity = capacity;
        }
        const std::size_t room = m_lineCapacity - m_aheadEnd;
        const std::size_t want = static_cast<unsigned long long>(left) < room ? static_cast<std::size_t>(left) : room;
        const std::size_t got = std::fread(m_lineBuffer + m_aheadEnd, 1, want, m_file);
        // a read that fails is no end of the file, whatever it read before
        if (got < want && std::ferror(m_file)) {
            std::clearerr(m_file);
            return false;
        }
        if (got == 0)
            return true;
        end = static_cast<const char*>(std::memchr(m_lineBuffer + m_aheadEnd, '\n', got));
        m_aheadEnd += got;
        if (end)
            return true;
    }
}

inline bool Unit::NextBufferedLine(ssize_t& n)
{
    const std::size_t have = m_aheadEnd - m_aheadBegin;
    const char* end = have != 0 ? static_cast<const char*>(std::memchr(m_lineBuffer + m_aheadBegin, '\n', have)) : nullptr;
    if (!end && !ReadAhead(end))
        return false;
    m_line = m_lineBuffer + m_aheadBegin;
    // Without a line end the last line ends where the file ends, or ended
    // when the unit opened it.
    n = end ? end - m_line + 1 : m_aheadEnd != m_aheadBegin ? static_cast<ssize_t>(m_aheadEnd - m_aheadBegin) : -1;
    if (n > 0) {
        m_aheadBegin += static_cast<std::size_t>(n);
        m_pos += n;
    }
    return true;
}

IoStatus Unit::ReadLine(std::string_view& record)
{
    if (m_atEnd)
        return IoStatus::End();
    ssize_t n = static_cast<ssize_t>(m_lineAgain);
    if (m_lineAgain != 0) {
        m_lineAgain = 0; // the stream already stands after it
    } else {
        // Bytes read ahead follow a line read: the stream is ready.
        if (m_aheadBegin == m_aheadEnd && !Prepare(Op::Read))
            return IoStatus::Error(kIoSystem);
        m_lineRead = 0;
        m_lineFirst = m_atStart;
        m_atStart = false;
        if (m_limit >= 0 && KnowPosition()) {
            if (!NextBufferedLine(n))
                return IoStatus::System(errno);
        } else {
            n = getline(&m_lineBuffer, &m_lineCapacity, m_file);
            m_line = m_lineBuffer;
        }
    }
    // a read that fails is no end of the file, nor the end of a last line
    // that it cut
    if (std::ferror(m_file)) {
        const int error = errno;
        std::clearerr(m_file);
        return IoStatus::System(error);
    }
    if (n < 0) {
        std::clearerr(m_file);
        m_atEnd = true;
        if (m_owns) {
            m_endMet = true;
            const off_t at = ftello(m_file);
            m_endSize = at < 0 ? 0 : static_cast<long long>(at);
            if (m_limit >= 0)
                m_endSize = std::min(m_endSize, m_limit);
        }
        return IoStatus::End();
    }
    std::size_t len = static_cast<std::size_t>(n);
    m_lineRead = len;
    ++m_lines;
    m_unterminated = len == 0 || m_line[len - 1] != '\n';
    if (!m_unterminated)
        --len;
    // Vendor files written on Windows end their lines with CR LF.
    if (len > 0 && m_line[len - 1] == '\r')
        --len;
    std::size_t from = 0;
    if (m_lineFirst && std::string_view(m_line, len).starts_with(kByteOrderMark))
        from = kByteOrderMark.size();
    record = std::string_view(m_line + from, len - from);
    m_lineLength = len - from;
    return IoStatus::Ok();
}

IoStatus Unit::WriteLine(std::string_view record)
{
    if (!Prepare(Op::Write))
        return IoStatus::Error(kIoSystem);
    m_atEnd = false;
    if (std::fwrite(record.data(), 1, record.size(), m_file) != record.size() || std::fputc('\n', m_file) == EOF) {
        std::clearerr(m_file);
        return IoStatus::Error(kIoSystem);
    }
    if (!m_owns)
        std::fflush(m_file);
    return IoStatus::Ok();
}

IoStatus Unit::ReadDirect(long n, std::string& record)
{
    m_posKnown = false;
    if (n < 1)
        return IoStatus::Error(kIoNoRecord);
    if (!Prepare(Op::Read) || fseeko(m_file, static_cast<off_t>(n - 1) * m_recl, SEEK_SET) != 0)
        return IoStatus::Error(kIoSystem);
    record.resize(static_cast<std::size_t>(m_recl));
    const std::size_t got = std::fread(record.data(), 1, record.size(), m_file);
    if (got < record.size()) {
        const bool failed = std::ferror(m_file);
        std::clearerr(m_file);
        return IoStatus::Error(failed ? kIoSystem : kIoNoRecord);
    }
    return IoStatus::Ok();
}

IoStatus Unit::WriteDirect(long n, std::string_view record)
{
    if (n < 1)
        return IoStatus::Error(kIoNoRecord);
    if (record.size() > static_cast<std::size_t>(m_recl))
        return IoStatus::Error(kIoRecordOverflow);
    std::string padded(record);
    padded.resize(static_cast<std::size_t>(m_recl), m_form == Form::Formatted ? ' ' : '\0');
    if (!Prepare(Op::Write) || fseeko(m_file, static_cast<off_t>(n - 1) * m_recl, SEEK_SET) != 0)
        return IoStatus::Error(kIoSystem);
    if (std::fwrite(padded.data(), 1, padded.size(), m_file) != padded.size()) {
        std::clearerr(m_file);
        return IoStatus::Error(kIoSystem);
    }
    return IoStatus::Ok();
}

IoStatus Unit::ReadBinary(std::string& record)
{
    m_posKnown = false;
    if (m_atEnd)
        return IoStatus::End();
    if (!Prepare(Op::Read))
        return IoStatus::Error(kIoSystem);
    std::int32_t head = 0, tail = 0;
    const std::size_t got = std::fread(&head, 1, sizeof head, m_file);
    if (got == 0 && !std::ferror(m_file)) {
        std::clearerr(m_file);
        m_atEnd = true;
        return IoStatus::End();
    }
    // a read that fails is said as the system's, not as a record cut short
    const auto failed = [this] {
        const bool system = std::ferror(m_file);
        std::clearerr(m_file);
        return IoStatus::Error(system ? kIoSystem : kIoCorruptRecord);
    };
    if (got != sizeof head || head < 0)
        return failed();
    record.resize(static_cast<std::size_t>(head));
    if (std::fread(record.data(), 1, record.size(), m_file) != record.size() ||
        std::fread(&tail, 1, sizeof tail, m_file) != sizeof tail || tail != head)
        return failed();
    return IoStatus::Ok();
}

IoStatus Unit::WriteBinary(std::string_view record)
{
    if (record.size() > static_cast<std::size_t>(INT32_MAX))
        return IoStatus::Error(kIoRecordOverflow);
    if (!Prepare(Op::Write))
        return IoStatus::Error(kIoSystem);
    m_atEnd = false;
    const std::int32_t mark = static_cast<std::int32_t>(record.size());
    if (std::fwrite(&mark, 1, sizeof mark, m_file) != sizeof mark ||
        std::fwrite(record.data(), 1, record.size(), m_file) != record.size() ||
        std::fwrite(&mark, 1, sizeof mark, m_file) != sizeof mark) {
        std::clearerr(m_file);
        return IoStatus::Error(kIoSystem);
    }
    return IoStatus::Ok();
}

IoStatus Unit::Backspace()
{
    if (m_access == Access::Direct)
        return IoStatus::Error(kIoWrongAccess);
    if (!m_owns)
        return IoStatus::Error(kIoSystem);
    // After the end of the file the unit stands before the end mark: the
    // next read meets the end again.
    if (m_atEnd) {
        m_atEnd = false;
        return IoStatus::Ok();
    }
    // Over the line just read: it is read again from memory.
    if (m_lineRead != 0 && m_lineAgain == 0) {
        m_lineAgain = m_lineRead;
        m_lineRead = 0;
        m_lines = std::max(0LL, m_lines - 1);
        return IoStatus::Ok();
    }
    if (!Settle() || std::fflush(m_file) != 0)
        return IoStatus::Error(kIoSystem);
    const off_t pos = ftello(m_file);
    if (pos < 0)
        return IoStatus::Error(kIoSystem);
    m_last = Op::None;
    m_posKnown = false;
    if (pos == 0)
        return IoStatus::Ok();
    m_lines = std::max(0LL, m_lines - 1);
    return m_form == Form::Formatted ? BackspaceLine(pos) : BackspaceBinary(pos);
}

IoStatus Unit::BackspaceLine(long long pos)
{
    // The line break just before `pos` ends the record to step back over.
    long long end = pos;
    if (fseeko(m_file, static_cast<off_t>(pos - 1), SEEK_SET) != 0)
        return IoStatus::Error(kIoSystem);
    if (std::fgetc(m_file) == '\n')
        end = pos - 1;
    long long start = 0;
    char buf[kScanChunk];
    for (long long hi = end; hi > 0 && start == 0;) {
        const long long lo = hi > kScanChunk ? hi - kScanChunk : 0;
        if (fseeko(m_file, static_cast<off_t>(lo), SEEK_SET) != 0)
            return IoStatus::Error(kIoSystem);
        const std::size_t n = static_cast<std::size_t>(hi - lo);
        if (std::fread(buf, 1, n, m_file) != n)
            return IoStatus::Error(kIoSystem);
        for (std::size_t i = n; i-- > 0;) {
            if (buf[i] == '\n') {
                start = lo + static_cast<long long>(i) + 1;
                break;
            }
        }
        hi = lo;
    }
    if (fseeko(m_file, static_cast<off_t>(start), SEEK_SET) != 0)
        return IoStatus::Error(kIoSystem);
    m_atStart = start == 0;
    return IoStatus::Ok();
}

IoStatus Unit::BackspaceBinary(long long pos)
{
    std::int32_t mark = 0;
    if (pos < 8 || fseeko(m_file, static_cast<off_t>(pos - 4), SEEK_SET) != 0 ||
        std::fread(&mark, 1, sizeof mark, m_file) != sizeof mark || mark < 0 || pos - 8 - mark < 0)
        return IoStatus::Error(kIoCorruptRecord);
    if (fseeko(m_file, static_cast<off_t>(pos - 8 - mark), SEEK_SET) != 0)
        return IoStatus::Error(kIoSystem);
    return IoStatus::Ok();
}

IoStatus Unit::Rewind()
{
    if (m_access == Access::Direct)
        return IoStatus::Error(kIoWrongAccess);
    if (!m_owns)
        return IoStatus::Error(kIoSystem);
    m_lineRead = m_lineAgain = 0;
    m_aheadBegin = m_aheadEnd = 0;
    if (std::fflush(m_file) != 0 || fseeko(m_file, 0, SEEK_SET) != 0)
        return IoStatus::Error(kIoSystem);
    std::clearerr(m_file);
    m_atEnd = false;
    m_endMet = false;
    m_unterminated = false;
    m_atStart = true;
    m_last = Op::None;
    m_posKnown = false;
    m_lines = 0;
    m_lineLength = 0;
    return IoStatus::Ok();
}

long long Unit::GrownSinceEnd() const
{
    struct stat st;
    if (!m_endMet || !m_file || ::fstat(kvfs::FdOf(m_file), &st) != 0)
        return 0;
    return std::max(0LL, static_cast<long long>(st.st_size) - m_endSize);
}

IoStatus Unit::Close(bool remove)
{
    int rc = std::fflush(m_file);
    if (m_owns)
        rc |= std::fclose(m_file);
    m_file = nullptr;
    if (remove && !m_path.empty())
        rc |= kvfs::Remove(m_path);
    return rc == 0 ? IoStatus::Ok() : IoStatus::Error(kIoSystem);
}

void Unit::Flush()
{
    if (m_file)
        std::fflush(m_file);
}

} // namespace xforc::detail
