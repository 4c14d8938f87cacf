// CKvDispLM: the display context (kind 8) that writes the drawn map as
// Landmark project files in the master-grid layout the Landmark overlay
// reads (CKvDbExternalLMItem): one section per four-corner outline of the
// map, each
//   <name> <colour>                  the project name (one word, at most 11
//                                    characters) and the Landmark colour of
//                                    the outline (lm_color.tab)
//   MASTER GRID COORDINATES
//   ORIGIN <x> <y>                   the map origin
//   MASTER GRID 4 CORNER POINTS
//   CORNER LINE TRACE X Y            column heads
//   four corner lines "<corner> <line> <trace> <x> <y>", the corners row by
//   row (the reader joins them 1, 2, 4, 3)
// with lines ended by CR LF.  The layout holds nothing but four-corner
// outlines: other items of the map are left out and counted in the log.
//
// One file "<map name>.txt", or one per layer "<map name>_<code>.txt",
// written when the drawing ends, each through a temporary; a failure
// clears the display-information record's status.
#pragma once

#include "KvDisplayContext.h"

#include <map>
#include <string>

class CKvDispLM : public CKvDisplayContext
{
public:
    CKvDispLM();
    ~CKvDispLM() override;

    void SetOneFileFlag(bool one) { m_bOneFile = one; }
    void SetMapOrigin(const CKvDispPoint& origin) { m_ptOrigin = origin; }
    void SetMapMame(const std::string& name) { m_strMapName = name; }
    // The folder of the files (the current folder when empty).
    void SetExportFolder(const std::string& folder) { m_strFolder = folder; }

    void V_Open() override;
    void V_Close() override;
    void DrawPolyLine(CKvDispPolyLine& polyline) override;
    void DrawPolygon(CKvDispPolygon& polygon) override;
    void DrawText(CKvDispText& text) override;
    void DrawCircle(CKvDispCircle& circle) override;
    void DrawArc(CKvDispArc& arc) override;
    void DrawSymbol(CKvDispSymbols& symbol) override;

    const std::string& Error() const { return m_strError; }
    int GetLeftOut() const { return m_nLeftOut; }

private:
    void Outline(const CKvDisplayItem& item, const std::vector<CKvDispPoint>& vertices, bool closed);
    std::string FileFor(E_Layer layer);

    bool m_bOneFile = true;
    CKvDispPoint m_ptOrigin;
    std::string m_strMapName;
    std::string m_strFolder;
    std::string m_strError;
    std::map<std::string, std::string> m_mapFiles; // path -> content
    std::map<std::string, int> m_mapSections;      // path -> sections so far
    int m_nLeftOut = 0;
};
