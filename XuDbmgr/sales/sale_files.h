// The three files of an MMS lease sale, 80-column records each: the
// company-name file (company number, name), the bidder file (one line per
// bidder of every bid) and the sale acreage file (one line per tract), and
// the in-memory tables built from the first two.  Numeric fields are read
// with the fixed-format run time over exactly their columns.
#pragma once

#include "XuDbmgr.h"

#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::sale {

inline constexpr int kRecordWidth = 80;
inline constexpr int kMaxCompanies = 5000;  // company numbers 1 to 5000
inline constexpr int kMaxBidLines = 5000;
inline constexpr int kMaxCompanyLines = 5000;

// One line of the sale acreage file.
struct Tract
{
    std::string lease;        // "G" + columns 1-5, blank-padded to 10
    std::string mapName;      // columns 7-13, 7 characters
    char suffix = ' ';        // column 16
    int block = 0;            // columns 17-20
    bool blockOk = true;
    int areaThousandths = 0;  // columns 25-31
    bool areaOk = true;
    std::string royaltyText;  // columns 33-38
    bool royaltyBlank = true; // columns 33-43 blank: the tract has no royalty
    // Columns 53-54 and 63-65, 0 when they do not read; then the words
    // said of them ("its years 1X is no number"), empty when they read.
    // Blank years are none (yearsBlank), not 0 years.
    int years = 0;
    bool yearsBlank = true;
    std::string yearsUnread;
    int bids = 0;
    std::string bidsUnread;

    double Acres() const { return areaThousandths * 0.001; }
    // 16.6667 for "16 2/3", 12.5 for "12 1/2", else `previous`.
    XUDBMGR_API double Royalty(double previous) const;
};

// One line of the bidder file.
struct Bid
{
    std::string lease;        // columns 9-14
    double amount = 0;        // columns 17-26
    int company = 0;          // columns 28-32
    double share = 0;         // columns 34-43
    // The first of its numbers that does not read ("its amount 12X4 is no
    // number"), each such read as 0; empty for a sound line.
    std::string unread;
};

XUDBMGR_API Tract ParseTract(std::string_view line);
XUDBMGR_API Bid ParseBid(std::string_view line);

// The company-name table: the first name met for each number 1 to 5000.
class XUDBMGR_API CompanyTable
{
public:
    CompanyTable() : m_names(kMaxCompanies + 1) {}

    // Takes one line of the file (a blank line is passed over); `tooLarge`
    // is set for a number above 5000.
    void Line(std::string_view line, bool& tooLarge, int& number);
    // The lines taken that give a company number of 1 to 5000 (comments
    // and blank lines do not).
    int Companies() const { return m_numbered; }
    // Columns 11-41 of the entry (the first 31 characters of the name),
    // blank-padded; blank for a number without entry.
    std::string Name31(int number) const;
    // The first line taken whose company number does not read (it gives
    // no entry), as it is said: "company line 3 (its number 1X7 is no
    // number)"; empty when every number read.
    const std::string& Unread() const { return m_unread; }

private:
    std::vector<std::string> m_names; // 43 characters each, empty when unset
    int m_lines = 0;
    int m_numbered = 0;
    std::string m_unread;
};

// The first 5000 lines of the bidder file.
struct BidLines
{
    std::vector<std::string> lines; // 80 columns each
    bool truncated = false;         // the file held more lines

    // Takes the next line of the file, padded to 80 columns; once 5000 are
    // held it keeps none and marks the table as truncated.
    XUDBMGR_API void Add(std::string_view line);

    // The lines of the lease's first run: [first, last); first == last when
    // the lease is not in the table.  `lease6` is compared with columns 9-14.
    XUDBMGR_API std::pair<std::size_t, std::size_t> Run(std::string_view lease6) const;
};

} // namespace xudbmgr::sale
