// One connection of a unit number to a file or standard stream: record
// reads and writes for the four combinations of access (sequential,
// direct) and form (formatted, unformatted), backspace, rewind and close.
// The run time (xforc_runtime.cpp) owns the units and checks the
// operation against the unit's access, form and action first.
#pragma once

#include "xforc_status.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace xforc::detail {

enum class Access { Sequential, Direct };
enum class Form { Formatted, Unformatted };
enum class Action { ReadWrite, Read, Write };

class Unit
{
public:
    // A unit on an open stream.  `owns` says whether Close() closes it (the
    // standard streams are never closed, nor moved).  `path` is the full
    // name of the file, empty for a standard stream or a scratch file.
    Unit(FILE* file, bool owns, std::string name, std::string path, Access access, Form form, Action action, long recl,
         bool scratch);
    ~Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    const std::string& Name() const { return m_name; }
    const std::string& Path() const { return m_path; }
    Access GetAccess() const { return m_access; }
    Form GetForm() const { return m_form; }
    Action GetAction() const { return m_action; }
    long Recl() const { return m_recl; }
    bool IsScratch() const { return m_scratch; }
    bool IsStandardStream() const { return !m_owns; }

    // Formatted sequential: one line, without its line break (and without a
    // carriage return before it).  A UTF-8 byte-order mark at the start of
    // the file is no part of its first line.  A file is read as it was when
    // the unit opened it: what another program adds to it meanwhile is not
    // read (until this unit writes to the file itself), and a line that
    // runs on past that end ends there, without a line break.
    IoStatus ReadLine(std::string& record);
    // The same line as a view of the unit's buffer, valid until the next
    // operation on the unit.
    IoStatus ReadLine(std::string_view& record);
    IoStatus WriteLine(std::string_view record);

    // Direct access: record n (from 1) of Recl() bytes.  A formatted record
    // is padded with blanks, an unformatted one with zero bytes.
    IoStatus ReadDirect(long n, std::string& record);
    IoStatus WriteDirect(long n, std::string_view record);

    // Unformatted sequential: one record between two 4-byte length marks.
    IoStatus ReadBinary(std::string& record);
    IoStatus WriteBinary(std::string_view record);

    IoStatus Backspace();
    IoStatus Rewind();

    // Since the file was opened or rewound: whether a line read met its
    // end, whether the last line read had no line break, and how many bytes
    // the file has grown by since a read met its end (it is being written).
    bool EndMet() const { return m_endMet; }
    bool LastLineUnterminated() const { return m_unterminated; }
    long long GrownSinceEnd() const;
    // The number of the line ReadLine gave last (from 1; 0 before the
    // first), and its length as the file holds it.
    long long LineNumber() const { return m_lines; }
    std::size_t LineLength() const { return m_lineLength; }

    // Flushes and closes; removes the file when asked (or for a scratch
    // file, whose name is already gone).
    IoStatus Close(bool remove);
    void Flush();

private:
    enum class Op { None, Read, Write };

    // Switches the stream between reading and writing, as C requires.
    bool Prepare(Op op);
    // Cuts the file after the current position before a sequential write
    // that does not start at the end: that record becomes the last.
    bool TruncateHere();
    IoStatus BackspaceLine(long long pos);
    IoStatus BackspaceBinary(long long pos);
    // The stream's position for ReadLine's end of the file, read from the
    // stream when not known.
    bool KnowPosition();
    // Moves the stream back before a line that a backspace left to be read
    // again from memory, and before the bytes read ahead of the lines, ahead
    // of any other operation.
    bool Settle();
    // The next line of a file read up to m_limit, from the bytes read ahead
    // (more are read when they hold no line end): its length with its line
    // break into `n`, -1 at the end of what there is to read; false when
    // the buffer cannot grow.
    bool NextBufferedLine(ssize_t& n);
    // Reads more of the file behind the bytes read ahead, which hold no
    // line end, until `end` points at one or the file (as it was at the
    // open) ends; false when the buffer cannot grow.
    bool ReadAhead(const char*& end);

    FILE* m_file;
    bool m_owns;
    std::string m_name;
    std::string m_path;
    Access m_access;
    Form m_form;
    Action m_action;
    long m_recl;
    bool m_scratch;
    bool m_atEnd = false; // a read met the end of the file
    bool m_endMet = false;  // ... at some time since the open or rewind
    long long m_endSize = 0; // the file's size then
    bool m_unterminated = false;
    // The file's size when the unit opened it, where its reads end; -1 for
    // none (a standard stream, a scratch file, a unit that wrote).
    long long m_limit = -1;
    // Where the next line starts, when m_posKnown; the stream stands after
    // the bytes read ahead.
    long long m_pos = 0;
    bool m_posKnown = false;
    long long m_lines = 0;
    std::size_t m_lineLength = 0;
    bool m_atStart = true; // the next line read is the file's first
    bool m_lineFirst = false; // the line just read (or to be read again) is the first
    Op m_last = Op::None;
    // The lines' buffer, kept between reads: getline's, or, for a file read
    // up to m_limit, the bytes read ahead, of which those from m_aheadBegin
    // to m_aheadEnd are not read yet.
    char* m_lineBuffer = nullptr;
    std::size_t m_lineCapacity = 0;
    std::size_t m_aheadBegin = 0;
    std::size_t m_aheadEnd = 0;
    const char* m_line = nullptr; // the line just read, in m_lineBuffer
    // Bytes of the line just read (0 after any other operation), and of a
    // line stepped back over that the next ReadLine takes from m_line.
    std::size_t m_lineRead = 0;
    std::size_t m_lineAgain = 0;
};

} // namespace xforc::detail
