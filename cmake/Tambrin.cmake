# Helpers shared by every deliverable's CMakeLists.txt.

find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets OpenGL OpenGLWidgets PrintSupport Svg)
set(CMAKE_AUTOMOC ON)
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
find_package(SQLite3 REQUIRED)
# shapelib (Debian libshp-dev) has no CMake or pkg-config file.
if(NOT TARGET Shapelib::shp)
  find_library(SHAPELIB_LIBRARY shp REQUIRED)
  find_path(SHAPELIB_INCLUDE_DIR shapefil.h REQUIRED)
  add_library(Shapelib::shp UNKNOWN IMPORTED)
  set_target_properties(Shapelib::shp PROPERTIES IMPORTED_LOCATION ${SHAPELIB_LIBRARY}
                                                 INTERFACE_INCLUDE_DIRECTORIES ${SHAPELIB_INCLUDE_DIR})
endif()
include(GoogleTest)

set(TAMBRIN_INCLUDE_DIR ${CMAKE_SOURCE_DIR}/include)

# Copies home/ into the build folder, which then is the home folder of the
# libraries in build/lib.
function(tambrin_stage_home)
  add_custom_target(tambrin_home ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/home -DDST=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/StageHome.cmake
    COMMENT "Staging the home folder")
endfunction()

# tambrin_test(NAME name SOURCES ... [LIBS ...] [QT] [DISPLAY])
#   One GoogleTest program; each test case becomes one CTest test.
#   QT: Qt's offscreen platform.  DISPLAY: runs under xvfb-run (OpenGL).
function(tambrin_test)
  cmake_parse_arguments(T "QT;DISPLAY" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  # Tests declare no Qt objects of their own: no moc step per program.
  set_target_properties(${T_NAME} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${TAMBRIN_INCLUDE_DIR})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${T_NAME} tambrin_home)
  set(env
    "TAMBRIN_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "TAMBRIN_BINARY_DIR=${CMAKE_BINARY_DIR}"
    "TAMBRIN_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  if(T_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(SANITIZE)
    list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
  endif()
  # The variables reach the test through env(1): gtest_discover_tests in
  # PRE_TEST mode splits a list-valued ENVIRONMENT property and keeps only
  # its first variable.
  set(launcher env ${env})
  if(T_DISPLAY)
    # Mesa's llvmpipe draws on the test's own thread: with a test per core
    # running at once, each would otherwise start a rasterizer thread per core.
    list(APPEND launcher "LP_NUM_THREADS=0")
    set(launcher ${CMAKE_SOURCE_DIR}/scripts/with-display.sh ${launcher})
  endif()
  if(SANITIZE)
    set(launcher ${CMAKE_SOURCE_DIR}/scripts/lsan-retry.sh ${launcher})
  endif()
  set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_NAME}")
endfunction()

# tambrin_bench(NAME name SOURCES ... [LIBS ...])  Google Benchmark program.
function(tambrin_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${B_NAME} ${B_SOURCES})
  set_target_properties(${B_NAME} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${B_NAME} PRIVATE ${TAMBRIN_INCLUDE_DIR} ${CMAKE_SOURCE_DIR}/bench)
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_dependencies(${B_NAME} tambrin_home)
endfunction()

# tambrin_fuzz(NAME name SOURCES ... [LIBS ...])
#   A libFuzzer target (LLVMFuzzerTestOneInput).  In the normal build it links
#   a small driver that replays fuzz/<name>/ (corpus and regression inputs) as
#   a CTest test; with TAMBRIN_FUZZ it links libFuzzer.
function(tambrin_fuzz)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  set_target_properties(${F_NAME} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_include_directories(${F_NAME} PRIVATE ${TAMBRIN_INCLUDE_DIR})
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(${F_NAME} tambrin_home)
  if(TAMBRIN_FUZZ)
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${F_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
    add_test(NAME fuzz_replay.${F_NAME}
      COMMAND ${F_NAME} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${F_NAME})
    set_tests_properties(fuzz_replay.${F_NAME} PROPERTIES
      ENVIRONMENT "TAMBRIN_BINARY_DIR=${CMAKE_BINARY_DIR}" TIMEOUT 300 LABELS fuzz)
  endif()
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt.
macro(tambrin_add_subfolders)
  file(GLOB _tambrin_subs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _tambrin_subs)
  foreach(_sub IN LISTS _tambrin_subs)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_sub} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_sub}/CMakeLists.txt)
      add_subdirectory(${_sub})
    endif()
  endforeach()
endmacro()

# tambrin_glob_tests(LIBS ...): every tests/*_test.cpp of the current folder
# becomes one test program named <folder>_<file>; *_qttest.cpp run on Qt's
# offscreen platform and *_gltest.cpp under xvfb-run.  Shared helpers of the
# folder's tests go in tests/*_support.cpp and are linked into each program.
#   INCLUDES: further include folders of the helpers and the test programs.
function(tambrin_glob_tests)
  cmake_parse_arguments(G "" "" "LIBS;INCLUDES" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_support.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_qttest.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_gltest.cpp)
  # The helpers are compiled once for the folder; an object library keeps the
  # test environments they register, which a static library would drop.
  if(support)
    add_library(${folder}_test_support OBJECT ${support})
    set_target_properties(${folder}_test_support PROPERTIES AUTOMOC OFF)
    target_link_libraries(${folder}_test_support PUBLIC ${G_LIBS} GTest::gtest GTest::gmock)
    target_include_directories(${folder}_test_support PUBLIC ${TAMBRIN_INCLUDE_DIR} ${G_INCLUDES}
                               PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    add_dependencies(${folder}_test_support tambrin_home)
    set(support ${folder}_test_support)
  endif()
  foreach(src IN LISTS tests)
    get_filename_component(base ${src} NAME_WE)
    set(flags)
    if(base MATCHES "_qttest$")
      set(flags QT)
    elseif(base MATCHES "_gltest$")
      set(flags DISPLAY)
    endif()
    tambrin_test(NAME ${folder}_${base} SOURCES ${src} LIBS ${support} ${G_LIBS} ${flags})
    if(G_INCLUDES)
      target_include_directories(${folder}_${base} PRIVATE ${G_INCLUDES})
    endif()
  endforeach()
endfunction()

# tambrin_families(<prefix> FAMILY...): a library whose sources lie in its
# folder and in family sub-folders.  Sets <prefix>_sources (the .cpp files)
# and <prefix>_dirs (the folders: the library's private include path, which
# its tests and fuzz targets take too).
function(tambrin_families prefix)
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(family IN LISTS ARGN)
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${family})
  endforeach()
  set(globs)
  foreach(dir IN LISTS dirs)
    list(APPEND globs ${dir}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  set(${prefix}_sources ${sources} PARENT_SCOPE)
  set(${prefix}_dirs ${dirs} PARENT_SCOPE)
endfunction()
