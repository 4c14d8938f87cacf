// CKvWDTConverter: the well and APD location export of the Wells (25) and
// APDs (67) layers for the Landmark and SMT exports: fixed-column surface,
// bottom and offset files ("wellsurf", "wellbott", "wellboff"; "ApdSurf"
// ...) per user set, directional files per post ("wellDir", "ApdDir"), or
// each per layer with one file per layer; every file ends in ".wdt", or
// ".txt" with SMT naming.  Each file is chosen by its own switch.  Well
// types become the installation's output types through
// "Template\landmarkwelltype.tab"; an APD is written as a well with a
// straight two-station survey at its surface location.
//
// Files are written through temporaries and renamed into place when their
// user set, post or layer closes; a file that cannot be made or written is
// logged and fails the export, and no part of it is left.
//
// Sources (KvLayers/converters): KvWDTConverter.cpp (levels, files, the
// well-type table, APDs), KvWDTRecords.cpp (the records).
#pragma once

#include "KvConverter.h"
#include "KvExportTextFile.h"

#include <map>
#include <string>

class CKvWDTConverter : public CKvConverter
{
public:
    CKvWDTConverter();
    ~CKvWDTConverter() override;

    void SetWDTSurfFlag(bool on) { m_bWDTSurf = on; }
    void SetWDTBottFlag(bool on) { m_bWDTBott = on; }
    void SetWDTOffFlag(bool on) { m_bWDTOff = on; }
    void SetWDTDirFlag(bool on) { m_bWDTDir = on; }
    void SetSMTFlag(bool on) { m_bSMT = on; }

protected:
    bool V_Open(int kind, int count, int number) override;
    bool V_Close(int kind, int a, int b) override;
    bool ConvertWEItem(CKvDataItem* item) override;
    // The APD as a well at its surface location with a straight survey.
    bool ConvertAPDItem(CKvDataItem* item) override;
    // The records of one well (layer 67: an APD's well); false only when
    // its directional file is missing (KvWDTRecords.cpp).
    bool ConvertWellItem(CKvDataItem* item, E_Layer layer);

private:
    bool OpenWdt();
    bool CloseWDT();
    // Adds the entries of "landmarkwelltype.tab"; a table that cannot be
    // read is reported (a box the first time, then the log).
    void BuildLandmarkWellTypeMap();
    bool DirectionalOn() const;

    bool m_bFileOpen = false;              // the location files of the user set (or layer) are open
    CKvExportTextFile m_ofsSurf;
    std::string m_strSurfFileName;
    bool m_bSurfOpen = false;
    CKvExportTextFile m_ofsBott;
    std::string m_strBottFileName;
    bool m_bBottOpen = false;
    CKvExportTextFile m_ofsOff;
    std::string m_strOffFileName;
    bool m_bOffOpen = false;
    bool m_bWDTSurf = true;
    bool m_bWDTBott = true;
    bool m_bWDTOff = true;
    bool m_bWDTDir = true;
    std::map<std::string, std::string> m_mapWellType; // output type by well type (upper case)
    bool m_bSMT = false;
    std::string m_strExtension = ".wdt";
    bool m_bTableNoticed = false;          // the missing table was shown
    bool m_bApiNoticed = false;            // an APD without API number was shown
};
