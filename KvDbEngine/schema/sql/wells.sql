-- Wells of dataset ${DS}: headers, positions, offshore and onshore
-- locations and comments.  Every table is tied to the header by REFNUM and
-- loses its rows with the header's.

create table ${OWNER}.${DS}_WELL_HDR (
  refnum        NUMBER NOT NULL,
  well_id       VARCHAR(20) NOT NULL,
  well_type     VARCHAR(8),
  well_number   VARCHAR(10),
  operator_code NUMBER,
  mdepth        NUMBER,
  tvd           NUMBER,
  depth_unit    VARCHAR(1),
  status_date   DATE,
  dizi_date     DATE,
  spud_date     DATE,
  entry_date    DATE,
  revision_date DATE,
  location_ref  VARCHAR(2),
  rigoper       VARCHAR(15),
  source        VARCHAR(10),
  last_rev_by   VARCHAR(10),
  wellname      VARCHAR(30),
  rigname       VARCHAR(15),
  field_name    VARCHAR(30),
  field_type    VARCHAR(1),
  CONSTRAINT pk_${DS}_WELL_HDR PRIMARY KEY (refnum)
    USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0),
  CONSTRAINT uk_${DS}_WELL_HDR UNIQUE (well_id)
    USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)
) TABLESPACE PROD_DATA STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0);
grant select on ${OWNER}.${DS}_WELL_HDR to PUBLIC;

-- Surface and bottom positions by priority; LOCATION_TYPE OFF, ONS or OST.
create table ${OWNER}.${DS}_WELL_LOC (
  refnum        NUMBER NOT NULL,
  priority      NUMBER NOT NULL,
  surf_lat      NUMBER,
  surf_long     NUMBER,
  bott_lat      NUMBER,
  bott_long     NUMBER,
  location_type VARCHAR(3) NOT NULL,
  source        VARCHAR(10),
  CONSTRAINT fk_${DS}_WELL_LOC FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_WELL_HDR (refnum) ON DELETE CASCADE,
  CONSTRAINT uk_${DS}_WELL_LOC UNIQUE (refnum,priority)
    USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)
) TABLESPACE PROD_DATA STORAGE (INITIAL 500K NEXT 500K PCTINCREASE 0);
create index ${OWNER}.${DS}_WELL_LOC_IDX1 on ${OWNER}.${DS}_WELL_LOC (surf_lat,surf_long)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.${DS}_WELL_LOC_IDX2 on ${OWNER}.${DS}_WELL_LOC (bott_lat,bott_long)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_WELL_LOC to PUBLIC;

-- Offshore location by area, block and distances in feet from the block
-- lines (texts FNL, FSL, FEL, FWL).
create table ${OWNER}.${DS}_WELL_OFFSHORE (
  refnum             NUMBER NOT NULL,
  surf_area          VARCHAR(6),
  surf_block         NUMBER,
  surf_bext          VARCHAR(3),
  surf_ns_offset     NUMBER,
  surf_ns_text       VARCHAR(4),
  surf_ew_offset     NUMBER,
  surf_ew_text       VARCHAR(4),
  bott_area          VARCHAR(6),
  bott_block         NUMBER,
  bott_bext          VARCHAR(3),
  bott_ns_offset     NUMBER,
  bott_ns_text       VARCHAR(4),
  bott_ew_offset     NUMBER,
  bott_ew_text       VARCHAR(4),
  lease_number       VARCHAR(10),
  lease_type         VARCHAR(1),
  depth_unit         VARCHAR(1),
  water_depth        NUMBER,
  drilling_elevation NUMBER,
  elevation_datum    VARCHAR(2),
  elevation_unit     VARCHAR(1),
  CONSTRAINT fk_${DS}_WELL_OFFSHORE FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_WELL_HDR (refnum) ON DELETE CASCADE,
  CONSTRAINT uk_${DS}_WELL_OFFSHORE UNIQUE (refnum)
    USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)
) TABLESPACE PROD_DATA STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0);
create index ${OWNER}.${DS}_WELL_OFFSHORE_IDX1 on ${OWNER}.${DS}_WELL_OFFSHORE (surf_area,surf_block,surf_bext)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.${DS}_WELL_OFFSHORE_IDX2 on ${OWNER}.${DS}_WELL_OFFSHORE (bott_area,bott_block,bott_bext)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.${DS}_WELL_OFFSHORE to PUBLIC;

