# The information box and the two menu pages (actions_test.cpp, part of ui_tests).
# Wine opens web addresses with the xdg-open it finds on PATH: every GUI test case gets a
# logging stand-in there, so that no case can start a real browser.
set(TANDREL_BROWSER_LOG ${CMAKE_CURRENT_BINARY_DIR}/browser/opened.log)
configure_file(${CMAKE_CURRENT_LIST_DIR}/stand_in_browser.sh.in
               ${CMAKE_CURRENT_BINARY_DIR}/browser/xdg-open @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

target_compile_definitions(ui_tests PRIVATE
  TANDREL_BROWSER_LOG="${TANDREL_BROWSER_LOG}"
  TANDREL_UPDATE_URL="${TANDREL_UPDATE_URL}"
  TANDREL_FEEDBACK_URL="${TANDREL_FEEDBACK_URL}")
set_property(TEST ${ui_cases} APPEND PROPERTY
  ENVIRONMENT_MODIFICATION "PATH=path_list_prepend:${CMAKE_CURRENT_BINARY_DIR}/browser")
