// CKvExportTextFile: one text file of an export (the interpretation-system
// converters' location, listing and directional files).  It is written
// through a temporary beside its name ("<name>.kvpart") that Commit renames
// over the name once every write went through, so a failed or abandoned
// export leaves no half file.  Lines end with CR LF; the stream formats
// with the classic locale ("." decimals whatever the process locale).
#pragma once

#include <fstream>
#include <string>
#include <string_view>

class CKvExportTextFile
{
public:
    CKvExportTextFile() = default;
    // Removes the temporary of a file not committed.
    ~CKvExportTextFile();
    CKvExportTextFile(const CKvExportTextFile&) = delete;
    CKvExportTextFile& operator=(const CKvExportTextFile&) = delete;

    // Opens the temporary of `path`, replacing an earlier one; false (and
    // Error() says why) when it cannot be made or a folder has the name.
    bool Create(const std::string& path);
    bool IsOpen() const { return m_stream.is_open(); }
    std::ofstream& Stream() { return m_stream; }
    // The text and CR LF.
    void Line(std::string_view text);
    // Flushes, closes and renames the temporary over the name; false when a
    // write, the close or the rename failed, and then the temporary is
    // removed and the file at the name left as it was.
    bool Commit();
    // Closes and removes the temporary.
    void Discard();
    const std::string& Path() const { return m_path; }
    const std::string& Error() const { return m_error; }

private:
    std::ofstream m_stream;
    std::string m_path;  // the name the file gets
    std::string m_temp;  // where it is written until then
    std::string m_error;
};
