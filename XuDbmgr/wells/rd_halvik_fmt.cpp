// The Halvik well record reader: one well per call, from its header record
// ("1", "2" or "3" in column 1) and the offset records ("4") behind it, into
// the well record.
#include "well_readers_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <optional>

namespace xudbmgr {

namespace {

using detail::Msg;
using xforc::Char;
using xforc::Field;

constexpr std::size_t kRecordWidth = 276;

using xucommon::RecordField;
// The fields a header record is read for; one that ends before its surface
// position is no well.
constexpr RecordField kHeaderFields[] = {
    {2, 13, "API number"},
    {15, 39, "operator name", true},
    {45, 74, "lease name", true},
    {75, 80, "well number", true},
    {81, 110, "field name", true},
    {117, 119, "township marker"},
    {120, 120, "surface location kind"},
    {121, 127, "surface location", true},
    {128, 128, "surface section kind"},
    {129, 133, "surface section number", true},
    {134, 134, "surface abstract marker"},
    {135, 139, "surface abstract number", true},
    {140, 145, "completion date"},
    {146, 150, "total depth"},
    {151, 153, "well status", true},
    {186, 200, "surface position"},
    {202, 206, "elevation"},
    {207, 209, "bottom township marker"},
    {210, 210, "bottom location kind"},
    {211, 217, "bottom location", true},
    {218, 218, "bottom section kind"},
    {219, 223, "bottom section number", true},
    {224, 224, "bottom abstract marker"},
    {225, 229, "bottom abstract number", true},
    {262, 276, "bottom-hole position"},
};
constexpr std::size_t kHeaderRequired = 16; // up to the surface position
constexpr RecordField kOffsetFields[] = {
    {2, 13, "API number"},
    {14, 14, "location marker"},
    {15, 19, "first footage"},
    {20, 23, "first reference", true},
    {24, 28, "second footage"},
    {29, 32, "second reference", true},
    {33, 37, "true vertical depth"},
};

// The columns of a record (from 1): those of the line read when it has them
// all, else those of its copy padded with blanks.
class Record
{
public:
    explicit Record(const char* columns) : m_columns(columns) {}
    char At(std::size_t pos) const { return m_columns[pos - 1]; }
    std::string_view View() const { return {m_columns, kRecordWidth}; }

private:
    const char* m_columns; // kRecordWidth of them
};

// Where a location is and how it is described.
struct Location
{
    int block = 0;
    Char<3> bext;
    Char<12> text;
    Char<1> sectKind;
    Char<1> sectExt;
    int section10 = 0;
    int abstract = 0;
    int ewOffset = 0;
    Char<4> ewDir;
    int nsOffset = 0;
    Char<4> nsDir;
};

// The upper-cased texts of a header that holds bytes beyond ASCII, as the
// file holds them: a well refused for such a byte names the file's byte.
struct AsRead
{
    Char<25> operatorName;
    Char<30> leaseName;
    Char<30> fieldName;
    Char<6> status;
    Char<10> leaseNumber;
};

// The reader's work fields, reset for every well.
struct Work
{
    Char<14> api;
    Char<5> area;
    Char<25> operatorName;
    Char<30> leaseName;
    Char<8> wellNumber;
    Char<30> fieldName;
    Location surf, bott;
    int completion = 0;
    int depth = 0;
    Char<6> status;
    double surfLat = 0, surfLon = 0, bottLat = 0, bottLon = 0; // as many digits as the file gives
    int elevation = 0;
    int tvd = 0;
    Char<10> leaseNumber;
    Char<1> locFlag;
    std::optional<AsRead> asRead; // none for a header of ASCII texts
};

std::string Code5(int code)
{
    return detail::Formatted("(i5)", code);
}

// A field that does not convert: its message, then the record in four lines.
// Where the record being decoded stands in its file: the unit it was read
// from, whose line it is until the next read, and the length of its text
// there when that runs past the record's columns.
struct Place
{
    int unit = 0;
    std::size_t length = 0;
};
Place g_place;

// " in line <n> of the file", and what is wrong with a line longer than a
// record; empty when the line is not known.
std::string PlaceText()
{
    const long long line = xforc::UnitLine(g_place.unit);
    if (line <= 0)
        return std::string();
    std::string text = " in line " + std::to_string(line) + " of the file";
    if (g_place.length > kRecordWidth)
        text += ", whose text runs to column " + std::to_string(g_place.length) + ": a HALVIK record has " +
                std::to_string(kRecordWidth) + " columns, and those after them are not read";
    return text;
}

void FieldError(const char* message, int code, const Record& rec)
{
    const std::string text = std::string(message) + Code5(code) + PlaceText();
    readers::LastReaderNotes().fieldErrors.push_back(text);
    Msg(text);
    const std::string_view r = rec.View();
    Msg(std::string(r.substr(0, 80)));
    Msg(std::string(r.substr(80, 80)));
    Msg(std::string(r.substr(160, 80)));
    Msg(std::string(r.substr(240, 36)));
}

// Columns first..last (from 1) of the record.
std::string_view Cols(const Record& rec, int first, int last)
{
    return {rec.View().data() + (first - 1), static_cast<std::size_t>(last - first + 1)};
}

bool IsBlank(std::string_view s)
{
    return xforc::LenTrim(s) == 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Location kinds "A" and "S": the extension from the first three
// characters that are neither digits nor blanks, the block number from the
// first to the last digit: the digits met on the way, or, with another
// character between them, what the full rules make of the columns (an
// error).
void DecodeAreaBlock(const Record& rec, int first, Location& loc, const char* message)
{
    const std::string_view text = Cols(rec, first, first + 6);
    Char<3> ext;
    std::size_t extSize = 0;
    std::size_t firstDigit = std::string::npos, lastDigit = std::string::npos;
    int digits = 0;
    bool otherAfterDigit = false, otherBetween = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (firstDigit == std::string::npos)
                firstDigit = i;
            lastDigit = i;
            digits = digits * 10 + (c - '0');
            otherBetween = otherBetween || otherAfterDigit;
        } else if (c != ' ') {
            if (extSize < 3)
                ext.At(++extSize) = c;
            otherAfterDigit = firstDigit != std::string::npos;
        }
    }
    loc.bext = ext;
    if (firstDigit == std::string::npos) {
        loc.block = 0;
        return;
    }
    if (!otherBetween) {
        loc.block = digits;
        return;
    }
    const xforc::IoStatus s = xforc::ReadInteger(text.substr(firstDigit, lastDigit - firstDigit + 1), 7, loc.block);
    if (s.IsError()) {
        loc.block = 0;
        FieldError(message, s.code, rec);
    }
}

// The characters from the first column to the last non-blank one, placed
// right-aligned in the 12-character location text.
void RightAligned(std::string_view text, Char<12>& out)
{
    const std::string t(text.substr(0, xforc::LenTrim(text)));
    const std::size_t n = std::min<std::size_t>(t.size(), 12);
    for (std::size_t i = 0; i < n; ++i)
        out.At(12 - n + 1 + i) = t[t.size() - n + i];
}

// Kind "T" with a zero marker: "12N 5W" gives digits in positions 1-4, the
// township letter in 6, digits in 7-10 and the range letter in 12.
void DecodeTownshipRange(std::string_view text, Char<12>& out)
{
    std::size_t twn = text.find('N');
    if (twn == std::string::npos)
        twn = text.find('S');
    std::size_t rge = text.find('E');
    if (rge == std::string::npos)
        rge = text.find('W');
    // Digits scanned back from `from` (exclusive) to `to`, right to left
    // into the positions from `last` down to `first`.
    const auto place = [&out, text](std::size_t from, std::size_t to, int last, int first) {
        int pos = last;
        for (std::size_t i = from; i-- > to && pos >= first;) {
            if (IsDigit(text[i]))
                out.At(static_cast<std::size_t>(pos--)) = text[i];
        }
    };
    if (twn != std::string::npos) {
        out.At(6) = text[twn];
        place(twn, 0, 4, 1);
    }
    if (rge != std::string::npos) {
        out.At(12) = text[rge];
        const std::size_t to = twn != std::string::npos && twn < rge ? twn + 1 : 0;
        place(rge, to, 10, 7);
    }
}

void DecodeLocationText(const Record& rec, int markerCol, int kindCol, const Work& w, Location& loc,
                        const char* blockMessage)
{
    const char kind = rec.At(static_cast<std::size_t>(kindCol));
    const std::string_view text = Cols(rec, kindCol + 1, kindCol + 7);
    switch (kind) {
    case 'A':
    case 'S':
        DecodeAreaBlock(rec, kindCol + 1, loc, blockMessage);
        break;
    case 'B':
        if (!IsBlank(text)) {
            if (xforc::ReadInteger(text, 7, loc.block).IsError())
                loc.block = 0;
            RightAligned(text, loc.text);
        }
        break;
    case 'L':
        if (!IsBlank(text)) {
            loc.text.At(1) = 'L';
            RightAligned(text, loc.text);
        }
        break;
    case 'T': {
        int marker = 0;
        xforc::ReadInteger(Cols(rec, markerCol, markerCol + 2), 3, marker);
        if (marker != 0) {
            Msg(" ** Found Block/Township for API # " + detail::Text(w.api.View()));
            loc.text = text;
        } else {
            DecodeTownshipRange(text, loc.text);
        }
        break;
    }
    default:
        break;
    }
}

// Section kind, tract number and section number (columns 128-133 or
// 218-223).
void DecodeSection(const Record& rec, int kindCol, Location& loc, const char* message)
{
    switch (rec.At(static_cast<std::size_t>(kindCol))) {
    case 'S':
        loc.sectKind = IsBlank(loc.text.View()) ? "u" : "s";
        break;
    case 'T':
        loc.sectKind = "t";
        if (loc.block == 0 && xforc::ReadInteger(Cols(rec, kindCol + 2, kindCol + 5), 4, loc.block).IsError())
            loc.block = 0;
        break;
    case 'L':
        loc.sectKind = "l";
        break;
    default:
        loc.sectKind.Blank();
        break;
    }
    const std::string_view field = Cols(rec, kindCol + 1, kindCol + 5);
    const std::size_t len = xforc::LenTrim(field);
    char digits[5];
    std::size_t size = 0;
    bool blank = true;
    for (std::size_t i = 0; i < len; ++i) {
        const char c = field[i];
        if (c >= 'A' && c <= 'Y') {
            loc.sectExt.At(1) = c;
        } else {
            digits[size++] = c;
            blank = blank && c == ' ';
        }
    }
    if (blank)
        return;
    const std::string_view number(digits, size);
    xforc::IoStatus s;
    if (number.find('.') != std::string::npos) {
        double value = 0;
        const int width = static_cast<int>(number.size());
        s = xforc::ReadReal(number, width, 0, value);
        if (!s.IsError())
            loc.section10 = static_cast<int>(std::lround(value * 10.0));
    } else {
        int value = 0;
        s = xforc::ReadInteger(number, 5, value);
        if (!s.IsError())
            loc.section10 = value * 10;
    }
    if (s.IsError()) {
        loc.section10 = 0;
        FieldError(message, s.code, rec);
    }
}

void DecodeAbstract(const Record& rec, int markerCol, Location& loc, const char* message)
{
    if (rec.At(static_cast<std::size_t>(markerCol)) != 'A')
        return;
    const std::string_view field = Cols(rec, markerCol + 1, markerCol + 5);
    const std::size_t len = xforc::LenTrim(field);
    if (len == 0)
        return;
    const xforc::IoStatus s = xforc::ReadInteger(field.substr(0, len), 5, loc.abstract);
    if (s.IsError()) {
        loc.abstract = 0;
        FieldError(message, s.code, rec);
    }
}

// A two-digit year: up to the current year of the century it is 20yy,
// later ones are 19yy.  A fixed turn at 21 would date the wells of 2021 on
// in the 1920s.
int FullYear(int yy)
{
    // The local year is worked out again only when the second changes: it
    // is asked for every well.
    static std::time_t asked = -1;
    static int current = 0;
    if (const std::time_t now = std::time(nullptr); now != asked) {
        std::tm local{};
        localtime_r(&now, &local);
        current = (local.tm_year + 1900) % 100;
        asked = now;
    }
    return yy <= current ? 2000 + yy : 1900 + yy;
}

void DecodeCompletion(const Record& rec, Work& w)
{
    // Blank columns leave 0, no date: the 20000000 they would join to is not
    // a date, and writing it would fail the well.
    if (IsBlank(Cols(rec, 140, 145)))
        return;
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const xforc::IoStatus s = xforc::ReadInteger(Cols(rec, 140 + 2 * i, 141 + 2 * i), 2, parts[i]);
        if (s.IsError()) {
            w.completion = 0;
            FieldError(" *** INTERNAL read ERROR on date *** ERR =", s.code, rec);
            return;
        }
    }
    int mode = 2, year = FullYear(parts[0]), month = parts[1], day = parts[2], status = 0;
    kvdate(&mode, &w.completion, &year, &month, &day, &status);
}

