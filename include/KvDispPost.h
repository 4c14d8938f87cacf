// CKvDispPost: one post (qualifier set) of a display layer: a table from
// user-set number to user set (KvDispUSet.h), made on demand as items are
// added.  User set 99 means every user set, culture 900 every culture.
//
// Lookups through the table's subscript (Draw of one user set,
// GetCultureList, GetDispList) leave an empty entry for an absent number;
// walks and number lists skip empty entries, but the table size that
// drawing passes as tag 6 counts them.
#pragma once

#include "KvDispFileParam.h"
#include "KvDisplayItem.h"
#include "KvLayerInfo.h"

#include <map>
#include <string>
#include <vector>

class CKvDisplayContext;
class CKvDispMap;
class CKvDispMapClipper;
class CKvDispUSet;

class CKvDispPost
{
public:
    CKvDispPost(E_Layer layer, int post);
    CKvDispPost(const CKvDispPost&) = delete;
    CKvDispPost& operator=(const CKvDispPost&) = delete;
    // Deletes every user set (and so their culture lists).
    virtual ~CKvDispPost();

    void SetPara(CKvDispFileParam& param, void* context);
    void SetMapPtr(CKvDispMap* map) { m_pMap = map; }
    bool AddItem(int userSet, KVCulture culture, CKvDisplayItem* item, CKvDispMapClipper* clipper, bool clip);
    void Draw(CKvDisplayContext* context, int userSet, int culture, bool redraw);
    void Delete(int userSet, int culture);
    void DeleteUSet(int userSet);
    void RemoveAll();
    // The user set taken out of the table whole (null when absent); the
    // caller owns it.  PutUSet puts one in, deleting the user set it
    // replaces.
    CKvDispUSet* TakeUSet(int userSet);
    void PutUSet(int userSet, CKvDispUSet* uset);
    bool GetUSetList(std::vector<int>& userSets) const;
    bool GetCultureList(int userSet, std::vector<int>& cultures);
    KvDispItemList* GetDispList(int userSet, int culture);
    int GetCultureCount(int userSet, int culture) const;
    CKvDispUSet* GetUSet(int userSet) const;
    // Walk over the table; entries may be null.
    CKvDispUSet* GetFirstUSet();
    CKvDispUSet* GetNextUSet();
    bool IsLastUSet() const;
    // "Post#" and the number.
    std::string GetName() const;

private:
    void* m_pPara = nullptr;          // context handed down, not owned
    int m_nPost;
    E_Layer m_eLayer;
    std::map<int, CKvDispUSet*> m_mapUSets; // owned, null entries allowed
    std::map<int, CKvDispUSet*>::iterator m_itCursor;
    CKvDispMap* m_pMap = nullptr;     // not owned
};
