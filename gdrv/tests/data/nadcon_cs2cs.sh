#!/usr/bin/env bash
# Reference NADCON shifts for nadcon_test.cpp from PROJ's cs2cs on the
# CTable2 copies of the same NGS grids.
#   nadcon_cs2cs.sh <folder of area.ct2 files> > nadcon_cs2cs.txt
# Output lines: direction area longitude latitude longitude' latitude'
# (direction 27to83 is cs2cs forward, 83to27 its inverse).
set -euo pipefail
grids=${1:?folder of the .ct2 grids}
points() {
  case $1 in
    conus) echo "-90.07 29.95
-95.37 29.76
-89.00 28.20
-97.40 27.80
-122.41 37.77
-74.01 40.71
-104.99 39.74
-68.77 44.80" ;;
    hawaii) echo "-157.86 21.31
-155.50 19.60" ;;
    prvi) echo "-66.10 18.45
-64.93 18.34" ;;
    stlrnc) echo "-170.30 63.40
-171.55 63.10" ;;
    stgeorge) echo "-169.55 56.60
-170.50 56.30" ;;
    stpaul) echo "-170.27 57.15
-169.70 57.40" ;;
    alaska) echo "-149.90 61.20
-147.72 64.84
-135.33 57.05
-165.41 64.50
-131.00 48.00
-170.27 57.15" ;;
  esac
}
echo "# direction area lon lat lon' lat' -- cs2cs $(cs2cs 2>&1 | head -1 | tr '\t' ' ')"
for area in conus hawaii prvi stlrnc stgeorge stpaul alaska; do
  src="+proj=longlat +ellps=clrk66 +nadgrids=$grids/$area.ct2"
  dst="+proj=longlat +ellps=GRS80 +towgs84=0,0,0"
  for dir in 27to83 83to27; do
    flag=""; [ $dir = 83to27 ] && flag="-I"
    points $area | while read -r lon lat; do
      out=$(echo "$lon $lat" | cs2cs $flag -f %.12f $src +to $dst | awk '{print $1, $2}')
      echo "$dir $area $lon $lat $out"
    done
  done
done
