// What arcs and circles share in the editor's update: the move of their
// centre.
#pragma once

#include "KvDispPoint.h"
#include "KvDispUpdate.h"

namespace kvround {

// Moves the centre by an update of code 'm'; true when the code is one a
// round item takes ('m', 'd', 'f', 'r', 'v'), false when its update ends.
inline bool Move(const T_KV_STRUC_UPDATE& record, CKvDispPoint& centre)
{
    switch (record.m_cCode) {
    case 'm':
        centre.SetX(centre.GetX() + record.m_dX);
        centre.SetY(centre.GetY() + record.m_dY);
        return true;
    case 'd':
    case 'f':
    case 'r':
    case 'v':
        return true;
    default:
        return false;
    }
}

} // namespace kvround
