# The subclass chain, on real (message-only) windows under Wine.
add_executable(subclass_test ${CMAKE_CURRENT_LIST_DIR}/subclass_test.cpp)
target_link_libraries(subclass_test PRIVATE tandrel_subclass GTest::gtest_main)
add_test(NAME subclass_test COMMAND subclass_test)
