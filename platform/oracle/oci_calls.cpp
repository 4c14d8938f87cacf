// The OCI 7 calls of the stand-in (see kvoci.h) over Session and Cursor.
#include "kvoci.h"

#include "ora_cursor.h"
#include "ora_hostvalue_p.h"
#include "ora_ident.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace kvora {

namespace {

struct OciCursor;

struct OciLogon
{
    std::unique_ptr<Session> session;
    Error last;                       // the last error, with its details
    bool lost = false;                // a call ended with 3113: later calls get 3114
    std::vector<OciCursor*> cursors;  // open cursors of the logon
};

struct OciDefine
{
    unsigned char* buf = nullptr;
    int size = 0;                 // element size
    int type = 0;
    short* ind = nullptr;
    unsigned short* rlen = nullptr;
    unsigned short* rcode = nullptr;
    std::string longValue;        // whole LONG / LONG RAW of the current row
    bool directNumber = false;    // numbers written straight into the element
    bool plain = false;           // a string element of a column Cursor::PlainText reads
    std::size_t room = 0;         // characters of a plain value copied as it is
};

struct OciBind
{
    std::string name;             // upper case, without ':'
    unsigned char* value = nullptr;
    int size = 0;
    int type = 0;
    short* ind = nullptr;
};

struct OciCursor
{
    OciLogon* logon = nullptr;    // null once the logon ended
    std::unique_ptr<Cursor> cursor;
    std::vector<OciDefine> defines;
    std::vector<OciBind> binds;
    std::string scratch;          // texts made for the fetched values
    bool executed = false;
    bool atEnd = false;
};

OciLogon* LogonOf(Lda_Def* lda)
{
    return lda ? static_cast<OciLogon*>(lda->state) : nullptr;
}

// The error of the last logon of the thread that failed, and its logon
// area, which has no logon to keep it.
thread_local Error g_logonError;
thread_local const Lda_Def* g_logonErrorLda = nullptr;

OciCursor* CursorOf(Cda_Def* cda)
{
    return cda ? static_cast<OciCursor*>(cda->state) : nullptr;
}

int Fail(Cda_Def* cda, OciCursor* c, const Error& e)
{
    cda->rc = e.code;
    if (c && c->logon) {
        c->logon->last = e;
        c->logon->lost = c->logon->lost || e.code == 3113;
    }
    return e.code;
}

int Fail(Lda_Def* lda, const Error& e)
{
    lda->rc = e.code;
    if (OciLogon* l = LogonOf(lda))
        l->last = e;
    return e.code;
}

// The cursor of a call, or an error code: 1001 closed, 3114 logged off.
OciCursor* Usable(Cda_Def* cda, int& rc)
{
    if (!cda) {
        rc = 1001;
        return nullptr;
    }
    OciCursor* c = CursorOf(cda);
    if (!c) {
        rc = cda->rc = 1001;
        return nullptr;
    }
    if (!c->logon || c->logon->lost) {
        rc = cda->rc = 3114;
        return nullptr;
    }
    return c;
}

std::string TextArg(const char* p, long length)
{
    if (!p)
        return std::string();
    return length < 0 ? std::string(p) : std::string(p, static_cast<std::size_t>(length));
}

// Describe information: DATE reads as its DD-MON-YY text; a VARCHAR2 of n
// characters takes up to four bytes each in UTF-8, its size in bytes.
void Describe(const ColumnInfo& c, int& size, short& type)
{
    constexpr int kUtf8Bytes = 4;
    switch (c.type) {
    case ColType::Number: type = OciNumber; size = 22; break;
    case ColType::Date: type = OciVarchar2; size = 9; break;
    case ColType::Char: type = OciChar; size = c.length; break;
    case ColType::Long: type = OciLong; size = 0; break;
    case ColType::LongRaw: type = OciLongRaw; size = 0; break;
    case ColType::Raw: type = OciRaw; size = c.length; break;
    case ColType::Rowid: type = OciRowid; size = 18; break;
    case ColType::Varchar2: type = OciVarchar2; size = c.length * kUtf8Bytes; break;
    }
}

inline void SetReturn(OciDefine& d, int k, int length, unsigned short code, short indicator)
{
    if (d.ind)
        d.ind[k] = indicator;
    if (d.rlen)
        d.rlen[k] = static_cast<unsigned short>(std::clamp(length, 0, 65535));
    if (d.rcode)
        d.rcode[k] = code;
}

// Copies `value` into element k; text types are cut to the element.
void StoreBytes(OciDefine& d, int k, std::string_view value)
{
    unsigned char* el = d.buf + static_cast<std::size_t>(k) * static_cast<std::size_t>(d.size);
    const bool terminated = d.type == OciString || d.type == OciCharz;
    const std::size_t room = static_cast<std::size_t>(std::max(0, terminated ? d.size - 1 : d.size));
    const std::size_t n = std::min(room, value.size());
    std::memcpy(el, value.data(), n);
    std::size_t length = n;
    if (d.type == OciChar || d.type == OciCharz) {
        std::memset(el + n, ' ', room - n);
        length = room;
    }
    if (terminated && d.size > 0)
        el[length] = 0;
    const bool cut = value.size() > room;
    if (cut && (d.type == OciLong || d.type == OciLongRaw)) {
        SetReturn(d, k, static_cast<int>(n), 1406, 0);
        return;
    }
    if (cut && !d.ind)
        throw OraException(1406);
    SetReturn(d, k, static_cast<int>(length), cut ? 1406 : 0,
              cut ? static_cast<short>(std::min<std::size_t>(value.size(), 32767)) : 0);
}

void StoreNull(OciDefine& d, int k, unsigned char* el)
{
    if (!d.ind)
        throw OraException(1405);
    if ((d.type == OciString || d.type == OciCharz) && d.size > 0)
        el[0] = 0;
    d.longValue.clear();
    SetReturn(d, k, 0, 1405, -1);
}

// The value of a plain column into its string or VARCHAR2 element k: as it
// is when it fits, else by StoreBytes' cutting rules.
inline void StorePlain(const Cursor& c, OciDefine& d, int col, int k, unsigned char* el)
{
    char number[kOracleNumberTextMax];
    char* const direct = reinterpret_cast<char*>(el);
    std::string_view text;
    if (!c.PlainText(col, d.directNumber ? direct : number, text)) {
        StoreNull(d, k, el);
        return;
    }
    const std::size_t n = text.size();
    if (n > d.room) {
        StoreBytes(d, k, text);
        return;
    }
    // A number written into the element is there already.
    if (text.data() != direct && n)
        std::memcpy(el, text.data(), n);
    if (d.type == OciString)
        el[n] = 0;
    if (d.ind)
        d.ind[k] = 0;
    if (d.rlen)
        d.rlen[k] = static_cast<unsigned short>(std::min<std::size_t>(n, 65535));
    if (d.rcode)
        d.rcode[k] = 0;
}

// Row k of the fetch into the elements of `defines`, those of the columns
// in order; `scratch` takes the texts made for the values.
void StoreRow(Cursor& c, std::span<OciDefine> defines, std::string& scratch, int k)
{
    for (std::size_t i = 0; i < defines.size(); ++i) {
        OciDefine& d = defines[i];
        if (!d.buf)
            continue;
        const int col = static_cast<int>(i);
        unsigned char* el = d.buf + static_cast<std::size_t>(k) * static_cast<std::size_t>(d.size);
        if (d.plain) {
            StorePlain(c, d, col, k, el);
            continue;
        }
        const int type = c.ValueType(col);
        if (type == SQLITE_NULL) {
            StoreNull(d, k, el);
            continue;
        }
        if (d.directNumber && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) {
            const std::size_t n = c.NumberText(col, type, reinterpret_cast<char*>(el));
            if (d.type == OciString)
                el[n] = 0;
            SetReturn(d, k, static_cast<int>(n), 0, 0);
            continue;
        }
        switch (d.type) {
        case OciInteger:
            WriteHostInteger(el, static_cast<std::size_t>(d.size), ColumnAsInteger(c, col));
            SetReturn(d, k, d.size, 0, 0);
            break;
        case OciFloat:
            WriteHostFloat(el, static_cast<std::size_t>(d.size), ColumnAsDouble(c, col));
            SetReturn(d, k, d.size, 0, 0);
            break;
        case OciDate: {
            unsigned char bytes[7];
            if (c.Column(col).type != ColType::Date || !DateBytes(c.Bytes(col), bytes))
                throw OraException(932, {"DATE", ColTypeName(c.Column(col).type)});
            std::memcpy(el, bytes, static_cast<std::size_t>(std::min(d.size, 7)));
            SetReturn(d, k, 7, 0, 0);
            break;
        }
        case OciRaw:
        case OciLongRaw:
            d.longValue.assign(c.Bytes(col));
            StoreBytes(d, k, d.longValue);
            break;
        default: {
            const std::string_view value = c.RenderText(col, type, scratch);
            if (d.type == OciLong)
                d.longValue.assign(value);
            StoreBytes(d, k, value);
            break;
        }
        }
    }
}

void ApplyBinds(OciCursor& oc)
{
    Cursor& c = *oc.cursor;
    for (int p = 1; p <= c.BindCount(); ++p) {
        const std::string& name = c.BindName(p);
        auto it = std::find_if(oc.binds.begin(), oc.binds.end(), [&](const OciBind& b) { return b.name == name; });
        if (it == oc.binds.end())
            throw OraException(1008);
        const OciBind& b = *it;
        if ((b.ind && *b.ind == -1) || !b.value) {
            c.BindNull(p);
            continue;
        }
        const char* text = reinterpret_cast<const char*>(b.value);
        switch (b.type) {
        case OciString:
        case OciCharz: {
            const std::size_t limit = b.size < 0 ? std::strlen(text) : static_cast<std::size_t>(b.size);
            c.BindText(p, std::string_view(text, strnlen(text, limit)));
            break;
        }
        case OciVarchar2:
        case OciChar:
        case OciLong:
            c.BindText(p, std::string_view(text, static_cast<std::size_t>(std::max(0, b.size))));
            break;
        case OciInteger:
            c.BindInteger(p, ReadHostInteger(b.value, static_cast<std::size_t>(b.size)));
            break;
        case OciFloat:
            c.BindDouble(p, ReadHostFloat(b.value, static_cast<std::size_t>(b.size)));
            break;
        case OciRaw:
        case OciLongRaw:
            c.BindBlob(p, std::string_view(text, static_cast<std::size_t>(std::max(0, b.size))));
            break;
        default:
            throw OraException(3115);
        }
    }
}

bool ValidBindType(int type, int size)
{
    switch (type) {
    case OciInteger: return size == 1 || size == 2 || size == 4 || size == 8;
    case OciFloat: return size == 4 || size == 8;
    case OciString: case OciCharz: case OciVarchar2: case OciChar: case OciLong: case OciRaw: case OciLongRaw:
        return true;
    default: return false;
    }
}

int Bind(Cda_Def* cda, std::string name, unsigned char* progv, int progvl, int ftype, short* indp)
{
    int rc = 0;
    OciCursor* c = Usable(cda, rc);
    if (!c)
        return rc;
    if (!ValidBindType(ftype, progvl))
        return Fail(cda, c, MakeError(3115));
    if (!name.empty() && name.front() == ':')
        name.erase(name.begin());
    name = ToUpperAscii(name);
    bool known = false;
    for (int p = 1; p <= c->cursor->BindCount(); ++p)
        known = known || c->cursor->BindName(p) == name;
    if (!known)
        return Fail(cda, c, MakeError(1036));
    OciBind b{name, progv, progvl, ftype, indp};
    auto it = std::find_if(c->binds.begin(), c->binds.end(), [&](const OciBind& x) { return x.name == name; });
    if (it == c->binds.end())
        c->binds.push_back(b);
    else
        *it = b;
    cda->rc = 0;
    return 0;
}

// ocom / orol: ends the logon's transaction.
int EndWork(Lda_Def* lda, bool commit)
{
    OciLogon* logon = LogonOf(lda);
    if (!logon || logon->lost)
        return lda ? (lda->rc = 3114) : 3114;
    Error e;
    if (!(commit ? logon->session->Commit(e) : logon->session->Rollback(e)))
        return Fail(lda, e);
    lda->rc = 0;
    return 0;
}

} // namespace

} // namespace kvora

