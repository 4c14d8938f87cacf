// Helpers shared by the parts of the loader program: console lines and
// prompts over the loader common library, FORMAT-built lines, the embedded
// SQL connection and its error reports, host variables, the loader table,
// and the home folder.  Nothing here is exported.
#pragma once

#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "ora_lock.h"
#include "ora_text.h"
#include "xforc.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvfs {
class FileLock;
}

namespace xudbmgr::detail {

// ---- console (console.cpp)

// One line through kv_msg, after `bells` bells.
void Msg(std::string_view line, int bells = 0);
// An output file written whole (a temporary renamed into place); false when
// it cannot be, said with the file as it is named on disk and the cause.
bool WriteOutputFile(const std::string& path, const std::string& text);
// Answer-word question (getkvan): 0 No, 1 Yes, 2 Hidden, 3 Finished, 4 ?, 5 Ooops.
int AskWord(std::string_view prompt, int defaultAnswer, bool useDefault = true);
// Integer question (getkvi4); the prompt shows the default itself.
int AskInt(std::string_view prompt, int defaultValue, bool useDefault);
// Text question (getkvst) into the field (its width without the hidden NUL);
// returns the typed length (0 when the default was taken).
int AskText(std::string_view prompt, xforc::Field answer, std::string_view defaultText, bool useDefault);
// The same for a file name: one longer than the field takes is said as too
// long and asked again (xucommon::FileNameTooLong), not cut into the name
// of another file.
int AskFileName(std::string_view prompt, xforc::Field answer, std::string_view defaultText, bool useDefault);
// " Cannot find your file.  Re-enter your file name.", then a line that
// names the file and why its open failed, as the other open errors do.
void SayFileNotFound(const std::string& file, const xforc::IoStatus& status);
// The line of a load whose file holds no item of its format (`what`: "MMS
// survey record"): " *** The file <file> holds no <what>: nothing was
// loaded ***".  Such a load fails.
std::string NoItemsText(std::string_view file, std::string_view what);
// Where the file read on `unit` ended, for a refusal of the item it left
// without its records: "; it ends at line 12" (nothing for an empty file).
std::string EndsAtLine(int unit);

// The line an internal FORMAT write builds, up to its first NUL and without
// trailing blanks.
template <class... T>
std::string Formatted(const xforc::Format& format, T&&... items)
{
    xforc::Char<400> line;
    xforc::Write(line.F(), format, std::forward<T>(items)...);
    std::string text(line.Terminated());
    return text.substr(0, xforc::LenTrim(text));
}

// A field's text without trailing blanks and NULs.
std::string Text(std::string_view field);
inline std::string_view TextView(std::string_view field)
{
    return field.substr(0, xforc::TextLength(field));
}
std::string Upper(std::string_view text);

// ---- word-at-a-time tests of texts

// The bits 0x80 of the bytes a-z of a word (of eight or four bytes).
template <class Word>
Word LowerLetterBits(Word x)
{
    constexpr Word kOnes = static_cast<Word>(0x0101010101010101ULL);
    constexpr Word kHigh = static_cast<Word>(0x8080808080808080ULL);
    const Word ascii = x & ~kHigh;
    const Word aboveA = (ascii + (0x80 - 'a') * kOnes) & kHigh;     // byte >= 'a'
    const Word aboveZ = (ascii + (0x80 - 'z' - 1) * kOnes) & kHigh; // byte > 'z'
    return aboveA & ~aboveZ & ~x;
}

// Nonzero when a byte of the word is below 32 or above 126.
template <class Word>
Word UnprintableBits(Word x)
{
    constexpr Word kOnes = static_cast<Word>(0x0101010101010101ULL);
    constexpr Word kHigh = static_cast<Word>(0x8080808080808080ULL);
    return (((x - 0x20 * kOnes) & ~x) | x | (x + kOnes)) & kHigh;
}

// The field's letters upper-cased where they stand: a-z here, the letters
// beyond ASCII by the loaders' one rule (xucommon::UpperLetters); whether
// the field holds bytes beyond ASCII.  (Inline: the loaders upper-case most
// fields of every record, and most are ASCII.)
inline bool UpperInPlace(xforc::Field field)
{
    char* p = field.Data();
    const std::size_t n = field.Width();
    // A word of eight (or four) bytes at a time, the last one overlapping
    // the one before, which upper-cases nothing twice: a word without
    // lower-case letters is passed over; in one that has some, each byte
    // with its 0x80 bit clear and within 'a'..'z' loses its 0x20 bit.
    std::uint64_t high = 0;
    const auto upper = [p, &high](std::size_t at, auto word) {
        using Word = decltype(word);
        Word x = 0;
        std::memcpy(&x, p + at, sizeof x);
        high |= x;
        const Word lower = LowerLetterBits(x);
        if (lower == 0)
            return;
        x ^= lower >> 2; // 0x80 >> 2 is 0x20
        std::memcpy(p + at, &x, sizeof x);
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            upper(i, std::uint64_t());
        upper(n - 8, std::uint64_t());
    } else if (n >= 4) {
        upper(0, std::uint32_t());
        upper(n - 4, std::uint32_t());
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            high |= static_cast<unsigned char>(p[i]);
            if (p[i] >= 'a' && p[i] <= 'z')
                p[i] = static_cast<char>(p[i] - 'a' + 'A');
        }
    }
    if ((high & 0x8080808080808080ULL) == 0)
        return false;
    xucommon::UpperLettersBeyondAscii(p, n);
    return true;
}

