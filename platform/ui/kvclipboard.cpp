// Plain-text clipboard access through QClipboard.
#include "kvclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kvui {

namespace {
QClipboard* Clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
} // namespace

bool SetClipboardText(const std::string& text)
{
    QClipboard* c = Clipboard();
    if (!c)
        return false;
    c->setText(QString::fromStdString(text));
    return true;
}

bool GetClipboardText(std::string& text)
{
    QClipboard* c = Clipboard();
    if (!c)
        return false;
    text = c->text().toStdString();
    return true;
}

} // namespace kvui
