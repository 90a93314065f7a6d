# The programs the build runs (the icon maker, the pseudo-translation maker): in a
# native build they are targets of this project; in a cross build they are built for
# the building machine in a project of their own (tools/host-tools), with the machine's
# own compiler and Qt, so that the build never runs a program made for the target.
#
# Sets LUMENWARD_MAKE_ICON and LUMENWARD_MAKE_PSEUDO_TRANSLATION to the programs' paths
# and makes each a target that its users depend on: lumenward_host_make_icon and
# lumenward_host_make_pseudo_translation.

if(NOT CMAKE_CROSSCOMPILING)
    add_executable(make_icon packaging/make_icon.cpp)
    target_link_libraries(make_icon PRIVATE Qt6::Gui project_options)
    set_target_properties(make_icon PROPERTIES AUTOMOC OFF)
    add_executable(make_pseudo_translation translations/make_pseudo_translation.cpp)
    target_link_libraries(make_pseudo_translation PRIVATE Qt6::Core project_options)
    target_compile_definitions(make_pseudo_translation PRIVATE ${program_definitions})
    set_target_properties(make_pseudo_translation PROPERTIES AUTOMOC OFF)
    set(LUMENWARD_MAKE_ICON $<TARGET_FILE:make_icon>)
    set(LUMENWARD_MAKE_PSEUDO_TRANSLATION $<TARGET_FILE:make_pseudo_translation>)
    add_custom_target(lumenward_host_make_icon DEPENDS make_icon)
    add_custom_target(lumenward_host_make_pseudo_translation DEPENDS make_pseudo_translation)
    return()
endif()

include(ExternalProject)
set(host_tools_dir "${PROJECT_BINARY_DIR}/host-tools")
set(LUMENWARD_MAKE_ICON "${host_tools_dir}/make_icon")
set(LUMENWARD_MAKE_PSEUDO_TRANSLATION "${host_tools_dir}/make_pseudo_translation")
# The building machine's compiler and Qt (Debian's, found by the default search), with
# none of the target's toolchain: the environment's compiler variables are cleared.
set(LUMENWARD_HOST_CXX "c++" CACHE STRING "The building machine's C++ compiler, for the programs the build runs")
ExternalProject_Add(lumenward_host_tools
    SOURCE_DIR "${PROJECT_SOURCE_DIR}/tools/host-tools"
    BINARY_DIR "${host_tools_dir}"
    CMAKE_COMMAND ${CMAKE_COMMAND} -E env --unset=CXX --unset=CXXFLAGS --unset=LDFLAGS ${CMAKE_COMMAND}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${LUMENWARD_HOST_CXX}
    BUILD_BYPRODUCTS "${LUMENWARD_MAKE_ICON}" "${LUMENWARD_MAKE_PSEUDO_TRANSLATION}"
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
add_custom_target(lumenward_host_make_icon DEPENDS lumenward_host_tools)
add_custom_target(lumenward_host_make_pseudo_translation DEPENDS lumenward_host_tools)
