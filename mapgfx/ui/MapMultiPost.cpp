// The multi-post lease map: the posts of the search module's lease queries
// on the report map, each filled in its colour, labelled, posted and
// counted in the legend.
#include "mapgfx_multipost.h"
#include "mapgfx_ui.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_window.h"
#include "GuiSettings_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvGuiProgressDlg.h"
#include "KvMisc.h"
#include "KvUtilLLdrv.h"
#include "RapidBar.h"
#include "gdrv.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The report lease map window (the window's export).
extern "C" const char* leaseBlk(const char* user, const char* password, const char* database, int unused,
                                const char* stamp, const char* owner, const char* unused2);

namespace mapgfx {

namespace {

const char* const kBadQuery = "The query is not correct.\nPlease check your qualifiers or\ncontact Korvane, Inc.";
// The display lists a post draws in under its key: its fills, its block
// labels, its outlines and its leases' status texts.
constexpr int kPostLists[] = {51, 52, kPostOutlineList, 299};

struct PendingPost
{
    std::string query;
    int colour = 0;
    int textColour = 0;
    std::string title;
    std::set<std::string> leases;
    bool includeNbl = false;
};

struct MultiPostState
{
    bool mapOpen = false;
    bool running = false;
    int postCount = 0;
    PendingPost post;
    long drawnItems = 0; // lease items drawn since the map opened (pick ids)
    std::string blockLabel;
    bool esqlConnected = false;
    std::map<std::string, std::string> areaNames;
    // WindowsStoodOver the active window of the last call: Yes goes back to
    // the first still shown (a box or a database wait's window may be gone).
    std::vector<QPointer<QWidget>> callers;
};

MultiPostState g_mp;
PostRegistry g_registry;

std::string Cell(CKvDbAbsDataMgr& mgr, int row, int column)
{
    return column < mgr.NumberOfCols() ? std::string(mgr.GetItem(row, column)) : std::string();
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// " in VERMILION 23, VERMILION 24 and VERMILION 25" of a post's blocks,
// three named at most; nothing for none.
std::string BlockNames(const std::vector<std::string>& blocks)
{
    std::string text;
    for (std::size_t i = 0; i < blocks.size() && i < 3; ++i)
        text += (i == 0 ? " in " : i + 1 == blocks.size() ? " and " : ", ") + blocks[i];
    if (blocks.size() > 3)
        text += " and " + std::to_string(blocks.size() - 3) + " more blocks";
    return text;
}

// What a post that drew nothing says of the blocks its query found:
// "No Leases Found in VERMILION 23." for those with nothing to draw, and
// for those whose leases earlier posts drew, that they are posted.
std::string NothingDrawnText(const std::vector<std::string>& blocks, const std::set<std::string>& posted)
{
    std::vector<std::string> found, drawn;
    for (const std::string& block : blocks)
        (posted.count(block) ? drawn : found).push_back(block);
    std::string text;
    if (!found.empty() || drawn.empty())
        text = "No Leases Found" + BlockNames(found) + ".";
    if (!drawn.empty())
        text += (text.empty() ? "" : "\n") + std::string("The Leases Found") + BlockNames(drawn) +
                " are posted already.";
    return text;
}

std::string Number(const std::string& text)
{
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    return digits ? text : kvora::QuoteLiteral(text);
}

std::string Owner()
{
    const std::string owner = grpGetOwner();
    return kvora::IsPlainIdentifier(owner) ? owner : std::string("NO_OWNER");
}

// The next pick id of the leases; 0 once the range is used up.
int NextPickId()
{
    return grpPickId(kPickLease, g_mp.drawnItems);
}

void AddPolygonPoint(double x, double y, const std::string& pen, int pass)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.code = pen == "U" ? (pass == 1 ? 13 : 7) : (pass == 1 ? 14 : 8);
    // Continuation points too go in the first point: the drawing record
    // reads (x1, y1) for codes 8 and 14; in the second they were lost.
    r.x1 = static_cast<float>(x);
    r.y1 = static_cast<float>(y);
    grpAddDrawRecord();
}

int DrawLeaseBlock(CKvDbAbsDataMgr& mgr, int kind, const std::string& area, const std::string& block,
                   const std::string& extension, const std::string& refnum, bool fill, int pickId)
{
    const std::string sql = BuildLeaseBlockSql(kind, area, block, extension, refnum);
    int n = 0;
    try {
        mgr.Select(sql);
        n = mgr.NumberOfRows();
    } catch (const CKvException&) {
        n = 0;
    }
    if (n <= 0)
        return -1;
    if (n > 2000)
        WarningBox("Internal error (drawLeaseBlock)\nPlease contact Korvane, Inc.");
    std::vector<double> x(n + 1), y(n + 1);
    std::vector<std::string> pens(n);
    for (int i = 0; i < n; ++i) {
        lldrv(std::atof(Cell(mgr, i, 0).c_str()), std::atof(Cell(mgr, i, 1).c_str()), &x[i], &y[i], 115);
        pens[i] = kind == 1 ? Cell(mgr, i, 4) : (i == 0 ? "U" : "D");
    }
    const GrpPointF centre = grpPolygonCenter(x.data(), y.data(), n);
    double lat = 0, lon = 0;
    CKvUtilLLdrv::XYdrv(centre.x, centre.y, &lat, &lon, 115, 0, 1, 100.0f, 0, 0);
    if (!(lon >= -98.5 && lon <= -87.5 && lat >= 25.4 && lat <= 31.0))
        return -1;
    GrpDrawRecord& r = grpDrawRecord();
    r.list = 51;
    r.colour = static_cast<short>(g_mp.post.colour);
    r.pickId = pickId;
    if (fill) {
        r.fillMode = 1;
        for (int i = 0; i < n; ++i)
            AddPolygonPoint(x[i], y[i], pens[i], 0);
    }
    r.fillMode = 0;
    // Departs from outlining in list 51, under the lease-block layer (lists
    // 110 and 111): zoomed in, its block lines drew over the outlines.
    r.list = kPostOutlineList;
    // Departs from outlining a lease's own outline (kind 2) in colour 0:
    // every outline is in the post's colour, as the legend's swatch is.
    r.colour = static_cast<short>(g_mp.post.colour);
    for (int i = 0; i < n; ++i)
        AddPolygonPoint(x[i], y[i], pens[i], 1);
    const GrpPointF label = grpLabelPoint(x.data(), y.data(), n);
    r.list = 52;
    r.colour = 7;
    r.horizontal = 'r';
    r.vertical = 'a';
    r.code = 22;
    r.x1 = label.x - 500;
    r.y1 = label.y - 1000;
    r.textHeight = 700;
    grpSetRecordText(g_mp.blockLabel.c_str());
    grpAddDrawRecord();
    r.code = 20;
    grpAddDrawRecord();
    r.pickId = 0;
    return 1;
}

bool PostLeaseText(CKvDbAbsDataMgr& mgr, int row, int leaseFlag, int pickId)
{
    LeaseRecord lease{};
    const std::string status = Cell(mgr, row, 10);
    const bool inactive = grpIsClosedStatus(status.c_str()) != 0;
    grpCopyField(lease.leaseNumber, Cell(mgr, row, 3));
    grpCopyField(lease.blockNumber, Cell(mgr, row, 1));
    grpCopyField(lease.extension, Cell(mgr, row, 2));
    grpCopyField(lease.operatorName, Cell(mgr, row, 7));
    grpCopyField(lease.status, status);
    grpCopyField(lease.date, inactive ? Cell(mgr, row, 13) : Cell(mgr, row, 8));
    grpCopyField(lease.areaName, Cell(mgr, row, 9));
    lease.leaseFlag = leaseFlag;
    lease.refnum = std::atoi(Cell(mgr, row, 6).c_str());
    lease.pickId = pickId;
    grpDrawLease(&lease);
    return inactive;
}

void ShowProgress(int total, int* last, int index, const char* label)
{
    bool repaint = false;
    const int percent = PostProgress(total, last, index, &repaint);
    grpSetStatus((std::string(label) + std::to_string(percent) + "% Done").c_str());
    if (repaint)
        grpRefresh();
}

void LoadAreaNames()
{
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        mgr.Select("select stcode, areaname, area_abbr from " + Owner() + ".gulf_mexico_connam2");
    } catch (const CKvException&) {
        WarningBox(kBadQuery);
        grpCloseStatus();
        return;
    }
    for (int i = 0; i < mgr.NumberOfRows(); ++i)
        g_mp.areaNames.emplace(mgr.GetItem(i, 0), mgr.GetItem(i, 1));
}

// The items of the running post carry its key behind their pick labels,
// so that a cancelled post can be taken off the map.
long PostKey()
{
    return 1000000L + g_mp.postCount;
}

void MarkItem(int pickId)
{
    const std::string label = grpGetPickLabel(pickId);
    grpSetPickLabelKey(pickId, label.c_str(), PostKey());
}

void UnmarkItems(long firstItem)
{
    for (long k = firstItem; k < g_mp.drawnItems; ++k)
        if (const int id = grpPickId(kPickLease, k)) {
            const std::string label = grpGetPickLabel(id);
            grpSetPickLabel(id, label.c_str());
        }
}

void UndoPost(long firstItem)
{
    for (int list : kPostLists)
        grpRemoveByKey(list, PostKey());
    for (int list = 1000; list <= 1016; ++list)
        grpRemoveByKey(list, PostKey());
    for (long k = firstItem; k < g_mp.drawnItems; ++k)
        if (const int id = grpPickId(kPickLease, k))
            grpClearPickLabel(id);
    g_mp.drawnItems = firstItem;
    g_registry.Forget(g_mp.postCount);
    grpRefresh();
}

// The never-leased blocks of the report (ids of report L2).
void PostFullNblBlocks(CKvDbAbsDataMgr& points, int* drawn)
{
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    LoadAreaNames();
    grpSetStatus("Connecting To Database ...");
    grpSetStatus("Retrieving Full NBL Data ...");
    try {
        mgr.Connect();
        // this program's rows: the lease criteria write them under the session's id
        mgr.Select("select refnum from " + Owner() + ".tam2000_rpt_refnums where report_id = 'L2' and MACHINE_ID=" +
                   kvora::QuoteLiteral(CKvMisc::GetSessionMachineID()));
    } catch (const CKvException&) {
        WarningBox(kBadQuery);
        grpCloseStatus();
        return;
    }
    const int n = mgr.NumberOfRows();
    int last = -1;
    for (int r = 0; r < n; ++r) {
        std::string area, block, ext;
        if (!SplitNblKey(mgr.GetItem(r, 0), area, block, ext)) {
            WarningBox("The data is not correct.\nPlease contact Korvane, Inc.");
            continue;
        }
        const auto name = g_mp.areaNames.find(area);
        const std::string areaName = name == g_mp.areaNames.end() ? std::string() : name->second;
        const std::string key = "#" + area + "#" + block + "#" + ext + "#";
        g_mp.blockLabel = block;
        if (!g_registry.Contains(key)) {
            if (IsInEasternGulf(area)) {
                ++g_mp.drawnItems;
                ++*drawn;
            } else {
                const int pickId = NextPickId();
                if (!pickId || DrawLeaseBlock(points, 1, area, block, ext, "", true, pickId) < 0)
                    continue;
                LeaseRecord lease{};
                grpCopyField(lease.leaseNumber, " ");
                grpCopyField(lease.blockNumber, block);
                grpCopyField(lease.extension, ext);
                grpCopyField(lease.operatorName, " ");
                grpCopyField(lease.status, "NBL");
                grpCopyField(lease.date, " ");
                grpCopyField(lease.areaName, areaName);
                lease.pickId = pickId;
                grpDrawLease(&lease);
                MarkItem(pickId);
                g_registry.MarkDrawn(g_mp.postCount, key, false);
                ++g_mp.drawnItems;
                ++*drawn;
            }
        }
        g_registry.Add(g_mp.postCount, key);
        ShowProgress(n, &last, r, "Full NBL ");
        if (grpStatusCancelled()) {
            grpCloseStatus();
            return;
        }
    }
}

void RunPost()
{
    CKvDbInfo info(grpGetUser(), grpGetPassword(), grpGetDatabase());
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    CKvDbAbsDataMgr points(KV_CONNECT_ORACLE);
    // Events are let through instead of the fixed one-second wait, so that
    // the window is painted before the post.
    QCoreApplication::processEvents();
    // the lease labels read the lease tables of the settings' datasets
    grpTakeLeaseDatasets();
    getLeaseBlocks(0);
    grpApplyLeaseLabelSettingsNoLessee();
    grpSetStatus("Connecting To Database ...");
    int n = -1;
    try {
        mgr.Connect();
        points.Connect();
        grpSetStatus("Retrieving Lease Data ...");
        mgr.Select(g_mp.post.query);
        n = mgr.NumberOfRows();
    } catch (const CKvException&) {
        n = -1;
    }
    // The boxes after the query come once the status box is gone: it stood
    // open over the finished query.  Yes to the question brings the report
    // window (or the caller) forward, No the map.
    const auto ask = [] {
        QWidget* front = grpMainWindow();
        if (KvShowMessage("Do you want to go back to lease select GUI to add next qualifier?", "Info",
                          KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES) {
            front = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->windowTitle().left(100).contains("Tambrin Report - ")) {
                    front = top;
                    break;
                }
            // No report window of that title: the window the post came from
            // (the ZV host's selection) is the one to go back to.
            for (const QPointer<QWidget>& caller : g_mp.callers)
                if (!front && caller && caller->isVisible())
                    front = caller;
        }
        if (front) {
            front->raise();
            front->activateWindow();
        }
    };
    if (n < 0) {
        grpCloseStatus();
        WarningBox(kBadQuery);
        ask();
        return;
    }
    if (!OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase())) {
        grpCloseStatus();
        return;
    }
    g_mp.esqlConnected = true;
    int drawn = 0, last = -1;
    bool cancelled = false;
    std::vector<std::string> blocks; // the blocks of the rows, for a post that draws none
    std::set<std::string> postedBlocks; // those of them with a lease an earlier post drew
    const long firstItem = g_mp.drawnItems;
    for (int r = 0; r < n && !cancelled; ++r) {
        const std::string area = Cell(mgr, r, 0), block = Cell(mgr, r, 1), ext = Cell(mgr, r, 2);
        const std::string lease = Cell(mgr, r, 3), refnum = Cell(mgr, r, 6), plot = Cell(mgr, r, 12);
        g_mp.blockLabel = block;
        const std::string named = Trimmed(Cell(mgr, r, 9)) + " " + Trimmed(block) + Trimmed(ext);
        if (std::find(blocks.begin(), blocks.end(), named) == blocks.end())
            blocks.push_back(named);
        bool draw = g_mp.post.leases.count(lease) > 0;
        if (!draw && !g_registry.Contains(lease))
            draw = plot == "Y";
        if (!draw && g_registry.Drawn(lease))
            postedBlocks.insert(named);
        if (draw) {
            const std::string flag = Cell(mgr, r, 11);
            const int pickId = NextPickId();
            if (!pickId)
                break; // the lease pick ids are used up (logged once)
            grpDrawRecord().dim = grpIsClosedStatus(Cell(mgr, r, 10).c_str()) ? 1 : 0;
            if (DrawLeaseBlock(points, LeaseOutlineKind(flag), area, block, ext, refnum, true, pickId) < 0) {
                grpDrawRecord().dim = 0;
                continue;
            }
            grpDrawRecord().dim = 0;
            g_registry.MarkDrawn(g_mp.postCount, lease, PostLeaseText(mgr, r, std::atoi(flag.c_str()), pickId));
            MarkItem(pickId);
            ++g_mp.drawnItems;
            ++drawn;
        }
        g_registry.Add(g_mp.postCount, lease);
        ShowProgress(n, &last, r, "Leases ");
        cancelled = grpStatusCancelled() != 0;
    }
    grpDrawRecord().dim = 0;
    if (cancelled) {
        // A cancelled post takes its drawings and keys away again: left on
        // the map they belonged to no post of the legend.
        UndoPost(firstItem);
        grpCloseStatus();
        OraLogoff();
        g_mp.esqlConnected = false;
        return;
    }
    if (g_mp.post.includeNbl)
        PostFullNblBlocks(points, &drawn);
    UnmarkItems(firstItem);
    grpCloseStatus();
    if (drawn == 0) {
        // Departs from keeping the leases a post that drew nothing found:
        // kept under no legend entry, they blocked every later post of them.
        g_registry.Forget(g_mp.postCount);
        // The blocks the query found and none drawn are named, as an
        // empty selection names its area and block.  Departs from "No
        // Leases Found." for blocks whose leases earlier posts drew: they
        // are said to be posted, as they are on the map.
        WarningBox(NothingDrawnText(blocks, postedBlocks));
    } else {
        g_registry.Set(g_mp.postCount, g_mp.post.colour, g_mp.post.title, drawn);
        if (GuiEntryKind() == 2)
            drawPostLegend();
        grpRefresh();
        ++g_mp.postCount;
    }
    if (g_mp.esqlConnected) {
        OraLogoff();
        g_mp.esqlConnected = false;
    }
    ask();
}

