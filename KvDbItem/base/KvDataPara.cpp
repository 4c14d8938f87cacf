// CKvDataPara: the stream map and the static label sets of the build
// parameters; the rest is inline in KvDataPara.h.
#include "KvDataPara.h"

#include "KvItemStream.h"

std::set<std::string> CKvDataPara::CountyNameSet;
std::set<std::string> CKvDataPara::LeOCSNameSet;
std::set<int> CKvDataPara::LeOpCodeSet;

CKvDataPara::~CKvDataPara() = default;

void CKvDataPara::SetStreamObject(void* stream, int index)
{
    FILE* file = static_cast<FILE*>(stream);
    if (!file) {
        m_mapStreams[index].reset();
        return;
    }
    // One stream under a file: the indexes it stands under already share
    // the new one (a file registered again may be another at the address of
    // one closed).
    auto shared = std::make_shared<CKvItemStream>(file);
    for (auto& [other, entry] : m_mapStreams)
        if (entry && entry->File() == file)
            entry = shared;
    m_mapStreams[index] = std::move(shared);
}

void CKvDataPara::SetStreamBytes(const char* bytes, std::size_t size, int index)
{
    m_mapStreams[index] = std::make_shared<CKvItemStream>(bytes, size);
}

void* CKvDataPara::GetStreamObject(int index)
{
    // operator[] leaves an empty entry for an index never registered.
    const std::shared_ptr<CKvItemStream>& stream = m_mapStreams[index];
    return stream ? stream->File() : nullptr;
}

CKvItemStream* CKvDataPara::GetItemStream(int index)
{
    return m_mapStreams[index].get();
}
