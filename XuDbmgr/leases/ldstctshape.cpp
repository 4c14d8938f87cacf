// ldstctshape: the state/county shapefile loader, whose points are
// latitude and longitude already; it runs the county loaders' shared run
// without coordinate questions.
#include "shape_cores_p.h"

#include "XuDbmgr.h"

extern "C" void ldstctshape(int* mode)
{
    xudbmgr::shape::RunCounties(mode ? *mode : 0, false);
}