void Accept(PendingPost post)
{
    // The lease text colour is the leases colour of the layer settings.
    SetLayerShort(GuiRecords().layers, 76, static_cast<short>(post.textColour));
    g_mp.post = std::move(post);
}

} // namespace

std::vector<QPointer<QWidget>> WindowsStoodOver(QWidget* window)
{
    std::vector<QPointer<QWidget>> windows;
    std::vector<const QWidget*> seen;
    while (window && std::find(seen.begin(), seen.end(), window) == seen.end()) {
        seen.push_back(window);
        if (!dynamic_cast<const CKvGuiProgressDlg*>(window))
            windows.emplace_back(window);
        const QWindow* handle = window->windowHandle();
        const QWindow* below = handle ? handle->transientParent() : nullptr;
        window = nullptr;
        if (!below)
            break;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == below) {
                window = top;
                break;
            }
    }
    return windows;
}

bool IsSingleSelect(const std::string& sql)
{
    std::string code; // the text outside literals, names and comments
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = sql.find(c, i + 1);
            if (end == std::string::npos)
                return false;
            // A doubled quote continues the literal.
            i = end;
            while (i + 1 < sql.size() && sql[i + 1] == c) {
                const std::size_t next = sql.find(c, i + 2);
                if (next == std::string::npos)
                    return false;
                i = next;
            }
            code += ' ';
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const std::size_t end = sql.find('\n', i);
            i = end == std::string::npos ? sql.size() : end;
            code += ' ';
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            const std::size_t end = sql.find("*/", i + 2);
            if (end == std::string::npos)
                return false;
            i = end + 1;
            code += ' ';
        } else {
            code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back())))
        code.pop_back();
    if (!code.empty() && code.back() == ';')
        code.pop_back();
    if (code.find(';') != std::string::npos)
        return false;
    const std::size_t start = code.find_first_not_of(" \t\r\n(");
    return start != std::string::npos && code.compare(start, 6, "SELECT") == 0 &&
           (start + 6 == code.size() || !std::isalnum(static_cast<unsigned char>(code[start + 6])));
}

