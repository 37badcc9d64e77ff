# The game as a web page in TOVENDALE_WEB_OUT: index.html, index.js, index.wasm, and
# index.data holding the content and the two fonts at the paths the game reads them from.
if(NOT TOVENDALE_WEB_OUT)
  set(TOVENDALE_WEB_OUT ${CMAKE_BINARY_DIR}/page)
endif()
set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
# SHELL: keeps CMake from folding the repeated options into one.
set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content" "SHELL:--exclude-file *README.md")
foreach(f ${fonts})
  list(APPEND preload "SHELL:--preload-file ${f}@${f}")
endforeach()
set(page_files ${CMAKE_CURRENT_LIST_DIR}/shell.html ${CMAKE_CURRENT_LIST_DIR}/pre.js ${CMAKE_CURRENT_LIST_DIR}/library.js)

# Lets a test read the running game (tests/web); it changes nothing.
target_sources(tovendale PRIVATE ${CMAKE_SOURCE_DIR}/app/web/PageProbe.cpp)
set_target_properties(tovendale PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY ${TOVENDALE_WEB_OUT} LINK_DEPENDS "${page_files}")
target_link_options(tovendale PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sMINIFY_HTML=0 -sEXPORTED_RUNTIME_METHODS=ccall
  --js-library ${CMAKE_CURRENT_LIST_DIR}/library.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=tovendale_sdl_needs
  --shell-file ${CMAKE_CURRENT_LIST_DIR}/shell.html --pre-js ${CMAKE_CURRENT_LIST_DIR}/pre.js
  ${preload})
# The content is packed at link time; a changed content file repacks it.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET tovendale APPEND PROPERTY LINK_DEPENDS "${content_files}")
add_custom_command(TARGET tovendale POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/sw.js ${CMAKE_CURRENT_LIST_DIR}/manifest.json
          ${TOVENDALE_WEB_OUT}/)
