// CKv2DShotPointConverter: the shot points of the 2-D lines of a map
// (layer 16) as fixed-column text, one file per post and user set
// ("shotpoint"), in a UKOOA or a SEG-P1 layout: per vertex the line, the
// shot-point number, latitude and longitude in degrees, minutes and
// seconds, the map's grid position in feet and the water depth.
//
// The file is written through a temporary and renamed into place when its
// user set closes; one that cannot be made or written is logged and fails
// the export.
//
// Source: KvLayers/converters/Kv2DShotPointConverter.cpp.
#pragma once

#include "KvConverter.h"
#include "KvExportTextFile.h"

#include <string>

class CKv2DShotPointConverter : public CKvConverter
{
public:
    // Any other value writes no line (the files are still made).
    enum E2dAsciiType : int { E2D_UKOOA = 0, E2D_SEGP1 = 1 };

    explicit CKv2DShotPointConverter(E2dAsciiType type);
    ~CKv2DShotPointConverter() override;

protected:
    bool V_Open(int kind, int count, int number) override;
    bool V_Close(int kind, int a, int b) override;
    // One line per vertex of the 2-D line.
    bool Convert2DItem(CKvDataItem* item) override;

private:
    bool Open2DFile();
    bool Close2DFile();

    bool m_bFileOpen = false;
    CKvExportTextFile m_ofs2D;
    std::string m_strFileName;
    E2dAsciiType m_eAsciiType;
};