// ---- the well record's fields

enum class WellFieldKind { Text, Float, Short, Int };

struct WellField
{
    const char* name; // its column of the well-information table
    WellFieldKind kind;
    std::size_t offset; // in WellRecord
    int width;          // texts
};

#define XU_TEXT(f) {#f, WellFieldKind::Text, offsetof(WellRecord, f), static_cast<int>(decltype(WellRecord::f)::kWidth)}
#define XU_NUM(k, f) {#f, WellFieldKind::k, offsetof(WellRecord, f), 0}

// In record order, which is the order of the table's columns.
inline constexpr WellField kWellFields[] = {
    XU_TEXT(apinum), XU_TEXT(act), XU_TEXT(loflag), XU_NUM(Float, surflong), XU_NUM(Float, surflat),
    XU_NUM(Float, bottlong), XU_NUM(Float, bottlat), XU_NUM(Short, surfblk), XU_TEXT(surfext), XU_TEXT(surfscc),
    XU_TEXT(surfsurvc), XU_TEXT(surfsurve), XU_NUM(Int, surfsurvn), XU_NUM(Int, surfabstn), XU_TEXT(surftr),
    XU_NUM(Int, surfewoff), XU_TEXT(surfewtxt), XU_NUM(Int, surfnsoff), XU_TEXT(surfnstxt), XU_NUM(Short, bottblk),
    XU_TEXT(bottext), XU_TEXT(bottscc), XU_TEXT(bottsurvc), XU_TEXT(bottsurve), XU_NUM(Int, bottsurvn),
    XU_NUM(Int, bottabstn), XU_TEXT(botttr), XU_NUM(Int, bottewoff), XU_TEXT(bottewtxt), XU_NUM(Int, bottnsoff),
    XU_TEXT(bottnstxt), XU_TEXT(ocsnum), XU_TEXT(leasetype), XU_TEXT(leasename), XU_TEXT(type), XU_TEXT(wellnum),
    XU_TEXT(wellname), XU_TEXT(coname), XU_NUM(Short, cocode), XU_NUM(Short, conflag), XU_TEXT(confl),
    XU_TEXT(depthu), XU_TEXT(wdepthu), XU_TEXT(elevu), XU_NUM(Int, mdepth), XU_NUM(Int, pmdepth),
    XU_NUM(Int, pbmdepth), XU_NUM(Int, tvd), XU_NUM(Int, ptvd), XU_NUM(Int, pbtvd), XU_NUM(Short, wdepth),
    XU_NUM(Short, elev), XU_NUM(Short, elevdf), XU_NUM(Short, elevkb), XU_NUM(Int, spuddate), XU_NUM(Int, compdate),
    XU_NUM(Int, entdate), XU_NUM(Int, revdate), XU_TEXT(rigoper), XU_TEXT(rigname), XU_TEXT(fldname),
    XU_TEXT(fldtype), XU_TEXT(district), XU_TEXT(stwell), XU_TEXT(source), XU_TEXT(borest), XU_TEXT(finlst),
};

