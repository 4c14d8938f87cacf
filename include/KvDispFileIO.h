// CKvDispFileIO: the binary map file, written and read by one class.  As a
// display context it is drawn into by the display map, and every primitive
// it receives becomes one record; LoadFile reads the records back and adds
// the rebuilt items to the map under the layer, post, user set and culture
// of the tag records before them.  The user-defined (external) symbols
// 1000-1999 travel in the same file.
//
// Layout (little-endian; int32, uint8, IEEE float and double):
//   buffer record  int32 size; when size > 0: int32 count (1), size bytes
//   string         buffer (4, 1, int32 length); when length > 0 buffer
//                  (length, 1, characters)
//   point          32 bytes: +0 uint8 pen down, +8 x, +16 y, +24 z
//   point list     int32 count, then count points (raw)
//   record code    buffer (4, 1, int32 code)
//   tag block      buffer (20, 1, int32 value, int32 second value, 12 reserved)
// The file is header block A (104 bytes: version, 1.0, map corners), the
// writer's path as a string, header block B (112 bytes, versions above 7:
// temporary corners, final-border flag, 40 bytes 0xFF), then records: tags
// 1-6 (layer, post, user set, culture, and the walk's layer and post
// counts), items 11-16 (polyline, polygon, circle, arc, symbol, text),
// groups 18, legacy temporary bounds 19 and skippable blocks 100-109.  The
// block sizes follow the version (KvDispFileIOFormat_p.h).
//
// Sources: KvDispFileIO.cpp (files, header, switches), KvDispFileIOWrite.cpp
// (records written), KvDispFileIORead.cpp (records read).
#pragma once

#include "KvDispListContext.h"
#include "KvDispPoint.h"
#include "KvDisplayContext.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CKvDispMap;
class CKvDisplayItem;

namespace kvfs {
class AtomicFile;
class FileSet;
}

namespace kvmapfile {
class Reader;
class Writer;
}

// What LoadFile tells the view it loads for: the title of its document,
// taken from the path stored in the file.
class CKvDispFileIOParent
{
public:
    virtual ~CKvDispFileIOParent() = default;
    virtual void SetDocumentTitle(const std::string& title) = 0;
};

class CKvDispFileIO : public CKvDisplayContext, public CKvDispItemStore
{
public:
    static constexpr int MAP_FILE_VERSION = 51005;        // a normal save
    static constexpr int MAP_FILE_WEB_VERSION = 52000;    // a save for the web
    static constexpr int MAP_FILE_LATEST_VERSION = 51004; // files above it are current
    static constexpr int MAP_FILE_R5_VERSION = 5000;      // the older layout of "save as R5"
    static constexpr int EXTERNAL_SYMBOL_LAYER = 999;     // layer tag of the external symbols

    explicit CKvDispFileIO(CKvDispMap* map);
    // Closes an open file; a save not closed with CloseFile leaves no file.
    ~CKvDispFileIO() override;

    // Creates the file and writes the header and the external symbols;
    // false, after the message "Problem opening the file\n", when it
    // cannot be created.
    bool OpenFile(std::string path);
    // Finishes the file (a save replaces the target only now, or, while the
    // map has a file set, hands it to the set); false when it could not be
    // written.
    bool CloseFile();
    // OpenFile, the whole map drawn into this context, CloseFile; the map's
    // context is given back afterwards.  False when the file was not written.
    bool SaveFile(std::string path);
    // Reads a map file into the map.  False when the file cannot be opened
    // ("Problem opening the file\n") or is damaged or not a map file
    // ("Failed to load the file.\nFile may be corrupted."); items read
    // before the damage stay in the map.
    bool LoadFile(std::string path);
    // Reads the file through without a map and without taking its external
    // symbols: true when it is a whole map file.  `version` is the version
    // its header gives; `error` says what could not be read.  Nothing is
    // shown.
    static bool S_CheckFile(const std::string& path, int& version, std::string& error);
    // The files saved together with a map file ("NAME.map", the path given):
    // its settings "NAME.mpi", label offsets "NAME.off" and the settings'
    // older form, the folder "NAME$"; the journal of their saves
    // (kvfs::FileSet), "NAME.map.journal", a name no file of the system has,
    // and "NAME.set", where earlier versions kept it; native paths.
    struct SetFiles
    {
        std::string map, mpi, off, journal, earlierJournal, oldForm;
        std::vector<std::string> Members() const { return {mpi, map, off}; }
    };
    static SetFiles S_SetFiles(const std::string& mapPath);
    // Why the last save could not be finished (empty when it was).
    const std::string& Error() const { return m_strError; }
    // The version read is above 51004.
    bool IsLatestVersion() const { return m_nVersion > MAP_FILE_LATEST_VERSION; }
    void SaveR5Map(bool r5) { m_bR5 = r5; }
    void SetCurVer(int version) { m_nVersion = version; }
    void SetMapPtr(CKvDispMap* map) { m_pMap = map; }
    void SetParent(CKvDispFileIOParent* parent) { m_pParent = parent; }
    // "map_save.ini" of the work folder: a first line "SAVE_FOR_WEB 1"
    // switches web saving on.
    bool IsSaveForWeb() const;

