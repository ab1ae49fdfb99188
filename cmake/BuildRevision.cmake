# The build revision resource "_Game.svn_revision.txt": "<commit count>:<commit count>" of the checkout,
# refreshed on every build and compiled into kelvarn_engine. Without git or a repository the resource is
# absent, which the program reports at run time; the build itself goes on.
set(KELVARN_REVISION_DIR ${CMAKE_BINARY_DIR}/generated)
set(KELVARN_REVISION_CPP ${KELVARN_REVISION_DIR}/build_revision_resource.cpp)
add_custom_target(kelvarn_build_revision
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT_DIR=${KELVARN_REVISION_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/write_build_revision.cmake
  BYPRODUCTS ${KELVARN_REVISION_CPP}
  VERBATIM)
target_sources(kelvarn_engine PRIVATE ${KELVARN_REVISION_CPP})
add_dependencies(kelvarn_engine kelvarn_build_revision)
