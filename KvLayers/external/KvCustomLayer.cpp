// CKvCustomLayer: no data set, a restyle that only redraws.
#include "KvCustomLayer.h"

CKvDb* CKvCustomLayer::CreateDataSet(CKvDbProgress*, CKvMapBounds*)
{
    return nullptr;
}

// The base would fail the requery for want of a data set, and with it every
// map build while the custom layer is on.
bool CKvCustomLayer::RequeryUsets(std::string, std::string, CKvDbProgress*, CKvMapBounds*)
{
    return true;
}

bool CKvCustomLayer::Modify(std::string, std::string, CKvDbProgress*, CKvMapBounds*)
{
    return true;
}

bool CKvCustomLayer::Refresh(std::string, std::string)
{
    return true;
}
