// CKvToolBar: a dockable tool bar of command buttons cut from one bitmap
// strip (16 x 16 images, one per button; id 0 is a separator), with tool
// tips, optional text labels under the buttons, and its visibility kept as
// a profile entry ("<title>-Visible" in the section "<section>-Summary" of
// the product's registry key).  A button's command reaches the host through
// the Command signal.
#pragma once

#include <QPixmap>
#include <QToolBar>

#include <string>

class CKvToolBar : public QToolBar
{
    Q_OBJECT
public:
    static constexpr int AFX_IDW_TOOLBAR = 0xE800;

    explicit CKvToolBar(QWidget* parent = nullptr);
    ~CKvToolBar() override;

    // 0 when the bitmap is missing or `buttons` is null with a count,
    // else 1.  The bitmap form takes a bitmap resource of the library.
    int CreateBar(QWidget* parent, int id, unsigned bitmap, const unsigned* buttons, int count, const char* title);
    int CreateBar(QWidget* parent, int id, const QPixmap& strip, const unsigned* buttons, int count,
                  const char* title);
    // The same with a gripper, no borders and the standard tool-bar id.
    int CreateBarEx(QWidget* parent, int unused, unsigned toolBar, const unsigned* buttons, int count,
                    const char* title);
    int CreateBarEx(QWidget* parent, int unused, const QPixmap& strip, const unsigned* buttons, int count,
                    const char* title);

    // With `show`, labels under the buttons (ids 0 skipped) and buttons as
    // large as the largest; without, 23 x 22 buttons.
    void SetLabel(int count, const unsigned* ids, const char* const* labels, int show);
    void ResizeClientRect();
    QSize GetButtonSize() const { return m_buttonSize; }
    int GetBarId() const { return m_nId; }

    bool SaveSettings(const char* section, void* unused = nullptr);
    // Reads the entry (0 when missing) into `visible` as 1 or 0; false.
    bool LoadSettings(const char* section, int* visible);
    int GetVisible() const { return m_nVisible; }
    void SetVisible(int visible) { m_nVisible = visible; }

signals:
    void Command(int id);

private:
    int Build(QWidget* parent, int id, const QPixmap& strip, const unsigned* buttons, int count, const char* title);
    static std::string ProfileKey(const char* section);

    int m_nVisible = 1;
    int m_nId = 0;
    QSize m_buttonSize = QSize(23, 22);
};
