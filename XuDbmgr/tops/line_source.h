// Records of an input file one at a time, with the step back one record
// that the tops and velocity readers use to read the record that ends a
// well again as the first of the next.
#pragma once

#include "XuDbmgr.h"
#include "xforc.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr {

// Next gives 1 with a record, 0 at the end, or the run time's error code
// negated; Back makes the next Next give the last record again.
class LineSource
{
public:
    virtual ~LineSource() = default;
    virtual int Next(std::string& record) = 0;
    virtual void Back() = 0;
    // The line (from 1) of the record the last Next gave; 0 when unknown.
    virtual long long Line() const { return 0; }
    // That line's number, its length and end, as the file holds them.
    virtual xforc::LineRead LineRead() const { return {Line(), 0, false}; }
};

// A LineSource over lines held in memory.
class XUDBMGR_API MemorySource : public LineSource
{
public:
    explicit MemorySource(std::vector<std::string> lines) : m_lines(std::move(lines)) {}
    int Next(std::string& record) override;
    void Back() override;
    long long Line() const override { return static_cast<long long>(m_next); }
    xforc::LineRead LineRead() const override;

private:
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
};

// A LineSource over a numbered unit of the fixed-format run time: records
// of at most `width` characters, trailing blanks cut.
class XUDBMGR_API UnitSource : public LineSource
{
public:
    UnitSource(int unit, std::size_t width) : m_unit(unit), m_width(width) {}
    int Next(std::string& record) override;
    void Back() override;
    long long Line() const override;
    xforc::LineRead LineRead() const override;

private:
    int m_unit;
    std::size_t m_width;
};

} // namespace xudbmgr
