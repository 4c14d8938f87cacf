-- Leases of dataset ${DS}: lease headers with their reference-number
-- sequence, lease outlines, assignment outlines and lessees.

-- Lease header.  Rows are inserted by position, so the column order is
-- binding.  LEFLAG 4 marks an irregular lease (drawn from _LEL); PLOTFLG "Y"
-- is drawn.
create table ${OWNER}.${DS}_LEH (
 REFNUM NUMBER NOT NULL,
 AREACODE VARCHAR2(6) NOT NULL,
 LBNUM    NUMBER(4) NOT NULL,
 LBEXT    VARCHAR2(3),
 LENUM    VARCHAR2(10),
 SNAM     VARCHAR2(4),
 OPN      VARCHAR2(31),
 OPC      NUMBER(6),
 ACR      NUMBER(10,3),
 INITA    NUMBER(14,4),
 BON      NUMBER(16,2),
 BONA     NUMBER(12,2),
 STAT     VARCHAR2(25),
 MINER    VARCHAR2(11),
 SDATE    DATE,
 STATDAT  DATE,
 EFDATE   DATE,
 TDATE    DATE,
 EDATE    DATE,
 REVDATE  DATE,
 DIST     VARCHAR2(1),
 LEFLAG   NUMBER(2),
 INT      VARCHAR2(1),
 ORD4     VARCHAR2(1),
 PLOTFLG  VARCHAR2(1),
 LPLANA   VARCHAR2(1),
 LSOPAC   VARCHAR2(1),
 LQUALT   VARCHAR2(1),
 LLOWAT   NUMBER(5),
 LHIWAT   NUMBER(5),
 LMROV    NUMBER(9),
 LDROV    NUMBER(9),
 LFPRODAT DATE,
 LYEARS   NUMBER(2),
 LNUMBLK  NUMBER(2),
 LEASTYP  VARCHAR2(2),
 LAHFLAG  VARCHAR2(2),
 LROYALTY NUMBER(10,7),
 LSRCODE  VARCHAR2(4),
 CONSTRAINT PK_${DS}_LEH PRIMARY KEY (REFNUM)
   USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0),
 CONSTRAINT UK_${DS}_LEH UNIQUE (LENUM)
   USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)
) TABLESPACE PROD_DATA STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 );
create index ${OWNER}.${DS}_LEH_IDX on ${OWNER}.${DS}_LEH (areacode,lbnum,lbext)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 10);
create sequence ${OWNER}.${DS}_LEH_SEQ start with 1;
grant select on ${OWNER}.${DS}_LEH to PUBLIC;

-- Vertices of a lease's own outline (no pen codes).
create table ${OWNER}.${DS}_LEL (
  REFNUM NUMBER,
  PTNUM  NUMBER(4),
  LAT    NUMBER(11,6),
  LON    NUMBER(11,6),
  CONSTRAINT FK_${DS}_LEL FOREIGN KEY (REFNUM) REFERENCES ${OWNER}.${DS}_LEH (REFNUM) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 );
create index ${OWNER}.${DS}_LEL_IDX on ${OWNER}.${DS}_LEL (refnum,ptnum)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.${DS}_LEL_IDX2 on ${OWNER}.${DS}_LEL (lat)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.${DS}_LEL_IDX3 on ${OWNER}.${DS}_LEL (lon)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_LEL to PUBLIC;

-- Outlines of lease assignments, keyed by the REFNUM of the _LEO rows of
-- the assignment.
create table ${OWNER}.${DS}_LEL2 (
  REFNUM NUMBER,
  PTNUM  NUMBER(4),
  LAT    NUMBER(11,6),
  LON    NUMBER(11,6)
) TABLESPACE PROD_DATA STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 );
create index ${OWNER}.${DS}_LEL2_IDX on ${OWNER}.${DS}_LEL2 (refnum,ptnum)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_LEL2 to PUBLIC;

-- Lessees: one row per owner of a lease (or of one of its assignments, then
-- ASSIGNMENT names it and REFNUM keys its _LEL2 outline).  LEOCODE is the
-- company number right-justified in five characters.
create table ${OWNER}.${DS}_LEO (
  REFNUM     NUMBER,
  OCSNUM     VARCHAR2(10),
  ASSIGNMENT VARCHAR2(1),
  DEPTHGROUP NUMBER(1),
  BIDORDER   NUMBER(2),
  APPDATE    DATE,
  EFFDATE    DATE,
  OWNER      VARCHAR2(31),
  OPCENT     NUMBER(9,5),
  OPDATE     DATE,
  LEOCODE    VARCHAR2(5),
  LEACRES    NUMBER(10,3),
  SCRIPT     VARCHAR2(80)
) TABLESPACE PROD_DATA STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 );
create index ${OWNER}.${DS}_LEO_IDX on ${OWNER}.${DS}_LEO (ocsnum,assignment,opcent)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.${DS}_LEO_IDX2 on ${OWNER}.${DS}_LEO (refnum)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_LEO to PUBLIC;

