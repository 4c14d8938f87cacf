// Blank-padded text fields: assignment, comparison and search.
#include "xforc_field.h"

#include <cstring>

namespace xforc {

int Compare(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() > b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
        const unsigned char cb = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

std::size_t Index(std::string_view text, std::string_view part, bool back)
{
    if (part.empty())
        return back ? text.size() + 1 : 1;
    const std::size_t at = back ? text.rfind(part) : text.find(part);
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string Concat(std::initializer_list<std::string_view> pieces)
{
    std::string out;
    for (std::string_view p : pieces)
        out.append(p);
    return out;
}

Field Field::Sub(std::size_t first, std::size_t width) const
{
    if (first < 1)
        first = 1;
    if (first > m_width)
        return Field(m_data + m_width, 0);
    const std::size_t room = m_width - (first - 1);
    return Field(m_data + first - 1, width < room ? width : room);
}

Field Field::Range(std::size_t first, std::size_t last) const
{
    if (first < 1)
        first = 1;
    if (last < first)
        return Field(m_data + (first - 1 < m_width ? first - 1 : m_width), 0);
    return Sub(first, last - first + 1);
}

std::string_view Field::Terminated() const
{
    const void* nul = std::memchr(m_data, '\0', m_width);
    return {m_data, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - m_data) : m_width};
}

void Field::Blank()
{
    std::memset(m_data, ' ', m_width);
}

} // namespace xforc
