// Posting the leases of the loaded blocks: outlines of irregular leases,
// the label lines, lessees and multiple assignments, "NBL" marks, and the
// display-list switches of the lease labels.
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

#include "KvUtRegistry.h"
#include "RapidBar.h"
#include "gdrv.h"
#include "kvesql.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kvora::esql::DefaultContext;
using kvora::esql::HostVar;

constexpr int kLeaseRows = 100;
constexpr int kLeaseVertices = 500;

void (*g_statusHook)(const char*) = nullptr;
void (*g_historyFill)() = nullptr;
void (*g_historyShow)(int) = nullptr;
bool g_regularFailed = false;
bool g_irregularFailed = false;

void Status(const char* text)
{
    if (g_statusHook)
        g_statusHook(text);
    else
        grpSetStatus(text);
}

void TrimRight(char* text)
{
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
}

// Why an irregular lease's boundary has no table: no lease dataset is
// chosen, for want of the work folder that holds the list of datasets.
std::string NoLeaseDatasetText()
{
    char folder[4096] = "";
    const std::string drawn = "irregular boundary lease information cannot be posted graphically";
    if (GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", folder, sizeof folder) != 0 || !folder[0])
        return CKvUtRegistry::S_WorkFolderNotSet();
    return "No lease dataset is chosen: " + drawn + ".";
}

void RunTimeError(int line)
{
    char text[120];
    std::snprintf(text, sizeof text, " Run-time error at file %s,line %d , please report to Korvane", "getLesseeData",
                  line);
    KvShowMessage(text, "Run-time Error!", KV_MB_OK | KV_MB_ICONERROR);
}

int LayerInt(int offset)
{
    std::int32_t v = 0;
    std::memcpy(&v, mapgfx::GuiRecords().layers.bytes + offset, sizeof v);
    return v;
}

// Reports a failed statement: the access check on -942, else the Oracle text.
void StatementError(const std::string& sql, std::initializer_list<std::string> tables)
{
    if (DefaultContext().sqlca().sqlcode == -942) {
        for (std::string t : tables)
            OraCheckTableAccess(t.data(), 1);
    } else {
        OraReportError(sql.c_str());
    }
}

// Runs a prepared query with one fetch; false after an error, which stays
// in the status for the caller's report (a close would replace it: the
// cursor is left to its next open).  The number of rows in *rows.
bool FetchAll(const char* statement, const char* cursor, const std::string& sql, const kvora::esql::HostVars& in,
              const kvora::esql::HostVars& out, int limit, int* rows)
{
    auto& ctx = DefaultContext();
    ctx.Prepare(statement, sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor(cursor, statement);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open(cursor, in);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Fetch(cursor, out, limit);
    if (ctx.sqlca().sqlcode < 0)
        return false;
    *rows = static_cast<int>(ctx.sqlca().sqlerrd[2]);
    ctx.Close(cursor);
    return true;
}

int ZoneFor()
{
    return mapgfx::GuiEntryKind() == 2 ? 115 : grpGetMapZone();
}

// A centred text of the lease label.
void LabelText(int list, float x, float y, float size, const char* text)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.list = list;
    r.horizontal = 'c';
    r.vertical = 'a';
    grpPostText(x, y, size, text);
}

void Outline(int list, const std::vector<double>& xs, const std::vector<double>& ys)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.list = list;
    r.fillMode = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        r.code = i == 0 ? 13 : 14;
        r.x1 = static_cast<float>(xs[i]);
        r.y1 = static_cast<float>(ys[i]);
        grpAddDrawRecord();
    }
    r.code = 20;
    grpAddDrawRecord();
}

// The lessee lines of a lease or assignment: "owner pct%" texts.
bool LesseeTexts(const std::string& sql, const kvora::esql::HostVars& in, int checkLine,
                 std::vector<std::string>& texts)
{
    static char owner[kLeaseRows][33];
    static double pct[kLeaseRows];
    int rows = 0;
    if (!FetchAll("S_LESSEES", "C_LESSEES", sql, in,
                  {HostVar::Text(owner[0], sizeof owner[0]), HostVar::Double(pct)}, kLeaseRows, &rows))
        return false;
    if (rows >= kLeaseRows)
        RunTimeError(checkLine);
    for (int j = 0; j < rows; ++j) {
        TrimRight(owner[j]);
        char abbr[64] = "";
        const char* name = owner[j];
        if (GetOperatorAbbrText(owner[j], abbr)) {
            TrimRight(abbr);
            name = abbr;
        }
        // room for any name and percentage; the label keeps 49 characters
        char text[400];
        std::snprintf(text, sizeof text, "%s %.2f%%", name, pct[j]);
        texts.emplace_back(text, strnlen(text, 49));
    }
    return true;
}

