// One run of the spreadsheet loader: every report listed in the exchange
// folder into a worksheet of a new workbook, which is then opened.
#pragma once

#include <functional>
#include <string>

namespace scrviewexcl {

// The program's title, which its boxes carry.
inline constexpr const char* kTitle = "Spreadsheet Loader";

// Opens the finished workbook for the user; false with a description.
using Opener = std::function<bool(const std::string& path, std::string& error)>;

// The exchange folder of an argument: the argument, a separator unless it
// ends in one, and "Output".
std::string OutputFolder(const std::string& argument);

// Loads the reports for the command line's argument text and opens the
// workbook; the workbook's path, or "" when none was written.  `stamp`
// names the workbook ("Reports_" + stamp + ".xlsx"); empty: the local date
// and time.
std::string Run(const std::string& argument, const Opener& open, const std::string& stamp = "");

} // namespace scrviewexcl
