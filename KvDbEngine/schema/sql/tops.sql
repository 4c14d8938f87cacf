-- Formation tops of dataset ${DS}: one control row per well, its tops,
-- faults and ecozone picks, and the pay and calculated-value tables keyed
-- the same way (the tops loader fills the first two).  Tops rows are
-- inserted by position, so the column order is binding.

create table ${OWNER}.${DS}_wtop_cntl (
  refnum        NUMBER,
  well_id       VARCHAR2(20),
  file_id       VARCHAR2(9),
  entry_date    DATE,
  revision_date DATE,
  last_rev_by   VARCHAR2(10),
  depth_unit    VARCHAR2(1),
  act           VARCHAR2(1),
  CONSTRAINT pk_${DS}_wtop_cntl PRIMARY KEY (refnum),
  CONSTRAINT uk_${DS}_wtop_cntl UNIQUE (well_id)
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
grant select on ${OWNER}.${DS}_wtop_cntl to PUBLIC;

-- TYPE is GEO, FLT, PAL or ECO.
create table ${OWNER}.${DS}_wtop_data (
  refnum         NUMBER,
  name           VARCHAR2(75),
  code           NUMBER,
  type           VARCHAR2(5),
  ecozone        VARCHAR2(6),
  top_mdepth     NUMBER,
  top_tvd        NUMBER,
  top_time       NUMBER,
  base_mdepth    NUMBER,
  base_tvd       NUMBER,
  base_time      NUMBER,
  netsand        NUMBER,
  fault_throw    NUMBER,
  corr_factor    NUMBER,
  dip_direction  NUMBER,
  dip_angle      NUMBER,
  pick_quality   VARCHAR2(5),
  top_source     VARCHAR2(10),
  company_source VARCHAR2(20),
  geologist      VARCHAR2(10),
  comm           VARCHAR2(100),
  CONSTRAINT fk_${DS}_wtop_data FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_wtop_cntl (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
create index ${OWNER}.${DS}_wtop_data_idx on ${OWNER}.${DS}_wtop_data (refnum)
  tablespace PROD_INDEXES storage (initial 10k next 10k pctincrease 10);
grant select on ${OWNER}.${DS}_wtop_data to PUBLIC;

create table ${OWNER}.${DS}_wtop_pay (
  refnum           NUMBER,
  name             VARCHAR2(75),
  pay_status       VARCHAR2(4),
  gas_mdepth       NUMBER,
  gas_contact      VARCHAR2(4),
  md_netgas        NUMBER,
  upperoil_mdepth  NUMBER,
  upperoil_contact VARCHAR2(4),
  md_netoil        NUMBER,
  loweroil_mdepth  NUMBER,
  loweroil_contact VARCHAR2(4),
  water_mdepth     NUMBER,
  water_contact    VARCHAR2(4),
  CONSTRAINT fk_${DS}_wtop_pay FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_wtop_cntl (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
create index ${OWNER}.${DS}_wtop_pay_idx on ${OWNER}.${DS}_wtop_pay (refnum)
  tablespace PROD_INDEXES storage (initial 10k next 10k pctincrease 10);
grant select on ${OWNER}.${DS}_wtop_pay to PUBLIC;

create table ${OWNER}.${DS}_wtop_calcval (
  refnum         NUMBER,
  name           VARCHAR2(75),
  top_ssdepth    NUMBER,
  ns_offset      NUMBER,
  ew_offset      NUMBER,
  vert_section   NUMBER,
  base_ssdepth   NUMBER,
  true_vert_sand NUMBER,
  true_bed_thick NUMBER,
  percent_sand   NUMBER,
  gas_ssdepth    NUMBER,
  true_vert_gas  NUMBER,
  ss_upperoil    NUMBER,
  true_vert_oil  NUMBER,
  ss_loweroil    NUMBER,
  ss_water       NUMBER,
  CONSTRAINT fk_${DS}_wtop_calcval FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_wtop_cntl (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50k NEXT 50k PCTINCREASE 10);
create index ${OWNER}.${DS}_wtop_calcval_idx on ${OWNER}.${DS}_wtop_calcval (refnum)
  tablespace PROD_INDEXES storage (initial 10k next 10k pctincrease 10);
grant select on ${OWNER}.${DS}_wtop_calcval to PUBLIC;
