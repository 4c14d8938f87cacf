// The sample set of the well-bore formats: survey listings of the three
// listing formats from a database survey, tops files of the four layouts
// and an MMS velocity file for its wells, and their malformed variants.
#include "vendorsamples.h"

#include "kvfs.h"

#include <cmath>

namespace vendorsamples {

namespace {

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

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// Whether every value fits the narrowest field of the three listings (the
// Schlumberger east offset: seven columns, two decimals).
bool FitsListings(const ListingSurvey& s)
{
    if (s.stations.size() < 6)
        return false;
    for (const ListingStation& st : s.stations) {
        if (st.ew <= -999.995 || st.ew >= 9999.995 || std::fabs(st.ns) >= 9999.995 || st.md >= 99999.0)
            return false;
    }
    return true;
}

std::vector<std::string> Halliburton(const ListingSurvey& s, const std::string& variant)
{
    const std::string title = "WELL " + s.api + "  " + variant;
    return HalliburtonListing(title, s.stations);
}

// Lines the station rule passes over or takes in unusual forms: a heading
// with five commas, a station with more than six commas, one whose depth
// is not a number, a lower-case s before the fifth comma, commas beyond
// column 80.
std::vector<std::string> HalliburtonOdd(const ListingSurvey& s)
{
    std::vector<std::string> lines = {"HALLIBURTON LISTING WITH ODD LINES",
                                      "  DEPTH, INC, AZI, TVD, NS, EW  (FIVE COMMAS)"};
    std::vector<ListingStation> st(s.stations.end() - 4, s.stations.end());
    lines.push_back(HalliburtonLine(st[0]));
    std::string more = HalliburtonLine(st[1]);
    more.resize(75, ' ');
    more += ",X,Y";
    lines.push_back(more);
    std::string notNumber = HalliburtonLine(st[2]);
    notNumber.replace(3, 9, "  ABC.DEF");
    lines.push_back(notNumber);
    ListingStation south = st[3];
    south.ns = -std::fabs(south.ns) - 1.0;
    std::string lower = HalliburtonLine(south);
    lower[60] = 's';
    lines.push_back(lower);
    lines.push_back(std::string(76, '-') + "    ,,,,,,,,");
    return lines;
}

std::vector<std::string> SchlumbergerTwoApi(const ListingSurvey& s, const std::string& otherApi)
{
    std::vector<std::string> lines = {"SCHLUMBERGER SURVEY OF TWO API LINES", SchlumbergerApiLine(otherApi)};
    for (std::size_t i = 0; i < 3; ++i)
        lines.push_back(SchlumbergerLine(static_cast<int>(i + 1), s.stations[i]));
    lines.push_back(SchlumbergerApiLine(s.api));
    for (std::size_t i = 3; i < 6; ++i)
        lines.push_back(SchlumbergerLine(static_cast<int>(i + 1), s.stations[i]));
    return lines;
}

// A dotted rule amid the stations, lines of ten and twelve periods, and a
// station south of the well.
std::vector<std::string> SchlumbergerOdd(const ListingSurvey& s)
{
    std::vector<std::string> lines = {"SCHLUMBERGER LISTING WITH ODD LINES", SchlumbergerApiLine(s.api)};
    const std::size_t n = s.stations.size();
    lines.push_back(SchlumbergerLine(1, s.stations[n - 2]));
    lines.push_back(std::string(120, '.'));
    lines.push_back("TEN PERIODS . . . . . . . . . .");
    lines.push_back("TWELVE PERIODS . . . . . . . . . . . .");
    ListingStation south = s.stations[n - 1];
    south.ns = -std::fabs(south.ns) - 1.0;
    lines.push_back(SchlumbergerLine(2, south));
    lines.push_back(std::string(60, '.'));
    return lines;
}

// A heading of seven periods (a station of zeros), lines of six and eight
// periods, a station south and west of the well.
std::vector<std::string> OpenWorksOdd(const ListingSurvey& s)
{
    std::vector<std::string> lines = {"OPENWORKS LISTING WITH ODD LINES", "NOTE. THE. HEADING. HAS. SEVEN. PERIODS. ."};
    lines.push_back("SIX . . . . . .");
    const std::size_t n = s.stations.size();
    lines.push_back(OpenWorksLine(s.stations[n - 2]));
    lines.push_back("EIGHT . . . . . . . .");
    ListingStation sw = s.stations[n - 1];
    sw.ns = -std::fabs(sw.ns) - 1.0;
    sw.ew = -std::fabs(sw.ew) - 1.0;
    lines.push_back(OpenWorksLine(sw));
    return lines;
}

std::vector<std::string> TooDeep(const ListingSurvey& s, std::vector<std::string> (*listing)(const ListingSurvey&))
{
    ListingSurvey deep = s;
    deep.stations.back().md = 123456.78;
    return listing(deep);
}

std::vector<std::string> HalliburtonPlain(const ListingSurvey& s)
{
    return Halliburton(s, "");
}
std::vector<std::string> SchlumbergerPlain(const ListingSurvey& s)
{
    return SchlumbergerListing(s.api, s.stations);
}
std::vector<std::string> OpenWorksPlain(const ListingSurvey& s)
{
    return OpenWorksListing("WELL " + s.api, s.stations);
}

// ---- tops

std::vector<std::string> FixedTops(const std::vector<TopsWell>& wells)
{
    std::vector<std::string> lines;
    for (const TopsWell& w : wells)
        Append(lines, TopsFixedRecords(w));
    return lines;
}

std::vector<std::string> PaleoTops(const std::vector<TopsWell>& wells)
{
    std::vector<std::string> lines = {PaleoHeaderLine()};
    for (const TopsWell& w : wells)
        Append(lines, PaleoRecords(w));
    return lines;
}

// No header first, blank lines, a header line amid the data, a quality
// instead of a depth, a fauna id of three digits, a depth that is no number.
std::vector<std::string> PaleoOdd(const TopsWell& w)
{
    const std::string& a = w.api;
    return {"",
            a + "," + w.fileId + ",RD123,12,ECO1,QUALITY INSTEAD OF DEPTH,GLOBIGERINA,PLIOCENE",
            a + "," + w.fileId + ",8450,123,ECO2,THREE DIGIT FAUNA,BOLIVINA,MIOCENE",
            "",
            PaleoHeaderLine(),
            a + "," + w.fileId + ",9X10,12,,NO DEPTH,ROBULUS,MIOCENE",
            a + "," + w.fileId + ",9900,14,ECOZ,,,MIOCENE"};
}

std::vector<std::string> EdsTops(const std::vector<TopsWell>& wells)
{
    std::vector<std::string> lines;
    for (const TopsWell& w : wells)
        lines.push_back(EdsRecord(w));
    return lines;
}

// A blank line, an API without quotes, a short and an all-zero API, a well
// of twelve tops and ten faults (an eleventh fault group not read), a well
// whose second top name is empty, depths with and without decimals.
std::vector<std::string> EdsOdd(const TopsWell& base)
{
    std::vector<std::string> lines = {""};
    TopsWell unquoted = base;
    std::string r = EdsRecord(unquoted);
    lines.push_back(r.substr(1, base.api.size()) + r.substr(base.api.size() + 2));
    TopsWell shortApi = base;
    shortApi.api = "1770412";
    lines.push_back(EdsRecord(shortApi));
    TopsWell zeros = base;
    zeros.api = "00 000 00000";
    lines.push_back(EdsRecord(zeros));
    TopsWell full = base;
    full.api = base.api.substr(0, 10) + "01";
    full.tops.clear();
    full.faults.clear();
    for (int i = 0; i < 12; ++i) {
        Top t;
        t.name = "TOP " + std::to_string(i + 1);
        t.md = 1000.0 * (i + 1) + 0.56;
        t.tvd = 1000.0 * (i + 1);
        t.extension = i == 0 ? "EXT" : "";
        full.tops.push_back(t);
    }
    for (int i = 0; i < 10; ++i) {
        Top f;
        f.faultThrow = 100 + i;
        f.md = 12345 + i;
        f.tvd = 12000 + i;
        full.faults.push_back(f);
    }
    lines.push_back(EdsRecord(full) + ",\"999\",1,1");
    TopsWell gap = base;
    gap.api = base.api.substr(0, 10) + "02";
    gap.tops.resize(3);
    gap.tops[1].name = "";
    gap.faults.clear();
    Top f;
    f.faultThrow = 75;
    f.md = 5000;
    f.tvd = 4900;
    gap.faults.push_back(f);
    lines.push_back(EdsRecord(gap));
    return lines;
}

std::vector<std::string> EdsTooManyCommas(const TopsWell& w)
{
    return {EdsRecord(w), "\"" + w.api + "\"" + std::string(1001, ','), EdsRecord(w)};
}

std::vector<std::string> MmsPaleo(const std::vector<TopsWell>& wells)
{
    std::vector<std::string> lines = {"MMS PALEONTOLOGICAL DATA"};
    for (const TopsWell& w : wells)
        Append(lines, MmsPaleoRecords(w));
    return lines;
}

// Tops before any header, with the header that is then ignored; a header
// without tops before another well's header; a repeated header of one well
// with a date that is no date; an all-zero API number with its tops.
std::vector<std::string> MmsPaleoOdd(const std::vector<TopsWell>& wells)
{
    std::vector<std::string> lines;
    const std::vector<std::string> first = MmsPaleoRecords(wells[3]);
    TopsWell ignored = wells[3];
    ignored.api = "177034091600";
    lines.push_back(first[1]);
    lines.push_back(MmsPaleoRecords(ignored)[0]);
    lines.push_back(first[0]);
    for (std::size_t i = 2; i < first.size(); ++i)
        lines.push_back(first[i]);
    TopsWell bare = wells[0];
    bare.tops.clear();
    Append(lines, MmsPaleoRecords(bare));
    const std::vector<std::string> second = MmsPaleoRecords(wells[1]);
    TopsWell repeated = wells[1];
    repeated.fileId = "REPEATED1";
    repeated.revisionDate = 19991301;
    lines.push_back(second[0]);
    lines.push_back(second[1]);
    lines.push_back(MmsPaleoRecords(repeated)[0]);
    for (std::size_t i = 2; i < second.size(); ++i)
        lines.push_back(second[i]);
    TopsWell zero = wells[2];
    zero.api = "000000000000";
    Append(lines, MmsPaleoRecords(zero));
    return lines;
}

// ---- velocity

std::vector<std::string> Velocities(const std::vector<VelocitySurvey>& surveys)
{
    std::vector<std::string> lines;
    for (const VelocitySurvey& s : surveys)
        Append(lines, VelocityRecords(s));
    return lines;
}

// A first point at zero, a later zero time, times going back twice, depths
// going back twice, blank lines, and one well's lines split in two runs.
std::vector<std::string> VelocityOdd(const std::vector<VelocitySurvey>& surveys)
{
    const VelocitySurvey& a = surveys[0];
    const VelocitySurvey& b = surveys[1];
    std::vector<std::string> lines;
    lines.push_back(VelocityLine(a.api, a.date, {0.0, 0.0}));
    lines.push_back(VelocityLine(a.api, a.date, {0.10, 500.0}));
    lines.push_back(VelocityLine(a.api, a.date, {0.0, 1000.0}));
    lines.push_back(VelocityLine(a.api, a.date, {0.30, 1500.0}));
    lines.push_back(VelocityLine(a.api, a.date, {0.25, 2000.0}));
    lines.push_back(VelocityLine(a.api, a.date, {0.40, 1800.0}));
    lines.push_back(VelocityLine(a.api, a.date, {0.35, 1700.0}));
    Append(lines, VelocityRecords(b));
    lines.push_back("");
    lines.push_back("");
    lines.push_back(VelocityLine(a.api, a.date, {0.50, 2500.0}));
    return lines;
}

} // namespace

bool WriteBoreSampleSet(kvora::esql::Context& ctx, const std::string& folder, std::vector<std::string>& written,
                        std::string& error)
{
    std::vector<ListingSurvey> surveys;
    if (!ReadListingSurveys(ctx, "GULF_MEXICO", 0, surveys, error))
        return false;
    std::vector<Well> wells;
    if (!ReadWells(ctx, "GULF_MEXICO", 8, wells, error))
        return false;
    const ListingSurvey* s = nullptr;
    for (const ListingSurvey& candidate : surveys) {
        if (FitsListings(candidate)) {
            s = &candidate;
            break;
        }
    }
    if (s == nullptr || wells.size() < 8) {
        error = "the database holds too few wells, or no survey that fits the listings";
        return false;
    }
    const std::vector<TopsWell> tops = SyntheticTops(wells, 4);
    const std::vector<VelocitySurvey> velocities = SyntheticVelocities(wells, 4);
    Output out{folder, written, error};
    return out.Write("halliburton_survey.txt", HalliburtonPlain(*s)) &&
           out.Write("halliburton_odd_lines.txt", HalliburtonOdd(*s)) &&
           out.Write("halliburton_too_deep.txt", TooDeep(*s, &HalliburtonPlain)) &&
           out.Write("schlumberger_survey.txt", SchlumbergerPlain(*s)) &&
           out.Write("schlumberger_two_api.txt", SchlumbergerTwoApi(*s, wells[7].api)) &&
           out.Write("schlumberger_no_api.txt", {SchlumbergerLine(1, s->stations[0]),
                                                 SchlumbergerLine(2, s->stations[1])}) &&
           out.Write("schlumberger_odd_lines.txt", SchlumbergerOdd(*s)) &&
           out.Write("schlumberger_too_deep.txt", TooDeep(*s, &SchlumbergerPlain)) &&
           out.Write("openworks_survey.txt", OpenWorksPlain(*s)) &&
           out.Write("openworks_odd_lines.txt", OpenWorksOdd(*s)) &&
           out.Write("openworks_too_deep.txt", TooDeep(*s, &OpenWorksPlain)) &&
           out.Write("tops_fixed.dat", FixedTops(tops)) && out.Write("tops_paleo.csv", PaleoTops(tops)) &&
           out.Write("tops_paleo_odd.csv", PaleoOdd(tops[0])) && out.Write("tops_eds.csv", EdsTops(tops)) &&
           out.Write("tops_eds_odd.csv", EdsOdd(tops[0])) &&
           out.Write("tops_eds_commas.csv", EdsTooManyCommas(tops[1])) &&
           out.Write("tops_mms_paleo.dat", MmsPaleo(tops)) && out.Write("tops_mms_paleo_odd.dat", MmsPaleoOdd(tops)) &&
           out.Write("velocity_mms.dat", Velocities(velocities)) &&
           out.Write("velocity_odd.dat", VelocityOdd(velocities));
}

} // namespace vendorsamples
