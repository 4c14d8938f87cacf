// The reader of the MMS velocity file: lines grouped into one survey per
// run of an API number, with the warnings about zero and unordered values.
#include "wvel_file.h"

#include "XuCommon.h"
#include "record_values_p.h"
#include "xforc.h"

namespace xudbmgr::wvel {

namespace {

std::string Cols(const std::string& line, std::size_t first, std::size_t width)
{
    std::string s = first - 1 < line.size() ? line.substr(first - 1, width) : std::string();
    s.resize(width, ' ');
    return s;
}

// The fields a line is read for, each of which it needs.
constexpr xucommon::RecordField kFields[] = {
    {13, 24, "API number"}, {25, 34, "survey date"}, {35, 52, "time"}, {53, 69, "depth"}};

// A line of the survey and its line in the file.
struct Line
{
    std::string text;
    long long number = 0;
};

// The number of the columns, or 0 (none, or text that is no number: said).
double Number(const Line& line, std::size_t first, std::size_t width, const char* name, Survey& s)
{
    double v = 0;
    const std::string columns = Cols(line.text, first, width);
    if (detail::ReadNumberField(columns, v) == detail::NumberField::NoNumber)
        s.unstored.push_back(detail::StoredWithout("Well " + s.api, line.number,
                                                   std::string(name) + " " + detail::NoNumber(columns)));
    return v;
}

std::string ApiColumns(const std::string& line)
{
    return Cols(line, 13, 12);
}

// The survey's lines into points, warnings and the control values.
void Fill(const std::vector<Line>& lines, Survey& s)
{
    const std::string api = ApiColumns(lines.front().text);
    s.api = api.substr(0, xforc::LenTrim(api));
    const std::string& first = lines.front().text;
    const std::string text = Cols(first, 31, 4) + Cols(first, 25, 2) + Cols(first, 28, 2);
    int date = 0;
    if (xforc::LenTrim(text) > 0 && !xforc::Read(text, "(i8)", date).IsOk()) {
        date = 0;
        s.unstored.push_back(detail::StoredWithout("Well " + s.api, lines.front().number,
                                                   "survey date " + detail::NoNumber(Cols(first, 25, 10))));
    }
    // A date the calendar does not have is none, and said.
    bool noDate = false;
    if (date != 0)
        detail::CalendarDate(date, noDate);
    if (noDate) {
        date = 0;
        s.unstored.push_back(detail::StoredWithout("Well " + s.api, lines.front().number,
                                                   "survey date " + detail::NoDate(Cols(first, 25, 10))));
    }
    s.date = date;
    s.lines = lines.size();
    // (a survey of more points is not loaded)
    if (lines.size() > kMaxPoints)
        return;
    double previousTime = 0, previousDepth = 0;
    bool orderWarned = false;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const Point p{Number(lines[j], 35, 18, "time", s), Number(lines[j], 53, 17, "depth", s)};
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
    // The maxima are the values of the last line.
    s.maxTime = s.points.back().time;
    s.maxDepth = s.points.back().depth;
}

} // namespace

int NextSurvey(LineSource& in, Survey& survey)
{
    survey = Survey();
    std::vector<Line> lines;
    std::string line;
    for (;;) {
        const int rc = in.Next(line);
        if (rc < 0)
            return rc;
        if (rc == 0)
            break;
        // A blank line is no point: passed over, inside a well's lines too,
        // where the format's reading made it a well of no API number that
        // split the well it stands in.
        if (xforc::LenTrim(line) == 0)
            continue;
        if (!lines.empty() && ApiColumns(line) != ApiColumns(lines.front().text) &&
            !xucommon::CutInsideKey(in.LineRead(), ApiColumns(line), ApiColumns(lines.front().text), 24)) {
            in.Back();
            break;
        }
        lines.push_back({line, in.Line()});
        survey.end.Note(xucommon::CheckRecordEnd(in.LineRead(), kFields, std::size(kFields)));
    }
    if (lines.empty())
        return 0;
    Fill(lines, survey);
    return 1;
}

} // namespace xudbmgr::wvel
