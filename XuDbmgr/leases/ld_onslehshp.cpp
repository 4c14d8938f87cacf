// ld_onslehshp: the onshore lease-history loader, with a menu of its own:
// lease shapes (LSE, _LSEI/_LSEV), ownership tracts (OWN, _OWNI/_OWNV),
// tracts keyed to leases (LTR, _LTRI/_LTRV) and lessee records (LSS, a
// dBase file alone, _LSSI).  Shape attributes come by field position and
// type; the points are stored as read, each part cut at 5000 points and
// closed by repeating its first point when it ends elsewhere.  Lessee
// fields fill the lessee columns whose names begin with the field's name
// (dBase names are cut at ten characters).  After a completed pass the
// loader shows its menu again.
#include "shape_loader.h"

#include "XuDbmgr.h"

#include <cstdio>

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

enum { kInfo, kVertex };

constexpr int kLessees = 4;
constexpr std::size_t kPartPoints = 5000;
constexpr std::size_t kFieldNameWidth = 10;

enum class K { Int, Double, Text };

struct Column
{
    const char* name;
    K kind;
    std::size_t width;
    int field = -1; // the field position that fills it (kinds with shapes)
};

struct FileKind
{
    const char* info;
    const char* vertex;
    std::vector<Column> columns; // after REFNUM
};

FileKind KindOf(int selection)
{
    switch (selection) {
    case 1:
        return {"_LSEI", "_LSEV",
                {{"AREA", K::Double, 0, 0}, {"PERIMETER", K::Double, 0, 1}, {"LEASE", K::Int, 0, 2},
                 {"LEASE_ID", K::Int, 0, 3}, {"LCN", K::Text, 10, 4}}};
    case 2:
        return {"_OWNI", "_OWNV",
                {{"AREA", K::Double, 0, 0}, {"PERIMETER", K::Double, 0, 1}, {"TRACT", K::Int, 0, 2},
                 {"TRACT_ID", K::Int, 0, 3}, {"PCN", K::Text, 10, 4}, {"PTCN", K::Text, 11, 5},
                 {"POLY_SEQ_I", K::Int, 0, 6}}};
    case 3:
        return {"_LTRI", "_LTRV",
                {{"AREA", K::Double, 0, 0}, {"PERIMETER", K::Double, 0, 1}, {"TRACT", K::Int, 0, 2},
                 {"TRACT_ID", K::Int, 0, 3}, {"LCN", K::Text, 10, 4}, {"LTCN", K::Text, 11, 5},
                 {"POLY_SEQ_I", K::Int, 0, 6}, {"LCN_KEY", K::Text, 14, 7}}};
    default:
        return {"_LSSI", nullptr,
                {{"LCN", K::Text, 11},        {"LTCN", K::Text, 3},        {"LESSEE_NAM", K::Text, 40},
                 {"ADDRESS_ID", K::Text, 8},  {"GROUP_ID", K::Int, 0},     {"DATE_OPEN", K::Int, 0},
                 {"DATE_CLOSE", K::Int, 0},   {"UNIT_DEPTH", K::Text, 1},  {"FROM_DEPTH", K::Int, 0},
                 {"FROM_FORM", K::Text, 8},   {"FROM_FORM_NAM", K::Text, 35}, {"IND_FROM", K::Text, 1},
                 {"TO_DEPTH", K::Int, 0},     {"TO_FORM", K::Text, 8},     {"TO_FORM_NAM", K::Text, 35},
                 {"IND_TO", K::Text, 1},      {"RESTRICT_D", K::Text, 40}, {"ASSIGNE_NAM", K::Text, 40},
                 {"ASSIGN_TYP", K::Text, 2},  {"WORK_INT", K::Double, 0},  {"ORR_INT", K::Double, 0},
                 {"NET_ACRES", K::Double, 0}, {"NRI_ASSIGN", K::Double, 0}, {"LCN_KEY", K::Text, 14}}};
    }
}

// The width of a column as the table declares it.
std::size_t DeclaredWidth(int selection, const Column& c)
{
    if (selection == 1 || selection == 2 || selection == 3) {
        const std::string n = c.name;
        if (n == "LCN" || n == "PCN")
            return 11;
        if (n == "PTCN" || n == "LTCN")
            return 5;
    }
    return c.width;
}

