// loadtwshape: township/range (mode 1) and section (mode 2) grids in
// latitude and longitude into the township table set _TRI/_TRV/_TRV2; the
// survey/abstract (mode 3, _SAI/_SAV) and land-culture (mode 4, _CUI/_CUV,
// with the culture-class dialogue) modes create their tables and load no
// rows.  Attributes come by name ("TSRG", "SEC") and, in mode 1, the area
// code from the sixteenth field.
//
// A run stored leaves out a last point that repeats its first (the grids
// are closed rings); every record gets an info row.
#include "shape_cores_p.h"

#include "XuDbmgr.h"

#include <cstdint>

namespace xudbmgr::shape {

namespace {

enum { kCui, kCuv, kSai, kSav, kTri, kTrv, kTrv2 };

constexpr std::size_t kTrkeyWidth = 12;
constexpr int kAreaField = 15;
constexpr int kClasses = 100;

const char* const kBanners[] = {" Reads ARCINFO Shape file of Township/Range data ",
                                " Reads ARCINFO Shape file of Section data ",
                                " Reads ARCINFO Shape file of Survey/Abstract data  ",
                                " Reads ARCINFO Shape file of Land Culture data  "};
const char* const kLabels[] = {"Township/Range    ", "Section         ", "Survey            ", "Culture           "};

const char* const kSaiColumns =
    "refnum number,maxlon number,minlon number,maxlat number,minlat number,svclass varchar2(2),"
    "subclass varchar2(2),areacode varchar2(8),section  varchar2(16),nctnam   varchar2(20),survey varchar2(40),"
    "rr_district varchar2(4),sclat number,sclon number,ablat number,ablon number,sulat number,sulon number,"
    "scang number,abang number,suang number,sctht number,abtht number,sutht number) ";
const char* const kSavColumns = "refnum number,ptnum number,ptype varchar2(1),lat  number,lon number) ";
const char* const kCuiColumns = "refnum number,maxlon number,minlon number,maxlat number,minlat number,"
                                "svclass varchar2(2),areacode varchar2(6),cultname varchar2(40),"
                                "subclass varchar2(2),rr_district varchar2(4),db_lat number,db_lon number,"
                                "db_angle number,db_tht number)";
const char* const kCuvColumns =
    "refnum number,ptnum number,ptype varchar2(1),lat  number,lon  number,svclass varchar2(2)) ";
const char* const kStorage10k = " storage(initial 10k next 10k pctincrease 10)";

// The culture-class selection of mode 4; it decides nothing else.
void CultureClasses(Load& load)
{
    for (;;) {
        std::vector<bool> flags(kClasses + 1, false);
        int count = 0;
        if (detail::AskWord(" Load all culture class ?  ", 1) == 1)
            return;
        for (;;) {
            for (const char* line : detail::kCultureClassMenu)
                Msg(line);
            Msg(" ");
            const int answer = detail::AskInt(" Enter Culture Class to load (-9 = ALL ) : [ No more ] ", -1, true);
            if (answer == -1)
                break;
            if (answer == -9)
                return;
            if (const detail::CultureClass* c = detail::FindCultureClass(answer)) {
                flags[static_cast<std::size_t>(c->number)] = true;
                ++count;
            } else {
                Msg(" Invalid class number... please try again...", 1);
            }
        }
        if (count < 1) {
            Msg("  You did not select a culture class to load. ", 1);
            if (detail::AskWord(" Do you want to re-select the class ?", 1) == 1)
                continue;
            return;
        }
        Msg("  ", 1);
        Msg("  Culture class selected : ");
        Msg("  ------------------------ ");
        Msg("  ");
        for (const detail::CultureClass& c : detail::kCultureClasses)
            if (flags[static_cast<std::size_t>(c.number)])
                Msg(c.description);
        Msg("  ");
        if (detail::AskWord(" Input culture class ok ?", 1) == 1)
            return;
        if (detail::AskWord(" Continue with loading  ? ", 0) != 1) {
            Msg(" Cancel by User !!!!!");
            Stop(load);
        }
    }
}

std::vector<int> ModeTables(int mode)
{
    if (mode == 4)
        return {kCui, kCuv};
    if (mode == 3)
        return {kSai, kSav};
    return {kTri, kTrv, kTrv2};
}

void Tables(Load& load)
{
    DatasetPrompt prompt;
    prompt.defaultName = LogonDataset();
    AskDataset(load, prompt);
    NameTables(load, {"_CUI", "_CUV", "_SAI", "_SAV", "_TRI", "_TRV", "_TRV2"});
    CheckTables(load);
    bool any = false, all = true;
    for (const Table& t : load.tables) {
        any = any || t.exists;
        all = all && t.exists;
    }
    bool ask = true;
    if (any) {
        if (OfferDrop(load, ModeTables(load.mode))) {
            ask = true;
        } else {
            if (detail::AskWord(" Do you want to append to this data ? ", 1) == 0)
                Stop(load);
            ask = !all;
        }
    }
    if (ask)
        AccessAndTablespaces(load);
    load.ix = load.indexTs;
    const int info = ModeTables(load.mode).front();
    const bool kept = load.T(info).exists;
    if (load.mode == 3) {
        if (!load.T(kSai).exists)
            CreateTable(load, load.T(kSai), kSaiColumns, kStorage10k);
        if (!load.T(kSav).exists)
            CreateTable(load, load.T(kSav), kSavColumns, kStorage10k);
    } else if (load.mode == 4) {
        if (!load.T(kCui).exists)
            CreateTable(load, load.T(kCui), kCuiColumns, kStorageInfo);
        if (!load.T(kCuv).exists)
            CreateTable(load, load.T(kCuv), kCuvColumns, kStorageVertex);
    } else {
        CreateTownshipTables(load, kTri, kTrv, kTrv2);
    }
    load.refnumBase = kept ? SelectInt(load, "select nvl(max(refnum),0) from " + load.T(info).name) : 0;
}

// What carries over from one record to the next.
struct Carried
{
    std::string trkey;
    std::string areacode;
    short secnum = 0;
};

void ReadFields(Load& load, const DbfTable& dbf, int r, Carried& c)
{
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldInfo& f = dbf.Field(j);
        if (load.mode == 1)
            c.secnum = 0;
        if (f.type == FieldType::String && f.name == "TSRG") {
            const std::string text = dbf.String(r, j);
            c.trkey = load.mode == 1 ? (text.size() > 3 ? Cut(std::string_view(text).substr(3), kTrkeyWidth) : "")
                                     : Cut(text, kTrkeyWidth);
        } else if (f.type == FieldType::Integer && load.mode == 1 && j == kAreaField) {
            c.areacode = std::to_string(dbf.Integer(r, j));
        } else if (f.type == FieldType::Integer && load.mode == 2 && f.name == "SEC") {
            c.secnum = static_cast<short>(static_cast<std::uint16_t>(static_cast<unsigned>(dbf.Integer(r, j))));
        }
    }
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
    if (load.mode == 3 || load.mode == 4)
        return;
    PrepareTownshipInserts(load, kTri, kTrv2);
    const Converter converter(load.coords);
    const std::string svclass = load.mode == 1 ? "10" : "20";
    Carried carried;
    TownshipRows rows;
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        ReadFields(load, dbf, r, carried);
        TownshipRecord rec;
        rec.refnum = load.refnumBase + r + 1;
        rec.svclass = svclass;
        rec.trkey = carried.trkey;
        rec.areacode = carried.areacode;
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        const bool parts = shape.HasParts();
        const int sno = parts ? r + 1 : 0;
        rows.Clear();
        for (const Run& run : ShapeRuns(shape)) {
            std::vector<Point> points = ConvertRun(load, shape, run, converter, parts ? &rec.bounds : nullptr, name);
            if (points.size() < 2)
                continue;
            // Only a closing point is left out, and every point is kept: an
            // open line keeps its end point, a long run is not cut at 9,999.
            if (IsClosed(points))
                points.pop_back();
            rows.AddRun(rec.refnum, sno, points, svclass, carried.secnum, "   ");
        }
        rows.Insert(load);
        InsertTownshipInfo(load, rec);
    }
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void loadtwshape(int* selection)
{
    using namespace xudbmgr::shape;
    Load load(Ending::Process);
    load.mode = selection ? *selection : 0;
    if (load.mode < 1 || load.mode > 4)
        NoSuchMode(load, "loadtwshape");
    if (!Opening(kBanners[load.mode - 1]))
        Stop(load);
    Tables(load);
    if (load.mode == 4)
        CultureClasses(load);
    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::None;
    dialogue.blankAfterLines = false;
    AskInputFiles(load, dialogue);
    OpenLog(load, "_HALVIK.LOG", " Loading ARCINFO Shape Files Data...");
    RecordsLine(kLabels[load.mode - 1], load.refnumBase);
    Records(load);
    Complete(load, false);
}
