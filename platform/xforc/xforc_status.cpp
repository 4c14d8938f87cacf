// Texts of the run time's error numbers.
#include "xforc_status.h"

#include <cerrno>
#include <cstring>

namespace xforc {

const char* ErrorText(int code)
{
    switch (code) {
    case kIoOk: return "no error";
    case kIoEnd: return "end of file";
    case kIoNotConnected: return "unit not connected";
    case kIoBadUnit: return "invalid unit number";
    case kIoBadSpecifier: return "invalid open or close specifier";
    case kIoFileExists: return "file already exists";
    case kIoFileOpenElsewhere: return "file already open on another unit";
    case kIoSystem: return "operating system error";
    case kIoFormatSyntax: return "syntax error in format";
    case kIoItemMismatch: return "format does not fit the item's type";
    case kIoBadValue: return "invalid value in input field";
    case kIoOverflow: return "input value out of range";
    case kIoRecordOverflow: return "output record too long";
    case kIoWrongForm: return "transfer does not fit the unit's form";
    case kIoWrongAccess: return "operation does not fit the unit's access";
    case kIoNoRecord: return "record not in the file";
    case kIoWrongAction: return "operation not allowed by the unit's action";
    case kIoShortRecord: return "input wants more than the record holds";
    case kIoCorruptRecord: return "corrupt unformatted record";
    case kIoFileNotFound: return "file not found";
    default: return "unknown error";
    }
}

std::string OpenFailureText(std::string_view file, const IoStatus& status)
{
    const std::string name(file);
    if (status.osError == EISDIR)
        return name + " is a folder, not a file";
    if (status.osError != 0)
        return name + " could not be opened" + SystemReason(status);
    return name + " could not be opened: " + ErrorText(status.code);
}

std::string SystemReason(const IoStatus& status)
{
    return status.osError != 0 ? std::string(": ") + std::strerror(status.osError) : std::string();
}

} // namespace xforc
