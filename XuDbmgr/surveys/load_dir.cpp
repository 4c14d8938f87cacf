// The directional-survey menu: one entry per survey format.
#include "xudbmgr_p.h"

namespace {

using xudbmgr::detail::Msg;

} // namespace

extern "C" void load_dir(void)
{
    Msg(" ");
    for (const char* line : {" ----------------------------------------------------",
                             " ----        Directional Survey Format       ---- ",
                             "          1.  MMS          Directional Survey    ",
                             "          2.  HALLIBURTON  Directional Survey    ",
                             "          3.  Schlumberger Directional Survey    ",
                             "          4.  OpenWorks    Directional Survey    ",
                             "          5.  EXIT                               "})
        Msg(line);
    int selection = xudbmgr::detail::AskInt(" Enter Selection : [ 1 ] ", 1, true);
    Msg(" ");
    switch (selection) {
    case 1:
        load_wdir(&selection);
        break;
    case 2:
        xudbmgr::detail::RunLoader("load_halwdir", selection);
        break;
    case 3:
        xudbmgr::detail::RunLoader("load_schwdir", selection);
        break;
    case 4:
        xudbmgr::detail::RunLoader("load_opwdir", selection);
        break;
    default:
        if (selection >= 5) {
            Msg(" ***** Operator Exit *****");
            Msg("[Stop]");
        }
        break;
    }
    xforc::CloseAll();
}
