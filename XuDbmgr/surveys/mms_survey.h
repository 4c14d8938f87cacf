// The MMS directional survey format: 80-column records tagged "H0130" ...
// "H0700" (values from column 43), station records "D" and the survey-end
// record "D|".  The reader gathers one survey: its header values, tie-in
// point, comment lines, stations and the runs the tool codes split them
// into.
#pragma once

#include "XuDbmgr.h"
#include "XuCommon.h"

#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::mms {

struct Station
{
    double md = 0, inclination = 0, azimuth = 0;
    char tool = ' ';
    // Computed by the loader: station 1 keeps zeros.
    double tvd = 0, east = 0, north = 0, correctedAzimuth = 0;
};

struct Run
{
    int top = 0, base = 0;  // whole feet, cut towards zero
    std::string toolType;   // "INC", "MAG", "DIP", "MWD", "GYR" or three blanks
    int date = 0;           // the survey's stored date, 0 for none
    char refFlag = ' ';
    double correction = 0;
    char declFlag = ' ';
    char northRef = ' ';
};

struct Header
{
    std::string apiText;   // columns 43-80 of H0130
    std::string wellId;    // its first 20 characters without trailing blanks
    std::string sourceTag; // "MMS" once an H0130 was read
    int surveyDate = 0;    // as read (yyyymmdd), the declination's date
    int storedDate = 0;    // the same when the calendar has it, else 0 (no date)
    char northRef = ' ';
    char refFlag = ' ';
    double angleA = 0;
    char corrDir = ' ';    // E or W of angle A
    double correction = 0; // C = A - B
    char declFlag = ' ';
};

struct TieIn
{
    std::string type = "    "; // "STIE" once an H0624 was read
    double md = -1, tvd = -1, ns = 0, ew = 0;
    char nsDir = ' ', ewDir = ' ';
    bool read() const { return type == "STIE"; }
    bool given() const { return !(md == -1.0 && tvd == -1.0); }
};

struct Summary
{
    int top = 0, base = 0;
    char northRef = ' ';
    double correction = 0;
    char corrDir = ' ';
};

struct Survey
{
    Header header;
    TieIn tie;
    std::vector<std::string> comments;
    std::vector<Station> stations; // as read; the last is not written
    std::vector<Run> runs;         // empty when no tool code started one
    bool hasSummary = false;
    Summary summary;
    // What the loader says of the records: a station record whose numbers
    // do not read (or whose MD is below 0) is not loaded; a header value
    // that does not read counts as 0, a survey date the calendar does not
    // have as none.
    std::vector<std::string> said;
    // How its records end (CheckEnd).
    xucommon::ItemEnd end;

    // Stations 1 to n - 1: the ones written.
    std::size_t WrittenStations() const { return stations.empty() ? 0 : stations.size() - 1; }
    // The comment lines joined with one blank, at most 1,024 characters.
    XUDBMGR_API std::string Comment() const;
};

// How a record of the format ends (xucommon::CheckRecordEnd), `line` being
// its line as the file holds it.
XUDBMGR_API xucommon::RecordEnd CheckEnd(const xforc::LineRead& line, std::string_view record);

// The survey tool type written for a tool code.
XUDBMGR_API std::string ToolType(char code);

class XUDBMGR_API Reader
{
public:
    // A new survey, everything cleared.
    void Start();
    // One record (its first 80 columns count), line `number` of its file
    // (0: not known), which what is said of a header record names; true
    // when it ends the survey.
    bool Record(std::string_view line, long long number = 0);
    // Closes the survey at its end record or at the end of the file.
    void Finish();

    const Survey& survey() const { return m_survey; }
    Survey& survey() { return m_survey; }

private:
    void Header(std::string_view tag, std::string_view value);
    void StationRecord(std::string_view line);
    void CloseRun(std::size_t lastStation);

    Survey m_survey;
    char m_currentTool = '\0'; // none
    bool m_runByCode = false;
    bool m_runOpen = false;
    long long m_line = 0; // of the record read
};

} // namespace xudbmgr::mms
