// The keyed store of typed settings that every layer, property sheet,
// selection dialog, query builder and report reads its options from: one
// owned setting item (KvSetItem.h) per key, typed get and set operations,
// changed flags, deep copies, the owning layer, a debug log, the settings
// text file and the group (subset) operations.  Keys are compared as byte
// strings and every traversal runs in ascending key order.  A key of a group
// is the group's name, one backslash and the key.
//
// Sources: KvSettings.cpp (store), KvSettingsFile.cpp (text file),
// KvSettingsSubset.cpp (groups), KvCultureColor.cpp (culture colour keys),
// KvSettingsAdjust.cpp (completion from a reference file).
#pragma once

#include "KvLayerInfo.h"
#include "KvSetItem.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CKvSettingsText;

class CKvSettings
{
public:
    using ItemMap = std::map<std::string, std::unique_ptr<CKvSetItem>>;

    CKvSettings();
    // Reads the file (ReadSettings with false) when it exists.
    CKvSettings(const std::string& file, const E_Layer& layer);
    // Deep copy: file name, owning layer, version and every item with its
    // changed flag.
    CKvSettings(const CKvSettings& other);
    // Takes the other store's file name, items and owning layer; keeps its
    // own version and old-format flag.
    CKvSettings& operator=(const CKvSettings& other);
    virtual ~CKvSettings();

    // Typed access.  A get returns false and leaves the variable untouched
    // when the key is missing or holds another type; a set always succeeds
    // and replaces an item of another type.
    bool GetInteger(const std::string& key, int& value) const;
    bool GetDouble(const std::string& key, double& value) const;
    bool GetString(const std::string& key, std::string& value) const;
    bool GetBoolean(const std::string& key, bool& value) const;
    bool GetVecInteger(const std::string& key, std::vector<int>& value) const;
    bool GetVecDouble(const std::string& key, std::vector<double>& value) const;
    bool GetVecString(const std::string& key, std::vector<std::string>& value) const;
    bool GetVecBoolean(const std::string& key, std::vector<bool>& value) const;

    bool SetInteger(const std::string& key, int value);
    bool SetDouble(const std::string& key, double value);
    bool SetString(const std::string& key, const std::string& value);
    bool SetBoolean(const std::string& key, bool value);
    bool SetVecInteger(const std::string& key, const std::vector<int>& value);
    bool SetVecDouble(const std::string& key, const std::vector<double>& value);
    bool SetVecString(const std::string& key, const std::vector<std::string>& value);
    bool SetVecBoolean(const std::string& key, const std::vector<bool>& value);

    bool Delete(const std::string& key);
    void DeleteAll();
    int GetSettingsCount() const;
    // Changes with every change of the store (a value set to another, a new
    // key, a deletion; a value set to what it is changes nothing), and no
    // two stores nor two states of one store share it in the process: a
    // reader that works values out once may keep them while it stays the
    // same.
    std::uint64_t GetRevision() const { return m_nRevision; }
    // While one lives, what is set in the store is handed on through it (a
    // report's parameters worked out of the map) and is no change of the
    // user's settings: the store keeps the revision it had.  Only for keys
    // no reader caches by the revision.
    class HandedOn
    {
    public:
        explicit HandedOn(CKvSettings& store) : m_store(store), m_revision(store.m_nRevision) {}
        ~HandedOn() { m_store.m_nRevision = m_revision; }
        HandedOn(const HandedOn&) = delete;
        HandedOn& operator=(const HandedOn&) = delete;

    private:
        CKvSettings& m_store;
        std::uint64_t m_revision;
    };

    // Copies every item of `from` whose changed flag is set, with its type,
    // value and flag, over this store's item of that key; how many.  A
    // writer that merges its own changes into the file's current content
    // keeps what other writers saved meanwhile.
    int MergeChangedItems(const CKvSettings& from);

    bool GetChanged(const std::string& key, bool& changed) const;
    bool SetChanged(const std::string& key, bool changed);
    void ResetChanged();
    bool IsChanged() const;

    E_Layer GetLayerID() const { return m_eLayer; }
    void SetLayerID(E_Layer layer) { m_eLayer = layer; }
    // The owning layer's title; "Datasets" for a layer without one.
    std::string GetLayerString() const;
    double GetVersion() const { return m_dVersion; }
    void SetVersion(double version) { m_dVersion = version; }
    std::string& GetFilename() { return m_strFilename; }
    void SetFilename(const std::string& file) { m_strFilename = file; }

    // Debug log: the file "<layer title>.dbg" in the per-user work folder.
    bool AddNewSetItem(std::string key, int kind);
    void WriteLogMsg(std::string text, int mode);

