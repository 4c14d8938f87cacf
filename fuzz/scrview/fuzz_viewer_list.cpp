// The known-viewer list file: every entry read has its three fields trimmed
// and no field longer than a line may be.
#include "KvRepViewerList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const kvviewer::KnownViewer& v : kvviewer::ParseViewerList(text))
        for (const std::string* field : {&v.file, &v.display, &v.folder}) {
            if (field->size() > 511 || field->find('\n') != std::string::npos)
                std::abort();
            if (!field->empty() && (field->front() == ' ' || field->back() == ' '))
                std::abort();
        }
    return 0;
}
