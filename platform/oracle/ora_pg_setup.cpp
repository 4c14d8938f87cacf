// The schema "kvora" of a PostgreSQL database that serves as a service of
// the stand-in (see ora_pg_setup_p.h).
//
// The Oracle function library lives on the server as SQL and PL/pgSQL
// functions, so that it works in WHERE clauses, joins and ORDER BY as the
// SQLite functions do; each keeps Oracle's rules ('' is NULL, Oracle's
// number text, DD-MON-YY).  Format models are checked as the file back end
// checks them and written out through PostgreSQL's own TO_CHAR; date texts
// are read by the library's own reading of Oracle's models.  Values bound
// for a column are converted by the client (ora_store.h) as on SQLite.
#include "ora_pg_setup_p.h"

#include "ora_pg_p.h"

namespace kvora::pg {

namespace {

const char* const kSetup = R"SQL(
CREATE SCHEMA IF NOT EXISTS kvora;
GRANT USAGE ON SCHEMA kvora TO PUBLIC;
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_type t JOIN pg_namespace n ON n.oid = t.typnamespace
                 WHERE n.nspname = 'kvora' AND t.typname = 'long') THEN
    CREATE DOMAIN kvora.long AS text;
    CREATE DOMAIN kvora.long_raw AS bytea;
  END IF;
END $$;

CREATE TABLE IF NOT EXISTS kvora.users (
  username varchar(30) PRIMARY KEY, default_tablespace varchar(30) NOT NULL, created timestamp(0) NOT NULL);
-- The oid of each user's role, which a rename on the server keeps (a list
-- made before it kept them gets those of the roles of its names).
ALTER TABLE kvora.users ADD COLUMN IF NOT EXISTS roleid oid;
UPDATE kvora.users k SET roleid = r.oid FROM pg_catalog.pg_roles r WHERE r.rolname = k.username AND k.roleid IS NULL;
CREATE TABLE IF NOT EXISTS kvora.created (object_id oid PRIMARY KEY, created timestamp(0) NOT NULL);
CREATE TABLE IF NOT EXISTS kvora.synonyms (
  owner varchar(30) NOT NULL, synonym_name varchar(30) NOT NULL, table_owner varchar(30) NOT NULL,
  table_name varchar(30) NOT NULL, created timestamp(0) NOT NULL, PRIMARY KEY (owner, synonym_name));
CREATE SEQUENCE IF NOT EXISTS kvora.constraint_names;
GRANT SELECT ON kvora.users, kvora.created, kvora.synonyms TO PUBLIC;
GRANT USAGE ON SEQUENCE kvora.constraint_names TO PUBLIC;

-- Creation times and synonyms change only through these, each checking
-- that the caller may.
CREATE OR REPLACE FUNCTION kvora.note_created(obj regclass, at timestamp DEFAULT NULL) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_class c WHERE c.oid = obj AND pg_has_role(session_user, c.relowner, 'USAGE')) THEN
    RAISE EXCEPTION 'ORA-01031: insufficient privileges';
  END IF;
  INSERT INTO kvora.created (object_id, created) VALUES (obj, COALESCE(at, date_trunc('second', localtimestamp)))
  ON CONFLICT (object_id) DO UPDATE SET created = EXCLUDED.created;
END $$;

CREATE OR REPLACE FUNCTION kvora.may_act_for(owner text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = owner AND pg_has_role(session_user, r.oid, 'USAGE'))
      OR EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = session_user AND (r.rolsuper OR r.rolcreaterole))
$$;

-- A private synonym is its owner's; a public one may be made by the owner
-- of the object it names.
CREATE OR REPLACE FUNCTION kvora.create_synonym(p_owner text, p_name text, p_target_owner text, p_target_name text)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  IF NOT kvora.may_act_for(CASE WHEN p_owner = 'PUBLIC' THEN p_target_owner ELSE p_owner END) THEN
    RAISE EXCEPTION 'ORA-01031: insufficient privileges';
  END IF;
  INSERT INTO kvora.synonyms AS s VALUES (p_owner, p_name, p_target_owner, p_target_name,
                                          date_trunc('second', localtimestamp))
  ON CONFLICT (owner, synonym_name) DO UPDATE SET table_owner = EXCLUDED.table_owner, table_name = EXCLUDED.table_name;
END $$;