using namespace kvora;

// The host data area is not needed: the logon area points at our state.
int orlon(Lda_Def* lda, unsigned char*, const char* uid, int uidl, const char* pswd, int pswdl, int)
{
    if (!lda)
        return 1012;
    std::string user = TextArg(uid, uidl);
    std::string password = TextArg(pswd, pswdl);
    std::string service;
    if (const std::size_t at = user.find('@'); at != std::string::npos) {
        service = user.substr(at + 1);
        user.erase(at);
    }
    if (const std::size_t slash = user.find('/'); slash != std::string::npos) {
        if (password.empty())
            password = user.substr(slash + 1);
        user.erase(slash);
    }
    Error error;
    std::unique_ptr<Session> session = Session::Logon(user, password, service, error);
    if (!session) {
        lda->rc = error.code;
        lda->state = nullptr;
        g_logonError = error;
        g_logonErrorLda = lda;
        return error.code;
    }
    auto* logon = new OciLogon;
    logon->session = std::move(session);
    lda->state = logon;
    lda->rc = 0;
    return 0;
}

int oopen(Cda_Def* cursor, Lda_Def* lda, const char*, int, int, const char*, int)
{
    if (!cursor)
        return 1001;
    OciLogon* logon = LogonOf(lda);
    if (!logon) {
        cursor->rc = 1012;
        return 1012;
    }
    if (CursorOf(cursor))
        oclose(cursor);
    auto* c = new OciCursor;
    c->logon = logon;
    c->cursor = std::make_unique<Cursor>(*logon->session);
    logon->cursors.push_back(c);
    cursor->state = c;
    cursor->rc = 0;
    cursor->rpc = 0;
    cursor->peo = 0;
    return 0;
}

