// The display contexts' stroke font: the glyph table shared with the CGM
// generator (KvStrokeFont).
#include "KvDisplayContext.h"

const T_KV_STROKE_STEP* CKvDisplayContext::GetStrokeGlyph(int code)
{
    return KvStrokeGlyph(code);
}

bool CKvDisplayContext::IsStrokeGlyphEmpty(int code)
{
    return GetStrokeGlyph(code)[0].m_nPen == 0;
}
