# The tests of a Windows build, run under wine on the building machine: CTest starts
# each test program through wine (CMAKE_CROSSCOMPILING_EMULATOR), in a wine prefix of its
# own under this build tree, made fresh by the first test of every run (wine_prefix).
# Every test runs on a virtual desktop of its own (WineDesktop.cpp): shown and hidden at
# once, and with a foreground window that no test running beside it can take; and in a
# Windows profile of its own, which the launcher sets up.
# Included from tests/CMakeLists.txt before the test folders; changes test_environment and
# the emulator for the tests in them, and every test gets LUMENWARD_WINE_ENVIRONMENT.
#
# Windows paths are wine's Z: drive, which is the building machine's whole file system.

set(LUMENWARD_WINE_PREFIX "${PROJECT_BINARY_DIR}/wine-prefix")
find_program(LUMENWARD_WINESERVER wineserver REQUIRED)
set(wine ${CMAKE_CROSSCOMPILING_EMULATOR})

# Each test program is started by wine through the desktop launcher, which every test
# target depends on (lumenward_add_test_folder in tests/CMakeLists.txt).
add_executable(wine_desktop ${CMAKE_CURRENT_LIST_DIR}/WineDesktop.cpp)
set_target_properties(wine_desktop PROPERTIES OUTPUT_NAME WineDesktop AUTOMOC OFF
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_compile_options(wine_desktop PRIVATE -municode)
target_link_options(wine_desktop PRIVATE -municode -static)
target_link_libraries(wine_desktop PRIVATE project_options shell32 ole32 uuid)
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine} ${CMAKE_CURRENT_BINARY_DIR}/WineDesktop.exe)

# The DLLs every test program loads: Qt's, and MinGW's runtime (libstdc++, libgcc_s,
# libwinpthread) and zlib, from the compiler's own folders.
cmake_path(SET qt_dlls NORMALIZE "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
cmake_path(SET qt_plugins NORMALIZE "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(dll_folders "${qt_dlls}")
foreach(dll libstdc++-6.dll libwinpthread-1.dll zlib1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    get_filename_component(folder "${found}" DIRECTORY)
    get_filename_component(folder "${folder}" REALPATH)
    list(APPEND dll_folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES dll_folders)
list(TRANSFORM dll_folders PREPEND "Z:")
# WINEPATH separates its folders with ";", which a CTest environment entry must escape;
# lumenward_test_homes (tests/CMakeLists.txt) adds it to each test on its own, as the
# escape holds only there.
list(JOIN dll_folders "\\;" LUMENWARD_WINE_PATH)
set(LUMENWARD_WINE_ENVIRONMENT
    "WINEPREFIX=${LUMENWARD_WINE_PREFIX}" "WINEDEBUG=-all"
    # No prompts for wine's .NET and HTML engines when the prefix is made.
    "WINEDLLOVERRIDES=mscoree,mshtml="
    "QT_PLUGIN_PATH=Z:${qt_plugins}"
    # Qt Test writes to the debugger (OutputDebugString), not to its standard output,
    # when it finds no console window, as under CTest.
    "QT_FORCE_STDERR_LOGGING=1")

# Qt's windows platform, drawn by wine on the test's virtual desktop of 1280 x 800, a
# window of the X display the run gives (tools/windows/test-under-wine starts a virtual
# one): Qt's offscreen platform finds no fonts under wine.
set(test_environment
    "QT_QPA_PLATFORM=windows;QT_LOGGING_RULES=qt.qpa.*=false;LANGUAGE=en;LC_ALL=C.UTF-8"
    "QTEST_FUNCTION_TIMEOUT=${qt_function_timeout}")

add_test(NAME wine_prefix
         COMMAND ${CMAKE_COMMAND} "-DWINE=${wine}" "-DWINESERVER=${LUMENWARD_WINESERVER}"
                 "-DPREFIX=${LUMENWARD_WINE_PREFIX}" -P ${CMAKE_CURRENT_LIST_DIR}/make-wine-prefix.cmake)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT ${LUMENWARD_TEST_TIMEOUT}
    LABELS build)
# The prefix's wine server, kept running for the run by wine_prefix, ends with the run;
# "wineserver -k" fails when none runs, "-w" then returns once none does.
add_test(NAME wine_prefix_end
         COMMAND sh -c "\"$0\" -k 2>/dev/null; exec \"$0\" -w" ${LUMENWARD_WINESERVER})
set_tests_properties(wine_prefix_end PROPERTIES FIXTURES_CLEANUP wine_prefix
    ENVIRONMENT "WINEPREFIX=${LUMENWARD_WINE_PREFIX}" TIMEOUT ${LUMENWARD_TEST_TIMEOUT} LABELS build)
