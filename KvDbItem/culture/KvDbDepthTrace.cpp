// CKvDbDepthContour: the contour levels of the depth ranges, the edge
// marks of each level, the cell-by-cell trace of every contour, and the
// contour line records.
//
// Grid cell (i, j) has the corners P0 (i, j), P1 (i+1, j), P2 (i+1, j+1),
// P3 (i, j+1) and the edges 0 bottom (P0-P1), 1 right (P1-P2), 2 top (P2-P3)
// and 3 left (P3-P0).  Horizontal edge marks: ny x (nx - 1), the edge from
// (i, j) to (i+1, j) at j (nx - 1) + i; vertical edge marks: (ny - 1) x nx,
// the edge from (i, j) to (i, j+1) at j nx + i.  Mark bit 1: the level
// crosses the edge; bit 2: a trace has passed it.
#include "KvDbDepthContour.h"

#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilLLdrv.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace kvitem;

namespace {

constexpr double kFeetPerMetre = 3.280839895013123;
constexpr char kCrossed = 1;
constexpr char kVisited = 2;
const char* const kModByZero = "Error! Trying to mod by 0";

bool Open(char mark)
{
    return (mark & kCrossed) && !(mark & kVisited);
}

} // namespace

// --- Contour line records -------------------------------------------------------

PolyLine_t* PolyLineNew()
{
    return static_cast<PolyLine_t*>(std::calloc(1, sizeof(PolyLine_t)));
}

void PolyLineAddPoint(PolyLine_t* line, double x, double y, int atHead)
{
    auto* p = static_cast<PolyLinePoint_t*>(std::calloc(1, sizeof(PolyLinePoint_t)));
    if (!line || !p) {
        std::free(p);
        return;
    }
    p->x = x;
    p->y = y;
    if (!line->head) {
        line->head = line->tail = p;
    } else if (atHead) {
        p->next = line->head;
        line->head = p;
    } else {
        line->tail->next = p;
        line->tail = p;
    }
    ++line->count;
}

void PolyLineFree(PolyLine_t* line)
{
    if (!line)
        return;
    for (PolyLinePoint_t* p = line->head; p;) {
        PolyLinePoint_t* next = p->next;
        std::free(p);
        p = next;
    }
    std::free(line);
}

void PolyLineSmooth(PolyLine_t* line, int passes)
{
    if (!line || line->count < 3)
        return;
    for (int pass = 0; pass < passes; ++pass) {
        PolyLinePoint_t* first = line->head;
        PolyLinePoint_t* last = line->tail;
        // "previous" already holds its value of this pass.
        double px = line->closed ? last->x : first->x;
        double py = line->closed ? last->y : first->y;
        PolyLinePoint_t* p = first->next;
        PolyLinePoint_t* beforeLast = first;
        while (p && p->next) {
            const double x = (p->next->x + p->x + px) / 3.0;
            const double y = (p->next->y + p->y + py) / 3.0;
            p->x = px = x;
            p->y = py = y;
            beforeLast = p;
            p = p->next;
        }
        if (line->closed) {
            PolyLinePoint_t* second = first->next;
            last->x = (second->x + last->x + beforeLast->x) / 3.0;
            last->y = (second->y + last->y + beforeLast->y) / 3.0;
            first->x = last->x;
            first->y = last->y;
        }
    }
}

// --- Levels ----------------------------------------------------------------------

void CKvDbDepthContour::ReportError(const std::string& text)
{
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
    CKvLog::Output(text, KVLOG_SYSTEM, false);
}

