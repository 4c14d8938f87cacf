// The FORMAT interpreter.  A walk over the parsed format hands each data
// descriptor the next element of the item list and each control descriptor
// (literal, X, T, TL, TR, slash) to the reader or writer.  When the items
// run out the walk stops at the next data descriptor or at the end of the
// format; when the format runs out first, a new record starts and the walk
// resumes at the last top-level group (format reversion).
#include "xforc_transfer_p.h"

#include "xforc_edit_p.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace xforc::detail {

namespace {

// Walk results besides the error numbers.
constexpr int kWalkOn = 0;          // end of the list reached
constexpr int kWalkStop = INT_MIN;  // items exhausted at a data descriptor

// Control descriptors allowed between two items; beyond this the format
// is taken to loop without end.
constexpr long kMaxControlSteps = 1L << 16;

// Position in an item list, element by element.
template <class Item>
class Cursor
{
public:
    explicit Cursor(std::span<const Item> items) : m_items(items) { Skip(); }
    bool Done() const { return m_item >= m_items.size(); }
    const Item& Current() const { return m_items[m_item]; }
    std::size_t Element() const { return m_element; }
    void Advance()
    {
        ++m_element;
        Skip();
    }

private:
    void Skip()
    {
        while (m_item < m_items.size() && m_element >= m_items[m_item].Count()) {
            ++m_item;
            m_element = 0;
        }
    }
    std::span<const Item> m_items;
    std::size_t m_item = 0;
    std::size_t m_element = 0;
};

bool IsNumeric(ItemKind k)
{
    return k != ItemKind::Text;
}

bool IsInteger(ItemKind k)
{
    return k == ItemKind::Int16 || k == ItemKind::Int32 || k == ItemKind::Int64;
}

// Shared walk over the format; the reader and the writer supply the steps.
class Driver
{
public:
    virtual ~Driver() = default;

    int Run(const ParsedFormat& pf)
    {
        bool revertData = false;
        for (std::size_t i = pf.reversion; i < pf.nodes.size(); ++i)
            revertData = revertData || HasData(pf.nodes[i]);
        if (!ItemsDone() && !pf.hasData)
            return kIoFormatSyntax;
        int r = Walk(pf.nodes, 0);
        while (r == kWalkOn && !ItemsDone()) {
            if (!revertData)
                return kIoFormatSyntax;
            if (const int s = Slash(); s != kIoOk)
                return s;
            r = Walk(pf.nodes, pf.reversion);
        }
        return r == kWalkStop ? kWalkOn : r;
    }

protected:
    virtual bool ItemsDone() const = 0;
    virtual int Data(const FormatNode& node) = 0;
    virtual int Literal(const std::string& text) = 0;
    virtual void Position(const FormatNode& node) = 0;
    virtual int Slash() = 0;

    // Column moves shared by input and output.
    static std::size_t Move(const FormatNode& node, std::size_t pos)
    {
        const auto n = static_cast<std::size_t>(node.width);
        switch (node.kind) {
        case EditKind::T: return n - 1;
        case EditKind::TL: return pos >= n ? pos - n : 0;
        default: return pos + n; // X, TR
        }
    }

private:
    static bool HasData(const FormatNode& node)
    {
        switch (node.kind) {
        case EditKind::A:
        case EditKind::I:
        case EditKind::F:
        case EditKind::E: return true;
        case EditKind::Group:
            for (const FormatNode& c : node.children)
                if (HasData(c))
                    return true;
            return false;
        default: return false;
        }
    }

    int Walk(const std::vector<FormatNode>& nodes, std::size_t from)
    {
        for (std::size_t i = from; i < nodes.size(); ++i) {
            const FormatNode& node = nodes[i];
            for (int rep = 0; rep < node.repeat; ++rep) {
                const int r = Step(node);
                if (r != kWalkOn)
                    return r;
            }
        }
        return kWalkOn;
    }

    int Step(const FormatNode& node)
    {
        switch (node.kind) {
        case EditKind::A:
        case EditKind::I:
        case EditKind::F:
        case EditKind::E:
            if (ItemsDone())
                return kWalkStop;
            m_controlSteps = 0;
            return Data(node);
        default:
            break;
        }
        // Groups count too: an empty group repeated many times is a loop
        // like any other.
        if (++m_controlSteps > kMaxControlSteps)
            return kIoFormatSyntax;
        switch (node.kind) {
        case EditKind::Group: return Walk(node.children, 0);
        case EditKind::Literal: return Literal(node.text);
        case EditKind::Slash: return Slash();
        default: Position(node); return kWalkOn;
        }
    }

    long m_controlSteps = 0;
};

// ---------------------------------------------------------------- input

class Reader : public Driver
{
public:
    Reader(RecordSource& source, std::span<const InItem> items) : m_source(source), m_cursor(items) {}

    IoStatus Start() { return m_source.Next(m_record); }

protected:
    bool ItemsDone() const override { return m_cursor.Done(); }

