// The window's entry exports.
#define MAPGFX_WINDOW_EXPORTS
#include "mapgfx.h"

const char* grpRunWindow(const char* user, const char* password, const char* database, int mode,
                         const char* stamp, const char* owner, int entryKind);

extern "C" const char* mapgfx(const char* user, const char* password, const char* database, int mode,
                              const char* stamp, const char* owner)
{
    return grpRunWindow(user, password, database, mode, stamp, owner, 1);
}

extern "C" const char* leaseBlk(const char* user, const char* password, const char* database, int /*unused*/,
                                const char* stamp, const char* owner, const char* /*unused*/)
{
    return grpRunWindow(user, password, database, 777, stamp, owner, 2);
}
