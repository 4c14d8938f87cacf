// CKvBuildPass: tells the builds of a layer apart for the item classes that
// keep state across the items of one build (label counters, messages that
// are logged once).  A build draws each item once, so an item met a second
// time shows that the next build has begun.  Each item keeps a mark (the
// pass in which it was last drawn); the class keeps one CKvBuildPass.
#pragma once

#include "KvLog.h"

#include <set>
#include <string>

class CKvBuildPass
{
public:
    // Notes the item at the start of its drawing; true when its drawing
    // begins a new build (then the messages logged so far are forgotten).
    bool Enter(unsigned& mark);
    // Writes the text to the log (no time stamp) unless this build has
    // already written it.
    void LogOnce(const std::string& text, E_KVLOG_KIND kind);

private:
    unsigned m_nPass = 1;
    std::set<std::string> m_setLogged; // texts logged in the current build
};
