// ld_cultsh: LA DNR culture areas in grid X/Y (mode 1 wildlife management
// areas, class "20"; mode 2 special areas, class "90") into the land
// culture pair _CUI/_CUV of a dataset.  The area's name is the first dBase
// field; appending to tables that both existed marks the rows with db_tht
// 500.
#include "shape_loader.h"

#include "XuDbmgr.h"

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

enum { kInfo, kVertex };

constexpr std::size_t kNameWidth = 40;
constexpr float kAppendedHeight = 500.0f;

const char* const kInfoColumns = "refnum number,maxlon number,minlon number,maxlat number,minlat number,"
                                 "svclass varchar2(2),areacode varchar2(6),cultname varchar2(40),"
                                 "subclass varchar2(2),rr_district varchar2(4),db_lat number,db_lon number,"
                                 "db_angle number,db_tht number)";
const char* const kVertexColumnsWithClass =
    "refnum number,ptnum number,ptype varchar2(1),lat  number,lon  number,svclass varchar2(2)) ";

// Both tables were there and are kept: the run appends to them.
bool Tables(Load& load)
{
    DatasetPrompt prompt;
    prompt.defaultName = LogonDataset();
    AskDataset(load, prompt);
    NameTables(load, {"_CUI", "_CUV"});
    CheckTables(load);
    Table& info = load.T(kInfo);
    Table& vertex = load.T(kVertex);
    if (info.exists || vertex.exists)
        OfferDrop(load, {kInfo, kVertex});
    const bool appending = info.exists && vertex.exists;
    if (!appending)
        AccessAndTablespaces(load);
    MakeInfoAndVertex(load, kInfo, kInfoColumns, kVertex, kVertexColumnsWithClass);
    CreateIndex(load, load.dataset + "_CUI_IDX", info, "(refnum,maxlon,minlon,maxlat,minlat)", kStorageInfo, load.ix);
    CreateIndex(load, load.dataset + "_CUV_IDX", vertex, "(refnum)", kStorageVertex, load.ix);
    detail::Sql().Commit();
    Check(load);
    return appending;
}

void InsertInfo(Load& load, int refnum, const Bounds& b, const std::string& svclass, const std::string& cultname,
                float height)
{
    detail::TextVar<2> cls, sub;
    detail::TextVar<6> area;
    detail::TextVar<40> name;
    detail::TextVar<4> district;
    cls.Set(svclass);
    sub.Set(svclass);
    area.Set("17000");
    name.Set(cultname);
    district.Set("    ");
    int ref = refnum;
    float maxlon = b.maxlon, minlon = b.minlon, maxlat = b.maxlat, minlat = b.minlat;
    float lat = 0, lon = 0, angle = 0, tht = height;
    Execute(load, "CU_I",
            {HostVar::Int32(&ref), HostVar::Float(&maxlon), HostVar::Float(&minlon), HostVar::Float(&maxlat),
             HostVar::Float(&minlat), cls.Var(), area.Var(), name.Var(), sub.Var(), district.Var(),
             HostVar::Float(&lat), HostVar::Float(&lon), HostVar::Float(&angle), HostVar::Float(&tht)});
}

void Records(Load& load, float height)
{
    const std::string& name = load.files.front();
    load.fileNumber = 1;
    CheckInputFiles(load, name, {".shp", ".dbf", ".shx"});
    LogInputLine(load);
    DbfTable dbf;
    ShpFile shp;
    OpenInput(load, name, dbf, &shp);
    Prepare(load, "CU_V", "insert into " + load.T(kVertex).name + " values(:c1,:c2,:c3,:c4,:c5,:c6)");
    Prepare(load, "CU_I",
            "insert into " + load.T(kInfo).name + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10,:c11,:c12,:c13,:c14)");
    const std::string svclass = load.mode == 1 ? "20" : "90";
    const Converter converter(load.coords);
    std::string cultname(kNameWidth, ' ');
    PointRows rows;
    TextColumn classes(2);
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        const int refnum = load.refnumBase + r + 1;
        if (dbf.FieldCount() > 0 && dbf.Field(0).type == FieldType::String)
            cultname = Cut(dbf.String(r, 0), kNameWidth);
        Bounds bounds;
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        rows.Clear();
        for (const std::vector<Point>& run : ConvertRuns(load, shape, converter, bounds, name))
            rows.AddRun(refnum, run);
        if (rows.Count() == 0)
            continue;
        classes.Clear();
        for (int k = 0; k < rows.Count(); ++k)
            classes.Add(svclass);
        kvora::esql::HostVars vars = rows.Vars();
        vars.push_back(classes.Var());
        Execute(load, "CU_V", vars, rows.Count());
        InsertInfo(load, refnum, bounds, svclass, cultname, height);
    }
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void ld_cultsh(int* mode)
{
    using namespace xudbmgr::shape;
    Load load(Ending::Process);
    load.mode = mode ? *mode : 0;
    if (!Opening(" Read Louisiana Dept. Nat. Res. data "))
        Stop(load);
    if (load.mode != 1 && load.mode != 2)
        NoSuchMode(load, "ld_cultsh");
    const bool appending = Tables(load);
    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::Grid;
    AskInputFiles(load, dialogue);
    OpenLog(load, "_HALVIK.LOG", " Loading Culture Shape Files Data...");
    Msg(" ");
    Records(load, appending ? kAppendedHeight : 0.0f);
    Complete(load);
}
