// The wait cursor shown while the display map draws or exports, when the
// process has a graphical application on this thread.
#pragma once

namespace kvdisp {

class WaitCursor
{
public:
    explicit WaitCursor(bool show);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_bShown = false;
};

} // namespace kvdisp
