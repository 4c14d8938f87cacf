// Well status, the well-type symbol map "symmap.tab" and the built-in area
// names and related areas.
#include "mapgfx_layers.h"

#include "kvfs.h"
#include "mapgfx_window.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

SymbolMapEntry g_symbols[kSymbolMapEntries];
int g_symbolCount = 0;
int g_defaultSymbol = 0;
bool g_symbolMapRead = false;

struct AreaName
{
    const char* code;
    const char* name;
};

const AreaName kAreaNames[] = {
    {"01297", "MOBILE BAY"}, {"17700", "WEST CAMERON"}, {"17701", "WEST CAMERON W. ADDN"},
    {"17702", "WEST CAMERON S. ADDN"}, {"17703", "EAST CAMERON"}, {"17704", "EAST CAMERON S. ADDN"},
    {"17705", "VERMILION"}, {"17706", "VERMILION S. ADDN"}, {"99999", "SOUTH MARSH ISLAND N. ADDN"},
    {"17707", "SOUTH MARSH ISLAND"}, {"17708", "SOUTH MARSH ISLAND S. ADDN"}, {"17709", "EUGENE ISLAND"},
    {"17710", "EUGENE ISLAND S. ADDN"}, {"17711", "SHIP SHOAL"}, {"17712", "SHIP SHOAL S. ADDN"},
    {"17713", "SOUTH PELTO"}, {"17714", "BAY MARCHAND"}, {"17715", "SOUTH TIMBALIER"},
    {"17716", "SOUTH TIMBALIER S. ADDN"}, {"17717", "GRAND ISLE"}, {"17718", "GRAND ISLE S. ADDN"},
    {"17719", "WEST DELTA"}, {"17720", "WEST DELTA S. ADDN"}, {"17721", "SOUTH PASS"},
    {"17722", "SOUTH PASS S. ADDN"}, {"17723", "SOUTH PASS E. ADDN"}, {"17724", "MAIN PASS S.& E. ADDNS"},
    {"17725", "MAIN PASS"}, {"17726", "BRETON SOUND"}, {"17727", "CHANDELEUR SOUND"},
    {"17728", "CHANDELEUR"}, {"17729", "CHANDELEUR E. ADDN"}, {"17730", "CHANDELEUR SOUND ADDN."},
    {"17731", "SABINE PASS"}, {"23247", "MISSISSIPPI SOUND"}, {"42007", "ARANSAS BAY"},
    {"17000", "LOUISIANA STATE"}, {"42409", "SAN PATRICIO TX"}, {"17023", "CAMERON"},
    {"17045", "IBERIA"}, {"17051", "JEFFERSON"}, {"17057", "LAFOURCHE"},
    {"17071", "ORLEANS"}, {"17075", "PLAQUEMINES"}, {"17087", "ST BERNARD"},
    {"42039", "CHOCOLATE BAY"}, {"42057", "ESPIRITU BAY"}, {"42061", "LAGUNA MADRE (CAMERON)"},
    {"42071", "GALVESTON BAY (CHAMBERS)"}, {"42167", "GALVESTON W/E BAY"}, {"42201", "GALVESTON BAY (HARRIS)"},
    {"42273", "LAGUNA MADRE (KLEBERG)"}, {"42321", "MATAGORDA BAY"}, {"42355", "CORPUS CHRISTI BAY (WEST)"},
    {"42600", "SOUTH PADRE ISLAND - S.B."}, {"42601", "NORTH PADRE ISLAND - S.B."},
    {"42602", "MUSTANG ISLAND - S.B."}, {"42603", "MATAGORDA ISLAND - S.B."}, {"42604", "BRAZOS - S.B."},
    {"42605", "GALVESTON - S.B."}, {"42606", "HIGH ISLAND - S.B."}, {"42607", "SABINE PASS - S.B."},
    {"42700", "SOUTH PADRE ISLAND"}, {"42701", "NORTH PADRE ISLAND"}, {"42702", "MUSTANG ISLAND"},
    {"42703", "MATAGORDA ISLAND"}, {"42704", "BRAZOS"}, {"42705", "BRAZOS S. ADDN"},
    {"42706", "GALVESTON"}, {"42707", "GALVESTON S. ADDN"}, {"42708", "HIGH ISLAND"},
    {"42709", "HIGH ISLAND S. ADDN"}, {"42710", "HIGH ISLAND E. ADDN"}, {"42711", "HIGH ISLAND E. ADDN S. EXT"},
    {"42712", "MUSTANG ISLAND E. ADDN"}, {"42713", "NORTH PADRE ISLAND E. ADDN"},
    {"42714", "SOUTH PADRE ISLAND E. ADDN"}, {"42715", "SABINE PASS (TX)"}, {"60801", "CORPUS CHRISTI"},
    {"60802", "PORT ISABEL"}, {"60804", "EAST BREAKS"}, {"60805", "ALAMINOS CANYON"},
    {"60807", "GARDEN BANKS"}, {"60808", "KEATHLEY CANYON"}, {"60809", "SIGSBEE ESCARPMENT"},
    {"60810", "EWING BANK"}, {"60811", "GREEN CANYON"}, {"60812", "WALKER RIDGE"},
    {"60813", "AMERY TERRACE"}, {"60815", "MOBILE"}, {"60816", "VIOSCA KNOLL"},
    {"60817", "MISSISSIPPI CANYON"}, {"60818", "ATWATER VALLEY"}, {"60819", "LUND"},
    {"60820", "SOUTH LUND"}, {"60821", "PENSACOLA"}, {"60822", "DESTIN DOME"},
    {"60823", "DE SOTO CANYON"}, {"60824", "LLOYD"}, {"60825", "HENDERSON"},
    {"60826", "NG16-08"}, {"60827", "APALACHICOLA"}, {"60828", "FLORIDA MIDDLE GROUND"},
    {"60829", "THE ELBOW"}, {"60830", "VERNON BASIN"}, {"60831", "HOWELL HOOK"},
    {"60832", "NG16-12"}, {"60833", "GAINESVILLE"}, {"60834", "TARPON SPRINGS"},
    {"60835", "ST PETERSBURG"}, {"60836", "CHARLOTTE HARBOR"}, {"60837", "PULLEY RIDGE"},
    {"60838", "DRY TORTUGAS"}, {"60839", "NF17-01"}, {"60841", "NG16-11"},
    {"60842", "MIAMI"}, {"60843", "KEY WEST"}, {"42008", "PUERTO BAY"},
    {"42006", "COPANO BAY"}, {"42040", "OYSTER BAY"}, {"42058", "CARANCHUA BAY"},
    {"42056", "SAN ANTONIO BAY"}, {"42489", "LAGUNA MADRE (WILLACY)"}, {"42261", "LAGUNA MADRE (KENEDY)"},
    {"42354", "CORPUS CHRISTI BAY (EAST)"}, {"42322", "TRES PALACIOS BAY"}, {"42350", "LAGUNA MADRE (NUECES)"},
    {"42391", "MISSION BAY"}, {"42352", "MUSTANG ISLAND STATE (NORTH)"}, {"42356", "MUSTANG ISLAND STATE (SOUTH)"},
    {"01203", "BALDWIN COUNTY STATE WATERS"}, {"01003", "BALDWIN COUNTY"}, {"17101", "ST MARY PARRISH"},
    {"17109", "TERREBONNE PARRISH"}, {"23047", "HARRISON COUNTY"}, {"42245", "JEFFERSON COUNTY"},
};
static_assert(sizeof kAreaNames / sizeof kAreaNames[0] == 136);

