# Writes the manual page from the game's own --help text, so that the two never drift:
#   cmake -DBINARY=tovendale -DTEMPLATE=tovendale.6.in -DOUTPUT=tovendale.6 -DVERSION=x
#         -DSOURCE=source-folder -P manpage.cmake
execute_process(COMMAND ${BINARY} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BINARY} --help failed (${status})")
endif()

function(roff_escape text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# "  --name ARG   what it does" starts an option; a deeper indented line continues it.
string(REPLACE "\n" ";" lines "${help}")
set(options "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  (-[^ ]+( [A-Z|=]+)?) +(.*)$")
    roff_escape("${CMAKE_MATCH_1}" flag)
    roff_escape("${CMAKE_MATCH_3}" what)
    string(REGEX REPLACE "^(\\\\-\\\\-[a-z-]+)" "\\\\fB\\1\\\\fR" flag "${flag}")
    string(APPEND options ".TP\n${flag}\n${what}\n")
  elseif(line MATCHES "^      +(.*)$")
    roff_escape("${CMAKE_MATCH_1}" what)
    string(APPEND options "${what}\n")
  endif()
endforeach()
string(STRIP "${options}" MAN_OPTIONS)

# The page's date is the last commit's (or SOURCE_DATE_EPOCH's): two builds of one commit
# make the same page.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${SOURCE} log -1 --format=%ct OUTPUT_VARIABLE epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(epoch)
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  endif()
endif()
string(TIMESTAMP MAN_DATE "%Y-%m-%d" UTC)
set(PROJECT_VERSION "${VERSION}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
