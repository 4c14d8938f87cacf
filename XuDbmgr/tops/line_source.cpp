// The record sources of the tops and velocity readers.
#include "line_source.h"

#include "xforc.h"

namespace xudbmgr {

int MemorySource::Next(std::string& record)
{
    if (m_next >= m_lines.size())
        return 0;
    record = m_lines[m_next++];
    return 1;
}

xforc::LineRead MemorySource::LineRead() const
{
    return {static_cast<long long>(m_next), m_next > 0 ? m_lines[m_next - 1].size() : 0, false};
}

void MemorySource::Back()
{
    if (m_next > 0)
        --m_next;
}

int UnitSource::Next(std::string& record)
{
    std::string buffer(m_width, ' ');
    const xforc::IoStatus s = xforc::Read(m_unit, "(a)", xforc::Field(buffer.data(), m_width));
    if (s.IsError())
        return -(s.code > 0 ? s.code : xforc::kIoSystem);
    if (s.IsEnd())
        return 0;
    buffer.resize(xforc::LenTrim(buffer));
    record = buffer;
    return 1;
}

void UnitSource::Back()
{
    xforc::Backspace(m_unit);
}

long long UnitSource::Line() const
{
    return xforc::UnitLine(m_unit);
}

xforc::LineRead UnitSource::LineRead() const
{
    return xforc::UnitLineRead(m_unit);
}

} // namespace xudbmgr
