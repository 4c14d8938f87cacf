-- Well logs of dataset ${DS}: one control row per well (its log file), the
-- header lines and curves of the file, and comments.

create table ${OWNER}.${DS}_wlog_cntl (
  refnum       NUMBER,
  well_id      VARCHAR2(20),
  depth_start  NUMBER,
  depth_end    NUMBER,
  depth_step   NUMBER,
  numpoints    NUMBER,
  null_val     NUMBER,
  las_filename VARCHAR2(100),
  CONSTRAINT pk_${DS}_wlog_cntl PRIMARY KEY (refnum),
  CONSTRAINT uk_${DS}_wlog_cntl UNIQUE (well_id)
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
grant select on ${OWNER}.${DS}_wlog_cntl to PUBLIC;

-- REC_FLAG names the section of the log file (V version, W well, P
-- parameter).
create table ${OWNER}.${DS}_wlog_info (
  refnum        NUMBER,
  rec_flag      VARCHAR2(1),
  block_num     NUMBER,
  block_rec_num NUMBER,
  mnemonic      VARCHAR2(4),
  unit          VARCHAR2(4),
  mnem_val      VARCHAR2(50),
  mnem_desc     VARCHAR2(50),
  CONSTRAINT fk_${DS}_wlog_info FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_wlog_cntl (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
grant select on ${OWNER}.${DS}_wlog_info to PUBLIC;

create table ${OWNER}.${DS}_wlog_curve (
  refnum          NUMBER,
  curve_name      VARCHAR2(4),
  curve_unit      VARCHAR2(4),
  curve_api_code  VARCHAR2(12),
  curve_number    NUMBER,
  curve_depth_st  NUMBER,
  curve_depth_end NUMBER,
  curve_npoints   NUMBER,
  curve_desc      VARCHAR2(50),
  CONSTRAINT fk_${DS}_wlog_curve FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_wlog_cntl (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
create index ${OWNER}.${DS}_wlog_curve_idx on ${OWNER}.${DS}_wlog_curve (refnum)
  tablespace PROD_INDEXES storage (initial 10k next 10k pctincrease 10);
grant select on ${OWNER}.${DS}_wlog_curve to PUBLIC;

create table ${OWNER}.${DS}_wlog_comm (
  refnum NUMBER,
  comm   VARCHAR2(80),
  CONSTRAINT fk_${DS}_wlog_comm FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_wlog_cntl (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
grant select on ${OWNER}.${DS}_wlog_comm to PUBLIC;
