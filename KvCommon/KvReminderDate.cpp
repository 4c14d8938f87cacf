#include "KvReminderDate.h"

#include "KvUtRegistry.h"

#include <cstdio>

namespace kvreminder {

const Choice kChoices[4] = {{"One Week", 7}, {"Two Weeks", 14}, {"One Month", 30}, {"Three Months", 90}};

bool IsDue(const std::string& reminder, std::time_t now)
{
    if (reminder == CKvUtRegistry::NO_VALUE)
        return true;
    int year = 0, month = 0, day = 0;
    if (std::sscanf(reminder.c_str(), "%d%d%d", &year, &month, &day) != 3)
        return true;
    std::tm date = {};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_isdst = -1;
    return std::difftime(std::mktime(&date), now) <= 0;
}

std::string DateAfter(std::time_t now, int days)
{
    std::tm local = {};
    localtime_r(&now, &local);
    local.tm_mday += days;
    local.tm_isdst = -1;
    std::mktime(&local);
    char text[32];
    std::strftime(text, sizeof text, "%Y %m %d", &local);
    return text;
}

std::string DownloadPage()
{
    const std::string page = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), "DOWNLOAD_PAGE", false);
    return page != CKvUtRegistry::NO_VALUE && !page.empty() ? page : "https://www.korvane.com/download";
}

} // namespace kvreminder
