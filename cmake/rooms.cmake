# add_folder_library(TARGET FOLDER [link arguments]): a library of every source in FOLDER but its main.cpp.
# Its headers are included by the folder's name: "engine/engine.h".
function(add_folder_library target folder)
    set(folder ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${folder}/main.cpp)
    if(NOT sources)
        # A library needs a source, and a folder may hold only headers.
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${target} STATIC ${sources})
    cmake_path(GET folder PARENT_PATH include_root)
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} ${ARGN})
endfunction()

# add_room(NAME [link arguments]): the library zestivo-NAME, from src/NAME. ZESTIVO_ROOMS lists them in order.
macro(add_room name)
    add_folder_library(zestivo-${name} src/${name} ${ARGN})
    list(APPEND ZESTIVO_ROOMS ${name})
endmacro()
