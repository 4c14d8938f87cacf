// The tops menu: the kind of tops file, the dataset and the 14-digit API
// answer, then the tops load; it ends the program when the operator leaves.
#include "bores_menus_p.h"
#include "xudbmgr_p.h"

extern "C" void ld_newtops(void)
{
    using namespace xudbmgr::detail;
    static const int kKinds[] = {2, 3, 5};
    for (;;) {
        for (const char* line : {" ", " 1. Load Paleo_Data.Inc Paleo tops (comma delimiter) ", " 2. Load EDS tops",
                                 " 3. Load MMS Paleo Data to TOPS tables", " 4. EXIT"})
            Msg(line);
        const int option = AskMenuOption();
        if (option < 1 || option > 4) {
            Msg(" --- INVALID Option, valid options are between 1 and 3 ---");
            continue;
        }
        if (option == 4)
            xforc::Stop();
        AskMenuDataset("SCOUTCHECK", true, {"_WTOP_CNTL", "_WELL_HDR"});
        xudbmgr::shared.api14 = AskWord(" Would you like 14 digit API Numbers ?  ", 0) == 1 ? 1 : 0;
        const int first = 1;
        const int kind = kKinds[option - 1];
        {
            // The dataset's writers' lock goes with the load.
            const LoaderOperation operation;
            wtop_ascio(&first, &kind);
        }
        Msg(" ");
        if (AskWord(" Return to main menu  ? ", 1) == 0)
            xforc::Stop();
    }
}
