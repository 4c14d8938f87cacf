// The built-in stroke font shared by the display contexts and the CGM
// generator: one glyph per character code 0 to 127 on a cell 6 units wide,
// each a list of steps (pen code, dx, dy) ending with pen code 0.  Pen code
// 2 draws the step's move, 3 moves without drawing.  A glyph starts at
// (0, 0) with its baseline at y 2 and ends with the move to the next
// character's origin (6, 0); codes 0, 13, 127 and codes outside 0 to 127
// are empty (a lone end step).
#pragma once

struct T_KV_STROKE_STEP
{
    short m_nPen;
    short m_nDx;
    short m_nDy;
};

// Most steps a glyph holds, its end step included.
constexpr int KV_STROKE_GLYPH_STEPS = 18;

const T_KV_STROKE_STEP* KvStrokeGlyph(int code);
