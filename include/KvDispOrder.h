// CKvDispOrder: the order in which the display map draws its layers, the
// first at the bottom and the last on top: a map from position (ascending,
// not necessarily consecutive) to layer; one layer may stand at several
// positions.  The constructor sets the default order of 51 layers.
//
// Walk: l = GetFirstLayer(); while (!IsEndOfList()) { use l; l = GetNextLayer(); }
#pragma once

#include "KvLayerInfo.h"

#include <map>

class CKvDispOrder
{
public:
    CKvDispOrder();
    CKvDispOrder(const CKvDispOrder&) = delete;
    CKvDispOrder& operator=(const CKvDispOrder&) = delete;
    virtual ~CKvDispOrder() = default;

    // The layer at the position (a new entry, or replacing the layer there).
    void SetLayerOrder(int position, E_Layer layer);
    // -1 when no layer stands at the position.
    E_Layer GetLayerFromOrder(int position) const;
    void ClearLayerOrderMap();
    // Removes the layer's lowest position, then puts it one above the
    // highest position in use (0 for an empty order).
    void AddLayer(E_Layer layer);
    // -1 for an empty order.
    E_Layer GetFirstLayer();
    // -1 at the end.
    E_Layer GetNextLayer();
    bool IsEndOfList() const;
    int GetLayerOrderMapSize() const { return static_cast<int>(m_mapOrder.size()); }

private:
    bool DeleteLayer(E_Layer layer);

    std::map<int, E_Layer> m_mapOrder;
    std::map<int, E_Layer>::iterator m_itCursor;
};
