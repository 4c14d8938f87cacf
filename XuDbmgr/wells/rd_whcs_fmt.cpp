// The PI 297 well record reader ("WHCS" cards): one well per call, from its
// header card "A" and the cards behind it up to the header of another
// well, an "END" card or the end of the file, into the well record; the
// well's history entries go to wellhist and its directional stations to
// wellstations.
#include "well_readers_p.h"

#include "XuCommon.h"

#include <array>
#include <vector>

namespace xudbmgr {

namespace {

using detail::Msg;
using readers::Blank;
using readers::Cols;
using readers::ReadInt;
using readers::ReadReal;

constexpr int kCardWidth = 80;
using Card = xforc::Char<kCardWidth>;
constexpr int kMaxEntries = 200; // later entries replace the last one
constexpr int kCodes = 30;

struct Station
{
    double md = 0, tvd = 0, inclination = 0, azimuth = 0, ns = 0, ew = 0;
    char nsLetter = ' ', ewLetter = ' ';
};

// The reader's work fields, reset at the start of each call.
struct Work
{
    WellRecord w;
    double surfLat = 0, surfLon = 0, bottLat = 0, bottLon = 0;
    std::string api;        // as compared between header cards
    std::string code7;      // the "C" card's code for entry "08"
    bool operatorArmed = false;
    std::vector<Station> stations;
    std::array<int, kCodes + 1> counters{};
    xforc::Char<80> text;   // the history text of the current card
    int code = 0;           // its entry code
    std::vector<std::string> fieldErrors; // messages of the fields that did not convert
};

// A numeric field that does not convert: its message for the loader's
// error log (not silent: every reader's field errors reach that log).
void BadField(Work& k, const Card& c, const char* field)
{
    const std::string kind = c.At(1) == 'A' ? std::string("A") : std::string(Cols(c.View(), 1, 2));
    k.fieldErrors.push_back(" *** ERROR reading " + std::string(field) + " of card " + kind + " ***");
}

int Int(Work& k, const Card& c, int first, int last, const char* format, const char* field)
{
    int value = 0;
    if (ReadInt(Cols(c.View(), first, last), format, value))
        return value;
    BadField(k, c, field);
    return 0;
}

double Real(Work& k, const Card& c, int first, int last, const char* format, const char* field)
{
    double value = 0;
    if (ReadReal(Cols(c.View(), first, last), format, value))
        return value;
    BadField(k, c, field);
    return 0;
}

// The integer of the columns up to their last non-blank one.
int IntToLastNonBlank(Work& k, const Card& c, int first, int last, const char* field)
{
    const std::string_view piece = Cols(c.View(), first, last);
    const std::size_t len = xforc::LenTrim(piece);
    if (len == 0)
        return 0;
    int value = 0;
    if (xforc::Read(piece.substr(0, len), xforc::Format("(i<w>)", {static_cast<int>(len)}), value).IsError()) {
        BadField(k, c, field);
        return 0;
    }
    return value;
}

void Place(xforc::Char<80>& text, int first, std::string_view piece)
{
    for (std::size_t i = 0; i < piece.size() && first + static_cast<int>(i) <= 80; ++i)
        text.At(static_cast<std::size_t>(first) + i) = piece[i];
}

// An entry of the current code: the API number, the code's next sequence,
// the text and "a"; past 200 entries the last one is replaced.
void AddEntry(Work& k, int code, const xforc::Char<80>& text)
{
    WellHistory& h = wellhist;
    const int slot = h.count < kMaxEntries ? h.count : kMaxEntries - 1;
    WellHistEntry& e = h.entry[slot];
    std::string id = std::string(Cols(k.w.apinum.View(), 1, 14));
    if (readers::truncateApi)
        id = id.substr(0, 12);
    e.wellId = id;
    e.code = detail::Formatted("(i2.2)", code);
    const int seq = ++k.counters[static_cast<std::size_t>(code)];
    e.seq = detail::Formatted("(i3)", seq) + " ";
    e.text = text.View();
    e.flag = "a";
    if (h.count < kMaxEntries)
        ++h.count;
    ++h.counter;
}

std::string ApiOf(const Card& c)
{
    std::string api(Cols(c.View(), 2, 15));
    if (readers::truncateApi)
        api = detail::Text(api.substr(0, 12));
    return detail::Text(api);
}

void Header(const Card& c, Work& k)
{
    WellRecord& w = k.w;
    const std::string_view r = c.View();
    w.apinum = ApiOf(c);
    k.api = ApiOf(c);
    w.surfscc = Cols(r, 2, 6);
    w.bottscc = Cols(r, 2, 6);
    k.surfLat = Real(k, c, 16, 24, "(f9.5)", "surface latitude");
    k.surfLon = Real(k, c, 25, 34, "(f10.5)", "surface longitude");
    if (k.surfLon > 0)
        k.surfLon = -k.surfLon;
    w.type = Cols(r, 53, 58);
    w.stwell = Cols(r, 53, 58);
    const int elevation = Int(k, c, 59, 63, "(i5)", "elevation");
    const std::string ref(Cols(r, 64, 65));
    if (ref == "DF")
        w.elevdf = static_cast<short>(elevation);
    else if (ref == "KB")
        w.elevkb = static_cast<short>(elevation);
    else
        w.elev = static_cast<short>(elevation);
    w.mdepth = Int(k, c, 66, 70, "(i5)", "measured depth");
    int year = 0, month = 0, day = 0;
    if (ReadInt(Cols(r, 71, 74), "(i4)", year) && ReadInt(Cols(r, 75, 76), "(i4)", month) &&
        ReadInt(Cols(r, 77, 78), "(i4)", day)) {
        int mode = 2, status = 0;
        kvdate(&mode, &w.compdate, &year, &month, &day, &status);
    } else {
        w.compdate = 0;
        BadField(k, c, "completion date");
    }
    k.code = 3;
    Place(k.text, 1, Cols(r, 25, 34));
    Place(k.text, 12, Cols(r, 16, 24));
    Place(k.text, 30, Cols(r, 73, 78));
    Place(k.text, 52, Cols(r, 66, 70));
    k.operatorArmed = true;
}

void Footages(Work& k, const Card& c, int& ns, xforc::Char<4>& nsDir, int& ew, xforc::Char<4>& ewDir)
{
    const std::string_view r = c.View();
    ns = Int(k, c, 3, 7, "(i5)", "north-south footage");
    nsDir = Cols(r, 8, 11);
    ew = Int(k, c, 12, 16, "(i5)", "east-west footage");
    ewDir = Cols(r, 17, 20);
}

void Bt(const Card& c, Work& k)
{
    WellRecord& w = k.w;
    const std::string_view r = c.View();
    w.district = Cols(r, 3, 4);
    if (c.At(5) != ' ')
        for (int i = 0; i < 4; ++i)
            w.surftr.At(static_cast<std::size_t>(1 + i)) = c.At(static_cast<std::size_t>(6 + i));
    w.surfsurvc = std::string(1, c.At(11));
    w.surfsurvn = IntToLastNonBlank(k, c, 12, 15, "section number");
    if (!Blank(Cols(r, 46, 52))) {
        const int abstract = IntToLastNonBlank(k, c, 46, 52, "abstract number");
        w.surfabstn = abstract > 99999 ? 0 : abstract;
        w.surfsurvc = "u";
    }
    w.wellname = Cols(r, 30, 44);
}

void Bc(const Card& c, Work& k)
{
    WellRecord& w = k.w;
    const std::size_t from[] = {4, 5, 6, 7, 3, 9, 10, 11, 12, 8};
    const std::size_t to[] = {1, 2, 3, 5, 6, 7, 8, 9, 11, 12};
    for (std::size_t i = 0; i < std::size(from); ++i)
        w.surftr.At(to[i]) = c.At(from[i]);
    w.surfsurvn = Int(k, c, 16, 19, "(i4)", "section number") * 10;
    w.surfsurvc = "s";
}

void Da(const Card& c, Work& k)
{
    WellRecord& w = k.w;
    const std::string_view r = c.View();
    // The card kind takes columns 1-2: the latitude is read from column 3.
    k.bottLat = Real(k, c, 3, 10, "(f8.5)", "bottom-hole latitude");
    if (k.bottLat == 0)
        k.bottLat = k.surfLat;
    k.bottLon = Real(k, c, 11, 20, "(f10.5)", "bottom-hole longitude");
    if (k.bottLon == 0)
        k.bottLon = k.surfLon;
    if (k.bottLon > 0)
        k.bottLon = -k.bottLon;
    w.fldname = Cols(r, 22, 38);
    w.rigname = Cols(r, 39, 58);
    w.wdepth = static_cast<short>(Int(k, c, 61, 65, "(i5)", "water depth"));
    k.code = 8;
    Place(k.text, 1, k.code7);
    Place(k.text, 61, Cols(r, 61, 66));
    Place(k.text, 67, detail::Formatted("(i5)", static_cast<int>(w.elevkb)));
}

void U2(const Card& c, Work& k)
{
    if (k.stations.size() >= static_cast<std::size_t>(WellStations::kMax))
        return;
    Station s;
    s.md = Int(k, c, 6, 10, "(i5)", "station measured depth");
    // All 8 columns with f8.2, not f7.2 over the first 7: a value
    // right-aligned in the field keeps its last digit.
    s.tvd = Real(k, c, 11, 18, "(f8.2)", "station true vertical depth");
    s.inclination = Real(k, c, 19, 24, "(f6.2)", "inclination");
    s.azimuth = Real(k, c, 25, 30, "(f6.2)", "azimuth");
    s.ns = Real(k, c, 31, 38, "(f8.0)", "north-south offset");
    s.nsLetter = c.At(39);
    if (s.nsLetter == 'S')
        s.ns = -s.ns;
    s.ew = Real(k, c, 40, 47, "(f8.0)", "east-west offset");
    s.ewLetter = c.At(48);
    if (s.ewLetter == 'W')
        s.ew = -s.ew;
    k.stations.push_back(s);
}

void OCard(const Card& c, Work& k)
{
    const std::string_view r = c.View();
    k.code = 9;
    if (c.At(2) == ' ') {
        Place(k.text, 30, Cols(r, 2, 52));
    } else if (c.At(2) == 'A' && Blank(Cols(r, 10, 14))) {
        Place(k.text, 1, Cols(r, 7, 8));
        Place(k.text, 3, Cols(r, 3, 4));
        Place(k.text, 5, Cols(r, 5, 6));
        Place(k.text, 30, Cols(r, 15, 65));
    }
}

// The three operator entries after an "O" card of an armed header.
void OperatorEntries(Work& k)
{
    xforc::Char<80> text;
    AddEntry(k, 1, text);
    text.Blank();
    Place(text, 1, Cols(k.w.fldname.View(), 1, 17));
    Place(text, 51, k.w.coname.View());
    AddEntry(k, 1, text);
    text.Blank();
    Place(text, 21, Cols(k.w.wellnum.View(), 1, 6));
    Place(text, 51, Cols(k.w.type.View(), 1, 5));
    AddEntry(k, 1, text);
    k.operatorArmed = false;
}

// The "K" card's groups, one entry each, up to the first blank group.
void KCard(const Card& c, Work& k)
{
    for (int g = 0; g < 4; ++g) {
        const std::string_view code = Cols(c.View(), 7 + 16 * g, 10 + 16 * g);
        if (Blank(code))
            break;
        xforc::Char<80> text;
        Place(text, 17, Cols(c.View(), 13 + 16 * g, 17 + 16 * g));
        Place(text, 27, code.substr(0, 3));
        AddEntry(k, 9, text);
    }
}

enum class Kind { Header, End, Other };

// Decodes one card other than a header or "END" and makes its entries.
void Decode(const Card& c, Work& k)
{
    WellRecord& w = k.w;
    const std::string_view r = c.View();
    const std::string two(Cols(r, 1, 2));
    k.text.Blank();
    k.code = 0;
    if (two == "BF") {
        Footages(k, c, w.surfnsoff, w.surfnstxt, w.surfewoff, w.surfewtxt);
    } else if (two == "QF") {
        Footages(k, c, w.bottnsoff, w.bottnstxt, w.bottewoff, w.bottewtxt);
    } else if (two == "BT") {
        Bt(c, k);
    } else if (two == "BC") {
        Bc(c, k);
    } else if (two == "BN") {
        Msg(" Northeast location records, fix the program.");
    } else if (two == "BO") {
        w.ocsnum = Cols(r, 3, 10);
        w.surfblk = static_cast<short>(Int(k, c, 12, 15, "(i4)", "block number"));
        w.surfext = std::string(1, c.At(18));
        k.code = 2;
        Place(k.text, 1, Cols(r, 3, 80));
    } else if (two == "QO") {
        w.bottblk = static_cast<short>(Int(k, c, 12, 15, "(i4)", "block number"));
        w.bottext = std::string(1, c.At(18));
    } else if (two == "DA") {
        Da(c, k);
    } else if (two == "U2") {
        U2(c, k);
    } else if (two == "U1") {
        return;
    } else if (c.At(1) == 'C') {
        w.coname = Cols(r, 2, 24);
        w.leasename = Cols(r, 25, 43);
        w.wellname = Cols(r, 44, 53);
        w.wellnum = Cols(r, 44, 51);
        k.code7 = Cols(r, 54, 60);
    } else if (c.At(1) == 'L') {
        k.code = 6;
        Place(k.text, 1, Cols(r, 2, 79));
    } else if (c.At(1) == 'O') {
        OCard(c, k);
    } else if (c.At(1) == 'J' || c.At(1) == 'Y') {
        k.code = 7;
        Place(k.text, 1, r);
    } else if (c.At(1) == 'K') {
        KCard(c, k);
    }
    if (k.code != 0 && !Blank(k.text.View()))
        AddEntry(k, k.code, k.text);
    if (c.At(1) == 'O' && k.operatorArmed)
        OperatorEntries(k);
}

Kind KindOf(const Card& c)
{
    if (Cols(c.View(), 1, 3) == "END")
        return Kind::End;
    if (c.At(1) == 'A')
        return Kind::Header;
    return Kind::Other;
}

// Whether the reader takes values from a card of this kind (other than a
// header).
bool TakesValues(const Card& c)
{
    const std::string_view two = Cols(c.View(), 1, 2);
    for (std::string_view kind : {"BF", "QF", "BT", "BC", "BO", "QO", "DA", "U2"})
        if (two == kind)
            return true;
    return std::string_view("CLOJYK").find(c.At(1)) != std::string_view::npos;
}

// Why a card is no PI card: it has control bytes.  Empty for a sound card.
std::string Unsound(const Card& c)
{
    return readers::Unsound(c.View());
}

using xucommon::RecordField;
// The fields each kind of card is read for.  A header that ends before its
// surface position, a "DA" card before its bottom-hole position and a
// station card before its last offset are no well's.
constexpr RecordField kHeaderFields[] = {
    {2, 15, "API number"},         {16, 34, "surface position"},     {53, 58, "well type", true},
    {59, 63, "elevation"},         {64, 65, "elevation reference", true}, {66, 70, "measured depth"},
    {71, 78, "completion date"},
};
constexpr RecordField kFootageFields[] = {
    {3, 7, "north-south footage"},
    {8, 11, "north-south reference", true},
    {12, 16, "east-west footage"},
    {17, 20, "east-west reference", true},
};
constexpr RecordField kSurveyFields[] = {
    {3, 4, "railroad and distance code", true}, {5, 9, "block", true},          {11, 11, "section kind"},
    {12, 15, "section number", true},           {30, 44, "name text", true},    {46, 52, "abstract number", true},
};
constexpr RecordField kTownshipFields[] = {{3, 12, "township and range", true}, {16, 19, "section number"}};
constexpr RecordField kLeaseFields[] = {
    {3, 10, "lease number", true}, {12, 15, "block number"}, {18, 18, "block extension"}, {19, 80, "text", true}};
constexpr RecordField kBottomBlockFields[] = {{12, 15, "bottom-hole block number"}, {18, 18, "bottom-hole block extension"}};
constexpr RecordField kNameFields[] = {
    {2, 24, "operator name", true}, {25, 43, "lease name", true}, {44, 53, "well name", true}, {54, 60, "code", true}};
constexpr RecordField kBottomFields[] = {
    {2, 20, "bottom-hole position"}, {22, 38, "field name", true}, {39, 58, "rig name", true}, {61, 65, "water depth"}};
constexpr RecordField kStationFields[] = {
    {6, 10, "measured depth"}, {11, 18, "true vertical depth"}, {19, 24, "inclination"},
    {25, 30, "azimuth"},       {31, 39, "north-south offset"},  {40, 48, "east-west offset"},
};
constexpr RecordField kTextFields[] = {{2, 80, "text", true}};

// How a card of the well ends, into the notes.
void NoteEnd(const Card& c)
{
    const std::string_view two = Cols(c.View(), 1, 2);
    if (KindOf(c) == Kind::Header)
        readers::NoteEnd(kHeaderFields, 2);
    else if (two == "BF" || two == "QF")
        readers::NoteEnd(kFootageFields);
    else if (two == "BT")
        readers::NoteEnd(kSurveyFields);
    else if (two == "BC")
        readers::NoteEnd(kTownshipFields);
    else if (two == "BO")
        readers::NoteEnd(kLeaseFields);
    else if (two == "QO")
        readers::NoteEnd(kBottomBlockFields);
    else if (two == "DA")
        readers::NoteEnd(kBottomFields, 1);
    else if (two == "U2")
        readers::NoteEnd(kStationFields, std::size(kStationFields));
    else if (c.At(1) == 'C')
        readers::NoteEnd(kNameFields);
    else if (std::string_view("LOJYK").find(c.At(1)) != std::string_view::npos)
        readers::NoteEnd(kTextFields);
}

// A card that is no PI card is noted, not decoded.
bool NotPi(const Card& c)
{
    return readers::Reject(c.View(), Unsound(c));
}

// The well in the work fields into the record, wellcoord and wellstations.
void Complete(Work& k)
{
    WellRecord& w = k.w;
    WellStations& st = wellstations;
    st.count = static_cast<int>(k.stations.size());
    for (std::size_t i = 0; i < k.stations.size(); ++i) {
        const Station& s = k.stations[i];
        WellStation& o = st.station[i];
        o.api = w.apinum.View();
        o.flag = "A";
        o.dir = std::string{s.nsLetter, s.ewLetter};
        o.md = static_cast<float>(s.md);
        o.tvd = static_cast<float>(s.tvd);
        o.nsOffset = static_cast<float>(s.ns);
        o.ewOffset = static_cast<float>(s.ew);
        o.azimuth = static_cast<float>(s.azimuth);
        o.inclination = static_cast<float>(s.inclination);
    }
    int flag = 0;
    set_loflag(w.apinum.Data(), static_cast<int>(w.apinum.Width()), &flag);
    w.loflag = flag < 1 || flag == 3 ? "o" : "l";
    w.bottscc = w.surfscc;
    if (k.bottLat == k.surfLat && k.bottLon == k.surfLon) {
        w.tvd = w.mdepth;
        w.bottblk = w.surfblk;
        w.bottext = w.surfext;
        w.bottnsoff = w.surfnsoff;
        w.bottnstxt = w.surfnstxt;
        w.bottewoff = w.surfewoff;
        w.bottewtxt = w.surfewtxt;
    }
    if (w.apinum.At(13) == '0' && w.apinum.At(14) == '0') {
        w.apinum.At(13) = ' ';
        w.apinum.At(14) = ' ';
    }
    w.surflong = static_cast<float>(k.surfLon);
    w.surflat = static_cast<float>(k.surfLat);
    w.bottlong = static_cast<float>(k.bottLon);
    w.bottlat = static_cast<float>(k.bottLat);
    wellcomp.precise_coords[0] = k.surfLon;
    wellcomp.precise_coords[1] = k.surfLat;
    wellcomp.precise_coords[2] = k.bottLon;
    wellcomp.precise_coords[3] = k.bottLat;
    w.act = "a";
    w.confl = "Y";
    w.source = "P97";
    w.depthu = "f";
    w.wdepthu = "f";
    w.elevu = "f";
    welldata = w;
    readers::LastReaderNotes().fieldErrors = std::move(k.fieldErrors);
}

void ResetCall(Work& k)
{
    ClearWellRecord(k.w);
    wellhist.count = 0;
    wellhist.firstRemark = false;
    wellhist.counter = wellhist.base;
    wellstations.count = 0;
}

} // namespace

} // namespace xudbmgr

