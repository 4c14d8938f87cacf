// CKvDispGroup: a composite display item (kind 6) that holds other items
// under integer keys and is drawn, moved, coloured, hibernated and deleted
// as one (title blocks, legends, north arrows, user drawings).  The members
// are kept twice: in a multimap ordered by key (lookups, key-order walks)
// and in a list in insertion order (drawing, rotation).  Key 0 members take
// every colour, width and type given to the group.
#pragma once

#include "KvDisplayItem.h"

#include <list>
#include <map>

class CKvDispGroup : public CKvDisplayItem
{
public:
    typedef std::multimap<int, CKvDisplayItem*> MemberMap;

    // An empty group of colour 255 that owns its members.
    CKvDispGroup();
    CKvDispGroup(const CKvDispGroup&) = delete;
    CKvDispGroup& operator=(const CKvDispGroup&) = delete;
    ~CKvDispGroup() override;

    // Rotates every member; the origin stays.
    void V_Rotate(const CKvDispPoint& centre, double degrees) override;
    // Clips every member; true when any of them stays.  A nested group (or
    // an unknown kind) ends the walk with false.
    bool Clip(CKvDispMapClipper* const clipper) override;
    void Draw(CKvDisplayContext* const context) override;
    // Members under `key` and under key 0; the group itself for key 0.
    void SetColor(KVColor color, int key) override;
    void SetLineWidth(unsigned char width, int key) override;
    void SetLineType(int type, int key) override;
    KVDispType GetDispType() const override { return KV_DISP_GROUP; }

    // Adds after the members of the same key and marks the item as a group
    // member ('g').  The group owns it while its delete-list flag is set.
    void AddPrimitive(int key, CKvDisplayItem* item);
    // First member under the key, null when none.
    CKvDisplayItem* GetGroupItem(int key) const;
    MemberMap& GetGroupMap() { return m_mapMembers; }
    std::list<CKvDisplayItem*>& GetGroupList() { return m_listMembers; }
    const CKvDispPoint& GetOrigin() const { return m_ptOrigin; }
    void SetOrigin(const CKvDispPoint& origin) { m_ptOrigin = origin; }
    void SetUseGroupColorFlg(bool use) { m_bUseGroupColor = use; }
    bool UseGroupColor() const { return m_bUseGroupColor; }
    void SetDeleteListFlag(bool owns) { m_bDeleteList = owns; }

protected:
    void V_Update(const void* update) override;
    bool V_DispHib(CKvDispFileParam& param) override;
    bool V_DispWake(CKvDispFileParam& param) override;

private:
    bool m_bUseGroupColor = false;
    CKvDispPoint m_ptOrigin{0.0, 0.0, 0.0, true};
    MemberMap m_mapMembers;
    std::list<CKvDisplayItem*> m_listMembers;
    bool m_bDeleteList = true;
};
