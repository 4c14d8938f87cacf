// The casing parser: the token list of a casing description becomes one
// record per casing string (or two or three for DOUBLE and TRIPLE strings)
// and the error texts of the strings that are not sound.  A string is a
// size part (sizes, casing kinds) and a depth part after "@" (a depth or a
// range of depths, then W/ with sacks or a penetration), with comments.
#include "XuParsing_p.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace xuparsing {

namespace {

constexpr std::size_t kCommentLimit = 255;
constexpr std::size_t kErrorLimit = 227;
constexpr std::size_t kCasingTypeLimit = 20;
constexpr float kMaxSize = 100;
constexpr float kMaxDepth = 35000;
constexpr float kMaxSacks = 10000;

std::vector<CASING_DATA> g_records;
std::vector<std::string> g_errors;

bool OneOf(const std::string& text, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return text == w; });
}

std::string Printf(const char* format, const std::string& text)
{
    char buffer[1100];
    std::snprintf(buffer, sizeof buffer, format, text.c_str());
    return buffer;
}

std::string Printf(const char* format, double value)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The state of one casing string.
struct StringState
{
    bool size = false, sizeAtBase = false, depth = false, depthAtBase = false;
    bool withPending = false, sacks = false, penetration = false, byPending = false, at = false;
    bool doubleMode = false, tripleMode = false;
    std::vector<float> sizes;
    std::vector<std::pair<float, float>> depths;
    std::vector<float> sackList;
    float withNumber = 0;
    std::size_t commentCount = 0;
    std::size_t tokens = 0; // tokens read in the string
    bool markedOld = false;
    bool sound = true;
};

class CasingParser
{
public:
    CasingParser(int refnum, const std::vector<CASE_TOKEN>& tokens)
        : m_refnum(refnum)
        , m_tokens(tokens)
    {
    }
    int Run();

private:
    void Token();
    void SizePart(const CASE_TOKEN& t);
    void DepthPart(const CASE_TOKEN& t);
    void Range(const CASE_TOKEN& t);
    void AddComment(const std::string& piece);
    void EndString();
    void WriteRows();
    void Error(const std::string& text);
    bool FollowedBy(const char* word) const;
    void InitRecord();
    void SetType(const std::string& type) { m_record.casing_type = type.substr(0, kCasingTypeLimit); }
    bool CountsAsList(std::size_t have) const
    {
        return (m_s.doubleMode && have < 2) || (m_s.tripleMode && have < 3);
    }
    bool Listing() const { return m_s.doubleMode || m_s.tripleMode; }

    int m_refnum;
    const std::vector<CASE_TOKEN>& m_tokens;
    std::size_t m_i = 0;
    StringState m_s;
    CASING_DATA m_record;
    bool m_firstString = true;
    int m_result = 1;
    bool m_anyRead = false; // a token was read before
    bool m_prevOld = false; // the OLD bit of the token read before
};

void CasingParser::InitRecord()
{
    m_record = CASING_DATA{};
    m_record.refnum = m_refnum;
}

void CasingParser::Error(const std::string& text)
{
    const std::string message = text.substr(0, kErrorLimit);
    g_errors.push_back(message);
    m_s.sound = false;
}

bool CasingParser::FollowedBy(const char* word) const
{
    return m_i + 1 < m_tokens.size() && (m_tokens[m_i + 1].kind & TOKEN_TYPE_TEXT) &&
           m_tokens[m_i + 1].text == word;
}

int CasingParser::Run()
{
    InitRecord();
    Console("parsing...");
    if (m_tokens.empty())
        return 1;
    for (m_i = 0; m_i < m_tokens.size(); ++m_i)
        Token();
    EndString();
    return m_result;
}

void CasingParser::Token()
{
    const CASE_TOKEN* t = &m_tokens[m_i];
    if (OneOf(t->text, {"OLD", "OLD:", "OLD("}) && m_i + 1 < m_tokens.size())
        t = &m_tokens[++m_i];
    // A change between the OLD part and the new text ends the string and
    // the token starts the next one.  Looked for before the OLD marking
    // below, so that a new string ended by an OLD part is not marked OLD.
    const bool old = (t->kind & TOKEN_TYPE_OLD) != 0;
    const bool change = m_anyRead && old != m_prevOld;
    m_anyRead = true;
    m_prevOld = old;
    if (change) {
        Console("old/new...");
        --m_i;
        EndString();
        return;
    }
    if ((t->kind & TOKEN_TYPE_OLD) && !m_s.markedOld) {
        m_record.comments = "(OLD) ";
        m_s.markedOld = true;
    }
    if (t->kind & TOKEN_TYPE_DIVIDER) {
        Console("divider...");
        write_parsing_log("string contains TOKEN_TYPE_DIVIDER");
        EndString();
        return;
    }
    ++m_s.tokens;
    if (t->kind & (TOKEN_TYPE_QUOTED | TOKEN_TYPE_COMMENT)) {
        Console("comment...");
        AddComment(t->text);
        return;
    }
    if (m_s.at)
        DepthPart(*t);
    else
        SizePart(*t);
}

