// The dialog resources of the libraries, as a module's resource chain holds
// them on Windows: a library's start-up registers its dialog tables under
// the library's name, and its dialog classes look them up by id.  Safe to
// use from any thread; registering a table again replaces it.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

namespace kvui {

// Registers the tables (not copied: they must live as long as the process).
// The number of tables the module then has.
int RegisterDialogResources(const std::string& module, const std::vector<const DialogResource*>& resources);
// The table of dialog `id` of the module, or null when it was not registered.
const DialogResource* FindDialogResource(const std::string& module, int id);
// The ids registered for the module, ascending.
std::vector<int> RegisteredDialogIds(const std::string& module);

} // namespace kvui
