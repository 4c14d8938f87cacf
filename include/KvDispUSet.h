// CKvDispUSet: one user set of a post of a display layer: a table from
// culture number to culture list (KvDispCult.h), made on demand as items
// are added.  Culture 900 means every culture.  A culture number of 65536
// or more packs a culture (high 16 bits) and a group-member key (low 16
// bits): the setters hand the key to the items, and drawing draws only that
// member of each group.
//
// Lookups through the table's subscript (the setters, SetVisibility,
// GetDispList) leave an empty entry for an absent number; walks and number
// lists skip empty entries.
#pragma once

#include "KvDispFileParam.h"
#include "KvDisplayItem.h"
#include "KvLayerInfo.h"

#include <map>
#include <vector>

class CKvDisplayContext;
class CKvDispCult;
class CKvDispMap;
class CKvDispMapClipper;

class CKvDispUSet
{
public:
    CKvDispUSet(E_Layer layer, int post, int userSet);
    CKvDispUSet(const CKvDispUSet&) = delete;
    CKvDispUSet& operator=(const CKvDispUSet&) = delete;
    // Deletes every culture list.
    virtual ~CKvDispUSet();

    void SetPara(CKvDispFileParam& param, void* context);
    void SetMapPtr(CKvDispMap* map) { m_pMap = map; }
    bool AddItem(KVCulture culture, CKvDisplayItem* item, CKvDispMapClipper* clipper, bool clip);
    void Draw(CKvDisplayContext* context, int culture, bool redraw);
    void SetColor(int culture, KVColor color);
    void SetLineWidth(int culture, double width);
    void SetLineType(int culture, unsigned char type);
    // The culture is used as given (not unpacked); 0.
    int SetVisibility(int culture, bool visible);
    void RemoveAll();
    // The display lists of every culture list (CKvDispCult::DropDisplayLists).
    void DropDisplayLists();
    void DeleteCulture(int culture);
    bool GetCultureList(std::vector<int>& cultures) const;
    KvDispItemList* GetDispList(int culture);
    CKvDispCult* GetCulture(int culture) const;
    int GetCultureCount(int culture) const;
    // Walk over the table; entries may be null.
    CKvDispCult* GetFirstCulture();
    CKvDispCult* GetNextCulture();
    bool IsLastCulture() const;

private:
    CKvDispCult* Subscript(int culture);

    void* m_pPara = nullptr;          // context handed down, not owned
    int m_nUSet;
    int m_nPost;
    E_Layer m_eLayer;
    std::map<int, CKvDispCult*> m_mapCultures; // owned, null entries allowed
    std::map<int, CKvDispCult*>::iterator m_itCursor;
    CKvDispMap* m_pMap = nullptr;     // not owned
};
