// ld_hlvownsh: the Halvik ownership shape loader.  One start runs a chain
// of passes over the files of one area, each pass into the lease history
// tables of a dataset: the property polygons (OWN) give header rows and
// their outlines, the ownership headers (PHD) new rows and the acreage and
// dates of known ones, the grantor file (PGT) the operators of the leases.
// After each pass the operator may go on with the next file.
#include "lease_shapes_p.h"

#include "XuDbmgr.h"

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

constexpr int kExit = 10;

struct Option
{
    int selection;
    const char* header;     // the pass's header line; none when empty
    const char* code;       // the file code
    const char* completion; // the completion line
};

const Option kOptions[] = {
    {1, " **** Otion 1:       Load OWN.dbf and OWN.shp        **** ", "own",
     " ***::Load Property Ownership  [OWN] completed.  "},
    {2, " **** Otion 2:        Load Property Ownership HEADER Files       **** ", "phd",
     " ***::Load Property Ownership Header [PHD] completed.  "},
    {3, " **** Otion 3:       Load  Grantor/Assignor/Depth dbf File       **** ", "pgt",
     " ***::Load Grantor/Assignor/Depth    [PGT] completed.  "},
    {4, " **** Otion 4:       Load  Property Tract Polygon Sequence Number  dbf File       **** ", "psq",
     " ***::Load Property Polygon Sequence [PSQ] completed.  "},
    {5, "", "pge", " ***::Load Property Geopolitical     [PPGE] completed.  "},
    {33, " **** Otion 3:       Load Property tract dbf File       **** ", "ptc",
     " ***::Load Property Ownership Tract  [PTC] completed.  "},
};

const Option* FindOption(int selection)
{
    for (const Option& o : kOptions)
        if (o.selection == selection)
            return &o;
    return nullptr;
}

// What a record gives: the key from PCN and the values of its option.
struct OwnershipRecord
{
    std::string areacode = "  ", lenum;
    float acr = 0, inita = 0;
    std::string revdate, efdate;
    std::string operatorName;
    std::string refused; // why the record is not loaded; empty when it is
};

class OwnershipLoad
{
public:
    void Go();

private:
    // One pass; false when the loader returns to the menu.
    bool Pass(const Option& option);
    void AskFile(Load& load, bool first);
    void Records(Load& load, const Option& option);
    OwnershipRecord ReadRecord(const DbfTable& dbf, int r, int option) const;
    void HeaderStep(Load& load, int option, const OwnershipRecord& rec, int& refnum, bool& known);

    int m_selection = 1;
    std::string m_answer; // the typed file name, for the later passes
    bool m_asked = false;
    HalvikTables m_tables;
    OperatorCodes m_operators{0, ""};
    int m_input = 0, m_new = 0, m_modified = 0, m_shapes = 0, m_refused = 0;
};

void OwnershipLoad::Go()
{
    for (;;) {
        Msg(" ----------------------------------------------");
        Msg(" :: Program always loads Property file [OWN] first ");
        Msg(" ----------------------------------------------- ");
        Msg(" ");
        Msg(" HALVIK Ownership Shape processed in this order  :");
        Msg("         1.  Load Load OWN.dbf and OWN.shp     OWN.dbf file ");
        Msg("         2.  Load Property Ownership Header    PHD.dbf&shp files ");
        Msg("         3.  Load Grantor/Assignor/Depth Table PGT.dbf file ");
        if (m_selection == 1) {
            Msg("        10.  EXIT                 ");
            for (;;) {
                m_selection = detail::AskInt(" Enter Selection [1] ", 1, true);
                if (m_selection == kExit || FindOption(m_selection))
                    break;
                // Only the passes this loader has are taken.
                Msg(" * Invalid Selection *");
            }
        }
        const Option* option = FindOption(m_selection);
        if (option && *option->header) {
            Msg(" ");
            Msg(" *****************************************************");
            Msg(option->header);
            Msg(" ");
        }
        if (!option) {
            xforc::Stop();
        }
        if (!Pass(*option))
            return;
        Msg(option->completion);
        if (detail::AskWord("Continue ? ", 1) != 1) {
            xforc::Stop();
        }
        m_selection = m_selection + 1 == 4 ? kExit : m_selection + 1;
    }
}

