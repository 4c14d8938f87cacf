// A read that fails is no end of the file: a unit on a stream whose reads
// fail after some bytes (the disk or the mount gone) says the system's
// error where the bytes end, and never gives the bytes before it as a whole
// last record or the failure as the end of the file.
#include "xforc_unit_p.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

using xforc::detail::Access;
using xforc::detail::Action;
using xforc::detail::Form;
using xforc::detail::Unit;

// The bytes of `text`, then reads that fail with EIO.
struct FailingSource
{
    std::string text;
    size_t at = 0;
};

ssize_t ReadFailing(void* cookie, char* buffer, size_t size)
{
    auto* source = static_cast<FailingSource*>(cookie);
    if (source->at >= source->text.size()) {
        errno = EIO;
        return -1;
    }
    const size_t n = std::min(size, source->text.size() - source->at);
    std::memcpy(buffer, source->text.data() + source->at, n);
    source->at += n;
    return static_cast<ssize_t>(n);
}

FILE* Failing(FailingSource& source)
{
    cookie_io_functions_t io{};
    io.read = ReadFailing;
    return fopencookie(&source, "r", io);
}

} // namespace

TEST(XforcReadError, AFailedReadIsTheSystemsErrorNotTheEnd)
{
    const struct
    {
        const char* what;
        std::string text;
        std::vector<std::string> lines; // read before the error
    } cases[] = {
        {"at the first read", "", {}},
        {"after whole lines", "FIRST\nSECOND\n", {"FIRST", "SECOND"}},
        {"inside a line", "FIRST\nSECO", {"FIRST"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FailingSource source{c.text};
        FILE* file = Failing(source);
        ASSERT_NE(file, nullptr);
        Unit unit(file, true, "in", "", Access::Sequential, Form::Formatted, Action::Read, 0, false);
        for (const std::string& expected : c.lines) {
            std::string line;
            const xforc::IoStatus read = unit.ReadLine(line);
            ASSERT_TRUE(read.IsOk());
            EXPECT_EQ(line, expected);
        }
        std::string line;
        const xforc::IoStatus failed = unit.ReadLine(line);
        EXPECT_FALSE(failed.IsOk());
        EXPECT_FALSE(failed.IsEnd());
        EXPECT_EQ(failed.code, xforc::kIoSystem);
    }
}

TEST(XforcReadError, AFailedReadOfARecordIsTheSystemsErrorNotARecordCutShort)
{
    // a record of 8 bytes between its marks, the reads failing inside it
    std::string bytes(4, '\0');
    bytes[0] = 8;
    bytes += "ABC";
    FailingSource source{bytes};
    FILE* file = Failing(source);
    ASSERT_NE(file, nullptr);
    Unit unit(file, true, "in", "", Access::Sequential, Form::Unformatted, Action::Read, 0, false);
    std::string record;
    const xforc::IoStatus failed = unit.ReadBinary(record);
    EXPECT_EQ(failed.code, xforc::kIoSystem);
}
