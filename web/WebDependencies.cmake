# The libraries of the web page, built by scripts/web into TOVENDALE_WEB_DEPS from Debian's
# source packages. They stand in for the desktop's pkg-config and CMake packages under the
# same target names, so the modules link the same way on both.
if(NOT TOVENDALE_WEB_DEPS)
  message(FATAL_ERROR "the web build needs -DTOVENDALE_WEB_DEPS=<prefix>; scripts/web sets it")
endif()
set(W ${TOVENDALE_WEB_DEPS})

function(web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${L_LIBS}")
endfunction()

# In link order: each library before the ones it uses.
web_library(PkgConfig::SDL2 INCLUDES ${W}/include ${W}/include/SDL2
  LIBS ${W}/lib/libSDL2_mixer.a ${W}/lib/libvorbisfile.a ${W}/lib/libvorbis.a ${W}/lib/libogg.a
       ${W}/lib/libSDL2_ttf.a ${W}/lib/libharfbuzz.a ${W}/lib/libfreetype.a
       ${W}/lib/libSDL2_image.a ${W}/lib/libpng16.a ${W}/lib/libz.a ${W}/lib/libSDL2.a)
web_library(PkgConfig::SQLITE INCLUDES ${W}/include LIBS ${W}/lib/libsqlite3.a)
web_library(box2d::box2d INCLUDES ${W}/include LIBS ${W}/lib/libbox2d.a)
web_library(nlohmann_json::nlohmann_json INCLUDES ${W}/include)
web_library(gif INCLUDES ${W}/include LIBS ${W}/lib/libgif.a)
# The browser does these itself (fetch, the Notification API); video plays as its still picture.
web_library(PkgConfig::CURL)
web_library(PkgConfig::NOTIFY)
web_library(PkgConfig::FFMPEG)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Emscripten's libc++ still keeps the coroutine library under experimental/.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include)
# Exceptions are the engine's way to end a handler on a missing reference; WebAssembly's own
# exceptions cost nothing until thrown.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