    void DrawGroup(CKvDispGroup& group) override;
    void DrawCircle(CKvDispCircle& circle) override;
    void DrawPolyLine(CKvDispPolyLine& polyline) override;
    void DrawPolygon(CKvDispPolygon& polygon) override;
    void DrawText(CKvDispText& text) override;
    void DrawArc(CKvDispArc& arc) override;
    void DrawSymbol(CKvDispSymbols& symbol) override;
    // Writes the tag as a record code and a tag block; false.
    bool WriteTagInfo(int tag, const void* value) override;
    // Reads a tag block (20 bytes) into `value`; true.
    bool ReadTagInfo(int tag, void* value) override;
    bool GetProcessInvisible() override { return true; }
    // Writes the item's record, whatever the item: every item of the map is
    // kept, including those the drawing dispatch would leave out.
    void StoreDispItem(CKvDisplayItem* item) override;
    // A text's, a line's or an area's record made from its swap record as
    // the item would make it; other kinds and a record that does not read
    // whole are left to StoreDispItem.
    bool StoreSwapRecord(const unsigned char* record, const unsigned char* end) override;

private:
    // Writing.
    void WriteHeader();
    void WriteExternalSymbols();
    // The record code, the item header and the item's id.
    struct ItemHead
    {
        bool inactive;
        bool visible;
        int color;
        uint32_t pickId; // or what a record puts in its place
    };
    void WriteItemHeader(CKvDisplayItem& item, int code);
    void WriteItemHeader(int code, const ItemHead& head, std::string_view id);
    // The kinds' blocks and what follows them.
    struct TextBlock
    {
        unsigned char vertical;
        unsigned char horizontal;
        CKvDispPoint anchor;
        float height;
        double degree;
        unsigned char lineWidth;
    };
    void WriteTextRecord(const TextBlock& text, std::string_view font, std::string_view label,
                         std::string_view offsetId);
    void WriteLineBlock(bool smooth, unsigned char width, unsigned char type);
    void WriteAreaBlock(bool smooth, unsigned char width, unsigned char type, bool fill, int style);
    void WriteGroup(CKvDispGroup& group, bool evenEmpty);
    void WriteMember(CKvDisplayItem* member);
    void WriteItem(CKvDisplayItem* item);
    int FileColor(int colour) const;

    // Reading.
    bool ReadHeader(kvmapfile::Reader& in);
    bool ReadRecords(kvmapfile::Reader& in);
    bool ReadTag(kvmapfile::Reader& in, int& value, int& second);
    CKvDisplayItem* ReadItem(kvmapfile::Reader& in, int code, int depth);
    bool ReadItemHeader(kvmapfile::Reader& in, CKvDisplayItem& item);
    bool ReadPolyline(kvmapfile::Reader& in, CKvDisplayItem& item, bool polygon);
    bool ReadCircle(kvmapfile::Reader& in, CKvDisplayItem& item);
    bool ReadArc(kvmapfile::Reader& in, CKvDisplayItem& item);
    bool ReadSymbol(kvmapfile::Reader& in, CKvDisplayItem& item);
    bool ReadText(kvmapfile::Reader& in, CKvDisplayItem& item);
    bool ReadGroup(kvmapfile::Reader& in, CKvDisplayItem& item, int depth);
    bool ReadExternalSymbol(kvmapfile::Reader& in);
    void AddToMap(CKvDisplayItem* item);
    int MemoryColor(int colour) const;

    FILE* m_pFile = nullptr;           // the open map file
    int m_nVersion = MAP_FILE_VERSION; // version written or read
    bool m_bR5 = false;                // write the version given by SetCurVer
    CKvDispMap* m_pMap;                // the map saved or filled, not owned
    std::string m_strFileName;         // path written; after a load, the path stored in the file
    CKvDispFileIOParent* m_pParent = nullptr; // not owned
    bool m_bInGroup = false;           // a group's members are being written or read
    bool m_bWeb = false;               // written for the web
    bool m_bCheckOnly = false;         // reading only to see that the file is whole
    long m_nRecordAt = 0;              // where the record being read begins
    std::string m_strError;            // why the file could not be read or written
    std::unique_ptr<kvmapfile::Writer> m_pWriter; // what goes to m_pFile while it is written
    std::unique_ptr<kvfs::AtomicFile> m_pOut; // the file being written
    int m_nLayer = 13;                 // place of the items being read
    int m_nPost = 0;
    int m_nUSet = 0;
    int m_nCulture = 0;
};
