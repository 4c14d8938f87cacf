// saleleh: one MMS lease sale into the lease-history table _LEH of a sale
// dataset (default SALE), one row per tract of the sale acreage file with
// its area code, block, acreage, bonus, royalty and operator; the outline
// table _LEL is created alongside, empty.
//
// The rows are written in one transaction, committed after the last tract:
// a fatal input error or a database error leaves the tables as they were.
#include "lease_row_p.h"
#include "sale_load_p.h"

#include "XuCommon.h"

#include <cstdio>

namespace xudbmgr::sale {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr const char* kFind = "SLEH_FIND";
constexpr const char* kFindCursor = "SLEH_FIND_C";
constexpr const char* kInsert = "SLEH_INSERT";
constexpr const char* kUpdate = "SLEH_UPDATE";

const char* const kPlanningLines[] = {
    "   1.  Western Gulf of Mexico                          ", "   2.  Central Gulf of Mexico                          ",
    "   3.  Eastern Gulf of Mexico                          ", "   4.  Texas     State Water                           ",
    "   5.  Louisiana State Water                           ", "   6.  EXIT                                            ",
};
constexpr char kPlanningLetters[] = {'W', 'C', 'E', 'T', 'L'};

// The bidder file's read error, given the status code.
std::string BidderFileError(int code)
{
    return detail::Formatted("(' ** Error reading MMS Bidder data file, err = ',i6,a)", code, xforc::kNul);
}

class LeaseInfoLoad : public SaleLoad
{
public:
    explicit LeaseInfoLoad(Parameters p)
        : SaleLoad(std::move(p), Caller::LeaseInfo,
                   {"        Create new lease info tables from MMS sale file     ", false,
                    " Lease History Tables exist", " Drop ALL Lease History tables ?"},
                   {"_LEH", " Table    ", true}, {"_LEL", " Table    ", false})
    {
    }

private:
    bool Create() override;
    int Prepare() override;
    bool Load() override;
    // A lease number twice in the file fails the load before its commit,
    // where the unique index failed after the rows were kept.
    int Check() override;
    bool Indexes() override;
    void Summary() const override;
    char AskPlanningArea();
    bool WriteTract(const Tract& t, const std::string& mapName);

