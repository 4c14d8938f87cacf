// The lease history tables of the lease-shape loaders and their dialogue,
// the starting values of a header row, the lookups by lease number and the
// lease outlines.
#include "lease_shapes_p.h"

#include "XuCommon.h"
#include "lease_dialog_p.h"

#include <array>

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

constexpr std::size_t kTablespaceWidth = 30;
constexpr const char* kTableStorage = " STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 )";
constexpr const char* kKeyStorage = " STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)";
constexpr const char* kLinePrefix = " Table    ";

// The highest code of the operator table; the table is made (with its own
// dialogue) when it is missing.
int HighestOperatorCode(Load& load)
{
    Table& ops = load.T(kOperators);
    if (ops.exists) {
        if (SelectInt(load, "select count(code) from " + ops.name) < 1)
            return 0;
        return SelectInt(load, "select max(code) from " + ops.name);
    }
    // cre_optable with its own access-mode and tablespace dialogue, in the
    // schema of the dataset's other tables, where the load reads it.
    std::array<char, kTablespaceWidth + 1> indexes{};
    const int ilen = static_cast<int>(kTablespaceWidth);
    int status = 0;
    load.dsTables.access = xucommon::NewTableAccess();
    const xucommon::OperatorTableAnswers answers = xucommon::AskOperatorTableQuestions(load.dsTables);
    xucommon::CreateOperatorTable(load.dsTables, answers, indexes.data(), &ilen, &status);
    ops.exists = status == 0;
    return 0;
}

void DropOffer(Load& load, const LeaseTableForm& form)
{
    if (!load.T(kLeh).exists && !load.T(kLel).exists)
        return;
    Msg(" ");
    Msg(" Lease History Tables exist");
    Msg(" ");
    if (form.dropWarning) {
        Msg(" *** You should not drop tables if you select option 2 to 6 ");
        Msg(" ");
    }
    if (load.dsTables.AskDrop(" Drop ALL Lease History tables ?", form.dropDefault ? 1 : 0) != 1)
        return;
    const auto dropHeader = [&load] {
        Table& h = load.T(kLeh);
        if (!h.exists)
            return;
        DropTable(load, h, kLinePrefix);
        load.dsTables.Drop(h.name + "_seq", true);
        Check(load);
        Msg(" Sequence " + h.name + "_seq dropped");
    };
    const auto drop = [&load](int t) {
        if (load.T(t).exists)
            DropTable(load, load.T(t), kLinePrefix);
    };
    if (form.headerDroppedFirst)
        dropHeader();
    drop(kLeo);
    drop(kLel2);
    drop(kLel);
    if (!form.headerDroppedFirst)
        dropHeader();
}

// An index of the family: OWNER.DS<suffix> on the table.
void FamilyIndex(Load& load, const char* suffix, const Table& table, const char* columns)
{
    const std::string index = load.owner + "." + detail::Upper(load.dataset + suffix);
    std::string text = "create index " + index + " on " + table.name + columns;
    if (!load.indexTs.empty())
        text += " TABLESPACE " + load.indexTs;
    ExecDdl(load, text + kKeyStorage, index);
}

std::string WithoutClose(const char* columns)
{
    std::string s = columns;
    const std::size_t close = s.rfind(')');
    return s.substr(0, close);
}

void CreateFamily(Load& load, const LeaseTableForm& form, LeaseFamily& f)
{
    Table& header = load.T(kLeh);
    if (!header.exists) {
        CreateTable(load, header, form.keys ? KeyedHeaderColumns(load) : form.headerColumns, form.headerStorage,
                    "TABLESPACE ", kLinePrefix);
        if (!lease::MakeHeaderSequence(load.dsTables, header.name)) {
            Check(load);
            Fail(load, header.name + "_SEQ could not be granted");
        }
        Msg(" Sequence " + header.name + "_SEQ created");
        if (form.keys)
            FamilyIndex(load, "_LEH_IDX", header, " (areacode,lbnum,lbext)");
        f.headerCreated = true;
    }
    const std::string lineStorage = form.keys ? kTableStorage : "";
    Table& lines = load.T(kLel);
    const bool linesMissing = !lines.exists;
    if (linesMissing) {
        const std::string columns =
            form.keys ? WithoutClose(lease::kOutlineColumns) + ",CONSTRAINT FK_" + detail::Upper(load.dataset) +
                            "_LEL FOREIGN KEY (refnum) REFERENCES " + header.name + " ON DELETE CASCADE) "
                      : std::string(lease::kOutlineColumns);
        CreateTable(load, lines, columns, lineStorage, "TABLESPACE ", form.keys ? "" : kLinePrefix);
        if (form.keys) {
            FamilyIndex(load, "_LEL_IDX", lines, " (refnum,ptnum)");
            FamilyIndex(load, "_LEL_IDX2", lines, " (lat)");
            FamilyIndex(load, "_LEL_IDX3", lines, " (lon)");
            Msg(kLinePrefix + lines.name + " created");
        }
    }
    const bool others = !form.linesTogether || linesMissing;
    Table& lessees = load.T(kLeo);
    if (!lessees.exists && others) {
        CreateTable(load, lessees, std::string("REFNUM  NUMBER,") + lease::kLeoColumnsAfterRefnum, kTableStorage,
                    "TABLESPACE ", kLinePrefix);
        if (form.keys) {
            FamilyIndex(load, "_LEO_IDX", lessees, " (ocsnum,assignment,opcent)");
            FamilyIndex(load, "_LEO_IDX2", lessees, " (refnum)");
        }
    }
    Table& tracts = load.T(kLel2);
    if (!tracts.exists && others) {
        CreateTable(load, tracts, lease::kOutlineColumns, lineStorage, "TABLESPACE ", kLinePrefix);
        if (form.keys)
            FamilyIndex(load, "_LEL2_IDX", tracts, " (refnum,ptnum)");
    }
}

} // namespace

