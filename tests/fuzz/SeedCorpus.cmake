# Assembles one seed corpus folder: cmake -DOUT=<folder> -DFILES=<files joined by |> -DROOT=<source tree> -P SeedCorpus.cmake
# OUT is emptied, then each file is copied in under its path below ROOT with "/" as "_", so that files of
# the same name in different folders (res/GameScene/X.csb, res/ObjectLayers/X.csb) both stay.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
string(REPLACE "|" ";" FILES "${FILES}")
foreach(file IN LISTS FILES)
    if(file STREQUAL "")
        continue()
    endif()
    file(RELATIVE_PATH relative ${ROOT} ${file})
    string(REPLACE "/" "_" flat ${relative})
    configure_file(${file} ${OUT}/${flat} COPYONLY)
endforeach()