extern "C" void rd_whcs_fmt(char* text, const int* text_len, const int* unit, int* status)
{
    using namespace xudbmgr;
    readers::StartNotes(*unit);
    readers::OpenListings("whcs_loc.lis", "whcs_error.lis");
    *status = 0;
    if (text && text_len && *text_len > 0)
        text[0] = ' ';
    Work k;
    ResetCall(k);
    Card c;
    // After a header that is no PI card: its cards are passed over up to
    // the next header or "END" card.
    bool skipping = false;
    for (;;) {
        c.Blank();
        const xforc::IoStatus s = xforc::Read(*unit, "(a)", c);
        if (s.IsError()) {
            xforc::Write(xforc::kMessageUnit, "(a,i5)", " *** ERROR reading input file *** ERR =", s.code);
            *status = -2;
            return;
        }
        if (s.IsEnd()) {
            if (k.api.empty()) {
                readers::CloseListings();
                *status = -1;
                return;
            }
            xforc::Backspace(*unit);
            break;
        }
        const Kind kind = KindOf(c);
        if (kind == Kind::End) {
            skipping = false;
            // An "END" card before any header is passed over rather than
            // deliver a well without an API number.
            if (k.api.empty())
                continue;
            break;
        }
        if (kind == Kind::Header) {
            skipping = false;
            if (!k.api.empty() && (ApiOf(c) != k.api || !Unsound(c).empty())) {
                // Another well, or a header that is no PI card: the next
                // call meets it first.  A rejected header ends the well in
                // hand even with its API number, so that its cards never
                // join that well.
                xforc::Backspace(*unit);
                break;
            }
            if (NotPi(c)) {
                // The cards before it belong to the well it would start.
                k = Work();
                ResetCall(k);
                skipping = true;
                continue;
            }
            NoteEnd(c);
            k.text.Blank();
            Header(c, k);
            if (!Blank(k.text.View()))
                AddEntry(k, k.code, k.text);
            continue;
        }
        if (skipping || (TakesValues(c) && NotPi(c)))
            continue;
        NoteEnd(c);
        Decode(c, k);
    }
    Complete(k);
}
