# Script mode: writes OUTPUT_DIR/_Game.svn_revision.txt and the source that embeds it, each only when its
# content changed (so an unchanged revision rebuilds nothing).
find_program(_git git)
set(_have OFF)
if(_git)
  execute_process(COMMAND ${_git} -C ${SOURCE_DIR} rev-list --count HEAD
                  OUTPUT_VARIABLE _count RESULT_VARIABLE _rc ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(_rc EQUAL 0 AND _count MATCHES "^[0-9]+$")
    set(_have ON)
  endif()
endif()

file(MAKE_DIRECTORY ${OUTPUT_DIR})
if(_have)
  set(_text "${_count}:${_count}")
  file(CONFIGURE OUTPUT ${OUTPUT_DIR}/_Game.svn_revision.txt CONTENT "${_text}")
  set(_value "\"${_text}\"")
else()
  file(REMOVE ${OUTPUT_DIR}/_Game.svn_revision.txt)
  set(_value "nullptr")
endif()
file(CONFIGURE OUTPUT ${OUTPUT_DIR}/build_revision_resource.cpp CONTENT
"// Written at build time: the content of \"_Game.svn_revision.txt\", or nullptr when it could not be made.
namespace StoneFinchGames::CommonLib::resources {
const char* game_svn_revision_txt() { return ${_value}; }
}  // namespace StoneFinchGames::CommonLib::resources
")
