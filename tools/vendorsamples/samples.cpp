// The sample set: the well file and a directional survey from the database,
// and their malformed variants.
#include "vendorsamples.h"
#include "wellsamples.h"

#include "kvfs.h"

namespace vendorsamples {

namespace {

// A well record changed in columns first..last (from 1).
std::vector<std::string> Patched(const Well& w, std::size_t first, std::string_view text)
{
    std::vector<std::string> r = HalvikRecords(w);
    r[0].replace(first - 1, text.size(), text);
    return r;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

struct Output
{
    const std::string& folder;
    std::vector<std::string>& written;
    std::string& error;

    bool Write(const std::string& name, const std::vector<std::string>& lines)
    {
        if (!WriteLines(kvfs::JoinPath(folder, name), lines, error))
            return false;
        written.push_back(name);
        return true;
    }
};

// Bad completion dates: month 13, day 32, letters.
std::vector<std::string> BadDates(const std::vector<Well>& wells)
{
    std::vector<std::string> lines;
    Append(lines, Patched(wells[0], 140, "861327"));
    Append(lines, Patched(wells[1], 140, "860932"));
    Append(lines, Patched(wells[2], 140, "8A0927"));
    Append(lines, HalvikRecords(wells[3]));
    return lines;
}

// Bad locations: a longitude that does not read, no coordinates at all, a
// latitude that does not read.
std::vector<std::string> BadLocations(const std::vector<Well>& wells)
{
    Well moved = wells[0];
    moved.bottLat = moved.surfLat + 0.01;
    moved.bottLon = moved.surfLon - 0.01;
    std::vector<std::string> lines;
    Append(lines, Patched(moved, 193, "09X12345"));
    Well none = wells[1];
    none.surfLat = none.surfLon = none.bottLat = none.bottLon = 0;
    std::vector<std::string> blank = HalvikRecords(none);
    blank[0].replace(185, 15, std::string(15, ' '));
    Append(lines, blank);
    Append(lines, Patched(wells[2], 186, "28.1.34"));
    return lines;
}

// Records cut short: after the latitude (no longitude), and after the
// well status (no coordinates).
std::vector<std::string> ShortRecords(const std::vector<Well>& wells)
{
    Well straight = wells[0];
    straight.bottLat = straight.surfLat;
    straight.bottLon = straight.surfLon;
    straight.hasOffsets = false;
    std::vector<std::string> lines;
    lines.push_back(HalvikRecords(straight)[0].substr(0, 192));
    Well second = wells[1];
    second.hasOffsets = false;
    lines.push_back(HalvikRecords(second)[0].substr(0, 153));
    Append(lines, HalvikRecords(wells[2]));
    return lines;
}

// Area codes that are no state and county code, and a blank API number.
std::vector<std::string> UnknownAreas(const std::vector<Well>& wells)
{
    std::vector<std::string> lines;
    Well a = wells[0];
    a.api = "009990000100";
    Append(lines, HalvikRecords(a));
    Well b = wells[1];
    b.api = "AB1230000200";
    Append(lines, HalvikRecords(b));
    Well blank = wells[2];
    blank.api = "            ";
    Append(lines, HalvikRecords(blank));
    return lines;
}

std::vector<std::string> Onshore()
{
    Well w;
    w.api = "170010012300";
    w.operatorName = "BAYOU STATE OIL";
    w.leaseName = "SL 5678";
    w.wellNumber = "1-A";
    w.fieldName = "LAKE ARTHUR";
    w.status = "OIL";
    w.completion = 19970611;
    w.mdepth = 11250;
    w.elevation = 12;
    w.townshipRange = "12N 5W";
    w.surfLat = w.bottLat = 30.08123;
    w.surfLon = w.bottLon = -92.66543;
    return HalvikRecords(w);
}

} // namespace

bool WriteSampleSet(kvora::esql::Context& ctx, const std::string& folder, std::vector<std::string>& written,
                    std::string& error)
{
    std::vector<Well> wells;
    if (!ReadWells(ctx, "GULF_MEXICO", 0, wells, error))
        return false;
    std::vector<Survey> surveys;
    if (!ReadSurveys(ctx, "GULF_MEXICO", 1, surveys, error))
        return false;
    if (wells.size() < 4 || surveys.empty()) {
        error = "the database holds too few offshore wells or surveys";
        return false;
    }
    Output out{folder, written, error};
    const Survey& s = surveys.front();
    Survey badDate = s;
    badDate.dateText = "20231345";
    Survey unknown = s;
    unknown.api = "608999999900";
    Survey deep = s;
    deep.stations.back().md = 123456.78;
    deep.stations.push_back(deep.stations.back());
    std::vector<std::string> shortRecords = MmsRecords(s);
    for (std::string& r : shortRecords)
        if (r.size() > 1 && r[0] == 'D' && r[1] == ' ')
            r = r.substr(0, 10);
    return out.Write("halvik_wells.dat", HalvikFile(wells)) && out.Write("halvik_bad_dates.dat", BadDates(wells)) &&
           out.Write("halvik_bad_locations.dat", BadLocations(wells)) &&
           out.Write("halvik_short_records.dat", ShortRecords(wells)) &&
           out.Write("halvik_unknown_areas.dat", UnknownAreas(wells)) &&
           out.Write("halvik_onshore.dat", Onshore()) && out.Write("mms_survey.dat", MmsRecords(s)) &&
           out.Write("mms_bad_date.dat", MmsRecords(badDate)) &&
           out.Write("mms_unknown_well.dat", MmsRecords(unknown)) &&
           out.Write("mms_short_records.dat", shortRecords) && out.Write("mms_too_deep.dat", MmsRecords(deep)) &&
           WriteBoreSampleSet(ctx, folder, written, error) &&
           wellsamples::WriteWellFormatSampleSet(ctx, folder, written, error);
}

} // namespace vendorsamples
