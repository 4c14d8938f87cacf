// KvMessageBoxHook: QMessageBox, standard error, or the active capture.
#include "kvmessagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace kvui {
namespace {

std::mutex g_mutex;                  // guards g_capture and the records
MessageCapture* g_capture = nullptr; // innermost live capture
thread_local MessageRoute t_route;   // this thread's route, if any
std::atomic<bool> g_stopping{false};
std::mutex g_cancelMutex; // guards g_cancelRoute
CancelNoticeRoute g_cancelRoute;
std::atomic<MessageGate> g_gate{nullptr};

enum : unsigned { MB_ABORTRETRYIGNORE = 0x2, MB_TYPEMASK = 0xF, MB_ICONMASK = 0xF0, MB_DEFMASK = 0xF00 };

struct ButtonRow
{
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonRow> Buttons(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case KV_MB_OKCANCEL:
        return {{QMessageBox::Ok, KV_IDOK}, {QMessageBox::Cancel, KV_IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, 3}, {QMessageBox::Retry, KV_IDRETRY}, {QMessageBox::Ignore, 5}};
    case KV_MB_YESNOCANCEL:
        return {{QMessageBox::Yes, KV_IDYES}, {QMessageBox::No, KV_IDNO}, {QMessageBox::Cancel, KV_IDCANCEL}};
    case KV_MB_YESNO:
        return {{QMessageBox::Yes, KV_IDYES}, {QMessageBox::No, KV_IDNO}};
    case KV_MB_RETRYCANCEL:
        return {{QMessageBox::Retry, KV_IDRETRY}, {QMessageBox::Cancel, KV_IDCANCEL}};
    default:
        return {{QMessageBox::Ok, KV_IDOK}};
    }
}

QMessageBox::Icon Icon(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case KV_MB_ICONERROR:
        return QMessageBox::Critical;
    case KV_MB_ICONQUESTION:
        return QMessageBox::Question;
    case KV_MB_ICONWARNING:
        return QMessageBox::Warning;
    case KV_MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A box's text, UTF-8, with a byte that is not part of UTF-8 taken as the
// Latin-1 character it codes, as the box's journal writes it.
QString Shown(const char* text)
{
    QString shown;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s) {
        size_t n = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (s[0] < 0x80)
            n = 1, c = s[0];
        else if ((s[0] & 0xE0) == 0xC0)
            n = 2, c = s[0] & 0x1F, least = 0x80;
        else if ((s[0] & 0xF0) == 0xE0)
            n = 3, c = s[0] & 0x0F, least = 0x800;
        else if ((s[0] & 0xF8) == 0xF0)
            n = 4, c = s[0] & 0x07, least = 0x10000;
        for (size_t i = 1; i < n; ++i) {
            if ((s[i] & 0xC0) != 0x80) {
                n = 0;
                break;
            }
            c = (c << 6) | (s[i] & 0x3F);
        }
        if (n == 0 || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            n = 1;
            c = s[0];
        }
        shown += QString::fromUcs4(&c, 1);
        s += n;
    }
    return shown;
}

// The answer of a user who is gone, who agrees to nothing.
int StopAnswer(unsigned type)
{
    const std::vector<ButtonRow> rows = Buttons(type);
    const auto has = [&rows](int button) {
        return std::any_of(rows.begin(), rows.end(), [button](const ButtonRow& row) { return row.answer == button; });
    };
    return has(KV_IDCANCEL) ? KV_IDCANCEL : has(KV_IDNO) ? KV_IDNO : DefaultAnswer(type);
}

int ShowQt(const char* text, const char* caption, unsigned type)
{
    // without a caption the box is titled with the program's name, as on Windows
    QString title = *caption ? Shown(caption) : QGuiApplication::applicationDisplayName();
    QMessageBox box(Icon(type), title, Shown(text), QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<ButtonRow> rows = Buttons(type);
    QMessageBox::StandardButtons set;
    for (const ButtonRow& s : rows)
        set |= s.button;
    box.setStandardButtons(set);
    size_t def = (type & MB_DEFMASK) >> 8;
    if (def < rows.size())
        box.setDefaultButton(rows[def].button);
    box.exec();
    // a box open when the program stops closes with it
    if (g_stopping)
        return StopAnswer(type);
    QAbstractButton* pressed = box.clickedButton();
    for (const ButtonRow& s : rows)
        if (pressed && box.standardButton(pressed) == s.button)
            return s.answer;
    // closed without a button: Cancel where there is one, else the default
    for (const ButtonRow& s : rows)
        if (s.answer == KV_IDCANCEL)
            return KV_IDCANCEL;
    return DefaultAnswer(type);
}

} // namespace

int DefaultAnswer(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case KV_MB_YESNO:
    case KV_MB_YESNOCANCEL:
        return (type & KV_MB_DEFBUTTON2) ? KV_IDNO : KV_IDYES;
    case KV_MB_RETRYCANCEL:
        return KV_IDCANCEL;
    case MB_ABORTRETRYIGNORE:
        return 3; // abort
    default:
        return KV_IDOK;
    }
}

