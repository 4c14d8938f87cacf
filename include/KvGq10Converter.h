// CKvGq10Converter: the GeoQuest V10 keyword file of the Wells layer (25),
// one per user set ("gqswellv10"): per well a header block, a directional
// survey block ("ARRAY-DATA    DEVSVY") and a depth-time block ("ARRAY-DATA
// DT"), each chosen by a switch, and "eof" after the last well.
//
// The file is written through a temporary and renamed into place when its
// user set closes; one that cannot be made or written is logged and fails
// the export.
//
// Source: KvLayers/converters/KvGq10Converter.cpp.
#pragma once

#include "KvConverter.h"
#include "KvExportTextFile.h"

#include <string>

class CKvGq10Converter : public CKvConverter
{
public:
    CKvGq10Converter();
    ~CKvGq10Converter() override;

    void SetGQID1Flag(bool on) { m_bGQID1 = on; }
    void SetGQID2Flag(bool on) { m_bGQID2 = on; }
    void SetGQDVTFlag(bool on) { m_bGQDVT = on; }
    void SetGWDIRFlag(bool on) { m_bGWDIR = on; }
    void SetGWHDFlag(bool on) { m_bGWHD = on; }

protected:
    bool V_Open(int kind, int count, int number) override;
    bool V_Close(int kind, int a, int b) override;
    bool ConvertWEItem(CKvDataItem* item) override;

private:
    bool OpenGqsVel();

    CKvExportTextFile m_ofsWellV10;
    std::string m_strFileName;
    std::string m_strWellID;    // the well being written
    bool m_bFileOpen = false;
    bool m_bWritten = false;    // a well was converted since the file was opened
    bool m_bGQDVT = true;       // depth-time block
    bool m_bGQID1 = true;       // well name form 1 (area, block, operator, number)
    bool m_bGQID2 = false;      // well name form 2 (lease, operator, number)
    bool m_bGWDIR = true;       // directional-survey block
    bool m_bGWHD = true;        // header block
};
