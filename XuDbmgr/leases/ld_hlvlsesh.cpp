// ld_hlvlsesh: the Halvik lease shape set loader.  The five files of one
// delivery go into the lease history tables of a dataset, one file per
// pass in a fixed order: the leases (LSE) give header rows and outlines,
// the lease headers (LHD) their terms, the lessees (LSS) the operators of
// the leases, the tracts (LTR) the tract outlines and the lessors (LSR) the
// lessee rows.  After each pass the operator may go on with the next one.
#include "lease_shapes_p.h"

#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvfs.h"

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

constexpr int kExit = 10;
constexpr const char* kLogFile = "ld_hlvlsesh.log";

struct PassText
{
    const char* suffix;     // of the file read
    const char* label;      // in the file question
    const char* banner;
    const char* completion;
};

const PassText kPasses[] = {
    {"lse", "LSE", " **** Otion 1:       Load LSE.dbf and LSE.shp        **** ",
     " ***::Load LEASE  [LSE] completed.  "},
    {"lhd", "LHD", " **** Otion 2:        Load LEASE HEADER Files   LHD shape file    **** ",
     " ***::Load Lease Header [LHD] completed.  "},
    {"lss", "LSR", " **** Otion 3:       Load  LESSOR_NAME   LSR dbf File       **** ",
     " ***::Load Lessor    [LSR] completed.  "},
    {"ltr", "LTR", " **** Otion 4:       Load  Lessee & Tracts (LEO & LEL2)  LTR dbf File       **** ",
     " ***::Load Lessee % bounds (LEO & LEL2) [LTR] completed.  "},
    {"lsr", "LSS", " **** Otion 5:       Load  Lessee Name  (LEO)     LSS dbf File       **** ",
     " ***::Load Lessee Name     [LSS] completed.  "},
};

// What a record gives; each pass fills its own fields.
struct SetRecord
{
    std::string areacode = "  ", lenum;
    float acr = 0, inita = 0, bon = 0, royalty = 0;
    short tracts = 0, years = 0;
    std::string efdate, revdate, edate;
    std::string name;   // the lessee (pass 3) or lessor (pass 5), upper case
    int tract = 0;
    bool hasTract = false;
    std::string letter; // the assignment letter; empty when the tract code gives none
    std::string opened; // DATE_OPEN as yyyymmdd
    std::string refused; // why the record is not loaded; empty when it is
};

class LeaseSetLoad
{
public:
    void Go();

private:
    bool Pass(int pass);
    // The pass's input, checked, logged and opened; false to end the pass.
    bool Input(Load& load, int pass, DbfTable& dbf, ShpFile& shp);
    bool PickFile(int pass);
    void Records(Load& load, int pass, DbfTable& dbf, ShpFile& shp);
    SetRecord ReadRecord(const DbfTable& dbf, int r, int pass) const;
    void HeaderWork(Load& load, int pass, const SetRecord& rec, int& refnum, bool& known);
    void LesseeWork(Load& load, int pass, const SetRecord& rec, int& refnum);

    int m_selection = 1;
    std::string m_path; // the file picked in the first cycle
    int m_tract = 0;
    int m_lastOperator = 0; // of the last lessee record, for the lessee rows
    HalvikTables m_tables;
    RefnumLookup m_lessee{"HL_LEO"};
    OperatorCodes m_operators{-1, "HLV"};
    int m_read = 0, m_new = 0, m_modified = 0, m_shapes = 0, m_leo = 0, m_lel2 = 0, m_refused = 0;
};

void LeaseSetLoad::Go()
{
    append_logline(kLogFile, "BEGIN ", 1);
    for (;;) {
        Msg(" ----------------------------------------------");
        Msg(" :: Program always loads Property file [OWN] first ");
        Msg(" ----------------------------------------------- ");
        Msg(" ");
        Msg(" HALVIK LEASE Shape processed in this order  :");
        Msg("         1.  Load Lease  (LEH & LEL)             LSE.dbf file ");
        Msg("         2.  Load Lease Header                   LHD dbf file");
        Msg("         3.  Load Lessor Name                    LSR.dbf file ");
        Msg("         4   Load Lessee & Tracts  (LEO &LEL2)   LTR.dbf file ");
        Msg("         5   Load LESSEE Name                    LSS.dbf file ");
        if (m_selection == 1) {
            Msg("        10.  EXIT                 ");
            for (;;) {
                m_selection = detail::AskInt(" Enter Selection [1] ", 1, true);
                if (m_selection == kExit || (m_selection >= 1 && m_selection <= 5))
                    break;
                // Only the five passes and the exit are taken.
                Msg(" * Invalid Selection *");
            }
        }
        if (m_selection == kExit)
            xforc::Stop();
        const PassText& text = kPasses[m_selection - 1];
        Msg(" ");
        Msg(" *****************************************************");
        Msg(text.banner);
        Msg(" ");
        if (m_selection == 5)
            m_tract = 1;
        if (!Pass(m_selection))
            return;
        Msg(text.completion);
        if (detail::AskWord("Continue ? ", 1) != 1)
            xforc::Stop();
        m_selection = m_selection == 5 ? kExit : m_selection + 1;
    }
}

