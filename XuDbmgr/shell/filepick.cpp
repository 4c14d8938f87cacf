// The file pickers of the console loader and its log lines.
#include "filepick_p.h"
#include "xudbmgr_p.h"

#include "kvfs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace xudbmgr::detail {

namespace {

constexpr std::size_t kPathBuffer = 500;
constexpr const char* kProposedName = "123456.FIXF";
constexpr const char* kDefaultExtension = "FIXF";

PickerMode g_mode = PickerMode::Auto;

bool DisplayAvailable()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool named = (x11 && *x11) || (wayland && *wayland);
    const bool offscreen = platform && (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0);
    return named && !offscreen;
}

// A window only for an operator at a terminal: an answer file's run has
// nobody to answer it, and its next answers name the file.
bool UseDialog()
{
    if (g_mode != PickerMode::Auto)
        return g_mode == PickerMode::Dialog;
    return DisplayAvailable() && !xucommon::AnswersFromFile();
}

// The Qt application a console program needs for its dialogs.
void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "XuDbmgr";
    static char* argv[] = {name, nullptr};
    kvfs::UseOwnRuntimeFolder();
    static std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
}

void CopyPath(char* buffer, std::string_view path)
{
    const std::size_t n = std::min(path.size(), kPathBuffer - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
}

// The dialog filter of a list of display texts and patterns.
QString QtFilter(const char* filter)
{
    QStringList entries;
    for (const char* p = filter; p && *p;) {
        const QString text = QString::fromLocal8Bit(p);
        p += std::strlen(p) + 1;
        if (!*p)
            break;
        QString pattern = QString::fromLocal8Bit(p);
        p += std::strlen(p) + 1;
        pattern.replace(';', ' ');
        entries << text + " (" + pattern + ")";
    }
    return entries.join(";;");
}

bool Dialog(char* path, bool save, const QString& filter)
{
    EnsureApplication();
    QFileDialog dialog(nullptr, save ? "Save text file" : "Select text file", QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(kDefaultExtension);
    if (save)
        dialog.selectFile(kProposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    CopyPath(path, dialog.selectedFiles().first().toLocal8Bit().toStdString());
    return true;
}

bool HasExtension(const std::string& name)
{
    return std::filesystem::path(name).has_extension();
}

// The console's way: a name typed, "xx" cancels.
bool Console(char* path, bool save)
{
    Msg(save ? " Save text file" : " Select text file");
    for (;;) {
        xforc::Char<kPathBuffer - 1> answer;
        const std::string prompt = save ? std::string(" Enter file name (xx = cancel) : [ ") + kProposedName + " ] "
                                        : std::string(" Enter file name (xx = cancel) : ");
        AskFileName(prompt, answer.F(), save ? kProposedName : "", save);
        std::string name = Text(answer.View());
        if (name == "xx" || name == "XX")
            return false;
        if (!HasExtension(name))
            name += std::string(".") + kDefaultExtension;
        const std::string native = kvfs::NativePath(name);
        struct stat st;
        const bool exists = kvfs::StatOf(native, st) == 0;
        if (!save && !exists) {
            Msg(" ** Error : File not found **");
            continue;
        }
        if (!save) {
            // A folder or a file that does not open, said at the question.
            if (const std::string why = xucommon::UnreadableFile(name); !why.empty()) {
                Msg(" *** " + why + " ***");
                continue;
            }
        }
        if (save && exists && AskWord(" " + name + " exists.  Overwrite it ?", 0) != 1)
            continue;
        std::error_code ec;
        CopyPath(path, std::filesystem::absolute(native, ec).string());
        return true;
    }
}

} // namespace

void SetPickerMode(PickerMode mode)
{
    g_mode = mode;
}

} // namespace xudbmgr::detail

extern "C" bool get_savefile(char* path)
{
    using namespace xudbmgr::detail;
    CopyPath(path, kProposedName);
    return UseDialog() ? Dialog(path, true, "Text files *.txt (*.txt)") : Console(path, true);
}

extern "C" bool get_openfile(char* path, const char* filter)
{
    using namespace xudbmgr::detail;
    CopyPath(path, "  ");
    return UseDialog() ? Dialog(path, false, QtFilter(filter)) : Console(path, false);
}

extern "C" bool get_openfile_nofilter(char* path)
{
    using namespace xudbmgr::detail;
    CopyPath(path, "  ");
    return UseDialog() ? Dialog(path, false, QString()) : Console(path, false);
}

extern "C" void append_logline(const char* file, const char* text, int mode)
{
    const std::string path = kvfs::NativePath(kvfs::JoinPath(xudbmgr::detail::HomeFolder(), file ? file : ""));
    std::FILE* f = kvfs::OpenFile(path, mode == 1 ? "wb" : "ab");
    if (!f) {
        std::fprintf(stderr, "Error opening file %s\n", std::strerror(errno));
        return;
    }
    // a refused write is said as a refused opening is, with the file
    const bool written = std::fputs(text ? text : "", f) >= 0 && std::fputs("\r\n", f) >= 0 && std::fflush(f) == 0;
    const int cause = errno;
    if (std::fclose(f) != 0 || !written)
        std::fprintf(stderr, "Error writing file %s: %s\n", path.c_str(), std::strerror(written ? errno : cause));
}
