// CKvGfConverter: the GeoFrame well export of the Wells (25) and APDs (67)
// layers: a location file of one fixed-column record per well ("wellLoc",
// "ApdLoc") and directional files of one record per survey station
// ("wellDir", "ApdDir"), per user set and per post, or per layer with one
// file per layer.  An APD is written as a well with a straight two-station
// survey.  The well type's GeoQuest code comes from the installation's
// "Template\symmap.tab".
//
// The well listing converter (CKvTambrinWellConverter) replaces the
// location header and record and keeps the rest.
//
// Files are written through temporaries and renamed into place when their
// user set, post or layer closes; a file that cannot be made or written is
// logged and fails the export, and no part of it is left.
//
// Sources (KvLayers/converters): KvGfConverter.cpp (levels, files, type
// codes, APDs), KvGfRecords.cpp (location and directional records).
#pragma once

#include "KvConverter.h"
#include "KvDispPoint.h"
#include "KvExportTextFile.h"

#include <map>
#include <string>
#include <vector>

class CKvGfConverter : public CKvConverter
{
public:
    CKvGfConverter();
    ~CKvGfConverter() override;

    void SetHeaderFlag(bool on) { m_bHeader = on; }
    // Adds the entries of "symmap.tab" to the type codes; a table that
    // cannot be read is reported (a box the first time, then the log).
    void BuildGQTypeCodeMap();

protected:
    bool OpenGf();
    bool CloseGf();

    bool V_Open(int kind, int count, int number) override;
    bool V_Close(int kind, int a, int b) override;
    // The location header, when headers are asked for.
    virtual void V_AddHeader();
    // The directional header, when headers are asked for.
    void V_AddHeaderInfo(std::ostream* stream) override;
    // The location record, then the directional records.
    bool ConvertWEItem(CKvDataItem* item) override;
    // The APD as a well at its surface location with a straight survey.
    bool ConvertAPDItem(CKvDataItem* item) override;
    // One location record (KvGfRecords.cpp).
    virtual bool ConvertWellHeader(CKvDataItem* item);
    // One record per station of the well's survey into its directional file
    // (KvGfRecords.cpp).
    virtual bool ConvertWellDir(CKvDataItem* item);

    // The GeoQuest type code of a well type; "78", logged, when the table
    // has none.
    std::string TypeCode(const std::string& wellType);

    bool m_bFileOpen = false;                         // the location file is open
    std::vector<CKvDispPoint> m_vecStationXY;         // stations of the last survey written
    CKvExportTextFile m_location;                     // the location file
    std::string m_strFileName;                        // its name
    bool m_bHeader = false;                           // header lines are written
    std::map<std::string, std::string> m_mapGQTypeCode; // GeoQuest code by well type (upper case)

private:
    bool m_bTableNoticed = false;                     // the missing table was shown
    bool m_bApiNoticed = false;                       // an APD without API number was shown
};
