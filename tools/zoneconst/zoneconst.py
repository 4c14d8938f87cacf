#!/usr/bin/env python3
"""Writes the zone-constant file home/template/con_dos.asc and the readable
zone table tools/zoneconst/zones.csv.

Every zone is given by its source (an EPSG code, or "parameters" for a zone
defined here) and its parameters as a PROJ string, as `projinfo -o PROJ`
prints them.  The records hold the elements the projection routines read,
derived by the USGS formulas (Snyder, Map Projections: A Working Manual,
Professional Paper 1395):

  transverse Mercator  0 a, 1 e^2, 2 e, 3 k0, 5 central meridian (rad),
                       6 false easting, 7 false northing, 8 M(origin latitude)
  Lambert conformal    0-2, 6 central meridian (arc-seconds), 7 false easting,
                       8 false northing, 9 n, 10 F, 11 rho of the origin
                       latitude (eqs. 15-1 to 15-10; k0 of a one-parallel
                       zone folded into F)
  Mercator             0-2
  Bonne                0-2, 4 standard parallel (rad), 5 central meridian
                       (rad), 8 M(standard parallel)
  Cassini-Soldner      0-2, 5 central meridian (rad), 6 false easting,
                       7 false northing, 8 M(origin latitude)
  oblique by series    5 sphere latitude of the origin, 6 geodetic latitude of
                       the origin, 8 central meridian, 9 turn of the oblique
                       axis, 11 false easting, 12 false northing (degrees, m)

Lengths are metres.  Angles in radians use the degree factor of the routine
that reads them, so that the routine's own conversion of an input angle
meets the stored value exactly.  UTM region records (codes 100 to 4900) hold
the ellipsoid, k0 = 0.9996 and the false easting; the converter sets the
zone's meridian and false northing.

Usage:  zoneconst.py [--output-dir DIR] [--check]
  --check  compares every EPSG-sourced zone with `projinfo -o PROJ`.
"""

import argparse
import csv
import io
import math
import os
import re
import subprocess
import sys
from dataclasses import dataclass

# Degree factors of the routines (radians per degree).
TM_LCC_DEG = 0.017453292520882225
MERC_BONNE_CASS_DEG = 0.01745329237161969

US_FOOT = 1200.0 / 3937.0

# PROJ ellipsoid names: (a, b) or (a, rf), with the EPSG ellipsoid code.
ELLIPSOIDS = {
    "clrk66": dict(name="Clarke 1866", a=6378206.4, b=6356583.8, epsg=7008),
    "clrk66mi": dict(name="Clarke 1866 Michigan", a=6378450.0475489, b=6356826.62148844, epsg=7009),
    "clrk80": dict(name="Clarke 1880 (RGS)", a=6378249.145, rf=293.465, epsg=7012),
    "clrk80ign": dict(name="Clarke 1880 (IGN)", a=6378249.2, rf=293.4660212936269, epsg=7011),
    "clrk58": dict(name="Clarke 1858", a=6378293.64520876, b=6356617.98767984, epsg=7007),
    "GRS80": dict(name="GRS 1980", a=6378137.0, rf=298.257222101, epsg=7019),
    "WGS84": dict(name="WGS 84", a=6378137.0, rf=298.257223563, epsg=7030),
    "WGS72": dict(name="WGS 72", a=6378135.0, rf=298.26, epsg=7043),
    "intl": dict(name="International 1924", a=6378388.0, rf=297.0, epsg=7022),
    "bessel": dict(name="Bessel 1841", a=6377397.155, rf=299.1528128, epsg=7004),
    "helmert": dict(name="Helmert 1906", a=6378200.0, rf=298.3, epsg=7020),
    "evrst30": dict(name="Everest 1830 (1937 Adjustment)", a=6377276.345, rf=300.8017, epsg=7015),
    "evrst48": dict(name="Everest 1830 Modified", a=6377304.063, rf=300.8017, epsg=7018),
    "aust_SA": dict(name="Australian National Spheroid", a=6378160.0, rf=298.25, epsg=7003),
    "airy": dict(name="Airy 1830", a=6377563.396, rf=299.3249646, epsg=7001),
    "krass": dict(name="Krassowsky 1940", a=6378245.0, rf=298.3, epsg=7024),
    "hough": dict(name="Hough 1960", a=6378270.0, rf=297.0, epsg=7053),
    "GRS67": dict(name="GRS 1967", a=6378160.0, rf=298.247167427, epsg=7036),
    "palestine": dict(name="Clarke 1880 (Benoit)", a=6378300.789, b=6356566.435, epsg=7010),
}
DATUM_ELLIPSOIDS = {"NAD27": "clrk66", "NAD83": "GRS80", "WGS84": "WGS84"}


@dataclass
class Zone:
    code: int
    name: str
    datum: str
    source: str
    proj: str
    ellipsoid: str = ""  # name, when it is not that of the parameters


