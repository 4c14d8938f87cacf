// E_KV_LINE_OPTION: the record the map editor and its line and polygon
// attribute dialog (KvNewLineCtrlDlg.h) exchange: the projection of typed
// vertices and a 32-bit set of option bits, bit 0 first.
#pragma once

struct E_KV_LINE_OPTION
{
    int m_nProjection = 3;             // zone code of typed vertices
    unsigned int m_bWaitMode : 1 = 0;  // bit 0: modeless waiting; enabled state of OK
    unsigned int m_bUnused1 : 1 = 0;   // bit 1
    unsigned int m_bModify : 1 = 0;    // bit 2: in: edits an existing object; out: changed
    unsigned int m_bPolygon : 1 = 0;   // bit 3: "Close Vertices"
    unsigned int m_bFilled : 1 = 0;    // bit 4: "Fill"
    unsigned int m_bByMouse : 1 = 1;   // bit 5: vertices come from mouse clicks
    unsigned int m_bByKeyboard : 1 = 0; // bit 6: vertices come from the vertices builder
    unsigned int m_bNewVertices : 1 = 0; // bit 7: the builder returned a new vertex list
    unsigned int m_bRubberBand : 1 = 1; // bit 8: rubber-band drawing
    unsigned int m_bFeet : 1 = 1;      // bit 9: the map is in feet
    unsigned int m_bUnused10 : 1 = 0;  // bit 10
    unsigned int m_nReserved : 21 = 0; // bits 11 to 31
};
