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
# libraries in build/lib; the user's guide, README.md, goes with it as the
# help page Help/tambrpchlp.html.
function(tambrin_stage_home)
  find_program(TAMBRIN_CMARK cmark)
  if(NOT TAMBRIN_CMARK)
    message(FATAL_ERROR "cmark (Debian package cmark) makes the help page: scripts/deps.sh installs it")
  endif()
  set(guide ${CMAKE_BINARY_DIR}/Help/tambrpchlp.html)
  file(STRINGS ${CMAKE_SOURCE_DIR}/README.md pictures REGEX "!\\[[^]]*\\]\\([^):]+\\)")
  set(shown)
  foreach(line IN LISTS pictures)
    string(REGEX REPLACE ".*!\\[[^]]*\\]\\(([^)]+)\\).*" "\\1" path "${line}")
    list(APPEND shown ${CMAKE_SOURCE_DIR}/${path})
  endforeach()
  # the checkout's pages the guide links to, which go into the Help folder too
  file(STRINGS ${CMAKE_SOURCE_DIR}/README.md linked REGEX "\\]\\([^):#]+[.]md")
  foreach(line IN LISTS linked)
    string(REGEX MATCHALL "\\]\\([^):#]+[.]md" pages "${line}")
    foreach(page IN LISTS pages)
      string(SUBSTRING "${page}" 2 -1 path)
      list(APPEND shown ${CMAKE_SOURCE_DIR}/${path})
    endforeach()
  endforeach()
  add_custom_command(OUTPUT ${guide}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${TAMBRIN_CMARK} -DSRC=${CMAKE_SOURCE_DIR}/README.md -DDST=${guide}
            -P ${CMAKE_SOURCE_DIR}/cmake/HelpGuide.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/README.md ${shown} ${CMAKE_SOURCE_DIR}/cmake/HelpGuide.cmake
    COMMENT "The help page from README.md")
  add_custom_target(tambrin_home ALL DEPENDS ${guide}
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/home -DDST=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/StageHome.cmake
    COMMENT "Staging the home folder")
endfunction()

# Test code (the test files, their helpers and mains) is compiled without
# optimization, in about a third of the time: the libraries it calls keep
# the build's level.  Position-independent as the libraries are, so that the
# test programs share their precompiled headers (tambrin_precompile_headers).
set(TAMBRIN_TEST_CODE_OPTIONS -O0 -fPIC)
function(tambrin_test_code target)
  target_compile_options(${target} PRIVATE ${TAMBRIN_TEST_CODE_OPTIONS})
  set_property(TARGET ${target} PROPERTY TAMBRIN_TEST_CODE ON)
endfunction()

# tambrin_test(NAME name SOURCES ... [LIBS ...] [QT] [DISPLAY])
#   One GoogleTest program; each test case becomes one CTest test (in the
#   sanitizer build, each batch of them: tambrin_test_batches).
#   QT: Qt's offscreen platform.  DISPLAY: runs under xvfb-run (OpenGL).
function(tambrin_test)
  cmake_parse_arguments(T "QT;DISPLAY" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  # Tests declare no Qt objects of their own: no moc step per program.
  set_target_properties(${T_NAME} PROPERTIES AUTOMOC OFF)
  tambrin_test_code(${T_NAME})
  # The main gives each test process folders of its own (testing/).
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock tambrin_test_main)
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
    # intercept_tls_get_addr=0: GCC 12's runtime takes a thread's dynamic
    # TLS block that malloc happens to place 16 bytes into a page for one
    # with a pre-2.25 glibc header and reads the two words before it as a
    # range; the leak checker's tracer then dies on it ("Tracer caught signal
    # 11") in every run that places the block so.  Off, the blocks are still
    # reached through the thread's DTV, and leaks are still found.
    list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp"
                    "ASAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/asan.supp:intercept_tls_get_addr=0")
  endif()
  # The variables reach the test through env(1): gtest_discover_tests in
  # PRE_TEST mode splits a list-valued ENVIRONMENT property and keeps only
  # its first variable.
  set(launcher env ${env})
  if(T_DISPLAY)
    # Mesa's llvmpipe draws on the test's own thread: with a test per core
    # running at once, each would otherwise start a rasterizer thread per core.
    list(APPEND launcher "LP_NUM_THREADS=0")
    # Qt's X11 accessibility bridge asks for the session bus, which can hang
    # where no bus runs: the tests get an address that fails at once.
    list(APPEND launcher "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tambrin-test-bus")
    set(launcher ${CMAKE_SOURCE_DIR}/scripts/with-display.sh ${launcher})
  endif()
  if(SANITIZE)
    set(launcher ${CMAKE_SOURCE_DIR}/scripts/lsan-retry.sh ${launcher})
  endif()
  set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  # For scripts/whole-tests.sh, which runs each program once with no filter:
  # the program, its working folder and the launcher, tab-separated.
  list(JOIN launcher "\t" words)
  set_property(GLOBAL APPEND_STRING PROPERTY TAMBRIN_TEST_PROGRAMS
               "$<TARGET_FILE:${T_NAME}>\t${CMAKE_CURRENT_BINARY_DIR}\t${words}\n")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(SANITIZE)
    tambrin_test_batches(${T_NAME} "${launcher}" ${T_TIMEOUT})
    return()
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_NAME}")
endfunction()

