// The map editor's popup menu, beep, cursor files and application profile.
#include "KvDispEditUi_p.h"

#include "kvmsgbox.h"

#include "kvfs.h"
#include "kvregistry.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace kvdispedit {

namespace {

std::function<int(const MenuEntries&)>& PopupHook()
{
    static std::function<int(const MenuEntries&)> hook;
    return hook;
}

unsigned ReadU16(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

bool ReadBounded(const std::string& path, std::string& bytes)
{
    FILE* file = kvfs::OpenFile(path, "rb");
    if (!file)
        return false;
    bytes.resize(static_cast<size_t>(MAX_CURSOR_FILE) + 1);
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(read);
    return read > 0 && read <= static_cast<size_t>(MAX_CURSOR_FILE);
}

} // namespace

bool CreatePopupMenu()
{
    if (PopupHook() || qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    KvShowMessage("Create menu failed!", "", KV_MB_OK);
    return false;
}

int TrackPopupMenu(QWidget* parent, QPoint point, const MenuEntries& entries)
{
    if (PopupHook())
        return PopupHook()(entries);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    QMenu menu(parent);
    for (const auto& [text, command] : entries)
        menu.addAction(QString::fromStdString(text))->setData(command);
    const QPoint global = parent ? parent->mapToGlobal(point) : point;
    QAction* chosen = menu.exec(global);
    return chosen ? chosen->data().toInt() : 0;
}

void SetPopupMenuHook(std::function<int(const MenuEntries&)> chooser)
{
    PopupHook() = std::move(chooser);
}

void Beep()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

bool ReadCursorHotSpot(const std::string& bytes, int& x, int& y)
{
    // ICONDIR (reserved 0, type 2 for cursors, image count) and the first
    // ICONDIRENTRY, whose planes and bit-count words hold the hot spot.
    constexpr size_t kHeader = 6, kEntry = 16;
    if (bytes.size() < kHeader + kEntry || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 2 ||
        ReadU16(bytes, 4) == 0)
        return false;
    x = static_cast<int>(ReadU16(bytes, kHeader + 4));
    y = static_cast<int>(ReadU16(bytes, kHeader + 6));
    return true;
}

std::unique_ptr<QCursor> LoadCursorFile(const std::string& path)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    std::string bytes;
    int hotX = 0, hotY = 0;
    if (!ReadBounded(path, bytes) || !ReadCursorHotSpot(bytes, hotX, hotY))
        return nullptr;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "CUR") ||
        image.isNull())
        return nullptr;
    return std::make_unique<QCursor>(QPixmap::fromImage(image), hotX, hotY);
}

namespace {

std::string& ProfileKey()
{
    static std::string key = "Software\\Korvane\\TAMBRIN PC";
    return key;
}

} // namespace

void SetProfileKey(const std::string& key)
{
    ProfileKey() = key;
}

std::string GetProfileKey()
{
    return ProfileKey();
}

std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& fallback)
{
    std::string value;
    return kvreg::GetValue(ProfileKey() + "\\" + section, entry, value) ? value : fallback;
}

bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    return kvreg::SetValue(ProfileKey() + "\\" + section, entry, value);
}

} // namespace kvdispedit