bool PostRegistry::Contains(const std::string& key) const
{
    for (const PostRecord& r : m_records)
        if (r.keys.count(key))
            return true;
    return false;
}

void PostRegistry::Add(int post, const std::string& key)
{
    if (post < 0)
        return;
    while (post >= Size())
        m_records.emplace_back();
    m_records[post].keys.insert(key);
}

void PostRegistry::Forget(int post)
{
    if (post >= 0 && post < Size())
        m_records[post] = PostRecord();
}

void PostRegistry::Set(int post, int colour, const std::string& title, int count)
{
    if (post < 0)
        return;
    while (post >= Size())
        m_records.emplace_back();
    m_records[post].colour = colour;
    m_records[post].title = title;
    m_records[post].count = count;
}

bool PostRegistry::Drawn(const std::string& key) const
{
    for (const PostRecord& r : m_records)
        if (r.drawn.count(key))
            return true;
    return false;
}

void PostRegistry::MarkDrawn(int post, const std::string& key, bool inactive)
{
    if (post < 0)
        return;
    while (post >= Size())
        m_records.emplace_back();
    m_records[post].drawn.insert(key);
    (inactive ? m_records[post].inactive : m_records[post].active) = true;
}

const PostRecord* PostRegistry::Get(int post) const
{
    return post >= 0 && post < Size() ? &m_records[post] : nullptr;
}

