# Every target that shares the precompiled headers must be compiled alike.
add_compile_definitions(_REENTRANT)

add_custom_target(check_includes
  COMMAND bash scripts/check_includes.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Checking that includes go one way")

# The written music stands apart from its room, so that a change to the game bakes nothing anew.
file(GLOB score_sources CONFIGURE_DEPENDS src/content/sound/music/*.cpp)
add_library(scores STATIC ${score_sources})
target_include_directories(scores PUBLIC src)

# A folder of src/ as a library that may use the room named after it, and all that one may use.
function(tamrin_room name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(REMOVE_ITEM sources ${score_sources})
  add_library(${name} STATIC ${sources})
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM platform)
  else()
    target_include_directories(${name} PUBLIC src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC fmt::fmt Threads::Threads)
    target_precompile_headers(${name} PRIVATE ${TAMRIN_COMMON_HEADERS})
    add_dependencies(${name} check_includes)
  endif()
endfunction()
