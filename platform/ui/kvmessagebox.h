// The one message box of the suite.  Every library calls KvShowMessage
// (platform/msgbox/kvmsgbox.h); this library defines its hook: a QMessageBox
// when the process has a QApplication and the call comes from its thread,
// otherwise the text on standard error and the default answer.
//
// Tests capture the boxes instead: while a MessageCapture exists, each box is
// recorded (caption, text, type) and answered from the queue of scripted
// answers, then with the default answer.
#pragma once

#include "kvmsgbox.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kvui {

struct MessageRecord
{
    std::string caption;
    std::string text;
    unsigned type = 0; // KV_MB_ button set | icon | default button
    int answer = 0;    // what the box answered (KV_ID...)
};

// The answer of a box nobody can see: Yes (No with KV_MB_DEFBUTTON2) for the
// yes/no sets, Cancel for retry/cancel, Abort for abort/retry/ignore, OK else.
int DefaultAnswer(unsigned type);

// Shows a box through KvShowMessage; the button pressed.
int ShowMessage(const std::string& text, const std::string& caption = "", unsigned type = KV_MB_OK);

// A program that stops (a signal, its display lost) shows no box from
// RequestStop on: each is answered as by a user who is gone, Cancel where
// the box has it, else No, else OK.  Any thread.
void RequestStop();
bool StopRequested();

// Whether a message says the user's own Cancel of a statement (Cancel of a
// Progress window: ORA-01013), which is no error.
bool IsCancelText(const std::string& text);
// The log's one line for such a message: "<what>: cancelled." (what the
// message names before the database's words), else "Cancelled.".
std::string CancelledLine(const std::string& text);
// A notice (OK alone) that says such a cancel is no box: the route set
// here gets its text instead (the program's log), and it is answered OK.
// Returns the route it replaced; without one such a notice says nothing.
using CancelNoticeRoute = std::function<void(const std::string& text)>;
CancelNoticeRoute SetCancelNoticeRoute(CancelNoticeRoute route);

// A gate over every box, asked after the stop and the cancel notices:
// true, with the answer in `answer`, for a box it keeps from being shown
// or journaled (the database's steps: a step that said its refusal shows
// no other notice).  Any thread; null: none.  Returns the one it replaced.
using MessageGate = bool (*)(const char* text, unsigned type, int* answer);
MessageGate SetMessageGate(MessageGate gate);

// The boxes of one thread that is not the application's (a worker's) go
// where its route sends them, typically to the application's thread to be
// shown there, while the route is set; an empty route ends it.  A capture
// still records them first.  Returns the route it replaced.
using MessageRoute = std::function<int(const std::string& text, const std::string& caption, unsigned type)>;
MessageRoute SetThreadMessageRoute(MessageRoute route);

class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // Queues the answer of the next box not yet answered.
    void Answer(int button);
    std::vector<MessageRecord> Messages() const;
    std::vector<std::string> Texts() const;
    size_t Count() const;
    void Clear();

    // Used by the hook: records one box and gives its answer.
    int Record(const char* text, const char* caption, unsigned type);

private:
    MessageCapture* m_outer;
    std::deque<int> m_answers;
    std::vector<MessageRecord> m_records;
};

} // namespace kvui
