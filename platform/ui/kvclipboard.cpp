// Plain-text clipboard access through QClipboard.
#include "kvclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kvui {

namespace {

ClipboardStep g_fault = ClipboardStep::Done;

QClipboard* Clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

ClipboardStep PutClipboardText(const std::string& text)
{
    QClipboard* c = Clipboard();
    if (!c || g_fault == ClipboardStep::Open)
        return ClipboardStep::Open;
    if (g_fault == ClipboardStep::Empty)
        return ClipboardStep::Empty;
    c->clear();
    if (!c->text().isEmpty())
        return ClipboardStep::Empty;
    const QString data = QString::fromStdString(text);
    if (g_fault == ClipboardStep::Set)
        return ClipboardStep::Set;
    c->setText(data);
    if (c->text() != data)
        return ClipboardStep::Set;
    return g_fault == ClipboardStep::Close ? ClipboardStep::Close : ClipboardStep::Done;
}

bool SetClipboardText(const std::string& text)
{
    return PutClipboardText(text) == ClipboardStep::Done;
}

bool GetClipboardText(std::string& text)
{
    QClipboard* c = Clipboard();
    if (!c)
        return false;
    text = c->text().toStdString();
    return true;
}

ClipboardFault::ClipboardFault(ClipboardStep step)
{
    g_fault = step;
}

ClipboardFault::~ClipboardFault()
{
    g_fault = ClipboardStep::Done;
}

} // namespace kvui
