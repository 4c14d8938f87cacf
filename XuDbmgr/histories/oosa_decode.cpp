// The OOSA reader's decoding of one well: the lines kept as they are read
// (card list, history entries, deletion lines), then the API number, the
// operator, area and block, locations and coordinates, lease, type, field,
// depths, dates and elevations into the well record.
#include "oosa_p.h"
#include "well_readers_p.h"

#include "XuCommon.h"

#include <cmath>

namespace xudbmgr::oosa {

namespace {

using detail::Msg;
using hist::Blank;
using hist::Cols;
using hist::Number;
using hist::Real;
using hist::Trimmed;

constexpr int kMaxMadeUp = 9999;        // four digits in characters 7-10
constexpr double kBadDistance = 0.1;    // degrees between surface and bottom
constexpr std::size_t kPart = 80;

// The columns of a line that history keeps, by record code.
std::string Rebuilt(const std::string& line, std::string_view code)
{
    std::vector<std::pair<int, int>> keep;
    if (code == "01")
        keep = {{1, 192}, {195, 230}};
    else if (code == "03")
        keep = {{1, 80}, {83, 88}, {91, 96}, {99, 104}, {105, 230}};
    else if (code == "09")
        keep = {{1, 57}, {58, 218}};
    else if (code == "10")
        keep = {{1, 57}, {58, 63}, {64, 69}, {70, 108}, {109, 114}, {115, 214}};
    else
        keep = {{1, hist::kCardWidth}};
    return hist::KeptColumns(line, keep);
}

// The history entries of a rebuilt line: 80-character parts up to its last
// non-blank column, each with the sequence of columns 48-50 and its part
// digit.
void Entries(const std::string& line, const std::string& text)
{
    const std::size_t used = std::max<std::size_t>(xforc::LenTrim(text), 1);
    for (std::size_t part = 0; part * kPart < used && part < 3; ++part) {
        WellHistory& h = wellhist;
        if (h.count >= WellHistory::kMax)
            return;
        WellHistEntry& e = h.entry[h.count++];
        ++h.counter;
        e.wellId = Cols(line, 169, 182);
        e.code = Cols(line, 46, 47);
        e.seq = std::string(Cols(line, 48, 50)) + static_cast<char>('0' + part);
        e.text = std::string_view(text).substr(part * kPart, kPart);
        e.flag = "A";
    }
}

// A location line's offsets: north-south (58-62, 63), east-west (64-68,
// 69), cut to whole feet.
void Offsets(const std::string& line, int& ns, xforc::Char<4>& nsText, int& ew, xforc::Char<4>& ewText)
{
    ns = hist::Feet(Cols(line, 58, 62));
    ew = hist::Feet(Cols(line, 64, 68));
    const char n = line[62], e = line[68];
    nsText = n == 'N' ? "FNL " : n == 'S' ? "FSL " : "";
    ewText = e == 'E' ? "FEL " : e == 'W' ? "FWL " : "";
}

bool HasDirection(const std::string& line)
{
    return line[62] == 'N' || line[62] == 'S' || line[68] == 'E' || line[68] == 'W';
}

// The API number: normalised, made up when too short, marked when the
// same as the well before.  False for a counter that no longer fits.
std::string Api(const std::string& header, hist::Control& c, const std::string& previousApi)
{
    std::string api = Trimmed(Cols(header, 169, 182));
    c.apiAsRead = api;
    c.surfArea = c.bottArea = api.substr(0, 5);
    if (api.size() >= 10) {
        if (api.rfind("00000", 0) == 0)
            api.replace(0, 5, "10000");
        for (const char* state : {"17", "42", "60"}) {
            const std::string s(state);
            if (api == s + "0000000000" || api == s + "00000000")
                api = s + "000";
        }
    }
    if (api.size() < 10) {
        if (c.phonyCounter > kMaxMadeUp) {
            Msg(" *** API Number " + api + " cannot be made up: the counter is full ***");
        } else {
            api.resize(12, ' ');
            api.replace(6, 4, detail::Formatted("(i4.4)", c.phonyCounter));
            api.replace(10, 2, "X0");
            ++c.phonyCounter;
            ++c.madeUpCount;
            c.trusted = false;
        }
    }
    if (api.size() < 12)
        api.resize(12, ' ');
    for (std::size_t i = 0; i < 12; ++i)
        if (api[i] == ' ')
            api[i] = '0';
    c.baseApi = api.substr(0, 12);
    if (!previousApi.empty() && api.substr(0, 12) == previousApi) {
        api[11] = '1';
        c.duplicate = true;
    }
    return api.substr(0, 14);
}

std::string FieldName(const std::string& header, const std::string& areaCode)
{
    std::string name(Cols(header, 58, 82));
    const std::size_t fld = name.find("FLD");
    if (fld != std::string::npos) {
        name = name.substr(0, fld);
        const char col12 = header[11];
        for (char& ch : name)
            if (ch == '-' || ch == col12)
                ch = ' ';
    }
    name = detail::Trim(name);
    if (!name.empty() && name.size() < 3)
        name = std::string(3 - name.size(), '0') + name;
    const bool numeric = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
    if (numeric || areaCode.empty())
        return name.substr(0, 30);
    return (areaCode + " " + name).substr(0, 30);
}

// The zone of the API's area: the area table's base projection, else by
// state.
void Projection(const std::string& area, hist::Lookups& lk)
{
    int zone = 0;
    if (lk.BaseProjection(area, zone) && zone != 0) {
        ll2[0] = zone;
        return;
    }
    if (area.rfind("17", 0) == 0)
        ll2[0] = 3;
    else if (area.rfind("42", 0) == 0)
        ll2[0] = 1;
    else if (area.rfind("60", 0) == 0)
        ll2[0] = 115;
}

void Surface(Collected& k, hist::Lookups& lk, hist::Control& c, int headerBlock, WellRecord& w)
{
    if (k.surface.empty()) {
        w.surfblk = static_cast<short>(headerBlock);
        return;
    }
    const std::string* line = &k.surface[0];
    if (!HasDirection(*line) && k.surface.size() > 1)
        line = &k.surface[1];
    Offsets(*line, w.surfnsoff, w.surfnstxt, w.surfewoff, w.surfewtxt);
    int block = 0;
    bool extA = false;
    if (!hist::LineBlock(*line, 76, 81, block, extA))
        block = headerBlock;
    w.surfblk = static_cast<short>(block);
    if (extA)
        w.surfext = "A";
    const std::string area(Cols(*line, 70, 74));
    if (area != "00000" && !Blank(area)) {
        const std::string found = lk.BlockRange(area, block);
        if (!found.empty() && found != Cols(c.apiAsRead, 1, 5)) {
            c.surfAreaChanged = true;
            c.surfArea = found;
        }
    }
}

void Bottom(Collected& k, hist::Lookups& lk, hist::Control& c, int headerBlock, WellRecord& w, double& lat,
            double& lon)
{
    if (!k.directional.empty()) {
        for (const std::string& line : k.directional) {
            w.bottnsoff = hist::Feet(Cols(line, 70, 74));
            w.bottnstxt = line[74] == 'S' ? "SOS " : "NOS ";
            w.bottewoff = hist::Feet(Cols(line, 76, 80));
            w.bottewtxt = line[80] == 'W' ? "WOS " : "EOS ";
            w.mdepth = hist::Depth6(Cols(line, 58, 63));
            w.tvd = hist::Depth6(Cols(line, 64, 69));
            lat = Real(Cols(line, 208, 216), 0);
            lon = Real(Cols(line, 217, 226), 0);
        }
        return;
    }
    if (!k.bottom.empty()) {
        const std::string& line = k.bottom[0];
        Offsets(line, w.bottnsoff, w.bottnstxt, w.bottewoff, w.bottewtxt);
        int block = 0;
        bool extA = false;
        if (!hist::LineBlock(line, 76, 81, block, extA))
            block = headerBlock;
        w.bottblk = static_cast<short>(block);
        if (extA)
            w.bottext = "A";
        const std::string area(Cols(line, 70, 74));
        if (area != "00000" && !Blank(area)) {
            const std::string found = lk.BlockRange(area, block);
            if (!found.empty()) {
                w.bottscc = found;
                if (found != Cols(c.apiAsRead, 1, 5)) {
                    c.bottAreaChanged = true;
                    c.bottArea = found;
                }
            }
        }
        lat = Real(Cols(line, 208, 216), 0);
        lon = Real(Cols(line, 217, 226), 0);
        return;
    }
    std::string area, ext;
    int block = 0;
    if (lk.LeaseBlock(Trimmed(w.ocsnum.View()), area, block, ext)) {
        w.bottscc = area;
        w.bottblk = static_cast<short>(block);
        w.bottext = ext;
    }
}

void Coordinates(Collected& k, hist::Lookups& lk, double& lat, double& lon)
{
    const std::string& line = k.coordinates;
    if (line.empty() || (Blank(Cols(line, 58, 80)) && Blank(Cols(line, 180, 211)))) {
        lat = lon = 0;
        return;
    }
    const double x = Real(Cols(line, 58, 68), 0), y = Real(Cols(line, 69, 80), 0);
    lk.ToGeographic(x, y, lat, lon);
    if (!Blank(Cols(line, 180, 211))) {
        lat = Real(Cols(line, 180, 195), 8);
        lon = Real(Cols(line, 196, 211), 8);
    }
}

// The bottom point against the surface point: a bad location, or a bottom
// that takes the surface position.
void CheckBottom(hist::Control& c, int logUnit, const WellRecord& w, double coords[4])
{
    double& slon = coords[0];
    double& slat = coords[1];
    double& blon = coords[2];
    double& blat = coords[3];
    const char* const values = "(i6,1x,a,1x,a,4f10.5)";
    if (blon != 0 && blat != 0 && (std::fabs(blon - slon) > kBadDistance || std::fabs(blat - slat) > kBadDistance)) {
        ++c.badLocations;
        Msg("---- Bad Lat/Long values----");
        const std::string line =
            "      ##### Bad Locations : Surf Long/Lat - BTH Long/Lat :  #####" +
            detail::Formatted(values, c.badLocations, w.apinum, w.type, slon, slat, blon, blat);
        Msg(line);
        if (logUnit > 0)
            xforc::Write(logUnit, "(a)", line);
    } else if (blon == 0 && blat == 0) {
        blon = slon;
        blat = slat;
        c.bottomReplaced = true;
        ++c.zeroedBottoms;
        Msg(detail::Formatted(values, c.zeroedBottoms, w.apinum, w.type, slon, slat, blon, blat));
    }
}

void Depths(Collected& k, WellRecord& w)
{
    const std::string& c03 = k.coordinates;
    if (c03.empty())
        return;
    w.ptvd = hist::Depth6(Cols(c03, 105, 110));
    w.pbtvd = hist::Depth6(Cols(c03, 156, 161));
    w.pmdepth = hist::Depth6(Cols(c03, 162, 167));
    if (w.ptvd == 0 && w.pmdepth > 0)
        w.ptvd = w.pmdepth;
    if (k.directional.empty()) {
        const int total = hist::Depth6(Cols(c03, 174, 179));
        w.mdepth = w.tvd = total >= 1 ? total : 0;
    }
    w.spuddate = Number(Cols(c03, 89, 96));
    w.compdate = Number(Cols(c03, 97, 104));
    w.leasename = Cols(c03, 51, 56);
}

} // namespace

void TakeLine(const std::string& line, const std::string& asRead, Collected& k, hist::Control& c)
{
    const std::string code(Cols(line, 46, 47));
    if (hist::KeepDeletion(code, line, c, c.deletions) || !k.open)
        return;
    k.raw.push_back(line);
    hist::FileLine(code, line, k);
    hist::KeepCard(code == "10" ? Rebuilt(line, code) : line.substr(0, hist::kCardWidth),
                   code == "10" ? Rebuilt(asRead, code) : asRead.substr(0, hist::kCardWidth), k, c);
    if (!c.history)
        return;
    if (code == "01" || code == "03" || code == "09" || code == "10")
        Entries(line, Rebuilt(line, code));
    hist::NoteRemarks(code, line, c);
}

int Decode(Collected& k, hist::Lookups& lk, hist::Control& c, const std::string& previousApi, int logUnit,
           WellRecord& w)
{
    ClearWellRecord(w);
    std::string header = k.header;
    header.replace(41, 3, "   ");
    const std::string api = Api(header, c, previousApi);
    w.apinum = api;
    if (api.substr(0, 12) == "177212004400")
        return -3;
    for (int i = 0; i < wellhist.count; ++i)
        wellhist.entry[i].wellId = api;

    const int code = Number(Cols(header, 19, 22));
    const std::string company = Trimmed(Cols(header, 108, 132));
    // A well the load refuses as cut adds no operator of its own.
    const readers::ReaderNotes& notes = readers::LastReaderNotes();
    if (code != 0 && notes.end.Why(notes.unit, "well").empty())
        c.newOperator = lk.AddOperator(code, company);
    w.cocode = static_cast<short>(code);
    w.coname = company;
    const std::string areaCode = lk.AreaByName(Trimmed(Cols(header, 83, 93)) + "%");
    const std::string stateCounty = api.substr(0, 5);
    Projection(stateCounty, lk);
    if (lk.Failed())
        return -5;

    w.act = "a";
    int flag = 0;
    set_loflag(w.apinum.Data(), static_cast<int>(w.apinum.Width()), &flag);
    w.loflag = flag == 1 || flag == 2 ? "l" : "o";
    w.surfscc = stateCounty;
    w.bottscc = stateCounty;
    w.ocsnum = hist::LeaseNumber(header);
    w.leasetype = Cols(header, 23, 23);
    w.type = hist::WellType(header);
    const std::string number = hist::WellNumber(header);
    w.wellnum = number;
    w.stwell = hist::SideTrack(api, number);
    w.confl = "Y";
    w.depthu = "f";
    w.wdepthu = "f";
    w.elevu = "f";
    w.fldname = FieldName(header, areaCode);
    w.fldtype = header.size() > 200 && header[200] == 'F' && !c.exploratory ? "D" : "E";

    const int headerBlock = Number(Cols(header, 13, 17));
    Surface(k, lk, c, headerBlock, w);
    double coords[4] = {};
    Bottom(k, lk, c, headerBlock, w, coords[3], coords[2]);
    Coordinates(k, lk, coords[1], coords[0]);
    if (lk.Failed())
        return -5;
    Depths(k, w);
    if (!k.rig.empty() && !Blank(k.rig))
        wellcomp.elev_datum = hist::RigAndElevation(k.rig, w);
    else
        wellcomp.elev_datum = "KB";
    CheckBottom(c, logUnit, w, coords);
    w.surflong = static_cast<float>(coords[0]);
    w.surflat = static_cast<float>(coords[1]);
    w.bottlong = static_cast<float>(coords[2]);
    w.bottlat = static_cast<float>(coords[3]);
    for (int i = 0; i < 4; ++i)
        wellcomp.precise_coords[i] = coords[i];
    return 0;
}

} // namespace xudbmgr::oosa
