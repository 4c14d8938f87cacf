// The window table, the summary table and the request edits.
#include "KvRepWindows.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <mutex>

namespace kvscrview {

namespace {

struct Slot
{
    CKvRepThread* thread = nullptr;
    QPointer<QWidget> frame;
    std::string name;
};

std::mutex g_tableMutex;
std::array<Slot, kSlots> g_slots;
std::array<CKvRepThread*, kSlots> g_summary{};

constexpr std::size_t kMaxName = 255;

} // namespace

int TakeSlot(CKvRepThread* thread)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (int i = 0; i < kSlots; ++i) {
        if (!g_slots[static_cast<std::size_t>(i)].thread) {
            g_slots[static_cast<std::size_t>(i)] = Slot{thread, nullptr, ""};
            return i;
        }
    }
    return -1;
}

void RegisterWindow(const CKvRepThread* thread, QWidget* frame, const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (Slot& slot : g_slots) {
        if (slot.thread && slot.thread == thread) {
            slot.frame = frame;
            slot.name = name.substr(0, kMaxName);
            return;
        }
    }
}

void UnregisterWindow(const CKvRepThread* thread)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    // an ended thread is no summary window: a new one at its address is not
    for (CKvRepThread*& entry : g_summary) {
        if (entry && entry == thread)
            entry = nullptr;
    }
    for (Slot& slot : g_slots) {
        if (slot.thread && slot.thread == thread) {
            slot = Slot{};
            return;
        }
    }
}

int FindWindow(const std::string& name)
{
    if (name.empty())
        return -1;
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (int i = 0; i < kSlots; ++i) {
        if (g_slots[static_cast<std::size_t>(i)].name == name)
            return i;
    }
    return -1;
}

QWidget* FrameOfSlot(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_tableMutex);
    const Slot& s = g_slots[static_cast<std::size_t>(slot)];
    return s.thread ? s.frame.data() : nullptr;
}

CKvRepThread* ThreadOfSlot(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_tableMutex);
    return g_slots[static_cast<std::size_t>(slot)].thread;
}

void AddSummaryWindow(CKvRepThread* thread)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (CKvRepThread* entry : g_summary) {
        if (entry == thread)
            return;
    }
    for (CKvRepThread*& entry : g_summary) {
        if (!entry) {
            entry = thread;
            return;
        }
    }
}

bool IsSummaryWindow(const CKvRepThread* thread)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (const CKvRepThread* entry : g_summary) {
        if (entry && entry == thread)
            return true;
    }
    return false;
}

TitleMarkers CutTitleMarkers(std::string& title)
{
    TitleMarkers markers;
    auto cut = [&title](const char* marker) {
        const std::size_t at = title.find(marker);
        if (at == std::string::npos || at == 0)
            return false;
        title.erase(at);
        return true;
    };
    markers.tilde = cut("~~");
    markers.at = cut("@@");
    markers.caret = cut("^^");
    return markers;
}

std::string CutTopsKey(const std::string& clause, bool withWellPart)
{
    const std::size_t equal = clause.find('=');
    const std::size_t first = clause.find(';');
    const std::size_t last = clause.rfind(';');
    // a clause that is not "<name>= '<key>;...;" gives no key rather than a wrong cut
    if (equal == std::string::npos || first == std::string::npos || first < equal + 2)
        return "";
    std::string key = clause.substr(equal + 2, first - equal - 2);
    if (withWellPart)
        key += "-" + clause.substr(first + 1, last - first);
    return key;
}

} // namespace kvscrview
