# The layers as libraries, and the two at the bottom of the program that are plain C++ (no
# Qt): the dice and the game. The program's build includes this, and so does the small build
# of those two layers alone that tests/crossbuild makes with other compilers and for other
# processors.
get_filename_component(ZINDARO_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# A layer library from every source file of its folder (an empty folder still links); the
# entry points of the program (main.cpp) and of the network module (module.cpp) stay out.
file(WRITE ${CMAKE_BINARY_DIR}/generated/empty.cpp "")
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/empty.cpp PROPERTIES SKIP_AUTOGEN ON)
function(zindaro_layer name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${ZINDARO_ROOT}/src/${folder}/*.cpp ${ZINDARO_ROOT}/src/${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX ".*/(main|module)\\.cpp$")
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/generated/empty.cpp)
endfunction()

# Each layer is one library made of every source file in its folder.
# dice/ and game/ are plain C++: no Qt.
zindaro_layer(zindaro_dice dice)
# A throw must come out the same on every build (src/dice/Trigonometry.h): no multiply and
# add fused into one rounding, whatever the compiler's default or the processor. Public: the
# vector arithmetic of the dice headers is compiled in every layer above too, and any of those
# copies may be the one the linker keeps.
target_compile_options(zindaro_dice PUBLIC -ffp-contract=off)
# GCC 12's vectorizer fuses all the same: a multiply-add beside a multiply-subtract becomes one
# vfmaddsub where the processor has FMA (-march=native, x86-64-v3), contraction off or not.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zindaro_dice PRIVATE -fno-tree-vectorize)
endif()

zindaro_layer(zindaro_game game)
target_link_libraries(zindaro_game PUBLIC zindaro_dice)
