# Compile settings shared by every Korvo target.
function(korvo_common_settings target)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_USE_QSTRINGBUILDER
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    KORVO_VERSION="${PROJECT_VERSION}")
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wno-unused-parameter)
endfunction()

# The sanitizers slow the tests down several times.
if(KORVO_SANITIZE)
  set(KORVO_TEST_TIMEOUT 600)
else()
  set(KORVO_TEST_TIMEOUT 120)
endif()

# korvo_add_test(<source> LIBS <libs...>): one Qt Test executable per source file,
# registered with ctest under the file's base name.
function(korvo_add_test source)
  cmake_parse_arguments(ARG "" "PCH;LABEL" "LIBS" ${ARGN})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  korvo_common_settings(${name})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_PCH)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT ${KORVO_TEST_TIMEOUT}
    LABELS "${ARG_LABEL}")
  # The window tests share the local folder of Qt's test mode (~/.qttest/config/korvo): one
  # closing its main window writes Korvo.cfg there while another checks it. They take turns.
  if(ARG_LABEL STREQUAL "app")
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK korvo_local_folder)
  endif()
endfunction()

# korvo_add_server_variant(<test>): the same test executable once more as <test>_pg, on the
# PostgreSQL server whose address scripts/test.sh exports in KORVO_TEST_PG.
function(korvo_add_server_variant name)
  add_test(NAME ${name}_pg COMMAND ${name})
  get_test_property(${name} LABELS labels)
  set_tests_properties(${name}_pg PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;KORVO_TEST_BACKEND=postgres"
    TIMEOUT 300
    # Run by hand without a server: shown as skipped (never in CI, where it fails).
    SKIP_REGULAR_EXPRESSION "SKIP +: [A-Za-z_:()]+ KORVO_TEST_PG is not set"
    LABELS "${labels};pg")
endfunction()

# Precompiled headers: the Qt headers every translation unit includes are parsed once per
# kind of target. Tests and benchmarks reuse the header of a small object library that is
# built with the same settings and libraries as they are.
set(KORVO_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

function(korvo_add_pch_host name header)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(${name} OBJECT ${KORVO_PCH_DIR}/test_pch.cpp)
  korvo_common_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_precompile_headers(${name} PRIVATE ${KORVO_PCH_DIR}/${header})
endfunction()
