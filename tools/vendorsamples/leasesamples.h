// Vendor sample files of the lease, sale and land loaders: the three files
// of an MMS lease sale (company names, bids, sale acreage) written from the
// blocks, leases and operators of a database (the demo database), a PI
// state-lease file and a Halvik land file written from synthetic data, and
// malformed variants of each.
//
// The writers place each value in its columns as the file layouts say,
// independently of the loader's readers, so the loader's tests check the
// readers against them.
#pragma once

#include <string>
#include <vector>

namespace kvora::esql {
class Context;
}

namespace leasesamples {

// ---- MMS lease sale

struct SaleCompany
{
    int code = 0;
    std::string name;     // up to 43 characters
};

struct SaleTract
{
    std::string digits;   // five characters: the lease number is "G" + digits
    std::string mapName;  // MMS protraction or leasing-map name
    std::string areaCode; // the area code the map name stands for
    char suffix = ' ';
    int block = 0;
    int acresThousandths = 0;
    std::string royalty;  // "16 2/3", "12 1/2" ...
    int years = 5;
    int bids = 0;         // bid groups written in the acreage file
};

struct SaleBid
{
    std::string lease;    // "G" + digits
    double amount = 0;
    int company = 0;
    double share = 0;
};

struct Sale
{
    std::vector<SaleCompany> companies;
    std::vector<SaleTract> tracts;
    std::vector<SaleBid> bids;
};

// The 80-column lines of the three files.
std::vector<std::string> CompanyLines(const Sale& s);
std::vector<std::string> BidLines(const Sale& s);
std::vector<std::string> AcreageLines(const Sale& s);

// A sale on blocks of the dataset's leases: whole blocks with one lease
// and blocks divided into two half-block leases, bid by the database's
// operators and two companies it does not know.
bool ReadSale(kvora::esql::Context& ctx, const std::string& dataset, Sale& sale, std::string& error);

// The map name of an area code (the MMS protraction and leasing-map names
// of the Gulf of Mexico); empty when there is none.
std::string MapName(const std::string& areaCode);

// ---- PI state-lease file

struct PiLease
{
    std::string number;
    std::string mrov;        // field 2 as written ("1,250")
    std::string lessee;
    std::string inita, acres, bonus; // fields 4 to 6 as written
    std::string date;        // "mm/dd/yyyy"
    std::string producing;   // field 8
    std::string royalty;     // field 9
    std::string status;      // field 11
    std::vector<std::pair<double, double>> vertices; // X, Y in US survey feet, Louisiana South
};

// The lease line ('f1','f2',...,'f12') followed by its vertex lines.
std::vector<std::string> PiLines(const std::vector<PiLease>& leases);
// The sample leases: Louisiana state waters south of Terrebonne Bay.
std::vector<PiLease> PiSampleLeases();

// ---- Halvik land file

// A record of 132 columns built from values at their columns (from 1).
struct LandRecord
{
    std::string text = std::string(132, ' ');
    LandRecord& At(std::size_t column, const std::string& value);
};

// Header (column 1 "0"), point (3) and label (2) records.
LandRecord LandHeader(const std::string& type3, const std::string& area, double south, double west, double north,
                      double east);
LandRecord LandPoint(double latA, double lonA, double latB, double lonB, bool endMark);
LandRecord LandLabel(double lat, double lon, int degrees, int hundredths, int height, const std::string& text);

// The sample land file: a township and a section outline, a survey with
// its labels, culture items of several classes and records the loader
// skips.
std::vector<std::string> LandSampleLines();

// ---- the set

bool WriteLeaseSampleSet(kvora::esql::Context& ctx, const std::string& folder, std::vector<std::string>& written,
                         std::string& error);

} // namespace leasesamples