int oparse(Cda_Def* cda, const char* sqlstm, long sqllen, int, unsigned long)
{
    int rc = 0;
    OciCursor* c = Usable(cda, rc);
    if (!c)
        return rc;
    c->defines.clear();
    c->binds.clear();
    c->executed = false;
    c->atEnd = false;
    cda->rpc = 0;
    cda->peo = 0;
    try {
        c->cursor->Parse(TextArg(sqlstm, sqllen));
    } catch (const OraException& e) {
        return Fail(cda, c, e.error());
    }
    c->defines.resize(static_cast<std::size_t>(c->cursor->ColumnCount()));
    cda->rc = 0;
    return 0;
}

int odescr(Cda_Def* cda, int pos, int* dbsize, short* dbtype, char* cbuf, int* cbufl, int* dsize, short* prec,
           short* scale, short* nullok)
{
    int rc = 0;
    OciCursor* c = Usable(cda, rc);
    if (!c)
        return rc;
    if (!c->cursor->IsParsed())
        return Fail(cda, c, MakeError(1003));
    if (pos < 1 || pos > c->cursor->ColumnCount())
        return Fail(cda, c, MakeError(1007));
    const ColumnInfo& col = c->cursor->Column(pos - 1);
    int size = 0;
    short type = 0;
    Describe(col, size, type);
    if (dbsize)
        *dbsize = size;
    if (dbtype)
        *dbtype = type;
    if (cbuf && cbufl) {
        const std::size_t n = std::min<std::size_t>(col.name.size(), static_cast<std::size_t>(std::max(0, *cbufl)));
        std::memcpy(cbuf, col.name.data(), n);
        *cbufl = static_cast<int>(n);
    }
    if (dsize)
        *dsize = col.type == ColType::Number ? 40 : size;
    if (prec)
        *prec = static_cast<short>(std::max(0, col.precision));
    if (scale)
        *scale = static_cast<short>(std::max(0, col.scale));
    if (nullok)
        *nullok = col.nullable ? 1 : 0;
    cda->rc = 0;
    return 0;
}

