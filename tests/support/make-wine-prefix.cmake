# Makes a fresh wine prefix for the Windows tests (WineTests.cmake beside this file): WINE
# is the wine command, WINESERVER its server, PREFIX the prefix's folder, removed first.
if(EXISTS "${PREFIX}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "WINEPREFIX=${PREFIX}" ${WINESERVER} -k
                    OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "WINEPREFIX=${PREFIX}" ${WINESERVER} -w)
    file(REMOVE_RECURSE "${PREFIX}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "WINEPREFIX=${PREFIX}" "WINEDLLOVERRIDES=mscoree,mshtml=" WINEDEBUG=-all
            ${WINE} wineboot --init
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wine could not make the prefix ${PREFIX}: ${result}")
endif()
# wineboot returns before the prefix is written out; the server ends when it is.
execute_process(COMMAND ${CMAKE_COMMAND} -E env "WINEPREFIX=${PREFIX}" ${WINESERVER} -w)
# Then the server and wine's services for the whole run (wine_prefix_end ends them),
# started here rather than by the first test: the services keep the output of the
# process that started them open, and CTest would wait for that test's output until the
# run ends.
execute_process(COMMAND ${CMAKE_COMMAND} -E env "WINEPREFIX=${PREFIX}" ${WINESERVER} -p
                INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the wine server of the prefix ${PREFIX} did not start: ${result}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "WINEPREFIX=${PREFIX}" "WINEDLLOVERRIDES=mscoree,mshtml=" WINEDEBUG=-all
            ${WINE} wineboot
    INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wine's services did not start in the prefix ${PREFIX}: ${result}")
endif()
