// CKvBlockDlg: the GL preview dialog of the block-geometry tools.  It reads
// one lease block's boundary, converts it to grid coordinates of the
// block's zone, keeps its vertices and bounding box, draws the block, its
// bounding rectangle, vertex numbers and compass letters into its map,
// holds the north-south and east-west offsets and shows the offset
// controls that suit the block's type.
#pragma once

#include "KvBlockGeom.h"
#include "KvGuiGLDlg.h"

#include <string>
#include <vector>

class CKvDbAbsDataMgr;
class CKvException;
class CKvDispText;

class CKvBlockDlg : public CKvGuiGLDlg
{
public:
    CKvBlockDlg(const kvui::DialogResource& resource, CKvDispPoint lowerLeft, CKvDispPoint upperRight,
                const std::string& dispFilePath, QWidget* parent = nullptr);
    ~CKvBlockDlg() override;

    // The hidden preview dialog 15102: OK, Cancel and the 200 x 200 frame
    // 34018.
    static kvui::DialogResource HiddenResource();

    // Projection and vertex rows of the block (the rows stay in the
    // connection's result); false with the message set when no projection
    // is found.  Database errors throw CKvException.
    bool QueryBlockBoundary(CKvDbAbsDataMgr& db);
    // The `count` rows of the connection's result into the vertex arrays,
    // widening the box, with vertex labels 1 .. count-1.
    bool DrawBlockText(double& minX, double& maxX, double& minY, double& maxY, int count, int zone,
                       CKvDbAbsDataMgr& db);
    bool DrawCompassLetters(double minX, double maxX, double minY, double maxY);
    void DrawBlockMinMax();
    void DrawLeaseBlock();
    bool SetNSOffsetText(const std::string& text);
    bool SetEWOffsetText(const std::string& text);
    bool ShowOffsetControls(int blockType);
    void SetMessage(const std::string& text, int code);
    static void IntersectSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                  float& x, float& y, int& flag, float tolerance)
    {
        kvblock::IntersectSegments(x1, y1, x2, y2, x3, y3, x4, y4, x, y, flag, tolerance);
    }

    // A load: the boundary query, the reset box, the cleared map and the
    // vertices with their labels; false when the query found no projection.
    bool LoadBlock(CKvDbAbsDataMgr& db);
    // Viewport and map bound around the bounding box.
    void FrameView();
    // The exception's text with file and line as the message; the
    // connection closed and its result freed.
    void DbFailed(const CKvException& e, CKvDbAbsDataMgr& db);
    // The offsets' validation; false with the message set.
    bool ValidateOffsets();
    // A step's connection: the logon handed over, marked as 11g.
    void OpenConnection(CKvDbAbsDataMgr& db);
    // The end of a step's connection: disconnected, its result freed, the
    // 11g mark cleared; a failure on the way is of no more interest.
    static void CloseConnection(CKvDbAbsDataMgr& db);

    void SetLogon(const std::string& user, const std::string& password, const std::string& service)
    {
        m_strUser = user;
        m_strPassword = password;
        m_strService = service;
    }

    // Members the callers fill and read.
    void SetAreaCode(const std::string& area) { m_strArea = area; }
    const std::string& GetAreaCode() const { return m_strArea; }
    void SetBlockNumber(int block) { m_nBlock = block; }
    int GetBlockNumber() const { return m_nBlock; }
    void SetExtension(const std::string& ext) { m_strExt = ext; }
    const std::string& GetExtension() const { return m_strExt; }
    void SetDatasetPrefix(const std::string& prefix) { m_strPrefix = prefix; }
    const std::string& GetDatasetPrefix() const { return m_strPrefix; }
    kvblock::OffsetAxis& NS() { return m_ns; }
    kvblock::OffsetAxis& EW() { return m_ew; }
    const kvblock::OffsetAxis& NS() const { return m_ns; }
    const kvblock::OffsetAxis& EW() const { return m_ew; }
    int GetZone() const { return m_nZone; }
    int GetVertexCount() const { return m_nCount; }
    const std::vector<float>& VertexX() const { return m_vx; }
    const std::vector<float>& VertexY() const { return m_vy; }
    double MinX() const { return m_dMinX; }
    double MaxX() const { return m_dMaxX; }
    double MinY() const { return m_dMinY; }
    double MaxY() const { return m_dMaxY; }
    bool GetMessage(std::string& text) const;
    bool MessageSet() const { return m_nMsgFlag != 0; }
    const std::string& MessageText() const { return m_strMessage; }
    // Whether the vertex query reads the point type (the prospect dialog's
    // does not).
    void SetReadPointType(bool on) { m_bPointType = on; }

protected:
    // Radio buttons of the offset groups set the codes and the groups.
    void ConnectOffsetRadios();
    // The NS and EW line and point groups.
    void ShowLineGroup(bool ns, bool show);
    void ShowPointGroup(bool ns, bool show);
    void ResetBox();
    void DrawAll();
    // A visible text item at (x, y) for the map.
    static CKvDispText* MakeText(const std::string& label, double x, double y, int colour, char vert, char horz,
                                 float height);

    std::string m_strArea;
    int m_nBlock = 0;
    std::string m_strExt;
    std::string m_strPrefix;
    kvblock::OffsetAxis m_ns, m_ew;
    int m_nZone = 0;
    int m_nCount = 0;
    std::vector<float> m_vx, m_vy;
    double m_dMinX = 0, m_dMaxX = 0, m_dMinY = 0, m_dMaxY = 0;
    std::string m_strMessage = "0";
    int m_nMsgFlag = 0;
    bool m_bPointType = true;
    std::string m_strUser, m_strPassword, m_strService;
};
