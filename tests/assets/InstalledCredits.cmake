# Installs the documentation component of the build in BUILD_DIR under a fresh
# PREFIX and checks that the licence and the pictures' credits arrive unchanged
# in the documentation folder DOC_DIR (relative to the prefix).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component documentation
          --prefix "${PREFIX}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(pair "LICENSE=${SOURCE_DIR}/LICENSE" "CREDITS.md=${SOURCE_DIR}/assets/CREDITS.md")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 original)
  set(installed "${PREFIX}/${DOC_DIR}/${name}")
  if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
  file(SHA256 "${installed}" got)
  file(SHA256 "${original}" want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${installed} differs from ${original}")
  endif()
endforeach()
