// ld_alaska_shp: one shapefile of an Alaska culture kind (1 to 11) into the
// kind's table pair.  Attributes come by exact field name (and, for three
// kinds, field position) into an attribute record that lives for the file;
// every part of a shape is stored as pieces of at most 24,999 vertices,
// each under its own refnum with its own info row, where every piece after
// the first of a record carries 0 in the kind's leading integer column.
//
// The three-mile lines (kind 8, _MII) and the shoreline (kind 9, _SHI) are
// tables the map reads by their bounds: they are created with the bound
// columns of the dataset schema (and, for the shoreline, its bproj, bunit
// and script) before the kind's own columns, and each piece's row carries
// its box.
#include "shape_loader.h"

#include "XuDbmgr.h"

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

enum { kInfo, kVertex };

constexpr int kPieceVertices = 24999;
constexpr int kKinds = 11;

enum class K { Int, Double, Text };

struct Column
{
    std::string name;
    K kind = K::Int;
    std::size_t width = 0; // texts
};

struct FieldRule
{
    std::string field;
    FieldType type;
    int column;           // index into the kind's columns
    std::size_t cut = 0;  // strings, and integers written as text
    int position = -1;    // the only field index where the name counts; -1 any
    bool setsRefnum = false;
};

struct Kind
{
    const char* infoSuffix = nullptr;
    const char* vertexSuffix = nullptr;
    std::vector<Column> columns;
    std::vector<FieldRule> rules;
    int leading = -1;       // the leading integer column, -1 none
    bool bounds = false;    // bound columns before the kind's own
    bool shoreline = false; // bproj, bunit and script after the bounds
};

Kind MakeKind(const char* info, const char* vertex, std::vector<Column> columns)
{
    Kind k;
    k.infoSuffix = info;
    k.vertexSuffix = vertex;
    k.columns = std::move(columns);
    return k;
}

Column I(const char* n)
{
    return {n, K::Int, 0};
}
Column D(const char* n)
{
    return {n, K::Double, 0};
}
Column T(const char* n, std::size_t w)
{
    return {n, K::Text, w};
}

// Kinds 3, 6 and 7: arcs of a boundary with two kind-specific integers.
Kind BoundaryKind(const char* info, const char* vertex, const char* a, const char* aField, const char* b,
                  const char* bField)
{
    Kind k = MakeKind(info, vertex, {I("FNODE"), I("TNODE"), I("LPOLY"), I("RPOLY"), D("LENGTH"), I(a), I(b), T("MMS_REGION", 3),
                          T("BDRY_TYPE", 3), T("BDRY_PT_PR", 12), T("BDRY_APRV_DATE", 12), T("BLOCK_NUMB", 12),
                          I("BDRY_NM_CD"), T("BDRY_NM_TX", 40), I("BDRY_COV_S")});
    k.rules = {{"LENGTH", FieldType::Double, 4},          {"FNODE_", FieldType::Integer, 0},
               {"TNODE_", FieldType::Integer, 1},         {"LPOLY_", FieldType::Integer, 2},
               {"RPOLY_", FieldType::Integer, 3},         {aField, FieldType::Integer, 5},
               {bField, FieldType::Integer, 6},           {"BDRY_NM_CD", FieldType::Integer, 12},
               {"BDRY_COV_S", FieldType::Integer, 14},    {"MMS_REGION", FieldType::String, 7, 11},
               {"BDRY_TYPE_", FieldType::String, 8, 15},  {"BDRY_PT_PR", FieldType::String, 9, 12},
               {"BDRY_APRV_", FieldType::String, 10, 25}, {"BLOCK_NUMB", FieldType::String, 11, 10},
               {"BDRY_NM_TX", FieldType::String, 13, 40}};
    k.leading = 0;
    return k;
}

// Kinds 2 and 11: protraction limits or clips.
Kind ProtractionKind(const char* info, const char* vertex, const char* a, const char* b, const char* aField,
                     const char* bField, bool setsRefnum)
{
    Kind k = MakeKind(info,
           vertex,
           {D("AREA"), D("PERIMETER"), I(a), I(b), T("MMS_REGION", 3), T("PROT_NUMBER", 10), T("PROT_APRV_DATE", 11),
            T("PROT_NAME", 25), T("PROJ_ZONE", 10)});
    k.rules = {{"AREA", FieldType::Double, 0},
               {"PERIMETER", FieldType::Double, 1},
               {aField, FieldType::Integer, 2, 0, 2},
               {bField, FieldType::Integer, 3, 0, 3, setsRefnum},
               {"MMS_REGION", FieldType::String, 4, 11},
               {"PROT_NUMBE", FieldType::String, 5, 15},
               {"PROT_APRV_", FieldType::String, 6, 12},
               {"PROT_NAME", FieldType::String, 7, 25},
               {"PROJ_ZONE_", FieldType::String, 8, 10}};
    k.leading = 2;
    return k;
}

