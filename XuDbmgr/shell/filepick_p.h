// How the file pickers of the loader program ask: a file dialog when a
// display is available and an operator types the answers, a console prompt
// otherwise.
#pragma once

#include "XuDbmgr.h"

namespace xudbmgr::detail {

enum class PickerMode { Auto, Dialog, Console };

// Auto: a dialog when DISPLAY or WAYLAND_DISPLAY names a display, Qt is
// not told to draw off screen and the answers do not come from an answer
// file.  Tests force one of the others.
XUDBMGR_API void SetPickerMode(PickerMode mode);

} // namespace xudbmgr::detail
