// Loading and drawing the lease blocks of the map bounds, the "NBL" mark of
// never-leased blocks, and freeing all loaded map data.
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

#include "gdrv.h"
#include "kvesql.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kvora::esql::DefaultContext;
using kvora::esql::HostVar;

constexpr int kBlockKeyLimit = 50000;
constexpr int kBlockRowLimit = 500;

LeaseBlockList g_blocks;
bool g_nblFailed = false;
std::vector<void (*)()>& MapDataFrees()
{
    static std::vector<void (*)()> frees;
    return frees;
}

void TrimRight(char* text)
{
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
}

void CutCopy(char* out, std::size_t size, const char* text)
{
    const std::size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(out, text, n);
    out[n] = '\0';
}

void CheckTables(std::initializer_list<const std::string*> tables)
{
    for (const std::string* t : tables) {
        std::string name = *t;
        OraCheckTableAccess(name.data(), 1);
    }
}

void LoadError(const std::string& sql, std::initializer_list<const std::string*> tables)
{
    if (DefaultContext().sqlca().sqlcode == -942)
        CheckTables(tables);
    else
        OraReportError(sql.c_str());
    grpWarning("              Due to a database error, lease blocks are\n"
               "              unavailable.  This may affect other data types.");
}

// The block step of the load sequence.
int LoadBlocksStep()
{
    grpLoadLeaseBlocks(0);
    g_blocks.loaded = 1;
    return 1;
}

void ReleaseBlocksStep()
{
    grpFreeBlocks(&g_blocks);
    g_blocks.loaded = 0;
}


const MapLoadStepRegistrar g_blockStep(MapLoadStep{kMapLoadLeaseBlocks, "Getting Lease Blocks ...", nullptr,
                                                   LoadBlocksStep, ReleaseBlocksStep, true, false, nullptr,
                                                   nullptr});

} // namespace

LeaseBlockList* grpBlockList()
{
    return &g_blocks;
}