    // Settings text file.  A line that does not read is passed over and
    // the rest read; the lines are said in one message, and the file is
    // kept beside the one a save of this store writes over it.
    // ReadSettings: true when the store's file was there and read;
    // ReadSettingsFile and ReadNewSettings: true when it read whole.
    bool ReadSettings(bool merge);
    bool ReadSettingsFile(const std::string& file, const std::string& dataset);
    bool ReadNewSettings(std::istream& in, std::string dataset);
    // The same for a stream over the file `source` (read from its start),
    // which the message names with the lines that do not read.
    bool ReadNewSettings(std::istream& in, std::string dataset, const std::string& source);
    bool WriteSettings();
    bool WriteSettingsFile(std::ostream& out, bool oldFormat);
    bool WriteSettingsFile(const std::string& file);
    bool ExportSubset(const std::string& prefix, const std::string& file);
    bool ImportSubset(const std::string& file, const std::string& dataset, bool useDataset);

    // Groups.  DeleteDataset (and through it the merge, replace and import
    // operations) takes the keys that begin with the name and a backslash;
    // GetSettingsSubset, GetSubsetChanged and ExportSubset take every key that
    // begins with the prefix text.
    bool DeleteDataset(const std::string& name);
    CKvSettings* GetSettingsSubset(const std::string& prefix) const;
    void MergeSettingsSubset(const std::string& prefix, const CKvSettings* from);
    void ReplaceSettingsSubset(const std::string& newPrefix, const std::string& oldPrefix,
                               const CKvSettings* from);
    void MergeUsedField(const std::string& prefix, std::vector<std::string>& fields);
    void GetSubsetChanged(std::string prefix, bool& changed) const;

    // Makes the folder of a settings file where it is missing (a module's
    // folder in the map folder with the map folder itself, never the work
    // folder): 0, else the errno, with `folder` the map folder where that
    // could not be made.
    static int S_MakeFolder(std::string& folder);

    // Culture colour keys: for a culture drawn by a post and user set, the key
    // of its colour setting in the layer's store.
    static bool S_GetCultureColorSettingString(CKvSettings* settings, KVCulture culture, std::string post,
                                               std::string uset, std::string& key);
    static bool S_GetCultureColorSettingString2(CKvSettings* settings, KVCulture culture, std::string post,
                                                std::string uset, std::string& key);

    // Adds the items of the reference file folder + own file name that the
    // store lacks.
    bool AdjustSettings(std::string folder);

private:
    friend class CKvSettingsStoreSink;
    friend class CKvSettingsManager; // the map file's blocks

    const ItemMap& GetMap() const { return m_mapItems; }
    // Copies the values and changed flags of the entries into this store.
    void SetMap(const std::map<std::string, const CKvSetItem*>& entries);
    void SetMap(const ItemMap& entries);
    // Typed set of the item's value under the key.
    void SetValueFrom(const std::string& key, const CKvSetItem& item);
    // The same, then the item's changed flag.
    void SetFromItem(const std::string& key, const CKvSetItem& item);
    CKvSetItem* Find(const std::string& key) const;

    bool WriteItems(std::ostream& out, ItemMap::const_iterator item, const std::string& prefix, bool strip);
    std::string StripLeadingSpace(const std::string& text);
    bool WriteBlock(std::ostream& out);
    // One block of the text; `inMap`: a layer line of the map file ends it.
    // False when a line of it did not read (named in the text).
    bool ReadBlock(CKvSettingsText& text, const std::string& dataset, double initialVersion, bool inMap = false);
    bool ReadFileBlock(const std::string& file, const std::string& dataset, double initialVersion);
    // Writes the text through a temporary.  A file this store read damaged
    // (and that is unchanged since) is first kept beside it, which is said;
    // when it cannot be kept nothing is written.  False (said) on failure.
    bool WriteFile(const std::string& file, const std::string& text);

    // A revision not given before.
    static std::uint64_t NewRevision();

    // The item of a key put in m_mapItems, or one already indexed.
    void Indexed(const std::string& key, CKvSetItem* item);

    ItemMap m_mapItems;
    // Find's hashed index of m_mapItems, made again after keys went
    // (m_nShape moves) and kept up to date by the sets.
    mutable std::unordered_map<std::string, CKvSetItem*> m_index;
    mutable std::uint64_t m_nIndexShape = ~std::uint64_t{0};
    std::uint64_t m_nShape = 0;
    std::uint64_t m_nRevision = NewRevision();
    std::string m_strFilename;
    E_Layer m_eLayer = static_cast<E_Layer>(100); // no layer until SetLayerID
    double m_dVersion = 5.1;
    bool m_bOldFormat = false;
    // The file whose last read met a line that did not read, and its stamp
    // then (kvfs::StampOf).
    std::string m_strDamagedFile;
    std::string m_strDamagedStamp;
    // The file whose last read the system refused (its errno): nothing of it
    // is held, and it is no damaged file, so it is not written over.
    std::string m_strRefusedFile;
    int m_nRefusedError = 0;
};