void PostSingleLessees(LeaseRecord* lease)
{
    const std::string table = std::string(grpGetKindDataset(17)) + "_LEO";
    const std::string sql = "SELECT NVL(OWNER,' '),NVL(OPCENT,0) FROM " + table + " WHERE OCSNUM = :C1 order by OPCENT DESC";
    char number[12];
    std::snprintf(number, sizeof number, "%s", lease->leaseNumber);
    std::vector<std::string> texts;
    if (!LesseeTexts(sql, {HostVar::Text(number, sizeof number)}, 562, texts)) {
        StatementError(sql, {table});
        grpWarning("Due to a database error, unable to post\nlessee information.");
        return;
    }
    GrpDrawRecord& r = grpDrawRecord();
    r.pickId = lease->pickId;
    grpSetPickLabel(lease->pickId, lease->leaseNumber);
    r.colour = mapgfx::GuiGetLayerColor(17, 0);
    for (std::size_t j = 0; j < texts.size(); ++j)
        LabelText(1005, lease->labelX, lease->labelY - static_cast<float>(j + 2) * lease->lineHeight, lease->textSize,
                  texts[j].c_str());
}

void ApplyLeaseSwitches(bool lessees)
{
    const bool L = mapgfx::GuiGetLayerOn(16) == 1;
    const bool N = LayerInt(60) == 1, O = LayerInt(64) == 1, D = LayerInt(68) == 1, S = LayerInt(72) == 1;
    const bool P = lessees && LayerInt(84) == 1; // lessee-and-percent on
    const bool label[4] = {N, S, O, D}; // lists +1 .. +4: number, status, operator, date
    grpSetListOn(1000, L);
    grpSetListOn(1005, L && P);
    grpSetListOn(1010, L && P);
    grpSetListOn(1015, 0);
    for (int i = 0; i < 4; ++i) {
        grpSetListOn(1001 + i, L && label[i]);
        grpSetListOn(1006 + i, L && P && label[i]);
        grpSetListOn(1011 + i, L && !P && label[i]);
    }
    const int stage = grpMapStage();
    if (stage != 0 && stage != 1 && g_historyShow)
        g_historyShow(L ? 1 : 0);
}

// The lease step of the load sequence.
int LoadLeasesStep()
{
    grpLoadAndPostLeases();
    return 1;
}

void ReleaseLeasesStep()
{
    grpClearLeaseLists();
    grpFreeLeaseList(grpLeaseList());
    grpFreeLeaseList(grpNblList());
    grpLeaseList()->loaded = 0;
}

int LeasesOn()
{
    return mapgfx::GuiGetLayerOn(16) == 1;
}


void ReloadLeases()
{
    if (LeasesOn())
        grpLoadAndPostLeases();
}

const MapLoadStepRegistrar g_leaseStep(MapLoadStep{kMapLoadLeases, "Getting Leases ...", LeasesOn, LoadLeasesStep,
                                                   ReleaseLeasesStep, true, true, nullptr, ReloadLeases});

} // namespace

void grpSetStatusHook(void (*setStatus)(const char* text))
{
    g_statusHook = setStatus;
}

void grpSetHistoryBarHooks(void (*fill)(), void (*show)(int visible))
{
    g_historyFill = fill;
    g_historyShow = show;
}

void grpClearLeaseLists()
{
    for (int n = 1000; n <= 1016; ++n)
        grpClearDisplayList(n);
    grpClearDisplayList(299);
}

void grpTakeLeaseDatasets()
{
    for (int code : {16, 17}) {
        const char* selected = GuiGetDatasetStr(code, 0);
        if (selected && selected[0])
            grpSetKindDataset(code, selected);
    }
}