// Longitude first; when it does not convert both coordinates are 0.
void DecodeCoordinates(const Record& rec, int latCol, double& lat, double& lon, const char* message)
{
    xforc::IoStatus s = xforc::ReadReal(Cols(rec, latCol + 7, latCol + 14), 8, 5, lon);
    if (!s.IsError())
        s = xforc::ReadReal(Cols(rec, latCol, latCol + 6), 7, 5, lat);
    if (s.IsError()) {
        lat = 0;
        lon = 0;
        FieldError(message, s.code, rec);
    }
}

// The columns upper-cased into the field; whether they hold bytes beyond
// ASCII.
template <std::size_t N>
bool UpperInto(Char<N>& to, std::string_view from)
{
    to = from;
    return detail::UpperInPlace(to.F());
}

// The text itself when it is ASCII, whose letters a-z are the caller's to
// raise; otherwise upper-cased into `room` by the rule for its whole text.
template <std::size_t N>
std::string_view UpperBeyondAscii(std::string_view text, Char<N>& room)
{
    if (kvora::IsAscii(text))
        return text;
    UpperInto(room, text);
    return room.View();
}

// The lease number of the upper-cased lease name `name`, its characters
// taken from `bytes` (the name itself, or the name as the file holds it:
// upper-casing keeps every character in its place).
void DecodeLeaseNumber(std::string_view name, std::string_view bytes, Char<10>& leaseNumber)
{
    char number[8];
    std::size_t size = 0;
    const auto append = [&number, &size, bytes](std::size_t from, std::size_t count) {
        for (const char c : bytes.substr(from, count))
            number[size++] = c;
    };
    if (name.starts_with("OCS")) {
        if (name[4] != 'G')
            number[size++] = 'G';
        append(4, 6);
    } else if (name.starts_with("SL")) {
        append(0, 8);
    }
    const std::size_t len = xforc::LenTrim(std::string_view(number, size));
    for (std::size_t i = 0; i < len; ++i)
        if (number[i] == ' ')
            number[i] = '0';
    leaseNumber = std::string_view(number, len);
}

