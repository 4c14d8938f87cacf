// What a pick answers: one record per display item under the pick point
// (its pick id, the layer, post, user set and culture that hold it, and a
// copy of the item), and the pick modes that choose which items take part.
#pragma once

#include "KvLayerInfo.h"

class CKvDisplayItem;

// Which items take part in a pick.
enum EPickMode : int
{
    PICK_TEMPLATE = 0, // template texts and items (the default)
    PICK_REPORT = 1,   // the report cultures, else any item of the Wells layer
    PICK_EDIT = 2,     // the edit cultures, else most items of the Wells layer
    PICK_SNAP = 3      // lease-block boundaries only
};

class CKvDispPickedItem
{
public:
    // Only the item pointer is set (null); the display map writes the ids.
    CKvDispPickedItem() = default;
    CKvDispPickedItem(const CKvDispPickedItem&) = delete;
    CKvDispPickedItem& operator=(const CKvDispPickedItem&) = delete;
    // Does not free the item: the owner of the record frees it first.
    virtual ~CKvDispPickedItem() { m_pItem = nullptr; }

    unsigned int GetPickID() const { return m_uPickID; }
    void SetPickID(unsigned int id) { m_uPickID = id; }
    KVCulture GetCulture() const { return m_eCulture; }
    void SetCulture(KVCulture culture) { m_eCulture = culture; }
    int GetUSet() const { return m_nUSet; }
    void SetUSet(int userSet) { m_nUSet = userSet; }
    int GetPost() const { return m_nPost; }
    void SetPost(int post) { m_nPost = post; }
    E_Layer GetLayer() const { return m_eLayer; }
    void SetLayer(E_Layer layer) { m_eLayer = layer; }
    CKvDisplayItem* GetPickedItem() const { return m_pItem; }
    void SetPickedDispItem(CKvDisplayItem* item) { m_pItem = item; }

private:
    unsigned int m_uPickID = 0;
    KVCulture m_eCulture = C_CULT_ALPHA_TEXT;
    int m_nUSet = 0;
    int m_nPost = 0;
    E_Layer m_eLayer = L_LEASES;
    CKvDisplayItem* m_pItem = nullptr; // copy of the item, owned by the record's owner
};
