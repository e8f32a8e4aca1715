# The game's sounds, made at build time: tools/make_sounds.py synthesises every effect and both music
# tracks and encodes them to OGG Vorbis (Debian's vorbis-tools) into <build>/desktop/res/Sound, and
# writes the table of their loudness to <build>/sounds/levels.md. Nothing of it is committed.
# Included by desktop/CMakeLists.txt after the `resources` target, which it joins.
# The step reruns only when the synthesiser, the meter or the encoder changes; a build with no change
# does nothing here.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(CF_OGGENC oggenc)
if(NOT CF_OGGENC)
    message(FATAL_ERROR "oggenc not found: the sounds are encoded at build time (scripts/install-deps installs vorbis-tools)")
endif()

set(CF_SOUND_TOOLS
    ${PROJECT_SOURCE_DIR}/tools/make_sounds.py ${PROJECT_SOURCE_DIR}/tools/sound_effects.py
    ${PROJECT_SOURCE_DIR}/tools/sound_music.py ${PROJECT_SOURCE_DIR}/tools/soundkit.py
    ${PROJECT_SOURCE_DIR}/tools/soundmeter.py ${PROJECT_SOURCE_DIR}/tools/scenekit.py)
# scenekit's parts (make_sounds.py takes its res/ folder from there).
file(GLOB CF_SCENEKIT_PARTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/scene/*.py)
list(APPEND CF_SOUND_TOOLS ${CF_SCENEKIT_PARTS})
set(CF_SOUND_WORK ${CMAKE_BINARY_DIR}/sounds)
set(CF_SOUND_STAMP ${CF_SOUND_WORK}/made.stamp)

add_custom_command(OUTPUT ${CF_SOUND_STAMP}
    COMMAND ${CMAKE_COMMAND} -E env CF_OGGENC=${CF_OGGENC}
            ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/make_sounds.py ${CF_RES_PARENT}/res
            --levels=${CF_SOUND_WORK}/levels.md
    COMMAND ${CMAKE_COMMAND} -E touch ${CF_SOUND_STAMP}
    DEPENDS ${CF_SOUND_TOOLS} ${CF_OGGENC}
    COMMENT "Synthesising the sounds and encoding them to OGG Vorbis"
    VERBATIM)
add_custom_target(sounds DEPENDS ${CF_SOUND_STAMP})
add_dependencies(resources sounds)