bool LeaseSetLoad::Pass(int pass)
{
    Load load(Ending::Menu);
    load.mode = pass;
    load.ddlLog = kLogFile;
    return RunHalvikPass(load, [&] {
        m_read = m_new = m_modified = m_shapes = m_leo = m_lel2 = m_refused = 0;
        AskHalvikTables(load, "LA_TLSE", false, m_tables);
        if (m_tables.family.existed[kLeo])
            m_lessee.Declare(load, "select refnum from " + load.T(kLeo).name +
                                       " where OCSNUM = :c1 and nvl(ASSIGNMENT,' ') = :c2");
        DbfTable dbf;
        ShpFile shp;
        if (Input(load, pass, dbf, shp))
            Records(load, pass, dbf, shp);
    });
}

bool LeaseSetLoad::PickFile(int pass)
{
    Msg(std::string(" ------  Please select a DBF file containing  ") + kPasses[pass - 1].label +
        "  information  -----");
    char path[501] = {};
    const bool picked = get_openfile(path, "DBF files *.dbf\0*.dbf\0\0");
    const std::string p = detail::Trim(path);
    Msg(" Input File Name = " + p);
    // A name too short to hold a stem, a code and ".dbf" is not taken.
    if (!picked || p.size() <= 7 || detail::Lower(p.substr(p.size() - 4)) != ".dbf")
        return false;
    m_path = p;
    return true;
}

bool LeaseSetLoad::Input(Load& load, int pass, DbfTable& dbf, ShpFile& shp)
{
    const bool shapes = pass == 1 || pass == 4;
    bool pick = m_path.empty();
    for (;;) {
        if (pick && !PickFile(pass))
            m_path.clear();
        pick = true;
        if (!m_path.empty()) {
            load.files = {m_path.substr(0, m_path.size() - 7) + kPasses[pass - 1].suffix};
            Confirmation(load.files);
            if (detail::AskWord(" Input files ok ? ", 1) == 1) {
                const std::string& name = load.files.front();
                OpenLog(load, "_.LOG", "", " ** Error opening /reading location file err = ");
                load.fileNumber = 1;
                if (shapes)
                    CheckInputFiles(load, name, {".dbf", ".shp", ".shx"});
                else
                    CheckInputFiles(load, name, {".dbf"});
                LogInputLine(load);
                append_logline(kLogFile, "OPENing DbFileName ", 1);
                std::string failure;
                if (!dbf.Open(kvfs::NativePath(name + ".dbf")))
                    failure = "DBFOpen(" + name + ".dbf,\"r\") failed.";
                else if (shapes && !shp.Open(kvfs::NativePath(name + ".shp")))
                    failure = "SHFOpen(" + name + ".shp,\"r\") failed.";
                else if (dbf.FieldCount() == 0)
                    failure = "There are no fields in this table!";
                if (failure.empty()) {
                    SayUnstored(load, dbf, name);
                    return true;
                }
                // A file that does not open goes back to the file question.
                Msg(failure);
                dbf.Close();
                Release(load.logUnit);
                Release(load.shapeUnit);
                continue;
            }
        }
        ContinueOrCancel(load);
    }
}