bool OwnershipLoad::Pass(const Option& option)
{
    Load load(Ending::Menu);
    load.mode = option.selection;
    return RunHalvikPass(load, [&] {
        m_input = m_new = m_modified = m_shapes = m_refused = 0;
        AskHalvikTables(load, "LA_TOWN", true, m_tables);
        AskFile(load, !m_asked);
        m_asked = true;
        Records(load, option);
    });
}

void OwnershipLoad::AskFile(Load& load, bool first)
{
    bool ask = first;
    if (first)
        Msg(" ");
    for (;;) {
        if (ask) {
            Msg("  -- You will now be prompted to enter the input SHAPE file names --");
            Msg(" ------  Please do not enter extension   -----");
            Msg(" -----   input files must contain the same units  --");
            Msg(" ");
            xforc::Char<40> name;
            detail::AskFileName(" Enter input Shape DBF file : [ Ex la045own] ", name.F(), "", false);
            m_answer = detail::Trim(name.View());
        }
        ask = true;
        // The typed name without its own three-letter code, then the pass's.
        const std::string base =
            m_answer.size() > 3 ? m_answer.substr(0, m_answer.size() - 3) + FindOption(load.mode)->code : "";
        const std::vector<std::string> read =
            load.mode == 1 ? std::vector<std::string>{".dbf", ".shp", ".shx"} : std::vector<std::string>{".dbf"};
        if (!base.empty() && !ReadableInput(base, read))
            continue;
        if (!base.empty()) {
            load.files = {base};
            Confirmation(load.files);
            if (detail::AskWord(" Input files ok ? ", 1) == 1)
                return;
        }
        ContinueOrCancel(load);
    }
}

OwnershipRecord OwnershipLoad::ReadRecord(const DbfTable& dbf, int r, int option) const
{
    OwnershipRecord rec;
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldInfo& f = dbf.Field(j);
        if (f.type == FieldType::String) {
            const std::string v = dbf.String(r, j);
            if (f.name == "PCN") {
                HalvikKey(v, rec.areacode, rec.lenum);
                CheckHalvikCode(rec.refused, v, "lease number");
            } else if (option == 3 && (f.name == "GRANTOR_NA" || f.name == "GRANTEE_NA"))
                rec.operatorName = detail::Upper(Cut(v, 60));
        } else if (f.type == FieldType::Double) {
            // (each field read where it is stored: those passed over are not said)
            if ((option == 1 && f.name == "AREA") || (option == 2 && f.name == "DEED_ACRES"))
                rec.acr = static_cast<float>(dbf.Double(r, j));
            else if ((option == 1 && f.name == "PERIMETER") || (option == 2 && f.name == "CALC_ACRES"))
                rec.inita = static_cast<float>(dbf.Double(r, j));
        } else if (f.type == FieldType::Integer) {
            if ((option == 1 && f.name == "POLY_SEQ_I") || (option == 2 && f.name == "REVISION_D"))
                rec.revdate = dbf.Date(r, j);
            else if (option == 2 && f.name == "CAPTURE_DA")
                rec.efdate = dbf.Date(r, j);
        }
    }
    return rec;
}

