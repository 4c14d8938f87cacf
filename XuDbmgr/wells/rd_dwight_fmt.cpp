// The Dwights WDS well record reader: one well per call, from its location
// record (type "10") and the records behind it with the same well key, into
// a well record line of 460 columns in the caller's text; remarks go to
// wellhist.  Bad fields go to the error listing, wells with grid
// coordinates but no latitude or longitude to the location listing.
#include "well_readers_p.h"

#include "XuCommon.h"

#include <cctype>
#include <cmath>

namespace xudbmgr {

namespace {

using detail::Msg;
using readers::Blank;
using readers::Cols;
using readers::ReadInt;
using readers::ReadReal;

constexpr int kRecordWidth = 250;
using Record = xforc::Char<kRecordWidth>;

// What a well's records say beyond the record itself.
struct Work
{
    WellRecord w;
    std::string key;         // columns 1-8 of the location record
    bool coordinates = false; // a type "18" or "28" record was seen
    std::string zone;
    std::string surfX, surfY, bottX, bottY;
    // The coordinates with the digits of the file: surface longitude and
    // latitude, bottom longitude and latitude.
    double precise[4] = {};
};

// A section or footage error is written to the error listing only once in
// a run.
bool g_locationErrorWritten = false;

// A bad field: noted for the loader's log, and its message and the record
// to the error listing unless `listed` is false.
void BadField(const char* message, const Record& rec, bool listed = true)
{
    readers::LastReaderNotes().fieldErrors.emplace_back(message);
    if (!listed)
        return;
    xforc::Write(readers::kErrUnit, "(a)", message);
    xforc::Write(readers::kErrUnit, "(a)", rec);
    ++readers::SharedListings().errors;
}

// A record of a type the reader decodes that is no WDS record: one with
// control bytes.  It is noted, not decoded.
bool NotWds(const Record& rec)
{
    return readers::Reject(rec.View(), readers::Unsound(rec.View()));
}

// A line that is no WDS record at all: one whose columns 9-10 hold no record
// type of two digits, or with control bytes.  It is noted for the
// unprocessed log, and neither ends the well it stands in nor starts one,
// where the format's rule would end the well at its other key (and pass its
// later records over, unsaid).
bool NoWdsLine(const Record& rec)
{
    const std::string_view type = Cols(rec.View(), 9, 10);
    const bool typed = type.size() == 2 && std::isdigit(static_cast<unsigned char>(type[0])) &&
                       std::isdigit(static_cast<unsigned char>(type[1]));
    if (std::string reason = readers::Unsound(rec.View()); !reason.empty())
        return readers::Reject(rec.View(), std::move(reason));
    return !typed && readers::Reject(rec.View(), "columns 9-10 hold no record type", false);
}

using xucommon::RecordField;
// The fields each record type is read for.  A location record that ends
// before its API number, or a coordinate record before its position, is no
// well's.
constexpr RecordField kLocationFields[] = {
    {1, 8, "well key"},
    {11, 22, "API number"},
    {23, 24, "location type"},
    {27, 28, "township and range directions"},
    {29, 32, "township number"},
    {33, 36, "range number"},
    {37, 41, "section number"},
    {54, 58, "north-south footage"},
    {59, 61, "north-south reference", true},
    {62, 66, "east-west footage"},
    {67, 69, "east-west reference", true},
    {70, 71, "footage qualifier", true},
    {72, 76, "quarter qualifier or water depth", true},
    {122, 128, "abstract number"},
};
constexpr RecordField kSurfaceFields[] = {
    {177, 194, "surface position"},
    {198, 199, "grid zone", true},
    {201, 210, "surface grid X", true},
    {213, 222, "surface grid Y", true},
};
constexpr RecordField kBottomFields[] = {
    {177, 194, "bottom-hole position"},
    {201, 210, "bottom-hole grid X", true},
    {213, 222, "bottom-hole grid Y", true},
};
constexpr RecordField kNameFields[] = {
    {27, 51, "operator name", true},
    {73, 102, "lease name", true},
    {105, 110, "well number", true},
    {111, 140, "field name", true},
    {174, 178, "plugged-back depth"},
    {179, 183, "plugged-back true vertical depth"},
    {215, 219, "elevation"},
    {220, 221, "elevation reference", true},
    {222, 223, "field type", true},
};
constexpr RecordField kDateFields[] = {
    {25, 32, "spud date"},
    {33, 47, "rig operator", true},
    {57, 71, "rig name", true},
    {81, 85, "measured depth"},
    {86, 90, "true vertical depth"},
    {130, 134, "proposed measured depth"},
    {135, 142, "completion date"},
    {143, 144, "status code", true},
    {145, 149, "well type", true},
};
constexpr RecordField kKeyFields[] = {{1, 8, "well key"}, {9, 10, "record type"}};
constexpr RecordField kRemarkFields[] = {
    {12, 13, "remark line number"},
    {25, 103, "remark", true},
};

// The two reference letters of a footage location ("N", "E") with the
// qualifier of columns 70-73 in characters 2-4.
void FootageReferences(const Record& rec, WellRecord& w)
{
    const auto first = [](std::string_view s) {
        for (char c : s)
            if (c != ' ')
                return std::string(1, c);
        return std::string();
    };
    std::string ns = detail::Upper(first(Cols(rec.View(), 59, 61)));
    std::string ew = detail::Upper(first(Cols(rec.View(), 67, 69)));
    std::string qualifier;
    if (!Blank(Cols(rec.View(), 70, 71)))
        qualifier = std::string(Cols(rec.View(), 70, 71)) + "C";
    if (!Blank(Cols(rec.View(), 72, 73)))
        qualifier = std::string(Cols(rec.View(), 72, 73)) + "Q";
    if (!qualifier.empty()) {
        ns = (ns.empty() ? std::string(" ") : ns) + detail::Upper(qualifier);
        ew = (ew.empty() ? std::string(" ") : ew) + detail::Upper(qualifier);
    }
    w.surfnstxt = ns;
    w.bottnstxt = ns;
    w.surfewtxt = ew;
    w.bottewtxt = ew;
}

// Type "10": API, area, township and range, section and the footages, the
// water depth or the abstract number.
void DecodeLocation(const Record& rec, Work& k)
{
    WellRecord& w = k.w;
    const std::string_view r = rec.View();
    w.apinum = Cols(r, 11, 22);
    w.surfscc = Cols(r, 11, 15);
    xforc::Char<12> tr;
    tr.At(6) = rec.At(27);
    tr.At(12) = rec.At(28);
    for (int i = 0; i < 4; ++i) {
        tr.At(static_cast<std::size_t>(1 + i)) = rec.At(static_cast<std::size_t>(29 + i));
        tr.At(static_cast<std::size_t>(7 + i)) = rec.At(static_cast<std::size_t>(33 + i));
    }
    w.surftr = tr;
    w.surfsurvc = "u";
    const std::string type(Cols(r, 23, 24));
    int section = 0;
    bool ok = ReadInt(Cols(r, 37, 41), "(i5)", section);
    if (ok)
        w.surfsurvn = section * 10;
    if (ok && type == "00") {
        int ns = 0, ew = 0;
        ok = ReadInt(Cols(r, 54, 58), "(i5)", ns) && ReadInt(Cols(r, 62, 66), "(i5)", ew);
        if (ok) {
            w.surfnsoff = w.bottnsoff = ns;
            w.surfewoff = w.bottewoff = ew;
            FootageReferences(rec, w);
        }
    } else if (ok && type == "01") {
        int value = 0;
        if (rec.At(48) != ' ') {
            ok = ReadInt(Cols(r, 72, 76), "(i5)", value);
            if (ok)
                w.wdepth = static_cast<short>(value);
        } else {
            ok = ReadInt(Cols(r, 122, 128), "(i7)", value);
            if (ok)
                w.surfabstn = value;
        }
    }
    if (!ok) {
        w.surfsurvn = 0;
        BadField(" *** ERROR reading Township/Range/ Sect number ***", rec, !g_locationErrorWritten);
        g_locationErrorWritten = true;
    }
    int flag = 0;
    set_loflag(w.apinum.Data(), static_cast<int>(w.apinum.Width()), &flag);
    w.loflag = flag < 1 || flag == 3 ? "o" : "l";
}

// Types "18" and "28": latitude and longitude (longitude first), west
// negative, and the grid values for the location listing.
void DecodeCoordinates(const Record& rec, Work& k, bool bottom)
{
    WellRecord& w = k.w;
    const std::string_view r = rec.View();
    k.coordinates = true;
    if (bottom) {
        k.bottX = Cols(r, 201, 210);
        k.bottY = Cols(r, 213, 222);
    } else {
        k.zone = Cols(r, 198, 199);
        k.surfX = Cols(r, 201, 210);
        k.surfY = Cols(r, 213, 222);
    }
    double lon = 0, lat = 0;
    const bool lonOk = ReadReal(Cols(r, 186, 194), "(f9.6)", lon);
    const bool latOk = lonOk && ReadReal(Cols(r, 177, 185), "(f9.6)", lat);
    if (lon > 0)
        lon = -lon;
    double* p = k.precise;
    if (bottom) {
        if (lonOk)
            p[2] = lon;
        if (latOk)
            p[3] = lat;
        if (!latOk)
            BadField(" *** ERROR reading Lat/Long locations ***", rec);
        if (p[1] == 0)
            p[1] = p[3];
        if (p[0] == 0)
            p[0] = p[2];
    } else if (!latOk) {
        p[0] = p[1] = 0;
        BadField(" *** ERROR reading Lat/Long locations ***", rec);
    } else {
        p[0] = p[2] = lon;
        p[1] = p[3] = lat;
    }
    w.surflong = static_cast<float>(p[0]);
    w.surflat = static_cast<float>(p[1]);
    w.bottlong = static_cast<float>(p[2]);
    w.bottlat = static_cast<float>(p[3]);
}

// Type "20": names, plugged-back depths, elevation and field type.
void DecodeNames(const Record& rec, WellRecord& w)
{
    const std::string_view r = rec.View();
    w.coname = Cols(r, 27, 51);
    w.leasename = Cols(r, 73, 102);
    w.wellname = Cols(r, 73, 102);
    w.wellnum = Cols(r, 105, 110);
    w.fldname = Cols(r, 111, 140);
    int value = 0;
    bool ok = ReadInt(Cols(r, 174, 178), "(i5)", value);
    if (ok) {
        w.pbmdepth = value;
        ok = ReadInt(Cols(r, 179, 183), "(i5)", value);
    }
    if (ok) {
        w.pbtvd = value;
        ok = ReadInt(Cols(r, 215, 219), "(i5)", value);
    }
    if (!ok) {
        w.mdepth = 0;
        BadField(" *** ERROR reading mdepth ***", rec);
        return;
    }
    w.elev = static_cast<short>(value);
    const std::string ref(Cols(r, 220, 221));
    if (ref == "KB")
        w.elevkb = static_cast<short>(value);
    else if (ref == "DF")
        w.elevdf = static_cast<short>(value);
    w.fldtype = std::string(1, rec.At(222) != ' ' ? rec.At(222) : rec.At(223));
}

// Type "21": dates, depths, rig, status code and well type; the fields
// after one that does not convert are not read.
void DecodeDates(const Record& rec, WellRecord& w)
{
    const std::string_view r = rec.View();
    int value = 0;
    const auto fail = [&rec] { BadField(" *** ERROR reading record type 21 ***", rec); };
    if (!ReadInt(Cols(r, 25, 32), "(i8)", value))
        return fail();
    w.spuddate = value;
    w.rigoper = Cols(r, 33, 47);
    w.rigname = Cols(r, 57, 71);
    if (!ReadInt(Cols(r, 81, 85), "(i5)", value))
        return fail();
    w.mdepth = value;
    if (!ReadInt(Cols(r, 86, 90), "(i5)", value))
        return fail();
    w.tvd = value;
    if (!ReadInt(Cols(r, 130, 134), "(i5)", value))
        return fail();
    w.pmdepth = value;
    if (!ReadInt(Cols(r, 135, 142), "(i8)", value))
        return fail();
    w.compdate = value;
    w.borest = Cols(r, 143, 144);
    w.type = detail::Lower(Cols(r, 145, 149));
}

// One wellhist entry; false when the sequence number does not fit or the
// table is full.
bool AddEntry(const WellRecord& w, const char* code, std::string_view text)
{
    WellHistory& h = wellhist;
    const int seq = h.count + 1;
    if (seq > 999 || h.count >= WellHistory::kMax)
        return false;
    WellHistEntry& e = h.entry[h.count];
    e.wellId = w.apinum.View();
    e.code = code;
    e.seq = detail::Formatted("(i3)", seq) + " ";
    e.text = text;
    e.flag = "A";
    ++h.count;
    ++h.counter;
    return true;
}

// Type "40": the well key entry before the first remark, then the remark.
void DecodeRemark(const Record& rec, Work& k)
{
    int line = 0;
    bool ok = ReadInt(Cols(rec.View(), 12, 13), "(i2)", line);
    if (ok && !wellhist.firstRemark) {
        ok = AddEntry(k.w, "01", k.key);
        wellhist.firstRemark = ok;
    }
    if (ok)
        ok = AddEntry(k.w, "20", Cols(rec.View(), 25, 103));
    if (!ok)
        BadField(" *** ERROR reading record type 40 ***", rec);
}

void Decode(const Record& rec, Work& k)
{
    const std::string type(Cols(rec.View(), 9, 10));
    const bool decoded = type == "18" || type == "28" || type == "20" || type == "21" || type == "40";
    // (a blank line is no record)
    if (!decoded && !Blank(rec.View()))
        readers::NoteEnd(kKeyFields, 2);
    if (!decoded || NotWds(rec))
        return;
    if (type == "18") {
        readers::NoteEnd(kSurfaceFields, 1);
        DecodeCoordinates(rec, k, false);
    } else if (type == "28") {
        readers::NoteEnd(kBottomFields, 1);
        DecodeCoordinates(rec, k, true);
    } else if (type == "20") {
        readers::NoteEnd(kNameFields);
        DecodeNames(rec, k.w);
    } else if (type == "21") {
        readers::NoteEnd(kDateFields);
        DecodeDates(rec, k.w);
    } else if (type == "40") {
        readers::NoteEnd(kRemarkFields);
        DecodeRemark(rec, k);
    }
}

void ResetWork(Work& k)
{
    WellRecord& w = k.w;
    ClearWellRecord(w);
    w.act = "a";
    w.surfsurvc = "u";
    w.depthu = "f";
    w.wdepthu = "f";
    w.elevu = "f";
    w.source = "WDS";
    w.confl = "Y";
}

// The location listing line of a well with grid values but no latitude or
// longitude.
void LocationLine(const Work& k)
{
    if (!k.coordinates || (k.w.surflong != 0 && k.w.surflat != 0))
        return;
    const auto c11 = [](const std::string& s) { return xforc::Char<11>(s); };
    xforc::Write(readers::kLocUnit, "(7(a,2x),a)", k.w.apinum, c11(k.surfX), c11(k.surfY), c11(k.bottX),
                 c11(k.bottY), ' ', ' ', xforc::Char<4>(k.zone));
}

} // namespace

} // namespace xudbmgr

