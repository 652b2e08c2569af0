# quorvan.exe on Windows: the icon, version and manifest in its resources, the window icon as a PNG (the
# Windows Qt has no SVG plugin), and what it loads from its own folder: Qt's DLLs, the windows
# platform and the Vista style plugins and the MinGW runtime DLLs, which Qt's DLLs and the
# program share. Included from ui/ after `quorvan` is defined.
enable_language(RC)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)

# The icons are made when CMake runs (again whenever the SVG changes), so that rcc finds
# the PNG its resource file names.
set(icons ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(svg ${CMAKE_CURRENT_SOURCE_DIR}/resources/quorvan.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg})
file(MAKE_DIRECTORY ${icons})
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  execute_process(COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${icons}/quorvan-${size}.png ${svg}
    COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND icon_pngs ${icons}/quorvan-${size}.png)
endforeach()
execute_process(COMMAND ${IMAGEMAGICK_CONVERT} ${icon_pngs} ${icons}/quorvan.ico COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${icons}/quorvan-256.png ${icons}/quorvan.png ONLY_IF_DIFFERENT)
configure_file(resources/windows/quorvan.qrc ${icons}/quorvan.qrc COPYONLY)
set(program quorvan)
set(manifest ${icons}/quorvan.manifest)
configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/Quorvan.manifest.in ${manifest} @ONLY)
configure_file(resources/windows/quorvan.rc.in ${icons}/quorvan.rc @ONLY)
target_sources(quorvan PRIVATE ${icons}/quorvan.rc ${icons}/quorvan.qrc)
target_compile_definitions(quorvan PRIVATE QUORVAN_WINDOW_ICON=":/quorvan.png")

# What the program loads, beside it in bin/ (the window tests run from there too) and in
# an installation.
set(QUORVAN_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(path "${path}" REALPATH)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
  endif()
  list(APPEND QUORVAN_MINGW_RUNTIME "${path}")
endforeach()
set(qt_dlls $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_custom_target(quorvan_windows_dlls
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_dlls} ${QUORVAN_MINGW_RUNTIME} ${bin}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> ${bin}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> ${bin}/styles
  COMMENT "The Qt and MinGW runtime DLLs beside quorvan.exe"
  VERBATIM)
add_dependencies(quorvan quorvan_windows_dlls)

# Qt's own translations of its dialogs and buttons, Debian's files, in translations/ beside
# the program (the Windows Qt is built without them).
set(qt_translations)
foreach(language ${QUORVAN_LANGUAGES})
  set(qm /usr/share/qt6/translations/qtbase_${language}.qm)
  if(NOT EXISTS ${qm})
    message(FATAL_ERROR "${qm} is missing (Debian's qt6-translations-l10n)")
  endif()
  list(APPEND qt_translations ${qm})
endforeach()
add_custom_target(quorvan_windows_qt_translations
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_translations} ${bin}/translations
  VERBATIM)
add_dependencies(quorvan quorvan_windows_qt_translations)

# The installation that the setup program holds: beside the two programs (cli/ and ui/ install
# them at its top), what the window program loads, the licence and the notices of what ships
# with it.
install(FILES ${qt_dlls} ${QUORVAN_MINGW_RUNTIME} DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${qt_translations} DESTINATION translations)
# A stripped install strips the DLLs too (the MinGW runtime DLLs come with their symbols).
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(dll \${dlls})
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/THIRD-PARTY-NOTICES.txt DESTINATION .)
install(DIRECTORY ${QUORVAN_WINDOWS_QT}/licenses/ DESTINATION licenses/qt6-base)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses/gcc-mingw-w64)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licenses/mingw-w64)
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/windows/WindowsTexts.cmake)