Kind KindOf(int kind)
{
    switch (kind) {
    case 1: {
        Kind k = MakeKind("_BLKI",
               "_BLKV",
               {D("AREA"), D("PERIMETER"), I("BLK_CLIP"), I("BLK_CLIP_I"), T("MMS_REGION", 3), T("MMS_PLAN_A", 10),
                T("PROT_NUMBER", 10), T("PROT_APRV_DATE", 11), T("BLOCK_NUMBER", 10), T("BLK_FED_APRV_DATE", 11),
                T("BLOCK_LAB", 10), T("AC_LAB", 10)});
        k.rules = {{"AREA", FieldType::Double, 0},           {"PERIMETER", FieldType::Double, 1},
                   {"BLK_CLIP_", FieldType::Integer, 2},     {"BLK_CLIP_I", FieldType::Integer, 3},
                   {"MMS_REGION", FieldType::String, 4, 11}, {"MMS_PLAN_A", FieldType::String, 5, 15},
                   {"PROT_NUMBE", FieldType::String, 6, 15}, {"PROT_APRV_", FieldType::String, 7, 12},
                   {"BLOCK_NUMB", FieldType::String, 8, 12}, {"BLK_FED_AP", FieldType::String, 9, 12},
                   {"BLOCK_LAB", FieldType::String, 10, 12}, {"AC_LAB", FieldType::String, 11, 12}};
        k.leading = 2;
        return k;
    }
    case 2:
        return ProtractionKind("_PROTI", "_PROTV", "PROT_LIMIT_1", "PROT_LIMIT_2", "PROTLIMIT_", "PROTLIMIT_", false);
    case 3:
        return BoundaryKind("_FEDI", "_FEDV", "FEDSTATE", "FEDSTATE_", "FEDSTATE_I", "FEDSTATE_I");
    case 4: {
        Kind k = MakeKind("_COASTI",
               "_COASTV",
               {I("FNODE"), I("TNODE"), I("LPOLY"), I("RPOLY"), D("LENGTH"), I("COAST"), I("COAST_ID")});
        k.rules = {{"LENGTH", FieldType::Double, 4}, {"FNODE_", FieldType::Integer, 0}, {"TNODE_", FieldType::Integer, 1},
                   {"LPOLY_", FieldType::Integer, 2}, {"RPOLY_", FieldType::Integer, 3}, {"COAST_", FieldType::Integer, 5},
                   {"COAST_ID", FieldType::Integer, 6}};
        k.leading = 0;
        return k;
    }
    case 5: {
        Kind k = MakeKind("_PLANAI", "_PLANAV", {D("AREA"), D("PERIMETER"), I("PLANAREA_1"), I("PLANAREA_2"), T("MMS_PLAN_A", 3)});
        k.rules = {{"AREA", FieldType::Double, 0},
                   {"PERIMETER", FieldType::Double, 1},
                   {"PLANAREA_", FieldType::Integer, 2, 0, 2},
                   {"PLANAREA_I", FieldType::Integer, 3, 0, 3},
                   {"MMS_PLAN_A", FieldType::String, 4, 11}};
        k.leading = 2;
        return k;
    }
    case 6:
        return BoundaryKind("_LI8GI", "_LI8GV", "LINE_8G", "LINE_8G_", "LINE_8G_ID", "LINE_8G_ID");
    case 7:
        return BoundaryKind("_CSBI", "_CSBV", "CSB_", "CSB_", "CSB_ID", "CSB_ID");
    case 8: {
        Kind k = MakeKind("_MII",
               "_MIV",
               {T("LIMIT", 30), T("LOCATION", 50), T("STATE", 30), I("APPRVDATE"), T("SRCSCALE", 20),
                T("SRCBEGINYR", 5), T("SRCENDYR", 5), T("SRCDATUM", 20)});
        k.rules = {{"APPRVDATE", FieldType::Integer, 3},    {"LIMIT", FieldType::String, 0, 30},
                   {"LOCATION", FieldType::String, 1, 50},  {"STATE", FieldType::String, 2, 30},
                   {"SRCSCALE", FieldType::String, 4, 20},  {"SRCBEGINYR", FieldType::String, 5, 5},
                   {"SRCENDYR", FieldType::String, 6, 5},   {"SRCDATUM", FieldType::String, 7, 20}};
        k.leading = 3;
        k.bounds = true; // bound columns added: the map reads this family by its box
        return k;
    }
    case 9: {
        Kind k = MakeKind("_SHI",
               "_SHV",
               {T("OBJECT_ID", 30), T("NAME1", 50), T("WATER_TYPE", 30), T("SOURCE1", 50), D("SCALE1"), T("DATE1", 20)});
        k.rules = {{"SCALE", FieldType::Double, 4},         {"OBJECT_ID", FieldType::String, 0, 30},
                   {"NAME", FieldType::String, 1, 50},      {"WATER_TYPE", FieldType::String, 2, 50},
                   {"SOURCE", FieldType::String, 3, 30},    {"DATE", FieldType::String, 5, 5}};
        k.bounds = true; // the shoreline family's box, bproj, bunit and script added for the map
        k.shoreline = true;
        return k;
    }
    case 10: {
        Kind k = MakeKind("_2_MII", "_2_MIV", {T("HANDLE", 20)});
        k.rules = {{"AUTOID", FieldType::Integer, 0, 30}, {"Handle", FieldType::String, 0, 30}};
        return k;
    }
    default:
        return ProtractionKind("_PRO_CI", "_PRO_CV", "PROTCLIP_1", "PROTCLIP_2", "PROTCLIP_", "PROTCLIP_I", true);
    }
}

