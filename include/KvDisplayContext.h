// CKvDisplayContext: the abstract drawing target of the map model.  The
// display map tags the context with the layer, post, user set and culture it
// is drawing and hands every item to DrawDispItem, which dispatches on the
// item's display kind.  The base reduces circles to arcs and arcs to
// polygons, expands symbols into their member items, draws text with the
// built-in stroke font, positions text by its justification, tests points
// against a border polygon, logs point errors and names export files.
//
// The OpenGL screen, 3-D and pick contexts, the metafile and print context,
// the binary map-file writer and the exporters derive from it; the stroke
// font's glyph table is shared with the OpenGL glyph lists (GetStrokeGlyph).
#pragma once

#include "KvDispPoint.h"
#include "KvDispTypes.h"
#include "KvLayerInfo.h"
#include "KvStrokeFont.h"

#include <string>
#include <vector>

class CKvDisplayItem;
class CKvDispText;
class CKvDispPolyLine;
class CKvDispPolygon;
class CKvDispSymbols;
class CKvDispCircle;
class CKvDispGroup;
class CKvDispArc;
class CKvSettings;
class CKvSettingsManager;
class CKvDispMemCtrl;
class CKvDispMemCtrlExt;

// Installed on a context by its owner, who keeps it alive while it is used.
struct T_KV_STRUC_DISP_INFO
{
    int m_nStatus = 0;      // 1 while an export runs; an exporter sets 0 when a file cannot be made
    int m_nMemberIndex = 0; // > 0: DrawGroup draws only the group member with this key
};

class CKvDisplayContext
{
public:
    enum CTX_TYPE {
        CTX_CGM = 0,      // CGM exporter
        CTX_METAFILE = 1, // GDI metafile and print
        CTX_OPENGL = 2,   // OpenGL screen and 3-D
        CTX_DXF = 3,      // DXF exporter
        CTX_PICK = 7,     // OpenGL pick
        CTX_OTHER = 8     // every other context
    };

    // Record codes: the kind of primitive being output.
    enum {
        REC_POLYLINE = 11,
        REC_POLYGON = 12,
        REC_CIRCLE = 13,
        REC_ARC = 14,
        REC_SYMBOL = 15,
        REC_TEXT = 16,
        REC_SQUARE = 17
    };

    // Most steps a glyph holds, its end step included.
    static constexpr int MAX_GLYPH_STEPS = KV_STROKE_GLYPH_STEPS;

    CKvDisplayContext();
    CKvDisplayContext(const CKvDisplayContext&) = delete;
    CKvDisplayContext& operator=(const CKvDisplayContext&) = delete;

    virtual void V_Close();
    virtual void V_Open();
    virtual ~CKvDisplayContext();
    virtual void DrawGroup(CKvDispGroup& group);
    // The pure slots below have bodies (except DrawText) that derived
    // contexts may call explicitly.
    virtual void DrawCircle(CKvDispCircle& circle) = 0;
    virtual void DrawPolyLine(CKvDispPolyLine& polyline) = 0;
    virtual void DrawPolygon(CKvDispPolygon& polygon) = 0;
    virtual void DrawText(CKvDispText& text) = 0;
    virtual void DrawArc(CKvDispArc& arc) = 0;
    virtual void DrawSymbol(CKvDispSymbols& symbol) = 0;
    virtual void SetView(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight);
    // Tags 1 layer, 2 post, 3 user set, 4 culture store the int `value`
    // points to; 5 and 6 (post and user-set counts) are for exporters.
    virtual bool WriteTagInfo(int tag, const void* value);
    virtual bool ReadTagInfo(int tag, void* value);
    virtual void SetTransLate(double x, double y, double z);
    virtual void SetRotate(double x, double y, double z);
    virtual void SetSkewAngle(double degrees);
    virtual void SetFontIndex(int index);
    // "Stroke", "Times", ... "Impact" for 0 to 9; empty outside.
    virtual std::string GetFontName(int index);
    // False: invisible items are skipped.
    virtual bool GetProcessInvisible();

protected:
    virtual void GetRotatePos(double* x, double* y, double degrees, CKvDispPoint centre);
    virtual CKvDispPoint GetTextPostion(CKvDispText& text);
    virtual void SetLineType(unsigned char type);

public:
    // False for a null item and for kinds outside 1 to 7.
    bool DrawDispItem(CKvDisplayItem* item);
    void DrawStrokeFontText(CKvDispText& text);
    // Logs a point error when (x, y) lies inside the border polygon.
    void LogError(int recordCode, double x, double y, std::string label);
    // A negative colour counts as 0.
    bool GetRGBColor(int colour, int& red, int& green, int& blue);

