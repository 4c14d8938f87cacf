// ld_shoreline_shp: shoreline shapefiles (mode 1 Texas, 2 Louisiana) into
// the pair _SHI/_SHV of a dataset.  Every part of a shape is one segment
// with its own refnum and info row; the box of a row covers the parts of
// its shape read up to it.  In mode 1 the info rows carry the projection
// of field 7 and a script made of the number of field 5 and the name of
// field 8; mode 2 takes no attribute (projection 3, no script).
#include "shape_loader.h"

#include "XuDbmgr.h"

#include <cstdio>
#include <cstdlib>

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

enum { kInfo, kVertex };

const char* const kInfoColumns = "refnum number,maxlon number,minlon number,maxlat number,minlat number,"
                                 "bproj number,bunit varchar2(2),script varchar2(80))";

constexpr std::size_t kScriptWidth = 80;
constexpr long long kSevenDigits = 10000000;

// What the records of mode 1 give, kept until a later record replaces it.
struct Attributes
{
    std::string number; // the number of field 5 in general format
    int projection = 0; // field 7
    std::string name;   // field 8
};

// An integer in general format with 7 significant digits, trailing zeros
// dropped and the decimal point kept: "37.", or "1.234568E+007".
std::string GeneralFormat(int value)
{
    if (std::llabs(value) < kSevenDigits)
        return std::to_string(value) + ".";
    char text[32];
    std::snprintf(text, sizeof text, "%.6E", static_cast<double>(value));
    std::string s(text);
    const std::size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::snprintf(text, sizeof text, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return mantissa + text;
}

void Tables(Load& load)
{
    DatasetPrompt prompt;
    prompt.lead = " Enter Oracle Dataset : [ ";
    prompt.defaultName = load.mode == 1 ? "KVTX_STATE" : "KVLA_STATE";
    prompt.width = 80;
    prompt.emptyMessage = " --- MUST enter Oracle Dataset ---";
    AskDataset(load, prompt);
    NameTables(load, {"_SHI", "_SHV"});
    CheckTables(load);
    Table& info = load.T(kInfo);
    Table& vertex = load.T(kVertex);
    if (info.exists || vertex.exists)
        OfferDrop(load, {kInfo, kVertex});
    if (!info.exists || !vertex.exists)
        AccessAndTablespaces(load);
    MakeInfoAndVertex(load, kInfo, kInfoColumns, kVertex, kVertexColumns);
    CreateIndex(load, load.dataset + "_SHI_IDX", info, "(refnum,maxlon,minlon,maxlat,minlat)", kStorageInfo, load.ix);
    CreateIndex(load, load.dataset + "_SHV_IDX", vertex, "(refnum)", kStorageVertex, load.ix);
    detail::Sql().Commit();
    Check(load);
}

void ReadFields(const DbfTable& dbf, int r, Attributes& a)
{
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldType type = dbf.Field(j).type;
        if (type == FieldType::String && j == 8)
            a.name = Cut(dbf.String(r, j), kScriptWidth);
        else if (type == FieldType::Integer && j == 5)
            a.number = GeneralFormat(dbf.Integer(r, j));
        else if (type == FieldType::Integer && j == 7)
            a.projection = dbf.Integer(r, j);
    }
}

void InsertSegment(Load& load, int refnum, const Bounds& b, int bproj, const std::string& script)
{
    detail::TextVar<2> unit;
    detail::TextVar<kScriptWidth> text;
    unit.Set("fe");
    text.Set(script);
    int ref = refnum, proj = bproj;
    float maxlon = b.maxlon, minlon = b.minlon, maxlat = b.maxlat, minlat = b.minlat;
    Execute(load, "SH_I",
            {HostVar::Int32(&ref), HostVar::Float(&maxlon), HostVar::Float(&minlon), HostVar::Float(&maxlat),
             HostVar::Float(&minlat), HostVar::Int32(&proj), unit.Var(), text.Var()});
}

void Records(Load& load)
{
    const std::string& name = load.files.front();
    load.fileNumber = 1;
    CheckInputFiles(load, name, {".shp", ".dbf", ".shx"});
    LogInputLine(load);
    DbfTable dbf;
    ShpFile shp;
    OpenInput(load, name, dbf, &shp);
    Prepare(load, "SH_V", "insert into " + load.T(kVertex).name + " values(:c1,:c2,:c3,:c4,:c5)");
    Prepare(load, "SH_I", "insert into " + load.T(kInfo).name + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)");
    const Converter converter(load.coords);
    Attributes attributes;
    PointRows rows;
    int further = 0; // parts after the first of their shape, in this file
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        int refnum = load.refnumBase + r + 1 + further;
        if (load.mode == 1)
            ReadFields(dbf, r, attributes);
        Bounds bounds;
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        const bool parts = shape.HasParts();
        const int bproj = load.mode == 1 && parts ? attributes.projection : load.mode == 1 ? 2 : 3;
        const std::string script = load.mode == 1 && parts ? Cut(attributes.number + attributes.name, kScriptWidth)
                                                           : std::string();
        const std::vector<Run> runs = ShapeRuns(shape);
        for (std::size_t p = 0; p < runs.size(); ++p) {
            if (p > 0) {
                ++further;
                ++refnum;
            }
            rows.Clear();
            rows.AddRun(refnum, ConvertRun(load, shape, runs[p], converter, &bounds, name));
            if (rows.Count() == 0)
                continue;
            rows.Insert(load, "SH_V");
            InsertSegment(load, refnum, bounds, bproj, script);
        }
    }
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void ld_shoreline_shp(int* mode)
{
    using namespace xudbmgr::shape;
    Load load(Ending::Process);
    load.mode = mode ? *mode : 0;
    if (!Opening(" Reads ARCINFO Shape file of Texas, ALASKA and Louisiana shoreline "))
        Stop(load);
    Tables(load);
    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::Always;
    dialogue.dashedLines = true;
    AskInputFiles(load, dialogue);
    OpenLog(load, "_HALVIK.LOG", " Loading ARCINFO Shape Files Data...");
    RecordsLine("Shore Line File          ", load.refnumBase);
    Records(load);
    Complete(load);
}