std::string Ddl(const Kind& k)
{
    std::string s = "REFNUM number";
    if (k.bounds)
        s += ",maxlon number,minlon number,maxlat number,minlat number";
    if (k.shoreline)
        s += ",bproj number,bunit varchar2(2),script varchar2(80)";
    for (const Column& c : k.columns)
        s += "," + c.name + (c.kind == K::Text ? " varchar2(" + std::to_string(c.width) + ")" : " number");
    return s + ")";
}

std::string InsertText(const Kind& k, const std::string& table)
{
    std::string names = "REFNUM";
    int n = 1;
    if (k.bounds) {
        names += ",maxlon,minlon,maxlat,minlat";
        n += 4;
    }
    for (const Column& c : k.columns)
        names += "," + c.name;
    n += static_cast<int>(k.columns.size());
    std::string values;
    for (int i = 1; i <= n; ++i)
        values += (i > 1 ? "," : "") + std::string(":c") + std::to_string(i);
    return "insert into " + table + " (" + names + ") values(" + values + ")";
}

// The attribute record of a file.
struct Value
{
    int i = 0;
    double d = 0;
    std::string text;
};

void ReadFields(const DbfTable& dbf, int r, const Kind& k, std::vector<Value>& values, int& refnum)
{
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldInfo& f = dbf.Field(j);
        for (const FieldRule& rule : k.rules) {
            if (rule.field != f.name || rule.type != f.type || (rule.position >= 0 && rule.position != j))
                continue;
            Value& v = values[static_cast<std::size_t>(rule.column)];
            const K kind = k.columns[static_cast<std::size_t>(rule.column)].kind;
            if (f.type == FieldType::Double)
                v.d = dbf.Double(r, j);
            else if (f.type == FieldType::String)
                v.text = Cut(dbf.String(r, j), rule.cut);
            else if (kind == K::Text)
                v.text = Cut(std::to_string(dbf.Integer(r, j)), rule.cut);
            else
                v.i = dbf.Integer(r, j);
            if (rule.setsRefnum)
                refnum = v.i;
            break;
        }
    }
}

class Pieces
{
public:
    Pieces(Load& load, const Kind& kind, std::vector<Value>& values, int& refnum)
        : m_load(load), m_kind(kind), m_values(values), m_refnum(refnum)
    {
    }

    void Add(const Point& p) { m_points.push_back(p); }
    bool Full() const { return static_cast<int>(m_points.size()) >= kPieceVertices; }

