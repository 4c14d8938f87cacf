// The quick-choice tabs of the bar and the file that keeps the last choice.
#include "RapidBar.h"
#include "RapidBar_p.h"

#include "kvfs.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QTabBar>

#include <string>

using rapidbar::Message;

namespace {

QPointer<QTabBar> g_tab;

std::string QuickSelPath()
{
    return rapidbar::ReportSettingsFile("quickSel.cfg");
}

} // namespace

extern "C" {

int PopulateQuickChoice(HWND tab)
{
    g_tab = qobject_cast<QTabBar*>(static_cast<QWidget*>(tab));
    if (!g_tab) {
        Message("Unable to map to tab control");
        return 0;
    }
    for (const char* text : {"Map", "Leases", "Wells", "Others"})
        g_tab->addTab(QString::fromLatin1(text));
    return 1;
}

int GetQuickChoice(void)
{
    if (!g_tab) {
        Message("Unable to map to tab control");
        return -1;
    }
    return g_tab->currentIndex();
}

void SetQuickChoice(int position)
{
    if (!g_tab) {
        Message("Unable to map to QuickChoice control");
        return;
    }
    g_tab->setCurrentIndex(position);
}

void SaveQuickSettings(void)
{
    const std::string path = QuickSelPath();
    if (path.empty())
        return; // no work folder: the choice is not kept
    const std::string choice = std::to_string(GetQuickChoice());
    const std::string text = choice.substr(0, 1) + "\r\n" + GethWndArea() + "\r\n" + GethWndBlock() + "\r\n" +
                             GetMMScode() + "\r\n";
    kvfs::AtomicFile file(path, true);
    if (!file.IsOpen() || !file.Write(text) || !file.Commit())
        Message(path + " \nfailed to create/open: " + file.Error());
}

void GetQuickSettings(void)
{
    std::string bytes;
    int choice = 0;
    if (kvfs::ReadFile(QuickSelPath(), bytes) && !bytes.empty() && bytes[0] >= '0' && bytes[0] <= '9')
        choice = bytes[0] - '0';
    SetQuickChoice(choice);
}

int SetIconFile(HINSTANCE instance, const char* fileName, HWND button, int /*imageType*/)
{
    if (!fileName || !*fileName) {
        Message("Must specify icon filename");
        return 0;
    }
    if (!instance) {
        Message("Unable to obtain App Instance Handle");
        return 0;
    }
    auto* target = qobject_cast<QAbstractButton*>(static_cast<QWidget*>(button));
    QPixmap image;
    if (!target || !image.load(QString::fromStdString(kvfs::NativePath(fileName)))) {
        Message("Unable to Load Image file");
        return 0;
    }
    target->setIcon(QIcon(image));
    target->setIconSize(image.size());
    return 1;
}

} // extern "C"
