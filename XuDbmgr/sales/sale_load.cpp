// The pieces the sale loads share: run parameters, the sale files on their
// units, and the company-name and bid-line tables read from them.
#include "sale_load_p.h"

#include "lease_row_p.h"

#include "XuCommon.h"
#include "record_values_p.h"

namespace xudbmgr::sale {

namespace {

using detail::Msg;

std::string FieldText(const char* field, std::size_t width)
{
    return field ? detail::Text(std::string_view(field, strnlen(field, width))) : std::string();
}

struct CodeColumns
{
    std::size_t first, last; // from 1
    const char* name;
};

// "(byte <n> in its <code>)" for the first code of the line with a byte
// above 127; empty when none has one.
std::string CodeByte(std::string_view line, std::initializer_list<CodeColumns> codes)
{
    for (const CodeColumns& c : codes) {
        const std::string_view code = line.substr(std::min(c.first - 1, line.size()), c.last - c.first + 1);
        if (const std::size_t at = detail::FirstHighByte(code); at != std::string_view::npos)
            return "(" + detail::HighByteReason(code[at], c.name) + ")";
    }
    return std::string();
}

using xucommon::RecordField;
// The fields each file's lines are read for, and how many of them a line
// cannot do without; a bid of no amount or share, a tract of no area, would
// be stored as one of 0.
constexpr RecordField kCompanyFields[] = {{1, 5, "company number"}, {7, 49, "company name", true}};
constexpr RecordField kBidFields[] = {{9, 14, "lease number"},
                                      {17, 26, "amount", false, true},
                                      {28, 32, "company number"},
                                      {34, 43, "share", false, true}};
constexpr RecordField kTractFields[] = {
    {1, 5, "lease number"},  {7, 13, "map name", true},  {16, 16, "block suffix"},
    {17, 20, "block", true}, {25, 31, "area", false, true}, {33, 43, "royalty", true},
    {53, 54, "years"},       {63, 65, "number of bids"}};
constexpr std::size_t kTractRequired = 5; // up to the area

// " FATAL ERROR : the <what> <file> is not loaded: <why>" of a cut line.
std::string CutFile(const char* what, const std::string& file, const std::string& why)
{
    return " FATAL ERROR : the " + std::string(what) + " " + file + " is not loaded: " + why;
}

bool BlankLine(std::string_view line)
{
    return xforc::LenTrim(line) == 0;
}

// Whether a line is read for its fields: a blank line is passed over, but
// a last line of blanks alone without its line end was cut before them.
bool ReadForFields(int unit, std::string_view line)
{
    const xforc::LineRead read = xforc::UnitLineRead(unit);
    return !BlankLine(line) || (read.unended && read.length > 0);
}

// A comment last line without its line end: it may have been cut where a
// line of the file began.
void NoteUnended(int unit, xucommon::ItemEnd& end)
{
    end.unended = end.unended || xforc::UnitLineRead(unit).unended;
}

} // namespace

std::string RefusedTract(std::string_view acreageLine)
{
    const std::string why = CodeByte(acreageLine, {{1, 5, "lease number"}, {7, 13, "map name"},
                                                   {16, 16, "block suffix"}, {17, 20, "block"}});
    if (why.empty())
        return why;
    // The line is shown with "?" for its bytes above 127.
    std::string shown(acreageLine.substr(0, std::min<std::size_t>(20, acreageLine.size())));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) > 127)
            c = '?';
    return " FATAL ERROR : sale acreage line not loaded " + why + " : " + detail::Trim(shown);
}

std::string RefusedBidLine(const BidLines& bids)
{
    for (std::size_t i = 0; i < bids.lines.size(); ++i) {
        std::string why = CodeByte(bids.lines[i], {{9, 14, "lease number"}, {28, 32, "company number"}});
        // A number that does not read would be taken as 0: a bid of nothing, a bidder of no company.
        if (const std::string unread = ParseBid(bids.lines[i]).unread; why.empty() && !unread.empty())
            why = "(" + unread + ")";
        if (!why.empty())
            return detail::Formatted("(' FATAL ERROR : bidder line ',i5,' not loaded ',a)", static_cast<int>(i + 1),
                                     why);
    }
    return std::string();
}

std::string UnreadTract(const Tract& t, const std::string& unread)
{
    if (unread.empty())
        return unread;
    return " FATAL ERROR : sale acreage line of lease # " + detail::Trim(t.lease) + " not loaded (" + unread + ")";
}

