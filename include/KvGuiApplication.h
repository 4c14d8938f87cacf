// CKvGuiApplication: the application object of the suite's window programs.
//
// No event ends the program: an exception that an event handler lets
// through ends that step, not the program.  The user's own Cancel of a
// statement (ORA-01013) is no error: one line in the log says it was
// cancelled.  Any other is said in a box, "Unhandled Exception. Please
// Report to korvane." and its text, and the loop goes on.  A notice box of
// the user's Cancel that a step shows itself is such a log line too.
//
// A stop ends the program in order: SIGTERM, SIGINT and SIGHUP are taken in
// by the event loop, after the step under way (a save finishes, or gives up
// where it waits, what it wrote removed); from then on no box is shown
// (kvui::RequestStop), waits and progress windows count as cancelled, every
// loop ends and the program's exec returns 128 + the signal.  A display
// that is lost ends the process from inside the loop (the window system's
// own exit): the program's handler of it runs right before.
#pragma once

#include <QApplication>

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

class CKvGuiApplication : public QApplication
{
public:
    CKvGuiApplication(int& argc, char** argv);
    ~CKvGuiApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The text of the last exception that reached the loop, "" while none did.
    const std::string& GetEscapedMessage() const { return m_strEscaped; }

    // What stopped the program: "SIGTERM", "SIGINT", "SIGHUP", or "its
    // display was lost"; "" while nothing did.
    static std::string StopCause();
    // Called once when the display is lost, right before the window system
    // ends the process from inside the loop: the program undoes what it
    // wrote half and says what it leaves.  A signal's stop is the program's
    // to say once its exec returned.
    void SetDisplayLostHandler(std::function<void()> handler) { m_displayLost = std::move(handler); }
    // The display is gone (the window system says so): the handler above.
    void DisplayLost();

private:
    void Escaped(const std::string& message, bool cancel);
    void Stop(int signal);

    std::string m_strEscaped;
    std::unique_ptr<QSocketNotifier> m_pStops;
    std::function<void()> m_displayLost;
    bool m_bQuitting = false; // the loop ends on its own terms
};
