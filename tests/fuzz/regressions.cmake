# The fuzzers' kept inputs, read by the normal test run with the same
# checks the fuzz targets make (those targets need clang: VM_FUZZ).
if(TARGET vm_settings AND TARGET sumpad_engine AND TARGET vm_textrows)
  add_executable(fuzz_inputs_tests
    ${CMAKE_CURRENT_LIST_DIR}/FuzzRegressionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FuzzChecks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextRowsCheck.cpp
    ${CMAKE_SOURCE_DIR}/platform/browse/ListFormat.cpp
  )
  target_include_directories(fuzz_inputs_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
  target_compile_definitions(fuzz_inputs_tests PRIVATE VM_FUZZ_INPUTS="${CMAKE_CURRENT_LIST_DIR}")
  target_link_libraries(fuzz_inputs_tests PRIVATE vm_settings vm_base sumpad_engine vm_textrows GTest::gtest_main)
  gtest_discover_tests(fuzz_inputs_tests TEST_PREFIX "Fuzz." DISCOVERY_TIMEOUT 60)
endif()