void grpLoadAndPostLeases()
{
    grpTakeLeaseDatasets();
    // Without a lease dataset there is nothing to read.
    if (!grpGetKindDataset(16)[0])
        return;
    grpShowStatus();
    Status("Getting Lease Information ...");
    grpClearLeaseLists();
    grpFreeLeaseList(grpLeaseList());
    grpFreeLeaseList(grpNblList());
    int n = 0;
    for (LeaseBlockRecord* b = grpBlockList()->head; b; b = b->next) {
        if (grpLoadBlockLeases(b, n) > 0)
            ++n;
        if (n % 100 == 0) {
            char text[80];
            std::snprintf(text, sizeof text, "Getting Leases... [received blocks:%d]", n);
            Status(text);
        }
    }
    Status("Posting Leases ...");
    grpPostLeases();
    Status("Posting Never Been Leased Blocks ...");
    grpPostNblBlocks();
    if (g_historyFill)
        g_historyFill();
    grpLeaseList()->loaded = 1;
    grpCloseStatus();
}

void grpPostLeases()
{
    long k = 0;
    for (LeaseRecord* r = grpLeaseList()->head; r; r = r->next, ++k) {
        // Lease ids stop at the end of the label table; later leases are
        // drawn but cannot be picked.
        r->pickId = grpPickId(kPickLease, k);
        if ((k + 1) % 100 == 0) {
            char text[80];
            std::snprintf(text, sizeof text, "Posting Leases... [posted:%ld]", k + 1);
            Status(text);
        }
        if (r->plotFlag)
            grpPostLease(r);
    }
}

void grpPostLease(LeaseRecord* lease)
{
    if (!lease)
        return;
    lease->posted = 1;
    grpDrawLease(lease);
    grpPostLessees(lease);
}

GrpLeaseLabelFit grpFitLeaseLabel(int columns, int rows, double width, double height)
{
    const double a = columns > 0 ? width / (columns * 400.0) : 0.0;
    const double b = rows > 0 ? height / (rows * 600.0) : 0.0;
    const float size = static_cast<float>(400.0 * std::min(a, b));
    return {size, 1.5f * size};
}

