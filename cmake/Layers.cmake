# The layers of src/ and the folders each may include, lowest first. A folder's files include
# their own folder and those listed for it, nothing else: an include that points up (or to a
# folder not below) fails the build, naming the file and the line.
set(ZINDARO_LAYERS
  "dice:"
  "game:dice"
  "protocol:game dice"
  "net:protocol game dice"
  "render:game dice"
  "controls:"
  "base:"
  "assets:base render game dice"
  "history:base game dice"
  "settings:base render game dice"
  "audio:base dice"
  "sound:audio base"
  "screens:base assets history settings audio render controls protocol game dice net UPWARD:netplay shell"
  "netplay:screens base history settings net protocol render game dice UPWARD:shell"
  "shell:netplay screens base assets history settings audio render controls net protocol game dice")
# (UPWARD: arrows that still point up while the screens reach the window directly; each is to
# go, and none may be added.)

file(GLOB_RECURSE ZINDARO_LAYER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/generated/layers.stamp
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src "-DLAYERS=${ZINDARO_LAYERS}"
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/generated/layers.stamp
  DEPENDS ${ZINDARO_LAYER_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake ${CMAKE_SOURCE_DIR}/cmake/Layers.cmake
  COMMENT "Checking that every include points down" VERBATIM)
add_custom_target(zindaro_layers ALL DEPENDS ${CMAKE_BINARY_DIR}/generated/layers.stamp)
