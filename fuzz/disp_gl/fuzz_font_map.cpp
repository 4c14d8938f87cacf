// Fuzz target: the face mapping of map text (template\glfonts.tab), every
// face it maps to a non-empty family.
#include "KvDispGLFontMap_p.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& [name, face] : CKvDispFontMap::S_Parse(text))
        if (name.empty() || face.m_strFamily.empty())
            std::abort();
    return 0;
}
