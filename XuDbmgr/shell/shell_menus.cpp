// The menu tree of the console loader: the main menu, its sub-menus, the
// dispatch of each entry to its loader and the closing question.
#include "shell_p.h"

#include <initializer_list>

namespace xudbmgr::detail {

namespace {

const char* const kStarA = " *****************************************************";
const char* const kStarB = " *****************************************************     ";

void Lines(std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        Msg(line);
}

// Blank, a star line, the title, blank.
void Title(const char* star, const char* title)
{
    Lines({" ", star, title, " "});
}

void Invalid()
{
    Msg(" ***** Error.... Invalid Selection ***** ", 1);
}

void OperatorExit()
{
    Msg(" ***** Operator Exit *****");
    Msg("[Stop]");
}

// A sub-menu's selection: the EXIT number writes the exit lines, a number
// outside 1 to `highest` is invalid; both give 0, which leads to the closing
// question like an entry without an action.
int Select(const char* prompt, int defaultValue, int exitNumber, int highest, bool blankAfter)
{
    const int n = AskInt(prompt, defaultValue, true);
    if (blankAfter)
        Msg(" ");
    if (n == exitNumber) {
        OperatorExit();
        return 0;
    }
    if (n < 1 || n > highest) {
        Invalid();
        return 0;
    }
    return n;
}

void ScoutOosaMenu()
{
    Lines({" ", kStarA, "  -------- SCOUT / OOSA Loader  ---------- ", "          1.  LOAD SCOUT data (N/A) ",
           "          2.  LOAD OOSA  data  ", "          3.  EXIT                "});
    switch (Select(" Enter Selection : [ 2 ] ", 2, 3, 4, true)) {
    case 1:
        Lines({" ", kStarA, " ****        Load  SCOUT  data       **** "});
        RunLoader("ldscout");
        break;
    case 2:
        Title(kStarA, " ****        Load  OOSA  data       **** ");
        RunLoader("ldoosa");
        break;
    default:
        break;
    }
}

void DirectionalMenu()
{
    Lines({" ", kStarA, "  --------  Directional Well Utilities  ---------- ", "          1.  LOAD Directional Survey  ",
           "          2.  UQI output program  ", "          3.  Dizi Ang program    ",
           "          4.  EXIT                "});
    switch (Select(" Enter Selection : [ 1 ] ", 1, 4, 4, true)) {
    case 1:
        RunLoader("load_dir");
        Msg("[Stop]");
        break;
    case 2:
        Lines({" ", " ----------------------------------------------------", " ----        UQI output  program       ---- ",
               " "});
        RunLoader("uqi_output");
        break;
    case 3:
        Lines({" ", " --------------------------------------------------", " ----        Dizi_ang program       ---- ",
               " "});
        RunLoader("dizi_ang");
        Msg("[Stop]");
        break;
    default:
        break;
    }
}

// The DBF / KV structure choice of the lease shape loaders.
void LeaseStructureMenu(const char* title, const char* prompt, int defaultValue, const char* loader)
{
    Lines({" ", kStarA, title, "          1.  DBF Structure Leases Tables    ", "          2.  KV  Structure Leases Tables    ",
           "          3.  EXIT                "});
    const int n = Select(prompt, defaultValue, 3, 3, true);
    if (n != 0)
        RunLoader(loader, n);
}

// A one-entry choice (1 loads, 2 exits) that calls `loader` with `argument`.
void OneEntryMenu(const char* title, const char* entry, const char* loader, int argument)
{
    Lines({" ", kStarA, title, entry, "          2.  EXIT                  "});
    if (Select(" Enter Selection : [ 1 ] ", 1, 2, 2, true) == 1)
        RunLoader(loader, argument);
}

void ArcInfoMenu()
{
    Lines({" ", " -----------  Not Completed Yet ---------:", " ARC INFO & HTSI Load Menu Options :",
           "          1.  Load Township Shape file (in LAT/LONG)", "          2.  Load Section  Shape file (in LAT/LONG)",
           "          3.  Load County   Shape file (in LAT/LONG)", "       ..................................",
           "          8.  Load LA ShoreLine    Shape file", "          9.  Load HTSI Pipe Line  Shape file",
           "         11.  Load LA Lease blocks Shape file", "         12.  EXIT                 "});
    switch (Select(" Enter Selection : [ 1 ] ", 1, 12, 12, false)) {
    case 1:
        Title(kStarA, " ****        Load Township Range Shape File       **** ");
        RunLoader("loadtwshape", 1);
        break;
    case 2:
        Title(kStarB, "      ****        Load Section Shape File       **** ");
        RunLoader("loadtwshape", 2);
        break;
    case 3:
        Title(kStarB, "      ****        Load State County Shape File       **** ");
        RunLoader("ldstctshape", 2);
        break;
    case 4:
        Lines({" ", " ********************  N / A ***********************     ",
               "      ****        Load Culture Shape File       **** ", " "});
        break;
    case 5:
        LeaseStructureMenu(" ****        Load TX Lease Shape File       **** ", " Enter Selection : [ 2 ] ", 2,
                           "load_txkvleh");
        break;
    case 6:
        LeaseStructureMenu(" ****        Load LA Lease Shape File       **** ", " Enter Selection : [ 1 ] ", 1,
                           "load_lakvleh");
        break;
    case 7:
        Title(kStarA, " ****        Load Onshore Lease Shape File to NEW Onshore LEH tables      **** ");
        RunLoader("ld_onslehshp");
        break;
    case 8:
        OneEntryMenu(" ****        Load ShoreLine Shape File       **** ", "          1.  Louisiana shoreline   ",
                     "ld_shoreline_shp", 2);
        break;
    case 9:
        OneEntryMenu(" ****        Load HTSI PipelineLine Shape File       **** ",
                     "          1. Load state & counties Pipe Line   ", "ld_pipeline_shp", 1);
        break;
    case 10:
        RunLoader("load_wells");
        break;
    case 11:
        OneEntryMenu(" ****        Load Lease Blocks Shape File       **** ", "          1.  Louisiana Lease Blocks   ",
                     "ld_lblock_shp", 2);
        break;
    default:
        break;
    }
}

struct MenuAction
{
    const char* star;
    const char* title;
    const char* loader;
    int argument;
};

void LaDnrMenu()
{
    Lines({"         -------------- ", " **** For these LA DNR data  :",
           " **** bounds are in X/Y, NAD83, meter unit and UTM 115", "         -------------- ", " ", " ",
           " LA State DNR Shape Files Load Options :", "         1.  Load Township  ", "         2.  Load Section   ",
           "         3.  Load Counties  ", "         4.  Load Wildlife Management Areas ",
           "         5.  Load Special Areas  ", "         6.  Load New    Leases   ", "         7.  Load Active Leases   ",
           "         8.  Load Recent Releases ", "         9.  Load Tracts          ", "        10.  EXIT                 "});
    static const MenuAction kActions[] = {
        {kStarA, " ****        Load LADNR Township Range Shape File (in X/Y)       **** ", "ld_twnsecsh", 1},
        {kStarB, "      ****        Load LADNR Section Shape File (in X/Y)      **** ", "ld_twnsecsh", 2},
        {kStarB, "      ****        Load LADNR Counties Shape File (in X/Y)      **** ", "ld_stctsh", 2},
        {kStarB, "      ****  Load Wildlife Management Areas Shape File (in X/Y)      **** ", "ld_cultsh", 1},
        {kStarB, "      ****  Load Special Areas Shape File (in X/Y)      **** ", "ld_cultsh", 2},
        {kStarB, "      ****  Load New Leases Shape File (in X/Y)      **** ", "ld_newleash", 2},
        {kStarB, "      ****  Load Active Leases Shape File (in X/Y)      **** ", "load_lakvleh", 2},
        {kStarB, "      ****  Load Recent Releases Shape File (in X/Y)      **** ", "ld_releasesh", 2},
        {kStarB, "      ****  Load Tracts Shape File (in X/Y)      **** ", "ld_tractsh", 2},
    };
    const int n = Select(" Enter Selection : [ 1 ] ", 1, 10, 10, false);
    if (n >= 1 && n <= 9) {
        const MenuAction& a = kActions[n - 1];
        Title(a.star, a.title);
        RunLoader(a.loader, a.argument);
    }
}

void TexasMenu()
{
    Lines({" ", " TEXAS Shape Files Load Options :", "         1.  Load Sub Leases  ",
           "         2.  Load Lease blocks Shape file ", "         3.  Load Shoreline    Shape file ",
           "        10.  EXIT                 "});
    static const MenuAction kActions[] = {
        {kStarA, " ****        Load Subleases Shape File (in X/Y)       **** ", "load_txkvleh", 2},
        {kStarA, " ****        Load Lease Blocks Shape File       **** ", "ld_lblock_shp", 2},
        {kStarA, " ****        Load Shoreline Shape File       **** ", "ld_shoreline_shp", 1},
    };
    const int n = Select(" Enter Selection : [ 1 ] ", 1, 10, 10, false);
    if (n >= 1 && n <= 3) {
        const MenuAction& a = kActions[n - 1];
        Title(a.star, a.title);
        RunLoader(a.loader, a.argument);
    }
}

void FieldPlayMenu()
{
    Lines({" ", " FIELD / PLAY Shape Files Load Options :", "         1.  Load Field Outline Shape file  ",
           "         2.  Load Play Zone     Shape file ", "         3.  EXIT                 "});
    static const MenuAction kActions[] = {
        {kStarA, " ****        Load FIELD OUTLINE Shape File (in X/Y)       **** ", "ld_field_shp", 1},
        {kStarA, " ****        Load PLAY Zone Shape File       **** ", "ld_field_shp", 2},
    };
    const int n = Select(" Enter Selection : [ 1 ] ", 1, 3, 3, false);
    if (n >= 1 && n <= 2) {
        const MenuAction& a = kActions[n - 1];
        Title(a.star, a.title);
        RunLoader(a.loader, a.argument);
    }
}

void AlaskaMenu()
{
    static const char* const kEntries[] = {
        "         1.  Load BLK_CLIP Shape file  ",  "         2.  Load PROTLMT  Shape file ",
        "         3.  Load FEDSTATE Shape file ",   "         4.  Load COAST    Shape file ",
        "         5.  Load PLANAREA Shape file ",   "         6.  Load LINE_8G  Shape file ",
        "         7.  Load CSB      Shape file ",   "         8.  Load 3MILE LINE Shape file ",
        "         9.  Load State of ALASKA SHORELINE [LN] ", "        10.  Load 3MileLINE [broken nParts] Shape file ",
        "        11.  Load PROT_CLIP  Shape file ", "        12.  Load LEASE    Shape file ",
    };
    static const char* const kTitles[] = {
        " ****        Load BLK_CLIP Shape File (in X/Y)       **** ",
        " ****        Load PROTLMT Shape File       **** ",
        " ****        Load  FEDSTATE Shape File       **** ",
        " ****        Load  COAST Shape File       **** ",
        " ****        Load  PLANAREA Shape File       **** ",
        " ****        Load  LINE_8G Shape File       **** ",
        " ****        Load  CSB Shape File       **** ",
        " ****        Load  3Mile Line Shape File       **** ",
        " ****        Load  ShoreLine [LN] Shape File       **** ",
        " ****        Load  3 mile line [broken nParts] Shape File       **** ",
        " ****        Load  PROT_CLIP Shape File       **** ",
        " ****        Load  LEASE Shape File       **** ",
    };
    Lines({" ", " ALASKA Shape Files Load Options :"});
    for (const char* entry : kEntries)
        Msg(entry);
    Msg("        13.  EXIT                 ");
    const int n = Select(" Enter Selection : [ 1 ] ", 1, 13, 13, false);
    if (n >= 1 && n <= 12) {
        Title(kStarA, kTitles[n - 1]);
        RunLoader("ld_alaska_shp", n);
    }
}

void ShapeFileMenu()
{
    Lines({" ", kStarA, "  --------  Load Shape files to tables  ---------- ", " ",
           "          1.  LOAD Louisiana ARC INFO & HTSI shape files ", "          2.  LOAD Louisiana Dept. Nat. Res. data ",
           "          3.  LOAD Texas shape files            ", " ",
           "              ....HALVIK Shape Files [county based]....", " ",
           "          4.  LOAD HALVIK Lease     shape files  ", "          5.  LOAD HALVIK Ownership shape files  ",
           "          6.  LOAD HALVIK Wells     shape file   ", "          7.  LOAD ALASKA data     shape file   ",
           "          8.  LOAD FIELD / PLAY ZONE shape file   ", "          9.  EXIT                "});
    switch (Select(" Enter Selection : [ 2 ] ", 2, 9, 9, true)) {
    case 1:
        ArcInfoMenu();
        break;
    case 2:
        LaDnrMenu();
        break;
    case 3:
        TexasMenu();
        break;
    case 4:
        RunLoader("ld_hlvlsesh");
        break;
    case 5:
        RunLoader("ld_hlvownsh");
        break;
    case 6:
        Msg(" ****    Load HALVIK Wells shape file       **** ");
        RunLoader("ldwellshape");
        break;
    case 7:
        AlaskaMenu();
        break;
    case 8:
        FieldPlayMenu();
        break;
    default:
        break;
    }
}

void ShowMainMenu()
{
    Lines({" ", " Main Menu Options :", "          1.  Load Scout / OOSA Data      ", "          2.  Load Well Information",
           "          3.  Load Tops /Paleo tops", "          4.  Directional Well functions",
           "          5.  Load PI/Dwight LA State lease to KV tables  ", " ",
           "          6.  Load MMS SALE Files to Lease/Bid Database", "          7.  Load Halvik   Land  Data    ",
           "          8.  Load Shape Files to KV tables  ", "          9.  OUTPUT production data to IHS298 Format  ",
           "         10.  Load Velocity/Checkshot data  ", " ", "         11.  [N/A]   Transfer Well Data ",
           "         12.  Create NEW Operator Table  ", " ", "         13.  EXIT                 "});
}

void MainAction(int selection)
{
    switch (selection) {
    case 1:
        ScoutOosaMenu();
        break;
    case 2:
        Title(kStarA, " ****        Load WELL Formats data       **** ");
        RunLoader("load_wells");
        break;
    case 3:
        Title(kStarB, "      ****        Load WELL TOPS data       **** ");
        RunLoader("ld_newtops");
        break;
    case 4:
        DirectionalMenu();
        break;
    case 5:
        Title(kStarB, "      ****        Load PI/Dwight LA State leases       **** ");
        RunLoader("ld_pilease");
        break;
    case 6:
        Title(kStarB, "      ****        Load MMS Lease sale data       **** ");
        RunLoader("ld_sale");
        break;
    case 7:
        Title(kStarB, "      ****    Load HALVIK Land Culture data    **** ");
        RunLoader("loadhalvik");
        break;
    case 8:
        ShapeFileMenu();
        break;
    case 9:
        Title(kStarB, "      ****    Output Production data to IHS298 format    **** ");
        RunLoader("output_prod");
        break;
    case 10:
        Title(kStarB, "      ****    Load Velocity/Checkshot data    **** ");
        RunLoader("load_wvels");
        break;
    case 12:
        Msg(" ");
        RunLoader("optabledrv");
        break;
    default: // 11: straight to the closing question
        break;
    }
}

// The closing question: true to show the main menu again.
bool BackToMainMenu()
{
    Msg(" ....................................................");
    Msg(" ");
    if (AskWord(" Return to Main Menu ?", 1) == 1)
        return true;
    Msg("[Stop]");
    return false;
}

} // namespace

void MainMenuLoop()
{
    do {
        ShowMainMenu();
        const int selection = AskInt(" Enter Selection : [ 1 ] ", 1, true);
        if (selection == 13) {
            Msg(" ***** Operator Exit *****");
            xforc::Stop();
        }
        if (selection < 1 || selection > 13)
            Invalid();
        else
            MainAction(selection);
    } while (BackToMainMenu());
}

} // namespace xudbmgr::detail
