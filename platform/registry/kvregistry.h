// Registry stand-in: keys below HKEY_LOCAL_MACHINE, spelled as on Windows
// ("SOFTWARE\KORVANE\TAMBRIN"), holding named text values.  Everything lives
// in one small text file in INI layout, by default
// ~/.config/Tambrin/registry.ini (see KvRegDefaultFile).  The keys below
// HKEY_CURRENT_USER (kvreg::Root::CurrentUser) live in a second file of the
// same layout, by default ~/.config/Tambrin/user-registry.ini.  Every call reads the
// file afresh, so values set by another process (the kvreg tool, an install
// step) are seen at once; writes go through a temporary that is renamed into
// place, under a lock file, so concurrent writers never lose each other's
// values or leave half a file.  A file that is there but cannot be read is
// said once for each cause until it reads again, and its values read as
// missing; nothing is written into it then.
//
// Key paths and value names match without regard to case, as on Windows; a
// value keeps the spelling it was first written with.  Values are listed in
// the order they were created.  The root key "" (HKEY_LOCAL_MACHINE itself)
// always exists.
//
// File layout: one "[key path]" line per key, followed by "name=data" lines.
// Bytes below 0x20 and "%" are written as "%XX"; in names also "=", and a
// leading "[", ";" or "#".  A 32-bit number value (REG_DWORD) is written
// "name=%dword:" and eight hex digits, which no text value can start with
// (its "%" is written "%25").  Lines starting with ";" or "#" are comments and
// are kept, like any line that is not understood, when the file is
// rewritten.  A last line without its line end reads as the others do.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Points the registry at another file; NULL or "" restores the default.
void KvRegSetFile(const char* path);

// Reads a value into buf (always terminated when size > 0).  Returns the
// length of the value's text, or -1 when the key or the value is missing.
// A return value >= size means the text was cut.
int KvRegGetValue(const char* key, const char* name, char* buf, size_t size);

// Writes a value, creating the key and its parents.  1 on success, 0 on failure.
int KvRegSetValue(const char* key, const char* name, const char* data);

// Removes a value (1), or reports that it was missing or could not be removed (0).
int KvRegDeleteValue(const char* key, const char* name);

// Removes a key with all its values and sub-keys (1), or 0.
int KvRegDeleteKey(const char* key);

#ifdef __cplusplus
}

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvreg {

struct Value
{
    std::string name; // as first written
    std::string data; // text, may hold any byte; a number in decimal
    bool isDword = false;
};

// The two roots.  The functions without a root work on LocalMachine.
enum class Root { LocalMachine, CurrentUser };

// The default file: $TAMBRIN_REGISTRY when set, else
// $XDG_CONFIG_HOME/Tambrin/registry.ini, else ~/.config/Tambrin/registry.ini.
std::string DefaultFile();

// Points the registry at another file (tests, tools); "" restores the default.
void SetFile(std::string path);
// The file in use.
std::string File();

bool KeyExists(std::string_view key);

// The named value; false when the key or the value is missing, or the file
// cannot be read (said once, and in `error`).
bool GetValue(std::string_view key, std::string_view name, std::string& data, std::string* error = nullptr);

// Every value of the key in creation order; false when the key is missing.
bool ListValues(std::string_view key, std::vector<Value>& values, std::string* error = nullptr);

// The direct sub-keys of a key, as spelled where they were created.
std::vector<std::string> SubKeys(std::string_view key);

// The lines of the file that do not read, each "<file>, line <n>: <what>"
// (said as for every read); none when every line reads or the file cannot
// be read at all (GetValue's error).  A value missing from a file with such
// lines may stand on one of them: a reader that must not take a default in
// its place (the database a program writes to) asks this.
std::vector<std::string> UnreadLines();

// Creates a key and its parents; true when it exists afterwards.
bool CreateKey(std::string_view key, std::string* error = nullptr);

// Writes a value, creating the key; replaces a value of the same name.
bool SetValue(std::string_view key, std::string_view name, std::string_view data,
              std::string* error = nullptr);

// Removes a value; false when it was missing or the file could not be written.
bool DeleteValue(std::string_view key, std::string_view name, std::string* error = nullptr);

// Removes a key with its values and sub-keys; false when it was missing, is
// the root, or the file could not be written.
bool DeleteKey(std::string_view key, std::string* error = nullptr);

// The same on either root.  GetValue reads text values only and GetDword
// number values only: a value of the other type counts as missing.  SetValue
// and SetDword replace a value of that name whatever its type.
// The default files: $TAMBRIN_USER_REGISTRY when set, else
// $XDG_CONFIG_HOME/Tambrin/user-registry.ini, else
// ~/.config/Tambrin/user-registry.ini for CurrentUser; as above for
// LocalMachine.
std::string DefaultFile(Root root);
void SetFile(Root root, std::string path);
std::string File(Root root);
bool KeyExists(Root root, std::string_view key);
bool GetValue(Root root, std::string_view key, std::string_view name, std::string& data,
              std::string* error = nullptr);
bool GetDword(Root root, std::string_view key, std::string_view name, std::uint32_t& value);
bool ListValues(Root root, std::string_view key, std::vector<Value>& values, std::string* error = nullptr);
std::vector<std::string> SubKeys(Root root, std::string_view key);
std::vector<std::string> UnreadLines(Root root);
bool CreateKey(Root root, std::string_view key, std::string* error = nullptr);
bool SetValue(Root root, std::string_view key, std::string_view name, std::string_view data,
              std::string* error = nullptr);
bool SetDword(Root root, std::string_view key, std::string_view name, std::uint32_t value,
              std::string* error = nullptr);
bool DeleteValue(Root root, std::string_view key, std::string_view name, std::string* error = nullptr);
bool DeleteKey(Root root, std::string_view key, std::string* error = nullptr);
// Writes several values of one key with one rewrite of the file, creating
// the key: each value as a number (isDword, its data in decimal) or a text,
// replacing a value of that name whatever its type, in the order given.
// False, and nothing written, when a number does not parse or the file
// cannot be written.
bool SetValues(Root root, std::string_view key, const std::vector<Value>& values, std::string* error = nullptr);

} // namespace kvreg

#endif
