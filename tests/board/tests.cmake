# The codec and level tools of the built vexa.
add_test(NAME board.codec_and_level_tools
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/board/tools_check.sh $<TARGET_FILE:vexa> ${CMAKE_SOURCE_DIR})
