# The HTTP tests run a small server from cpp-httplib (a compiled library in
# Debian, with its own defines); the audio tests also try the SDL backend
# when it is built.
if(TARGET test_io)
  target_link_libraries(test_io PRIVATE PkgConfig::CPPHTTPLIB)
  if(TARGET vexa_engine_sdl)
    target_link_libraries(test_io PRIVATE vexa_engine_sdl)
  endif()
endif()
