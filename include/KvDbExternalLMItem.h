// CKvDbExternalLMItem: the "Landmark" layer (94) item of one user set: the
// master grids of the Landmark project files listed for the post
// ("ELM_VEC_FILES"), each drawn as a quadrilateral (outline, or outline and
// filled area, merged into one group or not) with the project name at its
// centre.  Corner coordinates are map coordinates as they stand.
//
// Project file: lines (ending at CR, LF or CR LF; tabs read as " , "); per
// project a name line (its first word, at most 11 characters, names the
// project), later a line holding "MASTER GRID COORDINATES", later one
// holding "MASTER GRID 4 CORNER POINTS" (any case), one line skipped, and
// four corner lines "word number number x y".  The ring joins corners 1, 2,
// 4, 3 and 1 again.
//
// Record: none (everything comes from the settings and the files).
//
// Sources: KvDbExternalLMItem.cpp.
#pragma once

#include "KvDataItem.h"

#include <cstdio>
#include <string>

class CKvDbExternalLMItem : public CKvDataItem
{
public:
    // The project name keeps at most this many characters.
    static constexpr size_t MAX_NAME = 11;

    CKvDbExternalLMItem();
    CKvDbExternalLMItem(const CKvDbExternalLMItem&) = default;
    CKvDbExternalLMItem& operator=(const CKvDbExternalLMItem& other);
    ~CKvDbExternalLMItem() override;

    // Nothing is written or read; true.
    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    // Also the item id.
    void SetRefNum(std::string refNum);
    std::string GetRefNum() const { return m_strRefNum; }

private:
    // Reads one project file and draws its projects; false after a read error.
    bool AddELMData(std::string path, CKvDataPara* para);
    // The next line; true when the end of the file was reached.  A read
    // error sets `failed`.
    static bool ReadLine(FILE* file, std::string& line, bool& failed);

    std::string m_strRefNum;
};
