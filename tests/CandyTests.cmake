# candy_unit_test(<file> <prefix> <library>): one test executable and one CTest entry for a test file.
# Tests run in a scratch folder of their own and with the headless SDL drivers.
# The helpers are a static library, so a test pulls in only the helpers it uses.
if(NOT TARGET test_support)
    add_library(test_support STATIC
        ${CMAKE_CURRENT_LIST_DIR}/support/ScratchDir.cpp ${CMAKE_CURRENT_LIST_DIR}/support/EngineReset.cpp)
    target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(test_support PUBLIC engine)
endif()

function(candy_unit_test file prefix library)
    get_filename_component(name ${file} NAME_WE)
    set(target ${prefix}_${name})
    add_executable(${target} ${file})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE test_support ${library} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
        CF_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CF_RES_PARENT="${CF_RES_PARENT}")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
        ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
        TIMEOUT 120)
endfunction()
