// A converter for tests: it records every level it is opened and closed at,
// every item operation called and every empty user set, can refuse a level,
// and opens the protected naming and list operations of the base.
#pragma once

#include "KvConverter.h"
#include "KvDataItem.h"
#include "KvDbProgress.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace layertest
{

// A layer id file (.ctm, .ptm) of the ids: each a 4-byte length and the text.
inline void WriteIdFile(const std::filesystem::path& path, const std::vector<std::string>& ids)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& id : ids) {
        const auto n = static_cast<uint32_t>(id.size());
        out << char(n & 0xff) << char(n >> 8 & 0xff) << char(n >> 16 & 0xff) << char(n >> 24 & 0xff) << id;
    }
}

class RecordingConverter : public CKvConverter
{
public:
    std::vector<std::string> calls;
    int refuse = -1;                    // the kind V_Open refuses
    CKvDbProgress* progress = nullptr;  // when set, items record the steps taken so far
    std::vector<int> stepsAtItem;

    bool V_Open(int kind, int a, int b) override
    {
        calls.push_back("open " + std::to_string(kind) + " " + std::to_string(a) + " " + std::to_string(b));
        if (kind == refuse)
            return false;
        Position(kind, a, b);
        return true;
    }
    bool V_Close(int kind, int, int) override
    {
        calls.push_back("close " + std::to_string(kind));
        return true;
    }
    bool CreateEmptyShpFile(E_Layer layer) override
    {
        calls.push_back("empty " + std::to_string(layer));
        return true;
    }
    // Stores counts and numbers as the converters of the suite do.
    void Position(int kind, int a, int b)
    {
        if (kind == 2) {
            m_nPostCount = a;
            m_nPost = b;
        } else if (kind == 3) {
            m_nUSetCount = a;
            m_nUSet = b;
        }
    }
    void Place(E_Layer layer, int postCount, int post, int usetCount, int uset)
    {
        m_eLayer = layer;
        Position(2, postCount, post);
        Position(3, usetCount, uset);
    }
    std::vector<int> StreamKeys() const
    {
        std::vector<int> keys;
        for (const auto& [key, stream] : m_mapDirStreams)
            keys.push_back(key);
        return keys;
    }

#define KV_RECORD_ITEM(name)                                                                                  \
    bool name(CKvDataItem* item) override                                                                      \
    {                                                                                                          \
        calls.push_back(std::string(#name) + " " + item->GetItemID());                                        \
        if (progress)                                                                                          \
            stepsAtItem.push_back(progress->StepIt());                                                         \
        return true;                                                                                           \
    }
    KV_RECORD_ITEM(ConvertLCItem)
    KV_RECORD_ITEM(ConvertSAItem)
    KV_RECORD_ITEM(ConvertTSItem)
    KV_RECORD_ITEM(ConvertPlanItem)
    KV_RECORD_ITEM(ConvertAPDItem)
    KV_RECORD_ITEM(ConvertWEItem)
    KV_RECORD_ITEM(ConvertLEItem)
    KV_RECORD_ITEM(ConvertARItem)
    KV_RECORD_ITEM(ConvertSLItem)
    KV_RECORD_ITEM(ConvertCNItem)
    KV_RECORD_ITEM(ConvertHDItem)
    KV_RECORD_ITEM(Convert3MItem)
    KV_RECORD_ITEM(Convert8GItem)
    KV_RECORD_ITEM(ConvertFBdrItem)
    KV_RECORD_ITEM(ConvertLTItem)
    KV_RECORD_ITEM(ConvertPFItem)
    KV_RECORD_ITEM(ConvertPPItem)
    KV_RECORD_ITEM(ConvertLBItem)
    KV_RECORD_ITEM(ConvertFBItem)
    KV_RECORD_ITEM(ConvertFFItem)
    KV_RECORD_ITEM(ConvertFSItem)
    KV_RECORD_ITEM(ConvertFRItem)
    KV_RECORD_ITEM(Convert2DItem)
    KV_RECORD_ITEM(Convert3DItem)
    KV_RECORD_ITEM(ConvertSTItem)
    KV_RECORD_ITEM(ConvertCLItem)
    KV_RECORD_ITEM(ConvertPAItem)
    KV_RECORD_ITEM(ConvertProsItem)
    KV_RECORD_ITEM(ConvertUnitItem)
    KV_RECORD_ITEM(ConvertTickItem)
#undef KV_RECORD_ITEM

    using CKvConverter::BuildExportDirectionalFileMoniker;
    using CKvConverter::BuildExportFileMoniker;
    using CKvConverter::BuildExportFileShortMoniker;
    using CKvConverter::BuildExportStraightlineFileMoniker;
    using CKvConverter::CheckWithClippedItems;
    using CKvConverter::CheckWithPostDirItems;
    using CKvConverter::CloseDirectionalFile;
    using CKvConverter::OpenDirectionalFile;
};

} // namespace layertest
