// CKvTempView: the template map view, the map view that the map program,
// the ZV modules and the pick-boundary window create.  It turns mouse input
// on a template into a map: a click, by the document's state and pick
// mode, brings up the next template, collects area or block names, builds
// a map or picks map items; a dragged window becomes the bounds of a new
// map.  It routes input to the map editor while the editor is active, runs
// the click-to-click pan, chooses the cursor, and offers the custom-drawing,
// pan and map-settings commands.
//
// The area and block picked are told to the main window with user message
// 1040 (WM_USER + 16; lParam: the text as a const char*, "AREA#BLOCK" or
// "AREA#ALL").
//
// Sources: KvTempView.cpp (frame, input dispatch, one-click picks, cursors),
// KvTempViewCustom.cpp (custom drawing, pan, map settings), KvTempViewWindow.cpp
// (window pick and rubber bands).
#pragma once

#include "KvDispPolygon.h"
#include "KvDispView.h"

#include <QCursor>

#include <memory>
#include <utility>
#include <string>
#include <vector>

class CKvTempDoc;

class CKvTempView : public CKvDispView
{
    Q_OBJECT
public:
    static constexpr int WM_KV_AREA_BLOCK = 0x0400 + 16; // 1040

    explicit CKvTempView(QWidget* parent = nullptr);
    ~CKvTempView() override;

    CKvTempDoc* GetTempDocument() const;
    void OnInitialUpdate() override;
    void OnDraw() override;

    // One-click picks by document state (virtual: hosts override them).
    virtual bool Pick1XOnInspect(QPoint point);
    virtual bool Pick1XOnTemplate(QPoint point);
    virtual bool Pick1XOnParentTemplate(QPoint point);
    virtual bool PickWinOnMouseMove(unsigned flags, QPoint point);
    virtual bool PickWinOnLButtonDown(unsigned flags, QPoint point);
    virtual bool Pick1XOnConcession(QPoint point);
    virtual bool Pick1XOnLButtonDown(QPoint point);
    virtual bool PickWinOnLButtonUp(unsigned flags, QPoint point);
    virtual bool V_OnZoomMouseMove(unsigned flags, QPoint point);

    // The map point under a pixel of the drawing window.
    CKvDispPoint GetMapPosition(const QPoint& point);
    // The status bar's texts of a map position: "X=..." and "Y=..." with
    // two decimals.
    static std::pair<std::string, std::string> S_PositionTexts(const CKvDispPoint& position);
    // Two display points to window pixels (Y not flipped).
    void ConvertXYToWinPixel(CKvDispPoint a, CKvDispPoint b, CKvDispPoint& pixelA, CKvDispPoint& pixelB);

    // Mouse and key input.
    void OnLButtonDown(unsigned flags, QPoint point) override;
    void OnLButtonUp(unsigned flags, QPoint point) override;
    void OnMouseMove(unsigned flags, QPoint point) override;

    // Custom drawing, pan and map settings (bound by the hosting views).
    virtual void V_OnCustomButtonClick(int code);
    virtual void V_OnCustomCommandUI(QAction* ui, int code);
    void OnCustomPan();
    void OnMapProperty();

    // The window-pick geometry.
    bool OnZoomLButtonDown(unsigned flags, QPoint point);
    std::vector<CKvDispPoint> BuildPolygon(QPoint anchor, QPoint current);
    std::vector<CKvDispPoint> MakeXYBoundsBox(QPoint current);
    std::vector<CKvDispPoint> MakeLLBoundsBox(QPoint current);
    std::vector<CKvDispPoint> BuildLatLonBounds(CKvMapBounds bounds);

    // State, for inspection.
    bool IsWindowPickActive() const { return m_bWindowPickActive; }
    int GetPickProjection() const { return m_nPickProjection; }
    double GetAnchorLatitude() const { return m_dAnchorLat; }
    double GetAnchorLongitude() const { return m_dAnchorLon; }
    double GetAnchorX() const { return m_dAnchorX; }
    double GetAnchorY() const { return m_dAnchorY; }
    const CKvDispPolygon& GetRubberBand() const { return m_RubberBand; }
    // The colour the window's band was drawn in last (99 after a build that
    // did not happen).
    int GetLastBandColor() const { return m_nLastBandColor; }
    // The texts sent with message 1040, latest last.
    const std::vector<std::string>& GetAreaMessages() const { return m_vAreaMessages; }

protected:
    void OnRButtonDown(unsigned flags, QPoint point) override;
    void OnRButtonUp(unsigned flags, QPoint point) override;
    void OnMButtonDown(unsigned flags, QPoint point) override;
    void OnMButtonUp(unsigned flags, QPoint point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) override;
    bool OnSetCursor() override;
    bool V_OnItemClick(QPoint point);
    // Sends message 1040 with the text.
    void SendAreaBlock(const std::string& text);
    // The anchor of a window pick or a zoom box: its pixel, position, pick
    // projection and grid point; `nameArea`: the area under it is sent with
    // message 1040 as "AREA#ALL".
    void CaptureAnchor(QPoint point, bool nameArea);
    // Pixel to latitude and longitude in the map's primary projection.
    void Locate(QPoint point, double& latitude, double& longitude);
    // Draws a band (the map redrawn first).
    void DrawBand(const std::vector<CKvDispPoint>& outline, int colour, bool polygon);

    bool m_bWindowPickActive = false;
    std::unique_ptr<QCursor> m_pDistCursor;
    std::unique_ptr<QCursor> m_pZoomCursor;
    std::unique_ptr<QCursor> m_pThirdCursor;
    QCursor m_CrossCursor{Qt::CrossCursor};
    std::unique_ptr<QCursor> m_pPanCursor; // the display view's pan cursor
    bool m_bTextPolyEnabled = false;
    double m_dAnchorLon = 0.0;
    double m_dAnchorLat = 0.0;
    double m_dAnchorY = 0.0;
    double m_dAnchorX = 0.0;
    int m_nPickProjection = 0;
    CKvDispPolygon m_RubberBand;
    bool m_bWindowButtonDown = false;
    bool m_bWindowSecondClick = false;
    bool m_bSwallowRelease = false;
    bool m_bEditModeBeforePan = false;
    QPoint m_ptLastPanLine;
    int m_nLastBandColor = 0;
    std::vector<std::string> m_vAreaMessages;

private:
    void ShowCursor(const QCursor* cursor);
};
