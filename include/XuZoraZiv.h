// The outside editor's lease-block corner library (libXuZoraZiv.so): a
// block's boundary read from the lease-block tables, projected to grid feet
// in its area's zone and classified.  Its debug log is ZoraZiv/XuZoraZiv.log
// in the editor's work folder.
#pragma once

#include "blockgeom.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define XUZORAZIV_API __attribute__((visibility("default")))
#else
#define XUZORAZIV_API
#endif

// area (first five characters), block number (the number in the first four
// characters), extension (empty or starting with a blank: none), the
// classification of getblktyp, and the logon.  A logon that fails gives
// type -1 and four zeros; a block not found type 0 and zeros.
XUZORAZIV_API void loccalc(const char* area, const char* block, const char* ext, int* type, int* ne, int* se,
                           int* sw, int* nw, const char* user, const char* password, const char* service);

#ifdef __cplusplus
}
#endif
