// Texts of the map program's commands: the menu text without its mnemonic,
// used for tool tips and status texts; "" for an id without one.
#pragma once

#include <string>

namespace tambrin {

std::string CommandText(int id);

} // namespace tambrin
