// CKvDbInfo: the process-wide logon data (user, password, service) from
// which every CKvDbAbsDataMgr::Connect builds its connection, and the flag
// of Oracle 11g databases, whose passwords are given in lower case.
// Constructing one with data sets the logon of the whole process; the
// getters need no object.  Written by the logon code of the user-interface
// thread.
#pragma once

#include <string>

class CKvDbInfo
{
public:
    // Leaves the logon data as they are.
    CKvDbInfo() = default;
    CKvDbInfo(const char* user, const char* password, const char* service);
    CKvDbInfo(const std::string& user, const std::string& password, const std::string& service);
    CKvDbInfo(const CKvDbInfo&) = default;
    CKvDbInfo& operator=(const CKvDbInfo&) = default;
    virtual ~CKvDbInfo() = default;

    void SetUsername(const char* user);
    void SetUsername(const std::string& user);
    void SetPassword(const char* password);
    void SetPassword(const std::string& password);
    void SetConnectType(const char* service);
    void SetConnectType(const std::string& service);

    static std::string GetUsername();
    // The password as given, or its lower-case form while the 11g flag is set.
    static std::string GetPassword();
    // The service; empty means the local default database.
    static std::string GetConnectType();

    void Set11gDB(bool flag);

    // A number for the database the calling thread's connections log on
    // to: it changes when the user (in any case), the service or the Oracle
    // home changes, and at an interactive logon that finds the service at
    // another address than the last one did (a folder or server it was
    // pointed at meanwhile).  What a logon read and keeps is read again when
    // it changed: see CKvLogonWatch.
    static unsigned long S_LogonGeneration();
    // An interactive logon to the current service was made.
    static void S_NewLogon();

private:
    static std::string m_strUsername;
    static std::string m_strPassword;    // as given; its capitals are kept
    static std::string m_strConnectType;
    static bool m_bDB11g;
};

// Kept beside a cache of what a logon read: Changed() is true the first
// time it is asked and whenever the logon generation moved since, and the
// cache is then emptied before it is read or filled.
class CKvLogonWatch
{
public:
    bool Changed()
    {
        const unsigned long generation = CKvDbInfo::S_LogonGeneration();
        if (generation == m_seen)
            return false;
        m_seen = generation;
        return true;
    }

private:
    unsigned long m_seen = 0;
};

// While one lives, the logon getters of CKvDbInfo answer on the thread that
// made it with its user, password and service instead of the process-wide
// ones, so that every connection made on that thread (a report window's
// worker: the window's connection and the report kinds' own ones) logs on
// as that window's request says.  Scopes nest; the innermost one counts.
class CKvDbThreadLogon
{
public:
    CKvDbThreadLogon(std::string user, std::string password, std::string service);
    ~CKvDbThreadLogon();
    CKvDbThreadLogon(const CKvDbThreadLogon&) = delete;
    CKvDbThreadLogon& operator=(const CKvDbThreadLogon&) = delete;

    // The innermost scope of the calling thread, or null.
    static const CKvDbThreadLogon* Current();
    const std::string& User() const { return m_strUser; }
    const std::string& Password() const { return m_strPassword; }
    const std::string& Service() const { return m_strService; }

private:
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strService;
    const CKvDbThreadLogon* m_pOuter;
};
