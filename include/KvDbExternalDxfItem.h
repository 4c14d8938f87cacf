// CKvDbExternalDxfItem: the "DXF" layer (93) item of one user set: the DXF
// drawing the user imported (user set setting "IMPORTED_FILES"), read with
// dxflib and laid over the map as it stands (no unit or projection
// conversion).  Lines, arcs, circles, polylines (bulges as arcs), texts,
// MTEXT, hatches and block references become display primitives; blocks
// become symbols of the display model's symbol table, numbered from 1000
// to 2000, one number per file and block for the life of the process.
//
// Record: the vertex record of the line item (always empty).
//
// Sources: KvDbExternalDxfItem.cpp (the item, symbol numbers),
// KvDxfCreationAdapter.cpp (the entities).
#pragma once

#include "KvDbLineDataItem.h"

#include <string>

class CKvDbExternalDxfItem : public CKvDbLineDataItem
{
public:
    // Symbol numbers of the blocks of DXF files.
    static constexpr int FIRST_BLOCK_SYMBOL = 1000;
    static constexpr int LAST_BLOCK_SYMBOL = 2000;

    CKvDbExternalDxfItem();
    ~CKvDbExternalDxfItem() override;

    // A file that cannot be read is reported.
    void V_AddToMap(CKvDataPara* para) override;

    // The symbol number the block of the file keeps: the one it had before,
    // else the lowest free one; -1 when every number is taken.
    static int S_BlockSymbolNumber(const std::string& file, const std::string& block);
};
