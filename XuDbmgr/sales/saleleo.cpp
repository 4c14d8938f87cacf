// saleleo: the lessees of one MMS lease sale into the lessee table _LEO of
// a sale dataset (default SALE): one row per bidder of each tract's first
// bid group, with the bidder's name, company number and share.  The second
// outline table _LEL2 is created alongside, empty.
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

constexpr const char* kInsert = "SLEO_INSERT";

// The acreage and bidder files' read error, given the status code.
std::string LeaseFileError(int code)
{
    return detail::Formatted("(' ** Error reading lease data file, err = ',i6,a)", code, xforc::kNul);
}

class LesseeLoad : public SaleLoad
{
public:
    explicit LesseeLoad(Parameters p)
        : SaleLoad(std::move(p), Caller::Lessee,
                   {"        Create new lessee tables from MMS sale file     ", false, " Lessee Tables exists",
                    " Drop Lessee Tables ? "},
                   {"_LEO", "  Table ", false}, {"_LEL2", "  Table ", false})
    {
    }

private:
    bool Create() override;
    int Prepare() override;
    bool Load() override;
    bool Indexes() override;
    void Summary() const override;
    bool WriteLessees(const Tract& t);

    const std::string& m_leo = m_first.name;
    const bool& m_leoExists = m_first.exists;
    const bool& m_lel2Exists = m_second.exists;
    bool m_leoCreated = false;
    int m_existing = 0, m_maxRefnum = 0, m_inserted = 0, m_refnum = 0;
};

bool LesseeLoad::Create()
{
    if (!(m_leoExists && m_lel2Exists))
        m_creation = lease::AskCreation(m_tables);
    if (!m_leoExists) {
        m_tables.Make("create table " + m_leo + "(REFNUM  NUMBER," + lease::kLeoColumnsAfterRefnum + "TABLESPACE " +
                          m_creation.tables + " STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 )",
                      m_leo);
        if (SqlFailed() || !lease::Grant(m_creation, m_leo))
            return false;
        Msg("  Table " + m_leo + " created");
        m_leoCreated = true;
    } else {
        detail::NumVar<int> highest;
        Sql().SelectInto("select count(refnum),max(refnum) from " + m_leo, {},
                         {HostVar::Int32(&m_existing), highest.Var()});
        if (SqlFailed())
            return false;
        // A kept table without rows has no highest number: numbering starts at 1.
        m_maxRefnum = highest.ind < 0 ? 0 : highest.value;
    }
    return CreateOutlineTable();
}

bool LesseeLoad::WriteLessees(const Tract& t)
{
    const std::pair<std::size_t, std::size_t> run = m_bids.Run(t.lease.substr(0, 6));
    if (run.first == run.second) {
        m_fatal = "  FATAL ERROR : lease # " + t.lease + " not found in bid.dat";
        return false;
    }
    const double firstAmount = ParseBid(m_bids.lines[run.first]).amount;
    ++m_refnum;
    short bidOrder = 0;
    const std::string date = SaleDateText(m_p.saleDate);
    for (std::size_t i = run.first; i < run.second; ++i) {
        const Bid b = ParseBid(m_bids.lines[i]);
        if (b.amount != firstAmount)
            break;
        if (b.company == 0)
            continue;
        std::string name;
        bool isNew = false;
        if (!m_ops.LookUp(b.company, m_companies, name, isNew))
            return false;
        const std::string owner = detail::Upper(name);
        ++bidOrder;
        const std::string leocode = detail::Formatted("(i5)", b.company);

        detail::NumVar<int> refnum, depthGroup;
        detail::NumVar<short> order;
        detail::NumVar<double> percent, acres; // doubles: a float cuts the share's fifth decimal
        detail::TextVar<10> ocsnum;
        detail::TextVar<1> assignment;
        detail::TextVar<8> appdate, effdate, opdate;
        detail::TextVar<31> ownerVar;
        detail::TextVar<5> code;
        detail::TextVar<80> script;
        refnum.Set(m_maxRefnum + m_refnum);
        ocsnum.SetField(t.lease);
        assignment.Set("");
        depthGroup.Set(1);
        order.Set(bidOrder);
        appdate.Set(date);
        effdate.Set(date);
        ownerVar.Set(owner);
        percent.Set(b.share);
        opdate.Set(date);
        code.Set(leocode);
        acres.Set(t.Acres());
        script.Set("");
        Sql().Execute(kInsert, {refnum.Var(), ocsnum.Var(), assignment.Var(), depthGroup.Var(), order.Var(),
                                appdate.Var(), effdate.Var(), ownerVar.Var(), percent.Var(), opdate.Var(), code.Var(),
                                acres.Var(), script.Var()});
        if (SqlFailed())
            return false;
        ++m_inserted;

        std::string head = t.lease + detail::Formatted("(i4)", static_cast<int>(bidOrder));
        head.resize(14, ' ');
        char line[200];
        std::snprintf(line, sizeof line, "%s  %-31s %g  %s %s ", head.c_str(), owner.c_str(), b.share,
                      leocode.c_str(), "");
        Msg(line);
    }
    return true;
}