int odefin(Cda_Def* cda, int pos, unsigned char* buf, int bufl, int ftype, int, short* indp, const char*, int, int,
           unsigned short* rlen, unsigned short* rcode)
{
    int rc = 0;
    OciCursor* c = Usable(cda, rc);
    if (!c)
        return rc;
    if (pos < 1 || pos > static_cast<int>(c->defines.size()))
        return Fail(cda, c, MakeError(1007));
    // A fetch takes what a bind takes, and ROWID and the 7-byte DATE.
    if (!ValidBindType(ftype, bufl) && ftype != OciRowid && ftype != OciDate)
        return Fail(cda, c, MakeError(3115));
    if (!buf || bufl <= 0)
        return Fail(cda, c, MakeError(1036));
    OciDefine& d = c->defines[static_cast<std::size_t>(pos - 1)];
    d = OciDefine{};
    d.buf = buf;
    d.size = bufl;
    d.type = ftype;
    d.ind = indp;
    d.rlen = rlen;
    d.rcode = rcode;
    cda->rc = 0;
    return 0;
}

int obndrv(Cda_Def* cda, const char* sqlvar, int sqlvl, unsigned char* progv, int progvl, int ftype, int,
           short* indp, const char*, int, int)
{
    return Bind(cda, TextArg(sqlvar, sqlvl), progv, progvl, ftype, indp);
}

int obndrn(Cda_Def* cda, int sqlvn, unsigned char* progv, int progvl, int ftype, int, short* indp, const char*, int,
           int)
{
    return Bind(cda, std::to_string(sqlvn), progv, progvl, ftype, indp);
}

int oexec(Cda_Def* cda)
{
    int rc = 0;
    OciCursor* c = Usable(cda, rc);
    if (!c)
        return rc;
    if (!c->cursor->IsParsed())
        return Fail(cda, c, MakeError(1003));
    cda->rpc = 0;
    try {
        ApplyBinds(*c);
        const long long rows = c->cursor->Execute();
        cda->rpc = static_cast<unsigned long>(rows);
    } catch (const OraException& e) {
        c->executed = false;
        return Fail(cda, c, e.error());
    }
    c->executed = c->cursor->IsQuery();
    c->atEnd = false;
    cda->rc = 0;
    return 0;
}

