// The shell of the console loader: the program's run and its menu tree.
#pragma once

#include "xudbmgr_p.h"

namespace xudbmgr::detail {

// Banner, logon loop, menu loop and end; the process's exit code.
XUDBMGR_API int RunProgram();

// The main menu and its sub-menus until EXIT, a "no" to the closing
// question, or a loader that ends the program.
void MainMenuLoop();

} // namespace xudbmgr::detail
