# The program's translations: one .ts file per language in translations/, compiled into
# .qm files that the program carries in its resources under :/i18n.
#
#   cmake --build build --target update_translations    brings every .ts file up to date
#                                                        with the texts in the sources
#
# Included from the top-level CMakeLists.txt once the program's target exists.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# The languages the program speaks besides English, its source language.
set(LUMENWARD_LANGUAGES de es)
# The folders whose texts are translated; tst_Translations reads the same list.
set(LUMENWARD_TRANSLATED_FOLDERS document live widgets editors about main_window app)
set(LUMENWARD_TRANSLATIONS_BINARY_DIR "${PROJECT_BINARY_DIR}/translations")

set(lumenward_ts_files)
foreach(language IN LISTS LUMENWARD_LANGUAGES)
    list(APPEND lumenward_ts_files "${PROJECT_SOURCE_DIR}/translations/lumenward_${language}.ts")
endforeach()
set_source_files_properties(${lumenward_ts_files} PROPERTIES OUTPUT_LOCATION "${LUMENWARD_TRANSLATIONS_BINARY_DIR}")

# Texts are found by folder, without line numbers, so that a change elsewhere in a source
# file leaves the .ts files alone; texts no longer in the sources are dropped.
add_custom_target(update_translations
    COMMAND Qt6::lupdate -silent -locations none -no-obsolete ${LUMENWARD_TRANSLATED_FOLDERS}
            -ts ${lumenward_ts_files}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Bringing the translations up to date with the sources"
    VERBATIM)

qt_add_lrelease(lumenward TS_FILES ${lumenward_ts_files} QM_FILES_OUTPUT_VARIABLE lumenward_qm_files)
qt_add_resources(lumenward lumenward_translations
    PREFIX /i18n
    BASE "${LUMENWARD_TRANSLATIONS_BINARY_DIR}"
    FILES ${lumenward_qm_files})
