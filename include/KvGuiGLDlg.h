// CKvGuiGLDlg: a dialog that owns a display map and draws it with OpenGL on
// itself or on one of its controls (the GL frame), and saves the picture as
// a Windows bitmap file, by copying what the window shows or by drawing the
// map again off screen.  Its own resource is the "Preview" dialog (id 1000);
// tools derive their dialogs from it with a resource of their own, set the
// GL frame in their constructor and fill the map before showing it.
#pragma once

#include "KvDispGL.h"
#include "KvDispPoint.h"
#include "kvdialog.h"

#include <string>

class CKvDispMap;
class CKvGLWidget;

class CKvGuiGLDlg : public kvui::KvDialog
{
public:
    static constexpr int IDD = 1000;
    // The file OffScreenSaveBitmap writes when given none: in the work
    // folder's output folder.
    static constexpr const char* DEFAULT_BITMAP = "temp.bmp";

    // The "Preview" dialog on a map whose view port is the two corners and
    // whose swap files go to the folder dispFilePath below the work folder.
    CKvGuiGLDlg(CKvDispPoint lowerLeft = CKvDispPoint(-10.0, -10.0, 0.0, true),
                CKvDispPoint upperRight = CKvDispPoint(10.0, 10.0, 0.0, true),
                const std::string& dispFilePath = "DispDefault", QWidget* parent = nullptr);
    // The same on the dialog resource of a derived dialog.
    CKvGuiGLDlg(const kvui::DialogResource& resource, CKvDispPoint lowerLeft, CKvDispPoint upperRight,
                const std::string& dispFilePath, QWidget* parent = nullptr);
    // Releases the rendering context and deletes the map.
    ~CKvGuiGLDlg() override;

    static kvui::DialogResource PreviewResource();

    // The map, which the caller fills before the dialog is shown.
    CKvDispMap* GetMap() const { return m_pMap; }
    // Empties the map (label offsets too).
    void Clear();
    // Draws the map off screen at the size of the drawing target and writes
    // it to `file` (the default bitmap when empty); false after a message
    // when there is no target or map, false when the file is not written.
    bool OffScreenSaveBitmap(const std::string& file = std::string());
    // The default bitmap's path.
    static std::string DefaultBitmapPath();

    CKvDispGL& GetGLContext() { return m_GL; }
    // The window drawn on; null until the dialog is first shown.
    CKvGLWidget* GetGLWindow() const { return m_pDevice; }

protected:
    // The control that receives the drawing (0: the dialog itself); set
    // before the window is created.
    int SetGLFrame(int id);
    // Writes the pixels the drawing target shows to the file.
    bool DlgWriteWindowToDIB(const std::string& file);

    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Init(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight, const std::string& dispFilePath);
    // What the picture is drawn on: the frame control, or the dialog.
    QWidget* Target() const;
    void OnGLReady();
    void OnGLPaint();
    void ResizeToTarget();

    int m_nGLFrame = 0;
    CKvGLWidget* m_pDevice = nullptr; // the window drawn on, a child of the dialog
    CKvDispMap* m_pMap = nullptr;     // owned
    CKvDispGL m_GL;
    bool m_bCreated = false;          // the rendering context exists
};
