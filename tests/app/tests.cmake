# A save written by one vexa process and read back by others.
add_test(NAME app.save_roundtrip
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/save_roundtrip.sh $<TARGET_FILE:vexa>)
