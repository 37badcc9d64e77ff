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
add_custom_target(video_stills DEPENDS ${stills})
add_dependencies(tovendale video_stills)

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
set_property(TARGET tovendale APPEND PROPERTY LINK_DEPENDS "${content_files}" "${stills}")
add_custom_command(TARGET tovendale POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/manifest.json ${TOVENDALE_WEB_OUT}/
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_LIST_DIR}/sw.js -DPAGE=${TOVENDALE_WEB_OUT}
          -P ${CMAKE_CURRENT_LIST_DIR}/StampWorker.cmake)
