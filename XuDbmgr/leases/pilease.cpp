// ld_pilease: the PI state-lease loader.  Its dialogue (QC or load,
// dataset, input file, lease-number prefix, existing-lease options), the
// read loop over the lease lines and their vertex lines, the counts, the
// block outline and the indexes; every road ends the program.
//
// The leases, vertices and the block outline are written in one
// transaction, committed at the end of the run: a failed load leaves the
// tables as they were (tables it created stay, empty).  Leases kept as
// stored because of a protected source code go to the lease exception file
// as their lines were read.
#include "pilease_p.h"

#include "XuCommon.h"

#include <optional>

namespace xudbmgr::pilease {

namespace {

using detail::AskInt;
using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;

constexpr int kMaxProtected = 25;

// The end of every road: the question, then "[Stop]".
[[noreturn]] void End(Run& r)
{
    if (r.exceptions)
        r.exceptions->Commit();
    r.exceptions.reset();
    AskWord(" Job completed.  Type any key to EXIT ", 1);
    xforc::Stop();
}

// A file that cannot be opened or read: the message (after a failed open,
// with the line that says why), the end of the run.
[[noreturn]] void FileFailure(const char* what, const std::string& file, int code,
                              const xforc::IoStatus* open = nullptr)
{
    Msg(detail::Formatted(std::string("(' --- FATAL ERROR ") + what +
                              " ',a,' --- ',' Please report error number ---> ',i5,a)",
                          file, code, xforc::kNul));
    if (open)
        Msg(" *** " + xforc::OpenFailureText(file, *open) + " ***");
    Sql().Rollback();
    lease::RolledBackLine();
    lease::FailStop(); // a failed load exits non-zero, not 0
}

// The SQL-error path, then the end of the run.
[[noreturn]] void SqlFailure(Run& r)
{
    lease::SqlErrorPath();
    r.exceptions.reset();
    End(r);
}

void Title()
{
    Msg(" . . .  Load PI state leases into ORACLE Lease History tables  . . .");
    if (AskWord(" Continue ?", 1) == 0)
        xforc::Stop();
}

void Mode(Run& r)
{
    const std::string dashes(33, '-');
    for (const std::string& line : {dashes, std::string("**** Load PI State Lease Options  ****"),
                                    std::string(" 1 - QC Load.  Error Check "),
                                    std::string(" 2 - Loading data to Lease History DB "), std::string(" 3 - QUIT "),
                                    dashes})
        Msg(line);
    const int option = AskInt(" Enter your load option :", 0, false);
    if (option == 3)
        xforc::Stop();
    r.qc = option == 1;
}

void InputFile(Run& r, lease::Units& units)
{
    r.inputUnit = units.Take();
    Msg(" You will need to provide the ASCII Input file name for your State Leases  ");
    xforc::Char<80> name;
    AskFileName(" Enter ASCII Input file name : ", name.F(), "", false);
    r.inputFile = name.Trimmed();
    const xforc::IoStatus s = r.inputUnit == 0 ? xforc::IoStatus::Error(xforc::kIoBadUnit)
                                               : xforc::Open(r.inputUnit, r.inputFile, "OLD", "FORMATTED");
    if (!s.IsOk())
        FileFailure("Opening", r.inputFile, s.code, &s);
}

void Prefix(Run& r)
{
    if (AskWord(" Do you want a prefix attached to the lease number ? ", 0) != 1)
        return;
    xforc::Char<4> prefix;
    AskText(" Enter 1-4 character prefix : [ SL ] ", prefix.F(), "SL", true);
    r.prefix = detail::Upper(detail::Trim(prefix.View()));
}

void ListSourceCodes(Run& r)
{
    Msg(" ");
    Msg(" --- Please wait while unique Source Codes are being searched ---");
    std::vector<std::string> codes;
    if (!SourceCodes(r, codes))
        SqlFailure(r);
    Msg(" ");
    Msg(" --- List of unique source codes in your database ---");
    constexpr std::size_t kPerLine = 5;
    for (std::size_t i = 0; i < codes.size(); i += kPerLine) {
        std::string line;
        for (std::size_t k = i; k < codes.size() && k < i + kPerLine; ++k) {
            // (1x,i3,'.',1x,a4) for each code.
            std::string number = std::to_string(k + 1), code = codes[k];
            number.insert(0, number.size() < 3 ? 3 - number.size() : 0, ' ');
            code.resize(4, ' ');
            line += " " + number + ". " + code;
        }
        Msg(line);
    }
    Msg(" ");
    Msg(" --- Enter Source Codes for LEH that should not be updated ---");
    for (int n = 1; n <= kMaxProtected; ++n) {
        xforc::Char<10> answer;
        // The prompt's trailing blank is added after the formatted part, which drops it.
        const int typed = AskText(detail::Formatted("('Enter source code #',i2,a)", n, xforc::kNul) + " : [ no more ] ",
                                  answer.F(), "no more", true);
        if (typed == 0)
            break;
        const std::string code = detail::Upper(answer.Trimmed());
        r.protectedCodes.push_back(code.substr(0, std::min<std::size_t>(code.size(), 3)));
    }
    if (!r.protectedCodes.empty())
        r.modifySource = false;
}

void SourceCode(Run& r)
{
    for (;;) {
        xforc::Char<10> answer;
        AskText(" Enter source code for input data : [ Blank ] ", answer.F(), " ", true);
        const std::string code = detail::Trim(answer.View());
        if (code.size() <= 3) {
            r.sourceCode = detail::Upper(code);
            return;
        }
        Msg(" ** Your source code must be between 0 and 3 characters **");
    }
}

void ExistingLeases(Run& r)
{
    Msg(" ");
    Msg(" ------- NOTE: Lease History Table already exits --------");
    for (;;) {
        for (const char* line : {" How would you like to handle Entering Lease History",
                                 " whose OCS Number may already Exist in the table ?", " ",
                                 " 1.  CHECK Source Code.  If it matched, do not update data.",
                                 "       Write New Data to an Lease Exception File.",
                                 " 2.  CHECK Source Code & CONFIRM before Appending New Data ",
                                 " 3.  DELETE old Data and REPLACE with New Data.", " 4.  EXIT   ", " "})
            Msg(line);
        r.option = AskInt(" Enter your Option : ", 0, false);
        if (r.option >= 1 && r.option <= 4)
            break;
        Msg(" --- INVALID Option, valid options are between 1 and 4 ---");
    }
    if (r.option == 4)
        xforc::Stop();
    if (r.option <= 2) {
        r.protectedCodes.clear();
        r.modifySource = true;
        if (AskWord(" List unique Source Codes in your database ? ", 0) == 1)
            ListSourceCodes(r);
        r.modifySource = AskWord(" Modify the Source Code for updated LEH : ", r.modifySource ? 1 : 0) == 1;
    }
    if (r.modifySource)
        SourceCode(r);
    xforc::Char<80> name;
    AskFileName(" Enter Lease Exception file : [ leh.exception ] ", name.F(), "leh.exception", true);
    r.exceptionFile = name.Trimmed();
    r.exceptions = std::make_unique<kvfs::AtomicFile>(kvfs::NativePath(r.exceptionFile), false);
    if (!r.exceptions->IsOpen())
        FileFailure("Opening", r.exceptionFile, xforc::kIoSystem);
}

// The fields of a vertex line.
constexpr xucommon::SeparatedField kVertexFields[] = {{"X of its vertex", true, true}, {"Y of its vertex", true, true}};

// One line of the input, or false at its end; a read error ends the run.
class Reader
{
public:
    explicit Reader(const Run& r) : m_run(r) {}
    bool Next(std::string& line)
    {
        if (m_pending) {
            line = m_line;
            m_pending = false;
            return true;
        }
        xforc::Char<kLineWidth> record;
        const xforc::IoStatus s = xforc::Read(m_run.inputUnit, "(a)", record);
        if (s.IsError())
            FileFailure("Reading", m_run.inputFile, s.code);
        if (s.IsEnd())
            return false;
        m_line = record.Trimmed();
        line = m_line;
        return true;
    }
    // The line just read is read again by the next call.
    void StepBack() { m_pending = true; }

private:
    const Run& m_run;
    std::string m_line;
    bool m_pending = false;
};

// The vertex lines after a lease line, up to the next lease line or the end
// of the file; a lease that is not written drops them unread.
void Vertices(Run& r, Reader& in, Lease& l)
{
    std::string line;
    while (in.Next(line)) {
        const LineKind kind = Classify(line);
        if (kind == LineKind::Lease) {
            in.StepBack();
            break;
        }
        // The file's last line without its line end may be cut inside its
        // vertex (after its first column too, which makes it a line the
        // format passes over): the lease is not whole.
        const xforc::LineRead read = xforc::UnitLineRead(r.inputUnit);
        const xucommon::RecordEnd end =
            line.empty() ? xucommon::RecordEnd{} : xucommon::CheckFieldsEnd(read, VertexFields(line), kVertexFields);
        if (end.kind == xucommon::RecordEnd::Cut)
            l.end.Note(end);
        if (kind == LineKind::Skipped || end.kind == xucommon::RecordEnd::Cut || (!r.qc && !l.write))
            continue;
        l.end.Note(end);
        double x = 0, y = 0;
        if (!ParseVertex(line, x, y)) {
            Msg(" *** Not a vertex line (X,Y in feet) : " + line.substr(0, 80));
            FileFailure("Reading", r.inputFile, xforc::kIoBadValue);
        }
        double lat = 0, lon = 0;
        int status = 0;
        lldrv2(&x, &y, &lat, &lon, &status);
        l.vertices.push_back({static_cast<int>(l.vertices.size()) + 1, lat, lon});
        r.anyVertex = true;
        r.maxLat = std::max(r.maxLat, lat);
        r.minLat = std::min(r.minLat, lat);
        r.maxLon = std::max(r.maxLon, lon);
        r.minLon = std::min(r.minLon, lon);
    }
    Msg(detail::Formatted("(' Lease being processed :',a,' # points ',i6,a)", l.number,
                          static_cast<int>(l.vertices.size()), xforc::kNul));
    if (!VertexStep(r, l))
        SqlFailure(r);
}

// A lease line whose number or status holds a byte above 127 (a damaged
// file): not loaded, into the exception file when there is one, its vertex
// lines dropped.
bool RefusedLease(Run& r, const Lease& l)
{
    const std::pair<const char*, const std::string*> codes[] = {{"lease number", &l.values.number},
                                                                {"status", &l.values.status}};
    for (const auto& [name, text] : codes) {
        const std::size_t at = detail::FirstHighByte(*text);
        if (at == std::string::npos)
            continue;
        Msg(" *** Lease line not loaded (" + detail::HighByteReason((*text)[at], name) + ") : " + l.line.substr(0, 60) +
            " ***");
        Except(r, l);
        ++r.refused;
        return true;
    }
    return false;
}

// A lease line that ends before a field it is read for (cut short, or the
// file cut inside it): not loaded, named with its line, into the exception
// file when there is one, its vertex lines dropped; the load fails.
bool CutLease(Run& r, const Lease& l)
{
    const std::size_t fields = WholeFields(l.line);
    const std::span<const char* const> needed = LeaseFields();
    if (fields >= needed.size())
        return false;
    const std::string number = l.values.number.empty() ? "of line " + std::to_string(xforc::UnitLine(r.inputUnit))
                                                       : l.values.number;
    Msg(" *** The lease " + number + " was not loaded: " +
            xucommon::EndsBefore(xforc::UnitLineRead(r.inputUnit), fields, needed[fields], "field") + " ***",
        1);
    Except(r, l);
    ++r.refused;
    SetLoadFailed();
    return true;
}

// A lease line with fields that hold no value of their kind (acres of 1X0,
// a date of 13/01/1999): the lease is stored without them, and they are
// said with its line; so are those stored mended (a date of 02/30/1999).
void SayUnread(const Lease& l)
{
    for (const auto& [fields, stored] : {std::pair{&l.values.unread, "without"}, {&l.values.repaired, "with"}}) {
        if (fields->empty())
            continue;
        std::string said;
        for (const std::string& u : *fields)
            said += (said.empty() ? "" : ", ") + u;
        Msg(std::string(" *** Lease line loaded ") + stored + " its " + said + " : " + l.line + " ***");
    }
}

void Load(Run& r)
{
    Msg(" . . . Loading Lease History Tables . . .");
    Reader in(r);
    std::string line;
    bool afterLease = false;
    bool strayVertices = false;
    Lease l;
    // The writes of the lease being read, and the extent before its
    // vertices: the last one is undone when the end of the file may cut it.
    std::optional<detail::WellSavepoint> writes;
    struct Extent
    {
        double maxLat, minLat, maxLon, minLon;
        bool anyVertex;
    } before{};
    while (in.Next(line)) {
        const LineKind kind = Classify(line);
        if (kind == LineKind::Skipped)
            continue;
        if (kind == LineKind::Vertex) {
            // Vertex lines belong to the lease before them; none: dropped
            // (said, for those before the first lease line, which the
            // format drops as no lease's).
            if (afterLease) {
                in.StepBack();
                Vertices(r, in, l);
                afterLease = false;
            } else if (r.leasesRead == 0 && !strayVertices) {
                strayVertices = true;
                Msg(" *** The vertex line " + std::to_string(xforc::UnitLine(r.inputUnit)) +
                    " and those after it up to the first lease line belong to no lease: they are passed over ***");
            }
            continue;
        }
        if (writes)
            writes->Keep();
        writes.reset();
        l = Lease();
        l.line = line;
        l.values = ParseLease(line);
        ++r.leasesRead;
        if (RefusedLease(r, l) || CutLease(r, l)) {
            afterLease = false;
            continue;
        }
        SayUnread(l);
        std::string unique;
        if (!r.numbers.Next(l.values.number, unique)) {
            Msg(" *** Lease number " + l.values.number + " repeats more than 16 times in " + r.inputFile + " ***");
            FileFailure("Reading", r.inputFile, xforc::kIoBadValue);
        }
        l.number = (r.prefix + unique).substr(0, std::min<std::size_t>(r.prefix.size() + unique.size(), 10));
        before = {r.maxLat, r.minLat, r.maxLon, r.minLon, r.anyVertex};
        writes.emplace();
        if (!LeaseStep(r, l))
            SqlFailure(r);
        afterLease = true;
    }
    if (writes) {
        // Undone, where it was kept: its last vertex line is cut, or its
        // vertex lines may go on in what the file did not hold yet.
        if (const std::string cut = l.end.Why(r.inputUnit, "lease");
            !cut.empty()) {
            writes->Undo();
            Msg(" *** The lease " + l.number + " was not loaded: " + cut + " ***", 1);
            SetLoadFailed();
            Except(r, l);
            ++r.refused;
            if (l.write) {
                --r.leaseRows;
                r.vertexRows -= static_cast<int>(l.vertices.size());
            }
            r.maxLat = before.maxLat;
            r.minLat = before.minLat;
            r.maxLon = before.maxLon;
            r.minLon = before.minLon;
            r.anyVertex = before.anyVertex;
        } else {
            writes->Keep();
            if (l.end.unended && l.write)
                r.unended = "the lease " + l.number;
        }
    }
    if (r.leasesRead == 0) {
        Msg(detail::NoItemsText(r.inputFile, "lease lines"), 1);
        SetLoadFailed();
    }
    // A file that grew while it was read: what it holds beyond was not read.
    if (const std::string grown = xucommon::GrownFileText(r.inputUnit, r.inputFile); !grown.empty())
        Msg(grown);
}

void Counts(const Run& r)
{
    Msg(detail::Formatted("(1x,'   --- Loaded LEH Table --- ',1x,'   Number LEH Records - ',i5,' ',a)", r.leaseRows,
                          xforc::kNul));
    Msg(detail::Formatted("(4x,' --- Completed LEL.DAT --- ',4x,' Number LEL Records - ',i5,a)", r.vertexRows,
                          xforc::kNul));
    if (r.refused > 0)
        Msg(detail::Formatted("(4x,' --- Lease lines not loaded ---  ',4x,' Number of Lines     - ',i5,a)", r.refused,
                              xforc::kNul));
    if (!r.unended.empty())
        Msg(xucommon::UnendedText(r.inputFile, r.unended));
}

} // namespace

} // namespace xudbmgr::pilease

