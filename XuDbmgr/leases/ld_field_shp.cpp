// ld_field_shp: field outlines (mode 1, _FLDOI/_FLDOV) and play zones
// (mode 2, _PLAYI/_PLAYV) whose points are longitude and latitude.  The
// attributes go to their columns by dBase field name and type; several
// names may feed one column, the later field of a record winning.  A
// column that no field of the file has filled is stored as null.
#include "shape_loader.h"

#include "XuDbmgr.h"

#include <array>

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

enum { kInfo, kVertex };

constexpr std::size_t kPartPoints = 50000;

enum class Kind { Int, Double, Text };

struct Column
{
    const char* name;
    Kind kind;
    std::size_t width; // texts
};

// Field name, field type, column index (-1: read and not stored).
struct FieldRule
{
    const char* field;
    FieldType type;
    int column;
};

const Column kFieldColumns[] = {
    {"REFNUM", Kind::Int, 0},    {"AREA", Kind::Double, 0},    {"PERIMETER", Kind::Double, 0},
    {"FSFLDS", Kind::Int, 0},    {"FSFLDS_ID", Kind::Int, 0},  {"FIELDCODE", Kind::Int, 0},
    {"FIELDNAME", Kind::Text, 30}, {"CUMO", Kind::Int, 0},     {"CUMG", Kind::Int, 0},
    {"REMO", Kind::Int, 0},      {"REMG", Kind::Int, 0},
};

const FieldRule kFieldRules[] = {
    {"AREA", FieldType::Double, 1},       {"PERIMETER", FieldType::Double, 2}, {"FEDFLDS_", FieldType::Integer, 3},
    {"FEDFLDS_ID", FieldType::Integer, 4}, {"STATEFD_", FieldType::Integer, 3}, {"STATEFD_ID", FieldType::Integer, 4},
    {"FIELDCODE", FieldType::Integer, 5}, {"CUMO", FieldType::Integer, 7},     {"CUMG", FieldType::Integer, 8},
    {"REMO", FieldType::Integer, 9},      {"REMG", FieldType::Integer, 10},    {"FIELDNAME", FieldType::String, 6},
};

const Column kPlayColumns[] = {
    {"REFNUM", Kind::Int, 0}, {"FNODE", Kind::Int, 0},   {"TNODE", Kind::Int, 0},     {"LPOLY", Kind::Int, 0},
    {"RPOLY", Kind::Int, 0},  {"LENGTH", Kind::Double, 0}, {"PLAY", Kind::Int, 0},    {"PLAY_ID", Kind::Int, 0},
    {"GISPLAY", Kind::Text, 10}, {"PLYCDE", Kind::Int, 0}, {"SS", Kind::Int, 0},      {"WDEP", Kind::Int, 0},
    {"THKAM", Kind::Int, 0},  {"TAREAM", Kind::Int, 0},  {"AVPORO", Kind::Int, 0},    {"PERM", Kind::Int, 0},
    {"TI", Kind::Int, 0},     {"PI", Kind::Int, 0},      {"SW", Kind::Int, 0},        {"API", Kind::Int, 0},
    {"SPGR", Kind::Double, 0}, {"OGOR", Kind::Int, 0},   {"YIELD", Kind::Double, 0},  {"CUMO", Kind::Int, 0},
    {"CUMG", Kind::Int, 0},   {"REMO", Kind::Int, 0},    {"REMG", Kind::Int, 0},      {"ORF", Kind::Double, 0},
    {"GRF", Kind::Double, 0},
};

