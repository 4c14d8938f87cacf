// CKvDbWellSubItem: the common base of the data that hang under a well on
// the map: the directional survey (kind 60), the velocities (63), the
// formation tops (64) and the logs (65).  It holds what a sub-item needs of
// its well (locations in latitude/longitude and map X/Y, API number, well
// type, bottom-hole area code), the index of the sub-layer user set whose
// dataset gave the data, and the look-ups of that user set's settings.
//
// Record part written after each kind's own fields: the index (int), the
// API number, the bottom and surface points in latitude/longitude, the
// bottom and surface points in map X/Y, the well type, then the vertex
// record.  A sub-item reads only a record that starts with its own item id
// (the well id); any other record, and the end of the file, are left for
// the next reader (WakeOwnId).
//
// The drawing statics (well colour, line width and radius) are set by the
// well before it builds its sub-items.
#pragma once

#include "KvDatasetIndex.h"
#include "KvDbLineDataItem.h"

#include <string>

class CKvDbWellSubItem : public CKvDbLineDataItem
{
public:
    CKvDbWellSubItem(CKvDispPoint surface, CKvDispPoint bottom);
    CKvDbWellSubItem(const CKvDbWellSubItem&) = default;
    CKvDbWellSubItem& operator=(const CKvDbWellSubItem&) = default;
    ~CKvDbWellSubItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // Stores the build parameters; draws nothing.
    void V_AddToMap(CKvDataPara* para) override;

    void SetBottAreacode(const std::string& code) { m_strBottAreacode = code; }
    std::string GetBottAreacode() const { return m_strBottAreacode; }
    void SetWellType(const std::string& type) { m_strWellType = type; }
    std::string GetWellType() const { return m_strWellType; }
    void SetSurfacePointLL(const CKvDispPoint& point) { m_ptSurfLL = point; }
    CKvDispPoint GetSurfacePointLL() const { return m_ptSurfLL; }
    void SetBottomPointLL(const CKvDispPoint& point) { m_ptBottLL = point; }
    CKvDispPoint GetBottomPointLL() const { return m_ptBottLL; }
    void SetSurfacePointXY(const CKvDispPoint& point) { m_ptSurfXY = point; }
    CKvDispPoint GetSurfacePointXY() const { return m_ptSurfXY; }
    void SetBottomPointXY(const CKvDispPoint& point) { m_ptBottXY = point; }
    CKvDispPoint GetBottomPointXY() const { return m_ptBottXY; }
    void SetAPINum(const std::string& api) { m_strAPINum = api; }
    std::string GetAPINum() const { return m_strAPINum; }
    void SetIndex(int index) { m_nIndex = index; }
    int GetIndex() const { return m_nIndex; }

    static void S_SetWellColor(int colour) { m_snWellColor = colour; }
    static void S_SetWellLineWidth(int width) { m_snWellLineWidth = width; }
    static void S_SetWellRadius(int radius) { m_snWellRadius = radius; }
    static int S_GetWellColor() { return m_snWellColor; }
    static int S_GetWellLineWidth() { return m_snWellLineWidth; }
    static int S_GetWellRadius() { return m_snWellRadius; }

    // Settings of the sub-layer under `prefix` (the layer's key prefix, a
    // backslash and the sub-layer's word, "MUL_WELLDIR" ...).
    // The number of its user sets (prefix\USET_LIST).
    int GetDatasetCount(CKvSettings* settings, const std::string& prefix);
    // owner.dataset of user set n (-1: the item's index); "" when there is no
    // such user set.  A dataset "VELDRA_INFO" is renamed "UQI" for good.
    std::string GetNthDataset(CKvSettings* settings, const std::string& prefix, E_DATASET_INDEX kind, int n);
    // The values of the user set at the item's index; 0 when the index names
    // no user set or the key is missing.
    int GetNthColor(CKvSettings* settings, const std::string& prefix);
    int GetNthInactiveColor(CKvSettings* settings, const std::string& prefix);
    int GetNthLineWidth(CKvSettings* settings, const std::string& prefix);
    int GetNthLineType(CKvSettings* settings, const std::string& prefix);

protected:
    // Reads the leading item id of a record.  True when it is this item's
    // id; otherwise the file is put back before the id (it stays at its end
    // when it has no record left) and the answer is false.
    bool WakeOwnId();

    // The letter sub-items (log "L", velocity "V"): posts `label` beside the
    // bottom-hole location when the layer's chosen list holds `letter` and
    // the sub-layer `word` has user sets, as culture `culture` + 100 x index;
    // `horzInCapitals` compares the horizontal justification in capitals.
    void PostLetter(CKvDataPara* para, const std::string& letter, const std::string& word, const char* label,
                    bool horzInCapitals, int culture);
    // Their alpha: one hidden empty text of `culture`, unless the map part
    // found no room.
    void AddLetterAlpha(CKvDataPara* para, int culture);

    static int m_snWellColor;     // colour of the well symbol
    static int m_snWellLineWidth; // line width of the well symbol
    static int m_snWellRadius;    // radius of the well symbol

private:
    int GetNthValue(CKvSettings* settings, const std::string& prefix, const std::string& word);

    std::string m_strBottAreacode = "NO"; // set by the well before each build; not written
    std::string m_strWellType;
    CKvDispPoint m_ptSurfLL;
    CKvDispPoint m_ptBottLL;
    CKvDispPoint m_ptSurfXY{0.0, 0.0, 0.0, true};
    CKvDispPoint m_ptBottXY{0.0, 0.0, 0.0, true};
    std::string m_strAPINum;
    int m_nIndex = -1;                    // user set that gave the data, -1 none
};
