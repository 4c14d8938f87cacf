// CBitmapButton: an owner-drawn push button whose face is one of four
// bitmaps (up, down, focused, disabled) named by the control's caption plus
// "U", "D", "F" and "X" (see KvBitmaps_p.h), sized to its bitmap.  Derived
// buttons draw their value over the face in DrawItem.  AutoLoad takes the
// place of a dialog's control: its caption names the faces (a control
// without a caption gets the class's default face name).
#pragma once

#include <QAbstractButton>
#include <QRect>
#include <QString>

namespace kvui {
class KvDialog;
}

// Item states handed to DrawItem.
enum : unsigned { ODS_SELECTED = 0x1, ODS_DISABLED = 0x4, ODS_FOCUS = 0x10 };

class CBitmapButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CBitmapButton(QWidget* parent = nullptr);
    ~CBitmapButton() override;

    // Replaces control `id` of `dialog` (keeping its top-left corner);
    // false when the dialog has no such control.
    bool AutoLoad(int id, kvui::KvDialog* dialog);
    // Uses the faces of `name` and takes their size.
    void LoadBitmaps(const QString& name);
    QString FaceName() const { return m_strFace; }
    // The control id it was loaded onto (0 before AutoLoad).
    int GetDlgCtrlID() const { return m_nId; }
    QSize sizeHint() const override;

protected:
    // Draws over the face; `state` holds ODS_* bits.
    virtual void DrawItem(QPainter& painter, const QRect& item, unsigned state);
    // The default face name of buttons loaded from a control without caption.
    void SetDefaultFace(const QString& name) { m_strDefaultFace = name; }
    // The parent learns of a new value as of a click on the button.
    void NotifyParent();
    // The button's rectangle on the screen, the anchor of its popups.
    QRect ScreenRect() const;

    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strFace;
    QString m_strDefaultFace = "FULCLRBTN";
    int m_nId = 0;
};
