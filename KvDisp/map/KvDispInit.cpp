// Start-up of the display library.
#include "KvDisp.h"

#include "KvDispSwapFolder_p.h"

void InitDispDll()
{
    kvdisp::SweepStaleSwapFolders("DispDefault");
}
