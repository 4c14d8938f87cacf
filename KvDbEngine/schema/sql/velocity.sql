-- Velocity (checkshot) surveys of dataset ${DS}: one control row per well
-- survey and its time-depth points.  Both are inserted by position, so the
-- column order is binding.  TWO_WAY is 1 for one-way, 2 for two-way times.

create table ${OWNER}.${DS}_wvel_cntl (
  refnum          NUMBER,
  well_id         VARCHAR2(20),
  act             VARCHAR2(1),
  file_id         VARCHAR2(9),
  datum           NUMBER,
  ref_vel         NUMBER,
  two_way         NUMBER,
  contractor      VARCHAR2(31),
  contractor_code NUMBER,
  surv_year       NUMBER,
  surv_type       VARCHAR2(6),
  vel_type        VARCHAR2(6),
  depth_type      VARCHAR2(3),
  max_time        NUMBER,
  max_depth       NUMBER,
  water_depth     NUMBER,
  depth_unit      VARCHAR2(1),
  entry_date      DATE,
  revision_date   DATE,
  last_rev_by     VARCHAR2(10),
  CONSTRAINT pk_${DS}_wvel_cntl PRIMARY KEY (refnum),
  CONSTRAINT uk_${DS}_wvel_cntl UNIQUE (well_id)
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
create index ${OWNER}.${DS}_wvel_cntl_idx on ${OWNER}.${DS}_wvel_cntl (well_id,refnum)
  tablespace PROD_INDEXES storage (initial 10k next 10k pctincrease 10);
grant select on ${OWNER}.${DS}_wvel_cntl to PUBLIC;

create table ${OWNER}.${DS}_wvel_data (
  refnum  NUMBER,
  ptnum   NUMBER,
  time    NUMBER,
  depth   NUMBER,
  vel_val NUMBER,
  CONSTRAINT fk_${DS}_wvel_data FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_wvel_cntl (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
grant select on ${OWNER}.${DS}_wvel_data to PUBLIC;