bool CKvDbDepthContour::MakeLevels(const std::vector<double>& mins, const std::vector<double>& maxs,
                                   const std::vector<double>& intervals, double dataMin, double dataMax,
                                   std::vector<double>& levels)
{
    levels.clear();
    const int ranges = static_cast<int>(std::min({mins.size(), maxs.size(), intervals.size()}));
    if (ranges == 0)
        return true;
    // The first level of range k on its interval; false for an interval that
    // does not step forward.
    auto alignedStart = [&](int k, double& start) {
        const long long s = TruncToInt(intervals[k]);
        if (s == 0) {
            ReportError(kModByZero);
            return false;
        }
        if (s < 0) {
            ReportError("Error! The contour interval must be above 0");
            return false;
        }
        const long long r = TruncToInt(mins[k]) % s;
        start = r == 0 ? mins[k] : mins[k] + std::trunc(intervals[k] - static_cast<double>(r));
        return true;
    };
    int c = 0;
    double level = 0.0;
    if (!alignedStart(0, level))
        return false;
    bool capped = false;
    while (level < dataMax) {
        if (level > maxs[ranges - 1])
            break;
        if (level > dataMin) {
            bool nextStartsWithIt = false;
            if (level == maxs[c] && c + 1 < ranges && maxs[c] == mins[c + 1]) {
                const long long next = TruncToInt(intervals[c + 1]);
                nextStartsWithIt = next != 0 && TruncToInt(mins[c + 1]) % next == 0;
            }
            if (!nextStartsWithIt) {
                if (static_cast<int>(levels.size()) >= MAX_LEVELS) {
                    capped = true;
                    break;
                }
                levels.push_back(level);
            }
        }
        level += intervals[c];
        if (ranges == 1 && level > maxs[0]) {
            if (levels.empty() || levels.back() != maxs[0]) {
                if (static_cast<int>(levels.size()) < MAX_LEVELS)
                    levels.push_back(maxs[0]);
                else
                    capped = true;
            }
            break;
        }
        if (c + 1 < ranges && level > maxs[c]) {
            ++c;
            if (!alignedStart(c, level))
                return false;
        }
    }
    m_work.range = c;
    if (capped)
        CKvLog::Output("Water depth: the depth ranges make more than " + std::to_string(MAX_LEVELS) +
                           " contour levels; the deeper ones are not traced.",
                       KVLOG_SYSTEM, false);
    return true;
}

// --- Units -------------------------------------------------------------------------

void CKvDbDepthContour::ConvertDepthUnits(bool feet)
{
    // The converted flag says in which unit the stored depths are, so a
    // rebuild or a woken item never multiplies them twice.
    const long long cells = static_cast<long long>(m_nXDim) * m_nYDim;
    if (!m_pDepths || cells <= 0 || feet == m_bConverted)
        return;
    const double factor = feet ? kFeetPerMetre : 1.0 / kFeetPerMetre;
    for (long long k = 0; k < cells; ++k)
        m_pDepths[k] *= factor;
    m_bConverted = feet;
}

// --- Tracing -------------------------------------------------------------------------

void CKvDbDepthContour::OutputPoint(double lon, double lat, double& x, double& y) const
{
    if (m_bNad83) {
        CKvUtilLLdrv::Nad8327(lon, lat, x, y);
        return;
    }
    x = lon;
    y = lat;
}

void CKvDbDepthContour::SetCell(WaterDepths* wd, int i, int j)
{
    wd->i = i;
    wd->j = j;
    const int nx = wd->nx;
    wd->corner[0] = j * nx + i;
    wd->corner[1] = j * nx + i + 1;
    wd->corner[2] = (j + 1) * nx + i + 1;
    wd->corner[3] = (j + 1) * nx + i;
    for (int k = 0; k < 4; ++k) {
        wd->z[k] = wd->depths[wd->corner[k]];
        wd->flag[k] = 0;
    }
}

bool CKvDbDepthContour::CrossingPoint(WaterDepths* wd, int edge, double level)
{
    const int a = edge, b = (edge + 1) % 4;
    const double dz = wd->z[b] - wd->z[a];
    if (dz == 0.0)
        return false;
    const double t = (level - wd->z[a]) / dz;
    const int pa = wd->corner[a], pb = wd->corner[b];
    double lon = 0.0, lat = 0.0;
    if (edge == 0 || edge == 2) {
        lon = wd->lons[pa] + t * (wd->lons[pb] - wd->lons[pa]);
        lat = wd->lats[pa];
    } else {
        lon = wd->lons[pa];
        lat = wd->lats[pa] + t * (wd->lats[pb] - wd->lats[pa]);
    }
    OutputPoint(lon, lat, wd->crossX[edge], wd->crossY[edge]);
    return true;
}

void CKvDbDepthContour::_procEdge(WaterDepths* wd, char* horizontalMarks, char* verticalMarks, double level)
{
    const int i = wd->i, j = wd->j, nx = wd->nx;
    const char* marks[4] = {&horizontalMarks[j * (nx - 1) + i], &verticalMarks[j * nx + i + 1],
                            &horizontalMarks[(j + 1) * (nx - 1) + i], &verticalMarks[j * nx + i]};
    wd->count = 1;
    for (int edge : {2, 1, 0, 3}) {
        if (edge == wd->entry)
            continue;
        wd->flag[edge] = 0;
        if (!Open(*marks[edge]))
            continue;
        if (!CrossingPoint(wd, edge, level)) {
            ReportError("Error! Trying to div by 0");
            wd->failed = true;
            return;
        }
        wd->flag[edge] = 1;
        ++wd->count;
    }
}

