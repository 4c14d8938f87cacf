// Slot finding shared by the memory-control zones (n by n over the zone
// grid box) and the culture lists' grid index (60 by 60 cells over the same
// box): the slot of a coordinate is the first i from 0 with
// start + i * width <= value <= start + (i + 1) * width, so a value on the
// line between two slots belongs to the lower one; -1 when there is none.
#pragma once

#include <cmath>

namespace kvdisp {

constexpr int GRID_CELLS = 60; // cells per side of the culture lists' grid index

// The zone grid box of a memory control: its lower left corner and the
// size of the grid index's cells.
struct GridBox
{
    double left = 0.0;
    double bottom = 0.0;
    double width = 0.0;
    double height = 0.0;
};

inline bool InSlot(double value, double start, double width, int i)
{
    return start + i * width <= value && value <= start + (i + 1) * width;
}

inline int FindSlot(double value, double start, double width, int count)
{
    if (count <= 0 || std::isnan(value))
        return -1;
    if (!(width > 0.0))
        return InSlot(value, start, width, 0) ? 0 : -1;
    const double position = (value - start) / width;
    if (!(position > -1.0 && position < count + 1.0))
        return -1;
    int i = static_cast<int>(std::floor(position));
    // Step down onto a shared border, then up past rounding.
    if (i > 0 && InSlot(value, start, width, i - 1))
        --i;
    if (i < 0)
        i = 0;
    for (; i < count; ++i) {
        if (InSlot(value, start, width, i))
            return i;
        if (start + i * width > value)
            break;
    }
    return -1;
}

} // namespace kvdisp
