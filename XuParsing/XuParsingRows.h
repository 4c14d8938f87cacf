// The parsing library's rows written through a caller's connection: the
// parsed casing strings and completions of a refnum, or its error row, in
// the TAMBRIN tables, through a writer that runs the statements.  The
// exports use a writer over their own logon; a loader that holds a write
// transaction passes one over its own connection.
#pragma once

#include <string>

namespace xuparsing {

// The schema that holds the casing and completion tables and their error
// tables.
inline constexpr const char* kTablesOwner = "TAMBRIN";

// Runs the library's statements.  A failing statement is reported by the
// writer (a message box, a loader's error handler) and returns false or -1.
class RowWriter
{
public:
    virtual ~RowWriter() = default;
    // Starts the replacement of a refnum's rows; false when there is no
    // connection.
    virtual bool Begin() = 0;
    // Commits the replacement (`commit`) or undoes it; false when a commit
    // failed.
    virtual bool End(bool commit) = 0;
    // The rows of a select, or -1.
    virtual int Select(const std::string& sql) = 0;
    virtual bool Insert(const std::string& sql) = 0;
    virtual bool Delete(const std::string& sql) = 0;
};

// Parses a casing text (cut to 1,023 characters) for a refnum and writes its
// rows, or its error row when a casing string was not sound; true when the
// text was taken without error.
bool WriteCasing(RowWriter& writer, int refnum, const std::string& text);
// The same for a completion text.
bool WriteCompletion(RowWriter& writer, int refnum, const std::string& text);

} // namespace xuparsing
