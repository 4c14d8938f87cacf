// The quick settings file on any bytes: the choice read back is a tab of
// the bar (a first character 0 to 3 selects that tab, one that is no digit
// selects "Map"), and saved again it reads back the same.
#include "rapidbar_fuzz_setup.h"

#include "RapidBar.h"

#include <QTabBar>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const rapidbarfuzz::Install& install = rapidbarfuzz::SetUp();
    static QTabBar* tab = [] {
        auto* bar = new QTabBar; // kept for the process
        if (PopulateQuickChoice(bar) != 1)
            std::abort();
        return bar;
    }();
    const std::filesystem::path file = install.report / "Settings" / "quickSel.cfg";
    rapidbarfuzz::WriteFile(file, std::string(reinterpret_cast<const char*>(data), size));
    SetQuickChoice(size > 1 ? data[1] % 4 : 1); // a choice the file has to replace
    GetQuickSettings();
    const int choice = GetQuickChoice();
    if (choice < 0 || choice >= tab->count())
        std::abort();
    const char first = size > 0 ? static_cast<char>(data[0]) : 'x';
    if (first >= '0' && first <= '3' && choice != first - '0')
        std::abort();
    if ((first < '0' || first > '9') && choice != 0)
        std::abort();
    SaveQuickSettings();
    SetQuickChoice((choice + 1) % 4);
    GetQuickSettings();
    if (GetQuickChoice() != choice)
        std::abort();
    return 0;
}