#undef XU_TEXT
#undef XU_NUM

static_assert(std::size(kWellFields) == 67, "the well record has 67 fields");

// ---- fields of known width

// A field of N characters read as words of eight bytes: word `i` of
// kFieldWords<N>, the last one overlapping the one before.  A shorter
// field is one word: its bytes, some twice, and blanks.
template <std::size_t N>
constexpr std::size_t kFieldWords = N < 8 ? 1 : (N + 7) / 8;

template <std::size_t N>
constexpr std::size_t FieldWordAt(std::size_t i)
{
    return N < 8 ? 0 : i + 1 < kFieldWords<N> ? 8 * i : N - 8;
}

template <std::size_t N>
std::uint64_t FieldWord(const char* p, std::size_t i)
{
    const auto load = [p](std::size_t at, auto word) {
        std::memcpy(&word, p + at, sizeof word);
        return static_cast<std::uint64_t>(word);
    };
    if constexpr (N >= 8)
        return load(FieldWordAt<N>(i), std::uint64_t());
    else if constexpr (N >= 4)
        return load(0, std::uint32_t()) | load(N - 4, std::uint32_t()) << 32;
    else if constexpr (N >= 2)
        return load(0, std::uint16_t()) | load(N - 2, std::uint16_t()) << 16 | 0x2020202000000000ULL;
    else
        return load(0, std::uint8_t()) | 0x2020202020202000ULL;
}

// Writes a word that FieldWord read back into its field.
template <std::size_t N>
void StoreFieldWord(char* p, std::size_t i, std::uint64_t x)
{
    const auto store = [p](std::size_t at, auto word) { std::memcpy(p + at, &word, sizeof word); };
    if constexpr (N >= 8) {
        store(FieldWordAt<N>(i), x);
    } else if constexpr (N >= 4) {
        store(N - 4, static_cast<std::uint32_t>(x >> 32));
        store(0, static_cast<std::uint32_t>(x));
    } else if constexpr (N >= 2) {
        store(N - 2, static_cast<std::uint16_t>(x >> 16));
        store(0, static_cast<std::uint16_t>(x));
    } else {
        store(0, static_cast<std::uint8_t>(x));
    }
}

// The same field as chunks of sixteen bytes (vectors of GCC and Clang):
// chunk `i` of kFieldChunks<N>, the last one overlapping the one before.  A
// shorter field is one chunk: its first word and its last (of eight to
// fifteen characters), or its word and blanks.
using FieldChunk = signed char __attribute__((vector_size(16)));
using FieldChunkHalves = std::uint64_t __attribute__((vector_size(16)));

template <std::size_t N>
constexpr std::size_t kFieldChunks = N < 16 ? 1 : (N + 15) / 16;

template <std::size_t N>
FieldChunk LoadFieldChunk(const char* p, std::size_t i)
{
    if constexpr (N >= 16) {
        FieldChunk c;
        std::memcpy(&c, p + (i + 1 < kFieldChunks<N> ? 16 * i : N - 16), sizeof c);
        return c;
    } else {
        const std::uint64_t last = N < 8 ? 0x2020202020202020ULL : FieldWord<N>(p, kFieldWords<N> - 1);
        return reinterpret_cast<FieldChunk>(FieldChunkHalves{FieldWord<N>(p, 0), last});
    }
}

