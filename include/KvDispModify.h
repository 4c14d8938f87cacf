// CKvDispModify: search and replace of drawn texts.  A display context that
// draws nothing: the display map walks its layers through it, and it
// collects a copy of every visible text (outside groups) of the chosen
// layer and the layers that belong to it whose label reads exactly like the
// search string.  DoModifyItems then files a copy of each with the new
// label in its culture list and removes the old text; a text whose copy
// the map refuses is kept as it was.
//
// Layers searched: the search layer itself; with Leases (13) also 50 to 52;
// with Wells (25) also 60 to 65.
//
// Use: construct, SetMapRef, CKvDispMap::SetContext (this), CKvDispMap::Draw
// (every layer, post, user set and culture), DoModifyItems, then install
// the previous context again and draw.  The map must not change between
// the walk and DoModifyItems, as each copy finds its text by pick id.
#pragma once

#include "KvDisplayContext.h"
#include "KvDisplayItem.h"

#include <string>

class CKvDispMap;
class QWidget;

class CKvDispModify : public CKvDisplayContext
{
public:
    CKvDispModify(E_Layer layer, std::string search, std::string replacement);
    ~CKvDispModify() override;

    void V_Close() override;
    void V_Open() override {}
    void DrawGroup(CKvDispGroup&) override {}
    void DrawCircle(CKvDispCircle&) override {}
    void DrawPolyLine(CKvDispPolyLine&) override {}
    void DrawPolygon(CKvDispPolygon&) override {}
    void DrawText(CKvDispText& text) override;
    void DrawArc(CKvDispArc&) override {}
    void DrawSymbol(CKvDispSymbols&) override {}
    bool WriteTagInfo(int tag, const void* value) override;
    void SetFontIndex(int) override {}

    // Kept for the caller; the search does not use it.
    void SetParent(QWidget* parent) { m_pParent = parent; }
    QWidget* GetParent() const { return m_pParent; }
    // A null map leaves the stored one.
    void SetMapRef(CKvDispMap* map);
    // Applies the collected replacements; the number of texts collected
    // (0: nothing changes).  The collected copies are freed.
    int DoModifyItems();
    int GetFoundCount() const { return m_nFound; }

protected:
    void SetLineType(unsigned char) override {}
    // Keeps a copy of a found text with the walk's current placement.
    bool UpdateItem(CKvDisplayItem* text);

private:
    bool IsSearchedLayer(int layer) const;

    E_Layer m_eSearchLayer;
    std::string m_strSearch;
    std::string m_strReplace;
    int m_nFound = 0;
    bool m_bMatch = false;          // the layer being walked is searched
    QWidget* m_pParent = nullptr;   // not owned
    CKvDispMap* m_pMap = nullptr;   // not owned
    KvDispItemList m_listFound;     // owned copies, in the order found
};
