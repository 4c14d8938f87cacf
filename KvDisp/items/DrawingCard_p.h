// Fixed-column card records of the drawing file: formatting of the fields
// (right-justified; a writer leaves out a record whose numbers do not fit), the parts every record
// shares, the number fields and what they hold, and a reader that takes
// exactly n characters at a time, a CR LF pair counting as one line-end
// character.
#pragma once

#include "KvDispFileParam.h"
#include "KvDispPoint.h"
#include "KvDispTypes.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kvcard {

constexpr int kLineWidth = 80;    // columns of a card line
constexpr int kMaxLabel = 80;     // longest label or description a line holds
constexpr const char* kPositionTag = "IB:POS:";

// Blanks in front up to the width; a longer text keeps its leftmost
// `width` characters.
std::string Field(const std::string& text, int width);
std::string Int(int value, int width);

// A number field: printf format, width and the largest magnitude a reader
// accepts and a writer writes.  Within the bound every value, sign
// included, is written whole in the field and reads back as written:
// coordinates keep to the display map's range, the others to the largest
// whole number their field holds.
struct NumberField
{
    const char* format;
    int width;
    double bound;
};
constexpr NumberField kCoordinateField{"%.8lf", 21, KV_DISP_COORD_RANGE};
constexpr NumberField kRadiusField{"%.5lf", 15, 99999999.0};
constexpr NumberField kHeightField{"%.5f", 15, 99999999.0};
constexpr NumberField kAngleField{"%.4f", 9, 999.0};
// Finite and within the field's bound.
bool Fits(const NumberField& field, double value);
// Fits of the x and y of every point.
bool CoordinatesFit(const std::vector<CKvDispPoint>& points);
// The value in its field; one that does not fit is cut to the width.
std::string Number(const NumberField& field, double value);
// Whether the integer is written whole in a field of `width` columns.
bool IntFits(int value, int width);
// IntFits of line width, line type and colour as Attributes writes them.
bool AttributesFit(int width, int type, int color);
// For a writer: `fits` tells whether every number of the record fits, and
// the layer, post, user set and culture numbers of a map item's `param` must
// fit their fields too; when not, logs that the record is not written and gives
// false (a cut number would read back as another one).
bool Writable(bool fits, const char* tag, const CKvDispFileParam& param);
// For a reader's caller: logs that record `record` (from 1) of the file or
// body was left out because a number of it does not fit.
void LogRefusedRecord(const CKvDispFileParam& param, int record, const std::string& tag);
std::string Blanks(int count);
// Columns 1-13: tag, symbol number or blanks, code, layer or " 999".
std::string RecordHead(const char* tag, const char* code, const CKvDispFileParam& param);
// Columns 5-7 alone: symbol number or blanks.
std::string SymbolField(const CKvDispFileParam& param);
// The 24-column position block, or 24 blanks in a symbol definition.
std::string PositionBlock(const CKvDispFileParam& param);
// "LW:", width, "LT:", type, "COL:", colour (19 columns).
std::string Attributes(int width, int type, int color);
// The line and CR LF.
void WriteLine(std::ostream& out, const std::string& line);

class CardReader
{
public:
    explicit CardReader(std::istream& in) : m_in(in) {}

    // Exactly `count` characters, fewer at the end of the stream; CR LF
    // reads as one '\n'.
    std::string Read(int count);
    // The number at the start of the next `count` characters (blanks
    // skipped first); 0 when there is none.
    int ReadInt(int count);
    double ReadDouble(int count);
    char ReadChar();
    // The next blank-separated word; false at the end of the stream.
    bool ReadWord(std::string& word);
    // A word read, split after its first ':' when that is not its last
    // character; a word without ':' is given back to the stream (empty).
    std::string ReadTag();
    void StepBack(int count);
    // Up to and including the next line end (or the end of the stream).
    void SkipLine();
    // Reads 7 characters; on the position tag reads post, user set and
    // culture into the parameter record, the culture field being
    // `cultureChars` characters long; otherwise skips to the line end.
    void ReadPosition(CKvDispFileParam& param, int cultureChars);
    // Marks the record as unreadable; the drawing reader then stops.
    void Fail() { m_in.setstate(std::ios::failbit); }
    bool Failed() const { return m_in.fail(); }

private:
    std::istream& m_in;
};

} // namespace kvcard