Parameters MakeParameters(int saleDate, const char* name4, const char* bid80, const char* acreage80,
                          const char* company80)
{
    Parameters p;
    p.saleDate = saleDate;
    p.saleName = FieldText(name4, 4);
    p.bidFile = FieldText(bid80, 80);
    p.acreageFile = FieldText(acreage80, 80);
    p.companyFile = FieldText(company80, 80);
    return p;
}

int OpenOld(lease::Units& units, const std::string& name, int& code)
{
    code = 0;
    const int unit = units.Take();
    if (unit == 0) {
        code = xforc::kIoBadUnit;
        return 0;
    }
    const xforc::IoStatus s = xforc::Open(unit, name, "OLD", "FORMATTED");
    if (s.IsOk())
        return unit;
    code = s.code;
    return 0;
}

int OpenQuiet(lease::Units& units, const std::string& name)
{
    const int unit = units.Take();
    if (unit == 0)
        return 0;
    xforc::Char<80> field(name);
    const int nwidth = 80, usegiven = 1, retry = 0, kind = 1, form = 2, unused = 0, fwidth = 128;
    int notfound = 0, status = 0;
    char full[129] = {};
    getfil(field.Data(), &nwidth, &usegiven, &unit, &retry, &kind, &form, &unused, &notfound, full, &fwidth, &status);
    return status == 0 ? unit : 0;
}

bool LoadCompanies(int unit, CompanyTable& table, int& code, xucommon::ItemEnd& end)
{
    for (int n = 0; n < kMaxCompanyLines; ++n) {
        xforc::Char<kRecordWidth> record;
        const xforc::IoStatus s = xforc::Read(unit, "(a80)", record);
        if (s.IsError()) {
            code = s.code;
            return false;
        }
        if (s.IsEnd())
            break;
        if (ReadForFields(unit, record.View())) {
            if (record.At(1) != '$')
                end.Note(xucommon::CheckRecordEnd(unit, kCompanyFields, 1));
            else
                NoteUnended(unit, end);
        }
        bool tooLarge = false;
        int number = 0;
        table.Line(record.View(), tooLarge, number);
        if (tooLarge) {
            Msg(detail::Formatted("(' Subscript for lessee is out of range. Should be atleast ',i10,a)", number,
                                  xforc::kNul),
                1);
            Msg("stop on error");
            detail::Sql().Rollback();
            lease::FailStop();
        }
    }
    return true;
}

bool LoadBidLines(int unit, BidLines& lines, int& code, xucommon::ItemEnd& end)
{
    if (unit == 0)
        return true;
    for (;;) {
        xforc::Char<kRecordWidth> record;
        const xforc::IoStatus s = xforc::Read(unit, "(a80)", record);
        if (s.IsError()) {
            code = s.code;
            return false;
        }
        if (s.IsEnd())
            break;
        if (ReadForFields(unit, record.View()))
            end.Note(xucommon::CheckRecordEnd(xforc::UnitLineRead(unit), record.View(), kBidFields,
                                              std::size(kBidFields)));
        // A blank line is no bidder: passed over, where it split the run of
        // its lease's bids and counted as a bidder.
        if (BlankLine(record.View()))
            continue;
        lines.Add(record.View());
        if (lines.truncated)
            break;
    }
    // Said, where the lines after the 5000th were dropped without a word.
    if (lines.truncated)
        Msg(detail::Formatted("(' *** The bidder file holds more than ',i5,' lines: the lines after the ',i5,"
                              "'th are not read ***',a)",
                              kMaxBidLines, kMaxBidLines, xforc::kNul));
    return true;
}

std::string LocationFileError(int code)
{
    return detail::Formatted("(' ** Error opening /reading location file err = ',i6,a)", code, xforc::kNul);
}

bool Opening(const char* title)
{
    Msg(" ");
    Msg(title);
    Msg(" ");
    return detail::AskWord(" Continue ? ", 1) != 0;
}

std::string AskSaleDataset()
{
    Msg(" ");
    Msg(" We will use a temporary Lease database to load the new sale information");
    Msg(" ");
    return lease::AskDatasetName(" Enter Oracle Dataset : [ SALE ] ", "SALE", " --- MUST enter Oracle Dataset ---");
}

