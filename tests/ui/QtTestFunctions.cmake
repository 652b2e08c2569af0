# Run by ctest (a TEST_INCLUDE_FILES script) for one Qt Test program: registers each test
# function the program itself lists (`-functions`, which names every private slot Qt Test
# runs, whatever shape its declaration has) as the ctest case ui.<program>.<function>. The
# list is kept beside the program and made again when the program is newer.
#
# Set by the including file: qt_test_cmake, qt_test_program, qt_test_name, qt_test_emulator,
# qt_test_environment, qt_test_disabled (full case names), qt_test_list (the kept list) and
# qt_test_settings (the including file: the list is made again when these change).

if(NOT EXISTS "${qt_test_program}")
  add_test("ui.${qt_test_name}.NOT_BUILT" "${qt_test_program}")
  return()
endif()

if(NOT EXISTS "${qt_test_list}" OR "${qt_test_program}" IS_NEWER_THAN "${qt_test_list}"
   OR "${qt_test_settings}" IS_NEWER_THAN "${qt_test_list}")
  execute_process(
    COMMAND "${qt_test_cmake}" -E env ${qt_test_environment} ${qt_test_emulator} "${qt_test_program}" -functions
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
  if(NOT result EQUAL 0 OR NOT functions)
    # Listed as one failing case, so that a program that cannot list its functions is seen.
    file(REMOVE "${qt_test_list}")
    add_test("ui.${qt_test_name}.functions" ${qt_test_emulator} "${qt_test_program}" -functions)
    set_tests_properties("ui.${qt_test_name}.functions" PROPERTIES
                         ENVIRONMENT "${qt_test_environment}" PASS_REGULAR_EXPRESSION "\\(\\)")
    return()
  endif()
  set(emulator "")
  foreach(word ${qt_test_emulator})
    string(APPEND emulator "[==[${word}]==] ")
  endforeach()
  set(cases "")
  foreach(function ${functions})
    string(REPLACE "()" "" function "${function}")
    set(case "ui.${qt_test_name}.${function}")
    string(APPEND cases "add_test([==[${case}]==] ${emulator}[==[${qt_test_program}]==] ${function})\n")
    string(APPEND cases "set_tests_properties([==[${case}]==] PROPERTIES ENVIRONMENT [==[${qt_test_environment}]==])\n")
    list(APPEND registered "${case}")
  endforeach()
  # A case disabled by a name that no function has any more would go unnoticed.
  foreach(case ${qt_test_disabled})
    if(case MATCHES "^ui\\.${qt_test_name}\\.")
      list(FIND registered "${case}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${case} is disabled, but ${qt_test_name} has no such function")
      endif()
      string(APPEND cases "set_tests_properties([==[${case}]==] PROPERTIES DISABLED ON)\n")
    endif()
  endforeach()
  file(WRITE "${qt_test_list}" "${cases}")
endif()
include("${qt_test_list}")
