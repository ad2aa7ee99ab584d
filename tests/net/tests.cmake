# The network tests run the stand-in game server in-process on cpp-httplib (a
# compiled library in Debian, with its own defines).
if(TARGET test_net)
  pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  target_link_libraries(test_net PRIVATE PkgConfig::CPPHTTPLIB)
  add_test(NAME vexa_server_tool
           COMMAND ${CMAKE_COMMAND} -DVEXA=$<TARGET_FILE:vexa> -P ${CMAKE_CURRENT_LIST_DIR}/server_tool_check.cmake)
endif()
# The stand-in server of `vexa server` is built on the same library.
if(TARGET vexa AND TARGET PkgConfig::CPPHTTPLIB)
  target_link_libraries(vexa PRIVATE PkgConfig::CPPHTTPLIB)
  target_compile_definitions(vexa PRIVATE VEXA_SERVER_TOOL=1)
endif()
