// Qualifier-set files (".tqf"): one user set of a post written to a file in
// the settings file's line format, its keys relative to the set, and read
// back as a new set of a post or over an existing set.  A file is read into
// a scratch store first and applied only when it reads to its end, so a bad
// file changes nothing; the store shows why it failed.  Values travel as
// they are held: colour numbers are not converted either way.  An empty
// post, prefix or set key is refused (false, nothing done).
#pragma once

#include <string>
#include <vector>

class CKvSettings;
class QWidget;

namespace kvqualset {

// The name given to a set that has no other: the prefix and its number.
inline constexpr const char* kNamePrefix = "Qualifier_Set_#";

// The number of the next set key "USET#<n>" of a set list: one above the
// highest number among the keys (the decimal after a key's first "#", 0
// without digits there), 1 for an empty list.
int NextSetNumber(const std::vector<std::string>& keys);

// Writes every setting under "<prefix>\<key>\" to the file (written through
// a temporary).  False when nothing was written.
bool ExportSet(CKvSettings& settings, const std::string& prefix, const std::string& key, const std::string& file);

// Reads the file as a new set of the post: the key "USET#<n>" (n from
// NextSetNumber on "<post>\USET_LIST") is appended to that list, the file's
// settings stored under it, and its QUAL_NAME kept, or replaced by
// kNamePrefix and n when it is kNamePrefix and one more character.  On
// success key and name tell the new set.
bool ImportNewSet(CKvSettings& settings, const std::string& post, const std::string& file, std::string& key,
                  std::string& name);

// Replaces every setting under "<prefix>\<key>\" by the file's settings.
bool ImportOverSet(CKvSettings& settings, const std::string& prefix, const std::string& key,
                   const std::string& file);

// The prompts of the Export... and Import... buttons.  The default folder
// is "SETTINGS/<layer title>" below the work folder (for import, below the
// folder the location chooser gives), created when missing.  The chosen
// path, or empty on Cancel.  Export takes new names, adds ".tqf" when that
// text occurs nowhere in the path and asks before an existing file is
// replaced (No is Cancel); import takes existing files only.
std::string AskExportFile(QWidget* parent, const std::string& layerTitle);
std::string AskImportFile(QWidget* parent, const std::string& layerTitle);

} // namespace kvqualset
