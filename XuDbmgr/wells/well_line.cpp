// What the well record readers note for the well loader's logs, the
// listings of the Dwights WDS and PI 297 readers, the well record line of
// 460 columns through which the Dwights reader hands a well to the well
// loader, and the column helpers of the readers.
#include "well_readers_p.h"
#include "record_values_p.h"

#include "XuCommon.h"

#include <cstdint>
#include <cstring>

namespace xudbmgr::readers {

namespace {

// The line's items follow the order of the record block of the loaders
// that the line stood for, not the order of WellRecord.
const char* const kWellLineFormat =
    "(2a,4f13.8,2a,i5,2a,2(a,i5),2(i5,a),a,i5,2a,4(a,i5),8a,i5,a,6i5,2(a,i5),2i5,4i8,7a,i5,2a)";

Listings g_listings;

} // namespace

int truncateApi = 0;

ReaderNotes& LastReaderNotes()
{
    static ReaderNotes notes;
    return notes;
}

void StartNotes(int unit)
{
    ReaderNotes& notes = LastReaderNotes();
    notes = ReaderNotes();
    notes.unit = unit;
}

xucommon::RecordEnd::Kind NoteEnd(std::span<const xucommon::RecordField> fields, std::size_t required)
{
    ReaderNotes& notes = LastReaderNotes();
    const xucommon::RecordEnd end = xucommon::CheckRecordEnd(notes.unit, fields, required);
    notes.end.Note(end);
    if (notes.line == 0)
        notes.line = xforc::UnitLine(notes.unit);
    return end.kind;
}

std::size_t FirstControlByte(std::string_view text)
{
    // Sixteen bytes at a time, compared as one vector (GCC and Clang), and
    // four such at once while they hold no control byte: sixty-four or
    // sixteen without a control byte are passed over whole, the rest by the
    // last sixteen, which may overlap those before.  From the first sixteen
    // that hold one on, and in a text shorter than sixteen, bytes are
    // searched one by one.
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const char* const p = text.data();
    const std::size_t n = text.size();
    const auto control = [p](std::size_t at) {
        Bytes v;
        std::memcpy(&v, p + at, sizeof v);
        return (v < 32) | (v == 127);
    };
    const auto any = [](auto flags) {
        std::uint64_t low = 0, high = 0;
        std::memcpy(&low, &flags, sizeof low);
        std::memcpy(&high, reinterpret_cast<const char*>(&flags) + sizeof low, sizeof high);
        return (low | high) != 0;
    };
    std::size_t i = 0;
    while (i + 64 <= n && !any(control(i) | control(i + 16) | control(i + 32) | control(i + 48)))
        i += 64;
    while (i + 16 <= n && !any(control(i)))
        i += 16;
    if (i + 16 > n && n >= 16 && !any(control(n - 16)))
        return std::string_view::npos;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c == 127)
            return i;
    }
    return std::string_view::npos;
}

namespace {

// Whether every byte of the text is printable ASCII (32 to 126).  A word of
// eight (or four) bytes at a time, the last one overlapping the one before.
bool Printable(std::string_view text)
{
    const std::size_t n = text.size();
    const auto words = [&text, n](auto word) {
        using Word = decltype(word);
        const auto printable = [&text](std::size_t at) {
            Word x = 0;
            std::memcpy(&x, text.data() + at, sizeof x);
            return detail::UnprintableBits(x) == 0;
        };
        for (std::size_t i = 0; i + sizeof(Word) < n; i += sizeof(Word))
            if (!printable(i))
                return false;
        return printable(n - sizeof(Word));
    };
    if (n >= 8)
        return words(std::uint64_t());
    if (n >= 4)
        return words(std::uint32_t());
    for (const char c : text)
        if (static_cast<unsigned char>(c - 32) > 94)
            return false;
    return true;
}

// Calls `each(name, field, code)` on the record's text fields in turn
// until it returns true: the name is the field's in a refusal, `code`
// whether it holds a code.
template <class F>
[[gnu::always_inline]] inline bool EachTextField(const WellRecord& w, F& each)
{
    return each("API number", w.apinum, true) || each("surface extension", w.surfext, true) ||
           each("surface area", w.surfscc, true) || each("surface block text", w.surftr, true) ||
           each("surface offset direction", w.surfewtxt, true) ||
           each("surface offset direction", w.surfnstxt, true) || each("bottom extension", w.bottext, true) ||
           each("bottom area", w.bottscc, true) || each("bottom block text", w.botttr, true) ||
           each("bottom offset direction", w.bottewtxt, true) || each("bottom offset direction", w.bottnstxt, true) ||
           each("lease number", w.ocsnum, true) || each("lease type", w.leasetype, true) ||
           each("well type", w.type, true) || each("well number", w.wellnum, true) ||
           each("depth unit", w.depthu, true) || each("water depth unit", w.wdepthu, true) ||
           each("elevation unit", w.elevu, true) || each("field type", w.fldtype, true) ||
           each("district", w.district, true) || each("source", w.source, true) ||
           each("lease name", w.leasename, false) || each("well name", w.wellname, false) ||
           each("operator name", w.coname, false) || each("rig operator", w.rigoper, false) ||
           each("rig name", w.rigname, false) || each("field name", w.fldname, false);
}

// For EachTextField: nonzero where a character of a field is not printable
// ASCII.
struct Unprintable
{
    std::uint64_t bits = 0;
    template <std::size_t N>
    [[gnu::always_inline]] bool operator()(const char*, const xforc::Char<N>& field, bool)
    {
        bits |= detail::UnprintableField(field);
        return false;
    }
};

} // namespace

