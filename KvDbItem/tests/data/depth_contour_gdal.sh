#!/usr/bin/env bash
# Reference contours for depthcontour_test.cpp: GDAL's gdal_contour on the
# test grid depth_grid.asc (written here), and the NAD83 to NAD27 shift of
# every contour vertex by PROJ's cs2cs on the NADCON grid of the home folder
# (conus.las/.los turned into CTable2 by GDAL, shifts in radians).
#   depth_contour_gdal.sh > depth_contour_gdal.txt
# Output lines: level longitude latitude longitude27 latitude27 n, one per
# vertex of the contours gdal_contour draws every 20 (metres) of depth, n
# being the number of vertices of the vertex's contour.
# gdal_contour carries the contours on to the outer edges of the border
# cells, half a cell beyond the outer grid points; those vertices are left
# out, as the tracer ends its lines on the outer grid lines.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
home=$here/../../../home/template
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A bowl 12 columns by 10 rows, 0.01 degree apart, deepest at column 5.3,
# row 4.4.  The depths are whole sixteenths, which GDAL's single-precision
# grid holds exactly, and none lies on a multiple of 20.
python3 - > "$here/depth_grid.asc" <<'PY'
nx, ny = 12, 10
print(f"ncols {nx}\nnrows {ny}\nxllcenter -91.10\nyllcenter 28.40\ncellsize 0.01\nNODATA_value -9999")
for j in reversed(range(ny)):
    row = [round((50.37 + 3.0 * ((i - 5.3) ** 2 + (j - 4.4) ** 2)) * 16) / 16 for i in range(nx)]
    assert all(v % 20 != 0 for v in row)
    print(" ".join("%.4f" % v for v in row))
PY

gdal_contour -q -i 20 -a depth -f GeoJSON "$here/depth_grid.asc" "$work/contours.geojson"
python3 - "$work/contours.geojson" > "$work/vertices.txt" <<'PY'
import json, sys
inside = lambda x, y: -91.10 - 1e-9 <= x <= -90.99 + 1e-9 and 28.40 - 1e-9 <= y <= 28.49 + 1e-9
for f in json.load(open(sys.argv[1]))["features"]:
    level = f["properties"]["depth"]
    kept = [(x, y) for x, y in f["geometry"]["coordinates"] if inside(x, y)]
    for x, y in kept:
        print("%g %.12f %.12f %d" % (level, x, y, len(kept)))
PY

cp "$home/conus.las" "$home/conus.los" "$work/"
gdalbuildvrt -q -separate "$work/conus.vrt" "$work/conus.las" "$work/conus.los"
k=4.84813681109536e-06 # arc seconds to radians
gdal_translate -q -ot Float32 -scale_1 0 1 0 $k -scale_2 0 1 0 $k -of CTable2 "$work/conus.vrt" "$work/conus.ct2"

echo "# level lon lat lon27 lat27 n -- $(gdalinfo --version), cs2cs $(cs2cs 2>&1 | head -1 | tr '\t' ' ')"
awk '{print $2, $3}' "$work/vertices.txt" |
  cs2cs -I -f %.12f +proj=longlat +ellps=clrk66 +nadgrids="$work/conus.ct2" +to +proj=longlat +ellps=GRS80 +towgs84=0,0,0 |
  paste -d' ' "$work/vertices.txt" - | awk '{print $1, $2, $3, $5, $6, $4}'
