// CKvDbBuff: the local cache of lease-block outlines, kept from one run of
// the program to the next in the user's work folder, one folder per
// dataset: <work>\DataBuff\<dataset>\ with
//   BoundsData.dat   the items' records back to back (as V_Sleep writes them)
//   DataIndex.idx    one 20-byte record per data record: area code (bytes
//                    0-6), block number (7-11), extension (12-15), each
//                    zero-terminated within its field, and the record's
//                    offset (16-19, 32-bit signed, little-endian)
//   CertifyFile.hdr  "Dataset <name>", "Table_Date <date>", "Version 5048"
// An item's key is the area code, "#", the block number, "#" and the
// extension.  The cache holds only while the header names the dataset, the
// table date and the version; otherwise it starts empty.
//
// The dataset name becomes a folder name only when it is a plain name.  The
// files are locked while a cache object uses them: a second program of the
// same user on the same dataset finds them locked and works without the
// cache.  A key whose texts do not fit the index fields is not indexed.
#pragma once

#include "KvDbLayerData.h"

#include <cstdio>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>

class CKvDataItem;
class CKvDataPara;

class CKvDbBuff : public CKvDbUSetData
{
public:
    static constexpr int kVersion = 5048;
    static constexpr int kIndexRecord = 20;

    CKvDbBuff();
    CKvDbBuff(const CKvDbBuff&) = delete;
    CKvDbBuff& operator=(const CKvDbBuff&) = delete;
    // Writes the header, closes the files and releases the lock.
    ~CKvDbBuff() override;

    void SetDataset(std::string dataset) { m_strDataset = std::move(dataset); }
    void SetTableDate(std::string date) { m_strTableDate = std::move(date); }

    // True when the cache holds the key (right-trimmed): the item's fields
    // are read from its record.  On a miss the item is untouched.
    bool DataExist(CKvDataItem* item, std::string key);
    // Appends the item's record and, when the key fits, its index record.
    void SaveBoundsData(CKvDataItem* item, std::string key);

    // Deletes the cache files of every dataset of the user.
    static void ClearDataBuff();

    // The cache folder of the dataset ("" before CreateBufferFiles ran).
    const std::string& GetFolder() const { return m_strFolder; }

private:
    bool CheckCertified();
    bool PopulateIndexMap();
    // "a+b" (read anywhere, write at the end); null with a log line.
    FILE* OpenFile(const std::string& path);
    void SaveIndexFile();
    void SaveCertifyFile();
    bool CreateBufferFiles();
    bool LockFiles();

    bool m_bCertified = false;
    std::string m_strFolder;
    std::string m_strTableDate;
    std::string m_strDataset;
    // The index's entries live as long as the cache: taken from one pool.
    std::pmr::monotonic_buffer_resource m_indexPool;
    std::pmr::unordered_map<std::string, long> m_index{&m_indexPool}; // key, offset of the record
    FILE* m_pDataFile = nullptr;
    FILE* m_pIndexFile = nullptr;
    // The data file's bytes at the first hit, and a stream over them; none
    // when the file was too large for a copy.
    std::unique_ptr<char[]> m_pImage;
    std::unique_ptr<CKvDataPara> m_pImageStreams;
    long m_nImageSize = 0;
    bool m_bImageTaken = false;
    bool m_bChecked = false;
    bool m_bLocked = false; // this object holds the lock of the files
};
