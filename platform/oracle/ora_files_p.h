// What the file system refuses the file back end.  Every connection of the
// stand-in opens its files through a VFS of its own over the system's one,
// which keeps, per thread, the newest refusal of one of them: the file (a
// database, or its journal, write-ahead log or shared-memory index), the
// step refused and the system's cause; and the newest file whose lock
// another connection held.  A failed statement is then said with that file
// and cause, in Oracle's words that fit them (RefusalError).
#pragma once

#include "ora_status.h"

#include <sqlite3.h>

#include <array>
#include <string>
#include <string_view>

namespace kvora {

struct FileRefusal
{
    enum class Step { Open, Read, Write, Lock };
    Step step = Step::Open;
    std::string path;      // the file refused
    int error = 0;         // the system's cause (an errno value)
    long long offset = -1; // where a refused read or write began
    int result = 0;        // the VFS's answer (an extended SQLite code)
};

// The system's causes, as they are said.
enum class FileCause { Missing, Permission, ReadOnly, NoSpace, Locked, Other };
FileCause CauseOf(const FileRefusal& refusal);

// Oracle's error of a refusal: a file that cannot be opened ORA-01116, read
// ORA-01115, written ORA-01114, changed on a read-only medium or without
// the right to ORA-00372, a table that cannot grow for want of room
// ORA-01653 (`table`, "OWNER.NAME", when the statement names one), a lock
// another program holds ORA-00054; each followed by the file and the
// system's words.  A file missing once the session is open (not
// `opening`) is the service's files gone, ORA-03113, as a dropped link to
// a server.
Error RefusalError(const FileRefusal& refusal, std::string_view table = {}, bool opening = false);

// The name of the recording VFS (registered at the first call).
const char* RecordingVfsName();

// The first copy of the header of a write-ahead log's shared index, which
// every commit to its database (and every restart of the log) writes anew.
using LogIndexHeader = std::array<unsigned char, 48>;
// That header of database `schema` of `db` as it stands in the shared index
// now; false when the file is not of the recording VFS or its index is not
// mapped.
bool ReadLogIndexHeader(sqlite3* db, const char* schema, LogIndexHeader& header);

// The thread's newest refusal; false when there was none since the last
// take or forget.
bool TakeFileRefusal(FileRefusal& refusal);
void ForgetFileRefusal();
// The newest database file whose lock (its own, or its write-ahead log's or
// shared-memory index's) another connection held on this thread ("" for
// none), taken; LockedFile() leaves it kept.
std::string TakeLockedFile();
std::string LockedFile();
// ORA-00054 with the database another program keeps locked: the file the
// thread's last lock wait met (taken), else `what` (a file, or the folder
// of the service's files).
Error LockedError(const std::string& what);

// The system's cause that keeps `path` from being read (or read and
// written, `write`) now; for a missing file that was to be made (`create`),
// what keeps its folder from taking it.  `seen` when nothing refuses now.
int ProbeRefusal(const std::string& path, bool write, bool create, int seen);

} // namespace kvora
