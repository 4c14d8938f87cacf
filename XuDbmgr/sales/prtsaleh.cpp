// prtsaleh: the list of the leases of a sale that are in a lease dataset:
// block by block, the sale lease with its bonus and operator and the other
// leases of its block with acreage, regular or irregular kind, plot flag,
// intersect code and status, written to the list file "prtlehsale.dat" of
// the current folder, which can then be printed.
//
// The list file is written through a temporary renamed into place, so a
// failed run leaves the previous list whole.  Printing starts the print
// program (registry value PrintCommand of SOFTWARE\KORVANE\TAMBRIN\XuDbmgr,
// "lp" by default) with an argument list: "-d", the printer, the file.
// The printers are the values Printer1 to Printer3 of the same key.
#include "lease_dialog_p.h"

#include "kvfs.h"
#include "kvregistry.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

extern char** environ;

namespace xudbmgr::sale {

namespace {

using detail::Formatted;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;

constexpr const char* kListFile = "prtlehsale.dat"; // in the current folder, not the root of drive C
constexpr const char* kSettingsKey = "SOFTWARE\\KORVANE\\TAMBRIN\\XuDbmgr";
constexpr int kSaleBatch = 1000;
constexpr int kOtherBatch = 100;
constexpr const char* kWithExt = "PRTS_EXT";
constexpr const char* kWithoutExt = "PRTS_NOEXT";
constexpr const char* kSaleRows = "PRTS_SALE";

struct Printer
{
    const char* label;
    const char* value;
    const char* fallback;
};

const Printer kPrinters[] = {
    {" 1. hp4000", "Printer1", "hp4000"},
    {" 2. SUNprinter ", "Printer2", "SUNprinter"},
    {" 3. hp4050", "Printer3", "hp4050"},
};

std::string Setting(const char* value, const char* fallback)
{
    std::string data;
    if (kvreg::GetValue(kSettingsKey, value, data) && !data.empty())
        return data;
    return fallback;
}

const char* const kOtherPiece =
    "select nvl(lenum,' '),nvl(acr,0),nvl(leflag,0),nvl(plotflg,' '),nvl(int,' '),nvl(stat,' ') from ";
const char* const kOtherOrder = " order by length(lenum) desc,lenum desc,sdate desc,acr desc";

class LeaseList
{
public:
    LeaseList(std::string saleTable, std::string leaseTable, kvfs::AtomicFile& file)
        : m_sale(std::move(saleTable)), m_lease(std::move(leaseTable)), m_file(file)
    {
    }
    bool Prepare();
    bool Write();
    bool WriteFailed() const { return m_writeFailed; }

private:
    void Line(const std::string& text);
    bool SaleLease(lease::HostColumns& rows, int row);
    bool OtherLeases(const std::string& area, int block, const std::string& ext, const std::string& lenum);