void grpDrawLease(LeaseRecord* lease)
{
    if (!lease)
        return;
    // Without a lessee dataset every lease counts as one assignment.
    if (!grpGetKindDataset(17)[0])
        lease->singleAssignment = 1;
    const bool single = grpGetKindDataset(17)[0] ? grpCheckSingleAssignment(lease) == 1 : true;
    const int base = single ? 1000 : 1010;
    GrpDrawRecord& r = grpDrawRecord();
    r.dim = grpIsClosedStatus(lease->status);
    r.background = 1;
    const bool irregular = lease->leaseFlag >= 4;
    const std::string owner = grpGetOwner();
    const std::string leaseTable = std::string(grpGetKindDataset(16));
    static double lat[kLeaseVertices], lon[kLeaseVertices];
    static int ptnum[kLeaseVertices];
    int rows = 0;
    bool ok = true;
    std::string sql;
    if (irregular && leaseTable.empty()) {
        // No lease dataset to read the boundary from (its list was not
        // read).  Departs from a query of a table without a name and its
        // "Due to a database error" box: why is said, once.
        if (!g_irregularFailed)
            grpWarning(NoLeaseDatasetText().c_str());
        g_irregularFailed = true;
        ok = false;
    } else if (irregular) {
        const std::string lel = leaseTable + "_LEL";
        sql = "SELECT ptnum, lat, lon from " + lel + "               WHERE refnum = :c2 ORDER BY ptnum";
        int refnum = lease->refnum;
        ok = FetchAll("S_LEASELEL", "C_LEASELEL", sql, {HostVar::Int32(&refnum)},
                      {HostVar::Int32(ptnum), HostVar::Double(lat), HostVar::Double(lon)}, kLeaseVertices, &rows);
        if (!ok) {
            if (!g_irregularFailed) {
                StatementError(sql, {lel});
                grpWarning("Due to a database error, unable to post\nirregular boundary lease information graphically.");
            }
            g_irregularFailed = true;
        }
    } else {
        const std::string lbv = owner + ".GULF_MEXICO_LBV", lbi = owner + ".GULF_MEXICO_LBI",
                          connam = owner + ".GULF_MEXICO_CONNAM2";
        // Area name, number and extension are bound, not written into the text.
        sql = "SELECT lon,lat FROM " + lbv + " WHERE refnum in              (select refnum from " + lbi + ", " + connam +
              "               where " + lbi + ".areacode = " + connam +
              ".stcode and areaname = :c1 and lbnum = :c2 and              nvl(lbext,' ') = :c3 ) order by ptnum";
        char name[37], ext[4];
        std::snprintf(name, sizeof name, "%s", lease->areaName);
        std::snprintf(ext, sizeof ext, "%s", lease->extension[0] ? lease->extension : " ");
        int number = std::atoi(lease->blockNumber);
        ok = FetchAll("S_LEASELBV", "C_LEASELBV", sql,
                      {HostVar::Text(name, sizeof name), HostVar::Int32(&number), HostVar::Text(ext, sizeof ext)},
                      {HostVar::Double(lon), HostVar::Double(lat)}, kLeaseVertices, &rows);
        if (!ok) {
            if (!g_regularFailed) {
                StatementError(sql, {lbv, lbi, leaseTable + "_LEH"});
                grpWarning("Due to a database error, unable to post\nregular boundary lease information graphically.");
            }
            g_regularFailed = true;
        }
    }
    if (!ok) {
        r.dim = 0;
        return;
    }
    std::vector<double> xs(static_cast<std::size_t>(rows)), ys(static_cast<std::size_t>(rows));
    const int zone = ZoneFor();
    for (int i = 0; i < rows; ++i)
        lldrv(lat[i], lon[i], &xs[static_cast<std::size_t>(i)], &ys[static_cast<std::size_t>(i)], zone);
    const bool nbl = std::strcmp(lease->status, "NBL") == 0;
    const int entryKind = mapgfx::GuiEntryKind();
    r.colour = mapgfx::GuiGetLayerColor(16, 0);
    r.pickId = lease->pickId;
    if (entryKind == 1 && irregular && !nbl && rows > 0)
        Outline(base, xs, ys);
    // Without a vertex there is no place for the label.
    if (rows == 0) {
        r.dim = 0;
        return;
    }
    const GrpPointF at = grpPolygonCenter(xs.data(), ys.data(), rows);
    lease->labelX = at.x;
    lease->labelY = at.y;
    const double width = grpExtentRange(xs.data(), rows), height = grpExtentRange(ys.data(), rows);
    const bool report = entryKind == 2;
    const double share = report ? 0.9090909 : 0.5;
    const GrpLeaseLabelFit fit = grpFitLeaseLabel(report ? 10 : 16, report ? 4 : 10, share * width, share * height);
    lease->textSize = fit.size;
    lease->lineHeight = fit.lineHeight;
    const int F = report ? 1 : 3;
    r.colour = mapgfx::GuiGetLayerColor(16, 0);
    if (nbl) {
        LabelText(299, at.x, at.y, fit.size, lease->status);
        r.dim = 0;
        return;
    }
    grpSetPickLabel(lease->pickId, lease->leaseNumber);
    const float h = fit.lineHeight;
    LabelText(base + 1, at.x, at.y + F * h, fit.size, lease->leaseNumber);
    // The operator: "ETAL" behind the name is cut, then its abbreviation.
    if (FindSubStr(lease->operatorName, "ETAL") >= 2) {
        std::size_t n = std::strlen(lease->operatorName);
        lease->operatorName[n >= 4 ? n - 4 : 0] = '\0';
        TrimRight(lease->operatorName);
    }
    char abbr[64] = "";
    if (GetOperatorAbbrText(lease->operatorName, abbr)) {
        TrimRight(abbr);
        grpCopyField(lease->operatorName, abbr);
    }
    if (lease->operatorName[0])
        LabelText(base + 3, at.x, at.y + (F - 1) * h, fit.size, lease->operatorName);
    LabelText(base + 4, at.x, at.y + (F - 2) * h, fit.size, lease->date);
    char status[64];
    std::snprintf(status, sizeof status, "%s", lease->status);
    char statusAbbr[64] = "";
    if (GetLeaseStatusAbbrText(lease->status, statusAbbr)) {
        TrimRight(statusAbbr);
        std::snprintf(status, sizeof status, "%s", statusAbbr);
    }
    if (status[0])
        LabelText(base + 2, at.x, at.y + (F - 3) * h, fit.size, status);
    r.dim = 0;
}

