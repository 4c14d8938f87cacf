// The console loader program.
#include "shell_p.h"

int main()
{
    return xudbmgr::detail::RunProgram();
}