int ofen(Cda_Def* cda, int nrows)
{
    int rc = 0;
    OciCursor* c = Usable(cda, rc);
    if (!c)
        return rc;
    if (!c->executed)
        return Fail(cda, c, MakeError(1002));
    if (c->atEnd)
        return Fail(cda, c, MakeError(1403));
    try {
        // A number fits any string or VARCHAR2 element of at least its
        // longest text; CHAR columns pad it, so they take the general path.
        for (std::size_t i = 0; i < c->defines.size(); ++i) {
            OciDefine& d = c->defines[i];
            const int room = d.type == OciString ? d.size - 1 : d.size;
            const ColType column = c->cursor->Column(static_cast<int>(i)).type;
            const bool text = d.type == OciString || d.type == OciVarchar2;
            d.directNumber = text && room >= static_cast<int>(kOracleNumberTextMax) && column != ColType::Char;
            d.plain = text && column != ColType::Char && column != ColType::Date;
            d.room = static_cast<std::size_t>(std::max(0, room));
        }
        Cursor& cursor = *c->cursor;
        const std::span<OciDefine> defines(c->defines);
        for (int k = 0; k < std::max(1, nrows); ++k) {
            if (!cursor.Fetch()) {
                c->atEnd = true;
                break;
            }
            StoreRow(cursor, defines, c->scratch, k);
        }
    } catch (const OraException& e) {
        cda->rpc = static_cast<unsigned long>(c->cursor->RowsProcessed());
        return Fail(cda, c, e.error());
    }
    cda->rpc = static_cast<unsigned long>(c->cursor->RowsProcessed());
    if (c->atEnd)
        return Fail(cda, c, MakeError(1403));
    cda->rc = 0;
    return 0;
}

int oflng(Cda_Def* cda, int pos, unsigned char* buf, long bufl, int, unsigned long* retl, long offset)
{
    int rc = 0;
    OciCursor* c = Usable(cda, rc);
    if (!c)
        return rc;
    if (pos < 1 || pos > static_cast<int>(c->defines.size()))
        return Fail(cda, c, MakeError(1007));
    const OciDefine& d = c->defines[static_cast<std::size_t>(pos - 1)];
    if (d.type != OciLong && d.type != OciLongRaw)
        return Fail(cda, c, MakeError(3115));
    const std::size_t start = offset < 0 ? 0 : static_cast<std::size_t>(offset);
    const std::size_t n =
        start >= d.longValue.size() ? 0 : std::min(d.longValue.size() - start, static_cast<std::size_t>(std::max(0L, bufl)));
    if (n)
        std::memcpy(buf, d.longValue.data() + start, n);
    if (retl)
        *retl = n;
    cda->rc = 0;
    return 0;
}

int ocom(Lda_Def* lda)
{
    return EndWork(lda, true);
}

int orol(Lda_Def* lda)
{
    return EndWork(lda, false);
}

int oclose(Cda_Def* cda)
{
    OciCursor* c = CursorOf(cda);
    if (!c)
        return cda ? (cda->rc = 1001) : 1001;
    if (c->logon) {
        auto& list = c->logon->cursors;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
    }
    delete c;
    cda->state = nullptr;
    cda->rc = 0;
    return 0;
}

int ologof(Lda_Def* lda)
{
    OciLogon* logon = LogonOf(lda);
    if (!logon)
        return lda ? (lda->rc = 3114) : 3114;
    for (OciCursor* c : logon->cursors) {
        c->cursor.reset();
        c->logon = nullptr;
    }
    delete logon;
    lda->state = nullptr;
    lda->rc = 0;
    return 0;
}

int oerhms(Lda_Def* lda, int rcode, char* buf, int bufsiz)
{
    if (!buf || bufsiz <= 0)
        return 0;
    OciLogon* logon = LogonOf(lda);
    std::string text = (logon && logon->last.code == rcode) ? logon->last.text : MakeError(rcode).text;
    // A failed logon's words say more than its number (which server, which
    // folder).
    if (!logon && lda == g_logonErrorLda && g_logonError.code == rcode)
        text = g_logonError.text;
    text += '\n';
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(bufsiz - 1));
    std::memcpy(buf, text.data(), n);
    buf[n] = 0;
    return static_cast<int>(n);
}
