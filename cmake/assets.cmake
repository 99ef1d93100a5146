# Bakes the text in assets/ into assets/ beside the executables.
#   zestivo-plain-assets   what is only copied: levels and fonts
#   zestivo-assets         those, and the art, music and sounds

set(ZESTIVO_BAKED_ASSETS "" CACHE PATH "The assets of another build, to use in place of baking them again")

set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(baked_assets ${PROJECT_BINARY_DIR}/assets)
set(bakers ${PROJECT_SOURCE_DIR}/tools/bake)

if(ZESTIVO_BAKED_ASSETS)
    file(CREATE_LINK ${ZESTIVO_BAKED_ASSETS} ${baked_assets} SYMBOLIC)
    add_custom_target(zestivo-plain-assets)
    add_custom_target(zestivo-assets)
    return()
endif()

# copy_asset(SOURCE PATH)
macro(copy_asset source path)
    add_custom_command(
        OUTPUT ${baked_assets}/${path}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${baked_assets}/${path}
        DEPENDS ${source}
        COMMENT "Copying ${path}"
        VERBATIM)
    list(APPEND copied ${baked_assets}/${path})
endmacro()

# bake_audio(FOLDER BAKER EXTENSION): one file for each score and recipe in the folder.
macro(bake_audio folder baker extension)
    file(GLOB sources CONFIGURE_DEPENDS ${asset_sources}/${folder}/*.abc ${asset_sources}/${folder}/*.sox)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(output ${baked_assets}/${folder}/${name}.${extension})
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${bakers}/${baker} ${source} ${output}
            DEPENDS ${source} ${bakers}/${baker} ${bakers}/audio.sh
            COMMENT "Baking ${folder}/${name}"
            VERBATIM)
        list(APPEND baked ${output})
    endforeach()
endmacro()

# A sheet's sprites are not known before it is read, so a stamp stands for them.
macro(bake_sheets)
    file(GLOB sheets CONFIGURE_DEPENDS ${asset_sources}/art/*.svg)
    file(GLOB shared_shapes CONFIGURE_DEPENDS ${asset_sources}/art/*.xml)
    foreach(sheet IN LISTS sheets)
        cmake_path(GET sheet STEM name)
        set(stamp ${PROJECT_BINARY_DIR}/stamps/${name})
        add_custom_command(
            OUTPUT ${stamp}
            COMMAND ${bakers}/sheet ${sheet} ${baked_assets}/art/${name}
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS ${sheet} ${shared_shapes} ${bakers}/sheet
            COMMENT "Baking art/${name}"
            VERBATIM)
        list(APPEND baked ${stamp})
    endforeach()
endmacro()

file(GLOB_RECURSE levels CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/levels/*)
foreach(level IN LISTS levels)
    copy_asset(${asset_sources}/${level} ${level})
endforeach()

copy_asset(/usr/share/fonts/opentype/dosis/Dosis-Bold.otf fonts/Dosis-Bold.otf)
copy_asset(/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf fonts/Dosis-ExtraBold.otf)
copy_asset(/usr/share/doc/fonts-dosis/copyright fonts/Dosis-licence.txt)
copy_asset(/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf fonts/LeckerliOne-Regular.ttf)
copy_asset(/usr/share/doc/fonts-leckerli-one/copyright fonts/LeckerliOne-licence.txt)

bake_sheets()
bake_audio(music tune ogg)
bake_audio(sounds sound wav)

add_custom_target(zestivo-plain-assets DEPENDS ${copied})
add_custom_target(zestivo-assets ALL DEPENDS ${baked})
add_dependencies(zestivo-assets zestivo-plain-assets)
