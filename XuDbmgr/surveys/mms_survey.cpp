// Reading one MMS directional survey record by record.
#include "mms_survey.h"

#include "record_values_p.h"
#include "xforc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace xudbmgr::mms {

namespace {

constexpr std::size_t kRecordWidth = 80;
constexpr std::size_t kValueColumn = 43;
constexpr std::size_t kMaxComment = 1024;

std::string TrimRight(std::string_view s)
{
    return std::string(s.substr(0, xforc::LenTrim(s)));
}

// A number of the record; 0 when it does not read or is not finite, which
// notes the first such piece's words in `unread`.
double Number(std::string_view piece, const char* format, const char* name, std::string& unread)
{
    double value = 0;
    if (xforc::Read(piece, format, value).IsError() || !std::isfinite(value)) {
        if (unread.empty())
            unread = std::string(name) + " " + detail::NoNumber(piece);
        return 0;
    }
    return value;
}

// The leading digits of the text (after leading blanks) as an integer.
int LeadingDigits(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return static_cast<int>(value);
}

// Whole feet, cut towards zero and held to the range of an int.
int Whole(double depth)
{
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(std::clamp(depth, kMin, kMax)));
}

using xucommon::RecordField;
// The fields the records are read for: a header record's tag and value
// (text, a number, or a code of one column), a station record's numbers
// (which it cannot do without: one left blank would be a station at no
// depth or of no angle) and its tool code.
constexpr RecordField kTag = {1, 5, "tag"};
constexpr RecordField kTextHeader[] = {kTag, {43, 80, "value", true}};
constexpr RecordField kNumberHeader[] = {kTag, {43, 50, "value"}};
constexpr RecordField kAngleHeader[] = {kTag, {43, 48, "value"}};
constexpr RecordField kCodeHeader[] = {kTag, {43, 43, "value"}};
constexpr RecordField kOtherHeader[] = {kTag};
constexpr RecordField kStation[] = {{1, 2, "record kind"},
                                    {3, 10, "measured depth", false, true},
                                    {12, 18, "inclination", false, true},
                                    {20, 26, "azimuth", false, true},
                                    {30, 30, "tool code"}};

} // namespace

xucommon::RecordEnd CheckEnd(const xforc::LineRead& line, std::string_view record)
{
    if (record.starts_with("D|"))
        return xucommon::CheckRecordEnd(line, std::span(kStation, 1), 1);
    if (record.starts_with('D') && (record.size() < 2 || record[1] == ' '))
        return xucommon::CheckRecordEnd(line, record, kStation, 4);
    if (record.starts_with('D'))
        return xucommon::CheckRecordEnd(line, std::span(kStation, 1), 1);
    if (!record.starts_with('H'))
        return {};
    const std::string_view tag = record.substr(0, 5);
    if (tag == "H0130" || tag == "H0300" || tag == "H0400" || tag == "H0440" || tag == "H0700")
        return xucommon::CheckRecordEnd(line, kTextHeader, 1);
    if (tag == "H0390" || tag == "H0450" || tag == "H0624" || tag == "H0625" || tag == "H0630" || tag == "H0635")
        return xucommon::CheckRecordEnd(line, kNumberHeader, 1);
    if (tag == "H0510" || tag == "H0520")
        return xucommon::CheckRecordEnd(line, kAngleHeader, 1);
    if (tag == "H0500")
        return xucommon::CheckRecordEnd(line, kCodeHeader, 1);
    return xucommon::CheckRecordEnd(line, kOtherHeader, 1);
}

std::string ToolType(char code)
{
    switch (code) {
    case '1':
        return "INC";
    case '2':
        return "MAG";
    case '4':
        return "DIP";
    case '5':
        return "MWD";
    case '6':
    case '7':
        return "GYR";
    default:
        return "   ";
    }
}

std::string Survey::Comment() const
{
    std::string joined;
    for (std::size_t i = 0; i < comments.size(); ++i)
        joined += (i ? " " : "") + comments[i];
    return TrimRight(joined).substr(0, kMaxComment);
}

void Reader::Start()
{
    // Header values, tie-in values and the current tool code are cleared for
    // every survey, not kept for the run: a file without a header record
    // would otherwise store the previous well's date, north reference and
    // tie-in, and its runs would split by the previous file's tool code.
    m_survey = Survey();
    m_currentTool = '\0';
    m_runByCode = false;
    m_runOpen = false;
}

bool Reader::Record(std::string_view line, long long number)
{
    m_line = number;
    std::string rec(line.substr(0, kRecordWidth));
    rec.resize(kRecordWidth, ' ');
    if (rec[0] == 'H') {
        Header(std::string_view(rec).substr(0, 5), std::string_view(rec).substr(kValueColumn - 1));
        return false;
    }
    if (rec[0] != 'D')
        return false;
    if (rec[1] == '|')
        return !m_survey.stations.empty();
    if (rec[1] == ' ')
        StationRecord(rec);
    return false;
}