struct RelatedAreas
{
    const char* key;
    const char* related[8];
};

const RelatedAreas kRelatedAreas[] = {
    {"42708", {"42606"}}, {"42706", {"42605"}}, {"42704", {"42604"}}, {"42703", {"42603"}},
    {"42702", {"42602"}}, {"42701", {"42601"}}, {"42700", {"42600"}}, {"42715", {"42607"}},
    {"42040", {"42039", "42167", "42071", "42201"}}, {"42061", {"42489"}}, {"42261", {"42273"}},
    {"42056", {"42057", "42058", "42322", "42321"}},
    {"42350", {"42355", "42354", "42007", "42391", "42008", "42006", "42352", "42356"}},
};

// The next whitespace-separated word of `line` from `at`; empty at the end.
std::string NextWord(const char* line, std::size_t& at)
{
    while (line[at] && std::isspace(static_cast<unsigned char>(line[at])))
        ++at;
    const std::size_t start = at;
    while (line[at] && !std::isspace(static_cast<unsigned char>(line[at])))
        ++at;
    return std::string(line + start, at - start);
}

} // namespace

int grpIsActiveWellStatus(const char* wellType)
{
    if (!wellType)
        return 1;
    for (const char* t : {"P&A", "PA", "D&A", "J&A", "ABDN", "PAOS", "PAGS", "PAOW", "AOW", "PAGW", "AGW", "PAOGW",
                          "PAOGS"})
        if (std::strcmp(wellType, t) == 0)
            return 0;
    return 1;
}

