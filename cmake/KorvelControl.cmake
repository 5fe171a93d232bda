# korvel_add_control(<target> PACKAGE <Name> VERSION <x.y.z> SOVERSION <n>
#                    PACKAGE_VERSION <version>)
#
# A control: a shared Qt Widgets library built from every .cpp and .h of the calling
# folder, which other Qt programs use through find_package(<Name>) and <Name>::<target>.
# Its headers install to include/<target>, the library to the library folder and the
# CMake package (from <Name>Config.cmake.in beside it) to lib/cmake/<Name>, all in the
# install component <Name>: cmake --install <build> --component <Name>. The Debian
# packages (packaging/debian/*.install) pick the files up from these places.
include(GenerateExportHeader)
include(CMakePackageConfigHelpers)

function(korvel_add_control target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PACKAGE;VERSION;SOVERSION;PACKAGE_VERSION" "")
    foreach(required PACKAGE VERSION SOVERSION PACKAGE_VERSION)
        if(NOT arg_${required})
            message(FATAL_ERROR "korvel_add_control(${target}): ${required} is missing")
        endif()
    endforeach()
    set(pkg ${arg_PACKAGE})
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    set(bin ${CMAKE_CURRENT_BINARY_DIR})
    string(TOUPPER ${target} upper)

    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    add_library(${target} SHARED ${sources})
    add_library(${pkg}::${target} ALIAS ${target})

    generate_export_header(${target} BASE_NAME ${upper} EXPORT_FILE_NAME ${target}_export.h)

    set_target_properties(${target} PROPERTIES
        VERSION ${arg_VERSION}
        SOVERSION ${arg_SOVERSION}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        EXPORT_NAME ${target}
        # In the build tree's library folder, where the programs' search path looks;
        # the library itself needs no search path of its own.
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR}
        INSTALL_RPATH ""
        BUILD_WITH_INSTALL_RPATH ON)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${dir}>
        $<BUILD_INTERFACE:${bin}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${target}>)
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    target_compile_features(${target} PUBLIC cxx_std_20)

    install(TARGETS ${target} EXPORT ${pkg}Targets COMPONENT ${pkg}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${headers} ${bin}/${target}_export.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${target} COMPONENT ${pkg})
    install(EXPORT ${pkg}Targets NAMESPACE ${pkg}::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${pkg} COMPONENT ${pkg})

    configure_package_config_file(${dir}/${pkg}Config.cmake.in ${bin}/${pkg}Config.cmake
        INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${pkg})
    write_basic_package_version_file(${bin}/${pkg}ConfigVersion.cmake
        VERSION ${arg_PACKAGE_VERSION} COMPATIBILITY SameMajorVersion)
    install(FILES ${bin}/${pkg}Config.cmake ${bin}/${pkg}ConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${pkg} COMPONENT ${pkg})
endfunction()
