// CKvGGConverter: the GeoGraphix WellBase export ("ASCII4") of the Wells
// layer (25): per user set, or per layer with one file per layer, a file
// "wellData" of two header lines and, per well, a well header (WH), a
// bottom-hole (B2) and a survey summary (SD) record and one record per
// survey station (ST), in fixed columns.
//
// The file is written through a temporary and renamed into place when its
// user set or layer closes; one that cannot be made or written is logged
// and fails the export.
//
// Source: KvLayers/converters/KvGGConverter.cpp.
#pragma once

#include "KvConverter.h"
#include "KvExportTextFile.h"

#include <string>

class CKvGGConverter : public CKvConverter
{
public:
    CKvGGConverter();
    ~CKvGGConverter() override;

protected:
    bool V_Open(int kind, int count, int number) override;
    bool V_Close(int kind, int a, int b) override;
    // The two header lines.
    void V_AddHeaderInfo(std::ostream* stream) override;
    bool ConvertWEItem(CKvDataItem* item) override;

private:
    bool OpenGG();
    bool CloseGG();
    void WriteGGUnitInfo(std::ostream* stream);

    bool m_bFileOpen = false;
    CKvExportTextFile m_ofsWellData;
    std::string m_strFileName;
};
