// CKvExportTextFile: one text file of an export (the interpretation-system
// converters' location, listing and directional files).  It is written
// through a temporary beside its name that Commit renames over the name once
// every write went through, so a failed or abandoned export leaves no half
// file.  The text is kept in memory until Commit writes it.  Lines end with
// CR LF; the stream formats with the classic locale ("." decimals whatever
// the process locale).
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace kvfs
{
class AtomicFile;
}

class CKvExportTextFile
{
public:
    CKvExportTextFile();
    // Removes the temporary of a file not committed.
    ~CKvExportTextFile();
    CKvExportTextFile(const CKvExportTextFile&) = delete;
    CKvExportTextFile& operator=(const CKvExportTextFile&) = delete;

    // Opens the temporary of `path`, replacing an earlier one; false (and
    // Error() says why) when it cannot be made or a folder has the name.
    bool Create(const std::string& path);
    bool IsOpen() const { return m_file != nullptr; }
    std::ostream& Stream() { return m_stream; }
    // The text and CR LF.
    void Line(std::string_view text);
    // Writes the text into the temporary and renames it over the name; false
    // when a write, the sync or the rename failed, and then the temporary is
    // removed and the file at the name left as it was.
    bool Commit();
    // Closes and removes the temporary.
    void Discard();
    const std::string& Path() const { return m_path; }
    const std::string& Error() const { return m_error; }

private:
    std::ostringstream m_stream;
    std::unique_ptr<kvfs::AtomicFile> m_file; // the temporary, open until Commit or Discard
    std::string m_path;  // the name the file gets
    std::string m_error;
};
