include(GNUInstallDirs)

# Makes the program bin/NAME from the folder tests/NAME.
function(add_school_test name)
    set(folder ${PROJECT_SOURCE_DIR}/tests/${name})
    set(picture ${PROJECT_BINARY_DIR}/generated/${name}_title_picture.cpp)
    set(embed ${PROJECT_SOURCE_DIR}/cmake/embed_picture.cmake)
    add_custom_command(
        OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -Dname=${name} -Dbitmap=${folder}/title.bmp -Doutput=${picture} -P ${embed}
        DEPENDS ${folder}/title.bmp ${embed}
        VERBATIM
    )

    # The content is a library of its own, for the checks and tools to link too.
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${folder}/main.cpp)
    add_library(${name}_content STATIC ${sources} ${picture})
    target_include_directories(${name}_content PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_content PUBLIC runner)

    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_content)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    install(TARGETS ${name})

    set_property(GLOBAL APPEND PROPERTY school_tests ${name})
endfunction()

# Makes the library all_school_tests, through which the checks and tools reach every test added so far.
function(add_list_of_school_tests)
    get_property(names GLOBAL PROPERTY school_tests)
    add_library(all_school_tests INTERFACE)
    foreach(name IN LISTS names)
        string(APPEND includes "#include \"${name}/${name}.h\"\n")
        string(APPEND values "        ${name}::school_test(),\n")
        target_link_libraries(all_school_tests INTERFACE ${name}_content)
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/all_school_tests.h.in generated/all_school_tests.h)
    target_include_directories(all_school_tests INTERFACE ${PROJECT_BINARY_DIR}/generated)
    target_compile_definitions(all_school_tests INTERFACE PROGRAMS_FOLDER="${PROJECT_BINARY_DIR}/bin/")
    add_dependencies(all_school_tests ${names})
endfunction()
