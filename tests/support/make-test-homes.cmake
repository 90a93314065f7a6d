# Makes the home folder of each test and the data, settings, cache and runtime folders in
# it (lumenward_test_homes in tests/CMakeLists.txt); HOMES lists the homes, separated by
# "|". The runtime folder is its owner's alone, as the desktop's is.
string(REPLACE "|" ";" homes "${HOMES}")
foreach(home IN LISTS homes)
    file(MAKE_DIRECTORY "${home}/.local/share" "${home}/.config" "${home}/.cache" "${home}/runtime")
    file(CHMOD "${home}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
