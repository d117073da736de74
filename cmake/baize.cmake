# baize_library(NAME [FLAT] DEPS...): one layer, all sources of its folder, precompiled standard headers.
# FLAT leaves out the subfolders, for a family folder whose games are targets of their own.
function(baize_library name)
  cmake_parse_arguments(ARG "FLAT" "" "DEPS;QT" ${ARGN})
  if(ARG_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_QT})
  target_precompile_headers(${name} PRIVATE <string> <vector> <memory> <functional> <coroutine> <unordered_map> <map> <optional> <variant> <cstdint>)
endfunction()