PolyLine_t* CKvDbDepthContour::FollowContour(WaterDepths* wd, char* horizontalMarks, char* verticalMarks,
                                             double level, int startType, int i, int j)
{
    const int nx = wd->nx, ny = wd->ny;
    auto markOf = [&](int cellI, int cellJ, int edge) -> char& {
        switch (edge) {
        case 0: return horizontalMarks[cellJ * (nx - 1) + cellI];
        case 1: return verticalMarks[cellJ * nx + cellI + 1];
        case 2: return horizontalMarks[(cellJ + 1) * (nx - 1) + cellI];
        default: return verticalMarks[cellJ * nx + cellI];
        }
    };
    PolyLine_t* line = PolyLineNew();
    if (!line)
        return nullptr;
    wd->failed = false;
    SetCell(wd, i, j);
    wd->entry = startType == 0 ? 0 : 3;
    if (!CrossingPoint(wd, wd->entry, level)) {
        const char* text =
            startType == 0 ? "FollowContour:  Error! Trying to div by 0" : "FollowContour: Error! Trying to div by 0";
        KvShowMessage("FollowContour: Error! Trying to div by 0", nullptr, KV_MB_OK);
        CKvLog::Output(text, KVLOG_SYSTEM, false);
        return line;
    }
    const double startX = wd->crossX[wd->entry], startY = wd->crossY[wd->entry];
    _procEdge(wd, horizontalMarks, verticalMarks, level);
    int exit = -1;
    for (int k = 1; k <= 3 && exit < 0 && !wd->failed; ++k)
        if (wd->flag[(wd->entry + k) % 4])
            exit = (wd->entry + k) % 4;
    if (exit < 0)
        return line;
    PolyLineAddPoint(line, startX, startY, 0);
    PolyLineAddPoint(line, wd->crossX[exit], wd->crossY[exit], 0);
    markOf(i, j, wd->entry) |= kVisited;

    bool reversed = false;
    int ci = i, cj = j;
    for (;;) {
        // Cross the exit edge into the neighbour.
        markOf(ci, cj, exit) |= kVisited;
        int entry = 0;
        switch (exit) {
        case 0: --cj; entry = 2; break;
        case 1: ++ci; entry = 3; break;
        case 2: ++cj; entry = 0; break;
        default: --ci; entry = 1; break;
        }
        if (ci < 0 || ci >= nx - 1 || cj < 0 || cj >= ny - 1) {
            // Off the grid: done, or back from the start edge the other way:
            // into the cell left of a vertical start edge, below a horizontal
            // one (a contour met first on a horizontal edge would otherwise
            // lose its piece in the cell below).
            const bool vertical = startType != 0;
            if (reversed || (vertical ? i - 1 < 0 : j - 1 < 0))
                break;
            reversed = true;
            ci = vertical ? i - 1 : i;
            cj = vertical ? j : j - 1;
            entry = vertical ? 1 : 2;
        }
        SetCell(wd, ci, cj);
        wd->entry = entry;
        _procEdge(wd, horizontalMarks, verticalMarks, level);
        if (wd->failed)
            break;
        if (wd->count == 1 || wd->count == 3) {
            PolyLineAddPoint(line, startX, startY, reversed);
            line->closed = 1;
            break;
        }
        exit = -1;
        if (wd->count == 4) {
            const double centre = (wd->z[0] + wd->z[1] + wd->z[2] + wd->z[3]) * 0.25;
            const int k = (entry + 1) % 4;
            const double zk = wd->z[k];
            exit = (zk < level && level < centre) || (zk > level && level > centre) ? k : (entry + 3) % 4;
        } else {
            for (int step = 1; step <= 3 && exit < 0; ++step)
                if (wd->flag[(entry + step) % 4])
                    exit = (entry + step) % 4;
        }
        if (exit < 0)
            break;
        PolyLineAddPoint(line, wd->crossX[exit], wd->crossY[exit], reversed);
    }
    return line;
}

void CKvDbDepthContour::SaveWDLines(PolyLine_t* line, std::string label)
{
    if (!line)
        return;
    if (line->count < 10) {
        PolyLineFree(line);
        return;
    }
    m_mapPolyLines.emplace(std::move(label), line);
}