void grpClearSymbolMap()
{
    std::memset(g_symbols, 0, sizeof g_symbols);
    g_symbolCount = 0;
    g_defaultSymbol = 0;
}

int grpReadSymbolMapFile(const char* path)
{
    grpClearSymbolMap();
    FILE* f = path ? kvfs::OpenFile(path, "r") : nullptr;
    if (!f)
        return -1;
    char line[100];
    bool continuation = false;
    while (std::fgets(line, sizeof line, f)) {
        const std::size_t n = std::strlen(line);
        const bool whole = n > 0 && line[n - 1] == '\n';
        // The rest of a line longer than 99 characters is skipped, not read
        // as a line of its own.
        const bool skip = continuation;
        continuation = !whole && !std::feof(f);
        if (skip || line[0] == 'c')
            continue;
        if (g_symbolCount >= kSymbolMapEntries)
            continue;
        std::size_t at = 0;
        const std::string code = NextWord(line, at);
        NextWord(line, at);
        NextWord(line, at);
        const std::string number = NextWord(line, at);
        SymbolMapEntry& e = g_symbols[g_symbolCount++];
        // A code longer than its field is cut to 7 characters.
        std::snprintf(e.code, sizeof e.code, "%s", code.c_str());
        e.symbol = number.empty() ? 0 : static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
        if (code == "dnone")
            g_defaultSymbol = e.symbol;
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    // a file that breaks off in a read is said as one that does not open,
    // with the table empty
    if (failed) {
        grpClearSymbolMap();
        return -1;
    }
    return g_symbolCount;
}

void grpReadSymbolMap()
{
    if (g_symbolMapRead)
        return;
    g_symbolMapRead = true;
    const std::string path = kvfs::NativePath(kvfs::JoinPath(grpTemplateFolder(), "symmap.tab"));
    if (grpReadSymbolMapFile(path.c_str()) < 0)
        grpWarning("Could not open well symbol mapping file: symbols will not display properly.");
}

int grpSymbolMapCount()
{
    return g_symbolCount;
}

const SymbolMapEntry* grpSymbolMapEntry(int index)
{
    return index >= 0 && index < g_symbolCount ? &g_symbols[index] : nullptr;
}

int grpDefaultWellSymbol()
{
    return g_defaultSymbol;
}

int grpWellSymbolForType(const char* wellType)
{
    if (wellType) {
        for (int i = 0; i < g_symbolCount; ++i)
            if (strcasecmp(g_symbols[i].code, wellType) == 0)
                return g_symbols[i].symbol;
    }
    return g_defaultSymbol;
}

const char* grpAreaNameForCode(const char* code)
{
    char cut[6];
    std::snprintf(cut, sizeof cut, "%s", code ? code : "");
    for (const AreaName& a : kAreaNames)
        if (std::strcmp(a.code, cut) == 0)
            return a.name;
    char text[100];
    std::snprintf(text, sizeof text, "Area Name Not Found for code %s, Please report to Korvane", cut);
    grpWarning(text);
    return "N/A";
}

void grpAddRelatedAreaCodes(const char* code)
{
    if (!code)
        return;
    for (const RelatedAreas& r : kRelatedAreas) {
        if (std::strcmp(r.key, code) != 0)
            continue;
        for (const char* related : r.related) {
            if (!related || !grpAppendPick(related, ""))
                break;
        }
        return;
    }
}