void CasingParser::SizePart(const CASE_TOKEN& t)
{
    const bool text = (t.kind & TOKEN_TYPE_TEXT) != 0;
    const bool number = (t.kind & TOKEN_TYPE_NUMBER) != 0;
    const bool range = (t.kind & TOKEN_TYPE_RANGE) != 0;
    const std::string& w = t.text;
    auto is = [&](std::initializer_list<const char*> words) { return text && OneOf(w, words); };
    if (is({"@"})) {
        Console("at...");
        m_s.at = true;
    } else if (Listing() && is({"&"})) {
        Console("and...");
    } else if (!m_s.doubleMode && is({"DOUBLE"})) {
        Console("double...");
        SetType("DOUBLE");
        m_s.doubleMode = true;
    } else if (!m_s.tripleMode && is({"TRIPLE"})) {
        Console("triple...");
        SetType("TRIPLE");
        m_s.tripleMode = true;
    } else if (!m_s.doubleMode && is({"DUAL"})) {
        Console("dual...");
        SetType("DUAL STRING");
    } else if (is({"CSG", "CSG.", "CSG:"})) {
        Console("(skipped)...");
    } else if (!m_s.size || CountsAsList(m_s.sizes.size())) {
        if (number && !range) {
            Console("size_at_top...");
            const float value = case_token_value(w.c_str());
            m_record.size_at_top = value;
            m_s.size = true;
            if (Listing())
                m_s.sizes.push_back(value);
            if (value > kMaxSize)
                Error(Printf("ERROR: size_at_top [%.0f] out of bounds", value));
        } else {
            Error(Printf("ERROR: unexpected token [%s] expecting size_at_top", w));
        }
    } else if (m_s.byPending && number && !range) {
        Console("size_at_base...");
        m_record.size_at_base = case_token_value(w.c_str());
        m_s.sizeAtBase = true;
        m_s.byPending = false;
    } else if (!m_s.byPending && is({"X", "BY"})) {
        Console("by...");
        m_s.byPending = true;
    } else if (is({"TIE-IN"})) {
        Console("tie-in...");
        SetType("TIE-IN");
    } else if (is({"TB", "T.B.", "(TB)", "TIEBACK", "TIEBCK"})) {
        Console("tieback...");
        SetType("TIEBACK");
    } else if (is({"TIE"}) && FollowedBy("BACK")) {
        Console("tieback...");
        SetType("TIEBACK");
        ++m_i;
    } else if (is({"LNR", "LNR.", "LN", "LINE", "LINER", "(LINER)"})) {
        Console("liner...");
        SetType("LINER");
    } else if (is({"(EXP LNR)"})) {
        Console("exp liner...");
        SetType("EXP LINER");
    } else if (is({"EXP", "(EXP)"}) && FollowedBy("LNR")) {
        Console("exp liner...");
        SetType("EXP LINER");
        ++m_i;
    } else if (is({"(EXP)"})) {
        Console("exp liner...");
        SetType("EXP LINER");
    } else if (is({"CSAB"}) && FollowedBy("LNR")) {
        Console("CSAB liner...");
        SetType("CSAB LINER");
        ++m_i;
    } else if (is({"(SCAB LNR)"})) {
        Console("SCAB liner...");
        SetType("SCAB LINER");
    } else if (is({"SCAB", "(SCAB)"}) && FollowedBy("LNR")) {
        Console("SCAB liner...");
        SetType("SCAB LINER");
        ++m_i;
    } else if (is({"(SCAB)"})) {
        Console("SCAB liner...");
        SetType("SCAB LINER");
    } else if (is({"SCB", "(SCB)"}) && FollowedBy("LNR")) {
        Console("SCB liner...");
        SetType("SCB LINER");
        ++m_i;
    } else if (is({"(SCB)"})) {
        Console("SCB liner...");
        SetType("SCB LINER");
    } else if (is({"SCR", "(SCR)"})) {
        Console("SCR liner...");
        SetType("SCR LINER");
        if (FollowedBy("LNR") || FollowedBy("LINER"))
            ++m_i;
    } else if (is({"SL", "(SL)"}) && FollowedBy("LNR")) {
        Console("SL liner...");
        SetType("SL LINER");
        ++m_i;
    } else if (number && !(t.kind & TOKEN_TYPE_FRACTION)) {
        // The depth part begins without "@": the token is read there.
        m_s.at = true;
        DepthPart(t);
    } else {
        Error(Printf("ERROR: unexpected token [%s] after size_at_top", w));
    }
}

