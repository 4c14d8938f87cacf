// scrviewExcl: the report windows' spreadsheet loader.  The argument is the
// folder that holds the exchange folder "Output"; the workbook made from it
// opens in the desktop's program for workbooks.
#include "ScrviewExclBook.h"
#include "kvdesktop.h"
#include "kvfs.h"
#include "kvprogram_display.h"

#include <QApplication>
#include <QUrl>

#include <limits>

namespace {

const char* const kProgram = "scrviewExcl";

int Run(int argc, char** argv)
{
    std::vector<std::string> words;
    kvprogram::Options options(
        kProgram, "scrviewExcl FOLDER",
        "The report windows' spreadsheet loader: makes a workbook of the report in the exchange folder\n"
        "\"Output\" of FOLDER (the words of the command line, as one folder name) and opens it in the\n"
        "desktop's program for workbooks.  It needs a display.");
    options.Arguments(words, 1, std::numeric_limits<size_t>::max(), "folder");
    if (const int code = options.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    if (!kvprogram::DisplayOpening(kProgram))
        return 1;
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    QApplication app(argc, argv);
    kvprogram::DisplayOpened();
    QApplication::setApplicationDisplayName(scrviewexcl::kTitle);
    // the whole argument text, as one command line tail
    std::string argument;
    for (size_t i = 0; i < words.size(); ++i)
        argument += (i > 0 ? " " : "") + words[i];
    scrviewexcl::Run(argument, [](const std::string& path, std::string& error) {
        if (kvui::OpenOnDesktop(QUrl::fromLocalFile(QString::fromStdString(path))))
            return true;
        error = "No program on this desktop opens workbooks: open it with a spreadsheet program.";
        return false;
    });
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); });
}
