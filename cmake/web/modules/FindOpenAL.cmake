# emscripten's OpenAL (Web Audio underneath): its headers ship with emscripten and -lopenal
# links its implementation.
set(OPENAL_FOUND TRUE)
set(OPENAL_INCLUDE_DIR "${EMSCRIPTEN_ROOT_PATH}/system/include")
set(OPENAL_LIBRARY "-lopenal")
if(NOT TARGET OpenAL::OpenAL)
  add_library(OpenAL::OpenAL INTERFACE IMPORTED)
  set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_LIBRARIES "-lopenal")
endif()
