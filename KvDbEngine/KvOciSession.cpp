// CKvOciSession: logon, logoff, commit, rollback, parse, execute and the
// error text.  The select sequence is in KvOciSelect.cpp.
#include "KvOciSession.h"

#include "KvKeptLogons_p.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

CKvOciSession::CKvOciSession()
{
    std::memset(m_szErrorText, 0, sizeof m_szErrorText);
    std::memset(m_hda, 0, sizeof m_hda);
    std::memset(m_szUser, 0, sizeof m_szUser);
    std::memset(m_szPassword, 0, sizeof m_szPassword);
    std::memset(m_szService, 0, sizeof m_szService);
}

CKvOciSession::~CKvOciSession()
{
    // the cursor a logoff on a lost channel left open is freed with its holder
    if (m_cda.state)
        oclose(&m_cda);
}

std::string CKvOciSession::OracleMessage(int code)
{
    char text[512];
    Lda_Def none;
    oerhms(&none, code, text, sizeof text);
    std::string message = text;
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message;
}

void CKvOciSession::SetErrorText(const std::string& text)
{
    std::snprintf(m_szErrorText, sizeof m_szErrorText, "%s", text.c_str());
}

void CKvOciSession::OciRecordError(int rc)
{
    oerhms(&m_lda, rc, m_szErrorText, sizeof m_szErrorText);
    // the message alone: callers put their own line end before the statement
    std::size_t n = std::strlen(m_szErrorText);
    while (n > 0 && (m_szErrorText[n - 1] == '\n' || m_szErrorText[n - 1] == '\r'))
        m_szErrorText[--n] = 0;
}

int CKvOciSession::OciOpen(const std::string& user, const std::string& password, const std::string& service)
{
    // Longer values would be cut, which could name another account: refuse them.
    if (user.size() > MAX_USER || password.size() > MAX_PASSWORD) {
        SetErrorText(OracleMessage(1017));
        return -1;
    }
    if (service.size() > MAX_SERVICE || user.size() + 1 + service.size() > MAX_LOGON_TEXT) {
        SetErrorText(OracleMessage(12154));
        return -1;
    }
    std::snprintf(m_szUser, sizeof m_szUser, "%s", user.c_str());
    std::snprintf(m_szPassword, sizeof m_szPassword, "%s", password.c_str());
    std::snprintf(m_szService, sizeof m_szService, "%s", service.c_str());

    m_strLogonKey = kvdbengine::KeptLogonKey(m_szUser, m_szPassword, m_szService);
    if (kvdbengine::TakeKeptLogon(m_strLogonKey, m_lda)) {
        std::memset(m_szPassword, 0, sizeof m_szPassword);
        if (oopen(&m_cda, &m_lda, nullptr, -1, -1, nullptr, -1) == 0)
            return 0;
        // a kept logon that cannot open a cursor any more: log on anew
        ologof(&m_lda);
        m_lda = Lda_Def{};
        std::snprintf(m_szPassword, sizeof m_szPassword, "%s", password.c_str());
    }

    // "user@service", or the user alone for the local default database
    const std::string logon = m_szService[0] ? std::string(m_szUser) + "@" + m_szService : std::string(m_szUser);
    const int rc = orlon(&m_lda, m_hda, logon.c_str(), -1, m_szPassword, -1, 0);
    std::memset(m_szPassword, 0, sizeof m_szPassword);
    if (rc != 0) {
        OciRecordError(m_lda.rc);
        return -1;
    }
    if (oopen(&m_cda, &m_lda, nullptr, -1, -1, nullptr, -1) != 0) {
        OciRecordError(m_cda.rc);
        ologof(&m_lda);
        return -1;
    }
    return 0;
}

int CKvOciSession::OciClose()
{
    if (m_cda.rc != 3113 && m_lda.rc != 3114) {
        if (oclose(&m_cda) != 0)
            OciRecordError(m_cda.rc);
        else if (KeepLogon())
            return 0;
    }
    const int rc = ologof(&m_lda);
    if (rc != 0) {
        OciRecordError(m_lda.rc);
        return -1;
    }
    return rc;
}

bool CKvOciSession::KeepLogon()
{
    const std::string key = std::move(m_strLogonKey);
    m_strLogonKey.clear();
    // what a log-off would leave undone is undone before the logon waits
    if (key.empty() || orol(&m_lda) != 0)
        return false;
    return kvdbengine::KeepLogon(key, m_lda);
}

int CKvOciSession::OciCommit()
{
    if (ocom(&m_lda) != 0) {
        OciRecordError(m_lda.rc);
        return -1;
    }
    return 0;
}

int CKvOciSession::OciRollback()
{
    if (orol(&m_lda) != 0) {
        OciRecordError(m_lda.rc);
        return -1;
    }
    return 0;
}

int CKvOciSession::OciParse(const char* sql)
{
    if (oparse(&m_cda, sql, -1, 0, 2) != 0) {
        OciRecordError(m_cda.rc);
        return -1;
    }
    return 0;
}

int CKvOciSession::OciExecute(const char* sql)
{
    if (OciParse(sql) != 0)
        return -1;
    if (oexec(&m_cda) != 0) {
        OciRecordError(m_cda.rc);
        return -1;
    }
    return static_cast<int>(m_cda.rpc);
}

int CKvOciSession::OciExecuteRows(const char* sql, const std::vector<std::vector<std::string>>& rows)
{
    if (OciParse(sql) != 0)
        return -1;
    if (rows.empty())
        return 0;
    const std::size_t columns = rows.front().size();
    // one buffer per placeholder, long enough for its longest value
    std::vector<std::size_t> widths(columns, 1);
    for (const std::vector<std::string>& row : rows) {
        if (row.size() != columns) {
            OciRecordError(1008);
            return -1;
        }
        for (std::size_t c = 0; c < columns; ++c)
            widths[c] = std::max(widths[c], row[c].size() + 1);
    }
    std::vector<std::vector<char>> buffers(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        buffers[c].assign(widths[c], '\0');
        if (obndrn(&m_cda, static_cast<int>(c) + 1, reinterpret_cast<unsigned char*>(buffers[c].data()),
                   static_cast<int>(widths[c]), OciString, -1, nullptr, nullptr, -1, -1) != 0) {
            OciRecordError(m_cda.rc);
            return -1;
        }
    }
    long long total = 0;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < columns; ++c) {
            std::memcpy(buffers[c].data(), row[c].data(), row[c].size());
            buffers[c][row[c].size()] = '\0';
        }
        if (oexec(&m_cda) != 0) {
            OciRecordError(m_cda.rc);
            return -1;
        }
        total += static_cast<long long>(m_cda.rpc);
    }
    return static_cast<int>(total);
}

int CKvOciSession::OciExecuteAndCommit(const char* sql)
{
    if (OciExecute(sql) < 0) {
        // keep the statement's message; the rollback only releases its work
        orol(&m_lda);
        return -1;
    }
    if (OciCommit() != 0) {
        orol(&m_lda);
        return -1;
    }
    return 0;
}

void CKvOciSession::FreeRows(CKvOciResult& result)
{
    result.m_text.clear();
    result.m_text.shrink_to_fit();
    result.m_cellEnds.clear();
    result.m_cellEnds.shrink_to_fit();
    result.m_nRows = 0;
    result.m_nCols = 0;
    result.m_nRowSlots = 0;
}
