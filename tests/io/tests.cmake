# The HTTP tests run a small server from cpp-httplib (a compiled library in
# Debian, with its own defines).
if(TARGET test_io)
  pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  target_link_libraries(test_io PRIVATE PkgConfig::CPPHTTPLIB)
endif()