std::string UnsoundWell(const WellRecord& w)
{
    // Most records hold printable ASCII alone, which one pass over all
    // their fields shows; the fields of the others are looked at one by one.
    Unprintable unprintable;
    EachTextField(w, unprintable);
    if (unprintable.bits == 0)
        return std::string();
    bool control = false;
    std::string reason;
    const auto refuses = [&control, &reason](const char* name, const auto& field, bool code) {
        if (Printable(field.View()))
            return false;
        const std::string_view text = field.View().substr(0, field.View().find('\0'));
        control = control || FirstControlByte(text) != std::string_view::npos;
        if (!code)
            return false;
        if (const std::size_t at = detail::FirstHighByte(text); at != std::string_view::npos)
            reason = detail::HighByteReason(text[at], name);
        return !reason.empty();
    };
    EachTextField(w, refuses);
    if (reason.empty() && control)
        reason = "control bytes in its text fields";
    return reason;
}

void SayUndefinedBytes(int logUnit, const WellRecord& w, int& errors)
{
    const WellRecord& file = WellAsRead(w);
    Unprintable unprintable;
    EachTextField(file, unprintable);
    if (unprintable.bits == 0)
        return;
    const std::string well = "Well " + detail::Trim(file.apinum.View());
    const auto say = [&](const char* name, const auto& field, bool code) {
        std::string storedAs;
        const std::string what = code ? std::string() : detail::UndefinedByte(detail::TextView(field.View()), name, storedAs);
        if (!what.empty()) {
            const std::string text = detail::StoredAs(well, LastReaderNotes().line, what, storedAs);
            detail::Msg(text);
            if (logUnit > 0)
                xforc::Write(logUnit, "(a)", text);
            ++errors;
        }
        return false;
    };
    EachTextField(file, say);
}

void WriteUnprocessed(int excUnit, std::string record, const std::string& reason)
{
    for (char& c : record)
        if (FirstControlByte(std::string_view(&c, 1)) == 0)
            c = '?';
    const char* const rule = "(79('='))";
    xforc::Write(excUnit, rule);
    xforc::Write(excUnit, "(a)", "This record was not loaded: " + reason);
    xforc::Write(excUnit, rule);
    xforc::Write(excUnit, "(a)", record);
}

std::string RefusedWellLine(const WellRecord& w)
{
    return detail::Text(w.apinum.View()) + " | " + detail::Text(w.coname.View()) + " | " +
           detail::Text(w.wellnum.View()) + " | " + detail::Text(w.leasename.View());
}

std::string CutWell(int inUnit, const WellRecord& w)
{
    const ReaderNotes& notes = LastReaderNotes();
    const std::string why =
        notes.unit == inUnit ? notes.end.Why(inUnit, "well") : xucommon::CutAtEnd(inUnit, "well");
    if (!why.empty())
        detail::Msg(" *** The well of API Number " + detail::Trim(w.apinum.View()) + " was not loaded: " + why +
                    " ***");
    return why;
}

std::string UnendedWell(const WellRecord& w)
{
    if (!LastReaderNotes().end.unended)
        return std::string();
    return "the well of API Number " + detail::Trim(w.apinum.View());
}

bool RefusedWell(int excUnit, int logUnit, const WellRecord& w, int& errors, int inUnit)
{
    std::string why = UnsoundWell(w);
    if (why.empty() && inUnit > 0) {
        why = CutWell(inUnit, w);
        if (!why.empty())
            SetLoadFailed();
    }
    if (why.empty()) {
        SayUndefinedBytes(logUnit, w, errors);
        return false;
    }
    WriteUnprocessed(excUnit, RefusedWellLine(w), why);
    if (logUnit > 0)
        xforc::Write(logUnit, "(' Record not loaded (',a,'): see the unprocessed log, API : ',a)", why, w.apinum);
    ++errors;
    return true;
}

