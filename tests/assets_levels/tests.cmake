# Every packaged level passes the static checks of `vexa level check` (no bot
# games: the bot figures are a tool run, committed in assets/levels/calibration.txt).
if(TARGET vexa)
  foreach(n RANGE 1 90)
    math(EXPR c "(${n} - 1) / 30 + 1")
    add_test(NAME assets_levels.check_level_${n}
             COMMAND $<TARGET_FILE:vexa> level check ${VEXA_ASSET_DIR}/mapData/data${c}/level_${n}.json --games 0)
  endforeach()
  # The check itself names the fault of a level whose portal lands on stone.
  add_test(NAME assets_levels.check_refuses_broken
           COMMAND $<TARGET_FILE:vexa> level check ${CMAKE_SOURCE_DIR}/tests/fixtures/assets_levels/portal_on_stone.json
                   --plain --games 0)
  set_tests_properties(assets_levels.check_refuses_broken PROPERTIES
                       PASS_REGULAR_EXPRESSION "portal 2 starts or ends on a hole or stone")
endif()
