// Raster label point of a closed ring (FindPolygonCenterPoint).
//
// A grid of 101 x 101 square cells is laid over the ring's bounding box,
// the cell size being one hundredth of the larger side.  Cells that an edge
// passes through are edge cells.  In each row the other cells are inside
// when an odd number of edges crosses the row's centre line to the left of
// the cell's centre (even-odd rule).  The label point is the box's minimum
// corner plus the cell size times the mean column and mean row of the
// inside cells, both means taken in whole cells; with no inside cell it is
// the centre of the box.
#include "KvUtilGeo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kCells = 101;

struct Grid
{
    double minX = 0.0;
    double minY = 0.0;
    double size = 0.0;
    bool runs = false; // MarkSegment may mark runs
    // Per row, the edge cells as bits: column c is bit c % 64 of word c / 64.
    std::array<std::array<std::uint64_t, 2>, kCells> edge{};

    // The cell of `value`, clamped to the grid: floor without the call to
    // floor, the clamp taking care of the values below the origin.
    int Index(double value, double origin) const
    {
        const double cell = (value - origin) / size;
        if (!(cell >= 0.0))
            return 0;
        if (cell >= kCells - 1)
            return kCells - 1;
        return static_cast<int>(cell);
    }

    // Marks the cells along a segment by sampling it at under half a cell.
    // The samples' rows and columns are monotone in the sample and move by
    // at most one cell from one sample to the next (where a cell is many
    // times the spacing of the doubles, `runs`): a segment whose end samples
    // share their row (or column) marks the whole run of cells between them.
    void MarkSegment(double x0, double y0, double x1, double y1)
    {
        const double cells = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) / size;
        const int steps = static_cast<int>(std::min(std::ceil(cells * 2.0), 4.0 * kCells)) + 1;
        const auto sample = [steps](int k, double from, double to) {
            const double t = static_cast<double>(k) / steps;
            return from + (to - from) * t;
        };
        if (runs) {
            const int row0 = Index(sample(0, y0, y1), minY), row1 = Index(sample(steps, y0, y1), minY);
            const int column0 = Index(sample(0, x0, x1), minX), column1 = Index(sample(steps, x0, x1), minX);
            if (row0 == row1) {
                MarkRow(row0, std::min(column0, column1), std::max(column0, column1));
                return;
            }
            if (column0 == column1) {
                for (int row = std::min(row0, row1); row <= std::max(row0, row1); ++row)
                    edge[row][column0 / 64] |= std::uint64_t{1} << (column0 % 64);
                return;
            }
        }
        for (int k = 0; k <= steps; ++k) {
            const double x = sample(k, x0, x1);
            const double y = sample(k, y0, y1);
            const int column = Index(x, minX);
            edge[Index(y, minY)][column / 64] |= std::uint64_t{1} << (column % 64);
        }
    }

    // Marks columns [first, last] of `row`.
    void MarkRow(int row, int first, int last)
    {
        for (int word = first / 64; word <= last / 64; ++word) {
            const int low = std::max(first - word * 64, 0), high = std::min(last - word * 64, 63);
            const std::uint64_t upTo = high == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (high + 1)) - 1;
            edge[row][word] |= upTo & ~((std::uint64_t{1} << low) - 1);
        }
    }

    // The cells of `row` in columns [first, end) that are no edge cells:
    // their number and the sum of their columns.
    void AddInside(int row, int first, int end, std::int64_t& count, std::int64_t& sumColumns) const
    {
        if (first >= end)
            return;
        std::int64_t cells = end - first;
        std::int64_t sum = static_cast<std::int64_t>(first + end - 1) * cells / 2;
        for (int word = first / 64; word <= (end - 1) / 64; ++word) {
            const int low = std::max(first - word * 64, 0), high = std::min(end - word * 64, 64);
            std::uint64_t bits = edge[row][word] >> low;
            if (high - low < 64)
                bits &= (std::uint64_t{1} << (high - low)) - 1;
            for (; bits; bits &= bits - 1) {
                --cells;
                sum -= word * 64 + low + std::countr_zero(bits);
            }
        }
        count += cells;
        sumColumns += sum;
    }
};

