# How the suite declares its programs and their tests. Every folder and file
# named here must exist: a missing one stops the configure step.

# Stops the configure step when the folder <folder> of the source tree is
# missing or no files are named for <what> in it.
function(soil_require_folder what folder)
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
    message(FATAL_ERROR "${what}: the folder ${folder} is missing")
  endif()
  if(NOT ARGN)
    message(FATAL_ERROR "${what}: no files named in ${folder}")
  endif()
endfunction()

# soil_test(<area> [WINDOWS] [FOLDER <folder>] SOURCES <files...> LINKS <libraries...>)
#
# The test program test_<area>, built in tests/<folder> of the build tree from
# the files of tests/<folder> (or absolute paths), its cases run from that
# folder; <folder> is <area> unless FOLDER names another (a program's kernel
# tests, for instance, are in <program>/kernel). A WINDOWS test starts on the
# offscreen platform through the shared window-test entry; any other test is a
# plain GoogleTest program. A parameterised case is named by its test's name
# generator, not by a print of its parameter.
function(soil_test area)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS" "FOLDER" "SOURCES;LINKS")
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${area})
  endif()
  soil_require_folder(test_${area} tests/${arg_FOLDER} ${arg_SOURCES})
  set(dir ${PROJECT_SOURCE_DIR}/tests/${arg_FOLDER})
  set(sources)
  foreach(file IN LISTS arg_SOURCES)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${dir})
    list(APPEND sources ${file})
  endforeach()
  set(target test_${area})
  set(out ${PROJECT_BINARY_DIR}/tests/${arg_FOLDER})
  add_executable(${target} ${sources})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out})
  if(arg_WINDOWS)
    soil_qt_code(${target})
    target_link_libraries(${target} PRIVATE ${arg_LINKS} gui_test_support)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES WORKING_DIRECTORY ${out}
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${target} PRIVATE ${arg_LINKS} text_test_support GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES WORKING_DIRECTORY ${out})
  endif()
endfunction()

# soil_qt_code(<targets...>)
#
# Qt's code generator (moc) for targets that hold or link Qt code: the class
# library, the window layers, the programs' windows, their executables, the
# window tests and the benchmarks of windows. The kernels and their tests,
# free of Qt, go without it.
function(soil_qt_code)
  set_target_properties(${ARGN} PROPERTIES AUTOMOC ON)
endfunction()