const FieldRule kPlayRules[] = {
    {"LENGTH", FieldType::Double, 5},   {"SPGR", FieldType::Double, 20},    {"YIELD", FieldType::Double, 22},
    {"ORF", FieldType::Double, 27},     {"GRF", FieldType::Double, 28},     {"FNODE_", FieldType::Integer, 1},
    {"TNODE_", FieldType::Integer, 2},  {"LPOLY_", FieldType::Integer, 3},  {"RPOLY_", FieldType::Integer, 4},
    {"_LENGTH", FieldType::Integer, -1}, {"LM_", FieldType::Integer, 6},    {"LPL_", FieldType::Integer, 6},
    {"LP_", FieldType::Integer, 6},     {"MES_", FieldType::Integer, 6},    {"MM_", FieldType::Integer, 6},
    {"MPL_", FieldType::Integer, 6},    {"OL_", FieldType::Integer, 6},     {"UM_", FieldType::Integer, 6},
    {"UPL_", FieldType::Integer, 6},    {"UP_", FieldType::Integer, 6},     {"LM_ID", FieldType::Integer, 7},
    {"LPL_ID", FieldType::Integer, 7},  {"LP_ID", FieldType::Integer, 7},   {"MES_ID", FieldType::Integer, 7},
    {"MM_ID", FieldType::Integer, 7},   {"MPL_ID", FieldType::Integer, 7},  {"OL_ID", FieldType::Integer, 7},
    {"UM_ID", FieldType::Integer, 7},   {"UPL_ID", FieldType::Integer, 7},  {"UP_ID", FieldType::Integer, 7},
    {"PLYCDE", FieldType::Integer, 9},  {"SS", FieldType::Integer, 10},     {"WDEP", FieldType::Integer, 11},
    {"THKAM", FieldType::Integer, 12},  {"TAREAM", FieldType::Integer, 13}, {"AVPORO", FieldType::Integer, 14},
    {"PERM", FieldType::Integer, 15},   {"TI", FieldType::Integer, 16},     {"PI", FieldType::Integer, 17},
    {"SW", FieldType::Integer, 18},     {"API", FieldType::Integer, 19},    {"_SPGR", FieldType::Integer, -1},
    {"OGOR", FieldType::Integer, 21},   {"_YIELD", FieldType::Integer, -1}, {"CUMO", FieldType::Integer, 23},
    {"CUMG", FieldType::Integer, 24},   {"REMO", FieldType::Integer, 25},   {"REMG", FieldType::Integer, 26},
    {"GISPLAY", FieldType::String, 8},
};

const char* const kFieldDdl = "REFNUM       number,AREA          number,PERIMETER        number,"
                              "FSFLDS        number,FSFLDS_ID        number,FIELDCODE     number,"
                              "FIELDNAME        varchar2(30),CUMO    number,CUMG             number,"
                              "REMO          number,REMG             number )";
const char* const kPlayDdl =
    "REFNUM    number,FNODE      number,TNODE         number,LPOLY      number,RPOLY     number,"
    "LENGTH        number,PLAY          number,PLAY_ID     number,GISPLAY       varchar2(10),"
    "PLYCDE        number,SS         number,WDEP          number,THKAM         number,TAREAM     number,"
    "AVPORO    number,PERM          number,TI         number,PI        number,SW            number,"
    "API        number,SPGR      number,OGOR       number,YIELD         number,CUMO       number,"
    "CUMG          number,REMO       number,REMG          number,ORF        number,GRF           number )";

// One column's value in a record; unset columns bind null.
struct Value
{
    bool set = false;
    int i = 0;
    double d = 0;
    std::string text;
};

struct Layout
{
    std::vector<Column> columns;
    std::vector<FieldRule> rules;
};

Layout LayoutOf(int mode)
{
    if (mode == 1)
        return {{std::begin(kFieldColumns), std::end(kFieldColumns)}, {std::begin(kFieldRules), std::end(kFieldRules)}};
    return {{std::begin(kPlayColumns), std::end(kPlayColumns)}, {std::begin(kPlayRules), std::end(kPlayRules)}};
}

void ReadFields(const DbfTable& dbf, int r, const Layout& layout, std::vector<Value>& values)
{
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldInfo& f = dbf.Field(j);
        for (const FieldRule& rule : layout.rules) {
            if (f.name != rule.field || f.type != rule.type)
                continue;
            if (rule.column < 0)
                break;
            Value& v = values[static_cast<std::size_t>(rule.column)];
            const Column& c = layout.columns[static_cast<std::size_t>(rule.column)];
            v.set = true;
            if (c.kind == Kind::Int)
                v.i = dbf.Integer(r, j);
            else if (c.kind == Kind::Double)
                v.d = dbf.Double(r, j);
            else // GISPLAY is cut at its column's 10 characters, not 11, so the row fits
                v.text = Cut(dbf.String(r, j), c.width);
            break;
        }
    }
}

