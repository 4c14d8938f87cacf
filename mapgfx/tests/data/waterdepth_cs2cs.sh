#!/usr/bin/env bash
# Reference NAD83-to-NAD27 shifts for waterdepth_test.cpp from PROJ's cs2cs
# on the CTable2 copy of the NGS conus grid that the geodesy library ships
# as conus.las/.los.  The points are the contour crossings of the test's
# sloping grids: nodes 0.01 degrees apart from each origin, the level three
# quarters of the way from the third to the fourth row (or column).
#   waterdepth_cs2cs.sh <folder of conus.ct2> > waterdepth_cs2cs.txt
# Output lines: longitude latitude (NAD83) longitude' latitude' (NAD27).
set -euo pipefail
grids=${1:?folder of conus.ct2}
src="+proj=longlat +ellps=clrk66 +nadgrids=$grids/conus.ct2"
dst="+proj=longlat +ellps=GRS80 +towgs84=0,0,0"
points() {
  for origin in "-90.00 28.00" "-94.00 29.00" "-87.50 29.60"; do
    set -- $origin
    for c in $(seq 0 11); do awk -v x="$1" -v y="$2" -v c="$c" 'BEGIN { printf "%.4f %.4f\n", x + 0.01 * c, y + 0.0275 }'; done
    for r in $(seq 0 7); do awk -v x="$1" -v y="$2" -v r="$r" 'BEGIN { printf "%.4f %.4f\n", x + 0.0275, y + 0.01 * r }'; done
  done
}
echo "# lon lat lon' lat' -- cs2cs -I $(cs2cs 2>&1 | head -1 | tr '\t' ' ')"
points | while read -r lon lat; do
  out=$(echo "$lon $lat" | cs2cs -I -f %.12f $src +to $dst | awk '{print $1, $2}')
  echo "$lon $lat $out"
done