    const std::string& m_leh = m_first.name;
    const bool& m_lehExists = m_first.exists;
    const bool& m_lelExists = m_second.exists;
    bool m_lehCreated = false;
    lease::LeaseRow m_row;
    int m_existing = 0, m_inserted = 0;
};

bool LeaseInfoLoad::Create()
{
    if (!(m_lehExists && m_lelExists))
        m_creation = lease::AskCreation(m_tables);
    if (!m_lehExists) {
        m_tables.Make("create table " + m_leh + "(" + lease::kLehColumns + "TABLESPACE " + m_creation.tables +
                          " STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 )",
                      m_leh);
        if (SqlFailed() || !lease::Grant(m_creation, m_leh))
            return false;
        Msg(" Table    " + m_leh + " created");
        if (!lease::MakeHeaderSequence(m_tables, m_leh))
            return false;
        Msg(" Sequence " + m_leh + "_SEQ created");
        m_lehCreated = true;
    } else {
        Sql().SelectInto("select count(refnum) from " + m_leh, {}, {HostVar::Int32(&m_existing)});
        if (SqlFailed())
            return false;
        Sql().Prepare(kFind, "select refnum from " + m_leh + " where " + "lenum = :c");
        if (SqlFailed())
            return false;
        Sql().DeclareCursor(kFindCursor, kFind);
        if (SqlFailed())
            return false;
    }
    return CreateOutlineTable();
}

char LeaseInfoLoad::AskPlanningArea()
{
    const std::string dashes(55, '-');
    std::string title = " PLANNING AREA:";
    title.resize(55, ' ');
    Msg(" ");
    Msg(dashes);
    Msg(title);
    for (const char* line : kPlanningLines)
        Msg(line);
    Msg(dashes);
    Msg(" ");
    for (;;) {
        const int answer = detail::AskInt(" Enter the planning area for this sale : [ 1 ] ", 1, true);
        if (answer == 6)
            xforc::Stop();
        if (answer >= 1 && answer <= 5)
            return kPlanningLetters[answer - 1];
        Msg(" *** Ambiguous Planning area . Enter <CR> to End ***");
    }
}

// The operator of a lease: among the lines of the highest amount, the one
// with the largest share (the first on ties); 0 when none.
int Operator(const BidLines& bids, std::pair<std::size_t, std::size_t> run)
{
    double highest = 0;
    bool any = false;
    for (std::size_t i = run.first; i < run.second; ++i) {
        const double amount = ParseBid(bids.lines[i]).amount;
        if (!any || amount > highest)
            highest = amount;
        any = true;
    }
    double share = -999;
    int code = 0;
    for (std::size_t i = run.first; i < run.second; ++i) {
        const Bid b = ParseBid(bids.lines[i]);
        if (b.amount == highest && b.share > share) {
            share = b.share;
            code = b.company;
        }
    }
    return code;
}

bool LeaseInfoLoad::WriteTract(const Tract& t, const std::string& areaCode)
{
    // Years that do not read would be stored as 0.
    m_fatal = UnreadTract(t, t.yearsUnread);
    if (!m_fatal.empty())
        return false;
    const std::pair<std::size_t, std::size_t> run = m_bids.Run(t.lease.substr(0, 6));
    if (run.first == run.second) {
        m_fatal = " FATAL ERROR : lease # " + t.lease + " not found in bid.dat";
        return false;
    }
    const double acres = t.Acres();
    const double bonus = ParseBid(m_bids.lines[run.first]).amount;
    const int opc = Operator(m_bids, run);
    std::string opn;
    if (opc != 0) {
        bool isNew = false;
        if (!m_ops.LookUp(opc, m_companies, opn, isNew))
            return false;
    }
    lease::LeaseRow& r = m_row;
    r.areacode.Set(areaCode);
    r.lbnum.Set(t.block);
    r.lbext.Set(t.suffix == ' ' ? std::string() : std::string(1, t.suffix));
    r.lenum.SetField(t.lease);
    r.opn.Set(opn);
    r.opc.Set(opc);
    r.acr.Set(acres);
    r.inita.Set(acres);
    r.bon.Set(bonus);
    // A tract of no acreage has no bonus per acre.
    r.bona.SetOrNull(acres > 0 ? bonus / acres : 0, acres <= 0);
    r.leflag.Set(0);
    // Blank years and royalty are stored as none, where the format reads
    // blank years as 0 and a blank royalty as the tract before's: a tract
    // without them has none (a blank royalty leaves the value the tracts
    // after it take unchanged).
    r.lyears.SetOrNull(static_cast<short>(t.years), t.yearsBlank);
    r.lroyalty.SetOrNull(t.royaltyBlank ? r.lroyalty.value : t.Royalty(r.lroyalty.value), t.royaltyBlank);

    bool found = false;
    if (!m_lehCreated) {
        detail::NumVar<int> refnum;
        Sql().Open(kFindCursor, {r.lenum.Var()});
        if (SqlFailed())
            return false;
        Sql().Fetch(kFindCursor, {refnum.Var()});
        if (SqlFailed())
            return false;
        found = !detail::SqlNoRow();
        Sql().Close(kFindCursor);
        if (SqlFailed())
            return false;
    }
    if (found)
        Sql().Execute(kUpdate, r.Binds(true, true));
    else
        Sql().Execute(kInsert, r.Binds(true, false));
    if (SqlFailed())
        return false;
    if (!found)
        ++m_inserted;

    char line[200];
    std::snprintf(line, sizeof line, "%s %s %-31s %s %s %g %g %g %ld %s ", t.lease.c_str(),
                  m_row.snam.Value().append(4 - m_row.snam.Value().size(), ' ').c_str(), opn.c_str(), "OIL & GAS",
                  "PRELIMINARY", acres, bonus, acres > 0 ? bonus / acres : 0.0, static_cast<long>(opc), "");
    Msg(line);
    return true;
}

bool LeaseInfoLoad::Load()
{
    lease::LeaseRow& r = m_row;
    r.snam.Set(m_p.saleName);
    r.stat.Set("PRELIMINARY");
    r.miner.Set("OIL & GAS");
    const std::string date = SaleDateText(m_p.saleDate);
    r.sdate.Set(date);
    r.revdate.Set(date);
    r.dist.Set("0");
    r.int_.Set("N");
    r.ord4.Set("N");
    r.plotflg.Set("Y");
    r.llowat.Set(0);
    r.lhiwat.Set(0);
    r.lmrov.Set(0);
    r.ldrov.Set(0);
    r.lnumblk.Set(1);
    r.lsrcode.Set("    ");
    r.lroyalty.Set(0);

    return ReadTracts(BidderFileError, true,
                      [this](const Tract& t, const std::string& areaCode) { return WriteTract(t, areaCode); });
}

bool LeaseInfoLoad::Indexes()
{
    if (!m_lehCreated)
        return true;
    const struct
    {
        const char* suffix;
        const char* text;
    } indexes[] = {
        {"_LEH_IDX", " (areacode,lbnum,lbext) tablespace %s storage (initial 100k next 100k pctincrease 10)"},
        {"_LEH_IDX2", " (lenum) tablespace %s storage (initial 50k next 50k pctincrease 10)"},
        {"_LEH_IDX3", " (refnum) tablespace %s storage (initial 100k next 100k pctincrease 10)"},
    };
    for (const auto& ix : indexes) {
        const std::string name = lease::QualifiedIndex(m_owner, m_ds, ix.suffix);
        char tail[200];
        std::snprintf(tail, sizeof tail, ix.text, m_creation.indexes.c_str());
        const bool unique = std::string_view(ix.suffix) == "_LEH_IDX2";
        if (!m_tables.BuildIndex(
                std::string(unique ? "create unique index " : "create index ") + name + " on " + m_leh + tail, name)) {
            lease::CommittedErrorPath("index " + name + " was not created");
            return false;
        }
        Msg(" Index " + name + " created");
    }
    return true;
}

void LeaseInfoLoad::Summary() const
{
    Msg(" ");
    SummaryLines(" Number of existing LEH recs            = ", " Number of   new LEH records            = ",
                 " Total number of LEH records            = ", m_existing, m_inserted);
}

int LeaseInfoLoad::Prepare()
{
    int code = 0;
    m_companyUnit = OpenOld(m_units, m_p.companyFile, code);
    if (m_companyUnit == 0)
        return Fatal(LocationFileError(code));
    m_bidUnit = OpenQuiet(m_units, m_p.bidFile);
    const char planning = AskPlanningArea();
    m_row.lplana.Set(std::string(1, planning));
    m_acreageUnit = OpenQuiet(m_units, m_p.acreageFile);
    // A failed operation, where the operation returned as if it had loaded.
    if (m_acreageUnit == 0)
        return Fatal(" *** The sale acreage file " + m_p.acreageFile + " cannot be opened ***");
    Msg(" ");
    if (detail::AskWord(" Start loading sale to lease history table. Do you want to continue ? ", 1) != 1)
        return 0;
    if (const int status = ReadNameTables(LocationFileError, BidderFileError); status != kGoOn)
        return status;

    Sql().Prepare(kInsert, lease::LeaseInsert(m_leh, false));
    if (SqlFailed())
        return lease::FailedOperation();
    if (!m_lehCreated) {
        Sql().Prepare(kUpdate, lease::LeaseUpdate(m_leh, false));
        if (SqlFailed())
            return lease::FailedOperation();
    }
    return kGoOn;
}

int LeaseInfoLoad::Check()
{
    if (m_lehCreated) {
        std::string twice;
        if (!lease::DuplicateLease(m_leh, twice))
            return lease::FailedOperation();
        if (!twice.empty())
            return Fatal(" FATAL ERROR : lease # " + twice + " occurs more than once in the sale acreage file");
    }
    return kGoOn;
}

} // namespace

} // namespace xudbmgr::sale

extern "C" void saleleh(int* status, int saleDate, const char* saleName, const char* bidFile, const char* acreageFile,
                        const char* companyFile)
{
    using namespace xudbmgr::sale;
    *status = 0;
    LeaseInfoLoad load(MakeParameters(saleDate, saleName, bidFile, acreageFile, companyFile));
    *status = load.Run();
}
