// CXUProspect: the prospect boundary dialog.  It draws all lease blocks of
// a prospect with numbered vertices, builds the boundary from the caller's
// vertex numbers, draws it and writes its points as latitude and longitude
// to TAMBRIN.TEMP_PROSPECT under the prospect's reference number; it also
// draws a prospect's stored boundary.
#pragma once

#include "KvBlockDlg.h"
#include "KvDispPoint.h"

#include <string>
#include <vector>

class CXUProspect : public CKvBlockDlg
{
public:
    static constexpr int IDD = 15102;
    static constexpr int IDD_VISIBLE = 15401;
    // The hidden run's preview dialog draws on itself; the visible one is
    // "Prospect Bounds" with its buttons and a GL frame.
    explicit CXUProspect(bool visible = false, QWidget* parent = nullptr);
    static kvui::DialogResource VisibleResource();
    ~CXUProspect() override;

    void DisplayAll();
    void DrawLeaseBlock();
    void DrawFinalLoc();
    void SetPTAlltext(const std::string& text);
    void DrawBoundary();
    void OnButtonVerify();
    void OnButtonAccept();
    void RunMode(int digit);

    void SetRefnum(int refnum) { m_nRefnum = refnum; }
    void SetExtraText(const std::string& text) { m_strExtra = text; }
    void SetModeDigit(int digit) { m_nModeDigit = digit; }

    const std::vector<int>& PointList() const { return m_points; }
    const std::vector<CKvDispPoint>& DrawnVertices() const { return m_drawn; }
    const std::vector<CKvDispPoint>& FinalPoints() const { return m_final; }

protected:
    bool OnInitDialog() override;

private:
    void Log(const std::string& text);

    int m_nRefnum = 0;
    std::string m_strExtra; // the caller's second argument, kept
    std::vector<int> m_points;
    std::vector<CKvDispPoint> m_drawn;
    std::vector<CKvDispPoint> m_final;
    int m_nModeDigit = 0;
    bool m_bBoundaryValid = true; // false when the list names no vertex
};
