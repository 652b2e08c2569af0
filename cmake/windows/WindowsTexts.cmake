# Run by `cmake --install` of the Windows build, after the licence and notice files are in
# place: each of them with CR LF line ends and a name that ends in .txt, as Windows' own
# programs read and open them.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB_RECURSE texts "${root}/licenses/*")
foreach(text ${texts} "${root}/LICENSE.txt" "${root}/THIRD-PARTY-NOTICES.txt")
  file(READ "${text}" content)
  string(REPLACE "\r\n" "\n" content "${content}")
  string(REPLACE "\n" "\r\n" content "${content}")
  get_filename_component(extension "${text}" LAST_EXT)
  string(TOLOWER "${extension}" extension)
  if(NOT extension STREQUAL ".txt")
    file(REMOVE "${text}")
    string(APPEND text ".txt")
  endif()
  file(WRITE "${text}" "${content}")
endforeach()
