# The timeline command line on small documents.
add_test(NAME timeline.cli
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/timeline/cli.sh $<TARGET_FILE:vexa>
                 ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/timeline)
