// Starting outside programs with argument lists.
#include "KvProgramStarter.h"

#include "kvfs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>
#include <unistd.h>

namespace tambrin {

namespace {

ProgramStarter& StarterHook()
{
    static ProgramStarter hook;
    return hook;
}

} // namespace

void SetProgramStarter(ProgramStarter starter)
{
    StarterHook() = std::move(starter);
}

bool StartProgram(const std::vector<std::string>& argv, const std::string& folder)
{
    if (argv.empty())
        return false;
    if (StarterHook())
        return StarterHook()(argv, folder);
    QStringList arguments;
    for (size_t i = 1; i < argv.size(); ++i)
        arguments << QString::fromStdString(argv[i]);
    return QProcess::startDetached(QString::fromStdString(argv.front()), arguments,
                                   QString::fromStdString(folder.empty() ? std::string() : kvfs::NativePath(folder)));
}

std::string FindProgram(const std::string& word)
{
    if (word.find('/') != std::string::npos || word.find('\\') != std::string::npos) {
        const std::string path = kvfs::NativePath(word);
        std::error_code error;
        return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0 ? path
                                                                                                  : std::string();
    }
    return QStandardPaths::findExecutable(QString::fromStdString(word)).toStdString();
}

} // namespace tambrin
