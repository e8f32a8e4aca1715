# The pictures of the build's res/: every res/**/*.svg is drawn by librsvg (tools/art/rasterise.py, after
# compose.py has inlined its emoji figures) into the same place under the build's res/ as a PNG at the
# SVG's own size, and every other file of res/ is copied there (tools/art/stage.py, which also fails the
# build on a picture the game names that has neither a source nor a committed file). Each SVG is its own
# build rule, so only the pictures whose source (or the art tools) changed are drawn again.
#
#     cf_add_pictures(TARGET RES_OUT)   makes TARGET depend on the staged and drawn res/ under RES_OUT
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(CF_RSVG_CONVERT rsvg-convert REQUIRED)

set(CF_ART_DIR ${PROJECT_SOURCE_DIR}/tools/art)
set(CF_EMOJI_DIR ${CF_ART_DIR}/node_modules/fluentui-emoji/icons/modern)
if(NOT IS_DIRECTORY ${CF_EMOJI_DIR})
    message(WARNING "The emoji figures are not installed (${CF_EMOJI_DIR}): run scripts/install-deps. "
                    "Pictures that use them will fail to build.")
endif()

function(cf_add_pictures target res_out)
    set(res_in ${PROJECT_SOURCE_DIR}/res)
    set(expanded_dir ${CMAKE_BINARY_DIR}/art/expanded)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${res_in} ${res_in}/*.svg)
    set(tools ${CF_ART_DIR}/compose.py ${CF_ART_DIR}/rasterise.py)
    set(drawn)
    foreach(relative ${sources})
        string(REGEX REPLACE "\\.svg$" ".png" picture ${relative})
        add_custom_command(
            OUTPUT ${res_out}/${picture}
            COMMAND ${Python3_EXECUTABLE} ${CF_ART_DIR}/rasterise.py ${res_in}/${relative} ${res_out}/${picture}
                    --expanded ${expanded_dir}/${relative} --emoji ${CF_EMOJI_DIR} --rsvg ${CF_RSVG_CONVERT}
            DEPENDS ${res_in}/${relative} ${tools}
            COMMENT "Drawing res/${picture}"
            VERBATIM)
        list(APPEND drawn ${res_out}/${picture})
    endforeach()
    add_custom_target(${target}_drawn DEPENDS ${drawn})

    # Copying is cheap and checks the names every build, so it always runs (it copies only what changed).
    add_custom_target(${target}_staged
        COMMAND ${Python3_EXECUTABLE} ${CF_ART_DIR}/stage.py ${PROJECT_SOURCE_DIR} ${res_out}
        COMMENT "Copying res/ beside the executable and checking the picture names"
        VERBATIM)
    add_dependencies(${target} ${target}_drawn ${target}_staged)
endfunction()
