#!/usr/bin/env bash
# How many jobs of about MB megabytes each to run at once: the cores, and no
# more than the memory free now holds (MemAvailable), at least one;
# $TAMBRIN_MAX_JOBS, when set, caps it (a machine shared with others).
#   scripts/jobs.sh MB
mb=${1:?megabytes a job takes}
cores=${TAMBRIN_MAX_JOBS:-$(nproc)}
avail=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo)
jobs=$((avail / mb))
[ "$jobs" -gt "$cores" ] && jobs=$cores
[ "$jobs" -lt 1 ] && jobs=1
echo "$jobs"
