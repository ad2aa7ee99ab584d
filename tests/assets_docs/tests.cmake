# The game's own level reader loads every packaged starter level without a note
# (an unknown piece, a stray ice entry, ...): the files are read as the game reads them.
if(TARGET vexa)
  file(GLOB starter_levels CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/data*/level_*.json)
  foreach(src ${starter_levels})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets/levels ${src})
    string(REPLACE "/" "_" test_name ${rel})
    add_test(NAME assets_docs.reader_${test_name}
             COMMAND $<TARGET_FILE:vexa> level dump ${VEXA_ASSET_DIR}/mapData/${rel} --verbose --seed 1)
    set_tests_properties(assets_docs.reader_${test_name} PROPERTIES FAIL_REGULAR_EXPRESSION "level: ")
  endforeach()
endif()
