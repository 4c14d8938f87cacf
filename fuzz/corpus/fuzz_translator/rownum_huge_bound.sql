select a from t where rownum < 1e30 and rownum <= 1e999 and rownum <> 1e30
