# Power cuts simulated under the store (and the backup's copy of a table):
# a recording SQLite file layer and the cuts replayed from its log.
if(TARGET vm_tables AND TARGET vm_shell AND NOT WIN32)
  add_executable(powercut_tests
    ${CMAKE_CURRENT_LIST_DIR}/powercut_RecordingVfs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/powercut_PowerCut_test.cpp
  )
  target_include_directories(powercut_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(powercut_tests PRIVATE vm_shell vm_tables SQLite::SQLite3 GTest::gtest_main)
  gtest_discover_tests(powercut_tests TEST_PREFIX "Store." DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 600)
endif()
