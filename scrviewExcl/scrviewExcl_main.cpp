// scrviewExcl: the report windows' spreadsheet loader.  The argument is the
// folder that holds the exchange folder "Output"; the workbook made from it
// opens in the desktop's program for workbooks.
#include "ScrviewExclBook.h"
#include "kvfs.h"
#include "kvdesktop.h"

#include <QApplication>
#include <QUrl>

int main(int argc, char** argv)
{
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(scrviewexcl::kTitle);
    // the whole argument text, as one command line tail
    std::string argument;
    for (int i = 1; i < argc; ++i)
        argument += (i > 1 ? " " : "") + std::string(argv[i]);
    scrviewexcl::Run(argument, [](const std::string& path, std::string& error) {
        if (kvui::OpenOnDesktop(QUrl::fromLocalFile(QString::fromStdString(path))))
            return true;
        error = "No program on this desktop opens workbooks: open it with a spreadsheet program.";
        return false;
    });
    return 0;
}
