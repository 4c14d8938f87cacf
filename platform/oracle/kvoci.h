// The release-7 Oracle Call Interface of the stand-in: the logon and cursor
// data areas and the calls the database engine makes, over a Session
// (ora_session.h).  Our own declarations, shaped after the published
// interface: each call returns 0 on success and otherwise the Oracle error
// number, which it also leaves in the data area's `rc`.
//
//   orlon   log on ("user", "user@service" or "user/password@service")
//   oopen   open a cursor on a logon
//   oparse  parse a statement (syntax and name errors are reported here)
//   odescr  describe select-list item pos (1, 2, ...); 1007 past the end
//   odefin  define the output buffer of select-list item pos
//   obndrv  bind a placeholder by name (":name"); obndrn by number (":1")
//   oexec   execute; `rpc` = rows changed by DML
//   ofen    fetch up to n rows into the defined arrays; `rpc` = rows fetched
//           so far; 1403 with the last partial batch at the end
//   oflng   read a piece of a LONG / LONG RAW item of the current row
//   ocom, orol   commit, roll back
//   oclose  close a cursor; ologof  log off
//   oerhms  the message text of an error number ("ORA-00942: ...\n")
//
// Data types (dbtype / ftype): 1 VARCHAR2, 2 NUMBER, 3 integer, 4 float,
// 5 NUL-terminated string, 8 LONG, 11 ROWID, 12 DATE (7-byte form), 23 RAW,
// 24 LONG RAW, 96 CHAR (blank-padded), 97 CHARZ.  odescr reports a DATE
// item as type 1 of size 9 (its DD-MON-YY text), a NUMBER as type 2 of
// size 22.  A NULL fetches with indicator -1 and returned length 0; a value
// longer than its element is cut, with its full length in the indicator and
// 1406 in its return code.
#pragma once

// Logon data area.
struct Lda_Def
{
    int rc = 0;              // return code of the last call on the logon
    unsigned long rpc = 0;   // not used by logon calls
    void* state = nullptr;   // the stand-in's logon; null when logged off
};

// Cursor data area.
struct Cda_Def
{
    int rc = 0;              // return code of the last call on the cursor
    unsigned long rpc = 0;   // rows processed
    unsigned short peo = 0;  // offset of a parse error in the statement (not located: 0)
    void* state = nullptr;   // the stand-in's cursor; null when closed
};

// Oracle external data types used with odescr/odefin/obndrv.
enum OciType : int {
    OciVarchar2 = 1,
    OciNumber = 2,
    OciInteger = 3,
    OciFloat = 4,
    OciString = 5,
    OciLong = 8,
    OciRowid = 11,
    OciDate = 12,
    OciRaw = 23,
    OciLongRaw = 24,
    OciChar = 96,
    OciCharz = 97
};

int orlon(Lda_Def* lda, unsigned char* hda, const char* uid, int uidl, const char* pswd, int pswdl, int audit);
int oopen(Cda_Def* cursor, Lda_Def* lda, const char* dbn, int dbnl, int arsize, const char* uid, int uidl);
int oparse(Cda_Def* cursor, const char* sqlstm, long sqllen, int defflg, unsigned long lngflg);
int odescr(Cda_Def* cursor, int pos, int* dbsize, short* dbtype, char* cbuf, int* cbufl, int* dsize, short* prec,
           short* scale, short* nullok);
int odefin(Cda_Def* cursor, int pos, unsigned char* buf, int bufl, int ftype, int scale, short* indp, const char* fmt,
           int fmtl, int fmtt, unsigned short* rlen, unsigned short* rcode);
int obndrv(Cda_Def* cursor, const char* sqlvar, int sqlvl, unsigned char* progv, int progvl, int ftype, int scale,
           short* indp, const char* fmt, int fmtl, int fmtt);
int obndrn(Cda_Def* cursor, int sqlvn, unsigned char* progv, int progvl, int ftype, int scale, short* indp,
           const char* fmt, int fmtl, int fmtt);
int oexec(Cda_Def* cursor);
int ofen(Cda_Def* cursor, int nrows);
int oflng(Cda_Def* cursor, int pos, unsigned char* buf, long bufl, int dtype, unsigned long* retl, long offset);
int ocom(Lda_Def* lda);
int orol(Lda_Def* lda);
int oclose(Cda_Def* cursor);
int ologof(Lda_Def* lda);
int oerhms(Lda_Def* lda, int rcode, char* buf, int bufsiz);
