// ld_tractsh: the Louisiana state tracts loader; it runs the Louisiana
// lease shape loaders' shared run with the tracts' lease numbers, constants
// and point limit.
#include "lease_shapes_p.h"

#include "XuDbmgr.h"

extern "C" void ld_tractsh(int* structure)
{
    xudbmgr::shape::RunLouisiana(structure ? *structure : 0, true);
}
