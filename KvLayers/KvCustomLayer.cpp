// CKvCustomLayer: no data set, a restyle that only redraws.
#include "KvCustomLayer.h"

CKvDb* CKvCustomLayer::CreateDataSet(CKvDbProgress*, CKvMapBounds*)
{
    return nullptr;
}

bool CKvCustomLayer::Modify(std::string, std::string, CKvDbProgress*, CKvMapBounds*)
{
    return true;
}

bool CKvCustomLayer::Refresh(std::string, std::string)
{
    return true;
}
