// CKvTambrinWellConverter: the suite's own well listing of the Wells layer
// (25): a fixed-column location file of one 38-field record per well
// ("wellLoc", optionally with a caption line), and the GeoFrame directional
// files.  It replaces the GeoFrame converter's location header and record
// and keeps the rest (files, type codes, surveys, APDs).  An elevation
// that truncates to 0 can be replaced by a text of the user's.
//
// Source: KvLayers/converters/KvTambrinWellConverter.cpp.
#pragma once

#include "KvGfConverter.h"

#include <string>

class CKvTambrinWellConverter : public CKvGfConverter
{
public:
    CKvTambrinWellConverter();
    ~CKvTambrinWellConverter() override;

    void SetUserDrillElevFlag(bool on) { m_bUserDrillElev = on; }
    bool GetUserDrillElevFlag() const { return m_bUserDrillElev; }
    void SetUserDrillElev(std::string text) { m_strUserDrillElev = std::move(text); }
    std::string GetUserDrillElev() const { return m_strUserDrillElev; }

protected:
    // The caption line, when headers are asked for.
    void V_AddHeader() override;
    // One listing record.
    bool ConvertWellHeader(CKvDataItem* item) override;

private:
    bool m_bUserDrillElev = false;   // replace an elevation that truncates to 0
    std::string m_strUserDrillElev;  // by this text, written unchanged
};
