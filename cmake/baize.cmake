# baize_library(NAME DIR DEPS...): one layer, all sources of its folder, precompiled standard headers.
function(baize_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;QT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_QT})
  target_precompile_headers(${name} PRIVATE <string> <vector> <memory> <functional> <coroutine> <unordered_map> <map> <optional> <variant> <cstdint>)
endfunction()