-- Operating-rights levels of the leases: REFNUM numbers the level (its
-- owners in _OPRIGHT, its designated operator in _OPDES), OCSNUM is the
-- lease number; a level without an execution date is not in force.
create table ${OWNER}.${DS}_OPLEVEL (
  REFNUM      NUMBER NOT NULL,
  OCSNUM      VARCHAR2(10),
  DESCRIPTION VARCHAR2(2000),
  EXDATE      DATE,
  APPDATE     DATE,
  EFDATE      DATE,
  DESDATE     DATE
) TABLESPACE PROD_DATA STORAGE ( INITIAL 100K NEXT 100K PCTINCREASE 10 );
create index ${OWNER}.${DS}_OPLEVEL_IDX on ${OWNER}.${DS}_OPLEVEL (ocsnum)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.${DS}_OPLEVEL_IDX2 on ${OWNER}.${DS}_OPLEVEL (refnum)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_OPLEVEL to PUBLIC;

-- The owners of an operating-rights level; their OPCENT make 100.
create table ${OWNER}.${DS}_OPRIGHT (
  REFNUM   NUMBER NOT NULL,
  OPERATOR VARCHAR2(60),
  OPCODE   NUMBER,
  OPCENT   NUMBER(9,5)
) TABLESPACE PROD_DATA STORAGE ( INITIAL 100K NEXT 100K PCTINCREASE 10 );
create index ${OWNER}.${DS}_OPRIGHT_IDX on ${OWNER}.${DS}_OPRIGHT (refnum)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_OPRIGHT to PUBLIC;

-- The designated operator of an operating-rights level.
create table ${OWNER}.${DS}_OPDES (
  REFNUM  NUMBER NOT NULL,
  DESOPER VARCHAR2(74),
  DESCODE NUMBER
) TABLESPACE PROD_DATA STORAGE ( INITIAL 100K NEXT 100K PCTINCREASE 10 );
create index ${OWNER}.${DS}_OPDES_IDX on ${OWNER}.${DS}_OPDES (refnum)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_OPDES to PUBLIC;

-- Lease remarks by approval date and sequence; a designation remark reads
-- "<code> DESIGNATES <code> ...", the codes being operator codes.
create table ${OWNER}.${DS}_LEREM (
  LESNUM      VARCHAR2(10),
  APP_DATE    DATE,
  APP_TIME    NUMBER,
  OWN_GRP     VARCHAR2(1),
  REM_TYPE    VARCHAR2(2),
  REM_SEQ_NUM NUMBER,
  LES_REM     VARCHAR2(197)
) TABLESPACE PROD_DATA STORAGE ( INITIAL 100K NEXT 100K PCTINCREASE 10 );
create index ${OWNER}.${DS}_LEREM_IDX on ${OWNER}.${DS}_LEREM (lesnum)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_LEREM to PUBLIC;

-- Well statistics per lease as of CAL_DATE: TOTAL_WELLS is EXP_WELLS plus
-- DEV_WELLS; PROD_DATE is the last production month as the number yyyymm.
create table ${OWNER}.${DS}_LESTAT (
  LEASENUMBER    VARCHAR2(10),
  WELLNAME       VARCHAR2(10),
  SPUDDATE       DATE,
  COMPDATE       DATE,
  FIRST_WELLNAME VARCHAR2(10),
  FIRST_SPUDDATE DATE,
  TOTAL_WELLS    NUMBER,
  EXP_WELLS      NUMBER,
  DEV_WELLS      NUMBER,
  CAL_DATE       DATE,
  PROD_DATE      NUMBER(6),
  DRILL_WELLS    NUMBER,
  DIZI_WELLS     NUMBER,
  PENDING_APD    NUMBER,
  DRILL_ACTIVE   NUMBER,
  DRILL_INACTIVE NUMBER,
  PA_BORE        NUMBER,
  OTHER_BORE     NUMBER,
  PROD_OIL       NUMBER,
  OSI_DIZI       NUMBER,
  GSI_DIZI       NUMBER,
  INJECTION_DIZI NUMBER,
  CAPACITY_DIZI  NUMBER,
  PROD_GAS       NUMBER
) TABLESPACE PROD_DATA STORAGE ( INITIAL 100K NEXT 100K PCTINCREASE 10 );
create index ${OWNER}.${DS}_LESTAT_IDX on ${OWNER}.${DS}_LESTAT (leasenumber)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_LESTAT to PUBLIC;

-- Dated comments on a lease (ID is the lease number), as the comment
-- editor keeps them: REC_SEQ numbers the rows of a comment from 0; rows
-- are inserted by position.
create table ${OWNER}.${DS}_LEASE_COMMENT (
  ID            VARCHAR2(20) NOT NULL,
  REC_SEQ       NUMBER NOT NULL,
  COMMENTS      VARCHAR2(80),
  USER_ID       VARCHAR2(20),
  REVISION_DATE DATE,
  CONSTRAINT pk_${DS}_LEASE_COMMENT PRIMARY KEY (ID, REC_SEQ)
) TABLESPACE PROD_DATA STORAGE ( INITIAL 100K NEXT 100K PCTINCREASE 10 );
grant select, insert, update, delete on ${OWNER}.${DS}_LEASE_COMMENT to PUBLIC;
