// The display map's drawing-file export (every visible item of every
// culture list as 80-column records, then the end record "EOF:  120"
// without a line end) and import (each record filed under the layer of its
// code line and the post, user set and culture of its position block).
#include "KvDispMap.h"

#include "DrawingCard_p.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispCult.h"
#include "KvDispLayer.h"
#include "KvDispPolygon.h"
#include "KvDispPost.h"
#include "KvDispText.h"
#include "KvDispUSet.h"
#include "KvDispWaitCursor_p.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr int kCardWidth = 80;

// Reads exactly `count` characters; empty when the file ends first.
std::string ReadChars(std::istream& in, size_t count)
{
    std::string text(count, '\0');
    in.read(text.data(), static_cast<std::streamsize>(count));
    if (static_cast<size_t>(in.gcount()) != count)
        return std::string();
    return text;
}

// A new item for a record code, after the fields that precede its body;
// null for a code that carries no item.
CKvDisplayItem* MakeItem(int code, std::istream& in)
{
    switch (code) {
    case 1:
        return new CKvDispArc;
    case 2:
        return new CKvDispCircle;
    case 7:
    case 10:
        return new CKvDispPolygon;
    case 12:
    case 13:
        return new CKvDispPolyLine;
    case 18:
        ReadChars(in, 12); // the blanks after the layer field
        return new CKvDispText;
    case 23:
        ReadChars(in, 68); // the description's length field and line end
        ReadChars(in, 81); // the description line
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace

bool CKvDispMap::Write(const std::string& path, E_Layer layer, int, int, KVCulture)
{
    kvdisp::WaitCursor wait(m_bUseWaitCursor);
    std::ostringstream out(std::ios::binary);
    if (layer == DISP_SELECT_ALL) {
        CKvDispFileParam param;
        param.SetOutFile(&out);
        param.SetFileName(kvfs::NativePath(path));
        for (auto& entry : m_mapLayers) {
            if (!entry.second)
                continue;
            std::vector<int> posts;
            entry.second->GetPostList(posts);
            for (int postNumber : posts) {
                CKvDispPost* post = entry.second->GetPost(postNumber);
                std::vector<int> userSets;
                post->GetUSetList(userSets);
                for (int userSetNumber : userSets) {
                    CKvDispUSet* uset = post->GetUSet(userSetNumber);
                    std::vector<int> cultures;
                    uset->GetCultureList(cultures);
                    for (int culture : cultures)
                        uset->GetCulture(culture)->Write(param);
                }
            }
        }
        std::string end = "EOF:  120";
        end.resize(kCardWidth, ' ');
        out << end;
    }
    return kvfs::WriteFileAtomic(kvfs::NativePath(path), out.str());
}

void CKvDispMap::Read(const std::string& path)
{
    kvfs::InFile in(kvfs::NativePath(path));
    if (!in) {
        KvShowMessage(("Could not open file:\n" + kvfs::NativePath(path)).c_str(), nullptr, KV_MB_OK);
        return;
    }
    CKvDispFileParam param;
    param.SetInFile(&in);
    param.SetFileName(kvfs::NativePath(path));
    std::string word;
    for (int record = 1; in >> word; ++record) {
        // A tag written without a blank after it is split at its first ':'.
        const size_t colon = word.find(':');
        if (colon == std::string::npos || colon + 1 != word.size()) {
            in.seekg(-static_cast<std::streamoff>(word.size()), std::ios::cur);
            if (colon != std::string::npos)
                ReadChars(in, colon + 1);
        }
        ReadChars(in, 3);
        const std::string code = ReadChars(in, 2);
        const std::string layerField = ReadChars(in, 4);
        if (!in)
            break;
        CKvDisplayItem* item = MakeItem(std::atoi(code.c_str()), in);
        if (!item)
            continue;
        param.SetOutOfRange(false);
        item->ReadDrawingFile(param);
        // A record with a number its field cannot hold is left out; the rest is read.
        if (param.IsOutOfRange()) {
            const size_t tagLength = colon == std::string::npos ? word.size() : colon + 1;
            kvcard::LogRefusedRecord(param, record, word.substr(0, tagLength));
            delete item;
            continue;
        }
        AddItem(item, static_cast<E_Layer>(std::atoi(layerField.c_str())), param.GetPostNum(), param.GetUsetNum(),
                static_cast<KVCulture>(param.GetCulture()), false);
    }
}
