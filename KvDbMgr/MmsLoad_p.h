// The MMS directional loader: the header records of an MMS survey file, and
// the load itself (well registration, comments, stations grouped into
// survey runs, the interval computation and the rows written).
//
// LoadMmsDir.cpp holds the first half of a load (logon to comments),
// MmsStations.cpp the second (stations to summary).
#pragma once

#include "Loaders_p.h"

#include <array>
#include <string>
#include <vector>

namespace kvdbmgr {

inline constexpr std::size_t kMaxMmsComments = 10;
inline constexpr int kMaxRuns = 10;

// The values of the header records (H0130 ... H0700).
struct MmsHeader
{
    std::string wellId;            // H0130: first 12 characters, trailing blanks cut
    bool wellIdRead = false;       // only the first H0130 counts
    int surveyDate = 0;            // H0450, yyyymmdd
    std::string northLetter;       // H0500: first character
    std::string northCode;         // "1" M, "2" T, "3" G
    double declination = 0;        // H0510
    double correction = 0;         // declination minus the H0520 convergence
    std::string correctionFlag;    // "E" or "W"
    double tieMd = -1.0;           // H0614 / H0624
    double tieTvd = -1.0;          // H0625
    std::string tieType = "    ";  // "STIE" once a tie-in MD was read
    double tieNs = 0;              // H0630, absolute
    std::string tieNsDir;          // "N" or "S"
    double tieEw = 0;              // H0635, absolute
    std::string tieEwDir;          // "E" or "W"
    std::vector<std::string> comments; // H0700 values, at most ten

    bool TieGiven() const { return tieMd != -1.0 || tieTvd != -1.0; }
};

// One line of the header part (without its line end) into `header`; false
// when the line ends the header records ("D  " or "D 0").
bool MmsHeaderLine(const std::string& line, MmsHeader& header);

// A yyyymmdd number from an H0450 value; six-digit yymmdd numbers get their
// century from the current year.
int MmsSurveyDate(long value);

// The equipment type of an MMS survey-type code; empty for a code that
// keeps the type in force.
std::string EquipmentType(char code);

struct Station
{
    int refnum = 0;
    float md = 0, inc = 0, azi = 0, corrAzi = 0, tvd = 0, ew = 0, ns = 0;
};

struct SurveyRun
{
    int top = 0, base = 0;
    std::string equipment = "   ";
    std::string letter = " ", code = " ", flag = " ";
    int date = 0;
    double declination = 0;
    bool closed = false;
};

class MmsLoad
{
public:
    explicit MmsLoad(const LoadArgs& args)
        : m_args(args)
    {
    }
    void Run();

private:
    enum class End { Finished, Failed };

    End Load();
    bool ReadHeader();
    bool Register();
    bool WriteComments();

    // Second half.
    End LoadStations();
    bool ReadStations();
    bool ReadStationLine(const std::string& content, int record, Station& st);
    void NoteSurveyCode(const std::string& content);
    void StoreStation(const Station& st);
    void CloseRun(int slot, const std::string& equipment);
    void LookUpWell();
    void Compute();
    bool WriteTie();
    bool WriteRuns();
    bool WriteStations();
    void ShowSummary();

    std::string Table(DirTable t) const { return m_tables.names[t]; }

    LoadArgs m_args;
    LoadSession m_session;
    std::vector<ColumnDef> m_defs;
    DirTables m_tables;
    MmsHeader m_header;
    std::string m_wellId;
    std::string m_today;
    int m_refnum = 1;
    bool m_added = true;

    // Stations and runs.
    std::vector<Station> m_stations;
    int m_n = 0;              // stations stored
    std::array<SurveyRun, kMaxRuns> m_runs;
    int m_r = 0;              // current run slot
    int m_f = 0;              // first station of the open run
    char m_prevCode = '\0';
    std::string m_equipment = "   ";
    float m_lastMd = 0;
    bool m_stopped = false;

    // Looked up in the well dataset.
    int m_spud = 0, m_completion = 0, m_projection = 0;
    double m_latitude = 0, m_longitude = 0;
};

} // namespace kvdbmgr