SaleLoad::SaleLoad(Parameters p, Caller caller, const Texts& texts, Table first, Table second)
    : m_p(std::move(p)), m_ops(caller, SaleDateText(m_p.saleDate)), m_first(std::move(first)),
      m_second(std::move(second)), m_texts(texts)
{
}

int SaleLoad::Fatal(const std::string& message)
{
    Msg(message);
    detail::Sql().Rollback();
    lease::RolledBackLine();
    SetLoadFailed();
    return 1;
}

bool SaleLoad::CreateOutlineTable()
{
    if (m_second.exists)
        return true;
    m_tables.Make("create table " + m_second.name + "(" + lease::kOutlineColumns + "TABLESPACE " + m_creation.tables,
                  m_second.name);
    if (detail::SqlFailed() || !lease::Grant(m_creation, m_second.name))
        return false;
    Msg(m_second.dropped + m_second.name + " created");
    return true;
}

void SaleLoad::SummaryLines(const char* existing, const char* added, const char* total, int existingCount,
                            int addedCount) const
{
    const auto line = [](const char* label, int count) {
        Msg(detail::Formatted("(a,i10,a)", label, count, xforc::kNul));
    };
    line(existing, existingCount);
    line(" Number of bidder in                    = ", static_cast<int>(m_bids.lines.size()));
    line(added, addedCount);
    line(total, existingCount + addedCount);
}

bool SaleLoad::Tables()
{
    if (!lease::TableExists(m_tables, m_ds + m_first.suffix, m_first.exists) ||
        !lease::TableExists(m_tables, m_ds + m_second.suffix, m_second.exists))
        return false;
    if (!m_first.exists && !m_second.exists)
        return true;
    Msg(" ");
    Msg(m_texts.tablesExist);
    if (m_tables.AskDrop(m_texts.dropQuestion, 1) != 1)
        return true;
    for (Table* t : {&m_first, &m_second}) {
        if (!t->exists)
            continue;
        if (!m_tables.Drop(t->name))
            return false;
        Msg(t->dropped + t->name + " dropped");
        if (!t->sequence)
            continue;
        if (!m_tables.Drop(t->name + "_seq", true))
            return false;
        Msg(" Sequence " + t->name + "_seq dropped");
    }
    m_first.exists = m_second.exists = false;
    return true;
}

int SaleLoad::Run()
{
    if (!Opening(m_texts.title))
        return 0;
    m_ds = AskSaleDataset();
    if (m_texts.blankAfterDataset)
        Msg(" ");
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    if (!lease::OpenTables(m_tables, m_ds, {m_first.suffix, m_second.suffix}, false, {OperatorNames::Table()}))
        return 1;
    m_owner = m_tables.Owner();
    m_first.name = lease::Qualified(m_owner, m_ds, m_first.suffix);
    m_second.name = lease::Qualified(m_owner, m_ds, m_second.suffix);
    // The drops answered for, the tables made anew, their grants and the
    // sale's rows are one making, committed with the last row: a run that
    // ends before (a file that cannot be read, a fatal record, a No, a
    // stop) leaves the tables as they were.
    xucommon::DatasetTables::KeepRowsInMaking();
    // A failed lookup or drop fails the operation (it returned status 0).
    if (!Tables()) {
        if (detail::SqlFailed())
            return lease::FailedOperation();
        SetLoadFailed();
        return 1;
    }
    if (!Create() || !m_ops.Prepare())
        return lease::FailedOperation();
    if (const int status = Prepare(); status != kGoOn)
        return status;
    bool unreadDate = false, repairedDate = false;
    const std::string date = SaleDateText(m_p.saleDate, &unreadDate, &repairedDate);
    const std::string what = "its date " + detail::NoDate(std::to_string(m_p.saleDate));
    if (unreadDate)
        Msg(detail::StoredWithout("Sale " + m_p.saleName, 0, what));
    if (repairedDate)
        Msg(detail::StoredAs("Sale " + m_p.saleName, 0, what, date));
    if (!Load())
        return m_fatal.empty() ? lease::FailedOperation() : Fatal(m_fatal);
    if (const int status = Check(); status != kGoOn)
        return status;
    detail::Sql().Commit();
    if (detail::SqlFailed())
        return lease::FailedOperation();
    if (!Indexes())
        return 1;
    detail::Sql().Commit();
    Summary();
    for (const std::string& file : m_unended)
        Msg(xucommon::UnendedText(file, "the sale " + m_p.saleName));
    m_ops.ShowList();
    return 0;
}

