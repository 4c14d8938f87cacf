// Culture samples: lease blocks (with their malformed variants), counties
// and states, shoreline, townships and sections, pipelines.
#include "shapesamples_p.h"

#include "kvesql.h"

namespace shapesamples::detail {

namespace {

// ---------------------------------------------------------------- lease blocks

std::string BlockId(const Block& b, const std::string& ext)
{
    char number[16];
    std::snprintf(number, sizeof number, "%04d", b.number);
    return b.areaAbbr + number + ext;
}

const std::vector<FieldDef> kBlockFields = {C("BLOCKID", 10), C("AREANAME", 30), F("ACRES", 12, 3), C("PROTRACT", 10),
                                            N("ZONE", 4),      N("WDEPTH", 6),    N("MAXDEPTH", 6),  N("FLAG", 2)};

GeoRecord BlockRecord(const Block& b, const std::string& ext = std::string())
{
    return {{BlockId(b, ext.empty() ? b.ext : ext), b.areaName, "5760.000", "", "3", Int(b.avgDepth),
             Int(b.maxDepth), "0"},
            {b.points}};
}

bool LeaseBlocks(Output& out, const std::vector<Block>& blocks)
{
    std::vector<GeoRecord> all;
    for (std::size_t i = 0; i < 12; ++i)
        all.push_back(BlockRecord(blocks[i]));
    GeoRecord twoParts = BlockRecord(blocks[12], "N");
    twoParts.parts.push_back(blocks[13].points);
    all.push_back(twoParts);
    const std::vector<GeoRecord> four(all.begin(), all.begin() + 4);
    std::vector<GeoRecord> nulls = {all[0], all[1], all[2]};
    nulls[1].parts.clear();
    std::vector<GeoRecord> numeric;
    for (int i = 0; i < 3; ++i)
        numeric.push_back({{Int(blocks[i].number), "A", "B", "C", "D", "E", "F", i == 1 ? "1" : "0"},
                           {blocks[i].points}});
    const std::vector<FieldDef> numericFields = {N("BLOCKNUM", 6), C("F1", 1), C("F2", 1), C("F3", 1),
                                                 C("F4", 1),       C("F5", 1), C("F6", 1), N("FLAG", 2)};
    const std::vector<GeoRecord> five(all.begin(), all.begin() + 5);
    // Five rings of five points: 100 header bytes and 136 bytes a record;
    // the cut falls inside the third record.
    constexpr std::uintmax_t kCutInThirdRecord = 100 + 2 * 136 + 60;
    return out.InLatLon("la_blocks", kPolygon, kBlockFields, all) &&
           out.Gridded("la_blocks_xy", Grid::LaSouthFeet, kPolygon, kBlockFields, four) &&
           out.InLatLon("la_blocks_nulls", kPolygon, kBlockFields, nulls) &&
           out.InLatLon("la_blocks_numeric_id", kPolygon, numericFields, numeric) &&
           out.InLatLon("la_blocks_no_dbf", kPolygon, kBlockFields, four) && out.Remove("la_blocks_no_dbf", ".dbf") &&
           out.InLatLon("la_blocks_no_shx", kPolygon, kBlockFields, four) && out.Remove("la_blocks_no_shx", ".shx") &&
           out.InLatLon("la_blocks_truncated", kPolygon, kBlockFields, five) &&
           out.Truncate("la_blocks_truncated", kCutInThirdRecord) &&
           out.InLatLon("la_blocks_no_fields", kPolygon, {}, four);
}

// ---------------------------------------------------------------- counties and states

bool Counties(Output& out)
{
    const std::string longName = "ASSUMPTION PARISH AND THE LOWER ATCHAFALAYA BA"; // 46 characters
    const std::vector<GeoRecord> grid = {
        {{"ACADIA", "001", "22"}, {Rectangle({30.29, -92.41}, 0.20, 0.25)}},
        {{"ALLEN", "003", "22"}, {Rectangle({30.70, -92.85}, 0.10, 0.12), Rectangle({30.58, -92.78}, 0.08, 0.10)}},
        {{longName, "007", "22"}, {Rectangle({29.90, -91.05}, 0.15, 0.20)}},
    };
    const std::vector<FieldDef> gridFields = {C("NAME", 50), C("COUNTYFP", 3), C("STATEFP", 2)};
    const std::vector<FieldDef> fipsFields = {C("NAME", 40), N("FIPS", 8)};
    const std::vector<GeoRecord> fips = {
        {{"ACADIA", "22001"}, {Rectangle({30.29, -92.41}, 0.20, 0.25)}},
        {{"", "22003"}, {Rectangle({30.70, -92.85}, 0.10, 0.12)}},
    };
    const std::vector<GeoRecord> bigFips = {
        {{"ACADIA", "22001"}, {Rectangle({30.29, -92.41}, 0.20, 0.25)}},
        {{"NOWHERE", "1234567"}, {Rectangle({30.70, -92.85}, 0.10, 0.12)}},
    };
    const std::vector<FieldDef> stateFields = {C("ID", 20), C("NAME", 40), C("STATE", 2), N("F3", 4),
                                               N("F4", 4),  C("F5", 4),    N("FIPS", 6)};
    const std::vector<GeoRecord> states = {
        {{"LA Louisiana", "Louisiana", "LA", "1", "2", "X", "22"}, {Rectangle({30.9, -91.9}, 2.0, 4.0)}},
        {{"TX Texas", "Texas", "TX", "3", "4", "Y", "48"}, {Rectangle({31.0, -99.0}, 6.0, 8.0)}},
    };
    return out.Gridded("la_counties", Grid::Utm15Nad83Metres, kPolygon, gridFields, grid) &&
           out.InLatLon("la_counties_fips", kPolygon, fipsFields, fips) &&
           out.InLatLon("la_counties_bigfips", kPolygon, fipsFields, bigFips) &&
           out.InLatLon("states_counties", kPolygon, stateFields, states);
}

// ---------------------------------------------------------------- shoreline

bool Shoreline(Output& out, const std::vector<Outline>& lines)
{
    const Geo& first = lines[0].points;
    const Geo& second = lines[1].points;
    const std::size_t half = second.size() / 2;
    Geo reversed(first.rbegin(), first.rend());
    const std::vector<FieldDef> fields = {C("F0", 4), C("F1", 4), C("F2", 4), C("F3", 4), C("F4", 4),
                                          N("NUMBER", 10), C("F6", 4), N("PROJ", 2), C("NAME", 60)};
    const std::vector<GeoRecord> records = {
        {{"", "", "", "", "", "37", "", "2", "TEXAS SHORELINE"}, {first}},
        {{"", "", "", "", "", "12345678", "", "3", "LOUISIANA SHORELINE"},
         {Geo(second.begin(), second.begin() + static_cast<long>(half)),
          Geo(second.begin() + static_cast<long>(half), second.end())}},
        {{"", "", "", "", "", "5", "", "3", "NO LINE"}, {}},
        {{"", "", "", "", "", "42", "", "2", "TEXAS AGAIN"}, {reversed}},
    };
    return out.InLatLon("la_shoreline", kArc, fields, records);
}

// ---------------------------------------------------------------- townships and sections

Geo Square(double lat, double lon)
{
    return Rectangle({lat, lon}, 0.08, 0.09);
}

bool Townships(Output& out)
{
    const std::vector<GeoRecord> townships = {
        {{"T12S04", "R04E"}, {Square(30.10, -91.00)}},
        {{"T13S", "R05E"}, {Square(30.02, -90.91)}},
        {{"", ""}, {Square(29.94, -90.82)}},
        {{"T14S", "R06E"}, {Square(29.86, -90.73)}},
    };
    const std::vector<GeoRecord> sections = {
        {{"12", "T12S", "R04E"}, {Square(30.10, -91.00)}},
        {{"12A", "T12S", "R04E"}, {Square(30.02, -91.00)}},
        {{"A", "T12S", "R04E"}, {Square(29.94, -91.00)}},
        {{"", "T12S", "R04E"}, {Square(29.86, -91.00)}},
    };
    std::vector<FieldDef> sixteen = {C("TSRG", 24)};
    for (int j = 1; j < 15; ++j) {
        static const char* const kNames[] = {"", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
                                             "F9", "F10", "F11", "F12", "F13", "F14"};
        sixteen.push_back(C(kNames[j], 2));
    }
    sixteen.push_back(N("AREA", 6));
    const auto row16 = [](const char* tsrg, const char* area) {
        std::vector<std::string> v(16);
        v[0] = tsrg;
        v[15] = area;
        return v;
    };
    const std::vector<GeoRecord> townshipsLl = {
        {row16("ABC12345", "12"), {Square(36.10, -97.00)}},
        {row16("XYZ", "13"), {Square(36.02, -97.00)}},
        {row16("T01NR02W0123456789012", "14"), {Square(35.94, -97.00)}},
    };
    const std::vector<GeoRecord> sectionsLl = {
        {{"T12SR04E", "5"}, {Square(36.10, -97.00)}},
        {{"T12SR04E", "6"}, {Square(36.02, -97.00)}},
    };
    return out.Gridded("la_townships", Grid::Utm15Nad83Metres, kPolygon, {C("TOWNSHIP", 8), C("RANGE", 8)},
                       townships) &&
           out.Gridded("la_sections", Grid::Utm15Nad83Metres, kPolygon, {C("SECTION", 4), C("TWP", 6), C("RNG", 6)},
                       sections) &&
           out.InLatLon("townships_ll", kPolygon, sixteen, townshipsLl) &&
           out.InLatLon("sections_ll", kPolygon, {C("TSRG", 20), N("SEC", 4)}, sectionsLl);
}

// ---------------------------------------------------------------- pipelines

bool Pipelines(Output& out, const std::vector<PipeSegment>& segs)
{
    const std::vector<FieldDef> fields = {C("CMDTY", 10), C("DIA_IN", 8), C("MOD_DATE", 10), C("SYSTYPE", 4),
                                          C("OPR_NM", 40)};
    std::vector<GeoRecord> a, b;
    for (std::size_t i = 0; i < 5; ++i) {
        const PipeSegment& s = segs[i];
        GeoRecord r{{s.product, s.size, SlashDate(s.revision), s.system, s.operatorName}, {s.points}};
        if (i == 0)
            r.values[2] = "2006/05/12";
        if (i == 1) {
            r.values[0] = "GASOIL";
            r.values[2] = "";
        }
        if (i == 2) {
            const std::size_t half = s.points.size() / 2 + 1;
            r.parts = {Geo(s.points.begin(), s.points.begin() + static_cast<long>(half)),
                       Geo(s.points.begin() + static_cast<long>(half) - 1, s.points.end())};
        }
        (i < 3 ? a : b).push_back(r);
    }
    return out.InLatLon("pipelines_a", kArc, fields, a) && out.InLatLon("pipelines_b", kArc, fields, b);
}

} // namespace

bool WriteCultureSamples(kvora::esql::Context& ctx, Output& out)
{
    std::vector<Block> blocks;
    std::vector<Outline> shore;
    std::vector<PipeSegment> pipes;
    std::string error;
    if (!ReadBlocks(ctx, "GULF_MEXICO", 14, blocks, error) || !ReadShorelines(ctx, "GULF_MEXICO", shore, error) ||
        !ReadPipelines(ctx, "GULF_MEXICO", 5, pipes, error))
        return out.Fail(error);
    if (blocks.size() < 14 || shore.size() < 2 || pipes.size() < 5)
        return out.Fail("the database holds too few blocks, shorelines or pipelines");
    return LeaseBlocks(out, blocks) && Counties(out) && Shoreline(out, shore) && Townships(out) &&
           Pipelines(out, pipes);
}

} // namespace shapesamples::detail