    CTX_TYPE GetType() const { return m_eType; }
    E_Layer GetLayer() const { return m_eLayer; }
    bool GetIsOpenGL() const { return m_bOpenGL; }
    void SetIsOpenGL(bool on) { m_bOpenGL = on; }
    // Keeps the whole part.
    void SetScale(double scale);
    // Items of the layer are drawn as nothing (by the contexts that leave a
    // layer out: the print and the CGM); -1 (at start) leaves none out.
    void SetLeftOutLayer(int layer) { m_nLeftOutLayer = layer; }
    CKvSettingsManager* GetSettingsMgr() const { return m_pSettingsMgr; }
    void SetSettingsMgr(CKvSettingsManager* manager) { m_pSettingsMgr = manager; }
    T_KV_STRUC_DISP_INFO* GetDispInfo() const { return m_pDispInfo; }
    void SetDispInfo(T_KV_STRUC_DISP_INFO* info) { m_pDispInfo = info; }
    CKvDispMemCtrl* GetMemCtrl() const { return m_pMemCtrl; }
    void SetMemCtrl(CKvDispMemCtrl* control) { m_pMemCtrl = control; }
    CKvDispMemCtrlExt* GetMemCtrlExt() const { return m_pMemCtrlExt; }
    void SetMemCtrlExt(CKvDispMemCtrlExt* control) { m_pMemCtrlExt = control; }

    // The built-in stroke font: the steps of the glyph of a character code,
    // ending with pen code 0.  Codes 0, 13, 127 and every code outside 0 to
    // 127 give an empty glyph (a lone end step).
    static const T_KV_STROKE_STEP* GetStrokeGlyph(int code);
    static bool IsStrokeGlyphEmpty(int code);

protected:
    void DrawStrokeFontLetter(char letter, double radians, KVColor colour, bool inActive, unsigned char lineWidth,
                              double xSize, double ySize, double& x, double& y);
    bool ClipText(CKvDispText& text);
    // True for an item of the left-out layer.
    bool LeftOut() const { return m_nLeftOutLayer >= 0 && m_eLayer == m_nLeftOutLayer; }
    bool ClipSymbol(CKvDispSymbols& symbol);
    bool IsInsideFinalBorder(CKvDispPoint point);
    void GetXYPos(double x, double y, double* outX, double* outY, bool noRotate);
    // Shows the system's text of the last error (errno) in an information box.
    static void GetError(const char* caption);
    std::string BuildExportFileMoniker(CKvSettings* layerSettings, int postCount, int post, int userSetCount,
                                       int userSet);
    // Replaces / \ : * ? " < > | by '_'; the number replaced.
    int ValidateStringAsFileName(std::string& name);
    void CopyTextItem(const CKvDispText* from, CKvDispText* to);

    // Symbol expansion (CTXDrawSymbol) and group drawing (CTXDrawGroup).
    bool CTXDrawSymbol(CKvDispSymbols& symbol);
    void CTXDrawGroup(CKvDispGroup& group);

    bool m_bClipToBorder = false;   // clip tests use the border polygon
    bool m_bSymbolExpansion = false; // DrawSymbol is drawing a symbol's members
    bool m_bStrokeFont = true;      // text uses the built-in stroke font
    bool m_bOpenGL = false;         // GL matrices place, turn and scale
    double m_dSymCenterX = 0.0;     // symbol transform while expanding
    double m_dSymCenterY = 0.0;
    double m_dSymScale = 1.0;
    double m_dSymDegree = 0.0;
    E_Layer m_eLayer = L_LEASES;    // tag 1
    int m_nPost = 0;                // tag 2
    int m_nUSet = 0;                // tag 3
    KVCulture m_eCulture = C_CULT_ALPHA_TEXT; // tag 4
    int m_nRecordCode = 0;          // REC_... of the primitive being output
    int m_nScale = 0;               // output scale, whole part
    int m_nLeftOutLayer = -1;       // SetLeftOutLayer
    float m_fWinLeft = 0.0f;        // output window of the file contexts
    float m_fWinTop = 0.0f;
    float m_fWinRight = 0.0f;
    float m_fWinBottom = 0.0f;
    bool m_bFileFlag1 = false;      // kept for the file contexts
    bool m_bFileFlag2 = false;
    std::vector<CKvDispPoint> m_vecBorder; // outline of the output window
    int m_nPenStyle = 0;            // current pen of the GDI and CGM contexts
    int m_nPenWidth = 1;
    double m_dStrokeScaleX = 1.0;   // stroke-text scale
    double m_dStrokeScaleY = 1.0;
    double m_dStrokeScaleZ = 1.0;
    double m_dSkewAngle = 0.0;      // map centre angle, degrees
    double m_dTranslate[3] = {0.0, 0.0, 0.0}; // kept by derived contexts
    double m_dRotate[3] = {0.0, 0.0, 0.0};
    CTX_TYPE m_eType = CTX_OTHER;
    CKvSettingsManager* m_pSettingsMgr = nullptr; // not owned
    T_KV_STRUC_DISP_INFO* m_pDispInfo = nullptr;  // not owned
    CKvDispMemCtrl* m_pMemCtrl = nullptr;         // not owned
    CKvDispMemCtrlExt* m_pMemCtrlExt = nullptr;   // not owned
};
