// Reader of the onshore county files (see KvCountyFile_p.h).
#include "KvCountyFile_p.h"

#include <cctype>

namespace kvdbengine {

namespace {

class Tokens
{
public:
    explicit Tokens(std::string_view text)
        : m_text(text)
    {
    }

    // The next token; false at the end of the text.
    bool Next(std::string& token)
    {
        std::size_t i = 0;
        while (i < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[i])))
            ++i;
        std::size_t j = i;
        while (j < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[j])))
            ++j;
        token.assign(m_text.substr(i, j - i));
        m_text.remove_prefix(j);
        return !token.empty();
    }

    // A label, then a value.
    bool Labelled(std::string& value)
    {
        std::string label;
        return Next(label) && Next(value);
    }

private:
    std::string_view m_text;
};

bool ReadRecord(Tokens& in, CountyRecord& r)
{
    std::string label, token;
    if (!in.Next(label) || !in.Next(r.number) || !in.Next(label))
        return false;
    r.name.clear();
    for (;;) {
        if (!in.Next(token))
            return false;
        if (token == "longmin:")
            break;
        r.name += token;
    }
    return in.Next(r.minLon) && in.Labelled(r.minLat) && in.Labelled(r.maxLon) && in.Labelled(r.maxLat) &&
           in.Labelled(r.projection) && in.Labelled(r.userProjection);
}

} // namespace

bool SplitCountyCode(const std::string& code, std::string& state, std::string& county)
{
    if (code.size() < 5)
        return false;
    state = code[0] == '0' ? code.substr(1, 1) : code.substr(0, 2);
    for (char c : state)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    county = code.substr(2, 3);
    while (county.size() > 1 && county[0] == '0')
        county.erase(0, 1);
    return true;
}

bool FindCountyRecord(std::string_view text, const std::string& county, CountyRecord& record)
{
    Tokens in(text);
    CountyRecord r;
    while (ReadRecord(in, r)) {
        if (r.number == county) {
            record = r;
            return true;
        }
    }
    return false;
}

} // namespace kvdbengine