std::string Ddl(int selection, const FileKind& k)
{
    std::string s = "REFNUM number";
    for (const Column& c : k.columns)
        s += std::string(",") + c.name +
             (c.kind == K::Text ? " varchar2(" + std::to_string(DeclaredWidth(selection, c)) + ")" : " number");
    return s + ")";
}

struct Value
{
    bool set = false;
    K kind = K::Int;
    int i = 0;
    double d = 0;
    std::string text;
};

std::string NumberText(const DbfTable& dbf, int r, int j)
{
    if (dbf.Field(j).type == FieldType::Integer)
        return std::to_string(dbf.Integer(r, j));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::max(0, dbf.Field(j).decimals), dbf.Double(r, j));
    return text;
}

// A field's value into a column of the given kind.
void Take(const DbfTable& dbf, int r, int j, const Column& c, Value& v)
{
    const FieldType t = dbf.Field(j).type;
    if (c.kind == K::Text) {
        v = {true, K::Text, 0, 0, Cut(t == FieldType::String ? dbf.String(r, j) : NumberText(dbf, r, j), c.width)};
    } else if (t == FieldType::Integer) {
        v = {true, K::Int, dbf.Integer(r, j), 0, {}};
    } else if (t == FieldType::Double) {
        v = {true, K::Double, 0, dbf.Double(r, j), {}};
    }
}

void ReadFields(int selection, const FileKind& k, const DbfTable& dbf, int r, std::vector<Value>& values)
{
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldInfo& f = dbf.Field(j);
        for (std::size_t c = 0; c < k.columns.size(); ++c) {
            const Column& col = k.columns[c];
            if (selection == kLessees) {
                if (std::string(col.name).substr(0, kFieldNameWidth) != f.name)
                    continue;
            } else {
                const FieldType wanted = col.kind == K::Text     ? FieldType::String
                                         : col.kind == K::Double ? FieldType::Double
                                                                 : FieldType::Integer;
                if (col.field != j || f.type != wanted)
                    continue;
            }
            Take(dbf, r, j, col, values[c]);
            break;
        }
    }
}

void InsertInfo(Load& load, int refnum, std::vector<Value>& values)
{
    int ref = refnum;
    std::vector<short> ind(values.size());
    std::vector<std::vector<char>> texts(values.size());
    kvora::esql::HostVars vars = {HostVar::Int32(&ref)};
    for (std::size_t c = 0; c < values.size(); ++c) {
        Value& v = values[c];
        ind[c] = v.set ? 0 : -1;
        if (v.kind == K::Int) {
            vars.push_back(HostVar::Int32(&v.i, &ind[c]));
        } else if (v.kind == K::Double) {
            vars.push_back(HostVar::Double(&v.d, &ind[c]));
        } else {
            texts[c].assign(v.text.begin(), v.text.end());
            texts[c].push_back('\0');
            vars.push_back(HostVar::Text(texts[c].data(), texts[c].size(), &ind[c]));
        }
    }
    Execute(load, "ON_I", vars);
}

std::string Placeholders(std::size_t n)
{
    std::string s;
    for (std::size_t k = 1; k <= n; ++k)
        s += (k > 1 ? "," : "") + std::string(":c") + std::to_string(k);
    return s + ")";
}

// A part as stored: its first 5000 points, and the first point again when
// the last one differs from it.
std::vector<Point> StoredPart(const Shape& shape, const Run& r)
{
    std::vector<Point> run;
    const int n = std::min(r.count, static_cast<int>(kPartPoints));
    for (int j = r.first; j < r.first + n; ++j)
        run.push_back({shape.y[static_cast<std::size_t>(j)], shape.x[static_cast<std::size_t>(j)]});
    if (!run.empty() && (run.back().lat != run.front().lat || run.back().lon != run.front().lon))
        run.push_back(run.front());
    return run;
}