void grpPostLessees(LeaseRecord* lease)
{
    if (!lease || !grpGetKindDataset(17)[0])
        return;
    GrpDrawRecord& r = grpDrawRecord();
    r.dim = grpIsClosedStatus(lease->status);
    if (lease->singleAssignment)
        PostSingleLessees(lease);
    else
        grpPostMultiAssignment(lease);
    r.dim = 0;
}

int grpPostMultiAssignment(LeaseRecord* lease)
{
    if (!lease)
        return 0;
    const std::string leo = std::string(grpGetKindDataset(17)) + "_LEO";
    const std::string lel2 = std::string(grpGetKindDataset(17)) + "_LEL2";
    const std::string listSql = "SELECT DISTINCT REFNUM, NVL(ASSIGNMENT,' ') FROM " + leo + " WHERE OCSNUM = :c1";
    char number[12];
    std::snprintf(number, sizeof number, "%s", lease->leaseNumber);
    static int refnums[kLeaseRows];
    static char codes[kLeaseRows][2];
    int count = 0;
    if (!FetchAll("S_ASSIGNLIST", "C_ASSIGNLIST", listSql, {HostVar::Text(number, sizeof number)},
                  {HostVar::Int32(refnums), HostVar::Text(codes[0], sizeof codes[0])}, kLeaseRows, &count)) {
        StatementError(listSql, {leo});
        grpWarning("Due to a database error, unable to \nget multiple assignments.");
        return 0;
    }
    if (count >= kLeaseRows)
        RunTimeError(854);
    const std::vector<int> assignmentRefnums(refnums, refnums + count);
    std::vector<std::string> assignmentCodes;
    for (int i = 0; i < count; ++i)
        assignmentCodes.emplace_back(codes[i]);

    float s = 400.0f, h = 600.0f;
    int posted = 0;
    GrpDrawRecord& r = grpDrawRecord();
    const int zone = grpGetMapZone();
    for (int a = 0; a < count; ++a) {
        const std::string ringSql = "SELECT lat,lon FROM " + lel2 + " WHERE refnum=:c1                  order by ptnum";
        static double lat[kLeaseVertices + 1], lon[kLeaseVertices + 1];
        int refnum = assignmentRefnums[static_cast<std::size_t>(a)];
        int rows = 0;
        if (!FetchAll("S_ASSIGNRING", "C_ASSIGNRING", ringSql, {HostVar::Int32(&refnum)},
                      {HostVar::Double(lat), HostVar::Double(lon)}, kLeaseVertices, &rows)) {
            StatementError(ringSql, {lel2});
            grpWarning("Due to a database error, unable to post\nirregular boundary lease information graphically.");
            break;
        }
        if (rows == 0)
            continue;
        if (lat[rows - 1] != lat[0] || lon[rows - 1] != lon[0]) {
            lat[rows] = lat[0];
            lon[rows] = lon[0];
            ++rows;
        }
        if (rows > 499)
            RunTimeError(1040);
        std::vector<double> xs(static_cast<std::size_t>(rows)), ys(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i)
            lldrv(lat[i], lon[i], &xs[static_cast<std::size_t>(i)], &ys[static_cast<std::size_t>(i)], zone);
        r.colour = mapgfx::GuiGetLayerColor(17, 0);
        Outline(1010, xs, ys);
        const GrpPointF at = grpPolygonCenter(xs.data(), ys.data(), rows);

        const std::string lesseeSql = "SELECT NVL(OWNER,' '),NVL(OPCENT,0) FROM " + leo +
                                      " WHERE OCSNUM = :C1 AND NVL(ASSIGNMENT,' ') = :C2              order by OPCENT DESC";
        char code[2];
        std::snprintf(code, sizeof code, "%s", assignmentCodes[static_cast<std::size_t>(a)].c_str());
        std::vector<std::string> texts;
        if (!LesseeTexts(lesseeSql, {HostVar::Text(number, sizeof number), HostVar::Text(code, sizeof code)}, 1240,
                         texts)) {
            StatementError(lesseeSql, {leo});
            grpWarning("Due to a database error, unable to post\nirregular boundary lease information graphically.");
            break;
        }
        // Fit the label into half the ring.
        const float ratio = h / s;
        std::size_t shortest = std::strlen(lease->operatorName);
        for (const std::string& t : texts)
            shortest = std::min(shortest, t.size());
        const float R = static_cast<float>(shortest);
        const float n = static_cast<float>(texts.size() + 4);
        const float H = static_cast<float>(grpExtentRange(ys.data(), rows) / 2.0);
        const float W = static_cast<float>(grpExtentRange(xs.data(), rows) / 2.0);
        const bool vertical = n * h > H, horizontal = R * s > W;
        if (vertical || horizontal) {
            float s1 = 1e30f, h1 = 1e30f, s2 = 1e30f, h2 = 1e30f;
            if (vertical) {
                h1 = H / n;
                s1 = h1 / ratio;
            }
            if (horizontal && R > 0) {
                s2 = W / R;
                h2 = s2 * ratio;
            }
            s = std::min(s1, s2);
            h = std::min(h1, h2);
            if (s <= 150.0f)
                s = 150.0f;
            if (h <= 225.0f)
                h = 225.0f;
        }
        r.colour = mapgfx::GuiGetLayerColor(16, 0);
        r.pickId = lease->pickId;
        grpSetPickLabel(lease->pickId, lease->leaseNumber);
        std::string title = std::string(lease->leaseNumber) + code;
        if (title.size() > 19) {
            RunTimeError(1328);
            title.resize(19);
        }
        LabelText(1006, at.x, at.y + 2 * h, s, title.c_str());
        LabelText(1008, at.x, at.y + h, s, lease->operatorName);
        LabelText(1009, at.x, at.y, s, lease->date);
        LabelText(1007, at.x, at.y - h, s, lease->status);
        r.colour = mapgfx::GuiGetLayerColor(17, 0);
        for (std::size_t j = 0; j < texts.size(); ++j)
            LabelText(1010, at.x, at.y - static_cast<float>(j + 2) * h, s, texts[j].c_str());
        ++posted;
    }
    return posted;
}

