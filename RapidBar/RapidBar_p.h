// The library's own state: the record shared by the user's processes and
// the per-process buffers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rapidbar {

struct SharedBarState
{
    char areaName[44];
    char block[12];
    char blockExt[8];
    char areaCode[8];
    char mmsCode[4];
    char owner[28];
    char user[28];
    char password[28];
    char database[108];
    char datasets[9][36];
    int customReportType;
    bool customParam1;
    bool customParam2;
    bool showRegistryMessages;
};

// The user's shared record, mapped on first use.  Writers hold a Locked
// scope.  When the shared memory cannot be had (or belongs to someone
// else), the library keeps a record of this process alone.
SharedBarState& State();

// Holds the record's process-shared lock for its lifetime.
class Locked
{
public:
    Locked();
    ~Locked();
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

// Copies text into a field of `size` bytes; false, field unchanged, when it
// does not fit.
bool CopyField(char* field, std::size_t size, const char* text);
template <std::size_t N> bool CopyField(char (&field)[N], const char* text)
{
    return CopyField(field, N, text);
}

// Copies text into a field, cut to what the field holds (selection texts
// read from the database).
void CutField(char* field, std::size_t size, const char* text);
template <std::size_t N> void CutField(char (&field)[N], const char* text)
{
    CutField(field, N, text);
}

// Empties the area, block and block index lists.
void ClearLists();

// The per-process buffer of 100 bytes behind GetDatasetStr and the
// registry readers.
char* ResultBuffer();
constexpr std::size_t RESULT_SIZE = 100;

// The name of the shared memory object: "/tambrin-rapidbar-<uid>", with
// $TAMBRIN_RAPIDBAR_SHM appended when set (tests keep apart from a session).
std::string SharedName();

// Message box of the library, caption "RapidBar".
void Message(const std::string& text);

// showRegistryMessages of the shared record.
bool ShowRegistryMessages();

// A file of the Settings folder of the report programs' work folder (WORK_DIR
// of "SOFTWARE\KORVANE\TAMBRIN REPORT"), as a native path; "" when that key
// names no work folder, or an empty one: nothing is then read or written.
std::string ReportSettingsFile(const std::string& name);

} // namespace rapidbar