int ShowMessage(const std::string& text, const std::string& caption, unsigned type)
{
    return KvShowMessage(text.c_str(), caption.c_str(), type);
}

void RequestStop()
{
    g_stopping = true;
}

bool StopRequested()
{
    return g_stopping;
}

constexpr const char* kCancelWords = "ORA-01013:";

bool IsCancelText(const std::string& text)
{
    return text.find(kCancelWords) != std::string::npos;
}

std::string CancelledLine(const std::string& text)
{
    std::string what = text.substr(0, text.find(kCancelWords));
    while (!what.empty() && (std::isspace(static_cast<unsigned char>(what.back())) || what.back() == ':' ||
                             what.back() == '-'))
        what.pop_back();
    return what.empty() ? std::string("Cancelled.") : what + ": cancelled.";
}

CancelNoticeRoute SetCancelNoticeRoute(CancelNoticeRoute route)
{
    const std::lock_guard<std::mutex> lock(g_cancelMutex);
    std::swap(route, g_cancelRoute);
    return route;
}

MessageGate SetMessageGate(MessageGate gate)
{
    return g_gate.exchange(gate);
}

MessageRoute SetThreadMessageRoute(MessageRoute route)
{
    MessageRoute previous = std::move(t_route);
    t_route = std::move(route);
    return previous;
}

MessageCapture::MessageCapture()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    m_outer = g_capture;
    g_capture = this;
}

MessageCapture::~MessageCapture()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_capture == this)
        g_capture = m_outer;
}

void MessageCapture::Answer(int button)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    m_answers.push_back(button);
}

std::vector<MessageRecord> MessageCapture::Messages() const
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return m_records;
}

std::vector<std::string> MessageCapture::Texts() const
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<std::string> out;
    for (const MessageRecord& r : m_records)
        out.push_back(r.text);
    return out;
}

size_t MessageCapture::Count() const
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return m_records.size();
}

void MessageCapture::Clear()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    m_records.clear();
}

int MessageCapture::Record(const char* text, const char* caption, unsigned type)
{
    // called with g_mutex held
    int answer = DefaultAnswer(type);
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_records.push_back({caption ? caption : "", text ? text : "", type, answer});
    return answer;
}

} // namespace kvui

extern "C" int KvMessageBoxAnswered(const char* text, unsigned type, int* answer)
{
    using namespace kvui;
    if (g_stopping) {
        *answer = StopAnswer(type);
        return 1;
    }
    if ((type & MB_TYPEMASK) != KV_MB_OK || !IsCancelText(text ? text : "")) {
        const MessageGate gate = g_gate.load();
        return gate && gate(text ? text : "", type, answer) ? 1 : 0;
    }
    CancelNoticeRoute route;
    {
        const std::lock_guard<std::mutex> lock(g_cancelMutex);
        route = g_cancelRoute;
    }
    if (route)
        route(text ? text : "");
    *answer = KV_IDOK;
    return 1;
}

extern "C" int KvMessageBoxHook(const char* text, const char* caption, unsigned type)
{
    {
        std::lock_guard<std::mutex> lock(kvui::g_mutex);
        if (kvui::g_capture)
            return kvui::g_capture->Record(text, caption, type);
    }
    if (kvui::t_route)
        return kvui::t_route(text ? text : "", caption ? caption : "", type);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app && QThread::currentThread() == app->thread())
        return kvui::ShowQt(text ? text : "", caption ? caption : "", type);
    std::fprintf(stderr, "%s%s%s\n", caption && *caption ? caption : "", caption && *caption ? ": " : "",
                 text ? text : "");
    return kvui::DefaultAnswer(type);
}