void DecodeLeaseNumber(Work& w)
{
    // The name is upper-cased already (its ASCII letters for good).
    Char<30> upper;
    const std::string_view name = UpperBeyondAscii(w.leaseName.View(), upper);
    DecodeLeaseNumber(name, name, w.leaseNumber);
    if (w.asRead)
        DecodeLeaseNumber(name, w.asRead->leaseName.View(), w.asRead->leaseNumber);
}

void DecodeHeader(const Record& rec, Work& w)
{
    w.api = Cols(rec, 2, 13);
    w.area = Cols(rec, 2, 6);
    const std::string_view operatorName = Cols(rec, 15, 39), leaseName = Cols(rec, 45, 74),
                           fieldName = Cols(rec, 81, 110), status = Cols(rec, 151, 153);
    bool beyondAscii = UpperInto(w.operatorName, operatorName);
    beyondAscii = UpperInto(w.leaseName, leaseName) || beyondAscii;
    Char<6> upperNumber;
    Char<8> number;
    std::size_t numberSize = 0;
    for (char c : UpperBeyondAscii(Cols(rec, 75, 80), upperNumber)) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || IsDigit(c))
            number.At(++numberSize) = c;
    }
    beyondAscii = UpperInto(w.fieldName, fieldName) || beyondAscii;

    DecodeLocationText(rec, 117, 120, w, w.surf, " *** INTERNAL read ERROR on surf. block *** ERR =");
    DecodeSection(rec, 128, w.surf, " *** INTERNAL read ERROR on surf. surv. num. *** ERR =");
    DecodeAbstract(rec, 134, w.surf, " *** INTERNAL read ERROR on surf. abst. num *** ERR =");
    DecodeCompletion(rec, w);
    xforc::IoStatus s = xforc::ReadInteger(Cols(rec, 146, 150), 5, w.depth);
    if (s.IsError()) {
        w.depth = 0;
        FieldError(" *** INTERNAL read ERROR on depth *** ERR =", s.code, rec);
    }
    beyondAscii = UpperInto(w.status, status) || beyondAscii;
    if (beyondAscii) {
        AsRead& file = w.asRead.emplace();
        file.operatorName = operatorName;
        file.leaseName = leaseName;
        file.fieldName = fieldName;
        file.status = status;
    }
    if (w.status.View().substr(0, 2) == "ST") {
        if (w.asRead)
            w.asRead->status = "undt  ";
        w.status = "undt  ";
        for (const char c : {'S', 'T'})
            if (numberSize < number.Width())
                number.At(++numberSize) = c;
    }
    w.wellNumber = number;
    DecodeCoordinates(rec, 186, w.surfLat, w.surfLon, " *** INTERNAL read ERROR on surface locations *** ERR =");
    if (Cols(rec, 202, 206) != "99999") {
        s = xforc::ReadInteger(Cols(rec, 202, 206), 5, w.elevation);
        if (s.IsError()) {
            w.elevation = 0;
            FieldError(" *** INTERNAL read ERROR on elev *** ERR =", s.code, rec);
        }
    }
    if (IsBlank(Cols(rec, 210, 276))) {
        w.bott.block = w.surf.block;
        w.bott.bext = w.surf.bext;
        w.bott.text = w.surf.text;
        w.bott.sectKind = w.surf.sectKind;
        w.bott.sectExt = w.surf.sectExt;
        w.bott.section10 = w.surf.section10;
        w.bott.abstract = w.surf.abstract;
    } else {
        DecodeLocationText(rec, 207, 210, w, w.bott, " *** INTERNAL read ERROR on bott. block *** ERR =");
        DecodeSection(rec, 218, w.bott, " *** INTERNAL read ERROR on surf. surv. num. *** ERR =");
        DecodeAbstract(rec, 224, w.bott, " *** INTERNAL read ERROR on bottom abst. num. *** ERR =");
        DecodeCoordinates(rec, 262, w.bottLat, w.bottLon, " *** INTERNAL read ERROR on bottom locations *** ERR =");
    }
    DecodeLeaseNumber(w);
    int flag = 0;
    set_loflag(w.api.Data(), static_cast<int>(w.api.Width()), &flag);
    w.locFlag = flag == 0 ? "o" : "l";
    if (w.surfLon > 0)
        w.surfLon = -w.surfLon;
    if (w.bottLon > 0)
        w.bottLon = -w.bottLon;
    if (w.bottLon == 0)
        w.bottLon = w.surfLon;
    if (w.bottLat == 0)
        w.bottLat = w.surfLat;
}