void CasingParser::DepthPart(const CASE_TOKEN& t)
{
    const bool text = (t.kind & TOKEN_TYPE_TEXT) != 0;
    const bool number = (t.kind & TOKEN_TYPE_NUMBER) != 0;
    const bool range = (t.kind & TOKEN_TYPE_RANGE) != 0;
    const bool fraction = (t.kind & TOKEN_TYPE_FRACTION) != 0;
    const std::string& w = t.text;
    auto is = [&](std::initializer_list<const char*> words) { return text && OneOf(w, words); };
    if (Listing() && is({"&"})) {
        Console("and...");
    } else if (!m_s.depth || CountsAsList(m_s.depths.size())) {
        if (range) {
            Console("range of depths...");
            Range(t);
        } else if (number && !fraction) {
            Console("depth...");
            const float value = case_token_value(w.c_str());
            m_record.depth_at_top = value;
            m_s.depth = true;
            if (value > kMaxDepth)
                Error(Printf("ERROR: depth_at_top [%.0f] out of bounds", value));
            if (Listing())
                m_s.depths.emplace_back(value, 0.0f);
        } else if (is({"LNR", "LNR.", "LINE", "LINER"})) {
            Console("liner...");
            SetType("LINER");
        } else {
            Error(Printf("ERROR: unexpected token [%s] expecting depth_at_top", w));
        }
    } else if (m_s.withPending) {
        if (number && !range && !fraction && !m_s.sacks) {
            Console("sacks or pen...");
            const float value = case_token_value(w.c_str());
            m_s.withNumber = value;
            m_s.sacks = true;
            m_s.withPending = false;
            if (m_firstString) {
                Console("pen. feet...");
                m_s.penetration = true;
            }
            if (value > kMaxSacks)
                Error(Printf("ERROR: sacks [%.0f] out of bounds", value));
            if (Listing())
                m_s.sackList.push_back(value);
        } else {
            Error(Printf("ERROR: unexpected token [%s] expecting sacks", w));
        }
    } else if (m_s.sacks && is({"S", "CF", "SX", "SXS", "SXS."})) {
        Console("(skipped)...");
    } else if (m_s.sacks && is({"P", "PEN", "PEN.", "PENT", "PENT.", "PERF", "PERF.", "PERT", "PERT."})) {
        Console("pen...");
        m_s.penetration = true;
    } else if (!m_s.sacks && is({"/", "W", "W/", "/W", "/W/"})) {
        Console("with...");
        m_s.withPending = true;
    } else if (m_s.size && number) {
        // The number starts the next casing string.
        --m_i;
        EndString();
    } else {
        Error(Printf("ERROR: unexpected token [%s] expecting size_at_base", w));
    }
}

// "9000-12000": top and base; a base written shorter than the top gives
// the top's last digits (9500-700 is 9500 to 9700).
void CasingParser::Range(const CASE_TOKEN& t)
{
    const std::size_t dash = t.text.find('-');
    const std::string topText = t.text.substr(0, dash);
    const std::string baseText = t.text.substr(dash + 1);
    const float top = case_token_value(topText.c_str());
    float base = case_token_value(baseText.c_str());
    m_record.depth_at_top = top;
    m_record.depth_at_base = base;
    m_s.depth = m_s.depthAtBase = true;
    if (top > kMaxDepth)
        Error(Printf("ERROR: depth_at_top [%.0f] out of bounds", top));
    if (base > kMaxDepth)
        Error(Printf("ERROR: depth_at_base [%.0f] out of bounds", base));
    if (base < top && baseText.size() < topText.size()) {
        const std::string topDigits = Printf("%.0f", top);
        const std::string baseDigits = Printf("%.0f", base);
        if (baseDigits.size() <= topDigits.size()) {
            const std::string joined = topDigits.substr(0, topDigits.size() - baseDigits.size()) + baseDigits;
            base = case_token_value(joined.c_str());
            m_record.depth_at_base = base;
        }
    }
    if (base < top) {
        char text[1200];
        std::snprintf(text, sizeof text, "ERROR: bad range of depths [%s-%s -> %.0f-%.0f]", topText.c_str(),
                      baseText.c_str(), top, base);
        Error(text);
    }
    if (Listing())
        m_s.depths.emplace_back(top, base);
}

void CasingParser::AddComment(const std::string& piece)
{
    std::string& comments = m_record.comments;
    if (m_s.commentCount > 0) {
        if (comments.size() + 2 <= kCommentLimit)
            comments += ", ";
        else
            Error("ERROR: too many comments");
    }
    if (comments.size() + piece.size() <= kCommentLimit)
        comments += piece;
    else
        Error("ERROR: too many comments");
    m_s.commentCount += piece.size();
}

