// The small vocabularies of the display model: the kinds of display items
// (KVDispType, also the first field of every swap-file record), colour
// numbers (KVColor: indexes into the 256-entry palette of CKvColor) and the
// fill styles of filled items, and the range of map coordinates.
#pragma once

// Display kinds; 0 is the base item, which has no kind.
enum KVDispType : int
{
    KV_DISP_NONE = 0,
    KV_DISP_TEXT = 1,
    KV_DISP_POLYLINE = 2,
    KV_DISP_POLYGON = 3,
    KV_DISP_SYMBOL = 4,
    KV_DISP_CIRCLE = 5,
    KV_DISP_GROUP = 6,
    KV_DISP_ARC = 7
};

// Every coordinate of a display map lies within +-KV_DISP_COORD_RANGE map
// units: the map clipper's inner box starts out covering it, and the
// drawing file's 21-column coordinate fields hold it with all 8 decimals.
constexpr double KV_DISP_COORD_RANGE = 999999999.0;

// A palette index.  Files written by the display model number colours from
// 1, memory from 0.  Some numbers have fixed meanings on the map.
typedef int KVColor;

constexpr KVColor KV_COLOR_ERASE = 99;     // drawn in the background colour
constexpr KVColor KV_COLOR_MOVED = 11;     // items being moved or rotated
constexpr KVColor KV_COLOR_HIGHLIGHT = 246; // items being edited

// How a filled item is filled.
enum E_FILL_STYLE : int
{
    FILL_STYLE_BLENDED = 0, // translucent, blended with what lies below
    FILL_STYLE_OPAQUE = 1
};
