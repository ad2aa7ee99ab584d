# `vexa assets sheet` draws the contact sheet of the built tree, and refuses bad input.
if(TARGET vexa AND TARGET assets)
  add_test(NAME assets_sheet_draws
    COMMAND $<TARGET_FILE:vexa> assets sheet --out ${CMAKE_BINARY_DIR}/assets-contact-sheet.png
            --assets ${CMAKE_BINARY_DIR}/assets --only Bird)
  set_tests_properties(assets_sheet_draws PROPERTIES PASS_REGULAR_EXPRESSION "frames of [0-9]+ sheets")
  add_test(NAME assets_sheet_needs_out COMMAND $<TARGET_FILE:vexa> assets sheet)
  set_tests_properties(assets_sheet_needs_out PROPERTIES WILL_FAIL TRUE)
  add_test(NAME assets_sheet_bad_folder
    COMMAND $<TARGET_FILE:vexa> assets sheet --out ${CMAKE_BINARY_DIR}/x.png --assets ${CMAKE_BINARY_DIR}/no-such-folder)
  set_tests_properties(assets_sheet_bad_folder PROPERTIES WILL_FAIL TRUE)
endif()