// Writes a chunk that LoadFieldChunk read back into its field.
template <std::size_t N>
void StoreFieldChunk(char* p, std::size_t i, FieldChunk c)
{
    if constexpr (N >= 16) {
        std::memcpy(p + (i + 1 < kFieldChunks<N> ? 16 * i : N - 16), &c, sizeof c);
    } else {
        const FieldChunkHalves halves = reinterpret_cast<FieldChunkHalves>(c);
        if constexpr (N >= 8)
            StoreFieldWord<N>(p, kFieldWords<N> - 1, halves[1]);
        StoreFieldWord<N>(p, 0, halves[0]);
    }
}

// Whether a byte of the chunk is not 0.
inline bool AnyByte(FieldChunk c)
{
    const FieldChunkHalves halves = reinterpret_cast<FieldChunkHalves>(c);
    return (halves[0] | halves[1]) != 0;
}

// Calls `f(i)` for each word or chunk of a field of N characters, or for
// each word from the last one until a call returns true (unrolled: they
// are few).
template <class F, std::size_t... I>
[[gnu::always_inline]] inline void ForEachIndex(F& f, std::index_sequence<I...>)
{
    (f(I), ...);
}
template <class F, std::size_t... I>
[[gnu::always_inline]] inline void ForEachIndexUntil(F& f, std::index_sequence<I...>)
{
    (f(I) || ...);
}
template <std::size_t N, class F>
[[gnu::always_inline]] inline void ForFieldWords(F f)
{
    ForEachIndex(f, std::make_index_sequence<kFieldWords<N>>());
}
template <std::size_t N, class F>
[[gnu::always_inline]] inline void ForFieldChunks(F f)
{
    ForEachIndex(f, std::make_index_sequence<kFieldChunks<N>>());
}
template <std::size_t N, class F>
[[gnu::always_inline]] inline void ForFieldWordsFromLastUntil(F f)
{
    const auto back = [&f](std::size_t i) { return f(kFieldWords<N> - 1 - i); };
    ForEachIndexUntil(back, std::make_index_sequence<kFieldWords<N>>());
}

// The length of the field's text without trailing blanks and NULs
// (xforc::TextLength): a field of eight or more has its words measured
// from the last, up to the first that is not all blanks and NULs.
template <std::size_t N>
[[gnu::always_inline]] inline std::size_t FieldTextLength(const xforc::Char<N>& field)
{
    if constexpr (N < 8) {
        return field.TextLength();
    } else {
        std::size_t length = 0;
        ForFieldWordsFromLastUntil<N>([&field, &length](std::size_t i) {
            const std::size_t at = FieldWordAt<N>(i);
            const std::size_t n = xforc::TextLength(std::string_view(field.Data() + at, 8));
            length = n == 0 ? 0 : at + n;
            return n != 0;
        });
        return length;
    }
}

// Whether every character of the field is below 128.
template <std::size_t N>
[[gnu::always_inline]] inline bool AsciiField(const xforc::Char<N>& field)
{
    std::uint64_t high = 0;
    ForFieldWords<N>([&](std::size_t i) { high |= FieldWord<N>(field.Data(), i); });
    return (high & 0x8080808080808080ULL) == 0;
}

// Nonzero when a character of the field is not printable ASCII (32 to 126).
template <std::size_t N>
[[gnu::always_inline]] inline std::uint64_t UnprintableField(const xforc::Char<N>& field)
{
    std::uint64_t bits = 0;
    ForFieldWords<N>([&](std::size_t i) { bits |= UnprintableBits(FieldWord<N>(field.Data(), i)); });
    return bits;
}

