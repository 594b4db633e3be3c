set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Integer and real views share the same words, hence no strict aliasing.
set(cxx_options
  -fno-strict-aliasing -fno-semantic-interposition
  -Werror -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Wshadow -Wold-style-cast
  -Wmissing-declarations -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 sees overlaps and unset members in plain uses of std::string and std::optional.
  list(APPEND cxx_options -Wno-restrict -Wno-maybe-uninitialized)
endif()

if(FLOWDECK_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  if(FLOWDECK_FUZZ)
    list(APPEND sanitizers -fsanitize=fuzzer-no-link)
  endif()
  list(APPEND cxx_options ${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
  add_compile_definitions(FLOWDECK_SANITIZE _GLIBCXX_ASSERTIONS)
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${cxx_options}>")