bool HasRef(std::string_view ref, std::string_view a, std::string_view b)
{
    return ref.find(a) != std::string_view::npos || ref.find(b) != std::string_view::npos;
}

void DecodeOffsets(const Record& rec, Work& w)
{
    if (Cols(rec, 33, 37) != "99999") {
        const xforc::IoStatus s = xforc::ReadInteger(Cols(rec, 33, 37), 5, w.tvd);
        if (s.IsError()) {
            w.tvd = 0;
            FieldError(" *** INTERNAL read ERROR on tvd *** ERR =", s.code, rec);
        }
    }
    int first = 0, second = 0;
    xforc::IoStatus s = xforc::ReadInteger(Cols(rec, 15, 19), 5, first);
    if (!s.IsError())
        s = xforc::ReadInteger(Cols(rec, 24, 28), 5, second);
    if (s.IsError()) {
        FieldError(" *** INTERNAL read ERROR on offsets *** ERR =", s.code, rec);
        for (Location* loc : {&w.surf, &w.bott}) {
            loc->nsOffset = 0;
            loc->nsDir.Blank();
        }
        return;
    }
    const std::string_view ref1 = Cols(rec, 20, 23), ref2 = Cols(rec, 29, 32);
    if (IsBlank(ref1) && IsBlank(ref2))
        return;
    // The first pair is east-west only when its reference says so.
    const bool firstIsNs = HasRef(ref1, "FNL", "FSL") || !HasRef(ref1, "FEL", "FWL");
    Location& loc = rec.At(14) == 'S' ? w.surf : w.bott;
    if (firstIsNs) {
        loc.nsOffset = first;
        loc.nsDir = ref1;
        loc.ewOffset = second;
        loc.ewDir = ref2;
    } else {
        loc.ewOffset = first;
        loc.ewDir = ref1;
        loc.nsOffset = second;
        loc.nsDir = ref2;
    }
}