// The letters a-z of a field of known width upper-cased where they stand;
// whether the field holds bytes beyond ASCII, whose letters are the
// caller's (xucommon::UpperLettersBeyondAscii).
template <std::size_t N>
[[gnu::always_inline]] inline bool UpperAsciiInPlace(xforc::Char<N>& field)
{
    if constexpr (N == 1) {
        const char c = field.At(1);
        if (c >= 'a' && c <= 'z')
            field.At(1) = static_cast<char>(c - 'a' + 'A');
        return static_cast<unsigned char>(c) > 127;
    } else {
        // Sixteen bytes at a time: 'a'..'z' moved to -128..-103, the lowest
        // of the bytes, lose their 0x20 bit.
        using Unsigned = unsigned char __attribute__((vector_size(16)));
        constexpr unsigned char kShift = 0x80 - 'a';
        constexpr signed char kAboveZ = -128 + 26, kCase = 0x20;
        FieldChunk high{};
        ForFieldChunks<N>([&](std::size_t i) {
            const FieldChunk c = LoadFieldChunk<N>(field.Data(), i);
            high |= c < 0;
            const FieldChunk shifted = reinterpret_cast<FieldChunk>(reinterpret_cast<Unsigned>(c) + kShift);
            StoreFieldChunk<N>(field.Data(), i, c ^ ((shifted < kAboveZ) & kCase));
        });
        return AnyByte(high);
    }
}

std::string Lower(std::string_view text);
std::string Trim(std::string_view text); // both ends

// ---- database (sql.cpp)

inline kvora::esql::Context& Sql()
{
    return kvora::esql::DefaultContext();
}
inline bool SqlFailed()
{
    return Sql().sqlca().sqlcode < 0;
}
inline bool SqlNoRow()
{
    return Sql().sqlca().sqlcode == 1403;
}

// The Oracle error report of a failed statement: " ORACLE error: code is "
// with the code and message, " in " with the statement, " on line " with
// where it ran.  With `blankLine` a line of one blank comes first.
void OracleErrorReport(bool blankLine);
// " ORACLE error: code is " followed by the message without trailing blanks
// (up to 70 characters).
void OracleMessageLine();
// Whether a tablespace name (from the dictionary) can go into a CREATE
// statement: a plain identifier.  Otherwise says that the indexes were not
// built and marks the run as failed.  On a server, one the server lacks or
// the user may not create in is said (xucommon::SayTablespace).
bool IndexTablespaceUsable(const std::string& name);

// The first byte above 127 of a text (such a byte in a code of a vendor
// record refuses the record), npos when it has none.
inline std::size_t FirstHighByte(std::string_view text)
{
    std::size_t i = 0;
    // Eight bytes at a time while none has its high bit.
    for (std::uint64_t word = 0; i + 8 <= text.size(); i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) > 127)
            return i;
    return std::string_view::npos;
}

// "byte <n> in its <field>": why a record with such a byte in that code is
// refused.
inline std::string HighByteReason(char byte, const char* field)
{
    return Formatted("('byte ',i3,' in its ',a)", static_cast<int>(static_cast<unsigned char>(byte)), field);
}

// A text host variable of W characters (as a VARCHAR2(W) column counts
// them): the value before the NUL; empty binds NULL.  A text read as
// Windows-1252 takes more bytes as UTF-8: the variable holds W characters of
// up to four bytes each, and a longer text keeps its first W characters.
template <std::size_t W>
struct TextVar
{
    static constexpr std::size_t kBytes = 4 * W; // of W characters in UTF-8
    std::array<char, kBytes + 1> buf{};
    short ind = 0;