PostRegistry& grpPostRegistry()
{
    return g_registry;
}

int LeaseOutlineKind(const std::string& leaseFlag)
{
    // As a number: compared as text, "10" came before "4".
    return std::atoi(leaseFlag.c_str()) < 4 ? 1 : 2;
}

bool SplitNblKey(const std::string& text, std::string& area, std::string& block, std::string& extension)
{
    const std::size_t p1 = text.find('#', 1);
    const std::size_t p2 = p1 == std::string::npos ? p1 : text.find('#', p1 + 1);
    const std::size_t p3 = p2 == std::string::npos ? p2 : text.find('#', p2 + 1);
    if (p3 == std::string::npos)
        return false;
    area = text.substr(1, p1 - 1);
    block = text.substr(p1 + 1, p2 - p1 - 1);
    extension = text.substr(p2 + 1, p3 - p2 - 1);
    return true;
}

std::string BuildLeaseBlockSql(int kind, const std::string& area, const std::string& block,
                               const std::string& extension, const std::string& refnum)
{
    const std::string owner = Owner();
    if (kind == 1) {
        std::string sql = "SELECT lat, lon, ptnum, i.refnum, nvl(upper(ptype),'U'), areacode, lbnum FROM " + owner +
                          ".GULF_MEXICO_LBI i, " + owner + ".GULF_MEXICO_LBV v WHERE areacode = " +
                          kvora::QuoteLiteral(area) + " AND lbnum = " + Number(block);
        if (!extension.empty() && extension != " ")
            sql += " AND lbext = " + kvora::QuoteLiteral(extension) + " ";
        else
            sql += " AND lbext is null ";
        return sql + " AND i.refnum = v.refnum order by PTNUM";
    }
    if (kind == 2)
        return "SELECT lat, lon, ptnum, refnum FROM " + owner + ".GULF_MEXICO_LEL WHERE refnum = " + Number(refnum) +
               " ORDER BY ptnum";
    return std::string();
}