    // Stores the piece held (nothing for none).
    void Store()
    {
        if (m_points.empty())
            return;
        PointRows rows;
        rows.AddRun(m_refnum, m_points);
        rows.Insert(m_load, "AK_V");
        Msg(" RefNumber being processed :" + Right(m_refnum, 8) + "  # points " + Right(rows.Count(), 6));
        InsertInfo();
        if (m_kind.leading >= 0)
            m_values[static_cast<std::size_t>(m_kind.leading)].i = 0;
        ++m_refnum;
        m_points.clear();
    }

private:
    void InsertInfo()
    {
        Bounds b;
        for (const Point& p : m_points)
            b.Add(p.lat, p.lon);
        float box[4] = {b.maxlon, b.minlon, b.maxlat, b.minlat};
        int refnum = m_refnum;
        std::vector<short> ind(m_kind.columns.size());
        std::vector<std::vector<char>> texts(m_kind.columns.size());
        kvora::esql::HostVars vars = {HostVar::Int32(&refnum)};
        if (m_kind.bounds)
            for (float& f : box)
                vars.push_back(HostVar::Float(&f));
        for (std::size_t c = 0; c < m_kind.columns.size(); ++c) {
            Value& v = m_values[c];
            const Column& col = m_kind.columns[c];
            if (col.kind == K::Int) {
                vars.push_back(HostVar::Int32(&v.i));
            } else if (col.kind == K::Double) {
                vars.push_back(HostVar::Double(&v.d));
            } else {
                texts[c].assign(v.text.begin(), v.text.end());
                texts[c].push_back('\0');
                vars.push_back(HostVar::Text(texts[c].data(), texts[c].size(), &ind[c]));
            }
        }
        Execute(m_load, "AK_I", vars);
    }

    Load& m_load;
    const Kind& m_kind;
    std::vector<Value>& m_values;
    int& m_refnum;
    std::vector<Point> m_points;
};

void Tables(Load& load, const Kind& kind)
{
    DatasetPrompt prompt;
    const std::string logonDataset = LogonDataset();
    prompt.defaultName = logonDataset.empty() ? "ALA08" : logonDataset;
    prompt.width = 40;
    AskDataset(load, prompt);
    NameTables(load, {kind.infoSuffix, kind.vertexSuffix});
    CheckTables(load);
    Table& info = load.T(kInfo);
    Table& vertex = load.T(kVertex);
    if (info.exists || vertex.exists)
        OfferDrop(load, {kInfo, kVertex});
    if (!info.exists || !vertex.exists)
        AccessAndTablespaces(load);
    MakeInfoAndVertex(load, kInfo, Ddl(kind), kVertex, kVertexColumns);
    CreateIndex(load, load.dataset + kind.infoSuffix + "_IDX", info,
                kind.bounds ? "(refnum,maxlon,minlon,maxlat,minlat)" : "(refnum)", kStorageInfo, load.ix);
}

void Records(Load& load, const Kind& kind)
{
    const std::string& name = load.files.front();
    load.fileNumber = 1;
    CheckInputFiles(load, name, {".dbf", ".shp", ".shx"});
    LogInputLine(load);
    DbfTable dbf;
    ShpFile shp;
    OpenInput(load, name, dbf, &shp);
    Prepare(load, "AK_V", "insert into " + load.T(kVertex).name + " values(:c1,:c2,:c3,:c4,:c5)");
    Prepare(load, "AK_I", InsertText(kind, load.T(kInfo).name));
    Converter::Options options;
    options.wrapLongitude = true;
    const Converter converter(load.coords, options);
    std::vector<Value> values(kind.columns.size());
    int refnum = load.refnumBase + 1;
    Pieces pieces(load, kind, values, refnum);
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        ReadFields(dbf, r, kind, values, refnum);
        if (load.mode == kKinds && values[3].i == 0)
            continue;
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        if (!shape.HasParts())
            continue;
        for (const Run& run : ShapeRuns(shape)) {
            for (int j = run.first; j < run.first + run.count; ++j) {
                if (pieces.Full())
                    pieces.Store();
                Point p;
                if (!converter.Convert(shape.x[static_cast<std::size_t>(j)], shape.y[static_cast<std::size_t>(j)], p))
                    Fail(load, "a point of " + name + " cannot be converted");
                pieces.Add(p);
            }
            pieces.Store();
        }
    }
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void ld_alaska_shp(int* kind)
{
    using namespace xudbmgr::shape;
    Load load(Ending::Process);
    load.mode = kind ? *kind : 0;
    // Kind 12 (and any other number) has no tables: said and stopped, not
    // run into an SQL error with blank table names.
    if (load.mode < 1 || load.mode > kKinds)
        NoSuchMode(load, "ld_alaska_shp");
    const Kind k = KindOf(load.mode);
    if (!Opening(" LOAD ALASKA data Shape files "))
        Stop(load);
    Tables(load, k);
    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::Alaska;
    AskInputFiles(load, dialogue);
    OpenLog(load, "_HALVIK.LOG", " Loading ALASKA Shape Files Data...");
    RecordsLine("ALASKA data ", load.refnumBase);
    Records(load, k);
    Complete(load, true, true);
}