LeaseFamily LeaseDatasetAndTables(Load& load, const std::string& defaultName, const char* headerColumns)
{
    DatasetPrompt prompt;
    prompt.lead = " Enter Oracle Dataset : [ ";
    prompt.defaultName = defaultName;
    prompt.width = 80;
    prompt.emptyMessage = " --- MUST enter Oracle Dataset ---";
    AskDataset(load, prompt);
    LeaseTableForm form;
    form.headerColumns = headerColumns;
    return LeaseTablesDialogue(load, form);
}

LeaseTableForm HalvikTableForm(bool ownership)
{
    LeaseTableForm form;
    form.dropDefault = false;
    form.dropWarning = true;
    form.operators = true;
    if (ownership) {
        form.headerColumns = lease::kLehColumns;
        form.linesTogether = true;
    } else {
        form.keys = true;
        form.headerStorage = " STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 1 )";
        form.headerDroppedFirst = false;
    }
    return form;
}

std::string NumberedLeaseInsert(const std::string& table)
{
    std::string text = lease::LeaseInsert(table, false);
    const std::string sequence = table + "_seq.nextval";
    return text.replace(text.find(sequence), sequence.size(), ":c0");
}

void OperatorCodes::Prepare(Load& load)
{
    const std::string& ops = load.T(kOperators).name;
    m_find.Declare(load, "SELECT code FROM " + ops + " WHERE OPERATOR = :c3 ");
    shape::Prepare(load, "OP_INS",
                   "insert into " + ops + " values(:c1,:c2,:c3,:c4,:c5,:c6,to_date(to_char(:c7),'yyyymmdd'),"
                                          "to_date(to_char(:c8),'yyyymmdd'),:c9,:c10)");
}

int OperatorCodes::Code(Load& load, const std::string& name, int& maxCode)
{
    int code = 0;
    if (m_find.Find(load, name, code))
        return code;
    code = ++maxCode;
    detail::TextVar<60> op;
    detail::TextVar<25> db;
    detail::TextVar<16> map;
    detail::TextVar<12> shortName;
    detail::TextVar<3> source;
    detail::TextVar<10> revBy;
    op.Set(name);
    db.Set(Cut(name, 25));
    map.Set(Cut(name, 16));
    shortName.Set(Cut(name, 12));
    source.Set(m_source);
    detail::NumVar<int> ownedBy, entry, revision;
    ownedBy.SetOrNull(m_ownedBy, m_ownedBy < 0);
    entry.SetOrNull(0, true);
    revision.SetOrNull(0, true);
    Execute(load, "OP_INS",
            {HostVar::Int32(&code), op.Var(), db.Var(), map.Var(), shortName.Var(), ownedBy.Var(), entry.Var(),
             revision.Var(), source.Var(), revBy.Var()});
    return code;
}

void AskHalvikTables(Load& load, const std::string& defaultName, bool ownership, HalvikTables& t)
{
    DatasetPrompt prompt;
    prompt.lead = " Enter Oracle Dataset : [ ";
    prompt.defaultName = defaultName;
    prompt.width = 80;
    prompt.emptyMessage = " --- MUST enter Oracle Dataset ---";
    AskDataset(load, prompt);
    t.family = LeaseTablesDialogue(load, HalvikTableForm(ownership));
    t.existing = t.base = 0;
    if (!t.family.existed[kLeh])
        return;
    const std::string& header = load.T(kLeh).name;
    t.existing = SelectInt(load, "select count(refnum) from " + header);
    // New rows are numbered after the highest stored REFNUM, not after the
    // row count, so that no two leases share a number.
    t.base = SelectInt(load, "select nvl(max(refnum),0) from " + header);
    t.lookup.Declare(load, "select refnum from " + header + " where lenum = :c");
}

