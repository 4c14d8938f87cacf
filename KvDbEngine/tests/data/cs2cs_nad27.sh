#!/bin/sh
# Makes cs2cs_nad27.txt: NAD27 latitude/longitude to State Plane grids (US
# survey feet) by PROJ, for the bounds and angle tests.  Each line:
#   zone latitude longitude easting northing
# zone 3 NAD27 / Louisiana South (EPSG:26782), 26 Louisiana Offshore
# (EPSG:32099), 2 Texas South (EPSG:32041).
set -e
convert() {
    zone=$1; epsg=$2; shift 2
    for p in "$@"; do
        set -- $p
        echo "$1 $2" | cs2cs -f %.4f EPSG:4267 EPSG:$epsg | awk -v z=$zone -v la=$1 -v lo=$2 '{print z, la, lo, $1, $2}'
    done
}
{
    echo "# zone latitude longitude easting northing (cs2cs EPSG:4267 to the zone's EPSG code)"
    # the outline of block 100 of area 17707
    convert 3 26782 "28.50 -91.30" "28.55 -91.30" "28.55 -91.25" "28.50 -91.25"
    # the meridian of the map box 28.4-28.9 N, 91.6-91.0 W
    for z in "3 26782" "26 32099" "2 32041"; do
        set -- $z
        convert $1 $2 "28.4 -91.3" "28.9 -91.3"
    done
    # the corners of the San Patricio county box in Texas South
    convert 2 32041 "28.33 -97.90" "28.33 -97.19" "27.82 -97.19" "27.82 -97.90"
} > cs2cs_nad27.txt