// The text into the field.  A decoded text holds no NUL (a record with a
// control byte is not decoded), so cutting it after its last non-blank
// character would change nothing.
template <std::size_t N, std::size_t M>
void Put(Char<N>& to, const Char<M>& from)
{
    constexpr std::size_t n = N < M ? N : M;
    std::memcpy(to.Data(), from.Data(), n);
    std::memset(to.Data() + n, ' ', N - n);
}

void HandOver(Work& w)
{
    if (w.bottLat == w.surfLat && w.bottLon == w.surfLon && w.tvd == 0)
        w.tvd = w.depth;
    WellRecord& d = welldata;
    ClearWellRecord(d);
    Put(d.apinum, w.api);
    d.act = "a";
    Put(d.loflag, w.locFlag);
    d.surflong = static_cast<float>(w.surfLon);
    d.surflat = static_cast<float>(w.surfLat);
    d.bottlong = static_cast<float>(w.bottLon);
    d.bottlat = static_cast<float>(w.bottLat);
    const double precise[4] = {w.surfLon, w.surfLat, w.bottLon, w.bottLat};
    std::copy(std::begin(precise), std::end(precise), wellcomp.precise_coords);
    const auto location = [](const Location& from, short& block, Char<3>& bext, Char<1>& kind, Char<1>& ext,
                             int& section, int& abstract, Char<12>& text, int& ew, Char<4>& ewDir, int& ns,
                             Char<4>& nsDir) {
        block = static_cast<short>(from.block);
        Put(bext, from.bext);
        Put(kind, from.sectKind);
        Put(ext, from.sectExt);
        section = from.section10;
        abstract = from.abstract;
        Put(text, from.text);
        ew = from.ewOffset;
        Put(ewDir, from.ewDir);
        ns = from.nsOffset;
        Put(nsDir, from.nsDir);
    };
    location(w.surf, d.surfblk, d.surfext, d.surfsurvc, d.surfsurve, d.surfsurvn, d.surfabstn, d.surftr, d.surfewoff,
             d.surfewtxt, d.surfnsoff, d.surfnstxt);
    location(w.bott, d.bottblk, d.bottext, d.bottsurvc, d.bottsurve, d.bottsurvn, d.bottabstn, d.botttr, d.bottewoff,
             d.bottewtxt, d.bottnsoff, d.bottnstxt);
    Put(d.surfscc, w.area);
    Put(d.bottscc, w.area);
    Put(d.ocsnum, w.leaseNumber);
    Put(d.leasename, w.leaseName);
    Put(d.wellname, w.leaseName);
    Put(d.type, w.status);
    Put(d.wellnum, w.wellNumber);
    Put(d.coname, w.operatorName);
    d.cocode = 0;
    d.depthu = "f";
    d.elevu = "f";
    d.wdepthu = "f";
    d.mdepth = w.depth;
    d.tvd = w.tvd;
    d.elev = static_cast<short>(w.elevation);
    d.compdate = w.completion;
    Put(d.fldname, w.fieldName);
    d.source = "HLV";
    d.confl = "Y";
    if (!w.asRead)
        return;
    WellRecord& file = readers::LastReaderNotes().asRead.emplace(d);
    Put(file.ocsnum, w.asRead->leaseNumber);
    Put(file.leasename, w.asRead->leaseName);
    Put(file.wellname, w.asRead->leaseName);
    Put(file.type, w.asRead->status);
    Put(file.coname, w.asRead->operatorName);
    Put(file.fldname, w.asRead->fieldName);
}