    void Set(std::string_view text)
    {
        if (kvora::IsAscii(text))
            Keep(text);
        else
            SetBeyondAscii(text);
    }
    // The field's text without trailing blanks and NULs.
    void SetField(std::string_view field) { Set(TextView(field)); }
    // The same for a field of known width: an ASCII one is copied whole
    // and its value ended where its text ends.
    template <std::size_t N>
    void SetField(const xforc::Char<N>& field)
    {
        if (!AsciiField(field)) {
            SetBeyondAscii(TextView(field.View()));
            return;
        }
        const std::size_t n = FieldTextLength(field);
        std::memcpy(buf.data(), field.Data(), N < W ? N : W);
        buf[n < W ? n : W] = '\0';
        ind = 0;
    }
    kvora::esql::HostVar Var() { return kvora::esql::HostVar::Text(buf.data(), kBytes + 1, &ind); }
    // For input only: the value Set kept is UTF-8, not checked again.
    kvora::esql::HostVar InVar() { return kvora::esql::HostVar::Utf8Text(buf.data(), kBytes + 1, &ind); }
    std::string Value() const { return ind < 0 ? std::string() : Text(std::string_view(buf.data())); }

private:
    [[gnu::noinline]] void SetBeyondAscii(std::string_view text)
    {
        if (kvora::IsWellFormedUtf8(text))
            Keep(text);
        else
            Keep(kvora::AsUtf8(text));
    }
    void Keep(std::string_view utf8)
    {
        const std::size_t n = utf8.size() <= W ? utf8.size() : kvora::Utf8CharactersLength(utf8, W);
        if (n != 0) // an empty view may have no data at all
            std::memcpy(buf.data(), utf8.data(), n);
        buf[n] = '\0';
        ind = 0;
    }
};

// A number host variable with an indicator.
template <class T>
struct NumVar
{
    T value{};
    short ind = 0;

    void Set(T v) { value = v; ind = 0; }
    // NULL when `null` holds.
    void SetOrNull(T v, bool null) { value = v; ind = null ? -1 : 0; }
    kvora::esql::HostVar Var()
    {
        if constexpr (std::is_same_v<T, short>)
            return kvora::esql::HostVar::Int16(&value, &ind);
        else if constexpr (std::is_same_v<T, int>)
            return kvora::esql::HostVar::Int32(&value, &ind);
        else if constexpr (std::is_same_v<T, float>)
            return kvora::esql::HostVar::Float(&value, &ind);
        else
            return kvora::esql::HostVar::Double(&value, &ind);
    }
};

// Work of one well that a failure undoes without touching the caller's
// earlier, uncommitted work (a savepoint inside the open transaction).  A
// savepoint the database refuses is said as it is set, and one that cannot
// be ended as it ends.
class XUDBMGR_API WellSavepoint
{
public:
    WellSavepoint();
    ~WellSavepoint();
    WellSavepoint(const WellSavepoint&) = delete;
    WellSavepoint& operator=(const WellSavepoint&) = delete;
    // Keeps the well's writes in the open transaction.
    void Keep();
    // Undoes the well's writes; false when it could not (no savepoint was
    // set, or the rollback to it failed): the writes are still there.
    bool Undo();

private:
    bool End(bool keep, bool quiet);
    bool m_open = false;
};

// ---- shell state (shell_state.cpp)

// The loader program's home folder: the stored path, else the folder two
// levels above the program (the folder that holds bin/ and lib/).
std::string HomeFolder();
// Points the Oracle client at its home: the registry's ORACLE_HOME of
// SOFTWARE\ORACLE, else the "oracle" folder of the home folder; none when
// the registry's ORACLE_HOME cannot be read (the logon says why).
void ApplyOracleHome();
// Logs on again with the logon record when a loader has ended the
// connection; false when that fails (reported).
bool EnsureConnected();

// ---- loaders (loaders.cpp)

// Runs the loader of that name (with its argument when it takes one).  A
// loader that is not part of this build says so and returns.
void RunLoader(std::string_view name, int argument = 0);
// The names of the loaders the menus reach that this build holds.
XUDBMGR_API std::vector<std::string> LoaderNames();

// ---- datasets (dataset_prompt.cpp)

