// The reader of the MMS velocity file: lines grouped into one survey per
// run of an API number, with the warnings about zero and unordered values.
#include "wvel_file.h"

#include "xforc.h"

namespace xudbmgr::wvel {

namespace {

std::string Cols(const std::string& line, std::size_t first, std::size_t width)
{
    std::string s = first - 1 < line.size() ? line.substr(first - 1, width) : std::string();
    s.resize(width, ' ');
    return s;
}

double Number(const std::string& line, std::size_t first, std::size_t width, const char* format)
{
    double v = 0;
    if (!xforc::Read(Cols(line, first, width), format, v).IsOk())
        return 0;
    return v;
}

std::string ApiColumns(const std::string& line)
{
    return Cols(line, 13, 12);
}

// The survey's lines into points, warnings and the control values.
void Fill(const std::vector<std::string>& lines, Survey& s)
{
    const std::string api = ApiColumns(lines.front());
    s.api = api.substr(0, xforc::LenTrim(api));
    int date = 0;
    const std::string text = Cols(lines.front(), 31, 4) + Cols(lines.front(), 25, 2) + Cols(lines.front(), 28, 2);
    s.date = xforc::Read(text, "(i8)", date).IsOk() ? date : 0;
    s.maxTime = Number(lines.back(), 35, 18, "(f18.0)");
    s.maxDepth = Number(lines.back(), 53, 17, "(f17.0)");
    s.lines = lines.size();
    if (lines.size() > kMaxPoints)
        return;
    double previousTime = 0, previousDepth = 0;
    bool orderWarned = false;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const Point p{Number(lines[j], 35, 18, "(f18.0)"), Number(lines[j], 53, 17, "(f17.0)")};
        if (j > 0 && (p.time == 0 || p.depth == 0))
            s.warnings.push_back(". . .  Well  has depth or time zero values : " + s.api);
        const bool timeBack = p.time < previousTime;
        if (timeBack || (p.depth < previousDepth && !orderWarned)) {
            s.warnings.push_back(". . .  Well  has depth or time not in order : " + s.api);
            orderWarned = true;
        }
        s.points.push_back(p);
        previousTime = p.time;
        previousDepth = p.depth;
    }
}

} // namespace

int NextSurvey(LineSource& in, Survey& survey)
{
    survey = Survey();
    std::vector<std::string> lines;
    std::string line;
    for (;;) {
        const int rc = in.Next(line);
        if (rc < 0)
            return rc;
        if (rc == 0)
            break;
        if (!lines.empty() && ApiColumns(line) != ApiColumns(lines.front())) {
            in.Back();
            break;
        }
        lines.push_back(line);
    }
    if (lines.empty())
        return 0;
    Fill(lines, survey);
    return 1;
}

} // namespace xudbmgr::wvel
