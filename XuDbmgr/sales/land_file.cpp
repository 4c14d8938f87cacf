// Records of the Halvik land file: type and subcode, township/range keys,
// header boxes, points, labels, section numbers, survey header names and
// culture classes.
#include "land_file.h"

#include "XuCommon.h"
#include "xforc.h"

#include <algorithm>

namespace xudbmgr::land {

namespace {

constexpr std::size_t kKeyWidth = 12;
constexpr std::size_t kSectionText = 3;

// Columns first..last (from 1) of a 132-column record.
std::string_view Cols(const std::string& r, std::size_t first, std::size_t last)
{
    return std::string_view(r).substr(first - 1, last - first + 1);
}

char Col(const std::string& r, std::size_t column)
{
    return r[column - 1];
}

std::string TrimRight(std::string_view text)
{
    return std::string(text.substr(0, xforc::LenTrim(text)));
}

std::string FromFirstNonBlank(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// Columns without their leading zeros; nothing when they are all zeros.
std::string Strip0(std::string_view text)
{
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

bool Real(std::string_view field, const char* format, double& value, int& code)
{
    const xforc::IoStatus s = xforc::Read(field, format, value);
    code = s.code;
    return s.IsOk();
}

bool IsOneOf(char c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

// The strip0 name of a survey or township header: 12N5W from 012N005W.
std::string Strip0Name(const std::string& r)
{
    return Strip0(Cols(r, 11, 13)) + Col(r, 14) + Strip0(Cols(r, 15, 17)) + Col(r, 18);
}

} // namespace

std::string Record(std::string_view line)
{
    std::string r(line.substr(0, std::min(line.size(), kRecordWidth)));
    r.resize(kRecordWidth, ' ');
    xucommon::UpperLetters(r.data(), xforc::LenTrim(r));
    return r;
}

bool TypeAndSubcode(const std::string& record, int& type, int& subcode)
{
    type = 0;
    subcode = 0;
    return xforc::Read(Cols(record, 2, 3), "(i2)", type).IsOk() &&
           xforc::Read(Cols(record, 4, 4), "(i1)", subcode).IsOk();
}

std::string TownshipKey(std::string_view text8)
{
    std::string t(text8.substr(0, std::min<std::size_t>(text8.size(), 8)));
    t.resize(8, ' ');
    const std::size_t at = t.find('R');
    const std::size_t r = at == std::string::npos ? 0 : at + 1; // position from 1, 0 for none
    std::string key;
    if (t[0] == 'T')
        key = r <= 3 ? t.substr(1) : t.substr(1, r - 2) + t.substr(r);
    else
        key = r <= 2 ? t : t.substr(0, r - 1) + t.substr(r);
    key.resize(kKeyWidth, ' ');
    return key;
}

bool IsValidKey(std::string_view key12)
{
    std::string k(key12.substr(0, std::min(key12.size(), kKeyWidth)));
    k.resize(kKeyWidth, ' ');
    bool northSouth = false, eastWest = false;
    for (std::size_t p = 2; p <= 5; ++p)
        northSouth = northSouth || IsOneOf(k[p - 1], "NS");
    for (std::size_t p = 4; p <= 12; ++p)
        eastWest = eastWest || IsOneOf(k[p - 1], "EW");
    return northSouth && eastWest;
}

std::string NormalisedKey(std::string_view key12)
{
    std::string k(key12.substr(0, std::min(key12.size(), kKeyWidth)));
    k.resize(kKeyWidth, ' ');
    const std::size_t l = k.find_first_not_of('0');
    if (l == std::string::npos)
        return k;
    std::size_t from = l + 1;
    for (;;) {
        const std::size_t c = k.find_first_of("NS", from);
        if (c == std::string::npos)
            return k;
        const std::size_t e = k.find_first_not_of('0', c + 1);
        if (e == std::string::npos) {
            from = c + 1;
            continue;
        }
        std::string key = k.substr(l, c - l + 1) + k.substr(e);
        key.resize(kKeyWidth, ' ');
        return key;
    }
}

ItemKind KindOf(const std::string& record, int type, int subcode, std::string& key)
{
    key.clear();
    if ((type == 2 || type == 3) && (subcode == 0 || subcode == 2)) {
        const std::string k = TownshipKey(Cols(record, 11, 18));
        if (IsValidKey(k)) {
            key = NormalisedKey(k);
            return type == 3 ? ItemKind::Township : ItemKind::Section;
        }
    }
    const bool header = Col(record, 1) == '0';
    if (type == 2 || type == 3 || type == 29 || type == 30)
        return header ? ItemKind::Survey : ItemKind::Outside;
    if ((type >= 4 && type <= 24) || type == 26)
        return header ? ItemKind::Culture : ItemKind::Outside;
    return ItemKind::None;
}

BadField HeaderBox(const std::string& record, Box& box, int& code)
{
    double west = 0, east = 0;
    if (!Real(Cols(record, 40, 46), "(f7.5)", box.minLat, code) ||
        !Real(Cols(record, 55, 61), "(f7.5)", box.maxLat, code))
        return BadField::Latitude;
    if (!Real(Cols(record, 47, 54), "(f8.5)", west, code) || !Real(Cols(record, 62, 69), "(f8.5)", east, code))
        return BadField::Longitude;
    box.minLon = -west;
    box.maxLon = -east;
    return BadField::None;
}

BadField PointAt(const std::string& record, bool pointB, Point& p, int& code)
{
    const std::size_t first = pointB ? 37 : 2;
    double lon = 0;
    if (!Real(Cols(record, first, first + 6), "(f7.5)", p.lat, code))
        return BadField::Latitude;
    if (!Real(Cols(record, first + 7, first + 14), "(f8.5)", lon, code))
        return BadField::Longitude;
    p.lon = -lon;
    return BadField::None;
}

BadField ParseLabel(const std::string& record, Label& label, int& code)
{
    const BadField position = PointAt(record, false, label.at, code);
    if (position != BadField::None)
        return position;
    int degrees = 0, hundredths = 0, height = 0;
    xforc::IoStatus s = xforc::Read(Cols(record, 35, 39), "(i3,i2)", degrees, hundredths);
    if (s.IsOk())
        s = xforc::Read(Cols(record, 40, 45), "(i6)", height);
    if (!s.IsOk()) {
        code = s.code;
        return BadField::Latitude;
    }
    label.angle = degrees + 0.01 * hundredths;
    label.height = height;
    label.text = TrimRight(FromFirstNonBlank(Cols(record, 49, 80)));
    return BadField::None;
}

void SectionNumber(const std::string& record, int& number, std::string& text, bool& unreadable)
{
    std::string field(Cols(record, 19, 21));
    text.clear();
    unreadable = false;
    number = 0;
    if (xforc::Read(field, "(i3)", number).IsOk())
        return;
    for (char& c : field) {
        if (c >= '0' && c <= '9')
            continue;
        if (text.size() < kSectionText)
            text += c;
        c = ' ';
    }
    number = 0;
    if (xforc::Read(field, "(i3)", number).IsOk())
        return;
    number = -99;
    text.clear();
    unreadable = true;
}

bool ParseSurveyHeader(const std::string& r, SurveyHeader& h)
{
    const std::string_view type = Cols(r, 2, 3);
    const char sub = Col(r, 4);
    h.setsName = false;
    if (type == "02" || type == "29" || type == "30") {
        h.svclass = "20";
        h.section.clear();
        if (sub == '6') {
            const bool lot = IsOneOf(Col(r, 13), "BLT");
            h.svclass = lot ? "40" : "20";
            h.section = lot ? std::string(Cols(r, 14, 17)) : std::string(Cols(r, 22, 26));
            if (Col(r, 27) == 'A') {
                h.nctnam = "A-" + FromFirstNonBlank(Cols(r, 28, 32));
                h.setsName = true;
            }
        } else if (sub == '0' || sub == '2') {
            h.section = sub == '0' ? std::string(Cols(r, 19, 21)) : std::string(Cols(r, 19, 23));
            h.nctnam = Strip0Name(r);
            h.setsName = true;
        } else if (type == "02" && (sub == '1' || sub == '3')) {
            h.svclass = "30";
            if (xforc::LenTrim(Cols(r, 11, 16)) > 0) {
                const char block = Col(r, 10);
                h.nctnam = std::string(1, block) + (block != ' ' ? "-" : " ") + FromFirstNonBlank(Cols(r, 11, 16));
                h.setsName = true;
            }
        }
    } else if (type == "03") {
        h.svclass = "10";
        h.section = "0";
        if (sub == '0' || sub == '2') {
            h.nctnam = Strip0Name(r);
            h.setsName = true;
        }
    } else {
        return false;
    }
    h.section = TrimRight(h.section);
    h.nctnam = TrimRight(h.nctnam.substr(0, std::min<std::size_t>(h.nctnam.size(), 20)));
    return true;
}

void CultureClass(int type, std::string& svclass, std::string& subclass)
{
    subclass.clear();
    switch (type) {
    case 4: svclass = "10"; subclass = "30"; return;
    case 5: svclass = "10"; subclass = "10"; return;
    case 6: case 7: case 22: case 23: case 26: svclass = "20"; return;
    case 8: svclass = "33"; return;
    case 9: case 10: case 12: case 13: svclass = "30"; return;
    case 11: svclass = "31"; return;
    case 14: case 15: case 16: svclass = "40"; return;
    case 17: svclass = "71"; return;
    case 18: svclass = "60"; return;
    case 19: case 20: case 21: svclass = "80"; return;
    case 24: svclass = "70"; return;
    default: svclass.clear(); return;
    }
}

} // namespace xudbmgr::land