create table ${OWNER}.${DS}_WELL_COMM (
  REFNUM NUMBER NOT NULL,
  COMM   VARCHAR(80),
  CONSTRAINT fk_${DS}_WELL_COMM FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_WELL_HDR (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0);
create index ${OWNER}.${DS}_WELL_COMM_IDX on ${OWNER}.${DS}_WELL_COMM (refnum)
  tablespace PROD_INDEXES storage (initial 10k next 10k pctincrease 0);
grant select on ${OWNER}.${DS}_WELL_COMM to PUBLIC;

-- Onshore location by meridian, township, range and section.
create table ${OWNER}.${DS}_WELL_ONSHORE (
  refnum           NUMBER NOT NULL,
  meridian_code    VARCHAR2(3),
  meridian_name    VARCHAR2(35),
  surf_twn_ns      VARCHAR2(1),
  surf_twn_num     NUMBER,
  surf_rge_ew      VARCHAR2(1),
  surf_rge_num     NUMBER,
  surf_section     NUMBER,
  surf_section_ext VARCHAR2(2),
  surf_spot        VARCHAR2(20),
  surf_ns_dir      VARCHAR2(4),
  surf_ns_offset   NUMBER,
  surf_ew_dir      VARCHAR2(4),
  surf_ew_offset   NUMBER,
  bott_twn_ns      VARCHAR2(1),
  bott_twn_num     NUMBER,
  bott_rge_ew      VARCHAR2(1),
  bott_rge_num     NUMBER,
  bott_section     NUMBER,
  bott_section_ext VARCHAR2(2),
  bott_spot        VARCHAR2(20),
  bott_ns_dir      VARCHAR2(4),
  bott_ns_offset   NUMBER,
  bott_ew_dir      VARCHAR2(4),
  bott_ew_offset   NUMBER,
  CONSTRAINT fk_${DS}_WELL_ONSHORE FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_WELL_HDR (refnum) ON DELETE CASCADE,
  CONSTRAINT uk_${DS}_WELL_ONSHORE UNIQUE (refnum)
    USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)
) TABLESPACE PROD_DATA STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0);
grant select on ${OWNER}.${DS}_WELL_ONSHORE to PUBLIC;

-- Texas onshore location by railroad district, survey, block, section and
-- abstract.
create table ${OWNER}.${DS}_WELL_ONSTEXAS (
  refnum         NUMBER NOT NULL,
  rail_dist      VARCHAR2(2),
  surveyname     VARCHAR2(35),
  blk_leag_flag  VARCHAR2(1),
  sect_lab_flag  VARCHAR2(1),
  surf_block     VARCHAR2(7),
  surf_section   VARCHAR2(7),
  surf_abstract  NUMBER,
  surf_lot       VARCHAR2(4),
  surf_twn_ns    VARCHAR2(1),
  surf_twn_num   NUMBER,
  surf_ns_dir    VARCHAR2(4),
  surf_ns_offset NUMBER,
  surf_ew_dir    VARCHAR2(4),
  surf_ew_offset NUMBER,
  bott_block     VARCHAR2(7),
  bott_section   VARCHAR2(7),
  bott_abstract  NUMBER,
  bott_lot       VARCHAR2(4),
  bott_twn_ns    VARCHAR2(1),
  bott_twn_num   NUMBER,
  bott_ns_dir    VARCHAR2(4),
  bott_ns_offset NUMBER,
  bott_ew_dir    VARCHAR2(4),
  bott_ew_offset NUMBER,
  CONSTRAINT fk_${DS}_WELL_ONSTEXAS FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_WELL_HDR (refnum) ON DELETE CASCADE,
  CONSTRAINT uk_${DS}_WELL_ONSTEXAS UNIQUE (refnum)
    USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)
) TABLESPACE PROD_DATA STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0);
grant select on ${OWNER}.${DS}_WELL_ONSTEXAS to PUBLIC;

-- Dated comments on a well (ID is the well id), as the comment editor keeps
-- them: REC_SEQ numbers the rows of a comment from 0, continuation rows
-- have no user and no date; rows are inserted by position.
create table ${OWNER}.${DS}_WELL_COMMENT (
  ID            VARCHAR2(20) NOT NULL,
  REC_SEQ       NUMBER NOT NULL,
  COMMENTS      VARCHAR2(80),
  USER_ID       VARCHAR2(20),
  REVISION_DATE DATE,
  CONSTRAINT pk_${DS}_WELL_COMMENT PRIMARY KEY (ID, REC_SEQ)
) TABLESPACE PROD_DATA STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0);
grant select, insert, update, delete on ${OWNER}.${DS}_WELL_COMMENT to PUBLIC;
