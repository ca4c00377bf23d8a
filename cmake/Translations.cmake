# The game's texts in other languages: translations/zindaro_LANG.ts are the translators'
# sources (Qt Linguist), lrelease turns each into build/translations/zindaro_LANG.qm, beside
# the Data folder as the game looks for it. `cmake --build build --target zindaro_lupdate`
# gathers the texts of the sources into the .ts files again after a text was added or changed.
set(ZINDARO_LANGUAGES de fr es ru)
set(ZINDARO_QM_DIR ${CMAKE_BINARY_DIR}/translations)

find_program(ZINDARO_LRELEASE NAMES lrelease lrelease-qt6 PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}
  /usr/lib/qt6/bin /usr/lib/qt6/libexec REQUIRED)
find_program(ZINDARO_LUPDATE NAMES lupdate lupdate-qt6 PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}
  /usr/lib/qt6/bin /usr/lib/qt6/libexec REQUIRED)

set(ZINDARO_TS_FILES)
set(ZINDARO_QM_FILES)
foreach(lang ${ZINDARO_LANGUAGES})
  set(ts ${CMAKE_SOURCE_DIR}/translations/zindaro_${lang}.ts)
  set(qm ${ZINDARO_QM_DIR}/zindaro_${lang}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZINDARO_QM_DIR}
    COMMAND ${ZINDARO_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND ZINDARO_TS_FILES ${ts})
  list(APPEND ZINDARO_QM_FILES ${qm})
endforeach()
add_custom_target(zindaro_translations ALL DEPENDS ${ZINDARO_QM_FILES})

add_custom_target(zindaro_lupdate
  COMMAND ${ZINDARO_LUPDATE} -silent -locations none -no-obsolete ${CMAKE_SOURCE_DIR}/src -ts ${ZINDARO_TS_FILES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)

# The tests' pseudo-language: every English text in brackets and 40 % longer, from the German
# file's sources (every .ts holds them all), so a text that bypasses the translations, or one
# that does not fit its box, shows on any screen.
set(ZINDARO_PSEUDO_TS ${CMAKE_BINARY_DIR}/translations/pseudo/zindaro_xx.ts)
set(ZINDARO_PSEUDO_QM ${CMAKE_BINARY_DIR}/translations/pseudo/zindaro_xx.qm)
add_custom_command(OUTPUT ${ZINDARO_PSEUDO_QM}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations/pseudo
  COMMAND perl ${CMAKE_SOURCE_DIR}/tests/pseudo-translate.pl ${CMAKE_SOURCE_DIR}/translations/zindaro_de.ts ${ZINDARO_PSEUDO_TS}
  COMMAND ${ZINDARO_LRELEASE} -silent ${ZINDARO_PSEUDO_TS} -qm ${ZINDARO_PSEUDO_QM}
  DEPENDS ${CMAKE_SOURCE_DIR}/translations/zindaro_de.ts ${CMAKE_SOURCE_DIR}/tests/pseudo-translate.pl VERBATIM)
add_custom_target(zindaro_pseudo_translation DEPENDS ${ZINDARO_PSEUDO_QM})
