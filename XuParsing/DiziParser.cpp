// The completion grammar: one walk over the token list of a completion
// description fills the current completion field by field.  A token that
// brings a value for a field the completion already holds finishes it (it
// is stored in the record list) and starts a new, empty one at that token.
// Every problem appends a message to the caller's error text; a hard one
// also makes the result 0, after which no completion is stored.
#include "XuParsing_p.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iostream>

namespace xuparsing {

namespace {

constexpr int kMaxSandTokens = 5;
constexpr float kNotAvailable = -9999;

bool OneOf(const std::string& text, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return text == w; });
}

bool EndsWith(const std::string& s, const char* suffix, std::size_t minLength)
{
    const std::string x(suffix);
    return s.size() >= minLength && s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

bool SandWord(const std::string& word)
{
    return OneOf(word, {"SAND", "SND", "SDS", "SDS.", "SD", "SD."});
}

// A text that ends a sand name: "-SDS", "-SD" or "SD" at its end, or one of
// the sand words.
bool EndsSandName(const std::string& s)
{
    return EndsWith(s, "-SDS", 5) || EndsWith(s, "-SD", 4) || EndsWith(s, "SD", 3) || SandWord(s);
}

// A quoted text that names a sand: as above, or its last word is a sand word.
bool NamesSand(const std::string& s)
{
    const std::size_t blank = s.rfind(' ');
    return EndsSandName(s) || SandWord(blank == std::string::npos ? s : s.substr(blank + 1));
}

bool Capital(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

// 2-A; A-1, B-12, A-1B; AB-1, AB-1C; 12-A.
bool NamePattern(const std::string& s)
{
    const auto at = [&](std::size_t i) { return i < s.size() ? s[i] : '\0'; };
    return (s.size() == 3 && Digit(at(0)) && at(1) == '-' && Capital(at(2))) ||
           (Capital(at(0)) && at(1) == '-' && Digit(at(2))) ||
           (Capital(at(0)) && Capital(at(1)) && at(2) == '-' && Digit(at(3))) ||
           (Digit(at(0)) && Digit(at(1)) && at(2) == '-' && Capital(at(3)));
}

void Print(const std::string& text)
{
    std::cout << text << std::flush;
}

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

class CompletionParser
{
public:
    CompletionParser(int refnum, std::string& errors)
        : m_refnum(refnum)
        , m_errors(errors)
        , m_tokens(DiziTokens())
    {
    }
    int Run();

private:
    // How a comment piece reports what does not fit.
    enum class Piece {
        Plain,           // rules of comments and estimates
        Zone,            // zone pieces
        ZoneSoftDivider, // zone pieces whose separator is a soft error
        SoftDivider,     // pairs of words whose separator is a soft error
    };

    bool Rules();
    bool MarkedTextRules();
    bool ZoneRules();
    bool StatusRules();
    bool ValueRules();
    bool PairRules();
    bool NameRules();
    bool TailRules();
    bool Barrels();
    bool SandScan();
    bool WellName();
    int NameTest(std::size_t k);
    bool NumericName(std::size_t k, float bound);
    bool TextName(std::size_t k, bool withError);
    int Pair(const DIZI_TOKEN& keyword, std::size_t value);
    void Finish();

    void Error(const std::string& message, bool hard);
    void AddPiece(const std::string& piece, Piece kind);
    // Sets the status when none is set; a set one marks a new completion.
    bool StatusOnce(const char* status);
    bool NumberOnce(DiziField field, float value);

    bool Has(std::size_t i) const { return i < m_tokens.size(); }
    int Kind(std::size_t i) const { return Has(i) ? m_tokens[i].kind : 0; }
    const std::string& TextOf(std::size_t i) const { return m_tokens[i].text; }
    bool IsText(std::size_t i) const { return (Kind(i) & DIZI_TYPE_TEXT) != 0; }
    bool IsNumber(std::size_t i) const { return (Kind(i) & DIZI_TYPE_NUMBER) != 0; }
    bool IsDivider(std::size_t i) const { return (Kind(i) & DIZI_TYPE_DIVIDER) != 0; }
    bool Text(std::size_t i, std::initializer_list<const char*> words) const
    {
        return IsText(i) && OneOf(TextOf(i), words);
    }
    float Value(std::size_t i) const { return case_token_value(TextOf(i).c_str()); }

    int m_refnum;
    std::string& m_errors;
    std::vector<DIZI_TOKEN>& m_tokens;
    std::size_t m_cursor = 0;
    std::size_t m_t = 0; // the token the rules are tried for
    std::size_t m_first = 0;
    bool m_newCompletion = false;
    int m_result = 1;
    bool m_alternateZones = false;
    bool m_selectiveZones = false;
};

void CompletionParser::Error(const std::string& message, bool hard)
{
    AppendError(m_errors, message);
    if (hard)
        m_result = 0;
}

void CompletionParser::AddPiece(const std::string& piece, Piece kind)
{
    const bool softDivider = kind == Piece::ZoneSoftDivider || kind == Piece::SoftDivider;
    if (!Current().data.comments.empty() && !set_dizi_comments("| "))
        Error("ERROR: Too many comments for field.", !softDivider);
    if (!set_dizi_comments(piece)) {
        const bool zone = kind == Piece::Zone || kind == Piece::ZoneSoftDivider;
        Error(zone ? "ERROR: Too many comments for field" : "ERROR: Too many comments for field.", true);
    }
}

bool CompletionParser::StatusOnce(const char* status)
{
    if (Current().set[F_STATUS]) {
        m_newCompletion = true;
        return false;
    }
    return set_dizi_status(status) == 1;
}

bool CompletionParser::NumberOnce(DiziField field, float value)
{
    CurrentCompletion& c = Current();
    if (c.set[field]) {
        m_newCompletion = true;
        return false;
    }
    NumberField(field) = value;
    c.set[field] = true;
    return true;
}

int CompletionParser::Pair(const DIZI_TOKEN& keyword, std::size_t value)
{
    return check_token_pair(m_refnum, m_cursor, keyword, value, m_newCompletion, m_errors);
}

// Rules 1 to 5: dividers, joining words, comments, sand and name texts.
bool CompletionParser::MarkedTextRules()
{
    const std::size_t t = m_t;
    const int kind = Kind(t);
    if (kind & DIZI_TYPE_DIVIDER)
        return true;
    if (Text(t, {"+", "-", "#", "/", "&", "PLUS", "FARO"}))
        return true;
    if (kind & DIZI_TYPE_COMMENT) {
        Print("comment...\n");
        AddPiece(TextOf(t), Piece::Plain);
        return true;
    }
    if (kind & DIZI_TYPE_SAND) {
        Print("Defined Sand Name...\n");
        if (!set_sand_name(TextOf(t)))
            Error("ERROR: Too many characters for Sand Name field.", true);
        return true;
    }
    if (kind & DIZI_TYPE_NAME) {
        Print("defined completion name...\n");
        if (!set_dizi_name(TextOf(t)))
            Error("ERROR: Too many characters for Completion Name field.", true);
        return true;
    }
    return false;
}

// Rules 6 to 12: zones and pairs of words kept as comments.
bool CompletionParser::ZoneRules()
{
    const std::size_t t = m_t, n = t + 1;
    const bool textPair = IsText(t) && IsText(n);
    if (textPair && Text(t, {"ALT.", "ALT", "ALTERNATE"}) && Text(n, {"ZONES", "ZONES."})) {
        m_alternateZones = true;
        Print("comment: Alternate Zone...\n");
        AddPiece("ALTERNATE ZONES", Piece::Zone);
        m_cursor = n;
        return true;
    }
    if (textPair && Text(t, {"SEL.", "SEL", "SELECTIVE"}) && Text(n, {"ZONES", "ZONES."})) {
        m_selectiveZones = true;
        Print("comment: Selective Zones...\n");
        AddPiece("SELECTIVE ZONES", Piece::Zone);
        m_cursor = n;
        return true;
    }
    if (Text(t, {"ALT.", "ALT", "ATT", "ATT.", "ALTERNATE"}) && Text(n, {"ZONE", "ZONE."})) {
        Print("comment: Alternate Zone...\n");
        AddPiece("ALTERNATE ZONE", Piece::Zone);
        m_cursor = n;
        return true;
    }
    if (Text(t, {"ALT.ZONE", "ALT.ZONE."})) {
        Print("comment:Alternate Zone...\n");
        AddPiece("ALTERNATE ZONE", Piece::Zone);
        return true;
    }
    if (Text(t, {"SEL.", "SEL", "SELECT.", "SELECTIVE"}) && Text(n, {"ZONE", "ZONE."})) {
        Print("comment: Selected Zone...\n");
        AddPiece("SELECTED ZONE", Piece::Zone);
        m_cursor = n;
        return true;
    }
    if (Text(t, {"SEL.ZONE", "SEL.ZONE."})) {
        Print("comment: Selected Zone...\n");
        AddPiece("SELECTED ZONE", Piece::ZoneSoftDivider);
        return true;
    }
    if (IsText(t) && Has(n)) {
        const std::string& a = TextOf(t);
        const std::string& b = TextOf(n);
        if ((a == "OPEN" && b == "HOLE") || (a == "GOR" && b == "LOW") || (a == "GAS" && b == "LIFT")) {
            Print("comment...\n");
            AddPiece(a + " " + b, Piece::SoftDivider);
            m_cursor = n;
            return true;
        }
    }
    return false;
}

// Rules 13 to 21: dry gas, water injection, estimates, IP, dates and the
// status words.
bool CompletionParser::StatusRules()
{
    const std::size_t t = m_t, n = t + 1, nn = t + 2;
    if (Text(t, {"DRY"}) && Text(n, {"GAS"})) {
        set_gas_flag("DRY GAS");
        m_cursor = n;
        return true;
    }
    const bool water = Text(t, {"WATER", "WTR", "WTR."});
    if (water && Text(n, {"INJECTIONS", "INJECTION", "INJ"}) && Text(nn, {"WELL", "WELL."})) {
        if (StatusOnce("WTRIN"))
            m_cursor = nn;
        return true;
    }
    if (water && Text(n, {"INJECTION.", "INJECTIONS", "INJECTION", "INJ.", "INJ"})) {
        if (StatusOnce("WTRIN"))
            m_cursor = n;
        return true;
    }
    if (Text(t, {"WATER INJ WELL", "WATER INJECTION WELL", "WATER INJECTION"})) {
        StatusOnce("WTRIN");
        return true;
    }
    if (Text(t, {"EST", "EST."})) {
        Print("comment...\n");
        AddPiece(TextOf(t), Piece::Plain);
        return true;
    }
    if (Text(t, {"IP", "I.P."})) {
        if (IsNumber(n) && TextOf(n).back() == '#') {
            Print("IP (" + TextOf(n) + "), skipping...\n");
            m_cursor = n;
        }
        return true;
    }
    if (Kind(t) & DIZI_TYPE_DATE) {
        Print("completion date..." + TextOf(t) + "\n");
        set_dizi_date(TextOf(t));
        return true;
    }
    if (Text(t, {"D&A", "J&A", "P&A", "T&A", "DIZI", "DIZI.", "COMPLETED"})) {
        Print("status...\n");
        if (!Text(t, {"DIZI", "DIZI.", "COMPLETED"}))
            StatusOnce(TextOf(t).c_str());
        // A status that starts a new completion leaves its date to it: the
        // word is read again there.
        if (!m_newCompletion && (Kind(n) & DIZI_TYPE_DATE)) {
            if (!Current().set[F_DATE]) {
                Print("completion date..." + TextOf(n) + "\n");
                m_cursor = n;
                set_dizi_date(TextOf(n));
            } else {
                m_newCompletion = true;
            }
        }
        return true;
    }
    return false;
}

// Rule 22: a number of barrels, of oil unless a water word follows.
bool CompletionParser::Barrels()
{
    const std::size_t t = m_t, n = t + 1, x = t + 2;
    Print("barrels... ");
    bool water = false;
    std::size_t lastUnit = n;
    if (IsText(x)) {
        if (Text(x, {"DIST"})) {
            Print("of distilate... ");
            lastUnit = x;
        } else if (Text(x, {"WTR", "WTR.", "WT", "SW", "S/W", "S.W.", "F.W."})) {
            Print("of water... ");
            water = true;
            lastUnit = x;
        } else if (Text(x, {"SALT"}) && Text(x + 1, {"WATERS"})) {
            Print("of salt water... ");
            water = true;
            lastUnit = x + 1;
        } else {
            Error("ERROR: Unrecognized token [" + TextOf(x) + "] after BBLS.", false);
        }
    }
    if (!water) {
        if (NumberOnce(F_OIL, Value(t)))
            m_cursor = lastUnit;
    } else {
        // A second water value is passed over.
        if (!Current().set[F_WATER]) {
            NumberField(F_WATER) = Value(t);
            Current().set[F_WATER] = true;
        }
        m_cursor = lastUnit;
    }
    Print("\n");
    return true;
}

// Rules 22 to 32: barrels, abandonment, choke types and values not given.
bool CompletionParser::ValueRules()
{
    const std::size_t t = m_t, n = t + 1, nn = t + 2;
    const int kind = Kind(t);
    if ((kind & DIZI_TYPE_NUMBER) && !(kind & (DIZI_TYPE_RANGE | DIZI_TYPE_RATIO | DIZI_TYPE_FRACTION)) &&
        Text(n, {"BBLS", "BBLS."}))
        return Barrels();
    const struct
    {
        const char* word;
        const char* status;
    } abandoned[] = {{"DRY", "D&A"}, {"JUNKED", "J&A"}, {"PLUGGED", "P&A"}};
    for (const auto& a : abandoned) {
        if (Text(t, {a.word}) && Text(n, {"&"}) && Text(nn, {"ABANDONED"})) {
            if (StatusOnce(a.status))
                m_cursor = nn;
            return true;
        }
    }
    if (Text(t, {"ABANDONED", "ABDN", "ABDN.", "AB-LOC", "ABND", "ABND."}) && Text(n, {"LOCATION", "LOC", "LOC."})) {
        if (StatusOnce("ABANDONED"))
            m_cursor = n;
        return true;
    }
    const bool wordPair = IsText(t) && IsText(n) && !IsDivider(n);
    const char* chokeType = nullptr;
    if (wordPair && ((Text(t, {"CK"}) && Text(n, {"ADJ", "ADJ."})) || (Text(t, {"ADJ", "ADJ."}) && Text(n, {"CK"}))))
        chokeType = "ADJ CK";
    else if (wordPair && ((Text(t, {"CK"}) && Text(n, {"OPEN"})) || (Text(t, {"OPEN"}) && Text(n, {"CK"}))))
        chokeType = "OPEN CK";
    if (chokeType != nullptr) {
        Print("choke type... \n");
        if (Current().set[F_CHOKE_TYPE])
            m_newCompletion = true;
        else if (set_choke_type(chokeType))
            m_cursor = n;
        return true;
    }
    const struct
    {
        const char* word;
        DiziField field;
    } notGiven[] = {{"GTY", F_GRAVITY}, {"TP", F_FTP}, {"GOR", F_GOR}, {"SITP", F_SITP}};
    for (const auto& g : notGiven) {
        if (Text(t, {g.word}) && Text(n, {"N/A"})) {
            if (NumberOnce(g.field, kNotAvailable))
                m_cursor = n;
            return true;
        }
    }
    return false;
}

// Rules 33 to 36: a keyword and its number.  A pair that is not handled
// leaves the token to the later rules.
bool CompletionParser::PairRules()
{
    const std::size_t t = m_t, n = t + 1, nn = t + 2;
    if (IsText(t) && IsNumber(n)) {
        Print("checking token pair (" + TextOf(t) + " " + TextOf(n) + ")... ");
        const int handled = Pair(m_tokens[t], n);
        Print("\n");
        return handled == 1;
    }
    if (IsNumber(t) && IsText(n) && !IsDivider(n)) {
        Print("checking token pair (" + TextOf(t) + " " + TextOf(n) + ")... ");
        const int handled = Pair(m_tokens[n], t);
        Print("\n");
        return handled == 1;
    }
    const bool afterComma = Text(t, {"GOR", "GR", "TP", "SITP"}) && IsDivider(n) && TextOf(n) == ",";
    const bool afterCasing = Text(t, {"SITP"}) && Text(n, {"CSG", "CSG."});
    if ((afterComma || afterCasing) && IsNumber(nn)) {
        Print("checking token pair (" + TextOf(t) + ", " + TextOf(nn) + ")... ");
        const int handled = Pair(m_tokens[t], nn);
        // A value that starts a new completion leaves the cursor on the
        // keyword, so that the new completion reads the three tokens again.
        if (!m_newCompletion)
            ++m_cursor;
        Print("\n");
        if (handled == 1)
            return true;
        m_t = m_cursor;
    }
    return false;
}

// The completion-name test of a token: a name sets the completion name, or
// starts a new completion when one is set.
int CompletionParser::NameTest(std::size_t k)
{
    const DIZI_TOKEN& token = m_tokens[k];
    std::string candidate = token.text;
    if (candidate[0] == '#')
        candidate = candidate.substr(1, 5);
    bool name = false;
    if (token.kind & DIZI_TYPE_TEXT) {
        name = NamePattern(candidate);
    } else if (token.kind & DIZI_TYPE_NUMBER) {
        const float value = Value(k);
        name = k == m_first && value < 100 && value != -1;
    }
    if (!name)
        return 0;
    Print("completion name..." + candidate + "\n");
    if (Current().set[F_NAME]) {
        m_newCompletion = true;
        m_first = k;
        return 1;
    }
    if (!set_dizi_name(candidate))
        Error("ERROR: Completion name too long [" + candidate + "]", false);
    return 1;
}

// WELL NO n, WELL # n, WELL n: a number below the bound names the
// completion.
bool CompletionParser::NumericName(std::size_t k, float bound)
{
    if (!IsNumber(k) || Value(k) >= bound)
        return false;
    if (Current().set[F_NAME]) {
        m_newCompletion = true;
        return true;
    }
    if (!set_dizi_name(TextOf(k)))
        Error("ERROR: Completion Name too long [" + TextOf(k) + "]", false);
    Print(" (" + TextOf(k) + ")...\n");
    m_cursor = k;
    return true;
}

// WELL followed by a word that may be a completion name.
bool CompletionParser::TextName(std::size_t k, bool withError)
{
    if (NameTest(k) == 1) {
        m_cursor = k;
        return true;
    }
    if (withError) {
        Print("ERROR:Unexpected token " + TextOf(m_t) + "\n");
        Error("ERROR: Unexpected token [" + TextOf(m_t) + "]", false);
    }
    return false;
}

// Rule 39 for the word WELL.
bool CompletionParser::WellName()
{
    const std::size_t n = m_t + 1, nn = m_t + 2;
    if (Text(n, {"NO"}) || Text(n, {"#"})) {
        const bool number = Text(n, {"NO"});
        if (IsNumber(nn))
            return NumericName(nn, number ? 100 : 20);
        if (IsText(nn))
            return TextName(nn, number);
        return false;
    }
    if (IsNumber(n))
        return NumericName(n, 20);
    if (IsText(n))
        return TextName(n, true);
    return false;
}

// Rules 37 to 39: sand names and completion names.
bool CompletionParser::NameRules()
{
    const std::size_t t = m_t;
    if ((Kind(t) & DIZI_TYPE_QUOTED) && NamesSand(TextOf(t))) {
        Print("quoted sand name...");
        if (Current().set[F_SAND]) {
            m_newCompletion = true;
        } else if (set_sand_name(TextOf(t))) {
            Print(" (" + TextOf(t) + ")...");
        } else {
            Error("ERROR: Sand Name too long [" + TextOf(t) + "]", false);
        }
        Print("\n");
        return true;
    }
    if (SandScan())
        return true;
    if (Text(t, {"WELL"}))
        return WellName();
    if (NameTest(t) == 1)
        return true;
    Print("ERROR:Unexpected token " + TextOf(t) + "\n");
    return false;
}

// Rule 38: up to five tokens from T, before a divider, that end in a sand
// word make the sand name.
bool CompletionParser::SandScan()
{
    const std::size_t t = m_t;
    std::size_t word = t;
    bool found = false;
    for (std::size_t i = t; Has(i) && i < t + kMaxSandTokens && !IsDivider(i); ++i) {
        if (IsText(i) && EndsSandName(TextOf(i))) {
            word = i;
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    Print(word == t ? "sand name..." : "multi-token sand name...");
    if (Current().set[F_SAND]) {
        m_newCompletion = true;
    } else {
        std::string name = TextOf(t);
        for (std::size_t i = t + 1; i <= word; ++i)
            name += " " + TextOf(i);
        m_cursor = word;
        if (!set_sand_name(name))
            Error("ERROR: Sand Name too long [" + name + "]", false);
        Print(" (" + name + ")...");
    }
    Print("\n");
    return true;
}

// Rules 40 to 43: open-ended perforations, bare ranges and fractions, and
// the hard error for any other token.
bool CompletionParser::TailRules()
{
    const std::size_t t = m_t;
    if (Text(t, {"O/A", "(O/A)", "(OA)", "OA"})) {
        set_perf_flag("O/A");
        return true;
    }
    if (Kind(t) & DIZI_TYPE_RANGE) {
        Print("Turning " + TextOf(t) + " into a Perforation Range\n");
        const int handled = Pair(DIZI_TOKEN{"PF", DIZI_TYPE_TEXT}, t);
        if (handled == 1 && !m_newCompletion) {
            if (m_alternateZones) {
                Print("comment: Alternate Zones...\n");
                AddPiece("ALTERNATE ZONES", Piece::ZoneSoftDivider);
            } else if (m_selectiveZones) {
                Print("comment: Selective Zones...\n");
                AddPiece("SELECTIVE ZONES", Piece::ZoneSoftDivider);
            }
            // Back onto the range whenever the pair stepped past it: a check
            // of the token after the step would leave a last token unread.
            if (Has(t + 1))
                --m_cursor;
        }
        if (handled == 1)
            return true;
    }
    if (Kind(t) & DIZI_TYPE_FRACTION) {
        Print("Checking for Unspecified Choke Fraction.\n");
        const std::size_t before = m_cursor;
        if (Pair(DIZI_TOKEN{"CK", DIZI_TYPE_TEXT}, t) == 1) {
            // The token after the fraction is read by the rules too.
            m_cursor = before;
            return true;
        }
    }
    std::cout << "ERROR: unexpected token [" << TextOf(t) << "]: " << m_refnum << std::endl;
    Error("ERROR: Unexpected token [" + TextOf(t) + "]", true);
    return true;
}

bool CompletionParser::Rules()
{
    m_t = m_cursor;
    return MarkedTextRules() || ZoneRules() || StatusRules() || ValueRules() || PairRules() || NameRules() ||
           TailRules();
}

void CompletionParser::Finish()
{
    Print("flushing data...\n");
    if (m_result == 1) {
        const CurrentCompletion& c = Current();
        const COMPLETION_DATA& d = c.data;
        std::string line = "sql_insert: refnum[" + std::to_string(d.refnum) + "]";
        const auto text = [&](DiziField f, const char* name, const std::string& value) {
            if (c.set[f])
                line += std::string(" ") + name + "[" + value + "]";
        };
        const auto number = [&](DiziField f, const char* name, float value) {
            if (c.set[f])
                line += std::string(" ") + name + "[" + Format("%.0f", value) + "]";
        };
        text(F_STATUS, "status", d.status);
        text(F_DATE, "dizi_date", d.dizi_date);
        text(F_NAME, "dizi_name", d.dizi_name);
        text(F_SAND, "sand_name", d.sand_name);
        if (c.set[F_TOP_PERF])
            line += " perf[" + Format("%.0f", d.top_of_perf) + "-" + Format("%.0f", d.base_of_perf) + "]";
        text(F_PERF_FLAG, "perf_flag", d.perf_flag);
        number(F_GAS, "gas", d.initial_prod_gas);
        text(F_GAS_FLAG, "gas_flag", d.gas_flag);
        number(F_OIL, "oil", d.initial_prod_oil);
        number(F_PIPELINE_OIL, "pipeline oil", d.initial_prod_pipeline_oil);
        number(F_COND, "cond", d.initial_prod_cond);
        number(F_SEDIMENT, "sediment", d.initial_prod_sediment);
        number(F_WATER, "water", d.initial_prod_water);
        number(F_FTP, "TP", d.flowing_tubing_pressure);
        number(F_SITP, "SITP", d.shut_in_tubing_pressure);
        number(F_CASING_PRESSURE, "casing_pressure", d.casing_pressure);
        number(F_GOR, "GOR", d.gas_oil_ratio);
        number(F_GCR, "GCR", d.gas_condensate_ratio);
        number(F_GRAVITY, "gravity", d.gravity);
        if (c.set[F_CHOKE])
            line += " choke[" + Format("%.2f", d.choke_size) + "]";
        text(F_CHOKE_TYPE, "choke_type", d.choke_type);
        text(F_COMMENTS, "comments", d.comments);
        Print(line + "\n");
        add_completion_data();
    }
    init_completion_record(m_refnum);
}

int CompletionParser::Run()
{
    Print("parsing...\n");
    if (m_tokens.empty())
        return 1;
    for (;;) {
        Rules();
        if (!m_newCompletion && Has(m_cursor + 1)) {
            ++m_cursor;
            continue;
        }
        Finish();
        if (!m_newCompletion)
            return m_result;
        // The new completion begins at the token that started it, which is
        // read again.
        m_newCompletion = false;
        m_first = m_cursor;
    }
}

} // namespace

int parse_string_completion(int refnum, std::string& text, std::string& errors)
{
    get_dizi_tokens(text.c_str());
    mult_perf_test();
    init_completion_record(refnum);
    const int result = CompletionParser(refnum, errors).Run();
    free_dizi_tokens();
    return result;
}

} // namespace xuparsing