int PostProgress(int total, int* lastShown, int index, bool* repaint)
{
    const int percent = total > 0 ? static_cast<int>(100.0 / total * index) : 0;
    *repaint = percent % 20 == 0 && percent != *lastShown;
    if (*repaint)
        *lastShown = percent;
    return percent;
}

void multiPostLeases()
{
    g_mp.running = true;
    RunPost();
    g_mp.running = false;
}

void endMultiPostMap()
{
    g_registry.Clear();
    for (int list : {1019, 1020, 110, 111})
        grpClearDisplayList(list);
    for (int list : kPostLists)
        grpClearDisplayList(list);
    for (int list = 1000; list <= 1016; ++list)
        grpClearDisplayList(list);
    grpReleaseLoadedData();
    g_mp.drawnItems = 0;
    grpResetPickRange(kPickLease);
    g_mp.postCount = 0;
    clearLeaseBlocks();
}

int grpPostCount()
{
    return g_mp.postCount;
}

bool grpPostRunning()
{
    return g_mp.running;
}

namespace {

const bool g_multiPostHooked = [] {
    grpWindowHooks().startMultiPost = multiPostLeases; // the window shows the status dialog
    grpWindowHooks().endMultiPost = endMultiPostMap;
    grpWindowHooks().postLegend = drawPostLegend;
    grpWindowHooks().legendBands = grpLegendBands;
    grpWindowHooks().zoomExtras = [] {
        getLeaseBlocks(0);
        drawPostLegend();
    };
    return true;
}();

} // namespace

} // namespace mapgfx