struct DatasetPrompt
{
    std::string prompt;          // as shown
    std::string defaultName;     // taken by an empty answer
    std::string emptyMessage = " --- MUST enter ORACLE dataset  ---";
    bool blankAfterMessage = false; // a line of one blank after the empty message
    bool checkLength = true;
    bool upperCase = true;
    bool writeBack = true;       // into logon.dataset and shared.datasetPrefix
    // The suffixes of the tables that make a dataset of the product schema
    // one (as the load's plan keys it): an Enter that takes the default is
    // said with the dataset's owner where the prompt does not show the
    // default or the dataset is another user's.  None: nothing is said.
    std::vector<std::string> keySuffixes;
};

// ---- loaders waiting for each other (writers_wait.cpp)

// Takes the lock of a log file that one loader at a time writes, waiting
// at most LOADER_WAIT seconds while another one holds it; false (said)
// when the time passes or it cannot be taken.  `what` names the file in
// the lines: "The error log X is".
bool WaitForFileLock(kvfs::FileLock& lock, const std::string& path, const std::string& what);

// xucommon::LockDatasetTables for the operation that runs, the run marked
// as failed when it is not had.
bool LockDatasetTables(const std::string& owner, const std::string& dataset);
// One operation of a loader (RunLoader runs one; a loader's own menu one
// per entry): the writers' locks taken while it lives go with it.
using LoaderOperation = xucommon::TableOperation;

// The writer of tables of the loader that runs (RunLoader), which the
// plans of its loads name; outside one, that of the loaders' entry points
// called by name.
const xucommon::TableWriter* RunningLoader();

// The plan of a load of `dataset` by the logged-on user, for the loader
// that runs: the short names of its tables (upper-cased here).
xucommon::DatasetTables::Plan LoadPlan(const std::string& dataset, xucommon::TableSchema schema,
                                       std::vector<std::string> tables);
// The dataset's tables for a loader operation: their owner and the user's
// rights checked before any question (DatasetTables::Open), then, for a
// load that writes, the writers' lock waited for and the check again (the
// grants of the tables there are left as they are).  Refused or Busy after what is missing
// or the wait was said, with the run marked as failed.
enum class Opened { Yes, Refused, Busy };
// A table of the product's map data (GULF_MEXICO_CONNAM2 ...), qualified
// by its owner under the same rule: the user's own schema when it holds
// it, else the product schema's.
std::string ProductTable(const std::string& name);
// The operator table `qualified` (OWNER.NAME, or NAME of the user's own
// schema) where the well write adds the operators its wells name that it
// lacks (a dataset without an operator table of its own), as a shared table
// of the load's plan, checked with the dataset's tables; none when the
// service has no such table (the well write says so when it looks an
// operator up).
std::vector<xucommon::DatasetTables::Plan::Shared> WellOperators(const std::string& qualified);
// The operator table a well write into `dataset` uses (rd_welldata mode
// 9), qualified as the dataset's tables are: the dataset's own, else the
// shared GULF_MEXICO_OPERATORS; "" after a failed query.
std::string WellWriteOperators(const std::string& dataset);
Opened OpenDataset(xucommon::DatasetTables& tables, xucommon::DatasetTables::Plan plan);

// Asks until a dataset name of letters, digits and underscores is given.
XUDBMGR_API std::string AskDataset(const DatasetPrompt& p);
// The line that says a typed name is no dataset name, and what one is.
void SayNoDatasetName(const std::string& name);
// The line after an Enter that took the prompt's default `name` (with the
// prompt's key suffixes): whose the dataset is and in which schema, or that
// it is new and where it is made, and the datasets of the name in other
// schemas, which the load does not write.  Where the prompt shows the
// default, only another user's dataset, or one of the name elsewhere, is
// said.
void SayDatasetTaken(const std::string& name, const DatasetPrompt& p);

// ---- culture classes of the land and land-culture loaders

struct CultureClass
{
    int number;
    const char* description; // its line in the list of the classes selected
};