# The sanitizer build's tests: a program's tests in batches of
# TAMBRIN_SANITIZE_BATCH, each batch one CTest test and one process, since
# the instrumented runtime takes about half a second to start and stop, which
# a process per test pays thousands of times.  CTest lists the tests when it
# starts (cmake/TestBatches.cmake), as gtest_discover_tests does.
set(TAMBRIN_SANITIZE_BATCH 10 CACHE STRING "Tests in one process of the sanitizer build's suite")
function(tambrin_test_batches name launcher timeout)
  math(EXPR batch_timeout "${timeout} * 3")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(TB_NAME [==[${name}]==])
set(TB_PROGRAM [==[$<TARGET_FILE:${name}>]==])
set(TB_LAUNCHER [==[${launcher}]==])
set(TB_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(TB_SIZE ${TAMBRIN_SANITIZE_BATCH})
set(TB_TIMEOUT ${batch_timeout})
include([==[${CMAKE_SOURCE_DIR}/cmake/TestBatches.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Once, at the end of the top-level CMakeLists.txt: tests/programs.tsv in
# the build folder lists every test program (see tambrin_test).
function(tambrin_list_test_programs)
  get_property(programs GLOBAL PROPERTY TAMBRIN_TEST_PROGRAMS)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/tests/programs.tsv CONTENT "${programs}")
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
#   a small driver that replays fuzz/corpus/<name>/ (corpus and regression
#   inputs) as a CTest test; with TAMBRIN_FUZZ it links libFuzzer, and the
#   test is libFuzzer's run over the same inputs, once each.
function(tambrin_fuzz)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  set_target_properties(${F_NAME} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_include_directories(${F_NAME} PRIVATE ${TAMBRIN_INCLUDE_DIR})
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(${F_NAME} tambrin_home)
  set_property(DIRECTORY APPEND PROPERTY _TAMBRIN_FUZZ_TARGETS ${F_NAME})
  get_property(deferred DIRECTORY PROPERTY _TAMBRIN_FUZZ_SHARING)
  if(NOT deferred)
    set_property(DIRECTORY PROPERTY _TAMBRIN_FUZZ_SHARING ON)
    cmake_language(DEFER CALL _tambrin_share_fuzz_sources)
  endif()
  # What the target links besides its own code, compiled once for all
  # targets: libFuzzer's build makes the process's own folders before
  # libFuzzer starts; the normal build's replay driver makes them itself.
  if(TAMBRIN_FUZZ)
    set(driver tambrin_fuzz_folders)
    set(driver_source own_folders.cpp)
  else()
    set(driver tambrin_fuzz_replay)
    set(driver_source replay_main.cpp)
  endif()
  if(NOT TARGET ${driver})
    add_library(${driver} OBJECT ${CMAKE_SOURCE_DIR}/fuzz/${driver_source})
    set_target_properties(${driver} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${driver} PRIVATE tambrin_test_folders)
  endif()
  target_link_libraries(${F_NAME} PRIVATE ${driver} tambrin_test_folders)
  set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${F_NAME})
  if(TAMBRIN_FUZZ)
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    # -runs=0: the inputs of the folder are run, none made
    add_test(NAME fuzz_corpus.${F_NAME} COMMAND ${F_NAME} -runs=0 -timeout=60 -rss_limit_mb=2048 ${corpus})
    set_tests_properties(fuzz_corpus.${F_NAME} PROPERTIES
      ENVIRONMENT "TAMBRIN_BINARY_DIR=${CMAKE_BINARY_DIR};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp;ASAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/asan.supp"
      TIMEOUT 600 LABELS fuzz)
  else()
    add_test(NAME fuzz_replay.${F_NAME} COMMAND ${F_NAME} ${corpus})
    set_tests_properties(fuzz_replay.${F_NAME} PROPERTIES
      ENVIRONMENT "TAMBRIN_BINARY_DIR=${CMAKE_BINARY_DIR}" TIMEOUT 300 LABELS fuzz)
  endif()
endfunction()

# At the end of a folder with fuzz targets (see tambrin_fuzz): a source
# from outside the fuzz folders that two or more of its targets compile with
# the same settings is compiled once, in an object library they link.
function(_tambrin_share_fuzz_sources)
  get_property(targets DIRECTORY PROPERTY _TAMBRIN_FUZZ_TARGETS)
  set(props INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES LINK_LIBRARIES)
  set(keys)
  foreach(t IN LISTS targets)
    set(settings)
    foreach(p IN LISTS props)
      get_target_property(v ${t} ${p})
      string(APPEND settings "${p}: ${v}\n")
    endforeach()
    get_target_property(sources ${t} SOURCES)
    foreach(src IN LISTS sources)
      if(IS_ABSOLUTE ${src} AND NOT src MATCHES "^${CMAKE_SOURCE_DIR}/fuzz/")
        string(MD5 key "${src}\n${settings}")
        list(APPEND keys ${key})
        list(APPEND users_${key} ${t})
        set(source_${key} ${src})
        set(model_${key} ${t})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES keys)
  foreach(key IN LISTS keys)
    list(LENGTH users_${key} n)
    if(n LESS 2)
      continue()
    endif()
    string(SUBSTRING ${key} 0 10 id)
    set(shared fuzz_source_${id})
    add_library(${shared} OBJECT ${source_${key}})
    set_target_properties(${shared} PROPERTIES AUTOMOC OFF)
    foreach(p IN ITEMS INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES)
      get_target_property(v ${model_${key}} ${p})
      if(v)
        set_property(TARGET ${shared} PROPERTY ${p} "${v}")
      else()
        set_property(TARGET ${shared} PROPERTY ${p})
      endif()
    endforeach()
    get_target_property(v ${model_${key}} LINK_LIBRARIES)
    if(v)
      target_link_libraries(${shared} PRIVATE ${v})
    endif()
    foreach(t IN LISTS users_${key})
      get_target_property(sources ${t} SOURCES)
      list(REMOVE_ITEM sources ${source_${key}})
      set_property(TARGET ${t} PROPERTY SOURCES ${sources})
      target_link_libraries(${t} PRIVATE ${shared})
    endforeach()
  endforeach()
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

# tambrin_glob_tests(LIBS ... [INCLUDES ...] [OWN_PROGRAMS base...])
#   The tests of the current folder: every tests/*_test.cpp, *_qttest.cpp
#   (Qt's offscreen platform) and *_gltest.cpp (under xvfb-run).  The files
#   of each kind make one program, <folder>_tests, <folder>_qttests or
#   <folder>_gltests, compiled in unity batches of about TAMBRIN_TEST_BATCH
#   files; CTest still runs each test case in a process of its own.  Shared
#   helpers of the folder's tests go in tests/*_support.cpp, compiled once.
#   INCLUDES: further include folders of the helpers and the test programs.
#   OWN_PROGRAMS: files (by name without .cpp) that keep a program of their
#   own, <folder>_<base>: those that define main(), a C function such as a
#   message-box hook, a global test environment or a registration at
#   start-up, which would otherwise hold for every test of the folder
#   (TestProgram.awk refuses them).
# The files of a program share batches: each keeps its helpers in an
# anonymous namespace, under names no other test file of the folder uses.
# Before a batch compiles, TestProgram.awk names the two files of each
# clash.  -DTAMBRIN_TEST_BATCH=1 compiles every file alone; a large number
# compiles each program as one unit, which shows every clash of the folder
# at once.
# Each file in a program also has a target of its own, <folder>_<base> (an
# object library that is not built), that takes what the file alone needs:
# target_link_libraries, target_include_directories,
# target_compile_definitions, target_sources and add_dependencies on it
# work as they did on a file's own program.  The files given the same
# additions are compiled in batches of their own with them, and the program
# links what they link.  A file whose source has compile properties is
# compiled alone.
# 8 by measurement: half the compile time of one unit per file, as little as
# 16 takes, and a batch recompiles in seconds after an edit.
set(TAMBRIN_TEST_BATCH 8 CACHE STRING "Test files per unity batch of a test program")

function(tambrin_glob_tests)
  cmake_parse_arguments(G "" "" "LIBS;INCLUDES;OWN_PROGRAMS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_support.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_qttest.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_gltest.cpp)
  list(SORT tests)
  # The helpers are compiled once for the folder; an object library keeps the
  # test environments they register, which a static library would drop.
  if(support)
    add_library(${folder}_test_support OBJECT ${support})
    set_target_properties(${folder}_test_support PROPERTIES AUTOMOC OFF)
    tambrin_test_code(${folder}_test_support)
    target_link_libraries(${folder}_test_support PUBLIC ${G_LIBS} GTest::gtest GTest::gmock tambrin_test_folders)
    target_include_directories(${folder}_test_support PUBLIC ${TAMBRIN_INCLUDE_DIR} ${G_INCLUDES}
                               PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    add_dependencies(${folder}_test_support tambrin_home)
    set(support_files ${support})
    set(support ${folder}_test_support)
  endif()
  set(kinds)
  foreach(src IN LISTS tests)
    get_filename_component(base ${src} NAME_WE)
    set(flags)
    set(kind tests)
    if(base MATCHES "_qttest$")
      set(flags QT)
      set(kind qttests)
    elseif(base MATCHES "_gltest$")
      set(flags DISPLAY)
      set(kind gltests)
    endif()
    if(base IN_LIST G_OWN_PROGRAMS)
      tambrin_test(NAME ${folder}_${base} SOURCES ${src} LIBS ${support} ${G_LIBS} ${flags})
      if(G_INCLUDES)
        target_include_directories(${folder}_${base} PRIVATE ${G_INCLUDES})
      endif()
      continue()
    endif()
    set(program ${folder}_${kind})
    if(NOT kind IN_LIST kinds)
      list(APPEND kinds ${kind})
      # The sources are added at the end of the folder's CMakeLists.txt.
      tambrin_test(NAME ${program} LIBS ${support} ${G_LIBS} ${flags})
      if(G_INCLUDES)
        target_include_directories(${program} PRIVATE ${G_INCLUDES})
      endif()
      file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
      set_property(TARGET ${program} PROPERTY _TAMBRIN_SUPPORT ${headers} ${support_files})
    endif()
    set(file_target ${folder}_${base})
    add_library(${file_target} OBJECT ${src})
    set_target_properties(${file_target} PROPERTIES AUTOMOC OFF EXCLUDE_FROM_ALL ON)
    target_link_libraries(${file_target} PRIVATE ${support} ${G_LIBS} GTest::gtest GTest::gmock)
    target_include_directories(${file_target} PRIVATE ${TAMBRIN_INCLUDE_DIR} ${G_INCLUDES})
    # What the folder adds later is told from what is there now.
    foreach(p IN ITEMS LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES SOURCES)
      get_target_property(v ${file_target} ${p})
      set_property(TARGET ${file_target} PROPERTY _TAMBRIN_GIVEN_${p} "${v}")
    endforeach()
    set_property(TARGET ${program} APPEND PROPERTY _TAMBRIN_FILES ${src})
  endforeach()
  foreach(kind IN LISTS kinds)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _tambrin_join_tests [[${folder}]] [[${folder}_${kind}]])")
  endforeach()
endfunction()

# Adds the test files of a folder's program to it, at the end of the
# folder's CMakeLists.txt (see tambrin_glob_tests).  Files whose own targets
# were given the same additions are compiled together, in an object library
# <program>_part<n> with those additions that the program links.
function(_tambrin_join_tests folder program)
  set(props LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES)
  get_target_property(files ${program} _TAMBRIN_FILES)
  set(keys)
  foreach(src IN LISTS files)
    get_filename_component(base ${src} NAME_WE)
    set(file_target ${folder}_${base})
    set(added)
    foreach(p IN LISTS props)
      get_target_property(v ${file_target} ${p})
      get_target_property(given ${file_target} _TAMBRIN_GIVEN_${p})
      if(NOT "${v}" STREQUAL "${given}")
        string(APPEND added "${p}: ${v}\n")
      endif()
    endforeach()
    get_target_property(extra ${file_target} SOURCES)
    list(REMOVE_ITEM extra ${src})
    if(extra)
      string(APPEND added "SOURCES: ${extra}\n")
    endif()
    set(key main)
    if(added)
      string(MD5 key "${added}")
    endif()
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(model_${key} ${file_target})
      set(extra_${key} ${extra})
    endif()
    # A file with compile properties of its own is compiled alone.
    set(alone OFF)
    foreach(p IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(v ${src} ${p})
      if(v)
        set(alone ON)
      endif()
    endforeach()
    if(alone)
      list(APPEND alone_${key} ${src})
    else()
      list(APPEND batched_${key} ${src})
    endif()
    get_target_property(deps ${file_target} MANUALLY_ADDED_DEPENDENCIES)
    if(deps)
      add_dependencies(${program} ${deps})
    endif()
  endforeach()
  get_target_property(support ${program} _TAMBRIN_SUPPORT)
  if(NOT support)
    set(support)
  endif()
  # The names the files define are checked before any batch compiles (see
  # TestProgram.awk): the arguments name the batch of each file.
  set(checked ${CMAKE_CURRENT_BINARY_DIR}/${program}_names.checked)
  set(check_args ${support})
  set(checked_targets)
  set(unit 0)
  set(part 0)
  foreach(key IN LISTS keys)
    if(key STREQUAL "main")
      set(target ${program})
    else()
      math(EXPR part "${part} + 1")
      set(target ${program}_part${part})
      set(model ${model_${key}})
      add_library(${target} OBJECT ${extra_${key}})
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
      get_target_property(v ${model} LINK_LIBRARIES)
      target_link_libraries(${target} PRIVATE ${v})
      get_target_property(v ${model} INCLUDE_DIRECTORIES)
      target_include_directories(${target} PRIVATE ${v})
      foreach(p IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES)
        get_target_property(v ${model} ${p})
        if(v)
          set_property(TARGET ${target} PROPERTY ${p} "${v}")
        endif()
      endforeach()
      target_link_libraries(${program} PRIVATE ${target})
    endif()
    # Batches of about TAMBRIN_TEST_BATCH files, in name order: a batch ends
    # after a file whose name hashes to a multiple of that number (or at
    # twice it), so a new file changes only the batch it joins.  A batch is
    # named after its first file and includes its files by paths relative to
    # itself: the compiler cache finds it again when other files come and
    # go, and in another clone of the tree.
    set(batch_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
    set(sources ${alone_${key}})
    foreach(src IN LISTS alone_${key})
      math(EXPR unit "${unit} + 1")
      list(APPEND check_args batch=${unit} ${src})
    endforeach()
    set(chunk)
    set(content)
    math(EXPR most "2 * ${TAMBRIN_TEST_BATCH}")
    list(LENGTH batched_${key} left)
    foreach(src IN LISTS batched_${key})
      get_filename_component(base ${src} NAME_WE)
      if(NOT chunk)
        set(out ${batch_dir}/${base}_batch.cpp)
      endif()
      list(APPEND chunk ${src})
      file(RELATIVE_PATH rel ${batch_dir} ${src})
      string(APPEND content "#include \"${rel}\"\n")
      string(MD5 hash ${base})
      string(SUBSTRING ${hash} 0 6 hash)
      math(EXPR hash "0x${hash} % ${TAMBRIN_TEST_BATCH}")
      list(LENGTH chunk n)
      math(EXPR left "${left} - 1")
      if(hash EQUAL 0 OR n EQUAL most OR left EQUAL 0)
        file(CONFIGURE OUTPUT ${out} CONTENT "// Test files of ${program}, compiled as one unit.\n${content}" @ONLY)
        list(APPEND sources ${out})
        math(EXPR unit "${unit} + 1")
        list(APPEND check_args batch=${unit} ${chunk})
        set(chunk)
        set(content)
      endif()
    endforeach()
    # Batches of an earlier configuration are removed.
    file(GLOB old ${batch_dir}/*.cpp)
    if(old)
      list(REMOVE_ITEM old ${sources})
      if(old)
        file(REMOVE ${old})
      endif()
    endif()
    target_sources(${target} PRIVATE ${sources})
    list(APPEND checked_targets ${target})
    # A batch includes its test files, so GCC takes them for headers and
    # warns of their classes (TEST_F's) that derive from a fixture in an
    # anonymous namespace, as it does not in a file of its own.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    if(NOT target STREQUAL program)
      tambrin_test_code(${target})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${checked}
    COMMAND awk -v program=${program} -f ${CMAKE_SOURCE_DIR}/cmake/TestProgram.awk ${check_args}
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/TestProgram.awk ${support} ${files}
    COMMENT "Checking the names of ${program}'s test files"
    VERBATIM)
  # An order-only dependency: a batch waits for the check, but does not
  # compile again whenever the check runs.
  add_custom_target(${program}_names DEPENDS ${checked})
  foreach(target IN LISTS checked_targets)
    add_dependencies(${target} ${program}_names)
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

# tambrin_loads(<target> <module>...)
#   <target> loads the libraries, or starts the programs, <module>... by
#   name at run time.  Every program that is or links <target> depends on
#   them (tambrin_depend_on_loaded_modules), so that building a program
#   builds what it loads.
function(tambrin_loads target)
  set_property(TARGET ${target} APPEND PROPERTY TAMBRIN_LOADS ${ARGN})
endfunction()

# The modules <target> loads at run time: those of every target it links,
# directly or not, and of those modules in turn.
function(_tambrin_loaded_modules target out)
  set(seen)
  set(queue ${target})
  set(modules)
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(loads ${t} TAMBRIN_LOADS)
    foreach(m IN LISTS loads)
      if(TARGET ${m})
        list(APPEND modules ${m})
        list(APPEND queue ${m})
      endif()
    endforeach()
    foreach(p IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${t} ${p})
      foreach(l IN LISTS links)
        if(l MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
          set(l ${CMAKE_MATCH_1})
        endif()
        if(TARGET ${l})
          list(APPEND queue ${l})
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES modules)
  list(REMOVE_ITEM modules ${target})
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

function(_tambrin_targets_below dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub IN LISTS subs)
    _tambrin_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Once, at the end of the top-level CMakeLists.txt: each program and test
# program depends on the modules it loads (tambrin_loads).  The fuzz
# targets and benchmarks load none.
function(tambrin_depend_on_loaded_modules)
  _tambrin_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(dir ${t} SOURCE_DIR)
    if(NOT type STREQUAL "EXECUTABLE" OR dir MATCHES "^${CMAKE_SOURCE_DIR}/(fuzz|bench)(/|$)")
      continue()
    endif()
    _tambrin_loaded_modules(${t} modules)
    if(modules)
      add_dependencies(${t} ${modules})
    endif()
  endforeach()
endfunction()

# The headers test code precompiles (tambrin_precompile_headers): the
# standard library's most used ones and GoogleTest's, which every test file
# parses before its own.  No Qt headers: test helpers use Qt's keywords
# ("slots") as names ahead of Qt's headers.
set(TAMBRIN_TEST_PCH
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <ctime>
  <filesystem> <fstream> <functional> <iosfwd> <istream> <limits> <list> <map> <memory> <optional>
  <ostream> <set> <sstream> <stdexcept> <string> <string_view> <tuple> <unordered_map> <utility>
  <variant> <vector> <gtest/gtest.h> <gmock/gmock.h>)

# Once, at the end of the top-level CMakeLists.txt: all test code
# (tambrin_test_code) compiles with the headers above precompiled once, in a
# target tambrin_test_pch of its own with no definitions but those every test
# has (GCC takes a precompiled header only where the macros it was made with
# are defined alike).  The libraries and programs compile without: at their
# optimization GCC then reports what it finds in the standard headers'
# inlined code, which it leaves unsaid when it reads the headers themselves.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.
function(tambrin_precompile_headers)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS OR TAMBRIN_FUZZ)
    return()
  endif()
  set(empty ${CMAKE_BINARY_DIR}/pch/test_pch.cpp)
  file(CONFIGURE OUTPUT ${empty} CONTENT "// The unit of the test code's precompiled headers.\n")
  add_library(tambrin_test_pch OBJECT ${empty})
  set_target_properties(tambrin_test_pch PROPERTIES AUTOMOC OFF)
  target_link_libraries(tambrin_test_pch PRIVATE GTest::gtest GTest::gmock)
  tambrin_test_code(tambrin_test_pch)
  target_precompile_headers(tambrin_test_pch PRIVATE ${TAMBRIN_TEST_PCH})
  _tambrin_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(test ${t} TAMBRIN_TEST_CODE)
    if(test AND NOT t STREQUAL "tambrin_test_pch")
      target_precompile_headers(${t} REUSE_FROM tambrin_test_pch)
    endif()
  endforeach()
endfunction()
