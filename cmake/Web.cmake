# The web build (emcmake cmake -DRAILMAG_WEB_PREFIX=...; scripts/build-web.sh does it all): the
# same sources, linked against libraries built with emscripten into one prefix
# (scripts/web-deps.sh). It provides the targets the desktop build gets from Debian's packages,
# under the same names, so the source folders' CMake files need no second version.
set(RAILMAG_WEB_PREFIX "" CACHE PATH "where scripts/web-deps.sh installed the web libraries")
if(NOT RAILMAG_WEB_PREFIX)
  message(FATAL_ERROR "the web build needs -DRAILMAG_WEB_PREFIX=DIR (see scripts/build-web.sh)")
endif()
list(APPEND CMAKE_PREFIX_PATH ${RAILMAG_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${RAILMAG_WEB_PREFIX})

# The page only ever runs in a browser: the runtime leaves out its code for node and workers.
add_link_options(-sENVIRONMENT=web)

# Exceptions are off in emscripten unless asked for, at compile and at link time. Routines hand
# control from one coroutine to the next as a tail call, which WebAssembly does when told.
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)

# Ours, not the config emscripten's sysroot carries (that one downloads SDL at compile time).
find_package(SDL2 REQUIRED CONFIG PATHS ${RAILMAG_WEB_PREFIX}/lib/cmake/SDL2 NO_DEFAULT_PATH)
find_package(SDL2_ttf REQUIRED CONFIG PATHS ${RAILMAG_WEB_PREFIX}/lib/cmake/SDL2_ttf NO_DEFAULT_PATH)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
if(NOT TARGET SDL2_ttf::SDL2_ttf)
  add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)
endif()

# Header-only libraries through a folder of links to Debian's headers.
set(web_links ${RAILMAG_WEB_PREFIX}/include-links)
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${web_links})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_links})
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${web_links}/stb)

add_library(railmag_bullet INTERFACE)
target_include_directories(railmag_bullet SYSTEM INTERFACE ${RAILMAG_WEB_PREFIX}/include/bullet)
target_link_libraries(railmag_bullet INTERFACE
  ${RAILMAG_WEB_PREFIX}/lib/libBulletDynamics.a ${RAILMAG_WEB_PREFIX}/lib/libBulletCollision.a
  ${RAILMAG_WEB_PREFIX}/lib/libLinearMath.a)

# OpenAL is emscripten's own, over Web Audio; GL is WebGL 2 through emscripten's GLES 3 headers.
add_library(OpenAL::OpenAL INTERFACE IMPORTED)
target_link_options(OpenAL::OpenAL INTERFACE -lopenal)
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_link_options(PkgConfig::EPOXY INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