bool RunHalvikPass(Load& load, const std::function<void()>& body)
{
    bool goOn = true;
    try {
        body();
    } catch (const LeaveLoader&) {
        goOn = load.failure == Failure::Database;
    }
    Release(load.logUnit);
    Release(load.shapeUnit);
    return goOn;
}

void HalvikKey(const std::string& key, std::string& areacode, std::string& lenum)
{
    const std::string k = key.substr(0, 12);
    areacode = Cut(k, 5);
    lenum = k.size() > 2 ? Cut(k.substr(2), 10) : std::string();
}

void CheckHalvikCode(std::string& why, std::string_view code, const char* field)
{
    if (!why.empty())
        return;
    if (const std::size_t at = detail::FirstHighByte(code); at != std::string_view::npos)
        why = detail::HighByteReason(code[at], field);
}

void RefuseHalvikRecord(Load& load, int record, const std::string& why, int& refused)
{
    const std::string line = " *** Record " + Right(record, 6) + " not loaded (" + why + ") ***";
    Msg(line);
    LogLine(load, line);
    ++refused;
}

void RefusedHalvikLine(int refused)
{
    if (refused > 0)
        Msg(" Number of refused  LEH records         = " + Right(refused, 10));
}

void ContinueOrCancel(Load& load)
{
    if (detail::AskWord(" Continue with loading ? ", 0) == 1)
        return;
    Msg(" Cancel by User !!!!!");
    Stop(load);
}

void InsertHalvikLease(Load& load, const std::string& statement, int refnum, const std::string& areacode,
                       const std::string& lenum, const std::string& opn, int opc)
{
    lease::LeaseRow row;
    StartLeaseRow(row, areacode, 0, 0, "");
    row.lenum.Set(lenum);
    row.opn.Set(opn);
    row.opc.Set(opc);
    kvora::esql::HostVars binds = row.Binds(true, false);
    binds.insert(binds.begin(), HostVar::Int32(&refnum));
    Execute(load, statement, binds);
}

int HalvikOutline(Load& load, const ShpFile& shp, int r, const std::string& lenum, const std::string& name,
                  int refnum, bool replace)
{
    Shape shape;
    ReadShape(load, shp, r, load.files.front(), shape);
    OutlineRule rule;
    rule.partLimit = 14999;
    rule.refusal = "Lease has more then 15000 data points :  ";
    rule.refuseOutside = true;
    std::vector<Point> points;
    // Every part of an outline is stored, one after another, PTNUM running on.
    if (!OutlinePoints(load, shape, Converter(load.coords), rule, lenum, points))
        return -1;
    WriteOutline(load, name, refnum, points, replace);
    return static_cast<int>(points.size());
}

std::string KeyedHeaderColumns(const Load& load)
{
    const std::string ds = detail::Upper(load.dataset);
    const std::string usingIndex =
        " USING INDEX" + (load.indexTs.empty() ? std::string() : " TABLESPACE " + load.indexTs) + kKeyStorage + " ";
    return WithoutClose(lease::kLehColumns) + ",CONSTRAINT PK_" + ds + "_LEH PRIMARY KEY (REFNUM)" + usingIndex +
           ",CONSTRAINT UK_" + ds + "_LEH UNIQUE (LENUM)" + usingIndex + ") ";
}

LeaseFamily LeaseTablesDialogue(Load& load, const LeaseTableForm& form)
{
    if (form.operators)
        NameTables(load, {"_LEH", "_LEL", "_LEO", "_LEL2", "_OPERATORS"});
    else
        NameTables(load, {"_LEH", "_LEL", "_LEO", "_LEL2"});
    CheckTables(load);
    LeaseFamily f;
    if (form.operators)
        f.maxOperator = HighestOperatorCode(load);
    DropOffer(load, form);
    bool all = true;
    for (int t = kLeh; t <= kLel2; ++t) {
        f.existed[t] = load.T(t).exists;
        all = all && f.existed[t];
    }
    if (!all)
        AccessAndTablespaces(load);
    CreateFamily(load, form, f);
    return f;
}

bool StructureKnown(int structure)
{
    if (structure == 1 || structure == 2)
        return true;
    Msg(" *** The structure " + std::to_string(structure) + " is neither 1 (DBF) nor 2 (KV); nothing is loaded ***");
    return false;
}

void StartLeaseRow(lease::LeaseRow& row, const std::string& areacode, short lnumblk, short lyears,
                   const std::string& lplana)
{
    row = lease::LeaseRow{};
    row.areacode.Set(areacode);
    row.lbnum.Set(1);
    row.stat.Set("ACTIVE 5 YRS");
    row.miner.Set("OIL & GAS");
    row.dist.Set("0");
    row.leflag.Set(4);
    row.int_.Set("Y");
    row.ord4.Set("N");
    row.plotflg.Set("Y");
    row.lplana.Set(lplana);
    row.lyears.Set(lyears);
    row.lnumblk.Set(lnumblk);
}