void Reader::Header(std::string_view tag, std::string_view value)
{
    ::xudbmgr::mms::Header& h = m_survey.header;
    TieIn& tie = m_survey.tie;
    std::string unread;
    const auto number = [&unread](std::string_view piece, const char* format) {
        return Number(piece, format, "its value", unread);
    };
    if (tag == "H0130") {
        h.apiText = TrimRight(value);
        h.wellId = TrimRight(value.substr(0, 20));
        h.sourceTag = "MMS";
    } else if (tag == "H0450") {
        int date = LeadingDigits(value.substr(0, 8));
        if (date < 100000)
            date += 20000000;
        h.surveyDate = date;
        // A date the calendar does not have (30 February, month 13) is
        // stored as no date, as the other loaders store it, and said.
        bool noDate = false;
        h.storedDate = detail::CalendarDate(date, noDate).empty() ? 0 : date;
        if (h.storedDate == 0 && (noDate || !TrimRight(value.substr(0, 8)).empty()))
            unread = "its value " + detail::NoDate(value.substr(0, 8));
    } else if (tag == "H0500") {
        h.northRef = value[0];
        if (value[0] == 'M')
            h.refFlag = '1';
        else if (value[0] == 'T')
            h.refFlag = '2';
        else if (value[0] == 'G')
            h.refFlag = '3';
    } else if (tag == "H0510") {
        h.angleA = number(value.substr(0, 6), "(f6.3)");
        h.corrDir = h.angleA >= 0 ? 'E' : 'W';
    } else if (tag == "H0520") {
        h.correction = h.angleA - number(value.substr(0, 6), "(f6.3)");
        h.declFlag = h.correction >= 0 ? 'E' : 'W';
    } else if (tag == "H0624") {
        tie.md = number(value.substr(0, 8), "(f8.2)");
        tie.type = "STIE";
    } else if (tag == "H0625") {
        tie.tvd = number(value.substr(0, 8), "(f8.2)");
    } else if (tag == "H0630") {
        const double ns = number(value.substr(0, 8), "(f8.2)");
        tie.ns = std::fabs(ns);
        tie.nsDir = ns >= 0 ? 'N' : 'S';
    } else if (tag == "H0635") {
        const double ew = number(value.substr(0, 8), "(f8.2)");
        tie.ew = std::fabs(ew);
        tie.ewDir = ew >= 0 ? 'E' : 'W';
    } else if (tag == "H0700") {
        m_survey.comments.push_back(TrimRight(value.substr(0, 38)));
    }
    if (!unread.empty())
        m_survey.said.push_back(detail::StoredWithout("Header record " + std::string(tag), m_line, unread));
}

void Reader::StationRecord(std::string_view rec)
{
    Station s;
    std::string unread;
    s.md = Number(rec.substr(2, 8), "(f8.2)", "MD", unread);
    s.inclination = Number(rec.substr(11, 7), "(f7.3)", "inclination", unread);
    s.azimuth = Number(rec.substr(19, 7), "(f7.3)", "azimuth", unread);
    s.tool = rec[29];
    if (unread.empty() && s.md < 0) {
        const std::string md = TrimRight(rec.substr(2, 8));
        unread = "MD " + md.substr(md.find_first_not_of(' ')) + " is below 0";
    }
    // A number that does not read would be a station at no depth or of no
    // angle; one of a negative MD is dropped too.  Either is said.
    if (!unread.empty()) {
        m_survey.said.push_back(" *** Station record not loaded (" + unread + ") : " + TrimRight(rec) + " ***");
        return;
    }
    std::vector<Station>& st = m_survey.stations;
    if (s.md == 100.0)
        m_currentTool = s.tool;
    if (s.md > 100.0 && s.tool != m_currentTool) {
        // A new tool code starts a run here; the open one ends at the
        // station before.
        m_runByCode = true;
        m_currentTool = s.tool;
        if (!st.empty()) {
            CloseRun(st.size() - 1);
            Run r;
            r.top = Whole(s.md);
            m_survey.runs.push_back(r);
            m_runOpen = true;
        }
    }
    if (st.empty()) {
        // The first run opens at station 1.
        Run r;
        r.top = Whole(s.md);
        m_survey.runs.push_back(r);
        m_runOpen = true;
    }
    st.push_back(s);
}

// Ends the open run at station `lastStation` (from 0) with the header
// values of now.
void Reader::CloseRun(std::size_t lastStation)
{
    if (!m_runOpen || m_survey.runs.empty())
        return;
    const ::xudbmgr::mms::Header& h = m_survey.header;
    const Station& last = m_survey.stations[lastStation];
    Run& r = m_survey.runs.back();
    r.base = Whole(last.md);
    r.toolType = ToolType(last.tool);
    r.date = h.storedDate;
    r.refFlag = h.refFlag;
    r.correction = h.correction;
    r.declFlag = h.declFlag;
    r.northRef = h.northRef;
    m_runOpen = false;
}

void Reader::Finish()
{
    std::vector<Station>& st = m_survey.stations;
    if (!m_runByCode || st.size() < 2) {
        // No tool code started a run: neither runs nor a summary.
        m_survey.runs.clear();
        m_survey.hasSummary = false;
        return;
    }
    CloseRun(st.size() - 2);
    const ::xudbmgr::mms::Header& h = m_survey.header;
    m_survey.hasSummary = true;
    m_survey.summary.top = Whole(st.front().md);
    m_survey.summary.base = Whole(st[st.size() - 2].md);
    m_survey.summary.northRef = h.northRef;
    m_survey.summary.correction = h.correction;
    m_survey.summary.corrDir = h.corrDir;
}

} // namespace xudbmgr::mms
