// ld_lblock_shp: state lease blocks (mode 1 Texas, 2 Louisiana) into the
// block bounds table _LBD, the block info table _LBI and the outline table
// _LBV of a dataset.  The block identifier (area code, number, extension)
// comes from the string in the first dBase field.
//
// The info table carries the column planning_area beside the loader's own,
// as the dataset schema defines it for the lease-block readers; the
// loader's insert names its columns and leaves it null.
#include "shape_loader.h"

#include "XuDbmgr.h"


namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

enum { kBounds, kInfo, kVertex };

const char* const kBoundsColumns = "AREACODE varchar2(6),maxlon number,minlon number,maxlat number,minlat number,"
                                   "bproj number,bunit varchar2(2) ) ";
const char* const kInfoColumns = "areacode varchar2(6),lbnum number,lbext varchar2(3),pltpri varchar2(1),"
                                 "refnum number,avg_wdepth number,min_wdepth number,max_wdepth number,"
                                 "planning_area varchar2(1)) ";

struct BlockId
{
    std::string area;
    int number = 0;
    std::string ext;
};

BlockId ParseBlock(const std::string& text)
{
    BlockId b;
    b.area = Cut(text, 2);
    b.number = text.size() > 2 ? LeadingInteger(std::string_view(text).substr(2)) : 0;
    b.ext = text.size() >= 7 ? Cut(std::string_view(text).substr(6), 3) : std::string();
    return b;
}

void Tables(Load& load)
{
    DatasetPrompt prompt;
    prompt.lead = " Enter Oracle Dataset : [ ";
    prompt.defaultName = load.mode == 1 ? "TX_STATE" : "LA_STATE";
    prompt.width = 80;
    prompt.emptyMessage = " --- MUST enter Oracle Dataset ---";
    AskDataset(load, prompt);
    NameTables(load, {"_LBD", "_LBI", "_LBV"});
    CheckTables(load);
    if (load.T(kBounds).exists || load.T(kInfo).exists || load.T(kVertex).exists)
        OfferDrop(load, {kBounds, kInfo, kVertex});
    if (!load.T(kBounds).exists || !load.T(kInfo).exists || !load.T(kVertex).exists)
        AccessAndTablespaces(load);
    if (!load.T(kBounds).exists)
        CreateTable(load, load.T(kBounds), kBoundsColumns, kStorageInfo);
    MakeInfoAndVertex(load, kInfo, kInfoColumns, kVertex, kVertexColumns);
    const std::string& ds = load.dataset;
    CreateIndex(load, ds + "_LBD_IDX", load.T(kBounds), "(areacode,maxlon,minlon,maxlat,minlat)", kStorageInfo,
                load.ix);
    CreateIndex(load, ds + "_LBI_IDX", load.T(kInfo), "(areacode,lbnum,lbext)", kStorageVertex, load.ix);
    CreateIndex(load, ds + "_LBI_IDX2", load.T(kInfo), "(refnum)", kStorageVertex, load.ix);
    CreateIndex(load, ds + "_LBV_IDX", load.T(kVertex), "(refnum)", kStorageVertex, load.ix);
    CreateIndex(load, ds + "_LBV_IDX2", load.T(kVertex), "(lat,lon)", kStorageVertex, load.ix);
}

void PrepareInserts(Load& load)
{
    Prepare(load, "LB_V", "insert into " + load.T(kVertex).name + " values(:c1,:c2,:c3,:c4,:c5)");
    Prepare(load, "LB_I",
            "insert into " + load.T(kInfo).name +
                " (areacode,lbnum,lbext,pltpri,refnum,avg_wdepth,min_wdepth,max_wdepth) values(" +
                ":c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)");
    Prepare(load, "LB_D", "insert into " + load.T(kBounds).name + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7)");
}

void InsertBlock(Load& load, const BlockId& id, int refnum, const Bounds& b)
{
    detail::TextVar<6> area;
    detail::TextVar<3> ext;
    detail::TextVar<1> pltpri;
    detail::TextVar<2> unit;
    area.Set(id.area);
    ext.Set(id.ext);
    pltpri.Set(" ");
    unit.Set("fu");
    int number = id.number, ref = refnum, zero[3] = {0, 0, 0};
    int bproj = load.mode == 1 ? 2 : 3;
    float maxlon = b.maxlon, minlon = b.minlon, maxlat = b.maxlat, minlat = b.minlat;
    Execute(load, "LB_I",
            {area.Var(), HostVar::Int32(&number), ext.Var(), pltpri.Var(), HostVar::Int32(&ref),
             HostVar::Int32(&zero[0]), HostVar::Int32(&zero[1]), HostVar::Int32(&zero[2])});
    Execute(load, "LB_D",
            {area.Var(), HostVar::Float(&maxlon), HostVar::Float(&minlon), HostVar::Float(&maxlat),
             HostVar::Float(&minlat), HostVar::Int32(&bproj), unit.Var()});
}

// The fields of a record: the identifier from a string field 0, and the
// load flag (a string field 0, or an integer field 7 other than 1).
bool ReadFields(const DbfTable& dbf, int r, BlockId& id)
{
    bool load = false;
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldType type = dbf.Field(j).type;
        if (type == FieldType::String && j == 0) {
            id = ParseBlock(dbf.String(r, j));
            load = true;
        } else if (type == FieldType::Integer && j == 7 && dbf.Integer(r, j) != 1) {
            load = true;
        }
    }
    return load;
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
    PrepareInserts(load);
    const Converter converter(load.coords);
    BlockId id;
    PointRows rows;
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        const int refnum = load.refnumBase + r + 1;
        if (!ReadFields(dbf, r, id))
            continue;
        Bounds bounds;
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        rows.Clear();
        for (const std::vector<Point>& run : ConvertRuns(load, shape, converter, bounds, name, {true, false}))
            rows.AddRun(refnum, run);
        if (rows.Count() == 0)
            continue;
        rows.Insert(load, "LB_V");
        InsertBlock(load, id, refnum, bounds);
    }
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void ld_lblock_shp(int* mode)
{
    using namespace xudbmgr::shape;
    Load load(Ending::Process);
    load.mode = mode ? *mode : 0;
    if (!Opening(" Reads Shape file of Texas and Louisiana Lease Blocks "))
        Stop(load);
    Tables(load);
    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::Always;
    dialogue.dashedLines = true;
    AskInputFiles(load, dialogue);
    OpenLog(load, "_HALVIK.LOG", " Loading ARCINFO Shape Files Data...");
    RecordsLine(" Lease Block Shape File          ", load.refnumBase);
    Records(load);
    Complete(load);
}
