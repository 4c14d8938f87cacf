// vexhelp: shows one section of the zone-code help file
// "\template\zonecode.txt" of the home folder.  A section starts at a line
// that holds only its key ("#state_lambert" ...) and runs to the next line
// that begins with "#", which is shown too.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "xforc.h"

#include <string>

using namespace xucommon::detail;

namespace {

constexpr int kHelpUnit = 50;
constexpr std::size_t kHelpLine = 100;
constexpr const char* kFile = "\\template\\zonecode.txt";

int g_lastReadStatus = 0;

void ReadErrorLine(int status)
{
    Line(" ** Error reading help file ** ERR =" + RightAligned(status, 5));
}

bool OpenHelpFile(const std::string& path)
{
    std::string name = path;
    const int width = static_cast<int>(name.size());
    std::string full(name.size(), ' ');
    const int one = 1;
    const int zero = 0;
    const int kind = 1;
    const int form = 2;
    const int unit = kHelpUnit;
    int notfound = 0;
    int status = 0;
    getfil(name.data(), &width, &one, &unit, &zero, &kind, &form, &zero, &notfound, full.data(), &width, &status);
    return status == 0;
}

// Writes the section of `topic` from the open help file: its key line
// through the next line that begins with "#".
void ShowSection(const std::string& topic)
{
    bool showing = false;
    for (;;) {
        xforc::Char<kHelpLine> record;
        const xforc::IoStatus s = xforc::Read(kHelpUnit, "(a)", record);
        g_lastReadStatus = s.IsEnd() ? 0 : s.code;
        if (s.IsEnd())
            break;
        if (s.IsError()) {
            ReadErrorLine(s.code);
            break;
        }
        const std::string line = record.Trimmed();
        if (!showing) {
            // A blank topic (none chosen yet) starts no section.
            showing = !topic.empty() && line == topic;
            if (showing)
                Line(" " + line);
            continue;
        }
        Line(" " + line);
        if (!line.empty() && line[0] == '#')
            showing = false;
    }
    xforc::Close(kHelpUnit);
}

} // namespace

extern "C" void vexhelp(char* topic, int len)
{
    const int one = 1;
    noise(&one);
    const int width = len > 0 ? len : 0;
    case_c(topic, &width, 0);
    const std::string key = FieldText(topic, static_cast<std::size_t>(width));

    const std::string path = HomeFile(kFile);
    Line("  Zone code file is in : " + path);
    if (!xforc::InquireFile(path).exists) {
        Line("  No help found for : " + path);
        ReadErrorLine(g_lastReadStatus);
        return;
    }
    Line(" ** TAMBRIN Help **");
    if (!OpenHelpFile(path)) {
        Line(" ** Error in getfil zonecode.doc ** aborted");
        return;
    }
    ShowSection(key);
}