void grpPostNblBlocks()
{
    for (LeaseBlockRecord* b = grpBlockList()->head; b; b = b->next)
        if (!b->noInformation && !b->hasCurrentLeases && !b->hasNeverLeased)
            grpMarkNblBlock(b);
    for (LeaseRecord* r = grpNblList()->head; r; r = r->next)
        grpDrawLease(r);
}

void grpUnpostLease(LeaseRecord* lease)
{
    if (!lease)
        return;
    lease->posted = 0;
    for (int n = 1000; n <= 1016; ++n)
        grpRemoveByLabel(n, lease->leaseNumber);
}

void grpApplyLeaseLabelSettings()
{
    ApplyLeaseSwitches(true);
}

void grpApplyLeaseLabelSettingsNoLessee()
{
    ApplyLeaseSwitches(false);
}

void grpPostBlockLeases(LeaseBlockRecord* block)
{
    if (!block)
        return;
    for (LeaseRecord* r = block->firstLease; r; r = r->nextInBlock) {
        if (r->posted)
            grpUnpostLease(r);
        if (r->plotFlag)
            grpPostLease(r);
    }
}

void grpPostOneBlockLease(LeaseBlockRecord* block, int n)
{
    if (!block)
        return;
    for (LeaseRecord* r = block->firstLease; r; r = r->nextInBlock)
        if (r->posted)
            grpUnpostLease(r);
    for (LeaseRecord* r = block->firstLease; r; r = r->nextInBlock)
        if (r->indexInBlock == n)
            grpPostLease(r);
}

void grpRepostLeaseLabels()
{
    grpClearLeaseLists();
    for (LeaseRecord* r = grpLeaseList()->head; r; r = r->next)
        if (r->posted)
            grpPostLease(r);
    grpPostNblBlocks();
    grpApplyLeaseLabelSettings();
}

void grpResetLeasePostState()
{
    g_regularFailed = false;
    g_irregularFailed = false;
}