SetRecord LeaseSetLoad::ReadRecord(const DbfTable& dbf, int r, int pass) const
{
    SetRecord rec;
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldInfo& f = dbf.Field(j);
        if (f.type == FieldType::String) {
            const std::string v = dbf.String(r, j);
            if (f.name == "LCN") {
                HalvikKey(v, rec.areacode, rec.lenum);
                CheckHalvikCode(rec.refused, v, "lease number");
            } else if ((pass == 3 && f.name == "LESSEE_NAM") || (pass == 5 && f.name == "LESSOR_NAM"))
                rec.name = detail::Upper(Cut(v, pass == 3 ? 60 : 31));
            else if ((pass == 4 || pass == 5) && f.name == "LTCN") {
                rec.letter = AssignmentLetter(v);
                CheckHalvikCode(rec.refused, v, "tract code");
            }
        } else if (f.type == FieldType::Double) {
            // (each field read where it is stored: those passed over are not said)
            if (pass != 2)
                continue;
            if (f.name == "DEED_ACRES")
                rec.acr = static_cast<float>(dbf.Double(r, j));
            else if (f.name == "CALC_ACRES")
                rec.inita = static_cast<float>(dbf.Double(r, j));
            else if (f.name == "RENT_AMT")
                rec.bon = static_cast<float>(dbf.Double(r, j));
            else if (f.name == "ROY_PERCEN")
                rec.royalty = static_cast<float>(dbf.Double(r, j) * 100);
        } else if (f.type == FieldType::Integer) {
            if (pass == 2) {
                if (f.name == "NUM_TRACTS")
                    rec.tracts = static_cast<short>(dbf.Integer(r, j));
                else if (f.name == "TERM__DATE")
                    rec.years = static_cast<short>(dbf.Integer(r, j) / 12);
                else if (f.name == "CAPTURE_DA")
                    rec.efdate = dbf.Date(r, j);
                else if (f.name == "REVISION_D")
                    rec.revdate = dbf.Date(r, j);
                else if (f.name == "EXPR_DATE")
                    rec.edate = dbf.Date(r, j);
            } else if ((pass == 4 && f.name == "TRACT_ID") || (pass == 5 && f.name == "TRACT_")) {
                rec.tract = dbf.Integer(r, j);
                rec.hasTract = true;
            } else if (pass == 5 && f.name == "DATE_OPEN") {
                rec.opened = dbf.Date(r, j);
            }
        }
    }
    return rec;
}

void LeaseSetLoad::HeaderWork(Load& load, int pass, const SetRecord& rec, int& refnum, bool& known)
{
    int code = 0;
    if (pass == 3) {
        code = m_operators.Code(load, rec.name, m_tables.family.maxOperator);
        m_lastOperator = code;
    }
    known = m_tables.family.existed[kLeh] && m_tables.lookup.Find(load, rec.lenum, refnum);
    if (!known) {
        InsertHalvikLease(load, "HL_INS", refnum, rec.areacode, rec.lenum, pass == 3 ? Cut(rec.name, 31) : "",
                          code);
        ++m_new;
        return;
    }
    int ref = refnum;
    if (pass == 2) {
        detail::NumVar<double> acr, inita, bon, royalty;
        acr.Set(rec.acr);
        inita.Set(rec.inita);
        bon.Set(rec.bon);
        royalty.Set(rec.royalty);
        detail::NumVar<short> tracts, years;
        tracts.Set(rec.tracts);
        years.Set(rec.years);
        detail::TextVar<8> efdate, revdate, edate;
        efdate.Set(rec.efdate);
        revdate.Set(rec.revdate);
        edate.Set(rec.edate);
        Execute(load, "HL_TERMS",
                {acr.Var(), inita.Var(), bon.Var(), royalty.Var(), tracts.Var(), years.Var(), efdate.Var(),
                 revdate.Var(), edate.Var(), HostVar::Int32(&ref)});
    } else if (pass == 3) {
        detail::TextVar<31> opn;
        opn.Set(Cut(rec.name, 31));
        Execute(load, "HL_OPN", {opn.Var(), HostVar::Int32(&ref)});
    }
    ++m_modified;
    Msg(" Updated lease number :" + Pad(rec.lenum, 10) + "  reference number " + Right(refnum, 6));
}

void LeaseSetLoad::LesseeWork(Load& load, int pass, const SetRecord& rec, int& refnum)
{
    if (rec.hasTract)
        m_tract = rec.tract;
    const bool lessees = m_tables.family.existed[kLeo];
    const int count = lessees ? SelectInt(load, "select count(ocsnum) from " + load.T(kLeo).name) : 0;
    refnum = m_tract + count;
    const std::string letterKey = rec.letter.empty() ? " " : rec.letter;
    if (lessees)
        m_lessee.Find(load, rec.lenum, letterKey, refnum);
    if (pass != 5)
        return;
    if (lessees && m_tables.family.existed[kLeh])
        m_tables.lookup.Find(load, rec.lenum, refnum);
    detail::TextVar<31> owner;
    detail::TextVar<10> ocsnum;
    detail::TextVar<1> letter, key;
    owner.Set(rec.name);
    ocsnum.Set(rec.lenum);
    letter.Set(rec.letter);
    key.Set(letterKey);
    Execute(load, "HL_LEO_DEL", {owner.Var(), ocsnum.Var(), key.Var()});
    detail::TextVar<8> date;
    date.Set(rec.opened);
    // LEOCODE: the operator code of the last lessee record of this start.
    detail::TextVar<5> leocode;
    leocode.Set(m_lastOperator > 0 ? std::to_string(m_lastOperator) : std::string());
    detail::TextVar<80> script;
    int ref = refnum, depthGroup = 1, bidOrder = 0;
    double percent = 100, acres = 0;
    Execute(load, "HL_LEO_INS",
            {HostVar::Int32(&ref), ocsnum.Var(), letter.Var(), HostVar::Int32(&depthGroup), HostVar::Int32(&bidOrder),
             date.Var(), date.Var(), owner.Var(), HostVar::Double(&percent), date.Var(), leocode.Var(),
             HostVar::Double(&acres), script.Var()});
    ++m_leo;
    Msg(" Updated Lessee Name for OCS number :" + Pad(rec.lenum, 10) + "  Assignment " + rec.letter);
}