extern "C" void ld_pilease(void)
{
    using namespace xudbmgr::pilease;
    using xudbmgr::detail::Msg;
    Run r;
    xudbmgr::lease::Units units;
    Title();
    Mode(r);
    r.dataset = xudbmgr::lease::AskDatasetName(" Enter ORACLE DATASET : [ LOU_STATE ] ", "LOU_STATE",
                                               " --- MUST enter ORACLE DATASET ---");
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    if (!xudbmgr::lease::OpenTables(r.tables, r.dataset, TableSuffixes()))
        xudbmgr::lease::FailStop();
    r.owner = r.tables.Owner();
    InputFile(r, units);
    Prefix(r);
    ll2[0] = kZone;
    ll2[2] = 2;
    ll2[3] = 0;
    ll2[4] = 1;
    ll2[5] = 1;
    if (!TableStep(r))
        SqlFailure(r);
    if (r.existed[kLeh])
        ExistingLeases(r);
    Load(r);
    Counts(r);
    if (!BlockStep(r))
        SqlFailure(r);
    // A lease number twice in a new table fails the load before its commit,
    // where the unique index failed after the rows were kept.
    if (!r.qc) {
        std::string twice;
        if (!r.existed[kLeh] && !xudbmgr::lease::DuplicateLease(r.names[kLeh], twice))
            SqlFailure(r);
        if (!twice.empty()) {
            Msg(" *** Lease number " + twice + " occurs twice: the unique lease index cannot be built ***");
            xudbmgr::detail::Sql().Rollback();
            xudbmgr::lease::RolledBackLine();
            xudbmgr::SetLoadFailed();
            End(r);
        }
    }
    xudbmgr::detail::Sql().Commit();
    if (xudbmgr::detail::SqlFailed())
        SqlFailure(r);
    IndexStep(r);
    xudbmgr::detail::Sql().Commit(true);
    End(r);
}