    int Data(const FormatNode& node) override
    {
        const InItem& item = m_cursor.Current();
        char* target = item.Element(m_cursor.Element());
        const bool text = node.kind == EditKind::A;
        if (text == IsNumeric(item.Kind()) || (node.kind == EditKind::I) != IsInteger(item.Kind()))
            return kIoItemMismatch;
        const std::size_t w = node.width < 0 ? item.Length() : static_cast<std::size_t>(node.width);
        int code = kIoOk;
        if (text)
            ReadText(target, item.Length(), w);
        else
            code = ReadNumber(node, item.Kind(), target, Field(w));
        m_pos += w;
        if (code == kIoOk)
            m_cursor.Advance();
        return code;
    }

    int Literal(const std::string&) override { return kIoFormatSyntax; }

    void Position(const FormatNode& node) override { m_pos = Move(node, m_pos); }

    int Slash() override
    {
        m_pos = 0;
        const IoStatus s = m_source.Next(m_record);
        return s.code;
    }

private:
    // The part of the field that lies within the record; the rest reads as
    // blanks, which numeric input ignores.
    std::string_view Field(std::size_t w) const
    {
        if (m_pos >= m_record.size())
            return {};
        const std::size_t n = m_record.size() - m_pos;
        return std::string_view(m_record).substr(m_pos, w < n ? w : n);
    }

    // Aw into a text of `len`: a wider field gives its rightmost len
    // characters, a narrower one is padded with blanks.
    void ReadText(char* target, std::size_t len, std::size_t w) const
    {
        const std::size_t from = w >= len ? m_pos + (w - len) : m_pos;
        const std::size_t take = w >= len ? len : w;
        const std::size_t there = from < m_record.size() ? std::min(take, m_record.size() - from) : 0;
        if (there > 0)
            std::memcpy(target, m_record.data() + from, there);
        std::memset(target + there, ' ', len - there);
    }

    static int ReadNumber(const FormatNode& node, ItemKind kind, char* target, std::string_view field)
    {
        if (node.kind == EditKind::I) {
            long long v = 0;
            const int code = ParseIntegerField(field, kind, v);
            if (code != kIoOk)
                return code;
            if (kind == ItemKind::Int16) {
                const short s = static_cast<short>(v);
                std::memcpy(target, &s, sizeof s);
            } else if (kind == ItemKind::Int32) {
                const int i = static_cast<int>(v);
                std::memcpy(target, &i, sizeof i);
            } else {
                std::memcpy(target, &v, sizeof v);
            }
            return kIoOk;
        }
        const int d = node.digits < 0 ? 0 : node.digits;
        if (kind == ItemKind::Real32) {
            float f = 0;
            const int code = ParseRealField(field, d, f);
            if (code == kIoOk)
                std::memcpy(target, &f, sizeof f);
            return code;
        }
        double v = 0;
        const int code = ParseRealField(field, d, v);
        if (code == kIoOk)
            std::memcpy(target, &v, sizeof v);
        return code;
    }

    RecordSource& m_source;
    Cursor<InItem> m_cursor;
    std::string m_record;
    std::size_t m_pos = 0;
};

// ---------------------------------------------------------------- output

class Writer : public Driver
{
public:
    Writer(RecordSink& sink, std::span<const OutItem> items) : m_sink(sink), m_cursor(items) {}

    // Hands the record being built to the sink, unless the sink already
    // refused a record of this transfer.
    int Finish(bool complete)
    {
        if (m_sinkFailed)
            return kIoOk;
        const IoStatus s = m_sink.Put(m_record, complete);
        m_sinkFailed = !s.IsOk();
        return s.code;
    }

protected:
    bool ItemsDone() const override { return m_cursor.Done(); }

    int Data(const FormatNode& node) override
    {
        const OutItem& item = m_cursor.Current();
        const char* source = item.Element(m_cursor.Element());
        const bool text = node.kind == EditKind::A;
        if (text == IsNumeric(item.Kind()) || (node.kind == EditKind::I) != IsInteger(item.Kind()))
            return kIoItemMismatch;
        m_field.clear();
        if (text) {
            const std::string_view value(source, item.Length());
            if (node.width < 0) {
                m_field.assign(value);
            } else if (static_cast<std::size_t>(node.width) > value.size()) {
                m_field.assign(static_cast<std::size_t>(node.width) - value.size(), ' ');
                m_field.append(value);
            } else {
                m_field.assign(value.substr(0, static_cast<std::size_t>(node.width)));
            }
        } else if (node.kind == EditKind::I) {
            FormatInteger(IntegerAt(item.Kind(), source), node.width, node.digits, m_field);
        } else {
            const double v = RealAt(item.Kind(), source);
            if (node.kind == EditKind::F)
                FormatFixed(v, node.width, node.digits, m_field);
            else if (node.digits < 1)
                return kIoFormatSyntax; // Ew.0 reads, but has no digits to write
            else
                FormatExponent(v, node.width, node.digits, node.exponent, m_field);
        }
        const int code = Put(m_field);
        if (code == kIoOk)
            m_cursor.Advance();
        return code;
    }

