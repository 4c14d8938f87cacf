// The Scout reader's decoding of one well: the lines kept as they are read
// (raw lines, history texts, deletion lines), then the API number, operator,
// lease, type, well number, field, the surface located from block and
// offsets (or from the file's grid coordinates), dates and depths, rig and
// elevation, and the bottom hole, into the well record.
#include "scout_p.h"

#include "XuCommon.h"

#include <cmath>

namespace xudbmgr::scout {

namespace {

using detail::Msg;
using hist::Blank;
using hist::Cols;
using hist::Number;
using hist::Real;
using hist::Trimmed;

constexpr int kMaxPhony = 99999;
constexpr double kSameXy = 2.0; // grid units within which the file's XY replaces the computed one

// The columns of a line that history keeps, by record code.
std::string Rebuilt(const std::string& line, std::string_view code)
{
    std::vector<std::pair<int, int>> keep;
    if (code == "01")
        keep = {{1, 192}, {195, 220}};
    else if (code == "03")
        keep = {{1, 80}, {83, 88}, {91, 96}, {99, 104}, {105, 220}};
    else if (code == "09")
        keep = {{1, 57}, {60, 220}};
    else if (code == "10")
        keep = {{1, 57}, {60, 65}, {68, 73}, {74, 112}, {115, 120}, {121, 220}};
    else
        keep = {{1, hist::kCardWidth}};
    return hist::KeptColumns(line, keep);
}

// The history texts of a line: line columns 46-50 and a part digit, then
// 80 characters.
void HistoryTexts(const std::string& line, std::string_view code, Collected& k)
{
    const std::string text = Rebuilt(line, code);
    const int last = static_cast<int>(std::max<std::size_t>(xforc::LenTrim(text), 1));
    const std::string key(Cols(line, 46, 50));
    const auto add = [&k, &key, &text](int first, int to, std::string part) {
        std::string entry = key + part;
        entry.resize(6, ' ');
        std::string piece(Cols(text, first, std::min(to, first + 79)));
        piece.resize(80, ' ');
        k.history.push_back(entry + piece);
    };
    if (code == "01") {
        add(1, 57, "0");
        add(58, 137, "1");
        if (last >= 138)
            add(138, last, "2");
    } else if (code == "03") {
        add(58, 137, "0");
        if (last >= 138) {
            add(138, last, "0");
            k.history.back().replace(3, 2, "20");
        }
    } else {
        add(58, 137, "0");
        if (last >= 138)
            add(138, last, "1");
    }
}

std::string Api(const std::string& header, hist::Control& c, const std::string& previousApi)
{
    std::string api = Trimmed(Cols(header, 169, 182));
    c.apiAsRead = api;
    c.surfArea = c.bottArea = api.substr(0, 5);
    if (api.empty())
        api = "10000";
    else if (api.rfind("00000", 0) == 0)
        api.replace(0, 5, "10000");
    if (api.size() < 10) {
        const int n = c.phonyCounter;
        if (n > kMaxPhony) {
            Msg(" *** API Number " + api + " cannot be made up: the counter is full ***");
        } else {
            const std::string digits = std::to_string(n);
            api.resize(12, ' ');
            api.replace(10 - digits.size(), digits.size(), digits);
            api.replace(10, 2, "X0");
            ++c.phonyCounter;
            ++c.madeUpCount;
            c.trusted = false;
        }
    }
    if (api.size() < 12)
        api.resize(12, ' ');
    c.baseApi = api.substr(0, 12);
    if (!previousApi.empty() && api.substr(0, 12) == previousApi) {
        api[11] = '1';
        c.duplicate = true;
    }
    for (std::size_t i = 0; i < 12; ++i)
        if (api[i] == ' ')
            api[i] = '0';
    return api.substr(0, 14);
}

std::string FieldName(const std::string& header, const std::string& area)
{
    if (area.empty())
        return std::string();
    const char col12 = header[11];
    std::string text(Cols(header, 58, 82));
    const auto blankOut = [col12](std::string& s) {
        for (char& ch : s)
            if (ch == '-' || (col12 != ' ' && ch == col12))
                ch = ' ';
    };
    const std::size_t fld = text.find("FLD");
    if (fld != std::string::npos) {
        text = text.substr(0, fld);
        blankOut(text);
    }
    std::string suffix;
    const std::size_t wc = text.find("WC");
    if (wc != std::string::npos) {
        suffix = Trimmed(text.substr(wc));
        text = text.substr(0, wc);
        blankOut(text);
    }
    std::string name = detail::Trim(text);
    if (!name.empty() && name.size() < 3)
        name = std::string(3 - name.size(), '0') + name;
    std::string field;
    if (name.size() == 4 && name.find_first_not_of("0123456789") == std::string::npos) {
        field = area + name + (col12 != ' ' ? std::string(1, col12) : std::string());
    } else if (name.size() >= 3 && name[2] == ' ') {
        const std::string head = name.substr(0, 2);
        const std::string digits = Trimmed(head);
        field = std::string(3 - std::min<std::size_t>(digits.size(), 3), '0') + digits + name.substr(3);
    } else {
        field = name;
    }
    if (!suffix.empty())
        field += " " + suffix;
    return field.substr(0, 30);
}

// Offsets of a location line and their reference texts.
void Offsets(const std::string& line, int& ns, xforc::Char<4>& nsText, int& ew, xforc::Char<4>& ewText)
{
    ns = hist::Feet(Cols(line, 58, 62));
    ew = hist::Feet(Cols(line, 64, 68));
    nsText = line[62] == 'S' ? "FSL " : "FNL ";
    ewText = line[68] == 'W' ? "FWL " : "FEL ";
}

bool HasDirection(const std::string& line)
{
    return line[68] == 'W' || line[68] == 'E' || line[62] == 'S' || line[62] == 'N';
}

// The block of a location line: 0 when it does not read, the header's
// block (and column-12 extension) below 1, "A" as its extension.
void Block(const std::string& line, const std::string& header, short& block, xforc::Char<3>& ext)
{
    int b = 0;
    bool extA = false;
    if (!hist::LineBlock(line, 75, 80, b, extA))
        b = 0;
    if (b < 1) {
        b = Number(Cols(header, 13, 17));
        ext = std::string(1, header[11]);
    }
    if (extA)
        ext = "A";
    block = static_cast<short>(b);
}

void Surface(Collected& k, hist::Lookups& lk, hist::Control& c, WellRecord& w)
{
    if (k.surface.empty())
        return;
    const std::string& first = k.surface[0];
    Block(first, k.header, w.surfblk, w.surfext);
    const std::string area(Cols(first, 70, 74));
    if (area != "00000" && !Blank(area)) {
        const std::string found = lk.BlockRange(area, w.surfblk);
        if (!found.empty() && found != Cols(c.apiAsRead, 1, 5)) {
            c.surfArea = found;
            c.surfAreaChanged = true;
        }
    }
    const std::string& offsets = k.surface.size() > 1 && !Blank(Cols(k.surface[1], 58, 69)) ? k.surface[1] : first;
    Offsets(offsets, w.surfnsoff, w.surfnstxt, w.surfewoff, w.surfewtxt);
    if (!HasDirection(offsets))
        return;
    double lat = 0, lon = 0, x = 0, y = 0;
    const int status = lk.Locate(Trimmed(w.surfscc.View()), w.surfblk, Trimmed(w.surfext.View()), w.surfnsoff,
                                 offsets[62] == 'S' ? 'S' : 'N', w.surfewoff, offsets[68] == 'W' ? 'W' : 'E', lat,
                                 lon, x, y);
    if (status == -5)
        c.irregular = true;
    if (status == 0) {
        w.surflat = static_cast<float>(lat);
        w.surflong = static_cast<float>(lon);
        wellcomp.precise_coords[0] = lon;
        wellcomp.precise_coords[1] = lat;
        c.calcX = x;
        c.calcY = y;
    }
}

// The "03" line: the file's grid coordinates, lease text, dates and depths;
// false when both coordinate fields are blank.
bool FileCoordinates(Collected& k, hist::Lookups& lk, hist::Control& c, WellRecord& w, int& totalDepth)
{
    const std::string& line = k.coordinates;
    if (line.empty() || (Blank(Cols(line, 58, 80)) && Blank(Cols(line, 180, 211))))
        return false;
    c.scoutX = Real(Cols(line, 58, 68), 0);
    c.scoutY = Real(Cols(line, 69, 80), 0);
    if (c.scoutX != c.calcX || c.scoutY != c.calcY) {
        c.xyDiffers = true;
        if (std::fabs(c.scoutX - c.calcX) < kSameXy && std::fabs(c.scoutY - c.calcY) < kSameXy) {
            c.calcX = c.scoutX;
            c.calcY = c.scoutY;
            double lat = 0, lon = 0;
            if (!lk.ToGeographic(c.calcX, c.calcY, lat, lon))
                k.conversionFailed = true;
            w.surflat = static_cast<float>(lat);
            w.surflong = static_cast<float>(lon);
            wellcomp.precise_coords[0] = lon;
            wellcomp.precise_coords[1] = lat;
        }
    }
    w.leasename = Cols(line, 51, 56);
    w.spuddate = Number(Cols(line, 89, 96));
    const int completion = Number(Cols(line, 97, 104));
    if (completion != 0)
        w.compdate = completion;
    w.ptvd = hist::Depth6(Cols(line, 105, 110));
    w.pbtvd = hist::Depth6(Cols(line, 156, 161));
    w.pmdepth = hist::Depth6(Cols(line, 162, 167));
    totalDepth = hist::Depth6(Cols(line, 174, 179));
    if (w.ptvd == 0 && w.pmdepth > 0)
        w.ptvd = w.pmdepth;
    return true;
}

void BottomFromLine(Collected& k, hist::Lookups& lk, hist::Control& c, WellRecord& w)
{
    const std::string& first = k.bottom[0];
    Block(first, k.header, w.bottblk, w.bottext);
    const std::string area(Cols(first, 70, 74));
    if (area != "00000" && !Blank(area)) {
        const std::string found = lk.BlockRange(area, w.bottblk);
        if (!found.empty()) {
            w.bottscc = found;
            if (found != Cols(c.apiAsRead, 1, 5)) {
                c.bottArea = found;
                c.bottAreaChanged = true;
            }
        }
    }
    const std::string& offsets = k.bottom.size() > 1 && !Blank(Cols(k.bottom[1], 58, 69)) ? k.bottom[1] : first;
    Offsets(offsets, w.bottnsoff, w.bottnstxt, w.bottewoff, w.bottewtxt);
    if (Blank(Cols(offsets, 58, 69))) {
        w.bottlat = w.bottlong = 0;
        return;
    }
    if (!HasDirection(offsets))
        return;
    const std::string bottomArea = Trimmed(w.bottscc.View()).empty() ? Trimmed(w.surfscc.View())
                                                                     : Trimmed(w.bottscc.View());
    double lat = 0, lon = 0, x = 0, y = 0;
    const int status = lk.Locate(bottomArea, w.bottblk, Trimmed(w.bottext.View()), w.bottnsoff,
                                 offsets[62] == 'S' ? 'S' : 'N', w.bottewoff, offsets[68] == 'W' ? 'W' : 'E', lat,
                                 lon, x, y);
    if (status == -5)
        c.irregular = true;
    if (status == 0) {
        w.bottlat = static_cast<float>(lat);
        w.bottlong = static_cast<float>(lon);
        wellcomp.precise_coords[2] = lon;
        wellcomp.precise_coords[3] = lat;
    }
}

void BottomFromPoints(Collected& k, hist::Lookups& lk, hist::Control& c, WellRecord& w)
{
    for (const std::string& line : k.directional) {
        w.mdepth = hist::Depth6(Cols(line, 58, 63));
        w.tvd = hist::Depth6(Cols(line, 64, 69));
        w.bottnsoff = hist::Feet(Cols(line, 70, 74));
        w.bottnstxt = line[74] == 'S' ? "SOS " : "NOS ";
        w.bottewoff = hist::Feet(Cols(line, 76, 80));
        w.bottewtxt = line[80] == 'W' ? "WOS " : "EOS ";
        const bool direction = line[74] == 'S' || line[74] == 'N' || line[80] == 'W' || line[80] == 'E';
        if (!direction)
            continue;
        if (c.calcX == 0 && c.calcY == 0) {
            c.cannotComputeBottom = true;
            continue;
        }
        const double x = c.calcX + (line[80] == 'W' ? -w.bottewoff : w.bottewoff);
        const double y = c.calcY + (line[74] == 'S' ? -w.bottnsoff : w.bottnsoff);
        double lat = 0, lon = 0;
        if (!lk.ToGeographic(x, y, lat, lon))
            k.conversionFailed = true;
        w.bottlat = static_cast<float>(lat);
        w.bottlong = static_cast<float>(lon);
        wellcomp.precise_coords[2] = lon;
        wellcomp.precise_coords[3] = lat;
    }
}

void Bottom(Collected& k, hist::Lookups& lk, hist::Control& c, WellRecord& w, int totalDepth)
{
    if (!k.directional.empty())
        BottomFromPoints(k, lk, c, w);
    else if (!k.bottom.empty())
        BottomFromLine(k, lk, c, w);
    if (k.directional.empty() && !c.notCompleted && totalDepth > 1)
        w.mdepth = w.tvd = totalDepth;
    if (k.directional.empty() && k.bottom.empty()) {
        std::string area, ext;
        int block = 0;
        if (lk.LeaseBlock(Trimmed(w.ocsnum.View()), area, block, ext)) {
            w.bottscc = area;
            w.bottblk = static_cast<short>(block);
            w.bottext = ext;
        } else {
            w.bottblk = 0;
        }
    }
    if (Trimmed(w.bottscc.View()).empty())
        w.bottscc = w.surfscc;
    if (w.bottlat == 0 && w.bottlong == 0) {
        w.bottlat = w.surflat;
        w.bottlong = w.surflong;
        wellcomp.precise_coords[2] = wellcomp.precise_coords[0];
        wellcomp.precise_coords[3] = wellcomp.precise_coords[1];
    }
}

// The history texts into the well's history entries.
void Entries(const Collected& k, const std::string& api)
{
    WellHistory& h = wellhist;
    for (const std::string& t : k.history) {
        if (h.count >= WellHistory::kMax)
            break;
        WellHistEntry& e = h.entry[h.count++];
        ++h.counter;
        e.wellId = api;
        e.code = t.substr(0, 2);
        e.seq = t.substr(2, 4);
        e.flag = "A";
        e.text = t.substr(6, 80);
    }
}

} // namespace

void TakeLine(const std::string& line, const std::string& asRead, Collected& k, hist::Control& c)
{
    const std::string code(Cols(line, 46, 47));
    if (hist::KeepDeletion(code, line, c, c.wellDeletions) || !k.open)
        return;
    hist::FileLine(code, line, k);
    hist::KeepCard(line.substr(0, hist::kCardWidth), asRead.substr(0, hist::kCardWidth), k, c);
    if (!c.history)
        return;
    HistoryTexts(line, code, k);
    hist::NoteRemarks(code, line, c);
}

int Decode(Collected& k, hist::Lookups& lk, hist::Control& c, const std::string& previousApi, WellRecord& w)
{
    ClearWellRecord(w);
    for (double& p : wellcomp.precise_coords)
        p = 0;
    w.bottewtxt = "EOS ";
    w.bottnstxt = "NOS ";
    std::string header = k.header;
    header.replace(41, 3, "   ");
    const std::string api = Api(header, c, previousApi);
    w.apinum = api;
    const std::string stateCounty = api.substr(0, 5);
    w.surfscc = stateCounty;
    w.act = "a";
    int flag = 0;
    set_loflag(w.apinum.Data(), static_cast<int>(w.apinum.Width()), &flag);
    w.loflag = flag == 1 || flag == 2 ? "l" : "o";
    w.cocode = static_cast<short>(Number(Cols(header, 19, 22)));
    c.companyName = Trimmed(Cols(header, 108, 132));
    std::string name;
    if (lk.OperatorName(w.cocode, name)) {
        w.coname = name;
    } else {
        c.noOperatorName = true;
        w.coname = c.companyName;
    }
    w.leasetype = Cols(header, 23, 23);
    w.ocsnum = hist::LeaseNumber(header);
    w.type = hist::WellType(header);
    const std::string type = Trimmed(w.type.View());
    for (const char* p : {"DRL", "LOC", "???", "NEW"})
        c.notCompleted = c.notCompleted || type.rfind(p, 0) == 0;
    int zone = 0;
    if (lk.BaseProjection(stateCounty, zone))
        ll2[0] = zone;
    std::string area = lk.AreaByName(Trimmed(Cols(header, 83, 93)) + "%");
    if (area.empty())
        area = lk.AreaByStateCounty(stateCounty);
    w.fldname = FieldName(header, area);
    const std::string number = hist::WellNumber(header);
    w.wellnum = number;
    w.confl = "Y";
    w.depthu = "f";
    w.wdepthu = "f";
    w.elevu = "f";
    if (lk.Failed())
        return -5;

    Surface(k, lk, c, w);
    int totalDepth = 0;
    FileCoordinates(k, lk, c, w, totalDepth);
    if (!k.rig.empty() && !Blank(k.rig))
        c.elevRef = hist::RigAndElevation(k.rig, w);
    else
        c.elevRef = "KB";
    wellcomp.elev_datum = c.elevRef;
    if (w.elevkb > 0) {
        if (w.elevdf == 0)
            w.elevdf = w.elevkb;
        if (w.elev == 0)
            w.elev = w.elevkb;
    }
    Bottom(k, lk, c, w, totalDepth);
    w.fldtype = header.size() > 200 && header[200] == 'F' && !c.exploratory ? "D" : "E";
    if (lk.Failed())
        return -5;

    std::string finalApi = api;
    if (finalApi.size() >= 14 && finalApi.substr(12, 2) == "00")
        finalApi.replace(12, 2, "  ");
    if (c.trimApi && finalApi.size() >= 14)
        finalApi.replace(12, 2, "  ");
    w.apinum = finalApi;
    w.stwell = hist::SideTrack(finalApi, number);
    if (c.history)
        Entries(k, Trimmed(finalApi));
    return k.conversionFailed ? kConversionFailed : 0;
}

} // namespace xudbmgr::scout
