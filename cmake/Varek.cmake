# wxWidgets through wx-config: one interface target for wxBase (headless code) and one
# for the GUI libraries.
find_program(WX_CONFIG wx-config REQUIRED)

function(varek_wx_target name libs gui)
    execute_process(COMMAND ${WX_CONFIG} --cxxflags ${libs} OUTPUT_VARIABLE cxxflags
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${WX_CONFIG} --libs ${libs} OUTPUT_VARIABLE ldflags
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(cxxflags UNIX_COMMAND "${cxxflags}")
    separate_arguments(ldflags UNIX_COMMAND "${ldflags}")
    add_library(${name} INTERFACE)
    foreach(flag IN LISTS cxxflags)
        if(flag MATCHES "^-I(.*)")
            target_include_directories(${name} SYSTEM INTERFACE ${CMAKE_MATCH_1})
        elseif(flag MATCHES "^-D(.*)")
            set(definition ${CMAKE_MATCH_1})
            # wxUSE_GUI is decided per target below, not by wx-config.
            if(NOT definition MATCHES "^wxUSE_GUI")
                target_compile_definitions(${name} INTERFACE ${definition})
            endif()
        else()
            target_compile_options(${name} INTERFACE ${flag})
        endif()
    endforeach()
    target_link_libraries(${name} INTERFACE ${ldflags})
endfunction()

varek_wx_target(wx_base "base,net,xml" OFF)
varek_wx_target(wx_gui "std,aui,ribbon,webview,stc,net,xml" ON)
# Plain windows and dialogs, without the web engine and the other heavy GUI libraries.
varek_wx_target(wx_window "core,base" ON)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)

# varek_library(<name> [GUI] [DEPS targets...] [SOURCES files...])
# Without SOURCES, the target takes every .cpp of the calling folder (GUI targets: of ui/).
function(varek_library name)
    cmake_parse_arguments(ARG "GUI" "" "DEPS;SOURCES" ${ARGN})
    if(ARG_SOURCES)
        set(srcs ${ARG_SOURCES})
    elseif(ARG_GUI)
        file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
    else()
        file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(ARG_GUI)
        set(wx wx_gui)
    else()
        set(wx wx_base)
    endif()
    if(NOT srcs)
        # A folder whose code is still to come: its dependants link nothing from it yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${wx} ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${wx} ${ARG_DEPS})
    if(NOT ARG_GUI)
        # Headless code must not reach for GUI classes; GUI targets that include its headers
        # are compiled with the GUI on.
        target_compile_definitions(${name} PRIVATE wxUSE_GUI=0)
    endif()
endfunction()

# varek_test(<folder> [GUI] [SUBJECT <subject> SOURCES files...] DEPS targets...): one test
# binary from tests/<folder>/*.cpp (GUI: tests/<folder>/ui/*.cpp), run by CTest; GUI tests carry
# the label "gui". With SUBJECT, the binary test_<folder>[_ui]_<subject> takes only SOURCES
# (file names in that folder): a folder whose tests would outgrow the time limit is split so.
function(varek_test folder)
    cmake_parse_arguments(ARG "GUI" "SUBJECT" "DEPS;SOURCES" ${ARGN})
    if(ARG_GUI)
        set(name test_${folder}_ui)
        set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/ui)
    else()
        set(name test_${folder})
        set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endif()
    if(ARG_SUBJECT)
        set(name ${name}_${ARG_SUBJECT})
        list(TRANSFORM ARG_SOURCES PREPEND ${dir}/ OUTPUT_VARIABLE srcs)
    else()
        file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    endif()
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    if(ARG_GUI)
        set(main varek_test_main_ui)
    else()
        set(main varek_test_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${main} GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        VAREK_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
        VAREK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        VAREK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    if(VAREK_UNITY_TESTS)
        # Test files share a heavy set of headers (the test framework, the toolkit): compiled
        # in batches they build in about half the time. A fixture class in an unnamed namespace
        # is then defined in an included file, which the compiler would otherwise warn of.
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
    if(ARG_GUI)
        # GUI tests share one virtual display and look at what it shows: one at a time, so
        # that no other test's window covers theirs (headless tests still run beside them).
        set_tests_properties(${name} PROPERTIES LABELS gui RESOURCE_LOCK display)
    endif()
    # Tests read the master copy of the data files that the build makes.
    if(TARGET varek_data_files)
        add_dependencies(${name} varek_data_files)
    endif()
endfunction()
