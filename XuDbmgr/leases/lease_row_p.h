// One row of a dataset's lease-history table _LEH as host variables, in
// table order, and the column texts of its CREATE statement.  The sale's
// lease-info load and the PI state-lease load write it.
#pragma once

#include "xudbmgr_p.h"

#include <string>

namespace xudbmgr::lease {

// The column list of _LEH after "create table <name>(", with the closing
// parenthesis: 39 columns, REFNUM first.
inline constexpr const char* kLehColumns =
    " REFNUM NUMBER NOT NULL,AREACODE VARCHAR2(6) NOT NULL,LBNUM    NUMBER(4) NOT NULL,LBEXT    VARCHAR2(3),"
    "LENUM    VARCHAR2(10),SNAM     VARCHAR2(4),OPN      VARCHAR2(31),OPC      NUMBER(6),ACR      NUMBER(10,3),"
    "INITA    NUMBER(14,4),BON      NUMBER(16,2),BONA     NUMBER(12,2),STAT     VARCHAR2(25),"
    "MINER    VARCHAR2(11),SDATE    DATE,STATDAT  DATE,EFDATE   DATE,TDATE    DATE,EDATE    DATE,"
    "REVDATE  DATE,DIST     VARCHAR2(1),LEFLAG   NUMBER(2),INT      VARCHAR2(1),ORD4     VARCHAR2(1),"
    "PLOTFLG  VARCHAR2(1),LPLANA   VARCHAR2(1),LSOPAC   VARCHAR2(1),LQUALT   VARCHAR2(1),LLOWAT   NUMBER(5),"
    "LHIWAT   NUMBER(5),LMROV    NUMBER(9),LDROV    NUMBER(9),LFPRODAT DATE,LYEARS   NUMBER(2),"
    "LNUMBLK  NUMBER(2),LEASTYP  VARCHAR2(2),LAHFLAG  VARCHAR2(2),LROYALTY NUMBER(10,7),LSRCODE  VARCHAR2(4)) ";

// The outline tables _LEL and _LEL2.
inline constexpr const char* kOutlineColumns =
    "REFNUM  NUMBER,PTNUM   NUMBER(4),LAT     NUMBER(11,6),LON     NUMBER(11,6)) ";

// The lessee table _LEO: REFNUM, then these columns.
inline constexpr const char* kLeoColumnsAfterRefnum =
    "OCSNUM  VARCHAR2(10),ASSIGNMENT VARCHAR2(1),DEPTHGROUP NUMBER(1),BIDORDER   NUMBER(2),"
    "APPDATE    DATE,EFFDATE    DATE,OWNER      VARCHAR2(31),OPCENT     NUMBER(9,5),OPDATE     DATE,"
    "LEOCODE    VARCHAR2(5),LEACRES    NUMBER(10,3),SCRIPT     VARCHAR2(80)) ";

// The 38 values after REFNUM.  Dates are texts yyyymmdd (empty: null);
// an empty text binds null; numbers carry an indicator for null.
struct LeaseRow
{
    detail::TextVar<6> areacode;
    detail::NumVar<int> lbnum;
    detail::TextVar<3> lbext;
    detail::TextVar<10> lenum;
    detail::TextVar<4> snam;
    detail::TextVar<31> opn;
    detail::NumVar<int> opc;
    // Amounts are doubles, not single precision: a float loses the dollars
    // of a bonus above 16,777,216.
    detail::NumVar<double> acr, inita, bon, bona;
    detail::TextVar<25> stat;
    detail::TextVar<11> miner;
    detail::TextVar<8> sdate, statdat, efdate, tdate, edate, revdate;
    detail::TextVar<1> dist;
    detail::NumVar<short> leflag;
    detail::TextVar<1> int_, ord4, plotflg, lplana, lsopac, lqualt;
    detail::NumVar<int> llowat, lhiwat, lmrov, ldrov;
    detail::TextVar<8> lfprodat;
    detail::NumVar<short> lyears, lnumblk;
    detail::TextVar<2> leastyp, lahflag;
    detail::NumVar<double> lroyalty;
    detail::TextVar<4> lsrcode;

    // The binds in table order; without REVDATE when the statement writes
    // the database's date, without LENUM (then last) for an update.
    kvora::esql::HostVars Binds(bool withRevdate, bool lenumLast);
};

// "insert into <t> values(<t>_seq.nextval, :c1 ... :c38)" with the dates
// converted from yyyymmdd; `sysdateRevision` writes the database's date
// as REVDATE instead of bind 19.
std::string LeaseInsert(const std::string& table, bool sysdateRevision);
// "update <t> set areacode=:c1 ... lsrcode=:c37 where lenum = :c".
std::string LeaseUpdate(const std::string& table, bool sysdateRevision);

// The first lease number that occurs more than once in the table (empty
// when none): a unique lease index cannot be built on it.  False after a
// database error.
bool DuplicateLease(const std::string& table, std::string& lenum);

} // namespace xudbmgr::lease