void OwnershipLoad::HeaderStep(Load& load, int option, const OwnershipRecord& rec, int& refnum, bool& known)
{
    ++m_input;
    int code = 0;
    if (option == 3)
        code = m_operators.Code(load, rec.operatorName, m_tables.family.maxOperator);
    known = m_tables.family.existed[kLeh] && m_tables.lookup.Find(load, rec.lenum, refnum);
    if (option == 3) {
        if (!known)
            return;
        detail::TextVar<31> opn;
        detail::TextVar<10> lenum;
        opn.Set(Cut(rec.operatorName, 31));
        lenum.Set(rec.lenum);
        Execute(load, "OW_OPN", {opn.Var(), HostVar::Int32(&code), lenum.Var()});
        ++m_modified;
        Msg(" Updated Lease Number  :" + Pad(rec.lenum, 10));
        return;
    }
    if (option != 1 && option != 2)
        return;
    if (!known) {
        InsertHalvikLease(load, "OW_INS", refnum, rec.areacode, rec.lenum);
        ++m_new;
        return;
    }
    // A known lease is updated in place: its other columns keep their
    // stored values exactly (no NULL turned into 0 or a blank).
    detail::NumVar<double> acr, inita;
    acr.Set(rec.acr);
    inita.Set(rec.inita);
    detail::TextVar<8> revdate, efdate;
    revdate.Set(rec.revdate);
    efdate.Set(rec.efdate);
    int ref = refnum;
    Execute(load, "OW_MERGE", {acr.Var(), inita.Var(), revdate.Var(), efdate.Var(), HostVar::Int32(&ref)});
    ++m_modified;
    Msg(" Updated lease number :" + Pad(rec.lenum, 10) + "  reference number " + Right(refnum, 6));
}

void OwnershipLoad::Records(Load& load, const Option& option)
{
    const bool shapes = option.selection == 1;
    OpenLog(load, "_.LOG", "", " ** Error opening /reading location file err = ");
    DbfTable dbf;
    ShpFile shp;
    OpenOneInput(load, dbf, shapes ? &shp : nullptr);
    const std::string& header = load.T(kLeh).name;
    Prepare(load, "OW_INS", NumberedLeaseInsert(header));
    Prepare(load, "OW_MERGE",
            "update " + header +
                " set ACR=:c1,INITA=:c2,REVDATE=to_date(:c3,'yyyymmdd'),EFDATE=to_date(:c4,'yyyymmdd') "
                "where refnum = :c5");
    Prepare(load, "OW_OPN", "update " + header + " set opn=:c1,opc = :c4 where lenum = :c2 ");
    PrepareOutline(load, "OW_L", load.T(kLel).name);
    m_operators.Prepare(load);
    if (shapes)
        m_shapes = shp.EntityCount();
    // Selections of 10 and above read no record.
    const int records = option.selection < kExit ? dbf.RecordCount() : 0;
    for (int r = 0; r < records; ++r) {
        const OwnershipRecord rec = ReadRecord(dbf, r, option.selection);
        int refnum = m_tables.base + r + 1;
        bool known = false;
        if (!rec.refused.empty()) {
            ++m_input;
            RefuseHalvikRecord(load, r + 1, rec.refused, m_refused);
            continue;
        }
        HeaderStep(load, option.selection, rec, refnum, known);
        if (!shapes)
            continue;
        const int points = HalvikOutline(load, shp, r, rec.lenum, "OW_L", refnum, known);
        if (points >= 0)
            Msg(" Reference Number being processed :" + Right(refnum, 8) + "  # points " + Right(points, 6));
    }
    // The rows of a pass are committed together: a failed pass leaves none of them.
    CommitRows(load, "The rows of this pass were committed");
    Msg(" ");
    Msg(" Number of existing LEH recs            = " + Right(m_tables.existing, 10));
    Msg(" Number of input    LEH records         = " + Right(m_input, 10));
    Msg(" Number of   new    LEH records         = " + Right(m_new, 10));
    Msg(" Number of modified LEH records         = " + Right(m_modified, 10));
    Msg(" Total number of    LEL records         = " + Right(m_shapes, 10));
    RefusedHalvikLine(m_refused);
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void ld_hlvownsh(void)
{
    xudbmgr::shape::OwnershipLoad().Go();
}