void LeaseSetLoad::Records(Load& load, int pass, DbfTable& dbf, ShpFile& shp)
{
    const std::string& header = load.T(kLeh).name;
    Prepare(load, "HL_INS", NumberedLeaseInsert(header));
    Prepare(load, "HL_TERMS",
            "update " + header +
                " set ACR=:c1,INITA=:c2,BON=:c7,LROYALTY=:c8,LNUMBLK=:c9,LYEARS=:c10,"
                // A date the record does not give keeps the stored one.
                "EFDATE=nvl(to_date(:c11,'yyyymmdd'),EFDATE),REVDATE=nvl(to_date(:c12,'yyyymmdd'),REVDATE),"
                "EDATE=nvl(to_date(:c13,'yyyymmdd'),EDATE) where refnum = :c14");
    Prepare(load, "HL_OPN", "update " + header + " set OPN=:c1 where refnum = :c11  ");
    const std::string& lessees = load.T(kLeo).name;
    Prepare(load, "HL_LEO_DEL",
            "DELETE FROM " + lessees + " WHERE OWNER=:c1 and OCSNUM = :c2 and nvl(ASSIGNMENT,' ') = :c3 ");
    Prepare(load, "HL_LEO_INS",
            "insert into " + lessees +
                " values(:c1,:c2,:c3,:c4,:c5,to_date(:c6,'yyyymmdd'),to_date(:c7,'yyyymmdd'),:c8,:c9,"
                "to_date(:c10,'yyyymmdd'),:c11,:c12,:c13)");
    PrepareOutline(load, "HL_L", load.T(kLel).name);
    PrepareOutline(load, "HL_L2", load.T(kLel2).name);
    m_operators.Prepare(load);
    const bool shapes = pass == 1 || pass == 4;
    if (shapes)
        m_shapes = shp.EntityCount();
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        const SetRecord rec = ReadRecord(dbf, r, pass);
        int refnum = m_tables.base + r + 1;
        bool known = false;
        ++m_read;
        if (!rec.refused.empty()) {
            RefuseHalvikRecord(load, r + 1, rec.refused, m_refused);
            continue;
        }
        if (pass >= 4)
            LesseeWork(load, pass, rec, refnum);
        else
            HeaderWork(load, pass, rec, refnum, known);
        // A known lease's outline is replaced; tract outlines are added.
        if (shapes && HalvikOutline(load, shp, r, rec.lenum, pass == 1 ? "HL_L" : "HL_L2", refnum,
                                    pass == 1 && known) >= 0 && pass == 4)
            ++m_lel2;
    }
    // The rows of a pass are committed together, and every statement error
    // takes the Oracle error dialogue (none is passed over): a failed pass
    // leaves none of its rows.
    CommitRows(load, "The rows of this pass were committed");
    Msg(" ");
    Msg(" Number of existing LEH records         = " + Right(m_tables.existing, 10));
    Msg(" Number of input    LEH records         = " + Right(m_read, 10));
    Msg(" Number of   new    LEH records         = " + Right(m_new, 10));
    Msg(" Number of modified LEH records         = " + Right(m_modified, 10));
    Msg(" Total number of    LEL records         = " + Right(m_shapes, 10));
    Msg(" Total number of    LEO records         = " + Right(m_leo, 10));
    Msg(" Total number of    LEL2 records        = " + Right(m_lel2, 10));
    RefusedHalvikLine(m_refused);
}

} // namespace

std::string AssignmentLetter(const std::string& code)
{
    if (code.size() < 3 || code[2] < '0' || code[2] > '9')
        return "";
    return std::string(1, static_cast<char>((code[1] == '1' ? 'K' : 'A') + (code[2] - '0')));
}

} // namespace xudbmgr::shape

extern "C" void ld_hlvlsesh(void)
{
    xudbmgr::shape::LeaseSetLoad().Go();
}
