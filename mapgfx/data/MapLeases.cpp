// Lease records of the blocks: the lease history of a block read into the
// lease and never-been-leased lists.
#include "mapgfx_data.h"

#include "kvesql.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>

namespace {

using kvora::esql::DefaultContext;
using kvora::esql::HostVar;

constexpr int kHistoryRows = 100;

LeaseList g_leases;
LeaseList g_nbl;
std::map<int, std::string> g_kindDatasets;
bool g_historyFailed = false;

void TrimEnd(char* text)
{
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
}

void Copy(char* out, std::size_t size, const char* text)
{
    std::snprintf(out, size, "%s", text ? text : "");
}

void AppendLease(LeaseList* list, LeaseRecord* r)
{
    if (list->tail)
        list->tail->next = r;
    else
        list->head = r;
    list->tail = r;
    ++list->count;
}

} // namespace

void grpSetKindDataset(int kindCode, const char* dataset)
{
    if (dataset && kvora::IsPlainIdentifier(dataset, true) && std::strchr(dataset, '.'))
        g_kindDatasets[kindCode] = dataset;
    else
        g_kindDatasets.erase(kindCode);
}

const char* grpGetKindDataset(int kindCode)
{
    auto it = g_kindDatasets.find(kindCode);
    return it == g_kindDatasets.end() ? "" : it->second.c_str();
}

LeaseList* grpLeaseList()
{
    return &g_leases;
}

LeaseList* grpNblList()
{
    return &g_nbl;
}

int grpIsClosedStatus(const char* status)
{
    if (!status)
        return 0;
    for (const char* closed : {"TERMINATED", "RELINQUISHED OR CANCELLED", "REJECTED", "CONSOLIDATED", "FORFEITED",
                               "EXPIRED", "NOT ISSUED"}) {
        if (strcasecmp(status, closed) == 0)
            return 1;
    }
    return 0;
}

LeaseRecord* grpNewLease(LeaseList* list, const char* leaseNumber, const char* blockNumber, const char* extension,
                         const char* operatorName, const char* status, const char* date, const char* areaName,
                         int leaseFlag, int refnum, int blockOrdinal, int indexInBlock, int plotFlag)
{
    auto* r = static_cast<LeaseRecord*>(std::calloc(1, sizeof(LeaseRecord)));
    if (!r) {
        grpWarning("Unable to allocate memory for new lease.");
        return nullptr;
    }
    // Texts longer than their fields are cut.
    Copy(r->leaseNumber, sizeof r->leaseNumber, leaseNumber);
    Copy(r->blockNumber, sizeof r->blockNumber, blockNumber);
    Copy(r->extension, sizeof r->extension, extension);
    Copy(r->operatorName, sizeof r->operatorName, operatorName);
    Copy(r->status, sizeof r->status, status);
    Copy(r->date, sizeof r->date, date);
    Copy(r->areaName, sizeof r->areaName, areaName);
    r->leaseFlag = leaseFlag;
    r->refnum = refnum;
    r->blockOrdinal = blockOrdinal;
    r->indexInBlock = indexInBlock;
    r->plotFlag = plotFlag ? 1 : 0;
    if (list)
        AppendLease(list, r);
    return r;
}

void grpNewNblRecord(LeaseList* list, const char* leaseNumber, const char* blockNumber, const char* extension,
                     const char* areaName, int refnum, int leaseFlag)
{
    grpNewLease(list, leaseNumber, blockNumber, extension, "", "NBL", "", areaName, leaseFlag, refnum, 0, 0, 0);
}

void grpFreeLeaseList(LeaseList* list)
{
    if (!list)
        return;
    for (LeaseRecord* r = list->head; r;) {
        LeaseRecord* next = r->next;
        std::free(r);
        r = next;
    }
    list->head = list->tail = nullptr;
    list->count = 0;
}

