# The warnings of the project's own code, in one interface target that each of its targets
# links (the libraries built from other sources, GoogleTest's, keep their own). With
# QUORVAN_WERROR, as ./dev test builds, a warning stops the build.
add_library(quorvan_warnings INTERFACE)
target_compile_options(quorvan_warnings INTERFACE -Wall -Wextra -Wshadow -Wpedantic $<$<BOOL:${QUORVAN_WERROR}>:-Werror>)
# Tests, benchmarks and fuzzers: their fixtures are designated aggregates that leave most
# fields at their defaults.
add_library(quorvan_test_warnings INTERFACE)
target_compile_options(quorvan_test_warnings INTERFACE -Wall -Wextra -Wshadow -Wpedantic -Wno-missing-field-initializers
                                                       $<$<BOOL:${QUORVAN_WERROR}>:-Werror>)
# The file layout and the edits also warn of an implicit conversion that may change a value
# (Clang's -Wconversion adds the signedness changes, which GCC's leaves out for C++).
add_library(quorvan_conversion_warnings INTERFACE)
target_compile_options(quorvan_conversion_warnings INTERFACE -Wconversion $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)

# A layer: the library built from one folder, whose headers are included as "<folder>/X.h".
# Its include directory, in the build tree, holds nothing but a link named after the folder,
# so that only the targets that link the layer (and those linking them) find its headers: an
# include of a layer the target does not link fails to build.
function(quorvan_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

function(quorvan_layer target folder)
  quorvan_include_root(${target} ${folder})
  target_link_libraries(${target} PRIVATE quorvan_warnings)
endfunction()
