// CKvTextLocDualListMgr: the two-list chooser of the text-location pages.
// One text item can be chosen up to ten times: "Lessee and Percentage".
// Its ten labels show the same words and differ by trailing blanks (0 to 9),
// each with a moniker of its own (LESSEE_&_PERCENT1 .. 10).  Whenever a
// label is chosen and none is left on the available side, the next free
// label is offered there; labels that go back leave at most one of them on
// the available side.
#pragma once

#include "KvDualListManager.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CKvTextLocDualListMgr : public CKvDualListManager
{
public:
    using CKvDualListManager::MoveSelected;

    CKvTextLocDualListMgr();
    virtual ~CKvTextLocDualListMgr();

    // Whether `text`, trailing blanks removed, is "Lessee and Percentage".
    static bool S_IsLNPEntry(const std::string& text);
    // Label k (k trailing blanks, 0 to 9) and its moniker.
    static std::string S_LNPLabel(int k);
    static std::string S_LNPMoniker(int k);

    // Fills the label table with the ten labels and their monikers.
    void LoadLNPMonikers();
    // The labels on the chosen side, in chosen order.
    std::vector<std::string> GetSelectLNP();
    // (moniker, label) of the lowest label not chosen; two empty texts when
    // all ten are.
    std::pair<std::string, std::string> GetNextLNP();
    // Whether the available side holds a label.
    bool IsLNPAvail() const;

    // The base's, then the next free label is offered when a label was
    // chosen and none is left on the available side.
    void AddItemToChoosenList(const char* text) override;

    // Add All keeps one label chosen and offers the next; Remove All leaves
    // at most one label on the available side.
    void MoveAll(QListWidget* from, QListWidget* to, Sequence& fromSeq, Sequence& toSeq, int direction) override;

protected:
    // A label moved to the chosen side offers the next free one; a label
    // moved back is dropped when one is already available.
    void MoveEntry(long number, Sequence& toSeq, int direction) override;

private:
    std::map<std::string, std::string> m_labels; // label -> moniker
    bool m_bLoaded = false;
};
