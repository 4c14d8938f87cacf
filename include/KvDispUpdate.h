// The update record: what the map editor asks of one display item through
// CKvDisplayItem::Update.  The code letter says what to do:
//   'd' erase (the item is hidden)    'f' finish (draw normally again)
//   'm' move by (dx, dy)              'r' rotate (texts take the angle)
//   'v' visual effect (highlight)
// The context is the OpenGL context the item redraws itself into.
#pragma once

#include "KvDispPoint.h"

class CKvDisplayContext;

struct T_KV_STRUC_UPDATE
{
    char m_cCode = 0;                        // d, f, m, r or v; 0 when reset
    CKvDispPoint m_ptRef{0.0, 0.0, 0.0, true}; // for 'r': the item's centre
    double m_dAngle = 0.0;                   // degrees, as CKvUtilGeo::FindAngle gives it
    double m_dX = 0.0;                       // move offsets, map units
    double m_dY = 0.0;
    CKvDisplayContext* m_pContext = nullptr; // not owned

    // The editor's reset state: code 0, reference point (0, 0, 0) with the
    // pen down, no angle or offsets, no context.
    void Reset() { *this = T_KV_STRUC_UPDATE(); }
};
