// The load hook of the shared library: the start-up runs each time the
// library is loaded into a process, before any export is called.
#include "XuParsing_p.h"

namespace {

__attribute__((constructor)) void XuParsingLoaded()
{
    xuparsing::StartUp();
}

} // namespace
