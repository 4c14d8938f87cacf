// What the three sale loads (lease info, lessees, bid history) share: their
// run parameters, the opening of the sale files, the reading of the
// company-name and bid-line tables, and the frame of the operation.
#pragma once

#include "lease_dialog_p.h"
#include "sale_files.h"
#include "sale_operators_p.h"

#include <functional>
#include <set>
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
// one) into the table, and how its lines end into `end`.  A number above 5000 ends the program as a failed
// load.  False after a read error, its status in `code`.
bool LoadCompanies(int unit, CompanyTable& table, int& code, xucommon::ItemEnd& end);
// Reads the first 5000 lines of the bidder file (nothing when the unit is
// 0); says so when the file holds more.  False after a read error.
bool LoadBidLines(int unit, BidLines& lines, int& code, xucommon::ItemEnd& end);

// Why an acreage line cannot be loaded: a byte above 127 in one of its
// codes (lease number, map name, block, block suffix), as the
// " FATAL ERROR : " line; empty when it has none.
std::string RefusedTract(std::string_view acreageLine);
// The same for the first bidder line with such a byte in its lease or
// company number, or with a number (amount, company, share) that does not
// read.
std::string RefusedBidLine(const BidLines& bids);
// The fatal line of a tract whose number the operation stores does not
// read (`unread`, Tract::yearsUnread or bidsUnread); empty when it read.
std::string UnreadTract(const Tract& t, const std::string& unread);
// The read error of the company-name file (the "location file") in the
// lease info and lessee loads, given the status code.
std::string LocationFileError(int code);
// The opening of the three loads: a blank line, the title, a blank line,
// " Continue ? "; false for No.
bool Opening(const char* title);
// " We will use a temporary Lease database ..." and the dataset question
// (default "SALE").
std::string AskSaleDataset();

// The frame of the three sale loads: the opening, the dataset and owner, the
// two tables of the load (dropped when the user asks), their creation, the
// rows written in one transaction, the indexes, the summary and the list of
// new operators.  A fatal input error or a database error leaves the tables
// as they were.
class SaleLoad
{
public:
    SaleLoad(const SaleLoad&) = delete;
    SaleLoad& operator=(const SaleLoad&) = delete;
    virtual ~SaleLoad() = default;

    // The operation; the status the menu gets.
    int Run();

protected:
    // What a step answers when the operation goes on.
    static constexpr int kGoOn = -1;

    // One of the two tables of a load.
    struct Table
    {
        const char* suffix;  // of its name: "_BHI"
        const char* dropped; // the head of its "dropped" line
        bool sequence;       // a sequence <name>_seq goes with it
        std::string name{};  // owner.dataset_suffix, set by Run
        bool exists = false;
    };
    // The texts of the frame.
    struct Texts
    {
        const char* title;       // of the opening
        bool blankAfterDataset;  // a blank line after the dataset question
        const char* tablesExist; // the line when one of the tables exists
        const char* dropQuestion;
    };

    SaleLoad(Parameters p, Caller caller, const Texts& texts, Table first, Table second);

    // The steps of each load, in the order Run takes them.
    // Creates the tables that do not exist (or counts the rows of those
    // that do); false after a database error.
    virtual bool Create() = 0;
    // Opens the files, asks what it asks, prepares its statements and reads
    // the name tables: kGoOn, or the status that ends the operation.
    virtual int Prepare() = 0;
    // Writes the rows: false with m_fatal set, or m_fatal empty after a
    // database error.
    virtual bool Load() = 0;
    // A check of the rows before they are committed: kGoOn, or the status.
    virtual int Check() { return kGoOn; }
    // The indexes of the tables this load made; false after their error path.
    virtual bool Indexes() = 0;
    virtual void Summary() const = 0;
    // Creates the second table, of lease outlines, when it does not exist,
    // with its "created" line; false after a database error.
    bool CreateOutlineTable();
    // The summary's lines of existing, bidder, new and total rows, each a
    // label before its count.
    void SummaryLines(const char* existing, const char* added, const char* total, int existingCount,
                      int addedCount) const;

    // A load that cannot go on: the message, the rollback and its line;
    // status 1.
    int Fatal(const std::string& message);
    // The company-name and bid-line tables from their units: kGoOn, or the
    // status after the message of what failed (the texts of a read error
    // given its status code) or of a bidder line that cannot be loaded.
    int ReadNameTables(const std::function<std::string(int code)>& companyError,
                       const std::function<std::string(int code)>& bidError);
    // Reads the acreage file to its end and hands each tract to `write`,
    // with its area code (looked up from its map name) when `locate`, after
    // refusing a tract whose area, block or acreage cannot be read.  False
    // with m_fatal set (`readError` of the status code after a read error),
    // or when `write` answered false.
    bool ReadTracts(const std::function<std::string(int code)>& readError, bool locate,
                    const std::function<bool(const Tract& t, const std::string& areaCode)>& write);

    Parameters m_p;
    OperatorNames m_ops;
    lease::Units m_units;
    xucommon::DatasetTables m_tables; // the dataset's: owner, rights, access
    lease::Creation m_creation;
    std::string m_owner, m_ds;
    Table m_first, m_second;
    int m_companyUnit = 0, m_bidUnit = 0, m_acreageUnit = 0;
    CompanyTable m_companies;
    BidLines m_bids;
    std::string m_fatal;
    // The files whose last line, without its line end, may be cut where a
    // whole one may end (each said after the load).
    std::set<std::string> m_unended;

private:
    // Whether the tables exist, and their drop when the user asks; false
    // after a database error, or when a lookup failed.
    bool Tables();

    Texts m_texts;
};

} // namespace xudbmgr::sale
