// CKvItemStream: the one stream under an item data file.  A record's many
// small values are put into a buffer of the stream's own and reach the file
// in large pieces, and are taken where they stand from bytes in memory,
// without a call into the C library each.  From a stdio file they are read
// through stdio's buffer, no further than the record goes, so that the file
// stands where the record ended without a seek back.
//
// The stream lies over a stdio file (not owned) or over the bytes of a file
// held in memory (not owned; read only).  Between records the file is where
// the stream is: what a record wrote is in the file, the file's position is
// where the record ended, and the file may be told, sought or written by
// others.  A record begins at the file's position then (BeginRecord), and
// within it the file is the stream's alone until EndRecord.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

class CKvItemStream
{
public:
    explicit CKvItemStream(FILE* file);
    CKvItemStream(const char* bytes, std::size_t size);
    CKvItemStream(const CKvItemStream&) = delete;
    CKvItemStream& operator=(const CKvItemStream&) = delete;
    ~CKvItemStream();

    // The stdio file; null for bytes in memory.
    FILE* File() const { return m_pFile; }

    // A record begins where the file is now, and ends: what it wrote goes to
    // the file, and the file is put where the record ended.  EndRecord is
    // false when the file refused bytes of the record.  Records on one
    // stream may nest; the outermost counts.
    void BeginRecord();
    bool EndRecord();

    // The next `size` bytes where they stand, valid until the next call on
    // the stream; null, and nothing taken, when fewer are left.  Skip takes
    // bytes that Peek gave.
    const char* Peek(std::size_t size)
    {
        return m_nHave - m_nAt >= size ? m_pData + m_nAt : PeekMore(size);
    }
    void Skip(std::size_t size) { m_nAt += size; }
    // Copies up to `size` bytes and answers how many; fewer only at the end
    // (AtEnd then holds) or when the file cannot be read.
    std::size_t Read(void* to, std::size_t size)
    {
        if (m_nHave - m_nAt < size)
            return ReadMore(to, size);
        std::memcpy(to, m_pData + m_nAt, size);
        m_nAt += size;
        return size;
    }
    // A read met the end (as feof tells it of a stdio file).
    bool AtEnd() const { return m_bEnd; }

    // False when the bytes cannot be written (a stream over memory, or the
    // file refused them).
    bool Write(const void* from, std::size_t size)
    {
        if (m_eMode != Writing || m_nRoom - m_nPending < size)
            return WriteMore(from, size);
        std::memcpy(m_pBuffer.get() + m_nPending, from, size);
        m_nPending += size;
        return true;
    }
    // Hands what was written to the file; false when the file refused
    // bytes of the record.
    bool Flush();
    // Drops what was written and not yet handed to the file.
    void Discard();

    // The position, from the file's start; -1 when it is not known.
    long Tell() const { return m_nBase + static_cast<long>(m_eMode == Writing ? m_nPending : m_nAt); }
    // To a position from the file's start; false when the file cannot go
    // there.  Clears the end.
    bool Seek(long position);
    // The bytes after the position, -1 when that is not known.
    long Left();

private:
    enum Mode { Idle, Reading, Writing };
    static constexpr std::size_t kWriteRoom = 64 * 1024;

    const char* PeekMore(std::size_t size);
    std::size_t ReadMore(void* to, std::size_t size);
    bool WriteMore(const void* from, std::size_t size);
    // Reads until `size` bytes are at the position, or the file ends.
    void Fill(std::size_t size);
    // Puts the stdio file at the position for reading (true) or writing.
    void StartReading();
    void StartWriting();
    bool FlushWritten();
    void Room(std::size_t size);

    FILE* m_pFile = nullptr;
    // Reading: m_pData[m_nAt, m_nHave) lies at the file's positions from
    // m_nBase + m_nAt on, and the stdio file stands at m_nBase + m_nHave.
    // Writing: nothing to read; m_pBuffer[0, m_nPending) goes to the file at
    // m_nBase, where the stdio file stands.  Idle: nothing buffered; the
    // file stands at m_nBase.
    const char* m_pData;
    std::size_t m_nAt = 0;
    std::size_t m_nHave = 0;
    std::size_t m_nPending = 0;
    long m_nBase = 0;
    Mode m_eMode = Idle;
    std::unique_ptr<char[]> m_pBuffer;
    std::size_t m_nRoom = 0; // of m_pBuffer
    bool m_bEnd = false;
    bool m_bFailed = false;      // the file refused bytes of the record
    bool m_bFileWrote = false;   // the file's last operation was a write
    int m_nDepth = 0;
};
