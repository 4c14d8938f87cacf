// Direct file calls, for the test of the test that finds them
// (direct_file_calls.py --fixture): each kind it looks for once, beside
// path arithmetic and a stream passed on, which are no file calls.
#include <QDir>
#include <QFile>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

void TakesAStream(std::ofstream& out);

namespace directcalls {

bool CFile(const char* path)
{
    std::FILE* file = std::fopen(path, "r");
    struct ::stat st;
    const bool there = ::stat(path, &st) == 0;
    if (file)
        std::fclose(file);
    return there && std::rename(path, "elsewhere") == 0;
}

std::string Stream(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

bool Folders(const std::filesystem::path& path)
{
    // path arithmetic: no call
    const std::filesystem::path parent = std::filesystem::absolute(path).parent_path().lexically_normal();
    std::error_code error;
    return std::filesystem::create_directories(parent / "made", error);
}

bool Qt(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && QDir().mkpath(path + "/sub");
}

// passed on, not made here: no call
void PassOn(std::ofstream& out)
{
    TakesAStream(out);
}

} // namespace directcalls