    std::string m_sale, m_lease;
    kvfs::AtomicFile& m_file;
    bool m_writeFailed = false;
};

void LeaseList::Line(const std::string& text)
{
    if (!m_file.Write(text + "\n"))
        m_writeFailed = true;
}

bool LeaseList::Prepare()
{
    Sql().Prepare(kWithExt, kOtherPiece + m_lease + " where " + "areacode = :c1 and lbnum = :c2 and " +
                                "nvl(lbext,' ') = :c3 and " + "lenum != :c4 and " + "stat != 'NO INFO' " +
                                kOtherOrder);
    if (!SqlFailed())
        Sql().DeclareCursor(std::string(kWithExt) + "_C", kWithExt);
    if (!SqlFailed())
        Sql().Prepare(kWithoutExt, kOtherPiece + m_lease + " where " + "areacode = :c1 and lbnum = :c2 and " +
                                       "lenum != :c3 and " + "stat != 'NO INFO' " + kOtherOrder);
    if (!SqlFailed())
        Sql().DeclareCursor(std::string(kWithoutExt) + "_C", kWithoutExt);
    if (!SqlFailed())
        Sql().Prepare(kSaleRows, "select nvl(s.areacode,' '),nvl(s.lbnum,0),nvl(s.lbext,' '),nvl(s.lenum,' '),"
                                 "nvl(s.opn,' '),nvl(s.acr,0),nvl(s.bon,0),nvl(s.bona,0),nvl(l.leflag,0),"
                                 "upper(nvl(l.plotflg,' ')),upper(nvl(l.int,' ')),nvl(s.stat,' ') from " +
                                     m_sale + " s, " + m_lease +
                                     " l where s.lenum = l.lenum order by nvl(s.areacode,' '),nvl(s.lbnum,0),"
                                     "nvl(s.lbext,' ')");
    if (!SqlFailed())
        Sql().DeclareCursor(std::string(kSaleRows) + "_C", kSaleRows);
    return !SqlFailed();
}

char Kind(int flag)
{
    return flag < 4 ? 'R' : 'I';
}

std::string Padded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

std::string LeaseLine(const std::string& lenum, double acres, int flag, const std::string& plot,
                      const std::string& intersect, const std::string& status, char mark)
{
    return Formatted("(1x,a10,1x,f10.3,5x,a1,9x,a1,9x,a1,5x,a25,1x,a1)", Padded(lenum, 10), acres, Kind(flag),
                     Padded(plot, 1), Padded(intersect, 1), Padded(status, 25), mark);
}

bool LeaseList::OtherLeases(const std::string& area, int block, const std::string& ext, const std::string& lenum)
{
    const std::string cursor = std::string(ext.empty() ? kWithoutExt : kWithExt) + "_C";
    detail::TextVar<6> a;
    detail::NumVar<int> b;
    detail::TextVar<3> e;
    detail::TextVar<10> l;
    a.Set(area);
    b.Set(block);
    e.Set(ext);
    l.Set(lenum);
    kvora::esql::HostVars in = {a.Var(), b.Var()};
    if (!ext.empty())
        in.push_back(e.Var());
    in.push_back(l.Var());
    Sql().Open(cursor, in);
    if (SqlFailed())
        return false;
    lease::HostColumns rows(kOtherBatch);
    const int name = rows.AddText(10), acres = rows.AddDouble(), flag = rows.AddInt16(), plot = rows.AddText(1),
              intersect = rows.AddText(1), status = rows.AddText(25);
    const kvora::esql::HostVars out = rows.Vars();
    long before = 0;
    for (;;) {
        Sql().Fetch(cursor, out, kOtherBatch);
        if (SqlFailed())
            return false;
        const int batch = static_cast<int>(Sql().sqlca().sqlerrd[2] - before);
        before = Sql().sqlca().sqlerrd[2];
        for (int row = 0; row < batch; ++row)
            Line(LeaseLine(rows.Text(name, row), rows.Double(acres, row), rows.Int16(flag, row),
                           rows.Text(plot, row), rows.Text(intersect, row), rows.Text(status, row), ' '));
        Line("  " + std::string(79, '='));
        if (batch < kOtherBatch)
            return true;
    }
}

bool LeaseList::SaleLease(lease::HostColumns& r, int row)
{
    const std::string area = r.Text(0, row), ext = r.Text(2, row), lenum = r.Text(3, row);
    const int block = r.Int32(1, row);
    const double acres = r.Double(5, row);
    Line(" ");
    Line(" AREACODE  BLOCK        BONUS       BONUS/ACRE             OPERATOR");
    Line(Formatted("(1x,8('-'),1x,7('-'),1x,16('-'),1x,12('-'),1x,32('-'))"));
    Line(" ");
    Line(Formatted("(1x,a6,3x,i4,a3,1x,f16.2,1x,f12.2,1x,a31)", Padded(area, 6), block, Padded(ext, 3),
                   r.Double(6, row), r.Double(7, row),
                   Padded(r.Text(4, row), 31)));
    Line(" ");
    Line(" LEASE NAME    ACRES   REG/IRREG PLOT FLAG INTERSECT            STATUS");
    Line(Formatted("(1x,10('-'),1x,10('-'),1x,9('-'),1x,9('-'),1x,9('-'),1x,27('-'))"));
    // A whole block (5,000 or 5,760 acres) has no partial mark.
    const char mark = acres == 5000.0 || acres == 5760.0 ? ' ' : '*';
    Line(LeaseLine(lenum, acres, r.Int16(8, row), r.Text(9, row), r.Text(10, row),
                   r.Text(11, row), mark));
    return OtherLeases(area, block, ext.empty() ? std::string() : ext.substr(0, 1), lenum);
}

bool LeaseList::Write()
{
    const std::string cursor = std::string(kSaleRows) + "_C";
    Sql().Open(cursor);
    if (SqlFailed())
        return false;
    lease::HostColumns rows(kSaleBatch);
    rows.AddText(6);
    rows.AddInt32();
    rows.AddText(3);
    rows.AddText(10);
    rows.AddText(31);
    rows.AddDouble();
    rows.AddDouble();
    rows.AddDouble();
    rows.AddInt16();
    rows.AddText(1);
    rows.AddText(1);
    rows.AddText(25);
    bool ok = true;
    const bool fetched = lease::FetchAll(cursor, rows, kSaleBatch, [&](int row) {
        if (ok)
            ok = SaleLease(rows, row);
    });
    return fetched && ok;
}

// Starts the print program and waits for it; false when it cannot start.
bool Print(const std::string& printer, const std::string& file)
{
    const std::string program = Setting("PrintCommand", "lp");
    std::vector<std::string> args = {program, "-d", printer, file};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
}

void OfferPrinting(const std::string& file)
{
    Msg(" ");
    if (detail::AskWord(" Do you want to print your list file ? ", 1) != 1)
        return;
    Msg(" ");
    for (const Printer& p : kPrinters)
        Msg(p.label);
    Msg(" 4. Cancel");
    const int choice = detail::AskInt(" Enter number corresponding to printer : [ 1 ] ", 1, true);
    if (choice < 1 || choice > 3)
        return;
    const Printer& p = kPrinters[choice - 1];
    if (!Print(Setting(p.value, p.fallback), file)) {
        Msg(" ");
        Msg("--- Can't print the list of leases from MMS sale. ---");
    }
}

int Failed(int status)
{
    SetLoadFailed();
    return status;
}

int List()
{
    Msg(" ");
    Msg("--- Create a list of leases from MMS sale ---");
    Msg(" ");
    if (detail::AskWord(" Continue ? ", 1) == 0)
        return 0;
    Msg(" ");
    const std::string saleDs = lease::AskDatasetName("  Enter SALE Oracle Dataset : [ SALE ] ", "SALE",
                                                     " --- MUST enter SALE Oracle Dataset ---", true);
    Msg(" ");
    const std::string leaseDs = lease::AskDatasetName("  Enter ORACLE DATASET : [ GULF_MEXICO ] ", "GULF_MEXICO",
                                                      " --- MUST enter existing Oracle Dataset ---", true);
    Msg(" ");
    std::error_code ec;
    const std::string path = (std::filesystem::current_path(ec) / kListFile).string();
    Msg("  Output file is " + path);
    kvfs::AtomicFile file(path, false);
    if (!file.IsOpen()) {
        Msg(" Error opening " + path);
        return Failed(-1);
    }
    xucommon::DatasetTables leases, sale;
    if (!lease::OpenTables(leases, leaseDs, {"_LEH"}, true) || !lease::OpenTables(sale, saleDs, {"_LEH"}, true))
        return Failed(1);
    const std::string leaseTable = leases.Named("_LEH");
    const std::string saleTable = sale.Named("_LEH");
    for (const auto& [tables, table] : {std::pair{&leases, leaseTable}, std::pair{&sale, saleTable}}) {
        bool exists = false;
        // In the owner's schema, not all schemas (kv_qobject): another
        // user's table of the name must not pass for the dataset's.
        if (!lease::TableExists(*tables, tables->Dataset() + "_LEH", exists))
            return Failed(1);
        if (!exists) {
            Msg(" Table " + table + " does not exist");
            return Failed(1);
        }
    }
    LeaseList list(saleTable, leaseTable, file);
    if (!list.Prepare() || !list.Write())
        return lease::FailedOperation();
    if (list.WriteFailed() || !file.Commit()) {
        Msg(" Error writing " + path);
        return Failed(-1);
    }
    OfferPrinting(path);
    return 0;
}

} // namespace

} // namespace xudbmgr::sale

extern "C" void prtsaleh(int* status)
{
    *status = 0;
    *status = xudbmgr::sale::List();
}