ZONES = [
    # Lambert (1 to 72) and transverse Mercator (5001 to 5057) State Plane
    # zones of 1927, numbered as the State Plane table of the converter maps
    # them.
    Zone(1, "NAD27 / Texas South Central", "NAD27", "EPSG:32040",
         "+proj=lcc +lat_0=27.8333333333333 +lon_0=-99 +lat_1=28.3833333333333 +lat_2=30.2833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(2, "NAD27 / Texas South", "NAD27", "EPSG:32041",
         "+proj=lcc +lat_0=25.6666666666667 +lon_0=-98.5 +lat_1=26.1666666666667 +lat_2=27.8333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(3, "NAD27 / Louisiana South", "NAD27", "EPSG:26782",
         "+proj=lcc +lat_0=28.6666666666667 +lon_0=-91.3333333333333 +lat_1=29.3 +lat_2=30.7 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(4, "NAD27 / Alaska zone 10", "NAD27", "EPSG:26740",
         "+proj=lcc +lat_0=51 +lon_0=-176 +lat_1=53.8333333333333 +lat_2=51.8333333333333 +x_0=914401.828803658 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5, "NAD27 / Arkansas North", "NAD27", "EPSG:26751",
         "+proj=lcc +lat_0=34.3333333333333 +lon_0=-92 +lat_1=36.2333333333333 +lat_2=34.9333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(6, "NAD27 / Arkansas South", "NAD27", "EPSG:26752",
         "+proj=lcc +lat_0=32.6666666666667 +lon_0=-92 +lat_1=34.7666666666667 +lat_2=33.3 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(7, "NAD27 / California zone I", "NAD27", "EPSG:26741",
         "+proj=lcc +lat_0=39.3333333333333 +lon_0=-122 +lat_1=41.6666666666667 +lat_2=40 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(8, "NAD27 / California zone II", "NAD27", "EPSG:26742",
         "+proj=lcc +lat_0=37.6666666666667 +lon_0=-122 +lat_1=39.8333333333333 +lat_2=38.3333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(9, "NAD27 / California zone III", "NAD27", "EPSG:26743",
         "+proj=lcc +lat_0=36.5 +lon_0=-120.5 +lat_1=38.4333333333333 +lat_2=37.0666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(10, "NAD27 / California zone IV", "NAD27", "EPSG:26744",
         "+proj=lcc +lat_0=35.3333333333333 +lon_0=-119 +lat_1=37.25 +lat_2=36 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(11, "NAD27 / California zone V", "NAD27", "EPSG:26745",
         "+proj=lcc +lat_0=33.5 +lon_0=-118 +lat_1=35.4666666666667 +lat_2=34.0333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(12, "NAD27 / California zone VI", "NAD27", "EPSG:26746",
         "+proj=lcc +lat_0=32.1666666666667 +lon_0=-116.25 +lat_1=33.8833333333333 +lat_2=32.7833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(13, "NAD27 / California zone VII", "NAD27", "EPSG:26747",
         "+proj=lcc +lat_0=34.1333333333333 +lon_0=-118.333333333333 +lat_1=34.4166666666667 +lat_2=33.8666666666667 +x_0=1276106.4505969 +y_0=127079.524511049 +datum=NAD27 +units=us-ft"),
    Zone(14, "NAD27 / Colorado North", "NAD27", "EPSG:26753",
         "+proj=lcc +lat_0=39.3333333333333 +lon_0=-105.5 +lat_1=39.7166666666667 +lat_2=40.7833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(15, "NAD27 / Colorado Central", "NAD27", "EPSG:26754",
         "+proj=lcc +lat_0=37.8333333333333 +lon_0=-105.5 +lat_1=39.75 +lat_2=38.45 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(16, "NAD27 / Colorado South", "NAD27", "EPSG:26755",
         "+proj=lcc +lat_0=36.6666666666667 +lon_0=-105.5 +lat_1=38.4333333333333 +lat_2=37.2333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(17, "NAD27 / Connecticut", "NAD27", "EPSG:26756",
         "+proj=lcc +lat_0=40.8333333333333 +lon_0=-72.75 +lat_1=41.8666666666667 +lat_2=41.2 +x_0=182880.365760732 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(18, "NAD27 / Florida North", "NAD27", "EPSG:26760",
         "+proj=lcc +lat_0=29 +lon_0=-84.5 +lat_1=30.75 +lat_2=29.5833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(19, "NAD27 / Iowa North", "NAD27", "EPSG:26775",
         "+proj=lcc +lat_0=41.5 +lon_0=-93.5 +lat_1=43.2666666666667 +lat_2=42.0666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(20, "NAD27 / Iowa South", "NAD27", "EPSG:26776",
         "+proj=lcc +lat_0=40 +lon_0=-93.5 +lat_1=41.7833333333333 +lat_2=40.6166666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(21, "NAD27 / Kansas North", "NAD27", "EPSG:26777",
         "+proj=lcc +lat_0=38.3333333333333 +lon_0=-98 +lat_1=39.7833333333333 +lat_2=38.7166666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(22, "NAD27 / Kansas South", "NAD27", "EPSG:26778",
         "+proj=lcc +lat_0=36.6666666666667 +lon_0=-98.5 +lat_1=38.5666666666667 +lat_2=37.2666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(23, "NAD27 / Kentucky North", "NAD27", "EPSG:26779",
         "+proj=lcc +lat_0=37.5 +lon_0=-84.25 +lat_1=37.9666666666667 +lat_2=38.9666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(24, "NAD27 / Kentucky South", "NAD27", "EPSG:26780",
         "+proj=lcc +lat_0=36.3333333333333 +lon_0=-85.75 +lat_1=36.7333333333333 +lat_2=37.9333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(25, "NAD27 / Louisiana North", "NAD27", "EPSG:26781",
         "+proj=lcc +lat_0=30.6666666666667 +lon_0=-92.5 +lat_1=31.1666666666667 +lat_2=32.6666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(26, "NAD27 / Louisiana Offshore", "NAD27", "EPSG:32099",
         "+proj=lcc +lat_0=25.6666666666667 +lon_0=-91.3333333333333 +lat_1=27.8333333333333 +lat_2=26.1666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(27, "NAD27 / Maryland", "NAD27", "EPSG:26785",
         "+proj=lcc +lat_0=37.8333333333333 +lon_0=-77 +lat_1=38.3 +lat_2=39.45 +x_0=243840.487680975 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(28, "NAD27 / Massachusetts Mainland", "NAD27", "EPSG:26786",
         "+proj=lcc +lat_0=41 +lon_0=-71.5 +lat_1=41.7166666666667 +lat_2=42.6833333333333 +x_0=182880.365760732 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(29, "NAD27 / Massachusetts Island", "NAD27", "EPSG:26787",
         "+proj=lcc +lat_0=41 +lon_0=-70.5 +lat_1=41.2833333333333 +lat_2=41.4833333333333 +x_0=60960.1219202439 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(30, "NAD Michigan / Michigan North", "NAD Michigan", "EPSG:26811",
         "+proj=lcc +lat_0=44.7833333333333 +lon_0=-87 +lat_1=45.4833333333333 +lat_2=47.0833333333333 +x_0=609601.219202438 +y_0=0 +a=6378450.0475489 +b=6356826.62148844 +units=us-ft"),
    Zone(31, "NAD Michigan / Michigan Central", "NAD Michigan", "EPSG:26812",
         "+proj=lcc +lat_0=43.3166666666667 +lon_0=-84.3333333333333 +lat_1=44.1833333333333 +lat_2=45.7 +x_0=609601.219202438 +y_0=0 +a=6378450.0475489 +b=6356826.62148844 +units=us-ft"),
    Zone(32, "NAD Michigan / Michigan South", "NAD Michigan", "EPSG:26813",
         "+proj=lcc +lat_0=41.5 +lon_0=-84.3333333333333 +lat_1=42.1 +lat_2=43.6666666666667 +x_0=609601.219202438 +y_0=0 +a=6378450.0475489 +b=6356826.62148844 +units=us-ft"),
    Zone(33, "NAD27 / Minnesota North", "NAD27", "EPSG:26791",
         "+proj=lcc +lat_0=46.5 +lon_0=-93.1 +lat_1=47.0333333333333 +lat_2=48.6333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(34, "NAD27 / Minnesota Central", "NAD27", "EPSG:26792",
         "+proj=lcc +lat_0=45 +lon_0=-94.25 +lat_1=45.6166666666667 +lat_2=47.05 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(35, "NAD27 / Minnesota South", "NAD27", "EPSG:26793",
         "+proj=lcc +lat_0=43 +lon_0=-94 +lat_1=43.7833333333333 +lat_2=45.2166666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(36, "NAD27 / Montana North", "NAD27", "EPSG:32001",
         "+proj=lcc +lat_0=47 +lon_0=-109.5 +lat_1=48.7166666666667 +lat_2=47.85 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(37, "NAD27 / Montana Central", "NAD27", "EPSG:32002",
         "+proj=lcc +lat_0=45.8333333333333 +lon_0=-109.5 +lat_1=47.8833333333333 +lat_2=46.45 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(38, "NAD27 / Montana South", "NAD27", "EPSG:32003",
         "+proj=lcc +lat_0=44 +lon_0=-109.5 +lat_1=46.4 +lat_2=44.8666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(39, "NAD27 / Nebraska North", "NAD27", "EPSG:32005",
         "+proj=lcc +lat_0=41.3333333333333 +lon_0=-100 +lat_1=41.85 +lat_2=42.8166666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(40, "NAD27 / Nebraska South", "NAD27", "EPSG:32006",
         "+proj=lcc +lat_0=39.6666666666667 +lon_0=-99.5 +lat_1=40.2833333333333 +lat_2=41.7166666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(41, "NAD27 / New York Long Island", "NAD27", "EPSG:32018",
         "+proj=lcc +lat_0=40.5 +lon_0=-74 +lat_1=41.0333333333333 +lat_2=40.6666666666667 +x_0=304800.609601219 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(42, "NAD27 / North Carolina", "NAD27", "EPSG:32019",
         "+proj=lcc +lat_0=33.75 +lon_0=-79 +lat_1=34.3333333333333 +lat_2=36.1666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(43, "NAD27 / North Dakota North", "NAD27", "EPSG:32020",
         "+proj=lcc +lat_0=47 +lon_0=-100.5 +lat_1=47.4333333333333 +lat_2=48.7333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(44, "NAD27 / North Dakota South", "NAD27", "EPSG:32021",
         "+proj=lcc +lat_0=45.6666666666667 +lon_0=-100.5 +lat_1=46.1833333333333 +lat_2=47.4833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(45, "NAD27 / Ohio North", "NAD27", "EPSG:32022",
         "+proj=lcc +lat_0=39.6666666666667 +lon_0=-82.5 +lat_1=40.4333333333333 +lat_2=41.7 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(46, "NAD27 / Ohio South", "NAD27", "EPSG:32023",
         "+proj=lcc +lat_0=38 +lon_0=-82.5 +lat_1=38.7333333333333 +lat_2=40.0333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(47, "NAD27 / Oklahoma North", "NAD27", "EPSG:32024",
         "+proj=lcc +lat_0=35 +lon_0=-98 +lat_1=35.5666666666667 +lat_2=36.7666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(48, "NAD27 / Oklahoma South", "NAD27", "EPSG:32025",
         "+proj=lcc +lat_0=33.3333333333333 +lon_0=-98 +lat_1=33.9333333333333 +lat_2=35.2333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(49, "NAD27 / Oregon North", "NAD27", "EPSG:32026",
         "+proj=lcc +lat_0=43.6666666666667 +lon_0=-120.5 +lat_1=44.3333333333333 +lat_2=46 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(50, "NAD27 / Oregon South", "NAD27", "EPSG:32027",
         "+proj=lcc +lat_0=41.6666666666667 +lon_0=-120.5 +lat_1=42.3333333333333 +lat_2=44 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(51, "NAD27 / Pennsylvania North", "NAD27", "EPSG:32028",
         "+proj=lcc +lat_0=40.1666666666667 +lon_0=-77.75 +lat_1=40.8833333333333 +lat_2=41.95 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(52, "NAD27 / Pennsylvania South", "NAD27", "EPSG:32029",
         "+proj=lcc +lat_0=39.3333333333333 +lon_0=-77.75 +lat_1=39.9333333333333 +lat_2=40.8 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(53, "NAD27 / South Carolina North", "NAD27", "EPSG:32031",
         "+proj=lcc +lat_0=33 +lon_0=-81 +lat_1=33.7666666666667 +lat_2=34.9666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(54, "NAD27 / South Carolina South", "NAD27", "EPSG:32033",
         "+proj=lcc +lat_0=31.8333333333333 +lon_0=-81 +lat_1=32.3333333333333 +lat_2=33.6666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(55, "NAD27 / South Dakota North", "NAD27", "EPSG:32034",
         "+proj=lcc +lat_0=43.8333333333333 +lon_0=-100 +lat_1=44.4166666666667 +lat_2=45.6833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(56, "NAD27 / South Dakota South", "NAD27", "EPSG:32035",
         "+proj=lcc +lat_0=42.3333333333333 +lon_0=-100.333333333333 +lat_1=42.8333333333333 +lat_2=44.4 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(57, "NAD27 / Tennessee", "NAD27", "EPSG:32036",
         "+proj=lcc +lat_0=34.6666666666667 +lon_0=-86 +lat_1=35.25 +lat_2=36.4166666666667 +x_0=30480.0609601219 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(58, "NAD27 / Texas North", "NAD27", "EPSG:32037",
         "+proj=lcc +lat_0=34 +lon_0=-101.5 +lat_1=34.65 +lat_2=36.1833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(59, "NAD27 / Texas North Central", "NAD27", "EPSG:32038",
         "+proj=lcc +lat_0=31.6666666666667 +lon_0=-97.5 +lat_1=32.1333333333333 +lat_2=33.9666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(60, "NAD27 / Texas Central", "NAD27", "EPSG:32039",
         "+proj=lcc +lat_0=29.6666666666667 +lon_0=-100.333333333333 +lat_1=30.1166666666667 +lat_2=31.8833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(61, "NAD27 / Utah North", "NAD27", "EPSG:32042",
         "+proj=lcc +lat_0=40.3333333333333 +lon_0=-111.5 +lat_1=40.7166666666667 +lat_2=41.7833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(62, "NAD27 / Utah Central", "NAD27", "EPSG:32043",
         "+proj=lcc +lat_0=38.3333333333333 +lon_0=-111.5 +lat_1=39.0166666666667 +lat_2=40.65 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(63, "NAD27 / Utah South", "NAD27", "EPSG:32044",
         "+proj=lcc +lat_0=36.6666666666667 +lon_0=-111.5 +lat_1=37.2166666666667 +lat_2=38.35 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(64, "NAD27 / Virginia North", "NAD27", "EPSG:32046",
         "+proj=lcc +lat_0=37.6666666666667 +lon_0=-78.5 +lat_1=38.0333333333333 +lat_2=39.2 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(65, "NAD27 / Virginia South", "NAD27", "EPSG:32047",
         "+proj=lcc +lat_0=36.3333333333333 +lon_0=-78.5 +lat_1=36.7666666666667 +lat_2=37.9666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(66, "NAD27 / Washington North", "NAD27", "EPSG:32048",
         "+proj=lcc +lat_0=47 +lon_0=-120.833333333333 +lat_1=47.5 +lat_2=48.7333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(67, "NAD27 / Washington South", "NAD27", "EPSG:32049",
         "+proj=lcc +lat_0=45.3333333333333 +lon_0=-120.5 +lat_1=45.8333333333333 +lat_2=47.3333333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(68, "NAD27 / West Virginia North", "NAD27", "EPSG:32050",
         "+proj=lcc +lat_0=38.5 +lon_0=-79.5 +lat_1=39 +lat_2=40.25 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(69, "NAD27 / West Virginia South", "NAD27", "EPSG:32051",
         "+proj=lcc +lat_0=37 +lon_0=-81 +lat_1=37.4833333333333 +lat_2=38.8833333333333 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(70, "NAD27 / Wisconsin North", "NAD27", "EPSG:32052",
         "+proj=lcc +lat_0=45.1666666666667 +lon_0=-90 +lat_1=45.5666666666667 +lat_2=46.7666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(71, "NAD27 / Wisconsin Central", "NAD27", "EPSG:32053",
         "+proj=lcc +lat_0=43.8333333333333 +lon_0=-90 +lat_1=44.25 +lat_2=45.5 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(72, "NAD27 / Wisconsin South", "NAD27", "EPSG:32054",
         "+proj=lcc +lat_0=42 +lon_0=-90 +lat_1=42.7333333333333 +lat_2=44.0666666666667 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5001, "NAD27 / Alabama East", "NAD27", "EPSG:26729",
         "+proj=tmerc +lat_0=30.5 +lon_0=-85.8333333333333 +k=0.99996 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5002, "NAD27 / Alabama West", "NAD27", "EPSG:26730",
         "+proj=tmerc +lat_0=30 +lon_0=-87.5 +k=0.999933333 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5003, "NAD27 / Alaska zone 2", "NAD27", "EPSG:26732",
         "+proj=tmerc +lat_0=54 +lon_0=-142 +k=0.9999 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5004, "NAD27 / Alaska zone 3", "NAD27", "EPSG:26733",
         "+proj=tmerc +lat_0=54 +lon_0=-146 +k=0.9999 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5005, "NAD27 / Alaska zone 4", "NAD27", "EPSG:26734",
         "+proj=tmerc +lat_0=54 +lon_0=-150 +k=0.9999 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5006, "NAD27 / Alaska zone 5", "NAD27", "EPSG:26735",
         "+proj=tmerc +lat_0=54 +lon_0=-154 +k=0.9999 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5007, "NAD27 / Alaska zone 6", "NAD27", "EPSG:26736",
         "+proj=tmerc +lat_0=54 +lon_0=-158 +k=0.9999 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5008, "NAD27 / Alaska zone 7", "NAD27", "EPSG:26737",
         "+proj=tmerc +lat_0=54 +lon_0=-162 +k=0.9999 +x_0=213360.426720853 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5009, "NAD27 / Alaska zone 8", "NAD27", "EPSG:26738",
         "+proj=tmerc +lat_0=54 +lon_0=-166 +k=0.9999 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5010, "NAD27 / Alaska zone 9", "NAD27", "EPSG:26739",
         "+proj=tmerc +lat_0=54 +lon_0=-170 +k=0.9999 +x_0=182880.365760732 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5011, "NAD27 / Arizona East", "NAD27", "EPSG:26748",
         "+proj=tmerc +lat_0=31 +lon_0=-110.166666666667 +k=0.9999 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5012, "NAD27 / Arizona Central", "NAD27", "EPSG:26749",
         "+proj=tmerc +lat_0=31 +lon_0=-111.916666666667 +k=0.9999 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5013, "NAD27 / Arizona West", "NAD27", "EPSG:26750",
         "+proj=tmerc +lat_0=31 +lon_0=-113.75 +k=0.999933333 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5014, "NAD27 / Delaware", "NAD27", "EPSG:26757",
         "+proj=tmerc +lat_0=38 +lon_0=-75.4166666666667 +k=0.999995 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5015, "NAD27 / Florida East", "NAD27", "EPSG:26758",
         "+proj=tmerc +lat_0=24.3333333333333 +lon_0=-81 +k=0.999941177 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5016, "NAD27 / Florida West", "NAD27", "EPSG:26759",
         "+proj=tmerc +lat_0=24.3333333333333 +lon_0=-82 +k=0.999941177 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5017, "NAD27 / Georgia East", "NAD27", "EPSG:26766",
         "+proj=tmerc +lat_0=30 +lon_0=-82.1666666666667 +k=0.9999 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5018, "NAD27 / Georgia West", "NAD27", "EPSG:26767",
         "+proj=tmerc +lat_0=30 +lon_0=-84.1666666666667 +k=0.9999 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5019, "Old Hawaiian / Hawaii zone 1", "Old Hawaiian", "EPSG:3561",
         "+proj=tmerc +lat_0=18.8333333333333 +lon_0=-155.5 +k=0.999966667 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5020, "Old Hawaiian / Hawaii zone 2", "Old Hawaiian", "EPSG:3562",
         "+proj=tmerc +lat_0=20.3333333333333 +lon_0=-156.666666666667 +k=0.999966667 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5021, "Old Hawaiian / Hawaii zone 3", "Old Hawaiian", "EPSG:3563",
         "+proj=tmerc +lat_0=21.1666666666667 +lon_0=-158 +k=0.99999 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5022, "Old Hawaiian / Hawaii zone 4", "Old Hawaiian", "EPSG:3564",
         "+proj=tmerc +lat_0=21.8333333333333 +lon_0=-159.5 +k=0.99999 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5023, "Old Hawaiian / Hawaii zone 5", "Old Hawaiian", "EPSG:3565",
         "+proj=tmerc +lat_0=21.6666666666667 +lon_0=-160.166666666667 +k=1 +x_0=152400.30480061 +y_0=0 +ellps=clrk66 +units=us-ft"),
    Zone(5024, "NAD27 / Idaho East", "NAD27", "EPSG:26768",
         "+proj=tmerc +lat_0=41.6666666666667 +lon_0=-112.166666666667 +k=0.999947368 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5025, "NAD27 / Idaho Central", "NAD27", "EPSG:26769",
         "+proj=tmerc +lat_0=41.6666666666667 +lon_0=-114 +k=0.999947368 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5026, "NAD27 / Idaho West", "NAD27", "EPSG:26770",
         "+proj=tmerc +lat_0=41.6666666666667 +lon_0=-115.75 +k=0.999933333 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5027, "NAD27 / Illinois East", "NAD27", "EPSG:26771",
         "+proj=tmerc +lat_0=36.6666666666667 +lon_0=-88.3333333333333 +k=0.999975 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5028, "NAD27 / Illinois West", "NAD27", "EPSG:26772",
         "+proj=tmerc +lat_0=36.6666666666667 +lon_0=-90.1666666666667 +k=0.999941177 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5029, "NAD27 / Indiana East", "NAD27", "EPSG:26773",
         "+proj=tmerc +lat_0=37.5 +lon_0=-85.6666666666667 +k=0.999966667 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5030, "NAD27 / Indiana West", "NAD27", "EPSG:26774",
         "+proj=tmerc +lat_0=37.5 +lon_0=-87.0833333333333 +k=0.999966667 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5031, "NAD27 / Maine East", "NAD27", "EPSG:26783",
         "+proj=tmerc +lat_0=43.8333333333333 +lon_0=-68.5 +k=0.9999 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5032, "NAD27 / Maine West", "NAD27", "EPSG:26784",
         "+proj=tmerc +lat_0=42.8333333333333 +lon_0=-70.1666666666667 +k=0.999966667 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5033, "NAD27 / Michigan East", "NAD27", "EPSG:5623",
         "+proj=tmerc +lat_0=41.5 +lon_0=-83.6666666666667 +k=0.999942857 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5034, "NAD27 / Michigan Old Central", "NAD27", "EPSG:5624",
         "+proj=tmerc +lat_0=41.5 +lon_0=-85.75 +k=0.999909091 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5035, "NAD27 / Michigan West", "NAD27", "EPSG:5625",
         "+proj=tmerc +lat_0=41.5 +lon_0=-88.75 +k=0.999909091 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5036, "NAD27 / Mississippi East", "NAD27", "EPSG:26794",
         "+proj=tmerc +lat_0=29.6666666666667 +lon_0=-88.8333333333333 +k=0.99996 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5037, "NAD27 / Mississippi West", "NAD27", "EPSG:26795",
         "+proj=tmerc +lat_0=30.5 +lon_0=-90.3333333333333 +k=0.999941177 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5038, "NAD27 / Missouri East", "NAD27", "EPSG:26796",
         "+proj=tmerc +lat_0=35.8333333333333 +lon_0=-90.5 +k=0.999933333 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5039, "NAD27 / Missouri Central", "NAD27", "EPSG:26797",
         "+proj=tmerc +lat_0=35.8333333333333 +lon_0=-92.5 +k=0.999933333 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5040, "NAD27 / Missouri West", "NAD27", "EPSG:26798",
         "+proj=tmerc +lat_0=36.1666666666667 +lon_0=-94.5 +k=0.999941177 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5041, "NAD27 / Nevada East", "NAD27", "EPSG:32007",
         "+proj=tmerc +lat_0=34.75 +lon_0=-115.583333333333 +k=0.9999 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5042, "NAD27 / Nevada Central", "NAD27", "EPSG:32008",
         "+proj=tmerc +lat_0=34.75 +lon_0=-116.666666666667 +k=0.9999 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5043, "NAD27 / Nevada West", "NAD27", "EPSG:32009",
         "+proj=tmerc +lat_0=34.75 +lon_0=-118.583333333333 +k=0.9999 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5044, "NAD27 / New Hampshire", "NAD27", "EPSG:32010",
         "+proj=tmerc +lat_0=42.5 +lon_0=-71.6666666666667 +k=0.999966667 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5045, "NAD27 / New Jersey", "NAD27", "EPSG:32011",
         "+proj=tmerc +lat_0=38.8333333333333 +lon_0=-74.6666666666667 +k=0.999975 +x_0=609601.219202438 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5046, "NAD27 / New Mexico East", "NAD27", "EPSG:32012",
         "+proj=tmerc +lat_0=31 +lon_0=-104.333333333333 +k=0.999909091 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5047, "NAD27 / New Mexico Central", "NAD27", "EPSG:32013",
         "+proj=tmerc +lat_0=31 +lon_0=-106.25 +k=0.9999 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5048, "NAD27 / New Mexico West", "NAD27", "EPSG:32014",
         "+proj=tmerc +lat_0=31 +lon_0=-107.833333333333 +k=0.999916667 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5049, "NAD27 / New York East", "NAD27", "EPSG:32015",
         "+proj=tmerc +lat_0=40 +lon_0=-74.3333333333333 +k=0.999966667 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5050, "NAD27 / New York Central", "NAD27", "EPSG:32016",
         "+proj=tmerc +lat_0=40 +lon_0=-76.5833333333333 +k=0.9999375 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5051, "NAD27 / New York West", "NAD27", "EPSG:32017",
         "+proj=tmerc +lat_0=40 +lon_0=-78.5833333333333 +k=0.9999375 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5052, "NAD27 / Rhode Island", "NAD27", "EPSG:32030",
         "+proj=tmerc +lat_0=41.0833333333333 +lon_0=-71.5 +k=0.9999938 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5053, "NAD27 / Vermont", "NAD27", "EPSG:32045",
         "+proj=tmerc +lat_0=42.5 +lon_0=-72.5 +k=0.999964286 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5054, "NAD27 / Wyoming East", "NAD27", "EPSG:32055",
         "+proj=tmerc +lat_0=40.6666666666667 +lon_0=-105.166666666667 +k=0.999941177 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5055, "NAD27 / Wyoming East Central", "NAD27", "EPSG:32056",
         "+proj=tmerc +lat_0=40.6666666666667 +lon_0=-107.333333333333 +k=0.999941177 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5056, "NAD27 / Wyoming West Central", "NAD27", "EPSG:32057",
         "+proj=tmerc +lat_0=40.6666666666667 +lon_0=-108.75 +k=0.999941177 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),
    Zone(5057, "NAD27 / Wyoming West", "NAD27", "EPSG:32058",
         "+proj=tmerc +lat_0=40.6666666666667 +lon_0=-110.083333333333 +k=0.999941177 +x_0=152400.30480061 +y_0=0 +datum=NAD27 +units=us-ft"),

    # Mercator: the latitude of true scale and the meridian come with each
    # conversion.
    Zone(99, "Mercator - NAD27", "NAD27", "parameters", "+proj=merc +datum=NAD27 +units=m"),

    # UTM by datum and ellipsoid: code = region + zone (1 to 60; 61 with a
    # meridian of the caller; 99 Mercator on the region's ellipsoid).
    Zone(100, "UTM - NAD27", "NAD27", "EPSG:26701-26722 (EPSG:7008)", "+proj=utm +datum=NAD27 +units=m"),
    Zone(200, "UTM - Clarke 1880 (RGS)", "Clarke 1880", "EPSG:7012", "+proj=utm +a=6378249.145 +rf=293.465 +units=m"),
    Zone(300, "UTM - Bessel 1841", "Bessel 1841", "EPSG:7004", "+proj=utm +ellps=bessel +units=m"),
    Zone(400, "UTM - International 1924 (ED50)", "ED50", "EPSG:23028-23038 (EPSG:7022)", "+proj=utm +ellps=intl +units=m"),
    Zone(500, "UTM - WGS 72", "WGS 72", "EPSG:32201-32260 (EPSG:7043)", "+proj=utm +ellps=WGS72 +units=m"),
    Zone(600, "UTM - Everest 1830", "Everest 1830", "EPSG:7015", "+proj=utm +ellps=evrst30 +units=m"),
    Zone(700, "UTM - Australian National Spheroid", "AGD66", "EPSG:28348-28358 (EPSG:7003)", "+proj=utm +ellps=aust_SA +units=m"),
    Zone(800, "UTM - GRS 1980", "GRS 1980", "EPSG:7019", "+proj=utm +ellps=GRS80 +units=m"),
    Zone(900, "UTM - Airy 1830", "Airy 1830", "EPSG:7001", "+proj=utm +ellps=airy +units=m"),
    Zone(1000, "UTM - WGS 84", "WGS84", "EPSG:32601-32660 (EPSG:7030)", "+proj=utm +datum=WGS84 +units=m"),
    Zone(1100, "UTM - Krassowsky 1940", "Pulkovo 1942", "EPSG:7024", "+proj=utm +ellps=krass +units=m"),
    Zone(1200, "UTM - South American 1969", "SAD69", "EPSG:29168-29195 (EPSG:7050)", "+proj=utm +ellps=aust_SA +units=m",
         "GRS 1967 Modified"),
    Zone(1300, "UTM - Helmert 1906", "Egypt 1907", "EPSG:7020", "+proj=utm +ellps=helmert +units=m"),
    Zone(1400, "UTM - Clarke 1880 (IGN)", "Clarke 1880 (IGN)", "EPSG:7011", "+proj=utm +ellps=clrk80ign +units=m"),
    Zone(1500, "UTM - Hough 1960", "Hough 1960", "EPSG:7053", "+proj=utm +ellps=hough +units=m"),
    Zone(1600, "UTM - NAD27", "NAD27", "EPSG:26701-26722 (EPSG:7008)", "+proj=utm +datum=NAD27 +units=m"),
    Zone(1700, "UTM - NAD83", "NAD83", "EPSG:26901-26923 (EPSG:7019)", "+proj=utm +datum=NAD83 +units=m"),

    # Bonne, no false origin.
    Zone(5101, "Bonne - Bessel 1841 39 40 N 8 07 55 W", "Lisbon 1890", "parameters",
         "+proj=bonne +lat_1=39.6666666666667 +lon_0=-8.13190611111111 +ellps=bessel +units=m"),
    Zone(5102, "Bonne - NAD27 40 N 100 W", "NAD27", "parameters",
         "+proj=bonne +lat_1=40 +lon_0=-100 +datum=NAD27 +units=m"),

    # Cassini-Soldner grids.
    Zone(5201, "Trinidad 1903 / Trinidad Grid", "Trinidad 1903", "EPSG:30200",
         "+proj=cass +lat_0=10.4416666666667 +lon_0=-61.3333333333333 +x_0=86501.46392052 +y_0=65379.0134283 +a=6378293.64520876 +b=6356617.98767984 +to_meter=0.201166195164"),
    Zone(5202, "Mount Dillon / Tobago Grid", "Mount Dillon", "EPSG:2066",
         "+proj=cass +lat_0=11.2521786111111 +lon_0=-60.6860088888889 +x_0=37718.66159325 +y_0=36209.91512952 +a=6378293.64520876 +b=6356617.98767984 +to_meter=0.201166195164"),
    Zone(5203, "Qatar 1948 / Qatar Grid", "Qatar 1948", "EPSG:2099",
         "+proj=cass +lat_0=25.3823611111111 +lon_0=50.7613888888889 +x_0=100000 +y_0=100000 +ellps=helmert +units=m"),
    Zone(5204, "Kertau 1968 / Johor Grid", "Kertau 1968", "EPSG:4390",
         "+proj=cass +lat_0=2.04258333333333 +lon_0=103.562758333333 +x_0=0 +y_0=0 +ellps=evrst48 +units=m"),
    Zone(5205, "DHDN / Soldner Berlin", "DHDN", "EPSG:3068",
         "+proj=cass +lat_0=52.4186482777778 +lon_0=13.6272036666667 +x_0=40000 +y_0=10000 +ellps=bessel +units=m"),
    Zone(5206, "Palestine 1923 / Palestine Grid", "Palestine 1923", "EPSG:28191",
         "+proj=cass +lat_0=31.7340969444444 +lon_0=35.2120805555556 +x_0=170251.555 +y_0=126867.909 +a=6378300.789 +b=6356566.435 +units=m"),

    # Oblique Mercator by series: the Hungarian national grid.  The series
    # constants of the routine belong to it; the sphere latitude of the
    # origin (47 06 00) also turns the oblique axis.
    Zone(6001, "HD72 / EOV", "HD72", "EPSG:23700",
         "+proj=somerc +lat_0=47.1443937222222 +lon_0=19.0485717777778 +k_0=0.99993 +x_0=650000 +y_0=200000 +ellps=GRS67 +units=m"),

    # Further transverse Mercator grids.
    Zone(7001, "Minna / Nigeria West Belt", "Minna", "EPSG:26391",
         "+proj=tmerc +lat_0=4 +lon_0=4.5 +k=0.99975 +x_0=230738.26 +y_0=0 +a=6378249.145 +rf=293.465 +units=m"),
    Zone(7002, "Minna / Nigeria Mid Belt", "Minna", "EPSG:26392",
         "+proj=tmerc +lat_0=4 +lon_0=8.5 +k=0.99975 +x_0=670553.98 +y_0=0 +a=6378249.145 +rf=293.465 +units=m"),
    Zone(7003, "Minna / Nigeria East Belt", "Minna", "EPSG:26393",
         "+proj=tmerc +lat_0=4 +lon_0=12.5 +k=0.99975 +x_0=1110369.7 +y_0=0 +a=6378249.145 +rf=293.465 +units=m"),
    Zone(7004, "Qatar 1974 / Qatar National Grid", "Qatar 1974", "EPSG:28600",
         "+proj=tmerc +lat_0=24.45 +lon_0=51.2166666666667 +k=0.99999 +x_0=200000 +y_0=300000 +ellps=intl +units=m"),
    Zone(7005, "Egypt 1907 / Red Belt", "Egypt 1907", "EPSG:22992",
         "+proj=tmerc +lat_0=30 +lon_0=31 +k=1 +x_0=615000 +y_0=810000 +ellps=helmert +units=m"),
    Zone(7006, "Egypt 1907 / Purple Belt", "Egypt 1907", "EPSG:22993",
         "+proj=tmerc +lat_0=30 +lon_0=27 +k=1 +x_0=700000 +y_0=200000 +ellps=helmert +units=m"),
    Zone(7007, "Egypt 1907 / Extended Purple Belt", "Egypt 1907", "EPSG:22994",
         "+proj=tmerc +lat_0=30 +lon_0=27 +k=1 +x_0=700000 +y_0=1200000 +ellps=helmert +units=m"),

    # Further Lambert grids.
    Zone(7501, "NAD27 / Shackleford", "NAD27", "EPSG:3080",
         "+proj=lcc +lat_0=31.1666666666667 +lon_0=-100 +lat_1=27.4166666666667 +lat_2=34.9166666666667 +x_0=914400 +y_0=914400 +datum=NAD27 +units=ft"),
    Zone(7502, "NAD83 / Texas State Mapping System", "NAD83", "EPSG:3081",
         "+proj=lcc +lat_0=31.1666666666667 +lon_0=-100 +lat_1=27.4166666666667 +lat_2=34.9166666666667 +x_0=1000000 +y_0=1000000 +ellps=GRS80 +units=m"),
    Zone(7503, "NAD83 / Texas Centric Lambert Conformal", "NAD83", "EPSG:3082",
         "+proj=lcc +lat_0=18 +lon_0=-100 +lat_1=27.5 +lat_2=35 +x_0=1500000 +y_0=5000000 +ellps=GRS80 +units=m"),
    Zone(7504, "Nord Sahara 1959 / Nord Algerie", "Nord Sahara 1959", "EPSG:30791",
         "+proj=lcc +lat_1=36 +lat_0=36 +lon_0=2.7 +k_0=0.999625544 +x_0=500135 +y_0=300090 +a=6378249.145 +rf=293.465 +units=m"),
    Zone(7505, "Nord Sahara 1959 / Sud Algerie", "Nord Sahara 1959", "EPSG:30792",
         "+proj=lcc +lat_1=33.3 +lat_0=33.3 +lon_0=2.7 +k_0=0.999625769 +x_0=500135 +y_0=300090 +a=6378249.145 +rf=293.465 +units=m"),
    Zone(7506, "Deir ez Zor / Syria Lambert", "Deir ez Zor", "EPSG:22770",
         "+proj=lcc +lat_1=34.65 +lat_0=34.65 +lon_0=37.35 +k_0=0.9996256 +x_0=300000 +y_0=300000 +ellps=clrk80ign +units=m"),
    Zone(7507, "AGD66 / Vicgrid66", "AGD66", "EPSG:3110",
         "+proj=lcc +lat_0=-37 +lon_0=145 +lat_1=-36 +lat_2=-38 +x_0=2500000 +y_0=4500000 +ellps=aust_SA +units=m"),

    # Albers equal-area conic; the routine has these constants built in and
    # does not read the record.
    Zone(7538, "Albers Equal-Area Conic - NAD27", "NAD27", "parameters",
         "+proj=aea +lat_0=31 +lon_0=-100 +lat_1=28 +lat_2=35 +x_0=0 +y_0=0 +datum=NAD27 +units=m"),

    # State Plane zones of 1983 (transverse Mercator).
    Zone(8001, "NAD83 / Alabama East", "NAD83", "EPSG:26929",
         "+proj=tmerc +lat_0=30.5 +lon_0=-85.8333333333333 +k=0.99996 +x_0=200000 +y_0=0 +ellps=GRS80 +units=m"),
    Zone(8002, "NAD83 / Alabama West", "NAD83", "EPSG:26930",
         "+proj=tmerc +lat_0=30 +lon_0=-87.5 +k=0.999933333 +x_0=600000 +y_0=0 +ellps=GRS80 +units=m"),
    Zone(8003, "NAD83 / Mississippi East", "NAD83", "EPSG:26994",
         "+proj=tmerc +lat_0=29.5 +lon_0=-88.8333333333333 +k=0.99995 +x_0=300000 +y_0=0 +ellps=GRS80 +units=m"),
    Zone(8004, "NAD83 / Mississippi West", "NAD83", "EPSG:26995",
         "+proj=tmerc +lat_0=29.5 +lon_0=-90.3333333333333 +k=0.99995 +x_0=700000 +y_0=0 +ellps=GRS80 +units=m"),
    Zone(8005, "NAD83 / Florida East", "NAD83", "EPSG:26958",
         "+proj=tmerc +lat_0=24.3333333333333 +lon_0=-81 +k=0.999941177 +x_0=200000 +y_0=0 +ellps=GRS80 +units=m"),
    Zone(8006, "NAD83 / Florida West", "NAD83", "EPSG:26959",
         "+proj=tmerc +lat_0=24.3333333333333 +lon_0=-82 +k=0.999941177 +x_0=200000 +y_0=0 +ellps=GRS80 +units=m"),

    # State Plane zones of 1983 (Lambert).
    Zone(8501, "NAD83 / Texas South Central", "NAD83", "EPSG:32140",
         "+proj=lcc +lat_0=27.8333333333333 +lon_0=-99 +lat_1=30.2833333333333 +lat_2=28.3833333333333 +x_0=600000 +y_0=4000000 +ellps=GRS80 +units=m"),
    Zone(8502, "NAD83 / Texas South", "NAD83", "EPSG:32141",
         "+proj=lcc +lat_0=25.6666666666667 +lon_0=-98.5 +lat_1=27.8333333333333 +lat_2=26.1666666666667 +x_0=300000 +y_0=5000000 +ellps=GRS80 +units=m"),
    Zone(8503, "NAD83 / Louisiana South", "NAD83", "EPSG:26982",
         "+proj=lcc +lat_0=28.5 +lon_0=-91.3333333333333 +lat_1=30.7 +lat_2=29.3 +x_0=1000000 +y_0=0 +ellps=GRS80 +units=m"),
    Zone(8504, "NAD83 / Louisiana Offshore", "NAD83", "EPSG:32199",
         "+proj=lcc +lat_0=25.5 +lon_0=-91.3333333333333 +lat_1=27.8333333333333 +lat_2=26.1666666666667 +x_0=1000000 +y_0=0 +datum=NAD83 +units=m"),
    Zone(8505, "NAD83 / Texas North", "NAD83", "EPSG:32137",
         "+proj=lcc +lat_0=34 +lon_0=-101.5 +lat_1=36.1833333333333 +lat_2=34.65 +x_0=200000 +y_0=1000000 +ellps=GRS80 +units=m"),
    Zone(8506, "NAD83 / Texas North Central", "NAD83", "EPSG:32138",
         "+proj=lcc +lat_0=31.6666666666667 +lon_0=-98.5 +lat_1=33.9666666666667 +lat_2=32.1333333333333 +x_0=600000 +y_0=2000000 +ellps=GRS80 +units=m"),
    Zone(8507, "NAD83 / Texas Central", "NAD83", "EPSG:32139",
         "+proj=lcc +lat_0=29.6666666666667 +lon_0=-100.333333333333 +lat_1=31.8833333333333 +lat_2=30.1166666666667 +x_0=700000 +y_0=3000000 +ellps=GRS80 +units=m"),
    Zone(8508, "NAD83 / Louisiana North", "NAD83", "EPSG:26981",
         "+proj=lcc +lat_0=30.5 +lon_0=-92.5 +lat_1=32.6666666666667 +lat_2=31.1666666666667 +x_0=1000000 +y_0=0 +ellps=GRS80 +units=m"),
]

# The oblique series zone: values of its definition that the PROJ string
# does not carry (degrees).
OBLIQUE_SPHERE_LATITUDE = 47.1


def parse_proj(text):
    """The parameters of a PROJ string as a dict (flags map to True)."""
    params = {}
    for word in text.split():
        if not word.startswith("+"):
            raise ValueError(f"not a PROJ parameter: {word}")
        key, _, value = word[1:].partition("=")
        params[key] = value if value else True
    return params


def ellipsoid_of(params):
    """(a, e^2, PROJ-ish ellipsoid key or None) of parsed parameters."""
    key = params.get("ellps") or DATUM_ELLIPSOIDS.get(params.get("datum", ""))
    if key:
        spec = ELLIPSOIDS[key]
    else:
        spec = {"a": float(params["a"])}
        if "b" in params:
            spec["b"] = float(params["b"])
        else:
            spec["rf"] = float(params["rf"])
    a = spec["a"]
    if "b" in spec:
        e2 = 1.0 - (spec["b"] / a) ** 2
    else:
        f = 1.0 / spec["rf"]
        e2 = f * (2.0 - f)
    return a, e2, key


def ellipsoid_name(zone, params):
    if zone.ellipsoid:
        return zone.ellipsoid
    a, e2, key = ellipsoid_of(params)
    if key:
        return ELLIPSOIDS[key]["name"]
    for spec in ELLIPSOIDS.values():
        if abs(spec["a"] - a) < 1e-3 and abs(ellipsoid_of({"a": spec["a"], **({"b": spec["b"]} if "b" in spec else {"rf": spec["rf"]})})[1] - e2) < 1e-12:
            return spec["name"]
    return f"a={a} e2={e2:.12g}"


def meridian_distance(a, e2, phi):
    """Meridian distance with e^4 and e^6 taken from e, as the routines do."""
    e = math.sqrt(e2)
    e4 = e ** 4
    e6 = e ** 6
    return a * ((1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * phi
                - (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * math.sin(2 * phi)
                + (15 * e4 / 256 + 45 * e6 / 1024) * math.sin(4 * phi)
                - (35 * e6 / 3072) * math.sin(6 * phi))


def lambert_m(e2, phi):
    return math.cos(phi) / math.sqrt(1 - e2 * math.sin(phi) ** 2)


def lambert_t(e, phi):
    esin = e * math.sin(phi)
    return math.tan(math.pi / 4 - phi / 2) / ((1 - esin) / (1 + esin)) ** (e / 2)


def number(params, key, default=0.0):
    return float(params.get(key, default))


def record_of(zone):
    """The 20 elements of a zone's record."""
    params = parse_proj(zone.proj)
    a, e2, _ = ellipsoid_of(params)
    e = math.sqrt(e2)
    r = [0.0] * 20
    r[0], r[1], r[2] = a, e2, e
    proj = params["proj"]
    if proj == "utm":
        r[3] = 0.9996
        r[6] = 500000.0
    elif proj == "tmerc":
        r[3] = number(params, "k", number(params, "k_0", 1.0))
        r[5] = number(params, "lon_0") * TM_LCC_DEG
        r[6] = number(params, "x_0")
        r[7] = number(params, "y_0")
        r[8] = meridian_distance(a, e2, number(params, "lat_0") * TM_LCC_DEG)
    elif proj == "lcc":
        phi0 = number(params, "lat_0") * TM_LCC_DEG
        phi1 = number(params, "lat_1") * TM_LCC_DEG
        phi2 = number(params, "lat_2", params["lat_1"]) * TM_LCC_DEG
        k0 = number(params, "k_0", 1.0)
        m1, m2 = lambert_m(e2, phi1), lambert_m(e2, phi2)
        t0, t1, t2 = lambert_t(e, phi0), lambert_t(e, phi1), lambert_t(e, phi2)
        if abs(phi1 - phi2) < 1e-12:
            n = math.sin(phi1)
        else:
            n = (math.log(m1) - math.log(m2)) / (math.log(t1) - math.log(t2))
        f = k0 * m1 / (n * t1 ** n)
        r[6] = number(params, "lon_0") * 3600.0
        r[7] = number(params, "x_0")
        r[8] = number(params, "y_0")
        r[9] = n
        r[10] = f
        r[11] = a * f * t0 ** n
    elif proj == "merc":
        pass
    elif proj == "bonne":
        phi1 = number(params, "lat_1") * MERC_BONNE_CASS_DEG
        r[4] = phi1
        r[5] = number(params, "lon_0") * MERC_BONNE_CASS_DEG
        r[8] = meridian_distance(a, e2, phi1)
    elif proj == "cass":
        r[5] = number(params, "lon_0") * MERC_BONNE_CASS_DEG
        r[6] = number(params, "x_0")
        r[7] = number(params, "y_0")
        r[8] = meridian_distance(a, e2, number(params, "lat_0") * MERC_BONNE_CASS_DEG)
    elif proj == "somerc":
        r[5] = OBLIQUE_SPHERE_LATITUDE
        r[6] = number(params, "lat_0")
        r[8] = number(params, "lon_0")
        r[9] = OBLIQUE_SPHERE_LATITUDE
        r[11] = number(params, "x_0")
        r[12] = number(params, "y_0")
    elif proj == "aea":
        r[4] = number(params, "lat_1")
        r[5] = number(params, "lat_2")
        r[6] = number(params, "lon_0") * 3600.0
        r[7] = number(params, "lat_0")
    else:
        raise ValueError(f"zone {zone.code}: no record layout for +proj={proj}")
    return r


def format_record(code, record):
    lines = [str(code)]
    for start in range(0, 20, 5):
        lines.append("  " + " ".join(repr(v) for v in record[start:start + 5]))
    return "\n".join(lines) + "\n"


def native_units(params):
    if "to_meter" in params:
        return {"0.201166195164": "link"}.get(params["to_meter"], "to_meter=" + params["to_meter"])
    return params.get("units", "m")


PROJECTION_NAMES = {
    "utm": "UTM", "tmerc": "Transverse Mercator", "lcc": "Lambert Conformal Conic",
    "merc": "Mercator", "bonne": "Bonne", "cass": "Cassini-Soldner",
    "somerc": "Oblique Mercator (series)", "aea": "Albers Equal-Area Conic",
}

CSV_FIELDS = ["code", "name", "projection", "datum", "ellipsoid", "a", "e2",
              "latitude_of_origin", "central_meridian", "standard_parallel_1",
              "standard_parallel_2", "scale_factor", "false_easting_m", "false_northing_m",
              "native_units", "source", "proj"]


def csv_row(zone):
    params = parse_proj(zone.proj)
    a, e2, _ = ellipsoid_of(params)
    proj = params["proj"]
    k = params.get("k", params.get("k_0", "0.9996" if proj == "utm" else ""))
    return {
        "code": zone.code,
        "name": zone.name,
        "projection": PROJECTION_NAMES[proj],
        "datum": zone.datum,
        "ellipsoid": ellipsoid_name(zone, params),
        "a": repr(a),
        "e2": repr(e2),
        "latitude_of_origin": params.get("lat_0", ""),
        "central_meridian": params.get("lon_0", ""),
        "standard_parallel_1": params.get("lat_1", ""),
        "standard_parallel_2": params.get("lat_2", ""),
        "scale_factor": k,
        "false_easting_m": params.get("x_0", "500000" if proj == "utm" else ""),
        "false_northing_m": params.get("y_0", ""),
        "native_units": native_units(params),
        "source": zone.source,
        "proj": zone.proj,
    }


def check_against_projinfo():
    """Compares the parameters of EPSG-sourced zones with projinfo's."""
    failures = 0
    for zone in ZONES:
        ours = parse_proj(zone.proj)
        codes = re.findall(r"EPSG:(\d+)", zone.source)
        if not codes:
            continue
        if ours["proj"] == "utm":
            # Region records: the ellipsoid is the source.
            command = ["projinfo", "-k", "ellipsoid", "-q", "-o", "PROJ", "EPSG:" + codes[-1]]
        else:
            command = ["projinfo", "-q", "-o", "PROJ", "EPSG:" + codes[0]]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        theirs = parse_proj(result.stdout.strip())
        for key, value in ours.items():
            if ours["proj"] == "utm":
                break
            other = theirs.get(key)
            if key in ("datum", "ellps", "a", "b", "rf"):
                continue
            try:
                same = abs(float(value) - float(other)) < 1e-9
            except (TypeError, ValueError):
                same = value == other
            if not same:
                failures += 1
                print(f"{zone.code} {zone.source}: {key}={value}, projinfo has {other}")
        if ellipsoid_of(ours)[:2] != ellipsoid_of(theirs)[:2]:
            a1, e1, _ = ellipsoid_of(ours)
            a2, e2, _ = ellipsoid_of(theirs)
            if abs(a1 - a2) > 1e-6 or abs(e1 - e2) > 1e-12:
                failures += 1
                print(f"{zone.code} {zone.source}: ellipsoid differs")
    return failures


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output-dir", default=root,
                        help="source tree to write home/template/con_dos.asc and tools/zoneconst/zones.csv into")
    parser.add_argument("--check", action="store_true", help="compare EPSG zones with projinfo")
    args = parser.parse_args()

    codes = [zone.code for zone in ZONES]
    if len(codes) != len(set(codes)):
        sys.exit("duplicate zone codes")
    if args.check:
        failures = check_against_projinfo()
        print(f"{failures} difference(s)")
        return 1 if failures else 0

    zones = sorted(ZONES, key=lambda zone: zone.code)
    asc = "".join(format_record(zone.code, record_of(zone)) for zone in zones)
    table = io.StringIO()
    writer = csv.DictWriter(table, fieldnames=CSV_FIELDS, lineterminator="\n")
    writer.writeheader()
    for zone in zones:
        writer.writerow(csv_row(zone))

    targets = [(os.path.join(args.output_dir, "home", "template", "con_dos.asc"), asc),
               (os.path.join(args.output_dir, "tools", "zoneconst", "zones.csv"), table.getvalue())]
    for path, text in targets:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        temporary = path + ".tmp"
        with open(temporary, "w", encoding="ascii", newline="\n") as out:
            out.write(text)
        os.replace(temporary, path)
        print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
