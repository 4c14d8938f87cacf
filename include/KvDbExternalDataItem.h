// CKvDbExternalDataItem: the "KV Drawing" layer (91) item of one user set:
// the drawing file the user imported, in the display model's drawing-file
// format, laid over the map.  Which file and whether its primitives are
// clipped to the map come from the user set's settings ("IMPORTED_FILES",
// "CLIP").  Filled primitives go to culture 751, all others to 750.
//
// Record: the vertex record of the line item (always empty).
//
// Sources: KvDbExternalDataItem.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <string>

class CKvDbExternalDataItem : public CKvDbLineDataItem
{
public:
    CKvDbExternalDataItem();
    ~CKvDbExternalDataItem() override;

    // Reads the drawing file afresh and files its primitives.  A file that
    // cannot be opened or read is reported; the post and its settings stay.
    void V_AddToMap(CKvDataPara* para) override;
};
