find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(PLATFORM_LIBS REQUIRED IMPORTED_TARGET
  sdl2 glesv2 egl bullet openal vorbisfile freetype2 harfbuzz sqlite3 libcurl libmpg123 stb)
pkg_check_modules(PAINTING_LIBS REQUIRED IMPORTED_TARGET cairo freetype2)