// (the system's reason after the number: the Halvik line alone names no cause)
void ReadError(const xforc::IoStatus& s)
{
    Msg(" *** ERROR reading input file *** ERR =" + Code5(s.code) + xforc::SystemReason(s));
}

// The record being decoded: the columns of the line read (valid until the
// unit's next operation), or those of its copy in `padded`, kept from call
// to call, where a text blanks only the columns the text before it filled.
struct Current
{
    Char<kRecordWidth> padded;
    Record rec{padded.Data()};
    std::size_t filled = 0;  // columns of `padded` the last short text filled
    std::size_t length = 0;  // up to the last non-blank column
    std::string_view Text() const { return rec.View().substr(0, length); }
};

// The next record of the file into `cur` (as "(a)" reads it).
xforc::IoStatus ReadRecord(int unit, Current& cur)
{
    std::string_view line;
    const xforc::IoStatus s = xforc::ReadRecord(unit, line);
    if (s.IsOk()) {
        const std::size_t n = std::min(line.size(), cur.padded.Width());
        if (n == cur.padded.Width()) {
            cur.rec = Record(line.data());
        } else {
            if (n != 0)
                std::memcpy(cur.padded.Data(), line.data(), n);
            if (cur.filled > n)
                std::memset(cur.padded.Data() + n, ' ', cur.filled - n);
            cur.filled = n;
            cur.rec = Record(cur.padded.Data());
        }
        g_place.unit = unit;
        g_place.length = xforc::LenTrim(line);
        cur.length = g_place.length <= n ? g_place.length : xforc::LenTrim(cur.rec.View());
    }
    return s;
}

