// ld_pipeline_shp: pipeline segments from one or more shapefiles in
// longitude and latitude (NAD27) into the pair _PLI/_PLV of a dataset.
// Segment numbers run on across the files, with a gap of one between
// files; five attributes come by field name (CMDTY, DIA_IN, MOD_DATE,
// SYSTYPE, OPR_NM).  A part keeps its vertices below index 1,499.  The
// loader returns to the menu when done.
#include "shape_loader.h"

#include "XuCommon.h"
#include "XuDbmgr.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

enum { kInfo, kVertex };

constexpr int kMaxFiles = 50;
constexpr int kPartEnd = 1500;
constexpr int kPartCut = 1499;
constexpr int kProgressEvery = 200;
constexpr int kColumns = 44;

const char* const kInfoColumns =
    "nsegnum     number,nmaxlong    number,nminlong    number,nmaxlat     number,nminlat     number,"
    "nbaseunit   varchar2(2),nrightway   varchar2(10),nopcode     number,napprcode   varchar2(1),"
    "nauthcode   varchar2(1),npipesize   varchar2(6),nprodcode   varchar2(4),norigidnam  varchar2(20),"
    "norigacod   varchar2(2),norigblock  number,norigext    varchar2(3),noriglease  varchar2(10),"
    "norigseg    varchar2(8),ndestidnam  varchar2(20),ndestacod   varchar2(2),ndestblock  number,"
    "ndestext    varchar2(3),ndestlease  varchar2(10),ndestseg    varchar2(8),npipelength number,"
    "napprdate   date,nhstestdate date,ncathcode   varchar2(1),nburied     varchar2(1),ndircode    varchar2(2),"
    "ndesigcode  varchar2(4),ncathlife   number,nwdepthmin  number,nwdepthmax  number,noperpress  number,"
    "nmaxpress   number,ndepartcode varchar2(4),nstatus     varchar2(4),nrevdate    date,nsource     varchar2(3),"
    "noperator   varchar2(25),ntord       varchar2(1),norigscod   varchar2(5),ndestscod varchar2(5)) ";
const char* const kVertexDdl = "refnum number,vtype varchar2(1),vcurveflag varchar2(1),ptnum number,"
                               "vlong  number,vlat  number ) ";
const char* const kInfoInsert =
    " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10,:c11,:c12,:c13,:c14,:c15,:c16,:c17,:c18,:c19,:c20,:c21,:c22,"
    ":c23,:c24,:c25,to_date(:c26,'yyyymmdd'),to_date(:c27,'yyyymmdd'),:c28,:c29,:c30,:c31,:c32,:c33,"
    ":c34,:c35,:c36,:c37,:c38, to_date(:c39,'yyyymmdd'),:c40,:c41,:c42,:c43,:c44)";

// The column kinds of _PLI in order: N a number (null unless given), T a
// text of a single blank unless given, D a date.
const char kColumnKinds[] = "NNNNNTTNTTTTTTNTTTTTNTTTNDDTTTTNNNNNTTDTTTTT";
static_assert(sizeof kColumnKinds == kColumns + 1);

// Column positions (from 0) that take attributes.
enum { kPipeSize = 10, kProduct = 11, kRevision = 38, kOperator = 40, kSystem = 41 };

constexpr std::size_t kColumnWidths[kColumns] = {0, 0, 0,  0,  0, 2, 10, 0, 1, 1, 6, 4,  20, 2, 0,
                                                 3, 10, 8, 20, 2, 0, 3,  10, 8, 0, 8, 8, 1,  1, 2,
                                                 4, 0,  0, 0,  0, 0, 4,  4,  8, 3, 25, 1, 5, 5};

// The attributes of a file's records, set to blank at the file's start.
struct Attributes
{
    std::string product = " ", size = " ", date, system = " ", operatorName = " ";
};