// X values where the ring's edges cross the rows' centre lines, row by row
// (`first[row]` to `first[row + 1]`), each row's sorted.  An edge crosses
// the rows whose centre line y has y0 <= y < y1 (or y1 <= y < y0): a run of
// rows, the centre lines rising.
void RowCrossings(const double* xs, const double* ys, int n, const std::array<double, kCells>& rowY,
                  std::array<int, kCells + 1>& first, std::vector<double>& out)
{
    struct Run
    {
        int edge, from, to;
    };
    std::vector<Run> runs;
    runs.reserve(static_cast<size_t>(n));
    first.fill(0);
    for (int i = 0; i + 1 < n; ++i) {
        const double y0 = ys[i], y1 = ys[i + 1];
        if (y0 == y1)
            continue;
        const int from = static_cast<int>(std::lower_bound(rowY.begin(), rowY.end(), std::min(y0, y1)) - rowY.begin());
        const int to = static_cast<int>(std::lower_bound(rowY.begin(), rowY.end(), std::max(y0, y1)) - rowY.begin());
        if (from >= to)
            continue;
        runs.push_back({i, from, to});
        for (int row = from; row < to; ++row)
            ++first[row + 1];
    }
    for (int row = 0; row < kCells; ++row)
        first[row + 1] += first[row];
    out.resize(static_cast<size_t>(first[kCells]));
    std::array<int, kCells> next{};
    std::copy(first.begin(), first.end() - 1, next.begin());
    for (const Run& run : runs) {
        const int i = run.edge;
        const double y0 = ys[i], y1 = ys[i + 1];
        for (int row = run.from; row < run.to; ++row) {
            const double y = rowY[row];
            out[static_cast<size_t>(next[row]++)] = xs[i] + (y - y0) * (xs[i + 1] - xs[i]) / (y1 - y0);
        }
    }
    // Most rows cross a ring twice: insertion sort for the short rows.  A
    // row with fewer than two crossings has nothing to sort (and a ring
    // without any leaves no storage to point into).
    for (int row = 0; row < kCells; ++row) {
        const int count = first[row + 1] - first[row];
        if (count < 2)
            continue;
        double* const begin = out.data() + first[row];
        double* const end = begin + count;
        if (count > 16) {
            std::sort(begin, end);
            continue;
        }
        for (double* i = begin + 1; i < end; ++i)
            for (double* j = i; j > begin && *j < *(j - 1); --j)
                std::swap(*j, *(j - 1));
    }
}

} // namespace

void FindPolygonCenterPoint(const double* x, const double* y, int n, double* centerX, double* centerY)
{
    if (n <= 0 || x == nullptr || y == nullptr) {
        *centerX = 0.0;
        *centerY = 0.0;
        return;
    }
    const auto [minX, maxX] = std::minmax_element(x, x + n);
    const auto [minY, maxY] = std::minmax_element(y, y + n);
    *centerX = (*minX + *maxX) * 0.5;
    *centerY = (*minY + *maxY) * 0.5;

    // Non-finite coordinates would spoil the ordering of the crossings.
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!std::all_of(x, x + n, finite) || !std::all_of(y, y + n, finite))
        return;

    Grid grid;
    grid.minX = *minX;
    grid.minY = *minY;
    grid.size = std::max(*maxX - *minX, *maxY - *minY) / 100.0;
    if (!(grid.size > 0.0) || !std::isfinite(grid.size))
        return;
    const double largest = std::max({std::fabs(*minX), std::fabs(*maxX), std::fabs(*minY), std::fabs(*maxY)});
    grid.runs = grid.size > largest * 0x1p-40;

    for (int i = 0; i + 1 < n; ++i)
        grid.MarkSegment(x[i], y[i], x[i + 1], y[i + 1]);

    std::array<double, kCells> centres{};  // x of the cells' centres, rising
    for (int column = 0; column < kCells; ++column)
        centres[column] = grid.minX + (column + 0.5) * grid.size;
    std::array<double, kCells> rowY{};  // y of the rows' centre lines, rising
    for (int row = 0; row < kCells; ++row)
        rowY[row] = grid.minY + (row + 0.5) * grid.size;
    std::array<int, kCells + 1> rowFirst{};
    std::vector<double> all;
    RowCrossings(x, y, n, rowY, rowFirst, all);
    std::int64_t sumColumns = 0, sumRows = 0, count = 0;
    for (int row = 0; row < kCells; ++row) {
        const size_t crossingCount = static_cast<size_t>(rowFirst[row + 1] - rowFirst[row]);
        if (crossingCount == 0)
            continue;
        const double* crossings = all.data() + rowFirst[row];
        // A cell is inside when an odd number of crossings lies left of its
        // centre: the cells whose centres lie after crossing 2k and not
        // after crossing 2k + 1.
        for (size_t k = 0; k < crossingCount; k += 2) {
            // The first column whose centre lies after the crossing: guessed
            // from the cell size, then settled against the centres.
            const auto after = [&](double crossing) {
                const double guess = (crossing - grid.minX) / grid.size - 0.5;
                int column = !(guess >= 0.0) ? 0 : guess >= kCells ? kCells : static_cast<int>(guess) + 1;
                while (column > 0 && centres[column - 1] > crossing)
                    --column;
                while (column < kCells && centres[column] <= crossing)
                    ++column;
                return column;
            };
            const int first = after(crossings[k]);
            const int end = k + 1 < crossingCount ? after(crossings[k + 1]) : kCells;
            const std::int64_t before = count;
            grid.AddInside(row, first, end, count, sumColumns);
            sumRows += row * (count - before);
        }
    }
    if (count == 0)
        return;
    *centerX = grid.minX + grid.size * static_cast<double>(sumColumns / count);
    *centerY = grid.minY + grid.size * static_cast<double>(sumRows / count);
}
