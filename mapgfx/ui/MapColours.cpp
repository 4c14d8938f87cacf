// The settings colours, their swatches, the colour picker, the message boxes
// and the small helpers the window's dialogs share.
#include "mapgfx_ui.h"
#include "GuiSettings_p.h"
#include "mapgfx_draw.h"

#include "kvcontrols.h"
#include "kvdialog.h"
#include "kvmessagebox.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cstring>

using namespace kvui;

namespace mapgfx {

namespace {

QPixmap PaintSwatch(int id)
{
    if (id < kFirstSwatch || id > kSeveralSwatch)
        return QPixmap();
    QPixmap pixmap(32, 12);
    QPainter painter(&pixmap);
    if (id == kSeveralSwatch) {
        // Several colours: four bands of the first settings colours.
        const int colours[] = {5, 6, 4, 3};
        for (int i = 0; i < 4; ++i)
            painter.fillRect(i * 8, 0, 8, 12, SettingsColour(colours[i]));
    } else {
        painter.fillRect(pixmap.rect(), SettingsColour(id - kFirstSwatch));
    }
    painter.setPen(Qt::darkGray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

SwatchSource& Source()
{
    static SwatchSource source = PaintSwatch;
    return source;
}

} // namespace

QColor SettingsColour(int index)
{
    if (index < 0 || index >= 8)
        return QColor(135, 135, 135);
    const GrpRgb& c = grpPaletteEntry(index);
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b));
}

QPixmap SwatchBitmap(int id)
{
    return Source() ? Source()(id) : QPixmap();
}

SwatchSource SetSwatchSource(SwatchSource source)
{
    SwatchSource old = std::move(Source());
    Source() = source ? std::move(source) : SwatchSource(PaintSwatch);
    return old;
}

SwatchSet::SwatchSet(int first, int last)
    : m_swatches(9)
{
    for (int colour = std::max(first, 0); colour <= std::min(last, 8); ++colour) {
        m_swatches[colour] = SwatchBitmap(kFirstSwatch + colour);
        if (m_swatches[colour].isNull())
            WarningBox("Unable to load all color bitmap files.");
    }
}

QPixmap SwatchSet::Of(int colour) const
{
    if (colour < 0 || colour > 8)
        return QPixmap();
    return m_swatches[colour];
}

void SwatchSet::Show(KvDialog& dlg, int id, int colour) const
{
    auto* button = dlg.Item<QPushButton>(id);
    if (!button)
        return;
    const QPixmap swatch = Of(colour);
    button->setIcon(swatch.isNull() ? QIcon() : QIcon(swatch));
    button->setIconSize(swatch.isNull() ? QSize() : swatch.size());
    button->setProperty("mapgfxColour", colour);
}

QPoint PickerTopLeft(const QRect& button, int pickerHeight, int screenHeight)
{
    const int below = button.bottom() + 1 + 2;
    if (below + pickerHeight > screenHeight)
        return QPoint(button.left(), button.top() - 2 - pickerHeight);
    return QPoint(button.left(), below);
}

namespace {

const DialogResource& PickerResource()
{
    static const DialogResource r = [] {
        DialogResource d{ids::Picker, "", "MS Sans Serif", 8, 70, 30, st::ModalFrame, {}};
        for (int i = 0; i < 8; ++i)
            d.controls.push_back({ids::PickerFirst + i, Kind::Button, "", 3 + (i % 4) * 16, 3 + (i / 4) * 13, 15, 12, 0});
        return d;
    }();
    return r;
}

class ColourPicker : public KvDialog
{
public:
    explicit ColourPicker(QWidget* parent)
        : KvDialog(PickerResource(), parent)
    {
        setWindowFlag(Qt::FramelessWindowHint);
        for (int i = 0; i < 8; ++i)
            OnCommand(ids::PickerFirst + i, [this, i] { EndDialog(ids::PickerFirst + i); });
    }

protected:
    bool OnInitDialog() override
    {
        for (int i = 0; i < 8; ++i)
            m_swatches.Show(*this, ids::PickerFirst + i, i);
        return true;
    }
    // Only a swatch closes the picker.
    void OnOK() override {}
    void OnCancel() override {}

private:
    SwatchSet m_swatches{0, 7};
};

} // namespace

int PickColour(KvDialog* owner, int buttonId)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    ColourPicker picker(owner);
    if (QWidget* button = owner ? owner->GetDlgItem(buttonId) : nullptr) {
        const QRect rect(button->mapToGlobal(QPoint(0, 0)), button->size());
        QScreen* screen = button->screen() ? button->screen() : QGuiApplication::primaryScreen();
        const int height = screen ? screen->geometry().bottom() + 1 : 768;
        picker.adjustSize();
        picker.move(PickerTopLeft(rect, picker.height(), height));
    }
    const int result = picker.DoModal();
    return result >= ids::PickerFirst && result < ids::PickerFirst + 8 ? result - ids::PickerFirst : 0;
}

void WarningBox(const std::string& text)
{
    Warn(text);
}

void MessageBox(const std::string& text)
{
    ShowMessage(text, "Message", KV_MB_OK | KV_MB_ICONWARNING);
}

bool QuestionBox(QWidget*, const std::string& text)
{
    return ShowMessage(text, "Question", KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES;
}

int InfoBox(QWidget*, const std::string& text)
{
    ShowMessage(text, "Message", KV_MB_OK | KV_MB_ICONINFORMATION);
    return 1;
}

void rm_endblank(char* text)
{
    if (!text)
        return;
    std::size_t n = std::strlen(text);
    while (n > 1 && text[n - 1] == ' ')
        --n;
    text[n] = '\0';
}

void SetWaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void SetArrowCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

void ComboFill(KvDialog& dlg, int id, const char (*names)[kNameSlot], int count, const char* select)
{
    auto* combo = dlg.Item<QComboBox>(id);
    if (!combo)
        return;
    for (int i = 0; i < count; ++i)
        AddString(combo, QString::fromLatin1(names[i], static_cast<int>(strnlen(names[i], kNameSlot))));
    ComboSelect(dlg, id, select);
}

std::string ComboText(const KvDialog& dlg, int id)
{
    auto* combo = dlg.Item<QComboBox>(id);
    return combo && combo->currentIndex() >= 0 ? combo->currentText().toStdString() : std::string();
}

int ComboIndex(const KvDialog& dlg, int id)
{
    auto* combo = dlg.Item<QComboBox>(id);
    return combo ? combo->currentIndex() : -1;
}

void ComboSelect(KvDialog& dlg, int id, const char* text)
{
    auto* combo = dlg.Item<QComboBox>(id);
    if (!combo)
        return;
    const bool named = text && std::strlen(text) > 1;
    const int index = FindStringExact(combo, -1, QString::fromLatin1(named ? text : "UNSELECTED"));
    combo->setCurrentIndex(index);
}

void ComboDelete(KvDialog& dlg, int id, int index)
{
    if (auto* combo = dlg.Item<QComboBox>(id); combo && index >= 0 && index < combo->count())
        combo->removeItem(index);
}

void ComboAdd(KvDialog& dlg, int id, const char* text)
{
    if (auto* combo = dlg.Item<QComboBox>(id); combo && text)
        AddString(combo, QString::fromLatin1(text));
}

} // namespace mapgfx