std::string UnsoundReason(std::string_view text, std::size_t at)
{
    return detail::Formatted("('control byte ',i3,' in column ',i3)",
                             static_cast<int>(static_cast<unsigned char>(text[at])), static_cast<int>(at + 1));
}

bool Reject(std::string_view record, std::string reason, bool ofFormat)
{
    if (reason.empty())
        return false;
    LastReaderNotes().rejected.push_back(
        {std::string(record.substr(0, xforc::LenTrim(record))), std::move(reason), ofFormat});
    return true;
}

Listings& SharedListings()
{
    return g_listings;
}

void OpenListings(const char* locationFile, const char* errorFile)
{
    if (g_listings.open && xforc::InquireUnit(kLocUnit).opened && xforc::InquireUnit(kErrUnit).opened)
        return;
    xforc::Close(kLocUnit);
    xforc::Close(kErrUnit);
    xforc::Open(kLocUnit, locationFile, "UNKNOWN");
    xforc::Open(kErrUnit, errorFile, "UNKNOWN");
    g_listings.open = true;
    g_listings.errors = 0;
    xforc::Write(kLocUnit, "(/,a,a,/,80('-'))", "apinum          surfx        surfy        ",
                 "bottx        botty        u  p  zone");
}

void CloseListings()
{
    xforc::Close(kLocUnit);
    xforc::Close(kErrUnit);
    g_listings.open = false;
}

xforc::IoStatus WriteWellLine(xforc::Field line, const WellRecord& w)
{
    return xforc::Write(line, kWellLineFormat, w.apinum, w.act, w.surflong, w.surflat, w.bottlong, w.bottlat,
                        w.loflag, w.surfscc, w.surfblk, w.surfext, w.surftr, w.surfsurvc, w.surfsurvn, w.surfsurve,
                        w.surfabstn, w.surfewoff, w.surfewtxt, w.surfnsoff, w.surfnstxt, w.bottscc, w.bottblk,
                        w.bottext, w.botttr, w.bottsurvc, w.bottsurvn, w.bottsurve, w.bottabstn, w.district,
                        w.bottewoff, w.bottewtxt, w.bottnsoff, w.bottnstxt, w.ocsnum, w.leasetype, w.leasename,
                        w.type, w.wellnum, w.wellname, w.coname, w.cocode, w.depthu, w.mdepth, w.pbmdepth,
                        w.pmdepth, w.tvd, w.pbtvd, w.ptvd, w.wdepthu, w.wdepth, w.elevu, w.elev, w.elevdf,
                        w.elevkb, w.spuddate, w.compdate, w.entdate, w.revdate, w.rigoper, w.rigname, w.fldtype,
                        w.fldname, w.stwell, w.source, w.confl, w.conflag, w.borest, w.finlst);
}

xforc::IoStatus ReadWellLine(std::string_view line, WellRecord& w)
{
    return xforc::Read(line, kWellLineFormat, w.apinum, w.act, w.surflong, w.surflat, w.bottlong, w.bottlat,
                       w.loflag, w.surfscc, w.surfblk, w.surfext, w.surftr, w.surfsurvc, w.surfsurvn, w.surfsurve,
                       w.surfabstn, w.surfewoff, w.surfewtxt, w.surfnsoff, w.surfnstxt, w.bottscc, w.bottblk,
                       w.bottext, w.botttr, w.bottsurvc, w.bottsurvn, w.bottsurve, w.bottabstn, w.district,
                       w.bottewoff, w.bottewtxt, w.bottnsoff, w.bottnstxt, w.ocsnum, w.leasetype, w.leasename,
                       w.type, w.wellnum, w.wellname, w.coname, w.cocode, w.depthu, w.mdepth, w.pbmdepth,
                       w.pmdepth, w.tvd, w.pbtvd, w.ptvd, w.wdepthu, w.wdepth, w.elevu, w.elev, w.elevdf,
                       w.elevkb, w.spuddate, w.compdate, w.entdate, w.revdate, w.rigoper, w.rigname, w.fldtype,
                       w.fldname, w.stwell, w.source, w.confl, w.conflag, w.borest, w.finlst);
}

std::string_view Cols(std::string_view text, int first, int last)
{
    const std::size_t from = static_cast<std::size_t>(first - 1);
    if (from >= text.size() || last < first)
        return {};
    return text.substr(from, static_cast<std::size_t>(last - first + 1));
}

bool Blank(std::string_view text)
{
    return xforc::LenTrim(text) == 0;
}

bool ReadInt(std::string_view piece, const char* format, int& value)
{
    int v = 0;
    if (xforc::Read(piece, format, v).IsError())
        return false;
    value = v;
    return true;
}

bool ReadReal(std::string_view piece, const char* format, double& value)
{
    double v = 0;
    if (xforc::Read(piece, format, v).IsError())
        return false;
    value = v;
    return true;
}

} // namespace xudbmgr::readers
