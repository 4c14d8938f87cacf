// CKvLmVelConverter: the Landmark velocity file of the Wells layer (25),
// one per post and user set ("ldmarkvel"): the line "Time Depth", then per
// well with velocities its name, id and datum, a heading and one line per
// depth-time pair.
//
// The file is written through a temporary and renamed into place when its
// user set closes; one that cannot be made or written is logged and fails
// the export.
//
// Source: KvLayers/converters/KvLmVelConverter.cpp.
#pragma once

#include "KvConverter.h"
#include "KvExportTextFile.h"

#include <string>

class CKvLmVelConverter : public CKvConverter
{
public:
    CKvLmVelConverter();
    ~CKvLmVelConverter() override;

protected:
    bool V_Open(int kind, int count, int number) override;
    bool V_Close(int kind, int a, int b) override;
    bool ConvertWEItem(CKvDataItem* item) override;

private:
    bool OpenLmVel();

    CKvExportTextFile m_file;
    std::string m_strFileName;
    std::string m_strWellID;   // the well being written
    bool m_bFileOpen = false;
};
