// The prompts the tops, velocity, UQI and angle programs share.
#pragma once

#include <string>
#include <vector>

namespace xudbmgr::detail {

// " Enter your Option : [ 1 ] " read as a whole number, 1 for an empty
// answer.
int AskMenuOption();
// " Enter ORACLE DATASET : " with the default (not shown: an Enter is said
// with the dataset taken and its owner, by the tables of `keySuffixes`);
// the name becomes the current dataset (in lower case with `lowerCase`)
// and gives the dataset prefix.  Returns the name in upper case.
std::string AskMenuDataset(const std::string& defaultName, bool lowerCase, std::vector<std::string> keySuffixes);
// "Month : ", "Day   : " and "Year  : " (mode 1 offers today's date)
// joined into yyyymmdd.
int AskDate(int mode);

} // namespace xudbmgr::detail
