// What the three sale loads (lease info, lessees, bid history) share: their
// run parameters, the opening of the sale files and the reading of the
// company-name and bid-line tables.
#pragma once

#include "lease_dialog_p.h"
#include "sale_files.h"

#include <string>

namespace xudbmgr::sale {

// The run parameters of a sale operation, as the menu passes them.
struct Parameters
{
    int saleDate = 0;
    std::string saleName;   // without trailing blanks
    std::string bidFile;    // without trailing blanks
    std::string acreageFile;
    std::string companyFile;
};

Parameters MakeParameters(int saleDate, const char* name4, const char* bid80, const char* acreage80,
                          const char* company80);

// Opens an existing file for formatted reading on a fresh unit; the unit,
// or 0 with the run time's status in `code`.
int OpenOld(lease::Units& units, const std::string& name, int& code);
// The same through getfil, which reports a failure itself; 0 on failure.
int OpenQuiet(lease::Units& units, const std::string& name);

// Reads the company-name file (at most 5000 lines, up to the first blank
// one) into the table.  A number above 5000 ends the program as a failed
// load.  False after a read error, its status in `code`.
bool LoadCompanies(int unit, CompanyTable& table, int& code);
// Reads the first 5000 lines of the bidder file (nothing when the unit is
// 0); says so when the file holds more.  False after a read error.
bool LoadBidLines(int unit, BidLines& lines, int& code);

// Why an acreage line cannot be loaded: a byte above 127 in one of its
// codes (lease number, map name, block, block suffix), as the
// " FATAL ERROR : " line; empty when it has none.
std::string RefusedTract(std::string_view acreageLine);
// The same for the first bidder line with such a byte in its lease or
// company number.
std::string RefusedBidLine(const BidLines& bids);
// The opening of the three loads: a blank line, the title, a blank line,
// " Continue ? "; false for No.
bool Opening(const char* title);
// " We will use a temporary Lease database ..." and the dataset question
// (default "SALE").
std::string AskSaleDataset();

} // namespace xudbmgr::sale
