// The state and county loaders' shared run (the LA DNR county shapefile in
// grid X/Y or latitude/longitude, and the state/county shapefile in
// latitude/longitude), and the LA DNR entry point ld_stctsh.  The rows go
// to the culture pair _SCI/_SCV: svclass "10", subclass "30" for the
// county mode 2 and "10" for mode 1.
#include "shape_cores_p.h"

#include "XuDbmgr.h"

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

enum { kInfo, kVertex };

constexpr std::size_t kNameWidth = 40;
constexpr std::size_t kAreaWidth = 6;

const char* const kInfoColumns = "refnum number,maxlon number,minlon number,maxlat number,minlat number,"
                                 "svclass varchar2(2),subclass varchar2(2),cultname varchar2(40),"
                                 "areacode varchar2(6),rr_district varchar2(4),db_lat number,db_lon number,"
                                 "db_angle number,db_tht number)";

// What the records give, carried from one record to the next.
struct CountyValues
{
    std::string cultname = std::string(kNameWidth, ' ');
    std::string areacode = std::string(kAreaWidth, ' ');
    std::string noted = "   "; // first three characters of a string field 1
};

// Area code text of a number; a number of more than six characters fails
// the load rather than being cut into another area's code.
std::string AreaText(Load& load, int record, long long value)
{
    const std::string text = std::to_string(value);
    if (text.size() > kAreaWidth)
        Fail(load, "the area code " + text + " of record " + std::to_string(record + 1) +
                       " has more than 6 characters");
    return text;
}

void ReadFields(Load& load, const DbfTable& dbf, int r, bool grid, CountyValues& v)
{
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldType type = dbf.Field(j).type;
        if (type == FieldType::String) {
            const std::string text = dbf.String(r, j);
            if (grid && j == 0 && (load.mode == 1 || load.mode == 2))
                v.cultname = Cut(text, kNameWidth);
            else if (grid && j == 1 && load.mode == 2)
                v.noted = Pad(text, 3);
            else if (grid && j == 2 && load.mode == 2)
                v.areacode = Cut(Pad(text, 2) + v.noted, kAreaWidth);
            else if (!grid && j == 0 && load.mode == 1)
                v.cultname = Cut(text.size() > 3 ? std::string_view(text).substr(3) : std::string_view(), kNameWidth);
            else if (!grid && j == 1 && load.mode == 2)
                v.cultname = Cut(text, kNameWidth);
        } else if (type == FieldType::Integer) {
            if ((grid && j == 1 && load.mode == 2) || (!grid && j == 6 && load.mode == 2))
                v.areacode = AreaText(load, r, dbf.Integer(r, j));
        }
    }
}

void Tables(Load& load)
{
    DatasetPrompt prompt;
    prompt.defaultName = LogonDataset();
    AskDataset(load, prompt);
    NameTables(load, {"_SCI", "_SCV"});
    CheckTables(load);
    Table& info = load.T(kInfo);
    Table& vertex = load.T(kVertex);
    if (info.exists || vertex.exists)
        OfferDrop(load, {kInfo, kVertex});
    if (!info.exists || !vertex.exists)
        AccessAndTablespaces(load);
    MakeInfoAndVertex(load, kInfo, kInfoColumns, kVertex, kVertexColumns);
    CreateIndex(load, load.dataset + "_SCI_IDX", info, "(refnum,maxlon,minlon,maxlat,minlat)", kStorageInfo, load.ix);
    CreateIndex(load, load.dataset + "_SCV_IDX", vertex, "(refnum)", kStorageVertex, load.ix);
}

void PrepareInserts(Load& load)
{
    Prepare(load, "SC_V", "insert into " + load.T(kVertex).name + " values(:c1,:c2,:c3,:c4,:c5)");
    Prepare(load, "SC_I",
            "insert into " + load.T(kInfo).name + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10,:c11,:c12,:c13,:c14)");
}

void InsertInfo(Load& load, int refnum, const Bounds& b, const std::string& subclass, const CountyValues& v)
{
    detail::TextVar<2> svclass, sub;
    detail::TextVar<40> name;
    detail::TextVar<6> area;
    detail::TextVar<4> district;
    svclass.Set("10");
    sub.Set(subclass);
    name.Set(v.cultname);
    area.Set(v.areacode);
    district.Set("    ");
    float maxlon = b.maxlon, minlon = b.minlon, maxlat = b.maxlat, minlat = b.minlat;
    float zero[4] = {0, 0, 0, 0};
    Execute(load, "SC_I",
            {HostVar::Int32(&refnum), HostVar::Float(&maxlon), HostVar::Float(&minlon), HostVar::Float(&maxlat),
             HostVar::Float(&minlat), svclass.Var(), sub.Var(), name.Var(), area.Var(), district.Var(),
             HostVar::Float(&zero[0]), HostVar::Float(&zero[1]), HostVar::Float(&zero[2]), HostVar::Float(&zero[3])});
}

void Records(Load& load, bool grid)
{
    const std::string& name = load.files.front();
    load.fileNumber = 1;
    CheckInputFiles(load, name, {".shp", ".dbf", ".shx"});
    LogInputLine(load);
    DbfTable dbf;
    ShpFile shp;
    OpenInput(load, name, dbf, &shp);
    if (load.mode >= 3)
        return;
    PrepareInserts(load);
    const std::string subclass = load.mode == 2 ? "30" : "10";
    const Converter converter(load.coords);
    CountyValues values;
    PointRows rows;
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        const int refnum = load.refnumBase + r + 1;
        ReadFields(load, dbf, r, grid, values);
        Bounds bounds;
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        rows.Clear();
        for (const std::vector<Point>& run : ConvertRuns(load, shape, converter, bounds, name))
            rows.AddRun(refnum, run);
        if (rows.Count() == 0)
            continue;
        rows.Insert(load, "SC_V");
        InsertInfo(load, refnum, bounds, subclass, values);
    }
}

} // namespace

void RunCounties(int mode, bool grid)
{
    Load load(Ending::Process);
    load.mode = mode;
    if (!Opening(" Reads Halvik Shape file of State /  County data "))
        Stop(load);
    Tables(load);
    detail::Sql().Commit();
    Check(load);
    InputDialogue dialogue;
    dialogue.coords = grid ? CoordQuestions::Grid : CoordQuestions::None;
    dialogue.blankAfterLines = grid;
    AskInputFiles(load, dialogue);
    OpenLog(load, "_HALVIK.LOG", grid ? " Loading Counties Shape Files Data..." : " Loading ARCINFO Shape Files Data...");
    RecordsLine("State /  County           ", load.refnumBase);
    Records(load, grid);
    Complete(load);
}

} // namespace xudbmgr::shape

extern "C" void ld_stctsh(int* mode)
{
    xudbmgr::shape::RunCounties(mode ? *mode : 0, true);
}
