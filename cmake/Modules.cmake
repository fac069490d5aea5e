# fb_warnings(TARGET): the warnings every target of ours builds with; errors with FB_WERROR.
function(fb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(FB_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# fb_module(NAME [DEVELOPER] DEPS a b ...): a static library of every .cpp in the calling
# folder (recursively), with src/ as the include root. Every module joins fb_game_all.
# A DEVELOPER module (the developer panels) is built for its tests and for FB_DEVELOPER
# builds, and joins fb_game_all only in those: the default game never links it.
function(fb_module name)
  cmake_parse_arguments(ARG "DEVELOPER" "" "DEPS" ${ARGN})
  if(ARG_DEVELOPER AND NOT FB_DEVELOPER AND NOT FB_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # Headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY FB_MODULES ${name})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  fb_warnings(${name})
  target_compile_definitions(${name} PUBLIC FB_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(NOT ARG_DEVELOPER OR FB_DEVELOPER)
    set_property(GLOBAL APPEND PROPERTY FB_MODULES ${name})
  endif()
endfunction()

# fb_pch_ccache(TARGET): ccache hits on a target built with a precompiled header only when
# it may skip the checks of macros and time stamps the header defeats.
function(fb_pch_ccache target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
                 ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endfunction()

# fb_test(NAME [SERIAL] DEPS ...): one GoogleTest executable from every .cpp in the calling
# folder; each test case is registered with CTest. SERIAL runs its cases alone (runs of the
# real game in a window, clicked at wall-clock moments, must not share the machine).
function(fb_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} fb_test_base)
  fb_warnings(${name})
  # One precompiled header for every test (tests/support/TestPch.h): the shared flags of
  # fb_test_base keep it valid for each of them.
  target_precompile_headers(${name} REUSE_FROM fb_test_pch)
  fb_pch_ccache(${name})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # With the header precompiled, GCC 12 inlines std::string's appends differently and warns
    # falsely (array-bounds, stringop-overflow inside char_traits::copy) on plain `a + b + c`
    # chains of the tests; the sanitized run checks the tests' memory for real.
    target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
  include(GoogleTest)
  set(serial "")
  if(ARG_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  set(env)
  if(FB_SANITIZE)
    # Leaks of system libraries we cannot fix, each named in the file. Real windows draw
    # with SDL's software renderer: the same drawing calls of ours, without the system's GL
    # driver, which is unloaded at the window's end with memory the sanitizer cannot trace.
    set(env ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
            ENVIRONMENT_MODIFICATION "SDL_RENDER_DRIVER=set:software")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 ${serial} ${env})
endfunction()
