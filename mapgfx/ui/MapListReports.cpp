// List reports of the lease-map window: screen-report windows of what is on
// the map, in one block or one item; the table of their windows and the
// messages those windows send back.
#include "mapgfx_reports.h"
#include "mapgfx_ui.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"

#include "KvReportRequests.h"
#include "KvWindowMessage.h"
#include "RapidBar.h"
#include "kvmessagebox.h"
#include "ora_ident.h"
#include "scrview.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

namespace mapgfx {

namespace {

struct ListKind
{
    int kind;
    const char* suffix;
    const char* settings;
    const char* key;
    const char* title;
    int datasetKind;
};

const ListKind kKinds[] = {
    {10, "well", "zvwellrep0", "well", " Well Location Report", 11},
    {11, "wdir", "zvwdirrep0", "wdir", " Well Directional Report", 12},
    {12, "wprd", "zvwprdrep0", "wprd", " Well Production Report", 13},
    {13, "wcmp", "zvwcmprep0", "wcmp", " Well Completion Report", 14},
    {14, "plt_str", "zvpltstrrep0", "plt_str", " Well Platform Report", 15},
    {22, "wlog", "zvwlogrep0", "wlog", " Well Log Report", 22},
    {23, "wtop", "zvwtoprep0", "wtop", " Well Top Report", 23},
    {24, "wvel", "zvwvelrep0", "wvel", " Well Velocity Report", 24},
    {2, "lease", "zvleaserep0", "lease", " Lease History Report", 16},
    {3, "lessee", "zvlesseerep0", "lessee", " Lessee Report", 17},
    {4, "lopt", "zvloptrep0", "lopt", " Lease Operating Right Report", 18},
    {5, "ldes", "zvldesrep0", "ldes", " Lease Designated Operators Report", 18},
    {6, "lprd", "zvlprdrep0", "lprd", " Lease Production Report", 19},
    {7, "bid", "zvbidrep0", "bid", " Bid History Report", 20},
    {30, "pipe", "zvpiperep0", "pipe", " Pipeline Report", 21},
    {40, "shot2d", "zvshot2drep0", "shot2d", " 2D Shot Point Report", 25},
    {41, "shot3d", "zvshot3drep0", "shot3d", " 3D shot Point Report", 26},
    {42, "field", "zvfieldrpt0", "field", " Field Report", 28},
    {43, "fsand", "zvfsandrpt0", "fsand", " Fsand Report", 29},
    {44, "fres", "zvfresrpt0", "fres", " Fres Report", 30},
    {45, "fplay", "zvfplayrpt0", "fplay", " Fplay Report", 31},
    {46, "fpool", "zvfpoolrpt0", "fpool", " Fpool Report", 32},
    {47, "wapd", "zvwapdrpt0", "wapd", " Apd Report", 34},
    {48, "plan", "zvlplanrpt0", "plan", " Plan Report", 35},
    {49, "prosp", "zvprosprpt0", "prospects", " Prospect Report", 36},
};
constexpr int kRows = sizeof kKinds / sizeof kKinds[0];

constexpr int kModeBlock = 100, kModeItem = 101, kModeMap = 102;

struct WindowRow
{
    std::string name;
    std::vector<std::string> ids; // only ever cleared
};

WindowRow g_rows[kRows];
int g_parent = 0;
std::string g_mulDatasets;

int RowOf(int kind)
{
    for (int i = 0; i < kRows; ++i)
        if (kKinds[i].kind == kind)
            return i;
    return -1;
}

void RunTimeError(const char* file, int line)
{
    char text[200];
    std::snprintf(text, sizeof text, " Run-time error at file %s,line %d , please report to Korvane", file, line);
    KvShowMessage(text, "Run-time Error!", KV_MB_OK | KV_MB_ICONERROR);
}

std::string Checked(std::string clause, const char* file, int line)
{
    if (clause.size() > 14999)
        RunTimeError(file, line);
    return clause;
}

std::string Upper(std::string text)
{
    return kvora::ToUpperAscii(text);
}

std::string Ds(int kind, int index = 0)
{
    return GuiGetDatasetStr(kind, index);
}

std::string All(int kind)
{
    return _GetMulDatasetStr(kind);
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? ";" : "") + parts[i];
    return text;
}

// A block number or number text goes in as it stands only when it is
// digits; anything else is quoted, so it cannot change the statement.
std::string Number(const std::string& text)
{
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    return digits ? text : kvora::QuoteLiteral(text);
}

std::string Q(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

std::string F(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

std::string ExtentTest(const char* c1, const char* c2, const char* c3, const char* c4)
{
    const MapBounds& b = grpGetMapBounds();
    return std::string(" nvl(") + c1 + ",0) >= " + F(b.minLon) + " AND nvl(" + c2 + ",0) <= " + F(b.maxLon) +
           " AND nvl(" + c3 + ", 0) >= " + F(b.minLat) + " AND nvl(" + c4 + ", 0) <= " + F(b.maxLat) + " ";
}

std::string Ext(const std::string& extension)
{
    return extension.empty() ? std::string("#") : extension;
}

std::string LeaseClause(int kind, int mode, const std::string& area, const std::string& block,
                        const std::string& extension, const std::string& item)
{
    std::string c;
    if (mode == kModeMap) {
        // The blocks the map was loaded for: the picked list itself is
        // reset after every load.
        const GrpPickedBlocks& p = grpMapBlocks();
        c = "(STCODE,LBNUM,NVL(LBEXT,' ')) IN (";
        for (int i = 0; i < std::clamp(p.count, 0, kMapPickedMax); ++i) {
            const char ext = p.extension[i][0] ? p.extension[i][0] : ' ';
            c += (i ? "," : "") + std::string("(") + Q(p.areaCode[i]) + "," + Q(p.blockNumber[i]) + "," +
                 Q(std::string(1, ext)) + ")";
        }
        c += ") ";
    } else if (mode == kModeBlock) {
        c = " areaname =" + Q(area) + " AND LBNUM=" + Number(block) + " AND NVL(lbext,'#')=" + Q(Ext(extension));
        if (kind != 7)
            c += " and stat not in ('NO INFO')";
    } else if (mode == kModeItem) {
        c = " LENUM =" + Q(item) + " ";
    }
    return Checked(c, "rptListLeaseRpt", 92);
}

std::string WellBlock(const std::string& area, const std::string& block, const std::string& extension)
{
    const std::string n = Number(block), e = Q(Ext(extension));
    return " AREANAME=" + Q(area) + " and ((surf_block=" + n + " and nvl(surf_bext,'#')=" + e + ") or (bott_block=" +
           n + " and nvl(bott_bext,'#')=" + e + "))";
}

std::string WellClause(int mode, const std::string& area, const std::string& block, const std::string& extension,
                       const std::string& item)
{
    std::string c;
    const MapBounds& b = grpGetMapBounds();
    if (mode == kModeMap)
        c = " (surf_long BETWEEN " + F(b.minLon) + " AND " + F(b.maxLon) + " AND surf_lat BETWEEN " + F(b.minLat) +
            " AND " + F(b.maxLat) + ") ; (bott_long BETWEEN " + F(b.minLon) + " AND " + F(b.maxLon) +
            " AND bott_lat BETWEEN " + F(b.minLat) + " AND " + F(b.maxLat) + ") ";
    else if (mode == kModeBlock)
        c = WellBlock(area, block, extension);
    else if (mode == kModeItem)
        c = " WELLHDR.WELL_ID = " + Q(item) + " ";
    return Checked(c, "rptListWellRpt", 192);
}

std::string PlatformClause(int mode, const std::string& block, const std::string& extension,
                           const std::string& item)
{
    std::string c;
    std::string dataset = Ds(15);
    if (!kvora::IsPlainIdentifier(dataset, true))
        dataset = std::string(grpGetOwner()) + ".NO_DATASET";
    const MapBounds& b = grpGetMapBounds();
    if (mode == kModeMap) {
        c = "      s.COM_ID_NUM in (select COM_ID_NUM from " + dataset + "_plat_loc where      (lat BETWEEN " +
            F(b.minLat) + "  AND  " + F(b.maxLat) + ")       AND       (lon BETWEEN " + F(b.minLon) + "  AND  " +
            F(b.maxLon) + "))";
    } else if (mode == kModeBlock) {
        const char* mms = GetMMScode();
        c = " s.COM_ID_NUM in (select COM_ID_NUM from " + dataset + "_plat_mas where         area_abbr=" +
            Q(mms ? mms : "") + " and BLOCK_NUM=" + Number(block) + " and nvl(BLOCK_EXT,'#')=" + Q(Ext(extension)) +
            ")";
    } else if (mode == kModeItem) {
        const std::size_t dash = item.find('-');
        const std::string number = item.substr(0, dash);
        const std::string name = dash == std::string::npos ? std::string() : item.substr(dash + 1);
        c = " s.COM_ID_NUM=" + Q(number) + " and ltrim(STRUC_NAME) =" + Q(name);
    }
    return Checked(c, "rptListWellRpt", 132);
}

// Kinds 13, 47, 48 and 49: the quick bar's current area and block.
std::string QuickBarClause(int kind)
{
    const char* blockText = GethWndBlock();
    char number[32] = "", ext[32] = "";
    GetBlkAndExt(blockText ? blockText : "", number, ext);
    const char* mmsText = GetMMScode();
    const char* areaText = GethWndAreacode();
    const std::string mms = Q(mmsText ? mmsText : ""), area = Q(areaText ? areaText : "");
    const std::string n = Number(number), e = Q(ext);
    const bool hasExt = ext[0] != '\0';
    std::string c;
    auto twoForms = [&](const std::string& prefix, const std::string& a) {
        if (hasExt)
            return " ( (" + prefix + "BOTT_AREA =" + a + " AND " + prefix + "BOTT_BLOCK = " + n + " AND " + prefix +
                   "BOTT_BEXT = " + e + ")                   OR (" + prefix + "SURF_AREA = " + a + " AND " + prefix +
                   "SURF_BLOCK = " + n + " AND " + prefix + "SURF_BEXT = " + e + "))";
        return " ( (" + prefix + "BOTT_AREA =" + a + " AND " + prefix + "BOTT_BLOCK = " + n + ")                   OR (" +
               prefix + "SURF_AREA = " + a + " AND " + prefix + "SURF_BLOCK = " + n + "))";
    };
    if (kind == 13) {
        c = twoForms("WCMP.", mms);
    } else if (kind == 47) {
        c = twoForms("", area);
    } else if (kind == 48) {
        const std::string owner = grpGetOwner();
        c = " ( PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER)\t\t\t\tin (select PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER"
            "\t\t\t\tfrom " +
            (kvora::IsPlainIdentifier(owner) ? owner : std::string("NO_OWNER")) +
            ".GULF_MEXICO_PLANS_BLOCKS\t\t\t\twhere (BOTT_AREA_CODE =" + mms + " AND BOTT_BLOCK = " + n +
            (hasExt ? " AND BOTT_BLOCK_EXT = " + e : std::string()) + ")\t\t\t\tOR (SURF_AREA_CODE = " + mms +
            " AND SURF_BLOCK = " + n + (hasExt ? " AND SURF_BLOCK_EXT = " + e : std::string()) + "))";
    } else {
        c = " ( prsp.AREACODE =" + mms + " AND prsp.BLOCK = " + n + " )";
    }
    return Checked(c, "rptListRpt", 818);
}

std::string OtherClause(int kind, int mode, const std::string& item)
{
    std::string c;
    switch (kind) {
    case 30:
        if (mode == kModeMap)
            c = ExtentTest("nmaxlong", "nminlong", "nmaxlat", "nminlat");
        else if (mode == kModeItem)
            c = " NSEGNUM =" + Q(item) + " ";
        return Checked(c, "rptListRpt", 650);
    case 40:
        if (mode == kModeMap)
            c = ExtentTest("maxlong", "minlong", "maxlat", "minlat");
        else if (mode == kModeItem)
            c = " LINE_NUMBER =" + Q(item) + " ";
        return Checked(c, "rptListRpt", 618);
    case 41:
        if (mode == kModeMap)
            c = ExtentTest("max_long/3600", "min_long/3600", "max_lat/3600", "min_lat/3600");
        else if (mode == kModeItem)
            c = " SURV_NAME =" + Q(item) + " ";
        return Checked(c, "rptListRpt", 586);
    case 42: c = " FIELD_NAME =" + Q(item) + " "; break;
    case 43: c = " SAND_NAME =" + Q(item) + " "; break;
    case 44: c = " (RES_NAME,FIELD_NAME) in ((" + Q(item) + ")) "; break;
    case 45: c = " PLAY_NAME =" + Q(item) + " "; break;
    case 46: c = " POOL_NAME =" + Q(item) + " "; break;
    default: return c;
    }
    return Checked(c, "rptListRpt", 712);
}

void Open(int mode, int kind, const std::string& area, const std::string& block, const std::string& extension,
          const std::string& item, int datasetIndex)
{
    const int row = RowOf(kind);
    if (row < 0) {
        RunTimeError("rptListRpt", 395);
        return;
    }
    if (mode == kModeMap && kind >= 2 && kind <= 7 && grpMapBlocks().count <= 0) {
        grpWarning("The map was not loaded for picked lease blocks: there is no lease list for it.");
        return;
    }
    std::string key;
    const std::string datasets = rptListDatasets(kind, mode, datasetIndex, key);
    if (!g_rows[row].name.empty() && ScreenRptExist(g_rows[row].name.c_str()))
        rptListClose(kind);
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    char name[64];
    std::snprintf(name, sizeof name, " %lld.%hu.", static_cast<long long>(now / 1000),
                  static_cast<unsigned short>(now % 1000));
    g_rows[row].name = std::string(name) + kKinds[row].suffix;
    const std::string clause = rptListClause(kind, mode, area, block, extension, item);
    if (kvrpt::Recorder* recorder = kvrpt::GetRecorder()) {
        recorder->lists.push_back({key, datasets, "", "", g_rows[row].name, kKinds[row].settings, kKinds[row].title,
                                   "", clause, false});
        return;
    }
    std::vector<char> title(kKinds[row].title, kKinds[row].title + std::strlen(kKinds[row].title) + 1);
    ScreenRptGetdataAndCreate(key.c_str(), grpGetUser(), grpGetPassword(), grpGetDatabase(), datasets.c_str(),
                              clause.c_str(), g_parent, g_rows[row].name.c_str(), kKinds[row].settings, title.data());
}

template <class F> void ForRows(int kind, F f)
{
    for (int i = 0; i < kRows; ++i)
        if (kind == 99 || kKinds[i].kind == kind)
            f(i);
}

} // namespace

std::string rptListClause(int kind, int mode, const std::string& area, const std::string& block,
                          const std::string& extension, const std::string& item)
{
    if (kind >= 2 && kind <= 7)
        return LeaseClause(kind, mode, area, block, extension, item);
    switch (kind) {
    case 10: case 11: case 12: case 22: case 23: case 24:
        return WellClause(mode, area, block, extension, item);
    case 14:
        return PlatformClause(mode, block, extension, item);
    case 13: case 47: case 48: case 49:
        return QuickBarClause(kind);
    default:
        return OtherClause(kind, mode, item);
    }
}

std::string rptListDatasets(int kind, int mode, int datasetIndex, std::string& reportKey)
{
    const int row = RowOf(kind);
    reportKey = row >= 0 ? kKinds[row].key : "";
    std::string datasets;
    switch (kind) {
    case 12: datasets = std::string(grpGetOwner()) + ".GULF_MEXICO"; break;
    case 42:
        datasets = Joined({Ds(42), Ds(42), Ds(43), Ds(44), Ds(45), Ds(46), Ds(16), Ds(17), Ds(19), All(11), Ds(14)});
        break;
    case 43: datasets = Joined({Ds(43), Ds(45), Ds(46), Ds(44), All(11), Ds(14)}); break;
    case 44: datasets = Joined({Ds(44), Ds(46), Ds(43), All(11), Ds(14)}); break;
    case 45: datasets = Joined({Ds(45), Ds(46), Ds(43), Ds(44), ""}); break;
    case 46: datasets = Joined({Ds(46), Ds(45), Ds(43), Ds(44), ""}); break;
    case 47: datasets = Ds(47); break;
    case 49: datasets = Ds(49); break;
    case 48: datasets = Joined({Ds(48), Ds(48), Ds(48), Ds(48)}); break;
    default:
        if (kind >= 2 && kind <= 7)
            datasets = Joined(
                {Ds(16), Ds(17), Ds(18), Ds(18), Ds(19), Ds(19), Ds(50), Ds(50), Ds(20), All(11), Ds(16)});
        else if (row >= 0)
            datasets = Ds(kKinds[row].datasetKind, datasetIndex);
    }
    const bool wellKind = kind == 10 || kind == 11 || kind == 12 || kind == 22 || kind == 23 || kind == 24;
    if (!wellKind)
        return datasets;
    std::string w;
    auto repeat = [](const std::string& text, int n) {
        std::string out = text;
        for (int i = 0; i < n; ++i)
            out += ";" + text;
        return out;
    };
    if (mode == kModeItem) {
        const std::string d = datasets;
        const std::size_t dot = d.find('.');
        const std::string part = dot == std::string::npos ? std::string() : d.substr(dot + 1);
        if (part == "SCOUT" || part == "SCOUTCHECK") {
            reportKey = "scout";
            w = repeat(d, part == "SCOUT" ? 10 : 8);
        } else {
            w = d;
        }
    } else {
        const std::string l = All(11), upper = Upper(l);
        if (upper.find("SCOUT") == std::string::npos) {
            w = upper;
        } else {
            reportKey = "scout";
            const bool single = upper.find("SCOUTCHECK") != std::string::npos && upper.find(',') == std::string::npos;
            w = repeat(l, single ? 8 : 10);
        }
    }
    return Joined({w, All(12), All(14), All(13), All(22), All(23), All(24), Ds(16), Ds(17)});
}

void rptListForMap(int kind)
{
    Open(kModeMap, kind, "", "", "", "", 0);
}

void rptListForBlock(int reportType, const char* areaName, const char* block, const char* extension)
{
    int kind = 0;
    switch (reportType) {
    case 2: kind = 10; break;
    case 3: case 32: kind = 2; break;
    case 8: kind = 14; break;
    case 22: kind = 47; break;
    case 23: kind = 48; break;
    case 24: kind = 49; break;
    case 31: kind = 13; break;
    default: return;
    }
    Open(kModeBlock, kind, areaName ? areaName : "", block ? block : "", extension ? extension : "", "", 0);
}

void rptListForItem(int reportType, const char* item, int datasetIndex)
{
    static const int types[] = {2, 3, 4, 5, 6, 7, 8, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    static const int kinds[] = {10, 2, 30, 11, 40, 41, 14, 47, 48, 49, 44, 43, 46, 42, 45, 42, 13};
    int kind = 99; // an unknown kind: reported by Open
    for (std::size_t i = 0; i < sizeof types / sizeof types[0]; ++i)
        if (types[i] == reportType)
            kind = kinds[i];
    Open(kModeItem, kind, "", "", "", item ? item : "", datasetIndex);
}

void rptListClose(int kind)
{
    ForRows(kind, [](int i) {
        if (!g_rows[i].name.empty() && ScreenRptExist(g_rows[i].name.c_str()))
            ScreenRptFreedataAndDestroy(g_rows[i].name.c_str());
        g_rows[i] = WindowRow{};
    });
}

void rptListHide(int kind)
{
    ForRows(kind, [](int i) {
        if (!g_rows[i].name.empty() && ScreenRptExist(g_rows[i].name.c_str()))
            ScreenRptShowWindow(g_rows[i].name.c_str(), 0);
    });
}

void rptListShow(int kind)
{
    ForRows(kind, [](int i) {
        if (!g_rows[i].name.empty() && ScreenRptExist(g_rows[i].name.c_str()))
            ScreenRptShowWindow(g_rows[i].name.c_str(), 5);
    });
}

void rptListReset(QWidget* mapWindow)
{
    g_parent = mapWindow ? KvWindowHandle(mapWindow) : 0;
    for (WindowRow& row : g_rows)
        row = WindowRow{};
}

std::string rptListWindowName(int kind)
{
    const int row = RowOf(kind);
    return row < 0 ? std::string() : g_rows[row].name;
}

void rptListWindowClosed(const char* name)
{
    for (WindowRow& row : g_rows)
        if (name && !row.name.empty() && row.name == name)
            row = WindowRow{};
}

void rptListMessage(const char* name, const char* text)
{
    int row = -1;
    for (int i = 0; i < kRows; ++i)
        if (name && !g_rows[i].name.empty() && g_rows[i].name == name)
            row = i;
    if (row < 0 || !text)
        return;
    const int kind = kKinds[row].kind;
    if (kind == 2) {
        rptReportForItem(text, 3, 0);
    } else if (kind == 30) {
        rptReportForItem(text, 4, 0);
    } else if (kind == 10 || kind == 11 || kind == 40 || kind == 41) {
        std::istringstream in(text);
        std::string id, dataset;
        in >> id >> dataset;
        const int code = kKinds[row].datasetKind;
        int position = -1;
        for (int i = 0; i < std::max(GuiGetSelectedCount(code), 0) && position < 0; ++i) {
            const std::string ds = GuiGetDatasetStr(code, i);
            const std::size_t dot = ds.find('.');
            if (ds == dataset || (dot != std::string::npos && ds.substr(dot + 1) == dataset))
                position = i;
        }
        if (position < 0) {
            WarningBox("Error in processing report message, please report to Korvane");
            return;
        }
        const int type = kind == 10 ? 2 : kind == 11 ? 5 : kind == 40 ? 6 : 7;
        rptReportForItem(id.c_str(), type, position);
    }
}

} // namespace mapgfx

extern "C" const char* _GetMulDatasetStr(int kind)
{
    using namespace mapgfx;
    g_mulDatasets.clear();
    const int count = std::max(GuiGetSelectedCount(kind), 0);
    for (int i = 0; i < count; ++i) {
        const std::string ds = GuiGetDatasetStr(kind, i);
        if (ds.empty())
            continue;
        g_mulDatasets += (g_mulDatasets.empty() ? "" : ",") + ds;
    }
    if (g_mulDatasets.size() > 19999)
        RunTimeError("rptListWellRpt", 62);
    return g_mulDatasets.c_str();
}
