# Fails when a file of the engine includes game code: a header of another top-level folder of the repository
# ("core/...", "scenes/...") or a path that steps out of the engine with "..". Run at build time by the engine's
# target, so an include added to any engine file, a header that no engine source includes among them, stops
# the build.
#   cmake -DSOURCE_DIR=<repository> -DSTAMP=<file written on success> -P CheckEngineIncludes.cmake
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(gameFolders idle)  # folders the game will have, so the rule holds before they exist
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry STREQUAL "engine" AND NOT entry MATCHES "^[.]")
    list(APPEND gameFolders "${entry}")
  endif()
endforeach()
list(JOIN gameFolders "|" gameAlternatives)

file(GLOB_RECURSE engineFiles "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.inl" "${SOURCE_DIR}/engine/*.cpp")
set(faults "")
foreach(path IN LISTS engineFiles)
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      set(included "${CMAKE_MATCH_1}")
      if(included MATCHES "^(${gameAlternatives})/" OR included MATCHES "(^|/)[.][.]/")
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${path}")
        string(APPEND faults "\n  ${shown} includes \"${included}\"")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "The engine never includes game code:${faults}")
endif()
file(WRITE "${STAMP}" "engine includes checked\n")
