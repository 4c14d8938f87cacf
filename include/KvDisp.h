// The display library as a whole: its start-up entry and the headers of the
// display model.
#pragma once

#include "KvDispCult.h"
#include "KvDispFileIO.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispMemCtrl.h"
#include "KvDispOrder.h"
#include "KvDispPost.h"
#include "KvDispUSet.h"

// Start-up of the library, called once by the modules that load it before
// their first map.  Qt makes the library's classes available when it is
// loaded, so there is nothing to register; what remains is to remove the
// swap-file folders that ended sessions of this host left in the user's
// work folder.  Calling it again does nothing.
void InitDispDll();
