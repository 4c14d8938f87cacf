// The block selection of the block dialogs and the text forms it travels
// in: the block list file (a header by area kind, tab-delimited rows, an
// optional neighbour section), the fixed-width and user-defined forms read
// by the import, and the pick text that the lease-map window returns.
//
// A selection is a pair of equally long vectors, the areas and the
// block/extension texts row by row; an empty text is the whole area.  The
// neighbour relation maps an (area, block) pair to the pairs that touch it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using BlkExtSelection = std::pair<std::vector<std::string>, std::vector<std::string>>;
using BlkExtPair = std::pair<std::string, std::string>;
using NeighborRelation = std::map<BlkExtPair, std::vector<BlkExtPair>>;

namespace kvblk {

inline constexpr const char* kNeighborMarker = "***Neighborhood Relationship***";
// Bytes of a file's head in which its header is looked for.
inline constexpr std::size_t kHeadLength = 60;

// Appends the row unless the selection holds it (exact texts); whether it
// was added.
bool AddRow(BlkExtSelection& selection, const std::string& area, const std::string& block);

// The kind of areas a file's head names ("areaname", "stcode" or
// "area_abbr"), "" when it names none.  Only the first 60 bytes count,
// compared in upper case.
std::string HeadKind(std::string_view text);
// The columns of a recognised header: 1 without "BLOCK", 2 with "BLOCK"
// only, 3 with "BLOCK" and "EXT".
int HeadColumns(std::string_view text);

// The block and extension columns of a block text: the number it begins
// with (as atoi reads it, written without leading zeros) and the rest
// after as many characters; a blank extension for the number alone.  A
// whole area ("" or " ") gives two blanks.
void SplitBlock(const std::string& block, std::string& number, std::string& ext);

// The rows section of the tab-delimited form for the area column ("" of
// another column writes no header); lines end with CR LF.
std::string WriteRows(const BlkExtSelection& selection, const std::string& areaColumn);
// The neighbour section (empty for an empty relation).
std::string WriteNeighbors(const NeighborRelation& relation);
// The rows section of the fixed-width form ("areaname" or "stcode" only;
// "" for another column).
std::string WriteFixedRows(const BlkExtSelection& selection, const std::string& areaColumn);

// What a reader found: the rows in file order and whether the neighbour
// section follows them.
struct ReadRows
{
    std::vector<BlkExtPair> rows;
    bool neighbors = false;
};

// The header form: the first line is skipped; fields end at tabs; the area
// is trimmed and upper-cased, block and extension trimmed and joined.
// Rows end at the first line shorter than 3 characters with its line
// feed; a last line without one is read like the others.
ReadRows ReadHeaderRows(std::string_view text, int columns);
// The user-defined form: every line a row, the area before the first
// column delimiter, then the block and extension (the block/extension
// delimiter removed; with `blockFirst` false the characters before the
// first digit move to the end).
ReadRows ReadUserRows(std::string_view text, bool blockFirst, const std::string& columnDelimiter,
                      const std::string& blkExtDelimiter);
// The fixed-width form: area, block and extension fields of the given
// widths, each followed by one separator byte, after a header line.
ReadRows ReadFixedRows(std::string_view text, int areaWidth, int blockWidth, int extWidth);
// Appends the neighbour section that follows the marker line to the
// relation: "[area~name]" and a block start a key, other word pairs are
// its neighbours ("~" read back as a blank).
void ReadNeighbors(std::string_view text, NeighborRelation& relation);

// One block picked on the lease-map window.
struct PickedBlock
{
    std::string area;  // area name
    std::string block; // number and extension joined
};
// The pick text "count,error,area,number,ext,...," : the triples after
// the first two fields; reading stops at a field without its comma.
std::vector<PickedBlock> ParsePickText(std::string_view text);

// The block text as the block index keeps it: without a list suffix
// ("-S", "-L", "-BAY"), that is up to a "-" after the first character.
std::string StripSuffix(const std::string& block);
// The list suffix of an area code's blocks: "-S" for 426, "-L" for 427,
// "-BAY" for 420-425, 428 and 429, "" otherwise.
std::string SuffixOf(const std::string& areaCode);

} // namespace kvblk