void CKvDbDepthContour::GetWDLines(int n, std::string& label, std::vector<CKvDispPoint>& points)
{
    points.clear();
    if (n < 1 || n > GetPolyLineMapSize())
        return;
    auto it = m_mapPolyLines.begin();
    std::advance(it, n - 1);
    label = it->first;
    for (const PolyLinePoint_t* p = it->second->head; p; p = p->next)
        points.emplace_back(p->y, p->x, 0.0, true);
}

void CKvDbDepthContour::WaterDepthsMarkGrids()
{
    CKvDataPara* para = GetDataPara();
    WaterDepths* wd = &m_work;
    *wd = WaterDepths();
    wd->depths = m_pDepths;
    wd->lats = m_pLats;
    wd->lons = m_pLons;
    wd->npts = m_nNumberOfPts;
    wd->nx = m_nXDim;
    wd->ny = m_nYDim;

    const bool feet = para && para->GetMapBounds() && para->GetMapBounds()->GetFeet();
    ConvertDepthUnits(feet);
    const double factor = feet ? kFeetPerMetre : 1.0;
    wd->dataMin = m_dMinDepth * factor;
    wd->dataMax = m_dMaxDepth * factor;
    if (para && para->GetSettings())
        para->GetSettings()->SetBoolean(PostKey(para, KVS_WD_FEET), feet);
    m_bFeet = ReadBool(para, PostKey(para, KVS_WD_FEET), feet);

    // One set of values, not reset between ranges: a missing key repeats
    // the previous range's value.
    std::vector<double> mins, maxs, intervals;
    double minimum = 0.0, maximum = 0.0, interval = 0.0;
    for (const std::string& range : ReadList(para, PostKey(para, KVS_WD_RANGE_LIST))) {
        minimum = ReadWholeDouble(para, PostKey(para, range + "\\" + KVS_WD_RANGE_MIN), minimum);
        maximum = ReadDouble(para, PostKey(para, range + "\\" + KVS_WD_RANGE_MAX), maximum);
        interval = ReadWholeDouble(para, PostKey(para, range + "\\" + KVS_WD_CONTOUR_INTERVAL), interval);
        mins.push_back(minimum);
        maxs.push_back(maximum);
        intervals.push_back(interval);
    }
    const int nx = m_nXDim, ny = m_nYDim;
    if (m_nNumberOfPts == 0 || mins.empty() || !m_pDepths || !m_pLats || !m_pLons || nx < 2 || ny < 2)
        return;
    std::vector<double> levels;
    if (!MakeLevels(mins, maxs, intervals, wd->dataMin, wd->dataMax, levels))
        return;
    const size_t cells = static_cast<size_t>(nx) * static_cast<size_t>(ny);
    if (m_pIndicator)
        for (size_t k = 0; k < cells; ++k)
            if (m_pIndicator[k] != 1)
                m_pDepths[k] = 0.0;

    std::vector<char> horizontal(static_cast<size_t>(ny) * (nx - 1));
    std::vector<char> vertical(static_cast<size_t>(ny - 1) * nx);
    auto side = [](double z, double level) { return (z == level ? z + 1e-8 : z) > level; };
    for (double level : levels) {
        wd->level = level;
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i + 1 < nx; ++i)
                horizontal[static_cast<size_t>(j) * (nx - 1) + i] =
                    side(m_pDepths[j * nx + i], level) != side(m_pDepths[j * nx + i + 1], level) ? kCrossed : 0;
        for (int j = 0; j + 1 < ny; ++j)
            for (int i = 0; i < nx; ++i)
                vertical[static_cast<size_t>(j) * nx + i] =
                    side(m_pDepths[j * nx + i], level) != side(m_pDepths[(j + 1) * nx + i], level) ? kCrossed : 0;
        char label[64];
        std::snprintf(label, sizeof label, "%.0f", level);
        for (int j = 0; j + 1 < ny; ++j)
            for (int type = 0; type < 2; ++type)
                for (int i = 0; i + 1 < nx; ++i) {
                    const char mark = type == 0 ? horizontal[static_cast<size_t>(j) * (nx - 1) + i]
                                                : vertical[static_cast<size_t>(j) * nx + i];
                    if (!Open(mark))
                        continue;
                    PolyLine_t* line = FollowContour(wd, horizontal.data(), vertical.data(), level, type, i, j);
                    if (!line || line->count <= 5) {
                        PolyLineFree(line);
                        continue;
                    }
                    PolyLineSmooth(line, 4);
                    wd->level = level;
                    SaveWDLines(line, label);
                }
    }
}