CREATE OR REPLACE FUNCTION kvora.drop_synonym(p_owner text, p_name text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE target text;
BEGIN
  SELECT s.table_owner INTO target FROM kvora.synonyms s WHERE s.owner = p_owner AND s.synonym_name = p_name;
  IF NOT kvora.may_act_for(CASE WHEN p_owner = 'PUBLIC' THEN target ELSE p_owner END) THEN
    RAISE EXCEPTION 'ORA-01031: insufficient privileges';
  END IF;
  DELETE FROM kvora.synonyms s WHERE s.owner = p_owner AND s.synonym_name = p_name;
END $$;

-- ---- conversions the translator writes out
CREATE OR REPLACE FUNCTION kvora.ora_text(n numeric) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE t text;
BEGIN
  IF n = trunc(n) THEN
    RETURN trunc(n)::text;
  END IF;
  -- 15 significant digits, as a binary double renders on the file back end
  t := trim_scale(round(n, 14 - floor(log(abs(n)))::int))::text;
  RETURN regexp_replace(t, '^(-?)0\.', '\1.');
END $$;

-- A NUMBER holds less than 1E126.
CREATE OR REPLACE FUNCTION kvora.ora_fits(n numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
  IF abs(n) >= 1e126 THEN RAISE EXCEPTION 'ORA-01426: numeric overflow'; END IF;
  RETURN n;
END $$;

CREATE OR REPLACE FUNCTION kvora.out_of_range(n numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RAISE EXCEPTION 'ORA-01428: argument ''%'' is out of range', kvora.ora_text(n);
END $$;

CREATE OR REPLACE FUNCTION kvora.ora_num(t text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
  IF t ~ '^\s*$' THEN
    RETURN NULL;
  END IF;
  IF t !~ '^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$' THEN
    RAISE EXCEPTION 'ORA-01722: invalid number';
  END IF;
  RETURN kvora.ora_fits(trim(t)::numeric);
END $$;

-- ORA_NUM for a constant that must not be read before it is reached: the
-- planner folds only immutable functions.
CREATE OR REPLACE FUNCTION kvora.ora_num_at_run(t text) RETURNS numeric LANGUAGE plpgsql STABLE STRICT AS $$
BEGIN
  RETURN kvora.ora_num(t);
END $$;

-- A value of the wrong type where it is used; volatile, so that it fails
-- only when it is reached.
CREATE OR REPLACE FUNCTION kvora.inconsistent_types(expected text, got text) RETURNS text LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  RAISE EXCEPTION 'ORA-00932: inconsistent datatypes: expected % got %', expected, got;
END $$;

CREATE OR REPLACE FUNCTION kvora.ora_varchar(t text, n int, col text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF char_length(t) > n THEN
    RAISE EXCEPTION 'ORA-12899: value too large for column % (actual: %, maximum: %)', col, char_length(t), n;
  END IF;
  RETURN NULLIF(t, '');
END $$;

CREATE OR REPLACE FUNCTION kvora.ora_escape(e text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF e IS NULL OR char_length(e) <> 1 THEN
    RAISE EXCEPTION 'ORA-01425: escape character must be character string of length 1';
  END IF;
  RETURN e;
END $$;

CREATE OR REPLACE FUNCTION kvora.ora_date_add(d timestamp, n numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT d + make_interval(secs => round(n * 86400)) $$;
CREATE OR REPLACE FUNCTION kvora.ora_date_sub(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(epoch FROM (a - b)) / 86400 $$;

CREATE OR REPLACE FUNCTION kvora.sysdate() RETURNS timestamp LANGUAGE sql STABLE AS $$
  SELECT date_trunc('second', statement_timestamp())::timestamp $$;

-- Oracle's 18 characters of base 64: object (6), file (3), block and row (9).
-- The row's place (ctid) stands for its row id: the same until the row is updated.
CREATE OR REPLACE FUNCTION kvora.ora_rowid(obj bigint, t tid) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  digits constant text := 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
  parts text[] := regexp_match(t::text, '\((\d+),(\d+)\)');
  row_key bigint := parts[1]::bigint * 65536 + parts[2]::bigint;
  object_part text := '';
  row_part text := '';
BEGIN
  FOR i IN 1..6 LOOP object_part := substr(digits, (obj % 64)::int + 1, 1) || object_part; obj := obj / 64; END LOOP;
  FOR i IN 1..9 LOOP row_part := substr(digits, (row_key % 64)::int + 1, 1) || row_part; row_key := row_key / 64; END LOOP;
  RETURN object_part || 'AAB' || row_part;
END $$;

-- ---- text functions ('' is NULL)
CREATE OR REPLACE FUNCTION kvora.length(s text) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT NULLIF(char_length(s), 0)::numeric $$;
-- A length left out is NaN (the rest of the text); one given as NULL gives
-- NULL.
CREATE OR REPLACE FUNCTION kvora.substr(s text, p numeric, n numeric DEFAULT 'NaN') RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE len int := char_length(s); start int := trunc(p);
BEGIN
  IF n <> 'NaN' AND trunc(n) < 1 THEN RETURN NULL; END IF;
  IF start = 0 THEN start := 1; END IF;
  IF start < 0 THEN start := len + start + 1; IF start < 1 THEN RETURN NULL; END IF; END IF;
  IF n = 'NaN' THEN RETURN NULLIF(pg_catalog.substr(s, start), ''); END IF;
  RETURN NULLIF(pg_catalog.substr(s, start, trunc(n)::int), '');
END $$;
CREATE OR REPLACE FUNCTION kvora.instr(s text, t text, p numeric DEFAULT 1, n numeric DEFAULT 1) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE len int := char_length(s); tl int := char_length(t); pos int := trunc(p); k int := trunc(n);
        found int := 0; i int;
BEGIN
  IF s IS NULL OR t IS NULL OR p IS NULL OR n IS NULL THEN RETURN NULL; END IF;
  IF k < 1 THEN RAISE EXCEPTION 'ORA-01428: argument ''%'' is out of range', k; END IF;
  IF pos = 0 THEN RETURN 0; END IF;
  IF pos > 0 THEN
    i := pos;
    WHILE i + tl - 1 <= len LOOP
      IF pg_catalog.substr(s, i, tl) = t THEN found := found + 1; IF found = k THEN RETURN i; END IF; END IF;
      i := i + 1;
    END LOOP;
  ELSE
    i := len + pos + 1;
    IF i + tl - 1 > len THEN i := len - tl + 1; END IF;
    WHILE i >= 1 LOOP
      IF pg_catalog.substr(s, i, tl) = t THEN found := found + 1; IF found = k THEN RETURN i; END IF; END IF;
      i := i - 1;
    END LOOP;
  END IF;
  RETURN 0;
END $$;
-- A VARCHAR2 result holds at most 4000 characters.
CREATE OR REPLACE FUNCTION kvora.lpad(s text, n numeric, pad text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(pg_catalog.lpad(s, LEAST(GREATEST(trunc(n), 0), 4000)::int, pad), '') $$;
CREATE OR REPLACE FUNCTION kvora.rpad(s text, n numeric, pad text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(pg_catalog.rpad(s, LEAST(GREATEST(trunc(n), 0), 4000)::int, pad), '') $$;
CREATE OR REPLACE FUNCTION kvora.ltrim(s text, t text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(pg_catalog.ltrim(s, t), '') $$;
CREATE OR REPLACE FUNCTION kvora.rtrim(s text, t text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(pg_catalog.rtrim(s, t), '') $$;
CREATE OR REPLACE FUNCTION kvora.replace(s text, a text, b text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN a IS NULL THEN s ELSE NULLIF(pg_catalog.replace(s, a, COALESCE(b, '')), '') END $$;
CREATE OR REPLACE FUNCTION kvora.translate(s text, a text, b text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT NULLIF(pg_catalog.translate(s, a, b), '') $$;
CREATE OR REPLACE FUNCTION kvora.upper(s text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT pg_catalog.upper(s) $$;
CREATE OR REPLACE FUNCTION kvora.lower(s text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT pg_catalog.lower(s) $$;
CREATE OR REPLACE FUNCTION kvora.initcap(s text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT pg_catalog.initcap(s) $$;
CREATE OR REPLACE FUNCTION kvora.concat(a text, b text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(pg_catalog.concat(a, b), '') $$;
-- CHR(n) is the character whose UTF-8 bytes read as a number are n
-- (CHR(50089) is 'é'); ASCII is its inverse.  A byte sequence that is no
-- UTF-8 character (the file back end returns the bare bytes, which a
-- server text cannot hold) is the character with code point n.
CREATE OR REPLACE FUNCTION kvora.chr(n numeric) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE k bigint := trunc(n); b bytea := '';
BEGIN
  IF n < 0 OR k > 4294967295 THEN PERFORM kvora.out_of_range(k); END IF;
  IF k < 128 THEN RETURN pg_catalog.chr(k::int); END IF;
  WHILE k > 0 LOOP b := set_byte('\x00'::bytea, 0, (k % 256)::int) || b; k := k / 256; END LOOP;
  BEGIN
    RETURN convert_from(b, 'UTF8');
  EXCEPTION WHEN character_not_in_repertoire OR untranslatable_character THEN
    RETURN pg_catalog.chr(trunc(n)::int);
  END;
END $$;
CREATE OR REPLACE FUNCTION kvora.ascii(s text) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT sum(get_byte(b, i)::numeric * 256 ^ (octet_length(b) - 1 - i))
  FROM (SELECT convert_to(left(s, 1), 'UTF8') AS b) c, generate_series(0, octet_length(b) - 1) i $$;
-- Letters in upper case; a run of digits as its length (two digits, without
-- leading zeros) and the digits, so that runs compare as numbers.
CREATE OR REPLACE FUNCTION kvora.lesort(s text) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE m text[]; key text := ''; run text; rest text := s;
BEGIN
  LOOP
    m := regexp_match(rest, '^([^0-9]*)([0-9]+)(.*)$');
    EXIT WHEN m IS NULL;
    key := key || translate(m[1], 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ');
    run := COALESCE(NULLIF(ltrim(m[2], '0'), ''), '');
    key := key || lpad(least(char_length(run), 99)::text, 2, '0') || run;
    rest := m[3];
  END LOOP;
  RETURN NULLIF(key || translate(rest, 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'), '');
END $$;

-- ---- numbers
CREATE OR REPLACE FUNCTION kvora.abs(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT pg_catalog.abs(n) $$;
CREATE OR REPLACE FUNCTION kvora.sign(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT pg_catalog.sign(n) $$;
CREATE OR REPLACE FUNCTION kvora.ceil(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT pg_catalog.ceil(n) $$;
CREATE OR REPLACE FUNCTION kvora.floor(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT pg_catalog.floor(n) $$;
-- In binary floating point, as the file back end computes it.
CREATE OR REPLACE FUNCTION kvora.sqrt(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT pg_catalog.sqrt(CASE WHEN n < 0 THEN kvora.out_of_range(n) ELSE n END::float8)::numeric $$;
CREATE OR REPLACE FUNCTION kvora.power(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT kvora.ora_fits(pg_catalog.power(CASE WHEN a < 0 AND b <> trunc(b) THEN kvora.out_of_range(a) ELSE a END, b)) $$;
-- MOD(m, 0) is m.
CREATE OR REPLACE FUNCTION kvora.mod(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT CASE WHEN b = 0 THEN a ELSE pg_catalog.mod(a, b) END $$;
CREATE OR REPLACE FUNCTION kvora.round(n numeric, d numeric DEFAULT 0) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT pg_catalog.round(n, trunc(d)::int) $$;
CREATE OR REPLACE FUNCTION kvora.trunc(n numeric, d numeric DEFAULT 0) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT pg_catalog.trunc(n, trunc(d)::int) $$;
CREATE OR REPLACE FUNCTION kvora.greatest(VARIADIC a anyarray) RETURNS anyelement
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN array_position(a, NULL) IS NOT NULL THEN NULL ELSE (SELECT max(x) FROM unnest(a) x) END $$;
CREATE OR REPLACE FUNCTION kvora.least(VARIADIC a anyarray) RETURNS anyelement
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN array_position(a, NULL) IS NOT NULL THEN NULL ELSE (SELECT min(x) FROM unnest(a) x) END $$;

-- ---- dates
CREATE OR REPLACE FUNCTION kvora.date_unit(f text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  CASE upper(COALESCE(f, 'DD'))
    WHEN 'YYYY', 'YYY', 'YY', 'Y', 'YEAR', 'SYYYY', 'SYEAR' THEN RETURN 'year';
    WHEN 'CC', 'SCC' THEN RETURN 'century';
    WHEN 'Q' THEN RETURN 'quarter';
    WHEN 'MM', 'MON', 'MONTH', 'RM' THEN RETURN 'month';
    WHEN 'IW' THEN RETURN 'week';
    WHEN 'WW' THEN RETURN 'year week';
    WHEN 'W' THEN RETURN 'month week';
    WHEN 'DD', 'DDD', 'J' THEN RETURN 'day';
    WHEN 'HH', 'HH12', 'HH24' THEN RETURN 'hour';
    WHEN 'MI' THEN RETURN 'minute';
    ELSE RAISE EXCEPTION 'ORA-01899: bad precision specifier';
  END CASE;
END $$;
-- WW weeks start on the weekday of the year's first day, W weeks on that
-- of the month's.
CREATE OR REPLACE FUNCTION kvora.trunc(d timestamp, f text DEFAULT 'DD') RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT CASE kvora.date_unit(f)
    WHEN 'year week' THEN date_trunc('day', d) - ((d::date - date_trunc('year', d)::date) % 7) * interval '1 day'
    WHEN 'month week' THEN date_trunc('day', d) - ((extract(day FROM d)::int - 1) % 7) * interval '1 day'
    ELSE date_trunc(kvora.date_unit(f), d) END $$;
CREATE OR REPLACE FUNCTION kvora.round(d timestamp, f text DEFAULT 'DD') RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT CASE kvora.date_unit(f)
    WHEN 'century' THEN date_trunc('century', d + interval '50 years')
    WHEN 'quarter' THEN date_trunc('quarter', d) + CASE WHEN d >= date_trunc('quarter', d) + interval '1 month 15 days'
                                                         THEN interval '3 months' ELSE interval '0' END
    WHEN 'year' THEN date_trunc('year', d + interval '6 months')
    WHEN 'month' THEN date_trunc('month', d) + CASE WHEN extract(day FROM d) >= 16 THEN interval '1 month'
                                                     ELSE interval '0' END
    WHEN 'day' THEN date_trunc('day', d + interval '12 hours')
    WHEN 'hour' THEN date_trunc('hour', d + interval '30 minutes')
    WHEN 'minute' THEN date_trunc('minute', d + interval '30 seconds')
    ELSE kvora.trunc(d, f) END $$;
CREATE OR REPLACE FUNCTION kvora.last_day(d timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT date_trunc('month', d) + interval '1 month' - interval '1 day' + (d - date_trunc('day', d)) $$;
CREATE OR REPLACE FUNCTION kvora.add_months(d timestamp, n numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT CASE WHEN date_trunc('day', d) = date_trunc('day', kvora.last_day(d))
    THEN kvora.last_day(date_trunc('month', d) + trunc(n)::int * interval '1 month') + (d - date_trunc('day', d))
    ELSE d + trunc(n)::int * interval '1 month' END $$;
CREATE OR REPLACE FUNCTION kvora.months_between(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT CASE WHEN extract(day FROM a) = extract(day FROM b)
              OR (date_trunc('day', a) = date_trunc('day', kvora.last_day(a))
                  AND date_trunc('day', b) = date_trunc('day', kvora.last_day(b)))
    THEN ((extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b))::numeric
    ELSE ((extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b)
          + (extract(day FROM a) - extract(day FROM b)) / 31
          + extract(epoch FROM ((a - date_trunc('day', a)) - (b - date_trunc('day', b)))) / 86400 / 31)::numeric END $$;

-- The elements of a date model in order, as four rows: each element in
-- upper case or 'LIT' for punctuation and quoted text; each as written;
-- the text of each literal; the TH suffix of each as written.  {{BAD}} for
-- a model with anything but Oracle's elements (ORA-01821 where it is
-- used).  The longest spelling wins.  An array, not a record, so that the
-- planner reads a constant model once.
CREATE OR REPLACE FUNCTION kvora.date_elements(f text) RETURNS text[] LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  i int := 1; n int := char_length(f); c text; k text; m text[]; q int; o text;
  kinds text[] := '{}'; written text[] := '{}'; lits text[] := '{}'; ordinals text[] := '{}';
BEGIN
  WHILE i <= n LOOP
    c := substr(f, i, 1);
    o := NULL;
    IF c = '"' THEN
      q := strpos(substr(f, i + 1), '"');
      IF q = 0 THEN RETURN '{{BAD}}'; END IF;
      k := 'LIT'; written := written || substr(f, i, q + 1); lits := lits || substr(f, i + 1, q - 1);
      i := i + q + 1;
    ELSIF c !~ '^[A-Za-z0-9]$' THEN
      k := 'LIT'; written := written || c; lits := lits || c;
      i := i + 1;
    ELSE
      m := regexp_match(upper(substr(f, i, 5)), '^(SYYYY|SSSSS|Y,YYY|MONTH|A\.D\.|B\.C\.|A\.M\.|P\.M\.|HH24|HH12|IYYY'
                        '|RRRR|YYYY|DAY|DDD|IYY|SCC|YYY|MON|AD|BC|AM|PM|CC|DD|DY|FM|FX|HH|IW|IY|MI|MM|RM|RR|SS|WW|YY'
                        '|D|I|J|Q|W|Y)');
      IF m IS NULL THEN RETURN '{{BAD}}'; END IF;
      k := m[1]; written := written || substr(f, i, char_length(k)); lits := lits || NULL::text;
      i := i + char_length(k);
      IF k NOT IN ('FM', 'FX', 'AD', 'BC', 'A.D.', 'B.C.', 'AM', 'PM', 'A.M.', 'P.M.', 'DAY', 'DY', 'MON', 'MONTH', 'RM')
         AND upper(substr(f, i, 2)) = 'TH' THEN
        o := substr(f, i, 2);
        i := i + 2;
      END IF;
    END IF;
    kinds := kinds || k; ordinals := ordinals || o;
  END LOOP;
  RETURN ARRAY[kinds, written, lits, ordinals];
END $$;

-- A date model in PostgreSQL's spelling.  Names take their case from the
-- way they are written ("mon" lower, "Mon" initial capital, "MON" and "MOn"
-- upper); an initial capital PostgreSQL has no spelling for (Am, A.d., Rm)
-- is the upper-case element between the marks chr(1) and chr(2), which
-- date_text lowers.
CREATE OR REPLACE FUNCTION kvora.date_model(f text) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  names constant text[] := ARRAY['MONTH', 'MON', 'DAY', 'DY'];
  marked constant text[] := ARRAY['A.D.', 'B.C.', 'A.M.', 'P.M.', 'AD', 'BC', 'AM', 'PM', 'RM'];
  e text[] := kvora.date_elements(f); k text; letters text; model text := ''; fm boolean := false;
BEGIN
  IF e[1][1] = 'BAD' THEN RAISE EXCEPTION 'ORA-01821: date format not recognized'; END IF;
  FOR i IN 1..COALESCE(array_length(e, 2), 0) LOOP
    k := e[1][i];
    IF k = 'LIT' THEN
      model := model || e[2][i];
    ELSIF k = ANY (names) OR k = ANY (marked) THEN
      letters := regexp_replace(e[2][i], '[^A-Za-z]', '', 'g');
      IF left(letters, 1) ~ '[a-z]' THEN
        model := model || lower(k);
      ELSIF substr(letters, 2, 1) !~ '[a-z]' THEN
        model := model || k;
      ELSIF k = ANY (names) THEN
        model := model || initcap(k);
      ELSE
        model := model || '"' || chr(1) || '"' || k || '"' || chr(2) || '"';
      END IF;
    ELSE
      -- PostgreSQL has no signed year: dates here are AD, whose sign is a
      -- blank (none under FM)
      IF k = 'FM' THEN fm := NOT fm; END IF;
      model := model || CASE k WHEN 'RRRR' THEN 'YYYY' WHEN 'RR' THEN 'YY'
                               WHEN 'SYYYY' THEN CASE WHEN fm THEN 'YYYY' ELSE '" "YYYY' END
                               WHEN 'SCC' THEN CASE WHEN fm THEN 'CC' ELSE '" "CC' END ELSE k END
                     || CASE WHEN left(e[4][i], 1) = 'T' THEN 'TH' WHEN e[4][i] IS NOT NULL THEN 'th' ELSE '' END;
    END IF;
  END LOOP;
  RETURN model;
END $$;
-- TO_CHAR's text with the marked names (see date_model) in initial capitals.
CREATE OR REPLACE FUNCTION kvora.date_text(t text) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE m text[];
BEGIN
  LOOP
    m := regexp_match(t, '^(.*?)\x01(.)([^\x02]*)\x02(.*)$');
    EXIT WHEN m IS NULL;
    t := m[1] || m[2] || lower(m[3]) || m[4];
  END LOOP;
  RETURN t;
END $$;

-- ORA-01481 for a number model Oracle rejects: 9 0 , G . D $ B, a leading
-- or trailing S, a trailing MI or PR, EEEE after the digits, or FM with
-- TM, TM9 or TME.
CREATE OR REPLACE FUNCTION kvora.number_model(f text) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  m text := upper(f); n int := char_length(f); i int := 1; first int; c text;
  integer_digit boolean := false; any_digit boolean := false; closed boolean := false; point boolean := false;
  dollar boolean := false; blank boolean := false; sci boolean := false; sign boolean := false; grouped boolean := false;
  bad boolean := false;
BEGIN
  IF left(m, 2) = 'FM' THEN i := 3; END IF;
  IF substr(m, i) IN ('TM', 'TM9', 'TME') THEN RETURN f; END IF;
  first := i;
  WHILE i <= n AND NOT bad LOOP
    c := substr(m, i, 1);
    IF closed THEN
      bad := true;
    ELSIF c IN ('9', '0') THEN
      bad := sci; integer_digit := integer_digit OR NOT point; any_digit := true; i := i + 1;
    ELSIF c IN (',', 'G') THEN
      bad := point OR NOT integer_digit OR sci; grouped := true; i := i + 1;
    ELSIF c IN ('.', 'D') THEN
      bad := point OR sci; point := true; i := i + 1;
    ELSIF c = '$' THEN
      bad := dollar; dollar := true; i := i + 1;
    ELSIF c = 'B' THEN
      bad := blank; blank := true; i := i + 1;
    ELSIF c = 'S' THEN
      bad := sign OR (i <> first AND i <> n); closed := i <> first; sign := true; i := i + 1;
    ELSIF substr(m, i, 2) IN ('MI', 'PR') THEN
      bad := sign OR i + 1 <> n; sign := true; closed := true; i := i + 2;
    ELSIF substr(m, i, 4) = 'EEEE' THEN
      bad := sci OR NOT any_digit; sci := true; i := i + 4;
    ELSE
      bad := true;
    END IF;
  END LOOP;
  IF bad OR NOT any_digit OR (sci AND grouped) THEN
    RAISE EXCEPTION 'ORA-01481: invalid number format model';
  END IF;
  RETURN f;
END $$;

-- TO_CHAR of a date and of a number; TO_CHAR of a text is the text.
-- Stable as PostgreSQL's TO_CHAR is, so that the planner puts it in line
-- and reads a constant model once: PostgreSQL's TO_CHAR alone remains.
CREATE OR REPLACE FUNCTION kvora.to_char(d timestamp, f text DEFAULT 'DD-MON-YY') RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT NULLIF(CASE WHEN strpos(kvora.date_model(f), chr(1)) = 0 THEN pg_catalog.to_char(d, kvora.date_model(f))
                     ELSE kvora.date_text(pg_catalog.to_char(d, kvora.date_model(f))) END, '') $$;
CREATE OR REPLACE FUNCTION kvora.to_char(n numeric) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT kvora.ora_text(n) $$;
-- A number by a model through PostgreSQL's TO_CHAR, with Oracle's
-- differences: a number too wide is all '#', '$' stands next to the digits,
-- B leaves zero blank, EEEE writes 'E', TM is the number's own text.
CREATE OR REPLACE FUNCTION kvora.to_char(n numeric, f text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE u text := upper(kvora.number_model(f)); r text;
BEGIN
  IF n IS NULL OR f IS NULL THEN RETURN NULL; END IF;
  IF u ~ '^(FM)?TM9?$' THEN RETURN kvora.ora_text(n); END IF;
  IF u ~ '^(FM)?TME$' THEN
    RETURN upper(regexp_replace(ltrim(pg_catalog.to_char(n, '9.999999999999999EEEE')), '\.?0*e', 'e'));
  END IF;
  r := pg_catalog.to_char(n, f);
  IF strpos(r, '#') > 0 THEN RETURN repeat('#', char_length(r)); END IF;
  IF strpos(u, 'B') > 0 AND n = 0 THEN RETURN repeat(' ', char_length(r)); END IF;
  IF strpos(u, '$') > 0 THEN r := regexp_replace(replace(r, '$', ''), '^( *)([-<]?)', '\1\2$'); END IF;
  IF strpos(u, 'EEEE') > 0 THEN r := upper(r); END IF;
  RETURN NULLIF(r, '');
END $$;
-- By a model, a text is read as the number it holds (or the date, in the
-- stored form of a date, as on the file back end).
CREATE OR REPLACE FUNCTION kvora.to_char(s text, f text DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN f IS NULL THEN s
              WHEN s ~ '^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$' THEN kvora.to_char(s::timestamp, f)
              ELSE kvora.to_char(kvora.ora_num(s), f) END $$;

DROP FUNCTION IF EXISTS kvora.parse_date(text, text);

-- ORA-nnnnn of a date text that a model cannot read.
CREATE OR REPLACE FUNCTION kvora.date_error(code int) RETURNS void LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RAISE EXCEPTION 'ORA-%: %', lpad(code::text, 5, '0'), CASE code
    WHEN 1810 THEN 'format code appears twice'
    WHEN 1811 THEN 'Julian date precludes use of day of year'
    WHEN 1818 THEN '''HH24'' precludes use of meridian indicator'
    WHEN 1820 THEN 'format code cannot appear in date input format'
    WHEN 1830 THEN 'date format picture ends before converting entire input string'
    WHEN 1839 THEN 'date not valid for month specified'
    WHEN 1840 THEN 'input value not long enough for date format'
    WHEN 1841 THEN '(full) year must be between -4713 and +9999, and not be 0'
    WHEN 1843 THEN 'not a valid month'
    WHEN 1846 THEN 'not a valid day of the week'
    WHEN 1847 THEN 'day of month must be between 1 and last day of month'
    WHEN 1848 THEN 'day of year must be between 1 and 365 (366 for leap year)'
    WHEN 1849 THEN 'hour must be between 1 and 12'
    WHEN 1850 THEN 'hour must be between 0 and 23'
    WHEN 1851 THEN 'minutes must be between 0 and 59'
    WHEN 1852 THEN 'seconds must be between 0 and 59'
    WHEN 1853 THEN 'seconds in day must be between 0 and 86399'
    WHEN 1854 THEN 'julian date must be between 1 and 5373484'
    WHEN 1855 THEN 'AM/A.M. or PM/P.M. required'
    WHEN 1856 THEN 'BC/B.C. or AD/A.D. required'
    WHEN 1858 THEN 'a non-numeric character was found where a numeric was expected'
    WHEN 1861 THEN 'literal does not match format string'
    WHEN 1862 THEN 'the numeric value does not match the length of the format item' END;
END $$;

-- The index of the longest of `words` that `s` starts with (in any case),
-- 0 when none.
CREATE OR REPLACE FUNCTION kvora.date_word(s text, words text[]) RETURNS int LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE best int := 0; best_length int := 0;
BEGIN
  FOR k IN 1..array_length(words, 1) LOOP
    IF char_length(words[k]) > best_length AND upper(left(s, char_length(words[k]))) = words[k] THEN
      best := k; best_length := char_length(words[k]);
    END IF;
  END LOOP;
  RETURN best;
END $$;

-- Oracle's reading of a date text by a model without FX: blanks between
-- fields are skipped, any punctuation matches any punctuation (and may be
-- left out), numeric fields may have fewer digits, MM also takes a month
-- name, MON and MONTH either spelling, YY and RR a four-digit year, and
-- trailing time fields may be left out; FX asks for the exact form.  A
-- missing year is this one, a missing month this one, a missing day the
-- first, a missing time midnight.
CREATE OR REPLACE FUNCTION kvora.parse_date(s text, e text[]) RETURNS timestamp LANGUAGE plpgsql STABLE AS $$
DECLARE
  months constant text[] := ARRAY['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY', 'AUGUST',
    'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER', 'JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP',
    'OCT', 'NOV', 'DEC'];
  days constant text[] := ARRAY['SUNDAY', 'MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY', 'SATURDAY',
    'SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'];
  romans constant text[] := ARRAY['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X', 'XI', 'XII'];
  meridians constant text[] := ARRAY['AM', 'A.M.', 'PM', 'P.M.'];
  eras constant text[] := ARRAY['AD', 'A.D.', 'BC', 'B.C.'];
  k text; c text; digits text; rest text;
  p int := 1; n int := char_length(s); exact boolean := false; width int; v bigint; w int;
  seen text[] := '{}'; field text;
  yr int; yform text := 'full'; bc boolean := false; mon int; dy int; doy int; jul bigint;
  hr int; hh24 boolean := false; mi int; se int; sod int; mer int; hour_of_day int;
  now timestamp := kvora.sysdate(); y0 int; d date;
BEGIN
  FOR i IN 1..COALESCE(array_length(e, 2), 0) LOOP
    k := e[1][i];
    IF k = 'FM' THEN CONTINUE; END IF;
    IF k = 'FX' THEN exact := NOT exact; CONTINUE; END IF;
    IF NOT exact THEN
      WHILE p <= n AND substr(s, p, 1) IN (' ', E'\t') LOOP p := p + 1; END LOOP;
    END IF;
    IF p > n THEN
      FOR j IN i..array_length(e, 2) LOOP
        IF e[1][j] NOT IN ('LIT', 'FM', 'FX', 'HH', 'HH12', 'HH24', 'MI', 'SS', 'SSSSS', 'AM', 'PM', 'A.M.', 'P.M.') THEN
          PERFORM kvora.date_error(1840);
        END IF;
      END LOOP;
      EXIT;
    END IF;
    c := substr(s, p, 1);
    IF k = 'LIT' THEN
      IF exact OR char_length(e[3][i]) <> 1 OR e[3][i] ~ '^[A-Za-z0-9]$' THEN
        IF upper(substr(s, p, char_length(e[3][i]))) <> upper(e[3][i]) THEN PERFORM kvora.date_error(1861); END IF;
        p := p + char_length(e[3][i]);
      ELSIF e[3][i] <> ' ' AND c !~ '^[A-Za-z0-9]$' AND ascii(c) < 128 THEN
        p := p + 1;
      END IF;
      CONTINUE;
    END IF;
    IF k IN ('CC', 'SCC', 'IW', 'IYYY', 'IYY', 'IY', 'I', 'Q', 'W', 'WW') THEN PERFORM kvora.date_error(1820); END IF;
    field := CASE
      WHEN k IN ('SYYYY', 'YYYY', 'RRRR', 'Y,YYY', 'YYY', 'YY', 'RR', 'Y') THEN 'year'
      WHEN k IN ('MM', 'MON', 'MONTH', 'RM') THEN 'month'
      WHEN k IN ('D', 'DAY', 'DY') THEN 'weekday'
      WHEN k IN ('HH', 'HH12', 'HH24') THEN 'hour'
      WHEN k IN ('AM', 'PM', 'A.M.', 'P.M.') THEN 'meridian'
      WHEN k IN ('AD', 'BC', 'A.D.', 'B.C.') THEN 'era'
      ELSE k END;
    IF field = ANY (seen) THEN PERFORM kvora.date_error(1810); END IF;
    seen := seen || field;
    rest := substr(s, p);
    -- names and indicators
    IF k IN ('MON', 'MONTH') OR (k = 'MM' AND c ~ '^[A-Za-z]$' AND NOT exact) THEN
      w := kvora.date_word(rest, months);
      IF w = 0 THEN PERFORM kvora.date_error(1843); END IF;
      mon := (w - 1) % 12 + 1; p := p + char_length(months[w]);
      CONTINUE;
    END IF;
    IF k = 'MM' AND c ~ '^[A-Za-z]$' THEN PERFORM kvora.date_error(1858); END IF;
    IF k = 'RM' THEN
      w := kvora.date_word(rest, romans);
      IF w = 0 THEN PERFORM kvora.date_error(1843); END IF;
      mon := w; p := p + char_length(romans[w]);
      CONTINUE;
    END IF;
    IF k IN ('DAY', 'DY') THEN
      w := kvora.date_word(rest, days);
      IF w = 0 THEN PERFORM kvora.date_error(1846); END IF;
      p := p + char_length(days[w]);
      CONTINUE;
    END IF;
    IF field = 'meridian' THEN
      w := kvora.date_word(rest, meridians);
      IF w = 0 THEN PERFORM kvora.date_error(1855); END IF;
      mer := (w - 1) / 2; p := p + char_length(meridians[w]);
      CONTINUE;
    END IF;
    IF field = 'era' THEN
      w := kvora.date_word(rest, eras);
      IF w = 0 THEN PERFORM kvora.date_error(1856); END IF;
      bc := bc OR w >= 3; p := p + char_length(eras[w]);
      CONTINUE;
    END IF;
    -- numbers
    width := CASE WHEN k IN ('SYYYY', 'YYYY', 'RRRR') THEN 4 WHEN k = 'Y,YYY' THEN 5 WHEN k IN ('YYY', 'DDD') THEN 3
                  WHEN k IN ('Y', 'D') THEN 1 WHEN k = 'SSSSS' THEN 5 WHEN k = 'J' THEN 7 ELSE 2 END;
    IF k = 'SYYYY' AND c IN ('-', '+') THEN
      bc := bc OR c = '-'; p := p + 1; rest := substr(s, p);
    END IF;
    IF k = 'Y,YYY' THEN
      digits := substring(rest FROM '^[0-9]?');
      rest := substr(rest, char_length(digits) + 1);
      IF left(rest, 1) = ',' THEN rest := substr(rest, 2); p := p + 1; END IF;
      digits := digits || substring(rest FROM '^[0-9]{0,3}');
    ELSE
      digits := substring(rest FROM ('^[0-9]{0,' || width || '}'));
    END IF;
    IF digits = '' THEN PERFORM kvora.date_error(1858); END IF;
    IF exact AND char_length(digits) <> width THEN PERFORM kvora.date_error(1862); END IF;
    p := p + char_length(digits);
    v := digits::bigint;
    CASE
      WHEN k IN ('YY', 'RR') THEN
        rest := substr(s, p, 3);
        IF char_length(digits) = 2 AND rest ~ '^[0-9]{2}([^0-9]|$)' AND NOT exact THEN
          v := v * 100 + left(rest, 2)::int; p := p + 2; yform := 'full';
        ELSE
          yform := k;
        END IF;
        yr := v;
      WHEN k IN ('Y', 'YYY') THEN yr := v; yform := k;
      WHEN field = 'year' THEN
        yr := v; yform := 'full';
        IF v = 0 THEN PERFORM kvora.date_error(1841); END IF;
      WHEN k = 'MM' THEN
        IF v < 1 OR v > 12 THEN PERFORM kvora.date_error(1843); END IF;
        mon := v;
      WHEN k = 'DD' THEN
        IF v < 1 OR v > 31 THEN PERFORM kvora.date_error(1847); END IF;
        dy := v;
      WHEN k = 'DDD' THEN
        IF v < 1 OR v > 366 THEN PERFORM kvora.date_error(1848); END IF;
        doy := v;
      WHEN k = 'D' THEN
        IF v < 1 OR v > 7 THEN PERFORM kvora.date_error(1846); END IF;
      WHEN k IN ('HH', 'HH12') THEN
        IF v < 1 OR v > 12 THEN PERFORM kvora.date_error(1849); END IF;
        hr := v;
      WHEN k = 'HH24' THEN
        IF v > 23 THEN PERFORM kvora.date_error(1850); END IF;
        hr := v; hh24 := true;
      WHEN k = 'MI' THEN
        IF v > 59 THEN PERFORM kvora.date_error(1851); END IF;
        mi := v;
      WHEN k = 'SS' THEN
        IF v > 59 THEN PERFORM kvora.date_error(1852); END IF;
        se := v;
      WHEN k = 'SSSSS' THEN
        IF v > 86399 THEN PERFORM kvora.date_error(1853); END IF;
        sod := v;
      ELSE
        IF v < 1 OR v > 5373484 THEN PERFORM kvora.date_error(1854); END IF;
        jul := v;
    END CASE;
    IF e[4][i] IS NOT NULL AND NOT exact THEN
      w := kvora.date_word(substr(s, p), ARRAY['ST', 'ND', 'RD', 'TH']);
      IF w > 0 THEN p := p + 2; END IF;
    END IF;
  END LOOP;
  IF NOT exact THEN
    WHILE p <= n AND substr(s, p, 1) IN (' ', E'\t') LOOP p := p + 1; END LOOP;
  END IF;
  IF p <= n THEN PERFORM kvora.date_error(1830); END IF;
  IF bc THEN PERFORM kvora.date_error(1841); END IF;
  IF hh24 AND mer IS NOT NULL THEN PERFORM kvora.date_error(1818); END IF;
  IF jul IS NOT NULL AND doy IS NOT NULL THEN PERFORM kvora.date_error(1811); END IF;
  y0 := extract(year FROM now)::int;
  yr := CASE yform
          WHEN 'Y' THEN y0 - y0 % 10 + yr
          WHEN 'YY' THEN y0 - y0 % 100 + yr
          WHEN 'YYY' THEN y0 - y0 % 1000 + yr
          WHEN 'RR' THEN CASE WHEN yr < 50 THEN CASE WHEN y0 % 100 < 50 THEN 0 ELSE 100 END
                              ELSE CASE WHEN y0 % 100 < 50 THEN -100 ELSE 0 END END + y0 - y0 % 100 + yr
          ELSE COALESCE(yr, y0) END;
  mon := COALESCE(mon, extract(month FROM now)::int);
  dy := COALESCE(dy, 1);
  IF yr < 1 OR yr > 9999 THEN PERFORM kvora.date_error(1841); END IF;
  IF jul IS NOT NULL THEN
    d := date '2000-01-01' + (jul - 2451545)::int;
    IF d < date '0001-01-01' OR d > date '9999-12-31' THEN PERFORM kvora.date_error(1841); END IF;
  ELSIF doy IS NOT NULL THEN
    IF doy > extract(doy FROM make_date(yr, 12, 31)) THEN PERFORM kvora.date_error(1848); END IF;
    d := make_date(yr, 1, 1) + (doy - 1);
  ELSE
    IF dy > extract(day FROM make_date(yr, mon, 1) + interval '1 month' - interval '1 day') THEN
      PERFORM kvora.date_error(1839);
    END IF;
    d := make_date(yr, mon, dy);
  END IF;
  hour_of_day := CASE WHEN hr IS NULL THEN COALESCE(sod / 3600, 0) WHEN mer IS NOT NULL THEN hr % 12 + 12 * mer ELSE hr END;
  RETURN d + make_interval(hours => hour_of_day, mins => COALESCE(mi, sod / 60 % 60, 0), secs => COALESCE(se, sod % 60, 0));
END $$;

-- TO_DATE: a blank text is NULL; a text in the stored form of a date is
-- that date, whatever the model (as on the file back end).  Put in line by
-- the planner, so that a constant model is taken apart once.
CREATE OR REPLACE FUNCTION kvora.read_date(s text, e text[]) RETURNS timestamp LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF s IS NULL OR s ~ '^\s*$' OR e IS NULL THEN RETURN NULL; END IF;
  IF s ~ '^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$' THEN RETURN s::timestamp; END IF;
  IF e[1][1] = 'BAD' THEN RAISE EXCEPTION 'ORA-01821: date format not recognized'; END IF;
  RETURN kvora.parse_date(s, e);
END $$;
CREATE OR REPLACE FUNCTION kvora.to_date(s text, f text DEFAULT 'DD-MON-RR') RETURNS timestamp
LANGUAGE sql STABLE AS $$ SELECT kvora.read_date(s, kvora.date_elements(f)) $$;
CREATE OR REPLACE FUNCTION kvora.to_date(d timestamp, f text DEFAULT NULL) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT d $$;

CREATE OR REPLACE FUNCTION kvora.to_number(s text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT kvora.ora_num(s) $$;
CREATE OR REPLACE FUNCTION kvora.to_number(s text, f text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE r numeric; digits text := regexp_replace(s, '[^0-9.]', '', 'g');
BEGIN
  IF s IS NULL OR f IS NULL OR s ~ '^\s*$' THEN RETURN NULL; END IF;
  r := pg_catalog.to_number(s, kvora.number_model(f));
  -- PostgreSQL drops the digits a model has no room for; Oracle refuses them
  IF upper(f) !~ 'E' AND digits ~ '^[0-9]*\.?[0-9]*$' AND digits ~ '[0-9]' AND abs(r) <> digits::numeric THEN
    RAISE EXCEPTION 'ORA-01722: invalid number';
  END IF;
  RETURN r;
END $$;

-- ---- the dictionary: every schema of a user, as far as the caller may see
CREATE OR REPLACE VIEW kvora.visible_objects AS
  SELECT c.oid AS object_id, s.nspname::varchar(30) AS owner, c.relname::varchar(30) AS object_name,
         (CASE c.relkind WHEN 'v' THEN 'VIEW' WHEN 'S' THEN 'SEQUENCE' WHEN 'i' THEN 'INDEX' ELSE 'TABLE' END)::varchar(19)
           AS object_type,
         k.created AS created, x.indrelid AS table_id, x.indisunique AS is_unique
  FROM pg_catalog.pg_class c
  JOIN pg_catalog.pg_namespace s ON s.oid = c.relnamespace
  JOIN kvora.users u ON u.username = s.nspname
  LEFT JOIN pg_catalog.pg_index x ON x.indexrelid = c.oid
  LEFT JOIN kvora.created k ON k.object_id = c.oid
  WHERE c.relkind IN ('r', 'p', 'v', 'S', 'i')
    AND (pg_catalog.pg_has_role(c.relowner, 'USAGE')
         OR (c.relkind = 'S' AND pg_catalog.has_sequence_privilege(c.oid, 'USAGE, SELECT'))
         OR (c.relkind <> 'S' AND pg_catalog.has_table_privilege(COALESCE(x.indrelid, c.oid),
                                                                 'SELECT, INSERT, UPDATE, DELETE, REFERENCES')));

CREATE OR REPLACE VIEW kvora."DUAL" AS SELECT 'X'::varchar(1) AS "DUMMY";
CREATE OR REPLACE VIEW kvora."ALL_OBJECTS" AS
  SELECT owner AS "OWNER", object_name AS "OBJECT_NAME", object_type AS "OBJECT_TYPE", created AS "CREATED"
  FROM kvora.visible_objects
  UNION ALL SELECT owner, synonym_name, 'SYNONYM'::varchar(19), created FROM kvora.synonyms;
CREATE OR REPLACE VIEW kvora."ALL_TABLES" AS
  SELECT owner AS "OWNER", object_name AS "TABLE_NAME" FROM kvora.visible_objects WHERE object_type = 'TABLE';
CREATE OR REPLACE VIEW kvora.visible_columns AS
  SELECT o.owner, o.object_name AS table_name, a.attname::varchar(30) AS column_name,
         (CASE t.typname WHEN 'numeric' THEN 'NUMBER' WHEN 'int2' THEN 'NUMBER' WHEN 'int4' THEN 'NUMBER'
            WHEN 'int8' THEN 'NUMBER' WHEN 'float8' THEN 'NUMBER' WHEN 'timestamp' THEN 'DATE'
            WHEN 'bpchar' THEN 'CHAR' WHEN 'bytea' THEN 'RAW' WHEN 'long' THEN 'LONG' WHEN 'long_raw' THEN 'LONG RAW'
            ELSE 'VARCHAR2' END)::varchar(106) AS data_type,
         a.attnum AS column_id
  FROM kvora.visible_objects o
  JOIN pg_catalog.pg_attribute a ON a.attrelid = o.object_id AND a.attnum > 0 AND NOT a.attisdropped
  JOIN pg_catalog.pg_type t ON t.oid = a.atttypid
  WHERE o.object_type IN ('TABLE', 'VIEW');
CREATE OR REPLACE VIEW kvora."ALL_TAB_COLUMNS" AS
  SELECT owner AS "OWNER", table_name AS "TABLE_NAME", column_name AS "COLUMN_NAME", data_type AS "DATA_TYPE"
  FROM kvora.visible_columns;
CREATE OR REPLACE VIEW kvora."ALL_INDEXES" AS
  SELECT owner AS "OWNER", object_name AS "INDEX_NAME" FROM kvora.visible_objects WHERE object_type = 'INDEX';
-- the users of the service, not every role of the server
CREATE OR REPLACE VIEW kvora."ALL_USERS" AS
  SELECT username AS "USERNAME" FROM kvora.users;
CREATE OR REPLACE VIEW kvora."USER_OBJECTS" AS
  SELECT "OBJECT_NAME", "OBJECT_TYPE" FROM kvora."ALL_OBJECTS" WHERE "OWNER" = current_user;
CREATE OR REPLACE VIEW kvora."USER_TABLES" AS
  SELECT "TABLE_NAME" FROM kvora."ALL_TABLES" WHERE "OWNER" = current_user;
CREATE OR REPLACE VIEW kvora."USER_TAB_COLUMNS" AS
  SELECT table_name AS "TABLE_NAME", column_name AS "COLUMN_NAME", data_type AS "DATA_TYPE"
  FROM kvora.visible_columns WHERE owner = current_user;
CREATE OR REPLACE VIEW kvora."USER_INDEXES" AS
  SELECT o.object_name AS "INDEX_NAME", (CASE WHEN o.is_unique THEN 'UNIQUE' ELSE 'NONUNIQUE' END)::varchar(9)
           AS "UNIQUENESS", t.relname::varchar(30) AS "TABLE_NAME"
  FROM kvora.visible_objects o JOIN pg_catalog.pg_class t ON t.oid = o.table_id
  WHERE o.object_type = 'INDEX' AND o.owner = current_user;
CREATE OR REPLACE VIEW kvora."USER_IND_COLUMNS" AS
  SELECT o.object_name AS "INDEX_NAME", a.attname::varchar(4000) AS "COLUMN_NAME", k.o::numeric AS "COLUMN_POSITION",
         t.relname::varchar(30) AS "TABLE_NAME"
  FROM kvora.visible_objects o
  JOIN pg_catalog.pg_index x ON x.indexrelid = o.object_id
  JOIN pg_catalog.pg_class t ON t.oid = x.indrelid
  CROSS JOIN LATERAL unnest(x.indkey) WITH ORDINALITY k(n, o)
  JOIN pg_catalog.pg_attribute a ON a.attrelid = x.indrelid AND a.attnum = k.n
  WHERE o.object_type = 'INDEX' AND o.owner = current_user;
CREATE OR REPLACE VIEW kvora."USER_USERS" AS
  SELECT username AS "USERNAME", default_tablespace AS "DEFAULT_TABLESPACE" FROM kvora.users
  WHERE username = current_user;
CREATE OR REPLACE VIEW kvora."USER_SEQUENCES" AS
  SELECT object_name AS "SEQUENCE_NAME" FROM kvora.visible_objects
  WHERE object_type = 'SEQUENCE' AND owner = current_user;
GRANT SELECT ON ALL TABLES IN SCHEMA kvora TO PUBLIC;
)SQL";

} // namespace

void SetUpDatabase(Connection& admin)
{
    admin.Exec(std::string("BEGIN; ") + kSetup + " COMMIT;");
}

} // namespace kvora::pg
