// CKvColor: the process-wide colour tables.  The 256-entry palette turns a
// colour index (KVColor) into screen RGB and CGM components; the cross
// indexes translate the 40 colour codes of older settings and map files to
// palette indexes and back; the exchange tables translate colours to and
// from the colour numbers or names of DXF, Landmark and SMT files.  The
// tables are read from the home folder's "TAB" folder (see home/TAB/README).
#pragma once

#include <map>
#include <string>
#include <vector>

class CKvColor
{
public:
    enum E_IMPORT_COLOR : int { IMP_DXF = 0 };
    enum E_EXPORT_COLOR : int { EXP_SMT = 0, EXP_LANDMARK = 1, EXP_DXF = 2 };

    // Empties both exchange tables.
    CKvColor();
    CKvColor(const CKvColor&) {}
    CKvColor& operator=(const CKvColor&) { return *this; }
    virtual ~CKvColor() = default;

    // Palette and cross indexes from "tpc_color.tab", "rgb_color.tab" and
    // "cgm_color.tab" in the folder; false (after a message) when one of
    // them cannot be opened, the tables unchanged.
    static bool LoadFile(std::string folder);
    // Palette entry of an index 0-255; black for any other index.
    static bool GetRGBColor(int index, int& red, int& green, int& blue);
    static bool GetCGMColor(int index, double& red, double& green, double& blue);
    // The 40 built-in CGM colours, which are also the lease-map window's
    // fixed palette (its settings colours 0-7 first), whatever table was
    // loaded; black for any other index.
    static bool GetBuiltInCGMColor(int index, double& red, double& green, double& blue);
    static constexpr int BUILT_IN_COLORS = 40;
    // Palette index of an old colour code 0-39; 8 for any other code.
    static int Get256CrossIndexRGB(int code);
    static int Get256CrossIndexCGM(int code);
    // Old colour code whose palette index this is; 0 when none is.
    static int Convert256To40(int index);

    static bool LoadImpColorFile(E_IMPORT_COLOR kind);
    // Program colour index (0-based) of a colour number of the imported format.
    static int GetImpColor(int number, E_IMPORT_COLOR kind);
    static void ClearImpColorVector();
    // An empty file name reads the default table of the format.
    static bool LoadExpColorFile(E_EXPORT_COLOR kind, std::string file);
    static std::string GetEXPColor(int index, E_EXPORT_COLOR kind);
    static void ClearExpColorVector();

    static std::vector<std::string> m_vecIMP_Color;  // program colour per imported colour number
    static std::vector<std::string> m_vecEXP_Color;  // exported colour per program colour index

private:
    static std::map<int, int> m_map256to40;  // palette index -> old colour code
    static bool m_bMap256to40Built;
};
