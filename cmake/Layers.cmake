# railmag_add_layer(NAME DIRS...): one static library from every .cpp under the given folders.
# Folders are globbed so that a new file in a subsystem needs no edit here.
function(railmag_add_layer name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/backend/")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE railmag_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()

# railmag_backend_sources(OUT): the back-end files of the engine (SDL, OpenAL, GL live only there).
function(railmag_backend_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*/backend/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
