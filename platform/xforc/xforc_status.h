// Status of an operation of the fixed-format run time: the error numbers a
// unit reports after open, close, a transfer or a positioning, and their
// texts.  Number 118 (file not found) is the one callers test by value.
#pragma once

#include <string>
#include <string_view>

namespace xforc {

// Error numbers.  0 is success, -1 the end of a file (not an error), every
// positive number an error.
enum IoCode : int {
    kIoOk = 0,
    kIoEnd = -1,                // end of file met by a read
    kIoNotConnected = 101,      // the unit is not open
    kIoBadUnit = 102,           // the unit number is negative
    kIoBadSpecifier = 103,      // an unknown status, access, form or action word, or a record length that does not fit
    kIoFileExists = 104,        // status NEW on a file that exists
    kIoFileOpenElsewhere = 105, // the file is open on another unit
    kIoSystem = 106,            // the file system refused an open, read, write or seek
    kIoFormatSyntax = 107,      // the FORMAT text is malformed, or runs without end
    kIoItemMismatch = 108,      // an edit descriptor does not fit its item's type
    kIoBadValue = 109,          // an input field is not a number of the item's kind
    kIoOverflow = 110,          // an integer input outside the item's range
    kIoRecordOverflow = 111,    // output beyond the end of the record
    kIoWrongForm = 112,         // a formatted transfer on an unformatted unit, or the reverse
    kIoWrongAccess = 113,       // a record number given or missing for the unit's access, or a move the access forbids
    kIoNoRecord = 114,          // a direct-access record that is not in the file, or record number below 1
    kIoWrongAction = 115,       // a write on a read-only unit, or a read on a write-only unit
    kIoShortRecord = 116,       // an unformatted read wants more than the record holds
    kIoCorruptRecord = 117,     // the length marks of an unformatted record do not match
    kIoFileNotFound = 118,      // status OLD (or read only) on a file that does not exist
};

// What a unit holds after each operation: the error number, the error flag
// and the end-of-file flag, tested by callers in that order.
struct IoStatus
{
    int code = kIoOk;
    bool error = false;
    bool end = false;
    int osError = 0; // the system's errno behind kIoSystem, 0 when none is known

    static IoStatus Ok() { return {}; }
    static IoStatus End() { return {kIoEnd, false, true}; }
    static IoStatus Error(int errorCode) { return {errorCode, true, false}; }
    static IoStatus System(int errnoValue) { return {kIoSystem, true, false, errnoValue}; }

    bool IsOk() const { return code == kIoOk && !error && !end; }
    bool IsError() const { return error; }
    bool IsEnd() const { return end; }
};

// Short English text of an error number ("file not found"); "unknown error"
// for numbers this run time does not use.
const char* ErrorText(int code);

// Why the open of `file` failed, for the user: "<file> is a folder, not a
// file", "<file> could not be opened: <the system's reason>", or the error
// number's text.
std::string OpenFailureText(std::string_view file, const IoStatus& status);
// The system's reason behind a failed read or write, after ": "; empty
// when none is known.
std::string SystemReason(const IoStatus& status);

} // namespace xforc
