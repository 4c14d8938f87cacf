// CKvDataPara: the stream map and the static label sets of the build
// parameters; the rest is inline in KvDataPara.h.
#include "KvDataPara.h"

std::set<std::string> CKvDataPara::CountyNameSet;
std::set<std::string> CKvDataPara::LeOCSNameSet;
std::set<int> CKvDataPara::LeOpCodeSet;

CKvDataPara::~CKvDataPara() = default;

void CKvDataPara::SetStreamObject(void* stream, int index)
{
    m_mapStreams[index] = stream;
}

void* CKvDataPara::GetStreamObject(int index)
{
    // operator[] leaves an empty entry for an index never registered.
    return m_mapStreams[index];
}