void grpLoadLeaseBlocks(int excludeFlag)
{
    const std::string owner = grpGetOwner();
    const std::string lbv = owner + ".GULF_MEXICO_LBV";
    const std::string lbi = owner + ".GULF_MEXICO_LBI";
    const MapBounds& bounds = grpGetMapBounds();
    double maxLat = bounds.maxLat, minLat = bounds.minLat, maxLon = bounds.maxLon, minLon = bounds.minLon;

    auto& ctx = DefaultContext();
    const std::string keySql = "SELECT UNIQUE(refnum) FROM " + lbv +
                               " WHERE lat <= :C1            AND lat >= :C2 AND lon <= :C3 AND lon >= :C4";
    std::vector<int> keys(kBlockKeyLimit);
    ctx.Prepare("S_BLOCKKEYS", keySql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_BLOCKKEYS", "S_BLOCKKEYS");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_BLOCKKEYS", {HostVar::Double(&maxLat), HostVar::Double(&minLat), HostVar::Double(&maxLon),
                                 HostVar::Double(&minLon)});
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Fetch("C_BLOCKKEYS", {HostVar::Int32(keys.data())}, kBlockKeyLimit);
    if (ctx.sqlca().sqlcode < 0) {
        LoadError(keySql, {&lbv});
        ctx.Close("C_BLOCKKEYS");
        return;
    }
    const int keyCount = static_cast<int>(ctx.sqlca().sqlerrd[2]);
    ctx.Close("C_BLOCKKEYS");

    std::string rowSql = "SELECT areacode, lbnum, nvl(lbext,' '),           nvl(ptype, ' '), lat, lon FROM " + lbi +
                         ", " + lbv + " WHERE            " + lbi + ".refnum = " + lbv + ".refnum AND " + lbv +
                         ".refnum = :C1 ";
    rowSql += excludeFlag == 1 ? "AND areacode  not in          ('60821', '60822', '60823', '60824', '60825', "
                                 "'60826') order by ptnum"
                               : "order by ptnum";
    ctx.Prepare("S_BLOCKROWS", rowSql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_BLOCKROWS", "S_BLOCKROWS");
    if (ctx.sqlca().sqlcode < 0) {
        LoadError(rowSql, {&lbv, &lbi});
        return;
    }

    static char area[kBlockRowLimit][10];
    static int number[kBlockRowLimit];
    static char ext[kBlockRowLimit][5];
    static char pen[kBlockRowLimit][2];
    static double lat[kBlockRowLimit], lon[kBlockRowLimit];
    const int entryKind = mapgfx::GuiEntryKind();
    const int zone = grpGetMapZone();
    const short colour = mapgfx::GuiGetLayerColor(4, 0);
    GrpDrawRecord& r = grpDrawRecord();

    for (int k = 0; k < keyCount; ++k) {
        int key = keys[static_cast<std::size_t>(k)];
        ctx.Open("C_BLOCKROWS", {HostVar::Int32(&key)});
        if (ctx.sqlca().sqlcode >= 0)
            ctx.Fetch("C_BLOCKROWS",
                      {HostVar::Text(area[0], sizeof area[0]), HostVar::Int32(number), HostVar::Text(ext[0], sizeof ext[0]),
                       HostVar::Text(pen[0], sizeof pen[0]), HostVar::Double(lat), HostVar::Double(lon)},
                      kBlockRowLimit);
        if (ctx.sqlca().sqlcode < 0) {
            LoadError(rowSql, {&lbv, &lbi});
            break;
        }
        const int rows = static_cast<int>(ctx.sqlca().sqlerrd[2]);
        if (rows <= 0)
            continue; // an excluded area: its pick id stays unused
        // Block ids stop at the end of their range instead of running into
        // the leases' ids; later blocks are drawn but cannot be picked.
        const int pick = grpPickId(kPickLeaseBlock, k);

        LeaseBlockRecord* block = grpNewBlock();
        if (!block) {
            grpWarning("Not enough memmory!");
            break;
        }
        block->blockNumber = number[0];
        // Trailing blanks off, then cut to the record's fields.
        TrimRight(ext[0]);
        TrimRight(area[0]);
        CutCopy(block->extension, sizeof block->extension, ext[0]);
        CutCopy(block->areaCode, sizeof block->areaCode, area[0]);
        grpAppendBlock(&g_blocks, block);

        // The outline, straight into list 110.
        r.colour = colour;
        r.list = 110;
        r.pickId = pick;
        r.fillMode = 0;
        r.dim = 0;
        r.background = 1;
        std::vector<double> xs, ys;
        bool afterInvisible = false;
        for (int i = 0; i < rows; ++i) {
            double x = 0, y = 0;
            lldrv(lat[i], lon[i], &x, &y, zone);
            const char code = pen[i][0];
            if (code == 'I' || code == 'i') {
                afterInvisible = true;
                continue;
            }
            xs.push_back(x);
            ys.push_back(y);
            r.code = (code == 'U' || code == 'u' || afterInvisible) ? 13 : 14;
            afterInvisible = false;
            r.x1 = static_cast<float>(x);
            r.y1 = static_cast<float>(y);
            grpAddDrawRecord();
        }
        r.code = 20;
        grpAddDrawRecord();

        // The label.
        if (xs.empty())
            continue;
        if (pick) {
            char label[kMapPickLabelSize];
            std::snprintf(label, sizeof label, "%s#%d#%s", block->areaCode, block->blockNumber, block->extension);
            grpSetPickLabel(pick, label);
        }
        char text[32];
        std::snprintf(text, sizeof text, "%d%s", block->blockNumber, block->extension);
        TrimRight(text);
        const GrpPointF at = grpLabelPoint(xs.data(), ys.data(), static_cast<int>(xs.size()));
        const bool report = entryKind == 2;
        r.pickId = pick;
        r.list = 111;
        r.colour = 7;
        r.horizontal = 'r';
        r.vertical = 'a';
        grpPostText(at.x - (report ? 1000.0f : 500.0f), at.y - (report ? 1800.0f : 1000.0f), report ? 1200.0f : 700.0f,
                    text);
    }
    ctx.Close("C_BLOCKROWS");
    r.code = 20;
    grpAddDrawRecord();
}

void grpMarkNblBlock(LeaseBlockRecord* block)
{
    if (!block)
        return;
    const std::string owner = grpGetOwner();
    const std::string lbv = owner + ".GULF_MEXICO_LBV";
    const std::string lbi = owner + ".GULF_MEXICO_LBI";
    const std::string sql = "SELECT lon,lat       FROM " + lbi + "," + lbv + " WHERE " + lbi + ".refnum = " + lbv +
                            ".refnum       AND areacode = :c1 AND lbnum = :c2 AND nvl(lbext,' ')=:c3 order by ptnum";
    char area[6], ext[4];
    std::snprintf(area, sizeof area, "%s", block->areaCode);
    // A block without extension matches rows whose extension is null.
    std::snprintf(ext, sizeof ext, "%s", block->extension[0] ? block->extension : " ");
    int number = block->blockNumber;
    static double lon[kBlockRowLimit], lat[kBlockRowLimit];

    auto& ctx = DefaultContext();
    ctx.Prepare("S_NBLBLOCK", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_NBLBLOCK", "S_NBLBLOCK");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_NBLBLOCK", {HostVar::Text(area, sizeof area), HostVar::Int32(&number), HostVar::Text(ext, sizeof ext)});
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Fetch("C_NBLBLOCK", {HostVar::Double(lon), HostVar::Double(lat)}, kBlockRowLimit);
    if (ctx.sqlca().sqlcode < 0) {
        if (!g_nblFailed) {
            if (ctx.sqlca().sqlcode == -942)
                CheckTables({&lbv, &lbi});
            else
                OraReportError(sql.c_str());
            grpWarning("Due to a database error, unable to mark regular\nNever Been Leased (NBL) blocks properly.");
        }
        g_nblFailed = true;
        ctx.Close("C_NBLBLOCK");
        return;
    }
    const int rows = static_cast<int>(ctx.sqlca().sqlerrd[2]);
    ctx.Close("C_NBLBLOCK");
    if (rows <= 0)
        return;
    std::vector<double> xs(static_cast<std::size_t>(rows)), ys(static_cast<std::size_t>(rows));
    const int zone = grpGetMapZone();
    for (int i = 0; i < rows; ++i)
        lldrv(lat[i], lon[i], &xs[static_cast<std::size_t>(i)], &ys[static_cast<std::size_t>(i)], zone);
    const GrpPointF c = grpPolygonCenter(xs.data(), ys.data(), rows);
    GrpDrawRecord& r = grpDrawRecord();
    r.colour = mapgfx::GuiGetLayerColor(16, 0);
    r.list = 299;
    r.horizontal = 'c';
    r.vertical = 'a';
    grpPostText(c.x, c.y + 100.0f, 500.0f, "NBL");
}

void grpRegisterMapDataFree(void (*freeFunction)())
{
    if (freeFunction)
        MapDataFrees().push_back(freeFunction);
}

void grpFreeMapData()
{
    grpFreeBlocks(&g_blocks);
    g_blocks.loaded = 0;
    grpFreeLeaseList(grpLeaseList());
    grpFreeLeaseList(grpNblList());
    grpLeaseList()->loaded = 0;
    for (void (*f)() : MapDataFrees())
        f();
}

void grpResetBlockLoadState()
{
    g_nblFailed = false;
}
