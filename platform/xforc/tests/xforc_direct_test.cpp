// The reads that take no FORMAT (ReadInteger, ReadReal) against the same
// fields read through "(Iw)" and "(Fw.d)"; and real fields against the C
// library's correctly rounded conversion of the decimal they stand for.
#include "xforc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

using xforc::IoStatus;

// Fields of the fixed-column files and the ways they go wrong: blanks,
// signs, points, exponents, letters, control bytes, values beyond an
// integer's range, and more digits than a double holds.
const char* const kFields[] = {
    "",          "     ",      "7",          "12",         "  -12",       "+5",         "1 2",
    "- 3",       "-",          "+",          "12345678",   "abc",         "1.5",        "-.5",
    "+.5",       ".5-",        "1e3",        "1d2",        "5-3",         "5+3",        "1+-2",
    "inf",       "-Infinity",  "NaN",        "nan(x)",     "2147483647",  "2147483648", "-2147483648",
    "-2147483649", "99999",    "00000",      "-0",         "-0.0",        "1..2",       "..",
    " .",        "3-",         "\t1",        "1\t",        "12.345678",   "-99.99999",  "0.0",
    "9007199254740992", "9007199254740993", "123456789012345678901234", "1.00000000000000000000001",
    "2953266",   "-9012345",   "1 0 0 0",    "E5",         "1.5E",        "1.5e+",      "--1",
    "0x1F",      "1,5",        "\xe9",       "1.5\xe9",     "999999999",   "9999999999", " 99999999 9",
};

bool SameStatus(const IoStatus& a, const IoStatus& b)
{
    return a.code == b.code && a.error == b.error && a.end == b.end;
}

std::uint64_t Bits(double v)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

TEST(XforcDirect, IntegersReadAsTheIFormatReadsThem)
{
    for (const char* field : kFields) {
        for (int w : {1, 2, 3, 5, 7, 9, 10, 11, 30}) {
            int direct = 77, formatted = 77;
            const IoStatus d = xforc::ReadInteger(field, w, direct);
            const IoStatus f = xforc::Read(field, xforc::Format("(i<w>)", {w}), formatted);
            EXPECT_TRUE(SameStatus(d, f)) << "[" << field << "] i" << w << ": " << d.code << " / " << f.code;
            EXPECT_EQ(direct, formatted) << "[" << field << "] i" << w;
        }
    }
}

TEST(XforcDirect, RealsReadAsTheFFormatReadsThem)
{
    for (const char* field : kFields) {
        for (int w : {1, 3, 5, 7, 8, 16, 30}) {
            for (int d : {0, 2, 5, 23}) {
                double direct = 77, formatted = 77;
                const IoStatus sd = xforc::ReadReal(field, w, d, direct);
                const IoStatus sf = xforc::Read(field, xforc::Format("(f<w>.<d>)", {w, d}), formatted);
                EXPECT_TRUE(SameStatus(sd, sf)) << "[" << field << "] f" << w << "." << d;
                // NaN is never equal to itself: the bits are compared.
                EXPECT_EQ(Bits(direct), Bits(formatted)) << "[" << field << "] f" << w << "." << d;
            }
        }
    }
}

// Random plain fields (sign, digits, a point, blanks anywhere) against
// strtod/strtof of the decimal each stands for: the digits with the point
// where the field has it, or `d` places from the right when it has none.
TEST(XforcDirect, PlainRealFieldsAreCorrectlyRounded)
{
    std::mt19937 random(20261229);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + pick(17);
        const int d = pick(8);
        const int pointAt = pick(3) == 0 ? -1 : pick(digits + 1); // -1: no point written
        std::string field, decimal;
        if (pick(3) == 0) {
            field += pick(2) ? '-' : '+';
            decimal += field.back();
        }
        for (int k = 0; k < digits; ++k) {
            if (k == pointAt)
                field += '.';
            const char c = static_cast<char>('0' + pick(10));
            field += c;
            decimal += c;
            if (pick(6) == 0)
                field += ' ';
        }
        if (pointAt == digits)
            field += '.';
        const int places = pointAt < 0 ? d : digits - pointAt;
        decimal += "e" + std::to_string(-places);
        const int w = static_cast<int>(field.size());

        double value = 0;
        ASSERT_TRUE(xforc::ReadReal(field, w, d, value).IsOk()) << field;
        EXPECT_EQ(Bits(value), Bits(std::strtod(decimal.c_str(), nullptr))) << "[" << field << "] d " << d;

        float single = 0;
        ASSERT_TRUE(xforc::Read(field, xforc::Format("(f<w>.<d>)", {w, d}), single).IsOk()) << field;
        const float expected = std::strtof(decimal.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&single, &expected, sizeof single), 0) << "[" << field << "] d " << d;
    }
}

} // namespace