void RefnumLookup::Declare(Load& load, const std::string& text)
{
    Prepare(load, m_cursor + "_S", text);
    detail::Sql().DeclareCursor(m_cursor, m_cursor + "_S");
    Check(load);
}

bool RefnumLookup::Find(Load& load, const std::string& key, int& refnum)
{
    detail::TextVar<80> value;
    value.Set(key);
    return Run(load, {value.Var()}, refnum);
}

bool RefnumLookup::Find(Load& load, const std::string& key, const std::string& second, int& refnum)
{
    detail::TextVar<80> value, other;
    value.Set(key);
    other.Set(second);
    return Run(load, {value.Var(), other.Var()}, refnum);
}

bool RefnumLookup::Run(Load& load, const kvora::esql::HostVars& binds, int& refnum)
{
    int found = 0;
    detail::Sql().Open(m_cursor, binds);
    Check(load);
    detail::Sql().Fetch(m_cursor, {HostVar::Int32(&found)});
    Check(load);
    const bool any = !detail::SqlNoRow();
    detail::Sql().Close(m_cursor);
    Check(load);
    if (any)
        refnum = found;
    return any;
}

bool OutlinePoints(Load& load, const Shape& shape, const Converter& converter, const OutlineRule& rule,
                   const std::string& lease, std::vector<Point>& points)
{
    points.clear();
    long long outside = 0;
    std::vector<Run> runs = shape.Runs(&outside);
    if (outside > 0) {
        if (rule.refuseOutside) {
            Msg(rule.refusal + lease);
            return false;
        }
        Msg(" ");
        Msg("Internal Error. Please report to Korvane.");
    }
    long long total = 0;
    for (Run& r : runs) {
        if (rule.partLimit > 0 && r.count > rule.partLimit) {
            if (!rule.cutLongPart) {
                Msg(rule.refusal + lease);
                return false;
            }
            // A long part is cut as the outline buffer cuts it, and it is said.
            Msg(" *** Lease " + lease + ": a part of " + std::to_string(r.count) + " points keeps its first " +
                std::to_string(rule.partLimit) + " ***");
            r.count = rule.partLimit;
        }
        total += r.count;
    }
    // PTNUM is NUMBER(4): a longer outline cannot be numbered.
    if (total > kMaxOutlinePoints) {
        Msg("Lease has more then " + std::to_string(kMaxOutlinePoints) + " data points :  " + lease);
        return false;
    }
    for (const Run& r : runs)
        for (int j = r.first; j < r.first + r.count; ++j) {
            Point p;
            if (!converter.Convert(shape.x[static_cast<std::size_t>(j)], shape.y[static_cast<std::size_t>(j)], p))
                Fail(load, "a point of lease " + lease + " cannot be converted");
            points.push_back(p);
        }
    return true;
}

void PrepareOutline(Load& load, const std::string& name, const std::string& table)
{
    Prepare(load, name + "_I", "insert into " + table + " values(:c1,:c2,:c3,:c4)");
    Prepare(load, name + "_D", "delete from " + table + " where refnum = :c1");
}

void WriteOutline(Load& load, const std::string& name, int refnum, const std::vector<Point>& points, bool replace)
{
    if (replace) {
        int ref = refnum;
        Execute(load, name + "_D", {HostVar::Int32(&ref)});
    }
    if (points.empty())
        return;
    std::vector<int> refs(points.size(), refnum), ptnums;
    std::vector<float> lats, lons;
    for (const Point& p : points) {
        ptnums.push_back(static_cast<int>(ptnums.size()) + 1);
        lats.push_back(static_cast<float>(p.lat));
        lons.push_back(static_cast<float>(p.lon));
    }
    Execute(load, name + "_I",
            {HostVar::Int32(refs.data()), HostVar::Int32(ptnums.data()), HostVar::Float(lats.data()),
             HostVar::Float(lons.data())},
            static_cast<int>(points.size()));
}

void HeaderIndexes(Load& load, const std::string& keyColumns)
{
    const std::string& header = load.T(kLeh).name;
    const std::string ts = load.indexTs.empty() ? std::string() : "tablespace " + load.indexTs;
    const std::pair<const char*, std::string> indexes[] = {{"_LEH_IDX", keyColumns}, {"_LEH_IDX3", " (refnum) "}};
    for (const auto& [suffix, columns] : indexes) {
        const std::string index = load.owner + "." + detail::Upper(load.dataset + suffix);
        MakeIndex(load, "create index " + index + " on " + header + columns + ts +
                            " storage (initial 100k next 100k pctincrease 10)",
                  index);
        Msg(" Index " + index + " created");
    }
}

} // namespace xudbmgr::shape
