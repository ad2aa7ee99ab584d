# Golden replays and the bot and level-check tools of the built vexa.
add_test(NAME board_rules.replays_and_tools
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/board_rules/tools_check.sh $<TARGET_FILE:vexa> ${CMAKE_SOURCE_DIR})
