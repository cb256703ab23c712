# The libFuzzer executable dd_fuzz, built by the "fuzz" preset (clang, -fsanitize=fuzzer-no-link
# with ASan and UBSan everywhere); tools/fuzz.sh runs it. The targets are the same sources the
# normal build replays in test_fuzz.
file(GLOB fuzz_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*Fuzz.cpp")
add_executable(dd_fuzz "${CMAKE_CURRENT_LIST_DIR}/FuzzEntry.cc" "${CMAKE_CURRENT_LIST_DIR}/FuzzTargets.cpp" ${fuzz_sources})
target_include_directories(dd_fuzz PRIVATE "${PROJECT_SOURCE_DIR}")
target_compile_options(dd_fuzz PRIVATE ${DD_WARNINGS})
target_compile_definitions(dd_fuzz PRIVATE
  DD_CONTENT_DIR="${DD_CONTENT_DIR}" DD_GENERATED_CONTENT_DIR="${DD_GENERATED_CONTENT_DIR}")
target_link_options(dd_fuzz PRIVATE -fsanitize=fuzzer)
dd_link_modules(dd_fuzz)
add_dependencies(dd_fuzz dd_content)
