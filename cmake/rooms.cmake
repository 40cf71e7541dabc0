# Every target that shares the precompiled headers must be compiled alike.
add_compile_definitions(_REENTRANT)

add_custom_target(check_includes
  COMMAND bash scripts/check_includes.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Checking that includes go one way")

# A folder of src/ as a library that may use the room named after it, and all that one may use.
function(tamrin_room name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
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
