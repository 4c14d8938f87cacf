// Reminder dates of the latest-version checks: the next check day kept as
// "%Y %m %d" text (year, month and day separated by blanks).
#pragma once

#include <ctime>
#include <string>

namespace kvreminder {

// Whether a reminder date ("%d%d%d": year, month, day) asks for a check at
// `now`: no date ("no value from registry"), an unreadable one, or its day
// (at local midnight) has come.
bool IsDue(const std::string& reminder, std::time_t now);
// `now` plus whole days in local time, as "%Y %m %d".
std::string DateAfter(std::time_t now, int days);

// The "Remind me again in" choices of the check dialogs, in combo order.
struct Choice
{
    const char* text;
    int days;
};
extern const Choice kChoices[4];

// The page a check's Download button opens: the installation's
// "DOWNLOAD_PAGE" setting under the home key, else the maker's page.
std::string DownloadPage();

} // namespace kvreminder
