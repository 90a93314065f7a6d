# Makes a fresh wine prefix for the Windows tests (tests/WineTests.cmake): WINE is the
# wine command, WINESERVER its server, PREFIX the prefix's folder, removed first.
if(EXISTS "${PREFIX}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "WINEPREFIX=${PREFIX}" ${WINESERVER} -k
                    OUTPUT_QUIET ERROR_QUIET)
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
