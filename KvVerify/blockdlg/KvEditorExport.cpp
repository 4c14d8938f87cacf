// The editor libraries' QApplication and caller buffers.
#include "KvEditorExport.h"

#include "kvfs.h"

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kvblock {

void EnsureApplication(const char* name)
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static std::string title;
    static char* argv[] = {nullptr, nullptr};
    title = name;
    argv[0] = title.data();
    kvfs::UseOwnRuntimeFolder();
    static std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
}

void CopyOut(char* buffer, const std::string& text, std::size_t room)
{
    if (!buffer || room == 0)
        return;
    const std::size_t n = std::min(text.size(), room - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

} // namespace kvblock
