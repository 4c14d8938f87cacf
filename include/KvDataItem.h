// CKvDataItem: the root of every map data item (a well, a lease, a pipeline,
// a culture line, a map border ...).  An item holds the database values of
// one record, turns itself into display primitives when its layer is built
// (BuildItem), and writes itself to and reads itself back from the layer
// data store's spill files (SleepItem, WakeItem).
//
// Services for the subclasses: handing a primitive to the display map
// (AddDispItem), paper inches to map units (ConvertToXY), geographic to
// grid coordinates and back (ConvertLLDrv, ConvertXYDrv), a label's offset
// from the layer settings (GetOffsetPoint), an operator's name honouring a
// user operator table (GetOperatorName), and the typed record I/O of the
// item data file (DataOut, DataIn, DataRewind).
//
// Geographic points hold the latitude in X and the longitude in Y: the
// argument order of CKvUtilLLdrv::LLdrv, to which the conversions hand
// their two values unchanged.
//
// Item data file: every value little-endian and unpadded; int 4 bytes,
// double 8 bytes, bool 1 byte, a string as its length (int) and its bytes,
// a point as X, Y, Z (doubles) and its pen flag (25 bytes), a list as its
// count (int) and its elements.  Sources: KvDataItem.cpp (building and
// services), KvDataItemRecord.cpp (record I/O), KvDataItemFactory.cpp
// (S_MakeNewItem and the table of item kinds).
#pragma once

#include "KvDataPara.h"
#include "KvDbUtil.h"
#include "KvDispPoint.h"
#include "KvLayerInfo.h"

#include <cstdio>
#include <iosfwd>
#include <string>
#include <vector>

class CKvDispMap;
class CKvDisplayItem;
class CKvProjectInfo;
class CKvSettings;

class CKvDataItem
{
public:
    // Makes an empty item of one kind (the factory's table).
    typedef CKvDataItem* (*ItemMaker)();

    // Longest string a record may hold; a record with a longer one is not
    // written (SleepItem answers false).
    static constexpr int MAX_RECORD_STRING = 1000;

    CKvDataItem();
    // Both arguments are ignored.
    CKvDataItem(CKvDispMap* map, CKvSettings* settings);
    CKvDataItem(const CKvDataItem& other);
    CKvDataItem& operator=(const CKvDataItem& other);

    // Virtual operations, in slot order.
    virtual ~CKvDataItem();
    // The item's record; the base writes and reads nothing and answers false.
    virtual bool V_Sleep(CKvSettings* settings, std::string key);
    virtual bool V_Wake(CKvSettings* settings, std::string key);
    // After V_AddToMap: one hidden empty text of culture 0, unless the item
    // status of the para is KV_ITEMST_NO_ALPHA.
    virtual void V_AddAlpha(CKvDataPara* para);
    virtual std::string V_GetItemId();
    // The item's display primitives; the base draws nothing.
    virtual void V_AddToMap(CKvDataPara* para);

    // The one entry through which a layer draws an item: V_AddToMap, then
    // V_AddAlpha, then the display map frees the items of the post and user
    // set from memory.
    void BuildItem(CKvDataPara* para);

    // Files one primitive under the item's layer code, the para's post and
    // user set and the culture.  The display map takes the primitive in every
    // case; false when clipping rejected (and deleted) it.
    bool AddDispItem(CKvDataPara* para, CKvDisplayItem* item, KVCulture culture, bool clip);

    // Geographic (latitude in `first`, longitude in `second`) to grid X/Y of
    // the projection, in the units of the para's map bounds, and back.
    static void ConvertLLDrv(CKvDataPara* para, double first, double second, double* outX, double* outY,
                             int projection);
    static void ConvertXYDrv(CKvDataPara* para, double x, double y, double* outFirst, double* outSecond,
                             int projection);

    // The operator's name of the kind; the user operator table of the layer
    // settings when the layer selects one.
    std::string GetOperatorName(const std::string& code, bool byCode, E_KV_OPRNAME kind);

    CKvDataPara* GetDataPara() const { return m_pDataPara; }
    void SetDataPara(CKvDataPara* para) { m_pDataPara = para; }
    CKvProjectInfo* GetProjectInfo() const { return m_pProjInfo; }
    void SetProjectInfo(CKvProjectInfo* project) { m_pProjInfo = project; }
    E_Layer GetLayerID() const { return m_eLayer; }
    void SetLayerID(E_Layer layer) { m_eLayer = layer; }
    std::string GetDbID() const { return m_strDbID; }
    std::string GetItemID() const { return m_strDbID; }
    void SetItemID(const std::string& id) { m_strDbID = id; }

    // Record I/O on the stream registered under the index (-1 reads as 0).
    // SleepItem: the item's record; false when the class writes none, a
    // write failed or a string was too long, and the stream is then back
    // where the record began.  WakeItem: false without reading at the end of
    // the stream, and false when the record was damaged or cut short.
    bool SleepItem(CKvDataPara* para, int index);
    bool WakeItem(CKvDataPara* para, int index);