// A yyyy?mm?dd text as the 8-digit date text fixdate makes of it (a day
// past the end of its month mended: `repaired`), or blank: for none, and
// for a text that makes no date of the calendar even so, which sets
// `unread`.
std::string DateText(const std::string& text, bool& unread, bool& repaired)
{
    unread = repaired = false;
    if (detail::Trim(text).empty())
        return std::string();
    const auto number = [&text](std::size_t at, std::size_t width, bool& ok) {
        const std::string part = detail::Trim(text.size() > at ? text.substr(at, width) : std::string());
        for (std::size_t i = 0; i < part.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(part[i])) && !(i == 0 && (part[i] == '-' || part[i] == '+')))
                ok = false;
        return ok && !part.empty() ? std::atoi(part.c_str()) : 0;
    };
    bool ok = true;
    int year = number(0, 4, ok);
    const int month = number(5, 2, ok);
    const int day = number(8, 2, ok);
    if (!ok) {
        unread = true;
        return std::string();
    }
    if (year >= 0 && year < 21)
        year += 2000;
    else if (year >= 21 && year <= 99)
        year += 1900;
    return detail::RepairedDate(year * 10000 + month * 100 + day, unread, repaired);
}

void ReadFields(const DbfTable& dbf, int r, Attributes& a)
{
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldInfo& f = dbf.Field(j);
        if (f.type != FieldType::String)
            continue;
        const std::string text = dbf.String(r, j);
        if (f.name == "CMDTY")
            a.product = Cut(text, 4);
        else if (f.name == "DIA_IN")
            a.size = Cut(text, 6);
        else if (f.name == "MOD_DATE") {
            bool unread = false, repaired = false;
            a.date = DateText(text.substr(0, 10), unread, repaired);
            if (unread || repaired)
                dbf.SayUnstored(r, "MOD_DATE " + detail::NoDate(text), a.date);
        }
        else if (f.name == "SYSTYPE")
            a.system = Cut(text, 1);
        else if (f.name == "OPR_NM")
            a.operatorName = Cut(text, 25);
    }
}

void InsertSegment(Load& load, int segment, const Bounds& b, const Attributes& a)
{
    struct Slot
    {
        int i = 0;
        float f = 0;
        std::array<char, 26> text{};
        short ind = 0;
    };
    std::array<Slot, kColumns> slots{};
    kvora::esql::HostVars vars;
    const float box[4] = {b.maxlon, b.minlon, b.maxlat, b.minlat};
    for (int k = 0; k < kColumns; ++k) {
        Slot& s = slots[static_cast<std::size_t>(k)];
        std::string text = kColumnKinds[k] == 'T' ? " " : "";
        if (k == kPipeSize)
            text = a.size;
        else if (k == kProduct)
            text = a.product;
        else if (k == kRevision)
            text = a.date;
        else if (k == kOperator)
            text = a.operatorName;
        else if (k == kSystem)
            text = a.system;
        if (k == 0) {
            s.i = segment;
            vars.push_back(HostVar::Int32(&s.i, &s.ind));
        } else if (k <= 4) {
            s.f = box[k - 1];
            vars.push_back(HostVar::Float(&s.f, &s.ind));
        } else if (kColumnKinds[k] == 'N') {
            s.ind = -1;
            vars.push_back(HostVar::Int32(&s.i, &s.ind));
        } else {
            const std::size_t w = kColumnWidths[k];
            std::copy(text.begin(), text.begin() + static_cast<long>(std::min(text.size(), w)), s.text.begin());
            vars.push_back(HostVar::Text(s.text.data(), w + 1, &s.ind));
        }
    }
    Execute(load, "PL_I", vars);
}

// The vertex rows of a segment: refnum, vtype, vcurveflag, ptnum, vlong, vlat.
struct PipeRows
{
    std::vector<int> refnum, ptnum;
    TextColumn vtype{1}, curve{1};
    std::vector<double> lon, lat;

    int Count() const { return static_cast<int>(refnum.size()); }
    void Clear()
    {
        refnum.clear();
        ptnum.clear();
        vtype.Clear();
        curve.Clear();
        lon.clear();
        lat.clear();
    }
    void Add(int segment, bool first, double x, double y)
    {
        refnum.push_back(segment);
        ptnum.push_back(Count());
        vtype.Add(first ? "u" : "d");
        curve.Add("T");
        lon.push_back(x);
        lat.push_back(y);
    }
};

