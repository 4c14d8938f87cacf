// A module for the host's memory test: the type "ZVTestMemory", a window
// that holds 64 MB of small blocks while it is open, and a small block the
// module makes after them and keeps (as a module's cache keeps its entries):
// the blocks the closed window frees lie below it in the heap.
#include "KvZVFrame.h"
#include "ZVModule.h"

#include <QLabel>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void* g_kept = nullptr;

class MemoryFrame : public CZVModuleFrame
{
public:
    MemoryFrame()
    {
        constexpr std::size_t kBlock = 4096, kTotal = std::size_t{64} << 20;
        for (std::size_t n = 0; n < kTotal / kBlock; ++n) {
            auto* block = static_cast<char*>(std::malloc(kBlock));
            std::memset(block, 1, kBlock);
            m_blocks.push_back(block);
        }
        if (!g_kept)
            g_kept = std::malloc(64);
        setCentralWidget(new QLabel("64 MB", this));
    }
    ~MemoryFrame() override
    {
        for (char* block : m_blocks)
            std::free(block);
    }

private:
    std::vector<char*> m_blocks;
};

QMainWindow* MakeFrame(IZVHost*, QWidget*)
{
    return new MemoryFrame;
}

const ZVDocTypeInfo kTypes[] = {{"ZVTestMemory", "Test Memory", MakeFrame, 0, nullptr, nullptr}};
const ZVModuleInfo kModule = {ZV_MODULE_VERSION, "ZVTestMemory", kTypes, 1};

} // namespace

extern "C" __attribute__((visibility("default"))) const ZVModuleInfo* ZVModuleEntry(IZVHost*)
{
    return &kModule;
}
