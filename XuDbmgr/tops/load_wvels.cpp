// The velocity menu: the MMS velocity load of a dataset, then back to the
// main menu.
#include "bores_menus_p.h"
#include "xudbmgr_p.h"

extern "C" void load_wvels(void)
{
    using namespace xudbmgr::detail;
    Msg(" ");
    Msg(" Load Velocity/Checkshot Data into ORACLE tables. ");
    Msg(" ");
    if (AskWord("Continue ? ", 1) != 0) {
        for (;;) {
            for (const char* line : {" ", " 1. Load MMS Velocity Data  ", " 2. EXIT"})
                Msg(line);
            const int option = AskMenuOption();
            if (option < 1 || option > 2)
                continue;
            if (option == 1) {
                const std::string current = Upper(Text(xudbmgr::logon.dataset.View()).substr(0, 12));
                AskMenuDataset(current, false, {"_WVEL_CNTL", "_WELL_HDR"});
                int status = 0;
                rd_mmsvel_fmt(&status);
                if (status != 0)
                    Msg(" *** ERROR....Loading  data ***");
            }
            break;
        }
    }
    // No "[Stop]": the program goes on at the main menu.
    xforc::CloseAll();
}