void Tables(Load& load)
{
    DatasetPrompt prompt;
    prompt.lead = " Enter Oracle Dataset : [ ";
    prompt.defaultName = "XX_STATE";
    prompt.width = 80;
    prompt.emptyMessage = " --- MUST enter Oracle Dataset ---";
    AskDataset(load, prompt);
    NameTables(load, {"_PLI", "_PLV"});
    CheckTables(load);
    Table& info = load.T(kInfo);
    Table& vertex = load.T(kVertex);
    if (info.exists || vertex.exists)
        OfferDrop(load, {kInfo, kVertex});
    if (!info.exists || !vertex.exists)
        AccessAndTablespaces(load);
    MakeInfoAndVertex(load, kInfo, kInfoColumns, kVertex, kVertexDdl, "nsegnum");
    CreateIndex(load, load.dataset + "_PLI_IDX", info, "(nsegnum,NMAXLONG,NMINLONG,NMAXLAT,NMINLAT)", kStorageInfo,
                load.ix);
    CreateIndex(load, load.dataset + "_PLV_IDX", vertex, "(refnum)", kStorageVertex, load.ix);
    detail::Sql().Commit();
    Check(load);
}

// One record's segment: its points and bounds.  A shape without parts of
// more points than a load can hold ends the load on the segment limit.
void Segment(Load& load, const std::string& name, const Shape& shape, int segment, PipeRows& rows, Bounds& bounds)
{
    if (!shape.HasParts() && shape.Vertices() > kSegmentLimit)
        SegmentLimit(load, name);
    for (int j = 0; j < shape.Vertices(); ++j)
        bounds.Add(shape.y[static_cast<std::size_t>(j)], shape.x[static_cast<std::size_t>(j)]);
    for (const Run& r : ShapeRuns(shape)) {
        int end = r.first + r.count;
        if (shape.HasParts() && end > kPartEnd)
            end = kPartCut;
        for (int j = r.first; j < end; ++j)
            rows.Add(segment, j == r.first, shape.x[static_cast<std::size_t>(j)], shape.y[static_cast<std::size_t>(j)]);
    }
}

// The records of one input file; returns the last segment number.
int LoadFile(Load& load, const std::string& name, int base)
{
    CheckInputFiles(load, name, {".shp", ".dbf", ".shx"});
    LogInputLine(load);
    DbfTable dbf;
    ShpFile shp;
    OpenInput(load, name, dbf, &shp);
    Attributes attributes;
    PipeRows rows;
    int segment = base;
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        segment = base + r + 1;
        ReadFields(dbf, r, attributes);
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        Bounds bounds;
        rows.Clear();
        Segment(load, name, shape, segment, rows, bounds);
        if (rows.Count() == 0)
            continue;
        Execute(load, "PL_V",
                {HostVar::Int32(rows.refnum.data()), rows.vtype.Var(), rows.curve.Var(),
                 HostVar::Int32(rows.ptnum.data()), HostVar::Double(rows.lon.data()), HostVar::Double(rows.lat.data())},
                rows.Count());
        if (segment % kProgressEvery == 0)
            Msg(" Pipeline segment being processed :" + Right(segment, 10) + " # points " +
                Right(rows.Count() > 1 ? rows.Count() : 0, 6));
        InsertSegment(load, segment, bounds, attributes);
    }
    Msg(" File # and File Name being processed :" + Right(load.fileNumber, 10) + "   " + name);
    return segment;
}

void LoadAll(Load& load)
{
    if (!Opening(" Reads ARCINFO or HTSI Shape file of PIPELINES (nad27) "))
        Stop(load);
    Tables(load);
    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::None;
    dialogue.blankAfterLines = false;
    dialogue.maxFiles = kMaxFiles;
    AskInputFiles(load, dialogue);
    OpenLog(load, "_HALVIK.LOG", " Loading ARCINFO Shape Files Data...");
    RecordsLine("Shore Line File          ", load.refnumBase);
    Prepare(load, "PL_V", "insert into " + load.T(kVertex).name + " values(:c1,:c2,:c3,:c4,:c5,:c6)");
    Prepare(load, "PL_I", "insert into " + load.T(kInfo).name + kInfoInsert);
    int base = load.refnumBase;
    for (std::size_t k = 0; k < load.files.size(); ++k) {
        load.fileNumber = static_cast<int>(k + 1);
        base = LoadFile(load, load.files[k], base) + 1;
    }
    Release(load.shapeUnit);
    CommitRows(load, "The segments of this load were committed");
    Release(load.logUnit);
    Msg(" --- Normal completion ---");
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void ld_pipeline_shp(int* mode)
{
    using namespace xudbmgr::shape;
    if (!mode || *mode != 1)
        return;
    Load load(Ending::Menu);
    load.mode = *mode;
    Guard([&load] { LoadAll(load); });
}
