// CKvLmConverter: the Landmark well data export of the Wells layer (25):
// one file per post and user set ("wellData"), a header naming the map's
// projection and the export date, then per well a block of header records,
// its picks, log curves and survey stations.  The plugged-back depths come
// from the user set's well header table (<owner>.<dataset>_weh_hdr), read
// on a connection of the converter's own when the file is opened.
//
// The file is written through a temporary and renamed into place when its
// user set closes; one that cannot be made or written is logged and fails
// the export.
//
// Sources (KvLayers/converters): KvLmConverter.cpp (levels, file, header,
// plugged-back depths), KvLmRecords.cpp (the well blocks).
#pragma once

#include "KvConverter.h"
#include "KvExportTextFile.h"

#include <map>
#include <string>

class CKvLmConverter : public CKvConverter
{
public:
    CKvLmConverter();
    ~CKvLmConverter() override;

protected:
    bool V_Open(int kind, int count, int number) override;
    bool V_Close(int kind, int a, int b) override;
    // The well's block (KvLmRecords.cpp).
    bool ConvertWEItem(CKvDataItem* item) override;

private:
    bool OpenLm();
    // The plugged-back depth of every well of the user set's data set.
    void BuildPlgBkTdMap();

    CKvExportTextFile m_file;
    std::string m_strFileName;
    bool m_bFileOpen = false;
    std::map<std::string, double> m_mapPlgBkTd; // by well id; -1 no value
    bool m_bNoticed = false;                    // the missing data set was shown
};
