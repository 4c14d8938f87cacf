// CZV3DView: the 3-D view of the 3-D map frame.  It draws the document's
// display map through a 3-D OpenGL context and lets the user turn, tilt and
// move the cube, move the light, switch lighting and turning texts, switch
// between the 3-D and a straight-down look, and rebuild the map as one
// block or three by three; it keeps the frame's angle and offset panes up to
// date, prints and previews through an off-screen bitmap and copies the
// view's picture to the clipboard.
//
// Sources: ZV3DView.cpp (navigation, light, status), ZV3DViewPrint.cpp
// (printing and copy).
#pragma once

#include "KvZVViews.h"

#include <QImage>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace kvavi {
struct AviWriter;
}
class CKvDispGL3D;
class CKvSettings;
class CZV3DAVISheet;
class CZV3DDoc;
class QLabel;
class QPainter;
class QStatusBar;
class QPrinter;

class CZV3DView : public CZVTempView
{
    Q_OBJECT
public:
    // Commands of the view.
    enum {
        ID_TILT_MORE = 36605, ID_CUBE_LEFT = 36606, ID_CUBE_RIGHT = 36607, ID_TILT_LESS = 36608,
        ID_CUBE_UP = 36609, ID_CUBE_DOWN = 36610, ID_CLOCKWISE = 36611, ID_COUNTER_CLOCKWISE = 36612,
        ID_ZOOM_IN = 36613, ID_ZOOM_OUT = 36614, ID_MAP_SETTINGS = 36615, ID_LIGHT = 36616,
        ID_ROTATE_TEXT = 36617, ID_LIGHT_LEFT = 36618, ID_LIGHT_RIGHT = 36619, ID_LIGHT_UP = 36620,
        ID_LIGHT_DOWN = 36621, ID_RESET_3D = 36622, ID_PRINT_WHITE = 36623, ID_VIEW_2D = 36626,
        ID_MAP_1X1 = 36627, ID_MAP_3X3 = 36628, ID_PRINT = 57607, ID_PRINT_DIRECT = 57608,
        ID_PRINT_PREVIEW = 57609, ID_COPY = 57634, ID_UNIX_PICK = 32956, ID_AVI = 36624, ID_AVI_STOP = 36625
    };
    static constexpr int REBUILD_DELAY_MS = 500;
    static constexpr int AVI_TICK_MS = 200;

    explicit CZV3DView(QWidget* parent = nullptr);
    ~CZV3DView() override;

    CZV3DDoc* GetDocument() const;
    CKvDispGL3D* GetGL3D() const;

    void OnInitialUpdate() override;
    bool V_Compute3DBoundry() override;
    void UpdateStatusBar();
    // The keys of the view and of the layer tree.
    void ZV3DOnKeyDown(unsigned key, Qt::KeyboardModifiers modifiers);
    void OnRotateYUp();
    void OnRotateYDown();
    void On3dShiftZUp();
    void On3dShiftZDown();

    // A command of the view; false when it is not one.
    bool OnCommand(int id);
    // The enabled and checked state of a command of the view; false when
    // the view has no such command.
    bool OnUpdateCommand(int id, bool& enabled, bool& checked);

    // The two status panes the view writes (the frame's).
    void SetStatusPanes(QLabel* angle, QLabel* offset);
    // The document title to the frame's caption.
    void UpdateFrameTitle();

    // Printing: one page on the printer's painter; false when nothing was
    // placed (the reason has been shown).
    bool PrintPage(QPainter& painter, QPrinter& printer);
    // The whole map drawn off screen at the view's size, white background
    // when printing asks for it; a null image when it failed.
    QImage RenderOffscreen(bool forPrint);
    void OnPrint();
    void OnPrintPreview();
    // The picture copied: 97 % of the window, with the title line.
    QImage CopyPicture();
    void OnEditCopy();
    bool CheckViewingArea();
    std::string TitleLine() const;

