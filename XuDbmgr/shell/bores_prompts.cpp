// The prompts the tops, velocity, UQI and angle programs share: the menu
// option and dataset of the tops and velocity menus, and a date asked as
// month, day and year.
#include "bores_menus_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"

#include <dlfcn.h>

namespace xudbmgr::detail {

// The option prompt of the tops and velocity menus: the default 1 shown
// right-aligned in two columns.
int AskMenuOption()
{
    return AskInt(Formatted("(' Enter your Option : [',i2,' ] ',a)", 1, xforc::kNul) + " ", 1, true);
}

// The dataset question of the tops and velocity menus; the name becomes
// the current dataset (in lower case with `lowerCase`).
std::string AskMenuDataset(const std::string& defaultName, bool lowerCase, std::vector<std::string> keySuffixes)
{
    DatasetPrompt p;
    p.prompt = " Enter ORACLE DATASET : ";
    p.defaultName = defaultName;
    p.writeBack = true;
    p.keySuffixes = std::move(keySuffixes);
    const std::string name = AskDataset(p);
    if (lowerCase)
        logon.dataset = Lower(name);
    return name;
}

} // namespace xudbmgr::detail

namespace xudbmgr::detail {

// The loader library's date dialogue, taken from its own library: the C
// library exports a getdate of its own that a plain call can reach first.
int AskDate(int mode)
{
    using GetDate = void (*)(const int*, int*, int*, int*, int*);
    static const GetDate getDate = [] {
        void* library = dlopen("libXuCommon.so", RTLD_LAZY | RTLD_NOLOAD);
        return library ? reinterpret_cast<GetDate>(dlsym(library, "getdate")) : nullptr;
    }();
    int month = 0, day = 0, year = 0, status = 0, date = 0;
    if (getDate != nullptr)
        getDate(&mode, &month, &day, &year, &status);
    else
        xucommon::getdate(&mode, &month, &day, &year, &status);
    const int join = 2;
    kvdate(&join, &date, &year, &month, &day, &status);
    return date;
}

} // namespace xudbmgr::detail
