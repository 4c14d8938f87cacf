// Lease-block records, the block list and the outline of one block.
#include "mapgfx_data.h"

#include "kvesql.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using kvora::esql::DefaultContext;
using kvora::esql::HostVar;

constexpr int kBlockVertexLimit = 500;

void BlockDatabaseError(const std::string& sql, const std::string& owner)
{
    auto& ctx = DefaultContext();
    if (ctx.sqlca().sqlcode == -942) {
        for (const char* t : {"GULF_MEXICO_LBV", "GULF_MEXICO_LBI", "GULF_MEXICO_LBD"}) {
            std::string table = owner + "." + t;
            OraCheckTableAccess(table.data(), 1);
        }
    } else {
        OraReportError(sql.c_str());
    }
    grpWarning("Due to a database error, lease blocks are\nunavailable.  This may affect other data types.");
}

} // namespace

LeaseBlockRecord* grpNewBlock()
{
    auto* block = static_cast<LeaseBlockRecord*>(std::calloc(1, sizeof(LeaseBlockRecord)));
    if (block)
        block->outline = PolyLineNew();
    return block;
}

void grpAppendBlock(LeaseBlockList* list, LeaseBlockRecord* block)
{
    if (!list || !block)
        return;
    block->next = nullptr;
    if (list->tail)
        list->tail->next = block;
    else
        list->head = block;
    list->tail = block;
    ++list->count;
}

void grpFreeBlock(LeaseBlockRecord* block)
{
    if (!block)
        return;
    grpFreePolyLine(block->outline);
    std::free(block);
}

void grpFreeBlocks(LeaseBlockList* list)
{
    if (!list)
        return;
    for (LeaseBlockRecord* b = list->head; b;) {
        LeaseBlockRecord* next = b->next;
        grpFreeBlock(b);
        b = next;
    }
    list->head = list->tail = nullptr;
    list->count = 0;
}

LeaseBlockRecord* grpGetBlockOutline(const char* areaCode, const char* blockNumber, const char* extension)
{
    char area[6];
    std::snprintf(area, sizeof area, "%s", areaCode ? areaCode : "");
    int number = std::atoi(blockNumber ? blockNumber : "");
    char ext[4];
    std::snprintf(ext, sizeof ext, "%s", extension ? extension : "");
    const std::string owner = grpGetOwner();
    const std::string lbv = owner + ".GULF_MEXICO_LBV";
    const std::string lbi = owner + ".GULF_MEXICO_LBI";
    const std::string lbd = owner + ".GULF_MEXICO_LBD";

    // Area code, number and extension are bound, not pasted into the text.
    std::string sql = "SELECT lon,lat,nvl(ptype,' ') FROM " + lbi + "," + lbv + " WHERE " + lbi + ".refnum = " + lbv +
                      ".refnum AND areacode = :c1 AND lbnum = :c2 AND ";
    sql += ext[0] ? "lbext = :c3 order by ptnum" : "nvl(lbext,' ') = ' ' order by ptnum";
    kvora::esql::HostVars in = {HostVar::Text(area, sizeof area), HostVar::Int32(&number)};
    if (ext[0])
        in.push_back(HostVar::Text(ext, sizeof ext));

    static double lon[kBlockVertexLimit], lat[kBlockVertexLimit];
    static char pen[kBlockVertexLimit][2];
    auto& ctx = DefaultContext();
    ctx.Prepare("S_BLOCKOUTLINE", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_BLOCKOUTLINE", "S_BLOCKOUTLINE");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_BLOCKOUTLINE", in);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Fetch("C_BLOCKOUTLINE",
                  {HostVar::Double(lon), HostVar::Double(lat), HostVar::Text(pen[0], sizeof pen[0])},
                  kBlockVertexLimit);
    if (ctx.sqlca().sqlcode < 0) {
        BlockDatabaseError(sql, owner);
        ctx.Close("C_BLOCKOUTLINE");
        return nullptr;
    }
    const int rows = static_cast<int>(ctx.sqlca().sqlerrd[2]);
    ctx.Close("C_BLOCKOUTLINE");
    if (rows <= 0) {
        char text[200];
        std::snprintf(text, sizeof text, "%s areacode = %s block = %d%s", "Unable to acquire lease blocks boundary for",
                      area, number, ext);
        grpWarning(text);
        return nullptr;
    }

    const std::string zoneSql = "SELECT bproj FROM " + lbd + " WHERE areacode = :c1";
    int zone = 0;
    short zoneIndicator = 0;
    ctx.SelectInto(zoneSql, {HostVar::Text(area, sizeof area)}, {HostVar::Int32(&zone, &zoneIndicator)});
    if (ctx.sqlca().sqlcode < 0) {
        BlockDatabaseError(zoneSql, owner);
        return nullptr;
    }
    if (ctx.sqlca().sqlcode == 0 && zoneIndicator != -1)
        grpSetMapZone(zone);

    LeaseBlockRecord* block = grpNewBlock();
    if (!block)
        return nullptr;
    block->blockNumber = number;
    std::snprintf(block->extension, sizeof block->extension, "%s", ext);
    std::snprintf(block->areaCode, sizeof block->areaCode, "%s", area);
    for (int i = 0; i < rows; ++i)
        PolyLineAddPoint(block->outline, lon[i], lat[i], 0);
    PolyBounds box{};
    grpPolyLineBounds(&box, block->outline);
    block->xmin = box.xmin;
    block->xmax = box.xmax;
    block->ymin = box.ymin;
    block->ymax = box.ymax;
    return block;
}
