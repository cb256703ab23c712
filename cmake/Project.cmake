# Shared build settings: warnings for our own code, sanitizers, and the helpers that the
# engine, game, test and benchmark folders use to declare their targets.

set(DD_WARNINGS -Wall -Wextra)
# GCC 12's -Wrestrict misfires inside libstdc++ when std::string concatenation is inlined at -O2
# (a known compiler fault); it reports overlaps that cannot happen and would bury real warnings.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND DD_WARNINGS -Wno-restrict)
endif()
if(DD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Where the game finds its resources: the hand-written content/ of the source tree first, then
# what the content tools generate into the build tree.
set(DD_CONTENT_DIR "${PROJECT_SOURCE_DIR}/content")
set(DD_GENERATED_CONTENT_DIR "${PROJECT_BINARY_DIR}/content")

# dd_module(NAME [DEPS ...]): an object library from every .cpp of the calling folder. Object
# libraries keep every object file in the final link, so components that register themselves
# from static initialisers are always present.
# Includes are rooted at the source tree ("engine/core/Transform.h").
function(dd_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${DD_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY DD_MODULES ${name})
endfunction()

# Links every module's objects into an executable (or, for an object library, takes their
# include paths and dependencies).
function(dd_link_modules target)
  get_property(modules GLOBAL PROPERTY DD_MODULES)
  target_link_libraries(${target} PRIVATE ${modules})
endfunction()
