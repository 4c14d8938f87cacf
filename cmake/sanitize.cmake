# The sanitizer build (.ci/run, fuzz/run.sh), given to cmake with -C: clang
# with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's
# instrumentation in every library; the tests, and the fuzz targets linked
# with libFuzzer, each run once over its corpus as a test.
set(CMAKE_C_COMPILER clang-14 CACHE STRING "C compiler")
set(CMAKE_CXX_COMPILER clang++-14 CACHE STRING "C++ compiler")
set(SANITIZE ON CACHE BOOL "Build with AddressSanitizer and UndefinedBehaviorSanitizer")
set(TAMBRIN_FUZZ ON CACHE BOOL "Build the fuzz targets with libFuzzer (clang)")
set(TAMBRIN_BENCH OFF CACHE BOOL "Build the benchmarks")