int SaleLoad::ReadNameTables(const std::function<std::string(int code)>& companyError,
                             const std::function<std::string(int code)>& bidError)
{
    int code = 0;
    // The sale loads whole or not at all: a line cut short fails it.
    xucommon::ItemEnd companies, bids;
    if (!LoadCompanies(m_companyUnit, m_companies, code, companies))
        return Fatal(companyError(code));
    if (!companies.cut.empty())
        return Fatal(CutFile("company name file", m_p.companyFile, companies.cut));
    // Without a company its bidders would be stored nameless.
    if (m_companies.Companies() == 0)
        return Fatal(
            CutFile("company name file", m_p.companyFile, "it holds no company line" + detail::EndsAtLine(m_companyUnit)));
    // A company whose number does not read would lose its name to no number.
    if (!m_companies.Unread().empty())
        return Fatal(" FATAL ERROR : " + m_companies.Unread() + " not loaded");
    if (!LoadBidLines(m_bidUnit, m_bids, code, bids))
        return Fatal(bidError(code));
    if (!bids.cut.empty())
        return Fatal(CutFile("MMS bidder file", m_p.bidFile, bids.cut));
    if (const std::string why = RefusedBidLine(m_bids); !why.empty())
        return Fatal(why);
    if (companies.unended)
        m_unended.insert(m_p.companyFile);
    if (bids.unended)
        m_unended.insert(m_p.bidFile);
    return kGoOn;
}

bool SaleLoad::ReadTracts(const std::function<std::string(int code)>& readError, bool locate,
                          const std::function<bool(const Tract& t, const std::string& areaCode)>& write)
{
    std::string lastMap(7, ' '), areaCode;
    for (bool any = false;;) {
        xforc::Char<kRecordWidth> record;
        const xforc::IoStatus s = xforc::Read(m_acreageUnit, "(a80)", record);
        if (s.IsError()) {
            m_fatal = readError(s.code);
            return false;
        }
        if (s.IsEnd()) {
            // The sale loads whole or not at all: a file whose end is no end
            // of its own (it grew while it was read) may lack tracts, or hold
            // the last one cut.
            if (const std::string cut = xucommon::CutAtEnd(m_acreageUnit, "sale"); !cut.empty()) {
                m_fatal = " FATAL ERROR : the sale acreage file " + m_p.acreageFile + " is not loaded: " + cut;
                if (const std::string grown = xucommon::GrownFileText(m_acreageUnit, m_p.acreageFile);
                    !grown.empty())
                    Msg(grown);
                return false;
            }
            if (!any)
                m_fatal = CutFile("sale acreage file", m_p.acreageFile,
                                  "it holds no tract line" + detail::EndsAtLine(m_acreageUnit));
            return any;
        }
        m_fatal = RefusedTract(record.View());
        if (!m_fatal.empty())
            return false;
        xucommon::ItemEnd end;
        if (ReadForFields(m_acreageUnit, record.View()))
            end.Note(xucommon::CheckRecordEnd(xforc::UnitLineRead(m_acreageUnit), record.View(), kTractFields,
                                              kTractRequired));
        if (!end.cut.empty()) {
            m_fatal = CutFile("sale acreage file", m_p.acreageFile, end.cut);
            return false;
        }
        if (end.unended)
            m_unended.insert(m_p.acreageFile);
        // A blank line is no tract (of no lease, on no map): passed over.
        if (BlankLine(record.View()))
            continue;
        any = true;
        const Tract t = ParseTract(record.View());
        if (locate) {
            if (t.mapName != lastMap || areaCode.empty()) {
                xforc::Char<6> code;
                mapname_new(t.mapName.c_str(), 7, code.Data(), 6);
                areaCode = code.Trimmed();
                lastMap = t.mapName;
            }
            if (areaCode.empty()) {
                m_fatal = " FATAL ERROR : areacode not found for mapname " + t.mapName;
                return false;
            }
            // A block or an acreage that is no number would be stored as 0.
            if (!t.blockOk) {
                m_fatal = " FATAL ERROR : Lease block have illegal Characters " + record.Range(1, 20).Trimmed();
                return false;
            }
            if (!t.areaOk) {
                m_fatal = " FATAL ERROR : Acres have illegal Characters " + std::string(record.Range(25, 31).View());
                return false;
            }
        }
        if (!write(t, areaCode))
            return false;
    }
}

} // namespace xudbmgr::sale