inline constexpr CultureClass kCultureClasses[] = {
    {10, "  Class 10 = Political boundaries "},
    {20, "  Class 20 = Non-political boundaries "},
    {30, "  Class 30 = Ocean features (Flats, Shoal, etc.)"},
    {31, "  Class 31 = Lake features (Lake, Pond, Reservoir, etc.)"},
    {32, "  Class 32 = Shorelines"},
    {33, "  Class 33 = River features"},
    {34, "  Class 34 = Man-Made watercourses (Dam, Cannal, ect.)"},
    {35, "  Class 35 = Special-Use water features (Rice field, etc.)"},
    {36, "  Class 36 = Miscellaneous hydrography..."},
    {40, "  Class 40 = Roads (Street, Trail, etc.)"},
    {41, "  Class 41 = Ends of roads (cul-de-sac, Dead end, etc.)"},
    {42, "  Class 42 = Bridges and Tunnels..."},
    {43, "  Class 43 = Miscellaneous road features (Weigh station, etc.)"},
    {60, "  Class 60 = Railroad Tracks "},
    {61, "  Class 61 = Railroad Yards and Stations "},
    {62, "  Class 62 = Miscellaneous Railroad features "},
    {70, "  Class 70 = Electrical power features..."},
    {71, "  Class 71 = Oil and Gas features (Pipeline)..."},
    {72, "  Class 72 = Miscellaneous transportation (Bridge,Tunnel, etc.)"},
    {73, "  Class 73 = Aviation features (Airport, Seaplane ramp, etc.)"},
    {80, "  Class 80 = Cemetary, Church, School, Hospital, etc."},
    {90, "  Class 90 = Island, Summit, Bend, Ridge, etc."},
};

// The menu of the classes, as shown before each class is asked for.
inline constexpr const char* kCultureClassMenu[] = {
    " Select culture class to load :",
    "  Political class (10,20) :",
    "  ------------------------",
    "   Class 10 = Political boundaries ",
    "   Class 20 = Non-political boundaries",
    "",
    "  Water features  (30-36)",
    "  ------------------------",
    "   Class 30 = Ocean features (Flats, Shoal, etc.)",
    "   Class 31 = Lake features (Lake, Pond, Reservoir, etc.)",
    "   Class 32 = Shorelines",
    "   Class 33 = River features",
    "   Class 34 = Man-Made watercourses (Dam, Cannal, ect.)",
    "   Class 35 = Special-Use water features (Rice field, etc.)",
    "   Class 36 = Miscellaneous hydrography...",
    " ",
    "  Transportation  (40-43) ",
    "  ------------------------",
    "   Class 40 = Roads (Street, Trail, etc.)",
    "   Class 41 = Ends of roads (cul-de-sac, Dead end, etc.)",
    "   Class 42 = Bridges and Tunnels...",
    "   Class 43 = Miscellaneous road features (Weigh station, etc.)",
    " ",
    "  Railroad Class  (60-62) ",
    "  ------------------------",
    "   Class 60 = Railroad Tracks ",
    "   Class 61 = Railroad Yards and Stations ",
    "   Class 62 = Miscellaneous Railroad features ",
    " ",
    "  Utility class   (70-73) ",
    "  ------------------------",
    "   Class 70 = Electrical power features...",
    "   Class 71 = Oil and Gas features (Pipeline)...",
    "   Class 72 = Miscellaneous transportation (Bridge,Tunnel, etc.)",
    "   Class 73 = Aviation features (Airport, Seaplane ramp, etc.)",
    " ",
    "  Miscellaneous   (80-90) ",
    "  ------------------------",
    "   Class 80 = Other Man-Made features ...",
    "              (Cemetary, Church, School, Hospital, etc.)",
    "   Class 90 = Other Natural features ...",
    "              (Island, Summit, Bend, Ridge, etc.)",
};

// The class of that number; none when it is no culture class.
inline const CultureClass* FindCultureClass(int number)
{
    for (const CultureClass& c : kCultureClasses)
        if (c.number == number)
            return &c;
    return nullptr;
}

} // namespace xudbmgr::detail