# soil_floating_point(<target> [NO_ERRNO] [NO_TRAPS] [SAME_BITS] [SOURCES <files...>])
#
# The floating-point rules of a kernel, for the whole target or for the files
# SOURCES names:
#  NO_ERRNO   the math library sets no errno (-fno-math-errno): a square root
#             stays a single instruction;
#  NO_TRAPS   no floating-point traps (-fno-trapping-math): selections between
#             computed values may go into vector lanes (the values unchanged);
#  SAME_BITS  no contraction into fused multiply-adds (-ffp-contract=off):
#             the same bits in every vector lane, on every instruction set
#             and with either compiler (clang contracts by default).
function(soil_floating_point target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_ERRNO;NO_TRAPS;SAME_BITS" "" "SOURCES")
  set(options)
  if(arg_NO_ERRNO)
    list(APPEND options -fno-math-errno)
  endif()
  if(arg_NO_TRAPS)
    list(APPEND options -fno-trapping-math)
  endif()
  if(arg_SAME_BITS)
    list(APPEND options -ffp-contract=off)
  endif()
  if(arg_SOURCES)
    set_property(SOURCE ${arg_SOURCES} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${options})
  else()
    target_compile_options(${target} PRIVATE ${options})
  endif()
endfunction()

# soil_vector_clone(<target> <file> AVX2|AVX512 [FMA|NO_FMA] [SAME_BITS])
#
# The file <file> of <target> built for a wider instruction set (-mavx2 or
# -mavx512f; its functions are chosen at run time where the processor has
# it), on x86-64 where the compiler takes the flags; FMA allows fused
# multiply-add instructions (-mfma), NO_FMA forbids them (-mno-fma), and
# SAME_BITS forbids contraction as soil_floating_point does.
function(soil_vector_clone target file isa)
  cmake_parse_arguments(PARSE_ARGV 3 arg "FMA;NO_FMA;SAME_BITS" "" "")
  if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
    return()
  endif()
  if(isa STREQUAL "AVX2")
    set(options -mavx2)
  elseif(isa STREQUAL "AVX512")
    set(options -mavx512f)
  else()
    message(FATAL_ERROR "soil_vector_clone: no instruction set ${isa}")
  endif()
  if(arg_FMA)
    list(APPEND options -mfma)
  elseif(arg_NO_FMA)
    list(APPEND options -mno-fma)
  endif()
  string(REPLACE ";" " " flags "${options}")
  string(MAKE_C_IDENTIFIER "SOIL_CXX_TAKES_${flags}" takes)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag("${flags}" ${takes})
  if(NOT ${takes})
    return()
  endif()
  if(arg_SAME_BITS)
    list(APPEND options -ffp-contract=off)
  endif()
  set_property(SOURCE ${file} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${options})
endfunction()

# Quadruple precision for reference values: __float128 with GCC's
# libquadmath. g++ has both; clang finds no quadmath.h, and there the tests
# that check against such references are left out of the build.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LIBRARIES quadmath)
check_cxx_source_compiles([[
#include <quadmath.h>
int main() {
  __float128 x = 2;
  return sqrtq(x) * sqrtq(x) > 1 ? 0 : 1;
}]] SOIL_HAVE_QUADMATH)
unset(CMAKE_REQUIRED_LIBRARIES)

# soil_quad_reference(<target> <files...>)
#
# The test files of <target> (relative to the calling folder) whose checks
# are against values computed in quadruple precision: built into <target>,
# with SOIL_HAVE_QUADMATH defined and libquadmath linked, where the compiler
# has it; left out of the build where it has not (the other files of <target>
# still build and run).
function(soil_quad_reference target)
  if(NOT SOIL_HAVE_QUADMATH)
    message(STATUS "${target}: no quadruple precision with this compiler, left out: ${ARGN}")
    return()
  endif()
  target_sources(${target} PRIVATE ${ARGN})
  target_compile_definitions(${target} PRIVATE SOIL_HAVE_QUADMATH=1)
  target_link_libraries(${target} PRIVATE quadmath)
endfunction()

# soil_bench(<name> <libraries...>)
#
# The Google Benchmark program <name>_bench from bench/<name>_bench.cpp, when
# the benchmarks are built (SOIL_BENCH) and the library is on the machine.
function(soil_bench name)
  if(NOT SOIL_BENCH OR NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name}_bench ${PROJECT_SOURCE_DIR}/bench/${name}_bench.cpp)
  set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark)
  # A benchmark of windows is a Qt target too.
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      get_target_property(qt ${lib} AUTOMOC)
      if(qt)
        soil_qt_code(${name}_bench)
        break()
      endif()
    endif()
  endforeach()
endfunction()

# soil_program(<Name> WINDOWS <files...> LINKS <libraries...>
#              [TESTS <files...>] [BENCH <libraries...>])
#
# One program of the suite, from its folder src/<name> (<Name> in lower case):
#  - the window library <name>_gui of the WINDOWS files, linked to LINKS, its
#    headers found in src/<name>;
#  - the executable <Name> of src/<name>/main.cpp, built in src/<name> of the
#    build tree;
#  - with TESTS, the window tests test_<name> of those files in tests/<name>;
#  - with BENCH, the benchmark <name>_bench linked to those libraries.
# The libraries LINKS names must be declared before the program.
function(soil_program Name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WINDOWS;LINKS;TESTS;BENCH")
  string(TOLOWER ${Name} name)
  soil_require_folder(${Name} src/${name} ${arg_WINDOWS})
  set(dir ${PROJECT_SOURCE_DIR}/src/${name})
  foreach(lib IN LISTS arg_LINKS)
    if(NOT TARGET ${lib})
      message(FATAL_ERROR "${Name}: no library ${lib}")
    endif()
  endforeach()
  list(TRANSFORM arg_WINDOWS PREPEND ${dir}/)
  add_library(${name}_gui STATIC ${arg_WINDOWS})
  target_include_directories(${name}_gui PUBLIC ${dir})
  target_link_libraries(${name}_gui PUBLIC ${arg_LINKS})
  add_executable(${Name} ${dir}/main.cpp)
  set_target_properties(${Name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/src/${name})
  target_link_libraries(${Name} PRIVATE ${name}_gui)
  soil_qt_code(${name}_gui ${Name})
  if(arg_TESTS)
    soil_test(${name} WINDOWS SOURCES ${arg_TESTS} LINKS ${name}_gui)
  endif()
  if(arg_BENCH)
    soil_bench(${name} ${arg_BENCH})
  endif()
endfunction()
