# The game as a web page in TOVENDALE_WEB_OUT: index.html, index.js, index.wasm, and
# index.data holding the content and the two fonts at the paths the game reads them from.
if(NOT TOVENDALE_WEB_OUT)
  set(TOVENDALE_WEB_OUT ${CMAKE_BINARY_DIR}/page)
endif()
set(label_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(emoji_font /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
# The emoji font holds only the characters the content and the sources use (tens of the
# thousands), a twentieth of its size; a new character in either cuts it anew.
find_program(PYTHON_DEBIAN NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB_RECURSE emoji_users CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.json
     ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/play/*.cpp ${CMAKE_SOURCE_DIR}/shell/*.cpp ${CMAKE_SOURCE_DIR}/characters/*.cpp
     ${CMAKE_SOURCE_DIR}/scenes/*.cpp ${CMAKE_SOURCE_DIR}/rewards/*.cpp ${CMAKE_SOURCE_DIR}/services/*.cpp
     ${CMAKE_SOURCE_DIR}/crosspromo/*.cpp ${CMAKE_SOURCE_DIR}/app/*.cpp)
set(emoji_cut ${CMAKE_BINARY_DIR}/fonts/NotoColorEmoji.ttf)
add_custom_command(OUTPUT ${emoji_cut}
  DEPENDS ${emoji_font} ${CMAKE_CURRENT_LIST_DIR}/subset-emoji.py ${emoji_users}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${PYTHON_DEBIAN} ${CMAKE_CURRENT_LIST_DIR}/subset-emoji.py ${emoji_font} ${emoji_cut} ${CMAKE_SOURCE_DIR})
# SHELL: keeps CMake from folding the repeated options into one. The fonts sit at the paths
# the game reads them from on a desktop.
set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content" "SHELL:--exclude-file *README.md"
            "SHELL:--preload-file ${label_font}@${label_font}" "SHELL:--preload-file ${emoji_cut}@${emoji_font}")
# The page plays no video (no FFmpeg in it): each video of the content is shown as its first
# frame, a PNG of the same name packed beside it and in /content/stills/ (for the copies the
# promotions keep in their cache).
find_program(FFMPEG_PROGRAM ffmpeg REQUIRED)
file(GLOB_RECURSE content_videos CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/*.mp4)
set(stills)
foreach(video ${content_videos})
  string(REGEX REPLACE "\\.mp4$" ".png" still ${video})
  set(out ${CMAKE_BINARY_DIR}/stills/${still})
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out} DEPENDS ${CMAKE_SOURCE_DIR}/content/${video}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${FFMPEG_PROGRAM} -loglevel error -y -i ${CMAKE_SOURCE_DIR}/content/${video} -frames:v 1 ${out})
  list(APPEND stills ${out})
  get_filename_component(still_name ${still} NAME)
  list(APPEND preload "SHELL:--preload-file ${out}@/content/${still}" "SHELL:--preload-file ${out}@/content/stills/${still_name}")
endforeach()
add_custom_target(page_data DEPENDS ${stills} ${emoji_cut})
add_dependencies(tovendale page_data)

set(page_files ${CMAKE_CURRENT_LIST_DIR}/shell.html ${CMAKE_CURRENT_LIST_DIR}/pre.js ${CMAKE_CURRENT_LIST_DIR}/library.js
               ${CMAKE_CURRENT_LIST_DIR}/sw.js ${CMAKE_CURRENT_LIST_DIR}/manifest.json)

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
set_property(TARGET tovendale APPEND PROPERTY LINK_DEPENDS "${content_files}" "${stills}" "${emoji_cut}")
add_custom_command(TARGET tovendale POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/manifest.json ${TOVENDALE_WEB_OUT}/
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_LIST_DIR}/sw.js -DPAGE=${TOVENDALE_WEB_OUT}
          -P ${CMAKE_CURRENT_LIST_DIR}/StampWorker.cmake)
