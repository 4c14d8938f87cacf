-- Tables of the TAMBRIN schema that the statement corpus reads and writes,
-- with the columns and types of the schema catalogue.  Run as TAMBRIN; one
-- statement per block, blocks end with a line holding "/".
create table WORLD (id number)
/
create table GULF_MEXICO_CONNAM2 (STCODE varchar2(6), AREANAME varchar2(33), AREA_ABBR varchar2(2), BASEPROJ number)
/
create table GULF_MEXICO_ZONE_CODE (zone_code number, description varchar2(60), category varchar2(30), state_plane_code number)
/
create table PIPEAREA (AREACODE varchar2(30), acode varchar2(5), SCCODE varchar2(5), MINBLOCK number, MAXBLOCK number)
/
create table UQI_AREA_ABBR (stcode varchar2(6), abbr varchar2(4))
/
create table GULF_MEXICO_LBD (areacode varchar2(6), maxlon number, minlon number, maxlat number, minlat number, bproj number(4), bunit varchar2(2)) pctfree 0 storage (initial 10k next 10k pctincrease 10)
/
create table GULF_MEXICO_LBI (areacode varchar2(6), lbnum number(4), lbext varchar2(3), pltpri varchar2(1), refnum number(6), avg_wdepth number, min_wdepth number, max_wdepth number, planning_area varchar2(10))
/
create table GULF_MEXICO_LBV (refnum number(6), ptnum number(4), ptype char(1), lat number, lon number)
/
create table GULF_MEXICO_LEH ( REFNUM NUMBER NOT NULL,AREACODE VARCHAR2(6) NOT NULL,LBNUM    NUMBER(4) NOT NULL,LBEXT    VARCHAR2(3),LENUM    VARCHAR2(10),SNAM     VARCHAR2(4),OPN      VARCHAR2(31),OPC      NUMBER(6),ACR      NUMBER(10,3),INITA    NUMBER(14,4),BON      NUMBER(16,2),BONA     NUMBER(12,2),STAT     VARCHAR2(25),MINER    VARCHAR2(11),SDATE    DATE,STATDAT  DATE,EFDATE   DATE,TDATE    DATE,EDATE    DATE,REVDATE  DATE,DIST     VARCHAR2(1),LEFLAG   NUMBER(2),INT      VARCHAR2(1),ORD4     VARCHAR2(1),PLOTFLG  VARCHAR2(1),LPLANA   VARCHAR2(1),LSOPAC   VARCHAR2(1),LQUALT   VARCHAR2(1),LLOWAT   NUMBER(5),LHIWAT   NUMBER(5),LMROV    NUMBER(9),LDROV    NUMBER(9),LFPRODAT DATE,LYEARS   NUMBER(2),LNUMBLK  NUMBER(2),LEASTYP  VARCHAR2(2),LAHFLAG  VARCHAR2(2),LROYALTY NUMBER(10,7),LSRCODE  VARCHAR2(4))  TABLESPACE PROD_DATA STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 )
/
create sequence TAMBRIN.GULF_MEXICO_LEH_seq start with 1
/
create table GULF_MEXICO_LEO (REFNUM  NUMBER, OCSNUM  VARCHAR2(10), ASSIGNMENT VARCHAR2(1), DEPTHGROUP NUMBER(1), BIDORDER   NUMBER(2), APPDATE    DATE, EFFDATE    DATE, OWNER      VARCHAR2(31), OPCENT     NUMBER(9,5), OPDATE     DATE, LEOCODE    VARCHAR2(5), LEACRES    NUMBER(10,3), SCRIPT     VARCHAR2(80))
/
create table GULF_MEXICO_LEL (REFNUM  NUMBER, PTNUM   NUMBER(4), LAT     NUMBER(11,6), LON     NUMBER(11,6))
/
create table GULF_MEXICO_LEL2 (REFNUM  NUMBER, PTNUM   NUMBER(4), LAT     NUMBER(11,6), LON     NUMBER(11,6))
/
create table GULF_MEXICO_LPRO (LENUM varchar2(10), PRODDATE number(6), OIL_PROD number, CONDN_PROD number, GWG_PROD number, OWG_PROD number, WTR_PROD number)
/
create table GULF_MEXICO_OPLEVEL (REFNUM number, OCSNUM varchar2(10), DESCRIPTION varchar2(2000), EXDATE date, APPDATE date, EFDATE date, DESDATE date)
/
create table GULF_MEXICO_OPRIGHT (REFNUM number, OPERATOR varchar2(60), OPCODE number, OPCENT number)
/
create table GULF_MEXICO_OPDES (REFNUM number, DESOPER varchar2(74), DESCODE number)
/
create table GULF_MEXICO_BHI (refnum number not null, lenum varchar2(10) not null, areacode varchar2(6) not null, lbnum number not null, lbext varchar2(3), snam varchar2(4), sdate date, leacres number, acacres number)
/
create table GULF_MEXICO_BHV (refnum number, groupno number(2), bidorder number(2), owner varchar2(31), percent number, totalbid number, bidperacre number, code number)
/
create table GULF_MEXICO_OPERATORS (CODE NUMBER NOT NULL, OPERATOR VARCHAR(60), DB_NAME VARCHAR(25), MAP_NAME VARCHAR(16), SHORT_NAME VARCHAR(12), OWNED_BY_CODE NUMBER, ENTRY_DATE DATE, REVISION_DATE DATE, SOURCE VARCHAR(3), LAST_REV_BY VARCHAR(10), constraint pk_GULF_MEXICO_OPERATORS primary key (CODE), constraint uk_GULF_MEXICO_OPERATORS unique (OPERATOR))
/
create table KVI_OPERATORS (CODE NUMBER NOT NULL, OPERATOR VARCHAR(60), DB_NAME VARCHAR(25), MAP_NAME VARCHAR(16), SHORT_NAME VARCHAR(12), OWNED_BY_CODE NUMBER, ENTRY_DATE DATE, REVISION_DATE DATE, SOURCE VARCHAR(3), LAST_REV_BY VARCHAR(10), constraint pk_KVI_OPERATORS primary key (CODE), constraint uk_KVI_OPERATORS unique (OPERATOR))
/
create table GULF_MEXICO_WELL_HDR (refnum NUMBER NOT NULL, well_id VARCHAR(20) NOT NULL, well_type VARCHAR(8), well_number VARCHAR(10), operator_code NUMBER, mdepth NUMBER, tvd NUMBER, depth_unit VARCHAR(1), status_date DATE, dizi_date DATE, spud_date DATE, entry_date DATE, revision_date DATE, location_ref VARCHAR(2), rigoper VARCHAR(15), source VARCHAR(10), last_rev_by VARCHAR(10), wellname VARCHAR(30), rigname VARCHAR(15), field_name VARCHAR(30), field_type VARCHAR(1), CONSTRAINT pk_GULF_MEXICO_well_hdr PRIMARY KEY (refnum) USING INDEX STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0), CONSTRAINT uk_GULF_MEXICO_well_hdr UNIQUE (well_id) USING INDEX STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)) STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)
/
create table GULF_MEXICO_WELL_LOC (refnum NUMBER NOT NULL, priority NUMBER NOT NULL, surf_lat NUMBER, surf_long NUMBER, bott_lat NUMBER, bott_long NUMBER, location_type VARCHAR(3) NOT NULL, source VARCHAR(10), CONSTRAINT fk_GULF_MEXICO_well_loc FOREIGN KEY (refnum) REFERENCES GULF_MEXICO_WELL_HDR (refnum) ON DELETE CASCADE, CONSTRAINT uk_GULF_MEXICO_well_loc UNIQUE (refnum,priority))
/
create table GULF_MEXICO_WELL_OFFSHORE (refnum NUMBER NOT NULL, surf_area VARCHAR(6), surf_block NUMBER, surf_bext VARCHAR(3), surf_ns_offset NUMBER, surf_ns_text VARCHAR(4), surf_ew_offset NUMBER, surf_ew_text VARCHAR(4), bott_area VARCHAR(6), bott_block NUMBER, bott_bext VARCHAR(3), bott_ns_offset NUMBER, bott_ns_text VARCHAR(4), bott_ew_offset NUMBER, bott_ew_text VARCHAR(4), lease_number VARCHAR(10), lease_type VARCHAR(1), depth_unit VARCHAR(1), water_depth NUMBER, drilling_elevation NUMBER, elevation_datum VARCHAR(2), elevation_unit VARCHAR(1))
/
create table GULF_MEXICO_WELL_DIZI (WELL_ID varchar2(20), DIZI_NAME varchar2(6), PROD_INT_CODE varchar2(3), MER_RES_NAME varchar2(30), BOTT_FIELD_CODE varchar2(8), FIRST_PROD_DATE number(6), DIZI_CODE number, BOTT_AREA varchar2(5), BOTT_BLOCK number, TOP_OF_PERF number, BOT_OF_PERF number)
/
create table GULF_MEXICO_WELL_TEST (FIELD_NAME_CODE varchar2(8), OPERATOR_CODE number, WELL_ID varchar2(20), PROD_INT_CODE varchar2(3), LEASE_NUMBER varchar2(10), DIZI_NAME varchar2(6), START_DATE date, OIL_TEST_VOLUME number, GAS_TEST_VOLUME number)
/
create table GULF_MEXICO_WDIR_HDR (refnum number not null, well_id varchar2(20) not null, entry_date date, rev_date date, last_rev_by varchar2(10), constraint uk_refnum_GULF_MEXICO_WDIR_HDR unique (refnum))
/
create table GULF_MEXICO_WDIR_SURV (refnum number not null, mdepth number(5), tvd number(8,2), inc_ang number(6,2), azimuth number(6,2), xoffset number(8,2), yoffset number(8,2), corr_azi number(6,2), constraint fk_GULF_MEXICO_WDIR_SURV foreign key (refnum) references GULF_MEXICO_WDIR_HDR (refnum) on delete cascade)
/
create table GULF_MEXICO_WDIR_TIES (refnum number not null, tie_type varchar2(4), mdepth number(5), tvd number(8,2), ns_offset number(8,2), ns_dir varchar2(1), ew_offset number(8,2), ew_dir varchar2(1))
/
create table GULF_MEXICO_WTOP_CNTL (refnum NUMBER, well_id VARCHAR2(20), file_id VARCHAR2(9), entry_date DATE, revision_date DATE, last_rev_by VARCHAR2(10), depth_unit VARCHAR2(1), act VARCHAR2(1), constraint pk_GULF_MEXICO_wtop_cntl primary key (refnum), constraint uk_GULF_MEXICO_wtop_cntl unique (well_id))
/
create table GULF_MEXICO_WTOP_DATA (refnum NUMBER, name VARCHAR2(75), code NUMBER, type VARCHAR2(5), ecozone VARCHAR2(6), top_mdepth NUMBER, top_tvd NUMBER, top_time NUMBER, base_mdepth NUMBER, base_tvd NUMBER, base_time NUMBER, netsand NUMBER, fault_throw NUMBER, corr_factor NUMBER, dip_direction NUMBER, dip_angle NUMBER, pick_quality VARCHAR2(5), top_source VARCHAR2(10), company_source VARCHAR2(20), geologist VARCHAR2(10), comm VARCHAR2(100))
/
create table GULF_MEXICO_WLOG_CNTL (refnum NUMBER, well_id VARCHAR2(20), depth_start NUMBER, depth_end NUMBER, depth_step NUMBER, numpoints NUMBER, null_val NUMBER, las_filename VARCHAR2(100))
/
create table GULF_MEXICO_WLOG_CURVE (refnum NUMBER, curve_name VARCHAR2(4), curve_unit VARCHAR2(4), curve_api_code VARCHAR2(12), curve_number NUMBER, curve_depth_st NUMBER, curve_depth_end NUMBER, curve_npoints NUMBER, curve_desc VARCHAR2(50))
/
create table SCOUT_WEH_HDR (refnum NUMBER, well_id VARCHAR2(20), seqnum NUMBER, prop_tvd NUMBER, prop_md NUMBER, deepest_md NUMBER, plgbk_td NUMBER)
/
create table SCOUT_WEH_DRLG (refnum NUMBER, rec_seq NUMBER, scout_date DATE, activity VARCHAR2(10), presdep NUMBER, hole_ind VARCHAR2(4), mud_wt NUMBER, remark VARCHAR2(120))
/
create table GULF_MEXICO_PLI (nsegnum number, nmaxlong number, nminlong number, nmaxlat number, nminlat number, nopcode number, npipesize varchar2(6), nprodcode varchar2(4), norigblock number, norigext varchar2(3), ndestblock number, ndestext varchar2(3), npipelength number, noperator varchar2(60), nstatus varchar2(6), norigscod varchar2(6), ndestscod varchar2(6))
/
create table GULF_MEXICO_PLV (refnum number, vtype varchar2(1), vcurveflag varchar2(1), ptnum number, vlong  number, vlat  number ) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10)
/
create table GULF_MEXICO_PLAT_MAS (COM_ID_NUM number, AREACODE varchar2(6), AREA_ABBR varchar2(2), BLOCK_NUM number, BLOCK_EXT varchar2(1), DIZI_CODE number, ABANDON_FL varchar2(1))
/
create table GULF_MEXICO_PLAT_STR (COM_ID_NUM number, STRUC_NUM number, STRUC_NAME varchar2(15), INST_DATE date, REMOVAL_DATE date)
/
create table GULF_MEXICO_FIELD_HDR (FIELD_NAME varchar2(30), FIELD_CODE number, PROVED_REM_OIL number, PROVED_REM_GAS number, DISCOVERED_OIL number, DISCOVERED_GAS number, TOTAL_OIL_PROD number, TOTAL_GAS_PROD number, TOTAL_WATER_PROD number, DISCOVERY_DATE date, WATER_DEPTH number, STATUS varchar2(15), HYDROCARBON_TYPE varchar2(1), PRIMARY_TRAP_TYPE varchar2(50))
/
create table GULF_MEXICO_FIELD_BLOCKS (FIELD_NAME varchar2(30), LEASE_NUMBER varchar2(10), AREACODE varchar2(6), BLOCK number, BLOCK_EXT varchar2(3))
/
create table GULF_MEXICO_RES_HDR (RES_NAME varchar2(30), FIELD_NAME varchar2(30), RES_CODE varchar2(10), GEOLOGICAL_AGE varchar2(20), HYDROCARBON_TYPE varchar2(1), DEPOSITIONAL_MODE varchar2(20), DRIVE_MECH varchar2(20))
/
create table GULF_MEXICO_SANDS_HDR (SAND_NAME varchar2(30), FIELD_NAME varchar2(30), GEOLOGICAL_AGE varchar2(20), HYDROCARBON_TYPE varchar2(1), DOMINANT_RES_DRIVE varchar2(20))
/
create table GULF_MEXICO_POOL_HDR (POOL_NAME varchar2(15), PLAY_NAME varchar2(15), FIELD_NAME varchar2(29), GEOLOGICAL_AGE varchar2(20), DOMINANT_RES_DRIVE varchar2(20))
/
create table GULF_MEXICO_PLAY_HDR (PLAY_NAME varchar2(15), GEOLOGICAL_AGE varchar2(20), DEPOSITIONAL_MODE varchar2(20))
/
create table GULF_MEXICO_CUI (refnum number, svclass varchar2(10), subclass varchar2(10), areacode varchar2(6), cultname varchar2(30), db_lat number, db_lon number, db_angle number, db_tht number, trkey varchar2(20), regflag varchar2(1), maxlon number, minlon number, maxlat number, minlat number)
/
create table GULF_MEXICO_CUV (refnum number, ptnum number, ptype varchar2(1), lat number, lon number)
/
create table GULF_MEXICO_APD2_WELL_APD (well_id varchar2(20), company_code number, apd_received_date date, apd_approved_date date)
/
create table GULF_MEXICO_PLANS_HDR (PLAN_CONTROL_CODE varchar2(1), PLAN_CONTROL_NUMBER number, OPERATOR_CODE number, PLAN_TYPE varchar2(10), PLAN_TYPE_CODE varchar2(4), RECEIVED_DATE date)
/
create table GULF_MEXICO_PLANS_BLOCKS (PLAN_CONTROL_CODE varchar2(1), PLAN_CONTROL_NUMBER number, BOTT_AREA_CODE varchar2(6), BOTT_BLOCK number, BOTT_BLOCK_EXT varchar2(3), SURF_AREA_CODE varchar2(6), BOTT_LEASE_NUMBER varchar2(10), SURF_LEASE_NUMBER varchar2(10))
/
create table GULF_MEXICO_PLANS_SITES (PLAN_CONTROL_CODE varchar2(1), PLAN_CONTROL_NUMBER number, SURF_AREA_CODE varchar2(6), SURF_BLOCK number, SURF_BLOCK_EXT varchar2(3), BOTT_AREA_CODE varchar2(6), BOTT_BLOCK number, BOTT_BLOCK_EXT varchar2(3))
/
create table GULF_MEXICO_PROSPECT_BLOCKS (REFNUM number, AREACODE varchar2(6), BLOCK_NUMBER number, BLOCK_EXT varchar2(3), LEASE_NUMBER varchar2(10), OPERATOR_CODE number, FIELD_NAME varchar2(30), WATER_DEPTH number)
/
create table GULF_MEXICO_PROSPECT_HDR (REFNUM number, PROSPECT_NAME varchar2(30), DISCOVERY_DATE date, STATUS varchar2(1), OPERATOR varchar2(25))
/
create table GULF_MEXICO_WELL_COMMENT (ID VARCHAR2(20) NOT NULL ENABLE,REC_SEQ NUMBER NOT NULL ENABLE, COMMENTS VARCHAR2(80), USER_ID VARCHAR2(20), REVISION_DATE DATE, PRIMARY KEY (ID, REC_SEQ))
/
create table GULF_MEXICO_LEASE_COMMENT (ID VARCHAR2(20) NOT NULL,REC_SEQ NUMBER NOT NULL, COMMENTS VARCHAR2(80), USER_ID VARCHAR2(20), REVISION_DATE DATE, PRIMARY KEY (ID, REC_SEQ))
/
create table TAM2000_RPT_REFNUMS (MACHINE_ID varchar2(40), REPORT_ID varchar2(4), REFNUM varchar2(60))
/
create table TAM2000_TMP_ABE (machine_id varchar2(40), area varchar2(6), blockext varchar2(10))
/
create table TAM2000_TMP_ABE2 (machine_ID varchar2(40), o_area varchar2(6), o_bext varchar2(10), n_area varchar2(6), n_bext varchar2(10), n_type varchar2(1))
/
create table TAM2000_AREA_ORDER (areaname varchar2(33), seq number, defseq number)
/
create table ZV9I_WHERE (machine_ID varchar2(40), clause varchar2(4000))
/
create table KVI_APPLICATIONS (app_name varchar2(20), app_version varchar2(10))
/
create table TEMP_LEHLEL (refnum number, seq number, lat number(11,6), lon number(11,6))
/
create table TEMP_CASING (REFNUM number, ERR_MESG varchar2(1024))
/
create table TEMP_COMPLETION (REFNUM number, ERR_MESG varchar2(1024))
/
create view API_AREA as select h.well_id, o.surf_area, o.surf_block surf_blk, o.surf_bext, o.bott_area, o.bott_block bott_blk, o.bott_bext, l.location_type loc from GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_OFFSHORE o, GULF_MEXICO_WELL_LOC l where h.refnum = o.refnum and h.refnum = l.refnum
/
create public synonym KVI_OPERATORS for TAMBRIN.KVI_OPERATORS
/
create public synonym GULF_MEXICO_CONNAM2 for TAMBRIN.GULF_MEXICO_CONNAM2
/
create public synonym API_AREA for TAMBRIN.API_AREA
/
create table GULF_MEXICO_WDV (lat number, lon number, depth number)
/
create table GULF_MEXICO_COI (AREACODE varchar2(6), SCRIPT varchar2(40), MAXLON number, MINLON number, MAXLAT number, MINLAT number)
/
create table GULF_MEXICO_UOI (REFNUM number not null, UNIT_NUMBER varchar2(10), UNIT_NAME varchar2(14), UNIT_ALOC_SUFFIX varchar2(3))
/
create table GULF_MEXICO_UNIT_LEASE (REFNUM number not null, LEASE_NUMBER varchar2(10), COMM varchar2(80))
/
create table GULF_MEXICO_SCI (refnum number, maxlon number, minlon number, maxlat number, minlat number, svclass varchar2(2), subclass varchar2(2), cultname varchar2(40), areacode varchar2(6), rr_district varchar2(4), db_lat number, db_lon number, db_angle number, db_tht number)
/
create table GULF_MEXICO_WELL_APD (well_id varchar2(20) NOT NULL, surf_area varchar2(5), surf_block number, surf_bext varchar2(3), surf_lease varchar2(10), bott_area varchar2(5), bott_block number, bott_bext varchar2(3), bott_lease varchar2(10), company_code number, well_name varchar2(30), water_depth number, apd_received_date date)
/
create table TGSGOM_HDR (refnum number, line_number varchar2(20), prefix varchar2(10), contractor varchar2(20), pos_ff number, neg_ff number, actflag varchar2(1), entry_date date)
/
create table VERITAS_SPEC_3D_HDR (refnum number, surv_name varchar2(40), cont varchar2(20), status varchar2(10), shot_date date, max_lat number, max_long number)
/
create table GULF_MEXICO_TRI (refnum number, trkey varchar2(20))
/
create table GULF_MEXICO_SAI (refnum number, areacode varchar2(6))
/
