# The network tests run the stand-in game server in-process on cpp-httplib (a
# compiled library in Debian, with its own defines).
if(TARGET test_net)
  target_link_libraries(test_net PRIVATE PkgConfig::CPPHTTPLIB)
  add_test(NAME vexa_server_tool
           COMMAND ${CMAKE_COMMAND} -DVEXA=$<TARGET_FILE:vexa> -P ${CMAKE_CURRENT_LIST_DIR}/server_tool_check.cmake)
endif()