int grpLoadBlockLeases(LeaseBlockRecord* block, int blockOrdinal)
{
    if (!block)
        return 0;
    const std::string table = std::string(grpGetKindDataset(16)) + "_LEH";
    const std::string sql =
        "SELECT refnum, upper(lenum), nvl(leflag,0), upper(plotflg), nvl(upper(opn),' '), "
        "nvl(to_char(edate,'mm/dd/yyyy'),' '),nvl(to_char(tdate,'mm/dd/yyyy'),' '),nvl(upper(stat),' '), "
        "to_char(lbnum), nvl(lbext, ' '), nvl(areacode, ' ') FROM " +
        table +
        " WHERE areacode = :c1 AND lbnum = :c2 AND nvl(lbext,' ') = :c3 ORDER BY "
        "nvl(sdate,to_date('01/01/1001','dd/mm/yyyy')) DESC, substr(lenum,1,1), lenum DESC";

    static int refnum[kHistoryRows], flag[kHistoryRows];
    static char lenum[kHistoryRows][12], plot[kHistoryRows][3], opn[kHistoryRows][33], edate[kHistoryRows][16],
        tdate[kHistoryRows][16], stat[kHistoryRows][27], lbnum[kHistoryRows][12], lbext[kHistoryRows][5],
        area[kHistoryRows][8];
    static short ind[11][kHistoryRows];
    char areaCode[8], ext[5];
    Copy(areaCode, sizeof areaCode, block->areaCode);
    // A block without extension matches rows whose extension is null.
    Copy(ext, sizeof ext, block->extension[0] ? block->extension : " ");
    int number = block->blockNumber;

    auto& ctx = DefaultContext();
    ctx.Prepare("S_HISTORY", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_HISTORY", "S_HISTORY");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_HISTORY", {HostVar::Text(areaCode, sizeof areaCode), HostVar::Int32(&number),
                               HostVar::Text(ext, sizeof ext)});
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Fetch("C_HISTORY",
                  {HostVar::Int32(refnum, ind[0]), HostVar::Text(lenum[0], 12, ind[1]), HostVar::Int32(flag, ind[2]),
                   HostVar::Text(plot[0], 3, ind[3]), HostVar::Text(opn[0], 33, ind[4]),
                   HostVar::Text(edate[0], 16, ind[5]), HostVar::Text(tdate[0], 16, ind[6]),
                   HostVar::Text(stat[0], 27, ind[7]), HostVar::Text(lbnum[0], 12, ind[8]),
                   HostVar::Text(lbext[0], 5, ind[9]), HostVar::Text(area[0], 8, ind[10])},
                  kHistoryRows);
    if (ctx.sqlca().sqlcode < 0) {
        if (!g_historyFailed) {
            if (ctx.sqlca().sqlcode == -942) {
                std::string t = table;
                OraCheckTableAccess(t.data(), 1);
            } else {
                OraReportError(sql.c_str());
            }
            grpWarning("Due to a database error, unable to\nretrieve lease information.");
            g_historyFailed = true;
        }
        ctx.Close("C_HISTORY");
        block->hasCurrentLeases = 0;
        return 0;
    }
    const int rows = static_cast<int>(ctx.sqlca().sqlerrd[2]);
    ctx.Close("C_HISTORY");

    int plotted = 0, noInfo = 0;
    for (int i = 0; i < rows; ++i) {
        for (int c = 1; c < 11; ++c) {
            char* texts[] = {nullptr, lenum[i], nullptr, plot[i], opn[i], edate[i], tdate[i], stat[i], lbnum[i],
                             lbext[i], area[i]};
            if (texts[c]) {
                if (ind[c][i] == -1)
                    texts[c][0] = '\0';
                TrimEnd(texts[c]);
            }
        }
        if (ind[0][i] == -1)
            refnum[i] = 0;
        if (ind[2][i] == -1)
            flag[i] = 0;
        // The lease flag is a number: "10" is an irregular boundary too.
        if (std::strcmp(plot[i], "Y") == 0 && flag[i] < 4)
            ++plotted;
        if (std::strcmp(stat[i], "NO INFO") == 0)
            ++noInfo;
    }
    if (plotted > 1) {
        char text[200];
        std::snprintf(text, sizeof text, "Multiple leases with plot flags on found in Area %s Block %d %s. Report to Korvane",
                      block->areaCode, block->blockNumber, block->extension);
        grpWarning(text);
    }
    if (rows == 1 && noInfo == 1) {
        block->noInformation = 1;
        block->hasCurrentLeases = 0;
        return 0;
    }
    block->noInformation = 0;

    int added = 0;
    bool nbl = false;
    LeaseRecord* previous = nullptr;
    block->firstLease = nullptr;
    for (int i = 0; i < rows; ++i) {
        if (std::strcmp(stat[i], "NO INFO") == 0)
            continue;
        char code[8];
        Copy(code, sizeof code, area[i]);
        const std::string areaName = grpGetAreaName(code);
        if (std::strcmp(stat[i], "NBL") == 0) {
            grpNewNblRecord(&g_nbl, lenum[i], lbnum[i], lbext[i], areaName.c_str(), refnum[i], flag[i]);
            nbl = true;
            continue;
        }
        const char* date = grpIsClosedStatus(stat[i]) ? tdate[i] : edate[i];
        LeaseRecord* r = grpNewLease(&g_leases, lenum[i], lbnum[i], lbext[i], opn[i], stat[i], date,
                                     areaName.c_str(), flag[i], refnum[i], blockOrdinal, added,
                                     std::strcmp(plot[i], "Y") == 0);
        if (!r)
            continue;
        if (previous)
            previous->nextInBlock = r;
        else
            block->firstLease = r;
        previous = r;
        ++added;
    }
    block->hasCurrentLeases = added > 0 ? 1 : 0;
    block->hasNeverLeased = nbl ? 1 : 0;
    return added;
}

