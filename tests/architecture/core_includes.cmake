cmake_minimum_required(VERSION 3.20)
# Checks that the portable core stays portable and its layers point one way: every #include in
# the core's libraries names a standard header or a core library at or below its own layer,
# never a Windows, front-end or printing header. Then that the front ends go through the domain
# (below).
#   cmake -DROOT=<source folder> -P core_includes.cmake
# The layers, lowest first; a library may include its own headers and those of the layers
# before it. calc/, standards/ (the standards' tables) and encoding/ (code page 936 and UTF-8)
# are the bottom, side by side; load/ and solid/ sit side by side; the domain, every front end's
# one door, on top.
set(layers "calc standards encoding" drawing drive "load solid" domain)
# Windows, the front ends (the window, its Win32 helpers, the companion, the GUI driver, the
# web page) and printing.
set(forbidden_system
    "^(windows|winuser|wingdi|winbase|windef|winnt|commctrl|commdlg|shellapi|shlobj|shlwapi|objbase|ole2|uxtheme|dwmapi|emscripten|iostream|cstdio|stdio)([./].*)?$")
set(front_ends "^(ui|win|cli|gui_driver|web|bench|tests|fuzz)/")

if(NOT ROOT)
  message(FATAL_ERROR "give -DROOT=<source folder>")
endif()

set(allowed "")
set(problems "")
set(checked 0)
foreach(layer IN LISTS layers)
  separate_arguments(libraries UNIX_COMMAND "${layer}")
  list(APPEND allowed ${libraries})
  foreach(library IN LISTS libraries)
    if(NOT IS_DIRECTORY "${ROOT}/${library}")
      continue()
    endif()
    file(GLOB_RECURSE sources "${ROOT}/${library}/*.h" "${ROOT}/${library}/*.hpp"
         "${ROOT}/${library}/*.cpp" "${ROOT}/${library}/*.cc")
    foreach(source IN LISTS sources)
      math(EXPR checked "${checked} + 1")
      file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
      file(RELATIVE_PATH shown "${ROOT}" "${source}")
      foreach(line IN LISTS lines)
        if(line MATCHES "<([^>]+)>")
          set(header "${CMAKE_MATCH_1}")
          if(header MATCHES "${forbidden_system}")
            string(APPEND problems "${shown}: <${header}> is a Windows, front-end or printing header\n")
          endif()
        elseif(line MATCHES "\"([^\"]+)\"")
          set(header "${CMAKE_MATCH_1}")
          if(header MATCHES "${front_ends}")
            string(APPEND problems "${shown}: \"${header}\" belongs to a front end\n")
          elseif(header MATCHES "^([^/]+)/")
            if(NOT CMAKE_MATCH_1 IN_LIST allowed)
              string(APPEND problems "${shown}: \"${header}\" is above ${library} in the layers\n")
            endif()
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# The front ends reach the domain through its door. The window and the page include nothing of
# the companion (each asks the domain itself, the page through its bindings alone); the companion
# and the page hold no rule the domain owns: no decimal number in their code (a default or a
# limit is a constant of the domain's, and their help texts spell it from there) and no list of
# the profiles in their texts (calc/profiles.h spells it).
foreach(front_end ui web cli)
  file(GLOB_RECURSE sources "${ROOT}/${front_end}/*.h" "${ROOT}/${front_end}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    file(READ "${source}" text)
    if(NOT front_end STREQUAL "cli")
      string(REGEX MATCHALL "#[ \t]*include[ \t]*\"cli/[^\"]*\"" companion "${text}")
      foreach(line IN LISTS companion)
        string(APPEND problems "${shown}: ${line} reaches the domain through the companion\n")
      endforeach()
    endif()
    if(front_end STREQUAL "ui")
      continue()  # the window keeps its own texts and layout numbers
    endif()
    # Code alone: comments, then string and character literals dropped (a comment's apostrophe
    # would open a character literal; a string's "//" is not found in this code).
    string(REGEX REPLACE "//[^\n]*" "" code "${text}")
    if(code MATCHES "T2\\.5, T5")
      string(APPEND problems "${shown}: spells the list of profiles (calc/profiles.h has it)\n")
    endif()
    string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" code "${code}")
    string(REGEX REPLACE "'([^'\\\\\n]|\\\\.)+'" "''" code "${code}")
    string(REGEX MATCHALL "[^A-Za-z0-9_.][0-9]+\\.[0-9]+" numbers "${code}")
    foreach(number IN LISTS numbers)
      string(SUBSTRING "${number}" 1 -1 number)
      string(APPEND problems "${shown}: the number ${number} is a rule the domain owns\n")
    endforeach()
  endforeach()
endforeach()

# Nor does the page's build compile or link the companion's sources.
if(EXISTS "${ROOT}/web/CMakeLists.txt")
  math(EXPR checked "${checked} + 1")
  file(READ "${ROOT}/web/CMakeLists.txt" build)
  string(REGEX REPLACE "#[^\n]*" "" build "${build}")
  if(build MATCHES "cli/|tandrel_cli|[{]cli[}]")
    string(APPEND problems "web/CMakeLists.txt: builds the companion into the page\n")
  endif()
endif()

if(problems)
  message(FATAL_ERROR "the core includes what it must not:\n${problems}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "no core source found under ${ROOT}")
endif()
message(STATUS "${checked} files: the core includes only the standard library and the layers "
               "below; the front ends reach the domain by its door and hold none of its rules")