    // AVI recording: the wizard, then one frame a tick of timer 1.
    void OnFileAvi();
    void OnFileAviStop();
    // One recording tick (timer 1).
    void ZV3DCreateAVI();
    // The view's picture with the title line as a 32-bit bitmap file; 1
    // when it was written.
    int WriteWindowToDIB(const std::string& file, std::string* error = nullptr);
    // The recording's settings store (made with its defaults on first use).
    CKvSettings* GetAviSettings();
    bool IsRecording() const { return m_bRecording; }
    bool IsAviTimerActive() const { return m_Timer1.isActive(); }
    int GetFrameCounter() const { return m_nFrameCounter; }
    bool HasAviWriter() const { return m_pAviWriter != nullptr; }
    // Runs the wizard (tests replace it): its result, 12325 for Finish.
    using AviWizardRunner = std::function<int(CZV3DAVISheet& sheet)>;
    static void S_SetAviWizardRunner(AviWizardRunner runner);
    // The text of the frame's message pane while recording.
    static constexpr const char* AVI_BUSY_TEXT =
        "Creating Window's Audio/Video File in Process. Please Keep the Application Window Active.";
    void SetMessagePane(QStatusBar* bar) { m_pMessageBar = bar; }
    // The message pane's line while Zoom In waits for its box (the view
    // picks Unix-style: a click starts the box, a second click ends it).
    static constexpr const char* ZOOM_IN_TEXT =
        "Zoom In: drag over the area to zoom to, or click at two opposite corners of it.";

    // State, for inspection.
    bool GetLightFlag() const { return m_bLight; }
    bool GetRotTextFlag() const { return m_bRotText; }
    bool GetPrintWhiteFlag() const { return m_bPrintWhite; }
    bool IsRebuildPending() const { return m_bRebuildPending; }
    bool IsRebuildTimerActive() const { return m_Timer0.isActive(); }
    double GetLastDiagonal() const { return m_dLastDiagonal; }
    bool HasCursor() const { return m_pCursor != nullptr; }
    // Runs what timer 0 runs at its end.
    void OnTimer0();

    void OnUpdate(CView* sender, std::intptr_t hint, void* object) override;

protected:
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, QPoint point) override;
    bool OnSetCursor() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rotate(int axis, bool up, bool pending);
    void Translate(int axis, bool up);
    void MoveLight(int axis, bool up);
    void SetPosition(bool threeD);
    void SetMapSize(int size);
    void RedrawAll3D();
    void AfterMove();
    void StartTimer0();
    // Draws the title line at 10 % and 2 % of the device's size.
    void AddTitleToPainter(QPainter& painter, int width, int height) const;
    void DrawWhole();
    // The message pane: the recording's line, the zoom's, else "Ready".
    void ShowMessageLine();

    std::unique_ptr<QCursor> m_pCursor;
    bool m_bLight = false;
    bool m_bRotText = true;
    bool m_bPrintWhite = true;
    bool m_bInsideScreen = true;
    bool m_bRebuildPending = false;
    QTimer m_Timer0;
    double m_dLastDiagonal = 0.0;
    Qt::KeyboardModifiers m_eKeyModifiers = Qt::NoModifier;
    QLabel* m_pAnglePane = nullptr;  // the frame's
    QLabel* m_pOffsetPane = nullptr; // the frame's
    QStatusBar* m_pMessageBar = nullptr; // the frame's
    bool m_bZoomPrompt = false;          // ZOOM_IN_TEXT is shown

    // Ends a recording: the writer closed (finished when `finish`, else
    // abandoned), recording off, the message shown, the view repainted.
    void EndRecording(bool finish, const char* message, bool information);
    std::string AviFolderAndName(const char* pathItem, const char* nameItem);

    std::unique_ptr<CKvSettings> m_pAviSettings;
    bool m_bRecording = false;
    int m_nFrameCounter = 0;
    kvavi::AviWriter* m_pAviWriter = nullptr;
    int m_nAviStep = 10;
    int m_nAviFrames = 36;
    bool m_bAviCounterClockwise = false;
    bool m_bAviCompress = true;
    bool m_bResizedWhileRecording = false;
    QTimer m_Timer1;
};