    // The factory: a new empty item of the layer code (the 3-D variant when
    // the project is 3-D), owned by the caller; null for a code without a
    // class.
    static CKvDataItem* S_MakeNewItem(E_Layer code, CKvProjectInfo* project);
    // Where item kinds of this library not built in enter the factory's
    // table.  `threeD` makes the item of a 3-D project for the layers that
    // have a 3-D class of their own (water depth, wells, tick marks) and is
    // ignored for the others.  False for a code that is not one of the
    // table's layers.
    static bool S_RegisterItemKind(E_Layer code, ItemMaker plain, ItemMaker threeD);

protected:
    // Kept for the subclasses' record code; they do nothing.
    void SetInFileStream(std::ifstream* stream);
    void SetOutFileStream(std::ofstream* stream);

    double ConvertToXY(CKvDataPara* para, double inches);
    // The offset in map units of a label from its posting point; Z = Y.
    CKvDispPoint GetOffsetPoint(const std::string& label);

    // The typed values of a record, on the data file SleepItem or WakeItem
    // selected.
    void DataOut(const int& value);
    void DataOut(const double& value);
    void DataOut(const bool& value);
    void DataOut(const std::string& value);
    void DataOut(const char* value) = delete; // would be written as a bool
    void DataOut(const CKvDispPoint& value);
    void DataOut(const std::vector<int>& values);
    void DataOut(const std::vector<double>& values);
    void DataOut(const std::vector<bool>& values);
    void DataOut(const std::vector<std::string>& values);
    // The values one after another, without their count.
    void DataOutEach(const std::vector<double>& values);
    void DataOutEach(const std::vector<bool>& values);
    // A vertex list without its count: every x, every y, every z (doubles)
    // and every pen flag (a byte each), in one write.
    void DataOutVertices(const std::vector<CKvDispPoint>& points);
    // Reads one value; the int and double lists are appended to, the bool and
    // string lists replaced.  A value the file cannot give reads as 0, false
    // or empty and marks the record as damaged.
    void DataIn(int& value);
    void DataIn(double& value);
    void DataIn(bool& value);
    void DataIn(std::string& value);
    void DataIn(CKvDispPoint& value);
    void DataIn(std::vector<int>& values);
    void DataIn(std::vector<double>& values);
    void DataIn(std::vector<bool>& values);
    void DataIn(std::vector<std::string>& values);
    // Append `count` values written one by one, without a count before
    // them; a list the file cannot give whole leaves `values` as it was and
    // marks the record damaged.
    void DataInEach(std::vector<double>& values, int count);
    void DataInEach(std::vector<bool>& values, int count);
    // Reads `count` vertices so written into `points` (replaced); a block
    // the file cannot give whole leaves `points` empty and marks the record
    // damaged.
    void DataInVertices(std::vector<CKvDispPoint>& points, int count);
    // Steps back over a string of n characters and its length word.
    void DataRewind(int n);
    // Reads the item id that begins a record.  Empty (the end of the user
    // set's items): false, the file stepped back to where it began; otherwise
    // it becomes the item id.
    bool WakeItemId();

    // The position of the data file, -1 without one.
    long DataTell() const;
    // Back to a position DataTell gave, unless the file is at its end.
    void DataSeek(long position);
    bool DataAtEnd() const;
    // Marks the record being read as damaged (WakeItem answers false).
    void MarkRecordDamaged() { m_bReadFailed = true; }
    bool IsRecordDamaged() const { return m_bReadFailed; }
    // Whether the record written so far is whole (no failed or refused
    // write): what it wrote is handed to the file to know.
    bool IsRecordWritten();
    // Whether `count` values of at least `bytesEach` bytes can still be read
    // from the data file; a negative count, or one the file cannot hold,
    // marks the record damaged (a short list is not checked: its read fails
    // at the file's end instead).
    bool DataCountFits(int count, size_t bytesEach);
    // Reads the strings in order; false at the first the file cannot give.
    bool WakeStrings(const std::vector<std::string*>& fields)
    {
        for (std::string* field : fields) {
            DataIn(*field);
            if (m_bReadFailed)
                return false;
        }
        return true;
    }

private:
    CKvItemStream* SelectStream(CKvDataPara* para, int index);
    bool ReadBytes(void* buffer, size_t size);
    void WriteBytes(const void* buffer, size_t size);
    template <class T> void ReadBlock(std::vector<T>& values, int count);

    CKvDataPara* m_pDataPara = nullptr;   // para of the build or spill; not owned
    E_Layer m_eLayer = L_NO_LAYER;        // display layer of the primitives
    std::string m_strDbID;                // id in the dataset
    CKvItemStream* m_pStream = nullptr;   // of the item data file; not owned
    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    enum WriteState { WRITE_OK, WRITE_FAILED, WRITE_REFUSED };
    WriteState m_eWriteState = WRITE_OK;  // of the running SleepItem: refused, a string too long
    bool m_bReadFailed = false;           // the running WakeItem met a damaged record
};
