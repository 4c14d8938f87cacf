// ld_twnsecsh: the LA DNR township/range grid (mode 1, svclass "10") or
// section grid (mode 2, "20") in grid X/Y into the township table set
// _TRI/_TRV/_TRV2 of a dataset.  Sections without a usable number get a
// generated one: 1A to 998A, 1B ..., no W, then AA to FF.
//
// A run stored leaves out a last point that repeats its first (the grids
// are closed rings); a run of fewer than two points stores nothing.
#include "shape_cores_p.h"

#include "XuDbmgr.h"

#include <cstdint>

namespace xudbmgr::shape {

namespace {

enum { kTri, kTrv, kTrv2 };

constexpr int kLastCounter = 999;

const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",  "J",  "K",  "L",  "M",  "N",  "O", "P",
                                "Q", "R", "S", "T", "U", "V", "X", "Y", "Z", "AA", "BB", "CC", "DD", "EE", "FF"};

// The section-number generator of the run.
struct SectionNumbers
{
    short counter = 0;
    short letter = 1;
};

struct Section
{
    short number = 0;
    std::string text = "   ";
};

short Short(int value)
{
    return static_cast<short>(static_cast<std::uint16_t>(static_cast<unsigned>(value)));
}

void ReadSection(Load& load, const std::string& field, SectionNumbers& g, Section& s)
{
    s.text = "   ";
    s.number = Short(LeadingInteger(field));
    if (s.number != 0)
        return;
    if (++g.counter == kLastCounter) {
        ++g.letter;
        g.counter = 1;
    }
    s.number = g.counter;
    if (g.letter <= static_cast<short>(std::size(kLetters))) {
        s.text = kLetters[g.letter - 1];
        return;
    }
    Msg(" ");
    if (detail::AskWord(" Need more points ? ", 1) == 0)
        Stop(load);
}

void Tables(Load& load)
{
    DatasetPrompt prompt;
    prompt.defaultName = LogonDataset();
    AskDataset(load, prompt);
    NameTables(load, {"_TRI", "_TRV", "_TRV2"});
    CheckTables(load);
    bool ask = true;
    if (load.T(kTri).exists || load.T(kTrv).exists || load.T(kTrv2).exists) {
        ask = OfferDrop(load, {kTri, kTrv, kTrv2});
        if (!ask && detail::AskWord(" Do you want to append to this data ? ", 1) == 0)
            Stop(load);
    }
    if (ask)
        AccessAndTablespaces(load);
    load.ix = load.indexTs;
    const bool kept = load.T(kTri).exists;
    CreateTownshipTables(load, kTri, kTrv, kTrv2);
    load.refnumBase = kept ? SelectInt(load, "select nvl(max(refnum),0) from " + load.T(kTri).name) : 0;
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
    PrepareTownshipInserts(load, kTri, kTrv2);
    const Converter converter(load.coords);
    SectionNumbers numbers;
    Section section;
    TownshipRows rows;
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        TownshipRecord rec;
        rec.refnum = load.refnumBase + r + 1;
        rec.svclass = load.mode == 1 ? "10" : "20";
        rec.areacode = "17000";
        std::string township, range;
        for (int j = 0; j < dbf.FieldCount(); ++j) {
            if (load.mode == 1)
                section.number = 0;
            if (dbf.Field(j).type != FieldType::String)
                continue;
            const std::string text = dbf.String(r, j);
            if (load.mode == 1 && j == 0)
                township = text;
            else if (load.mode == 1 && j == 1)
                range = text;
            else if (load.mode == 2 && j == 0)
                ReadSection(load, text, numbers, section);
            else if (load.mode == 2 && j == 1)
                township = text;
            else if (load.mode == 2 && j == 2)
                range = text;
        }
        rec.trkey = TownshipKey(township, range);
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        const int sno = shape.HasParts() ? r + 1 : 0;
        rows.Clear();
        for (std::vector<Point> run : ConvertRuns(load, shape, converter, rec.bounds, name, {true, false})) {
            if (run.size() < 2)
                continue;
            // Only a closing point is left out: an open line keeps its end point.
            if (IsClosed(run))
                run.pop_back();
            rows.AddRun(rec.refnum, sno, run, rec.svclass, section.number, section.text);
        }
        if (rec.trkey.empty() || rows.Count() == 0)
            continue;
        rows.Insert(load);
        InsertTownshipInfo(load, rec);
    }
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void ld_twnsecsh(int* mode)
{
    using namespace xudbmgr::shape;
    Load load(Ending::Process);
    load.mode = mode ? *mode : 0;
    if (load.mode != 1 && load.mode != 2)
        NoSuchMode(load, "ld_twnsecsh");
    if (!Opening(load.mode == 1 ? " Read Township/Range data in X/Y " : " Read  Section data in X/Y"))
        Stop(load);
    Tables(load);
    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::Grid;
    AskInputFiles(load, dialogue);
    OpenLog(load, "_HALVIK.LOG", " Loading ARCINFO Shape Files Data...");
    RecordsLine(load.mode == 1 ? "Township/Range    " : "Section         ", load.refnumBase);
    Records(load);
    Complete(load, false);
}
