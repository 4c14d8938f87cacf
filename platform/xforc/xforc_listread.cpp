// List-directed input (a read with the format "*"): values separated by
// blanks, commas or the ends of records, as many records as the items
// need.  Two commas with only blanks between give a null value, which
// leaves its item unchanged; "r*value" repeats a value r times and "r*"
// gives r null values; a slash ends the read and leaves the remaining items
// unchanged.  Texts may be written in apostrophes or quotes (a doubled
// quote stands for one, and a quoted text may go on in the next record) or
// bare, up to the next blank, comma or slash.
#include "xforc_edit_p.h"
#include "xforc_transfer_p.h"

#include <cstring>

namespace xforc::detail {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

class ListReader
{
public:
    ListReader(RecordSource& source) : m_source(source) {}

    IoStatus Run(std::span<const InItem> items)
    {
        if (const IoStatus s = m_source.Next(m_record); !s.IsOk())
            return s;
        for (const InItem& item : items) {
            for (std::size_t e = 0; e < item.Count(); ++e) {
                Value v;
                if (const int code = NextValue(v); code != kIoOk)
                    return code == kIoEnd ? IoStatus::End() : IoStatus::Error(code);
                if (v.slash)
                    return IoStatus::Ok();
                if (v.null)
                    continue;
                if (const int code = Assign(item, e, v); code != kIoOk)
                    return IoStatus::Error(code);
            }
        }
        return IoStatus::Ok();
    }

private:
    struct Value
    {
        std::string text;
        bool quoted = false;
        bool null = false;
        bool slash = false;
    };

    bool AtEnd() const { return m_pos >= m_record.size(); }

    int NextRecord()
    {
        m_pos = 0;
        return m_source.Next(m_record).code;
    }

    // The next value, null value or slash.
    int NextValue(Value& v)
    {
        if (m_repeat > 0) {
            --m_repeat;
            v = m_pending;
            return kIoOk;
        }
        for (;;) {
            while (!AtEnd() && IsBlank(m_record[m_pos]))
                ++m_pos;
            if (AtEnd()) {
                if (const int code = NextRecord(); code != kIoOk)
                    return code;
                continue;
            }
            const char c = m_record[m_pos];
            if (c == ',') {
                ++m_pos;
                if (m_needSeparator) {
                    m_needSeparator = false;
                    continue;
                }
                v = Value();
                v.null = true;
                return kIoOk;
            }
            if (c == '/') {
                v = Value();
                v.slash = true;
                return kIoOk;
            }
            m_needSeparator = true;
            return ReadToken(v);
        }
    }

    // A value, with an optional repeat count "r*" before it.
    int ReadToken(Value& v)
    {
        v = Value();
        std::size_t p = m_pos;
        while (p < m_record.size() && m_record[p] >= '0' && m_record[p] <= '9')
            ++p;
        long repeat = 1;
        if (p > m_pos && p < m_record.size() && m_record[p] == '*') {
            repeat = 0;
            for (std::size_t i = m_pos; i < p; ++i)
                repeat = repeat < 1000000000 ? repeat * 10 + (m_record[i] - '0') : repeat;
            if (repeat < 1)
                return kIoBadValue;
            m_pos = p + 1;
            if (AtEnd() || IsBlank(m_record[m_pos]) || m_record[m_pos] == ',' || m_record[m_pos] == '/')
                v.null = true;
        }
        if (!v.null) {
            const char c = m_record[m_pos];
            if (c == '\'' || c == '"') {
                if (const int code = ReadQuoted(c, v.text); code != kIoOk)
                    return code;
                v.quoted = true;
            } else {
                while (!AtEnd() && !IsBlank(m_record[m_pos]) && m_record[m_pos] != ',' && m_record[m_pos] != '/')
                    v.text.push_back(m_record[m_pos++]);
            }
        }
        if (repeat > 1) {
            m_pending = v;
            m_repeat = repeat - 1;
        }
        return kIoOk;
    }

    int ReadQuoted(char quote, std::string& text)
    {
        ++m_pos;
        for (;;) {
            if (AtEnd()) {
                if (const int code = NextRecord(); code != kIoOk)
                    return code;
                continue;
            }
            const char c = m_record[m_pos++];
            if (c != quote) {
                text.push_back(c);
                continue;
            }
            if (!AtEnd() && m_record[m_pos] == quote) {
                text.push_back(quote);
                ++m_pos;
                continue;
            }
            return kIoOk;
        }
    }

    static int Assign(const InItem& item, std::size_t e, const Value& v)
    {
        char* target = item.Element(e);
        switch (item.Kind()) {
        case ItemKind::Text: {
            const std::size_t n = v.text.size() < item.Length() ? v.text.size() : item.Length();
            std::memcpy(target, v.text.data(), n);
            std::memset(target + n, ' ', item.Length() - n);
            return kIoOk;
        }
        case ItemKind::Real32: {
            float f = 0;
            if (v.quoted || v.text.empty())
                return kIoBadValue;
            const int code = ParseRealField(v.text, 0, f);
            if (code == kIoOk)
                std::memcpy(target, &f, sizeof f);
            return code;
        }
        case ItemKind::Real64: {
            double d = 0;
            if (v.quoted || v.text.empty())
                return kIoBadValue;
            const int code = ParseRealField(v.text, 0, d);
            if (code == kIoOk)
                std::memcpy(target, &d, sizeof d);
            return code;
        }
        default: {
            long long n = 0;
            if (v.quoted || v.text.empty())
                return kIoBadValue;
            const int code = ParseIntegerField(v.text, item.Kind(), n);
            if (code != kIoOk)
                return code;
            if (item.Kind() == ItemKind::Int16) {
                const short s = static_cast<short>(n);
                std::memcpy(target, &s, sizeof s);
            } else if (item.Kind() == ItemKind::Int32) {
                const int i = static_cast<int>(n);
                std::memcpy(target, &i, sizeof i);
            } else {
                std::memcpy(target, &n, sizeof n);
            }
            return kIoOk;
        }
        }
    }

    RecordSource& m_source;
    std::string m_record;
    std::size_t m_pos = 0;
    bool m_needSeparator = false;
    long m_repeat = 0;
    Value m_pending;
};

} // namespace

IoStatus ListDirectedRead(RecordSource& source, std::span<const InItem> items)
{
    ListReader reader(source);
    return reader.Run(items);
}

} // namespace xforc::detail