    // A line break written by a literal starts a new line within the
    // record: T and TL count their columns from there on.
    int Literal(const std::string& text) override
    {
        const std::size_t start = m_pos;
        const int code = Put(text);
        const std::size_t nl = text.rfind('\n');
        if (code == kIoOk && nl != std::string::npos)
            m_lineStart = start + nl + 1;
        return code;
    }

    void Position(const FormatNode& node) override
    {
        if (node.kind == EditKind::T)
            m_pos = m_lineStart + static_cast<std::size_t>(node.width) - 1;
        else if (node.kind == EditKind::TL)
            m_pos = m_pos >= m_lineStart + static_cast<std::size_t>(node.width) ? m_pos - static_cast<std::size_t>(node.width) : m_lineStart;
        else
            m_pos = Move(node, m_pos);
    }

    int Slash() override
    {
        const int code = Finish(true);
        m_record.clear();
        m_pos = 0;
        m_lineStart = 0;
        return code;
    }

private:
    static long long IntegerAt(ItemKind kind, const char* p)
    {
        if (kind == ItemKind::Int16) {
            short s;
            std::memcpy(&s, p, sizeof s);
            return s;
        }
        if (kind == ItemKind::Int32) {
            int i;
            std::memcpy(&i, p, sizeof i);
            return i;
        }
        long long v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    static double RealAt(ItemKind kind, const char* p)
    {
        if (kind == ItemKind::Real32) {
            float f;
            std::memcpy(&f, p, sizeof f);
            return f;
        }
        double d;
        std::memcpy(&d, p, sizeof d);
        return d;
    }

    // Writes at the current column: blanks fill any gap left by X or T, and
    // characters already there are overwritten.
    int Put(std::string_view text)
    {
        if (m_pos + text.size() > m_sink.Limit())
            return kIoRecordOverflow;
        if (m_record.size() < m_pos + text.size())
            m_record.resize(m_pos + text.size(), ' ');
        m_record.replace(m_pos, text.size(), text);
        m_pos += text.size();
        return kIoOk;
    }

    RecordSink& m_sink;
    Cursor<OutItem> m_cursor;
    std::string m_record;
    std::string m_field;
    std::size_t m_pos = 0;
    std::size_t m_lineStart = 0; // column 1 of the current line
    bool m_sinkFailed = false;
};

// Parsed formats of this thread by their text (and bracketed values): the
// loaders run the same few formats for every record and field.
const ParsedFormat* CachedFormat(const Format& format)
{
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    constexpr std::size_t kMostFormats = 512;
    thread_local std::unordered_map<std::string, ParsedFormat, Hash, std::equal_to<>> cache;
    // The few formats a reader alternates between, found without hashing;
    // the keys view the cache's own.
    constexpr std::size_t kRecent = 8;
    thread_local std::pair<std::string_view, const ParsedFormat*> recent[kRecent];
    thread_local std::size_t next = 0;
    std::string keyed;
    std::string_view key = format.Text();
    if (!format.Values().empty()) {
        keyed.assign(key);
        for (int v : format.Values())
            keyed += '\x01' + std::to_string(v);
        key = keyed;
    }
    for (const auto& [text, parsed] : recent)
        if (parsed && text == key)
            return parsed;
    auto it = cache.find(key);
    if (it == cache.end()) {
        ParsedFormat pf;
        if (!ParseFormat(format.Text(), format.Values(), pf))
            return nullptr;
        if (cache.size() >= kMostFormats) {
            cache.clear();
            std::fill(std::begin(recent), std::end(recent), std::pair<std::string_view, const ParsedFormat*>());
        }
        it = cache.emplace(std::string(key), std::move(pf)).first;
    }
    recent[next] = {it->first, &it->second};
    next = (next + 1) % kRecent;
    return &it->second;
}

IoStatus ToStatus(int code)
{
    if (code == kIoOk)
        return IoStatus::Ok();
    if (code == kIoEnd)
        return IoStatus::End();
    return IoStatus::Error(code);
}

} // namespace

IoStatus FormattedRead(const Format& format, RecordSource& source, std::span<const InItem> items)
{
    if (format.IsListDirected())
        return ListDirectedRead(source, items);
    const ParsedFormat* pf = CachedFormat(format);
    if (!pf)
        return IoStatus::Error(kIoFormatSyntax);
    Reader reader(source, items);
    if (const IoStatus s = reader.Start(); !s.IsOk())
        return s;
    return ToStatus(reader.Run(*pf));
}

IoStatus FormattedWrite(const Format& format, RecordSink& sink, std::span<const OutItem> items)
{
    const ParsedFormat* pf = CachedFormat(format);
    if (!pf)
        return IoStatus::Error(kIoFormatSyntax);
    Writer writer(sink, items);
    const int code = writer.Run(*pf);
    const int finish = writer.Finish(code == kIoOk);
    return ToStatus(code != kIoOk ? code : finish);
}

} // namespace xforc::detail