void InsertInfo(Load& load, const Layout& layout, std::vector<Value>& values)
{
    const std::size_t n = layout.columns.size();
    std::vector<short> ind(n);
    std::vector<std::array<char, 31>> texts(n);
    kvora::esql::HostVars vars;
    for (std::size_t k = 0; k < n; ++k) {
        Value& v = values[k];
        ind[k] = v.set ? 0 : -1;
        switch (layout.columns[k].kind) {
        case Kind::Int:
            vars.push_back(HostVar::Int32(&v.i, &ind[k]));
            break;
        case Kind::Double:
            vars.push_back(HostVar::Double(&v.d, &ind[k]));
            break;
        case Kind::Text: {
            const std::size_t w = layout.columns[k].width;
            std::fill(texts[k].begin(), texts[k].end(), '\0');
            std::copy(v.text.begin(), v.text.begin() + static_cast<long>(std::min(v.text.size(), w)), texts[k].begin());
            vars.push_back(HostVar::Text(texts[k].data(), w + 1, &ind[k]));
            break;
        }
        }
    }
    Execute(load, "FO_I", vars);
}

std::string Placeholders(std::size_t n)
{
    std::string s;
    for (std::size_t k = 1; k <= n; ++k)
        s += (k > 1 ? "," : "") + std::string(":c") + std::to_string(k);
    return s + ")";
}

void Tables(Load& load)
{
    DatasetPrompt prompt;
    const std::string logonDataset = LogonDataset();
    prompt.defaultName = logonDataset.empty() ? "GULFMEX" : logonDataset;
    prompt.width = 40;
    AskDataset(load, prompt);
    if (load.mode == 1)
        NameTables(load, {"_FLDOI", "_FLDOV"});
    else
        NameTables(load, {"_PLAYI", "_PLAYV"});
    CheckTables(load);
    Table& info = load.T(kInfo);
    bool ask = true;
    if (info.exists)
        ask = OfferDrop(load, {kInfo, kVertex});
    if (ask)
        AccessAndTablespaces(load);
    MakeInfoAndVertex(load, kInfo, load.mode == 1 ? kFieldDdl : kPlayDdl, kVertex, kVertexColumns);
    CreateIndex(load, load.dataset + info.suffix + "_IDX", info, "(refnum)", kStorageInfo, load.ix);
}

// The points of a shape as they stand: Y latitude, X longitude, at most
// the first 50,000 of each part.
void ShapePoints(const Shape& shape, int refnum, PointRows& rows)
{
    for (const Run& r : ShapeRuns(shape)) {
        std::vector<Point> run;
        const int n = std::min(r.count, static_cast<int>(kPartPoints));
        for (int j = r.first; j < r.first + n; ++j)
            run.push_back({shape.y[static_cast<std::size_t>(j)], shape.x[static_cast<std::size_t>(j)]});
        rows.AddRun(refnum, run);
    }
}

void Records(Load& load)
{
    const std::string& name = load.files.front();
    load.fileNumber = 1;
    CheckInputFiles(load, name, {".dbf", ".shp", ".shx"});
    LogInputLine(load);
    DbfTable dbf;
    ShpFile shp;
    OpenInput(load, name, dbf, &shp);
    const Layout layout = LayoutOf(load.mode);
    Prepare(load, "FO_V", "insert into " + load.T(kVertex).name + " values(:c1,:c2,:c3,:c4,:c5)");
    Prepare(load, "FO_I", "insert into " + load.T(kInfo).name + " values(" + Placeholders(layout.columns.size()));
    std::vector<Value> values(layout.columns.size());
    int refnum = load.refnumBase;
    PointRows rows;
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        ReadFields(dbf, r, layout, values);
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        ++refnum;
        rows.Clear();
        ShapePoints(shape, refnum, rows);
        if (rows.Count() == 0)
            continue;
        rows.Insert(load, "FO_V");
        // The count the array insert reports: 0 for a single-row insert.
        const int written = rows.Count() > 1 ? rows.Count() : 0;
        Msg(" RefNumber being processed :" + Right(refnum, 8) + "  # points " + Right(written, 6));
        values[0] = {true, refnum, 0, {}};
        InsertInfo(load, layout, values);
    }
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void ld_field_shp(int* mode)
{
    using namespace xudbmgr::shape;
    Load load(Ending::Process);
    load.mode = mode ? *mode : 0;
    if (!Opening(" LOAD Field Outline / Play Shape files "))
        Stop(load);
    if (load.mode != 1 && load.mode != 2)
        NoSuchMode(load, "ld_field_shp");
    Tables(load);
    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::None;
    dialogue.blankAfterLines = false;
    AskInputFiles(load, dialogue);
    OpenLog(load, "_FILEDO.LOG", " Loading Field Outline / Play Zone Shape Files Data...");
    RecordsLine(" Field Outline / Play Zone data ", load.refnumBase);
    Records(load);
    Complete(load, true, true);
}
