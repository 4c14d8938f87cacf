// CKvDispTemplateReader: reads map templates (".jie" files of the template
// folder) onto a display map.  A template is a text of records, each a code
// line and, except for the end record 20, one data line:
//   0 header (scale, origin x, origin y)      2 circle
//   7 polygon start, 8 polygon vertex         12 segment
//   13 polyline start, 14 polyline vertex     18 text attributes
//   22 text string                            20 end of file
// Other codes are skipped with their data line.  Figures and labels become
// display items of layer 30 (Template), post 0, user set 0; figures in map
// colour 3 go to culture 450, other figures to 452; label ids and cultures
// follow the template type of the map and the reader's mode.  The header
// sets the map scale, and so the view port.
//
// The figure being collected (its vertices, counts, colour and fill) is
// shared by every reader of the process and runs on from one file to the
// next; one reading at a time.
#pragma once

#include "KvDispTypes.h"
#include "KvLayerInfo.h"

#include <string>

class CKvDispMapScale;
class CKvDisplayItem;
class CKvDispPoint;
class CKvMapBounds;

// What the reader needs of the map it fills.  The display map provides it
// with its own operations of the same names.
class CKvDispTemplateTarget
{
public:
    virtual ~CKvDispTemplateTarget() = default;
    // The map's bounds record (template type, Alaska zone); may be null.
    virtual CKvMapBounds* GetMapBoundPtr() = 0;
    virtual void SetMapScale(CKvDispMapScale scale) = 0;
    // Takes the item over.
    virtual bool AddItem(CKvDisplayItem* item, E_Layer layer, int post, int userSet, KVCulture culture,
                         bool clip) = 0;
};

class CKvDispTemplateReader
{
public:
    // Single-file mode.
    explicit CKvDispTemplateReader(CKvDispTemplateTarget* map);
    CKvDispTemplateReader(const CKvDispTemplateReader&) = delete;
    CKvDispTemplateReader& operator=(const CKvDispTemplateReader&) = delete;
    virtual ~CKvDispTemplateReader();

    // True for one template (LoadTemplate), false for a list (LoadTemplates).
    void SetSingleFile(bool single) { m_bSingleFile = single; }

    // HOME + "\template\" + ("onshore\" | "alaska\" [+ zone + "\"] | "") +
    // name + ".jie", by the map's template type.
    std::string GetTemplatePath(const std::string& name) const;

    // Reads one template; false, with nothing changed, when the file cannot
    // be opened.  The header record sets both corners to the view port.
    bool ReadTemplate(const std::string& name, CKvDispPoint& lowerLeft, CKvDispPoint& upperRight);

    // Template colour codes 1-7 to map colours; 8 for any other code.
    static KVColor ConvertColorOldToNew(int code);

    // Forgets a figure left collecting (tests, a new map).
    static void S_ResetFigureState();

private:
    void ParseRecord(const std::string& line, CKvDispPoint& lowerLeft, CKvDispPoint& upperRight);
    void ParseText(const std::string& line);
    void HandleTemplateRecord(const std::string& name);
    void EndPendingFigures();
    void AddText(const std::string& name);
    void File(CKvDisplayItem* item, KVCulture culture);
    int TemplateType() const;

    short m_nClass = 0;        // class of the last record that carried one
    int m_nRecordCode = 0;     // code of the record being handled
    char m_cWidth = ' ';       // width letter, read and not used
    char m_cLineType = ' ';    // line-type letter or first letter of the word, not used
    short m_nColorCode = 0;    // template colour of the last record that carried one
    double m_dX1 = 0.0;        // centre, start point, first end or anchor
    double m_dY1 = 0.0;
    double m_dX2 = 0.0;        // vertex or second end
    double m_dY2 = 0.0;
    double m_dAngle = 0.0;     // text angle, degrees
    std::string m_strName;     // last name word, at most 31 characters
    double m_dRadius = 0.0;    // circle radius
    char m_cFill = ' ';        // 't' or 'T' fills
    double m_dHeight = 0.0;    // character height
    char m_cHorzJust = ' ';
    char m_cVertJust = ' ';
    short m_nTextLength = 0;   // character count of the last text string
    std::string m_strText;     // text of the last text string
    bool m_bSingleFile = true;
    CKvDispTemplateTarget* m_pMap; // not owned
};
