// Internal files: record sources over texts and record sinks over fields.
#include "xforc_internal.h"

#include "xforc_edit_p.h"
#include "xforc_transfer_p.h"

namespace xforc {

namespace {

class TextSource : public detail::RecordSource
{
public:
    explicit TextSource(std::span<const std::string_view> records) : m_records(records) {}
    IoStatus Next(std::string& record) override
    {
        if (m_next >= m_records.size())
            return IoStatus::End();
        record.assign(m_records[m_next++]);
        return IoStatus::Ok();
    }

private:
    std::span<const std::string_view> m_records;
    std::size_t m_next = 0;
};

class FieldSink : public detail::RecordSink
{
public:
    explicit FieldSink(std::span<const Field> records) : m_records(records) {}
    // A complete record is blank-filled to the field's width; one cut short
    // by an error leaves the rest of the field as it was.
    IoStatus Put(std::string_view record, bool complete) override
    {
        if (m_next >= m_records.size())
            return IoStatus::End();
        Field target = m_records[m_next++];
        if (complete)
            target.Assign(record);
        else
            target.Sub(1, record.size()).Assign(record);
        if (m_next < m_records.size())
            m_limit = m_records[m_next].Width();
        return IoStatus::Ok();
    }
    std::size_t Limit() const override { return m_limit; }

    void Start() { m_limit = m_records.empty() ? 0 : m_records[0].Width(); }

private:
    std::span<const Field> m_records;
    std::size_t m_next = 0;
    std::size_t m_limit = 0;
};

IoStatus StatusOf(int code)
{
    return code == kIoOk ? IoStatus::Ok() : IoStatus::Error(code);
}

} // namespace

IoStatus detail::ReadIntegerField(std::string_view field, int& value)
{
    long long v = 0;
    const int code = detail::ParseIntegerField(field, ItemKind::Int32, v);
    if (code == kIoOk)
        value = static_cast<int>(v);
    return StatusOf(code);
}

IoStatus detail::ReadRealField(std::string_view field, int d, double& value)
{
    double v = 0;
    const int code = detail::ParseRealField(field, d < 0 ? 0 : d, v);
    if (code == kIoOk)
        value = v;
    return StatusOf(code);
}

IoStatus ReadInternalList(std::span<const std::string_view> records, const Format& format, std::span<const InItem> items)
{
    TextSource source(records);
    return detail::FormattedRead(format, source, items);
}

IoStatus WriteInternalList(std::span<const Field> records, const Format& format, std::span<const OutItem> items)
{
    FieldSink sink(records);
    sink.Start();
    return detail::FormattedWrite(format, sink, items);
}

} // namespace xforc