// Whether a header's key field reads: an API number (columns 2-13) with a
// digit, or a blank one (which is the loader's to report).
bool KeyReads(const Record& rec)
{
    const std::string_view api = Cols(rec, 2, 13);
    return std::any_of(api.begin(), api.end(), IsDigit) || IsBlank(api);
}

// A record of kind 1 to 4 that is no Halvik record: one holding control
// bytes, or a header whose API number does not read.  Such records are
// passed over and noted rather than decoded: no value of them can be
// trusted.
bool NotHalvik(const Current& cur)
{
    const bool header = cur.rec.At(1) != '4';
    if (std::string reason = readers::Unsound(cur.Text()); !reason.empty())
        return readers::Reject(cur.Text(), std::move(reason));
    if (!header || KeyReads(cur.rec))
        return false;
    const std::string_view api = Cols(cur.rec, 2, 13);
    return readers::Reject(cur.Text(), "the API number " + std::string(api.substr(0, xforc::LenTrim(api))) +
                                           " does not read");
}

// An offset record outside a well: before the first header of the file, or
// behind a header that was not loaded.  The format passes it over unseen;
// it is noted, so that every line not loaded is in the unprocessed log.
void LoneOffsets(const Current& cur, bool behindRejected)
{
    std::string reason = readers::Unsound(cur.Text());
    if (reason.empty())
        reason = behindRejected ? "an offset record (4) of a header record that was not loaded"
                                : "an offset record (4) before the first header record (1 to 3)";
    readers::Reject(cur.Text(), std::move(reason), behindRejected);
}

// A line whose first column holds no record kind: noted unless it is blank.
void NoRecord(const Current& cur)
{
    if (cur.length == 0)
        return;
    std::string reason = readers::Unsound(cur.Text());
    readers::Reject(cur.Text(), reason.empty() ? "column 1 holds no record kind (1 to 4)" : reason, false);
}

} // namespace

} // namespace xudbmgr

extern "C" void rd_halvik_fmt(char* text, const int* text_len, const int* unit, int* status)
{
    using namespace xudbmgr;
    if (text && text_len && *text_len > 0)
        text[0] = ' ';
    readers::StartNotes(*unit);
    Work w;
    static Current cur;
    const Record& rec = cur.rec;
    // The header record: records before it are passed over, and noted.
    bool behindRejected = false;
    for (;;) {
        const xforc::IoStatus s = ReadRecord(*unit, cur);
        if (s.IsError()) {
            ReadError(s);
            *status = -2;
            return;
        }
        if (s.IsEnd()) {
            *status = -1;
            return;
        }
        const char kind = rec.At(1);
        if (kind == '4')
            LoneOffsets(cur, behindRejected);
        else if (kind != '1' && kind != '2' && kind != '3')
            NoRecord(cur);
        else if (!NotHalvik(cur))
            break;
        else
            behindRejected = true;
    }
    // A header cut before its surface position is decoded as far as it
    // goes, and its well refused with it (the notes' cut).
    readers::NoteEnd(kHeaderFields, kHeaderRequired);
    DecodeHeader(rec, w);
    // The records of the well, up to the next header or the end.
    for (;;) {
        const xforc::IoStatus s = ReadRecord(*unit, cur);
        if (s.IsError()) {
            ReadError(s);
            *status = -2;
            return;
        }
        const char kind = rec.At(1);
        if (s.IsEnd() || kind == '1' || kind == '2' || kind == '3') {
            xforc::Backspace(*unit);
            break;
        }
        if (kind != '4') {
            NoRecord(cur);
        } else if (!NotHalvik(cur)) {
            readers::NoteEnd(kOffsetFields);
            DecodeOffsets(rec, w);
        }
    }
    HandOver(w);
}