bool LesseeLoad::Load()
{
    return ReadTracts(LeaseFileError, false, [this](const Tract& t, const std::string&) { return WriteLessees(t); });
}

bool LesseeLoad::Indexes()
{
    if (!m_leoCreated)
        return true;
    const std::pair<const char*, std::string> indexes[] = {
        {"_LEO_IDX", "(ocsnum,assignment) tablespace " + m_creation.indexes +
                         " storage (initial 100k next 100k pctincrease 10)"},
        {"_LEO_IDX2", "(refnum) tablespace " + m_creation.indexes + " storage (initial 50k next 50k pctincrease 10)"},
    };
    for (const auto& [suffix, tail] : indexes) {
        const std::string name = lease::QualifiedIndex(m_owner, m_ds, suffix);
        if (!m_tables.BuildIndex("create index " + name + " on " + m_leo + tail, name)) {
            lease::CommittedErrorPath("index " + name + " was not created");
            return false;
        }
        Msg("  Index " + name + " created");
    }
    return true;
}

void LesseeLoad::Summary() const
{
    SummaryLines(" Number of existing leo recs            = ", " Number of new lessee records           = ",
                 " Total number of lessee records         = ", m_existing, m_inserted);
}

int LesseeLoad::Prepare()
{
    int code = 0;
    m_companyUnit = OpenOld(m_units, m_p.companyFile, code);
    if (m_companyUnit == 0)
        return Fatal(LocationFileError(code));
    m_bidUnit = OpenQuiet(m_units, m_p.bidFile);
    m_acreageUnit = OpenQuiet(m_units, m_p.acreageFile);
    Msg(" ");
    if (detail::AskWord(" Do you want to continue ? ", 1) != 1)
        return 0;
    if (m_acreageUnit == 0)
        return Fatal(" *** The sale acreage file " + m_p.acreageFile + " cannot be opened ***");
    Sql().Prepare(kInsert, "insert into " + m_leo + " values(" + ":c1,:c2,:c3,:c4," + ":c5," +
                               "to_date(:c6,'yyyymmdd')," + "to_date(:c7,'yyyymmdd')," + ":c8,:c9," +
                               "to_date(:c10,'yyyymmdd')," + ":c11,:c12,:c13)");
    if (SqlFailed())
        return lease::FailedOperation();
    return ReadNameTables(LocationFileError, LeaseFileError);
}

} // namespace

} // namespace xudbmgr::sale

extern "C" void saleleo(int* status, int saleDate, const char* saleName, const char* bidFile, const char* acreageFile,
                        const char* companyFile)
{
    using namespace xudbmgr::sale;
    *status = 0;
    LesseeLoad load(MakeParameters(saleDate, saleName, bidFile, acreageFile, companyFile));
    *status = load.Run();
}
