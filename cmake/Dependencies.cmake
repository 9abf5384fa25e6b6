# Third-party libraries, all from Debian's packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Bullet REQUIRED)           # CMake's FindBullet: the config package is broken on Debian
find_package(OpenAL REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(GTest REQUIRED)
if(RAILMAG_BENCH)
  find_package(benchmark REQUIRED)
endif()

add_library(railmag_bullet INTERFACE)
target_include_directories(railmag_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(railmag_bullet INTERFACE ${BULLET_LIBRARIES})
