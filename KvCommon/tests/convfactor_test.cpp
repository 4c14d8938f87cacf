// The conversion factor codec: a stored factor as the query builders read
// it, a typed one as the dialogs take it, and the plain number both write.
#include "KvConvFactor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case
{
    const char* text;
    const char* factor; // null: not usable
};

void Expect(bool (*parse)(const std::string&, std::string&), const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string factor = "unchanged";
        EXPECT_EQ(parse(c.text, factor), c.factor != nullptr);
        EXPECT_EQ(factor, c.factor ? c.factor : "unchanged");
    }
}

TEST(ConvFactor, StoredFactorsAreReadFromTheNumberTheyStartWith)
{
    Expect(kvprod::ParseConversionFactor,
           {{"6", "6"}, {"5.8", "5.8"}, {"12.50", "12.5"}, {"  7", "7"}, {"1", "1"},
            {"12; delete from t", "12"}, {"6 ) or (1=1", "6"}, {"1e3", "1000"},
            {"20000000000000", "20000000000000"}, {"0", nullptr}, {"0.5", nullptr},
            {"x", nullptr}, {"", nullptr}, {"-3", nullptr}, {"1e999", nullptr}});
}

TEST(ConvFactor, TypedFactorsAreDigitsWithOnePointAndAtLeastOne)
{
    Expect(kvprod::ParseTypedConversionFactor,
           {{"6", "6"}, {"5.8", "5.8"}, {"12.50", "12.5"}, {" 7 ", "7"}, {"1", "1"}, {"1.", "1"},
            {"20000000000000", "20000000000000"}, {"0.5", nullptr}, {"0", nullptr}, {".5", nullptr},
            {"x", nullptr}, {"", nullptr}, {"   ", nullptr}, {".", nullptr}, {"1.2.3", nullptr},
            {"6 ) or (1=1", nullptr}, {"12; delete from t", nullptr}, {"-3", nullptr}, {"+3", nullptr},
            {"1e3", nullptr}, {"0x10", nullptr}, {"7\t", nullptr}});
}

TEST(ConvFactor, PlainNumbersHaveNoExponentAndNoTrailingZeros)
{
    EXPECT_EQ(kvprod::PlainNumber(6), "6");
    EXPECT_EQ(kvprod::PlainNumber(5.8), "5.8");
    EXPECT_EQ(kvprod::PlainNumber(1e20), "100000000000000000000");
    EXPECT_EQ(kvprod::PlainNumber(-0.0), "0");
}

} // namespace
