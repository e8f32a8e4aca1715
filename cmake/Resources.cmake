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
# The font is cut with fontTools, which Debian installs for its own Python (python3-fonttools).
foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
    execute_process(COMMAND ${candidate} -c "import fontTools" RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
    if(no_fonttools EQUAL 0)
        set(CF_FONT_PYTHON ${candidate})
        break()
    endif()
endforeach()
if(NOT CF_FONT_PYTHON)
    message(FATAL_ERROR "No Python with fontTools (python3-fonttools): run scripts/install-deps")
endif()
set(CF_FONT_FILE CandyForestKai.ttf)

if(NOT IS_DIRECTORY ${CF_EMOJI_DIR})
    message(WARNING "The emoji figures are not installed (${CF_EMOJI_DIR}): run scripts/install-deps. "
                    "Pictures that use them will fail to build.")
endif()

function(cf_add_pictures target res_out)
    set(res_in ${PROJECT_SOURCE_DIR}/res)
    set(art_out ${CMAKE_BINARY_DIR}/art)
    set(expanded_dir ${art_out}/expanded)
    set(font_conf ${art_out}/fonts.conf)

    file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${res_in}/*.csv ${res_in}/*.csb ${res_in}/*.svg
         ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/game/*.cpp)
    add_custom_command(
        OUTPUT ${art_out}/fonts/${CF_FONT_FILE} ${res_out}/${CF_FONT_FILE} ${font_conf} ${art_out}/font-characters.txt
        COMMAND ${CF_FONT_PYTHON} ${CF_ART_DIR}/font.py ${PROJECT_SOURCE_DIR} ${art_out}/fonts/${CF_FONT_FILE}
                --ship ${res_out}/${CF_FONT_FILE} --characters ${art_out}/font-characters.txt --fontconfig ${font_conf}
        DEPENDS ${texts} ${CF_ART_DIR}/font.py
        COMMENT "Cutting the shipped font to the characters of the game's texts"
        VERBATIM)
    add_custom_target(${target}_font DEPENDS ${res_out}/${CF_FONT_FILE})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${res_in} ${res_in}/*.svg)
    set(tools ${CF_ART_DIR}/compose.py ${CF_ART_DIR}/rasterise.py)
    set(drawn)
    foreach(relative ${sources})
        # "X.svg" draws "X.png"; "X.jpg.svg" draws the picture a scene file names "X.jpg" (PNG inside:
        # pictures are opened by their content, not their name).
        if(relative MATCHES "\\.jpg\\.svg$")
            string(REGEX REPLACE "\\.svg$" "" picture ${relative})
        else()
            string(REGEX REPLACE "\\.svg$" ".png" picture ${relative})
        endif()
        add_custom_command(
            OUTPUT ${res_out}/${picture}
            COMMAND ${Python3_EXECUTABLE} ${CF_ART_DIR}/rasterise.py ${res_in}/${relative} ${res_out}/${picture}
                    --expanded ${expanded_dir}/${relative} --emoji ${CF_EMOJI_DIR} --rsvg ${CF_RSVG_CONVERT}
                    --fonts ${font_conf}
            DEPENDS ${res_in}/${relative} ${tools}
            COMMENT "Drawing res/${picture}"
            VERBATIM)
        list(APPEND drawn ${res_out}/${picture})
    endforeach()
    # Drawn after the font (a picture's new words are in it), but not again each time the font grows.
    add_custom_target(${target}_drawn DEPENDS ${drawn})
    add_dependencies(${target}_drawn ${target}_font)

    # Copying is cheap and checks the names every build, so it always runs (it copies only what changed).
    add_custom_target(${target}_staged
        COMMAND ${Python3_EXECUTABLE} ${CF_ART_DIR}/stage.py ${PROJECT_SOURCE_DIR} ${res_out}
        COMMENT "Copying res/ beside the executable and checking the picture names"
        VERBATIM)
    add_dependencies(${target} ${target}_font ${target}_drawn ${target}_staged)
endfunction()
