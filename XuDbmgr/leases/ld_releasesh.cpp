// ld_releasesh: the LA DNR recent-release loader; it runs the lease
// loaders' shared run with the lease number alone taken from the file.
#include "shape_cores_p.h"

#include "XuDbmgr.h"

extern "C" void ld_releasesh(int* mode)
{
    xudbmgr::shape::RunLeases(mode ? *mode : 0, true);
}