void CasingParser::EndString()
{
    Console("flushing data...");
    // A divider at the end of the text, or two in a row, end no casing
    // string: nothing stands between them to be written or refused.
    if (m_s.tokens == 0) {
        m_s = StringState{};
        InitRecord();
        return;
    }
    if (m_s.size && !m_s.depth)
        Error("ERROR: incomplete data - missing depth_at_top");
    else if (m_s.size && m_s.depth && m_s.withPending)
        Console("WARNING: W/ but no sacks: " + std::to_string(m_refnum));
    if (!m_s.size && (m_s.depth || m_s.commentCount == 0))
        Error("ERROR: incomplete data - missing size_at_top");
    if (m_s.sound)
        WriteRows();
    else
        m_result = 0;
    m_s = StringState{};
    m_firstString = false;
    InitRecord();
}

void CasingParser::WriteRows()
{
    const int rows = m_s.tripleMode ? 3 : m_s.doubleMode ? 2 : 1;
    for (int i = 0; i < rows; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        CASING_DATA row = m_record;
        if (Listing() && !m_s.sizes.empty()) {
            row.size_at_top = m_s.sizes[std::min(k, m_s.sizes.size() - 1)];
            row.size_at_base = 0;
        }
        if (Listing() && !m_s.depths.empty()) {
            const auto& pair = m_s.depths[std::min(k, m_s.depths.size() - 1)];
            row.depth_at_top = pair.first;
            row.depth_at_base = pair.second;
        }
        row.penetration_depth = m_s.penetration ? m_s.withNumber : 0;
        if (Listing() && !m_s.sackList.empty())
            row.sacks = m_s.sackList[std::min(k, m_s.sackList.size() - 1)];
        else
            row.sacks = m_s.sacks && !m_s.penetration ? m_s.withNumber : 0;

        std::string trace = "write_case_token: [" + std::to_string(row.refnum) + "] [" + row.casing_type + "]";
        for (float v : {row.size_at_top, row.size_at_base})
            trace += v != 0 ? Printf(" [%.2f]", v) : " [NULL]";
        for (float v : {row.depth_at_top, row.depth_at_base, row.penetration_depth, row.sacks})
            trace += v != 0 ? Printf(" [%.0f]", v) : " [NULL]";
        trace += " [" + row.comments + "]";
        Console(trace);
        g_records.push_back(row);
        write_parsing_log(g_records.size() == 1 ? "firstRecord == NULL" : "firstRecord != NULL");
    }
}

void PrintTokens(const std::vector<CASE_TOKEN>& tokens)
{
    std::string line;
    bool old = false;
    for (const CASE_TOKEN& t : tokens) {
        const bool tokenOld = (t.kind & TOKEN_TYPE_OLD) != 0;
        if (tokenOld && !old)
            line += "OLD -> ";
        else if (!tokenOld && old)
            line += "<- OLD ";
        old = tokenOld;
        if (t.kind & TOKEN_TYPE_TEXT) {
            line += "text";
            if (t.kind & TOKEN_TYPE_DIVIDER)
                line += "/divider";
            if (t.kind & TOKEN_TYPE_QUOTED)
                line += "/quoted";
            if (t.kind & TOKEN_TYPE_COMMENT)
                line += "/comment";
        } else {
            line += "number";
            if (t.kind & TOKEN_TYPE_RANGE)
                line += "/range";
            if (t.kind & TOKEN_TYPE_FRACTION)
                line += "/fraction";
            if (t.kind & TOKEN_TYPE_DECIMAL)
                line += "/decimal";
            if (t.kind & TOKEN_TYPE_COMMAS)
                line += "/commas";
        }
        line += ": " + t.text + " | ";
    }
    Console(line);
}

} // namespace

std::vector<CASING_DATA>& CasingRecords()
{
    return g_records;
}

std::vector<std::string>& CasingErrors()
{
    return g_errors;
}

void free_casing_data()
{
    for (std::size_t i = 0; i < g_records.size(); ++i)
        write_parsing_log("free (psRecord)");
    g_records.clear();
}

void free_casing_errors()
{
    g_errors.clear();
}

int parse_string_casing(int refnum, std::string& text)
{
    write_parsing_log("  ");
    write_parsing_log("Begin parse_string_casing");
    if (!text.empty() && text.back() == '/')
        text.pop_back();
    std::size_t start = 0;
    const std::size_t used = text.find("USED");
    if (used != std::string::npos) {
        text.replace(used, 4, " OLD");
        write_parsing_log("replace USED with OLD");
        if (!text.empty() && text[0] == ' ')
            start = 1;
    }
    get_case_tokens(text.c_str() + start);
    PrintTokens(CaseTokens());
    const int result = CasingParser(refnum, CaseTokens()).Run();
    free_case_tokens();
    write_parsing_log(result == 1 ? "End parse_string_casing - OK" : "End parse_string_casing - NOT OK");
    return result;
}

} // namespace xuparsing
