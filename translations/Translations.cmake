# The window's translations: each translations/quorvan_LL.ts made into quorvan_LL.qm by
# lrelease (the build machine's, in a cross build too) and built into `target` as the
# resources :/translations/quorvan_LL.qm. Qt's own translations are not built in: Debian's
# package reads them from the system, the Windows program from translations/ beside it.
set(QUORVAN_LANGUAGES de fr es pt_BR ru tr ar CACHE INTERNAL "The languages the window is translated into")
find_program(QUORVAN_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin REQUIRED)
find_program(QUORVAN_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin)

function(quorvan_add_translations target)
  set(qm_files)
  foreach(language ${QUORVAN_LANGUAGES})
    set(ts ${PROJECT_SOURCE_DIR}/translations/quorvan_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/quorvan_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${QUORVAN_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/translations/translations.qrc)
  set(entries "")
  foreach(qm ${qm_files})
    get_filename_component(name ${qm} NAME)
    string(APPEND entries "    <file>${name}</file>\n")
  endforeach()
  file(WRITE ${qrc}.in "<RCC>\n  <qresource prefix=\"/translations\">\n${entries}  </qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  set(rcc_options --name quorvan_translations)
  # The build machine's rcc compresses with zstd, which a Qt built without it cannot read.
  if(CMAKE_CROSSCOMPILING)
    list(APPEND rcc_options --no-zstd)
  endif()
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/translations/qrc_translations.cpp)
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt6::rcc ${rcc_options} ${qrc} -o ${cpp}
    DEPENDS ${qrc} ${qm_files} VERBATIM)
  set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${cpp})
endfunction()
