// Token reader of the colour table files ("TAB\*.tab"): whitespace-separated
// tokens, line breaks without meaning, a comment header from the first token
// (which must contain "#") to the next token containing "#", then rows of a
// label token and the row's values.
#pragma once

#include <istream>
#include <string>

namespace kvcommon {

class ColorTableReader
{
public:
    explicit ColorTableReader(std::istream& in) : m_in(in) {}

    // Skips the comment header.  A first token without "#" is lost.
    void SkipHeader();
    // Reads the label and `count` numeric values of one row; false at the
    // end of the file or at a value that is no number.
    bool ReadIntRow(int* values, int count);
    bool ReadFloatRow(double* values, int count);
    // Reads the label and one value token; false at the end of the file.
    bool ReadTokenRow(std::string& value);

private:
    bool Next(std::string& token) { return static_cast<bool>(m_in >> token); }
    // A label and `count` values that `parse` reads from their tokens.
    template <class T, class Parse>
    bool ReadRow(T* values, int count, Parse parse);

    std::istream& m_in;
};

// Leading integer of a text as atoi reads it, clamped to the int range.
int LeadingInt(const std::string& text);

} // namespace kvcommon
