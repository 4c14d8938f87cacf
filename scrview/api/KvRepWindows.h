// The process-wide table of open report windows (100 slots) and the table
// of summary windows, shared by the exported functions and the windows,
// and the request edits of the exported entry functions.
#pragma once

#include <string>

class CKvRepThread;
class QWidget;

namespace kvhtmlrpt {
struct ReportCall;
}

namespace kvscrview {

constexpr int kSlots = 100;

// Joins the library's parts (run once, when the first window is made): the
// HTML pages' report opener and the HTML report frame.
void ConnectParts();
// Opens the report window of a report link (ScreenRptGetdataAndCreate).
void OpenReportCall(const kvhtmlrpt::ReportCall& call);

// The first free slot, now holding `thread`; -1 when all are taken.
int TakeSlot(CKvRepThread* thread);
// The window of `thread` got its frame: stored with its name (cut to 255
// characters).  A thread in no slot changes nothing.
void RegisterWindow(const CKvRepThread* thread, QWidget* frame, const std::string& name);
// Empties the slot of `thread` (thread, frame and name) and forgets it as a
// summary window.
void UnregisterWindow(const CKvRepThread* thread);
// The lowest slot bearing `name` (exact); -1 for an empty or unknown name.
int FindWindow(const std::string& name);
// The registered frame of a slot, or null.
QWidget* FrameOfSlot(int slot);
CKvRepThread* ThreadOfSlot(int slot);
// Adds a summary window's thread once, into the first free of 100 entries.
void AddSummaryWindow(CKvRepThread* thread);
bool IsSummaryWindow(const CKvRepThread* thread);

// Title markers "~~", "@@", "^^" (each only after the first character, in
// that order): the title is cut before each one found.
struct TitleMarkers
{
    bool tilde = false;
    bool at = false;
    bool caret = false;
};
TitleMarkers CutTitleMarkers(std::string& title);
// The well key of the tops time-depth report cut from its clause: the text
// from two after the first "=" up to the first ";", then (`withWellPart`)
// "-" and the text after it up to and with the last ";".  Empty when the
// clause has no "=", no ";" or not enough text between them.
std::string CutTopsKey(const std::string& clause, bool withWellPart);

} // namespace kvscrview