using namespace mapgfx;

extern "C" void DoMultiPostLeaseMap(const char* user, const char* password, const char* database, int mode,
                                    const char* stamp, const char* owner, const char* leaseQuery, int postColour,
                                    int textColour, const char* title, const std::vector<std::string>* leaseNumbers,
                                    bool includeNbl)
{
    g_mp.callers = WindowsStoodOver(QApplication::activeWindow());
    PendingPost post;
    post.includeNbl = includeNbl;
    if (leaseNumbers)
        post.leases.insert(leaseNumbers->begin(), leaseNumbers->end());
    post.textColour = textColour;
    post.colour = postColour;
    post.title = std::string(title ? title : "").substr(0, 25);
    post.query = leaseQuery ? leaseQuery : "";
    // The caller's query runs as it stands: one SELECT only, nothing else.
    if (!IsSingleSelect(post.query)) {
        WarningBox(kBadQuery);
        return;
    }
    if (!g_mp.mapOpen) {
        Accept(std::move(post));
        g_mp.mapOpen = true;
        leaseBlk(user, password, database, mode, stamp, owner, leaseQuery);
        g_mp.mapOpen = false;
        endMultiPostMap();
        return;
    }
    if (g_mp.running) {
        // A call while a post runs or asks its question is refused, as the
        // windows take no input then (run after the post, it repeated it).
        return;
    }
    if (g_mp.postCount >= kPostLimit) {
        WarningBox("Post Limit Exceeded.\nPlease close current map to continue posting.");
        return;
    }
    Accept(std::move(post));
    // The map comes forward for the post, over the window it came from.
    if (QWidget* map = grpMainWindow()) {
        map->raise();
        map->activateWindow();
    }
    grpShowStatus();
    multiPostLeases();
}
