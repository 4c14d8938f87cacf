// What arcs and circles share in the editor's update: the erase, the code
// and the move of their centre.
#pragma once

#include "KvDispPoint.h"
#include "KvDispUpdate.h"
#include "KvDisplayItem.h"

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

// The round item's part of an update record: erases `item`, takes the
// record's code and moves `centre`; true when the base's update follows.
inline bool Update(CKvDisplayItem& item, const void* update, CKvDispPoint& centre)
{
    const auto* record = static_cast<const T_KV_STRUC_UPDATE*>(update);
    if (!record)
        return false;
    item.Erase(record->m_pContext);
    item.SetCustomCode(static_cast<unsigned char>(record->m_cCode));
    return Move(*record, centre);
}

} // namespace kvround
