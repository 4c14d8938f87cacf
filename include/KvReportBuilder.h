// The report builder library's exported functions, found by name by the
// screen-report windows.
#pragma once

#include "KvLayerInfo.h"

#include <string>
#include <vector>

class CKvNavKey;

#define KVREPORTBUILDER_EXPORT __attribute__((visibility("default")))

// Found by its unmangled name; its callers are C++.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
extern "C" {

// The formatted report of the listed items by the builder of `layer` (25,
// 13, 15, 66, 16, 26, 69, 55, 28, 99): the address from the builders that
// hand it back, "" from those that open the report themselves or for any
// other layer.
KVREPORTBUILDER_EXPORT std::string OpenHtmlReport(std::vector<CKvNavKey>& keys, E_Layer layer);

}
#ifdef __clang__
#pragma clang diagnostic pop
#endif
