// CKvGuiTextLocCtrl: the binder behind a "Text Locations" page.  The page
// offers the texts it can post beside a layer's symbols, each with a
// moniker (the key word of its values, such as APD_WELL_NUM) and a display
// name (what the lists show, such as "Well Number").  The control keeps the
// chosen monikers in order under the post, <post>\CHOSEN_LIST_ITEMS, each
// chosen text's display name under <post>\<moniker>\DESCRIPTIVE_NAME, and
// its attributes (colour, weight, height, offset ...) under
// <post>\<moniker>\<attribute> through an attribute binder.
//
// Entry i of the stored list is always the moniker of row i of the chosen
// list box.  A snapshot <post>\CHOSEN_LIST_ITEMS_OLD keeps the list as it
// was last loaded unchanged, so that the layer can tell newly chosen texts.
// Removing a text deletes its values when the page asks for it.  A text
// whose moniker is unknown is never chosen: its values would be the post's.
#pragma once

#include "KvGuiAttributeCtrl.h"
#include "KvLayerInfo.h"
#include "KvTextLocDualListMgr.h"

#include <map>
#include <string>
#include <utility>

class CColorButton;
class CKvSettings;
class CNumSpinCtrl;
class QAbstractButton;
class QComboBox;

class CKvGuiTextLocCtrl : public CKvTextLocDualListMgr
{
public:
    CKvGuiTextLocCtrl();
    ~CKvGuiTextLocCtrl() override;

    // Before InitializeControls: the key words of a second list kept
    // under the same post.
    void SetChosenItemMoniker(std::string key) { m_strChosenKey = std::move(key); }
    void SetChosenItemMonikerOld(std::string key) { m_strOldKey = std::move(key); }
    // Two pages that offer one text under one post: a text removed here
    // while `otherListKey` still holds it loses only `ownKeys` (its name
    // and the other page's values stay).
    void SetSharedTexts(std::vector<std::string> ownKeys, std::string otherListKey)
    {
        m_ownKeys = std::move(ownKeys);
        m_strOtherListKey = std::move(otherListKey);
    }
    const std::string& GetChosenItemMoniker() const { return m_strChosenKey; }
    void SetLayer(E_Layer layer) { m_eLayer = layer; }

    void InitializeControls(kvui::KvDialog* parent, int availableList, int chosenList, int add, int remove,
                            int moveUp, int moveDown, int addAll, int removeAll, bool deleteOnRemove);

    // The attribute controls, handed on to the attribute binder (value
    // buttons and spins become its own).
    void AddCColorButton(CColorButton* button, const std::string& key) { m_attributes.AddBoundaryButton(button, key); }
    void AddUpDownCtrl(CNumSpinCtrl* spin, const std::string& key) { m_attributes.AddUpDownCtrl(spin, key); }
    void AddComboBox(QComboBox* combo, const std::string& key) { m_attributes.AddComboBox(combo, key); }
    void AddCheckBox(QAbstractButton* box, const std::string& key) { m_attributes.AddCheckBox(box, key); }
    void SetCColorDefault(std::string key, int value) { m_attributes.SetCColorDefault(std::move(key), value); }
    void SetSpinDefault(std::string key, double value) { m_attributes.SetSpinDefault(std::move(key), value); }
    void SetComboDefault(std::string key, std::string value)
    {
        m_attributes.SetComboDefault(std::move(key), std::move(value));
    }
    void SetCheckBoxDefault(std::string key, bool value) { m_attributes.SetCheckBoxDefault(std::move(key), value); }
    const CKvGuiAttributeCtrl& GetAttributes() const { return m_attributes; }

    void SetSettings(CKvSettings* settings);
    // The post; set again before every RefreshData.
    void SetPrefix(std::string post);
    const std::string& GetPrefix() const { return m_strPrefix; }

    using CKvDualListManager::AddItemToAvailableList;
    // (moniker, display name): offers the name, remembering its moniker.
    void AddItemToAvailableList(const std::pair<std::string, std::string>& text);

    // Rebuilds the chosen side and the attribute controls from the store.
    void RefreshData();
    // Writes the current text's values and fills in what each chosen text
    // lacks.
    void SaveData();

    // The commands of the lists, the buttons and the attribute controls;
    // the dual list's answer (an attribute command answers 0).
    int V_ProcessCmdMsg(int id, int code) override;

    // Writes the controls into the chosen text at `position` (the spins
    // only, with spinsOnly).
    void UpdateSettings(int position, bool spinsOnly);
    // After an edit of a number: the spins into every selected chosen
    // text when several are, else into every chosen text (everyText) or the
    // current one.
    void UpdateSpinsOfSelection(bool everyText);
    // Loads the controls from the current chosen text while one is selected.
    void UpdateButtons();
    // See CKvGuiAttributeCtrl::SetKeepUnreadNumbers.
    void SetKeepUnreadNumbers(bool keep) { m_attributes.SetKeepUnreadNumbers(keep); }
    void EnableControls();
    int GetCurrentItem() const { return m_nCurrentItem; }

    // The chosen moniker whose stored display name is the caret row's text
    // (the first, in chosen order); "" when none or no row is selected.
    std::string CaretMoniker() const;

    // The moniker of a display name; "" (and so recorded) when none.
    std::string MonikerLookup(const std::string& displayName);
    std::map<std::string, std::string> GetAvailNameMonikerMap() const { return m_mapNameMoniker; }
    // Open to the page, which may enter pairs of its own.
    std::map<std::string, std::string> m_mapNameMoniker;

private:
    std::string PostKey(const std::string& key) const { return m_strPrefix + "\\" + key; }
    std::string ItemKey(const std::string& moniker, const std::string& key) const;
    std::vector<std::string> StoredList() const;
    void StoreList(const std::vector<std::string>& monikers);
    // Gives the attribute binder the store and post it lacks.
    void ReadyAttributes();
    // Whether exactly one chosen entry is selected.
    bool OneChosenSelected() const;
    std::vector<int> SelectedChosenRows() const;
    // The chosen text's values, when the page deletes them on removal.
    void DeleteValues(const std::string& moniker);
    // Loads the controls from the values of `moniker` (RefreshData).
    void LoadAttributes(const std::string& moniker);
    // A display name is chosen (Add, Add All): its moniker and name stored.
    void StoreChosen(const std::string& displayName, std::vector<std::string>& monikers);
    // Available entries whose text has no moniker are not moved.
    void KeepUnnamedAvailable();
    void ReturnUnnamedChosen();

    std::string m_strChosenKey;
    std::string m_strOldKey;
    std::vector<std::string> m_ownKeys;
    std::string m_strOtherListKey;
    bool m_bDeleteOnRemove = false;
    int m_nCurrentItem = 0;
    CKvSettings* m_pSettings = nullptr; // not owned
    std::string m_strPrefix;
    CKvGuiAttributeCtrl m_attributes;
    E_Layer m_eLayer = L_ALL_LAYERS;
};