extern "C" void rd_dwight_fmt(char* text, const int* text_len, const int* unit, int* status)
{
    using namespace xudbmgr;
    readers::StartNotes(*unit);
    readers::OpenListings("dwight_loc.lis", "dwight_error.lis");
    *status = 0;
    if (text && text_len && *text_len > 0)
        text[0] = ' ';
    wellhist.count = 0;
    wellhist.firstRemark = false;
    wellhist.counter = wellhist.base;
    Work k;
    ResetWork(k);
    Record rec;
    // The location record: records before it are passed over.
    for (;;) {
        rec.Blank();
        const xforc::IoStatus s = xforc::Read(*unit, "(a)", rec);
        if (s.IsError()) {
            Msg(" *** ERROR reading input file *** ERR =" + detail::Formatted("(i5)", s.code));
            *status = -2;
            return;
        }
        if (s.IsEnd()) {
            readers::CloseListings();
            Msg(detail::Formatted("(' Number of data processing errors detected = ',i6)",
                                  readers::SharedListings().errors));
            *status = -1;
            return;
        }
        if (Blank(rec.View()))
            continue;
        if (Cols(rec.View(), 9, 10) == "10") {
            if (!NotWds(rec))
                break;
            continue;
        }
        // (a record of another type before its well's location record is
        // passed over, as the format says)
        NoWdsLine(rec);
    }
    // A location record cut before its API number is decoded as far as it
    // goes, and its well refused with it (the notes' cut).
    readers::NoteEnd(kLocationFields, 2);
    k.key = Cols(rec.View(), 1, 8);
    DecodeLocation(rec, k);
    for (;;) {
        rec.Blank();
        const xforc::IoStatus s = xforc::Read(*unit, "(a)", rec);
        if (s.IsError()) {
            Msg(" *** ERROR reading input file *** ERR =" + detail::Formatted("(i5)", s.code));
            *status = -2;
            return;
        }
        // Blank lines are passed over, inside a well too.
        if (!s.IsEnd() && Blank(rec.View()))
            continue;
        // (a last line cut inside its well key may be this well's)
        if (s.IsEnd() || (Cols(rec.View(), 1, 8) != k.key &&
                          !xucommon::CutInsideKey(xforc::UnitLineRead(*unit), Cols(rec.View(), 1, 8), k.key, 8))) {
            if (!s.IsEnd() && NoWdsLine(rec))
                continue;
            xforc::Backspace(*unit);
            break;
        }
        Decode(rec, k);
    }
    LocationLine(k);
    if (!text || !text_len || *text_len < readers::kWellLineWidth) {
        Msg(" *** WRITE ERROR or output buffer *** ERR =" + detail::Formatted("(i5)", xforc::kIoRecordOverflow));
        *status = -5;
        return;
    }
    // The line's f13.8 items hold no coordinate beyond 999 in size: a larger
    // one, no place's either, is written as 999 so that the line reads back;
    // the loader takes the value itself from wellcomp.
    for (float* c : {&k.w.surflong, &k.w.surflat, &k.w.bottlong, &k.w.bottlat})
        if (std::isfinite(*c) && std::fabs(*c) > 999)
            *c = std::copysign(999.0f, *c);
    const xforc::IoStatus s = readers::WriteWellLine(xforc::Field(text, readers::kWellLineWidth), k.w);
    if (s.IsError()) {
        Msg(" *** WRITE ERROR or output buffer *** ERR =" + detail::Formatted("(i5)", s.code));
        *status = -5;
        return;
    }
    // The line holds single precision; the write takes these digits.
    std::copy(std::begin(k.precise), std::end(k.precise), wellcomp.precise_coords);
}
