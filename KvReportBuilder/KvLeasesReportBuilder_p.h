// Pieces shared by the lease builder's source files.
#pragma once

#include "KvLayerInfo.h"

#include <string>
#include <vector>

namespace kvleaserpt {

// The dataset shorthands of the lease reports: the Leases layer's (or a
// sub-layer's) dataset of the first user set of the first post.
std::string Dataset(E_Layer layer, bool ownerQualified = true);

// The codes as an in-list "('A', 'B')" of literals.
std::string AreaInList(const std::vector<std::string>& codes);

// column = 'A' for one code, column in ('A', 'B') for several.
std::string AreaCondition(const std::string& column, const std::vector<std::string>& codes);

// The flag of a summary format of "leh_info"; 0 for any other format.  Flag
// 2 ("Leh Historic Report") only with withHistoric.
int SummaryFlag(const std::string& format, bool withHistoric);

// The message box of the suite, OK button.
void Message(const std::string& text);

} // namespace kvleaserpt
