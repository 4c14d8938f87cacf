// Vertex files of the vertices builder: the input is a file's bytes.  Every
// line read must be free of line ends and control characters, and every
// line must either decode to a grid X/Y "x , y" of two numbers or be
// refused with a message, read as X/Y and as latitude/longitude.
#include "KvGuiVerticeBuilder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : CKvGuiVerticeBuilder::ReadLines(bytes)) {
        if (line.empty())
            std::abort();
        for (unsigned char c : line)
            if (c < 0x20 || c == 0x7f)
                std::abort();
        for (bool xy : {true, false}) {
            std::string text = line, out, message;
            if (CKvGuiVerticeBuilder::S_DecodePts(text, out, xy, xy ? 3 : 115, true, message)) {
                const size_t comma = out.find(" , ");
                if (comma == std::string::npos || !message.empty())
                    std::abort();
                char* end = nullptr;
                std::strtod(out.c_str(), &end);
                if (end != out.c_str() + comma)
                    std::abort();
            } else if (message.empty()) {
                std::abort();
            }
        }
    }
    return 0;
}
