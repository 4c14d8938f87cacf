// T_KV_PAGE_BOX: a box on a printed page, in inches from the page's top-left
// corner with y up (so below the corner y is negative), as the print
// context measures what it would draw and the map frame lays itself out
// for a print.
#pragma once

#include <algorithm>

struct T_KV_PAGE_BOX
{
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
    bool valid = false; // false: nothing was measured

    void Add(double x, double y)
    {
        if (!valid) {
            left = right = x;
            bottom = top = y;
            valid = true;
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

// How far something reaches beyond each side of a box (0: not beyond it).
struct T_KV_PAGE_SIDES
{
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
};
