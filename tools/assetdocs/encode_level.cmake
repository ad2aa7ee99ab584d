# Encodes one plain level file with the game's data codec (`vexa codec encode`).
# Until the codec tool exists the level is left out with a message, and the
# stamp still marks the step done; relinking vexa reruns it.
# Inputs: VEXA, IN, OUT, STAMP.
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
execute_process(COMMAND ${VEXA} codec encode
  INPUT_FILE ${IN} OUTPUT_FILE ${OUT}.tmp
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0)
  file(RENAME ${OUT}.tmp ${OUT})
else()
  file(REMOVE ${OUT}.tmp)
  string(STRIP "${err}" err)
  message(STATUS "assetdocs: ${IN} not encoded yet (vexa codec: ${err})")
endif()
file(TOUCH ${STAMP})
