# Windows executables built here run under Wine, in a private prefix inside the build tree,
# so that one `ctest` runs the tests on either side (the README lists every prefix and its use).
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(TANDREL_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/cmake/wine-run.sh;${TANDREL_WINEPREFIX}")
endif()

# GoogleTest: the system's build natively, built from Debian's sources when cross-compiling.
function(tandrel_find_gtest)
  if(TARGET GTest::gtest_main)
    return()
  endif()
  if(CMAKE_CROSSCOMPILING)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    foreach(t gtest gtest_main)
      target_compile_options(${t} PRIVATE -w)
      # Debian's googletest defines these names itself.
      if(NOT TARGET GTest::${t})
        add_library(GTest::${t} ALIAS ${t})
      endif()
    endforeach()
  else()
    find_package(GTest REQUIRED)
  endif()
endfunction()