int grpCheckSingleAssignment(LeaseRecord* lease)
{
    if (!lease)
        return 1;
    const std::string table = std::string(grpGetKindDataset(17)) + "_LEO";
    const std::string sql = "SELECT DISTINCT REFNUM, NVL(ASSIGNMENT,' ') FROM " + table + " WHERE OCSNUM = :c1";
    static int refnum[kHistoryRows];
    static char code[kHistoryRows][2];
    static short ind[2][kHistoryRows];
    char number[12];
    Copy(number, sizeof number, lease->leaseNumber);

    auto& ctx = DefaultContext();
    ctx.Prepare("S_ASSIGNCHECK", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_ASSIGNCHECK", "S_ASSIGNCHECK");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_ASSIGNCHECK", {HostVar::Text(number, sizeof number)});
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Fetch("C_ASSIGNCHECK", {HostVar::Int32(refnum, ind[0]), HostVar::Text(code[0], 2, ind[1])}, kHistoryRows);
    if (ctx.sqlca().sqlcode < 0) {
        if (ctx.sqlca().sqlcode == -942) {
            std::string t = table;
            OraCheckTableAccess(t.data(), 1);
        } else {
            OraReportError(sql.c_str());
        }
        ctx.Close("C_ASSIGNCHECK");
        grpWarning("Due to a database error, unable to check\nmultiple-assignment leases.");
        lease->singleAssignment = 1;
        return 1;
    }
    const long rows = ctx.sqlca().sqlerrd[2];
    ctx.Close("C_ASSIGNCHECK");
    if (rows >= kHistoryRows) {
        char text[120];
        std::snprintf(text, sizeof text, " Run-time error at file %s,line %d , please report to Korvane",
                      "getLesseeData", 1641);
        KvShowMessage(text, "Run-time Error!", KV_MB_OK | KV_MB_ICONERROR);
    }
    lease->singleAssignment = rows < 2 ? 1 : 0;
    return lease->singleAssignment;
}

LeaseBlockRecord* grpFindHistoryBlock(LeaseBlockList* list, int n)
{
    if (!list)
        return nullptr;
    for (LeaseBlockRecord* b = list->head; b; b = b->next) {
        if (b->hasCurrentLeases && n-- == 0)
            return b;
    }
    return nullptr;
}

void grpResetLeaseState()
{
    g_historyFailed = false;
}
