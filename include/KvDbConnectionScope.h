// CKvDbConnectionScope: while one lives on a thread, a connection logged off
// on that thread is kept open (its work rolled back, as a log-off does) and
// the next logon there with the same user, password, service and Oracle
// home takes it instead of logging on anew.  A map build connects for each
// data set and look-up; this keeps those logons to a few.  The last scope
// of the thread to end logs the kept connections off.  Outside a scope
// every logon and log-off is a real one.
#pragma once

class CKvDbConnectionScope
{
public:
    CKvDbConnectionScope();
    ~CKvDbConnectionScope();
    CKvDbConnectionScope(const CKvDbConnectionScope&) = delete;
    CKvDbConnectionScope& operator=(const CKvDbConnectionScope&) = delete;

    // Connections kept on this thread now (for tests).
    static int S_KeptCount();
};