void Tables(Load& load, const FileKind& k)
{
    DatasetPrompt prompt;
    prompt.defaultName = LogonDataset();
    AskDataset(load, prompt);
    const bool shapes = load.mode != kLessees;
    if (shapes)
        NameTables(load, {k.info, k.vertex});
    else
        NameTables(load, {k.info});
    CheckTables(load);
    bool any = false, missing = false;
    for (const Table& t : load.tables) {
        any = any || t.exists;
        missing = missing || !t.exists;
    }
    if (any)
        OfferDrop(load, shapes ? std::vector<int>{kInfo, kVertex} : std::vector<int>{kInfo});
    for (const Table& t : load.tables)
        missing = missing || !t.exists;
    if (missing)
        AccessAndTablespaces(load);
    Table& info = load.T(kInfo);
    MakeInfoAndVertex(load, kInfo, Ddl(load.mode, k), (shapes ? kVertex : -1), kVertexColumns);
    // The index checks look for the kind's own index names (not the county
    // ones), so a later pass into kept tables finds them and creates none.
    CreateIndex(load, load.dataset + k.info + "_IDX", info, "(refnum)", kStorageInfo, load.ix);
    if (shapes)
        CreateIndex(load, load.dataset + k.vertex + "_IDX", load.T(kVertex), "(refnum)", kStorageVertex, load.ix);
}

void Records(Load& load, const FileKind& k)
{
    const bool shapes = load.mode != kLessees;
    const std::string& name = load.files.front();
    DbfTable dbf;
    ShpFile shp;
    OpenOneInput(load, dbf, shapes ? &shp : nullptr);
    if (shapes)
        Prepare(load, "ON_V", "insert into " + load.T(kVertex).name + " values(:c1,:c2,:c3,:c4,:c5)");
    Prepare(load, "ON_I", "insert into " + load.T(kInfo).name + " values(" + Placeholders(k.columns.size() + 1));
    std::vector<Value> values(k.columns.size());
    for (std::size_t c = 0; c < values.size(); ++c)
        values[c].kind = k.columns[c].kind;
    PointRows rows;
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        const int refnum = load.refnumBase + r + 1;
        ReadFields(load.mode, k, dbf, r, values);
        if (shapes) {
            Shape shape;
            ReadShape(load, shp, r, name, shape);
            rows.Clear();
            for (const Run& run : ShapeRuns(shape))
                rows.AddRun(refnum, StoredPart(shape, run));
            if (rows.Count() == 0)
                continue;
            rows.Insert(load, "ON_V");
        }
        InsertInfo(load, refnum, values);
    }
}

// One pass of the loader's menu: one file kind, one input file.  False
// when the loader goes back to its caller: a shape could not be read (or a
// table test failed).
bool Pass(int selection)
{
    Load load(Ending::Menu);
    load.mode = selection;
    const FileKind k = KindOf(selection);
    Guard([&] {
        if (!Opening(" Reads Halvik Shape file of Onshore Leases data "))
            Stop(load);
        Tables(load, k);
        InputDialogue dialogue;
        dialogue.coords = CoordQuestions::None;
        dialogue.blankAfterLines = false;
        if (load.mode == kLessees)
            dialogue.extensions = {".dbf"};
        AskInputFiles(load, dialogue);
        OpenLog(load, "_HALVIK.LOG", " Loading ARCINFO Shape Files Data...");
        RecordsLine("State /  County           ", load.refnumBase);
        Records(load, k);
        Release(load.shapeUnit);
        CommitRows(load, "The rows of this load were committed");
        Msg(" ");
        Release(load.logUnit);
        Msg(" --- Normal completion ---");
        xforc::CloseAll();
        Msg("[Stop]");
    });
    return load.failure != Failure::Menu;
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void ld_onslehshp(void)
{
    using xudbmgr::shape::Msg;
    for (;;) {
        Msg(" ");
        Msg(" Main Menu Options :");
        Msg("          1.  Load *LSE.dbf      ");
        Msg("          2.  Load *OWN.dbf      ");
        Msg("          3.  Load *LTR.dbf      ");
        Msg("          4.  Load *LSS.dbf (Leasee)  ");
        Msg("         16.  EXIT                 ");
        const int selection = xudbmgr::detail::AskInt(" Enter Selection : [ 16 ] ", 16, true);
        if (selection == 16) {
            Msg(" ***** Operator Exit *****");
            xforc::Stop();
        }
        if (selection < 1 || selection > 4) {
            Msg(" ***** Error.... Invalid Selection ***** ", 1);
            xforc::CloseAll();
            throw xforc::StopRequest(0);
        }
        if (!xudbmgr::shape::Pass(selection))
            return;
    }
}
